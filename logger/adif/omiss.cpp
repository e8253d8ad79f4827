// The OMISS converter: the text file of "Write Q to text file" as an ADIF
// file beside it, one record per line, opened in the text editor.
#include "logger/adif/adif.h"
#include "logger/core/app.h"
#include "logger/core/state.h"
#include "logger/sheets/writemenu.h"
#include "logger/shell/filebrowsers.h"
#include "logger/writers/writers.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::adif {

using namespace tov::text;
namespace fs = std::filesystem;

namespace {
std::string cols(const std::string& line, int a, int b) { return mid(line, a, b - a + 1); }
}  // namespace

std::string Adif::omissRecord(const std::string& line, bool dayFirst) {
  // The head as the export writes it: the same date, band and mode rules.
  std::vector<Field> f = recordHead(line, trim(cols(line, 27, 38)), dayFirst, "185");
  if (f.empty()) return {};
  std::string county = trim(mid(line, 80));
  county = trim(left(county, static_cast<long>(county.size()) - 3));
  f.insert(f.end(), {{"gridsquare", trim(cols(line, 73, 78))},
                     {"name", trim(cols(line, 55, 66))},
                     {"state", trim(cols(line, 69, 70))},
                     {"cnty", county},
                     {"rst_sent", trim(cols(line, 40, 42))},
                     {"rst_rcvd", trim(cols(line, 52, 54))}});
  if (const std::string p = ADIF_Prefixes(trim(withoutControlChars(cols(line, 27, 32)))); !p.empty())
    f.push_back({"pfx", p.substr(p.find('>') + 1)});
  return recordText(f);
}

void Adif::WriteOmissADIF() {
  State& st = app.st;
  app.p.doEvents();
  WriteMenu& wm = app.form<WriteMenu>();
  plat::CommonDialog& dlg = wm.Browse;
  dlg.cancelError = false;
  dlg.initDir = st.DataFolder.string();
  dlg.fileName.clear();
  dlg.filter = "Initialization (*.txt)|*.txt";
  dlg.dialogTitle = " Select {OMISS contest} text file to load...";
  if (!dlg.showOpen()) return;
  const std::string chosen = dlg.fileName;
  if (trim(chosen).empty()) return;
  const fs::path source = files::resolvePath(st.DataFolder, chosen);
  const std::string name = source.filename().string();
  std::vector<std::string> lines;
  if (files::tryReadLines(source, lines) != files::ReadResult::Ok) {
    app.msgBox("The text file [ " + name + " ] cannot be read: no ADIF file was written.", plat::mb::Exclamation,
               " Write OMISS text file to ADIF");
    return;
  }
  const std::string outName = ucase(left(name, static_cast<long>(name.size()) - 4) + ".ADI");
  const fs::path target = source.parent_path() / outName;

  const bool dayFirst = ucase(trim(st.StationSetup[kStationDateFormat])) == "DDMMYY";
  std::vector<std::string> records;
  for (const std::string& l : lines)
    if (std::string r = omissRecord(l, dayFirst); !r.empty()) records.push_back(std::move(r));
  // The records hold no control character (their values lose theirs), and
  // neither do the header lines, so the file is written whole.
  std::vector<std::string> out = headerLines(name, static_cast<int>(records.size()));
  dropControlChars(out);
  out.insert(out.end(), records.begin(), records.end());
  if (!files::writeLinesAtomic(target, out)) {
    app.mod<writers::Writers>().sayWriteFailed(outName);
    return;
  }
  sayLinesLeftOut(static_cast<int>(lines.size() - records.size()), " Write OMISS text file to ADIF");
  app.p.doEvents();
  std::error_code ec;
  const bool inLogFolder = fs::equivalent(target.parent_path(), st.DataFolder, ec);
  openInEditor(app, inLogFolder ? outName : target.string());
}

}  // namespace tov::adif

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
std::string field(std::string_view tag, const std::string& value) {
  return "<" + std::string(tag) + ":" + std::to_string(value.size()) + ">" + value;
}
}  // namespace

std::string Adif::omissRecord(const std::string& line, bool dayFirst) {
  const std::string mode = trim(cols(line, 7, 9));
  const std::string yy = cols(line, 17, 18);
  const double y = val(yy);
  const std::string month = dayFirst ? cols(line, 14, 15) : cols(line, 11, 12);
  const std::string day = dayFirst ? cols(line, 11, 12) : cols(line, 14, 15);
  std::string county = trim(mid(line, 80));
  county = trim(left(county, static_cast<long>(county.size()) - 3));
  std::string r = field("call", trim(cols(line, 27, 38)));
  r += " <qso_date:8:d>" + std::string(y > 49 && y <= 99 ? "19" : "20") + yy + month + day;
  r += " " + field("time_on", cols(line, 21, 24));
  r += " " + field("band", trim(cols(line, 1, 5)));
  r += " " + field("mode", mode == "PH" ? "SSB" : mode);
  r += " " + field("gridsquare", trim(cols(line, 73, 78)));
  r += " " + field("name", trim(cols(line, 55, 66)));
  r += " " + field("state", trim(cols(line, 69, 70)));
  r += " " + field("cnty", county);
  r += " " + field("rst_sent", trim(cols(line, 40, 42)));
  r += " " + field("rst_rcvd", trim(cols(line, 52, 54)));
  r += ADIF_Prefixes(trim(cols(line, 27, 32)));
  return r + " <eor>";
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

  std::vector<std::string> out = headerLines();
  for (std::string& l : out) {
    if (l.rfind("ASCII Log Source: ", 0) == 0) l = "ASCII Log Source: " + name;
    if (l.rfind("Records exported: ", 0) == 0) l = "Records exported: " + std::to_string(lines.size());
  }
  const bool dayFirst = ucase(trim(st.StationSetup[kStationDateFormat])) == "DDMMYY";
  for (const std::string& l : lines) out.push_back(omissRecord(l, dayFirst));
  if (!files::writeLinesAtomic(target, out)) {
    app.mod<writers::Writers>().sayWriteFailed(outName);
    return;
  }
  app.p.doEvents();
  std::error_code ec;
  const bool inLogFolder = fs::equivalent(target.parent_path(), st.DataFolder, ec);
  openInEditor(app, inLogFolder ? outName : target.string());
}

}  // namespace tov::adif

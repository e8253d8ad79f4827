// The island, province, section and county look-ups of the exchange entry.
// Each reads its list from the logging folder at the call: the lists are a
// few hundred lines and are read only on an accepted exchange or call.
#include <stdexcept>

#include "logger/core/app.h"
#include "logger/exchange/exchange.h"
#include "logger/exchange/normalisers.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::exchange {

using namespace tov::text;

bool Exchange::readList(const std::string& name, std::vector<std::string>& lines, bool createMissing) {
  const auto path = app.dataFile(name);
  if (createMissing) files::touch(path);
  lines.clear();
  if (files::tryReadLines(path, lines) != files::ReadResult::Ok) return false;
  if (lines.empty() && emptyListsSaid_.insert(name).second)
    app.msgBox(" The list " + path.string() + " is empty." + "\r\n Its look-up finds nothing until the list is filled.",
               plat::mb::Information);
  return true;
}

void Exchange::GetSPDXProvince(const std::string& call) {
  std::vector<std::string> lines;
  if (!readList("SPDX_Call-Prov.txt", lines, true)) return;
  const std::string key = call + " ";
  for (const auto& raw : lines) {
    const std::string line = ucase(raw);
    if (left(line, static_cast<long>(key.size())) == key) {
      app.main().Exchange.setText(trim(right(line, 3)));
      return;
    }
  }
}

void Exchange::GetSezione(const std::string& code) {
  std::vector<std::string> lines;
  if (!readList("sezioni.txt", lines, true)) return;
  for (const auto& line : lines) {
    if (left(line, 4) == code) {
      app.main().Contest.setText(trim(mid(line, 6)));
      // Pending events run here; a save or a look-up they start is ignored.
      lookup::Lookup::BusyGuard guard(app.mod<lookup::Lookup>());
      app.p.doEvents();
      return;
    }
  }
}

void Exchange::Get48Plus(std::string& code) {
  std::vector<std::string> lines;
  if (!readList("48plus.dat", lines, true)) return;
  for (const auto& line : lines)
    if (trim(left(line, 3)) == code) return;
  code = "DX";
}

void Exchange::GetCountyName(std::array<std::string, 17>& wf) {
  std::vector<std::string> lines;
  if (!readList("all_coun.dat", lines, false)) {
    wf[15].clear();
    return;
  }
  // The block opens at the (last) "FRX" line and ends at the next line blank
  // in columns 1 to 3.
  std::size_t f = 0, e = 0;
  for (std::size_t i = 1; i <= lines.size(); ++i) {
    const std::string& line = lines[i - 1];
    if (trim(left(line, 4)) == "FRX") f = i;
    if (f != 0 && i > f + 1 && trim(left(line, 3)).empty()) {
      e = i;
      break;
    }
  }
  if (e != 0) {
    // The search starts at the top of the file, so a code listed before the
    // block is found there first.
    for (std::size_t i = 1; i <= e; ++i) {
      const std::string& line = lines[i - 1];
      if (trim(left(line, 3)) == wf[15]) {
        app.main().Contest.setText(mid(line, 5));
        return;
      }
    }
  }
  wf[15].clear();
}

void Exchange::GetIslandRef(const std::string& ref) {
  MainForm& m = app.main();
  const std::string key = ucase(ref) + " ";
  for (const char* list : {"usi_dir.dat", "cisa_dir.dat"}) {
    std::vector<std::string> lines;
    if (!readList(list, lines, false)) return;
    for (const auto& line : lines) {
      const auto at = ucase(line).find(key);
      if (at == std::string::npos) continue;
      const long p = static_cast<long>(at) + 1;
      const std::string found = trim(mid(line, p, p + 42));
      m.Contest.setText(found);
      if (found.size() < 6) return;
      app.st.lookupMark() = trim(found.substr(6));
      return;
    }
  }
  m.Contest.setText("Island not found...");
  app.st.lookupMark().clear();
}

void Exchange::DieIslandSearch(const std::string& ref, const std::string& list) {
  std::vector<std::string> lines;
  if (!readList(list, lines, false)) throw std::runtime_error(list);
  for (const auto& line : lines) {
    for (const auto& item : files::splitItems(line)) {
      if (trim(left(item, 6)) == ref) {
        app.main().Contest.setText(item);
        return;
      }
    }
  }
  app.main().Contest.setText("Island not found...");
}

void Exchange::AbbrevNHCounty(std::string& county) { exchange::AbbrevNHCounty(county); }
void Exchange::CkBelgianProvince(std::string& code) { exchange::CkBelgianProvince(code); }

}  // namespace tov::exchange

// The club-member look-ups: each reads its member list of the logging folder
// from the top at every call, stops at the first matching line and fills the
// entry boxes (look-up mode, a non-empty result on entry) or hands back the
// own member number (own-number mode, an empty result on entry). A missing
// list is created empty and matches nothing; any failure ends a look-up
// quietly with the boxes as far as they had been written.
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/exchange/exchange.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/received_points.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::exchange {

using namespace tov::text;

namespace {

long lenOf(const std::string& s) { return static_cast<long>(s.size()); }

// The list's lines; a missing list is created empty. False when it cannot
// be read.
bool memberLines(App& app, const char* name, std::vector<std::string>& lines) {
  const auto path = app.dataFile(name);
  files::touch(path);
  lines.clear();
  return files::tryReadLines(path, lines) == files::ReadResult::Ok;
}

// Runs `body`, ending quietly on any failure.
void quietly(const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception&) {
  }
}

// ---- the match rules (the call is never empty) ------------------------------

// The line's first n characters, trimmed, are the call.
bool firstN(const std::string& line, const std::string& call, long n) { return trim(left(line, n)) == call; }
// The call and one blank stand from column c.
bool atColumn(const std::string& line, const std::string& call, long c) {
  return mid(line, c, lenOf(call) + 1) == call + " ";
}
// The line starts or ends with the call (as many characters as the call has,
// trimmed).
bool startsWithCall(const std::string& line, const std::string& call) {
  return trim(left(line, lenOf(call))) == call;
}
bool endsWithCall(const std::string& line, const std::string& call) {
  return trim(right(line, lenOf(call))) == call;
}
// The call as a word (one blank before and after it) in the prepared line,
// any case: the text before the call, or nothing.
std::optional<std::string> wordBefore(const std::string& prepared, const std::string& call) {
  const long p = inStr(ucase(prepared), ucase(" " + call + " "));
  if (p == 0) return std::nullopt;
  return trim(left(prepared, p - 1));
}
// The call anywhere in the prepared line, any case: the text before it.
std::optional<std::string> textBefore(const std::string& prepared, const std::string& call) {
  const long p = inStr(ucase(prepared), ucase(call));
  if (p == 0) return std::nullopt;
  return trim(left(prepared, p - 1));
}

}  // namespace

// ---- the look-ups without a result --------------------------------------------

void Exchange::GetSRARSMember(const std::string& call) {
  MainForm& m = app.main();
  quietly([&] {
    m.Points.setText("1");
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "srarsmem.dat", lines)) return;
    for (const auto& line : lines) {
      if (!firstN(line, call, 6)) continue;
      m.Contest.setText("#" + mid(line, 8));
      if (mid(line, 13, 3) == "-SE")
        m.Points.setText("20");
      else if (mid(line, 8, 2) == "C-")
        m.Points.setText("10");
      else
        m.Points.setText("5");
      return;
    }
  });
}

void Exchange::Get070ClubNr(const std::string& call) {
  MainForm& m = app.main();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "070Club_Call_Nr.txt", lines)) return;
    const std::string& cn = app.st.ContestNumber;
    for (const auto& line : lines) {
      // A line without a comma from column 3 on (an empty line) holds no
      // member: the search reads on.
      const long c1 = inStr(line, ",", 3);
      if (c1 == 0 || trim(left(line, c1 - 1)) != call) continue;
      const long c2 = inStr(line, ",", c1 + 1);
      if (cn == "121" || cn == "263" || cn == "265") {
        if (c2 == 0) {
          m.DXser.setText(trim(mid(line, c1 + 1)));
          return;
        }
        m.Exchange.setText(trim(mid(line, c2 + 1)));
        m.DXser.setText(mid(line, c1 + 1, c2 - c1 - 1));
      } else if (c2 != 0) {
        m.Exchange.setText(mid(line, c1 + 1, c2 - c1 - 1));
      }
      entry::focusIfCan(m.Exchange);
      return;
    }
  });
}

void Exchange::GetCWOpsMember(const std::string& call) {
  MainForm& m = app.main();
  auto& lk = app.mod<lookup::Lookup>();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "CWOpsClub-Mems.dat", lines)) return;
    const std::string key = ucase(call + " ");
    for (const auto& line : lines) {
      const std::string t = trim(line);
      if (inStr(ucase(t), key) == 0) continue;
      const long from = lenOf(call) + 2;
      if (const long b = inStr(t, " ", from); b > 0) m.RXSer.setText(trim(mid(t, from, b - from)));
      m.Exchange.setText(trim(mid(t, inStrRev(t, " ") + 1)));
      return;
    }
    if (app.st.lookupMark() == "DX") m.Exchange.setText(lk.CallPrefix);
  });
}

// ---- the look-ups with a result ---------------------------------------------------

void Exchange::GetRUQRPMember(const std::string& call, std::string& own) {
  MainForm& m = app.main();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "ruqrp.dat", lines)) return;
    for (const auto& line : lines) {
      if (!atColumn(line, call, 5)) continue;
      if (own.empty()) {
        own = trim(left(line, 4));
        m.TXExch.setText("RUQRP");
      } else {
        m.DXser.setText(trim(left(line, 4)));
        m.Contest.setText(m.DXser.text() + " " + trim(mid(line, 11, 22)));
        m.Exchange.setText("RUQRP");
      }
      return;
    }
  });
}

void Exchange::GetFPQRPMember(const std::string& call, std::string& result) {
  MainForm& m = app.main();
  quietly([&] {
    result.clear();
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "FPQRP_Mems.dat", lines)) return;
    for (const auto& line : lines) {
      if (!atColumn(line, call, 7)) continue;
      m.Contest.setText(line);
      result = line;
      m.DXBox.setValue(1);
      return;
    }
  });
}

void Exchange::GetFISTSMember(const std::string& call, std::string& own) {
  MainForm& m = app.main();
  quietly([&] {
    const bool lookUp = !own.empty();
    const bool coast = endsWith(ucase(app.st.LogLines[1]), "COAST");
    if (lookUp && coast) m.Points.setText("0");
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "fistsmem.dat", lines)) return;
    for (const auto& line : lines) {
      m.DXBox.setValue(0);
      if (!firstN(line, call, 6)) continue;
      if (!lookUp) {
        own = trim(right(trim(mid(line, 9)), 5));
        return;
      }
      m.DXser.setText(trim(right(line, 5)));
      const std::string named = trim(mid(line, 8));
      if (named.size() < 5) return;  // no room for a name before the number
      m.Contest.setText(trim(named.substr(0, named.size() - 5)));
      if (coast && startsWith(m.Contest.text(), "C ")) m.Points.setText("1");
      if (m.DXBox.visible()) m.DXBox.setValue(1);
      return;
    }
  });
}

void Exchange::GetFOCMember(const std::string& call, std::string& own) {
  MainForm& m = app.main();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "foc_mems.dat", lines)) return;
    const std::string& cn = app.st.ContestNumber;
    for (const auto& line : lines) {
      if (!startsWithCall(line, call)) continue;
      if (own.empty()) {
        own = trim(right(line, 4));
        return;
      }
      m.Contest.setText(line);
      if (cn == "190") {
        m.DXser.setText(trim(right(line, 5)));
        if (line.size() < 5) return;
        const std::string named = trim(line.substr(0, line.size() - 5));
        if (named.size() < call.size()) return;  // no name after the call
        m.Exchange.setText(trim(named.substr(call.size())));
      } else if (cn == "199") {
        m.Exchange.setText(trim(right(line, 5)));
      }
      return;
    }
  });
}

// The club lists whose member number stands before the call as a word:
// `points` is the result for a member (empty: none is set).
void Exchange::wordListLookUp(const char* list, const std::string& call, std::string& own, const char* points,
                              bool hasOwn) {
  MainForm& m = app.main();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, list, lines)) return;
    for (const auto& line : lines) {
      const std::string prepared = line + " ";
      const auto before = wordBefore(prepared, call);
      if (!before) continue;
      if (hasOwn && own.empty()) {
        own = *before;
        return;
      }
      m.Contest.setText(prepared);
      if (m.Exchange.text().empty() || m.getDXCC.ticked()) m.Exchange.setText(*before);
      if (*points != '\0') own = points;
      return;
    }
    if (!m.getDXCC.ticked()) m.Exchange.setText("");
  });
}

void Exchange::GetEPCMember(const std::string& call, std::string& own) {
  wordListLookUp("epc_members.dat", call, own, "5", true);
}
void Exchange::GetKDRMember(const std::string& call, std::string& own) {
  wordListLookUp("KDR_members.dat", call, own, "10", true);
}
void Exchange::GetFHMember(const std::string& call, std::string& own) {
  wordListLookUp("FH_Members.dat", call, own, "", false);
}

void Exchange::GetARCIMember(const std::string& call, std::string& own) {
  MainForm& m = app.main();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || own.empty() || !memberLines(app, "arci_mems.dat", lines)) return;
    for (const auto& line : lines) {
      const std::string prepared = trim(line) + " ";
      if (!wordBefore(prepared, call)) continue;
      m.Contest.setText(prepared);
      m.DXser.setText(trim(left(prepared, 5)));
      own = "5";
      return;
    }
  });
}

void Exchange::GetMSSTVSMember(const std::string& call, std::string& own) {
  MainForm& m = app.main();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "msstvs_members.dat", lines)) return;
    for (const auto& line : lines) {
      const std::string prepared = line + " ";
      const auto before = textBefore(prepared, call);
      if (!before) continue;
      if (own.empty()) {
        own = *before;
      } else {
        m.Contest.setText(prepared);
        if (m.Exchange.text().empty() || m.getDXCC.ticked()) {
          own = "30";
          m.Exchange.setText(*before);
        }
      }
      return;
    }
  });
  // The points follow the result whether a member was found or not.
  quietly([&] { app.mod<scoring::Scoring>().getMSSTVSPoints(own); });
}

void Exchange::GetMDXCMember(const std::string& call, std::string& own) {
  MainForm& m = app.main();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "MDXC_Members.dat", lines)) return;
    for (const auto& line : lines) {
      const std::string prepared = " " + line + " ";
      if (!textBefore(prepared, call)) continue;
      const std::string number = "M" + trim(left(prepared, 4));
      if (own.empty()) {
        own = number;
      } else {
        m.Contest.setText(prepared);
        if (m.Exchange.text().empty() || m.getDXCC.ticked()) m.Exchange.setText(number);
      }
      return;
    }
  });
}

void Exchange::GetSKCCMember(const std::string& call, std::string& own) {
  (void)own;
  MainForm& m = app.main();
  auto& lk = app.mod<lookup::Lookup>();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "SKCC_Members.dat", lines)) return;
    for (const auto& line : lines) {
      const std::string t = trim(line);
      const auto before = wordBefore(t, call);
      if (!before) continue;
      m.Contest.setText(t);
      if (m.DXser.text().empty() || m.getDXCC.ticked()) {
        m.DXser.setText(*before);
        if (const long b = inStr(t, " ", 23); b > 0) m.RXSer.setText(trim(mid(t, 23, b - 23)));
      }
      if (app.st.lookupMark() != "DX") m.Exchange.setText(trim(right(line, 2)));
      return;
    }
    if (app.st.lookupMark() == "DX") m.Exchange.setText(lk.CallPrefix);
  });
}

void Exchange::GetHADXMember(const std::string& call, std::string& own) {
  MainForm& m = app.main();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "hadxmems.dat", lines)) return;
    for (const auto& line : lines) {
      if (!startsWithCall(line, call)) continue;
      if (own.empty()) {
        own = trim(right(line, 4));
      } else {
        m.Contest.setText(line);
        m.DXser.setText(trim(right(line, 4)));
      }
      return;
    }
  });
}

void Exchange::GetNAQCCMember(const std::string& call, std::string& own) {
  MainForm& m = app.main();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "naqcc.dat", lines)) return;
    for (const auto& line : lines) {
      if (!atColumn(line, call, 31)) continue;
      if (own.empty()) {
        own = trim(left(line, 4));
      } else {
        m.Contest.setText(trim(mid(line, 10, 20)));
        m.DXser.setText(trim(left(line, 4)));
        m.Exchange.setText(trim(right(line, 3)));
        m.Points.setText("2");
      }
      return;
    }
  });
}

void Exchange::GetAGBMember(const std::string& call, std::string& own) {
  MainForm& m = app.main();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "agbmems.dat", lines)) return;
    for (const auto& line : lines) {
      m.Points.setText("2");
      if (!endsWithCall(line, call)) continue;
      if (own.empty()) {
        own = trim(mid(line, 5, 3));
      } else {
        m.DXser.setText(trim(mid(line, 5, 3)));
        m.Points.setText("5");
      }
      return;
    }
  });
}

void Exchange::GetHSCMember(const std::string& call, std::string& own) {
  MainForm& m = app.main();
  quietly([&] {
    m.Points.setText(scoring::kHSCNoMemberPoints);
    m.Exchange.setText(scoring::kHSCNoMember);
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "hsc_mems.dat", lines)) return;
    for (const auto& line : lines) {
      if (!endsWithCall(line, call)) continue;
      if (own.empty()) {
        own = trim(left(line, 4));
      } else {
        m.Exchange.setText(trim(left(line, 4)));
        m.Points.setText("5");
      }
      return;
    }
  });
}

void Exchange::GetCQCMember(const std::string& call, std::string& own) {
  MainForm& m = app.main();
  quietly([&] {
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "cqc_mems.dat", lines)) return;
    for (const auto& line : lines) {
      if (!atColumn(line, call, 7)) continue;
      if (own.empty()) {
        own = trim(left(line, 4));
        return;
      }
      const long dash = inStr(line, "-", 12);
      m.Contest.setText("Mem: " + trim(left(line, 4)) + " - " + (dash > 0 ? trim(mid(line, dash + 1)) : trim(line)));
      m.Exchange.setText(trim(right(line, 2)));
      m.DXser.setText(trim(left(line, 4)));
      return;
    }
  });
}

void Exchange::GetOMISSMember(const std::string& call, std::string& own) {
  MainForm& m = app.main();
  quietly([&] {
    m.Contest.setText(app.st.ContestName);
    m.DXser.setText("");
    m.Points.setText("1");
    std::vector<std::string> lines;
    if (call.empty() || !memberLines(app, "omiss_m.txt", lines)) return;
    for (const auto& line : lines) {
      if (trim(mid(line, 8, 12)) != call) continue;
      if (own.empty()) {
        own = trim(left(line, 4));
        return;
      }
      m.Contest.setText(trim(mid(line, 8, 28)));
      if (!startsWith(m.Exchange.text(), "*")) m.Exchange.setText(trim(mid(line, 34, 2)));
      m.DXser.setText(trim(left(line, 5)));
      m.Points.setText("2");
      // Pending events run here; a save or a look-up they start is ignored.
      lookup::Lookup::BusyGuard guard(app.mod<lookup::Lookup>());
      app.p.doEvents();
      return;
    }
  });
}

void Exchange::GetSEANETPrefix(std::string& result) {
  MainForm& m = app.main();
  auto& mark = app.st.lookupMark();
  quietly([&] {
    m.DXser.setText(mark);
    std::vector<std::string> lines;
    // An empty list is said once per run: the look-up finds nothing until
    // the operator fills it.
    if (!readList("SEANET_Prefixes.dat", lines, true)) return;
    const bool ownCheck = result == "1";
    const std::string& key = ownCheck ? app.st.StationSetup[kStationPrefix] : mark;
    bool found = false;
    if (!key.empty()) {
      for (const auto& line : lines) {
        if (trim(left(line, 4)) != key) continue;
        result = "SEANET";
        if (ownCheck) return;
        mark = "SEANET";
        found = true;
        break;
      }
    }
    if (!found) mark.clear();
    m.Points.setText(app.st.BandNames[28] == "SEANET" || result == "SEANET" ? "1" : "0");
  });
}

}  // namespace tov::exchange

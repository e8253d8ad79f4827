// Two QSOs typed through every contest of the catalogue, as W1AW in MA and
// as DL1ABC: a W station in Ohio and a DX station in England, a value typed
// into each received box the contest's entry line shows, the sent boxes as
// the set-up fills them from the station data. Every file the contest writes
// for its sponsor (Cabrillo, ASCII, STF, All Asian, EDI) carries each typed
// value on its QSO's line: in a Cabrillo QSO line each received value after
// the worked call and each sent value between the own call and the worked
// call; in an EDI record each in a field of its side. The ADIF export puts
// each value in a field that holds such a value, on its side.
//
// What a file leaves out on purpose for its sponsor stands in kKept with the
// reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/sheets/writemenu.h"
#include "support/adif31_checker.h"
#include "support/file_text.h"
#include "support/reg1test_reader.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// A file a contest writes, by the writer that wrote it.
enum class FileKind { Cabrillo, Ascii, Stf, AllAsian, Edi, Adif };
const char* kindName(FileKind k) {
  static const char* const names[] = {"Cabrillo", "ASCII", "STF", "AllAsian", "EDI", "ADIF"};
  return names[static_cast<int>(k)];
}

// A value a file does not carry: the contests ("" for all), the file ("" for
// all), the side ("sent", "received" or "" for both), the box the value was
// typed into or shown in ("" for all), the worked or own call it holds for
// ("" for all), and why.
struct Gap {
  const char* contests;
  const char* file;
  const char* side;
  const char* box;
  const char* call;
  const char* why;
};

// What the files leave out for their sponsors.
const std::vector<Gap> kKept = {
    // The ADIF export writes each contest's record by its layout; a layout
    // with no field for a column leaves its value out of the record.
    {"", "ADIF", "", "", "", "no field for it in the contest's ADIF record layout"},
    // The All Asian e-log states the sent report and age once, in the
    // summary sheet's comment "All number sent were 599" and the age.
    {"161", "AllAsian", "sent", "", "", "the sent number stands once in the summary sheet"},
    // An EDI record has no field for the own locator: the header's PWWLo
    // holds it once.
    {"147", "EDI", "sent", "TXExch", "", "the own locator stands once in the header"},
    // The VHF main layout writes nothing at column 69: the exchange is the
    // grid, with no report.
    {"106 209 269 271", "Cabrillo", "received", "RXSer", "", "the VHF exchange has no report"},
    // Contest 33's lines have no report columns.
    {"33", "Cabrillo", "received", "RXSer", "", "the sponsor's exchange has no report"},
    // A DX station sends its serial in place of the province: the line takes
    // the serial the look-up placed at column 76.
    {"10 197", "Cabrillo", "received", "Exchange", "G4XYZ", "a DX station's serial stands in its exchange's place"},
    // YU DX: a Serbian station sends its county, any other its serial; the
    // serial, where there is one, stands in the county's place (the box
    // holds the look-up's DXCC prefix for a station outside Serbia).
    {"52", "Cabrillo", "received", "Exchange", "", "a station sends its county or its serial, not both"},
    // CQ 160: a DX station sends its CQ zone, written in the place of the
    // country the log keeps as its multiplier.
    {"16", "Cabrillo", "received", "Exchange", "G4XYZ", "a DX station's CQ zone stands in its country's place"},
    // Only a station the look-up marks with "*" sends its province; every
    // other station's exchange is its serial.
    {"39 98", "Cabrillo", "received", "Exchange", "", "the province is written only for a marked station"},
    // The canton look-up writes "--" for a station outside Switzerland.
    {"41", "Cabrillo", "received", "Exchange", "", "no canton outside Switzerland"},
    // The county or club number stands only for a station that sends no
    // serial.
    {"86", "Cabrillo", "received", "DXser", "", "the number stands only where no serial was sent"},
    // ---- ADIF
    // The listener log writes its QTH and comments box as one free text.
    {"85", "ADIF", "received", "Exchange", "", "the QTH and comments box is written as COMMENT"},
    // 04's layout has no field for the sent check and section; the log lines
    // of 155 and 211 keep no sent zone.
    {"04 155 211", "ADIF", "sent", "TXExch", "G4XYZ", "the record has no field for the sent exchange"},
    // ---- ASCII, STF, All Asian, EDI
    // The plain log writes each log line as the save keeps it; a sent value
    // the save's line has no column for stands in no line of the file.
    {"110 225", "ASCII", "sent", "Report", "", "the log line keeps the own serial and exchange, no sent report"},
    {"121 190 207 230 233 265", "ASCII", "sent", "NameBox", "", "the log line keeps no own name"},
    {"121 207", "ASCII", "sent", "TXExch", "", "the log line keeps no sent number or prefix"},
    {"19", "ASCII", "sent", "TXExch", "", "the log line keeps the reports and what was received, no own county"},
    {"135 177", "ASCII", "sent", "TXExch", "", "the log line keeps no own grid"},
    {"155", "ASCII", "sent", "TXExch", "", "the log line keeps the sent report, no own zone"},
    {"162", "ASCII", "sent", "CN62", "", "the log line keeps the sent report and grid, no own state"},
    // These files state the sent exchange once, in their header.
    {"145 188 233", "ASCII", "sent", "TXExch", "", "the sent exchange stands once in the header"},
    // Contest 191's lines hold the station, its state, its number or power,
    // the multiplier and the points, under the file's ruler.
    {"191", "ASCII", "", "", "", "the line has no report and no sent column"},
    // The ASCII menu of 161 writes the e-log and a summary sheet, which holds
    // no QSO lines.
    {"161", "ASCII", "", "", "", "the summary sheet holds no QSO lines"},
    // ---- Cabrillo
    {"02", "Cabrillo", "received", "Exchange", "G4XYZ", "a DX station's serial stands in place of its DX mark"},
    {"30", "Cabrillo", "received", "RXSer", "", "the sponsor's exchange is the QTH alone, with no report"},
    {"130", "Cabrillo", "received", "RXSer", "", "the exchange is the own serial and the one received before, no report"},
    {"126", "Cabrillo", "sent", "", "", "a New England station sends its county joined to its state"},
    {"126", "Cabrillo", "received", "", "K8ZRT", "a three-letter county is written joined to its state"},
    {"138", "Cabrillo", "received", "DXser", "", "a station outside Romania sends its serial in place of the county"},
    {"248", "Cabrillo", "received", "Exchange", "", "a station outside Kazakhstan sends its serial in place of the area"},
    {"193 210", "Cabrillo", "sent", "CN62", "G4XYZ", "the sent time is the QSO's own time"},
    {"235", "Cabrillo", "sent", "SerialNum", "G4XYZ", "the box shows a QSO count after a DX call; no serial is sent"},
    {"249", "Cabrillo", "", "", "", "the sprint's exchange is the serial alone: no reports, no time"},
    {"271", "Cabrillo", "received", "DXser", "", "the exchange is the grid; the miles box is not saved"},
    {"232", "Cabrillo", "received", "DXser", "", "the bonus box is no part of the exchange: report and county or state"},
    {"21", "Cabrillo", "sent", "Report", "", "a station outside Ohio sends its serial and state, no report"},
    // Exchanges of the grid or locator alone: the report or distance box is
    // the operator's, no part of the sponsor's exchange.
    {"05 80 84", "Cabrillo", "received", "RXSer", "", "the exchange is the grid alone, with no report"},
    {"07 71", "Cabrillo", "received", "RXSer", "", "the exchange is the locator alone; the distance is not sent"},
    // A station outside Spain receives a serial and, from a Spanish
    // station, the province after it.
    {"44", "Cabrillo", "received", "Exchange", "K8ZRT", "a station outside Spain sends its serial alone, no province"},
    {"03", "Cabrillo", "received", "Exchange", "G4XYZ", "a DX station sends its report alone: its exchange is written DX"},
    // Only a UK&CD station sends its district: the own county of a station
    // elsewhere stays off the line, "--" holding the district's place.
    {"205", "Cabrillo", "sent", "TXExch", "", "a station outside the UK&CD sends no district"},
    // Only a Belgian station sends its province; the state or "DX" the
    // look-up puts in the box for others stays off the line.
    {"114", "Cabrillo", "received", "DXser", "K8ZRT", "a station outside Belgium sends its serial alone, no province"},
    {"114", "Cabrillo", "received", "DXser", "G4XYZ", "a station outside Belgium sends its serial alone, no province"},
    {"202", "Cabrillo", "received", "Exchange", "K8ZRT", "only an Austrian station sends a district; others send the serial"},
    {"133", "Cabrillo ASCII", "received", "Exchange", "G4XYZ",
     "a text under five characters is no island: the line takes the look-up's DX for a DX station"},
};

// A QSO the contest's rules do not let the own station make, which the save
// refuses: the contest, the own call, the worked call and why.
struct Refused {
  const char* contest;
  const char* own;
  const char* worked;
  const char* why;
};
const std::vector<Refused> kRefusedByRules = {
    {"12", "W1AW", "K8ZRT", "in the ARRL DX contest W/VE stations work DX stations only"},
};
const Refused* refusedByRules(const std::string& cn, const std::string& own, const std::string& worked) {
  for (const Refused& r : kRefusedByRules)
    if (cn == r.contest && own == r.own && worked == r.worked) return &r;
  return nullptr;
}

// A miss: a typed value that its file does not carry where it belongs.
struct Miss {
  std::string contest;
  FileKind file;
  std::string own;
  std::string worked;
  Typed value;
  std::string where;  // what the file holds instead
  bool elsewhere = false;  // an ADIF record holds it in a field of another kind
  bool fieldHeld = false;  // an ADIF record's field of its kind holds another value
};

bool covers(const Gap& g, const Miss& m) {
  if (!*g.why) return false;
  if (*g.side && std::string(g.side) != (m.value.sent ? "sent" : "received")) return false;
  // A record with no field for the value holds it in no other field either.
  if (std::string(g.why).rfind("no field", 0) == 0 && (m.elsewhere || m.fieldHeld)) return false;
  return listHolds(g.contests, m.contest) && listHolds(g.file, kindName(m.file)) &&
         (!*g.box || m.value.box == g.box) && (!*g.call || m.worked == g.call || m.own == g.call);
}

std::vector<std::string> tokens(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool allDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A token as the file writes it stands for the typed one: the same text in
// any case, or the same number with the sponsor's leading zeros.
bool sameItem(const std::string& written, const std::string& typed) {
  if (upperOf(written) == upperOf(typed)) return true;
  if (!allDigits(written) || !allDigits(typed)) return false;
  auto strip = [](const std::string& s) {
    const std::size_t nz = s.find_first_not_of('0');
    return nz == std::string::npos ? std::string("0") : s.substr(nz);
  };
  return strip(written) == strip(typed);
}

// Every blank-separated part of the typed value stands as a whole token
// among `part`.
// A token of digits and letters that the file writes as two items (a
// serial and its precedence) stands when each run does; items the file joins
// by a dash ("LAK-OH") stand each for itself; a number the file writes
// after its label ("10x:4321") stands as the number.
bool standsIn(const std::string& value, const std::vector<std::string>& written) {
  std::vector<std::string> part = written;
  for (const std::string& w : written) {
    if (w.find('-') != std::string::npos) {
      std::istringstream in(w);
      for (std::string piece; std::getline(in, piece, '-');)
        if (!piece.empty()) part.push_back(piece);
    }
    const std::size_t colon = w.rfind(':');
    if (colon != std::string::npos && colon + 1 < w.size()) part.push_back(w.substr(colon + 1));
  }
  auto found = [&](const std::string& t) {
    return std::any_of(part.begin(), part.end(), [&](const std::string& p) { return sameItem(p, t); });
  };
  for (const std::string& t : tokens(value)) {
    if (found(t)) continue;
    std::vector<std::string> runs;
    for (char c : t) {
      const bool digit = c >= '0' && c <= '9';
      if (runs.empty() || digit != (runs.back()[0] >= '0' && runs.back()[0] <= '9')) runs.emplace_back();
      runs.back() += c;
    }
    if (runs.size() < 2 || !std::all_of(runs.begin(), runs.end(), found)) return false;
  }
  return true;
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& t : v) s += (s.empty() ? "" : " ") + t;
  return s;
}

// The ADIF fields a value of each meaning may stand in, on its side.
const std::map<Meaning, std::vector<const char*>> kReceivedFields = {
    {Meaning::Serial, {"SRX", "SRX_STRING"}},
    {Meaning::Report, {"RST_RCVD"}},
    {Meaning::State, {"STATE", "ARRL_SECT", "SRX_STRING", "QTH", "CNTY", "VE_PROV"}},
    {Meaning::Name, {"NAME", "SRX_STRING"}},
    {Meaning::CqZone, {"CQZ", "SRX_STRING", "SRX"}},
    {Meaning::ItuZone, {"ITUZ", "SRX_STRING", "SRX"}},
    {Meaning::Zone, {"CQZ", "ITUZ", "SRX_STRING", "SRX"}},
    {Meaning::Grid, {"GRIDSQUARE", "SRX_STRING"}},
    {Meaning::Locator, {"GRIDSQUARE", "SRX_STRING"}},
    {Meaning::County, {"CNTY", "SRX_STRING", "QTH"}},
    {Meaning::Check, {"CHECK", "SRX_STRING"}},
    {Meaning::Precedence, {"PRECEDENCE", "SRX_STRING"}},
    {Meaning::Class, {"CLASS", "SRX_STRING"}},
    {Meaning::Power, {"RX_PWR", "SRX_STRING", "SRX"}},
    {Meaning::Member, {"SRX_STRING", "SRX", "QTH"}},
    {Meaning::Age, {"AGE", "SRX_STRING", "SRX"}},
    {Meaning::Year, {"SRX_STRING", "SRX"}},
    {Meaning::Prefix, {"SRX_STRING", "PFX", "QTH"}},
    {Meaning::Number, {"SRX_STRING", "SRX"}},
    {Meaning::DxSerial, {"SRX", "SRX_STRING"}},
    {Meaning::PlaceOrSerial, {"STATE", "ARRL_SECT", "SRX_STRING", "QTH", "VE_PROV", "SRX", "CNTY"}},
    {Meaning::PlaceOrPrefix, {"STATE", "ARRL_SECT", "SRX_STRING", "QTH", "VE_PROV", "PFX"}},
    {Meaning::SerialPrecedence, {"SRX", "PRECEDENCE", "SRX_STRING"}},
    {Meaning::CheckSection, {"CHECK", "ARRL_SECT", "SRX_STRING"}},
    {Meaning::Text, {"SRX", "SRX_STRING", "STATE", "ARRL_SECT", "NAME", "GRIDSQUARE", "CQZ", "ITUZ", "CNTY", "QTH",
                     "CHECK", "PRECEDENCE", "CLASS", "IOTA", "AGE", "VE_PROV", "COMMENT"}},
};
const std::map<Meaning, std::vector<const char*>> kSentFields = {
    {Meaning::Serial, {"STX", "STX_STRING"}},
    {Meaning::Report, {"RST_SENT"}},
    {Meaning::Name, {"MY_NAME", "STX_STRING"}},
    {Meaning::Text, {"STX", "STX_STRING", "RST_SENT", "MY_STATE", "MY_NAME", "MY_GRIDSQUARE", "MY_CNTY", "MY_CQ_ZONE",
                     "MY_ITU_ZONE", "TX_PWR", "MY_ARRL_SECT"}},
};

class TypedEveryContest : public ::testing::Test {
 protected:
  std::unique_ptr<InMemoryLogger> logger;
  App* app = nullptr;
  plat::fake::FakePlatform* fpp = nullptr;
  std::filesystem::path dir;
  void freshLogger() {
    logger.reset();
    logger = std::make_unique<InMemoryLogger>();
    app = logger->app.get();
    fpp = &logger->fp;
    dir = logger->dir;
  }
  // The files the last writer wrote into the logging folder, each taken away.
  // Only the files named by the own call (or the ADIF file's name) are the
  // sponsor's; a writer may also leave an empty look-up list behind.
  std::vector<std::pair<std::string, std::string>> newFiles(const std::set<std::string>& before,
                                                             const std::string& stem) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& f : fs::directory_iterator(dir)) {
      const std::string name = f.path().filename().string();
      if (before.count(name) || upperOf(f.path().stem().string()) != upperOf(stem)) continue;
      out.emplace_back(name, slurp(f.path()));
      fs::remove(f.path());
    }
    return out;
  }
  std::set<std::string> filesNow() {
    std::set<std::string> s;
    for (const auto& f : fs::directory_iterator(dir)) s.insert(f.path().filename().string());
    return s;
  }
  static FileKind kindOf(const std::string& name, const std::string& text) {
    if (text.rfind("START-OF-LOG:", 0) == 0) return FileKind::Cabrillo;
    if (text.rfind("[REG1TEST", 0) == 0) return FileKind::Edi;
    const std::string ext = upperOf(fs::path(name).extension().string());
    if (ext == ".STF") return FileKind::Stf;
    if (ext == ".ALL") return FileKind::AllAsian;
    return FileKind::Ascii;
  }

  // The misses of one written file.
  void check(const std::string& cn, const OwnStation& own, FileKind kind, const std::string& text,
             const std::vector<TypedQso>& qsos, std::vector<Miss>& misses) {
    for (const TypedQso& q : qsos) {
      auto miss = [&](const Typed& v, const std::string& where) {
        misses.push_back({cn, kind, own.call, q.call, v, where});
      };
      if (kind == FileKind::Cabrillo) {
        std::vector<std::string> line;
        for (const std::string& l : crlfLines(text)) {
          if (l.rfind("QSO:", 0) != 0) continue;
          const std::vector<std::string> t = tokens(l);
          if (std::find(t.begin(), t.end(), q.call) != t.end()) line = t;
        }
        const auto worked = std::find(line.begin(), line.end(), q.call);
        const auto ownAt = std::find(line.begin(), worked, own.call);
        const std::vector<std::string> sent(ownAt == worked ? worked : ownAt + 1, worked);
        const std::vector<std::string> received(worked == line.end() ? line.end() : worked + 1, line.end());
        for (const Typed& v : q.values)
          if (!standsIn(v.value, v.sent ? sent : received))
            miss(v, line.empty() ? "no QSO line" : joined(line));
      } else if (kind == FileKind::Edi) {
        const Reg1Test r = readReg1Test(text);
        std::vector<std::string> rec;
        for (const auto& f : r.records)
          if (f.size() == 15 && f[2] == q.call) rec = f;
        for (const Typed& v : q.values) {
          std::vector<std::string> fields;
          if (rec.size() == 15) {
            if (v.sent) fields = {rec[4], rec[5]};
            else fields = {rec[6], rec[7], rec[8], rec[9]};
          }
          if (!standsIn(v.value, fields)) miss(v, rec.empty() ? "no record" : joined(rec));
        }
      } else if (kind == FileKind::Adif) {
        const AdifFile f = readAdif31(text);
        const std::map<std::string, std::string>* rec = nullptr;
        for (const auto& r : f.records)
          if (r.count("CALL") && r.at("CALL") == q.call) rec = &r;
        for (const Typed& v : q.values) {
          const auto& table = v.sent ? kSentFields : kReceivedFields;
          const auto fieldsOf = table.find(v.meaning);
          const std::vector<const char*>& names = (fieldsOf == table.end() ? table.at(Meaning::Text) : fieldsOf->second);
          std::vector<std::string> held;
          std::string all;
          if (rec)
            for (const auto& [k, val] : *rec) {
              all += "<" + k + ">" + val + " ";
              if (std::find_if(names.begin(), names.end(), [&](const char* n) { return k == n; }) != names.end())
                for (std::string& t : tokens(val)) held.push_back(std::move(t));
            }
          if (!standsIn(v.value, held)) {
            miss(v, rec ? all : "no record");
            // A serial or a report field that holds another value holds a
            // cut or misplaced one, not none.
            const bool numbered = v.meaning == Meaning::Serial || v.meaning == Meaning::DxSerial ||
                                  v.meaning == Meaning::Report;
            misses.back().fieldHeld = numbered && !held.empty();
            std::vector<std::string> any;
            if (rec)
              for (const auto& [k, val] : *rec)
                if (k != "CALL" && k != "QSO_DATE" && k != "TIME_ON" && k != "BAND" && k != "MODE")
                  for (std::string& t : tokens(val)) any.push_back(std::move(t));
            misses.back().elsewhere = standsIn(v.value, any);
          }
        }
      } else {
        std::vector<std::string> line;
        for (const std::string& l : crlfLines(text)) {
          const std::vector<std::string> t = tokens(l);
          if (std::find(t.begin(), t.end(), q.call) != t.end()) line = t;
        }
        // The plain logs write the log line's columns, where two items may
        // stand side by side ("599QRP").
        std::vector<std::string> pieces = line;
        for (const std::string& t : line)
          for (std::size_t k = 1; k < t.size(); ++k) {
            pieces.push_back(t.substr(0, k));
            pieces.push_back(t.substr(k));
          }
        for (const Typed& v : q.values)
          if (!standsIn(v.value, pieces)) miss(v, line.empty() ? "no line" : joined(line));
      }
    }
  }

  // Types the two QSOs into a new log of `cn` for `own` and checks every file
  // the contest writes; false when the catalogue cannot open such a log.
  bool sweep(const std::string& cn, const OwnStation& own, std::vector<Miss>& misses,
             std::vector<std::string>& unsaved) {
    freshLogger();
    QsoTypist t(*app, *fpp, kBoxMeanings);
    if (!t.newLog(cn, own)) return false;
    std::vector<TypedQso> qsos;
    const char* times[] = {"1234", "1236"};
    for (int i = 0; i < 2; ++i) {
      qsos.push_back(t.type(kWorkedStations[i], times[i]));
      const bool refused = refusedByRules(cn, own.call, qsos.back().call) != nullptr;
      if (qsos.back().line.empty() != refused)
        unsaved.push_back(cn + " " + own.call + " " + qsos.back().call + (refused ? " (saved where the rules refuse it)" : "") +
                          ": " + qsos.back().shown);
      // A QSO the rules refuse stands in no file.
      if (refused) qsos.pop_back();
    }
    fpp->dialogs.msgAnswers.clear();
    std::set<std::string> before = filesNow();
    if (cn == "01") fpp->dialogs.msgAnswers.push_back(plat::mb::Yes);  // the Cabrillo file of Field Day
    app->main().wASCII_Click();
    std::vector<std::pair<std::string, std::string>> files = newFiles(before, own.call);
    WriteMenu& menu = app->form<WriteMenu>();
    menu.Form_Activate();
    if (menu.mWriteCab.visible()) {
      menu.mWriteCab_Click();
      for (auto& f : newFiles(before, own.call)) files.push_back(std::move(f));
    }
    if (menu.mWriteEDI.visible()) {
      menu.mWriteEDI_Click();
      for (auto& f : newFiles(before, own.call)) files.push_back(std::move(f));
    }
    for (const auto& [name, text] : files) check(cn, own, kindOf(name, text), text, qsos, misses);
    fpp->dialogs.inputAnswers.push_back(std::string("typed"));
    menu.mwriteADIF_Click();
    for (const auto& [name, text] : newFiles(before, "typed")) check(cn, own, FileKind::Adif, text, qsos, misses);
    return true;
  }
};

std::string describe(const Miss& m) {
  return m.contest + " " + kindName(m.file) + " as " + m.own + ", " + m.worked + ": " + (m.value.sent ? "sent " : "received ") +
         m.value.box + (m.value.caption.empty() ? "" : " (" + m.value.caption + ")") + " [" + m.value.value + "] (" +
         meaningName(m.value.meaning) + ")" + (m.elsewhere ? " in another field" : "") + " not in: " + m.where;
}

TEST_F(TypedEveryContest, EveryTypedValueStandsOnItsSideOfItsQsoLine) {
  std::vector<Miss> misses;
  std::vector<std::string> unsaved, noLog;
  // No catalogue entry opens a new log of 175: the typist cannot log it.
  const std::set<std::string> kNotTyped = {"175"};
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    if (kNotTyped.count(cn)) continue;
    for (const OwnStation& own : kOwnStations)
      if (!sweep(cn, own, misses, unsaved)) noLog.push_back(cn + " " + own.call);
  }
  EXPECT_EQ(noLog, std::vector<std::string>{});
  std::string notSaved;
  for (const std::string& l : unsaved) notSaved += l + "\n";
  EXPECT_TRUE(unsaved.empty()) << unsaved.size() << " QSOs not saved as the rules give:\n" << notSaved;
  std::set<const Gap*> used;
  std::vector<std::string> lost;
  for (const Miss& m : misses) {
    const Gap* by = nullptr;
    for (const Gap& g : kKept)
      if (!by && covers(g, m)) by = &g;
    if (by) used.insert(by);
    else lost.push_back(describe(m));
  }
  std::string all;
  for (const std::string& l : lost) all += l + "\n";
  EXPECT_TRUE(lost.empty()) << lost.size() << " values lost:\n" << all;
  for (const Gap& g : kKept)
    if (*g.why) {
      EXPECT_TRUE(used.count(&g)) << "no longer needed: " << g.contests << " " << g.file << " " << g.box << ": "
                                  << g.why;
    }
}

}  // namespace
}  // namespace tov::testing

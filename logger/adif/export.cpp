// The ADIF export of the log in memory: the command, the header, the record
// head, the layouts of layouts.cpp and the record end.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

#include "logger/adif/adif.h"
#include "logger/adif/layouts.h"
#include "logger/core/app.h"
#include "logger/core/places.h"
#include "logger/core/state.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/writemenu.h"
#include "logger/writers/writers.h"
#include "platform/text.h"

namespace tov::adif {

using namespace tov::text;
namespace fs = std::filesystem;

namespace {

std::string cols(const std::string& line, int a, int b) { return mid(line, a, b - a + 1); }

std::string field(std::string_view tag, std::string_view value) {
  return "<" + std::string(tag) + ":" + std::to_string(value.size()) + ">" + std::string(value);
}

// The contests whose layout runs the state check.
constexpr ContestSet kStateCheck = "02 09 17 117 118 124 125 185 207 222 239 253 257";

struct BandRange {
  const char* band;
  double lo, hi;  // MHz
};
constexpr BandRange kBandRanges[] = {
    {"2190m", 0.1357, 0.1378}, {"630m", 0.472, 0.479},   {"560m", 0.501, 0.504},  {"160m", 1.8, 2.0},
    {"80m", 3.5, 4.0},         {"60m", 5.06, 5.45},      {"40m", 7.0, 7.3},       {"30m", 10.1, 10.15},
    {"20m", 14.0, 14.35},      {"17m", 18.068, 18.168},  {"15m", 21.0, 21.45},    {"12m", 24.890, 24.99},
    {"10m", 28.0, 29.7},       {"6m", 50.0, 54.0},       {"4m", 70.0, 71.0},      {"2m", 144.0, 148.0},
    {"1.25m", 222.0, 225.0},   {"70cm", 420.0, 450.0},   {"33cm", 902.0, 928.0},  {"23cm", 1240.0, 1300.0},
    {"13cm", 2300.0, 2450.0},  {"9cm", 3300.0, 3500.0},  {"6cm", 5650.0, 5925.0}, {"3cm", 10000.0, 10500.0},
    {"1.25cm", 24000.0, 24250.0}, {"6mm", 47000.0, 47200.0}, {"4mm", 75500.0, 81000.0},
    {"2.5mm", 119980.0, 123000.0}, {"2mm", 134000.0, 149000.0}, {"1mm", 241000.0, 250000.0},
};

// The band texts of the log and their ADIF bands.
constexpr std::pair<const char*, const char*> kLogBands[] = {
    {"160m", "160m"}, {"80m", "80m"},     {"60m", "60m"},      {"40m", "40m"},     {"30m", "30m"},
    {"20m", "20m"},   {"17m", "17m"},     {"15m", "15m"},      {"12m", "12m"},     {"10m", "10m"},
    {"50", "6m"},     {"70", "4m"},       {"144", "2m"},       {"222", "1.25m"},   {"432", "70cm"},
    {"903", "33cm"},  {"1296", "23cm"},   {"2304", "13cm"},    {"3456", "9cm"},    {"5760", "6cm"},
    {"10368", "3cm"}, {"24192", "1.25cm"}, {"47000", "6mm"},   {"MMW", "4mm"},
};

// Log modes and their ADIF MODE and SUBMODE. A mode ADIF has no name for
// writes no mode field.
struct ModeRow {
  const char* log;
  const char* mode;
  const char* submode;
};
constexpr ModeRow kModes[] = {
    {"PH", "SSB", ""},       {"SSB", "SSB", ""},      {"CW", "CW", ""},          {"AM", "AM", ""},
    {"FM", "FM", ""},        {"RTY", "RTTY", ""},     {"STV", "SSTV", ""},       {"ATV", "ATV", ""},
    {"TV", "ATV", ""},       {"PSK", "PSK", "PSK31"}, {"P31", "PSK", "PSK31"},   {"P63", "PSK", "PSK63"},
    {"B31", "PSK", "BPSK31"}, {"B63", "PSK", "BPSK63"}, {"Q31", "PSK", "QPSK31"}, {"Q63", "PSK", "QPSK63"},
    {"B12", "PSK", "BPSK125"}, {"441", "FSK441", ""}, {"HCW", "CW", ""},         {"OL", "OLIVIA", ""},
    {"CO", "OLIVIA", ""},    {"MF", "MFSK", ""},      {"HE", "HELL", ""},        {"DO", "DOMINO", ""},
    {"TH", "THOR", ""},      {"PT", "PAC", ""},       {"RM", "ROS", ""},         {"JA", "JT65", "JT65A"},
    {"JB", "JT65", "JT65B"}, {"JC", "JT65", "JT65C"}, {"JM", "JT6M", ""},        {"AX", "PKT", ""},
};

// ---- the forms of typed fields --------------------------------------------------

bool allDigits(std::string_view v) {
  if (v.empty()) return false;
  for (char c : v)
    if (c < '0' || c > '9') return false;
  return true;
}
// STX and SRX: a whole number, or no value.
bool wholeNumber(std::string_view v) { return v.empty() || allDigits(v); }
int number(std::string_view v) { return std::stoi(std::string(v)); }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// YYYYMMDD, a day of the calendar from 1930 on.
bool isDate(std::string_view v) {
  if (v.size() != 8 || !allDigits(v)) return false;
  const int y = number(v.substr(0, 4)), m = number(v.substr(4, 2)), d = number(v.substr(6, 2));
  if (y < 1930 || m < 1 || m > 12 || d < 1) return false;
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= (m == 2 && !leap ? 28 : kDays[m - 1]);
}

// HHMM or HHMMSS.
bool isTime(std::string_view v) {
  if ((v.size() != 4 && v.size() != 6) || !allDigits(v)) return false;
  return number(v.substr(0, 2)) < 24 && number(v.substr(2, 2)) < 60 && (v.size() == 4 || number(v.substr(4, 2)) < 60);
}

// A CQ zone, 1 to 40; an ITU zone, 1 to 90; an age, 0 to 120.
bool isCqZone(std::string_view v) { return allDigits(v) && v.size() <= 2 && number(v) >= 1 && number(v) <= 40; }
bool isItuZone(std::string_view v) { return allDigits(v) && v.size() <= 2 && number(v) >= 1 && number(v) <= 90; }
bool isAge(std::string_view v) { return allDigits(v) && v.size() <= 3 && number(v) <= 120; }

// An IOTA reference: a continent, "-" and an island group 001 to 999.
bool isIota(std::string_view v) {
  if (v.size() != 6 || v[2] != '-' || !allDigits(v.substr(3)) || number(v.substr(3)) < 1) return false;
  const std::string cont{upper(v[0]), upper(v[1])};
  for (const char* c : {"NA", "SA", "EU", "AF", "OC", "AS", "AN"})
    if (cont == c) return true;
  return false;
}

// A locator of 2, 4, 6 or 8 characters: a field A-R, a square 0-9, a
// subsquare A-X and an extended square 0-9, letters in either case.
bool isGrid(std::string_view v) {
  if (v.size() % 2 != 0 || v.size() < 2 || v.size() > 8) return false;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char c = upper(v[i]);
    const bool ok = (i == 2 || i == 3 || i == 6 || i == 7) ? (c >= '0' && c <= '9')
                    : i < 2                                ? (c >= 'A' && c <= 'R')
                                                           : (c >= 'A' && c <= 'X');
    if (!ok) return false;
  }
  return true;
}

// The fields whose values have a form of their own.
struct TypedField {
  const char* tag;
  bool (*valid)(std::string_view);
};
constexpr TypedField kTypedFields[] = {
    {"qso_date", isDate},        {"time_on", isTime},  {"cqz", isCqZone}, {"ituz", isItuZone}, {"age", isAge},
    {"iota", isIota},            {"gridsquare", isGrid}, {"my_gridsquare", isGrid},
    // ARRL_SECT holds a section of the table of places; STATE and MY_STATE a
    // US state, DC or a Canadian province or territory of it.
    {"state", places::isStateOrProvince}, {"my_state", places::isStateOrProvince},
    {"arrl_sect", places::isSection},
};

// A received place, read from a state or a section column, goes to the field
// of its column when it is a code of that enumeration, else to the other
// one (an out-of-state station of a QSO party sends its section, a Field Day
// station a province), else to SRX_STRING: the received exchange keeps every
// value, and STATE and ARRL_SECT hold only their codes.
struct PlaceRoute {
  const char* column;
  const char* other;
};
constexpr PlaceRoute kPlaceRoutes[] = {{"state", "arrl_sect"}, {"arrl_sect", "state"}};
// The working tag of a place for SRX_STRING, until it joins the record's
// SRX_STRING (foldPlaceTexts).
constexpr std::string_view kPlaceText = "srx_place";
// The ITU zone column also holds a society's name (a headquarters station
// sends it in place of its zone), the age column what was typed there: a
// value not of the field's form stays a received value. (A CQ zone of the
// wrong form is left out, as every other field of a form of its own.)
bool receivedNumber(std::string_view tag) { return tag == "ituz" || tag == "age"; }

// The field a received place value goes to, and its value; nothing for a
// field that is no place column. A DX station's country prefix that spells
// a state (`country`: "ON" of ON4ABC) is a received value, no state.
std::optional<Field> placeField(std::string_view tag, const std::string& value, bool country) {
  for (const PlaceRoute& r : kPlaceRoutes) {
    if (tag != r.column) continue;
    const std::string v = trim(withoutControlChars(value));
    if (country) return Field{std::string(kPlaceText), ucase(v)};
    if (validValue(r.column, v)) return Field{r.column, value};
    if (validValue(r.other, v)) return Field{r.other, value};
    return Field{std::string(kPlaceText), ucase(v)};
  }
  return std::nullopt;
}

// The places for SRX_STRING join the SRX_STRING of the layout (never empty),
// each after one blank and only when its words are not there yet; without
// one, the first place stands as SRX_STRING where it was read.
void foldPlaceTexts(std::vector<Field>& f) {
  auto isSrx = [](const Field& x) { return x.tag == "srx_string"; };
  std::size_t srx = std::find_if(f.begin(), f.end(), isSrx) - f.begin();
  for (std::size_t i = 0; i < f.size();) {
    if (f[i].tag != kPlaceText) {
      ++i;
      continue;
    }
    if (srx == f.size()) {
      f[i].tag = "srx_string";
      srx = i++;
      continue;
    }
    std::string& text = f[srx].value;
    const std::string words = " " + ucase(trim(withoutControlChars(text))) + " ";
    if (words.find(" " + f[i].value + " ") == std::string::npos) text += " " + f[i].value;
    f.erase(f.begin() + static_cast<long>(i));
    if (srx > i) --srx;
  }
}

}  // namespace

bool validValue(std::string_view tag, std::string_view value) {
  // An empty field says "not known" and stays, but for IOTA, whose field is
  // written only for a reference.
  if (value.empty()) return tag != "iota";
  for (const TypedField& t : kTypedFields)
    if (tag == t.tag) return t.valid(value);
  return true;
}

std::string adifBand(std::string_view logBand) {
  for (auto& [log, band] : kLogBands)
    if (logBand == log) return band;
  return {};
}

std::string bandOfFrequency(double mhz) {
  for (const BandRange& r : kBandRanges)
    if (mhz >= r.lo && mhz <= r.hi) return r.band;
  return {};
}

AdifMode adifMode(std::string_view logMode, std::string_view contest) {
  if (contest == "237") return {"PSK", "BPSK125"};
  for (const ModeRow& r : kModes)
    if (logMode == r.log) return {r.mode, r.submode};
  return {};
}

bool listenerFrequency(std::string_view text, double& mhz) {
  std::string t = ucase(trim(text));
  double scale = 0.001;  // a bare number is in kHz
  if (endsWith(t, "MHZ")) {
    scale = 1.0;
    t = trim(t.substr(0, t.size() - 3));
  } else if (endsWith(t, "KHZ")) {
    t = trim(t.substr(0, t.size() - 3));
  }
  if (t.empty()) return false;
  bool dot = false, digit = false;
  for (char c : t) {
    if (c >= '0' && c <= '9') digit = true;
    if (c == '.' && !dot) {
      dot = true;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  if (!digit) return false;
  mhz = val(t) * scale;
  return mhz > 0;
}

std::string mhzText(double mhz) {
  std::string s = formatFixed(mhz, 6);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::vector<Field> recordHead(const std::string& line, const std::string& call, bool dayFirst,
                              std::string_view contest) {
  const double y = val(cols(line, 17, 18));
  const std::string century = (y > 49 && y <= 99) ? "19" : "20";
  const std::string month = dayFirst ? cols(line, 14, 15) : cols(line, 11, 12);
  const std::string day = dayFirst ? cols(line, 11, 12) : cols(line, 14, 15);
  const std::string date = century + cols(line, 17, 18) + month + day;
  const std::string c = trim(withoutControlChars(call));
  if (c.empty() || !validValue("qso_date", date)) return {};
  std::vector<Field> f{{"call", c}, {"qso_date", date}, {"time_on", cols(line, 21, 24)}};
  if (contest == "85") {
    // The listener log holds a frequency (or a band name) in columns 1-6.
    double mhz = 0;
    if (listenerFrequency(cols(line, 1, 6), mhz)) {
      const std::string band = bandOfFrequency(mhz);
      if (!band.empty()) f.push_back({"band", band});
      f.push_back({"freq", mhzText(mhz)});
    } else if (const std::string band = adifBand(trim(cols(line, 1, 6))); !band.empty()) {
      f.push_back({"band", band});
    }
  } else {
    const std::string logBand = trim(cols(line, 1, 5));
    const std::string band = adifBand(logBand);
    if (!band.empty() || logBand.empty()) f.push_back({"band", band});
  }
  const std::string logMode = trim(cols(line, 7, 9));
  const AdifMode mode = adifMode(logMode, contest);
  if (!mode.mode.empty() || logMode.empty()) f.push_back({"mode", mode.mode});
  if (!mode.submode.empty()) f.push_back({"submode", mode.submode});
  return f;
}

std::string recordText(const std::vector<Field>& fields) {
  if (fields.empty()) return {};
  std::string out;
  bool lineStart = true;
  for (const Field& x : fields) {
    if (x.tag == "\n") {
      out += " \n";
      lineStart = true;
      continue;
    }
    // A value holds no control character: one is dropped (a trimmed value
    // stays trimmed) before the value is checked and its length taken.
    std::string value = withoutControlChars(x.value);
    if (value.size() != x.value.size() && x.value == trim(x.value)) value = trim(value);
    if (!validValue(x.tag, value)) continue;
    // Every field but the first of a text line begins with a blank; so do
    // the fields after the break of layout 6 but its zone and IOTA fields.
    const bool first = out.empty() || (lineStart && (x.tag == "cqz" || x.tag == "iota"));
    if (!first) out += ' ';
    lineStart = false;
    if (x.tag == "qso_date")
      out += "<qso_date:" + std::to_string(value.size()) + ":d>" + value;
    else
      out += field(x.tag, value);
  }
  out += " <eor>";
  return out;
}

// ---- the command --------------------------------------------------------------------

std::string Adif::exportFileName(const std::string& answer) {
  if (trim(answer).empty()) return {};
  std::string name = answer;
  if (ucase(right(name, 4)) != ".ADI") name += ".ADI";
  return ucase(name);
}

std::vector<std::string> Adif::headerLines(const std::string& source, int records) {
  const State& st = app.st;
  const plat::DateTime now = app.p.clock.localNow();
  char date[32];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", now.month, now.day, now.year);
  const std::string version = st.VersionText;
  return {
      "ADIF Export from Tovrik " + version,
      "",
      "Log for station: " + st.StationSetup[1],
      "Operator: " + st.StationSetup[1],
      "Contest: " + st.ContestName,
      "",
      "ASCII Log Source: " + source,
      std::string("Export date: ") + date,
      "Records exported: " + std::to_string(records),
      "",
      field("adif_ver", kAdifVersion) + " " + field("programid", "Tovrik") + " " +
          field("programversion", version),
      "<eoh>",
  };
}

void Adif::mwriteADIF_Click() {
  State& st = app.st;
  std::string def = st.LogFileName.size() < 4 ? std::string() : lcase(left(st.LogFileName, static_cast<long>(st.LogFileName.size()) - 4));
  auto answer = app.p.dialogs.inputBox(
      "Enter filename, with or without the extension .ADI\r\n  Or, hit <Enter> for the default filename below.",
      " Export ADIF file", def);
  if (!answer) return;
  const std::string name = exportFileName(*answer);
  if (name.empty()) return;
  if (name.find('/') != std::string::npos) {
    app.msgBox(" A file name without folders, please: the file is written into the logging folder.",
               plat::mb::Exclamation, " Export ADIF file");
    return;
  }
  WriteMenu::Hourglass busy(app.form<WriteMenu>());
  std::vector<std::string> records;
  int leftOut = 0;
  const int last = std::min(st.LastLogLine, kMaxLogLines);
  for (int i = 3; i <= last; ++i) {
    std::string rec = record(st.LogLines[static_cast<std::size_t>(i)]);
    if (rec.empty())
      ++leftOut;
    else
      records.push_back(std::move(rec));
  }
  app.mod<writers::Writers>().writeFile(
      name, writers::ColumnRule::Plain,
      [&](writers::Out& out) {
        for (const std::string& l : headerLines(st.LogFileName, static_cast<int>(records.size()))) out.line(l);
        for (const std::string& rec : records) {
          // A record of two text lines gets CR LF inside it too.
          std::size_t pos = 0;
          for (std::size_t nl; (nl = rec.find('\n', pos)) != std::string::npos; pos = nl + 1)
            out.line(rec.substr(pos, nl - pos));
          out.line(rec.substr(pos));
        }
      },
      [&] {
        app.form<WriteMenu>().setMousePointer(plat::Form::Pointer::Default);
        sayLinesLeftOut(leftOut, " Export ADIF file");
      });
}

void Adif::sayLinesLeftOut(int count, const std::string& title) {
  if (count == 0) return;
  app.msgBox(" " + std::to_string(count) + (count == 1 ? " line was" : " lines were") +
                 " left out of the ADIF file: a record needs a call and a full date.",
             plat::mb::Information, title);
}

// ---- one record -------------------------------------------------------------------------

RecordInput Adif::inputFor(const std::string& line) {
  MainForm& m = app.main();
  RecordInput in;
  in.line = line;
  in.contest = app.st.ContestNumber;
  in.txExch = m.TXExch.text();
  in.cn62 = m.CN62.text();
  in.nameBox = m.NameBox.text();
  in.slot38 = app.st.ControlOptions[kOpt070ClubNumber];
  in.ownPrefix = app.st.StationSetup[15];
  in.dateFormat = app.st.StationSetup[22];
  return in;
}

bool Adif::stateListed(const std::string& st) {
  const fs::path file = app.st.DataFolder / "states.dat";
  { std::ofstream touch(file, std::ios::app | std::ios::binary); }
  if (st.empty()) return false;
  std::ifstream in(file, std::ios::binary);
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (left(l, 2) == st) return true;
  }
  return false;
}

std::vector<Field> Adif::recordFields(const RecordInput& in) {
  const std::string& line = in.line;
  const std::string& cn = in.contest;
  // The listener log's call takes columns 27-46.
  const std::string call = trim(cn == "85" ? cols(line, 27, 46) : cols(line, 27, 38));
  std::vector<Field> f = recordHead(line, call, in.dateFormat == "DDMMYY", cn);
  if (f.empty()) return f;

  // A DX station's country prefix that spells a state ("ON" of ON4ABC,
  // typed without the mark the look-up gives it) is its country, as the
  // "ON!" of the look-up's fill is.
  auto& lk = app.mod<lookup::Lookup>();
  auto country = [&](const std::string& v) {
    if (!lk.spellsState(v)) return false;
    const std::string t = lk.stateOrCountryOfCall(v, call);
    return !t.empty() && t.back() == '!';
  };

  // The layout, with the per-QSO choices of 17, 02 and 125.
  int layout = layoutOf(cn);
  LayoutInput li{in, {}};
  bool writeState185 = false;
  if (kStateCheck.has(cn)) {
    if (layout == 28 || layout == 30) {
      const std::string exch = trim(cols(line, 58, 60));
      if (!endsWith(exch, "!") && !country(exch)) {
        if (stateListed(exch)) {
          li.st = exch;
          ++layout;
        } else {
          li.st = trim(cols(line, 58, 61));
        }
      }
    } else if (cn == "17") {
      li.st = trim(cols(line, 58, 60));
      if (!stateListed(li.st) || country(li.st)) layout = 27;
    } else if (cn == "185") {
      // A state takes two columns; a DX station's starred entity ("*PA!")
      // may take four.
      li.st = trim(cols(line, 58, 59));
      if (startsWith(li.st, "*")) li.st = trim(cols(line, 58, 61));
      writeState185 = stateListed(li.st) && !country(li.st);
    } else if (cn == "09") {
      // A place the state list lacks ("DX") stays a received value.
      li.st = trim(cols(line, 58, 61));
      stateListed(li.st);
    } else {
      // Layout 27: the check runs, no field depends on it.
      if (!endsWith(trim(cols(line, 58, 60)), "!")) stateListed(trim(cols(line, 58, 59)));
    }
  }

  // A value from column 40 on (or one a layout's function makes of the
  // line) without the look-up's marks of an entity, which no record takes
  // ("PA!" is PA).
  auto unmarked = [&cn](int col, std::string v) { return col >= 40 ? writers::withoutEntityMarks(std::move(v), cn) : v; };
  auto apply = [&](std::span<const Row> rows) {
    for (const Row& r : rows) {
      if (!r.when.empty() && !r.when.has(cn)) continue;
      if (r.unless.has(cn)) continue;
      if (!holdsForOwn(r, in.ownPrefix)) continue;
      std::string v;
      switch (r.src) {
        case Src::Cols: v = trim(cols(line, r.a, r.b)); break;
        case Src::Untrimmed: v = cols(line, r.a, r.b); break;
        case Src::ToEnd: v = trim(mid(line, r.a)); break;
        case Src::TXExch: v = in.txExch; break;
        case Src::TXExchTrim: v = trim(in.txExch); break;
        case Src::CN62: v = in.cn62; break;
        case Src::NameBox: v = in.nameBox; break;
        case Src::Special: v = r.fn(li); break;
        case Src::LineBreak: f.push_back({"\n", ""}); continue;
      }
      // The place's field is chosen with the marks ("PA!" is no state).
      const bool placeTag = std::string_view(r.tag) == "state" || std::string_view(r.tag) == "arrl_sect";
      const bool fromLine = r.src == Src::Cols || r.src == Src::ToEnd || r.src == Src::Special;
      if (std::optional<Field> place = placeField(r.tag, v, placeTag && country(v))) {
        if (fromLine) place->value = unmarked(std::max(r.a, 40), place->value);
        f.push_back(std::move(*place));
        continue;
      }
      if (fromLine) v = unmarked(std::max(r.a, 40), v);
      std::string tag = r.tag;
      if (receivedNumber(tag) && !validValue(tag, trim(withoutControlChars(v)))) tag = "srx";
      if (tag == "stx" || tag == "srx") {
        const std::string str = tag + "_string";
        auto has = [&](const std::string& t) {
          for (const Field& x : f)
            if (x.tag == t) return &x - f.data();
          return static_cast<long>(-1);
        };
        if (!wholeNumber(withoutControlChars(v))) tag = str;
        if (has(tag) >= 0) tag = str;
        if (long at = has(tag); at >= 0) {
          // A second sent (or received) text joins the first.
          Field& x = f[static_cast<std::size_t>(at)];
          if (!v.empty()) x.value = x.value.empty() ? v : x.value + " " + v;
          continue;
        }
      }
      f.push_back({tag, v});
    }
  };
  if (layout == 1) {
    if (writeState185) {
      apply(layoutRows(1));
    } else if (cn == "185" && !li.st.empty()) {
      // A place the state list lacks ("DX" of a DX station) stays a
      // received value.
      f.push_back({std::string(kPlaceText), ucase(trim(withoutControlChars(unmarked(58, li.st))))});
    }
  } else {
    apply(layoutRows(layout));
    if (layout == 27) apply(nameColumns());
  }
  foldPlaceTexts(f);
  // The record end's prefix field, of the call as the record holds it.
  if (cn != "14") {
    const std::string p = ADIF_Prefixes(f.front().value);
    if (!p.empty()) f.push_back({"pfx", p.substr(p.find('>') + 1)});
  }
  return f;
}

std::string Adif::record(const std::string& line) { return recordText(recordFields(inputFor(line))); }

// ---- the prefix field ------------------------------------------------------------------------

std::string Adif::ADIF_Prefixes(const std::string& CallSign) {
  std::string call = CallSign;
  if (call.size() < 2) return {};
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  auto foreign = [&]() {
    lookup::Lookup& lk = app.mod<lookup::Lookup>();
    lk.ScratchText.clear();
    lk.SearchPrefixFile(call, lk.ScratchText);
    const std::string country = lcase(lk.ScratchText);
    return country != "united states" && country != "canada";
  };
  std::string prefix;
  if (call.size() >= 3 && call[2] == '/' && foreign()) {
    prefix = left(call, 2) + "0";
  } else if (call[1] == '/' && foreign()) {
    prefix = left(call, 1) + "0";
  } else if (call.size() >= 2) {
    const std::size_t len = call.size();
    if (len >= 2 && call[len - 2] == '/' && isDigit(call[len - 1])) {
      for (std::size_t i : {1u, 2u})
        if (i < len && isDigit(call[i])) call[i] = call[len - 1];
    }
    auto scan = [&]() -> std::size_t {
      std::size_t n = call.size() > 3 ? call.size() - 1 : call.size();
      for (std::size_t p = n; p >= 2; --p)
        if (isDigit(call[p - 1])) return p;
      return 0;
    };
    std::size_t p = scan();
    if (p == 0) {
      call.insert(2, "0");
      p = scan();
    }
    if (p > 0) {
      prefix = left(call, static_cast<long>(p));
      if (call.size() > p && isDigit(call[p])) prefix = left(call, static_cast<long>(p + 1));
    }
  }
  if (prefix.empty()) return {};
  return " " + field("pfx", prefix);
}

}  // namespace tov::adif

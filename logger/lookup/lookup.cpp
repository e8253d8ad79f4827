#include "logger/lookup/lookup.h"
#include "logger/lookup/placement.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "logger/core/app.h"
#include "logger/lookup/country_lists.h"
#include "logger/lookup/rules.h"
#include "logger/scoring/scoring.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::lookup {

namespace {

constexpr std::size_t npos = std::string::npos;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool startsWith(std::string_view s, std::string_view head) {
  return s.size() >= head.size() && s.compare(0, head.size(), head) == 0;
}
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
// Mid$(s, col, len) with a 1-based column.
std::string_view mid(std::string_view s, std::size_t col, std::size_t len) {
  if (col == 0 || col - 1 >= s.size()) return {};
  return s.substr(col - 1, len);
}
std::string field(std::string_view line, std::size_t col, std::size_t len) {
  return std::string(trim(mid(line, col, len)));
}

// The keep list of the DXCC look-up: contests whose Exchange the look-up leaves.
bool inKeepList(const std::string& contest) {
  static const std::unordered_set<std::string> keep{
      "13",  "15",  "18",  "31",  "40",  "53",  "54",  "55",  "57",  "62",  "63",  "64",  "67",  "74",
      "75",  "79",  "86",  "87",  "93",  "95",  "105", "112", "114", "122", "126", "128", "130", "133",
      "136", "137", "139", "142", "144", "145", "150", "151", "152", "153", "154", "155", "161", "164",
      "165", "167", "168", "169", "171", "172", "174", "175", "177", "178", "179", "181", "182", "184",
      "185", "194", "195", "198", "203", "214", "215", "216", "218", "219", "221", "228", "239", "243",
      "250", "252", "253", "254", "256", "257", "258", "261", "262", "263", "264", "265",
      // ANARTS's Exchange is the CQ zone and Volta's the serial, and both
      // run this look-up once the box is typed (the zone's Enter, Volta's
      // zone box): a cleared box left every QSO unsaved.
      "210", "211"};
  return keep.count(contest) != 0;
}

struct CqZone {
  std::string prefix;
  std::string zone;
};

std::int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// One data file of the logging folder held in memory: reloaded when its
// modification time or size changes (checked at most once per interval).
template <class T>
struct Watched {
  explicit Watched(std::string n) : name(std::move(n)) {}
  std::string name;
  std::filesystem::path path;
  bool known = false;     // checked at least once
  bool exists = false;
  bool readable = true;   // false: the file exists but could not be read
  std::int64_t mtimeNs = 0;
  std::int64_t size = -1;
  std::int64_t lastCheckNs = 0;
  std::shared_ptr<const T> data = std::make_shared<const T>();
};

struct Lookup::Files {
  Watched<PrefixTable> prefix{"dxcc_pre.dat"};
  Watched<ExceptionTable> exceptions{"DXCC_Exceptions.dat"};
  Watched<std::vector<CqZone>> cqZones{"cq_zones.dat"};
  Watched<std::vector<std::string>> comwelth{"comwelth.dat"};
  Watched<PrefixTable> r150s{"R150S_mults.dat"};
  Watched<LookupSettings> settings{"lookup_settings.dat"};
  Watched<PrefixTable> wae{"wae_pre.dat"};
  Watched<ExceptionTable> waeExceptions{"WAE_Exceptions.dat"};
  std::filesystem::path folder;  // the logging folder the paths were resolved in
};

namespace {

// Checks the file on disk and reloads it when it changed. Returns true when
// the data was (re)loaded.
template <class T, class Build>
bool refresh(App& app, Watched<T>& w, int intervalMs, Build build) {
  const std::int64_t now = nowNs();
  if (w.known && now - w.lastCheckNs < static_cast<std::int64_t>(intervalMs) * 1000000) return false;
  w.lastCheckNs = now;
  struct stat st {};
  bool ok = !w.path.empty() && ::stat(w.path.c_str(), &st) == 0;
  if (!ok) {  // missing, or named in another case: resolve the name again
    w.path = app.dataFile(w.name);
    ok = ::stat(w.path.c_str(), &st) == 0;
  }
  const std::int64_t mtime =
      ok ? static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec : 0;
  const std::int64_t size = ok ? static_cast<std::int64_t>(st.st_size) : -1;
  if (w.known && ok == w.exists && mtime == w.mtimeNs && size == w.size) return false;
  w.known = true;
  w.exists = ok;
  w.mtimeNs = mtime;
  w.size = size;
  std::vector<std::string> lines;
  // A file that exists but cannot be read (a folder of that name, an I/O
  // error) is not an empty file: its readers take their failure paths.
  w.readable = !ok || files::tryReadLines(w.path, lines) != files::ReadResult::Failed;
  if (!w.readable) lines.clear();
  w.data = std::make_shared<const T>(build(lines));
  return true;
}

}  // namespace

Lookup::Lookup(App& a) : app(a), files_(std::make_unique<Files>()) {}
Lookup::~Lookup() = default;

EntryBoxes Lookup::boxes() {
  MainForm& m = app.main();
  EntryBoxes b;
  b.CallSign = &m.CallSign;
  b.Band = &m.Band;
  b.Contest = &m.Contest;
  b.Exchange = &m.Exchange;
  b.DXser = &m.DXser;
  b.CN112 = &m.CN112;
  b.GridMap = &m.GridMap;
  b.Log = &m.Log;
  return b;
}

// ---- tables ---------------------------------------------------------------------

void Lookup::refreshFiles() {
  constexpr std::int64_t longAgo = std::numeric_limits<std::int64_t>::min() / 2;
  files_->prefix.lastCheckNs = files_->exceptions.lastCheckNs = files_->cqZones.lastCheckNs =
      files_->comwelth.lastCheckNs = files_->r150s.lastCheckNs = files_->settings.lastCheckNs =
          files_->wae.lastCheckNs = files_->waeExceptions.lastCheckNs = longAgo;
}

void Lookup::checkFolder() {
  if (files_->folder != app.st.DataFolder) {  // another logging folder: everything anew
    const auto folder = app.st.DataFolder;
    files_ = std::make_unique<Files>();
    files_->folder = folder;
  }
}

std::shared_ptr<const PrefixTable> Lookup::prefixTable() {
  checkFolder();
  if (refresh(app, files_->prefix, CheckIntervalMs, [](const auto& l) { return PrefixTable(l); }) &&
      !files_->prefix.data->empty())
    emptyTableSaid_ = false;
  return files_->prefix.data;
}

std::shared_ptr<const ExceptionTable> Lookup::exceptionTable() {
  checkFolder();
  // A missing list is an empty list (rather than failing every look-up).
  refresh(app, files_->exceptions, CheckIntervalMs, [](const auto& l) { return ExceptionTable(l); });
  return files_->exceptions.data;
}

const LookupSettings& Lookup::settings() {
  checkFolder();
  if (refresh(app, files_->settings, CheckIntervalMs, [](const auto& l) { return parseLookupSettings(l); }) &&
      !files_->settings.readable)
    app.msgBox(" The settings file " + files_->settings.path.string() +
                   " cannot be read.\n The look-ups go on without its calls.",
               48);
  return *files_->settings.data;
}

ResolveConfig Lookup::config() {
  const LookupSettings& s = settings();
  ResolveConfig c;
  c.marianaCalls = &s.marianaCalls;
  c.guamCalls = &s.guamCalls;
  return c;
}

Resolution Lookup::resolveCall(std::string_view call, const ResolveOptions& options) {
  auto table = prefixTable();
  auto exc = exceptionTable();
  Resolution r = resolve(*table, exc.get(), call, options, config());
  if (!options.dxccOnly) {
    const ContestCountry c = contestCountry(call, r);
    if (c.line) r.line = c.line.get();
  }
  return r;
}

std::shared_ptr<const PrefixTable> Lookup::waeTable() {
  checkFolder();
  refresh(app, files_->wae, CheckIntervalMs, [](const auto& l) { return PrefixTable(l); });
  return files_->wae.data;
}

std::shared_ptr<const ExceptionTable> Lookup::waeExceptionTable() {
  checkFolder();
  refresh(app, files_->waeExceptions, CheckIntervalMs, [](const auto& l) { return ExceptionTable(l); });
  return files_->waeExceptions.data;
}

Lookup::ContestCountry Lookup::contestCountry(std::string_view call, const Resolution& dxcc) {
  const CountryList list = countryListOf(app.st.ContestNumber);
  if (list == CountryList::Dxcc || !dxcc.matched()) return {};
  auto table = waeTable();
  auto exc = waeExceptionTable();
  if (table->empty() && !waeMissingSaid_) {
    // Said once: the contest's WAE countries count as their DXCC entities
    // until the file is back.
    waeMissingSaid_ = true;
    app.msgBox(" The WAE country list " + app.dataFile(files_->wae.name).string() +
                   (files_->wae.exists ? " is empty or cannot be read." : " is missing.") +
                   "\n The countries of the WAE list count as their DXCC entities until it is back.",
               48);
  }
  if (!table->empty()) waeMissingSaid_ = false;
  const WaeMatch w = waeCountry(*table, exc.get(), call, dxcc, list);
  if (!w.line) return {};
  if (w.exception) return {std::shared_ptr<const LineInfo>(exc, w.line)};
  return {std::shared_ptr<const LineInfo>(table, w.line)};
}

void Lookup::sayEmptyTableOnce() {
  if (emptyTableSaid_) return;
  emptyTableSaid_ = true;
  const auto path = app.dataFile("dxcc_pre.dat");
  app.msgBox(" The prefix table " + path.string() + (files_->prefix.exists ? " is empty." : " is missing.") +
                 "\n No call can be resolved to its DXCC entity until it holds the prefixes.",
             48);
}

// ---- the DXCC look-up -------------------------------------------------------

std::optional<DXMatch> Lookup::GetDXPrefix() {
  BusyGuard guard(*this);
  if (!guard) return std::nullopt;  // started from a pending event of a running look-up or save
  const EntryBoxes b = boxes();
  DXExchangeSet = 0;
  NAMultFlag = 0;
  CallPrefix.clear();
  const std::string call = b.CallSign->text();
  const std::string& contest = app.st.ContestNumber;
  bool digit = false;
  for (std::size_t i = 1; i < call.size() && !digit; ++i) digit = isDigit(call[i]);
  if (!digit) {
    app.beep();
    b.Contest->setText(kCallBeepText);
    return std::nullopt;
  }
  if (contest == "112" || contest == "137") {
    if (contest == "112") {
      const auto& hq = settings().hqStations112;
      if (std::find(hq.begin(), hq.end(), call) != hq.end()) {
        CallPrefix = "HQ";
        b.DXser->setText("HQ");
        b.Contest->setText("RSGB HQ Station");
        return std::nullopt;
      }
    }
    CallPrefix.clear();
    GetCommonwealthArea(call, CallPrefix);
    if (!CallPrefix.empty()) {
      b.DXser->setText(CallPrefix);
      return std::nullopt;
    }
    b.CN112->setVisible(true);
  }
  // From here every failure takes the failure path.
  try {
    if (!inKeepList(contest) && !b.Exchange->text().empty()) b.Exchange->setText("");
    if (contest == "54" && !b.Exchange->text().empty()) return std::nullopt;
    auto table = prefixTable();
    if (files_->prefix.exists && !files_->prefix.readable)
      throw std::runtime_error("dxcc_pre.dat cannot be read");
    if (table->empty()) sayEmptyTableOnce();
    auto exc = exceptionTable();
    if (files_->exceptions.exists && !files_->exceptions.readable)
      throw std::runtime_error("DXCC_Exceptions.dat cannot be read");
    // Steps 7 to 12.
    const Resolution r = resolve(*table, exc.get(), call, ResolveOptions::dxPrefix(contest == "253"), config());
    if (r.source == MatchSource::Ended) return std::nullopt;
    // The contest's own country where its list counts one for the call.
    const ContestCountry own = contestCountry(call, r);
    if (!r.matched()) {
      if (contest == "164" && startsWith(call, "TO")) {
        CallPrefix = "TO";
        b.Exchange->setText("TO");
        app.mod<scoring::Scoring>().GetQSOPoints(call);
      }
      return std::nullopt;
    }
    DXMatch m;
    if (r.source == MatchSource::Exception)
      m.line = std::shared_ptr<const LineInfo>(exc, r.line);
    else if (r.source == MatchSource::FixedLine)
      m.line = std::shared_ptr<const LineInfo>(std::shared_ptr<const LineInfo>(), r.line);
    else
      m.line = std::shared_ptr<const LineInfo>(table, r.line);
    if (own.line) m.line = own.line;
    m.source = r.source;
    m.working = r.working;
    LastMatch = m;
    if (contest == "147" && (r.source == MatchSource::Exception || r.source == MatchSource::Search)) return m;
    app.mod<Placement>().Run(m);
    return m;
  } catch (...) {
    // The failure path.
    app.beep();
    const std::string& own = app.st.StationSetup[15];
    if (contest == "47") {
      if (own == "PA" || own == "PA!") b.Contest->setText(kNoPrefixPA);
    } else {
      b.Contest->setText(kCallBeepText);
    }
    return std::nullopt;
  }
}

// ---- the other prefix-table look-ups ----------------------------------------

bool Lookup::SearchPrefixFile(std::string& call, std::string& country) {
  try {
    auto table = prefixTable();
    const Resolution r = resolve(*table, nullptr, call, ResolveOptions::searchPrefixFile(), config());
    call = r.working;
    if (!r.matched()) return false;
    country = r.line->name;
    return true;
  } catch (...) {
    return false;
  }
}

bool Lookup::getDXCCMults(std::string& Prefix1) {
  try {
    const Resolution r = resolveCall(Prefix1, ResolveOptions::dxccMults());
    if (!r.matched()) {
      Prefix1.clear();  // an unmatched call is no entity (rather than counting as one)
      return false;
    }
    Prefix1 = r.line->hasContinent ? r.line->entityPrefix : r.working;
    return true;
  } catch (...) {
    return false;
  }
}

std::string Lookup::GetMyCountryName() {
  const std::string& own = app.st.StationSetup[15];
  if (own == "W") return "USA";
  auto table = prefixTable();
  const int i = table->findEntity(own);
  return i < 0 ? std::string() : table->line(i).name;  // the name from column 2 on (mended)
}

void Lookup::IsLineInLog(std::string& line) {
  const std::string name = app.st.LogFileName;
  std::vector<std::string> lines;
  if (name.empty() || !files::readLines(app.dataFile(name), lines))
    throw std::runtime_error("Disk/Path Error...");
  const std::string_view wanted = trim(line);
  for (const std::string& l : lines)
    if (trim(l) == wanted) {
      line.clear();
      return;
    }
  line = "OK";
}

void Lookup::GridMap_DblClick() {
  static const std::unordered_set<std::string> contests{
      "19",  "39",  "40",  "41",  "43",  "44",  "47",  "77",  "86",  "87",  "89",  "90",  "97",
      "98",  "134", "164", "165", "166", "167", "168", "169", "170", "174", "180", "185", "202"};
  if (!contests.count(app.st.ContestNumber)) return;
  auto answer = app.p.dialogs.inputBox("Enter a Prefix or something to find ...", " DXCC file search",
                                       previousGridSearch_);
  if (!answer) return;
  std::string search = *answer;
  for (char& c : search) c = upper(c);
  if (search.empty()) return;
  const EntryBoxes b = boxes();
  // Each step goes on after a failing one .
  try {
    b.GridMap->setBackColor(plat::colour::red);
  } catch (...) {
  }
  try {
    b.Log->setVisible(true);
    b.Log->clear();
  } catch (...) {
  }
  previousGridSearch_ = search;
  int hit = 0;
  try {
    auto table = prefixTable();
    for (const LineInfo& l : table->lines()) {
      b.Log->addItem(l.text);
      if (hit) continue;
      std::string up = l.text;
      for (char& c : up) c = upper(c);
      if (l.entityPrefix == search || up.find(search) != npos) hit = b.Log->listCount();
    }
  } catch (...) {
  }
  try {
    if (hit) {
      if (hit + 2 < b.Log->listCount()) b.Log->setListIndex(hit + 2);
      b.Log->setListIndex(hit - 1);
    }
  } catch (...) {
  }
}

// ---- WPX prefixes -----------------------------------------------------------

void Lookup::GetWPXPrefix(const std::string& call, std::string& result) {
  const SearchPrefixFn search = [this](std::string& c, std::string& country) { SearchPrefixFile(c, country); };
  const std::string prefix = wpxPrefix(call, ScratchText, search);
  if (app.st.ContestNumber == "225")
    result = prefix;
  else
    boxes().Exchange->setText(prefix);
}

void Lookup::CkNewPrefix() {
  const EntryBoxes b = boxes();
  const std::string& contest = app.st.ContestNumber;
  auto& st = app.st;
  // N0.
  if (contest == "81" && CallPrefix != "OC" && OwnContinent != "OC") {
    st.NewMultText.clear();
    return;
  }
  const SearchPrefixFn search = [this](std::string& c, std::string& country) { SearchPrefixFile(c, country); };
  const NewPrefix np = newPrefixOf(b.CallSign->text(), ScratchText, search);
  const std::string& P = np.prefix;
  const std::string band = b.Band->text();
  const int last = std::min<int>(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);

  // The two kinds of scan; each stores the field it reads in CallPrefix.
  enum class Kind { CallStarts, Field };
  auto scan = [&](Kind kind, std::size_t col, bool sameBand) {
    for (int i = 3; i <= last; ++i) {
      const std::string& line = st.LogLines[static_cast<std::size_t>(i)];
      if (kind == Kind::CallStarts) {
        CallPrefix = field(line, 27, 12);
        if (!startsWith(CallPrefix, P)) continue;
      } else {
        CallPrefix = field(line, col, 4);
        if (CallPrefix != P) continue;
      }
      if (sameBand && field(line, 1, 5) != band) continue;
      return true;
    }
    return false;
  };
  auto countNew = [&](const std::string& text) {
    st.BandMults[0] += 1;
    st.NewMultText = text;
  };

  const bool suffixTests = np.fromSuffix && contest != "78" && contest != "161";
  if (suffixTests) {
    if (scan(Kind::Field, 67, false)) st.NewMultText.clear();
    else if (scan(Kind::CallStarts, 0, false)) st.NewMultText.clear();
    else countNew("* " + P);
    return;
  }
  if (contest == "78") {
    if (scan(Kind::Field, 67, true)) st.NewMultText.clear();
    else if (scan(Kind::CallStarts, 0, true)) st.NewMultText.clear();
    else countNew("* " + P);
  } else if (contest == "161") {
    if (scan(Kind::CallStarts, 0, true)) {
      st.NewMultText = P;
      CallPrefix.clear();
    } else if (scan(Kind::Field, 58, true)) {
      st.NewMultText.clear();
    } else {
      countNew(P);
    }
  } else if (contest == "177") {
    if (scan(Kind::CallStarts, 0, true)) st.WorkFields[15].clear();
    else if (scan(Kind::Field, 76, true)) st.WorkFields[15].clear();
    else st.WorkFields[15] = P;
  } else {
    const bool sameBand = !(contest == "14" || contest == "176");
    if (scan(Kind::CallStarts, 0, sameBand)) {
      st.NewMultText.clear();
      CallPrefix.clear();
    } else if (scan(Kind::Field, 67, sameBand)) {
      st.NewMultText.clear();
    } else {
      countNew("* " + P);
    }
  }
}

// ---- call areas, sections and zones -----------------------------------------

void Lookup::CkCallArea() {
  const EntryBoxes b = boxes();
  try {
    b.Exchange->setText(callArea(b.CallSign->text()));
  } catch (...) {
    b.Exchange->setText("???");
  }
}

void Lookup::GetCN4Section() {
  const EntryBoxes b = boxes();
  const std::string s = cn4Section(b.CallSign->text());
  if (!s.empty()) b.Contest->setText(s);
}

void Lookup::GetCQZone() {
  const EntryBoxes b = boxes();
  const std::string call = b.CallSign->text();
  if (startsWith(call, "4U1V")) {
    CallCQZone = "15";
    b.Exchange->setText("15");
    return;
  }
  try {
    checkFolder();
    refresh(app, files_->cqZones, CheckIntervalMs, [](const std::vector<std::string>& lines) {
      std::vector<CqZone> out;
      out.reserve(lines.size());
      for (const std::string& l : lines) {
        auto z = parseCqZoneLine(l);
        // An empty line would match every call; it is skipped.
        if (!z || trim(stripLineEnd(l)).empty()) continue;
        out.push_back({z->prefix, z->zone});
      }
      return out;
    });
    if (!files_->cqZones.exists || !files_->cqZones.readable) return;  // quietly
    auto zones = files_->cqZones.data;
    for (const CqZone& z : *zones) {
      CallPrefix = z.prefix;  // the working variable keeps the last prefix read
      if (!startsWith(call, z.prefix)) continue;
      if (app.st.ContestNumber == "211")
        b.DXser->setText(z.zone);
      else
        b.Exchange->setText(z.zone);
      CallCQZone = z.zone;
      return;
    }
  } catch (...) {
  }
}

void Lookup::GetCommonwealthArea(const std::string& call, std::string& area) {
  BusyGuard guard(*this);  // nested inside GetDXPrefix, or its own when run alone
  try {
    checkFolder();
    refresh(app, files_->comwelth, CheckIntervalMs, [](const std::vector<std::string>& l) { return l; });
    auto lines = files_->comwelth.data;
    static const std::vector<std::string> none;
    const bool fileOk = files_->comwelth.exists && files_->comwelth.readable;
    const bool va = startsWith(call, "VA3") || startsWith(call, "VA2");
    if (!fileOk && !va) return;  // a missing list ends quietly
    auto r = commonwealthArea(fileOk ? *lines : none, call);
    if (!r) return;
    area = r->area;
    boxes().Contest->setText(r->contestText);
    if (!va) app.p.doEvents();  // pending events run; a save or look-up they start finds Busy
  } catch (...) {
  }
}

void Lookup::CheckNewHIQPMult() {
  auto& st = app.st;
  const std::string ex = boxes().Exchange->text();
  const int last = std::min<int>(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
  for (int i = 3; i <= last; ++i)
    if (field(st.LogLines[static_cast<std::size_t>(i)], 57, 6) == ex) {
      st.NewMultText.clear();
      CallPrefix.clear();
      return;
    }
  st.BandMults[0] += 1;
  st.NewMultText = std::to_string(st.BandMults[0]);
}

// ---- R-150-S multipliers ----------------------------------------------------

void Lookup::GetR150S(const std::string& call, std::string& multiplier) {
  const EntryBoxes b = boxes();
  try {
    checkFolder();
    auto& w = files_->r150s;
    if (!files::exists(app.st.DataFolder, w.name)) {
      files::touch(app.dataFile(w.name));  // opened for appending first: created empty
      w.lastCheckNs = std::numeric_limits<std::int64_t>::min() / 2;
    }
    refresh(app, w, CheckIntervalMs, [](const auto& l) { return PrefixTable(l); });
    if (!w.readable) {
      b.Contest->setText("[ R150S_mults.dat ] cannot be read...");
      return;
    }
    if (w.size <= 0) {
      b.Contest->setText("[ R150S_mults.dat ] file missing...");
      return;
    }
    multiplier.clear();
    if (call == "4U1VIC") {
      multiplier = "4U1V";
      b.Contest->setText("R-150-S: Vienna UN HQ");
      return;
    }
    auto table = w.data;
    const int i = table->search(call, 4);
    if (i < 0) return;
    const LineInfo& l = table->line(i);
    multiplier = l.entityPrefix;
    // The name from the first "[" from column 2 on (not from
    // column 3; mended); without a "]" or with an empty name Contest stays.
    const std::size_t open = l.text.size() > 1 ? l.text.find('[', 1) : npos;
    if (open == npos) return;
    const std::size_t close = l.text.find(']', open + 1);
    if (close == npos || close - open - 1 < 1) return;
    b.Contest->setText("R-150-S: " + l.text.substr(open + 1, close - open - 1));
  } catch (...) {
    // Errors are trapped .
  }
}

// ---- the DXCC count of a log ------------------------------------------------

void Lookup::CountLogDXCC(int& result, int lastLine) {
  result = 0;
  try {
    auto table = prefixTable();
    auto exc = exceptionTable();
    const ResolveConfig cfg = config();
    const ResolveOptions opt = ResolveOptions::countLogDXCC();
    std::unordered_set<std::string> seen;
    const auto& lines = app.st.LogLines;
    const int last = std::min<int>(lastLine, static_cast<int>(lines.size()) - 1);
    for (int i = 3; i <= last; ++i) {
      const std::string& line = lines[static_cast<std::size_t>(i)];
      if (mid(line, 65, 6) == "??????") continue;
      const std::string call = field(line, 27, 12);
      const Resolution r = resolve(*table, exc.get(), call, opt, cfg);
      if (r.matched()) seen.insert(r.line->entityPrefix);  // no cap 
    }
    result = static_cast<int>(seen.size());
  } catch (...) {
    result = 0;
  }
}

bool isUsOrCanadaEntity(std::string_view entity) {
  if (!entity.empty() && entity.back() == '!') entity.remove_suffix(1);
  return entity == "W" || entity == "VE" || entity == "KL7" || entity == "KH6";
}

std::string Lookup::EntityOfCall(const std::string& call) {
  try {
    const Resolution r = resolveCall(call, ResolveOptions::countLogDXCC());
    return r.matched() ? r.line->entityPrefix : std::string();
  } catch (...) {
    return std::string();
  }
}

Lookup::LoggedCountries Lookup::loggedCountries() {
  LookedUpWith now;
  now.contest = app.st.ContestNumber;
  try {
    now.tables[0] = prefixTable();
    now.tables[1] = exceptionTable();
    now.tables[2] = waeTable();
    now.tables[3] = waeExceptionTable();
    settings();
    now.tables[4] = files_->settings.data;
  } catch (...) {
  }
  if (!(now == lineCountriesWith_)) {
    lineCountries_.clear();
    lineCountriesWith_ = std::move(now);
  }
  // Room for every line up front: the answers stay where they are while a
  // scan holds views of them.
  if (lineCountries_.size() < app.st.LogLines.size()) lineCountries_.resize(app.st.LogLines.size());
  return LoggedCountries(*this);
}

Lookup::LineCountry& Lookup::lineCountry(int i) {
  const auto k = static_cast<std::size_t>(i);
  if (lineCountries_.size() <= k) lineCountries_.resize(k + 1);
  LineCountry& c = lineCountries_[k];
  const auto& lines = app.st.LogLines;
  const std::string call = k < lines.size() ? field(lines[k], 27, 12) : std::string();
  if (c.call != call) c = LineCountry{call, {}, {}, false, false};
  return c;
}

const std::string& Lookup::LoggedCountries::entity(int i) {
  LineCountry& c = lk_.lineCountry(i);
  if (!c.entityDone) {
    c.entity = c.call.empty() ? std::string() : lk_.EntityOfCall(c.call);
    c.entityDone = true;
  }
  return c.entity;
}

const std::string& Lookup::LoggedCountries::continent(int i) {
  LineCountry& c = lk_.lineCountry(i);
  if (!c.continentDone) {
    c.continent.clear();
    if (!c.call.empty()) try {
        const Resolution r = lk_.resolveCall(c.call, ResolveOptions::dxPrefix());
        if (r.matched()) c.continent = r.line->continent;
      } catch (...) {
      }
    c.continentDone = true;
  }
  return c.continent;
}

std::string Lookup::trimmedText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

bool Lookup::spellsState(std::string_view text) {
  std::string t = trimmedText(text);
  if (!t.empty() && t.back() == '!') t.pop_back();
  if (t.empty()) return false;
  try {
    auto table = prefixTable();
    if (table != markedFrom_) {
      marked_.clear();
      for (const LineInfo& l : table->lines())
        if (l.entityPrefix.size() > 1 && l.entityPrefix.back() == '!')
          marked_.push_back(l.entityPrefix.substr(0, l.entityPrefix.size() - 1));
      markedFrom_ = std::move(table);
    }
  } catch (...) {
    // A table that cannot be read marks nothing.
    return false;
  }
  return std::find(marked_.begin(), marked_.end(), t) != marked_.end();
}

std::string Lookup::stateOrCountryOfCall(std::string_view text, const std::string& call) {
  return stateOrCountry(text, [&] { return EntityOfCall(text::ucase(trimmedText(call))); });
}

bool Lookup::LogHoldsEntity(const std::string& entity, int lastLine) {
  if (entity.empty()) return false;
  try {
    auto table = prefixTable();
    auto exc = exceptionTable();
    const ResolveConfig cfg = config();
    const ResolveOptions opt = ResolveOptions::countLogDXCC();
    const auto& lines = app.st.LogLines;
    const int last = std::min<int>(lastLine, static_cast<int>(lines.size()) - 1);
    for (int i = 3; i <= last; ++i) {
      const Resolution r = resolve(*table, exc.get(), field(lines[static_cast<std::size_t>(i)], 27, 12), opt, cfg);
      if (r.matched() && r.line->entityPrefix == entity) return true;
    }
  } catch (...) {
  }
  return false;
}

void Lookup::getNAQCCMults() {
  auto& st = app.st;
  try {
    std::string call = boxes().CallSign->text();
    for (char& c : call) c = upper(c);
    const Resolution r = resolveCall(call, ResolveOptions::dxccMults());
    if (!r.matched()) return;
    if (r.line->hasContinent) st.WorkFields[15] = r.line->continent;
    std::string& wf = st.WorkFields[15];
    const int last = std::min<int>(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
    for (int i = 3; i <= last; ++i) {
      const std::string& line = st.LogLines[static_cast<std::size_t>(i)];
      if (wf == "EU") {
        if (field(line, 58, 4) == "EU") {
          wf = "not EU";
          return;
        }
      } else if (mid(line, 82, 2) == wf) {
        wf.clear();
        return;
      }
    }
  } catch (...) {
  }
}

std::shared_ptr<const LineInfo> Lookup::ownPrefixLine(std::string_view own) {
  if (!own.empty() && own.back() == '!') own.remove_suffix(1);
  auto table = prefixTable();
  for (const LineInfo& l : table->lines()) {
    std::string_view ep = l.entityPrefix;
    if (!ep.empty() && ep.back() == '!') ep.remove_suffix(1);
    if (ep == own) return std::shared_ptr<const LineInfo>(table, &l);
  }
  // A country of the WAE list given as the own prefix ("IT9", "IG9") is on
  // the continent of its own lines.
  auto wae = waeTable();
  const int w = wae->findEntity(own);
  return w < 0 ? nullptr : std::shared_ptr<const LineInfo>(wae, &wae->line(w));
}

void Lookup::takeOwnContinent() {
  if (const auto l = ownPrefixLine(app.st.StationSetup[15]); l && l->hasContinent) OwnContinent = l->continent;
  if (app.st.StationSetup[15] == "TO") OwnContinent = "EU";
}

bool Lookup::IsKnownOwnPrefix(std::string_view prefix) {
  // Without a prefix table there is nothing to judge by; the look-up says
  // the file is missing where it needs it.
  if (prefixTable()->empty()) return true;
  const std::string own = text::ucase(prefix);
  return own == "TO" || ownPrefixLine(own) != nullptr;
}

}  // namespace tov::lookup

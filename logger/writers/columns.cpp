#include "logger/writers/columns.h"

#include <algorithm>
#include <set>

#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;

std::string Out::numberItem(long number) {
  std::string s = number < 0 ? "-" : " ";
  const unsigned long a = number < 0 ? 0UL - static_cast<unsigned long>(number) : static_cast<unsigned long>(number);
  s += std::to_string(a);
  s += ' ';
  return s;
}

void Out::moveTo(int col, std::string_view item) {
  if (col < 1) col = 1;
  const std::size_t want = static_cast<std::size_t>(col - 1);
  if (rule_ == ColumnRule::Plain) {
    if (cur_.size() > want) end();
    if (cur_.size() < want) cur_.append(want - cur_.size(), ' ');
    return;
  }
  if (cur_.size() < want) cur_.append(want - cur_.size(), ' ');
  if (!cur_.empty() && cur_.back() != ' ' && !item.empty() && item.front() != ' ') cur_ += ' ';
}

std::string withoutControlsInColumns(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t dropped = 0;  // from the word being read
  for (char c : text) {
    if (isControlChar(c)) {
      ++dropped;
      continue;
    }
    if (c == ' ') {
      out.append(dropped, ' ');
      dropped = 0;
    }
    out += c;
  }
  return out;
}

std::string Out::textItem(std::string_view text) const {
  return controls_ == Controls::Dropped ? withoutControlsInColumns(text) : std::string(text);
}

Out& Out::at(int col, std::string_view text) {
  const std::string item = textItem(text);
  moveTo(col, item);
  cur_.append(item);
  return *this;
}

Out& Out::at(int col, long number) {
  const std::string item = numberItem(number);
  moveTo(col, item);
  cur_ += item;
  return *this;
}

Out& Out::put(std::string_view text) {
  cur_.append(textItem(text));
  return *this;
}

Out& Out::num(long number) {
  cur_ += numberItem(number);
  return *this;
}

void Out::end() {
  cur_ += "\r\n";
  std::string line;
  line.swap(cur_);
  sink_.write(line);
}

// ---- number patterns ----------------------------------------------------------

std::string formatPattern(std::string_view text, std::string_view pattern) {
  const std::string t = trim(text);
  if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::string(text);
  std::string digits = t.substr(std::min(t.find_first_not_of('0'), t.size()));  // "" for zero
  // The places of the pattern, and how many of them from the right always
  // show a digit.
  int places = 0, firstZero = -1;
  for (char c : pattern)
    if (c == '0' || c == '#') {
      if (c == '0' && firstZero < 0) firstZero = places;
      ++places;
    }
  const int always = firstZero < 0 ? 0 : places - firstZero;
  std::string out;
  int d = static_cast<int>(digits.size()) - 1;  // next digit from the right
  int place = 0;                                  // places filled from the right
  for (int i = static_cast<int>(pattern.size()) - 1; i >= 0; --i) {
    const char c = pattern[static_cast<std::size_t>(i)];
    if (c != '0' && c != '#') {
      out.insert(out.begin(), c);
      continue;
    }
    ++place;
    std::string here;
    if (d >= 0) here = std::string(1, digits[static_cast<std::size_t>(d--)]);
    else if (place <= always) here = "0";
    if (place == places && d >= 0) here = digits.substr(0, static_cast<std::size_t>(d + 1)) + here;  // extra digits
    out.insert(0, here);
  }
  if (places == 0) out = digits + out;
  return out;
}

bool contestIs(std::string_view cn, std::string_view list) { return isWordOfList(cn, list); }

std::string slashCall(std::string_view stored) {
  std::string c(stored);
  if (auto p = c.find('-'); p != std::string::npos) c[p] = '/';
  if (auto p = c.find('_'); p != std::string::npos) c[p] = '/';
  return c;
}

std::string cabrilloBandToken(std::string_view band) {
  struct Row {
    const char* band;
    const char* token;
  };
  static constexpr Row rows[] = {
      {"50", "50"},       {"70", "70"},       {"144", "144"},     {"222", "222"},     {"432", "432"},
      {"903", "902"},     {"902", "902"},     {"1296", "1.2G"},   {"2304", "2.3G"},   {"3456", "3.4G"},
      {"5760", "5.7G"},   {"10368", "10G"},   {"24192", "24G"},   {"47000", "47G"},   {"75", "75G"},
      {"MMW", "75G"},     {"LASER", "LIGHT"},
  };
  const std::string b = ucase(trim(band));
  for (const Row& r : rows)
    if (b == r.band) return r.token;
  return {};
}

std::string cabrilloHfKhz(std::string_view band) {
  struct Row {
    const char* band;
    const char* khz;
  };
  // Each band at its lower edge; 60 m at its lowest channel.
  static constexpr Row rows[] = {{"160m", " 1800"}, {"80m", " 3500"}, {"60m", " 5351"}, {"40m", " 7000"},
                                 {"30m", "10100"},  {"20m", "14000"}, {"17m", "18068"}, {"15m", "21000"},
                                 {"12m", "24890"},  {"10m", "28000"}};
  for (const Row& r : rows)
    if (band == r.band) return r.khz;
  return {};
}

std::string cabrilloDate(std::string_view line, std::string_view century, std::string_view dateOrder) {
  const bool dayFirst = dateOrder == "DDMMYY";
  const std::string month = dayFirst ? mid(line, 14, 2) : mid(line, 11, 2);
  const std::string day = dayFirst ? mid(line, 11, 2) : mid(line, 14, 2);
  return std::string(century) + mid(line, 17, 2) + "-" + month + "-" + day;
}

namespace {

// The logger's own codes of digital modes (the entry line's and its
// sub-modes), which the format writes as DG.
constexpr std::string_view kOwnDigitalCodes =
    "PSK DIG P31 P63 B31 Q31 B63 Q63 B12 HS DI 441 AMT TH PT AX DO HE JA JB JC JM CO MF RM OL";

constexpr std::string_view kPskSubModes = "P31 P63 B31 Q31 B63 Q63 B12";

}  // namespace

std::string digitalFamily(std::string_view code) {
  const std::string c = trim(code);
  if (c == "PSK" || c == "DIG" || !isWordOfList(c, kOwnDigitalCodes)) return {};
  return isWordOfList(c, kPskSubModes) ? "PSK" : "DIG";
}

std::string cabrilloQsoMode(std::string_view logged, std::string_view code, std::string_view contest) {
  const std::string m = trim(logged);
  const std::string c = trim(code);
  const bool phone = isWordOfList(m, "PH SSB FM") || (m == "AM" && contest != "228");
  if (phone) return m == "FM" && c == "FM" ? "FM" : "PH";
  if (c == "RTY") return "RY";
  if (isWordOfList(c, kOwnDigitalCodes)) return "DG";
  return std::string(code);
}

void writeQsoStart(Out& out, std::string_view line, std::string_view freq, std::string_view mode,
                   std::string_view date, std::string_view ownCall, std::string_view contest) {
  const std::string code = cabrilloQsoMode(mid(line, 7, 3), mode, contest);
  out.at(1, "QSO: ").at(6, freq).at(12, code).at(15, date).at(26, mid(line, 21, 4)).at(31, ownCall);
}

// ---- Cabrillo 3.0 category values -------------------------------------------------

namespace {

struct CategoryList {
  const char* tag;
  const char* values;  // blank-separated
};
constexpr CategoryList kLists[] = {
    {"CATEGORY-OPERATOR", "SINGLE-OP MULTI-OP CHECKLOG"},
    {"CATEGORY-ASSISTED", "ASSISTED NON-ASSISTED"},
    {"CATEGORY-BAND",
     "ALL 160M 80M 40M 20M 15M 10M 6M 4M 2M 222 432 902 1.2G 2.3G 3.4G 5.7G 10G 24G 47G 75G 122G 134G 241G LIGHT "
     "VHF-3-BAND VHF-FM-ONLY"},
    {"CATEGORY-MODE", "CW DIGI FM RTTY SSB MIXED"},
    {"CATEGORY-POWER", "HIGH LOW QRP"},
    {"CATEGORY-STATION",
     "DISTRIBUTED FIXED MOBILE PORTABLE ROVER ROVER-LIMITED ROVER-UNLIMITED EXPEDITION HQ SCHOOL EXPLORER"},
    {"CATEGORY-TIME", "6-HOURS 8-HOURS 12-HOURS 24-HOURS"},
    {"CATEGORY-TRANSMITTER", "ONE TWO LIMITED UNLIMITED SWL"},
    {"CATEGORY-OVERLAY", "CLASSIC ROOKIE TB-WIRES YOUTH NOVICE-TECH YL OVER-50"},
};

// Words the headers build that the lists spell otherwise: power words and
// the mode texts of the entry line.
std::string listWord(const std::string& w) {
  static constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
      {"LP", "LOW"}, {"LO", "LOW"},   {"HP", "HIGH"},  {"PH", "SSB"},  {"AM", "SSB"},
      {"RTY", "RTTY"}, {"PSK", "DIGI"}, {"DIG", "DIGI"}, {"P31", "DIGI"}, {"P63", "DIGI"}};
  for (const auto& [from, to] : kAliases)
    if (w == from) return std::string(to);
  return w;
}

// The tag whose list holds `value`, or "".
std::string tagOf(const std::string& value, const std::string& preferred = {}) {
  for (const CategoryList& l : kLists)
    if (preferred == l.tag && isWordOfList(value, l.values)) return l.tag;
  for (const CategoryList& l : kLists)
    if (isWordOfList(value, l.values)) return l.tag;
  return {};
}

std::vector<std::string> splitAt(const std::string& s, char sep) {
  std::vector<std::string> w;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == sep) ++i;
    std::size_t j = i;
    while (j < s.size() && s[j] != sep) ++j;
    if (j > i) w.push_back(s.substr(i, j - i));
    i = j;
  }
  return w;
}
std::vector<std::string> words(const std::string& s) { return splitAt(s, ' '); }

// An operator word ("SINGLE-OP", "SOQRP", "MULTI-ONE", "SINGLE-OP-ASSISTED",
// "CHECKLOG"): its list value, and the further words it holds ("QRP",
// "ONE", "ASSISTED"); no value for any other word.
struct OperatorWord {
  std::string op;
  std::vector<std::string> rest;
};
OperatorWord operatorWord(const std::string& word) {
  const std::string u = ucase(word);
  OperatorWord w;
  std::vector<std::string> parts = splitAt(u, '-');
  if (startsWith(u, "SINGLE") || startsWith(u, "MONO")) {
    w.op = "SINGLE-OP";
  } else if (startsWith(u, "SO")) {
    w.op = "SINGLE-OP";
    parts = {"SO"};
    if (u.size() > 2) parts.push_back(u.substr(2));
  } else if (startsWith(u, "MULTI")) {
    w.op = "MULTI-OP";
  } else if (startsWith(u, "CHECK")) {
    w.op = "CHECKLOG";
    parts.clear();
  }
  if (w.op.empty()) return w;
  // The words after the operator's own ("OP" and "OPERATOR" restate it);
  // MULTI-MULTI is the multi-operator entry of unlimited transmitters.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "OP" || parts[i] == "OPERATOR") continue;
    w.rest.push_back(w.op == "MULTI-OP" && parts[i] == "MULTI" ? "UNLIMITED" : parts[i]);
  }
  return w;
}

}  // namespace

bool isWordOfList(std::string_view word, std::string_view list) {
  std::size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    std::size_t j = i;
    while (j < list.size() && list[j] != ' ') ++j;
    if (j > i && list.substr(i, j - i) == word) return true;
    i = j;
  }
  return false;
}

std::string dropFinal(std::string s, std::string_view word) {
  if (endsWith(s, word)) s = trim(s.substr(0, s.size() - word.size()));
  return s;
}

ClassAndPower splitClassPower(const std::string& classText, const std::string& power) {
  ClassAndPower r{trim(classText), ""};
  for (const char* w : {"HIGH", "LOW", "QRP"}) {
    const std::string word = std::string(" ") + w;
    if (r.operatorWords.size() > word.size() && endsWith(ucase(r.operatorWords), word)) {
      r.power = w;
      r.operatorWords = trim(r.operatorWords.substr(0, r.operatorWords.size() - word.size()));
      break;
    }
  }
  if (r.power.empty()) r.power = trim(power);
  return r;
}

std::string version2Category(const std::string& classText, const std::string& band, const std::string& power) {
  const ClassAndPower c = splitClassPower(classText, power);
  return "CATEGORY: " + c.operatorWords + " " + band + (c.power.empty() ? "" : " " + c.power);
}

std::string cabrilloOperator(std::string_view category) {
  const std::vector<std::string> w = words(std::string(category));
  return w.empty() ? std::string() : operatorWord(w[0]).op;
}

std::string cabrilloAssisted(std::string_view category) {
  for (const std::string& w : words(ucase(category)))
    if (w == "ASSISTED" || (endsWith(w, "-ASSISTED") && !endsWith(w, "NON-ASSISTED"))) return "ASSISTED";
  return "NON-ASSISTED";
}

std::vector<std::string> cabrilloCategoryLines(const std::vector<std::string>& built, bool version3) {
  struct Split {
    std::string tag, value;
  };
  std::vector<Split> in;
  std::set<std::string> present;  // the tags the header builds itself
  for (const std::string& l : built) {
    const auto c = l.find(':');
    Split s{c == std::string::npos ? l : l.substr(0, c), c == std::string::npos ? "" : trim(l.substr(c + 1))};
    if (s.tag != "CATEGORY" && !s.value.empty()) present.insert(s.tag);
    in.push_back(s);
  }
  std::vector<std::string> out;
  std::set<std::string> written;
  auto emit = [&](const std::string& tag, const std::string& value) {
    if (value.empty() || written.count(tag)) return;
    written.insert(tag);
    out.push_back(tag + ": " + value);
  };
  std::string bare;  // words of no list
  auto keep = [&](const std::string& w) { bare += (bare.empty() ? "" : " ") + w; };
  // A word of a value: on the line of its list, unless it came with an
  // operator or category value and the header builds that line itself.
  auto further = [&](const std::string& w, bool deferToBuilt) {
    std::string v = listWord(ucase(w));
    std::string tag = tagOf(v);
    // "RTTY/Digital": the first of its parts a list holds.
    if (tag.empty() && version3 && v.find('/') != std::string::npos)
      for (const std::string& part : splitAt(v, '/'))
        if (tag.empty() && !(tag = tagOf(listWord(part))).empty()) v = listWord(part);
    if (!tag.empty() && tag != "CATEGORY-OPERATOR" && !(deferToBuilt && present.count(tag))) emit(tag, v);
    else if (tag.empty()) keep(w);
  };
  // An operator value, or in a 3.0 file the words of a bare category line:
  // the operator first, then its further words in their order.
  auto operatorValue = [&](const std::string& value) {
    const std::vector<std::string> w = words(value);
    const OperatorWord op = operatorWord(w[0]);
    if (op.op.empty() && !version3) {
      keep(value);
      return;
    }
    std::size_t i = 0;
    if (!op.op.empty()) {
      emit("CATEGORY-OPERATOR", op.op);
      for (const std::string& r : op.rest) further(r, true);
      i = 1;
      while (i < w.size() && (ucase(w[i]) == "OP" || ucase(w[i]) == "OPERATOR")) ++i;  // "Single Operator"
    }
    for (; i < w.size(); ++i) further(w[i], true);
  };
  for (std::size_t k = 0; k < in.size(); ++k) {
    const Split& s = in[k];
    if (s.value.empty()) continue;
    if (s.tag == "CATEGORY") {
      if (version3) operatorValue(s.value);
      else out.push_back(built[k]);  // kept as built: the sponsors' own categories
      continue;
    }
    if (s.tag == "CATEGORY-OPERATOR") {
      operatorValue(s.value);
      continue;
    }
    const std::string v = listWord(ucase(s.value));
    const std::string tag = tagOf(v, s.tag);
    if (!tag.empty()) emit(tag, v);
    else keep(s.value);
  }
  if (!bare.empty()) out.push_back((version3 ? "X-CATEGORY: " : "CATEGORY: ") + bare);
  return out;
}

}  // namespace tov::writers

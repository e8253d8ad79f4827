#include "logger/lists/lists.h"

#include <sys/stat.h>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/mainform/mainform.h"
#include "logger/save/save.h"
#include "logger/totals/frmusamap.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::lists {

std::string listCode(std::string_view line, int width) {
  return text::trim(line.substr(0, std::min<std::size_t>(line.size(), static_cast<std::size_t>(width))));
}

std::string listName(std::string_view line, int width) {
  const auto w = static_cast<std::size_t>(width);
  return w >= line.size() ? std::string() : std::string(line.substr(w));
}

bool markAt(std::string_view line, int column) {
  const auto i = static_cast<std::size_t>(column - 1);
  return i < line.size() && line[i] != ' ';
}

void Lists::ResetSidePanel() {
  MainForm& m = app.main();
  if (GridMapShown != 1) {
    m.Log.setVisible(false);
    // Hidden, the log list is refilled before it is shown again.
    logHolds_ = LogContent::Log;
  }
  m.Counties.setVisible(false);
  for (plat::Control* c : {static_cast<plat::Control*>(&m.GridMap), static_cast<plat::Control*>(&m.Count2Work),
                           static_cast<plat::Control*>(&m.CountWorked), static_cast<plat::Control*>(&m.PACoun),
                           static_cast<plat::Control*>(&m.States2Work), static_cast<plat::Control*>(&m.StatesWorked),
                           static_cast<plat::Control*>(&m.States), static_cast<plat::Control*>(&m.ShowLog)})
    c->setBackColor(plat::colour::lightGreen);
  open_ = View::None;
}

void Lists::OpenView(plat::Control& label, plat::Control& box, View view, int columns) {
  MainForm& m = app.main();
  ResetSidePanel();
  label.setBackColor(plat::colour::red);
  box.setVisible(true);
  box.clear();
  if (&box == &m.Counties && columns > 0) box.setColumns(columns);
  box.setHeight(kListHeight);
  open_ = view;
  if (&box == &m.Log) logHolds_ = LogContent::List;
}

namespace {

// The section of the county list that belongs to each contest.
struct PartyKeyRow {
  ContestSet contests;
  const char* key;
};
constexpr PartyKeyRow kPartyKeys[] = {
    {"06", "PA"},       {"18", "DE"},         {"21 113", "OH"}, {"22", "CA"},      {"23", "FL"},   {"24", "SP"},
    {"25", "NE"},       {"26", "TX"},         {"27", "MA"},     {"28", "TN"},      {"29", "IL"},   {"30", "NC"},
    {"31 64", "VE"},    {"32", "CT"},         {"33 96", "WI"},  {"34", "GA"},      {"35", "NV"},   {"36", "RI"},
    {"37", "MN"},       {"38", "VA"},         {"39", "IT"},     {"40 138", "YO"},  {"41", "HB"},   {"42", "ND"},
    {"43", "LZ"},       {"44", "EA"},         {"47", "PAC"},    {"48", "LA"},      {"49", "OR"},   {"54", "NH"},
    {"55", "HI"},       {"56", "VT"},         {"59", "ME"},     {"60", "WV"},      {"61", "AKJ"},  {"65", "MD"},
    {"68", "ON"},       {"73", "AL"},         {"75", "KS"},     {"76", "SD"},      {"77", "OKD"},  {"79 154 155", "UA"},
    {"86", "HUN"},      {"89", "KNG"},        {"90", "NSA"},    {"94", "MI"},      {"95", "NJ"},   {"98", "POR"},
    {"111", "WA"},      {"114", "UBA"},       {"115", "UBS"},   {"116", "IN"},     {"126", "NEQ"}, {"127", "KY"},
    {"129", "OND"},     {"135 166", "FRX"},   {"136", "UKR"},   {"149", "OK"},     {"151", "RDA"}, {"158", "MO"},
    {"159", "BAL"},     {"163", "AR"},        {"164", "REF"},   {"165", "UK"},     {"174", "MS"},  {"179", "QC"},
    {"180", "XE"},      {"186", "SC"},        {"201", "NM"},    {"202", "OE"},     {"203", "7QP"}, {"204", "ID"},
    {"205", "RSG"},     {"218", "CO"},        {"232", "NNY"},   {"235", "MT"},     {"243", "NY"},  {"244", "AZQ"},
    {"247", "OHS"},     {"250", "IA"},        {"256", "UKE"},   {"262", "ZQP"},
};

std::int64_t mtimeOf(const struct stat& s) {
  return static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
}

}  // namespace

void Lists::GetPartyState(std::string& key) const {
  for (const auto& row : kPartyKeys)
    if (row.contests.has(app.st.ContestNumber)) {
      key = row.key;
      return;
    }
}

const std::vector<std::string>* Lists::ListLines(const std::string& name, View view) {
  const std::filesystem::path path = app.dataFile(name);
  struct stat s {};
  if (::stat(path.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) {
    held_.erase(path);
    return nullptr;
  }
  Held& h = held_[path];
  if (h.mtimeNs != mtimeOf(s) || h.size != static_cast<std::int64_t>(s.st_size)) {
    std::vector<std::string> lines;
    if (files::tryReadLines(path, lines) != files::ReadResult::Ok) {
      held_.erase(path);
      return nullptr;
    }
    h.lines = std::move(lines);
    h.mtimeNs = mtimeOf(s);
    h.size = static_cast<std::int64_t>(s.st_size);
  }
  if (h.lines.empty() && emptySaid_.insert({static_cast<int>(view), text::lcase(path.filename().string())}).second)
    app.msgBox(" The list " + path.filename().string() + " is empty, as it ships.\r\n" +
                   " Put the sponsor`s list in its place in the logging folder to use it.",
               plat::mb::Information);
  return &h.lines;
}

void Lists::SayNoSection(const std::string& name, const std::string& code, View view) {
  // The section's header code less the "-" that closes it ("CA -" is CA).
  std::string section = text::trim(code);
  if (!section.empty() && section.back() == '-') section = text::trim(section.substr(0, section.size() - 1));
  if (section.empty()) return;
  const auto* lines = ListLines(name, view);
  if (!lines || lines->empty()) return;
  if (emptySaid_.insert({static_cast<int>(view), text::lcase(name) + " " + section}).second)
    app.msgBox(" The list " + name + " has no " + section + " section, as it ships.\r\n" +
                   " Add the sponsor`s list as its " + section + " section in the logging folder to use it.",
               plat::mb::Information);
}

void Lists::SetCountyState(const std::string& state) { app.mod<save::Save>().CountyState = state; }
void Lists::ShowUSAMap() { app.form<frmUSAMap>().show(); }

}  // namespace tov::lists

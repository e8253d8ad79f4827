#include "logger/totals/frmusamap.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <string_view>
#include <vector>

#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "platform/text.h"

namespace tov {

namespace {

constexpr plat::Colour kTan = 0xC0E0FF;  // RGB (255, 224, 192)
constexpr int kPixel = 15;                // twips per pixel at 96 dots per inch
// The label places: a state code and the label's centre in picture pixels,
// one state a line. A missing file leaves the labels in their rows.
constexpr const char* kLabelFile = "usa_labels.dat";
// The outline of the picture: per shape "<kind> <code> <rings>", each ring
// "R <points>" and its points "x y" in pixels. A missing file leaves the sea.
constexpr const char* kOutlineFile = "usa_map.dat";
constexpr plat::Colour kLand = 0xD2E1E6;    // RGB (230, 225, 210), neighbouring land
constexpr plat::Colour kInset = 0xCBC0FF;   // RGB (255, 192, 203), the Alaska inset
constexpr plat::Colour kState = 0x326496;   // RGB (150, 100, 50), brown
constexpr plat::Colour kBorder = 0x00FFFF;  // yellow

bool offLand(std::string_view c) {
  return c == "AK" || c == "DE" || c == "HI" || c == "MA" || c == "NJ" || c == "RI";
}

plat::Font labelFont(std::string_view c) {
  if (c == "AK" || c == "HI") return {"Arial", 12, true};
  if (c == "DE" || c == "ME" || c == "NJ" || c == "WV") return {"MS Serif", 9.75, true};
  if (c == "MD") return {"MS Serif", 8.25, true};
  if (c == "CT" || c == "MA" || c == "NH" || c == "RI" || c == "VT") return {"MS Serif", 6.75, true};
  return {"MS Serif", 12, true};
}

// Sections that lie in one state, read as that state.
std::string fold(const std::string& v) {
  static const std::vector<std::pair<std::vector<std::string_view>, const char*>> kFold{
      {{"NNJ", "SNJ"}, "NJ"},
      {{"EMA", "WMA"}, "MA"},
      {{"ENY", "WNY", "NLI"}, "NY"},
      {{"EPA", "WPA"}, "PA"},
      {{"EWA", "WWA"}, "WA"},
      {{"SFL", "NFL", "WCF"}, "FL"},
      {{"SF", "SV", "LAX", "SCV", "SDG", "SJV", "SB", "EB", "ORG"}, "CA"},
      {{"STX", "NTX", "WTX"}, "TX"},
      {{"MDC"}, "MD"},
      {{"PAC"}, "HI"},
  };
  for (const auto& [sections, state] : kFold)
    if (std::find(sections.begin(), sections.end(), v) != sections.end()) return state;
  return v;
}

// The state column and its width per contest.
std::pair<int, int> stateColumn(const std::string& cn) {
  if (cn == "19") return {48, 3};
  if (cn == "123" || cn == "255") return {55, 3};
  if (cn == "126" || cn == "168" || cn == "175") return {61, 3};
  if (cn == "144") return {63, 3};
  if (cn == "203" || cn == "204") return {58, 2};
  return {58, 3};
}

}  // namespace

const std::array<frmUSAMap::State, 50> frmUSAMap::kStates{{
    {"AL", "Alabama"},  {"AK", "Alaska"},     {"AZ", "Arizona"},    {"AR", "Arkansas"},  {"CA", "Calif"},
    {"CO", "Colorado"}, {"CT", "Conn"},       {"DE", "Delaware"},   {"FL", "Florida"},   {"GA", "Georgia"},
    {"HI", "Hawaii"},   {"ID", "Idaho"},      {"IL", "Illinois"},   {"IN", "Indiana"},   {"IA", "Iowa"},
    {"KS", "Kansas"},   {"KY", "Kentucky"},   {"LA", "Louis"},      {"ME", "Maine"},     {"MD", "Maryland"},
    {"MA", "Mass"},     {"MI", "Michigan"},   {"MN", "Minn"},       {"MS", "Miss"},      {"MO", "Missouri"},
    {"MT", "Montana"},  {"NC", "NCarolina"},  {"ND", "NDakota"},    {"NE", "Nebraska"},  {"NV", "Nevada"},
    {"NY", "NewYork"},  {"NH", "NHampshire"}, {"NJ", "NJersey"},    {"NM", "NMexico"},   {"OH", "Ohio"},
    {"OK", "Oklahoma"}, {"OR", "Oregon"},     {"PA", "Penna"},      {"RI", "RhodeIs"},   {"SC", "SCarolina"},
    {"SD", "SDakota"},  {"TN", "Tenn"},       {"TX", "Texas"},      {"UT", "Utah"},      {"VT", "Vermont"},
    {"VA", "Virginia"}, {"WA", "Wash"},       {"WI", "Wisconsin"},  {"WV", "WVirginia"}, {"WY", "Wyoming"},
}};

frmUSAMap::frmUSAMap(App& a) : plat::Form(a.p, "frmUSAMap"), app(a) {
  for (std::size_t i = 0; i < kStates.size(); ++i) {
    owned_[i] = std::make_unique<plat::Label>(this, kStates[i].label);
    states[i] = owned_[i].get();
  }
  Load = [this] { Form_Load(); };
  Click = [this] { Form_Click(); };
  Picture1.Click = [this] { Form_Click(); };
  KeyPress = [this](int& k) { Form_KeyPress(k); };
  Command1.Click = [this] { Command1_Click(); };
}

void frmUSAMap::design() {
  setCaption(" States Worked");
  setWidth(9285);
  setHeight(5835);
  keyPreview = true;
  Picture1.move(0, 0, 9315, 5835);
  Picture1.setBackColor(kSea);
  // The texts lie on the picture, so that they show over the map.
  for (plat::Control* c : {static_cast<plat::Control*>(&StatesWorked), static_cast<plat::Control*>(&Label1),
                           static_cast<plat::Control*>(&Label2)})
    c->setContainer(&Picture1);
  StatesWorked.setFont({"Arial", 12, true});
  StatesWorked.setAlignment(plat::Align::Center);
  StatesWorked.setTransparent(true);
  StatesWorked.move(1200, 60, 6900, 330);
  Label1.setFont({"Arial", 12, true});
  Label1.setTransparent(true);
  Label1.setCaption("Total = 0");
  Label1.move(4800, 5160, 1800, 330);
  Command1.setCaption("Print Map");
  Command1.move(7800, 4920, 1215, 375);
  Label2.setCaption("Hit a key to close");
  Label2.setTransparent(true);
  Label2.move(7620, 5340, 1575, 255);
  for (std::size_t i = 0; i < kStates.size(); ++i) {
    plat::Label& l = *states[i];
    l.setContainer(&Picture1);
    l.setCaption(kStates[i].code);
    l.setFont(labelFont(kStates[i].code));
    l.setTransparent(true);
    l.setAutoSize(true);
    l.setAlignment(plat::Align::Center);
    // Rows of ten until the label file places them over their states.
    l.move(600 + static_cast<int>(i % 10) * 780, 900 + static_cast<int>(i / 10) * 600, 450, 300);
  }
}

plat::Label* frmUSAMap::stateLabel(std::string_view code) const {
  for (std::size_t i = 0; i < kStates.size(); ++i)
    if (code == kStates[i].code) return states[i];
  return nullptr;
}

int frmUSAMap::workedCount() const {
  return static_cast<int>(std::count_if(states.begin(), states.end(),
                                        [](const plat::Label* l) { return l->foreColor() == plat::colour::black; }));
}

void frmUSAMap::placeLabels() {
  std::vector<std::string> lines;
  if (files::tryReadLines(app.dataFile(kLabelFile), lines) != files::ReadResult::Ok) return;
  for (const auto& line : lines) {
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    std::string code;
    int x = 0, y = 0;
    if (!(in >> code >> x >> y)) continue;
    plat::Label* l = stateLabel(code);
    if (!l) continue;
    l->move(x * kPixel - l->width() / 2, y * kPixel - l->height() / 2);
  }
}

void frmUSAMap::readPicture() {
  picture.clear();
  std::vector<std::string> lines;
  if (files::tryReadLines(app.dataFile(kOutlineFile), lines) != files::ReadResult::Ok) return;
  std::size_t i = 0;
  auto fields = [&](std::size_t at) {
    std::istringstream in(at < lines.size() ? lines[at] : std::string());
    in.imbue(std::locale::classic());
    std::vector<std::string> f;
    for (std::string w; in >> w;) f.push_back(w);
    return f;
  };
  try {
    while (i < lines.size()) {
      const auto head = fields(i++);
      if (head.empty()) continue;
      if (head.size() != 3) break;
      plat::Colour fill = kState, border = kBorder;
      if (head[0] == "LAND") fill = border = kLand;
      else if (head[0] == "INSET") fill = border = kInset;
      const int rings = std::stoi(head[2]);
      for (int r = 0; r < rings; ++r) {
        const auto rh = fields(i++);
        if (rh.size() != 2 || rh[0] != "R") return;
        Polygon p{{}, fill, border};
        const int n = std::stoi(rh[1]);
        for (int k = 0; k < n; ++k) {
          const auto xy = fields(i++);
          if (xy.size() != 2) return;
          p.points.emplace_back(std::stoi(xy[0]), std::stoi(xy[1]));
        }
        picture.push_back(std::move(p));
      }
    }
  } catch (const std::exception&) {
    // A damaged outline keeps the shapes read before the damage.
  }
}

void frmUSAMap::Form_Load() {
  setTop((app.p.ws.screenHeight() - height()) / 2 + 200);
  setLeft((app.p.ws.screenWidth() - width()) / 2);
  readPicture();
  plat::Surface& d = Picture1.drawing();
  d.clear();
  for (const Polygon& p : picture) d.polygon(p.points, p.fill, p.border);
  placeLabels();
  for (std::size_t i = 0; i < kStates.size(); ++i)
    states[i]->setForeColor(offLand(kStates[i].code) ? plat::colour::white : kTan);
  StatesWorked.setCaption("States worked in [ " + app.st.LogFileName + " ]");
  const std::string& cn = app.st.ContestNumber;
  if (cn == "159" || cn == "167") return;
  try {
    mark();
  } catch (const std::exception&) {
    // A failure ends the marking quietly; the window shows what was marked.
  }
}

void frmUSAMap::mark() {
  tov::State& st = app.st;
  const std::string& cn = st.ContestNumber;
  std::string own;
  if (cn != "06" && text::ucase(app.main().Contest.text()).find("QSO PARTY") != std::string::npos) {
    const int answer = app.msgBox("Did you work a county in your own state ?", plat::mb::YesNo + plat::mb::Question,
                                  " Worked " + st.StationSetup[10] + " ?");
    if (answer == plat::mb::Yes) own = st.StationSetup[10];
  }
  const auto [col, width] = stateColumn(cn);
  std::vector<std::string> lines;
  if (files::tryReadLines(app.dataFile("states.dat"), lines) != files::ReadResult::Ok) return;
  // A DX station's country prefix that spells a state ("OH" of OH2ABC)
  // marks no state worked.
  auto& lk = app.mod<lookup::Lookup>();
  auto countries = lk.loggedCountries();
  for (const auto& sl : lines) {
    if (text::trim(sl).empty()) continue;
    const std::string code = text::trim(sl.substr(0, 2));
    plat::Label* label = stateLabel(code);
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
      std::string v;
      const std::string pa = text::trim(text::mid(l, 78, 3));
      if (cn == "06" && (pa == "EPA" || pa == "WPA")) {
        v = "PA";
      } else {
        const std::string at = text::mid(l, col, 1);
        if (at.empty() || at == " ") continue;
        v = lk.stateOrCountry(text::mid(l, col, width), [&] { return countries.entity(i); });
        if (!own.empty() && own == code) v = own;
        v = fold(v);
      }
      if (v == code && label) label->setForeColor(plat::colour::black);
    }
  }
  Label1.setCaption("Total = " + std::to_string(workedCount()));
}

void frmUSAMap::Form_Click() { unload(); }

void frmUSAMap::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii != 0) {
    KeyAscii = 0;
    Form_Click();
  }
}

// Prints the window as it is shown, without the button and the hint.
void frmUSAMap::Command1_Click() {
  if (app.main().PrinterSw.value() == 1) {
    Command1.setVisible(false);
    Label2.setVisible(false);
    app.p.doEvents();
    app.p.printer.printWindow(*this);
    Command1.setVisible(true);
    Label2.setVisible(true);
  } else {
    app.msgBox("Turn `On` printer check-box", plat::mb::Information, " Printer check-box Off...");
  }
  app.p.doEvents();
}

}  // namespace tov

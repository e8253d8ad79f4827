#include "logger/scoring/bonus_forms.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov {

namespace {

// The number a bonus-file item or a typed text holds; none when the text is
// no number (blanks around it are allowed).
std::optional<double> numberOf(const std::string& s) {
  if (!text::isNumeric(s)) return std::nullopt;
  return text::val(s);
}

// A whole number in the 16-bit range: decimals rounded to the nearest, halves
// to the even one; none for a text that is no number or too large.
std::optional<int> wholeOf(const std::string& s) {
  auto v = numberOf(s);
  if (!v) return std::nullopt;
  try {
    return text::cInt(*v);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void fillList(plat::Control& c, std::initializer_list<const char*> items) {
  c.clear();
  for (const char* i : items) c.addItem(i);
}

void centre(App& app, plat::Form& f) {
  f.setTop((app.p.ws.screenHeight() - f.height()) / 2);
  f.setLeft((app.p.ws.screenWidth() - f.width()) / 2);
}

// Rewrites a bonus file beside the old one; on a failure tells the operator
// which file was not written.
bool writeBonusFile(App& app, const std::string& name, const std::vector<std::string>& lines) {
  bool ok = false;
  try {
    ok = files::writeLinesAtomic(app.dataFile(name), lines);
  } catch (const std::exception&) {
    ok = false;
  }
  if (!ok) app.msgBox("The bonus file " + app.dataFile(name).string() + " could not be written.\r\n"
                      "The values are kept in the window.", 48);
  return ok;
}

std::string tickText(const plat::Control& box, int ticked) { return text::str(box.value() != 0 ? ticked : 0); }

}  // namespace

// ---- Field Day ----------------------------------------------------------

frmBonus::frmBonus(App& a) : plat::Form(a.p, "frmBonus"), app(a) {
  Load = [this] { Form_Load(); };
  Unload = [this] { Form_Unload(); };
  Power.Change = [this] { Power_Change(); };
  Power.Click = [this] { Power_Change(); };
  Power.LostFocus = [this] { Power_Change(); };
  cmdDone.Click = [this] { cmdDone_Click(); };
}

void frmBonus::design() {
  setCaption("Tovrik          Field Day Bonus Points");
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  setWidth(5400);
  setHeight(3600);

  // Three columns: the lists with their headings, the public-relations boxes,
  // the messaging boxes and the other bonuses.
  Label1.setCaption("Power Mult.");
  Label1.move(120, 120, 1400, 255);
  Power.move(120, 400, 1000, 315);
  fillList(Power, {"1", "2", "5"});
  Power.setText("2");
  Label2.setCaption("Emergency Power");
  Label2.move(120, 840, 1600, 255);
  Emerg.move(120, 1120, 1000, 315);
  fillList(Emerg, {"0", "100", "200", "300", "400", "500", "600", "700", "800"});
  Emerg.setText("0");
  Label3.setCaption("Relays etc.");
  Label3.move(120, 1560, 1400, 255);
  Relays.move(120, 1840, 1000, 315);
  fillList(Relays, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"});
  Relays.setText("0");

  Label4.setCaption("Public Relations");
  Label4.move(1800, 120, 1700, 255);
  Media.setCaption("Media");
  Media.move(1800, 400, 1700, 255);
  Location.setCaption("Location");
  Location.move(1800, 700, 1700, 255);
  Display.setCaption("Info Table");
  Display.move(1800, 1000, 1700, 255);
  Visit.setCaption("Visitation");
  Visit.move(1800, 1300, 1700, 255);
  Demo.setCaption("Educational  Activity");
  Demo.move(1800, 1600, 1900, 255);

  Label5.setCaption("Messaging");
  Label5.move(3700, 120, 1500, 255);
  Origin.setCaption("Origin");
  Origin.move(3700, 400, 1500, 255);
  W1AW.setCaption("W1AW bulletin");
  W1AW.move(3700, 700, 1500, 255);
  Natural.setCaption("Alternate Power");
  Natural.move(3700, 1300, 1600, 255);
  Satellite.setCaption("Satellite");
  Satellite.move(3700, 1600, 1500, 255);
  GOTA.setCaption("GOTA");
  GOTA.move(3700, 1900, 1500, 255);

  for (plat::Control* b : {&Location, &Media, &Natural, &Origin, &Satellite, &W1AW, &Display, &Demo, &Visit, &GOTA})
    b->setValue(0);
  cmdDone.setCaption("Done");
  cmdDone.move(2040, 2520, 1215, 375);
}

void frmBonus::Form_Load() {
  centre(app, *this);
  std::vector<std::string> items;
  try {
    auto file = app.dataFile("FD_bonus.ini");
    if (!files::touch(file)) return;
    items = files::readItems(file);
  } catch (const std::exception&) {
    return;  // a bonus file that cannot be read leaves the design defaults
  }
  if (items.empty()) return;
  auto power = numberOf(items[0]);
  if (!power) return;
  app.st.PowerMultiplier = static_cast<float>(*power);
  Power.setText(text::formatNumber(static_cast<float>(*power)));
  plat::Control* rest[] = {&Emerg, &Location, &Media,   &Natural, &Origin, &Relays,
                           &Satellite, &W1AW, &Display, &Demo,    &Visit,  &GOTA};
  for (std::size_t i = 0; i < std::size(rest); ++i) {
    if (i + 1 >= items.size()) return;
    auto v = wholeOf(items[i + 1]);
    if (!v) return;
    if (rest[i] == &Emerg || rest[i] == &Relays)
      rest[i]->setText(std::to_string(*v));
    else
      rest[i]->setValue(*v != 0 ? 1 : 0);
  }
}

void frmBonus::Power_Change() {
  if (auto v = numberOf(Power.text())) app.st.PowerMultiplier = static_cast<float>(*v);
}

void frmBonus::Form_Unload() { app.main().lblTMults.setCaption(Power.text()); }

void frmBonus::cmdDone_Click() {
  app.main().lblTMults.setCaption(Power.text());
  std::vector<std::string> lines{Power.text(),
                                 Emerg.text(),
                                 tickText(Location, 100),
                                 tickText(Media, 100),
                                 tickText(Natural, 100),
                                 tickText(Origin, 100),
                                 Relays.text(),
                                 tickText(Satellite, 100),
                                 tickText(W1AW, 100),
                                 tickText(Display, 100),
                                 tickText(Demo, 100),
                                 tickText(Visit, 100),
                                 tickText(GOTA, 100)};
  if (!writeBonusFile(app, "FD_bonus.ini", lines)) return;
  unload();
}

// ---- Pennsylvania party -------------------------------------------------

frmBonus2::frmBonus2(App& a) : plat::Form(a.p, "frmBonus2"), app(a) {
  Load = [this] { Form_Load(); };
  PAEvents.Change = [this] { PAEvents_Change(); };
  PAEvents.Click = [this] { PAEvents_Change(); };
  PAEvents.LostFocus = [this] { PAEvents_Change(); };
  PARover.Change = [this] { PARover_Change(); };
  PARover.Click = [this] { PARover_Change(); };
  PARover.LostFocus = [this] { PARover_Change(); };
  QRPStation.Click = [this] { QRPStation_Click(); };
  NovTech.Click = [this] { NovTech_Click(); };
  cmdDone.Click = [this] { cmdDone_Click(); };
}

void frmBonus2::design() {
  setCaption("PA QSO Party   Bonus Points/Mults");
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  setWidth(4200);
  setHeight(2400);
  Label1.setCaption("Special Events Stations");
  Label1.move(120, 120, 2000, 255);
  PAEvents.move(120, 400, 1200, 315);
  fillList(PAEvents, {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"});
  PAEvents.setText("0");
  Label2.setCaption("Mobile or Rover");
  Label2.move(2280, 120, 1700, 255);
  PARover.move(2280, 400, 1200, 315);
  fillList(PARover, {"0", "500", "1000", "1500", "2000", "2500", "3500", "4000", "5000"});
  PARover.setText("0");
  QRPStation.setCaption("QRP");
  QRPStation.move(120, 900, 1200, 255);
  QRPStation.setValue(0);
  NovTech.setCaption("Nov/Tech");
  NovTech.move(2280, 900, 1200, 255);
  NovTech.setValue(0);
  NovTech.setVisible(false);
  cmdDone.setCaption("Done");
  cmdDone.move(1440, 1440, 1215, 375);
}

void frmBonus2::Form_Load() {
  centre(app, *this);
  std::vector<std::string> items;
  try {
    auto file = app.dataFile("PA_bonus.ini");
    if (!files::touch(file)) return;
    items = files::readItems(file);
  } catch (const std::exception&) {
    return;
  }
  if (items.empty()) return;
  if (items.size() > 0) PAEvents.setText(items[0]);
  if (items.size() > 1) PARover.setText(items[1]);
  if (items.size() > 2)
    if (auto v = wholeOf(items[2])) QRPStation.setValue(*v != 0 ? 1 : 0);
  if (items.size() > 3)
    if (auto v = wholeOf(items[3])) NovTech.setValue(*v != 0 ? 1 : 0);
  // A text equal to the design default fires no change, so the values are
  // taken from the controls here: a stored 0 clears its value as well.
  PAEvents_Change();
  PARover_Change();
  QRPStation_Click();
  NovTech_Click();
}

void frmBonus2::PAEvents_Change() {
  if (auto v = wholeOf(PAEvents.text())) app.mod<scoring::Scoring>().PAEventBonus = static_cast<std::int16_t>(*v);
}

void frmBonus2::PARover_Change() {
  if (auto v = wholeOf(PARover.text())) app.mod<scoring::Scoring>().PARoverBonus = static_cast<std::int16_t>(*v);
}

void frmBonus2::QRPStation_Click() { app.mod<scoring::Scoring>().PAQrpStation = QRPStation.value() != 0 ? 1 : 0; }

void frmBonus2::NovTech_Click() { app.mod<scoring::Scoring>().PANovTechStation = NovTech.value() != 0 ? 1 : 0; }

void frmBonus2::cmdDone_Click() {
  std::vector<std::string> lines{PAEvents.text(), PARover.text(), tickText(QRPStation, 1), tickText(NovTech, 1)};
  if (!writeBonusFile(app, "PA_bonus.ini", lines)) return;
  unload();
}

void clearPABonus(App& app) {
  auto& s = app.mod<scoring::Scoring>();
  s.PAEventBonus = 0;
  s.PARoverBonus = 0;
  s.PAQrpStation = 0;
  s.PANovTechStation = 0;
  if (auto* f = app.formIfLoaded<frmBonus2>()) f->unload();
}

// ---- the per-contest bonus window ---------------------------------------

frmBonus3::frmBonus3(App& a) : plat::Form(a.p, "frmBonus3"), app(a) {
  Load = [this] { Form_Load(); };
}

void frmBonus3::design() { setCaption("Bonus"); }

std::string bonusFileOf(const std::string& contestNumber) {
  if (contestNumber == "30") return "nc_bonus.ini";
  if (contestNumber == "32") return "ct_bonus.ini";
  return "";
}

void frmBonus3::Form_Load() {
  try {
    std::string name = bonusFileOf(app.st.ContestNumber);
    if (!name.empty()) files::touch(app.dataFile(name));
  } catch (const std::exception&) {
  }
}

}  // namespace tov

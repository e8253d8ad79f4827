#include "logger/shell/utcfrm.h"

#include <exception>

#include "logger/core/app.h"
#include "logger/shell/frmsetup.h"
#include "logger/shell/station.h"
#include "logger/shell/utcclock.h"
#include "platform/text.h"

namespace tov {

namespace shell {
bool parseUtcOffset(std::string_view t, int& hours, int& minutes) {
  hours = 0;
  minutes = 0;
  if (t.empty()) return true;
  try {
    int h = text::cInt(text::val(t));
    int m = 0;
    if (text::endsWith(t, ".5")) {
      h = text::cInt(text::val(t.substr(0, t.size() - 2)));
      m = text::startsWith(t, "-") ? -30 : 30;
    }
    hours = h;
    minutes = m;
    return true;
  } catch (const std::overflow_error&) {
    return false;
  }
}
}  // namespace shell

UTCfrm::UTCfrm(App& a) : plat::Form(a.p, "UTCfrm"), app(a) {
  Load = [this] { Form_Load(); };
  Offset.Change = [this] { Offset_Change(); };
  Offset.LostFocus = [this] { Offset_LostFocus(); };
  Timer.OnTimer = [this] { Timer_Timer(); };
  Command1.Click = [this] { Command1_Click(); };
  Label3.Click = [this] { Label3_Click(); };
}

void UTCfrm::design() {
  using namespace plat;
  setCaption("UTC Time & Date Set");
  place(*this, 0, 0, 3570, 3210);
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  auto label = [this](Label& l, const char* caption, int x, int y, int w, int h, double size, Colour back) {
    l.setCaption(caption);
    place(l, x, y, w, h);
    l.setFontSize(size);
    l.setFontBold(true);
    l.setBackColor(back);
  };
  label(UTCTime, "UTC", 120, 120, 3255, 615, 24, colour::cyan);
  label(Label1, "UTC Offset", 120, 840, 1695, 255, 8.25, colour::red);
  // One pixel right of the offset box's edge, which would cover the first
  // column of "Hour(s)"; the right edge stays.
  label(Label2, "Hour(s)", 2295, 840, 1080, 255, 8.25, colour::red);
  label(UTCDate, "Date", 120, 1440, 3255, 615, 24, colour::lightCyan);
  label(Label4, "Local Time", 120, 2280, 1695, 255, 8.25, colour::lightGreen);
  label(Label3, "Help", 2160, 2280, 1215, 255, 8.25, colour::lightGreen);
  label(LocalTime, "Local", 120, 2640, 1695, 375, 12, colour::lightCyan);
  for (Label* l : {&UTCTime, &UTCDate, &LocalTime}) {
    l->setBorder(true);
    l->setAlignment(Align::Center);
  }
  Offset.setComboStyle(ComboStyle::Simple);
  Offset.setText("0");
  place(Offset, 1800, 840, 495, 360);
  Offset.setFontSize(9.75);
  Offset.setFontBold(true);
  Offset.setBackColor(colour::white);
  Offset.setTabIndex(0);
  Command1.setCaption("Done");
  place(Command1, 2160, 2600, 1215, 495);
  Command1.setTabIndex(1);
  Timer.setInterval(1000);
  Timer.setEnabled(false);
}

bool UTCfrm::parseOffset() {
  return shell::parseUtcOffset(Offset.text(), app.st.UTCOffsetHours, app.st.UTCOffsetMinutes);
}

void UTCfrm::Form_Load() {
  auto& ws = platform().ws;
  move((ws.screenWidth() - width()) / 2, (ws.screenHeight() - height()) / 2);
  try {
    Offset.setText(text::trim(app.st.StationSetup[20]));
    if (!parseOffset()) throw std::overflow_error("UTC offset out of range");
  } catch (const std::exception&) {
    recover(true);
  }
}

void UTCfrm::Offset_Change() {
  // An offset outside the clock's range counts as 0 until it is mended.
  parseOffset();
}

void UTCfrm::Offset_LostFocus() {
  parseOffset();
  app.st.StationSetup[20] = Offset.text();
}

void UTCfrm::Timer_Timer() {
  try {
    plat::DateTime now = platform().clock.localNow();
    LocalTime.setCaption(shell::localTimeText(now));
    frmSetup* setup = app.formIfLoaded<frmSetup>();
    std::string dateFormat = setup ? setup->DateFormat.text() : app.st.StationSetup[22];
    if (auto r = shell::utcReading(now, app.st.UTCOffsetHours, app.st.UTCOffsetMinutes, dateFormat, true)) {
      UTCTime.setCaption(r->clock);
      UTCDate.setCaption(r->date);
    }
    if (setup) setup->LTDate.setCaption("Local " + shell::shortDateText(now));
  } catch (const std::exception&) {
    recover(false);
  }
}

void UTCfrm::recover(bool atLoad) {
  auto& st = app.st;
  st.StationSetup[20] = "0";
  app.msgBox("An error occurred...", plat::mb::OKOnly | plat::mb::Exclamation,
             atLoad ? " Clock Error at [ Form load ]" : " Clock Error at [ Timer ]");
  auto answer = platform().dialogs.inputBox(
      "Try entering the UTC offset here.\r\n\r\nTovrik will try to make a new ini file and exit\r\n"
      "the program. Restart it and try again.",
      atLoad ? " Computer clock or UTC offset error." : " Computer clock / Timer error.", "");
  std::string offset = answer ? *answer : std::string();
  if (text::trim(offset).empty()) offset = "0";
  int hours = 0, minutes = 0;
  shell::parseUtcOffset(offset, hours, minutes);
  st.UTCOffsetHours = hours;
  st.StationSetup[20] = offset;
  shell::WritePersonalData(app);
  unload();
  if (frmSetup* setup = app.formIfLoaded<frmSetup>())
    setup->unload();  // before Continue has run, its close handler ends the program
  else
    platform().system.endProgram(0);
}

void UTCfrm::Command1_Click() {
  if (frmSetup* setup = app.formIfLoaded<frmSetup>())
    setup->UTCOff.setCaption("UTC Offset " + app.st.StationSetup[20] + " hrs.");
  unload();
}

void UTCfrm::Label3_Click() {
  app.msgBox(
      "First, set the pc system clock (local time).\r\n"
      "Set it using right mouse on the time on\r\n"
      "the toolbar below, or in the control panel.\r\n\r\n"
      "Select the Date format in the setup screen.\r\n\r\n"
      "Then enter the UTC offset for your QTH. You\r\n"
      "can use half-hour increments (VO1 example).\r\n"
      "The UTC time and date should be correct.",
      plat::mb::OKOnly, "UTC Time/Date");
}

}  // namespace tov

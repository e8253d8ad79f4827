// The UTC offset window: the station's UTC offset in one box, with the UTC
// time and date it gives beside the local time, once a second. Loaded hidden
// by the set-up screen to parse the stored offset; shown from its clock labels.
#pragma once

#include <string_view>

#include "platform/dialogs.h"
#include "platform/form.h"

namespace tov {

class App;

namespace shell {
// The offset text into whole hours and the half hour: "3.5" is 3 h 30 min,
// "-5.5" is -5 h -30 min, "-.5" 0 h -30 min; any other text is rounded to
// whole hours (halves to the even one: "2.50" is 2 h, "3.50" 4 h); an empty
// text or one without a number is 0. False (and 0 h 0 min) when the number
// lies outside the 16-bit range the clock keeps the offset in.
bool parseUtcOffset(std::string_view text, int& hours, int& minutes);
}  // namespace shell

class UTCfrm : public plat::Form {
 public:
  explicit UTCfrm(App& a);
  void design() override;
  App& app;

  plat::Label UTCTime{this, "UTCTime"};
  plat::Label Label1{this, "Label1"};
  plat::ComboBox Offset{this, "Offset"};
  plat::Label Label2{this, "Label2"};
  plat::Label UTCDate{this, "UTCDate"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label3{this, "Label3"};
  plat::Label LocalTime{this, "LocalTime"};
  plat::CommandButton Command1{this, "Command1"};
  plat::Timer Timer{this, "Timer"};

  void Form_Load();
  void Offset_Change();
  void Offset_LostFocus();
  void Timer_Timer();
  void Command1_Click();
  void Label3_Click();

 private:
  // The offset box's text into UTCOffsetHours and UTCOffsetMinutes.
  bool parseOffset();
  // A failed load or tick: ask for an offset, save the station data, end.
  void recover(bool atLoad);
};

}  // namespace tov

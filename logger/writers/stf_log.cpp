// The STF log of the WAG and WAE contests: a keyword header and the QSO list.
#include <string>

#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/utcclock.h"
#include "logger/writers/writers.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;

namespace {

// Where the sponsor publishes the format.
constexpr const char* kStfAddress =
    "https://www.darc.de/der-club/referate/conteste/logs-fuer-die-darc-conteste-log-files-for-darc-contests/stf-en/";

// A header line: the keyword padded to 13 characters and the value, "-" for
// a value not known.
std::string headerLine(std::string_view key, const std::string& value) {
  return padRight(key, 13) + (value.empty() ? std::string("-") : value);
}

// A whole number as plain digits.
std::string digits(double v) {
  return formatFixed(v, 0);
}

// The points per multiplier: up to 15 significant digits, a point as the
// decimal separator whatever the locale.
std::string pointsText(double v) { return formatGeneral(v, 15); }

std::string stfBand(const std::string& band) {
  static constexpr std::pair<const char*, const char*> kBands[] = {
      {"160m", "160"}, {"80m", " 80"}, {"40m", " 40"}, {"20m", " 20"}, {"15m", " 15"}, {"10m", " 10"}};
  for (auto [name, word] : kBands)
    if (band == name) return word;
  return band;
}

}  // namespace

void Writers::wSTFFile() {
  State& st = app.st;
  MainForm& m = app.main();
  const std::string cn = st.ContestNumber;
  const std::string& ownCall = st.StationSetup[1];
  const int last = st.LastLogLine;

  bool cw = false, ph = false;
  for (int i = 3; i <= last && !(cw && ph); ++i) {
    const std::string& l = st.LogLines[i];
    if (mid(l, 7, 2) == "CW") cw = true;
    if (mid(l, 7, 3) == "SSB" || mid(l, 7, 2) == "PH") ph = true;
  }
  const std::string modeBox = m.Mode.text() == "PH" ? std::string("SSB") : m.Mode.text();
  const std::string contestText =
      cn == "132" ? (cw && ph ? std::string("WAG-Mixed") : "WAG-" + modeBox) : "WAE-" + modeBox;
  const std::string& power = st.StationSetup[17];
  const bool cwOnly = cw && !ph;
  std::string category;
  if (ucase(left(st.StationSetup[12], 4)) == "MULT") category = "Multi operator";
  else if (power == "A" && cwOnly) category = "Single operator, CW, low power";
  else if (power == "A" && ph) category = "Single operator, mixed, low power";
  else if (power == "Q") category = "Single operator, mixed, QRP";
  else if (power == "B" && cwOnly) category = "Single operator, CW, high power";
  else if (power == "B" && ph) category = "Single operator, mixed, high power";
  const double score = val(st.ClaimedScore);
  const std::string scoreText = digits(score);
  const std::string multsCaption = m.lblTMults.caption();
  const double mults = val(multsCaption);
  const bool dayFirst = st.StationSetup[22] == "DDMMYY";
  const bool rcvdAt76 = cn == "200" || (cn == "132" && st.StationSetup[15] == "DL");

  // The time the file is written, by the logger's UTC clock: the time box
  // holds the time of the QSO typed last while the time is typed by hand.
  const plat::DateTime now = app.p.clock.localNow();
  const auto utc = shell::utcReading(now, st.UTCOffsetHours, st.UTCOffsetMinutes, st.StationSetup[22], false);
  const std::string writtenAt = utc ? utc->entryTime : m.UTCTime.text();

  m.setMousePointer(plat::Form::Pointer::Hourglass);
  auto fill = [&](Out& out) {
    out.line("STF1");
    out.line("# LogFile {" + lcase(ownCall) + "}, Tovrik " + st.VersionText);
    out.line("# Data written " + shell::shortDateText(now) + " " + writtenAt + " UTC");
    out.line(std::string("# STF specs at ") + kStfAddress);
    out.end();
    out.line("Header");
    out.line(headerLine("Contest", contestText));
    out.line(headerLine("MyCall", slashCall(ownCall)));
    out.line(headerLine("Category", category));
    for (int slot = 2; slot <= 4; ++slot) out.line(headerLine("MailAddress", st.StationSetup[slot]));
    out.line(headerLine("MailAddress", ""));
    out.line(headerLine("MailAddress", app.mod<lookup::Lookup>().GetMyCountryName()));
    out.line(headerLine("EMail", ""));
    out.line(headerLine("ClaimedQso", m.Label15.caption()));
    if (cn == "200") out.line(headerLine("ClaimedQtc", ""));
    out.line(headerLine("ClaimedPts", mults == 0 ? std::string() : pointsText(score / mults)));
    out.line(headerLine("ClaimedMult", multsCaption));
    out.line(headerLine("ClaimedScore", scoreText));
    out.line(headerLine("Club", st.StationSetup[5]));
    out.line(headerLine("Equipment", ""));
    out.line(headerLine("Power", ""));
    out.line(headerLine("Soapbox", ""));
    out.line("QsoOrder     Date Time Band Mode Call SRst Sent RRst Rcvd");
    if (cn == "200") out.line("QtcOrder     Date Time Band Mode Call QTCn Qtim Qcal Qinf");
    out.line("EndHeader");
    out.end();
    out.line("QsoList");

    app.msgBox(
        "This is a reminder to check your STF\r\n"
        "file before submitting it - Header, Category, etc.\r\n"
        "\r\n"
        "Tovrik will write this partial header information:\r\n"
        "Contest    " + contestText + "\r\n"
        "Category  " + category + "\r\n"
        "\r\n"
        "If anything isn`t correct, you must change it.\r\n"
        "Also - verify that the file is in the correct format per\r\n"
        "the current rules. Use Google to find the contest\r\n"
        "sponsor`s web page and check the current rules.\r\n"
        "\r\n"
        "Hint: Copy NOTEPAD to your logging folder to\r\n"
        "have the file opened for viewing automatically.",
        plat::mb::Exclamation, " Reminder to check your log...");

    const std::string century = left(st.LogLines[1], 2);
    for (int i = 3; i <= last; ++i) {
      const std::string& l = st.LogLines[i];
      const std::string date =
          century + mid(l, 17, 2) + (dayFirst ? mid(l, 14, 2) + mid(l, 11, 2) : mid(l, 11, 2) + mid(l, 14, 2));
      std::string mode = trim(mid(l, 7, 3));
      if (mode == "PH") mode = "SSB";
      out.at(1, date).at(10, mid(l, 21, 4)).at(15, stfBand(trim(mid(l, 1, 5)))).at(19, mode);
      out.at(23, trim(mid(l, 27, 12))).at(38, trim(mid(l, 45, 3))).at(43, formatPattern(mid(l, 40, 4), "0##"));
      out.at(47, trim(mid(l, 52, 3))).at(52, rcvdAt76 ? trim(mid(l, 76, 4)) : trim(mid(l, 58, 4))).end();
    }
    out.line("EndQsoList");
  };
  // The QSO list is read by the blanks between its fields: no field runs into
  // the next one.
  writeLog(ownCall + ".stf", ColumnRule::Cabrillo, fill,
           [&] { m.setMousePointer(plat::Form::Pointer::Default); });
  m.setMousePointer(plat::Form::Pointer::Default);
}

}  // namespace tov::writers

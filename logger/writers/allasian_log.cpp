// The All Asian e-log: the tagged summary sheet, then the log sheet of fixed
// columns, from the per-band totals the summary writer leaves.
#include <cstdint>
#include <string>

#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/sheets.h"
#include "logger/writers/writers.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;

namespace {

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The month's name; a field that is no month 1 to 12 unchanged.
std::string monthName(const std::string& field) {
  const std::string t = trim(field);
  if (t.empty() || !isNumeric(t)) return field;
  const double v = val(t);
  if (v < 1 || v > 12 || v != static_cast<int>(v)) return field;
  return kMonths[static_cast<int>(v) - 1];
}

std::string bandFrequency(const std::string& band) {
  static constexpr std::pair<const char*, const char*> kFreqs[] = {
      {"160m", "1800"}, {"80m", "3500"}, {"40m", "7000"}, {"20m", "14000"}, {"15m", "21000"}, {"10m", "28000"}};
  for (auto [name, freq] : kFreqs)
    if (band == name) return freq;
  return band;
}

}  // namespace

void Writers::wASCII4() {
  State& st = app.st;
  MainForm& m = app.main();
  {
    // The summary writer fills the band totals; with the slot at "1" it
    // starts no editor.
    struct Slot {
      std::string& s;
      ~Slot() { s.clear(); }
    } slot{st.WorkFields[16]};
    st.WorkFields[16] = "1";
    app.mod<sheets::Sheets>().wSum_Click(true);
  }
  const std::string& ownCall = st.StationSetup[1];
  const std::string station = slashCall(ownCall);
  const std::string mode = m.Mode.text();
  const auto& points = app.mod<sheets::Sheets>().AllAsianBandPoints;
  const int last = st.LastLogLine;

  auto fill = [&](Out& out) {
    out.line("<SUMMARYSHEET VERSION=R1.0AA>");
    out.line("<CONTESTNAME>ALL ASIAN DX " + mode + "</CONTESTNAME>");
    out.line("<CATEGORYCODE>SOAB</CATEGORYCODE>");
    out.line("<CATEGORYNAME>SingleOP Multiband</CATEGORYNAME>");
    out.line("<CALLSIGN>" + station + "</CALLSIGN>");
    out.line("<ENTITY>" + app.mod<lookup::Lookup>().GetMyCountryName() + "</ENTITY>");
    out.line("<OPCALLSIGN>" + ownCall + "</OPCALLSIGN>");
    static constexpr std::pair<int, const char*> kBands[] = {{1, "160"}, {2, "80"}, {3, "40"},
                                                             {5, "20"}, {7, "15"}, {9, "10"}};
    for (auto [b, name] : kBands)
      out.line(std::string("<SCORE BAND=") + name + ">" + std::to_string(st.BandQSOs[b]) + "," +
               std::to_string(points[b]) + "," + std::to_string(st.BandMults[b]) + "</SCORE>");
    std::int64_t qsos = 0, pts = 0, mults = 0;
    for (int b = 1; b <= 9; ++b) {
      qsos += st.BandQSOs[b];
      pts += points[b];
      mults += st.BandMults[b];
    }
    out.line("<SCORE BAND=TOTAL>" + std::to_string(qsos) + "," + std::to_string(pts) + "," + std::to_string(mults) +
             "</SCORE>");
    out.line("<TOTALSCORE>" + std::to_string(static_cast<long long>(val(st.ClaimedScore))) + "</TOTALSCORE>");
    out.line("<ADDRESS>" + st.StationSetup[3] + " " + st.StationSetup[4] + "</ADDRESS>");
    out.line("<NAME>" + st.StationSetup[2] + "</NAME>");
    out.line("<EMAIL> </EMAIL>");
    out.line("<LICENSECLASS> </LICENSECLASS>");
    out.line("<POWER> </POWER>");
    out.line("<EQUIPMENT> </EQUIPMENT>");
    out.line(std::string("<COMMENTS>All number sent were ") + (mode == "PH" ? "59" : "599") + m.TXExch.text() +
             "</COMMENTS>");
    out.line("<COMMENTS>Created by Tovrik " + st.VersionText + "</COMMENTS>");
    out.line("<OATH>I have observed all rules for above mentioned contest as well as all");
    out.line("regulations for Amateur Radio in my country. The particular in this");
    out.line("sheet and in any accompanying sheets are correct and true to the best");
    out.line("of my knowledge. I agree to be bound by the decisions of the JARL");
    out.line("Contest Committee.</OATH>");
    const plat::DateTime now = app.p.clock.localNow();
    out.line("<DATE>" + std::to_string(now.day) + ", " + kMonths[(now.month - 1) % 12] + ", " +
             std::to_string(now.year) + "</DATE>");
    out.line("<SIGNATURE>" + st.StationSetup[2] + "</SIGNATURE>");
    out.line("</SUMMARYSHEET>");

    out.line("<LOGSHEET TYPE=CT>");
    out.end();
    out.line("                 All ASIAN DX CONTEST                         Page 1");
    out.end();
    out.line("            CALLSIGN: " + station + "        MODE: " + mode + "         Band: All ");
    out.end();
    out.at(4, "DATE").at(16, "TIME").at(22, "NUMBER").at(29, "FREQ").at(36, "CALL").at(49, "RCVD");
    out.at(55, "NEW MULTS").at(67, "PTS").end();
    out.end();

    const bool dayFirst = st.StationSetup[22] == "DDMMYY";
    const std::string yy = mid(st.LogLines[1], 3, 2);
    std::int64_t pointTotal = 0;
    long multTotal = 0;
    for (int i = 3; i <= last; ++i) {
      const std::string& l = st.LogLines[i];
      const std::string day = dayFirst ? mid(l, 11, 2) : mid(l, 14, 2);
      const std::string month = dayFirst ? mid(l, 14, 2) : mid(l, 11, 2);
      const std::string mark = mid(l, 65, 1);
      out.at(4, day + "-" + monthName(month) + "-" + yy).at(16, mid(l, 21, 4)).at(24, static_cast<long>(i - 2));
      out.at(29, bandFrequency(trim(mid(l, 1, 6)))).at(36, trim(mid(l, 27, 12)));
      out.at(48, trim(mid(l, 52, 3)) + " " + trim(mid(l, 76, 2)));
      out.at(57, !mark.empty() && mark != " " ? trim(mid(l, 58, 4)) : std::string());
      out.at(68, trim(mid(l, 73, 2))).end();
      pointTotal += static_cast<std::int64_t>(val(mid(l, 73, 2)));
      if (!trim(mid(l, 65, 4)).empty()) ++multTotal;
    }
    const long count = last - 2;
    out.end();
    out.put("   Totals This Page:   ").num(count).at(56, multTotal).at(67, static_cast<long>(pointTotal)).end();
    out.end();
    out.put("  Cumulative Totals:   ").num(count).at(56, multTotal).at(67, static_cast<long>(pointTotal)).end();
    out.line("</LOGSHEET>");
  };
  // The log sheet is read by its blanks: a long number or call never runs
  // into the next field nor onto a new line.
  writeLog(ownCall + ".all", ColumnRule::Cabrillo, fill, [&] {
    app.msgBox(
        "Edit file header as necessary before submission.\r\n\r\n"
        "Associate the .ALL file with NotePad if it does\r\n"
        "not open automatically after writing it.",
        plat::mb::OKOnly, " AA E-log...");
  });
}

}  // namespace tov::writers

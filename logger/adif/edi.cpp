// The EDI file of the VHF and UHF contests (REG1TEST): a header of keyed
// lines and one ";"-separated record per QSO, one file per band of the log.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "logger/adif/adif.h"
#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/writers/writers.h"
#include "platform/text.h"

namespace tov::adif {

using namespace tov::text;

namespace {

struct EdiBand {
  const char* band;
  const char* single;
  const char* multi;
  const char* pband;
};
constexpr EdiBand kEdiBands[] = {
    {"50", "", "", "50 MHz"},          {"70", "", "", "70 MHz"},          {"144", "01", "02", "144 MHz"},
    {"432", "03", "04", "432 MHz"},    {"1296", "05", "06", "1,3 GHz"},   {"2304", "07", "08", "2,3 GHz"},
    {"3456", "09", "10", "3,4 GHz"},   {"5760", "11", "12", "5,7 GHz"},   {"10368", "13", "14", "10 GHz"},
    {"24192", "15", "16", "24 GHz"},   {"47000", "17", "18", "47 GHz"},   {"MMW", "19", "20", "76 GHz"},
};

// The mode codes of the format: 0 stands for a mode it does not define.
std::string modeCode(const std::string& mode) {
  if (mode == "SSB" || mode == "PH") return "1";
  if (mode == "CW") return "2";
  if (mode == "AM") return "5";
  if (mode == "FM") return "6";
  if (mode == "RTY") return "7";
  if (mode == "STV") return "8";
  if (mode == "ATV") return "9";
  return "0";
}

// The value of a log field: blanks anywhere in it are skipped.
double fieldValue(std::string_view s) {
  std::string t;
  for (char c : s)
    if (c != ' ') t += c;
  return val(t);
}

// Whether the QSO counts: the last six characters of its line, as a number.
bool counts(const std::string& line) { return fieldValue(right(line, 6)) != 0; }

struct BandFile {
  std::string band;
  std::vector<int> lines;  // log line indexes, in log order
};

}  // namespace

void Adif::WriteEDILog() {
  State& st = app.st;
  auto& writers = app.mod<writers::Writers>();
  auto& lookup = app.mod<lookup::Lookup>();
  const int last = st.LastLogLine;
  if (last < 3) {
    app.msgBox("The log holds no QSO: there is no EDI file to write.", plat::mb::Information, " EDI file...");
    return;
  }
  // The bands in the order the log first uses them.
  std::vector<BandFile> bands;
  for (int i = 3; i <= last; ++i) {
    const std::string band = trim(left(st.LogLines[i], 5));
    auto it = std::find_if(bands.begin(), bands.end(), [&](const BandFile& b) { return b.band == band; });
    if (it == bands.end()) bands.push_back({band, {i}});
    else it->lines.push_back(i);
  }
  const bool oneBand = bands.size() == 1;
  const bool multiOp = ucase(left(st.StationSetup[12], 4)) == "MULT";
  const std::string& ownCall = st.StationSetup[1];
  const std::string slash = writers::slashCall(ownCall);
  const std::string year = left(st.LogLines[1], 4);
  const bool monthFirst = st.StationSetup[22] == "MMDDYY";
  auto monthDay = [&](const std::string& l) {
    return monthFirst ? mid(l, 11, 2) + mid(l, 14, 2) : mid(l, 14, 2) + mid(l, 11, 2);
  };
  const std::string category = ucase(st.StationSetup[12]);
  const std::string section = startsWith(category, "SING") ? "SINGLE" : startsWith(category, "MULT") ? "MULTI" : "";
  const std::string country = lookup.GetMyCountryName();
  const std::string contestTitle = app.main().Contest.text();

  // Bands without a code share a name unless the band text tells them apart.
  int codeless = 0;
  for (const BandFile& b : bands) {
    const bool known = std::any_of(std::begin(kEdiBands), std::end(kEdiBands),
                                   [&](const EdiBand& e) { return b.band == e.band && *e.single; });
    codeless += known ? 0 : 1;
  }

  std::vector<std::string> written;
  for (const BandFile& b : bands) {
    std::string code, pband;
    for (const EdiBand& e : kEdiBands)
      if (b.band == e.band) {
        code = multiOp ? e.multi : e.single;
        pband = e.pband;
      }
    const std::string fileName = (code.empty() && codeless > 1 ? b.band : code) + ownCall + ".edi";

    // The header's counts over the band's lines.
    double pointsTotal = 0, best = 0;
    std::string bestCall, bestLocator;
    std::vector<std::string> locators;
    long valid = 0;
    for (int i : b.lines) {
      const std::string& l = st.LogLines[i];
      const double pts = fieldValue(mid(l, 73, 5));
      pointsTotal += pts;
      if (pts > best) {
        best = pts;
        bestCall = trim(mid(l, 27, 12));
        bestLocator = ucase(mid(l, 65, 6));
      }
      const std::string loc = ucase(trim(mid(l, 65, 6)));
      if (!loc.empty() && loc != "??????" && std::find(locators.begin(), locators.end(), loc) == locators.end())
        locators.push_back(loc);
      if (counts(l)) ++valid;
    }
    long dxcc = 0;
    if (oneBand) {
      dxcc = lookup.CountLogDXCC(last);
    } else {
      std::set<std::string> seen;
      for (int i : b.lines) {
        const std::string& l = st.LogLines[i];
        if (mid(l, 65, 6) == "??????") continue;
        std::string call = trim(mid(l, 27, 12)), name;
        if (lookup.SearchPrefixFile(call, name) && !name.empty()) seen.insert(name);
      }
      dxcc = static_cast<long>(seen.size());
    }
    const long score = oneBand ? static_cast<long>(val(st.ClaimedScore)) : roundHalfEven(pointsTotal);

    auto fill = [&](writers::Out& out) {
      const std::string& first = st.LogLines[b.lines.front()];
      const std::string& lastLine = st.LogLines[b.lines.back()];
      out.line("[REG1TEST;1]");
      out.line("TName=" + contestTitle);
      out.line("TDate=" + year + monthDay(first) + ";" + year + monthDay(lastLine));
      out.line("PCall=" + slash);
      out.line("PWWLo=" + ucase(st.StationSetup[6]));
      out.line("PExch=");
      out.line("PAdr1=" + st.StationSetup[3]);
      out.line("PAdr2=" + st.StationSetup[4]);
      out.line("PSect=" + section);
      out.line("PBand=" + pband);
      out.line("PClub=" + st.StationSetup[5]);
      out.line("RName=" + st.StationSetup[2]);
      out.line("RCall=" + slash);
      out.line("RAdr1=" + st.StationSetup[3]);
      out.line("RAdr2=");
      out.line("RPoCo=" + st.StationSetup[4]);
      out.line("RCity=" + st.StationSetup[4]);
      out.line("RCoun=" + country);
      out.line("RPhon=");
      out.line("RHBBS=");
      out.line("MOpe1=" + st.StationSetup[13]);
      out.line("MOpe2=" + st.StationSetup[14]);
      for (const char* key : {"STXEq=", "SPowe=", "SRXEq=", "SAnte=", "SAntH="}) out.line(key);
      out.line("CQSOs=" + std::to_string(valid) + ";1");
      out.line("CQSOP=" + std::to_string(roundHalfEven(pointsTotal)));
      out.line("CWWLs=" + std::to_string(locators.size()) + ";0;1");
      out.line("CWWLB=0");
      out.line("CExcs=0;0;1");
      out.line("CExcB=0");
      out.line("CDXCs=" + std::to_string(dxcc) + ";0;1");
      out.line("CDXCB=0");
      out.line("CToSc=" + writers::formatPattern(std::to_string(std::max(0L, score)), "#######"));
      out.line("CODXC=" + bestCall + ";" + bestLocator + ";" + std::to_string(roundHalfEven(best)));
      out.line("[Remarks]");
      out.end();
      out.line("[QSORecords;" + std::to_string(b.lines.size()) + "]");

      std::vector<std::string> newLocators;
      std::set<std::string> countries;
      for (int i : b.lines) {
        const std::string& l = st.LogLines[i];
        std::string call = trim(mid(l, 27, 12));
        std::string locator = ucase(trim(mid(l, 65, 6)));
        std::string newLoc, newCountry, dupe;
        if (mid(l, 65, 6).find('?') != std::string::npos) {
          call = "ERROR";
          locator.clear();
        } else if (!counts(l)) {
          dupe = "D";
        } else {
          if (!locator.empty() && std::find(newLocators.begin(), newLocators.end(), locator) == newLocators.end()) {
            newLocators.push_back(locator);
            newLoc = "N";
          }
          std::string copy = call, name;
          if (lookup.SearchPrefixFile(copy, name) && !name.empty() && countries.insert(name).second) newCountry = "N";
        }
        const std::string date = mid(year, 3, 2) + monthDay(l);
        out.line(date + ";" + mid(l, 21, 4) + ";" + call + ";" + modeCode(trim(mid(l, 7, 4))) + ";" +
                 trim(mid(l, 45, 3)) + ";" + trim(mid(l, 40, 4)) + ";" + trim(mid(l, 52, 3)) + ";" +
                 trim(mid(l, 58, 4)) + ";;" + locator + ";" + trim(mid(l, 73, 5)) + ";;" + newLoc + ";" +
                 newCountry + ";" + dupe);
      }
    };
    if (!writers.writeFile(fileName, writers::ColumnRule::Plain, fill)) return;
    written.push_back(fileName);
    app.p.doEvents();
  }
  app.main().Label2.setVisible(false);
  if (written.size() > 1) {
    std::string text = "One EDI file per band was written:";
    for (const std::string& f : written) text += "\r\n" + f;
    app.msgBox(text, plat::mb::Information, " EDI files written...");
  }
}

}  // namespace tov::adif

#include "logger/entry/call_rules.h"

#include <array>
#include <string>

#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/exchange/exchange.h"
#include "logger/lookup/lookup.h"
#include "logger/scoring/phone_modes.h"
#include "logger/scoring/points.h"
#include "logger/scoring/scoring.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::entry {

namespace {

using R = RuleResult;

MainForm& M(App& a) { return a.main(); }
std::string call(App& a) { return a.main().CallSign.text(); }
bool endsIn(App& a, std::string_view s) { return text::endsWith(call(a), s); }
const std::string& ownState(App& a) { return a.st.StationSetup[kStationState]; }
const std::string& ownSection(App& a) { return a.st.StationSetup[kStationSection]; }
const std::string& ownPrefix(App& a) { return a.st.StationSetup[kStationPrefix]; }
void points(App& a, const char* v) { M(a).Points.setText(v); }
void prefixLookUp(App& a) { a.mod<lookup::Lookup>().GetDXPrefix(); }

bool oneOf(std::string_view s, std::initializer_list<std::string_view> set) {
  for (auto v : set)
    if (v == s) return true;
  return false;
}

// A rule that only runs the prefix look-up for its contests.
CallRule prefixRule(ContestSet contests, const char* name) {
  return {contests, name, [](App& a) {
            prefixLookUp(a);
            return R::Next;
          }};
}

// A member look-up with "1" as its second argument.
using MemberLookUp = void (exchange::Exchange::*)(const std::string&, std::string&);
CallRule memberRule(ContestSet contests, const char* name, MemberLookUp f) {
  return {contests, name, [f](App& a) {
            std::string own = "1";
            (a.mod<exchange::Exchange>().*f)(call(a), own);
            return R::Next;
          }};
}

bool hostPairMatches(App& a, const std::vector<HostPair>& pairs) {
  for (const auto& p : pairs)
    if (p.contest == a.st.ContestNumber) {
      if (p.state == "ONT") return ownSection(a) == "ONT";  // contest 68 asks for the own section
      return ownState(a) == p.state;
    }
  return false;
}

}  // namespace

const std::vector<HostPair>& hostStatePairs1() {
  static const std::vector<HostPair> pairs = {
      {"25", "NE"}, {"26", "TX"}, {"27", "MA"}, {"28", "TN"}, {"29", "IL"}, {"30", "NC"},
      {"32", "CT"}, {"33", "WI"}, {"34", "GA"}, {"36", "RI"}, {"38", "VA"},
      {"42", "ND"}, {"49", "OR"}, {"54", "NH"}, {"96", "WI"}, {"174", "MS"},
  };
  return pairs;
}

const std::vector<HostPair>& hostStatePairs3() {
  static const std::vector<HostPair> pairs = {
      {"48", "LA"},  {"56", "VT"},  {"59", "ME"},  {"60", "WV"},  {"61", "AK"},  {"65", "MD"},  {"68", "ONT"},
      {"73", "AL"},  {"75", "KS"},  {"76", "SD"},  {"94", "MI"},  {"95", "NJ"},  {"111", "WA"}, {"113", "OH"},
      {"116", "IN"}, {"149", "OK"}, {"158", "MO"}, {"163", "AR"}, {"244", "AZ"},
  };
  return pairs;
}

const std::vector<CallRule>& callRules() {
  static const std::vector<CallRule> rules = {
      // The Hawaii QSO Party: phone 2, CW and digital 3 on 160 to 10 m
      // (https://www.hawaiiqsoparty.org/rules-page/).
      {"55", "phone 2, CW and digital 3 on 160 to 10 m",
       [](App& a) {
         if (!oneOf(M(a).Band.text(), {"160m", "80m", "40m", "20m", "15m", "10m"})) return R::Next;
         const std::string_view mode = scoring::pointsMode(M(a).Mode.text());
         if (mode == "PH") points(a, "2");
         else if (oneOf(mode, {"CW", "DIG", "PSK", "RTY"})) points(a, "3");
         return R::Next;
       }},
      {"257", "CWops member look-up",
       [](App& a) {
         if (M(a).Exchange.text().empty()) prefixLookUp(a);
         a.mod<exchange::Exchange>().GetCWOpsMember(call(a));
         return R::Next;
       }},
      {"222", "club station points and SKCC look-up",
       [](App& a) {
         MainForm& m = M(a);
         prefixLookUp(a);
         points(a, "1");
         m.SerialNum.setText("599");
         m.Grid.setText("599");
         const auto& club = a.mod<lookup::Lookup>().settings().clubStation222;
         if (!club.empty() && call(a) == club) points(a, "25");
         prefixLookUp(a);
         std::string own = "1";
         a.mod<exchange::Exchange>().GetSKCCMember(call(a), own);
         focusIfCan(m.SerialNum);
         return R::End;
       }},
      {"253", "ROK portable points",
       [](App& a) {
         points(a, endsIn(a, "/ROK") ? "2" : "1");
         return R::Next;
       }},
      // Mobile stations.
      {"168 60 30 38", "mobile station points",
       [](App& a) {
         if (!endsIn(a, "/M")) return R::Next;
         const std::string& cn = a.st.ContestNumber;
         if (cn == "60") {
           if (scoring::isPhoneMode(M(a).Mode.text())) points(a, "2");
           else if (M(a).Mode.text() == "CW") points(a, "3");
         } else {
           points(a, "3");
         }
         return R::Next;
       }},
      {"65", "station class from the call's suffix",
       [](App& a) {
         MainForm& m = M(a);
         m.RXSer.setText("STD");
         if (endsIn(a, "/M")) m.RXSer.setText("MOB");
         if (endsIn(a, "/T")) m.RXSer.setText("TEC");
         return R::Next;
       }},
      // The department after a slash from the call's fifth character on.
      {"135 166", "department after a slash",
       [](App& a) {
         auto& wf = a.st.WorkFields;
         wf[15].clear();
         const std::string c = call(a);
         if (long pos = text::inStr(c, "/", 5); pos > 0) {
           wf[15] = text::mid(c, pos + 1);
           a.mod<exchange::Exchange>().GetCountyName(wf);
         }
         return R::Next;
       }},
      {"15 183 189 210 211 264 155 157", "CQ zone look-up",
       [](App& a) {
         const std::string& cn = a.st.ContestNumber;
         if ((cn == "155" && !oneOf(ownPrefix(a), {"UA", "UA2", "UA9"})) || (cn == "157" && ownPrefix(a) != "JA"))
           return R::Next;
         a.mod<lookup::Lookup>().GetCQZone();
         return R::Next;
       }},
      {"16", "Canadian province from the call",
       [](App& a) {
         prefixLookUp(a);
         static const std::vector<std::pair<std::string_view, const char*>> provinces = {
             {"VE2", "QC"}, {"VE3", "ON"}, {"VE4", "MB"}, {"VE5", "SK"},  {"VE6", "AB"},
             {"VE7", "BC"}, {"VY0", "NU"}, {"VY2", "PEI"}, {"VO1", "NF"}, {"VO2", "LAB"},
         };
         const std::string start = text::left(call(a), 3);
         for (const auto& [p, code] : provinces)
           if (p == start) M(a).Exchange.setText(code);
         return R::Next;
       }},
      {"62 175", "mobile points",
       [](App& a) {
         points(a, endsIn(a, "/M") ? "15" : "1");
         return R::Next;
       }},
      // The DTC: "Jedes vollständige QSO zählt einen Punkt", a QSO with a
      // club station of the sponsoring clubs two (https://agcw.de/contest/dtc;
      // the club stations as listed at
      // http://www.agcw.de/index.php/de/contests-und-cw-betrieb/deutscher-telegraphie-contest).
      {"91", "club station points",
       [](App& a) {
         points(a, isWordOf(call(a), "DA0HSC DK0HSC DL0HSC DF0ACW DF0AGC DL0AGC DK0AG DL0DA") ? "2" : "1");
         return R::Next;
       }},
      {"179", "bonus station points",
       [](App& a) {
         const auto& bonus = a.mod<lookup::Lookup>().settings().bonusStation179;
         if (!bonus.empty() && call(a) == bonus) points(a, "10");
         return R::Next;
       }},
      prefixRule("41 79 89 92 93 122 123 128 130 135 136 138 139 141 142 147 162 181 182 191 194 195 216 233 237 "
                 "239 240 255", "prefix look-up"),
      prefixRule("14 15 31 39 40 45 52 53 57 58 62 63 64 67 74 78 80 82 83 86 87 98 105 110 145 152 153 166 175 "
                 "176 178 179 180 183 220 224 238 241 242 243 248 250 251 261 263 268", "prefix look-up"),
      {"176", "points inside the Asia-Pacific region",
       [](App& a) {
         points(a, scoring::asiaPacificQsoCounts(a, call(a)) ? "1" : "0");
         return R::Next;
       }},
      {"112 137", "headquarters station points",
       [](App& a) {
         MainForm& m = M(a);
         m.CN112.setVisible(false);
         prefixLookUp(a);
         if (a.st.ContestNumber == "112") a.mod<scoring::Scoring>().GetHQPoints(m.DXser.text(), m.Band.text());
         a.p.doEvents();
         return R::Next;
       }},
      {"144", "points by mode and portable suffix",
       [](App& a) {
         const std::string_view mode = scoring::pointsMode(M(a).Mode.text());
         if (mode == "PH") points(a, "1");
         else if (oneOf(mode, {"PSK", "RTY", "CW"})) points(a, "2");
         if (endsIn(a, "/M") || endsIn(a, "/Q")) points(a, "3");
         if (endsIn(a, "/QRP")) points(a, "3");
         if (oneOf(ownState(a), {"IN", "PA", "IL", "MI", "OH", "WI", "MN", "NY", "ON", "QC"})) prefixLookUp(a);
         return R::Next;
       }},
      {"168", "prefix look-up in the host region",
       [](App& a) {
         if (oneOf(ownState(a), {"MD", "DE", "NJ", "NY", "PA", "VA", "WV"})) prefixLookUp(a);
         return R::Next;
       }},
      {"172", "points and JA prefix look-up",
       [](App& a) {
         points(a, "1");
         if (ownPrefix(a) == "JA") prefixLookUp(a);
         return R::Next;
       }},
      prefixRule("44 77 164 165 167 169 171 173 177 184 188 189 199 200 202 208 210 211 217 219 228 230 231 236 "
                 "253 256 260 264 265 266 267 270", "prefix look-up"),
      {"234", "prefix look-up of a first QSO",
       [](App& a) {
         if (a.st.Call.MatchCount == 0) prefixLookUp(a);
         return R::Next;
       }},
      {"198", "R150S multiplier",
       [](App& a) {
         auto& wf = a.st.WorkFields;
         wf[15].clear();
         a.mod<lookup::Lookup>().GetR150S(call(a), wf[15]);
         if (!wf[15].empty()) M(a).DXser.setText(wf[15]);
         prefixLookUp(a);
         return R::Next;
       }},
      {"140 157 127 247", "prefix look-up for host stations",
       [](App& a) {
         const std::string& cn = a.st.ContestNumber;
         if (cn == "140" || (cn == "157" && ownPrefix(a) == "JA") || (cn == "127" && ownState(a) == "KY") ||
             (cn == "247" && ownState(a) == "OH"))
           prefixLookUp(a);
         return R::Next;
       }},
      {"47", "prefix look-up from PA",
       [](App& a) {
         if (ownPrefix(a) == "PA" || ownPrefix(a) == "PA!") prefixLookUp(a);
         return R::Next;
       }},
      // Nevada's DX stations send "DX" (http://nvqso.com/contest-rules, 2021):
      // no prefix is filled in there.
      {"25 26 27 28 29 30 32 33 34 36 38 42 49 54 96 174", "prefix look-up in the host state",
       [](App& a) {
         if (hostPairMatches(a, hostStatePairs1())) prefixLookUp(a);
         return R::Next;
       }},
      {"22 23 37 132 186 201 204 218 235 133 24", "prefix look-up in the host state or country",
       [](App& a) {
         const std::string& cn = a.st.ContestNumber;
         static const std::vector<HostPair> states = {{"22", "CA"},  {"23", "FL"},  {"37", "MN"},
                                                       {"186", "SC"}, {"201", "NM"}, {"204", "ID"},
                                                       {"218", "CO"}, {"235", "MT"}};
         bool run = cn == "24" || (cn == "132" && ownPrefix(a) == "DL") ||
                    (cn == "133" && M(a).TXExch.text().size() != 2) || hostPairMatches(a, states);
         if (run) prefixLookUp(a);
         return R::Next;
       }},
      {"24", "SP province",
       [](App& a) {
         a.mod<exchange::Exchange>().GetSPDXProvince(call(a));
         return R::Next;
       }},
      {"48 56 59 60 61 65 68 73 75 76 94 95 111 113 116 149 158 163 244", "prefix look-up in the host state or province",
       [](App& a) {
         if (hostPairMatches(a, hostStatePairs3())) prefixLookUp(a);
         return R::Next;
       }},
      // Regional parties.
      {"262 126 203", "prefix look-up in the host region",
       [](App& a) {
         const std::string& cn = a.st.ContestNumber;
         const std::string& s = ownState(a);
         if ((cn == "262" && oneOf(s, {"IA", "CO", "KS", "MN", "MO", "NE", "ND", "SD"})) ||
             (cn == "126" && oneOf(s, {"VT", "MA", "ME", "CT", "RI", "NH"})) ||
             (cn == "203" && oneOf(s, {"AZ", "ID", "MT", "NV", "OR", "UT", "WA", "WY"})))
           prefixLookUp(a);
         return R::Next;
       }},
      prefixRule("151 154 155 161 185", "prefix look-up"),
      // An exchange typed before the call wins over the look-ups.
      {"14 77 176", "exchange typed before the call kept",
       [](App& a) {
         if (!a.st.WorkFields[kWorkKeptExchange].empty()) M(a).Exchange.setText(a.st.WorkFields[kWorkKeptExchange]);
         return R::Next;
       }},
      // Club and member look-ups.
      {"170", "SRARS member look-up",
       [](App& a) {
         a.mod<exchange::Exchange>().GetSRARSMember(call(a));
         if (M(a).Points.text() == "1") prefixLookUp(a);
         return R::Next;
       }},
      {"121 233 263 265", "070 club number",
       [](App& a) {
         a.mod<exchange::Exchange>().Get070ClubNr(call(a));
         return R::Next;
       }},
      {"215", "EPC member points",
       [](App& a) {
         points(a, "1");
         std::string v = "1";
         a.mod<exchange::Exchange>().GetEPCMember(call(a), v);
         if (v != "1") points(a, "5");
         return R::Next;
       }},
      {"227", "KDR member points",
       [](App& a) {
         points(a, "1");
         std::string v = "1";
         a.mod<exchange::Exchange>().GetKDRMember(call(a), v);
         if (v != "1") points(a, "10");
         else M(a).Exchange.setText("-");
         return R::Next;
       }},
      {"236", "special station points",
       [](App& a) {
         const auto& special = a.mod<lookup::Lookup>().settings().specialStation236;
         if (!special.empty() && call(a) == special) {
           points(a, "5");
           M(a).Exchange.setText("-");
         }
         return R::Next;
       }},
      {"258", "points by exchange",
       [](App& a) {
         points(a, "2");
         if (M(a).Exchange.text() == "88") points(a, "10");
         prefixLookUp(a);
         return R::Next;
       }},
      // A member scores 5; a non-member keeps the points of the look-up (4 on
      // another continent, 2 on the own one; QRP ARCI's rules,
      // http://qrparci.org/contests/166-new-years-sprint).
      {"101", "ARCI member points",
       [](App& a) {
         prefixLookUp(a);
         std::string v = "1";
         a.mod<exchange::Exchange>().GetARCIMember(call(a), v);
         if (v == "5") M(a).Points.setText(v);
         return R::Next;
       }},
      memberRule("236", "MDXC member look-up", &exchange::Exchange::GetMDXCMember),
      memberRule("228", "MSSTVS member look-up", &exchange::Exchange::GetMSSTVSMember),
      memberRule("216", "FH member look-up", &exchange::Exchange::GetFHMember),
      memberRule("66", "HSC member look-up", &exchange::Exchange::GetHSCMember),
      memberRule("86", "HADX member look-up", &exchange::Exchange::GetHADXMember),
      memberRule("145", "AGB member look-up", &exchange::Exchange::GetAGBMember),
      {"171", "FISTS member look-up",
       [](App& a) {
         std::string own = "1";
         a.mod<exchange::Exchange>().GetFISTSMember(call(a), own);
         if (M(a).Exchange.text().empty()) prefixLookUp(a);
         return R::Next;
       }},
      memberRule("188", "RUQRP member look-up", &exchange::Exchange::GetRUQRPMember),
      {"246", "FPQRP member look-up",
       [](App& a) {
         std::string line;
         a.mod<exchange::Exchange>().GetFPQRPMember(call(a), line);
         if (line.empty()) prefixLookUp(a);
         return R::Next;
       }},
      memberRule("190 199", "FOC member look-up", &exchange::Exchange::GetFOCMember),
      memberRule("191 260", "NAQCC member look-up", &exchange::Exchange::GetNAQCCMember),
      memberRule("192", "CQC member look-up", &exchange::Exchange::GetCQCMember),
      {"01 02 03 06 08 09 10 11 17 18 100 102 103 104 108 109 117 118 119 120 121 124 125 143 146 192 193 197 205 "
       "206 207 249 254 265", "prefix look-up when no exchange",
       [](App& a) {
         if (M(a).Exchange.text().empty()) prefixLookUp(a);
         return R::Next;
       }},
      {"207", "WPX prefix",
       [](App& a) {
         std::string result;
         a.mod<lookup::Lookup>().GetWPXPrefix(call(a), result);
         return R::Next;
       }},
      {"01", "DX exchange of a DX station",
       [](App& a) {
         if (a.st.lookupMark() == "DX") M(a).Exchange.setText("DX");
         return R::Next;
       }},
      {"12", "prefix look-up from VE and W",
       [](App& a) {
         if (ownPrefix(a) == "VE" || ownPrefix(a) == "W") prefixLookUp(a);
         return R::Next;
       }},
      prefixRule("13 43 70 81 114 115 150 212 214 221 232 252", "prefix look-up"),
  };
  return rules;
}

void Entry::HandleEnteredCall() {
  for (const auto& rule : callRules()) {
    if (!rule.contests.has(app.st.ContestNumber)) continue;
    if (rule.run(app) == RuleResult::End) return;
  }
  ClosingSteps();
}

void Entry::ClosingSteps() {
  MainForm& m = mf();
  if (ContestSet("05 09 106 107 209 269").has(cn())) app.mod<scoring::Scoring>().getADIF6Digit();
  if (cn() == "30") m.DefReport.setValue(1);
  if (!m.DefReport.ticked()) {
    if (m.RXSer.visible() && m.RXSer.enabled())
      focusIfCan(m.RXSer);
    else
      focusIfCan(m.Exchange);
  } else {
    focusIfCan(m.Exchange);
  }
}

}  // namespace tov::entry

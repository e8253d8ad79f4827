#include "logger/save/box_lengths.h"

#include <string>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"

namespace tov::save {

namespace {

constexpr ContestSet kSprint = "17 218 37 117 118 123 124 139 144 160 171 181 207 222 255 263";

[[maybe_unused]] BoxLengthRow L(ContestSet cs, const char* box, int n, const char* why) { return {cs, false, box, n, why}; }
[[maybe_unused]] BoxLengthRow AllBut(ContestSet cs, const char* box, int n, const char* why) { return {cs, true, box, n, why}; }
[[maybe_unused]] BoxLengthRow All(const char* box, int n, const char* why) { return {ContestSet{}, false, box, n, why}; }

}  // namespace

const std::vector<const char*>& lengthBoxes() {
  static const std::vector<const char*> boxes = {"CallSign", "SerialNum", "TXExch", "Report", "RXSer",  "SchClass",
                                                 "Exchange", "DXser",     "Grid",   "GSquare", "CN230", "CN230B",
                                                 "CN62",     "LYear",     "NameBox"};
  return boxes;
}

const std::vector<BoxLengthRow>& boxLengthRows() {
  static const std::vector<BoxLengthRow> rows = {
      // The program writes the next serial into the box: a serial of 4
      // digits (the 5000-QSO limit) stays whole though its column is narrower.
      L("83 136 227 245 263", "SerialNum", 4, "the sent serial, 4 digits whatever its column"),
      // ---- the columns after the points and the boxes moved to them ----
      L("19", "Exchange", 3, "the county, 4 columns"),
      L("19", "DXser", 24, "the second field, cut to 24 in 26 columns"),
      L("144", "DXser", 4, "the county, joined before the state in the exchange column of 8"),
      L("144", "Exchange", 2, "the state or province after the county and a hyphen"),
      L("230", "DXser", 5, "the 10-10 number, 6 columns before the next label"),
      L("230", "Grid", 5, "the 070 number, 6 columns before the next label"),
      L("130 192 123 255", "DXser", 7, "the multiplier column, 8 columns"),
      L("123 255", "Grid", 7, "the multiplier column, 8 columns"),
      L("104", "DXser", 3, "the points column, 3 columns"),
      L("136", "DXser", 6, "the region, 7 columns"),
      L("122", "Report", 3, "the report and the power letter in the sent serial column, 5 columns"),
      L("83", "Report", 3, "the report in the sent serial column, 4 columns"),
      L("227", "Report", 3, "the report in the sent serial column, 4 columns"),
      L("215", "Report", 3, "the report, unpadded before the sent exchange"),
      L("99 105 152 153", "Report", 3, "the report, before the sent exchange in 7 columns"),
      L("99 105 152 153", "TXExch", 3, "after the report in the sent exchange column"),
      L("266", "RXSer", 4, "the year, unpadded between blanks before the second field"),
      L("134 267", "RXSer", 4, "the received serial in the multiplier column of 4, 4 digits kept whole"),
      L("83", "RXSer", 3, "the report, unpadded before the exchange"),
      L("258", "Exchange", 3, "right-aligned in 4 columns after the points"),
      L("02 10 12 15 39 41 44 52 77 79 98 154 155 159 162 180 183 185 189 197 202 248", "DXser", 4,
        "the extra column of 4, the line's end"),
      L("40 53 58 67 74 86 89 92 93 114 115 119 120 128 129 131 135 138 158 161 165 166 182 184 194 198 200 205 "
        "211 214 220 221 237 249 251 252 256 264",
        "Exchange", 4, "the extra column of 4"),
      // A member number stays in the exchange column; anything else (a
      // power) goes to the extra column at the line's end.
      L("215", "Exchange", 8, "an EPC number of 8 (EPC00001) in the exchange column of 9"),
      L("216", "Exchange", 6, "an FH number of 6 (FH0001) in the exchange column"),
      L("193", "CN62", 4, "the first 4 characters after the exchange"),
      L("100 101 102 103 108 145 146 191 217 246", "DXser", 5, "after a blank in the extra column of 6"),
      L("169", "Exchange", 5, "the extra column"),
      L("188 232 260", "DXser", 5, "the extra column, 5 columns"),
      L("150", "Exchange", 5, "the extra column of 6"),
      L("178", "CN62", 6, "the second extra column, 7 columns"),
      L("187", "DXser", 7, "the extra column, cut to 7"),
      L("53 58 67 74 86 92 93 114 115 121 129 131 138 152 153 158 182 184 190 193 194 198 200 205 208 211 214 220 "
        "221 228 237 249 252 264",
        "DXser", 6, "the exchange column of 7"),
      L("112 137 144 178 199", "DXser", 7, "the multiplier column of 8"),
      L("83", "DXser", 4, "the extra column of 5"),
      L("145 193", "Exchange", 3, "the extra column of 4"),
      L("126", "Exchange", 5, "the exchange, cut to 5"),
      // A three-digit serial and a three-letter category ("001/QRP") whole:
      // the category after the "/" gives the QSO's points.
      L("105 152 153", "Exchange", 7, "the serial and category, after a blank in the extra column of 9"),
      L("233", "Exchange", 6, "the exchange as the line keeps it"),
      L("173", "NameBox", 6, "the sent name, 7 columns"),
      L("144 160", "RXSer", 10, "the received text, cut to 10"),
      L("181", "RXSer", 6, "the received text, 7 columns"),
      L("161 173", "TXExch", 4, "the sent serial column, 5 columns"),
      L("177", "CN62", 4, "the sent serial column, 5 columns"),
      // ---- the lines of their own ----
      L("85", "CallSign", 20, "the station heard, 27-46"),
      L("85", "RXSer", 9, "the signal heard, 47-55"),
      L("85", "Exchange", 25, "QTH or comments, 56-80, the line's end"),
      L("233", "RXSer", 6, "the received serial, 7 columns"),
      L("229", "TXExch", 2, "the sent exchange, 3 columns"),
      L("229", "CN62", 6, "the second sent field, 7 columns"),
      L("229", "RXSer", 4, "the received serial, 5 columns"),
      L("229", "Exchange", 3, "the exchange, 4 columns"),
      L("229", "DXser", 8, "the second received field, 9 columns"),
      L("231", "DXser", 3, "the first received field, 4 columns"),
      L("231", "RXSer", 12, "the received text, 13 columns"),
      L("239", "TXExch", 5, "a number of 3 and a code of 2 in 7 columns"),
      L("239", "RXSer", 10, "the received serial, 11 columns"),
      L("239", "Exchange", 5, "a number of 3 and a code of 2, the line's end"),
      L("121 190 208", "CallSign", 11, "the call, 12 columns"),
      L("121 190 208 19", "Report", 3, "the report, 4 columns"),
      L("121 190 208 19", "RXSer", 3, "the received report, 4 columns"),
      L("265", "CallSign", 11, "the call, 12 columns"),
      L("265", "TXExch", 5, "the sent exchange, 6 columns"),
      L("265", "RXSer", 10, "the received text, cut to 10 in 13 columns"),
      L("265", "DXser", 5, "the member number, 6 columns"),
      L("136", "RXSer", 3, "the received report, 4 columns"),
      L("136", "Exchange", 4, "the received serial, 5 columns"),
      L("230", "RXSer", 10, "the name, 11 columns"),
      L("230", "Exchange", 4, "the QTH, 5 columns before the 10-10 number"),
      L("230", "TXExch", 0, "the sent exchange is not on the line; the writer takes it whole from its box"),
      L("230", "CN230", 5, "the EPC number, 6 columns before the count"),
      L("201", "TXExch", 4, "the sent exchange, 5 columns"),
      L("201 253 257", "RXSer", 10, "the received text, cut to 10"),
      L("253", "Exchange", 5, "the exchange, 6 columns"),
      L("253", "DXser", 6, "the second received field, 7 columns"),
      L("257", "TXExch", 5, "the sent exchange, 6 columns"),
      L("257", "Exchange", 14, "the exchange, 15 columns"),
      L("259", "CN62", 4, "the sent grid, 5 columns"),
      L("259", "TXExch", 12, "the sent exchange, 13 columns"),
      L("259", "RXSer", 4, "the received report, 5 columns"),
      L("259", "Exchange", 9, "the exchange, 10 columns"),
      L("245", "Report", 4, "the report, 5 columns"),
      L("245", "RXSer", 5, "the received report, 6 columns"),
      L("245", "DXser", 7, "the received locator, 8 columns"),
      L("245", "Exchange", 4, "the received serial, 3 digits and 4 blanks, 4 digits whatever its pattern"),
      L("219", "Report", 4, "the report, 5 columns"),
      L("219", "SerialNum", 4, "the sent serial, 4 digits and 3 blanks"),
      L("219", "RXSer", 5, "the received report, 6 columns"),
      L("219", "DXser", 7, "the received field, 8 columns"),
      L("219", "Exchange", 4, "the received serial, 4 digits and 3 blanks"),
      L("266", "Exchange", 10, "the exchange, cut to 10 in 11 columns"),
      L("266", "DXser", 6, "the second received field, 7 columns"),
      // ---- the sprint and QSO-party line ----
      L("160", "CallSign", 11, "the call, 12 columns before the own grid"),
      L("160", "CN62", 4, "the own grid of 4, then a blank"),
      L("17 218 37 118 171 222", "TXExch", 4, "the sent serial column, 5 columns"),
      L("85 231 121 190 208 19 136 233 117 123 124 139 144 160 181 207 255 263", "TXExch", 0,
        "the line has no sent exchange column"),
      L("37 124 263 222 171 123 255", "RXSer", 10, "the received text, cut to 10"),
      L("17 218 117 118 207", "RXSer", 11, "the received text, 12 columns"),
      L("139", "RXSer", 3, "the received serial after the points, 3 columns at the line's end"),
      L("139", "Exchange", 12, "the name, 13 columns"),
      L("139", "DXser", 6, "the received place, 7 columns"),
      L("144", "Exchange", 7, "the exchange, 8 columns"),
      L("263 123 255", "Exchange", 9, "the exchange, 10 columns"),
      L("263", "DXser", 7, "the multiplier column, 8 columns"),
      L("117 118", "DXser", 5, "after a blank, 7 columns"),
      L("222 171", "DXser", 6, "the member number, 6 columns and a blank"),
      L("222 171", "SerialNum", 3, "the sent report, written unpadded"),
      L("181", "DXser", 1, "the category letter, written unpadded"),
      L("181", "NameBox", 11, "the own name, 12 columns"),
      L(kSprint, "Exchange", 6, "the exchange, 7 columns"),
      // ---- the general line: call 27-39, sent serial 40-44, sent exchange
      // 45-51, received serial 52-57, exchange 58-64 ----
      L("114 115 150", "CallSign", 11, "the call, 12 columns"),
      L("114 115 150", "SerialNum", 5, "the sent serial, 6 columns"),
      L("83", "TXExch", 9, "the sent exchange, 10 columns"),
      L("227", "RXSer", 4, "the received serial, 5 columns"),
      L("167 78", "SerialNum", 6, "the sent serial, 7 columns"),
      L("142", "TXExch", 6, "the island number as the sent serial, 7 columns"),
      L("167 78 151", "TXExch", 4, "the sent exchange, 5 columns"),
      L("140", "TXExch", 3, "the sent exchange, 4 columns"),
      L("140", "LYear", 1, "the licence class letter"),
      L("215", "RXSer", 3, "the received serial, 4 columns"),
      L("215", "Exchange", 8, "the exchange, cut to 8 in 9 columns"),
      L("203", "Exchange", 9, "the exchange, 10 columns"),
      L("206", "Exchange", 9, "the exchange, cut to 9 before the 6 blanks that end the line"),
      L("122", "RXSer", 3, "the received report, the class after it in the received serial column of 6"),
      L("122", "SchClass", 2, "the class after the report in the received serial column of 6"),
      L("244", "RXSer", 10, "the received serial, 11 columns"),
      L("09", "Exchange", 4, "the exchange, 5 columns"),
      All("CallSign", 12, "the call check keeps 12; the call column of 13"),
      All("SerialNum", 4, "the sent serial, 5 columns"),
      All("Report", 4, "the report in the sent serial column, 5 columns"),
      All("TXExch", 6, "the sent exchange, cut to 6 in 7 columns"),
      All("RXSer", 5, "the received serial, 6 columns"),
      All("Exchange", 6, "the exchange, cut to 6 in 7 columns"),
  };
  return rows;
}

int boxLength(const std::string& cn, const std::string& box) {
  for (const BoxLengthRow& r : boxLengthRows()) {
    if (box != r.box) continue;
    if (!r.contests.empty() && r.contests.has(cn) == r.except) continue;
    return r.length;
  }
  return 0;
}

void clearBoxLengths(MainForm& m) {
  for (const char* name : lengthBoxes())
    if (plat::Control* c = m.find(name)) c->setMaxLength(0);
}

void setBoxLengths(App& app) {
  MainForm& m = app.main();
  for (const char* name : lengthBoxes())
    if (plat::Control* c = m.find(name)) c->setMaxLength(boxLength(app.st.ContestNumber, name));
}

}  // namespace tov::save

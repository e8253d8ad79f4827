// The next serial number: what the save offers for the next QSO, and the
// handlers of the serial box.
#include <initializer_list>
#include <string>
#include <string_view>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::entry {

namespace {

// Contests that send the running count whatever the station.
constexpr ContestSet kCountSerialContests =
    "14 21 22 31 38 39 49 53 57 58 64 67 69 74 81 87 92 93 98 99 105 112 113 119 120 128 129 130 "
    "131 134 135 137 138 139 145 147 150 152 153 158 159 164 165 166 167 168 169 176 180 182 184 187 193 "
    "194 198 200 205 211 213 214 215 219 221 228 235 236 237 241 242 245 249 251 256 267";

bool oneOf(const std::string& v, std::initializer_list<const char*> list) {
  for (const char* s : list)
    if (v == s) return true;
  return false;
}

}  // namespace

std::string Entry::CountSerial() const { return std::to_string(app.st.LastLogLine - 1); }

std::string Entry::ContinuedSerial() const {
  const auto& st = app.st;
  std::string cols;
  if (st.LastLogLine >= 0 && st.LastLogLine < static_cast<int>(st.LogLines.size()))
    cols = text::mid(st.LogLines[st.LastLogLine], 40, 4);
  return std::to_string(static_cast<long>(text::val(cols)) + 1);
}

void Entry::SetNextSerial() {
  MainForm& m = mf();
  const std::string& c = cn();
  const std::string& pfx = app.st.StationSetup[15];
  const auto put = [&](const std::string& s) {
    m.SerialNum.setText(s);
    m.NextSerial.setCaption(s);
  };
  const std::string count = CountSerial();
  // The count serial, but "1" before the first QSO line.
  const std::string countOrOne = app.st.LastLogLine >= 3 ? count : "1";

  if (c == "142" && !m.TXExch.visible()) put(count);
  if (kCountSerialContests.has(c)) put(count);

  // 130 sends the serial received last: the received box while it holds
  // it, else the log's last QSO (a reopened log has the box empty).
  if (c == "130") {
    const int last = app.st.LastLogLine;
    std::string received = m.Exchange.text();
    if (received.empty() && last >= 3) received = text::trim(logline::col(app.st.LogLines[last], 58, 4));
    m.CN62.setText(received);
  }
  if (c == "06" || c == "252") put(ContinuedSerial());
  if (c == "136" && pfx != "UR") put(count);
  if (c == "50" && pfx != "4X") put(count);
  if (c == "02" && !oneOf(pfx, {"VE", "W", "KL7", "KH6"})) put(count);
  // The RTTY Roundup: only W and VE send their place; the TARA Melee: the
  // US stations, Alaska and Hawaii too, and the Canadian ones.
  if ((c == "10" && !oneOf(pfx, {"VE", "W"})) || (c == "197" && !oneOf(pfx, {"VE", "W", "KL7", "KH6"}))) put(count);
  if (c == "04") put(count + app.st.StationSetup[17]);
  if (c == "41") put(pfx == "HB" ? count + app.st.StationSetup[7] : count);
  if (c == "114" || c == "115") put(pfx == "ON" ? count + app.st.StationSetup[7] : count);
  if (c == "40") {
    m.Xchange.setCaption("Serial#");
    if (pfx != "YO") put(countOrOne);
  }
  if (c == "77" && !oneOf(pfx, {"OL", "OK", "OM"})) put(countOrOne);
  if (c == "52" && pfx != "YU") put(countOrOne);
  if (oneOf(c, {"79", "151", "154"}) && !oneOf(pfx, {"UA9", "UA", "UA2"})) put(countOrOne);
  if (c == "44") put(pfx == "EA" ? count + app.st.StationSetup[7] : count);
  if (c == "202") put(pfx == "OE" ? count + app.st.StationSetup[7] : count);
  if (c == "24" && pfx != "SP") put(count);
  if (c == "248" && pfx != "UN") put(count);
  if (c == "86" && pfx != "HA") put(count);
  if (c == "89" && pfx != "EA") put(count);
  if (c == "132" && pfx != "DL") put(count);
  if (c == "98" && !oneOf(pfx, {"CT!", "CT"})) put(count);
  if (c == "47") {
    if (!oneOf(pfx, {"PA!", "PA"})) {
      put(count);
    } else {
      m.Xchange.setCaption("SN/Prov");
      app.mod<lookup::Lookup>().CallPrefix.clear();
    }
  }
}

}  // namespace tov::entry

namespace tov {

void MainForm::SerialNum_Change() {
  // A hand-typed or per-county serial shows at once in the label.
  if (app.st.ContestNumber == "06") NextSerial.setCaption(SerialNum.text());
}

void MainForm::SerialNum_KeyPress(int& KeyAscii) {
  const std::string& cn = app.st.ContestNumber;
  if ((KeyAscii == 13 || KeyAscii == 32) && (cn == "222" || cn == "171")) entry::focusIfCan(RXSer);
}

void MainForm::SerialNum_LostFocus() {
  const std::string& cn = app.st.ContestNumber;
  if (cn == "222" || cn == "171") entry::focusIfCan(RXSer);
}

}  // namespace tov

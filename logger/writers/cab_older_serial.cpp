// The report-and-serial QSO layouts of the older Cabrillo writer, and the
// canton look-up of the Helvetia Contest line.
#include <algorithm>

#include "logger/core/app.h"
#include "logger/lookup/prefix_files.h"
#include "logger/writers/cab_older.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab;

namespace {

constexpr Src kRstSent = T(45, 48);
constexpr Src kRstRcvd = T(52, 55);
constexpr Src kSent = V(Val::Sent);
constexpr Src kRcvd = V(Val::Received);

bool fromPA(const Qso& q) { return q.run.ownPrefix == "PA"; }
bool notFromPA(const Qso& q) { return !fromPA(q); }
bool notFromEA(const Qso& q) { return q.run.ownPrefix != "EA"; }
bool fromEAPrefix(const Qso& q) { return left(q.run.ownPrefix, 2) == "EA"; }
bool hkOrYv(const Qso& q) {
  const std::string c = q.cols(58, 59);
  return c == "HK" || c == "YV";
}
std::string islandRef(const std::string& t) { return left(t, 2) + "-" + right(t, 3); }
std::string ownIsland(Qso& q) { return q.run.txExch.empty() ? "------" : islandRef(q.run.txExch); }
std::string rcvdIsland(Qso& q) { return q.cols(58, 61) == "NONE" ? "------" : islandRef(q.cols(58, 62)); }
std::string rcvdCanton(Qso& q) { return q.writers.FindSwissCanton(q.w); }
// The Helvetia Contest's one exchange item each way: a Swiss station sends
// its canton, any other station its serial ("Rapport (RS oder RST) und
// Standort-Kanton (z.B: 59 ZH oder 599 ZH) oder Verbindungsnummer aus dem
// Ausland (z.B: 59 001 oder 599 001)", https://uska.ch/en/contest/, 2025).
// An older log's Swiss station kept its serial before the canton: the canton
// is written. "--" stands where the line holds neither.
std::string orPlaceholder(const std::string& t) { return t.empty() ? std::string("--") : t; }
std::string sentCantonOrSerial(Qso& q) {
  return orPlaceholder(q.run.ownPrefix == "HB" ? q[Val::Own] : formatPattern(q[Val::Sent], "000#"));
}
std::string rcvdCantonOrSerial(Qso& q) {
  const std::string canton = rcvdCanton(q);
  return orPlaceholder(canton != "--" ? canton : formatPattern(q[Val::Received], "000#"));
}
bool fromDL(const Qso& q) { return q.run.ownPrefix == "DL"; }
// The received DOK: the save leaves the received serial in its column when
// no DOK was typed, and that serial is no DOK.
std::string rcvdDok(Qso& q) {
  const std::string t = q.trimmed(58, 64);
  return t == q[Val::Received] ? std::string() : t;
}
// A DOK comes from a German station (DA to DR) only; for any other the
// column holds the look-up's prefix.
std::string rcvdGermanDok(Qso& q) {
  const std::string call = q.trimmed(27, 38);
  const bool german = call.size() > 1 && call[0] == 'D' && call[1] >= 'A' && call[1] <= 'R';
  return german ? rcvdDok(q) : std::string();
}

Items general(int receivedCol) {
  return {{45, kRstSent}, {52, kSent, "00#"}, {56, kCall}, {70, kRstRcvd}, {receivedCol, kRcvd, "00#"}};
}
Items with(Items items, const Items& more) {
  items.insert(items.end(), more.begin(), more.end());
  return items;
}

// The serial received (as the sent one is written) followed by the province
// a Spanish station (a call from EA to EH) sends; a line without a serial
// keeps its field at 58.
std::string serialAndProvince44(Qso& q) {
  const std::string serial = q[Val::Received];
  const std::string province = q.trimmed(58, 60);
  if (serial.empty()) return province;
  const std::string call = q.trimmed(27, 38);
  const bool spanish = call.size() > 2 && call[0] == 'E' && call[1] >= 'A' && call[1] <= 'H';
  const bool letters = !province.empty() && std::all_of(province.begin(), province.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
  return formatPattern(serial, "0##") + (spanish && letters ? province : std::string());
}

// Tested in order; the first row for the contest whose test holds writes the line.
const std::vector<Row> kSerialLayouts = {
    {"island references", "131", nullptr,
     {{45, kRstSent}, {49, kSent, "00#"}, {54, F(ownIsland)}, {61, kCall}, {75, kRstRcvd}, {79, kRcvd, "00#"},
      {84, F(rcvdIsland)}}},
    {"canton or serial", "41", nullptr,
     {{45, kRstSent}, {49, F(sentCantonOrSerial)}, {56, kCall}, {70, kRstRcvd}, {74, F(rcvdCantonOrSerial)}}},
    {"serial as sent from Spain", "89", fromEAPrefix,
     {{45, kRstSent}, {49, kSent}, {56, kCall}, {70, kRstRcvd}, {74, kRcvd, "000#"}}},
    {"four-digit serials", "89", nullptr,
     {{45, kRstSent}, {49, kSent, "000#"}, {56, kCall}, {70, kRstRcvd}, {74, kRcvd, "000#"}}},
    {"districts, sent from CN62", "159", nullptr,
     {{45, kRstSent}, {50, kSent, "00#"}, {54, K(Kind::CN62)}, {61, kCall}, {75, kRstRcvd}, {80, kRcvd, "00#"},
      {84, T(58, 59)}}},
    // A station outside Spain sends its serial and receives a serial and,
    // from a Spanish station, its province after it ("123M"): the save keeps
    // the serial at 76-79 and the province, or "-", at 58.
    {"serial sent, serial and province received", "44", notFromEA,
     {{44, kRstSent}, {48, kSent, "0##"}, {55, kCall}, {68, T(52, 54)}, {72, F(serialAndProvince44)}}},
    {"provinces", "44", nullptr,
     {{44, kRstSent}, {48, kSent, "0##"}, {52, V(Val::Own)}, {55, kCall}, {68, T(52, 54)}, {72, kRcvd, "0##"},
      {76, T(58, 60)}}},
    {"RTTY serials", "237", nullptr,
     {{45, kRstSent}, {49, kSent, "0000"}, {56, kCall}, {70, kRstRcvd}, {74, kRcvd, "0000"}}},
    {"serial as sent from the Netherlands", "47", fromPA,
     {{45, kRstSent}, {51, kSent}, {56, kCall}, {70, kRstRcvd}, {77, T(76, 79), "0000"}}},
    {"four-digit serials, province received", "47", notFromPA,
     {{45, kRstSent}, {51, kSent, "0000"}, {56, kCall}, {70, kRstRcvd}, {77, T(58, 61), "0000"}}},
    {"serials and times", "193", nullptr,
     {{43, kRstSent}, {47, kSent, "000#"}, {52, T(21, 24)}, {57, kCall}, {70, kRstRcvd}, {74, kRcvd, "000#"},
      {79, T(81, 84)}}},
    {"serials without reports", "249", nullptr, {{49, kSent, "000#"}, {56, kCall}, {74, kRcvd, "000#"}}},
    {"HK or YV prefix received", "67 74 194", hkOrYv, with(general(77), {{82, C(58, 60)}})},
    {"general", "67 74 194", nullptr, general(77)},
    {"general, received value at 79", "24", nullptr, general(79)},
    // A DL station sends its DOK after the serial; the log line keeps none,
    // so it comes from the sent-exchange box.
    {"general with the own and the received DOK", "92", fromDL,
     {{45, kRstSent}, {52, kSent, "00#"}, {56, K(Kind::TXExch)}, {63, kCall}, {77, kRstRcvd}, {84, kRcvd, "00#"},
      {89, F(rcvdDok)}}},
    {"general with the received DOK", "92", nullptr, with(general(77), {{82, F(rcvdGermanDok)}})},
    {"general", "53 93 128", nullptr, general(77)},
    // The Marconi Memorial's line keeps no sent report (a W station's own
    // state stands at 45, outside the exchange): the report box's, the
    // report the operator sends.
    {"report box and serials", "58", nullptr,
     {{45, K(Kind::Report)}, {52, kSent, "00#"}, {56, kCall}, {70, kRstRcvd}, {77, kRcvd, "00#"}}},
};

// The sent field less its last two characters, and those two; a field of
// fewer than two characters is all own part and leaves the serial empty.
void splitOwnPart(Qso& q) {
  const std::string f = q.trimmed(40, 44);
  if (f.size() < 2) {
    q[Val::Sent].clear();
    q[Val::Own] = f;
    return;
  }
  q[Val::Sent] = f.substr(0, f.size() - 2);
  q[Val::Own] = f.substr(f.size() - 2);
}

}  // namespace

void Writers::PrintSerialQSO(Qso& q) {
  const std::string& cn = app.st.ContestNumber;
  const std::string& own = q.run.ownPrefix;
  q[Val::Sent] = q.trimmed(40, 43);
  if (cn == "41") {
    if (own == "HB") splitOwnPart(q);
    else {
      q[Val::Sent] = q.trimmed(40, 44);
      q[Val::Own] = "--";
    }
  } else if (cn == "44") {
    if (own == "EA") splitOwnPart(q);
    else {
      q[Val::Sent] = q.trimmed(40, 42);
      q[Val::Own].clear();
    }
  }
  if (cn != "24") q[Val::Received] = q.trimmed(76, 79);
  else q[Val::Received] = own == "SP" ? q.trimmed(76, 78) : q.trimmed(58, 61);
  if (cn == "89" && q[Val::Received].empty()) q[Val::Received] = q.trimmed(58, 61);
  // The EPC contest is a BPSK contest: each of its QSOs is the format's
  // digital DG.
  const std::string mode = cn == "237" ? std::string("DG") : standardMode(q.cols(7, 9));

  const Row* row = pick(kSerialLayouts, cn, q);
  if (!row) return;
  writeCommon(q, mode);
  writeItems(q, row->items);
  q.out.end();
}

std::string Writers::FindSwissCanton(const std::string& working) {
  if (!cantonsRead_) {
    const auto path = app.dataFile("Swiss_cantons.dat");
    if (!files::touch(path)) throw std::runtime_error("cannot create Swiss_cantons.dat");
    if (files::tryReadLines(path, cantons_) != files::ReadResult::Ok)
      throw std::runtime_error("cannot read Swiss_cantons.dat");
    cantonsRead_ = true;
    if (cantons_.empty()) sayEmptyOnce("Swiss_cantons.dat", "every received canton is written \"--\".");
  }
  const std::string call2 = mid(working, 27, 2), call3 = mid(working, 27, 3);
  const bool swiss = (call2 == "HB" || call2 == "HE") && call3 != "HB0" && call3 != "HE0";
  if (!swiss) return "--";
  const std::string exch = trim(mid(working, 58, 4));
  for (const std::string& line : cantons_)
    if (left(line, 2) == exch) return exch;
  return "--";
}

std::string Writers::CqZoneOfCall(const std::string& call) {
  if (!cqZonesRead_) {
    cqZonesRead_ = true;
    if (files::tryReadLines(app.dataFile("cq_zones.dat"), cqZones_) != files::ReadResult::Ok) cqZones_.clear();
    if (cqZones_.empty()) sayEmptyOnce("cq_zones.dat", "a DX station's zone is written as the logged item.");
  }
  const int at = lookup::findCqZone(cqZones_, call);
  if (at < 0) return {};
  const auto z = lookup::parseCqZoneLine(cqZones_[static_cast<std::size_t>(at)]);
  return z ? z->zone : std::string{};
}

}  // namespace tov::writers

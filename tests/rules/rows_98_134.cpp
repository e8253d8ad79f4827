// The rules table's rows of contests 98 to 134, each written from the
// sponsor's published rules (the address and the year of the text in the
// row, the words relied on quoted beside it).
#include <string>
#include <vector>

#include "tests/rules/rules_table.h"

namespace tov::testing::rules {

namespace {

const OwnStation kOwnKY{"KY4ABC", "W", "KY", "KY", "JEF", "EM78", "08", "04", "71"};

// ---- 127 Kentucky QSO Party, a Kentucky station --------------------------------
// https://www.kyqsoparty.org/rules/ (2018; the 2025 page the same for the
// points and the power): "KY contesters will work everyone"; "Work Stations
// Once per band per mode"; "1 point per completed Phone QSO", "2 points per
// completed CW QSO"; "Multipliers are counted ONCE only": for Kentucky
// stations "Each Kentucky county", "Each USA state including DC", "Each
// Canadian Province/Territory", "DX contacts count for QSO points only.
// Enter DX for the exchange"; "Low Power – 2"; "Total score = total QSO
// points x total mults x power multiplier" (no bonus station in the log).
// Kentucky stations send their county, others their state, province or "DX".
const std::vector<Station> kKentucky = {
    {"K4AAA", "W", "NA", "04", "08", "KY", "", "KY", "EM78", "JEF"},
    {"W4BBB", "W", "NA", "04", "08", "KY", "", "KY", "EM78", "FAY"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"},
    {"W1XX", "W", "NA", "05", "08", "MA", "BOB", "EMA", "FN42"},
    {"N4CCC", "W", "NA", "04", "08", "KY", "", "KY", "EM66", "WAR"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"},
    {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"},
    {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO", "", "JN87"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"K4DDD", "W", "NA", "04", "08", "KY", "", "KY", "EM78", "JEF"},
    {"CN8ABC", "CN", "AF", "33", "37", "", "AHMED", "", "IM63"},
    {"W9RE", "W", "NA", "04", "08", "IN", "MIKE", "IN", "EN70"},
    {"EA3ABC", "EA", "EU", "14", "37", "", "JORDI", "", "JN11"},
    {"W4EEE", "W", "NA", "04", "08", "KY", "", "KY", "EM79", "BOO"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"},
    {"VE7BBB", "VE", "NA", "03", "02", "BC", "LEE", "BC", "CN89"},
    {"K5ZD", "W", "NA", "04", "07", "TX", "RAND", "STX", "EL29"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA", "", "KP20"},
    {"N4FFF", "W", "NA", "04", "08", "KY", "", "KY", "EM79", "KEN"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL", "", "IO91"},
};
// A Kentucky county, a W/VE state or province; a DX station none.
std::string kentuckyMult(const Row&, const Qso& q) {
  const std::string at = location(*q.station);
  return at == "DX" ? "" : at;
}

}  // namespace

std::vector<Row> rowsOf98To134() {
  return {
      {.contest = "127", .name = "Kentucky as KY4ABC", .own = kOwnKY, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.kyqsoparty.org/rules/", .year = 2018, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kKentucky, .dupes = Dupes::PerBandAndMode, .points = phoneOneCwTwo,
       .mults = {{"place", Scope::Once, kentuckyMult}}, .countries = Countries::None,
       .power = {2, "x2 at low power: the power letter A"}, .sends = locationSends, .received = reportAndLocation,
       .dx = DxExchange::DX, .pointsText = "phone 1, CW 2",
       .multsText = "KY counties, states and DC, VE areas once; DX none"},
  };
}

}  // namespace tov::testing::rules

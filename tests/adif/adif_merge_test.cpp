// The ADIF import: the tag reader, the working fields and the log lines.
#include <gtest/gtest.h>

#include <string>

#include "logger/adif/adif.h"

namespace tov::testing {
namespace {

using namespace tov::adif;

MergeFields fieldsOf(const std::string& text, bool eqsl = false, const std::string& contest = "09") {
  const ReadFile f = readRecords(text);
  EXPECT_EQ(f.records.size(), 1u) << text;
  return f.records.empty() ? MergeFields{} : mergeFields(f.records[0], eqsl, false, contest);
}

TEST(AdifMergeReader, RecordsByTags) {
  // Spread over lines, lower-case tags and end tag, blanks after the end,
  // two records on one line, a header end sharing its line.
  const ReadFile f = readRecords(
      "hdr <adif_ver:5>3.1.4 <EOH>\r\n<call:4>W1AW\r\n<qso_date:8:d>20261205\r\n<eor>   \r\n"
      "<CALL:4>K3ZZ <EOR><CALL:4>N0AX<EOR>\r\n<call:3>AB");
  ASSERT_TRUE(f.started);
  ASSERT_EQ(f.records.size(), 3u);
  EXPECT_EQ(f.records[0][0].value, "W1AW");
  EXPECT_EQ(f.records[0][1].name, "QSO_DATE");
  EXPECT_EQ(f.records[2][0].value, "N0AX");
  EXPECT_EQ(readRecords("  <CALL:4>W1AW<EOR>").records.size(), 1u);
  EXPECT_FALSE(readRecords("just text <CALL:4>W1AW<EOR>").started);
  // A line break inside a value becomes a blank; a length past the end takes the rest.
  EXPECT_EQ(readRecords("<comment:5>a\r\nbc<eor>").records[0][0].value, "A  BC");
  EXPECT_EQ(readRecords("<call:40>W1AW").records.size(), 0u);
}

// Values in the log's one-byte text (Latin-1), upper case: a UTF-8 value
// counted in characters or in bytes, a one-byte value, and never a byte of a
// cut UTF-8 character.
TEST(AdifMergeReader, ValuesInTheLogsText) {
  // A name of 56 characters in 59 bytes, counted in characters.
  const std::string longName = "J\xC3\xB3zef Pi\xC5\x82sudski-\xC5\xBB" "ak " + std::string(36, 'x');
  struct Case {
    const char* why;
    std::string text;  // the fields after the call
    std::string name, qth;
  } cases[] = {
      {"characters of UTF-8", "<NAME:8>\xC5\x81ukasz \xC5\xBB<QTH:3>Lod", "LUKASZ Z", "LOD"},
      {"bytes of UTF-8, a blank after", "<NAME:10>\xC5\x81ukasz \xC5\xBB <QTH:3>Lod", "LUKASZ Z", "LOD"},
      {"bytes of UTF-8, a line end after", "<NAME:10>\xC5\x81ukasz \xC5\xBB\r\n<QTH:3>Lod", "LUKASZ Z", "LOD"},
      {"nine characters, the ninth of a name that goes on", "<NAME:9>\xC5\x81ukasz \xC5\xBB" "ak<QTH:3>Lod",
       "LUKASZ ZA", "LOD"},
      {"a length that ends inside a character", "<NAME:9>\xC5\x81ukasz \xC5\xBB<QTH:3>Lod", "LUKASZ ", "LOD"},
      {"a character cut by the writing program", "<NAME:9>\xC5\x81ukasz \xC5<QTH:3>Lod", "LUKASZ ", "LOD"},
      {"56 characters in 59 bytes", "<NAME:56>" + longName + "<QTH:3>Lod",
       "J\xD3ZEF PILSUDSKI-ZAK " + std::string(36, 'X'), "LOD"},
      {"Latin-1 letters in upper case, sharp s kept", "<NAME:10>Zo\xC3\xAB Strau\xC3\x9F", "ZO\xCB STRAU\xDF", ""},
      {"one-byte text", "<NAME:6>M\xFCller<QTH:5>Andr\xE9", "M\xDCLLER", "ANDR\xC9"},
      {"Windows-1252 letters and quotes", "<NAME:5>\x8Aimon<QTH:4>\x93O\x92K", "SIMON", "\"O'K"},
      {"letters without a plain letter", "<NAME:4>\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD<QTH:3>Lod", "????", "LOD"},
      {"ligatures and typographic dashes", "<NAME:3>\xC5\x93il<QTH:3>a\xE2\x80\x93" "b", "OEIL", "A-B"},
  };
  for (const Case& c : cases) {
    const ReadFile f = readRecords("<CALL:4>W1AW" + c.text + "<EOR>");
    ASSERT_EQ(f.records.size(), 1u) << c.why;
    const auto& rec = f.records[0];
    ASSERT_GE(rec.size(), 2u) << c.why;
    EXPECT_EQ(rec[1].value, c.name) << c.why;
    EXPECT_EQ(rec.size() > 2 ? rec[2].value : "", c.qth) << c.why;
  }
  // The name cut to its room at a whole character; the line holds no UTF-8.
  const MergeFields m = fieldsOf("<call:5>SP5AB<name:16>\xC5\xBB" "aneta \xC5\x81\xC4\x99" "czy\xC5\x84ska<eor>");
  EXPECT_EQ(m.name, "ZANETA LECZY");
}

TEST(AdifMergeFields, Conversions) {
  struct Case {
    const char* text;
    const char* band;
  } bands[] = {{"<band:2>2M", "144"},    {"<band:3>20M", "20m"},  {"<freq:6>14.025", "20m"},
               {"<freq:6>50.125", "50"}, {"<freq:7>144.200", "144"}, {"<band:3>6mm", "6mm"},
               {"<band:4>70CM", "432"},  {"<freq:5>999.9", "999.9"}};
  for (const Case& c : bands) EXPECT_EQ(fieldsOf(std::string(c.text) + "<eor>").band, c.band) << c.text;

  MergeFields f = fieldsOf("<time_on:4>1200<time_off:4>1234<arrl_sect:3>ENY<mode:5>PSK63<gridsquare:6>fn31pr<eor>");
  EXPECT_EQ(f.time, "1234");
  EXPECT_EQ(f.state, "EN");
  EXPECT_TRUE(f.stateFlag);
  EXPECT_EQ(f.mode, "PSK");
  EXPECT_EQ(f.grid, "FN31PR");
  f = fieldsOf("<arrl_sect:3>ENY<state:2>NY<mode:4>RTTY<eor>");
  EXPECT_EQ(f.state, "NY");
  EXPECT_EQ(f.mode, "RTY");
  f = fieldsOf("<cnty:10>PA,CHESTER<eor>");
  EXPECT_EQ(f.state, "PA");
  EXPECT_EQ(f.county, "CHESTER");
  f = fieldsOf("<rst_sent:3>599<rst_rcvd:3>579<eor>", true);
  EXPECT_EQ(f.rcvd, "599");
  EXPECT_EQ(f.sent, "");
}

TEST(AdifMergeLines, LayoutsByContest) {
  const std::string rec =
      "<call:4>W1AW<qso_date:8:d>20261205<time_on:4>1234<band:3>20m<mode:2>CW<rst_sent:3>599<rst_rcvd:3>579"
      "<state:2>CT<name:4>HIRA<gridsquare:8>FN31PR12<cnty:9>CT,MIDDLE<eor>";
  const MergeFields f = fieldsOf(rec);
  EXPECT_EQ(mergeLine(f, "09", false, ""),
            "20m   CW  12/05/26  1234  W1AW         599         579   CT   HIRA         Y FN31PR");
  EXPECT_EQ(mergeLine(fieldsOf(rec, false, "19"), "19", false, ""),
            "20m   CW  12/05/26  1234  W1AW         599 579 CT  MIDDLE                   Y");
  EXPECT_EQ(mergeLine(f, "225", false, "W1"), "20m   CW  12/05/26  1234  W1AW         599         579   W1");
  EXPECT_EQ(mergeLine(f, "225", true, "W1"),
            "20m   CW  12/05/26  1234  W1AW         599         579   W1" + std::string(16, ' ') + "Y");
  EXPECT_EQ(mergeLine(f, "21", false, ""), "");
  // A long comment standing in for the name is cut to its room.
  const MergeFields c = fieldsOf("<call:4>W1AW<comment:20>ABCDEFGHIJKLMNOPQRST<eor>");
  EXPECT_EQ(mergeLine(c, "09", false, "").substr(55),
            std::string(5, ' ') + "ABCDEFGHIJKLM" + "Y ");
}

}  // namespace
}  // namespace tov::testing

// The ADIF and EDI exchange: export and import of ADIF files, the
// text-to-ADIF converter and the EDI writer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tov {
class App;
}

namespace tov::adif {

// The ADIF version the export declares in its header.
inline constexpr const char* kAdifVersion = "3.1.4";

// One field of a record being built: its tag (lower case, as written) and
// value. A line break inside a record is a field with the tag "\n".
struct Field {
  std::string tag;
  std::string value;
};

// The values a record's fields are read from.
struct RecordInput {
  std::string line;      // the log line
  std::string contest;   // ContestNumber
  std::string txExch;    // the sent-exchange box, as it stands
  std::string cn62;      // the second sent-exchange box
  std::string nameBox;   // the sent-name box
  std::string slot38;    // the own 070 Club number of the options
  std::string ownPrefix; // the own country prefix
  std::string dateFormat;// "DDMMYY" or another value
};

// The ADIF enumeration band of a band text of the log ("20m", "144", "MMW");
// empty when the text names no ADIF band ("LASER", an unknown text).
std::string adifBand(std::string_view logBand);
// The ADIF band that holds a frequency in MHz; empty outside every band.
std::string bandOfFrequency(double mhz);
// The MODE and SUBMODE of a log mode; MODE empty for a mode ADIF lacks.
struct AdifMode {
  std::string mode;
  std::string submode;
};
AdifMode adifMode(std::string_view logMode, std::string_view contest);
// The frequency in MHz of a listener-log band text ("7050", "7050kHz",
// "24MHz"); nothing when the text holds no frequency.
bool listenerFrequency(std::string_view text, double& mhz);
// A frequency in MHz as ADIF writes it: no exponent, no trailing zeros.
std::string mhzText(double mhz);

// Whether `value` is one ADIF accepts for the field `tag`: dates, times,
// zones, IOTA references and grids have a form of their own; ARRL_SECT holds
// an ARRL or RAC section, STATE and MY_STATE a US state, DC or a Canadian
// province or territory; any other field, and an empty value, always holds.
bool validValue(std::string_view tag, std::string_view value);
// The head of the record of a log line: CALL (the given call without control
// characters), QSO_DATE, TIME_ON, BAND (and FREQ for the listener log), MODE
// and SUBMODE. Empty when the line has no call or no full date: such a line
// gives no record.
std::vector<Field> recordHead(const std::string& line, const std::string& call, bool dayFirst,
                              std::string_view contest);
// The text of a record: its fields joined by blanks (a field "\n" breaks the
// text line), each value without its control characters, every field whose
// value ADIF would not accept left out, then " <eor>". Empty for no fields.
std::string recordText(const std::vector<Field>& fields);

// ---- the import ------------------------------------------------------------------
// One field of a record read from a file: its name as written and its value.
struct ReadField {
  std::string name;
  std::string value;
};
// The records of an ADIF file, read by tags.
struct ReadFile {
  bool started = false;  // a record start was found (a header end, or no header)
  std::string header;    // the text before the header end
  std::vector<std::vector<ReadField>> records;
};
ReadFile readRecords(std::string_view text);

// The working fields of one record, ready for the log line.
struct MergeFields {
  std::string call, date, time, band, mode, state, rcvd, sent, county, name, comment, grid;
  bool stateFlag = false;
};
MergeFields mergeFields(const std::vector<ReadField>& rec, bool eqsl, bool dayFirst, std::string_view contest);
// The band text of the log for a BAND value (fromBand) or a FREQ value.
std::string mergeBand(const std::string& text, bool fromBand);
std::string mergeMode(const std::string& mode);
// The log line of a record in the form it is appended; empty for a contest
// the merge builds no line for. `prefix` is the call's WPX prefix (225).
std::string mergeLine(const MergeFields& f, std::string_view contest, bool eqsl, const std::string& prefix);

class Adif {
 public:
  explicit Adif(App& a) : app(a) {}
  virtual ~Adif() = default;
  App& app;

  // Writes the log as EDI files of the logging folder, one per band, and
  // opens them in the text editor. A file that cannot be written gets the
  // writers' failure message.
  virtual void WriteEDILog();
  // The OMISS text file of the log as an ADIF file (the converter's own work).
  virtual void WriteOmissADIF();
  // One record of the converter for one line of the text file; empty for a
  // line that gives no record.
  std::string omissRecord(const std::string& line, bool dayFirst);

  // "Import ADIF file": merges an ADIF file into the open log, all or nothing.
  void mergeADIF();

  // ---- the export ----------------------------------------------------------------
  // "Write/Export ADIF": asks for the file name and writes the whole log.
  void mwriteADIF_Click();
  // The file name the export writes for an answer of the name box; empty
  // when the answer ends the command without a file.
  static std::string exportFileName(const std::string& answer);
  // The eleven free-text header lines, naming the source file and the number
  // of records, and the ADIF header fields.
  std::vector<std::string> headerLines(const std::string& source, int records);
  // The text of one record (with its own line breaks, without the closing
  // line end); empty for a line that gives no record.
  std::string record(const std::string& line);
  // The fields of one record, in output order, before the record end; none
  // for a line without a call or a full date. A received place that is no
  // state, province or section is part of SRX_STRING.
  std::vector<Field> recordFields(const RecordInput& in);

  // " <pfx:N>PREFIX" for a call, or empty.
  std::string ADIF_Prefixes(const std::string& CallSign);

  // Whether a state code is listed in "states.dat" (created empty when
  // missing, read anew each time).
  bool stateListed(const std::string& st);

  RecordInput inputFor(const std::string& line);

  // The closing message of a file that left out `count` lines for want of a
  // call or a full date; nothing for none.
  void sayLinesLeftOut(int count, const std::string& title);
};

}  // namespace tov::adif

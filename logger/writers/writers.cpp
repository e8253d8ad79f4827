#include "logger/writers/writers.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "logger/adif/adif.h"
#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/power_class.h"
#include "logger/shell/filebrowsers.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
namespace fs = std::filesystem;

// ---- the file sink ----------------------------------------------------------------

FileSink::FileSink(const fs::path& temp) {
  fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) throw std::runtime_error("cannot create " + temp.string());
}

FileSink::~FileSink() {
  if (fd_ >= 0) ::close(fd_);
}

void FileSink::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("write failed");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void FileSink::finish() {
  if (::fsync(fd_) != 0) throw std::runtime_error("sync failed");
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw std::runtime_error("close failed");
}

std::unique_ptr<Sink> Writers::openSink(const fs::path& temp) { return std::make_unique<FileSink>(temp); }

void Writers::finishSink(Sink& sink) {
  if (auto* f = dynamic_cast<FileSink*>(&sink)) f->finish();
}

// ---- shared by every writer ------------------------------------------------------------

RunContext Writers::context() {
  State& st = app.st;
  MainForm& m = app.main();
  RunContext c;
  c.contest = st.ContestNumber;
  c.value = static_cast<long>(val(c.contest));
  c.title = st.LogLines[1];
  c.ownCall = st.StationSetup[1];
  c.slashCall = slashCall(c.ownCall);
  c.ownPrefix = st.StationSetup[15];
  c.category = st.StationSetup[12];
  // Where the score is weighted by the power class, the class the score
  // takes is the class the header names.
  c.powerLetter = scoring::scoredPowerLetter(c.contest, st.PowerMultiplier, st.StationSetup[17]);
  c.mode = m.Mode.text() == "PH" ? "SSB" : m.Mode.text();
  c.txExch = m.TXExch.text();
  c.contestBox = m.Contest.text();
  return c;
}

void Writers::sayWriteFailed(const std::string& fileName) {
  std::string text = "Error occurred, file write not completed!";
  if (!fileName.empty()) text += "\r\n" + (app.st.DataFolder / fileName).string();
  app.msgBox(text, plat::mb::OKOnly);
}

bool Writers::writeFile(const std::string& fileName, ColumnRule rule, const std::function<void(Out&)>& fill,
                        const std::function<void()>& beforeEditor) {
  return write(fileName, rule, Controls::Kept, fill, beforeEditor);
}

bool Writers::writeLog(const std::string& fileName, ColumnRule rule, const std::function<void(Out&)>& fill,
                       const std::function<void()>& beforeEditor) {
  return write(fileName, rule, Controls::Dropped, fill, beforeEditor);
}

bool Writers::write(const std::string& fileName, ColumnRule rule, Controls controls,
                    const std::function<void(Out&)>& fill, const std::function<void()>& beforeEditor) {
  const fs::path folder = app.st.DataFolder;
  const fs::path target = folder / fileName;
  const fs::path temp = folder / ("~" + fileName + ".part");
  writing_ = fileName;
  bool ok = false;
  try {
    std::unique_ptr<Sink> sink = openSink(temp);
    {
      Out out(*sink, rule, controls);
      fill(out);
      if (!out.current().empty()) out.end();
    }
    finishSink(*sink);
    sink.reset();
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) throw std::runtime_error("rename failed");
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
    ok = true;
  } catch (...) {
    std::error_code ec;
    fs::remove(temp, ec);
    sayWriteFailed(fileName);
  }
  writing_.clear();
  if (ok && beforeEditor) beforeEditor();
  if (ok) openInEditor(app, fileName);
  return ok;
}

void Writers::sayEmptyOnce(const std::string& file, const std::string& what) {
  if (!saidEmpty_.insert(file).second) return;
  app.msgBox(" The data file " + file + " is empty: " + what, plat::mb::Exclamation, " Data file empty...");
}

// ---- the command -------------------------------------------------------------------------


void Writers::wASCII_Click() {
  if (busy_) return;
  busy_ = true;
  try {
    dispatch();
  } catch (...) {
    // A writer without its own handler (or the EDI writer) let an error through.
    sayWriteFailed(writing_);
    writing_.clear();
  }
  busy_ = false;
}

namespace {
// The WAE DX contest's sponsor takes Cabrillo 3.0 logs named DARC-WAEDC-CW,
// -SSB and -RTTY (the public Cabrillo contest list, as
// https://www.rubydoc.info/gems/cabrillo/1.0.0/ContestValidators lists it),
// the QSO line "freq mo date time call rst exch call rst exch" of its
// template; the STF file is written as before.
constexpr ContestSet kStfAndCabrillo = "200";
constexpr ContestSet kOlderWriter = "56 68 218 224 225 230 233 234 235 237 238 243 249 250 256 261 264 265 266";
constexpr ContestSet kNewerWriter =
    "02 04 12 78 101 102 103 106 107 108 109 112 115 118 122 123 125 129 130 139 144 146 147 160 171 173 178 "
    "202 246 271";
}  // namespace

void blankEntityBangs(std::string& line) {
  for (std::size_t p = line.find('!', 39); p != std::string::npos; p = line.find('!', p + 1)) line[p] = ' ';
}

std::string withoutEntityMarks(std::string value, const std::string& cn) {
  if (ContestSet(kTypedTextContests).has(cn)) return value;
  std::erase(value, '!');
  if (value.size() > 1 && value.front() == '*' && ContestSet(kStarredEntityContests).has(cn)) {
    if (ContestSet(kStarredEntityIsDX).has(cn))
      value.replace(0, std::min(value.find(' '), value.size()), "DX");
    else
      value.erase(0, 1);
  }
  return value;
}

void unstarField(std::string& line, int col) {
  const std::size_t at = static_cast<std::size_t>(col - 1);
  if (at >= line.size() || line[at] != '*') return;
  std::size_t end = line.find(' ', at);
  if (end == std::string::npos) end = line.size();
  line.erase(at, 1);
  line.insert(end - 1, 1, ' ');
}

bool writesNewerCabrillo(const std::string& cn) {
  if (kOlderWriter.has(cn)) return false;
  return static_cast<long>(val(cn)) >= 208 || kNewerWriter.has(cn);
}

void Writers::dispatch() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  static constexpr ContestSet kSTF = "132 200";

  if (cn == "147" && ucase(trim(mid(st.LogLines[1], 6, 7))) != "GENERIC") {
    app.mod<adif::Adif>().WriteEDILog();
    return;
  }
  if (writesNewerCabrillo(cn)) {
    wASCII3();
    return;
  }
  if (!kOlderWriter.has(cn)) {
    if (cn == "161") {
      wASCII4();
      return;
    }
    if (kSTF.has(cn)) {
      wSTFFile();
      // The sponsors that take Cabrillo 3.0 besides the STF file get it too.
      if (kStfAndCabrillo.has(cn)) wASCII3();
      return;
    }
  }
  app.p.doEvents();
  if (cn == "01") {
    const bool oneD = st.StationSetup[11] == "1D";
    const std::string text =
        oneD ? "The League will accept a Cabrillo log, even\r\n"
               "though no official Cabrillo format exists.\r\n"
               "Select {Yes} to write a Cabrillo. Read the\r\n"
               "Cabrillo and edit the header as necessary.\r\n"
               "Select {No} to write a standard ASCII log."
             : "Select {No} to write the standard ASCII log file. Print and\r\n"
               "fill out the summary form under {Printer} menu to send to\r\n"
               "the League. Send `proof` documents and a dupe file as well.";
    if (app.msgBox(text, plat::mb::YesNo | plat::mb::DefaultButton2, " Write a Cabrillo format file ?") ==
        plat::mb::Yes)
      wASCII3();
    else
      wASCIIFile();
    return;
  }
  if (left(app.main().wASCII.caption(), 9) != "Write Cab") {
    wASCIIFile();
    return;
  }
  writeOlderCabrillo();
}

void Writers::writeOlderCabrillo() {
  RunContext ctx = context();
  static constexpr ContestSet kCbr = "22 165 167 256";
  ctx.fileName = ctx.ownCall + (kCbr.has(ctx.contest) ? ".cbr" : ".log");
  writeLog(ctx.fileName, ColumnRule::Cabrillo, [&](Out& out) {
    cabrilloHeader(out, ctx);
    PrintCabQSOs(out, ctx);
    out.line("END-OF-LOG:");
  });
}

}  // namespace tov::writers

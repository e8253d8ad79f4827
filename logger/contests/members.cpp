#include "logger/contests/members.h"

#include <stdexcept>

#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"
#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::contests {

namespace {
constexpr const char* kNoneTitle = " Enter `none` if non-member";

[[noreturn]] void fileError(const std::string& name) {
  throw plat::RuntimeError(75, "Path/File access error: " + name);
}
}  // namespace

void Members::read(const char* file, std::string& v) {
  auto path = app.dataFile(file);
  if (!files::touch(path)) fileError(file);
  std::vector<std::string> lines;
  if (!files::readLines(path, lines)) fileError(file);
  v = (files::size(path) > 0 && !lines.empty()) ? text::withoutControlChars(lines[0]) : std::string();
}

void Members::ask(const char* file, const char* prompt, const char* title, bool offerNone, std::string& v) {
  const std::string before = v;
  if (offerNone && v.empty()) v = "none";
  auto answer = app.p.dialogs.inputBox(prompt, title, v);
  if (!answer) {  // Cancel: the stored number stays
    v = before;
    return;
  }
  v = *answer;
  if (!files::writeLinesAtomic(app.dataFile(file), {v})) fileError(file);
}

void Members::ReadARCINum(std::string& v) { read(kARCIFile, v); }
void Members::ReadSKCCNum(std::string& v) { read(kSKCCFile, v); }
void Members::ReadFlyingPigsNum(std::string& v) { read(kFlyingPigsFile, v); }
void Members::ReadAZQPYear(std::string& v) { read(kAZQPFile, v); }

void Members::AskARCINum(std::string& v) { ask(kARCIFile, "Enter your ARCI member number", kNoneTitle, true, v); }
void Members::AskSKCCNum(std::string& v) { ask(kSKCCFile, "Enter your SKCC member number", kNoneTitle, true, v); }
void Members::AskFlyingPigsNum(std::string& v) {
  ask(kFlyingPigsFile, "Enter your Flying Pigs member number", kNoneTitle, true, v);
}
void Members::AskAZQPYear(std::string& v) { ask(kAZQPFile, "Enter a significant year", " Enter year", false, v); }

void Members::AskOwnNumber(const char* file, const char* prompt, std::string& v) {
  ask(file, prompt, kNoneTitle, true, v);
}

void Members::KeepOwnNumber(const char* file, const std::string& v) {
  if (!files::writeLinesAtomic(app.dataFile(file), {v})) fileError(file);
}

void Members::AskUKSMGNum() {
  auto answer = app.p.dialogs.inputBox("Enter your UKSMG member number\r\n\r\nOr - enter `none` or `0`", kNoneTitle,
                                       "none");
  std::string a = answer.value_or("");
  std::string number = (text::lcase(a) == "none" || text::val(a) == 0) ? std::string("0") : a;
  MainForm& f = app.main();
  f.CN62.setText(number);
  app.st.ControlOptions[13] = number;
  if (text::val(number) == 0) f.CN62.setVisible(false);
}

void Members::AskTenTenNum() {
  MainForm& f = app.main();
  const std::string caption = f.CN112.caption();
  if (caption.rfind("10-10: ", 0) != 0 || !text::trim(caption.substr(7)).empty()) return;
  f.CN112_Click();
}

void Members::AskSMIRKNum() {
  auto answer = app.p.dialogs.inputBox("Enter your SMIRK #\r\n\r\nOr - enter `none` or `0`", kNoneTitle, "none");
  const std::string a = text::trim(answer.value_or(""));
  app.main().Report.setText(text::lcase(a) == "none" || a == "0" ? std::string() : a);
}

Step ownClubNumber(const char* file, const char* prompt, const char* box, bool isNew) {
  return perform([=](SetupContext& c) {
    auto& m = c.app.mod<Members>();
    std::string number;
    m.ReadOwnNumber(file, number);
    if (isNew || number.empty()) m.AskOwnNumber(file, prompt, number);
    // A non-member's box holds nothing, not the text the box was drawn with.
    const bool member = !number.empty() && text::lcase(number) != "none";
    resolve(*c.registry, c.app, box).setText(member ? number : std::string());
  });
}

void registerMemberProcedures(Registry& r) {
  // The argument names the variable that receives (and, for an asker, offers) the value.
  auto withVar = [&r](const char* name, void (Members::*fn)(std::string&)) {
    r.addProc(name, [fn](SetupContext& c, const std::string& var) { (c.app.mod<Members>().*fn)(c.vars[var]); });
  };
  withVar("ReadARCINum", &Members::ReadARCINum);
  withVar("ReadSKCCNum", &Members::ReadSKCCNum);
  withVar("ReadFlyingPigsNum", &Members::ReadFlyingPigsNum);
  withVar("ReadAZQPYear", &Members::ReadAZQPYear);
  withVar("AskARCINum", &Members::AskARCINum);
  withVar("AskSKCCNum", &Members::AskSKCCNum);
  withVar("AskFlyingPigsNum", &Members::AskFlyingPigsNum);
  withVar("AskAZQPYear", &Members::AskAZQPYear);
  r.addProc("AskUKSMGNum", [](SetupContext& c, const std::string&) { c.app.mod<Members>().AskUKSMGNum(); });
  r.addProc("AskTenTenNum", [](SetupContext& c, const std::string&) { c.app.mod<Members>().AskTenTenNum(); });
  r.addProc("AskSMIRKNum", [](SetupContext& c, const std::string&) { c.app.mod<Members>().AskSMIRKNum(); });
}

}  // namespace tov::contests

#include "logger/shell/help.h"

#include <map>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::shell {

std::string contestTopic(std::string_view number, std::string_view contestName, std::string_view contestText) {
  std::string name = text::mid(contestName, 6);
  static const std::map<std::string, std::string, std::less<>> fixed = {
      {"245", "ARAM Concurso VHF/UHF"},
      {"45", "Six Club Contests"},
      {"103", "ARCI"},
      {"117", "QRP ARCI Summer PSK-31 Sprint"},
      {"101", "QRP ARCI Contests"},
      {"102", "QRP ARCI SSB Contests"},
      {"108", "QRP ARCI SSB Contests"},
      {"106", "Generic VHF Sprints"},
      {"100", "Michigan QRP"},
      {"123", "10-10 Contests"},
      {"09", "Tovrik Logging"},
      {"206", "DXPedition Mode"},
      {"219", "UKSMG Contest"},
      {"19", "County Hunting"},
      {"85", "Tovrik SWL Logging"},
      {"145", "AGB Contests"},
      {"169", "CIS DX Contest"},
      {"139", "North American Sprint Contests"},
  };
  if (auto it = fixed.find(number); it != fixed.end()) return it->second;
  if (number == "147") return text::startsWith(name, "Generic") ? "Generic 6-digit Contest" : "IARU R1 VHF/UHF Contest";
  if (number == "209") return text::startsWith(name, "ETDXA") ? "ETDXA Sprints" : "Spring VHF/UHF Sprints";
  if (number == "171")
    return text::endsWith(text::ucase(contestText), "COAST") ? "FISTS Coast to Coast" : "FISTS Sprints";
  return name;
}

long topicContext(const std::vector<std::string>& lines, std::string_view key) {
  std::string want = text::ucase(key);
  for (const std::string& l : lines) {
    if (l.size() < 8) continue;
    if (text::ucase(text::trim(text::mid(l, 9))) == want) return static_cast<long>(text::val(text::left(l, 8)));
  }
  return 0;
}

// Every step of the help ignores its failure: a missing file or viewer
// shows nothing and says nothing.
namespace {
template <class F>
void quietly(F&& f) {
  try {
    f();
  } catch (...) {
  }
}
}  // namespace

void Help::programHelp() {
  MainForm& m = app.main();
  app.p.doEvents();
  quietly([&] {
    if (m.mHelpSet.checked()) {
      app.p.system.showHelp(app.p.system.programFolder() / "Tovrik.chm", kHelpContext, 10, "");
    } else {
      m.CommonDialog1.helpFile = app.dataFile("TOVRIK.HLP").string();
      m.CommonDialog1.helpKey = "Tovrik Logging";
      m.CommonDialog1.helpCommand = kHelpContents;
      m.CommonDialog1.showHelp();
    }
  });
  app.p.doEvents();
}

void Help::topicHelp(long context, const std::string& key) {
  MainForm& m = app.main();
  quietly([&] {
    if (m.mHelpSet.checked()) {
      app.p.system.showHelp(app.p.system.programFolder() / "Tovrik.chm", kHelpContext, context, "");
    } else {
      m.CommonDialog1.helpFile = app.dataFile("TOVRIK.HLP").string();
      m.CommonDialog1.helpKey = key;
      m.CommonDialog1.helpCommand = kHelpKey;
      m.CommonDialog1.showHelp();
    }
  });
}

void Help::contestHelp() {
  MainForm& m = app.main();
  app.p.doEvents();
  quietly([&] {
    m.CommonDialog1.helpFile = app.dataFile("CONTESTS.HLP").string();
    if (m.mCHelp.caption() == "About Logging") {
      if (m.mHelpSet.checked()) {
        app.p.system.showHelp(app.p.system.programFolder() / "Contests.chm", kHelpContext, 10, "");
      } else {
        m.CommonDialog1.helpCommand = kHelpKey;
        m.CommonDialog1.showHelp();
      }
      return;
    }
    std::string topic = contestTopic(app.st.ContestNumber, app.st.ContestName, m.Contest.text());
    m.CommonDialog1.helpKey = topic;
    if (!m.mHelpSet.checked()) {
      m.CommonDialog1.helpCommand = kHelpKey;
      m.CommonDialog1.showHelp();
      return;
    }
    long context = 0;
    quietly([&] {
      auto topics = app.p.system.programFolder() / "Contest-Topics.hhk";
      files::touch(topics);
      context = topicContext(files::readLines(topics), topic);
    });
    app.p.system.showHelp(app.p.system.programFolder() / "Contests.chm", kHelpContext, context, "");
  });
  app.p.doEvents();
}

void Help::switchKind() {
  MainForm& m = app.main();
  if (m.mHelpSet.checked()) {
    m.mHelpSet.setChecked(false);
    m.mHelpSet.setCaption("Default - WinHelp32");
    app.st.ControlOptions[42] = "Default - WinHelp32";
  } else {
    m.mHelpSet.setChecked(true);
    m.mHelpSet.setCaption("HTML (chm) Selected");
    app.st.ControlOptions[42] = "HTML (chm) Selected";
    app.p.doEvents();
  }
}

}  // namespace tov::shell

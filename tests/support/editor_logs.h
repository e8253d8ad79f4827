// Logs typed on the entry line for the log editor's sweeps, and the editor
// opened on them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {

struct EditorLog {
  std::unique_ptr<InMemoryLogger> logger;
  std::vector<TypedQso> qsos;
  App& app() { return *logger->app; }
};

// A new log of `cn` for `own` with `worked` typed on the entry line; false
// when the catalogue cannot open such a log.
inline bool typeLog(EditorLog& log, const std::string& cn, const OwnStation& own,
                    const std::vector<const WorkedStation*>& worked) {
  log.logger = std::make_unique<InMemoryLogger>();
  QsoTypist t(log.app(), log.logger->fp, kBoxMeanings);
  if (!t.newLog(cn, own)) return false;
  log.app().st.Bu1FileName = "typed.BU1";  // the editor's safety copy
  // Two minutes apart from 12:34.
  for (std::size_t i = 0; i < worked.size(); ++i)
    log.qsos.push_back(t.type(*worked[i], "12" + std::to_string(34 + 2 * static_cast<int>(i))));
  log.logger->fp.dialogs.msgAnswers.clear();
  return true;
}

// The editor opened on the log; null where the contest shows the note instead.
inline frmChange* openEditor(EditorLog& log) {
  auto& fp = log.logger->fp;
  const std::size_t before = fp.dialogs.boxes.size();
  log.app().main().ChangeLabel_Click();
  for (std::size_t i = before; i < fp.dialogs.boxes.size(); ++i)
    if (fp.dialogs.boxes[i].title == " Use NotePad...") return nullptr;
  return &log.app().form<frmChange>();
}

}  // namespace tov::testing

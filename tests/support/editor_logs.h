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

// The log editor opened on the log, as the "Edit/Change Log" label opens it.
inline frmChange& openedEditor(App& app) {
  app.main().ChangeLabel_Click();
  return app.form<frmChange>();
}

// "Save Changes" and "Done", then the second the editor's closing waits.
inline void saveAndLeave(InMemoryLogger& logger, frmChange& f) {
  f.cmdSave_Click();
  f.cmdExit_Click();
  logger.fp.ws.advance(1000);
}

// QSO `qso` of the list corrected in the editor: `value` and Enter in
// `box`, then saved.
inline void correctInEditor(InMemoryLogger& logger, int qso, const char* box, const std::string& value) {
  frmChange& f = openedEditor(*logger.app);
  f.QChange.setListIndex(qso);
  plat::Control& b = f.get(box);
  b.setText(value);
  f.keyPress(b, plat::key::Return);
  saveAndLeave(logger, f);
}

// A QSO added in front of QSO `qso`: each of `boxes` the editor shows
// typed with Enter, as QSO `qso` shows it or as `typed` gives it; the add
// is left to be accepted. Returns what was typed, box by box.
inline std::vector<std::pair<std::string, std::string>> typeAddBefore(
    frmChange& f, int qso, const std::vector<const char*>& boxes,
    const std::vector<std::pair<std::string, std::string>>& typed) {
  f.QChange.setListIndex(qso);
  std::vector<std::pair<std::string, std::string>> values;
  for (const char* name : boxes) {
    const plat::Control& b = f.get(name);
    if (!b.visible() || !b.enabled()) continue;
    std::string v = b.text();
    for (const auto& [box, value] : typed)
      if (box == name) v = value;
    values.emplace_back(name, v);
  }
  f.cmdAdd_Click();
  for (const auto& [name, value] : values) {
    plat::Control& b = f.get(name);
    b.setText(value);
    f.keyPress(b, plat::key::Return);
  }
  return values;
}

}  // namespace tov::testing

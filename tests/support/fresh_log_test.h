// A test that starts a fresh logger per case, with a new log named before
// its first QSO and the operator's keys, as an operator starts a contest.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logger/mainform/mainform.h"
#include "platform/fake/operator_keys.h"
#include "support/shown_boxes.h"
#include "support/typed_ahead.h"
#include "support/typed_qsos.h"

namespace tov::testing {

struct FreshLogTest : ::testing::Test {
  std::unique_ptr<InMemoryLogger> logger;
  std::unique_ptr<plat::fake::OperatorKeys> keys;

  App& app() { return *logger->app; }
  MainForm& m() { return app().main(); }
  // The saved QSO lines.
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (int i = 3; i <= app().st.LastLogLine; ++i) out.push_back(app().st.LogLines[static_cast<std::size_t>(i)]);
    return out;
  }
  // A fresh logger with a new log `name` of `cn` for `own`, QSOs accepted
  // by hand (Enter on the save button), the focus in the call box.
  void startLog(const std::string& cn, const OwnStation& own, const std::string& name) {
    keys.reset();
    logger = std::make_unique<InMemoryLogger>();
    keys = std::make_unique<plat::fake::OperatorKeys>(logger->fp.ws);
    ASSERT_TRUE(newNamedLog(app(), cn, own, name)) << shownBoxes(logger->fp.dialogs);
    m().mMan.setChecked(true);
    logger->fp.ws.advance(1000);
    m().CallSign.setFocus();
  }
};

}  // namespace tov::testing

#include "logger/shell/startup.h"

#include "logger/core/app.h"
#include "logger/shell/frmsetup.h"

namespace tov::shell {

void startLogger(App& app) {
  frmSetup& setup = app.form<frmSetup>();
  if (setup.loaded() && !setup.ended()) setup.show();
}

}  // namespace tov::shell

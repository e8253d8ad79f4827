#include "logger/shell/mainform.h"
#include "logger/core/app.h"
namespace tov {
MainForm::MainForm(App& a) : plat::Form(a.p, "MainForm"), app(a) {}
}  // namespace tov

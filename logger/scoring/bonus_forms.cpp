#include "logger/scoring/bonus_forms.h"

#include "logger/core/app.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov {

frmBonus::frmBonus(App& a) : plat::Form(a.p, "frmBonus"), app(a) {
  Load = [this] { Form_Load(); };
}

void frmBonus::design() {
  setCaption("Field Day Bonus");
  Power.setText("");
}

void frmBonus::Form_Load() {
  try {
    auto file = app.dataFile("FD_bonus.ini");
    if (!files::touch(file)) return;
    std::vector<std::string> items = files::readItems(file);
    if (items.empty()) return;
    app.st.PowerMultiplier = text::val(items[0]);
    Power.setText(items[0]);
  } catch (const std::exception&) {
    // A bonus file that cannot be read leaves the values as they were.
  }
}

frmBonus3::frmBonus3(App& a) : plat::Form(a.p, "frmBonus3"), app(a) {
  Load = [this] { Form_Load(); };
}

void frmBonus3::design() { setCaption("Bonus"); }

std::string bonusFileOf(const std::string& contestNumber) {
  if (contestNumber == "30") return "nc_bonus.ini";
  if (contestNumber == "32") return "ct_bonus.ini";
  return "";
}

void frmBonus3::Form_Load() {
  try {
    std::string name = bonusFileOf(app.st.ContestNumber);
    if (!name.empty()) files::touch(app.dataFile(name));
  } catch (const std::exception&) {
  }
}

}  // namespace tov

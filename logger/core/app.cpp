#include "logger/core/app.h"

#include <system_error>

#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "tovrik_paths.h"

namespace tov {

App::App(plat::Platform& platform, std::filesystem::path dataFolder, std::filesystem::path shippedData)
    : p(platform), ShippedDataFolder(std::move(shippedData)) {
  st.DataFolder = std::move(dataFolder);
  if (ShippedDataFolder.empty()) ShippedDataFolder = TOVRIK_DATA_DIR;
}

App::~App() {
  // Windows go first: their handlers reach into the modules.
  forms_.clear();
  mods_.clear();
}

MainForm& App::main() { return form<MainForm>(); }

bool App::mainLoaded() const {
  auto it = forms_.find(std::type_index(typeid(MainForm)));
  return it != forms_.end() && it->second && it->second->loaded();
}

std::filesystem::path App::dataFile(std::string_view name) const { return files::resolve(st.DataFolder, name); }

int App::msgBox(const std::string& text, int style, const std::string& title) {
  return p.dialogs.msgBox(text, style, title.empty() ? std::string(kTitle) : title);
}

void App::beep() { p.dialogs.beep(); }

void App::installShippedData() {
  std::error_code ec;
  if (ShippedDataFolder.empty() || !std::filesystem::is_directory(ShippedDataFolder, ec)) return;
  for (auto it = std::filesystem::directory_iterator(ShippedDataFolder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::error_code e2;
    if (!it->is_regular_file(e2)) continue;
    std::string name = it->path().filename().string();
    if (files::exists(st.DataFolder, name)) continue;  // the operator's own file stays
    files::copyFile(it->path(), st.DataFolder / name);
  }
}

}  // namespace tov

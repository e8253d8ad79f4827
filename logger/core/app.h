// The application object: one logger. It owns the shared state, the windows
// and the subsystem modules, and reaches the platform's services through
// `p`. Tests build a fresh one in a temporary logging folder.
//
// Windows are reached through `form<T>()`: the first access creates and loads
// the window (its Load runs before the access completes), as touching any
// member of an unloaded window loads it. Subsystem modules (classes holding
// a subsystem's procedures and own state, constructed from an App&) are
// reached through `mod<T>()`, created on first use.
//
// Tests put a module of their own in place of a subsystem's module through
// `install<T>()`: a subclass of T whose virtual members do what the test
// wants (count calls, hand in other controls). That is the only way to
// replace a procedure; the production classes hold no override hooks.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "logger/core/state.h"
#include "platform/form.h"
#include "platform/platform.h"

namespace tov {

class MainForm;

class App {
 public:
  // `dataFolder` is the logging folder (the working folder at start);
  // `shippedData` the folder of the shipped data files.
  App(plat::Platform& platform, std::filesystem::path dataFolder, std::filesystem::path shippedData = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  plat::Platform& p;
  State st;
  std::filesystem::path ShippedDataFolder;

  // The main window (loaded on first access).
  MainForm& main();
  bool mainLoaded() const;

  template <class F>
  F& form() {
    auto& slot = forms_[std::type_index(typeid(F))];
    if (!slot) slot = std::make_unique<F>(*this);
    F& f = static_cast<F&>(*slot);
    if (!f.loaded()) f.load();
    return f;
  }
  // The window when it exists and is loaded, else nullptr (no load).
  template <class F>
  F* formIfLoaded() {
    auto it = forms_.find(std::type_index(typeid(F)));
    if (it == forms_.end() || !it->second || !it->second->loaded()) return nullptr;
    return static_cast<F*>(it->second.get());
  }

  template <class M>
  M& mod() {
    auto& slot = mods_[std::type_index(typeid(M))];
    if (!slot) slot = std::make_unique<Holder<M>>(std::make_unique<M>(*this));
    return *static_cast<Holder<M>&>(*slot).m;
  }
  // Puts `m` (usually a test's subclass of M) in the place of module M; what
  // `mod<M>()` gave before is destroyed. Install before the module is used.
  template <class M>
  M& install(std::unique_ptr<M> m) {
    auto& slot = mods_[std::type_index(typeid(M))];
    slot = std::make_unique<Holder<M>>(std::move(m));
    return *static_cast<Holder<M>&>(*slot).m;
  }

  // A file of the logging folder, matched without regard to case.
  std::filesystem::path dataFile(std::string_view name) const;

  // Message box with the program's title when no title is given.
  int msgBox(const std::string& text, int style = 0, const std::string& title = "");
  void beep();

  // Copies each shipped data file that the logging folder lacks; a file the
  // operator already has is never overwritten.
  void installShippedData();

  static constexpr const char* kTitle = "Tovrik326";

 private:
  struct Module {
    virtual ~Module() = default;
  };
  template <class M>
  struct Holder : Module {
    explicit Holder(std::unique_ptr<M> p) : m(std::move(p)) {}
    std::unique_ptr<M> m;
  };
  std::unordered_map<std::type_index, std::unique_ptr<plat::Form>> forms_;
  std::unordered_map<std::type_index, std::unique_ptr<Module>> mods_;
};

}  // namespace tov

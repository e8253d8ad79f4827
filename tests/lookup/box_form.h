// The boxes the look-ups write, on a small window of their own, for the
// look-up tests and benchmarks that need no main window.
#pragma once

#include <memory>

#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "platform/control.h"
#include "platform/form.h"

namespace tov::testing {

namespace plat = tov::plat;

struct BoxForm : plat::Form {
  explicit BoxForm(plat::Platform& p) : plat::Form(p, "LookupBoxes") {}
  void design() override {}
  plat::ComboBox CallSign{this, "CallSign"};
  plat::ComboBox Band{this, "Band"};
  plat::TextBox Contest{this, "Contest"};
  plat::ComboBox Exchange{this, "Exchange"};
  plat::ComboBox DXser{this, "DXser"};
  plat::Label CN112{this, "CN112"};
  plat::Label GridMap{this, "GridMap"};
  plat::ListBox Log{this, "Log"};

  // The boxes, as the look-up module takes them in place of the main window's.
  lookup::EntryBoxes boxes() {
    lookup::EntryBoxes b;
    b.CallSign = &CallSign;
    b.Band = &Band;
    b.Contest = &Contest;
    b.Exchange = &Exchange;
    b.DXser = &DXser;
    b.CN112 = &CN112;
    b.GridMap = &GridMap;
    b.Log = &Log;
    return b;
  }
};

// A look-up module that reads and writes the boxes of `form`, or the main
// window's while `form` is nullptr.
struct BoxedLookup : lookup::Lookup {
  BoxedLookup(App& a, BoxForm* f) : Lookup(a), form(f) {}
  lookup::EntryBoxes boxes() override { return form ? form->boxes() : Lookup::boxes(); }
  BoxForm* form;
};
inline BoxedLookup& installBoxedLookup(App& app, BoxForm& form) {
  return static_cast<BoxedLookup&>(app.install<lookup::Lookup>(std::make_unique<BoxedLookup>(app, &form)));
}

}  // namespace tov::testing

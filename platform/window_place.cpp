#include "platform/window_place.h"

#include <algorithm>
#include <charconv>

#include "platform/platform.h"

namespace tov::plat {

namespace {

constexpr const char* kSection = "Window";

bool readInt(SettingsStore& s, const std::string& app, const char* key, int& out) {
  std::string v = s.get(app, kSection, key, "");
  int n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || p != v.data() + v.size() || v.empty()) return false;
  out = n;
  return true;
}

bool placed(Kind k) {
  return k != Kind::Menu && k != Kind::Timer && k != Kind::CommonDialog && k != Kind::Comm && k != Kind::Form;
}

}  // namespace

void WindowPlace::RestoreForm(const std::string& product, bool withSize, Form& f) {
  designWidth_ = f.width();
  designHeight_ = f.height();
  design_.clear();
  for (Control* c : f.controls())
    if (placed(c->kind())) design_[c] = {c->left(), c->top(), c->width(), c->height(), c->x2(), c->y2()};

  SettingsStore& s = f.platform().settings;
  int left = f.left(), top = f.top(), width = f.width(), height = f.height();
  if (!readInt(s, product, "Left", left) || !readInt(s, product, "Top", top)) return;
  if (withSize) {
    int w = 0, h = 0;
    // A stored size smaller than a quarter of the design is a damaged value.
    if (readInt(s, product, "Width", w) && readInt(s, product, "Height", h) && w >= designWidth_ / 4 &&
        h >= designHeight_ / 4) {
      width = w;
      height = h;
    }
  }
  // Kept on the screen, as far as the screen allows.
  int sw = f.platform().ws.screenWidth(), sh = f.platform().ws.screenHeight();
  if (sw > 0 && sh > 0) {
    width = std::min(width, sw);
    height = std::min(height, sh);
    left = std::clamp(left, 0, std::max(0, sw - width));
    top = std::clamp(top, 0, std::max(0, sh - height));
  }
  f.move(left, top, width, height);
  scaleControls(f);
}

void WindowPlace::SaveForm(const std::string& product, bool withSize, Form& f) {
  if (f.windowState != 0) return;  // a minimised or maximised window keeps its last normal place
  SettingsStore& s = f.platform().settings;
  s.save(product, kSection, "Left", std::to_string(f.left()));
  s.save(product, kSection, "Top", std::to_string(f.top()));
  if (withSize) {
    s.save(product, kSection, "Width", std::to_string(f.width()));
    s.save(product, kSection, "Height", std::to_string(f.height()));
  }
}

void WindowPlace::scaleControls(Form& f) {
  if (designWidth_ <= 0 || designHeight_ <= 0 || f.width() <= 0 || f.height() <= 0) return;
  double kx = static_cast<double>(f.width()) / designWidth_;
  double ky = static_cast<double>(f.height()) / designHeight_;
  auto sx = [kx](int v) { return static_cast<int>(v * kx + (v >= 0 ? 0.5 : -0.5)); };
  auto sy = [ky](int v) { return static_cast<int>(v * ky + (v >= 0 ? 0.5 : -0.5)); };
  for (auto& [c, b] : design_) {
    if (c->kind() == Kind::Line)
      c->setLine(sx(b.left), sy(b.top), sx(b.x2), sy(b.y2));
    else
      c->move(sx(b.left), sy(b.top), sx(b.width), sy(b.height));
  }
}

}  // namespace tov::plat

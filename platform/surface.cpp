#include "platform/surface.h"

namespace tov::plat {

void Surface::clear() {
  items_.clear();
  if (owner_) owner_->drawingChanged();
}

void Surface::add(DrawItem i) {
  items_.push_back(std::move(i));
  if (owner_) owner_->drawingChanged();
}

std::vector<std::string> Surface::lines() const {
  std::vector<std::string> out{""};
  for (const auto& i : items_) {
    std::string& l = out.back();
    switch (i.kind) {
      case DrawItem::Kind::Column: {
        const auto at = static_cast<std::size_t>(i.column > 0 ? i.column - 1 : 0);
        if (l.size() > at)
          out.emplace_back(at, ' ');
        else
          l.resize(at, ' ');
        break;
      }
      case DrawItem::Kind::Text: l += i.text; break;
      case DrawItem::Kind::Number: l += " " + i.text + " "; break;
      case DrawItem::Kind::LineEnd: out.emplace_back(); break;
      case DrawItem::Kind::Polygon: break;
    }
  }
  if (out.back().empty()) out.pop_back();
  return out;
}

}  // namespace tov::plat

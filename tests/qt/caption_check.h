// The captions a window shows, as the operator reads them on the Qt window
// system: each is whole (not cut by its own box or by the frame or window it
// lies in) and no other shown control drawn over it lies on its glyphs.
//
// A caption is the text of a label, a command button, a check box, an option
// button or a frame. A control's containers (the frame or picture box it is
// placed in) are its ground, not controls over it, and a control drawn below
// it covers nothing of it; a control inside a frame lies over the frame's
// title. A transparent label covers only with its own text, and of two labels
// at one place with one caption the upper shows it whole.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/qt/qt_window_system.h"

namespace tov::testing {

namespace caption_detail {

using plat::Control;
using plat::Kind;
using plat::qt::QtWindowSystem;

// Where a caption's text is drawn, in its widget's own coordinates, and the
// room its box gives the text; empty when the control shows no caption.
struct CaptionPlace {
  QString text;
  QRect drawn;  // where the glyphs go
  QRect room;   // where the box lets them go
};

inline QString plainCaption(const QString& s) {
  // "&&" stands for "&", a single "&" marks the access key and is not drawn.
  QString out;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == u'&' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return out;
}

// The part of a one-line text's place that holds its glyphs: its leading and
// trailing blanks draw nothing.
inline QRect inkOf(const QString& text, const QRect& place, const QFontMetrics& fm) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || text.contains(u'\n')) return place;
  const qsizetype lead = text.indexOf(trimmed);
  const int left = place.left() + fm.horizontalAdvance(text.left(lead));
  return QRect(left, place.top(), fm.horizontalAdvance(trimmed), place.height());
}

inline CaptionPlace labelPlace(QLabel* l) {
  CaptionPlace p;
  p.text = l->text();
  if (p.text.isEmpty()) return p;
  const QFontMetrics fm(l->font());
  p.room = l->contentsRect();
  const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
  // The text as laid out without bounds: wider or higher than the room when cut.
  const QRect laid = fm.boundingRect(QRect(p.room.topLeft(), QSize(p.room.width(), 100000)), flags, p.text);
  p.drawn = QRect(laid.left(), p.room.top(), laid.width(), laid.height());
  if (l->alignment() & Qt::AlignBottom) p.drawn.moveBottom(p.room.bottom());
  if (l->alignment() & Qt::AlignVCenter) p.drawn.moveCenter(QPoint(p.drawn.center().x(), p.room.center().y()));
  if (laid.height() <= fm.height()) p.drawn = inkOf(p.text, p.drawn, fm);
  return p;
}

inline CaptionPlace buttonPlace(QAbstractButton* b, Kind k) {
  CaptionPlace p;
  p.text = b->text();
  if (p.text.isEmpty()) return p;
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  QStyle::SubElement room = k == Kind::CommandButton ? QStyle::SE_PushButtonContents
                            : k == Kind::CheckBox    ? QStyle::SE_CheckBoxContents
                                                     : QStyle::SE_RadioButtonContents;
  p.room = b->style()->subElementRect(room, &opt, b);
  const QSize size = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
  const Qt::Alignment align = k == Kind::CommandButton ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
  p.drawn = QStyle::alignedRect(b->layoutDirection(), align, size, p.room);
  // A text wider than the room starts at the room's edge on the left side.
  if (k != Kind::CommandButton) p.drawn.moveLeft(p.room.left());
  p.drawn = inkOf(plainCaption(p.text), p.drawn, b->fontMetrics());
  return p;
}

inline CaptionPlace framePlace(QGroupBox* g) {
  CaptionPlace p;
  p.text = g->title();
  if (p.text.isEmpty()) return p;
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.textAlignment = g->alignment();
  opt.lineWidth = 1;
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  const QSize size = g->fontMetrics().size(Qt::TextShowMnemonic, g->title());
  p.drawn = QRect(label.topLeft(), size);
  p.room = g->rect();
  return p;
}

inline CaptionPlace captionPlace(const Control& c, QWidget* w) {
  switch (c.kind()) {
    case Kind::Label:
      if (auto* l = qobject_cast<QLabel*>(w)) return labelPlace(l);
      break;
    case Kind::CommandButton: case Kind::CheckBox: case Kind::OptionButton:
      if (auto* b = qobject_cast<QAbstractButton*>(w)) return buttonPlace(b, c.kind());
      break;
    case Kind::Frame:
      if (auto* g = qobject_cast<QGroupBox*>(w)) return framePlace(g);
      break;
    default:
      break;
  }
  return {};
}

inline std::string name(const Control& c) {
  return c.form().name() + "." + c.fullName() + " [" + std::to_string(c.left()) + "," + std::to_string(c.top()) + " " +
         std::to_string(c.width()) + "x" + std::to_string(c.height()) + " \"" + c.caption() + "\"]";
}

// Whether `a` is drawn over `b` (neither inside the other): the later of the
// two branches under their nearest common parent lies on top.
inline bool drawnOver(QWidget* a, QWidget* b) {
  for (QWidget* pa = a; pa && pa->parentWidget(); pa = pa->parentWidget()) {
    QWidget* common = pa->parentWidget();
    if (!common->isAncestorOf(b)) continue;
    QWidget* pb = b;
    while (pb->parentWidget() != common) pb = pb->parentWidget();
    const QObjectList& order = common->children();
    return order.indexOf(pa) > order.indexOf(pb);
  }
  return false;
}

// Where a control shows anything: a transparent label only its text.
inline QRect shownArea(const Control& c, QWidget* w, const QRect& onSurface) {
  if (c.kind() == Kind::Label && c.transparent()) {
    const CaptionPlace p = captionPlace(c, w);
    return p.text.isEmpty() ? QRect() : p.drawn.intersected(p.room).translated(onSurface.topLeft());
  }
  return onSurface;
}

// Two labels that show the same caption at one place (within a pixel or
// two): the one on top shows it whole, as the twin labels of a side panel do.
inline bool sameCaptionInPlace(const Control& a, QWidget* aw, const Control& b, QWidget* bw) {
  if (a.kind() != Kind::Label || b.kind() != Kind::Label || a.caption() != b.caption()) return false;
  const QRect ra(aw->mapToGlobal(QPoint(0, 0)), aw->size()), rb(bw->mapToGlobal(QPoint(0, 0)), bw->size());
  auto near = [](int x, int y) { return std::abs(x - y) <= 2; };
  return near(ra.left(), rb.left()) && near(ra.top(), rb.top()) && near(ra.right(), rb.right()) &&
         near(ra.bottom(), rb.bottom());
}

// Whether `outer` holds `inner` as its container (directly or further out).
inline bool holds(const Control& outer, const Control& inner) {
  for (const Control* up = inner.container(); up; up = up->container())
    if (up == &outer) return true;
  return false;
}

}  // namespace caption_detail

// One line for each caption of the shown form `f` that is cut or covered.
inline std::vector<std::string> captionFaults(const plat::Form& f) {
  using namespace caption_detail;
  std::vector<std::string> faults;
  QWidget* win = QtWindowSystem::window(f);
  if (!win) return {"no window for " + f.name()};
  QWidget* surface = win->findChild<QWidget*>(QString::fromStdString(f.name()) + "_surface");
  if (!surface) return {"no surface for " + f.name()};
  // The controls shown, each with its place on the window's surface.
  struct Shown {
    const Control* c;
    QWidget* w;
    QRect onSurface;
  };
  std::vector<Shown> shown;
  for (Control* c : f.controls()) {
    if (c->kind() == Kind::Form || c->kind() == Kind::Menu) continue;
    QWidget* w = QtWindowSystem::widget(*c);
    if (!w || !w->isVisibleTo(surface) || w->width() <= 0 || w->height() <= 0) continue;
    shown.push_back({c, w, QRect(w->mapTo(surface, QPoint(0, 0)), w->size())});
  }
  for (const Shown& s : shown) {
    const CaptionPlace p = captionPlace(*s.c, s.w);
    if (p.text.isEmpty()) continue;
    const std::string said = name(*s.c) + " \"" + plainCaption(p.text).toStdString() + "\"";
    if (!p.room.contains(p.drawn)) {
      faults.push_back(said + " is cut by its box");
      continue;
    }
    // The text as it shows through the frames and the window it lies in.
    QRect text = p.drawn.translated(s.onSurface.topLeft());
    for (QWidget* up = s.w->parentWidget(); up && up != surface; up = up->parentWidget()) {
      const QRect room(up->mapTo(surface, QPoint(0, 0)), up->size());
      if (!room.contains(text)) faults.push_back(said + " is cut by " + up->objectName().toStdString());
      text = text.intersected(room);
    }
    if (!surface->rect().contains(text)) faults.push_back(said + " is cut by the window's edge");
    for (const Shown& o : shown) {
      // Itself, and the frame or picture it is placed in, are no cover.
      if (o.w == s.w || o.w->isAncestorOf(s.w) || holds(*o.c, *s.c)) continue;
      // A control inside a frame lies over the frame's title.
      if (!s.w->isAncestorOf(o.w) && !drawnOver(o.w, s.w)) continue;
      if (sameCaptionInPlace(*s.c, s.w, *o.c, o.w)) continue;
      if (shownArea(*o.c, o.w, o.onSurface).intersects(text)) faults.push_back(said + " lies under " + name(*o.c));
    }
  }
  return faults;
}


}  // namespace tov::testing

#include "platform/qt/qt_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace tov::plat::qt {

namespace {

// Runs a drawing with the focus marked as shown by keyboard, so that the
// base style draws the focus cues it keeps for that case. The option is the
// caller's own object, put back as it was afterwards.
template <class F>
void withFocusShown(const QStyleOption* opt, F&& draw) {
  if (!opt || !(opt->state & QStyle::State_HasFocus) || (opt->state & QStyle::State_KeyboardFocusChange)) {
    draw();
    return;
  }
  auto* o = const_cast<QStyleOption*>(opt);
  const QStyle::State was = o->state;
  o->state |= QStyle::State_KeyboardFocusChange;
  draw();
  o->state = was;
}

// The colour the focus rectangle lies on.
QColor focusBackground(const QStyleOption* opt, const QWidget* w) {
  if (auto* fr = qstyleoption_cast<const QStyleOptionFocusRect*>(opt); fr && fr->backgroundColor.isValid())
    return fr->backgroundColor;
  if (w) return w->palette().color(w->backgroundRole());
  return opt->palette.color(QPalette::Window);
}

}  // namespace

WindowStyle::WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void WindowStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const {
  if (pe == PE_FrameFocusRect && opt) {
    const QColor back = focusBackground(opt, w);
    QPen pen(back.lightness() < 128 ? Qt::white : Qt::black, 1);
    pen.setCosmetic(true);
    pen.setDashPattern({1, 1});
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawRect(opt->rect.adjusted(0, 0, -1, -1));
    p->restore();
    return;
  }
  withFocusShown(opt, [&] { QProxyStyle::drawPrimitive(pe, opt, p, w); });
}

void WindowStyle::drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const {
  withFocusShown(opt, [&] { QProxyStyle::drawControl(ce, opt, p, w); });
  // A button with the focus has the focus rectangle inside its edge as well.
  if (ce == CE_PushButton && opt && (opt->state & State_HasFocus)) {
    QStyleOptionFocusRect fr;
    fr.QStyleOption::operator=(*opt);
    fr.rect = subElementRect(SE_PushButtonFocusRect, opt, w);
    fr.backgroundColor = opt->palette.color(QPalette::Button);
    drawPrimitive(PE_FrameFocusRect, &fr, p, w);
  }
}

void WindowStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                     const QWidget* w) const {
  withFocusShown(opt, [&] { QProxyStyle::drawComplexControl(cc, opt, p, w); });
  // A drop-down list with the focus has the rectangle round its shown item.
  if (cc == CC_ComboBox && (opt->state & State_HasFocus))
    if (auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(opt); box && !box->editable) {
      QStyleOptionFocusRect fr;
      fr.QStyleOption::operator=(*opt);
      fr.rect = subControlRect(CC_ComboBox, opt, SC_ComboBoxEditField, w).adjusted(1, 2, -1, -2);
      fr.backgroundColor = opt->palette.color(QPalette::Button);
      drawPrimitive(PE_FrameFocusRect, &fr, p, w);
    }
}

}  // namespace tov::plat::qt

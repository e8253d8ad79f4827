// The look of every window: Fusion, which honours the controls' own colours,
// with the focus shown at all times the way the classic desktop shows it.
#pragma once

#include <QProxyStyle>

namespace tov::plat::qt {

// Fusion with two changes:
//  - the control that has the focus always shows it, not only after the
//    operator has moved the focus by keyboard (Fusion hides every focus cue
//    until then, so a window opened with the focus on a button shows none);
//  - the focus rectangle is a dotted line in black or white, whichever stands
//    out from the control's back colour, so it shows on any colour.
class WindowStyle : public QProxyStyle {
 public:
  WindowStyle();

  void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                     const QWidget* w = nullptr) const override;
  void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w = nullptr) const override;
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w = nullptr) const override;
};

}  // namespace tov::plat::qt

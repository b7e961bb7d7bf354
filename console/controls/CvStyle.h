// CvStyle, the console's style over the platform's (a QProxyStyle), begun
// with the owner-drawn menus: a menu window that measures and draws its own
// items (TCvMenuDessine) is asked for each item's size and picture, its
// background and whether it keeps the platform's frame; everything else is
// the platform style's. Console sources only (a toolkit header). Main
// thread only.
#pragma once

#include <QProxyStyle>

#include "foundation/serialisation/TypesGraphiques.h"

class QStyleOptionMenuItem;

namespace tessaron {

// What a menu window whose items its owner draws answers the style. The
// item of an option is its action, in the option's styleObject.
class TCvMenuDessine {
 public:
  // The item's size; false leaves it to the platform.
  virtual bool MesurerElementMenu(const QStyleOptionMenuItem& AOption, QSize& ATaille) const = 0;
  // Draws the item in AOption.rect; false leaves it to the platform.
  virtual bool DessinerElementMenu(const QStyleOptionMenuItem& AOption, QPainter& APeintre) const = 0;
  // The colour where no item is drawn; false leaves it to the platform.
  virtual bool FondMenu(TColor& ACouleur) const = 0;
  // The window without the platform's frame.
  virtual bool MenuPlat() const = 0;

 protected:
  ~TCvMenuDessine() = default;
};

class CvStyle : public QProxyStyle {
 public:
  CvStyle();

  QSize sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                         const QWidget* AWidget) const override;
  void drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APeintre,
                   const QWidget* AWidget) const override;
  void drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APeintre,
                     const QWidget* AWidget) const override;
  int pixelMetric(PixelMetric AMetrique, const QStyleOption* AOption, const QWidget* AWidget) const override;
};

// The console's style, made on first use and owned by the application
// object.
CvStyle* StyleConsole();

}  // namespace tessaron

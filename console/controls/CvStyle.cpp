/*
 * Lets a menu widget that implements TCvMenuDessine measure and paint its own items, background
 * and frame through Qt's style calls. Each override first looks for that interface on the widget,
 * then asks the menu. Whatever the menu declines, and every other widget, goes on to QProxyStyle,
 * so one instance can serve the whole application.
 */
#include "console/controls/CvStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionMenuItem>

#include "console/controls/CanvasPrive.h"

namespace tessaron {

namespace {

// Null for a null widget or one without the interface, which sends the caller to the base style.
const TCvMenuDessine* MenuDessine(const QWidget* AWidget) { return dynamic_cast<const TCvMenuDessine*>(AWidget); }

}  // namespace

CvStyle::CvStyle() = default;

QSize CvStyle::sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                                const QWidget* AWidget) const {
  if (AType == CT_MenuItem)
    if (auto* m = MenuDessine(AWidget))
      if (auto* o = qstyleoption_cast<const QStyleOptionMenuItem*>(AOption)) {
        // The menu works on a copy, so if it declines, the base style still receives the original
        // size.
        QSize LTaille = ATaille;
        if (m->MesurerElementMenu(*o, LTaille)) return LTaille;
      }
  return QProxyStyle::sizeFromContents(AType, AOption, ATaille, AWidget);
}

void CvStyle::drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APeintre,
                          const QWidget* AWidget) const {
  if (auto* m = MenuDessine(AWidget)) {
    auto* o = qstyleoption_cast<const QStyleOptionMenuItem*>(AOption);
    if (AElement == CE_MenuItem && o && m->DessinerElementMenu(*o, *APeintre)) return;
    TColor LFond = 0;
    if (AElement == CE_MenuEmptyArea && m->FondMenu(LFond)) {
      APeintre->fillRect(AOption->rect, CouleurQt(LFond));
      return;
    }
  }
  QProxyStyle::drawControl(AElement, AOption, APeintre, AWidget);
}

void CvStyle::drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APeintre,
                            const QWidget* AWidget) const {
  if (auto* m = MenuDessine(AWidget)) {
    TColor LFond = 0;
    if (AElement == PE_PanelMenu && m->FondMenu(LFond)) {
      APeintre->fillRect(AOption->rect, CouleurQt(LFond));
      return;
    }
    // Drawing nothing here goes with the zero PM_MenuPanelWidth below; change both together, or a
    // flat menu keeps an empty border or a frame over its items.
    if (AElement == PE_FrameMenu && m->MenuPlat()) return;
  }
  QProxyStyle::drawPrimitive(AElement, AOption, APeintre, AWidget);
}

int CvStyle::pixelMetric(PixelMetric AMetrique, const QStyleOption* AOption, const QWidget* AWidget) const {
  if (auto* m = MenuDessine(AWidget)) {
    // The items fill the window; a flat one has no frame either.
    if (AMetrique == PM_MenuHMargin || AMetrique == PM_MenuVMargin) return 0;
    if (AMetrique == PM_MenuPanelWidth && m->MenuPlat()) return 0;
  }
  return QProxyStyle::pixelMetric(AMetrique, AOption, AWidget);
}

CvStyle* StyleConsole() {
  // The application owns the style and deletes it; the QPointer then turns null, so a later call
  // builds a new one instead of returning a dangling pointer.
  static QPointer<CvStyle> LStyle;
  if (!LStyle) {
    LStyle = new CvStyle();
    LStyle->setParent(qApp);
  }
  return LStyle;
}

}  // namespace tessaron

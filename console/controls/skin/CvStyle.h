// CvStyle, the console's style over the platform's (a QProxyStyle), begun
// with the owner-drawn menus: a menu window that measures and draws its own
// items (TCvMenuDessine) is asked for each item's size and picture, its
// background and whether it keeps the platform's frame. Stock widgets with
// skin data along their parent chain are painted from the skin's sections,
// each look cut at its anchors with the middle stretched: scroll bars
// ("vscrollbar", "hscrollbar"; disabled, the disabled track alone), combo
// boxes ("combobox"), edits ("edit"), spin boxes ("spinedit", "vupdown" or
// "hupdown"), horizontal sliders ("slider" and its thumb), progress bars
// ("gauge", a TCvbsSkinGauge's private picture)
// and list views ("listbox" frame). Everything else is the platform style's. Console sources only
// (a toolkit header). Main thread only.
#pragma once

#include <QProxyStyle>

#include "console/controls/modeles/MoteurSkin.h"
#include "foundation/noyau/Chaine.h"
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
  virtual bool DessinerElementMenu(const QStyleOptionMenuItem& AOption,
                                   QPainter& APeintre) const = 0;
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
  int pixelMetric(PixelMetric AMetrique, const QStyleOption* AOption,
                  const QWidget* AWidget) const override;
  void drawComplexControl(ComplexControl AControle, const QStyleOptionComplex* AOption,
                          QPainter* APeintre, const QWidget* AWidget) const override;
};

// Paints the look AAspect of the skin's section ASection (the normal look
// when the skin gives none) over ARect, cut at the section's anchors, from
// APicture when given (else the skin's picture). The skin data is the
// widget's or its nearest ancestor's; false, nothing painted, without skin
// data or section.
bool PeindreSectionSkin(QPainter& APeintre, const QWidget* AWidget, UStringView ASection,
                        const QRect& ARect, TypeAspectSkin AAspect,
                        const TImage32* APicture = nullptr);
// The same for a rectangle of the section's picture given by its key
// ("thumbrect", "progressrect"...), stretched whole, the section's
// transparent colour (magenta when it gives none) left out.
bool PeindrePartieSkin(QPainter& APeintre, const QWidget* AWidget, UStringView ASection,
                       UStringView ACle, const QRect& ARect, const TImage32* APicture = nullptr);

// The console's style, made on first use and owned by the application
// object.
CvStyle* StyleConsole();

}  // namespace tessaron

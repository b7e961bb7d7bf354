/*
 * Paints stock Qt controls from skin sections and leaves the rest to QProxyStyle. The drawing
 * overrides pick a section for the element, paint its background with PeindreSectionSkin, then add
 * parts such as thumbs or progress over it. A false from PeindreSectionSkin means nothing was
 * drawn, so control falls through to the platform's drawing; after a true the override must
 * return, or the platform would paint over the skin. The layout stays the platform's: sub-control
 * rectangles are asked of the style and the skin is placed by them. No skin is remembered between
 * calls, so a change of skin data shows at the next paint.
 */
#include "console/controls/skin/CvStyle.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionMenuItem>
#include <algorithm>

#include "console/controls/dessin/CanvasPrive.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/skin/CvSkinnable.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

namespace {

// Casts across from QWidget to an interface that is not related to it. A null widget, or one that
// does not implement the interface, gives null, so the overrides may pass AWidget unchecked.
const TCvMenuDessine* MenuDessine(const QWidget* AWidget) {
  return dynamic_cast<const TCvMenuDessine*>(AWidget);
}

// The skin data and section ASection that paint AWidget, false without.
bool SectionDe(const QWidget* AWidget, UStringView ASection, TCvbsSkinData*& ASkinData,
               const TControleSkin*& AControle) {
  // AControle is null on every false return, but ASkinData may be set even then, when the skin is
  // found and only the section is missing. Callers must go by the result, not by ASkinData.
  ASkinData = nullptr;
  AControle = nullptr;
  if (AWidget == nullptr) return false;
  if (!TOutilSkinnable::ChercherSkinData(const_cast<QWidget*>(AWidget), ASkinData) ||
      ASkinData == nullptr)
    return false;
  AControle = ASkinData->Modele().Controle(ASection);
  return AControle != nullptr;
}

// Right and Bottom are exclusive: in a picture 100 wide, Right = 100 passes and 101 does not. Skin
// rectangles are checked here before pixels are taken from a picture, which may be smaller than
// the section expects.
bool DansImage(const TRectSkin& R, const TImage32& AImage) {
  return !R.Vide() && R.Left >= 0 && R.Top >= 0 && R.Right <= AImage.Largeur &&
         R.Bottom <= AImage.Hauteur;
}

// The order matters: a disabled control under the mouse stays disabled. Focus and hover share the
// one active look.
TypeAspectSkin AspectDe(const QStyleOption& AOption) {
  if (!(AOption.state & QStyle::State_Enabled)) return asDesactive;
  if (AOption.state & (QStyle::State_HasFocus | QStyle::State_MouseOver)) return asActif;
  return asNormal;
}

// A part of AControle's look (ALook) placed in ARect as the look is placed in
// the whole rectangle: its distance to the look's right and top edges kept,
// stretched with the height.
QRect PlacerDansAspect(const TRectSkin& ALook, const TRectSkin& APartie, const QRect& ARect) {
  // Example: a look 100 by 20 at the origin has a button from 80 to 98 across and 2 to 18 down, so
  // all three margins are 2. In a rectangle 200 by 30 at the origin the button runs from x = 180
  // to 197 and y = 2 to 27: still 18 wide, but 26 high. QRect's right() is the last pixel inside,
  // hence the + 1 on the left edge.
  const int32_t LDroite = ALook.Right - APartie.Right;
  const int32_t LHaut = APartie.Top - ALook.Top;
  const int32_t LBas = ALook.Bottom - APartie.Bottom;
  return QRect(QPoint(ARect.right() + 1 - LDroite - APartie.Largeur(), ARect.top() + LHaut),
               QPoint(ARect.right() - LDroite, ARect.bottom() - LBas));
}

}  // namespace

// No base style is named, so QProxyStyle wraps the platform's default one.
CvStyle::CvStyle() = default;

QSize CvStyle::sizeFromContents(ContentsType AType, const QStyleOption* AOption,
                                const QSize& ATaille, const QWidget* AWidget) const {
  if (AType == CT_MenuItem)
    if (auto* m = MenuDessine(AWidget))
      if (auto* o = qstyleoption_cast<const QStyleOptionMenuItem*>(AOption)) {
        // The menu works on a copy, so that a refusal leaves ATaille as the platform must receive
        // it.
        QSize LTaille = ATaille;
        if (m->MesurerElementMenu(*o, LTaille)) return LTaille;
      }
  return QProxyStyle::sizeFromContents(AType, AOption, ATaille, AWidget);
}

void CvStyle::drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APeintre,
                          const QWidget* AWidget) const {
  if (auto* m = MenuDessine(AWidget)) {
    // The cast gives null when the option is of another type, hence the test on o before the item
    // is drawn.
    auto* o = qstyleoption_cast<const QStyleOptionMenuItem*>(AOption);
    if (AElement == CE_MenuItem && o && m->DessinerElementMenu(*o, *APeintre)) return;
    TColor LFond = 0;
    if (AElement == CE_MenuEmptyArea && m->FondMenu(LFond)) {
      APeintre->fillRect(AOption->rect, CouleurQt(LFond));
      return;
    }
  }
  if (AElement == CE_ProgressBar)
    if (auto* o = qstyleoption_cast<const QStyleOptionProgressBar*>(AOption)) {
      // Null here makes both painting functions take the skin's picture. A gauge's own picture
      // replaces it only when it is not empty, and must be laid out like the section's, since the
      // same rectangles are cut from it.
      const auto* LJauge = dynamic_cast<const TCvbsSkinGauge*>(AWidget);
      const TImage32* LImage =
          LJauge && !LJauge->ImagePrivee().Vide() ? &LJauge->ImagePrivee() : nullptr;
      TCvbsSkinData* d = nullptr;
      const TControleSkin* c = nullptr;
      // SectionDe is called for c, whose rectangles are needed below; PeindreSectionSkin does its
      // own search again.
      if (SectionDe(AWidget, u"gauge", d, c) &&
          PeindreSectionSkin(*APeintre, AWidget, u"gauge", o->rect, asNormal, LImage)) {
        // The progress over the client area, in proportion.
        const TRectSkin& L = c->Aspects[asNormal];
        // The client rectangle is read from the look's corner and its four margins are kept. With
        // a look 100 by 20 and a client area from 3 to 97 across, a bar 200 wide has its progress
        // area from x = 3 to 196, which is 194 pixels.
        const TRectSkin& C = c->RectClient;
        QRect LClient =
            o->rect.adjusted(C.Left, C.Top, -(L.Largeur() - C.Right), -(L.Hauteur() - C.Bottom));
        if (C.Vide()) LClient = o->rect;
        // Taken in 64 bits because maximum - minimum can exceed an int. A range of zero, Qt's busy
        // indicator, shows the empty gauge alone.
        const int64_t LEtendue = int64_t(o->maximum) - o->minimum;
        if (LEtendue > 0 && LClient.isValid()) {
          // A bar that was just reset has a progress below its minimum; the clamp counts it as 0.
          const int64_t LFait = std::clamp<int64_t>(int64_t(o->progress) - o->minimum, 0, LEtendue);
          // A horizontal bar fills from the left: 50 of 100 over 194 pixels gives 97. A vertical
          // one fills from the bottom, so its top edge moves and the bottom stays.
          if (o->state & State_Horizontal)
            LClient.setWidth(int(LClient.width() * LFait / LEtendue));
          else
            LClient.setTop(LClient.bottom() + 1 - int(LClient.height() * LFait / LEtendue));
          if (!LClient.isEmpty())
            PeindrePartieSkin(*APeintre, AWidget, u"gauge", u"progressrect", LClient, LImage);
        }
        return;
      }
    }
  QProxyStyle::drawControl(AElement, AOption, APeintre, AWidget);
}

void CvStyle::drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption,
                            QPainter* APeintre, const QWidget* AWidget) const {
  if (auto* m = MenuDessine(AWidget)) {
    TColor LFond = 0;
    if (AElement == PE_PanelMenu && m->FondMenu(LFond)) {
      APeintre->fillRect(AOption->rect, CouleurQt(LFond));
      return;
    }
    // Goes with the zero PM_MenuPanelWidth of pixelMetric: a flat menu reserves no room for a
    // frame and draws none.
    if (AElement == PE_FrameMenu && m->MenuPlat()) return;
  }
  // An edit's frame; the spin box and the combo box paint their own.
  if (AElement == PE_PanelLineEdit && AOption && AWidget &&
      !qobject_cast<const QAbstractSpinBox*>(AWidget->parentWidget()) &&
      !qobject_cast<const QComboBox*>(AWidget->parentWidget()) &&
      PeindreSectionSkin(*APeintre, AWidget, u"edit", AOption->rect, AspectDe(*AOption)))
    return;
  QProxyStyle::drawPrimitive(AElement, AOption, APeintre, AWidget);
}

void CvStyle::drawComplexControl(ComplexControl AControle, const QStyleOptionComplex* AOption,
                                 QPainter* APeintre, const QWidget* AWidget) const {
  if (AControle == CC_ScrollBar)
    if (auto* o = qstyleoption_cast<const QStyleOptionSlider*>(AOption)) {
      const UStringView LSection = o->orientation == Qt::Horizontal ? UStringView(u"hscrollbar")
                                                                    : UStringView(u"vscrollbar");
      const bool LActive = o->state & State_Enabled;
      // The scroll bar has no hover look for its track: only the thumb reacts to the mouse,
      // further down.
      if (PeindreSectionSkin(*APeintre, AWidget, LSection, o->rect,
                             LActive ? asNormal : asDesactive)) {
        // Disabled: the track alone.
        if (LActive && o->maximum > o->minimum) {
          // A button that the platform's layout leaves out has an empty rectangle, which
          // PeindrePartieSkin refuses, so no test is needed here.
          PeindrePartieSkin(*APeintre, AWidget, LSection, u"lowbuttonrect",
                            subControlRect(AControle, o, SC_ScrollBarSubLine, AWidget));
          PeindrePartieSkin(*APeintre, AWidget, LSection, u"highbuttonrect",
                            subControlRect(AControle, o, SC_ScrollBarAddLine, AWidget));
          // Hot means that the thumb itself is the active part and is pressed or under the mouse;
          // hovering over the track or a button does not count.
          const bool LChaud = (o->activeSubControls & SC_ScrollBarSlider) &&
                              (o->state & (State_Sunken | State_MouseOver));
          const QRect LCurseur = subControlRect(AControle, o, SC_ScrollBarSlider, AWidget);
          // The plain thumb is drawn when the thumb is not hot, and also when the section has no
          // active one. PeindrePartieSkin paints nothing when it returns false, so the two never
          // overlap.
          if (!(LChaud &&
                PeindrePartieSkin(*APeintre, AWidget, LSection, u"activethumbrect", LCurseur)))
            PeindrePartieSkin(*APeintre, AWidget, LSection, u"thumbrect", LCurseur);
        }
        return;
      }
    }
  if (AControle == CC_ComboBox)
    if (auto* o = qstyleoption_cast<const QStyleOptionComboBox*>(AOption)) {
      TCvbsSkinData* d = nullptr;
      const TControleSkin* c = nullptr;
      // Only the frame and the button are painted here; QComboBox draws the current text in a
      // later step, over this background.
      if (SectionDe(AWidget, u"combobox", d, c) &&
          PeindreSectionSkin(*APeintre, AWidget, u"combobox", o->rect, AspectDe(*o))) {
        const TRectSkin* b = c->Rect(u"buttonrect");
        // The button is placed by the margins of the normal look, whichever look was just painted.
        const TRectSkin& LLook = c->Aspects[asNormal];
        if (b && !LLook.Vide()) {
          // The button comes with the look; drawn again over a stretched middle.
          TBitmap LImage(ImageOpaqueSkin(d->Modele(), *c));
          if (DansImage(*b, LImage.VersImage32())) {
            // The button is first cut out at its own size; drawImage then stretches it to the
            // height of the control. The margins and the width come from PlacerDansAspect.
            TBitmap LFace(b->Largeur(), b->Hauteur());
            LFace.Canvas().CopyRect({0, 0, b->Largeur(), b->Hauteur()}, LImage.Canvas(),
                                    {b->Left, b->Top, b->Right, b->Bottom});
            LFace.Canvas().Liberer();
            APeintre->drawImage(PlacerDansAspect(LLook, *b, o->rect), LFace.ImagePourDessin());
          }
        }
        return;
      }
    }
  if (AControle == CC_SpinBox)
    if (auto* o = qstyleoption_cast<const QStyleOptionSpinBox*>(AOption)) {
      if (PeindreSectionSkin(*APeintre, AWidget, u"spinedit", o->rect, AspectDe(*o))) {
        const QRect LHaut = subControlRect(AControle, o, SC_SpinBoxUp, AWidget);
        const QRect LBas = subControlRect(AControle, o, SC_SpinBoxDown, AWidget);
        // The two buttons are painted as one picture, chosen by their common shape. Two buttons of
        // 16 by 10, one above the other, make 16 by 20 and take "vupdown"; side by side they make
        // 32 by 10 and take "hupdown". Without buttons the union is empty and nothing is added.
        const QRect LBoutons = LHaut.united(LBas);
        if (!LBoutons.isEmpty())
          PeindreSectionSkin(*APeintre, AWidget,
                             LBoutons.width() > LBoutons.height() ? u"hupdown" : u"vupdown",
                             LBoutons, (o->state & State_Enabled) ? asNormal : asDesactive);
        return;
      }
    }
  if (AControle == CC_Slider)
    if (auto* o = qstyleoption_cast<const QStyleOptionSlider*>(AOption);
        o && o->orientation == Qt::Horizontal) {
      TCvbsSkinData* d = nullptr;
      const TControleSkin* c = nullptr;
      if (SectionDe(AWidget, u"slider", d, c) && !c->Aspects[asNormal].Vide()) {
        // The track at its own height across the groove, the thumb at its
        // own size centred on the handle.
        const QRect LRainure = subControlRect(AControle, o, SC_SliderGroove, AWidget);
        const int LHauteur = c->Aspects[asNormal].Hauteur();
        // With a groove 21 high starting at y = 0 the centre is 10; a track 7 high then starts at
        // 10 - 3 = 7 and covers rows 7 to 13. Only the width follows the groove.
        const QRect LPiste(LRainure.left(), LRainure.center().y() - LHauteur / 2, LRainure.width(),
                           LHauteur);
        if (PeindreSectionSkin(*APeintre, AWidget, u"slider", LPiste,
                               (o->state & State_Enabled) ? asNormal : asDesactive)) {
          const bool LChaud = (o->activeSubControls & SC_SliderHandle) &&
                              (o->state & (State_Sunken | State_MouseOver));
          const TRectSkin* t =
              c->Rect(LChaud && c->Rect(u"activethumbrect") ? u"activethumbrect" : u"thumbrect");
          if (t && !t->Vide()) {
            const QPoint m = subControlRect(AControle, o, SC_SliderHandle, AWidget).center();
            const QRect LCurseur(m.x() - t->Largeur() / 2, m.y() - t->Hauteur() / 2, t->Largeur(),
                                 t->Hauteur());
            PeindrePartieSkin(*APeintre, AWidget, u"slider",
                              LChaud ? u"activethumbrect" : u"thumbrect", LCurseur);
          }
          return;
        }
      }
    }
  QProxyStyle::drawComplexControl(AControle, AOption, APeintre, AWidget);
}

int CvStyle::pixelMetric(PixelMetric AMetrique, const QStyleOption* AOption,
                         const QWidget* AWidget) const {
  if (auto* m = MenuDessine(AWidget)) {
    // The items fill the window; a flat one has no frame either.
    if (AMetrique == PM_MenuHMargin || AMetrique == PM_MenuVMargin) return 0;
    if (AMetrique == PM_MenuPanelWidth && m->MenuPlat()) return 0;
  }
  return QProxyStyle::pixelMetric(AMetrique, AOption, AWidget);
}

bool PeindreSectionSkin(QPainter& APeintre, const QWidget* AWidget, UStringView ASection,
                        const QRect& ARect, TypeAspectSkin AAspect, const TImage32* APicture) {
  TCvbsSkinData* d = nullptr;
  const TControleSkin* c = nullptr;
  if (ARect.isEmpty() || !SectionDe(AWidget, ASection, d, c)) return false;
  // A look that the skin leaves empty falls back to the normal one, so callers may ask for any
  // state without knowing which the section has.
  const TRectSkin& LLook = c->Aspects[AAspect].Vide() ? c->Aspects[asNormal] : c->Aspects[AAspect];
  TBitmap LImage(APicture ? *APicture : ImageOpaqueSkin(d->Modele(), *c));
  // Also refuses a given picture too small for the look. The painter has not been touched yet, so
  // the caller can still let the platform draw.
  if (!DansImage(LLook, LImage.VersImage32())) return false;
  // The face is composed off screen at its final size, since the anchors must be stretched before
  // the transparent colour is removed. It is then drawn one to one.
  TBitmap LFace(ARect.width(), ARect.height());
  DessinerAspectSkin(LFace.Canvas(), LImage.Canvas(), LLook, c, ARect.width(), ARect.height());
  LFace.Canvas().Liberer();
  // Magenta corners show what lies behind, as the skinned button's do.
  LFace.SetTransparent(true);
  LFace.SetTransparentColor(clFuchsia);
  APeintre.drawImage(ARect.topLeft(), LFace.ImagePourDessin());
  return true;
}

bool PeindrePartieSkin(QPainter& APeintre, const QWidget* AWidget, UStringView ASection,
                       UStringView ACle, const QRect& ARect, const TImage32* APicture) {
  TCvbsSkinData* d = nullptr;
  const TControleSkin* c = nullptr;
  if (ARect.isEmpty() || !SectionDe(AWidget, ASection, d, c)) return false;
  const TRectSkin* p = c->Rect(ACle);
  // A missing key is an ordinary answer, not an error: the scroll bar relies on it to fall back
  // from the active thumb to the plain one.
  if (p == nullptr) return false;
  const TImage32 LImage = APicture ? *APicture : ImageOpaqueSkin(d->Modele(), *c);
  // Must precede the copy below, which reads the picture at every pixel of the rectangle.
  if (!DansImage(*p, LImage)) return false;
  TImage32 LPartie(p->Largeur(), p->Hauteur());
  for (int32_t y = 0; y < p->Hauteur(); ++y)
    for (int32_t x = 0; x < p->Largeur(); ++x)
      LPartie.Pixel(x, y) = LImage.Pixel(p->Left + x, p->Top + y);
  TBitmap LBitmap(LPartie);
  // Magenta shows through when the section names no colour of its own.
  LBitmap.SetTransparent(true);
  LBitmap.SetTransparentColor(c->AvecCouleurTransparente ? c->CouleurTransparente : clFuchsia);
  // Drawing into a rectangle, not at a point, is what scales the part: a progress picture 10 wide
  // fills 97 pixels without anchors.
  APeintre.drawImage(ARect, LBitmap.ImagePourDessin());
  return true;
}

CvStyle* StyleConsole() {
  // The QPointer goes null when the application object deletes the style, so a later call makes a
  // new one instead of returning a dead pointer. Call this once the application exists: qApp is
  // the parent, and a null one would leave the style without an owner.
  static QPointer<CvStyle> LStyle;
  if (!LStyle) {
    LStyle = new CvStyle();
    LStyle->setParent(qApp);
  }
  return LStyle;
}

}  // namespace tessaron

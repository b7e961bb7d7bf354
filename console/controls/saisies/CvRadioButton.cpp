/*
 * Keeps a radio button exclusive within its parent and group, sizes it to its caption and paints
 * it. Changed does the group work by walking the parent's children, so a button with no parent
 * unchecks nothing. Resize and Peindre measure the caption with the same width formula, and the
 * two must stay in step or the drawn caption and focus frame no longer fit the automatic size.
 */
#include "console/controls/saisies/CvRadioButton.h"

#include <QApplication>
#include <algorithm>
#include <typeinfo>

#include "console/controls/dessin/Graphiques.h"

namespace tessaron {

TCvCustomRadioButton::TCvCustomRadioButton(QWidget* AParent) : TCvCustomCBRB(AParent) {
  SetDoubleClics(true);
  FSuiviFocus = QObject::connect(
      qApp, &QApplication::focusChanged, this,
      [this](QWidget* AAncien, QWidget* ANouveau) { FocusChange(AAncien, ANouveau); });
}

TCvCustomRadioButton::~TCvCustomRadioButton() {
  // Qt would drop the link only in QObject's own destructor, when this class's part is already
  // gone and FocusChange could no longer run on it.
  QObject::disconnect(FSuiviFocus);
}

void TCvCustomRadioButton::FocusChange(QWidget* AAncien, QWidget* ANouveau) {
  // AAncien is null when the focus comes from outside the application, so returning to the window
  // does not click the button.
  if (ANouveau != this || AAncien == nullptr || AAncien == this || Destroying()) return;
  // The exact type is compared: a button of a derived class losing the focus does not trigger the
  // click.
  if (typeid(*AAncien) == typeid(TCvCustomRadioButton)) Click();
}

void TCvCustomRadioButton::Changed() {
  if (!Checked()) return;
  SetTabStop(true);
  if (QWidget* LParent = parentWidget()) {
    for (QObject* LObjet : LParent->children()) {
      auto* LAutre = dynamic_cast<TCvCustomRadioButton*>(LObjet);
      if (LAutre == nullptr || LAutre == this || LAutre->FGroupeIndex != FGroupeIndex) continue;
      LAutre->SetChecked(false);
      LAutre->SetTabStop(false);
    }
  }
  // Fired last, so the handler finds the group already settled.
  if (!EnChargement() && OnClick) OnClick(this);
}

void TCvCustomRadioButton::Toggle() {
  if (!Checked()) SetChecked(true);
  update();
}

void TCvCustomRadioButton::Resize() {
  if (AutoSize() && TailleAutomatiquePossible()) {
    TBitmap LMesure(1, 1);
    TCanvas& c = LMesure.Canvas();
    c.Font() = Font();
    const TTexteMesure m = MesurerTexte(c, width() - KTailleCercle - 12);
    // A caption 60 wide and 13 high gives 60 + 11 + 12 = 83 by max(15, 11) + 4 = 19.
    resize(m.Largeur + KTailleCercle + 12, std::max(m.Hauteur + 2, KTailleCercle) + 4);
  }
  TCvCustomCBRB::Resize();
}

void TCvCustomRadioButton::Peindre(TBitmap& ABitmap) {
  // The dot's margin inside the circle is e = (11 - 5) / 2 = 3 pixels on each side.
  constexpr int32_t c = KTailleCercle, d = KTaillePoint, e = (c - d) / 2;
  TCanvas& LCanvas = ABitmap.Canvas();
  LCanvas.Font() = Font();
  const int32_t W = width(), H = height();
  const bool LActif = isEnabled();
  const bool LDroite = DroiteAGauche();
  const TTexteMesure m = MesurerTexte(LCanvas, W - c - 12);
  const int32_t y0 = (m.HauteurW + 6 - c) / 2;
  const int32_t LLargeurAuto = m.Largeur + c + 12;
  const int32_t LHauteurAuto = std::max(m.Hauteur + 2, c) + 4;

  DessinerFond(ABitmap);

  // The circle: filled while pressed or when enabled, only its outline when
  // disabled.
  const int32_t x0 = LDroite ? W - c - 1 : 1;
  LCanvas.Pen() = {LActif ? FCouleurCadre : FCouleurDesactive, 1, psSolid};
  if (Presse())
    LCanvas.Brush() = {CouleurFondPresse(), bsSolid};
  else if (LActif)
    LCanvas.Brush() = {FCouleurFond, bsSolid};
  else
    LCanvas.Brush() = {clWhite, bsClear};
  LCanvas.Ellipse({x0, y0, x0 + c, y0 + c});

  if (State() == cbChecked) {
    const TColor LCouleur = LActif ? CouleurMarque() : FCouleurDesactive;
    LCanvas.Brush() = {LCouleur, bsSolid};
    // Right to left, the dot keeps the circle's outline colour.
    if (!LDroite) LCanvas.Pen().Color = LCouleur;
    LCanvas.Ellipse({x0 + e, y0 + e, x0 + e + d, y0 + e + d});
  }

  TColor LCouleurTexte = Font().Color;
  if (!LActif) LCouleurTexte = LDroite ? FCouleurDesactive : FCouleurCadre;
  const TRect LTexte = LDroite ? TRect{6, 0, W - c - 6, H - 1} : TRect{c + 6, 0, W - 6, H - 1};
  DessinerLegende(LCanvas, LTexte, m.Hauteur, LCouleurTexte, LDroite);

  if (FocusVisible()) {
    const int32_t LEtendue = std::min(LLargeurAuto, W);
    if (LDroite)
      DessinerFocus(ABitmap, W - LEtendue + 5, W, LHauteurAuto);
    else
      DessinerFocus(ABitmap, 0, LEtendue - 5, LHauteurAuto);
  }
}

}  // namespace tessaron

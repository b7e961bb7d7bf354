/*
 * Draws a panel with an optional background and a centred one-line caption, then has the inherited
 * rounding code finish the shape and border. Setters store a value and ask for a repaint, except
 * the border width, which realigns the children instead. The window region is only flagged as
 * stale, at creation and on each resize, and is dealt with when painting.
 */
#include "console/controls/formes/CvPanelArrondi.h"

#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/modeles/JeuxCouleurs.h"

namespace tessaron {

void TCvCustomPanelArrondi::ChangerEchelle(int32_t AM, int32_t AD) {
  EchelonnerPolice(FFont, AM, AD);
  update();
}

TCvCustomPanelArrondi::TCvCustomPanelArrondi(QWidget* AParent)
    : QWidget(AParent), TConteneurAligne(this), TArrondissableParDelegation(this) {
  FFont.Name = u"Arial";
  FFont.SetSize(8);
  FFont.Color = clBlack;
  SetRayonCourbure(8);
  SetCoinsArrondis({akBasGauche, akHautDroit, akBasDroit});
  SetParentRayonCourbure(true);
  SetParentCoinsArrondis(true);
  SetBordure(false);
  SetLargeurBordure(1);
  const TColor LMoyen1 = JeuCouleursSouris().CouleurMoyen1;
  // Both states get the same colour, so the border looks the same active or not.
  Arrondi().CouleurBordure()->SetCouleurActive(LMoyen1);
  Arrondi().CouleurBordure()->SetCouleurInactive(LMoyen1);
  SetMAJRegion(true);
}

TCvCustomPanelArrondi::~TCvCustomPanelArrondi() {
  MarquerDestruction();
}

void TCvCustomPanelArrondi::SetCaption(UStringView ACaption) {
  FCaption = UString(ACaption);
  update();
}

void TCvCustomPanelArrondi::SetColor(TColor AColor) {
  FColor = AColor;
  // A colour of its own detaches the panel from its parent's; SetParentColor(true) attaches it
  // again and keeps FColor for later.
  FParentColor = false;
  update();
}

void TCvCustomPanelArrondi::SetParentColor(bool AValeur) {
  FParentColor = AValeur;
  update();
}

void TCvCustomPanelArrondi::SetBorderWidth(int32_t AValeur) {
  if (AValeur == FBorderWidth) return;
  FBorderWidth = AValeur;
  Realign();
}

void TCvCustomPanelArrondi::AdjustClientRect(TRect& ARect) {
  // Each side moves in by the width: with 3, a 200 x 100 area becomes (3, 3, 197, 97).
  ARect = ARect.Inflate(-FBorderWidth, -FBorderWidth);
}

bool TCvCustomPanelArrondi::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == IArrondissable::IID) {
    *ASortie = static_cast<IArrondissable*>(this);
    return true;
  }
  // Other identifiers are left to the base class.
  return TComposantInterfacable::ChercherInterface(AGuid, ASortie);
}

void TCvCustomPanelArrondi::paintEvent(QPaintEvent*) {
  AvantPeinture();
  TCanvas LCanvas(this);
  const TRect LClient = Bounds(0, 0, width(), height());
  // With the parent's colour nothing is filled, and the parent's background shows through.
  if (!FParentColor) {
    LCanvas.Brush().Color = FColor;
    LCanvas.FillRect(LClient);
  }
  if (!FCaption.empty()) {
    LCanvas.Font() = FFont;
    LCanvas.Brush().Style = bsClear;
    TRect LTexte = LClient;
    LCanvas.DrawText(FCaption, LTexte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Back to solid, since the same canvas goes on to the rounding step, which comes last to draw
    // over background and caption.
    LCanvas.Brush().Style = bsSolid;
  }
  AppliquerArrondis(true, &LCanvas, FRegionFenetre, LClient, true);
}

void TCvCustomPanelArrondi::resizeEvent(QResizeEvent* AEvenement) {
  SetMAJRegion(true);
  QWidget::resizeEvent(AEvenement);
}

}  // namespace tessaron

// The skinnable wait screens and their creation.
#include "console/controls/messages/CvFichePatience.h"

#include <QLabel>
#include <QPixmap>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/messages/CvGaugeInfinie.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// Builds the console's wait screen: a rounded, coloured form whose gauge, progress bar and button
// come from overridden creation methods, and whose colours follow the skin data. The constructors
// only keep the skin data; Initialiser runs the base's initialisation, sets the logo and then
// hands that data over. TCvSkinPatience registers its handler ahead of these steps and turns each
// skin data into a background and a border colour. CreerPatience returns the finished screen as a
// counted IProgression.
TS_RESOURCESTRING(RS_PatienceTraitementEnCours, u"Traitement en cours...");
TS_RESOURCESTRING(RS_PatienceInterrompre, u"&Interrompre");

namespace {

TFont PoliceControlesPatience() {
  TFont f;
  f.Name = u"Arial";
  f.SetHeight(14);
  f.Color = clWindowText;
  return f;
}

}  // namespace

TCvCustomPatienceSkinnable::TCvCustomPatienceSkinnable(QWidget* AOwner)
    : TCvCustomPatienceSkinnable(AOwner, Charger(RS_PatienceTraitementEnCours), {CvPOInfinie},
                                 nullptr) {}

TCvCustomPatienceSkinnable::TCvCustomPatienceSkinnable(QWidget* AOwner, TCvPatienceOptions AOptions,
                                                       TCvbsSkinData* ASkinData)
    : TCvCustomPatienceSkinnable(AOwner, Charger(RS_PatienceTraitementEnCours), AOptions,
                                 ASkinData) {}

// The other constructors end here. ASkinData is stored as a plain pointer and may be nil; it must
// still be valid when Initialiser reads it.
TCvCustomPatienceSkinnable::TCvCustomPatienceSkinnable(QWidget* AOwner, UStringView ACaption,
                                                       TCvPatienceOptions AOptions,
                                                       TCvbsSkinData* ASkinData)
    : TCvMerePatience(AOwner, ACaption, AOptions),
      TSkinnableDelegue(this),
      TArrondissableParDelegation(this),
      FSkinDataInitiale(ASkinData) {}

void TCvCustomPatienceSkinnable::SetColor(TColor AValeur) {
  FColor = AValeur;
  update();
}

void TCvCustomPatienceSkinnable::PreparerForme() {
  TCvCustomArrondi& a = Arrondi();
  a.SetParentRayonCourbure(false);
  a.SetParentCoinsArrondis(false);
  a.SetRayonCourbure(8);
  a.SetMAJRegion(true);
  a.SetBordure(true);
  a.SetLargeurBordure(2);
  const TJeuxCouleurs LSouris = JeuCouleursSouris();
  // Border and background start from the dark and light colours of the same set; they are what
  // shows when no skin data replaces them.
  a.CouleurBordure()->SetCouleurActive(LSouris.CouleurFoncee);
  setMinimumSize(416, 96);
  // Written directly, without the repaint that SetColor asks for.
  FColor = LSouris.CouleurClaire;
}

void TCvCustomPatienceSkinnable::Initialiser(UStringView ACaption, TCvPatienceOptions AOptions) {
  TCvMerePatience::Initialiser(ACaption, AOptions);
  const std::unique_ptr<TCvPngImage> LLogo =
      ChargerGraphique<TCvPngImage>(u"LogoCorvaFairePatienter");
  // The pixmap holds its own pixels, so LLogo can be freed at the end of this method.
  Image()->setPixmap(QPixmap::fromImage(LLogo->ImagePourDessin()));
  // Last, once the base has finished its initialisation. With nil nothing is handed over and the
  // present colours stay.
  if (FSkinDataInitiale) CvSkinInformations().SetCvSkinData(FSkinDataInitiale);
}

TCvJaugeProgression* TCvCustomPatienceSkinnable::CreerBarreProgression(QWidget* AParent,
                                                                       TCvPatienceOptions) {
  auto* b = new TCvJaugeProgression(AParent);
  // Same height as the endless gauge below, 16 pixels.
  b->resize(b->width(), 16);
  b->SetShowProgressText(false);
  b->SetShowPercent(false);
  b->SetCvCouleur(0x33FF33);
  return b;
}

TCvGaugeInfinie* TCvCustomPatienceSkinnable::CreerGaugeInfinie(QWidget* AParent) {
  auto* g = new TCvGaugeInfinie(AParent);
  // Replaces the height the gauge took in its constructor, 17 or its picture's + 4. At 16,
  // Demarrer computes squares of 12 pixels.
  g->resize(g->width(), 16);
  // Showing the screen does not start the gauge: it stays still until Demarrer is called.
  g->SetStartAuto(false);
  g->SetCouleurFond(clWhite);
  g->SetNbImage(3);
  // The gauge is red from its constructor, so this line already recolours a picture if there is
  // one, and SetCouleur(clRed) below returns at once.
  g->SetChangeCouleurPicture(true);
  g->SetCouleur(clRed);
  return g;
}

TCvbsSkinButton* TCvCustomPatienceSkinnable::CreerBoutonInterrompre(QWidget* AParent) {
  auto* b = new TCvbsSkinButton(AParent);
  b->SetFont(PoliceControlesPatience());
  b->SetCanFocused(true);
  b->SetDown(false);
  b->SetGroupIndex(0);
  b->SetNumGlyphs(1);
  b->SetSpacing(0);
  b->SetCharteGraphique(true);
  b->SetGroupeAlignement(taRightJustify);
  b->SetGroupeAlignementIndex(-1);
  b->SetCaption(Charger(RS_PatienceInterrompre));
  b->resize(b->width(), 25);
  return b;
}

// Each interface base sits at its own address inside the object, so the cast must come before the
// pointer is stored as void*. Identifiers not known here go on to the base.
bool TCvCustomPatienceSkinnable::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == ISkinnable::IID)
    *ASortie = static_cast<ISkinnable*>(this);
  else if (AGuid == IArrondissable::IID)
    *ASortie = static_cast<IArrondissable*>(this);
  else
    return TCvMerePatience::ChercherInterface(AGuid, ASortie);
  return true;
}

void TCvCustomPatienceSkinnable::paintEvent(QPaintEvent*) {
  TCanvas c(this);
  c.Brush().Color = FColor;
  // The fill covers the whole rectangle, so it has to come before the rounded outline, which it
  // would otherwise paint over.
  c.FillRect({0, 0, width(), height()});
  AppliquerArrondis(true, &c, FRegion, {0, 0, width(), height()}, true);
}

void TCvCustomPatienceSkinnable::resizeEvent(QResizeEvent* AEvenement) {
  // The region depends on the size: it is marked for update so that the next paint does not reuse
  // the old outline.
  SetMAJRegion(true);
  TCvMerePatience::resizeEvent(AEvenement);
}

void TCvSkinPatience::Initialiser(UStringView ACaption, TCvPatienceOptions AOptions) {
  // The handler first: the skin data given at the end applies at once.
  CvSkinInformations().SetOnInitialiseSkinData(
      [this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
  TCvCustomPatienceSkinnable::Initialiser(ACaption, AOptions);
}

void TCvSkinPatience::InitSkinData(TCvbsSkinData* ASkinData) {
  // Nil skin data leaves the last colours in place.
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  SetColor(j.CouleurLight);
  Arrondi().CouleurBordure()->SetCouleurActive(j.CouleurFoncee);
  // SetColor has asked for a repaint before the border changed; this one covers the border, and Qt
  // merges the two into one paint.
  update();
}

IPtr<IProgression> CreerPatience(QWidget* AOwner, UStringView ACaption, TCvPatienceOptions AOptions,
                                 TCvbsSkinData* ASkinData) {
  return IPtr<IProgression>(CreerComposant<TCvSkinPatience>(AOwner, ACaption, AOptions, ASkinData));
}

IPtr<IProgression> CreerPatience(QWidget* AOwner, TCvPatienceOptions AOptions,
                                 TCvbsSkinData* ASkinData) {
  return CreerPatience(AOwner, Charger(RS_PatienceTraitementEnCours), AOptions, ASkinData);
}

}  // namespace tessaron

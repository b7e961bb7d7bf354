// The endless gauge and its animation on the main thread.
#include "console/controls/messages/CvGaugeInfinie.h"

#include <QTimer>
#include <algorithm>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/modeles/BitmapChangeColor.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/modeles/UtilitairesCouleur.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "foundation/systeme/ChangementDeLangue.h"

namespace tessaron {

namespace {

// Slides a group of squares, or a strip of picture copies, across an off-screen bitmap that
// painting lays inside a still bar. Demarrer fixes the square size and starts the timer; each tick
// runs PasAnimation, which moves the group, redraws FImageAnimation and asks for a repaint;
// Arreter drops that image. FStrip is derived from FPicture and must be rebuilt whenever the
// picture, its colours or the number of copies change. With StartAuto, show and hide events start
// and stop the run.
constexpr int32_t KIntervalleAnimation = 10;  // ms

// The picture ANom of the language module or of the program, nil when
// neither has it.
std::unique_ptr<TCvPngImage> ImageNommee(UStringView ANom) {
  auto r = std::make_unique<TCvPngImage>();
  try {
    // The language module comes first, so its picture wins over the program's of the same name.
    // LModule is held while its bytes are read.
    const IPtr<TModuleLangue> LModule = ModuleDeRessourcesAttache();
    if (const std::string* LOctets = LModule ? LModule->Image(ANom) : nullptr) {
      r->LireOctets(reinterpret_cast<const uint8_t*>(LOctets->data()), LOctets->size());
      return r;
    }
    if (const TRessourceNommee* LRessource = TRessourcesNommees::Trouver(ANom)) {
      r->LireOctets(LRessource->Octets, LRessource->Taille);
      return r;
    }
  } catch (const Exception&) {
    // A damaged picture is a missing one.
  }
  return nullptr;
}

}  // namespace

// FNbImage is declared before FPosition, so it already holds 3 when the position is computed: 2 -
// 2 * 3 = -4.
TCvGaugeInfinie::TCvGaugeInfinie(QWidget* AParent)
    : QWidget(AParent),
      TArrondissableParDelegation(this),
      FTimer(new QTimer(this)),
      FCouleur(clRed),
      FCouleurFond(clWhite),
      FPicture(std::make_unique<TBitmap>()),
      // The first run starts as if the squares had no width yet.
      FPosition(2 - 2 * FNbImage) {
  FTimer->setInterval(KIntervalleAnimation);
  QObject::connect(FTimer, &QTimer::timeout, this, [this] { PasAnimation(); });
  TCvCustomArrondi& LArrondi = Arrondi();
  LArrondi.SetParentRayonCourbure(false);
  LArrondi.SetParentCoinsArrondis(false);
  LArrondi.SetRayonCourbure(2);
  LArrondi.SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  LArrondi.SetBordure(false);
  LArrondi.SetMAJRegion(true);
  resize(100, 17);
  FPicture->SetTransparent(true);
  FPicture->SetTransparentColor(clFuchsia);
  if (const std::unique_ptr<TCvPngImage> LImage = ImageNommee(u"ImageJaugeInfinie")) {
    LImage->InitTransparentBitmap(*FPicture, clFuchsia);
    PictureChange();
  }
}

TCvGaugeInfinie::~TCvGaugeInfinie() {
  // The timer is a child object, deleted by QWidget's destructor after the gauge's own members are
  // gone, so it is stopped first.
  FTimer->stop();
}

TColor TCvGaugeInfinie::TransparentColor() const {
  return clFuchsia;
}

bool TCvGaugeInfinie::EnMarche() const {
  return FTimer->isActive();
}

void TCvGaugeInfinie::Demarrer() {
  // The size is read here only: a resize during a run changes the squares at the next Demarrer. A
  // height of 17 gives 13; a height of 4 or less gives nothing to draw, and the steps then only
  // advance the position.
  FHauteurCarre = height() - 4;
  FLargeurCarre = height() - 4;
  FTimer->start();
}

void TCvGaugeInfinie::Arreter() {
  FTimer->stop();
  // The next run starts with the group at the left inside the bar, not hidden before it as after a
  // wrap.
  FPosition = 2;
  FImageAnimation.reset();
  update();
}

void TCvGaugeInfinie::PasAnimation() {
  ++FPosition;
  // The inside of the bar leaves 2 pixels on each side, matching the (2, 2) where PeindreDans
  // draws this image.
  const int32_t LLargeur = width() - 4;
  if (LLargeur > 0 && FHauteurCarre > 0) {
    auto LImage = std::make_unique<TBitmap>(LLargeur, FHauteurCarre);
    TCanvas& c = LImage->Canvas();
    c.Brush() = {FCouleurFond, bsSolid};
    c.FillRect({0, 0, LLargeur, FHauteurCarre});
    if (FPicture->Empty()) {
      c.Brush().Color = FCouleur;
      for (int32_t k = 0; k < FNbImage; ++k) {
        // With squares of 12 at position 2, x is 2, 16 and 30. Squares partly or wholly outside
        // the bitmap are clipped.
        const int32_t x = k * (FLargeurCarre + 2) + FPosition;
        c.FillRect({x, 0, x + FLargeurCarre, FHauteurCarre});
      }
    } else if (FStrip) {
      c.Draw(FPosition, 0, *FStrip);
    }
    FImageAnimation = std::move(LImage);
    update();
  }
  // Past the right edge the group goes back to the left of the bar. With width 100 and three
  // squares of 13, position 98 becomes 2 - 3 * 15 = -43: the last square then ends at x = 0, and
  // the next step brings in its first pixel.
  if (FPosition >= width() - 2) FPosition = 2 - FNbImage * (FLargeurCarre + 2);
}

void TCvGaugeInfinie::SetCouleur(TColor AValeur) {
  if (AValeur == FCouleur) return;
  FCouleur = AValeur;
  // Squares need nothing more, since each step reads FCouleur.
  if (FChangeCouleurPicture && !FPicture->Empty()) Recolorer();
}

void TCvGaugeInfinie::SetCouleurFond(TColor AValeur) {
  FCouleurFond = AValeur;
  update();
}

void TCvGaugeInfinie::SetNbImage(int32_t AValeur) {
  // At least one copy, which also keeps the strip's width, computed from this count, from falling
  // below the picture's.
  AValeur = std::max(1, AValeur);
  if (AValeur == FNbImage) return;
  FNbImage = AValeur;
  if (FStrip) ReconstruireStrip();
}

void TCvGaugeInfinie::SetChangeCouleurPicture(bool AValeur) {
  if (AValeur == FChangeCouleurPicture) return;
  FChangeCouleurPicture = AValeur;
  if (!FPicture->Empty()) Recolorer();
}

void TCvGaugeInfinie::SetPicture(const TGraphic* AGraphique) {
  if (AGraphique == nullptr || AGraphique->Empty()) {
    // An emptied picture makes PictureChange drop the strip, and the steps draw squares again.
    FPicture->SetSize(0, 0);
  } else if (const auto* LPng = dynamic_cast<const TCvPngImage*>(AGraphique)) {
    LPng->InitTransparentBitmap(*FPicture, clFuchsia);
  } else {
    FPicture->Assign(*AGraphique);
  }
  // Applied after all three cases, so the transparency is the same however the picture came in.
  FPicture->SetTransparent(true);
  FPicture->SetTransparentColor(clFuchsia);
  PictureChange();
}

void TCvGaugeInfinie::PictureChange() {
  if (FPicture->Empty()) {
    FStrip.reset();
    return;
  }
  // Two pixels above and below the picture, the same margin the steps use.
  resize(width(), FPicture->Height() + 4);
  if (!FStrip) {
    FStrip = std::make_unique<TBitmap>();
    FStrip->SetTransparent(true);
    FStrip->SetTransparentColor(clFuchsia);
  }
  ReconstruireStrip();
}

void TCvGaugeInfinie::ReconstruireStrip() {
  const int32_t LLargeur = FPicture->Width();
  const int32_t LHauteur = FPicture->Height();
  // No gap after the last copy: three pictures of width 10 give 3 * 12 - 2 = 34, with copies at 0,
  // 12 and 24. FStrip must exist, which the callers ensure.
  FStrip->SetSize(FNbImage * (LLargeur + 2) - 2, LHauteur);
  TCanvas& c = FStrip->Canvas();
  // The gaps take the strip's transparent colour, so the bar's background shows between the
  // copies.
  c.Brush() = {clFuchsia, bsSolid};
  c.FillRect({0, 0, FStrip->Width(), LHauteur});
  for (int32_t k = 0; k < FNbImage; ++k) c.Draw(k * (LLargeur + 2), 0, *FPicture);
}

void TCvGaugeInfinie::Recolorer() {
  const TColor LDominante = TUtilitairesCouleur::CouleurDominante(
      FPicture->Pixels(), FPicture->Width(), FPicture->Height());
  if (LDominante == FCouleur) return;
  TBitmapChangeColor LChangement;
  LChangement.SetChangeSeulementCouleursDuJeuDeCouleur(true);
  LChangement.SetIgnoreNiveauxGris(false);
  LChangement.AjouterCouleursEnCorrespondance(LDominante, FCouleur);
  // Changes FPicture in place: the former colours are not kept, and a later recolouring starts
  // from this result. The strip holds copies of the old pixels, hence the rebuild.
  LChangement.ChangeImage(FPicture->Pixels(), FPicture->Width(), FPicture->Height());
  if (FStrip) ReconstruireStrip();
}

void TCvGaugeInfinie::PeindreDans(TBitmap& ABitmap) {
  ABitmap.SetSize(width(), height());
  TCanvas& c = ABitmap.Canvas();
  const TColor LCadre = JeuCouleursSouris().CouleurMoyen2;
  c.Pen() = {LCadre, 1, psSolid};
  c.Brush() = {FCouleurFond, bsSolid};
  c.Rectangle({0, 0, width(), height()});
  // One more frame-coloured pixel inside each corner, to go with the rounded outline.
  for (const auto& [x, y] :
       {std::pair{1, 1}, {1, height() - 2}, {width() - 2, 1}, {width() - 2, height() - 2}})
    c.SetPixel(x, y, LCadre);
  // Between Demarrer and the first step there is no image yet, and the still bar shows.
  if (EnMarche() && FImageAnimation) c.Draw(2, 2, *FImageAnimation);
}

void TCvGaugeInfinie::paintEvent(QPaintEvent*) {
  TRegionArrondi LRegion;
  AppliquerArrondis(true, nullptr, LRegion, {0, 0, width(), height()}, true);
  TBitmap LImage;
  PeindreDans(LImage);
  TCanvas LCanvas(this);
  LCanvas.Draw(0, 0, LImage);
}

void TCvGaugeInfinie::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  SetMAJRegion(true);
}

void TCvGaugeInfinie::showEvent(QShowEvent* AEvenement) {
  QWidget::showEvent(AEvenement);
  SuivreAffichage();
}

void TCvGaugeInfinie::hideEvent(QHideEvent* AEvenement) {
  QWidget::hideEvent(AEvenement);
  SuivreAffichage();
}

void TCvGaugeInfinie::SuivreAffichage() {
  // Without StartAuto, showing or hiding neither starts nor stops the gauge.
  if (!FStartAuto) return;
  if (isVisible())
    Demarrer();
  else
    Arreter();
}

bool TCvGaugeInfinie::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == IArrondissable::IID) {
    *ASortie = static_cast<IArrondissable*>(this);
    return true;
  }
  return TComposantInterfacable::ChercherInterface(AGuid, ASortie);
}

}  // namespace tessaron

/*
 * Keeps the rounding settings of one widget and draws its border as four filled bands. A change of
 * radius, corners or border marks the region as out of date and asks for a repaint; the region is
 * computed later, in AppliquerArrondis, into storage that the caller owns. Radius and corners also
 * travel along the widget tree: up to the nearest rounded ancestor to read or compare a value, and
 * down to the descendants still linked to their parent. While the widget is loading, links are
 * neither cut nor followed upwards.
 */
#include "console/controls/formes/CvArrondi.h"

#include <QWidget>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/CvControle.h"
#include "console/controls/modeles/JeuxCouleurs.h"

namespace tessaron {

IPtr<IArrondissable> ArrondissableDe(QWidget* AControle) {
  // The cast goes sideways, from QWidget to the IInterface base of the same object, so it is
  // settled by the object's real class; a plain Qt widget gives null here.
  return Supports<IArrondissable>(dynamic_cast<IInterface*>(AControle));
}

namespace {

IPtr<IArrondissable> AncetreArrondissable(QWidget* AControl) {
  for (QWidget* LParent = AControl->parentWidget(); LParent; LParent = LParent->parentWidget())
    if (auto LArrondissable = ArrondissableDe(LParent)) return LArrondissable;
  return nullptr;
}

// Hands AValeur down to the rounded descendants that take it from their
// parent; below a rounded one that does not, nothing is visited.
template <class FPrend, class FDonne>
void TransmettreAuxEnfants(QWidget* AControl, FPrend APrend, FDonne ADonne) {
  for (QObject* LObjet : AControl->children()) {
    auto* LEnfant = qobject_cast<QWidget*>(LObjet);
    if (LEnfant == nullptr) continue;
    // A rounded child gets the value through its own setter, which carries it on to its own
    // descendants; entering it here as well would visit them twice.
    if (auto LArrondissable = ArrondissableDe(LEnfant)) {
      if (APrend(*LArrondissable)) ADonne(*LArrondissable);
      continue;
    }
    TransmettreAuxEnfants(LEnfant, APrend, ADonne);
  }
}

}  // namespace

TCvCustomArrondi::TCvCustomArrondi(QWidget* AParent)
    : FCouleurBordure(std::make_unique<TCvCouleurActive>(AParent)), FParent(AParent) {
  const TColor LMoyen1 = JeuCouleursSouris().CouleurMoyen1;
  FCouleurBordure->SetCouleurActive(LMoyen1);
  FCouleurBordure->SetCouleurInactive(LMoyen1);
}

TCvCustomArrondi::~TCvCustomArrondi() {
  FParent = nullptr;
}

bool TCvCustomArrondi::EnChargement() const {
  auto* LComposant = dynamic_cast<TComposantConstruit*>(FParent);
  return LComposant && LComposant->Loading();
}

void TCvCustomArrondi::Invalider() {
  if (FParent) FParent->update();
}

void TCvCustomArrondi::SetRayonCourbure(int32_t ARayonCourbure) {
  if (ARayonCourbure == FRayonCourbure) return;
  if (FParentRayonCourbure && !EnChargement()) {
    auto LAncetre = AncetreArrondissable(FParent);
    if (!LAncetre || LAncetre->GetRayonCourbure() != ARayonCourbure) FParentRayonCourbure = false;
  }
  // Stored before the walk down, because a linked child compares the value it is handed with this
  // one. Going from 8 to 12, the child finds 12 here and stays linked; if 8 were still stored, it
  // would cut its link.
  FRayonCourbure = ARayonCourbure;
  TransmettreAuxEnfants(
      FParent, [](IArrondissable& A) { return A.GetParentRayonCourbure(); },
      [ARayonCourbure](IArrondissable& A) { A.SetRayonCourbure(ARayonCourbure); });
  FMAJregion = true;
  Invalider();
}

void TCvCustomArrondi::SetParentRayonCourbure(bool AValeur) {
  FParentRayonCourbure = AValeur;
  // Dropping the link keeps the present radius, and so does a missing rounded ancestor: the flag
  // is set but nothing else changes.
  if (!AValeur || EnChargement()) return;
  if (auto LAncetre = AncetreArrondissable(FParent)) {
    FRayonCourbure = LAncetre->GetRayonCourbure();
    FMAJregion = true;
    Invalider();
  }
}

void TCvCustomArrondi::SetCoinsArrondis(TCoinsArrondis ACoinsArrondis) {
  if (ACoinsArrondis == FCoinsArrondis) return;
  if (FParentCoinsArrondis && !EnChargement()) {
    auto LAncetre = AncetreArrondissable(FParent);
    // With no rounded ancestor the link for the corners is kept, whereas SetRayonCourbure cuts the
    // one for the radius.
    if (LAncetre && LAncetre->GetCoinsArrondis() != ACoinsArrondis) FParentCoinsArrondis = false;
  }
  FCoinsArrondis = ACoinsArrondis;
  TransmettreAuxEnfants(
      FParent, [](IArrondissable& A) { return A.GetParentCoinsArrondis(); },
      [ACoinsArrondis](IArrondissable& A) { A.SetCoinsArrondis(ACoinsArrondis); });
  FMAJregion = true;
  Invalider();
}

void TCvCustomArrondi::SetParentCoinsArrondis(bool AValeur) {
  FParentCoinsArrondis = AValeur;
  if (!AValeur || EnChargement()) return;
  if (auto LAncetre = AncetreArrondissable(FParent)) {
    FCoinsArrondis = LAncetre->GetCoinsArrondis();
    FMAJregion = true;
    Invalider();
  }
}

void TCvCustomArrondi::SetBordure(bool AValeur) {
  if (AValeur == FBordure) return;
  FBordure = AValeur;
  FMAJregion = true;
  Invalider();
}

void TCvCustomArrondi::SetLargeurBordure(uint32_t AValeur) {
  if (AValeur == FLargeurBordure) return;
  FLargeurBordure = AValeur;
  FMAJregion = true;
  Invalider();
}

void TCvCustomArrondi::SetCouleurBordure(TCvCouleurActive* ACouleur) {
  (void)ACouleur;
  Invalider();
}

void TCvCustomArrondi::InvalidateNC() {
  Invalider();
}

void TCvCustomArrondi::CalculerRegion(TRegionArrondi& Aregion, const TRect& ARect,
                                      int32_t ARayonCourbure, TCoinsArrondis ACoinsArrondis) {
  (void)ARayonCourbure;
  (void)ACoinsArrondis;
  Aregion = ARect;
}

void TCvCustomArrondi::FrameRegion(TCanvas* ACanvas, const TRect& ARegion) {
  if (ACanvas == nullptr) return;
  // The cap at the longer side keeps a very large width within int32_t. For width 2 on {0, 0, 100,
  // 50} the bands are rows 0-1 and 48-49, then columns 0-1 and 98-99.
  const int32_t L = int32_t(
      std::min<uint32_t>(FLargeurBordure, uint32_t(std::max(ARegion.Width(), ARegion.Height()))));
  const TRect& R = ARegion;
  ACanvas->FillRect({R.Left, R.Top, R.Right, std::min(R.Bottom, R.Top + L)});
  ACanvas->FillRect({R.Left, std::max(R.Top, R.Bottom - L), R.Right, R.Bottom});
  ACanvas->FillRect({R.Left, R.Top, std::min(R.Right, R.Left + L), R.Bottom});
  ACanvas->FillRect({std::max(R.Left, R.Right - L), R.Top, R.Right, R.Bottom});
}

void TCvCustomArrondi::AppliquerArrondis(bool APourContour, TCanvas* ACanvas,
                                         TRegionArrondi& Aregion, const TRect& ARect, bool APaint) {
  (void)APaint;  // one drawing surface here: the canvas given
  if (FParent == nullptr) return;
  TBrush LBrosse;
  if (ACanvas) {
    LBrosse = ACanvas->Brush();
    ACanvas->Brush().Style = bsSolid;
    ACanvas->Brush().Color =
        FCouleurBordure ? FCouleurBordure->GetCouleur(FParent->isEnabled()) : 0;
  }
  const bool LBordure = FBordure && FLargeurBordure != 0;
  if (APourContour) {
    if (FMAJregion) {
      // Computed only while the flag is set, so the caller must keep Aregion between calls and set
      // the flag again when ARect changes.
      CalculerRegion(Aregion, ARect, FRayonCourbure, FCoinsArrondis);
      FMAJregion = false;
    }
    if (LBordure && Aregion) FrameRegion(ACanvas, *Aregion);
  } else if (LBordure) {
    // Without a border this branch is not entered: the region stays uncomputed and the flag stays
    // set for a later call.
    if (FMAJregion) {
      CalculerRegion(Aregion, ARect, FRayonCourbure, FCoinsArrondis);
      FMAJregion = false;
    }
    FrameRegion(ACanvas, *Aregion);
  }
  // The canvas gets back the brush it came with, since style and colour were replaced above for
  // the border.
  if (ACanvas) ACanvas->Brush() = LBrosse;
}

}  // namespace tessaron

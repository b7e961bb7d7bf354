// The order of a tree control's ordered siblings (OrdresNodeTreeControl.h).
#include "foundation/noyau/OrdresNodeTreeControl.h"

#include <algorithm>

#include "foundation/noyau/Exceptions.h"

namespace tessaron {

namespace {

// The bound is the caller's count, so an order of length zero refuses every position; GetElement
// and SetElement call this before indexing FListe, whose operator[] checks nothing.
void VerifierPosition(int AOrdre, int ANombre) {
  if (AOrdre < 0 || AOrdre >= ANombre)
    throw ERangeError(u"Position " + U(std::to_string(AOrdre)) + u" hors de l'ordre de " +
                      U(std::to_string(ANombre)) + u" éléments");
}

}  // namespace

// FNombreElements is declared before FListe in the class, so it is already clamped to zero or more
// when it sizes the vector.
TOrdresNodeTreeControl::TOrdresNodeTreeControl(int ALength)
    : FNombreElements(std::max(ALength, 0)), FListe(FNombreElements, -1) {}

void TOrdresNodeTreeControl::Vider() {
  std::fill(FListe.begin(), FListe.end(), -1);
}

void TOrdresNodeTreeControl::Copie(const TOrdresNodeTreeControl& AOrdres) {
  FNombreElements = AOrdres.FNombreElements;
  FListe = AOrdres.FListe;
}

int TOrdresNodeTreeControl::GetElement(int AOrdre) const {
  VerifierPosition(AOrdre, FNombreElements);
  return FListe[AOrdre];
}

void TOrdresNodeTreeControl::SetElement(int AOrdre, int AValue) {
  VerifierPosition(AOrdre, FNombreElements);
  FListe[AOrdre] = AValue;
}

int TOrdresNodeTreeControl::GetOrdre(int AElement) const {
  const auto LTrouve = std::find(FListe.begin(), FListe.end(), AElement);
  return LTrouve == FListe.end() ? -1 : static_cast<int>(LTrouve - FListe.begin());
}

bool TOrdresNodeTreeControl::Inserer(int AEltOrigine, int AEltCible, bool AAvantCible) {
  // Refused up front because -1 marks an empty position: GetOrdre(-1) would find the first empty
  // one and treat it as an element.
  if (AEltOrigine < 0 || AEltCible < 0) return false;
  const int LOrigine = GetOrdre(AEltOrigine);
  const int LCible = GetOrdre(AEltCible);
  if (LOrigine < 0 || LCible < 0 || LOrigine == LCible) return false;
  // Where the origin ends: the target's position once the origin is taken
  // out, plus one when it goes after it.
  const int LCibleSansOrigine = LCible > LOrigine ? LCible - 1 : LCible;
  // In 10, 11, 12, 13, moving 10 after 12: the target goes from position 2 to 1 without the
  // origin, so the arrival is 2 and the order becomes 11, 12, 10, 13.
  const int LArrivee = LCibleSansOrigine + (AAvantCible ? 0 : 1);
  if (LArrivee == LOrigine) return false;
  const auto LDebut = FListe.begin();
  if (LArrivee < LOrigine)
    std::rotate(LDebut + LArrivee, LDebut + LOrigine, LDebut + LOrigine + 1);
  else
    std::rotate(LDebut + LOrigine, LDebut + LOrigine + 1, LDebut + LArrivee + 1);
  return true;
}

}  // namespace tessaron

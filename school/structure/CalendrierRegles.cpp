/*
 * Works from its arguments alone and keeps no state between calls: the caller passes the colours,
 * the labels and the test for names already taken.
 */
#include "school/structure/CalendrierRegles.h"

#include <algorithm>
#include <limits>

namespace tessaron {

TColor CouleurNouvellePeriode(std::span<const TColor> ACouleursPeriodes,
                              std::span<const TColor> AVoisines) {
  std::array<int32_t, 17> LComptes{};  // by palette number; 6 to 16 counted
  for (TColor c : ACouleursPeriodes)
    for (size_t k = 6; k <= 16; ++k)
      if (CPaletteCouleursPeriodes[k - 1] == c) ++LComptes[k];
  TColor LChoisie = 0;
  int32_t LMin = std::numeric_limits<int32_t>::max();
  for (size_t k = 7; k <= 16; ++k) {
    const TColor c = CPaletteCouleursPeriodes[k - 1];
    if (std::find(AVoisines.begin(), AVoisines.end(), c) != AVoisines.end()) continue;
    // The strict comparison keeps the lowest number on a tie: with counts 2, 1 and 1 for colours
    // 7, 8 and 9, colour 8 is taken.
    if (LComptes[k] < LMin) {
      LMin = LComptes[k];
      LChoisie = c;
    }
  }
  return LChoisie;
}

void SuffixerLibelle(UString& ALibelle, UString& AAbreviation, bool ASeconde) {
  // The last character is read before the suffix goes on: P1 becomes P1A or P1B, while Matin
  // becomes Matin1 or Matin2.
  const bool LChiffre = !ALibelle.empty() && ALibelle.back() >= u'0' && ALibelle.back() <= u'9';
  const UString LSuffixe = LChiffre ? (ASeconde ? u"B" : u"A") : (ASeconde ? u"2" : u"1");
  ALibelle += LSuffixe;
  ALibelle.erase(0, ALibelle.find_first_not_of(u'_') == UString::npos
                        ? ALibelle.size()
                        : ALibelle.find_first_not_of(u'_'));
  // ALibelle already has its suffix here, so the label P1A gives the abbreviation 1A.
  if (AAbreviation == u"E")
    AAbreviation += LSuffixe;
  else
    AAbreviation = ALibelle.size() <= 2 ? ALibelle : ALibelle.substr(ALibelle.size() - 2);
}

UString NomNouveauCalendrier(TypeModeleCalendrier AModele,
                             const std::function<bool(const UString&)>& ANomPris) {
  const UString LTexte = StrModeleCalendrier(AModele);
  if (AModele != TypeModeleCalendrier::Personnalise) return LTexte;
  return ANomPris(LTexte + u"1") ? LTexte + u"2" : LTexte + u"1";
}

}  // namespace tessaron

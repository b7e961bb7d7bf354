// The start-place walk shared by the place values and the intermediate
// values: for a range of places of one day and a course duration, the start
// places whose course would cover the range, and for each the weeks handed
// to an elementary operation (the course mask's weeks there, less the weeks
// excluded at that start). One inlined walk per operation, weeks as 64-bit
// words, no indirect call per week.
//
// Internal to the engine's place values (ValeursPlaces, ValeursIntermediaires).
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "school/engine/MasqueCours.h"
#include "school/engine/TableauDomaine.h"
#include "valeurs/Domaine.h"

namespace tessaron::marche {

// The start places First..Last of the range ADebut..AFin (one day) for a
// course of ADuree places; none when Last < First. Last is computed in
// unsigned 32-bit arithmetic as the walk always did: a duration longer than
// the day leaves it at AFin.
struct TBornes {
  uint32_t Jour;  // the day's first place
  uint32_t Premier;
  uint32_t Dernier;
  bool Vide() const { return Dernier < Premier; }
};

inline TBornes Bornes(uint32_t APlacesParJour, uint32_t ADebut, uint32_t AFin, uint32_t ADuree) {
  assert(APlacesParJour > 0 && "a grid has places");
  const uint32_t jour = APlacesParJour * (ADebut / APlacesParJour);
  uint32_t premier = ADebut;
  if (ADuree != 0)
    premier = int64_t(ADebut) - int64_t(ADuree) + 1 > int64_t(jour) ? ADebut - ADuree + 1 : jour;
  const uint32_t finJour = APlacesParJour * (AFin / APlacesParJour + 1) - ADuree;
  return {jour, premier, std::min(AFin, finJour)};
}

// The mask's weeks at relative place k; none past its duration.
inline uint64_t SemainesMasque(const TMasqueCours& AMasque, int64_t k) {
  return k >= 0 && k < AMasque.Duree() ? AMasque.GetDomaine(int32_t(k)).Valeur() : 0;
}

// The relative places of a start s that meet the range: kmin..kmax.
struct TRelatives {
  int64_t Min;
  int64_t Max;
};

// The forbid and increment rule: with ADebut = AFin the one relative place
// AFin - s; otherwise up to ADuree - 1.
inline TRelatives RelativesPlage(uint32_t ADebut, uint32_t AFin, uint32_t ADuree, uint32_t s) {
  const int64_t kmin = std::max<int64_t>(0, int64_t(ADebut) - int64_t(s));
  if (ADebut == AFin) return {kmin, int64_t(AFin) - int64_t(s)};
  return {kmin, std::min<int64_t>(int64_t(AFin) - int64_t(s), int64_t(ADuree) - 1)};
}

// The weeks of start s in the range mask table for the weeks AD: those of
// the smallest relative place whose mask weeks meet AD, within AD.
inline uint64_t SemainesTable(const TMasqueCours& AMasque, uint64_t AD, uint32_t ADebut,
                              uint32_t AFin, uint32_t ADuree, uint32_t s) {
  const TRelatives r = RelativesPlage(ADebut, AFin, ADuree, s);
  for (int64_t k = r.Min; k <= r.Max; ++k)
    if (const uint64_t w = SemainesMasque(AMasque, k) & AD) return w;
  return 0;
}

// The decrements' rule: the union of the mask's weeks over every relative
// place of the range that the course at s covers, within AD.
inline uint64_t SemainesUnion(const TMasqueCours& AMasque, uint64_t AD, uint32_t ADebut,
                              uint32_t AFin, uint32_t ADuree, uint32_t s) {
  const int64_t kmin = std::max<int64_t>(0, int64_t(ADebut) - int64_t(s));
  const int64_t kmax = std::min<int64_t>(int64_t(AFin) - int64_t(s), int64_t(ADuree) - 1);
  uint64_t w = 0;
  for (int64_t k = kmin; k <= kmax; ++k) w |= SemainesMasque(AMasque, k);
  return w & AD;
}

// The excluded weeks of start s: none without exclusions, with an empty
// table, or under over-diagnosis.
inline uint64_t SemainesExclues(const TTableauDomaine* AExclus, bool ASurdiagnostic,
                                const TBornes& ABornes, uint32_t s) {
  if (!AExclus || ASurdiagnostic || AExclus->NombreIndices() == 0) return 0;
  return AExclus->GetDomaine(int32_t(s - ABornes.Jour)).Valeur();
}

// Week form: AOp(s) at each start whose weeks hold ASemaine; true when one
// of them answered true.
template <class FOp>
inline bool MarcherSemaine(uint32_t APlacesParJour, int32_t ASemaine, uint32_t ADebut,
                           uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                           const TTableauDomaine* AExclus, bool ASurdiagnostic, const FOp& AOp) {
  if (AFin < ADebut) return false;
  const TBornes b = Bornes(APlacesParJour, ADebut, AFin, ADuree);
  const uint64_t bit = uint64_t(1) << ASemaine;
  bool r = false;
  for (uint32_t s = b.Premier; !b.Vide() && s <= b.Dernier; ++s) {
    if (SemainesExclues(AExclus, ASurdiagnostic, b, s) & bit) continue;
    if (AMasque && !(SemainesTable(*AMasque, bit, ADebut, AFin, ADuree, s) & bit)) continue;
    if (AOp(s)) r = true;
  }
  return r;
}

// Domain form: AOp(s, weeks) at every start, also with no weeks; the union
// of what the operations report. ASemainesMasque(s) gives the mask's weeks
// of s within ADomaine.
template <class FSemaines, class FOp>
inline TypeDomaine MarcherDomaine(uint32_t APlacesParJour, const TypeDomaine& ADomaine,
                                  uint32_t ADebut, uint32_t AFin, uint32_t ADuree, bool AAvecMasque,
                                  const TTableauDomaine* AExclus, bool ASurdiagnostic,
                                  const FSemaines& ASemainesMasque, const FOp& AOp) {
  if (ADomaine.EstVide() || AFin < ADebut) return {};
  const TBornes b = Bornes(APlacesParJour, ADebut, AFin, ADuree);
  uint64_t r = 0;
  for (uint32_t s = b.Premier; !b.Vide() && s <= b.Dernier; ++s) {
    uint64_t w = AAvecMasque ? ASemainesMasque(s) : ADomaine.Valeur();
    w &= ~SemainesExclues(AExclus, ASurdiagnostic, b, s);
    r |= AOp(s, TypeDomaine::DepuisValeur(w)).Valeur();
  }
  return TypeDomaine::DepuisValeur(r);
}

}  // namespace tessaron::marche

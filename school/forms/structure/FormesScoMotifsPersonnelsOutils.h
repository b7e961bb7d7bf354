// What the units of the stored forms of the motives, orientations, staff and
// countries share: the byte of an enumeration, the reference of a stored
// field, the look-up of a predefined article, the creator of a declaration
// and the usual since-versions.
#pragma once

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"

namespace tessaron {

TS_RESOURCESTRING(RS_MotifsPersonnelsHorsLimites, u"%s : valeur hors limites %d");

namespace motifs_personnels {

// The enumeration of the low byte of a stored Cardinal; out of range: an
// error and ADefaut.
template <class E>
E EnumerationDeOctetBas(TNetXi& AForme, uint32_t AValeur, E ADefaut, const char16_t* AChamp,
                        IPtr<IErreur>& AErreur) {
  const uint32_t v = AValeur & 0xFF;
  if (v < NombreValeursEnum<E>()) return static_cast<E>(v);
  AForme.ErreurConversionLecture(
      AErreur, Format(RS_MotifsPersonnelsHorsLimites, {UString(AChamp), int64_t{v}}));
  return ADefaut;
}

inline TReferenceStockee Ref(const char16_t* AIdent, const char16_t* ANumero, const TClasse& ACible,
                             bool AObligatoire = false) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

template <class T, class F>
uint32_t Chercher(TXiClientServeur<T>* t, F ACondition) {
  T r;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    if (t->Lire(n, r) && ACondition(r)) return n;
  }
  return 0;
}

template <class TGestionnaire>
std::function<IPtr<IGestionnaireArticlesInitiaux>(TBaseXi*)> Createur() {
  return
      [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> { return Nouveau<TGestionnaire>(b); };
}

const TypeVersion V20{20, 0, 0, 0};
const TypeVersion V16{16, 0, 0, 0};

}  // namespace motifs_personnels

}  // namespace tessaron

// What the units of the stored forms of the timetable association tables
// share: the usual since-versions, the reference of a stored field, the
// kind of resource of a stored byte and its table, the creator of a
// declaration.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/NetXiScoType.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// File-scope helpers and forms in a namespace of their own: the unit shares
// a unity batch with other units.
namespace relsco1 {

const TypeVersion KToutes;
const TypeVersion K20{20, 0, 0, 0};
const TypeVersion K24{24, 0, 0, 0};

inline TReferenceStockee Ref(const char16_t* AIdent, const char16_t* ANumero, const TClasse& ACible,
                             bool AObligatoire = true) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

// A kind of resource of the stored byte; false above Salle.
inline bool GenreRessourceValide(uint8_t AOctet, TypeGenreRessource& AGenre) {
  if (AOctet > static_cast<uint8_t>(TypeGenreRessource::Salle)) return false;
  AGenre = static_cast<TypeGenreRessource>(AOctet);
  return true;
}

inline TXiClientServeur_* TableDeRessource(TBaseXiSco* ABase, TypeGenreRessource AGenre) {
  return ABase ? ABase->GetTableDeGenreRessource(AGenre) : nullptr;
}

template <class TGestionnaire>
IPtr<IGestionnaireArticlesInitiaux> Creer(TBaseXi* ABase) {
  return Nouveau<TGestionnaire>(ABase);
}

}  // namespace relsco1

// File-scope helpers and forms in a namespace of their own: the unit shares
// a unity batch with other units.
namespace relsco2 {

const TypeVersion KToutes;
const TypeVersion K20{20, 0, 0, 0};

inline TReferenceStockee Ref(const char16_t* AIdent, const char16_t* ANumero, const TClasse& ACible,
                             bool AObligatoire = true) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

}  // namespace relsco2

}  // namespace tessaron

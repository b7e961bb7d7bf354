// The stored form of the former staff: its stored record, form and
// declaration.
#pragma once

#include <cstdint>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

// --- PERSONNELHISTORIQUE.

struct TypeNetPersonnelHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t IdentCivilite = 0;
  uint32_t IdentFonction = 0;
};
TS_DECRIRE_RECORD(TypeNetPersonnelHistorique, (Ident, Nom, Prenom, IdentCivilite, IdentFonction))

class TNetPersonnelHistorique
    : public TNetXiScoType<TypePersonnelHistorique, TypeNetPersonnelHistorique> {
 public:
  TS_CLASSE(TNetPersonnelHistorique, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationPersonnelHistorique();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsPersonnelsHistoriques(TListeDeclarationsTables& AListe);

}  // namespace tessaron

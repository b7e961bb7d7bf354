// The stored form of the former staff.
#include "school/forms/people/FormesScoPersonnelsHistoriques.h"

#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

// --- References.

void TNetPersonnelHistorique::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentCivilite",
               .ChampNumero = u"NumeroCivilite",
               .Cible = &TXiCivilite::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentFonction",
               .ChampNumero = u"NumeroFonction",
               .Cible = &TXiFonctionPersonnel::ClasseStatique()});
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationPersonnelHistorique() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"PERSONNELHISTORIQUE", &TXiPersonnelHistorique::ClasseStatique(),
                    &ConstruireForme<TNetPersonnelHistorique>,
                    DepuisProduits(TypeVersion{22, 0, 0, 0}, TypeVersion{22, 0, 0, 0},
                                   TypeVersion{22, 0, 0, 0}, TypeVersion{22, 0, 0, 0}));
  return d;
}

void AjouterDeclarationsPersonnelsHistoriques(TListeDeclarationsTables& AListe) {
  AListe.push_back(&DeclarationPersonnelHistorique());
}

}  // namespace tessaron

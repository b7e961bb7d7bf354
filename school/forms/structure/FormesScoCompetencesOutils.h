// The look-up of a predefined article shared by the creators of the
// report-card templates and of the grading tables: by its origin, else by
// its label, else created when allowed.
#pragma once

#include <cstdint>
#include <functional>

#include "database/XiCS.h"
#include "foundation/noyau/Exceptions.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"

namespace tessaron {

// The article of origin AOrigine; else the one whose label matches
// (AParLibelle), else, unless ARechercheSeule, the one ACreer makes (a
// failure is traced and leaves none). An article found by its label or made
// takes the origin, written straight into the table, when AReprendreToujours
// or creation is allowed. Returns the article, 0 when none.
template <class TTable, class TOrigine, class FLibelle, class FCreer>
uint32_t TrouverOuCreerParOrigine(TTable* ATable, TOrigine AOrigine, FLibelle AParLibelle,
                                  FCreer ACreer, bool ARechercheSeule, bool AReprendreToujours) {
  if (!ATable) return 0;
  typename TTable::TypeEnregistrement r;
  uint32_t LParLibelle = 0;
  for (int32_t i = 1; i <= ATable->NbArticles(); ++i) {
    const uint32_t n = ATable->NumeroDeRang(i);
    if (!ATable->Lire(n, r)) continue;
    if (r.OrigineCreation == AOrigine) return n;
    if (LParLibelle == 0 && AParLibelle(r)) LParLibelle = n;
  }
  uint32_t n = LParLibelle;
  if (n == 0 && !ARechercheSeule) {
    try {
      n = ACreer();
    } catch (...) {
      TracerEchecArticleInitial(ATable, static_cast<int64_t>(AOrigine),
                                MessageDe(std::current_exception(), u"?"));
      n = 0;
    }
  }
  if (n == 0 || !ATable->Lire(n, r)) return 0;
  if ((AReprendreToujours || !ARechercheSeule) && r.OrigineCreation != AOrigine) {
    r.OrigineCreation = AOrigine;
    ATable->Modifier(n, r);
  }
  return n;
}

// The creator of a declaration: an object of class TCreateur for the base.
template <class TCreateur>
std::function<IPtr<IGestionnaireArticlesInitiaux>(TBaseXi*)> CreateurGroupeCompetences() {
  return [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> { return Nouveau<TCreateur>(b); };
}

}  // namespace tessaron

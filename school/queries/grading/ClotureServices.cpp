/*
 * Reads the service once, then looks for a closed class-period relation: directly for a service
 * with a class, child by child for one with only a group. The search stops at the first closed
 * class, and nothing is written.
 */
#include "school/queries/grading/ClotureServices.h"

#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"

namespace tessaron {

namespace {

bool ClasseCloturee(TXiRelationPeriodeNotationClasse* ARelations, uint32_t AClasse,
                    uint32_t APeriode) {
  // A class with no relation for the period counts as open; otherwise one of the two flags is
  // enough.
  const TypeRelationPeriodeNotationClasse* r =
      ARelations->TrouverArticle(ARelations->ChercherRelation(AClasse, APeriode));
  return r && (r->NoteCloturee || r->AppCloturee);
}

}  // namespace

bool EstServiceCloturePourPeriode(TXiService* AServices,
                                  TXiRelationPeriodeNotationClasse* AClassesPeriodes,
                                  uint32_t AService, uint32_t APeriode) {
  const TypeService* s = AServices->TrouverArticle(AService);
  if (!s) return false;
  if (s->NumeroClasse != 0) return ClasseCloturee(AClassesPeriodes, s->NumeroClasse, APeriode);
  // With neither class nor group the service counts as open, and its children are not looked at.
  if (s->NumeroGroupe == 0) return false;
  // With children in classes 3 and 5 and only 5 closed, the group service is closed. Children
  // without a class are skipped.
  for (uint32_t f : AServices->ListerServicesFils(AService)) {
    const TypeService& F = AServices->Article(f);
    if (F.NumeroClasse != 0 && ClasseCloturee(AClassesPeriodes, F.NumeroClasse, APeriode))
      return true;
  }
  return false;
}

}  // namespace tessaron

// The link of a grading period and a grading service: the closures of the
// class (of the child services' classes for a group's service) and the
// parent service's relation decide the new relation's activity.
#include "school/structure/LierPeriodeNotationEtService.h"

#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/queries/grading/ClotureServices.h"

namespace tessaron {

namespace {

// The relation (APeriode, AService), 0 when none.
// Through the table's unique index on the period and the service.
uint32_t Relation(TBaseXiSco* B, uint32_t APeriode, uint32_t AService) {
  return B->XiRelationPeriodeNotationService()->ChercherRelation(APeriode, AService);
}

}  // namespace

void LierPeriodeNotationEtService(TBaseXiSco* ABase, uint32_t APeriodeNotation, uint32_t AService) {
  TypeService S;
  ABase->XiService()->LireExistant(AService, S);
  if (S.NumeroClasse != 0 && S.NumeroGroupe != 0) return;
  const bool LCloture = EstServiceCloturePourPeriode(
      ABase->XiService(), ABase->XiRelationPeriodeNotationClasse(), AService, APeriodeNotation);
  if (Relation(ABase, APeriodeNotation, AService) != 0) return;
  IPtr<IServiceRelationPeriodeNotationService> s =
      ServiceRequis<IServiceRelationPeriodeNotationService>(ABase);
  uint32_t LCree = 0;
  s->Creer(APeriodeNotation, AService, LCree);
  if (S.GenreService == GS_Matiere) {
    s->ModifierPeriodeActive(LCree, !LCloture);
    return;
  }
  const uint32_t LPere =
      S.IdentServicePere ? ABase->XiService()->GetNumeroParIdent(S.IdentServicePere) : 0;
  const TypeRelationPeriodeNotationService* Q =
      LPere ? ABase->XiRelationPeriodeNotationService()->TrouverArticle(
                  Relation(ABase, APeriodeNotation, LPere))
            : nullptr;
  s->ModifierPeriodeActive(LCree, !LCloture && (!Q || Q->PeriodeActive));
  s->ModifierUniquementNotesSupA10(LCree, Q && Q->UniquementNotesSupA10);
}

}  // namespace tessaron

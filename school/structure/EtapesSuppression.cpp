/*
 * Carries out the steps that a structure deletion hands to other services: evaluations, grading
 * services and workbook detachments. Each step first works out from its list or the tables whether
 * there is anything to do, and asks for the service only then, so a base without that service
 * still passes when nothing is concerned. Failures leave as exceptions, for the caller's deletion
 * to be undone.
 */
#include "school/structure/EtapesSuppression.h"

#include <algorithm>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_EvaluationsRestantes,
                  u"Des évaluations de la ressource supprimée n'ont pas pu être supprimées");

}  // namespace

void SupprimerEvaluationsDeRessource(TBaseXiSco* B, std::span<const uint32_t> AEvaluations) {
  if (AEvaluations.empty()) return;
  const IPtr<IResultat> r =
      ServiceRequis<IServiceEvaluation>(B)->SupprimerTableau(AEvaluations, OOT_ContinuerSiErreur);
  TXiEvaluation* t = B->XiEvaluation();
  // The table decides, not the service's result: once no listed evaluation is left, an error
  // reported on the way is ignored.
  if (std::ranges::none_of(AEvaluations, [t](uint32_t n) { return t->ArticleExiste(n); })) return;
  if (r && r->EstErreur()) r->CreerException()->Relancer();
  // Reached when rows remain although the result is null or carries no error.
  throw EOperationNonApplicable(Charger(RS_EvaluationsRestantes));
}

std::vector<uint32_t> ServicesSansLeursFils(TBaseXiSco* B, std::span<const uint32_t> AServices) {
  TXiService* t = B->XiService();
  TypeEnsembleCardinal LServices, LReduits;
  // Numbers already gone are dropped before the reduction, so an earlier step may have deleted
  // some of them.
  for (uint32_t n : AServices)
    if (t->ArticleExiste(n)) LServices.Add(n);
  t->ReduireEnsembleServices(LServices, LReduits);
  return LReduits.GetItems();
}

void SupprimerServicesDeNotation(TBaseXiSco* B, std::span<const uint32_t> AServices) {
  // Reduced first, so that a son is not asked for again after its father took it along; one error
  // cancels the whole array.
  if (const std::vector<uint32_t> l = ServicesSansLeursFils(B, AServices); !l.empty())
    ServiceRequis<IServiceService>(B)->SupprimerTableau(l, false, OOT_AnnulerSiErreur);
}

void DetacherCahiersDeTextesDeRessource(TBaseXiSco* B, TypeGenreRessource AGenre,
                                        uint32_t ARessource) {
  if (B->XiRelationDetachementCDTRessource()
          ->ListerRelationsDeLaRessource(ARessource, AGenre)
          .empty())
    return;
  ServiceRequis<IServiceCahierDeTexte>(B)->MAJDetachementSurSuppressionRessource(AGenre,
                                                                                 ARessource);
}

}  // namespace tessaron

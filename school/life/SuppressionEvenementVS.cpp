/*
 * Clears what still refers to a school-life event: each function looks up the referring records in
 * the model by the event's number and kind, and asks for the owning service only when it finds
 * some.
 */
#include "school/life/SuppressionEvenementVS.h"

#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_ConvocationVieScolaireEvenement.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_ElementDossier.h"
#include "school/model/life/TableSco_ConvocationVieScolaire.h"
#include "school/model/life/TableSco_DocJointEleve.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace {

// A nil result passes as success; an error keeps only its message, rethrown as a plain Exception.
void ErreurEnException(const IPtr<IResultat>& r) {
  if (r && r->EstErreur()) throw Exception(r->GetMessage());
}

}  // namespace

void SupprimerElementsDossierDeLEvenement(TBaseXiSco* B, TypeGenreElementDossier AGenre,
                                          uint32_t ANumero) {
  const std::vector<uint32_t> L = B->XiElementDossier()->ListerParElement(ANumero, AGenre);
  if (L.empty()) return;
  // A failure reported in the returned result would go unnoticed without this wrapper, and the
  // caller would carry on.
  ErreurEnException(
      ServiceRequis<IServiceElementDossier>(B)->SupprimerTableau(L, OOT_AnnulerSiErreur));
}

void SupprimerConvocationsDeLEvenement(TBaseXiSco* B, TypeGenreConvocationVieScolaire AGenre,
                                       uint32_t ANumero) {
  const std::vector<uint32_t> L =
      B->XiConvocationVieScolaireEvenement()->ListerParEvenement(ANumero, AGenre);
  if (L.empty()) return;
  ErreurEnException(
      ServiceRequis<IServiceConvocationVieScolaireEvenement>(B)->SupprimerTableauEvenementVS(
          L, OOT_AnnulerSiErreur));
}

void MettreAJourDocumentsDeLEvenement(TBaseXiSco* B, TypeGenreEvenementVS AGenre,
                                      uint32_t ANumero) {
  // The links found serve only as a test: the service receives the event itself, not their list,
  // and no result is checked here.
  if (B->XiRelationDocJointEleveEvenementVS()->ListerParEvenement(ANumero, AGenre).empty()) return;
  ServiceRequis<IServiceDocJointEleve>(B)->MAJSurSuppressionEvenementVS(AGenre, ANumero);
}

}  // namespace tessaron

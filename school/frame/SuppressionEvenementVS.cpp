/*
 * Clears what still points at a school-life event, with one function for each kind of reference.
 * Each looks up the rows for the event's kind and number, returns at once when there are none, and
 * otherwise leaves the work to the service concerned. That service is therefore asked for only
 * when there is something to do. No state is kept between calls.
 */
#include "school/frame/SuppressionEvenementVS.h"

#include <algorithm>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/interfaces/life/ServiceSco_ConvocationVieScolaireEvenement.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_ElementDossier.h"
#include "school/model/life/TableSco_ConvocationVieScolaire.h"
#include "school/model/life/TableSco_DocJointEleve.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

void SupprimerElementsDossierDeLEvenement(TBaseXiSco* B, TypeGenreElementDossier AGenre,
                                          uint32_t ANumero) {
  const std::vector<uint32_t> L = B->XiElementDossier()->ListerParElement(ANumero, AGenre);
  if (L.empty()) return;
  LeverSiErreur(ServiceRequis<IServiceElementDossier>(B)->SupprimerTableau(L, OOT_AnnulerSiErreur));
}

void SupprimerElementsEtDossiersVidesDeLEvenement(TBaseXiSco* B, TypeGenreElementDossier AGenre,
                                                  uint32_t ANumero) {
  TXiElementDossier* t = B->XiElementDossier();
  const std::vector<uint32_t> L = t->ListerParElement(ANumero, AGenre);
  if (L.empty()) return;
  // The dossier numbers are collected while the elements can still be read, since the link to a
  // dossier is held in the element. Elements in dossiers 2, 2 and 7 give {2, 7}.
  std::vector<uint32_t> LDossiers;
  for (uint32_t e : L)
    if (const TypeElementDossier* r = t->TrouverArticle(e);
        r && std::find(LDossiers.begin(), LDossiers.end(), r->NumeroDossier) == LDossiers.end())
      LDossiers.push_back(r->NumeroDossier);
  LeverSiErreur(ServiceRequis<IServiceElementDossier>(B)->SupprimerTableau(L, OOT_AnnulerSiErreur));
  // Emptiness is read again after the deletion, so a dossier that still holds another element
  // stays. One that no longer exists is skipped.
  for (uint32_t d : LDossiers)
    if (B->XiDossier()->ArticleExiste(d) && t->ListerParDossier(d).empty())
      ServiceRequis<IServiceDossier>(B)->Supprimer(d);
}

void SupprimerConvocationsDeLEvenement(TBaseXiSco* B, TypeGenreConvocationVieScolaire AGenre,
                                       uint32_t ANumero) {
  const std::vector<uint32_t> L =
      B->XiConvocationVieScolaireEvenement()->ListerParEvenement(ANumero, AGenre);
  if (L.empty()) return;
  LeverSiErreur(
      ServiceRequis<IServiceConvocationVieScolaireEvenement>(B)->SupprimerTableauEvenementVS(
          L, OOT_AnnulerSiErreur));
}

void MettreAJourDocumentsDeLEvenement(TBaseXiSco* B, TypeGenreEvenementVS AGenre,
                                      uint32_t ANumero) {
  // The relations only decide whether to call: the service receives the event's kind and number,
  // not this list.
  if (B->XiRelationDocJointEleveEvenementVS()->ListerParEvenement(ANumero, AGenre).empty()) return;
  ServiceRequis<IServiceDocJointEleve>(B)->MAJSurSuppressionEvenementVS(AGenre, ANumero);
}

}  // namespace tessaron

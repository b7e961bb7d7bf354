/*
 * Removes or copies the links that tie a workbook element to its documents, its entries and its
 * progression folders. Relations are looked up straight in the tables, while the writes go through
 * the services. An element is identified by its number together with its genre, so both travel
 * through each call. The element's own record is not deleted here; that stays with the caller.
 */
#include "school/frame/ElementCahierDeTexte.h"

#include <set>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_DocumentJoint.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/interfaces/grading/ServiceSco_RelationDocumentJointTAF.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"

namespace tessaron {

void SupprimerDocumentsElementCDT(TBaseXiSco* B, uint32_t n, TypeGenreElementCDT AGenre,
                                  bool AFichiers) {
  TXiRelationDocumentJointTAF* td = B->XiRelationDocumentJointTAF();
  for (uint32_t r : td->ListerRelationsDeLElement(n, AGenre)) {
    TypeRelationDocumentJointTAF x;
    // A relation that can no longer be read, or that names no document, is passed over.
    if (!td->Lire(r, x) || !x.NumeroDocumentJoint) continue;
    // The count includes r itself: 2 means another link still uses the document, so only r goes; 1
    // means this was the last one and the document goes. It is taken again at each turn, so links
    // removed earlier in the loop no longer count.
    if (td->ListerRelationsDuDocument(x.NumeroDocumentJoint).size() > 1)
      ServiceRequis<IServiceRelationDocumentJointTAF>(B)->Supprimer(r, false);
    else
      ServiceRequis<IServiceDocumentJoint>(B)->Supprimer(x.NumeroDocumentJoint, AFichiers, false);
  }
}

void SupprimerPlacementsElementCDT(TBaseXiSco* B, uint32_t n, TypeGenreElementCDT AGenre,
                                   bool AFichiers) {
  TXiRelationCahierDeTexteElement* tr = B->XiRelationCahierDeTexteElement();
  const std::vector<uint32_t> LRelations = tr->ListerRelationsDeLElement(n, AGenre);
  std::vector<uint32_t> LVides;
  for (uint32_t r : LRelations) {
    const uint32_t c = tr->Article(r).NumeroCahierDeTexte;
    // Counted while the relations still exist: an entry with 1 element holds only this one and
    // will be left empty, whereas an entry with 3 stays.
    if (tr->NombreDElements(c) == 1) LVides.push_back(c);
  }
  if (!LRelations.empty())
    ServiceRequis<IServiceRelationCahierDeTexteElement>(B)->SupprimerTableau(LRelations,
                                                                             OOT_AnnulerSiErreur);
  // The entries come after the relations, so they no longer hold the element when they are
  // deleted.
  if (!LVides.empty())
    ServiceRequis<IServiceCahierDeTexte>(B)->SupprimerTableau(LVides, AFichiers,
                                                              OOT_AnnulerSiErreur);
  // Through their service: the workbook copies made from them are detached
  // first (the table refuses to delete a placement they still name), and
  // the folders' later elements close the gap.
  const std::vector<uint32_t> LPlacements =
      B->XiRelationDossierProgressionElement()->ListerRelationsDeLElement(AGenre, n);
  if (!LPlacements.empty())
    ServiceRequis<IServiceRelationDossierProgressionElement>(B)->SupprimerTableau(
        LPlacements, OOT_AnnulerSiErreur);
}

void PartagerDocumentsElementCDT(TBaseXiSco* B, uint32_t ASource, uint32_t ADestination,
                                 TypeGenreElementCDT AGenre) {
  // The set drops duplicates, and the test drops 0: documents 7, 7, 0, 3 give two links, for 3 and
  // then 7.
  std::set<uint32_t> LDocuments;
  for (uint32_t d : B->XiRelationDocumentJointTAF()->ListerDocumentsDeLElement(ASource, AGenre))
    if (d) LDocuments.insert(d);
  if (LDocuments.empty()) return;
  IPtr<IServiceRelationDocumentJointTAF> s = ServiceRequis<IServiceRelationDocumentJointTAF>(B);
  for (uint32_t d : LDocuments) {
    uint32_t n = 0;
    s->Creer(d, AGenre, ADestination, n);
  }
}

uint32_t RetirerCopieDeProgression(TBaseXiSco* B, uint32_t ACahier, uint32_t ARelationDossier,
                                   TypeGenreElementCDT AGenre) {
  TXiRelationCahierDeTexteElement* tr = B->XiRelationCahierDeTexteElement();
  const uint32_t r = tr->ChercherRelationDeProgression(ACahier, ARelationDossier);
  // r is 0 when the entry has no earlier copy from that folder element; a placement of the other
  // genre is left alone.
  if (!r || tr->GetGenreElementCDT(r) != AGenre) return 0;
  // Read before the deletion, because the number is only reachable through the relation about to
  // go.
  const uint32_t LAncien = tr->GetNumeroElementCDT(r);
  const std::vector<uint32_t> l{r};
  ServiceRequis<IServiceRelationCahierDeTexteElement>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  // Searched after the deletion, so a remaining relation means another entry still shows the copy
  // and the caller must keep it.
  return tr->ListerRelationsDeLElement(LAncien, AGenre).empty() ? LAncien : 0;
}

}  // namespace tessaron

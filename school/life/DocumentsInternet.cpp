/*
 * Takes an event or a news item off its documents, relation by relation, and deletes the documents
 * that nothing else uses. Both entry points list the owner's relations in their own table and hand
 * them to one shared template, with the deletion of a relation as a callback. The template's
 * choice rests on a count over both relation tables. The owner's relations must still exist when
 * this runs, since they are the starting point.
 */
#include "school/life/DocumentsInternet.h"

#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_DocJointEtablissement.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualiteDocJointEtablissement.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementDocJointEtablissement.h"
#include "school/model/life/TablesScoInternet.h"

namespace tessaron {

namespace {

// Each relation still there (an earlier document's deletion may have taken
// it): the document deleted when this relation is its only one, else the
// relation alone through ADetacher.
template <class T, class F>
void DetacherDocumentsInternet(TBaseXiSco* B, T* ARelations, const std::vector<uint32_t>& ALiens,
                               F&& ADetacher) {
  for (uint32_t r : ALiens) {
    if (!ARelations->ArticleExiste(r)) continue;
    const uint32_t d = ARelations->Article(r).NumeroDocJointEtablissement;
    // The count is taken afresh for each relation and includes r itself, so 1 means no other use.
    // A document attached to one event and one news item counts 2: deleting the event removes its
    // relation only, and deleting the news item later finds 1 and deletes the document.
    if (UtilisationsDocumentEtablissement(B, d) == 1)
      ServiceRequis<IServiceDocJointEtablissement>(B)->Supprimer(d);
    else
      ADetacher(r);
  }
}

}  // namespace

uint32_t UtilisationsDocumentEtablissement(TBaseXiSco* ABase, uint32_t ADocument) {
  return static_cast<uint32_t>(ABase->XiInternetRelationEvenementDocJointEtablissement()
                                   ->ListerEvenementsDuDocument(ADocument)
                                   .size() +
                               ABase->XiInternetRelationActualiteDocJointEtablissement()
                                   ->ListerActualitesDuDocument(ADocument)
                                   .size());
}

void DetacherDocumentsDEvenement(TBaseXiSco* ABase, uint32_t AEvenement) {
  TXiInternetRelationEvenementDocJointEtablissement* t =
      ABase->XiInternetRelationEvenementDocJointEtablissement();
  DetacherDocumentsInternet(ABase, t, t->ListerDocumentsDeLEvenement(AEvenement), [&](uint32_t r) {
    ServiceRequis<IServiceInternetRelationEvenementDocJointEtablissement>(ABase)->Supprimer(r);
  });
}

void DetacherDocumentsDActualite(TBaseXiSco* ABase, uint32_t AActualite) {
  TXiInternetRelationActualiteDocJointEtablissement* t =
      ABase->XiInternetRelationActualiteDocJointEtablissement();
  DetacherDocumentsInternet(ABase, t, t->ListerDocumentsDeLActualite(AActualite), [&](uint32_t r) {
    ServiceRequis<IServiceInternetRelationActualiteDocJointEtablissement>(ABase)->Supprimer(r);
  });
}

}  // namespace tessaron

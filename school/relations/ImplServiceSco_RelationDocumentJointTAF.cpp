// The documents attached to lesson contents and homework
// (IServiceRelationDocumentJointTAF): a link made, rewritten, and deleted
// (row 0 does nothing); asked, an element left with no document and nothing
// of its own goes with its last link, in the deletion's level. Main thread
// only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ContenuDeCours.h"
#include "school/interfaces/grading/ServiceSco_RelationDocumentJointTAF.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"

namespace tessaron {

namespace relation_document_joint_taf {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationDocumentJointTAF>;
constexpr auto& Documents = TableSco<&TBaseXiSco::XiDocumentJoint>;

// After a deletion: the element, when asked and left empty.
void SupprimerElementVide(TBaseXiSco* B, const TypeRelationDocumentJointTAF& r, bool ADemande) {
  if (!ADemande) return;
  if (!B->XiRelationDocumentJointTAF()
           ->ListerRelationsDeLElement(r.NumeroElementCDT, r.GenreElementCDT)
           .empty())
    return;
  if (r.GenreElementCDT == tGECDT_ContenuDeCours) {
    const TypeContenuDeCours* c = B->XiContenuDeCours()->TrouverArticle(r.NumeroElementCDT);
    if (c && !c->NumeroCategorie && c->Titre.empty() && c->Libelle.empty())
      ServiceRequis<IServiceContenuDeCours>(B)->Supprimer(r.NumeroElementCDT, false);
    return;
  }
  const TypeTravailAFaire* t = B->XiTravailAFaire()->TrouverArticle(r.NumeroElementCDT);
  if (t && t->Libelle.empty() && t->Titre.empty())
    ServiceRequis<IServiceTravailAFaire>(B)->Supprimer(r.NumeroElementCDT, false);
}

// Row 0 is no link and does nothing; any other must exist.
void SupprimerLien(TAppelDeclare& AAppel) {
  if (!AAppel.Numero) {
    AAppel.Ignorer = true;
    return;
  }
  TXiRelationDocumentJointTAF* t = AAppel.Base->XiRelationDocumentJointTAF();
  TCustomXi::VerifierArticleExiste(t, AAppel.Numero, false);
  const TypeRelationDocumentJointTAF r = t->Article(AAppel.Numero);
  t->Supprimer(AAppel.Numero);
  SupprimerElementVide(AAppel.Base, r, Parametre<bool>(AAppel, u"ASuppressionElementCDT"));
}

}  // namespace relation_document_joint_taf

const TDeclarationService& DeclarationServiceRelationDocumentJointTAF() {
  using enum TypeOperationDeclaree;
  using namespace relation_document_joint_taf;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationDocumentJointTAF",
      .Interface = IServiceRelationDocumentJointTAF::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Remplacer = &SupprimerLien},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Remplacer = &SupprimerLien}},
      .Liens = {{.Methode = u"Creer", .Parametre = u"ANumeroDocumentJoint", .Table = &Documents}},
      .LiensGenre = {{u"Creer", u"ANumeroElementCDT", u"AGenreElementCDT",
                      &InfoType<TypeGenreElementCDT>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationDocumentJointTAF);

}  // namespace tessaron

/*
 * Writes violations and their links to courses through the base's tables, after declaring to the
 * proxy which table serialises which argument. Creations and modifications work on a local copy of
 * the caller's record, which is handed back only after the table call has returned, so a raise
 * leaves that record as given. A relation's copy also passes through ControlerEtCompleterPeres
 * before it is written. Deletions go from relations to violations.
 */
#include "school/courses/ImplServiceSco_Violation.h"

#include "database/PorteeTransaction.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

TServiceViolation::TServiceViolation(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                     TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceViolation::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  // The method and argument names are plain text that the compiler doesn't check against the
  // interface: renaming a method or parameter means changing its strings here too. The lambda
  // captures the base pointer, not the service.
  RecenserProxy(CreerProxyServiceAssociation(IServiceViolation::IID, [B](IInfoServiceInvocable* i) {
    TXiViolation* v = B->XiViolation();
    TXiRelationViolationCours* r = B->XiRelationViolationCours();
    DeclarerSerialisateurArticle(i, u"CreerSurModele", u"AViolation", v);
    DeclarerSerialisateurNumeroArticle(i, u"CreerSurModele", u"ANumeroCree", v);
    DeclarerSerialisateurArticle(i, u"CreerRelationCoursSurModele", u"ARelation", r);
    DeclarerSerialisateurNumeroArticle(i, u"CreerRelationCoursSurModele", u"ANumeroCree", r);
    DeclarerSerialisateurNumeroArticle(i, u"ModifierSurModele", u"ANumeroViolation", v);
    DeclarerSerialisateurArticle(i, u"ModifierSurModele", u"AViolation", v);
    DeclarerSerialisateurNumeroArticle(i, u"ModifierRelationCoursSurModele",
                                       u"ANumeroRelationViolationCours", r);
    DeclarerSerialisateurArticle(i, u"ModifierRelationCoursSurModele", u"ARelation", r);
    DeclarerSerialisateurNumeroArticle(i, u"SupprimerRelationCours",
                                       u"ANumeroRelationViolationCours", r);
    DeclarerSerialisateurNumeroArticle(i, u"Supprimer", u"ANumeroViolation", v);
  }));
}

void TServiceViolation::ControlerEtCompleterPeres(TypeRelationViolationCours& ARelation) const {
  TXiCours* c = FBase->XiCours();
  TypeCours LCours;
  // LireExistant comes first, so a refused course number raises before the relation is touched.
  // For a course 12 whose NumeroCoursPere is 5, the relation receives 5.
  c->LireExistant(ARelation.FNumeroCours, LCours);
  ARelation.FNumeroCoursPere = LCours.NumeroCoursPere;
  TypeContributionViolation& x = ARelation.FContribution;
  if (x.FNumeroCompliceEsclave != 0) {
    // LCours is reused and overwritten here, so the first course's father must already have been
    // copied out.
    c->LireExistant(x.FNumeroCompliceEsclave, LCours);
    x.FNumeroPereDeCompliceEsclave = LCours.NumeroCoursPere;
  }
}

void TServiceViolation::CreerSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) {
  // Zeroed first, so that a creation that raises leaves 0 and not a stale number.
  ANumeroCree = 0;
  TypeViolation r = AViolation;
  // An Ident supplied by the caller is never carried into the new article.
  r.Ident = 0;
  ANumeroCree = FBase->XiViolation()->CreerArticle(r);
  AViolation = r;
}

void TServiceViolation::CreerRelationCoursSurModele(TypeRelationViolationCours& ARelation,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TypeRelationViolationCours r = ARelation;
  r.Ident = 0;
  // Must precede CreerArticle: the fathers are stored with the row, and a refused course then
  // leaves no row behind.
  ControlerEtCompleterPeres(r);
  ANumeroCree = FBase->XiRelationViolationCours()->CreerArticle(r);
  ARelation = r;
}

void TServiceViolation::ModifierSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) {
  TXiViolation* t = FBase->XiViolation();
  TCustomXi::VerifierArticleExiste(t, ANumeroViolation, false);
  TypeViolation r = AViolation;
  // The stored Ident wins over the caller's: with 40 in the table and 7 in AViolation, the row is
  // written with 40.
  r.Ident = t->Article(ANumeroViolation).Ident;
  t->Modifier(ANumeroViolation, r);
  AViolation = r;
}

void TServiceViolation::ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                                       TypeRelationViolationCours& ARelation) {
  TXiRelationViolationCours* t = FBase->XiRelationViolationCours();
  TCustomXi::VerifierArticleExiste(t, ANumeroRelationViolationCours, false);
  TypeRelationViolationCours r = ARelation;
  r.Ident = t->Article(ANumeroRelationViolationCours).Ident;
  // Run again on modification because the new values may name another course or accomplice, whose
  // fathers differ from those stored.
  ControlerEtCompleterPeres(r);
  t->Modifier(ANumeroRelationViolationCours, r);
  ARelation = r;
}

void TServiceViolation::SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) {
  TXiRelationViolationCours* t = FBase->XiRelationViolationCours();
  TCustomXi::VerifierArticleExiste(t, ANumeroRelationViolationCours, false);
  t->Supprimer(ANumeroRelationViolationCours);
}

void TServiceViolation::Supprimer(uint32_t ANumeroViolation) {
  TXiViolation* t = FBase->XiViolation();
  TCustomXi::VerifierArticleExiste(t, ANumeroViolation, false);
  // Opened only after the number has been checked. Valider is reached only when every deletion
  // below has returned.
  TPorteeTransaction LTransaction(FBase, 0, TypeRepliTransaction::Tables);
  // The relations refer to the violation: they go first.
  for (uint32_t r : FBase->XiRelationViolationCours()->ListerRelationsDeViolation(ANumeroViolation))
    SupprimerRelationCours(r);
  t->Supprimer(ANumeroViolation);
  LTransaction.Valider();
}

void TServiceViolation::ToutSupprimer() {
  TPorteeTransaction LTransaction(FBase, 0, TypeRepliTransaction::Tables);
  // Relations first: they refer to the violations.
  TXiRelationViolationCours* r = FBase->XiRelationViolationCours();
  // Calls the table directly, without the existence check of SupprimerRelationCours, since the
  // numbers come from the table itself.
  for (uint32_t n : r->GetNumerosArticles()) r->Supprimer(n);
  TXiViolation* v = FBase->XiViolation();
  for (uint32_t n : v->GetNumerosArticles()) v->Supprimer(n);
  LTransaction.Valider();
}

TS_INSCRIRE_SERVICE(TServiceViolation);

}  // namespace tessaron

#include "school/courses/ImplServiceSco_Violation.h"

#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

TServiceViolation::TServiceViolation(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                     TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceViolation::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceAssociation(IServiceViolation::IID, [B](IInfoServiceInvocable* i) {
    DeclarerSerialisateurNumeroArticle(i, u"CreerSurModele", u"ANumero", B->XiViolation());
    DeclarerSerialisateurNumeroArticle(i, u"CreerRelationCoursSurModele", u"ANumero",
                                       B->XiRelationViolationCours());
    DeclarerSerialisateurNumeroArticle(i, u"ModifierSurModele", u"ANumero", B->XiViolation());
    DeclarerSerialisateurNumeroArticle(i, u"ModifierRelationCoursSurModele", u"ANumero",
                                       B->XiRelationViolationCours());
    DeclarerSerialisateurNumeroArticle(i, u"Supprimer", u"ANumero", B->XiViolation());
    DeclarerSerialisateurNumeroArticle(i, u"SupprimerRelationCours", u"ANumero",
                                       B->XiRelationViolationCours());
  }));
}

void TServiceViolation::CompleterPeres(TypeRelationViolationCours& ARelation) const {
  TXiCours* c = FBase->XiCours();
  if (ARelation.FNumeroCoursPere == 0 && ARelation.FNumeroCours != 0)
    ARelation.FNumeroCoursPere = c->GetNumeroCoursPere(ARelation.FNumeroCours);
  TypeContributionViolation& x = ARelation.FContribution;
  if (x.FNumeroPereDeCompliceEsclave == 0 && x.FNumeroCompliceEsclave != 0)
    x.FNumeroPereDeCompliceEsclave = c->GetNumeroCoursPere(x.FNumeroCompliceEsclave);
}

void TServiceViolation::CreerSurModele(const TypeViolation& AModele, uint32_t& ANumero) {
  TypeViolation r = AModele;
  r.Ident = 0;
  ANumero = 0;
  ANumero = FBase->XiViolation()->CreerArticle(r);
}

void TServiceViolation::CreerRelationCoursSurModele(const TypeRelationViolationCours& AModele,
                                                    uint32_t& ANumero) {
  TypeRelationViolationCours r = AModele;
  r.Ident = 0;
  CompleterPeres(r);
  ANumero = 0;
  ANumero = FBase->XiRelationViolationCours()->CreerArticle(r);
}

void TServiceViolation::ModifierSurModele(uint32_t ANumero, const TypeViolation& AModele) {
  TXiViolation* t = FBase->XiViolation();
  TCustomXi::VerifierArticleExiste(t, ANumero, false);
  TypeViolation r = AModele;
  r.Ident = t->Article(ANumero).Ident;
  t->Modifier(ANumero, r);
}

void TServiceViolation::ModifierRelationCoursSurModele(uint32_t ANumero,
                                                       const TypeRelationViolationCours& AModele) {
  TXiRelationViolationCours* t = FBase->XiRelationViolationCours();
  TCustomXi::VerifierArticleExiste(t, ANumero, false);
  TypeRelationViolationCours r = AModele;
  r.Ident = t->Article(ANumero).Ident;
  CompleterPeres(r);
  t->Modifier(ANumero, r);
}

void TServiceViolation::Supprimer(uint32_t ANumero) {
  TXiViolation* t = FBase->XiViolation();
  TCustomXi::VerifierArticleExiste(t, ANumero, false);
  t->Supprimer(ANumero);
}

void TServiceViolation::SupprimerRelationCours(uint32_t ANumero) {
  TXiRelationViolationCours* t = FBase->XiRelationViolationCours();
  TCustomXi::VerifierArticleExiste(t, ANumero, false);
  t->Supprimer(ANumero);
}

void TServiceViolation::ToutSupprimer() {
  // Relations first: they refer to the violations.
  TXiRelationViolationCours* r = FBase->XiRelationViolationCours();
  for (uint32_t n : r->GetNumerosArticles()) r->Supprimer(n);
  TXiViolation* v = FBase->XiViolation();
  for (uint32_t n : v->GetNumerosArticles()) v->Supprimer(n);
}

TS_INSCRIRE_SERVICE(TServiceViolation);

}  // namespace tessaron

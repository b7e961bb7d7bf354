/*
 * Creates and deletes the relaxations that link a diagnostic, a resource and a subject, writing
 * straight to the base's relaxation table. Both creations prepare a local record and let the table
 * insert it and give the number; deletion checks that the article exists first. The proxy
 * declaration marks which arguments are article numbers, so that a remote call serialises them
 * against the right table.
 */
#include "school/base/ImplServiceSco_RelationAssouplissementMatiereRessource.h"

#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

TServiceRelationAssouplissementMatiereRessource::TServiceRelationAssouplissementMatiereRessource(
    TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceRelationAssouplissementMatiereRessource::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceAssociation(
      IServiceRelationAssouplissementMatiereRessource::IID, [B](IInfoServiceInvocable* i) {
        TXiClientServeur_* LRelaxations = B->XiRelationAssouplissementMatiereRessource();
        DeclarerSerialisateurNumeroArticle(i, u"CreerSurModele", u"ANumero", LRelaxations);
        DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroCree", LRelaxations);
        // The subject's number belongs to another table than the number created, so it is declared
        // against the subjects.
        DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroMatiere", B->XiMatiere());
        // The text is the parameter name used in the interface, which is longer than the ANumero
        // of the definition below.
        DeclarerSerialisateurNumeroArticle(i, u"Supprimer", u"ANumeroRelationAssouplissementMatiereRessource",
                                           LRelaxations);
      }));
}

void TServiceRelationAssouplissementMatiereRessource::CreerSurModele(
    const TypeRelationAssouplissementMatiereRessource& AModele, uint32_t& ANumero) {
  TXiRelationAssouplissementMatiereRessource* t = FBase->XiRelationAssouplissementMatiereRessource();
  // The model is constant, so the identifier is cleared on a copy: the new article does not carry
  // over the one of the record it was modelled on, and the caller's record stays as it was.
  TypeRelationAssouplissementMatiereRessource r = AModele;
  r.Ident = 0;
  ANumero = t->CreerArticle(r);
}

void TServiceRelationAssouplissementMatiereRessource::Creer(const TypeDiagnostic& ADiagnostic, uint32_t ANumeroRessource,
                                                            const TypeGenreRessource& AGenreRessource,
                                                            uint32_t ANumeroMatiere, uint32_t& ANumeroCree) {
  TXiRelationAssouplissementMatiereRessource* t = FBase->XiRelationAssouplissementMatiereRessource();
  TypeRelationAssouplissementMatiereRessource r;
  // Gives a value to the fields that the four keys do not cover; called after the assignments, it
  // would replace the keys.
  t->ValeursParDefaut(r);
  r.Diagnostic = ADiagnostic;
  r.GenreRessource = AGenreRessource;
  r.NumeroRessource = ANumeroRessource;
  r.NumeroMatiere = ANumeroMatiere;
  ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationAssouplissementMatiereRessource::Supprimer(uint32_t ANumero) {
  TXiRelationAssouplissementMatiereRessource* t = FBase->XiRelationAssouplissementMatiereRessource();
  // Raises for an absent number before the table is asked to delete anything.
  TCustomXi::VerifierArticleExiste(t, ANumero, false);
  t->Supprimer(ANumero);
}

}  // namespace tessaron

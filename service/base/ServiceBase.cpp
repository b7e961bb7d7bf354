/*
 * Ties a service to its base and turns a table's refusal to change or delete an article into an
 * exception. Both checks establish that the article exists before asking the table, then raise
 * through LeverArticleParDefaut.
 */
#include "service/base/ServiceBase.h"

#include "database/BaseXi.h"
#include "database/NetResultat.h"
#include "database/NetXi.h"

namespace tessaron {

// A null base is accepted and leaves the multicast manager null as well.
TServiceBase::TServiceBase(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
    : TServiceInvocable(AListe),
      FBase(ABase),
      FGestInvocateurs(ABase ? ABase->GestionnaireInvocateurs() : nullptr) {}

void TServiceBase::ControlerArticleSupprimable(TCustomXi* ATable, uint32_t ANumero) {
  TCustomXi::VerifierArticleExiste(ATable, ANumero, false);
  if (!ATable->PeutSupprimer(ANumero)) LeverArticleParDefaut(ATable);
}

void TServiceBase::ControlerArticleModifiable(TCustomXi* ATable, uint32_t ANumero) {
  TCustomXi::VerifierArticleExiste(ATable, ANumero, false);
  if (!ATable->PeutModifier(ANumero)) LeverArticleParDefaut(ATable);
}

void TServiceBase::LeverArticleParDefaut(TCustomXi* ATable) {
  auto r = Nouveau<TResultatBaseArticleParDefaut>();
  // A table of another class leaves the result without a table; the exception is raised all the
  // same.
  if (auto* t = dynamic_cast<TXiClientServeur_*>(ATable))
    r->SetTable(dynamic_cast<TNetXi*>(t->GetPersistance()));
  r->CreerException()->Relancer();
}

}  // namespace tessaron

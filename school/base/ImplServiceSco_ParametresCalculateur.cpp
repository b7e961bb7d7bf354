#include "school/base/ImplServiceSco_ParametresCalculateur.h"

#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/model/settings/ParametresCalculateur.h"

namespace tessaron {

TServiceParametresCalculateur::TServiceParametresCalculateur(
    TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceParametresCalculateur::DeclarerProxies() {
  RecenserProxy(CreerProxyServiceAssociation(IServiceParametresCalculateur::IID,
                                             [](IInfoServiceInvocable*) {}));
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetActif(
    const TypeGenreAssouplissement& AGenre, bool AValeur) {
  FBase->ParametresCalculateur()->SetAssouplissementActif(AGenre, AValeur);
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetNbViolations(
    const TypeGenreAssouplissement& AGenre, uint8_t AValeur) {
  FBase->ParametresCalculateur()->SetAssouplissementNbViolations(AGenre, AValeur);
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuil1(
    const TypeGenreAssouplissement& AGenre, int32_t AValeur) {
  FBase->ParametresCalculateur()->SetAssouplissementSeuil1(AGenre, AValeur);
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuils(
    const TypeGenreAssouplissement& AGenre, int32_t ASeuil1, int32_t ASeuil2) {
  TParametresCalculateur* p = FBase->ParametresCalculateur();
  const int32_t LAncien = p->GetAssouplissementSeuil1(AGenre);
  p->SetAssouplissementSeuil1(AGenre, ASeuil1);
  try {
    p->SetAssouplissementSeuil2(AGenre, ASeuil2);
  } catch (...) {
    p->SetAssouplissementSeuil1(AGenre, LAncien);
    throw;
  }
}

void TServiceParametresCalculateur::ModifierViolationsActives(bool AValeur) {
  FBase->ParametresCalculateur()->SetViolationsActives(AValeur);
}

TS_INSCRIRE_SERVICE(TServiceParametresCalculateur);

}  // namespace tessaron

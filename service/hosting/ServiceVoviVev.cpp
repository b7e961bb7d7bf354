// The Live@edu account service of a base.
#include "service/hosting/ServiceVoviVev.h"

#include "database/PorteeTransaction.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "service/base/ServiceDeclareXi.h"

namespace tessaron {

void TServiceVoviVev::DeclarerProxies() {
  TXiVoviVev* t = FTable;
  RecenserProxy(CreerProxyServiceDeclare(
      IServiceVoviVev::IID,
      [t](IInfoServiceInvocable* i) {
        DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroCree", t);
        for (const char16_t* m : {u"ModifierSurSuccesCreation", u"ModifierSurEchecCreation",
                                  u"ModifierEmail", u"ModifierMotDePasse"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroVoviVev", t);
      },
      KTousTypesDeClient));
}

void TServiceVoviVev::Creer(const UString& AEmail, const TypeMotDePasseChiffre& AMotDePasse,
                            uint32_t& ANumeroCree) {
  TypeVoviVev v;
  FTable->ValeursParDefaut(v);
  v.Email = AEmail;
  v.MotDePasse = AMotDePasse;
  v.Etat = ELE_DemandeCreation;
  TPorteeTransaction LTransaction(FBase, 0, TypeRepliTransaction::Tables);
  const uint32_t n = FTable->CreerArticle(v);
  LTransaction.Valider();
  ANumeroCree = n;
}

template <class F>
void TServiceVoviVev::ModifierCompte(uint32_t ANumero, F&& AChanger) {
  ControlerArticleModifiable(FTable, ANumero);
  TPorteeTransaction LTransaction(FBase, 0, TypeRepliTransaction::Tables);
  TypeVoviVev v;
  FTable->LireExistant(ANumero, v);
  AChanger(v);
  FTable->Modifier(ANumero, v);
  LTransaction.Valider();
}

void TServiceVoviVev::ModifierSurSuccesCreation(uint32_t ANumeroVoviVev, const UString& AGuid) {
  ModifierCompte(ANumeroVoviVev, [&](TypeVoviVev& v) {
    v.Guid = AGuid;
    v.Etat = ELE_Normal;
  });
}

void TServiceVoviVev::ModifierSurEchecCreation(uint32_t ANumeroVoviVev, const UString& AErreur) {
  ModifierCompte(ANumeroVoviVev, [&](TypeVoviVev& v) {
    v.Details = AErreur;
    v.Etat = ELE_EchecCreation;
  });
}

void TServiceVoviVev::ModifierEmail(uint32_t ANumeroVoviVev, const UString& AEmail) {
  ModifierCompte(ANumeroVoviVev, [&](TypeVoviVev& v) { v.Email = AEmail; });
}

void TServiceVoviVev::ModifierMotDePasse(uint32_t ANumeroVoviVev,
                                         const TypeMotDePasseChiffre& AMotDePasse) {
  ModifierCompte(ANumeroVoviVev, [&](TypeVoviVev& v) { v.MotDePasse = AMotDePasse; });
}

IPtr<IServiceVoviVev> GetServiceVoviVev(TListeProxiesServicesInvocables* AListe) {
  return AListe ? AListe->GetService<IServiceVoviVev>() : nullptr;
}

}  // namespace tessaron

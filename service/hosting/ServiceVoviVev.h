// The Live@edu account service of one base: over the Live@edu table of the
// users base or of a school base, it creates accounts asked for creation and
// records what the outside tool answered (its identifier, or the failure),
// and changes an account's address or password. Passwords arrive encrypted
// by the caller and are stored unchanged. The Live@edu synchronisation
// (server/SynchroVoviVev) is its caller. Main thread of the base.
#pragma once

#include "database/XiVoviVev.h"
#include "service/base/IntfServiceVoviVev.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

class TServiceVoviVev : public TServiceBase, public virtual IServiceVoviVev {
 public:
  TS_CLASSE(TServiceVoviVev, TServiceBase)
  TS_INTERFACES(IServiceVoviVev)
  // Neither the list, the table nor the base is owned; ATable is the base's
  // Live@edu table.
  TServiceVoviVev(TListeProxiesServicesInvocables* AListe, TXiVoviVev* ATable, TBaseXi* ABase)
      : TServiceBase(AListe, ABase), FTable(ATable) {}

  // An account in ELE_DemandeCreation with that address and password; no
  // check of the address.
  void Creer(const UString& AEmail, const TypeMotDePasseChiffre& AMotDePasse,
             uint32_t& ANumeroCree) override;
  // Each raises EExceptionArticleInexistant for a missing account and the
  // default-article error for the default one, changing nothing.
  // The identifier given, ELE_Normal.
  void ModifierSurSuccesCreation(uint32_t ANumeroVoviVev, const UString& AGuid) override;
  // The error kept in Details, ELE_EchecCreation.
  void ModifierSurEchecCreation(uint32_t ANumeroVoviVev, const UString& AErreur) override;
  // The state kept.
  void ModifierEmail(uint32_t ANumeroVoviVev, const UString& AEmail) override;
  void ModifierMotDePasse(uint32_t ANumeroVoviVev,
                          const TypeMotDePasseChiffre& AMotDePasse) override;

 protected:
  void DeclarerProxies() override;

 private:
  template <class F>
  void ModifierCompte(uint32_t ANumero, F&& AChanger);

  TXiVoviVev* FTable;
};

// The Live@edu account service of the list; nil when the list has none.
IPtr<IServiceVoviVev> GetServiceVoviVev(TListeProxiesServicesInvocables* AListe);

}  // namespace tessaron

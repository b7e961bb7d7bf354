// The Live@edu account service of one base: over the Live@edu table of the
// users base or of a school base, it creates accounts asked for creation and
// records what the outside tool answered (its identifier, or the failure),
// and changes an account's address or password. Passwords arrive encrypted
// by the caller and are stored unchanged. Each write runs in a transaction
// of the base (a level of its own, the caller's child). The Live@edu
// synchronisation (server/SynchroVoviVev) reports a creation's outcome in
// process: those two methods declare no right, so no client may forge it.
// The proxy serves every client type and binds the account numbers to the
// table. Main thread of the base.
#pragma once

#include "database/XiVoviVev.h"
#include "service/base/IntfServiceVoviVev.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

class TServiceVoviVev : public TServiceBaseTransactionnel, public virtual IServiceVoviVev {
 public:
  TS_CLASSE(TServiceVoviVev, TServiceBaseTransactionnel)
  TS_INTERFACES(IServiceVoviVev)
  // Neither the list, the table nor the base is owned; ATable is the base's
  // Live@edu table.
  TServiceVoviVev(TListeProxiesServicesInvocables* AListe, TXiVoviVev* ATable, TBaseXi* ABase)
      : TServiceBaseTransactionnel(AListe, ABase), FTable(ATable) {}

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

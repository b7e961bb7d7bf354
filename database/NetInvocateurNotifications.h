// The invoker of a base's notification proxies: a notification call becomes
// a notification command (the datum "NOTIFICATIONS") of the base's current
// transaction, so that the clients hear of it with the commit, never after a
// rollback; outside transactions it is broadcast at once. Its client type is
// the identifier given (16 for a users base, 10 for a school base). Main
// thread only.
#pragma once

#include <cstdint>

#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

class TNetBaseTrans;

// The client types of the notification invokers.
inline constexpr uint32_t KIdentifiantNotificationsBaseUtilisateurs = 16;
inline constexpr uint32_t KIdentifiantNotificationsBaseSco = 10;

class TNetInvocateurNotifications : public TObjetInterfacable, public virtual IInvocateurService {
 public:
  TS_CLASSE(TNetInvocateurNotifications, TObjetInterfacable)
  TS_INTERFACES(IInvocateurService)
  // ANetBase is not owned; it outlives the invoker.
  TNetInvocateurNotifications(TNetBaseTrans* ANetBase, uint32_t AIdentifiant)
      : TObjetInterfacable(true), FNetBase(ANetBase), FIdentifiant(AIdentifiant) {}

  // Raises EInvalidOperation, sending nothing, when the base has no datum
  // "NOTIFICATIONS". AReponse is left empty: nothing answers a notification.
  void Invoquer(const TGUID& AGuidService, int32_t AIndiceMethode, const TypeOctets& AParametres,
                bool AAsynchrone, uint32_t AAutorisationsSpeciales, TypeOctets& AReponse) override;
  uint32_t GetTypeDeClient() override { return FIdentifiant; }
  bool EstLocal() override { return true; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  // The base's.
  IPtr<IContexteSerialisation> GetContexteSerialisation() override;
  IPtr<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(const IPtr<IGestionDonneesAnnexes>&) override {}

 private:
  TNetBaseTrans* FNetBase;
  uint32_t FIdentifiant;
};

}  // namespace tessaron

/*
 * Each call is recorded on the base as a command; the asynchronous flag and the special
 * authorisations are ignored.
 */
#include "database/NetInvocateurNotifications.h"

#include "database/CommandesModificationBase.h"
#include "database/NetBaseTrans.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

void TNetInvocateurNotifications::Invoquer(const TGUID& AGuidService, int32_t AIndiceMethode,
                                           const TypeOctets& AParametres, bool, uint32_t,
                                           TypeOctets& AReponse) {
  AReponse.clear();
  // The cast gives null for a missing datum and for one of another class, so a single test covers
  // both.
  auto* LDonnee = dynamic_cast<TNetDonneeNotification*>(
      FNetBase->GetNetDonneeParNom(TNetDonneeNotification::KNom));
  if (!LDonnee) throw EInvalidOperation(u"Donnée NOTIFICATIONS absente de la base");
  IPtr<TCommandeNotification> LCommande =
      Nouveau<TCommandeNotification>(LDonnee, AGuidService, AIndiceMethode, AParametres);
  // LCommande holds its own reference until the return, so the raw pointer stays valid throughout
  // this call.
  FNetBase->EnregistrerCommande(LCommande.get(), false);
}

IPtr<IContexteSerialisation> TNetInvocateurNotifications::GetContexteSerialisation() {
  return FNetBase->GetContexteSerialisation();
}

}  // namespace tessaron

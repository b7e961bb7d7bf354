/*
 * Sends each call to one remote list: it gathers the annexes, copies the parameters and moves both
 * buffers into the interlocutor's InvoquerADistance.
 */
#include "invocation/NetInvocateurService.h"

namespace tessaron {

TNetInvocateurService::TNetInvocateurService(const IPtr<IInterlocuteur>& AInterlocuteur,
                                             uint32_t ATypeDeClient, const TGUID& AIdentifiantListe)
    : TObjetInterfacable(true),
      FInterlocuteur(AInterlocuteur),
      FIdentifiantListe(AIdentifiantListe),
      FTypeDeClient(ATypeDeClient) {
  // The bare pointer stays valid because FInterlocuteur holds the reserve's owner. With an
  // interlocutor of another class it stays nil, and calls use fresh buffers.
  if (auto* LInterlocuteur = dynamic_cast<TInterlocuteur*>(AInterlocuteur.get()))
    FReserve = &LInterlocuteur->ReserveOctets();
}

void TNetInvocateurService::Invoquer(const TGUID& AGuidService, int32_t AIndiceMethode,
                                     const TypeOctets& AParametres, bool AAsynchrone,
                                     uint32_t AAutorisationsSpeciales, TypeOctets& AReponse) {
  // Buffers from the interlocutor's reserve, consumed by the call.
  TypeOctets LAnnexes;
  if (FGestionDonneesAnnexes) {
    if (FReserve) LAnnexes = FReserve->Prendre();
    FGestionDonneesAnnexes->ProduireDonneesAnnexes(LAnnexes);
  }
  TypeOctets LParametres;
  if (FReserve) LParametres = FReserve->Prendre();
  // Copied because the remote call consumes its buffers, while AParametres still belongs to the
  // caller.
  LParametres.assign(AParametres.begin(), AParametres.end());
  FInterlocuteur->InvoquerADistance(FIdentifiantListe, AGuidService, AReponse, AAsynchrone,
                                    AAutorisationsSpeciales | FAutorisationsSupplementaires,
                                    std::move(LAnnexes), std::move(LParametres), AIndiceMethode);
}

}  // namespace tessaron

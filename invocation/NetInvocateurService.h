// The invoker that sends calls to a proxy list of the other side of an
// interlocutor.
#pragma once

#include "invocation/Interlocuteur.h"

namespace tessaron {

class TNetInvocateurService : public TObjetInterfacable, public virtual IInvocateurService {
 public:
  TS_CLASSE(TNetInvocateurService, TObjetInterfacable)
  TS_INTERFACES(IInvocateurService)
  // AIdentifiantListe: the network identifier of the remote list addressed.
  TNetInvocateurService(const IPtr<IInterlocuteur>& AInterlocuteur, uint32_t ATypeDeClient,
                        const TGUID& AIdentifiantListe);

  // The annex bytes of the manager (none without), then the interlocutor's
  // remote call with the call's mask ORed with the extra authorisations.
  void Invoquer(const TGUID& AGuidService, int32_t AIndiceMethode, const TypeOctets& AParametres,
                bool AAsynchrone, uint32_t AAutorisationsSpeciales, TypeOctets& AReponse) override;
  uint32_t GetTypeDeClient() override { return FTypeDeClient; }
  bool EstLocal() override { return false; }
  uint32_t GetAutorisationsSupplementaires() override { return FAutorisationsSupplementaires; }
  void SetAutorisationsSupplementaires(uint32_t AValeur) override {
    FAutorisationsSupplementaires = AValeur;
  }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override {
    return FInterlocuteur->GetContexteSerialisation();
  }
  IPtr<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override {
    return FGestionDonneesAnnexes;
  }
  void SetGestionDonneesAnnexes(const IPtr<IGestionDonneesAnnexes>& AGestion) override {
    FGestionDonneesAnnexes = AGestion;
  }

 private:
  IPtr<IInterlocuteur> FInterlocuteur;
  TGUID FIdentifiantListe;
  uint32_t FTypeDeClient;
  uint32_t FAutorisationsSupplementaires = 0;
  IPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
  TReserveOctets* FReserve = nullptr;  // the interlocutor's, when it has one
};

}  // namespace tessaron

#include "invocation/NetInvocateurService.h"

namespace tessaron {

TNetInvocateurService::TNetInvocateurService(const IPtr<IInterlocuteur>& AInterlocuteur, uint32_t ATypeDeClient,
                                             const TGUID& AIdentifiantListe)
    : TObjetInterfacable(true),
      FInterlocuteur(AInterlocuteur),
      FIdentifiantListe(AIdentifiantListe),
      FTypeDeClient(ATypeDeClient) {}

void TNetInvocateurService::Invoquer(const TGUID& AGuidService, int32_t AIndiceMethode, const TypeOctets& AParametres,
                                     bool AAsynchrone, uint32_t AAutorisationsSpeciales, TypeOctets& AReponse) {
  TypeOctets LAnnexes;
  if (FGestionDonneesAnnexes) FGestionDonneesAnnexes->ProduireDonneesAnnexes(LAnnexes);
  FInterlocuteur->InvoquerADistance(FIdentifiantListe, AGuidService, AReponse, AAsynchrone,
                                    AAutorisationsSpeciales | FAutorisationsSupplementaires, std::move(LAnnexes),
                                    TypeOctets(AParametres), AIndiceMethode);
}

}  // namespace tessaron

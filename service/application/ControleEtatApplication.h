// The application-state controller: it relays the data server's question
// before going live to the registered checks (the backup and archive tasks,
// the place of the base), listens to the application-state events that the
// backup and archive tasks publish on a base's publisher, and keeps the
// messages for the administrators (service/application/MessagesAEnvoyer.h).
//
// A backup or archive failure becomes a message for the super-user under the
// name of the base in service (or, with the journal flag of a hosted
// installation, an event of the journals); a purge event starts the purge of
// the backup folder (service/application/AgentPurgeRepertoireSauvegarde.h). The messages
// live in the settings document given by SetParametres and are saved after
// each change.
//
// The server application creates it and registers it under
// IControleurEtatApplication. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "protocol/ControleEtatApplication.h"
#include "service/application/MessagesAEnvoyer.h"

namespace tessaron {

class TAgentPurgeRepertoireSauvegarde;
struct IPersistanceParametresApplicatif;

TS_RESOURCESTRING(RS_SPRNonTrouve, u"SPR non trouvé !!");
TS_RESOURCESTRING(RS_EchecArchivageOuSauvegarde, u"Echec de l'archivage ou sauvegarde de la base");
TS_RESOURCESTRING(RS_TitreAnomalie, u"Anomalie");

class TControleurEtatApplication : public TObjetInterfacable,
                                   public virtual IControleurEtatApplication {
 public:
  TS_CLASSE(TControleurEtatApplication, TObjetInterfacable)
  TS_INTERFACES(IControleurEtatApplication)
  // AJournaliser: failures go to the event journals instead of the store.
  explicit TControleurEtatApplication(bool AJournaliser = false);
  ~TControleurEtatApplication() override;

  // The settings document holding the messages: loads them (a bad entry is
  // left out and journalled) and saves after every change.
  void SetParametres(IPtr<IPersistanceParametresApplicatif> AParametres);

  void AjouterControle(const IPtr<IControleEtatApplication>& AControle) override;
  bool SupprimerControle(const IPtr<IControleEtatApplication>& AControle) override;
  // The data server's question before going live: every check, in
  // registration order; the first refusal goes on to the caller.
  void ControlerAvantActivation(const TypeContexteActivation& AContexte);
  int32_t NombreControles() const { return static_cast<int32_t>(FControles.size()); }

  void AbonnerEvenements(TPublisher* APublisher) override;
  void DesabonnerEvenements(TPublisher* APublisher) override;
  IPtr<TListeMessagesParDestinataire> GetMessages(const std::vector<UString>& AContextes,
                                                  uint8_t AGenreUtilisateur,
                                                  uint32_t AIdentUtilisateur) override;
  void AjouterMessageSPR(const UString& AContexte, const IPtr<IResultat>& AMessage) override;
  void AjouterMessage(const UString& AContexte, uint8_t AGenreUtilisateur,
                      const IPtr<IResultat>& AMessage, uint32_t AIdentUtilisateur) override;

  TAgentPurgeRepertoireSauvegarde& AgentPurge() { return *FAgentPurge; }

 private:
  static void SurEchec(void* AContexte, TPublisher*, std::span<const UString> AMots,
                       void* AArgument);
  static void SurPurge(void* AContexte, TPublisher*, std::span<const UString> AMots,
                       void* AArgument);
  void TraiterEchec(TypeRaccourciEvenementEtatApplication AEvenement, const UString& AArgument);
  void TraiterPurge(const UString& AChemin);
  void Enregistrer();

  std::vector<IPtr<IControleEtatApplication>> FControles;
  TListeMessagesAEnvoyer FMessages;
  IPtr<IPersistanceParametresApplicatif> FParametres;
  std::unique_ptr<TAgentPurgeRepertoireSauvegarde> FAgentPurge;
  bool FJournaliser;
};

}  // namespace tessaron

// The application-state controller.
#include "service/application/ControleEtatApplication.h"

#include <algorithm>

#include "database/BaseXiUTI.h"
#include "database/PublishSubscribe.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/CvPath.h"
#include "protocol/InfosBasePublieeServeur.h"
#include "service/application/AgentPurgeRepertoireSauvegarde.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

namespace {

// The event's value from the first word after "ETATAPPLICATION".
bool EvenementEtatApplicationDe(std::span<const UString> AMots,
                                TypeRaccourciEvenementEtatApplication& AEvenement) {
  if (AMots.empty()) return false;
  for (auto e : {ECA_Tous, ECA_PurgeRepertoireSauvegarde, ECA_EchecArchivage, ECA_EchecSauvegarde})
    if (AMots[0] == NomEvenementEtatApplication(e)) {
      AEvenement = e;
      return true;
    }
  return false;
}

UString ArgumentEtatApplication(void* AArgument) {
  return AArgument ? *static_cast<const UString*>(AArgument) : UString();
}

const UString KCheminEtatApplication[] = {KEvenementEtatApplication};

}  // namespace

TControleurEtatApplication::TControleurEtatApplication(bool AJournaliser)
    : TObjetInterfacable(true),
      FAgentPurge(std::make_unique<TAgentPurgeRepertoireSauvegarde>()),
      FJournaliser(AJournaliser) {}

TControleurEtatApplication::~TControleurEtatApplication() = default;

void TControleurEtatApplication::SetParametres(IPtr<IPersistanceParametresApplicatif> AParametres) {
  FParametres = std::move(AParametres);
  FMessages.InitialiserPersistance(FParametres ? FParametres->GetRacine() : TNoeudXML());
}

void TControleurEtatApplication::AjouterControle(const IPtr<IControleEtatApplication>& AControle) {
  if (AControle) FControles.push_back(AControle);
}

bool TControleurEtatApplication::SupprimerControle(
    const IPtr<IControleEtatApplication>& AControle) {
  auto it = std::find(FControles.begin(), FControles.end(), AControle);
  if (it == FControles.end()) return false;
  FControles.erase(it);
  return true;
}

void TControleurEtatApplication::ControlerAvantActivation(const TypeContexteActivation& AContexte) {
  // A check may remove itself while it runs: the walk keeps its own list.
  const std::vector<IPtr<IControleEtatApplication>> LControles = FControles;
  for (const IPtr<IControleEtatApplication>& c : LControles) c->ControlerAvantActivation(AContexte);
}

void TControleurEtatApplication::AbonnerEvenements(TPublisher* APublisher) {
  if (!APublisher) return;
  APublisher->Abonner(KCheminEtatApplication, &SurEchec, this);
  APublisher->Abonner(KCheminEtatApplication, &SurPurge, this);
}

void TControleurEtatApplication::DesabonnerEvenements(TPublisher* APublisher) {
  if (!APublisher) return;
  APublisher->Desabonner(KCheminEtatApplication, &SurEchec, this);
  APublisher->Desabonner(KCheminEtatApplication, &SurPurge, this);
}

IPtr<TListeMessagesParDestinataire> TControleurEtatApplication::GetMessages(
    const std::vector<UString>& AContextes, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur) {
  IPtr<TListeMessagesParDestinataire> LMessages =
      FMessages.GetMessages(AContextes, TexteDestinataire(AGenreUtilisateur, AIdentUtilisateur));
  Enregistrer();
  return LMessages;
}

void TControleurEtatApplication::AjouterMessageSPR(const UString& AContexte,
                                                   const IPtr<IResultat>& AMessage) {
  TXiUtilisateur* t = GetTableUtilisateurs();
  const TypeUtilisateur* u = t ? t->TrouverArticle(t->NumeroSuperviseur()) : nullptr;
  if (!u) throw Exception(Charger(RS_SPRNonTrouve));
  AjouterMessage(AContexte, 0, AMessage, u->Ident);
}

void TControleurEtatApplication::AjouterMessage(const UString& AContexte, uint8_t AGenreUtilisateur,
                                                const IPtr<IResultat>& AMessage,
                                                uint32_t AIdentUtilisateur) {
  try {
    FMessages.AjouterMessage(AContexte, TexteDestinataire(AGenreUtilisateur, AIdentUtilisateur),
                             AMessage);
    Enregistrer();
  } catch (const std::exception&) {
    // A message that cannot be kept is lost; the caller goes on.
  }
}

// The settings file reports its own failures.
void TControleurEtatApplication::Enregistrer() {
  if (FParametres) FParametres->Enregistrer();
}

void TControleurEtatApplication::SurEchec(void* AContexte, TPublisher*,
                                          std::span<const UString> AMots, void* AArgument) {
  TypeRaccourciEvenementEtatApplication e;
  if (!EvenementEtatApplicationDe(AMots, e)) return;
  if (e != ECA_EchecArchivage && e != ECA_EchecSauvegarde) return;
  try {
    static_cast<TControleurEtatApplication*>(AContexte)->TraiterEchec(
        e, ArgumentEtatApplication(AArgument));
  } catch (const std::exception&) {
    // A failure that cannot be reported does not disturb the task.
  }
}

void TControleurEtatApplication::SurPurge(void* AContexte, TPublisher*,
                                          std::span<const UString> AMots, void* AArgument) {
  TypeRaccourciEvenementEtatApplication e;
  if (!EvenementEtatApplicationDe(AMots, e) || e != ECA_PurgeRepertoireSauvegarde) return;
  try {
    static_cast<TControleurEtatApplication*>(AContexte)->TraiterPurge(
        ArgumentEtatApplication(AArgument));
  } catch (const std::exception&) {
    // The backup goes on without a purge.
  }
}

void TControleurEtatApplication::TraiterEchec(TypeRaccourciEvenementEtatApplication AEvenement,
                                              const UString& AArgument) {
  IPtr<IResultat> LMessage;
  if (AEvenement == ECA_EchecArchivage)
    LMessage = Nouveau<TMessageEchecArchivage>(AArgument);
  else
    LMessage = Nouveau<TMessageEchecSauvegarde>(AArgument);
  if (FJournaliser) {
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement(u"Base", Charger(RS_TitreAnomalie), 1,
                          TexteResultat(LMessage, false, u"\r\n-"),
                          Charger(RS_EchecArchivageOuSauvegarde));
    return;
  }
  IPtr<IInfosBasePublieeServeur> LBase = GetExtensionTypee<IInfosBasePublieeServeur>();
  AjouterMessageSPR(LBase ? LBase->GetNomBase() : UString(), LMessage);
}

void TControleurEtatApplication::TraiterPurge(const UString& AChemin) {
  FAgentPurge->SetRepertoirePurge(TPath::ExtractFilePath(AChemin));
  FAgentPurge->SetNomSauvegarde(TPath::ChangeFileExt(TPath::ExtractFileName(AChemin), u""));
  FAgentPurge->LancerPurge();
}

}  // namespace tessaron

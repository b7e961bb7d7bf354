// The start-up steps of the application-state controller, of the folders
// manager and of the backup and archive model, the profiles-reset message
// and the controller's removal.
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/MagasinCles.h"
#include "network/CvServeur.h"
#include "network/EvenementsClientServeur.h"
#include "school/base/ModeleSauvegardeArchivage.h"
#include "school/files/GestionnaireRepertoire.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "server/EtapesServeur.h"
#include "server/RepertoiresInstance.h"
#include "service/application/ControleEtatApplication.h"
#include "service/application/MessagesAEnvoyer.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

namespace {

constexpr char16_t KCleServeurMessagesAdmin[] = u"Software\\Tessaron\\Serveur";
constexpr char16_t KValeurInstallationHebergee[] = u"InstallationHebergee";

TS_RESOURCESTRING(RS_RepertoiresInstanceDeclares, u"Répertoires déclarés sous %s : %s");

}  // namespace

bool InstallationHebergee() {
  try {
    TValeurRegistre v;
    if (!TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleServeurMessagesAdmin,
                                  KValeurInstallationHebergee, v))
      return false;
    return v.Type == rdInteger ? v.Entier != 0 : (v.Chaine == u"1" || v.Chaine == u"true");
  } catch (const Exception&) {
    return false;
  }
}

// The controller keeps its messages in the settings and relays the network
// server's activation question to the checks.
IPtr<IInterface> TEtapesServeur::CreerControleurEtatApplication(TRiruzuzeridErizediRaz& A) {
  auto c = Nouveau<TControleurEtatApplication>(InstallationHebergee());
  c->SetParametres(A.FParametres);
  if (A.FServeurReseau) {
    A.FServeurReseau->Evenement<TEvenementQueryActivation>()->Abonner(
        PtrMethode<&TControleurEtatApplication::ControlerAvantActivation>(c.get()));
    A.FControleurEtatApplication = c;
  }
  return c;
}

// The named folders of the settings (the model's backup and archive folders
// among them), loaded before the model that reads them.
IPtr<IInterface> TEtapesServeur::CreerGestionnaireRepertoire(TRiruzuzeridErizediRaz& A) {
  auto g =
      Nouveau<TGestionnaireRepertoire>(u".kiv", std::vector<UString>{u".HQRV", u".zip"},
                                       std::vector<UString>{u".sauv", u".arch"}, A.FParametres);
  g->ChargerRepertoires();
  // The folders the administration needs, declared once on a data root
  // that lacks them.
  const UString LInstance = A.FInformation ? A.FInformation->GetRepertoireDonnees() : UString();
  if (LInstance.empty()) return g;
  const std::vector<UString> LCodes = DeclarerRepertoiresInstance(*g, LInstance);
  if (LCodes.empty()) return g;
  UString LListe;
  for (const UString& c : LCodes) LListe += (LListe.empty() ? u"" : u", ") + c;
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
    j->AjouterEvenement(u"HIST", 0, Format(RS_RepertoiresInstanceDeclares, {LInstance, LListe}));
  return g;
}

IPtr<IInterface> TEtapesServeur::CreerModeleSauvegardeArchivage(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TModeleSauvegardeArchivage>(A.FParametres,
                                             GetExtensionTypee<IGestionnaireRepertoire>());
}

void TEtapesServeur::PosterReinitialisationProfils() {
  IPtr<IControleurEtatApplication> c = GetExtensionTypee<IControleurEtatApplication>();
  if (!c) return;
  try {
    c->AjouterMessageSPR(KContexteApplicatif, Nouveau<TMessageReinitialisationProfils>());
  } catch (const Exception&) {
    // No super-user to tell: the journals have it.
  }
}

void TEtapesServeur::DesabonnerControleurEtatApplication(TRiruzuzeridErizediRaz& A) {
  if (!A.FControleurEtatApplication) return;
  if (A.FServeurReseau)
    A.FServeurReseau->Evenement<TEvenementQueryActivation>()->Desabonner(
        PtrMethode<&TControleurEtatApplication::ControlerAvantActivation>(
            A.FControleurEtatApplication.get()));
  A.FControleurEtatApplication = nullptr;
}

}  // namespace tessaron

// The services' steps of the server's start-up: the change notification and
// the server's messages notifier, the remote administration (made, then
// activated once the server runs) and the browser console, the connected
// user and its super-user, the durations tool, the product's extensions, the
// export root and the change-notification order.
#include "database/BaseXiUTI.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "network/I_Serveur.h"
#include "school/base/GestionUtilisateurConnecteNebrix.h"
#include "school/base/I_AdminGestionArchivageSauvegarde.h"
#include "school/files/DernieresBasesOuvertes.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/structure/DestinationsExport.h"
#include "server/AdminServeurPublication.h"
#include "server/BranchementsServicesSco.h"
#include "server/EtapesServeur.h"
#include "server/ImplGestionAdministrationADistanceServeurNebrix.h"
#include "server/OrdreNotificationChangementKIV.h"
#include "service/administration/AuthentificationAS.h"
#include "service/administration/ImplGestionAdministrationADistance.h"
#include "service/administration/NotifieurMessagesServeur.h"
#include "service/base/GestionUtilisateurConnecte.h"
#include "service/base/ListeNetBases.h"
#include "service/base/NotificationChgtKIV.h"
#include "service/messaging/GestionProfilsMessagerie.h"
#include "service/update/NotificationsAdministration.h"
#include "valeurs/UtilitaireSco_Duree.h"

namespace tessaron {

IPtr<IInterface> TEtapesServeur::CreerNotificationChgtKIV(TRiruzuzeridErizediRaz&) {
  return Nouveau<TNotificationChgtKIV>();
}

IPtr<IInterface> TEtapesServeur::CreerNotifieurMessagesServeur(TRiruzuzeridErizediRaz&) {
  return Nouveau<TNotifieurMessagesServeur>();
}

IPtr<IInterface> TEtapesServeur::CreerAdministrationADistance(TRiruzuzeridErizediRaz& A) {
  // The console login's secrets: the settings' element, else the defaults.
  AppliquerSecretsAuthentificationAS(A.FParametres.get());
  TypeObjetsAdministrationServeur LObjets;
  LObjets.Serveur = GetExtensionTypee<IServeur>();
  LObjets.Publication = GetExtensionTypee<IAdministrationGestionPublication>();
  LObjets.Journal = GetAdminJournalEvenement();
  LObjets.ListeNetBases = A.FListeNetBases;
  LObjets.ProfilsMessagerie = GetExtensionTypee<IGestionProfilsMessagerie>();
  LObjets.AdminArchivageSauvegarde = GetExtensionTypee<IAdminGestionArchivageSauvegarde>();
  LObjets.DernieresBases = GetExtensionTypee<IGestionDernieresBasesOuvertes>();
  auto LAdministration = Nouveau<TGestionAdministrationADistanceServeurNebrix>(
      A.FInformation, AppServeurIdComposant(), A.FParametresServiceNT, A.FParametres, A.FContexte,
      ClientBasNiveauSvcMaj(), GetNotifieurMessagesServeur(), std::move(LObjets));
  // The stop line names the console's request.
  LAdministration->SurArretDemande = [&A] {
    A.FArretAdministration = true;
    A.Boucle().Quitter();
  };
  return LAdministration;
}

IPtr<IInterface> TEtapesServeur::ActiverAdministrationADistance(TRiruzuzeridErizediRaz&) {
  if (IPtr<IGestionAdministrationADistance> a = GetGestionAdministrationADistance())
    a->Lancer(KLancerActiver | KLancerSignaler);
  return nullptr;
}

// The browser console: its web files declared by the main declaration under
// the program's "../../" (the packed resources "AdministrationServeur_…"
// when the build holds them), started on port 80 unless the command line's
// "Port" or the parameters' "PORTTCP" say otherwise.
IPtr<IInterface> TEtapesServeur::DemarrerAdministrationHttp(TRiruzuzeridErizediRaz& A) {
  if (!A.FFabriqueAdministrationHttp) return nullptr;
  const UString LDonnees = A.FInformation->GetRepertoireDonnees();
  TypeParametresAdministrationHttp p;
  p.FichierDeclaration = u"DeclarationAdministration\\main.xml";
  p.DossierDeclaration = TPath::RepertoireExecutable() + u"../../";
  p.NomDeclaration = u"AdministrationServeur";
  p.Information = A.FInformation;
  p.FournisseursLog = GetListeFournisseurLogStatistiques();
  p.NomRessourceWsdl = u"WsdlAdminServeurSco";
  p.NomWsdl = u"AdminServeurSco.wsdl";
  p.CheminLogEvenements = LDonnees + u"Journaux/Console/Evenements/.log";
  p.CheminLogTraces = LDonnees + u"Journaux/Console/Traces/.txt";
  p.CheminLogTracesICS = LDonnees + u"Journaux/Console/TracesICS/.txt";
  A.FAdministrationHttp = A.FFabriqueAdministrationHttp(p);
  if (A.FAdministrationHttp) A.FAdministrationHttp->Start(false, KPortAdministrationHttpParDefaut);
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::CreerGestionUtilisateurConnecte(TRiruzuzeridErizediRaz&) {
  return Nouveau<TGestionUtilisateurConnecteNebrix>(GetGestionBaseUtilisateurs());
}

IPtr<IInterface> TEtapesServeur::DefinirSuperUtilisateur(TRiruzuzeridErizediRaz&) {
  if (IPtr<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte())
    u->DefinirSuperUtilisateur();
  return nullptr;
}

// Registered by the tool itself: recorded for Finaliser.
IPtr<IInterface> TEtapesServeur::EnregistrerOutilDuree(TRiruzuzeridErizediRaz& A) {
  tessaron::EnregistrerOutilDuree();
  A.FInventaire.push_back(IOutilDuree::IID);
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::AjouterExtensionsProduit(TRiruzuzeridErizediRaz& A) {
  A.AjouterExtensionsProduit();
  return nullptr;
}

// The root of the establishments' export folders from the folders'
// settings, replacing the data folder's default of the product's
// extensions; a folder changed later counts from the next start.
IPtr<IInterface> TEtapesServeur::DefinirRacineExportation(TRiruzuzeridErizediRaz& A) {
  const UString LDonnees = A.FInformation ? A.FInformation->GetRepertoireDonnees() : UString();
  const IPtr<IGestionnaireRepertoire> g = GetExtensionTypee<IGestionnaireRepertoire>();
  DefinirRacineExport(RacineExportsServeur(g.get(), LDonnees));
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::DeclarerOrdreNotificationChangement(TRiruzuzeridErizediRaz&) {
  TOrdreNotificationChangementKIV::DeclarerClasse();
  return nullptr;
}

}  // namespace tessaron

// The start-up steps of the server application, one unit per subject
// (server/Etapes*.cpp: journals, settings, bases, network server, services,
// instance, and the objects of the server's features): each step builds
// the object the application registers (nil: none) from the application's
// state, which it reaches as the application's friend. The step table
// (TRiruzuzeridErizediRaz::DefinitionsEtapes) orders them; the life cycle
// runs them and, at its end, the releases declared here. Used by the
// application's own units only.
#pragma once

#include <functional>
#include <memory>

#include "server/ApplicationServeurKIV.h"

namespace tessaron {

struct IClientBasNiveauSvcMaj;
class TCvServeur;
class TCvServeurDonnees;
class TDroitsConnexions;
class TTableOrdres;

// The start-up's events: in the administration journal (category "HIST",
// AStatut its kind), in the event journals under ACategorie (an anomaly).
// Writing to a journal never fails the caller.
void AppServeurJournalAdmin(const UString& AMessage, int32_t AStatut);
void AppServeurJournaux(const UString& ACategorie, const UString& ASujet, const UString& ATexte);

// What the server tells the service manager its stop takes, in ms.
inline constexpr uint32_t KAppServeurEstimationArret = 5000;
// The component whose data folder holds the list of administrable servers.
UString AppServeurIdComposant();

struct TEtapesServeur {
  // EtapesJournauxServeur.cpp
  static IPtr<IInterface> OuvrirJournalExceptions(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> OuvrirJournauxEvenements(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> OuvrirJournalAdministration(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerGestionMessageJournalAdmin(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerPolitiqueRapportErreur(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerGestionRapportErreur(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> InitialiserJournauxEvenements(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> DeclarerCategoriesJournaux(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> OuvrirJournalSaisieHttp(TRiruzuzeridErizediRaz& A);
  // EtapesParametresServeur.cpp
  static IPtr<IInterface> CreerContexteExecution(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerParametresServiceNT(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> OuvrirParametresApplicatif(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerRegistreApplication(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerParametresConnexionServeur(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerParametresServiceWebAdmin(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerParametresAntiVirus(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> SignalerControlesMotDePasse(TRiruzuzeridErizediRaz& A);
  // EtapesBasesServeur.cpp
  static IPtr<IInterface> CreerListeNetBases(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerInstanciateurBaseAffichee(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerDernieresBasesOuvertes(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerGestionBaseDemarrage(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerGestionBaseUtilisateurs(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> ChargerBaseUtilisateurs(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> ChargerBaseAuDemarrage(TRiruzuzeridErizediRaz& A);
  // The start-up base being loaded: its path, whether it is open, the
  // failure standard error is told.
  struct TypeChargementBase {
    UString Chemin;
    bool Ouverte = false;
    UString Echec;
  };
  static TypeChargementBase ChoisirBaseDemarrage(TRiruzuzeridErizediRaz& A);
  static void OuvrirBaseDemarrage(TRiruzuzeridErizediRaz& A, TypeChargementBase& c);
  static void SignalerEchecOuverture(TypeChargementBase& c, const UString& AClasse,
                                     const UString& AMessage);
  static void MettreEnService(TRiruzuzeridErizediRaz& A, TypeChargementBase& c);
  static void LaisserHorsService(TRiruzuzeridErizediRaz& A, const TypeChargementBase& c);
  // The start-up base to open; the default one (created when missing, then
  // recorded) when none is recorded. Empty when there is none to open.
  static UString BaseAOuvrir(TRiruzuzeridErizediRaz& A, bool& AOuverte);
  static void AnnoncerMiseEnService(TRiruzuzeridErizediRaz& A, const UString& ABase, bool AOuverte,
                                    const UString& AEchec);
  static void FermerBases(TRiruzuzeridErizediRaz& A);
  // EtapesReseauServeur.cpp
  static IPtr<IInterface> CreerModuleServeurDonnees(TRiruzuzeridErizediRaz& A);
  // The module made with its network server (nil when its transport made
  // none).
  static TCvServeurDonnees* FabriquerModuleServeurDonnees(TRiruzuzeridErizediRaz& A);
  // The table of orders of the module's network server: the orders its
  // clients and peers send, each with the right it asks of the sender; the
  // test clients' base orders in test mode only.
  static std::shared_ptr<const TTableOrdres> TableOrdresServeur();
  // The order's declared authorisations given to the module's rule.
  static void TransmettreAutorisationsOrdre(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerGestionnaireTransfertFlux(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerDroitsConnexion(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> AjouterGestionsFluxBase(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> RecenserInterlocuteurs(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> DefinirIdentiteServeur(TRiruzuzeridErizediRaz& A);
  static void LibererModuleServeurDonnees(TRiruzuzeridErizediRaz& A);
  // ApplicationServeurKIV.cpp: Finaliser's steps. What runs on the
  // registered objects stopped; what must be let go before and after the
  // removal of an entry of the removal order; the settings, parameters and
  // context freed.
  static void ArreterServicesEnCours(TRiruzuzeridErizediRaz& A);
  static void LibererAvantRetrait(TRiruzuzeridErizediRaz& A, const TGUID& AGuid);
  static void LibererApresRetrait(TRiruzuzeridErizediRaz& A, const TGUID& AGuid);
  static void LibererEtatApplication(TRiruzuzeridErizediRaz& A);
  // EtapesInstanceServeur.cpp
  static IPtr<IInterface> DemarrerServiceNT(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> VerifierMiseAJour(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> ReserverInstance(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> SignalerServiceDemarre(TRiruzuzeridErizediRaz& A);
  // EtapesServicesServeur.cpp
  static IPtr<IInterface> CreerNotificationChgtKIV(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerNotifieurMessagesServeur(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerAdministrationADistance(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> ActiverAdministrationADistance(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> DemarrerAdministrationHttp(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerGestionUtilisateurConnecte(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> DefinirSuperUtilisateur(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> EnregistrerOutilDuree(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> AjouterExtensionsProduit(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> DefinirRacineExportation(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> DeclarerOrdreNotificationChangement(TRiruzuzeridErizediRaz& A);
  // EtapesUtilisateursDroits.cpp
  static IPtr<IInterface> CreerInitialisationDroitBUDeSCO(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerConvertisseurDroitProfDeKIV(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> PublierServiceInfosServeur(TRiruzuzeridErizediRaz& A);
  // The rights of each connection (IDroitDeKIV, IDroitDeSCO), following the
  // network server; let go of it before its removal.
  static IPtr<IInterface> CreerDroitDeKIV(TRiruzuzeridErizediRaz& A);
  // The same over a network server and its data server's number.
  static IPtr<TDroitsConnexions> CreerDroitsConnexionsReseau(
      TCvServeur* AServeur, std::function<uint32_t()> AServeurDonnees);
  static void DetacherDroitDeKIV();
  // The server's own user logged: raises "Echec autologin" without the
  // users table's supervisor record.
  static IPtr<IInterface> LoguerAutomatiquement(TRiruzuzeridErizediRaz& A);
  // EtapesTraitementDiffere.cpp: deferred processing, the server pilot, the
  // check of connected clients before stopping, and the restore of archives
  // and backups over this server (its activity, the base in service, the
  // deferred queue and the displayed-base manager), which the product
  // registers among its extensions.
  static IPtr<IInterface> CreerGestionTraitementDiffere(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerPilotageServeur(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerControleurClientsConnectes(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerGestionExploitationArchive(TRiruzuzeridErizediRaz& A);
  // EtapesModeExclusif.cpp
  static IPtr<IInterface> CreerTraceurEvenementsTcp(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerEtatModeExclusif(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerGestionModeExclusifServeur(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerTacheVieuxVerrousME(TRiruzuzeridErizediRaz& A);
  // Before the state's removal: its subscribers freed, the network server
  // no longer followed.
  static void LibererEtatModeExclusif();
  // EtapesClientMaj.cpp: the update-service client.
  static IPtr<IInterface> CreerClientSvcMaj(TRiruzuzeridErizediRaz& A);
  // The registered client's low-level client; nil when none.
  static IPtr<IClientBasNiveauSvcMaj> ClientBasNiveauSvcMaj();
  // Its channel and reconnection let go, before its removal.
  static void LibererClientSvcMaj();
  // The update service asked the client for a stop.
  static bool ArretPourMiseAJourDemande();
  // EtapesProfilsMessagerie.cpp
  static IPtr<IInterface> CreerGestionProfilsMessagerie(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> PublierProfilsMessagerie(TRiruzuzeridErizediRaz& A);
  // EtapesHebergement.cpp
  static IPtr<IInterface> CreerInfosHebergement(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerStatistiquesHebergement(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> PublierServiceHebergement(TRiruzuzeridErizediRaz& A);
  // EtapesHebergementSuite.cpp: log providers, Live@edu, application services.
  static IPtr<IInterface> CreerListeFournisseursLogStatistiques(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> AjouterJournalTcpAuxFournisseurs(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerInfosVoviVev(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerGestionSSOVoviVev(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> PublierServicesApplicatifs(TRiruzuzeridErizediRaz& A);
  // EtapesAnneesBases.cpp: the next-year preparation manager, the previous
  // years' bases, the kind of base each connection works on.
  static IPtr<IInterface> CreerGestionBaseDemandeeConnexion(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerGestionBasePreparationAnneeSuivante(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> DeclarerInfosFluxFichiers(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerGestionBasesAnneesPrecedentes(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> PublierServiceBasesAnneesPrecedentes(TRiruzuzeridErizediRaz& A);
  // EtapesAdminPublication.cpp
  static IPtr<IInterface> CreerAdminServeurPublication(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerFichierMDPSPR(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerAuxSWGestionFichierBase(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerAuxSWPublicationServeur(TRiruzuzeridErizediRaz& A);
  // EtapesMessagesAdministrateur.cpp
  static IPtr<IInterface> CreerControleurEtatApplication(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerGestionnaireRepertoire(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerModeleSauvegardeArchivage(TRiruzuzeridErizediRaz& A);
  // The profiles-reset message for the super-user, through the controller.
  static void PosterReinitialisationProfils();
  // The controller's relay leaves the network server's activation question.
  static void DesabonnerControleurEtatApplication(TRiruzuzeridErizediRaz& A);
  // EtapesArchivageAdmin.cpp
  static IPtr<IInterface> CreerAdminGestionArchivageSauvegarde(TRiruzuzeridErizediRaz& A);
  // EtapesEtatServeur.cpp
  static IPtr<IInterface> CreerAuxSWEtatServeur(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerInfosSurveillanceServeur(TRiruzuzeridErizediRaz& A);
};

}  // namespace tessaron

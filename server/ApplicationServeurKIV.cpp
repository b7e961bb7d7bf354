// The server application's life cycle and the choice of the application
// object.
#include "server/ApplicationServeurKIV.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "database/OptionsCommunProduits.h"
#include "database/Ressources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "foundation/systeme/Registre.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "network/CommunicationTcp.h"
#include "network/CommunicationUdp.h"
#include "network/CoucheSocket.h"
#include "network/CvServeur.h"
#include "network/CvServeurDonnees.h"
#include "network/EnvoiHost.h"
#include "network/LiaisonModuleServeurDonnees.h"
#include "network/ModeExclusif.h"
#include "network/TacheVieuxVerrousME.h"
#include "network/TraceurEvenementsTcp.h"
#include "protocol/ModuleServeurDonnees.h"
#include "protocol/TransfertFlux.h"
#include "school/archives/EmplacementsArchive.h"
#include "school/base/GestionUtilisateurConnecteNebrix.h"
#include "school/base/I_AdminGestionArchivageSauvegarde.h"
#include "school/base/I_PilotageServeur.h"
#include "school/base/ParametrageCreationBase.h"
#include "school/base/TachesAutoNebrix.h"
#include "school/files/AuxSWGestionFichierBaseCustomSco.h"
#include "school/files/AuxiliairesBaseServeur.h"
#include "school/files/DernieresBasesOuvertes.h"
#include "school/files/FluxNetBase.h"
#include "school/files/FluxNetBaseServices.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/files/GestionBaseUtilisateurs.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/files/ListeNetBases.h"
#include "school/files/ModuleScoServeurDonnees.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/people/I_ConversionDroitProfDeKIV.h"
#include "school/model/people/I_DroitDeKIV.h"
#include "school/model/people/I_InitialisationDroitBUDeSCO.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/tasks/ArchivesBase.h"
#include "school/tasks/ExploitationArchiveServeur.h"
#include "server/AdminServeurPublication.h"
#include "server/AuxSWEtatServeur.h"
#include "server/BranchementsServicesSco.h"
#include "server/ContexteArchivesKIV.h"
#include "server/ControleurClientsConnectesAvantDesactivation.h"
#include "server/EtapesServeur.h"
#include "server/FichierMDPSPR.h"
#include "server/GestionsFluxFichiers.h"
#include "server/ImplGestionAdministrationADistanceServeurNebrix.h"
#include "server/ImplInfosSurveillanceServeurDonneesSco.h"
#include "server/ImplServiceBasePubliee.h"
#include "server/InitialisationUnites.h"
#include "server/InstanciateurBaseKIVServiceServeur.h"
#include "server/JournauxServeur.h"
#include "server/OrdreNotificationChangementKIV.h"
#include "server/RapportErreur.h"
#include "server/ServicesFichiersBase.h"
#include "service/administration/ApplicationInstallationHebergee.h"
#include "service/administration/AuthentificationAS.h"
#include "service/administration/ImplGestionAdministrationADistance.h"
#include "service/administration/ImplServiceAdministrationApplicatifServeur.h"
#include "service/administration/ListeProxiesServicesApplicatifServeur.h"
#include "service/administration/NotifieurMessagesServeur.h"
#include "service/administration/ParametresServiceWebAdmin.h"
#include "service/administration/ServiceASUtilisateurs.h"
#include "service/administration/StockageParametresConnexionServeur.h"
#include "service/application/ApplicationMinAffichageMessage.h"
#include "service/application/ContexteExecution.h"
#include "service/application/ControleEtatApplication.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/InstancesApplication.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/ParametresServicesNT.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/application/RecuperateurConfiguration.h"
#include "service/application/RessourcesApplications.h"
#include "service/application/ServiceControlManager.h"
#include "service/application/ServiceNTCorva.h"
#include "service/application/TraitementDiffere.h"
#include "service/base/GestionUtilisateurConnecte.h"
#include "service/base/ListeNetBases.h"
#include "service/base/NotificationChgtKIV.h"
#include "service/hosting/GestionSSOVoviVev.h"
#include "service/hosting/GestionStatistiquesHebergement.h"
#include "service/hosting/InfosHebergement.h"
#include "service/hosting/InfosVoviVev.h"
#include "service/messaging/GestionProfilsMessagerie.h"
#include "service/messaging/ParametresAntiVirus.h"
#include "service/update/NotificationsAdministration.h"
#include "service/update/TypesSvcMaj.h"
#include "valeurs/UtilitaireSco_Duree.h"

namespace tessaron {

namespace {

// The component whose data folder holds the list of administrable servers.
constexpr UStringView KAppServeurIdComposant = u"Tessaron";
constexpr UStringView KAppServeurIdAdministration = u"ADMINSERVEUR";
// One line to a standard stream, at once (the server may run for days).
void AppServeurLigne(std::FILE* AFlux, const UString& ALigne) {
  const std::string LLigne = VersUtf8(ALigne) + "\n";
  std::fputs(LLigne.c_str(), AFlux);
  std::fflush(AFlux);
}

}  // namespace

// Gives other units the component name, which is otherwise private to this one.
UString AppServeurIdComposant() {
  return UString(KAppServeurIdComposant);
}

// --- TRiruzuzeridErizediRaz.

TRiruzuzeridErizediRaz::TRiruzuzeridErizediRaz(IPtr<IInformationApplication> AInformation)
    : TApplicationCommuneCorva(true), FInformation(std::move(AInformation)) {}

TRiruzuzeridErizediRaz::~TRiruzuzeridErizediRaz() = default;

// Hands out the information received by the constructor instead of building one, so the
// application class and its caller work on the same object.
void TRiruzuzeridErizediRaz::CreerInformationApplication(
    IPtr<IInterface>& AInformationApplication) {
  AInformationApplication = FInformation;
}

// The locator is global, so the identifier is also noted in FInventaire. That list is what lets
// Finaliser withdraw objects that the removal order does not name. Additions made straight to the
// locator would escape it.
void TRiruzuzeridErizediRaz::Enregistrer(const TGUID& AGuid, const IPtr<IInterface>& AObjet) {
  TSingletonDictionnaireExtensions::AjouterExtension(AGuid, AObjet);
  FInventaire.push_back(AGuid);
}

// The inventory loses every entry equal to AGuid, including repeated registrations, so Finaliser's
// last loop gets shorter at each turn and ends. An identifier that was not recorded leaves the
// inventory unchanged, which allows Finaliser to go through its whole order after a partial start.
void TRiruzuzeridErizediRaz::Retirer(const TGUID& AGuid) {
  TSingletonDictionnaireExtensions::SupprimerExtension(AGuid);
  std::erase(FInventaire, AGuid);
}

// The table's steps are loaded first, so that the new one is placed among them. It goes after
// those of the same number: a step 18 runs after the three built-in ones and before the first 19.
// To be called before Initialiser walks its list, because inserting into a vector during the walk
// would invalidate the iteration.
void TRiruzuzeridErizediRaz::AjouterEtapeInitialiser(TEtapeApplicationServeur AEtape) {
  PreparerEtapes();
  // The bisection supposes a list sorted by Numero. upper_bound, unlike lower_bound, lands behind
  // equal numbers and so keeps the order of arrival.
  auto it =
      std::upper_bound(FEtapesInitialiser.begin(), FEtapesInitialiser.end(), AEtape.Numero,
                       [](int32_t n, const TEtapeApplicationServeur& e) { return n < e.Numero; });
  FEtapesInitialiser.insert(it, std::move(AEtape));
}

// Same placement rule for the second phase. A step of Initialiser may still call this, since the
// list being walked at that moment is the other one. A step numbered 8, for instance, lands
// between the built-in 5 and 9.
void TRiruzuzeridErizediRaz::AjouterEtapeDemarrer(TEtapeApplicationServeur AEtape) {
  PreparerEtapes();
  auto it =
      std::upper_bound(FEtapesDemarrer.begin(), FEtapesDemarrer.end(), AEtape.Numero,
                       [](int32_t n, const TEtapeApplicationServeur& e) { return n < e.Numero; });
  FEtapesDemarrer.insert(it, std::move(AEtape));
}

// Runs the steps in list order and registers what they return. Nothing is caught here: an
// exception leaves the remaining steps undone, while the objects already registered stay in the
// inventory for Finaliser to withdraw.
void TRiruzuzeridErizediRaz::ExecuterEtapes(const std::vector<TEtapeApplicationServeur>& AEtapes) {
  for (const TEtapeApplicationServeur& e : AEtapes) {
    // Also covers an end requested before this phase: if Initialiser's steps asked for it,
    // Demarrer's do not begin.
    if (FFinDemandee) return;
    if (!e.Fabrique) continue;
    IPtr<IInterface> LObjet = e.Fabrique();
    // A null result is not an error. The step may have done its work without producing an object,
    // or have none to offer; its interfaces are then left out of the locator and later lookups
    // must cope with that.
    if (!LObjet) continue;
    // One object may serve several interfaces: CreerListeNetBases is registered under both
    // IListeNetBases and IListeNetBasesEtendue, so either lookup reaches the same list.
    for (const TGUID& g : e.Interfaces) Enregistrer(g, LObjet);
    // Demarrer's step 4 (VerifierMiseAJour) may end the application.
    if (FFinDemandee) return;
  }
}

// The steps of this version. A step whose object another unit builds is
// added by that unit (AjouterEtape*); the numbers no step holds are listed by
// EtapesVides. Steps of the same number run in the order written.
const std::vector<TRiruzuzeridErizediRaz::TypeDefinitionEtape>&
TRiruzuzeridErizediRaz::DefinitionsEtapes() {
  using S = TEtapesServeur;
  // Within each phase the rows must rise by number, because PreparerEtapes copies them without
  // sorting and the later insertions search by bisection. A row gives the phase, the number, the
  // name, the interfaces to register and the action; an empty interface list means that the
  // action's result is not registered.
  constexpr TypePhaseEtape I = TypePhaseEtape::PE_Initialiser;
  constexpr TypePhaseEtape D = TypePhaseEtape::PE_Demarrer;
  // A table: one step a line or two.
  // clang-format off
  static const std::vector<TypeDefinitionEtape> LEtapes = {
      {I, 3, u"CreerContexteExecution", {IContexteExecution::IID},
       &S::CreerContexteExecution},
      {I, 4, u"OuvrirJournalExceptions", {IJournalException::IID},
       &S::OuvrirJournalExceptions},
      {I, 5, u"CreerParametresServiceNT", {IParametresServicesNT::IID},
       &S::CreerParametresServiceNT},
      {I, 5, u"DemarrerServiceNT", {}, &S::DemarrerServiceNT},
      {I, 6, u"OuvrirJournauxEvenements", {IJournauxEvenements::IID},
       &S::OuvrirJournauxEvenements},
      {I, 7, u"CreerNotificationChgtKIV", {INotificationChgtKIV::IID},
       &S::CreerNotificationChgtKIV},
      {I, 8, u"OuvrirJournalAdministration", {IAdminJournalEvenement::IID},
       &S::OuvrirJournalAdministration},
      // The settings file is opened here, ahead of its place (14), because
      // the report policy lives in it.
      {I, 9, u"OuvrirParametresApplicatif", {IPersistanceParametresApplicatif::IID},
       &S::OuvrirParametresApplicatif},
      {I, 9, u"CreerPolitiqueRapportErreur", {IStockagePolitiqueRapportErreur::IID},
       &S::CreerPolitiqueRapportErreur},
      {I, 10, u"CreerGestionRapportErreur", {IGestionRapportErreur::IID},
       &S::CreerGestionRapportErreur},
      {I, 11, u"CreerNotifieurMessagesServeur", {INotifieurMessagesServeur::IID},
       &S::CreerNotifieurMessagesServeur},
      {I, 12, u"CreerListeNetBases", {IListeNetBases::IID, IListeNetBasesEtendue::IID},
       &S::CreerListeNetBases},
      {I, 13, u"CreerInstanciateurBaseAffichee", {IInstanciateurGestionNetBaseAffichee::IID},
       &S::CreerInstanciateurBaseAffichee},
      {I, 15, u"CreerDernieresBasesOuvertes", {IGestionDernieresBasesOuvertes::IID},
       &S::CreerDernieresBasesOuvertes},
      {I, 16, u"CreerInitialisationDroitBUDeSCO", {IInitialisationDroitBUDeSCO::IID},
       &S::CreerInitialisationDroitBUDeSCO},
      {I, 16, u"CreerConvertisseurDroitProfDeKIV", {IConversionDroitProfDeKIV::IID},
       &S::CreerConvertisseurDroitProfDeKIV},
      {I, 17, u"CreerRegistreApplication", {}, &S::CreerRegistreApplication},
      {I, 18, u"CreerParametresConnexionServeur", {IStockageParametresConnexionServeur::IID},
       &S::CreerParametresConnexionServeur},
      {I, 18, u"CreerParametresServiceWebAdmin", {IGestionParametresServiceWebAdmin::IID},
       &S::CreerParametresServiceWebAdmin},
      {I, 18, u"CreerGestionBaseDemarrage", {IGestionBaseDemarrageServeur::IID},
       &S::CreerGestionBaseDemarrage},
      {I, 19, u"CreerModuleServeurDonnees", {IServeur::IID, IServeurDonnees::IID},
       &S::CreerModuleServeurDonnees},
      {I, 19, u"CreerGestionBaseDemandeeConnexion", {IGestionBaseDemandeeConnexion::IID},
       &S::CreerGestionBaseDemandeeConnexion},
      {I, 20, u"CreerGestionMessageJournalAdmin", {IPileGestionMessageSimple::IID},
       &S::CreerGestionMessageJournalAdmin},
      {I, 21, u"CreerAdminServeurPublication", {IAdministrationGestionPublication::IID},
       &S::CreerAdminServeurPublication},
      {I, 22, u"CreerGestionProfilsMessagerie", {IGestionProfilsMessagerie::IID},
       &S::CreerGestionProfilsMessagerie},
      {I, 23, u"CreerAdminGestionArchivageSauvegarde", {IAdminGestionArchivageSauvegarde::IID},
       &S::CreerAdminGestionArchivageSauvegarde},
      {I, 24, u"CreerClientSvcMaj", {IClientSvcMaj::IID}, &S::CreerClientSvcMaj},
      {I, 25, u"CreerGestionTraitementDiffere", {IGestionTraitementDiffere::IID},
       &S::CreerGestionTraitementDiffere},
      {I, 26, u"CreerAdministrationADistance", {IGestionAdministrationADistance::IID},
       &S::CreerAdministrationADistance},
      {I, 27, u"CreerGestionnaireTransfertFlux", {IGestionnaireTransfertFluxServeur::IID},
       &S::CreerGestionnaireTransfertFlux},
      {I, 27, u"CreerDroitsConnexion", {IDroitsConnexion::IID, IDroitsRequeteCours::IID},
       &S::CreerDroitsConnexion},
      {I, 28, u"CreerFichierMDPSPR", {IFichierMDPSPRPourServiceNT::IID}, &S::CreerFichierMDPSPR},
      {I, 29, u"CreerTraceurEvenementsTcp", {ITraceurEvenementsTcp::IID},
       &S::CreerTraceurEvenementsTcp},
      {I, 29, u"CreerEtatModeExclusif",
       {IConsultationEtatModeExclusif::IID, IManipulationEtatModeExclusif::IID},
       &S::CreerEtatModeExclusif},
      {I, 29, u"CreerGestionModeExclusifServeur", {IGestionModeExclusifServeur::IID},
       &S::CreerGestionModeExclusifServeur},
      {I, 29, u"CreerTacheVieuxVerrousME", {ITacheDeconnexionClientsAvecVieuxVerrouME::IID},
       &S::CreerTacheVieuxVerrousME},
      {I, 30, u"DeclarerInfosFluxFichiers", {}, &S::DeclarerInfosFluxFichiers},
      {I, 31, u"AjouterGestionsFluxBase", {}, &S::AjouterGestionsFluxBase},
      {I, 33, u"EnregistrerOutilDuree", {}, &S::EnregistrerOutilDuree},
      {I, 34, u"CreerPilotageServeur", {IPilotageServeur::IID}, &S::CreerPilotageServeur},
      {I, 35, u"CreerInfosVoviVev", {IInfosVoviVev::IID}, &S::CreerInfosVoviVev},
      {I, 35, u"CreerGestionSSOVoviVev", {IGestionSSOVoviVev::IID}, &S::CreerGestionSSOVoviVev},
      {I, 36, u"AjouterExtensionsProduit", {}, &S::AjouterExtensionsProduit},
      {I, 38, u"DeclarerOrdreNotificationChangement", {},
       &S::DeclarerOrdreNotificationChangement},
      {D, 2, u"InitialiserJournauxEvenements", {}, &S::InitialiserJournauxEvenements},
      {D, 3, u"DeclarerCategoriesJournaux", {}, &S::DeclarerCategoriesJournaux},
      // Once the event journals take events (steps 2 and 3).
      {D, 3, u"SignalerControlesMotDePasse", {}, &S::SignalerControlesMotDePasse},
      {D, 4, u"VerifierMiseAJour", {}, &S::VerifierMiseAJour},
      // The instance checks come before anything is opened or recorded, so
      // that a refused instance touches nothing of the running one.
      {D, 5, u"ReserverInstance", {}, &S::ReserverInstance},
      {D, 9, u"CreerGestionBaseUtilisateurs",
       {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
       &S::CreerGestionBaseUtilisateurs},
      {D, 10, u"CreerControleurClientsConnectes",
       {IControleurClientsConnectesAvantDesactivation::IID},
       &S::CreerControleurClientsConnectes},
      {D, 11, u"CreerControleurEtatApplication", {IControleurEtatApplication::IID},
       &S::CreerControleurEtatApplication},
      {D, 12, u"CreerGestionnaireRepertoire", {IGestionnaireRepertoire::IID},
       &S::CreerGestionnaireRepertoire},
      // Once the folders' settings are loaded.
      {D, 12, u"DefinirRacineExportation", {}, &S::DefinirRacineExportation},
      {D, 13, u"CreerModeleSauvegardeArchivage", {IModeleSauvegardeArchivage::IID},
       &S::CreerModeleSauvegardeArchivage},
      {D, 14, u"CreerParametresAntiVirus", {IStockageParametresSse::IID},
       &S::CreerParametresAntiVirus},
      {D, 15, u"CreerListeFournisseursLogStatistiques", {IListeFournisseurLogStatistiques::IID},
       &S::CreerListeFournisseursLogStatistiques},
      {D, 16, u"AjouterJournalTcpAuxFournisseurs", {}, &S::AjouterJournalTcpAuxFournisseurs},
      {D, 17, u"CreerAuxSWGestionFichierBase", {IAuxSWGestionFichierBase::IID},
       &S::CreerAuxSWGestionFichierBase},
      {D, 17, u"CreerAuxSWPublicationServeur", {IAuxSWPublicationServeur::IID},
       &S::CreerAuxSWPublicationServeur},
      {D, 17, u"CreerAuxSWEtatServeur", {IAuxSWEtatServeur::IID}, &S::CreerAuxSWEtatServeur},
      {D, 17, u"CreerInfosSurveillanceServeur", {IInfosSurveillanceServeur::IID},
       &S::CreerInfosSurveillanceServeur},
      {D, 19, u"CreerInfosHebergement", {IInfosHebergement::IID}, &S::CreerInfosHebergement},
      {D, 19, u"CreerStatistiquesHebergement", {IGestionStatistiquesHebergement::IID},
       &S::CreerStatistiquesHebergement},
      {D, 19, u"CreerGestionBasePreparationAnneeSuivante",
       {IGestionBasePreparationAnneeSuivante::IID}, &S::CreerGestionBasePreparationAnneeSuivante},
      {D, 19, u"CreerGestionBasesAnneesPrecedentes", {IGestionBasesAnneesPrecedentes::IID},
       &S::CreerGestionBasesAnneesPrecedentes},
      {D, 20, u"RecenserInterlocuteurs", {}, &S::RecenserInterlocuteurs},
      {D, 20, u"PublierServiceInfosServeur", {}, &S::PublierServiceInfosServeur},
      {D, 20, u"PublierProfilsMessagerie", {}, &S::PublierProfilsMessagerie},
      {D, 20, u"PublierServiceHebergement", {}, &S::PublierServiceHebergement},
      {D, 20, u"PublierServicesApplicatifs", {}, &S::PublierServicesApplicatifs},
      {D, 20, u"PublierServiceBasesAnneesPrecedentes", {}, &S::PublierServiceBasesAnneesPrecedentes},
      {D, 21, u"ChargerBaseUtilisateurs", {}, &S::ChargerBaseUtilisateurs},
      {D, 23, u"DefinirIdentiteServeur", {}, &S::DefinirIdentiteServeur},
      {D, 24, u"CreerGestionUtilisateurConnecte", {IGestionUtilisateurConnecte::IID},
       &S::CreerGestionUtilisateurConnecte},
      {D, 24, u"DefinirSuperUtilisateur", {}, &S::DefinirSuperUtilisateur},
      {D, 24, u"LoguerAutomatiquement", {}, &S::LoguerAutomatiquement},
      {D, 25, u"DemarrerAdministrationHttp", {}, &S::DemarrerAdministrationHttp},
      {D, 26, u"ActiverAdministrationADistance", {}, &S::ActiverAdministrationADistance},
      {D, 27, u"OuvrirJournalSaisieHttp", {}, &S::OuvrirJournalSaisieHttp},
      {D, 28, u"SignalerServiceDemarre", {}, &S::SignalerServiceDemarre},
      {D, 29, u"ChargerBaseAuDemarrage", {}, &S::ChargerBaseAuDemarrage},
  };
  // clang-format on
  return LEtapes;
}

const std::vector<int32_t>& TRiruzuzeridErizediRaz::EtapesVides(TypePhaseEtape APhase) {
  // 14: the settings with their retriever, opened at 9.
  static const std::vector<int32_t> LInitialiser = {14, 32, 37};
  static const std::vector<int32_t> LDemarrer = {8, 18, 22};
  return APhase == TypePhaseEtape::PE_Initialiser ? LInitialiser : LDemarrer;
}

// Splits the shared table into this application's two lists. It is called from each place that
// needs the lists, so the work is done at whichever call comes first.
void TRiruzuzeridErizediRaz::PreparerEtapes() {
  // Without this test a second call would append the whole table again, behind the steps already
  // there, and each built-in step would run twice.
  if (FEtapesPretes) return;
  FEtapesPretes = true;
  // Each factory captures this and a copy of the action, and calls it with the application as
  // argument. The lists must therefore not outlive the application.
  for (const TypeDefinitionEtape& d : DefinitionsEtapes())
    (d.Phase == TypePhaseEtape::PE_Initialiser ? FEtapesInitialiser : FEtapesDemarrer)
        .emplace_back(
            d.Numero, d.Interfaces, [this, a = d.Action] { return a(*this); }, UString(d.Nom));
}

// The lists are ready before the initialisation hooks run, and the steps start after the base
// class has done its part. Up to that last line a step can still be added.
void TRiruzuzeridErizediRaz::Initialiser() {
  PreparerEtapes();
  ExecuterCrochetsInitialisationApplication();
  TApplicationCommuneCorva::Initialiser();
  ExecuterEtapes(FEtapesInitialiser);
}

void TRiruzuzeridErizediRaz::Demarrer() {
  PreparerEtapes();
  TApplicationCommuneCorva::Demarrer();
  ExecuterEtapes(FEtapesDemarrer);
  // Reached when the steps return normally, including when a requested end cut them short. If one
  // of them throws, the flag is not set here, and Arreter then gives a failed start as the reason.
  FDemarre = true;
}

// Besides writing the line to standard output and to the journal with status 0, it sets FAnnonce.
// Arreter reads that flag, so a server which has announced nothing also stops without a line.
void TRiruzuzeridErizediRaz::Annoncer(const UString& ALigne) {
  FAnnonce = true;
  AppServeurLigne(stdout, ALigne);
  AppServeurJournalAdmin(ALigne, 0);
}

// Goes to the error stream only: no journal entry is made and FAnnonce is left alone, so reporting
// a failure does not by itself cause a stop line later.
void TRiruzuzeridErizediRaz::SignalerEchec(const UString& ALigne) {
  AppServeurLigne(stderr, ALigne);
}

// Goes from the outside inwards: the stop is announced, the service manager informed, the clients
// disconnected and the displayed base closed before the base class stops. The registered objects
// stay in the locator until Finaliser.
void TRiruzuzeridErizediRaz::Arreter() {
  // The first reason that applies wins. An update requested before the start was complete is
  // reported as an update, not as a failed start; a stop asked by the administration is named only
  // if the start had succeeded, and a signal is what remains.
  if (FAnnonce)
    Annoncer(Format(RS_ServeurArret,
                    {Charger(TEtapesServeur::ArretPourMiseAJourDemande() ? RS_RaisonArretMiseAJour
                             : !FDemarre            ? RS_RaisonArretEchecDemarrage
                             : FArretAdministration ? RS_RaisonArretAdministration
                                                    : RS_RaisonArretSignal)}));
  // Sent before the slow work, so that the Windows service manager knows that a stop is in
  // progress while clients and bases are being closed.
  TSingletonServiceNTCorva::SetStatutArretEnCours(KAppServeurEstimationArret);
  // Deactivated without the connected-clients check, which would refuse
  // while clients are connected and leave Finaliser to cut them unwarned:
  // the clients are told of the stop.
  try {
    // A failure here is swallowed on purpose of the stop: the base must still be closed and the
    // base class stopped afterwards.
    if (FPilote && FPilote->EstActif()) FPilote->Desactiver(true);
  } catch (...) {
  }
  // Without the instantiator there is no displayed base to reach, and the step is skipped. That
  // can happen when the start ended before the object was created.
  if (IPtr<IInstanciateurGestionNetBaseAffichee> i =
          GetExtensionTypee<IInstanciateurGestionNetBaseAffichee>())
    i->Instancier(Nouveau<TIHMGestionFichierADistance>())->FermerBaseAvecConfirmation(false);
  TApplicationCommuneCorva::Arreter();
}

// The sequence is a contract with the release hooks: LibererAvantRetrait closes the bases when it
// meets IConsultationEtatModeExclusif, and LibererApresRetrait frees the network module after
// IServeurDonnees. Moving either identifier moves that work too, and dropping it from the list
// would leave the work undone. An interface not listed is withdrawn later, by Finaliser's last
// loop.
const std::vector<TGUID>& TRiruzuzeridErizediRaz::OrdreSuppression() {
  static const std::vector<TGUID> LOrdre = {
      // The features' objects, the update client first.
      IClientSvcMaj::IID, IGestionSSOVoviVev::IID, IInfosVoviVev::IID, IPilotageServeur::IID,
      IInfosHebergement::IID, IGestionStatistiquesHebergement::IID,
      IGestionBasesAnneesPrecedentes::IID, IGestionBasePreparationAnneeSuivante::IID,
      IInfosSurveillanceServeur::IID, IAuxSWGestionFichierBase::IID, IAuxSWPublicationServeur::IID,
      IAuxSWEtatServeur::IID, IStockageParametresSse::IID, IModeleSauvegardeArchivage::IID,
      IGestionnaireRepertoire::IID, IFichierMDPSPRPourServiceNT::IID,
      IControleurClientsConnectesAvantDesactivation::IID, IControleurEtatApplication::IID,
      IGestionUtilisateurConnecte::IID, IGestionBaseUtilisateurs::IID,
      IGestionNetBaseUtilisateurs::IID,
      // Once every open base is closed: the rights, the exclusive mode, the
      // transfers, the administrations and the settings' objects.
      IConversionDroitProfDeKIV::IID, IInitialisationDroitBUDeSCO::IID,
      ITacheDeconnexionClientsAvecVieuxVerrouME::IID, IConsultationEtatModeExclusif::IID,
      IManipulationEtatModeExclusif::IID, IGestionModeExclusifServeur::IID,
      ITraceurEvenementsTcp::IID, IListeFournisseurLogStatistiques::IID,
      IGestionnaireTransfertFluxServeur::IID, IDroitsConnexion::IID, IDroitsRequeteCours::IID,
      IGestionBaseDemarrageServeur::IID, IGestionParametresServiceWebAdmin::IID,
      IGestionAdministrationADistance::IID, IGestionTraitementDiffere::IID,
      IGestionProfilsMessagerie::IID, IAdminGestionArchivageSauvegarde::IID,
      IAdministrationGestionPublication::IID, IPileGestionMessageSimple::IID,
      IStockageParametresConnexionServeur::IID,
      // The network server, freed with its module.
      IGestionBaseDemandeeConnexion::IID, IServeur::IID, IServeurDonnees::IID,
      // The bases' lists, the notifiers, the journals and the settings.
      IInstanciateurGestionNetBaseAffichee::IID, IListeNetBases::IID, IListeNetBasesEtendue::IID,
      INotifieurMessagesServeur::IID, IGestionRapportErreur::IID,
      IStockagePolitiqueRapportErreur::IID, IAdminJournalEvenement::IID, IOutilDuree::IID,
      IGestionDernieresBasesOuvertes::IID, IPersistanceParametresApplicatif::IID,
      IJournauxEvenements::IID,
      // Last: the service manager's parameters, the exceptions' journal, the
      // execution context.
      IParametresServicesNT::IID, IJournalException::IID, IContexteExecution::IID};
  return LOrdre;
}

// What runs on the objects comes down first; then the locator's entries in
// the removal order, each with what must be let go around it; then what the
// order does not name; last the application's own state.
void TRiruzuzeridErizediRaz::Finaliser() {
  // Has to precede the withdrawals, because it still finds the users base's manager through the
  // locator, and the removal order takes that entry out.
  TEtapesServeur::ArreterServicesEnCours(*this);
  for (const TGUID& g : OrdreSuppression()) {
    // Runs while the object can still be looked up, which closing the bases or releasing the
    // update client may rely on. Its counterpart after Retirer runs once lookups no longer return
    // the object.
    TEtapesServeur::LibererAvantRetrait(*this, g);
    Retirer(g);
    TEtapesServeur::LibererApresRetrait(*this, g);
  }
  // The application keeps its own reference to the list besides the locator's entries, so
  // withdrawing those entries was not enough to let it go.
  FListeNetBases = nullptr;
  // What other units plugged and the order does not name, latest first.
  while (!FInventaire.empty()) Retirer(FInventaire.back());
  // Left until the inventory is empty, so that objects withdrawn above could still use the context
  // and the settings during their own release.
  TEtapesServeur::LibererEtatApplication(*this);
  TApplicationCommuneCorva::Finaliser();
}

// The browser console, the users base's manager, the interlocutors, the
// product's extensions and the state controller's relay.
void TEtapesServeur::ArreterServicesEnCours(TRiruzuzeridErizediRaz& A) {
  // The console goes first because its requests look up services at the time of the call; an
  // upload, for example, asks the locator for the base-file service that is about to be withdrawn.
  A.FAdministrationHttp.reset();
  // Tested because the start may have ended before this manager was created; the same holds for
  // the interlocutors' manager below.
  if (IPtr<IGestionNetBaseUtilisateurs> g = GetExtensionTypee<IGestionNetBaseUtilisateurs>())
    g->Liberer();
  if (IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs())
    g->ViderInterlocuteurs();
  // Undoes the product's own registrations while the common objects are still in the locator, as
  // they were when the product added its extensions at step 36.
  A.SupprimerExtensionsProduit();
  DesabonnerControleurEtatApplication(A);
}

// Called for each identifier of the removal order, just before its withdrawal. For identifiers
// other than the three tested here it does nothing.
void TEtapesServeur::LibererAvantRetrait(TRiruzuzeridErizediRaz& A, const TGUID& AGuid) {
  // Every open base closed before the exclusive mode and what follows it go.
  if (AGuid == IConsultationEtatModeExclusif::IID) {
    // The bases are closed first, while the exclusive mode's state still exists and its interfaces
    // are still registered. Releasing the state before them would leave a closing base without it.
    FermerBases(A);
    LibererEtatModeExclusif();
  }
  // The update client heads the removal order, so this release comes before the other objects are
  // withdrawn.
  if (AGuid == IClientSvcMaj::IID) LibererClientSvcMaj();
  if (AGuid == IParametresServicesNT::IID) TSingletonServiceNTCorva::ResetParametresServiceNT();
}

// The network server stopped and freed with its module once it is no
// longer registered.
void TEtapesServeur::LibererApresRetrait(TRiruzuzeridErizediRaz& A, const TGUID& AGuid) {
  // IServeur stands just before IServeurDonnees in the removal order. By the time this test
  // succeeds, both entries made by step 19 for the server have left the locator, and no lookup can
  // return a module being freed.
  if (AGuid == IServeurDonnees::IID) LibererModuleServeurDonnees(A);
}

// Lets go of the application's own references. The locator's entries for the settings, the service
// parameters and the context are gone by then, but these members would still keep the objects in
// use.
void TEtapesServeur::LibererEtatApplication(TRiruzuzeridErizediRaz& A) {
  LibererRegistreApplication();
  A.FParametres = nullptr;
  A.FParametresServiceNT = nullptr;
  A.FContexte = nullptr;
}

// --- Commit mode.

TypeModeCommit TModeCommitApplicationServeur::GetModeCommit() {
  // Asked again at each call, so the answer follows the exclusive mode as it begins and ends. When
  // no such object is registered, early in the start or late in the stop, the commit stays local.
  IPtr<IConsultationEtatModeExclusif> e = GetExtensionTypee<IConsultationEtatModeExclusif>();
  return e && e->ModeExclusifEnCours() ? TypeModeCommit::cCommitInterdit
                                       : TypeModeCommit::cCommitLocal;
}

// --- TApplicationServeurKiV.

TApplicationServeurKiV::TApplicationServeurKiV()
    : TApplicationServeurKiV(
          Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur)) {}

// For a caller that already has its information object. The default constructor comes through here
// too, with one built for the server.
TApplicationServeurKiV::TApplicationServeurKiV(IPtr<IInformationApplication> AInformation)
    : TRiruzuzeridErizediRaz(std::move(AInformation)) {}

void TApplicationServeurKiV::CreerContexteExecution(
    const IPtr<IInformationApplication>& AInformation, const UString& ANomServeur,
    IPtr<IContexteExecution>& AContexte) {
  CreerContexteExecutionServeur(*AInformation, ANomServeur, AContexte);
}

// The context is dereferenced without a test, so it must exist beforehand. The table respects
// this: the context is created at step 3 and the service parameters at step 5.
IPtr<IParametresServicesNT> TApplicationServeurKiV::CreerParametresServiceNT(
    const IPtr<IInformationApplication>& AInformation, const IPtr<IContexteExecution>& AContexte) {
  return CreerParametresServiceNTKiV(AInformation, AContexte->GetNomInstance(),
                                     AContexte->GetRepertoire());
}

IPtr<IInstanciateurBase> TApplicationServeurKiV::CreerInstanciateurBase() {
  return CreerInstanciateurBaseServeurKIV();
}

// Everything goes through Enregistrer, so the entries are in the inventory as well as in the
// locator. What is added here has its counterpart in SupprimerExtensionsProduit, and the two must
// be changed together.
void TApplicationServeurKiV::AjouterExtensionsProduit() {
  Enregistrer(IModeCommit::IID, Nouveau<TModeCommitApplicationServeur>());
  Enregistrer(IGestionExploitationArchive::IID,
              TEtapesServeur::CreerGestionExploitationArchive(*this));
  {
    // One object is registered under both rights interfaces, so a change made through one is
    // visible through the other. Creating it twice would give two separate sets of rights.
    const IPtr<IInterface> d = TEtapesServeur::CreerDroitDeKIV(*this);
    Enregistrer(IDroitDeKIV::IID, d);
    Enregistrer(IDroitDeSCO::IID, d);
  }
  Enregistrer(IContexteArchivesServeur::IID, CreerContexteArchivesKIV());
  Enregistrer(IExtracteursArchivesBase::IID, CreerExtracteursArchivesBase());
  DefinirFabriquesArchivesBase();
  // Comes after the registrations, so that the services being connected can already find the
  // product's objects. Without an information object the data folder is passed as an empty string.
  BrancherServicesSco(Information() ? Information()->GetRepertoireDonnees() : UString());
}

// The connections made outside the locator are undone first, while the objects they may use are
// still registered; the entries are withdrawn afterwards.
void TApplicationServeurKiV::SupprimerExtensionsProduit() {
  DebrancherServicesSco();
  RetirerFabriquesArchivesBase();
  Retirer(IGestionExploitationArchive::IID);
  // Detached before its two entries are withdrawn, so that the rights object is still registered
  // when its links are cut.
  TEtapesServeur::DetacherDroitDeKIV();
  Retirer(IDroitDeKIV::IID);
  Retirer(IDroitDeSCO::IID);
  Retirer(IModeCommit::IID);
  Retirer(IContexteArchivesServeur::IID);
  Retirer(IExtracteursArchivesBase::IID);
}

// --- The choice of the application.

bool LancementServeurAutorise() {
  // One condition is enough: running as a service, the product option, or an attached debugger.
  // Started by hand with neither the option nor a debugger, the result is false and
  // CreerApplication answers with a message instead of a server.
  return TSingletonServiceNTCorva::EstLance() ||
         OptionsCommunProduits().autoriserlancementserveursansservicent || DebogueurPresent();
}

// Decides from the first command-line argument, compared exactly, and creates nothing. The three
// installation words are tested before AAutorise, so an installation can be run outside a service
// even where the server itself would be refused.
TypeChoixApplication ChoisirApplication(bool AAutorise) {
  const UString LPremier = TLigneDeCommande::ParamStr(1);
  if (LPremier == u"INSTALLATION_SERVICEWINDOWS")
    return {TypeLancementServeur::LS_Installation, KModeInstallationDemarrer, {}};
  if (LPremier == u"SIGNALEMENT_APPADMIN")
    return {TypeLancementServeur::LS_Installation, KModeInstallationSignalerVersion, {}};
  // Mode 0 tells CreerApplication that the settings are in the block, here the second argument.
  // With INSTALLATION_HB followed by X, the result is an installation of mode 0 with the block X.
  if (LPremier == u"INSTALLATION_HB")
    return {TypeLancementServeur::LS_Installation, 0, TLigneDeCommande::ParamStr(2)};
  // The 0 has no meaning for these two launches: CreerApplication returns for both before it looks
  // at the mode.
  return {
      AAutorise ? TypeLancementServeur::LS_Serveur : TypeLancementServeur::LS_MessageHorsService,
      0,
      {}};
}

// Returns one of three applications: a message window, the server, or the hosted installation. It
// builds the object without starting it, and an incorrect instance name leaves through an
// EConvertError instead of a null result.
IPtr<TApplicationCorva> CreerApplication() {
  using enum TypeGenreActionInstallationHebergee;
  const TypeChoixApplication LChoix = ChoisirApplication(LancementServeurAutorise());
  if (LChoix.Lancement == TypeLancementServeur::LS_MessageHorsService)
    return Nouveau<TApplicationMinAffichageMessage>(
        Charger(RS_TitreLancementImpossible),
        Charger(RS_DoitFonctionnerEnService) + u"\n" +
            Format(RS_LancementHorsServiceSurCePoste,
                   {TPath::ExtractFileName(TLigneDeCommande::ParamStr(0))}));
  if (LChoix.Lancement == TypeLancementServeur::LS_Serveur) {
    UString LNom;
    // An absent parameter is accepted; one that is given but invalid stops here, before the
    // application exists. The name is only checked at this point and is not passed to the
    // constructor.
    if (TLigneDeCommande::ValeurParam(u"Serveur", LNom) && !NomInstanceValide(LNom))
      throw EConvertError(Format(RS_NomInstanceIncorrect, {Charger(RS_ParametreIncorrect), LNom}));
    return Nouveau<TApplicationServeurKiV>();
  }
  // Default for the modes that carry no block: the start mode asks for an installation, the
  // version report for no action.
  TypeParamInstallationHebergee LParam{
      {LChoix.Mode == KModeInstallationDemarrer ? GAIH_Installation : GAIH_Aucune, u""},
      {u"", u""}};
  // Replaces the defaults above with the contents of the block, which ChoisirApplication supplies
  // for INSTALLATION_HB only.
  if (LChoix.Mode == 0) LireParamInstallationHebergee(LChoix.Bloc, LParam);
  UString LNom = LParam.ConfigInstallationServiceNT.GUID;
  // The name is sought in three places: the block's GUID, then the Serveur parameter, then the
  // default. The && keeps the parameter from being read when the block has given a name, and the
  // default applies only when both are missing.
  if (LNom.empty() && !TLigneDeCommande::ValeurParam(u"Serveur", LNom))
    LNom = NomInstanceParDefaut();
  // Checked before anything is created or written.
  if (!NomInstanceValide(LNom)) throw EConvertError(Charger(RS_ParametreIncorrect));
  // Built by hand because no server application is created on this path to supply it; the
  // arguments are those of the server's default constructor, so both describe the same product.
  IPtr<IInformationApplication> LInformation =
      Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur);
  IPtr<IContexteExecution> LContexte;
  // The context comes before the service parameters, which need its folder.
  CreerContexteExecutionServeur(*LInformation, LNom, LContexte);
  IPtr<IParametresServicesNT> LParametres =
      CreerParametresServiceNTKiV(LInformation, LNom, LContexte->GetRepertoire());
  // The installer receives the very objects prepared above, so the name that was checked is the
  // one behind its context, its folder and its service parameters.
  return Nouveau<TApplicationInstallationHebergee>(LParam, LChoix.Mode, LInformation,
                                                   LContexte->GetRepertoire(), LParametres,
                                                   LContexte, UString(KAppServeurIdComposant));
}

}  // namespace tessaron

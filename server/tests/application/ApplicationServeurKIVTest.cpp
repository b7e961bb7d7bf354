// The server application: its phases on a temporary data root, the orders
// of registration and removal, the users base's states, the start-up base,
// the stop, the commit mode and the choice of the application object.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "database/BaseXiUTI.h"
#include "database/OptionsCommunProduits.h"
#include "database/PublishSubscribe.h"
#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "foundation/systeme/MagasinCles.h"
#include "foundation/systeme/Registre.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/ServiceGestionProxies.h"
#include "network/CvServeur.h"
#include "network/CvServeurDonnees.h"
#include "network/ModeExclusif.h"
#include "network/TacheVieuxVerrousME.h"
#include "network/TraceurEvenementsTcp.h"
#include "protocol/InfosBasePublieeServeur.h"
#include "protocol/ModuleServeurDonnees.h"
#include "protocol/TransfertFlux.h"
#include "school/archives/EmplacementsArchive.h"
#include "school/base/BaseXiSco.h"
#include "school/base/I_AdminGestionArchivageSauvegarde.h"
#include "school/base/I_PilotageServeur.h"
#include "school/base/TachesAutoNebrix.h"
#include "school/engine/CachesCalculSco.h"
#include "school/engine/GestionViolations.h"
#include "school/files/AuxSWGestionFichierBaseCustomSco.h"
#include "school/files/DernieresBasesOuvertes.h"
#include "school/files/FluxNetBase.h"
#include "school/files/FluxNetBaseServices.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/files/GestionBaseUtilisateurs.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/ListeNetBases.h"
#include "school/files/ModuleScoServeurDonnees.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/people/I_ConversionDroitProfDeKIV.h"
#include "school/model/people/I_DroitDeKIV.h"
#include "school/model/people/I_InitialisationDroitBUDeSCO.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/tasks/ExploitationArchiveServeur.h"
#include "server/AdminServeurPublication.h"
#include "server/ApplicationServeurKIV.h"
#include "server/AuxSWEtatServeur.h"
#include "server/FichierMDPSPR.h"
#include "server/ImplInfosSurveillanceServeurDonnees.h"
#include "server/JournauxServeur.h"
#include "server/RapportErreur.h"
#include "server/ServiceBasePubliee.h"
#include "server/ServiceInfosFichiersServeur.h"
#include "server/ServiceInfosServeur.h"
#include "service/administration/ImplGestionAdministrationADistance.h"
#include "service/administration/ParametresServiceWebAdmin.h"
#include "service/administration/ServiceMessagesALire.h"
#include "service/administration/StockageParametresConnexionServeur.h"
#include "service/application/ApplicationMinAffichageMessage.h"
#include "service/application/ContexteExecution.h"
#include "service/application/ControleEtatApplication.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/InstancesApplication.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/base/NotificationChgtKIV.h"
#include "service/hosting/GestionSSOVoviVev.h"
#include "service/hosting/GestionStatistiquesHebergement.h"
#include "service/hosting/InfosHebergement.h"
#include "service/hosting/InfosVoviVev.h"
#include "service/hosting/ServiceGestionHebergement.h"
#include "service/hosting/ServiceGestionVoviVev.h"
#include "service/messaging/GestionProfilsMessagerie.h"
#include "service/messaging/ParametresAntiVirus.h"
#include "service/messaging/ServiceProfilsMessagerie.h"
#include "service/update/NotificationsAdministration.h"
#include "service/update/TypesSvcMaj.h"
#include "valeurs/UtilitaireSco_Duree.h"

namespace tessaron {
namespace {

// Application information of the server kind, with a default-constructed version.
// BaseDeDemarrageIllisible needs it because it builds its displayed-base manager by hand, without
// running Initialiser, so the application has registered no information of its own.
IPtr<IInformationApplication> ServeurInfo() {
  return Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur);
}

// Takes the place of the event journals in the tests that call one method of the server without
// its phases. It keeps the events in call order and writes no file.
class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxEssai, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxEssai() : TObjetInterfacable(true) {}
  // One string an event, with the second text placed before the first. AjouterEvenement(u"Base",
  // u"Anomalie", 1, u"texte", u"sujet") would give "Base/Anomalie/1/sujet/texte"; the expected
  // strings of the tests follow that order.
  std::vector<UString> Evenements;
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString& ATexte2) override {
    Evenements.push_back(ACategorie + u"/" + ATitre + u"/" + DepuisUtf8(std::to_string(ANiveau)) +
                         u"/" + ATexte2 + u"/" + ATexte);
  }
};

// The record of the start-up base kept in memory: a test chooses the name and the loading flag,
// and the server reads them through the interface as it would read its settings.
class TBaseDemarrageEssai : public TObjetInterfacable, public virtual IGestionBaseDemarrageServeur {
 public:
  TS_CLASSE(TBaseDemarrageEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseDemarrageServeur)
  explicit TBaseDemarrageEssai(UString ANom) : TObjetInterfacable(true), FNom(std::move(ANom)) {}
  bool GetChargementBase() override { return Chargement; }
  void SetChargementBase(bool AChargement) override { Chargement = AChargement; }
  void GetNomBase(UString& ANom) override { ANom = FNom; }
  void SetNomBase(const UString& ANom) override { FNom = ANom; }
  // Reading and writing do nothing, so the values set by the test stay in place whatever the
  // server asks for.
  void Lire() override {}
  void Ecrire() override {}
  UString FNom;
  // On by default, so a test that gives a name gets a base to be loaded. The end of
  // BaseDeDemarrage switches it off to reach the branch where a base is recorded but must not be
  // opened.
  bool Chargement = true;
};

// An object of a step added by a test.
struct IEtapeEssai : public virtual IInterface {
  TS_INTERFACE(IEtapeEssai, "{A8BFA057-F937-4041-9579-7D9C0F3EF08F}");
};
// An object whose interface no part of the application registers, so finding its identifier in the
// recorded list can only come from the step that the test added.
class TEtapeEssai : public TObjetInterfacable, public virtual IEtapeEssai {
 public:
  TS_CLASSE(TEtapeEssai, TObjetInterfacable)
  TS_INTERFACES(IEtapeEssai)
  TEtapeEssai() : TObjetInterfacable(true) {}
};

// Replaces the piece that puts the data server in and out of service: no port is opened, and each
// change of state leaves a word in the caller's list. The list is not owned; it must be alive
// whenever Activer or Desactiver runs.
struct TPiloteEssai : TPiloteServeurDonnees {
  std::vector<std::string>* Appels;
  bool Actif = false;
  bool EchecActivation = false;
  explicit TPiloteEssai(std::vector<std::string>* AAppels) : Appels(AAppels) {}
  bool EstActif() override { return Actif; }
  // The call is recorded before the failure is raised, so a refused activation still shows
  // "activer" in the list while Actif stays false. The case "mise en service refusée" relies on
  // both.
  void Activer() override {
    Appels->push_back("activer");
    if (EchecActivation) throw Exception(u"port pris");
    Actif = true;
  }
  // The word tells which kind of stop was asked for: "arret" when the argument is true, as for an
  // active server being shut down, "silencieux" when it is false, as when no base could be put in
  // service.
  void Desactiver(bool AArretFonction) override {
    Appels->push_back(AArretFonction ? "arret" : "silencieux");
    Actif = false;
  }
};

// The server with its registrations recorded and its outside pieces replaced.
class TServeurEssai : public TApplicationServeurKiV {
 public:
  // The overrides below record first and then call the inherited method, so the real application
  // still does its work. The three hooks for the update check, the users base and the opening of a
  // base differ: they can answer in place of the real code, according to the fields.
  TS_CLASSE(TServeurEssai, TApplicationServeurKiV)
  std::vector<TGUID> Enregistres, Retires;
  // Filled by the pilot, which holds the address of this vector. A test may therefore swap the
  // pilot and go on reading the same list.
  std::vector<std::string> Appels;
  // The answer of the update check. True makes Demarrer give up the start early, without an
  // exception.
  bool MiseAJour = false;
  // A value other than 0 is returned as the state of the users base without loading anything; 1 is
  // a state that TraiterEtatBaseUtilisateurs accepts in silence. 0 hands over to the real loading
  // from the data folder.
  int32_t EtatUtilisateurs = 1;
  // Counts the requests whether the answer is simulated or real. A count of 0 after Demarrer shows
  // that the start stopped before the users base.
  int32_t ChargementsUtilisateurs = 0;
  // When empty, the inherited opening runs. When set, it decides the outcome: true for opened,
  // false for not opened, or an exception for an unreadable base.
  std::function<bool(const UString&)> Ouvrir;
  std::vector<std::string> Phases;
  // One entry for each of the two moments watched in Retirer, saying whether a base was still open
  // and whether the network server still existed.
  std::vector<std::string> Finalisation;

  // The phase is noted before the inherited call, so a phase that throws is listed too. The other
  // four phases follow the same pattern.
  void Initialiser() override {
    Phases.push_back("Initialiser");
    TApplicationServeurKiV::Initialiser();
  }
  void Demarrer() override {
    Phases.push_back("Demarrer");
    TApplicationServeurKiV::Demarrer();
  }
  void BouclePrincipale() override {
    Phases.push_back("Boucle");
    TApplicationServeurKiV::BouclePrincipale();
  }
  void Arreter() override {
    Phases.push_back("Arreter");
    TApplicationServeurKiV::Arreter();
  }
  void Finaliser() override {
    Phases.push_back("Finaliser");
    TApplicationServeurKiV::Finaliser();
  }

 protected:
  // Protected, so a test can neither put a server on the stack nor delete it: its life is governed
  // by the references that IPtr holds.
  ~TServeurEssai() override = default;
  void Enregistrer(const TGUID& g, const IPtr<IInterface>& o) override {
    Enregistres.push_back(g);
    TApplicationServeurKiV::Enregistrer(g, o);
  }
  // Everything is observed before the inherited removal, so the entries describe what the earlier
  // steps of Finaliser left. Two identifiers serve as landmarks: the start-up base record for step
  // 6 and the displayed-base factory for step 8.
  void Retirer(const TGUID& g) override {
    // What Finaliser has taken down when step 6 and step 8 begin.
    if (g == IGestionBaseDemarrageServeur::IID || g == IInstanciateurGestionNetBaseAffichee::IID) {
      // The list may itself have left the locator, which counts as no base. Ranks 0 and 1 are
      // tested because the first test opens a second base beside the displayed one, and both must
      // be closed by then.
      IPtr<IListeNetBases> l = GetExtensionTypee<IListeNetBases>();
      const bool LBase = l && (l->NetBaseDeRang(0) || l->NetBaseDeRang(1));
      Finalisation.push_back(std::string(LBase ? "base" : "sans base") +
                             (ServeurReseau() ? ", serveur" : ", sans serveur"));
    }
    // Removing one interface of an object removes its others: what counts is
    // the order in which the application asks.
    if (std::find(Inventaire().begin(), Inventaire().end(), g) != Inventaire().end())
      Retires.push_back(g);
    // This call comes after the search in the inventory because it changes that inventory; the
    // other way round, the identifier could no longer be found and its removal would go
    // unrecorded.
    TApplicationServeurKiV::Retirer(g);
  }
  bool VerifierMiseAJourAuDemarrage() override { return MiseAJour; }
  // The counter moves before the choice, so it also covers a real loading that throws.
  int32_t ChargerBaseUtilisateurs() override {
    ++ChargementsUtilisateurs;
    return EtatUtilisateurs ? EtatUtilisateurs : TApplicationServeurKiV::ChargerBaseUtilisateurs();
  }
  bool OuvrirBase(const UString& AChemin) override {
    return Ouvrir ? Ouvrir(AChemin) : TApplicationServeurKiV::OuvrirBase(AChemin);
  }
};

// Gives each test a temporary data root and a server on which no phase has run yet, so that a test
// can still change options, files or hooks before Initialiser. The command line, the extension
// locator and the reserved instance slots belong to the process: SetUp fills or checks them and
// TearDown puts them back to empty for the next test.
class ApplicationServeur : public essai::DossierEssai {
 protected:
  // The administration journal of the data folder ADonnees (relative, ending
  // with "/"), one line an event: "CATEGORIE\tSTATUT\tMESSAGE".
  std::string JournalAdmin(const std::string& ADonnees) const {
    // A text that pugixml cannot parse gives an empty string, so a search for an expected line
    // then fails instead of crashing the test.
    pugi::xml_document d;
    if (!d.load_string(Lire(ADonnees + "JournauxAdmin/JournalAdmin.xml").c_str())) return {};
    std::string r;
    // pugixml returns empty nodes for missing elements, so a document without ROOT or EVENTS
    // simply gives no turn of the loop.
    for (pugi::xml_node e : d.child("ROOT").child("EVENTS").children("EVENT"))
      r += std::string(e.child_value("CATEGORIE")) + "\t" + e.child_value("STATUT") + "\t" +
           e.child_value("MESSAGE") + "\n";
    return r;
  }
  void SetUp() override {
    // TearDown empties the locator of what the application registered: it
    // must hold nothing of anyone else.
    ASSERT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions(), u"");
    essai::DossierEssai::SetUp();
    // Set before the server is created. The element at rank 0 is the program; "Lycee-1" after
    // "-Serveur" names the instance and reappears in the data folder and in the slot name "Serveur
    // KIV 24 Lycee-1".
    TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron", u"-Serveur", u"Lycee-1"});
    Serveur = Nouveau<TServeurEssai>();
    // In place before any phase, so the activation that Demarrer asks for ends in Appels. The
    // object returned by ServeurReseau is a separate one, built by the application.
    Serveur->SetPiloteServeurDonnees(std::make_unique<TPiloteEssai>(&Serveur->Appels));
  }
  void TearDown() override {
    // The server goes first, while the locator still holds its extensions and the objects of the
    // test. Emptying the locator near the end also clears what a test that stopped on a failed
    // assertion never finalised.
    Serveur = nullptr;
    // Slots are held by the process, not by the server object. Without this release the next
    // server of the same instance, in this same process, would be refused as already running.
    LibererInstancesReservees();
    FInscriptions.Retirer();
    TSingletonDictionnaireExtensions::ViderExtensions();
    TLigneDeCommande::DefinirParametres({});
    essai::DossierEssai::TearDown();
  }
  // A whole life of the server without BouclePrincipale, which would wait for a quit message that
  // nobody posts here.
  void Cycle() {
    Serveur->Initialiser();
    Serveur->Demarrer();
    Serveur->Arreter();
    Serveur->Finaliser();
  }

  // Declared before the server, so it is built first and destroyed last.
  TBoucleMessages FBoucle;  // this test's main loop
  IPtr<TServeurEssai> Serveur;
  TInscriptionExtensions FInscriptions;  // the test's own objects
};

// One full cycle compared step by step with the expected lists. Moving, adding or dropping a
// registration in the application must be matched here, since the order decides which objects can
// already be found by those created later.
TEST_F(ApplicationServeur, PhasesEnregistrementsEtSuppressionsDansLOrdre) {
  Serveur->Initialiser();
  const std::vector<TGUID> LInitialiser{IContexteExecution::IID,
                                        IJournalException::IID,
                                        IParametresServicesNT::IID,
                                        IJournauxEvenements::IID,
                                        INotificationChgtKIV::IID,
                                        IAdminJournalEvenement::IID,
                                        IPersistanceParametresApplicatif::IID,
                                        IStockagePolitiqueRapportErreur::IID,
                                        IGestionRapportErreur::IID,
                                        INotifieurMessagesServeur::IID,
                                        IListeNetBases::IID,
                                        IListeNetBasesEtendue::IID,
                                        IInstanciateurGestionNetBaseAffichee::IID,
                                        IGestionDernieresBasesOuvertes::IID,
                                        IInitialisationDroitBUDeSCO::IID,
                                        IConversionDroitProfDeKIV::IID,
                                        IStockageParametresConnexionServeur::IID,
                                        IGestionParametresServiceWebAdmin::IID,
                                        IGestionBaseDemarrageServeur::IID,
                                        IServeur::IID,
                                        IServeurDonnees::IID,
                                        IGestionBaseDemandeeConnexion::IID,
                                        IPileGestionMessageSimple::IID,
                                        IAdministrationGestionPublication::IID,
                                        IGestionProfilsMessagerie::IID,
                                        IAdminGestionArchivageSauvegarde::IID,
                                        IClientSvcMaj::IID,
                                        IGestionTraitementDiffere::IID,
                                        IGestionAdministrationADistance::IID,
                                        IGestionnaireTransfertFluxServeur::IID,
                                        IDroitsConnexion::IID,
                                        IDroitsRequeteCours::IID,
                                        IFichierMDPSPRPourServiceNT::IID,
                                        ITraceurEvenementsTcp::IID,
                                        IConsultationEtatModeExclusif::IID,
                                        IManipulationEtatModeExclusif::IID,
                                        IGestionModeExclusifServeur::IID,
                                        ITacheDeconnexionClientsAvecVieuxVerrouME::IID,
                                        IPilotageServeur::IID,
                                        IInfosVoviVev::IID,
                                        IGestionSSOVoviVev::IID,
                                        IModeCommit::IID,
                                        IGestionExploitationArchive::IID,
                                        IDroitDeKIV::IID,
                                        IDroitDeSCO::IID,
                                        IContexteArchivesServeur::IID,
                                        IExtracteursArchivesBase::IID};
  // The two vectors are compared whole: a missing, additional, repeated or displaced identifier
  // fails. An object registered under two interfaces counts twice, as the network server does with
  // IServeur and IServeurDonnees.
  EXPECT_EQ(Serveur->Enregistres, LInitialiser);
  const std::string LDonnees =
      Chemin("donnees") + "/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Lycee-1/";
  EXPECT_EQ(GetInformationApplication()->GetRepertoireDonnees(), DepuisUtf8(LDonnees));
  // The expected name is computed from the same information and instance name as the server's, so
  // the test does not fix the whole text. The next check does fix its beginning: "Tessaron240" is
  // exactly 11 characters long.
  EXPECT_EQ(
      GetParametresServicesNT()->GetNomService(),
      CreerParametresServiceNTKiV(GetInformationApplication(), u"Lycee-1", u"")->GetNomService());
  EXPECT_EQ(GetParametresServicesNT()->GetNomService().substr(0, 11), u"Tessaron240");
  // The arguments of the service are those of the command line without the program path, so that
  // the service restarts the same instance.
  EXPECT_EQ(GetParametresServicesNT()->GetArguments(),
            (std::vector<UString>{u"-Serveur", u"Lycee-1"}));
  EXPECT_TRUE(GetExtensionTypee<IOutilDuree>());
  // The administration accessors find what the start registered.
  EXPECT_TRUE(ExtensionGestionProfilsMessagerie());
  EXPECT_TRUE(ExtensionInitialisationDroitBUDeSCO());
  EXPECT_TRUE(ExtensionPilotageServeur());
  EXPECT_TRUE(ExtensionAdminGestionArchivageSauvegarde());
  EXPECT_TRUE(ExtensionNotificationChgtKIV());
  // Every registered interface is in the inventory.
  for (const TGUID& g : Serveur->Enregistres)
    EXPECT_NE(std::find(Serveur->Inventaire().begin(), Serveur->Inventaire().end(), g),
              Serveur->Inventaire().end());

  // The network server of the module, registered under both interfaces.
  ASSERT_TRUE(Serveur->ServeurReseau());
  // The raw pointers are compared: one single object must answer under both identifiers, not two
  // servers with separate clients.
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(IServeur::IID).get(),
            TSingletonDictionnaireExtensions::GetExtension(IServeurDonnees::IID).get());
  // Initialiser creates and registers the server but leaves it out of service; going into service
  // belongs to Demarrer, once a base is open.
  EXPECT_FALSE(Serveur->ServeurReseau()->EstActif());

  Serveur->Demarrer();
  EXPECT_EQ(Serveur->ChargementsUtilisateurs, 1);
  // Step 17: the base-file administration, the publication adapter, the
  // state adapter and the monitoring report, one after the other.
  {
    // Taken after Demarrer. The four identifiers must be neighbours in the inventory, wherever the
    // group starts, so an earlier registration can be added without touching this check.
    const auto& v = Serveur->Inventaire();
    const auto LFichiers = std::find(v.begin(), v.end(), IAuxSWGestionFichierBase::IID);
    // If the first identifier is missing, the distance is 0 and the test stops here; without this
    // guard, LFichiers + 4 would run past the end of the vector.
    ASSERT_GE(std::distance(LFichiers, v.end()), 4);
    EXPECT_EQ(std::vector<TGUID>(LFichiers, LFichiers + 4),
              (std::vector<TGUID>{IAuxSWGestionFichierBase::IID, IAuxSWPublicationServeur::IID,
                                  IAuxSWEtatServeur::IID, IInfosSurveillanceServeur::IID}));
    EXPECT_TRUE(ExtensionAuxSWEtatServeur());
    EXPECT_TRUE(ExtensionInfosSurveillanceServeur());
  }
  // The interlocutors of the server and the request's user, the super user.
  for (uint32_t n : {1u, 2u, 4u, 8u, 16u}) {
    IPtr<IInterlocuteur> i;
    EXPECT_TRUE(GetGestionnaireInterlocuteurs()->ChercherInterlocuteur(n, i)) << n;
  }
  EXPECT_TRUE(GetGestionUtilisateurConnecte());
  // The messaging profiles are served on the users base's interlocutor only,
  // the hosting information on the clients' one.
  for (uint32_t n : {1u, 8u}) {
    IPtr<IInterlocuteur> i;
    ASSERT_TRUE(GetGestionnaireInterlocuteurs()->ChercherInterlocuteur(n, i));
    // Comparing with n == 8 checks both sides at once: the service must be present on interlocutor
    // 8 and absent from interlocutor 1. The following lines do the reverse with n == 1.
    EXPECT_EQ(i->GetListeProxies()->ProxyRecense(IServiceProfilsMessagerie::IID), n == 8) << n;
    EXPECT_EQ(i->GetListeProxies()->ProxyRecense(IServiceGestionHebergement::IID), n == 1) << n;
    EXPECT_EQ(i->GetListeProxies()->ProxyRecense(IServiceGestionVoviVev::IID), n == 1) << n;
    EXPECT_EQ(i->GetListeProxies()->ProxyRecense(IServiceMessagesALire::IID), n == 1) << n;
    // The school base's identity on 1, the users base's on 8.
    EXPECT_TRUE(i->GetListeProxies()->ProxyRecense(IServiceBasePubliee::IID) || n == 1) << n;
  }
  EXPECT_TRUE(ExtensionInfosHebergement());
  EXPECT_TRUE(GetExtensionTypee<IGestionStatistiquesHebergement>());
  EXPECT_TRUE(ExtensionInfosVoviVev());
  EXPECT_TRUE(ExtensionGestionSSOVoviVev());
  // The log providers' registry holds the TCP journal.
  ASSERT_TRUE(GetListeFournisseurLogStatistiques());
  EXPECT_EQ(GetListeFournisseurLogStatistiques()->GetNombreFournisseurs(), 1);
  // No start-up base recorded: the default base is created and put in service.
  EXPECT_EQ(Serveur->Appels, std::vector<std::string>{"activer"});
  // A connected client downloads the base in service through the registered
  // transfer manager: the whole base file, as the base's own handler makes it.
  {
    // The transfer manager serves a connected client, so connection 7 is declared first; the same
    // number is then passed to each call of the transfer.
    Serveur->Module()->Serveur().AjouterClientConnecte({7, 0, 0, 0}, TypeVersion{3});
    auto LDemande = Nouveau<TInfosProductionFluxNetBase>(true, true);
    IPtr<TInfosFlux> LProduit;
    int64_t LTaille = 0;
    IPtr<IGestionnaireTransfertFluxServeur> g = ExtensionGestionnaireTransfertFluxServeur();
    // The request produces the stream and fills its description and its size; the number it
    // returns identifies the transfer in the two calls that follow.
    const uint32_t n = g->DemanderInfosFlux(7, LDemande, LProduit, LTaille);
    ASSERT_GT(LTaille, 4);
    std::vector<uint8_t> LOctets(static_cast<size_t>(LTaille));
    // The buffer has the announced size and the whole stream is asked for in one piece, so the
    // returned count must equal LTaille. A shorter answer would mean that the announced size is
    // wrong.
    ASSERT_EQ(g->DemanderFlux(7, n, 0, LOctets.data(), static_cast<uint32_t>(LTaille)), LTaille);
    g->TerminerTransfert(7, n, true);
    // The manager returns the base type. The cast gives null for any other kind of stream, and the
    // assertion stops the test before the field is read.
    auto* p = dynamic_cast<TInfosFluxNetBaseProduit*>(LProduit.get());
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->FluxMinimal);
  }
  // An upload asks the network server for its sender's rights: a connection
  // it never logged has none.
  {
    IPtr<IDroitsConnexion> d = GetExtensionTypee<IDroitsConnexion>();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->EstAdministrateur(7));
    EXPECT_FALSE(d->DetientModeExclusif(7));
  }
  // A base beside the displayed one, which the stop leaves open.
  ASSERT_TRUE(GetExtensionTypee<IListeNetBases>()->CreerNetBase(1));
  Serveur->Arreter();
  // A copy, not a reference: Finaliser empties the inventory, and the expected order of removal is
  // built from what it held just before.
  const std::vector<TGUID> LInventaire = Serveur->Inventaire();
  Serveur->Finaliser();
  // Removal: the product's extensions first, then the fixed order.
  const std::vector<TGUID> LProduit{IGestionExploitationArchive::IID,
                                    IDroitDeKIV::IID,
                                    IDroitDeSCO::IID,
                                    IModeCommit::IID,
                                    IContexteArchivesServeur::IID,
                                    IExtracteursArchivesBase::IID};
  // The expected order is built in three parts. With an inventory A, B, C, D, a product list
  // holding D and a fixed order holding C, the result is D, then C, then the rest backwards: B, A.
  std::vector<TGUID> LAttendu = LProduit;
  const auto& LOrdre = TRiruzuzeridErizediRaz::OrdreSuppression();
  // Identifiers of the fixed order that this start never registered are left out, which matches
  // Retirer: it records a removal only when the interface is in the inventory.
  for (const TGUID& g : LOrdre)
    if (std::find(LInventaire.begin(), LInventaire.end(), g) != LInventaire.end())
      LAttendu.push_back(g);
  // Then what the order does not name, latest first.
  for (auto it = LInventaire.rbegin(); it != LInventaire.rend(); ++it)
    if (std::find(LOrdre.begin(), LOrdre.end(), *it) == LOrdre.end() &&
        std::find(LProduit.begin(), LProduit.end(), *it) == LProduit.end())
      LAttendu.push_back(*it);
  EXPECT_EQ(Serveur->Retires, LAttendu);
  // The bases closed before step 6, the network server freed before step 8.
  EXPECT_EQ(Serveur->Finalisation,
            (std::vector<std::string>{"sans base, serveur", "sans base, sans serveur"}));
  EXPECT_TRUE(Serveur->Inventaire().empty());
  // An empty inventory is not enough: the locator of the process is asked for each identifier too,
  // since an extension left there would be found by the next server.
  for (const TGUID& g : LInventaire)
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(g));
  EXPECT_FALSE(GetInformationApplication());
}

// Run: the five phases in order; the quit message ends the loop.
TEST_F(ApplicationServeur, RunEnchaineLesCinqPhases) {
  // Posted before Run, so the message waits in the queue and is handled when the loop begins.
  // Without it Run would not come back.
  FBoucle.Poster([this] { FBoucle.Quitter(); });
  EXPECT_EQ(Serveur->Run(), EXIT_SUCCESS);
  EXPECT_EQ(Serveur->Phases, (std::vector<std::string>{"Initialiser", "Demarrer", "Boucle",
                                                       "Arreter", "Finaliser"}));
  EXPECT_TRUE(Serveur->Inventaire().empty());
  EXPECT_FALSE(GetExtensionTypee<IModeCommit>());
}

TEST_F(ApplicationServeur, EtapeAjouteeEnregistreeEtRetiree) {
  IPtr<TEtapeEssai> LObjet = Nouveau<TEtapeEssai>();
  // A step has a number, the interfaces to register and a function that makes the object. The
  // function captures LObjet by reference and is called during Cycle, so the variable must live
  // until then.
  Serveur->AjouterEtapeInitialiser(
      {16, {IEtapeEssai::IID}, [&] { return IPtr<IInterface>(LObjet); }});
  // A step with neither interface nor function must be passed over: nothing is registered and the
  // empty function is not called, which would throw.
  Serveur->AjouterEtapeInitialiser({17, {}, {}});  // an empty place
  Cycle();
  // After steps 3 to 15 (two objects at steps 9 and 12), beside the table's
  // own objects of step 16.
  const auto LPosition =
      std::find(Serveur->Enregistres.begin(), Serveur->Enregistres.end(), IEtapeEssai::IID);
  ASSERT_NE(LPosition, Serveur->Enregistres.end());
  // Positions count from 0, so 15 means that fifteen registrations came before; in the list of the
  // first test, rank 14 is IInitialisationDroitBUDeSCO. The range up to 17 lets the added step
  // fall before, between or after the two registrations next to it.
  EXPECT_GE(LPosition - Serveur->Enregistres.begin(), 15);
  EXPECT_LE(LPosition - Serveur->Enregistres.begin(), 17);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IEtapeEssai::IID));
  EXPECT_TRUE(Serveur->Inventaire().empty());
}

// The journals of the data folder: the administration journal records each
// start and reads its events back; the event journals write once Demarrer has
// set them up and declared the categories; the exception journal writes one
// file a month.
TEST_F(ApplicationServeur, JournauxDuDossierDeDonnees) {
  Serveur->Initialiser();
  const std::string LDonnees =
      "donnees/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Lycee-1/";
  // The line break and the tab in the message check that such characters survive the writing to
  // XML and the reading back.
  GetAdminJournalEvenement()->AjouterEvenement(u"HIST", 2, u"ligne 1\nligne 2\tfin");
  // The first event, with status 0, comes from Initialiser itself. The second shows the line break
  // of the message unchanged, so the three lines of the expected text are only two events.
  EXPECT_EQ(JournalAdmin(LDonnees),
            "HIST\t0\tRedémarrage du serveur\nHIST\t2\tligne 1\nligne 2\tfin\n");
  const UString x = GetAdminJournalEvenement()->GetJournalXML({u"HIST"}, 0);
  EXPECT_NE(x.find(u"<MESSAGE>Redémarrage du serveur</MESSAGE>"), UString::npos) << VersUtf8(x);
  // Before Demarrer's steps 2 and 3, no journal takes the event.
  GetJournauxEvenements()->AjouterEvenement(u"Base", u"Anomalie", 1, u"texte", u"sujet");
  EXPECT_FALSE(Existe(LDonnees + "JournalEvenements/Journal.log"));
  // The test makes by hand the two preparations that Demarrer would make, which shows that both
  // the set-up and the declaration of the category come before the first line written.
  IPtr<IJournauxEvenements> j = GetJournauxEvenements();
  j->Initialiser();
  j->DeclarerCategorie(u"Base", u"Base de données", u"", 2, true, 1, 1);
  j->AjouterEvenement(u"Base", u"Anomalie", 1, u"texte", u"sujet");
  // The line carries the declared title "Base de données" instead of the key "Base", then the
  // subject before the text. The search starts at the quote that closes the preceding field, so
  // whatever comes before the category is not fixed by the test.
  EXPECT_NE(Lire(LDonnees + "JournalEvenements/Journal.log")
                .find("\", \"Base de données\", \"Anomalie\", \"sujet\", \"texte\", "),
            std::string::npos);
  if (IPtr<IJournalException> e = GetExtensionTypee<IJournalException>())
    e->EcrireMessage(u"Contexte", u"message");
  // An assertion that stops the test, because the directory iterator below throws when the folder
  // does not exist.
  ASSERT_TRUE(Existe(LDonnees + "Journaux/JournalExceptions"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(
                              Chemin(LDonnees + "Journaux/JournalExceptions")),
                          std::filesystem::directory_iterator()),
            1);
  Serveur->Arreter();
  Serveur->Finaliser();
}

// The message notifier, the registry of the application, the antivirus
// settings and the service lists of interlocutors 1 and 8; a password check
// turned off by the options file is journalled at start.
TEST_F(ApplicationServeur, NotifieurRegistreAntivirusEtListesDeServices) {
  // A copy of the options, which the function returns by reference and which the whole process
  // shares. It is needed to put them back after the start.
  const TypeOptionsCommunProduits LOptions = OptionsCommunProduits();
  OptionsCommunProduits().autoriser_motdepasseadminvide = true;
  Serveur->Initialiser();
  ASSERT_TRUE(GetNotifieurMessagesServeur());
  const UString LProduit = GetInformationApplication()->GetNomProduit();
  ASSERT_TRUE(RegistreApplicationExiste());
  EXPECT_EQ(CleBaseRegistreApplication(), u"Software\\Corvalis\\" + LProduit + u"\\24.0\\");

  Serveur->Demarrer();
  // Put back after Demarrer, since the warning checked below is written during the start, and
  // before the assertions that follow, which may stop the test.
  OptionsCommunProduits() = LOptions;
  const std::string e = Lire(
      "donnees/Corvalis/KIV/SERVEUR/VERSION 24-0 "
      "(2013)/FR/Serveurs/Lycee-1/JournalEvenements/Journal.log");
  EXPECT_NE(e.find("Sécurité"), std::string::npos) << e;
  EXPECT_NE(e.find("(autoriser_motdepasseadminvide)"), std::string::npos) << e;
  IPtr<IStockageParametresSse> LSse = GetStockageParametresSse();
  ASSERT_TRUE(LSse);
  // The trailing space belongs to the expected text: the client type is compared as a whole.
  EXPECT_EQ(LSse->GetParametresSse().FTypeDeClient, LProduit + u" 24.0 - Client ");
  // The four broadcast interlocutors; 2 and 4 publish nothing.
  for (uint32_t n : {1u, 2u, 4u, 8u}) {
    IPtr<IInterlocuteur> i;
    ASSERT_TRUE(GetGestionnaireInterlocuteurs()->ChercherInterlocuteur(n, i)) << n;
    EXPECT_TRUE(dynamic_cast<TInterlocuteurDiffusionTCP*>(i.get())) << n;
    // The expected value is itself a condition, so interlocutors 2 and 4 are checked for the
    // absence of the list and 1 and 8 for its presence.
    EXPECT_EQ(i->GetListeProxies()->ProxyRecense(IServiceGestionProxies::IID), n == 1 || n == 8)
        << n;
    // The server's information goes to the clients on 1 only.
    EXPECT_EQ(i->GetListeProxies()->ProxyRecense(IServiceInfosServeur::IID), n == 1) << n;
    EXPECT_EQ(i->GetListeProxies()->ProxyRecense(IServiceInfosFichiersServeur::IID), n == 1) << n;
  }
  Serveur->Arreter();
  Serveur->Finaliser();
  // The registry of the application, its settings and the notifier belong to one run: Finaliser
  // must take them away so that a later server builds its own.
  EXPECT_FALSE(RegistreApplicationExiste());
  EXPECT_FALSE(GetStockageParametresSse());
  EXPECT_FALSE(GetNotifieurMessagesServeur());
}

// An update found at start is not an error: Demarrer returns normally, but neither the users base
// nor the data server has been touched, and the loop has been told to end.
TEST_F(ApplicationServeur, LaVerificationDeMiseAJourArreteToutApresLEtape4) {
  Serveur->MiseAJour = true;
  Serveur->Initialiser();
  Serveur->Demarrer();
  EXPECT_EQ(Serveur->ChargementsUtilisateurs, 0);
  EXPECT_TRUE(Serveur->Appels.empty());
  // The quit request can be seen in two ways: the loop is already marked as ended, or the message
  // is still waiting in its queue. Either one makes BouclePrincipale finish.
  EXPECT_TRUE(Serveur->Boucle().EstTermine() || !Serveur->Boucle().FileVide());
  // The instance slots were not taken: another server of the instance may run.
  EXPECT_TRUE(ReserverInstance(u"Serveur KIV 24 Lycee-1", {}, 1));
  // Both closing phases run after an abandoned start as well: the registrations of Initialiser
  // exist and must be removed.
  Serveur->Arreter();
  Serveur->Finaliser();
}

// The instance's slot names its holder (here this very process): the second
// server stops with a message naming it, before the users base is read.
TEST_F(ApplicationServeur, UnSecondServeurDuMemeContexteNommeLePremier) {
  // The test takes the single slot of the instance under the very name that the server will use.
  // As the holder is this process, the expected message ends with its own number.
  ASSERT_TRUE(ReserverInstance(u"Serveur KIV 24 Lycee-1", {}, 1));
  Serveur->Initialiser();
  try {
    Serveur->Demarrer();
    ADD_FAILURE() << "started";
  } catch (const EServeurDejaLance& e) {
    EXPECT_EQ(e.Message(), u"L'instance Lycee-1 de " + RepertoireRacineDonnees() +
                               u" est déjà servie par le processus " +
                               DepuisUtf8(std::to_string(::getpid())));
  }
  // The refusal comes before the users base is read, so two servers never work on the same
  // profiles file.
  EXPECT_EQ(Serveur->ChargementsUtilisateurs, 0);
  // Demarrer left by an exception, yet the extensions of Initialiser are still registered; Arreter
  // and Finaliser must accept that half-started state.
  Serveur->Arreter();
  Serveur->Finaliser();
}

// Two other processes hold both slots of the machine: the third server ends
// with the message; a slot whose holder was killed is free again.
TEST_F(ApplicationServeur, TroisiemeServeurRefuseEtSlotLibereParSIGKILL) {
  // One pipe for each child, through which it says whether it obtained its slot. Separate
  // processes are needed because a slot belongs to its process and must be seen to disappear with
  // it.
  int LTubes[2][2];
  pid_t LEnfants[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(::pipe(LTubes[i]), 0);
    // The child is a copy of the test program. It stays in the block below and leaves by _exit, so
    // it never returns to the test runner nor runs the cleanup of its parent.
    LEnfants[i] = ::fork();
    ASSERT_GE(LEnfants[i], 0);
    if (LEnfants[i] == 0) {
      // The name without the instance is the slot counted for the whole machine, with a limit of
      // 2. It differs from the slot of one instance, whose limit is 1.
      const char c = ReserverInstance(u"Serveur KIV 24", {}, 2) ? '1' : '0';
      (void)!::write(LTubes[i][1], &c, 1);
      ::pause();
      ::_exit(0);
    }
    char c = 0;
    // This read blocks until the child has written, so the slot is really taken before the next
    // child is created, and both are taken before the server starts.
    ASSERT_EQ(::read(LTubes[i][0], &c, 1), 1);
    ASSERT_EQ(c, '1');
  }
  Serveur->Initialiser();
  try {
    Serveur->Demarrer();
    ADD_FAILURE() << "started";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Cette application ne peut être lancée que 2 fois sur ce poste.");
  }
  ::kill(LEnfants[0], SIGKILL);
  ::waitpid(LEnfants[0], nullptr, 0);
  // The wait just above makes sure that the first child has really ended. The second child still
  // holds its slot, so this reservation succeeds only if the killed process gave back the other
  // one.
  EXPECT_TRUE(ReserverInstance(u"Serveur KIV 24", {}, 2));
  ::kill(LEnfants[1], SIGKILL);
  ::waitpid(LEnfants[1], nullptr, 0);
  for (auto& t : LTubes) {
    ::close(t[0]);
    ::close(t[1]);
  }
  Serveur->Arreter();
  Serveur->Finaliser();
}

// The real users base: created in the data folder on the first start, read
// on the next.
TEST_F(ApplicationServeur, BaseDesUtilisateursDuDossierDeDonnees) {
  // Sends ChargerBaseUtilisateurs to the real loading, which creates the file when the folder has
  // none.
  Serveur->EtatUtilisateurs = 0;
  Serveur->Initialiser();
  Serveur->Demarrer();
  // The user of the requests outside any request: the super user.
  ASSERT_TRUE(GetGestionUtilisateurConnecte());
  EXPECT_TRUE(GetGestionUtilisateurConnecte()->EstSuperUtilisateur());
  // The course services' forcing arguments in a connection's request: let
  // through for the super user, to whom the dispatch grants the right to
  // administer, refused to a teacher; the server's own work passes.
  {
    IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
    TypeContexteUtilisateurConnecte LServeur;
    // Keeps the context of the server's own work; the variants below start from it, and it is put
    // back at the end of the block.
    g->GetTout(LServeur);
    EXPECT_TRUE(RequeteAutoriseeAArgumentsReserves());
    TypeContexteUtilisateurConnecte x = LServeur;
    // A connection number turns the context into that of a client's request. The user is still the
    // super user, so the reserved arguments still pass; with GenreUtilisateur at 1 they are
    // refused.
    x.IdentConnexion = 7;
    g->SetTout(x);
    EXPECT_TRUE(RequeteAutoriseeAArgumentsReserves());
    x.GenreUtilisateur = 1;
    g->SetTout(x);
    EXPECT_FALSE(RequeteAutoriseeAArgumentsReserves());
    // Without this the stop and the removal would run under the context of the refused user.
    g->SetTout(LServeur);
  }
  Serveur->Arreter();
  Serveur->Finaliser();
  const std::string LFichier =
      "donnees/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Lycee-1/KiV2013.profils";
  EXPECT_TRUE(Existe(LFichier));
  EXPECT_NE(std::find(Serveur->Enregistres.begin(), Serveur->Enregistres.end(),
                      IGestionNetBaseUtilisateurs::IID),
            Serveur->Enregistres.end());
  // The first server is finalised but its slots still belong to this process; the second start on
  // the same folder would be refused without this call.
  LibererInstancesReservees();
  // A new server object on the same data folder plays the next start of the program: whatever it
  // finds was read from the disk.
  auto LSecond = Nouveau<TServeurEssai>();
  LSecond->EtatUtilisateurs = 0;
  LSecond->Initialiser();
  EXPECT_NO_THROW(LSecond->Demarrer());
  LSecond->Arreter();
  LSecond->Finaliser();
  EXPECT_FALSE(GetExtensionTypee<IGestionNetBaseUtilisateurs>());

  // An unreadable file is replaced: the journals say so and the start goes on.
  Ecrire(LFichier, "pas une base");
  LibererInstancesReservees();
  auto LTroisieme = Nouveau<TServeurEssai>();
  LTroisieme->EtatUtilisateurs = 0;
  LTroisieme->Initialiser();
  EXPECT_NO_THROW(LTroisieme->Demarrer());
  LTroisieme->Arreter();
  LTroisieme->Finaliser();
  // The cut keeps the last "/", which JournalAdmin needs to append its path:
  // ".../Lycee-1/KiV2013.profils" gives ".../Lycee-1/".
  const std::string LJournal = JournalAdmin(LFichier.substr(0, LFichier.rfind('/') + 1));
  EXPECT_NE(
      LJournal.find(
          "HIST\t2\tSuite à une erreur, vos utilisateurs administratifs ont dû être supprimés."),
      std::string::npos)
      << LJournal;
}

// The users base reset at start and a backup failure of the base leave their
// messages for the super-user in the settings: the next start hands them over.
TEST_F(ApplicationServeur, MessagesAuSuperviseurApresRedemarrage) {
  Serveur->EtatUtilisateurs = 0;
  // A first complete life creates a valid profiles file, which is then spoilt so that the next
  // start has to replace it.
  Cycle();
  const std::string LFichier =
      "donnees/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Lycee-1/KiV2013.profils";
  ASSERT_TRUE(Existe(LFichier));
  Ecrire(LFichier, "pas une base");
  LibererInstancesReservees();
  // Declared outside the block because the name of the base read from this server is used after
  // the restart to find the messages again.
  UString LNomBase;
  {
    auto s = Nouveau<TServeurEssai>();
    s->EtatUtilisateurs = 0;
    s->Initialiser();
    s->Demarrer();
    IPtr<IControleurEtatApplication> c = GetExtensionTypee<IControleurEtatApplication>();
    ASSERT_TRUE(c);
    if (IPtr<IInfosBasePublieeServeur> b = GetExtensionTypee<IInfosBasePublieeServeur>())
      LNomBase = b->GetNomBase();
    TPublisher LPublisher;
    // The controller is given the address of a local publisher, hence the matching unsubscription
    // before the block ends.
    c->AbonnerEvenements(&LPublisher);
    // The argument of the event ends up in the message: "05:00" gives "Echec de la sauvegarde de
    // 05:00".
    UString LArgument = u"05:00";
    const UString LChemin[] = {KEvenementEtatApplication,
                               NomEvenementEtatApplication(ECA_EchecSauvegarde)};
    LPublisher.Notifier(std::span<const UString>(LChemin), &LArgument);
    c->DesabonnerEvenements(&LPublisher);
    // The messages must outlive this server: the one created below can know them only from what
    // was saved.
    s->Arreter();
    s->Finaliser();
  }
  LibererInstancesReservees();
  auto s = Nouveau<TServeurEssai>();
  s->EtatUtilisateurs = 0;
  s->Initialiser();
  s->Demarrer();
  IPtr<IControleurEtatApplication> c = GetExtensionTypee<IControleurEtatApplication>();
  ASSERT_TRUE(c);
  TXiUtilisateur* t = GetTableUtilisateurs();
  ASSERT_TRUE(t && t->TrouverArticle(t->NumeroSuperviseur()));
  // Asked for before Finaliser, while the users table that gives the identifier of the super user
  // is still open. The list is held by reference, so its messages can be read after the server has
  // been taken down.
  IPtr<TListeMessagesParDestinataire> m = c->GetMessages(
      {u"APPLICATIF", LNomBase}, 0, t->TrouverArticle(t->NumeroSuperviseur())->Ident);
  s->Arreter();
  s->Finaliser();
  // Checked after the two closing phases, so a missing list does not leave the server half open.
  ASSERT_TRUE(m);
  std::vector<UString> LTextes;
  for (const IPtr<IResultat>& r : m->Messages()) LTextes.push_back(r->GetMessage());
  // The whole list is compared: the reset of the users comes first, as it happened at start, then
  // the backup failure, and neither may appear twice.
  EXPECT_EQ(LTextes,
            (std::vector<UString>{
                u"Suite à une erreur, vos utilisateurs administratifs ont dû être supprimés.",
                u"Echec de la sauvegarde de 05:00"}));
}

// The folders manager is loaded before the backup model: the folder the
// model recorded through it comes back to the model after a restart.
TEST_F(ApplicationServeur, DossierDuModeleApresRedemarrage) {
  const UString LDossier = CheminU("sauvegardes");
  Serveur->Initialiser();
  Serveur->Demarrer();
  ASSERT_TRUE(GetExtensionTypee<IGestionnaireRepertoire>());
  {
    // The reference lives in its own block, so it is released before the server removes the model.
    IPtr<IModeleSauvegardeArchivage> m = ExtensionModeleSauvegardeArchivage();
    ASSERT_TRUE(m);
    m->SetModeleSauvegarde(60, LDossier, TDateTime{0.25});
    m->SetModeleActif(true);
  }
  Serveur->Arreter();
  Serveur->Finaliser();
  LibererInstancesReservees();

  auto s = Nouveau<TServeurEssai>();
  s->Initialiser();
  s->Demarrer();
  // Read while the server runs and compared after it is finalised. If the manager or the model is
  // missing, its string stays empty and the comparison fails.
  UString LDuGestionnaire, LDuModele;
  if (IPtr<IGestionnaireRepertoire> g = GetExtensionTypee<IGestionnaireRepertoire>())
    g->GetRepertoire(u"SAUVEGARDE", LDuGestionnaire);
  if (IPtr<IModeleSauvegardeArchivage> m = ExtensionModeleSauvegardeArchivage()) {
    TypeParametresSauvegarde p;
    TDateTime LPoint;
    m->GetModeleSauvegarde(p, LPoint, LDuModele);
    EXPECT_TRUE(p.SauvegardeActive);
  }
  s->Arreter();
  s->Finaliser();
  EXPECT_EQ(LDuGestionnaire, LDossier);
  EXPECT_EQ(LDuModele, LDossier);
  EXPECT_FALSE(GetExtensionTypee<IGestionnaireRepertoire>());
}

// Calls the handling of the states directly, without any phase: the journals it writes to are
// those that the test registers just before.
TEST_F(ApplicationServeur, EtatsDeLaBaseDesUtilisateurs) {
  auto LJournal = Nouveau<essai::TJournalEssai>();
  auto LJournaux = Nouveau<TJournauxEssai>();
  FInscriptions.Ajouter(IAdminJournalEvenement::IID, LJournal);
  FInscriptions.Ajouter(IJournauxEvenements::IID, LJournaux);
  for (int32_t e : {1, 4}) EXPECT_NO_THROW(Serveur->TraiterEtatBaseUtilisateurs(e));
  EXPECT_TRUE(LJournal->Evenements.empty());
  Serveur->TraiterEtatBaseUtilisateurs(2);
  const UString LTexte =
      u"Suite à une erreur, vos utilisateurs administratifs ont dû être supprimés.";
  // State 2 goes on with the start but is reported twice: in the administration journal with
  // status 2 and in the event journals as an anomaly of the application.
  EXPECT_EQ(LJournal->Evenements, std::vector<UString>{u"HIST/2/" + LTexte});
  EXPECT_EQ(LJournaux->Evenements,
            std::vector<UString>{u"Application/Anomalie/1/Erreur de chargement des utilisateurs/" +
                                 LTexte});
  // The values around the three accepted ones, 1, 2 and 4, with a negative one: whatever is not
  // known must stop the start by an exception instead of passing for a loaded base.
  for (int32_t e : {0, 3, 5, -1}) {
    try {
      Serveur->TraiterEtatBaseUtilisateurs(e);
      ADD_FAILURE() << e;
    } catch (const Exception& x) {
      EXPECT_EQ(x.Message(), u"Problème fichier profils");
    }
  }
}

TEST_F(ApplicationServeur, BaseDeDemarrage) {
  auto LJournal = Nouveau<essai::TJournalEssai>();
  auto LJournaux = Nouveau<TJournauxEssai>();
  FInscriptions.Ajouter(IAdminJournalEvenement::IID, LJournal);
  FInscriptions.Ajouter(IJournauxEvenements::IID, LJournaux);
  auto LBaseDemarrage = Nouveau<TBaseDemarrageEssai>(u"/bases/Lycee.kiv");
  FInscriptions.Ajouter(IGestionBaseDemarrageServeur::IID, LBaseDemarrage);
  // Ouvrir and EchecActivation set the situation; Appels and Journal are the exact traces
  // expected, and Journaux is the number of events in the other journals.
  struct Cas {
    const char* Nom;
    std::function<bool(const UString&)> Ouvrir;
    bool EchecActivation;
    std::vector<std::string> Appels;
    std::vector<UString> Journal;
    size_t Journaux;
  };
  const UString LEchec = u"HIST/2/Échec lors de l'ouverture de la base /bases/Lycee.kiv";
  // An exception and an impossible opening are failures: status 2 and one anomaly. An opening that
  // answers false leaves its first line with no failure and the server out of service. Only an
  // opening that answers true leads to an activation, and a refused activation is reported by the
  // administration journal alone. For "non disponible" the empty function lets the real opening
  // run with no displayed-base factory registered.
  for (const Cas& c : std::vector<Cas>{
           {"illisible",
            [](const UString&) -> bool { throw EReadError(u"Fichier illisible"); },
            false,
            {"silencieux"},
            {LEchec},
            1},
           {"non disponible", nullptr, false, {"silencieux"}, {LEchec}, 1},
           {"non ouverte",
            [](const UString&) { return false; },
            false,
            {"silencieux"},
            {u"HIST/0/Ouverture de la base /bases/Lycee.kiv"},
            0},
           {"ouverte",
            [](const UString&) { return true; },
            false,
            {"activer"},
            {u"HIST/0/Ouverture de la base /bases/Lycee.kiv",
             u"HIST/0/Base en service : /bases/Lycee.kiv"},
            0},
           {"mise en service refusée",
            [](const UString&) { return true; },
            true,
            {"activer"},
            {u"HIST/0/Ouverture de la base /bases/Lycee.kiv",
             u"HIST/2/Échec lors de la mise en service (port pris)"},
            0},
       }) {
    // The same journals and the same server serve all the cases, so the traces of the previous one
    // must go first.
    LJournal->Evenements.clear();
    LJournaux->Evenements.clear();
    Serveur->Appels.clear();
    Serveur->Ouvrir = c.Ouvrir;
    // A new pilot for each case, because an activated one stays active and would change the
    // outcome of the next.
    auto LPilote = std::make_unique<TPiloteEssai>(&Serveur->Appels);
    LPilote->EchecActivation = c.EchecActivation;
    Serveur->SetPiloteServeurDonnees(std::move(LPilote));
    Serveur->GererChargementBaseAuDemarrage();
    EXPECT_EQ(Serveur->Appels, c.Appels) << c.Nom;
    EXPECT_EQ(LJournal->Evenements, c.Journal) << c.Nom;
    ASSERT_EQ(LJournaux->Evenements.size(), c.Journaux) << c.Nom;
  }
  Serveur->Ouvrir = [](const UString&) -> bool { throw EReadError(u"Fichier illisible"); };
  LJournaux->Evenements.clear();
  Serveur->GererChargementBaseAuDemarrage();
  ASSERT_EQ(LJournaux->Evenements.size(), 1u);
  // Here the subject is the name of the method and the text gives the class of the exception
  // before its message; the recording journal puts the subject first.
  EXPECT_EQ(
      LJournaux->Evenements[0],
      u"Base/Anomalie/1/GererChargementBaseAuDemarrage/EReadError - Fichier illisible - 00000000");
  // A recorded base not to be loaded: no failure, the server waits for an
  // administrator, and says so.
  LBaseDemarrage->Chargement = false;
  LJournal->Evenements.clear();
  LJournaux->Evenements.clear();
  Serveur->Appels.clear();
  // The opening still throws, as set above. The absence of any failure line therefore also shows
  // that no opening was tried.
  Serveur->GererChargementBaseAuDemarrage();
  EXPECT_EQ(Serveur->Appels, std::vector<std::string>{"silencieux"});
  EXPECT_EQ(
      LJournal->Evenements,
      (std::vector<UString>{u"HIST/0/Aucune base à ouvrir au démarrage",
                            u"HIST/0/Le serveur reste lancé sans servir de base ; il "
                            u"s'administre sur ce poste par TessaronConsole (identifiant )"}));
  EXPECT_TRUE(LJournaux->Evenements.empty());
}

// Through the displayed-base managers: a file that is not a base.
TEST_F(ApplicationServeur, BaseDeDemarrageIllisible) {
  auto LJournal = Nouveau<essai::TJournalEssai>();
  auto LJournaux = Nouveau<TJournauxEssai>();
  FInscriptions.Ajouter(IAdminJournalEvenement::IID, LJournal);
  FInscriptions.Ajouter(IJournauxEvenements::IID, LJournaux);
  Ecrire("Lycee.kiv", "pas une base");
  FInscriptions.Ajouter(IGestionBaseDemarrageServeur::IID,
                        Nouveau<TBaseDemarrageEssai>(CheminU("Lycee.kiv")));
  // The real factory with its own list of bases. As Ouvrir is empty, the opening goes through the
  // inherited code down to the reading of the file.
  FInscriptions.Ajouter(
      IInstanciateurGestionNetBaseAffichee::IID,
      Nouveau<TInstanciateurGestionNetBaseAffichee>(Nouveau<TIHMGestionFichierADistance>(), 4,
                                                    Nouveau<TListeNetBases>(nullptr),
                                                    IPtr<IInformationApplication>(ServeurInfo())));
  Serveur->GererChargementBaseAuDemarrage();
  EXPECT_EQ(Serveur->Appels, std::vector<std::string>{"silencieux"});
  EXPECT_EQ(
      LJournal->Evenements,
      std::vector<UString>{u"HIST/2/Échec lors de l'ouverture de la base " + CheminU("Lycee.kiv")});
  ASSERT_EQ(LJournaux->Evenements.size(), 1u);
  // The failure must come from the content of the file. This word would mean that the opening
  // never reached it for want of a manager.
  EXPECT_EQ(LJournaux->Evenements[0].find(u"NonDisponible"), UString::npos)
      << VersUtf8(LJournaux->Evenements[0]);
}

// Under an exclusive mode (the server's own state, the mode held by no
// connection of this table) the module's rule gets the authorisations that
// the server declares for an order; without any, the order is refused; out
// of the mode everything goes.
TEST_F(ApplicationServeur, AutorisationsDeclareesParLeServeurSousModeExclusif) {
  Serveur->Initialiser();
  TCvServeur* s = Serveur->ServeurReseau();
  ASSERT_TRUE(s);
  IPtr<IManipulationEtatModeExclusif> m = GetExtensionTypee<IManipulationEtatModeExclusif>();
  ASSERT_TRUE(m);
  struct Cas {
    bool Mode;
    uint32_t Autorisations;
    bool Autorise;
  };
  // While the mode is on, the values 9 (1 | 8) and 1 are refused, 5 (1 | 4) and 0 are accepted.
  // Once it is off, 1 and 9 both pass. The first four rows ask for the same mode; the fifth ends
  // it.
  for (const Cas& c : {Cas{true, 1 | 8, false}, Cas{true, 1 | 4, true}, Cas{true, 1, false},
                       Cas{true, 0, true}, Cas{false, 1, true}, Cas{false, 1 | 8, true}}) {
    SCOPED_TRACE(testing::Message() << c.Mode << "/" << c.Autorisations);
    m->ChangerModeExclusif(c.Mode, GP_Serveur, 0);
    EXPECT_EQ(s->ModeExclusifAutorise(6, u"TOrdreEssai", c.Autorisations, 1), c.Autorise);
  }
  // Finaliser follows Initialiser directly: nothing was started, so there is nothing to stop, but
  // the registrations must still go.
  Serveur->Finaliser();
  EXPECT_FALSE(GetExtensionTypee<IConsultationEtatModeExclusif>());
  EXPECT_FALSE(GetExtensionTypee<IGestionModeExclusifServeur>());
}

// The stale-lock task captures a client's windows only on a hosted
// installation, as the machine's key store says.
TEST_F(ApplicationServeur, LaTacheDesVieuxVerrousCaptureEnInstallationHebergee) {
  struct Cas {
    const char16_t* Valeur;  // nil: absent
    bool Capture;
  };
  // The absent value comes first because a value once written stays in the key store for the
  // following turns.
  for (const Cas& c : {Cas{nullptr, false}, Cas{u"0", false}, Cas{u"1", true}}) {
    SCOPED_TRACE(c.Valeur ? VersUtf8(c.Valeur) : "absente");
    if (c.Valeur) {
      TValeurRegistre v;
      v.Chaine = c.Valeur;
      TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, u"Software\\Tessaron\\Serveur",
                                 u"InstallationHebergee", v);
    }
    Serveur->Initialiser();
    // The test needs the concrete class to read the setting. The raw pointer stays usable after
    // the temporary reference is gone because the extension is still registered.
    auto* t = dynamic_cast<TTacheDeconnexionClientsAvecVieuxVerrouME*>(
        GetExtensionTypee<ITacheDeconnexionClientsAvecVieuxVerrouME>().get());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->CapturerFenetres(), c.Capture);
    Serveur->Finaliser();
    // A new server for each turn, since the task takes the setting when Initialiser builds it; the
    // value is written before that phase.
    Serveur = Nouveau<TServeurEssai>();
    Serveur->SetPiloteServeurDonnees(std::make_unique<TPiloteEssai>(&Serveur->Appels));
  }
}

// The default base: created on the first start, recorded and put in service,
// reopened on the next; a default file that cannot be read is never replaced,
// recorded or not.
TEST_F(ApplicationServeur, BaseParDefaut) {
  const std::string LDossier =
      "donnees/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Lycee-1/";
  const std::string LBase = LDossier + "Bases/Tessaron.kiv";
  const UString LChemin = CheminU(LBase);
  // One complete life of a server on the same data folder. It hands back the calls made to the
  // pilot and the name of the base recorded for the next start, left empty when there is none or
  // when its loading is switched off.
  auto Demarrage = [](std::vector<std::string>& AAppels, UString& ABaseDemarrage) {
    LibererInstancesReservees();
    auto s = Nouveau<TServeurEssai>();
    s->SetPiloteServeurDonnees(std::make_unique<TPiloteEssai>(&s->Appels));
    s->Initialiser();
    s->Demarrer();
    ABaseDemarrage.clear();
    if (IPtr<IGestionBaseDemarrageServeur> g = GetExtensionTypee<IGestionBaseDemarrageServeur>())
      if (g->GetChargementBase()) g->GetNomBase(ABaseDemarrage);
    s->Arreter();
    s->Finaliser();
    // Copied after Arreter, so the list also holds the word of the stop.
    AAppels = s->Appels;
  };
  std::vector<std::string> LAppels;
  UString LDemarrage;
  Demarrage(LAppels, LDemarrage);
  ASSERT_TRUE(Existe(LBase));
  EXPECT_EQ(Lire(LBase).substr(0, 4), std::string("\x53\x16\x01\x03", 4));
  // Active, then stopped with the clients told.
  EXPECT_EQ(LAppels, (std::vector<std::string>{"activer", "arret"}));
  EXPECT_EQ(LDemarrage, LChemin);

  Demarrage(LAppels, LDemarrage);
  // Active, then stopped with the clients told.
  EXPECT_EQ(LAppels, (std::vector<std::string>{"activer", "arret"}));
  EXPECT_EQ(LDemarrage, LChemin);
  const std::string LJournal = JournalAdmin(LDossier);
  // Counts the occurrences of a text in the journal. The search resumes one character after each
  // match, so it moves forward every time.
  auto Lignes = [&](const std::string& ATexte) {
    size_t n = 0;
    for (size_t p = LJournal.find(ATexte); p != std::string::npos; p = LJournal.find(ATexte, p + 1))
      ++n;
    return n;
  };
  // One line of each kind after two starts: the first start creates the base without announcing an
  // opening, and the second opens it without creating it again.
  EXPECT_EQ(Lignes("HIST\t0\tCréation de la base " + Chemin(LBase)), 1u) << LJournal;
  EXPECT_EQ(Lignes("HIST\t0\tOuverture de la base " + Chemin(LBase)), 1u) << LJournal;

  // A recorded base whose loading is switched off: nothing opened or created.
  const std::string LReglages = LDossier + "config.xcfg";
  // The good settings are kept in r: the line below changes a copy, and the cases at the end write
  // them back.
  const std::string r = Lire(LReglages);
  const size_t p = r.find("<ChargementBase>true</ChargementBase>");
  ASSERT_NE(p, std::string::npos) << r;
  // 37 is the length of the replaced element: 16 characters for the opening tag, 4 for "true" and
  // 17 for the closing tag.
  Ecrire(LReglages, std::string(r).replace(p, 37, "<ChargementBase>false</ChargementBase>"));
  // With the file gone, a server that created its default base in spite of the setting would
  // betray itself by putting it back.
  std::filesystem::remove(Chemin(LBase));
  Demarrage(LAppels, LDemarrage);
  EXPECT_EQ(LAppels, std::vector<std::string>{"silencieux"});
  EXPECT_FALSE(Existe(LBase));

  struct Cas {
    const char* Nom;
    bool SansReglages;
  };
  for (const Cas& c : {Cas{"enregistrée", false}, Cas{"réglages perdus", true}}) {
    SCOPED_TRACE(c.Nom);
    // Written again for each case, because the previous turn switched the loading off, removed the
    // file or ran a server that may have saved its own settings.
    Ecrire(LReglages, r);
    Ecrire(LBase, "pas une base");
    // Without settings nothing says that a base was ever recorded; the server can only meet the
    // spoilt file at the default place, and must still leave it as it is.
    if (c.SansReglages) std::filesystem::remove(Chemin(LReglages));
    Demarrage(LAppels, LDemarrage);
    EXPECT_EQ(LAppels, std::vector<std::string>{"silencieux"});
    // The content is compared, not just the presence: an unreadable file may hold the only copy of
    // somebody's data.
    EXPECT_EQ(Lire(LBase), "pas une base");
  }
}

// The server started for real serves its default base with the engine's
// objects built and the query caches following the changes of its tables.
TEST_F(ApplicationServeur, LaBaseServieASesCachesDeCalcul) {
  Serveur->Initialiser();
  Serveur->Demarrer();
  // Rank 0 is the displayed base, the one being served. The checks below are made before Arreter,
  // while the base and the objects attached to it still exist.
  auto* LBase = dynamic_cast<TBaseXiSco*>(ExtensionListeNetBases()->GetBaseXi(0));
  ASSERT_NE(LBase, nullptr);
  TScoCachesCalcul* c = TScoCachesCalcul::DeLaBase(*LBase);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->AvecNotificationsTables());
  EXPECT_TRUE(c->CalculActif());
  EXPECT_NE(JeuDeContraintesDeLaBase(*LBase), nullptr);
  EXPECT_NE(TGestionViolationsBase::DeLaBase(*LBase), nullptr);
  Serveur->Arreter();
  Serveur->Finaliser();
}

// Arreter is called on a server that never started; the state of the pilot alone decides whether
// there is anything to stop. The pilot becomes inactive at the first call, which is why the second
// leaves no trace.
TEST_F(ApplicationServeur, LArretPrevientLesClientsDUnServeurActif) {
  auto LPilote = std::make_unique<TPiloteEssai>(&Serveur->Appels);
  LPilote->Actif = true;
  Serveur->SetPiloteServeurDonnees(std::move(LPilote));
  Serveur->Arreter();
  EXPECT_EQ(Serveur->Appels, std::vector<std::string>{"arret"});
  Serveur->Appels.clear();
  Serveur->Arreter();  // no longer active: nothing
  EXPECT_TRUE(Serveur->Appels.empty());
}

TEST(ModeCommitServeur, InterditSousModeExclusifActif) {
  auto m = Nouveau<TModeCommitApplicationServeur>();
  // With no exclusive-mode state registered, the commits are local: the absence of the extension
  // counts as no mode.
  EXPECT_EQ(m->GetModeCommit(), TypeModeCommit::cCommitLocal);
  // The server's state, following no network server here.
  auto e = Nouveau<TGestionEtatModeExclusifServeur>(nullptr, TAbonnesModeExclusif{}, nullptr);
  // Registered for the length of this test and withdrawn by the destructor, so the next test finds
  // the locator empty.
  TInscriptionExtensions LMode(IConsultationEtatModeExclusif::IID, e);
  EXPECT_EQ(m->GetModeCommit(), TypeModeCommit::cCommitLocal);
  ASSERT_TRUE(e->ChangerModeExclusif(true, GP_Serveur, 0));
  EXPECT_EQ(m->GetModeCommit(), TypeModeCommit::cCommitInterdit);
  // The server-wide lock does not keep the commits refused once the mode
  // ended.
  e->ChangerVerrouModeExclusif(true, GP_Serveur, 0);
  ASSERT_TRUE(e->ChangerModeExclusif(false, GP_Serveur, 0));
  EXPECT_EQ(m->GetModeCommit(), TypeModeCommit::cCommitLocal);
  // The lock set above survives the end of the mode and makes this new request fail; since the
  // mode did not start, the commits stay local.
  ASSERT_TRUE(e->ChangerModeExclusif(true, GP_Serveur, 0) == false);
  EXPECT_EQ(m->GetModeCommit(), TypeModeCommit::cCommitLocal);
}

TEST(ChoixApplication, SelonLePremierParametre) {
  using enum TypeLancementServeur;
  struct Cas {
    std::vector<UString> Parametres;
    bool Autorise;
    TypeLancementServeur Lancement;
    int32_t Mode;
    const char16_t* Bloc;
  };
  // The rows vary three things. An installation word is recognised in capitals and as first
  // parameter only: in small letters or after "--" it is ignored. An installation needs no
  // permission, whereas the server without permission becomes a message. The mode number tells the
  // three kinds of installation apart, and the block is kept for the first kind.
  for (const Cas& c : std::vector<Cas>{
           {{}, false, LS_MessageHorsService, 0, u""},
           {{}, true, LS_Serveur, 0, u""},
           {{u"-Serveur", u"A"}, true, LS_Serveur, 0, u""},
           {{u"installation_hb", u"CIHB1;;;;;"}, false, LS_MessageHorsService, 0, u""},
           {{u"installation_hb", u"CIHB1;;;;;"}, true, LS_Serveur, 0, u""},
           {{u"INSTALLATION_HB", u"CIHB1;;;;;"}, false, LS_Installation, 0, u"CIHB1;;;;;"},
           {{u"INSTALLATION_SERVICEWINDOWS"}, false, LS_Installation, 1, u""},
           {{u"SIGNALEMENT_APPADMIN"}, true, LS_Installation, 2, u""},
           {{u"--", u"INSTALLATION_HB"}, true, LS_Serveur, 0, u""},
       }) {
    // The program path takes rank 0, so the tested parameter is at rank 1 as on a real command
    // line. The row without parameters leaves a single element, hence the size test in the message
    // below.
    std::vector<UString> p{u"/opt/tessaron/Tessaron"};
    p.insert(p.end(), c.Parametres.begin(), c.Parametres.end());
    TLigneDeCommande::DefinirParametres(p);
    const TypeChoixApplication r = ChoisirApplication(c.Autorise);
    EXPECT_EQ(r.Lancement, c.Lancement) << VersUtf8(p.size() > 1 ? p[1] : UString());
    EXPECT_EQ(r.Mode, c.Mode);
    EXPECT_EQ(r.Bloc, c.Bloc);
  }
  TLigneDeCommande::DefinirParametres({});
}

// For the choice and the creation of the application object alone, with no server built in
// advance. The command line and the permission belong to the process, so both are reset after each
// test, even one that stopped early.
class CreationApplication : public essai::DossierEssai {
 protected:
  void TearDown() override {
    TLigneDeCommande::DefinirParametres({});
    OptionsCommunProduits().autoriserlancementserveursansservicent = false;
    essai::DossierEssai::TearDown();
  }
};

TEST_F(CreationApplication, BlocsEtNomsRefusesAvantToutEcrit) {
  // The first block has four separators where the accepted "CIHB1;;;;;" has five; the second has
  // five but begins with another word. Both must give the same message.
  for (const char16_t* b :
       {u"CIHB1;GAIH_Installation;Lycee-1;localhost;", u"CIHB2;GAIH_Installation;Lycee-1;;;"}) {
    TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron", u"INSTALLATION_HB", b});
    try {
      CreerApplication();
      ADD_FAILURE() << VersUtf8(b);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Paramètre incorrect") << VersUtf8(b);
    }
  }
  // With the permission given, the creation goes on to the check of the instance name instead of
  // ending in the message that the server cannot be launched.
  OptionsCommunProduits().autoriserlancementserveursansservicent = true;
  // The name contains quotes, spaces and a switch. It would change the arguments if it were copied
  // into a command line, so it is refused whole and quoted in the message.
  TLigneDeCommande::DefinirParametres(
      {u"/opt/tessaron/Tessaron", u"-Serveur", u"a\" -DllConvBase \"x"});
  try {
    CreerApplication();
    ADD_FAILURE() << "nom accepté";
  } catch (const EConvertError& e) {
    // The server's own name check names the value it refuses.
    EXPECT_TRUE(e.Message().starts_with(
        u"Paramètre incorrect : nom d'instance « a\" -DllConvBase \"x » (au plus 64"))
        << VersUtf8(e.Message());
  }
  // The installation of the service applies a check to the instance name as well: "../x" would
  // lead out of the folder of the instances.
  TLigneDeCommande::DefinirParametres(
      {u"/opt/tessaron/Tessaron", u"INSTALLATION_SERVICEWINDOWS", u"-Serveur", u"../x"});
  EXPECT_THROW(CreerApplication(), EConvertError);
  EXPECT_FALSE(Existe("donnees"));
}

TEST_F(CreationApplication, MessageOuServeurSelonLaPermission) {
  if (DebogueurPresent()) GTEST_SKIP() << "under a debugger the server may always start";
  TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron"});
  // The permission is off at this point, so the object created is the one that shows a message
  // instead of the server.
  IPtr<TApplicationCorva> a = CreerApplication();
  auto* m = dynamic_cast<TApplicationMinAffichageMessage*>(a.get());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Titre(), u"Lancement impossible");
  // The platform's text, then how to run it on this machine.
  EXPECT_TRUE(m->Message().ends_with(
      u"»."
      u"\nSur ce poste, « Tessaron -svc » le lance au premier plan ; « Tessaron --help » donne "
      u"ses options."))
      << VersUtf8(m->Message());
  OptionsCommunProduits().autoriserlancementserveursansservicent = true;
  // The object lives for this expression alone; its type is checked and it is destroyed without
  // any phase having run, hence the absent data folder below.
  EXPECT_NE(dynamic_cast<TApplicationServeurKiV*>(CreerApplication().get()), nullptr);
  EXPECT_FALSE(Existe("donnees")) << "nothing is written before Run";
}

// Demarrer 25: the plugged factory gets the declaration, the statistics
// providers, the WSDL's names and the journals' paths of the data folder,
// and the console is started with "80"; Finaliser frees it first, while the
// administration journal is still registered.
class TConsoleHttpEssai : public IConsoleAdministrationHttp {
 public:
  // The list belongs to the test and must outlive the console, whose destructor still writes in
  // it.
  explicit TConsoleHttpEssai(std::vector<std::string>& AAppels) : FAppels(AAppels) {}
  // Asks for the administration journal at the very moment of the destruction: the word written
  // tells whether the console was freed before or after the journal was removed.
  ~TConsoleHttpEssai() override {
    FAppels.push_back(std::string("libérée, journal ") +
                      (GetAdminJournalEvenement() ? "présent" : "absent"));
  }
  void Start(bool aRpcLitteral, const UString& aPortDefaut) override {
    // A bool becomes 0 or 1 here, so a start with false and the port "80" gives "Start 0 80".
    FAppels.push_back("Start " + std::to_string(aRpcLitteral) + " " + VersUtf8(aPortDefaut));
  }
  void Stop() override { FAppels.push_back("Stop"); }

 private:
  std::vector<std::string>& FAppels;
};

TEST_F(ApplicationServeur, ConsoleHttpCreeeAuDemarrageLibereeEnPremier) {
  std::vector<std::string> LAppels;
  TypeParametresAdministrationHttp LRecus;
  // Plugged in before the phases because Demarrer calls it. The parameters are copied into LRecus,
  // since the reference received is only sure to be valid during the call.
  Serveur->SetFabriqueAdministrationHttp([&](const TypeParametresAdministrationHttp& p) {
    LRecus = p;
    return std::make_unique<TConsoleHttpEssai>(LAppels);
  });
  Serveur->Initialiser();
  EXPECT_EQ(Serveur->AdministrationHttp(), nullptr);
  Serveur->Demarrer();
  EXPECT_NE(Serveur->AdministrationHttp(), nullptr);
  EXPECT_EQ(LAppels, std::vector<std::string>{"Start 0 80"});
  EXPECT_EQ(LRecus.FichierDeclaration, u"DeclarationAdministration\\main.xml");
  EXPECT_EQ(LRecus.NomDeclaration, u"AdministrationServeur");
  EXPECT_TRUE(LRecus.DossierDeclaration.ends_with(u"../../"))
      << VersUtf8(LRecus.DossierDeclaration);
  EXPECT_EQ(LRecus.NomRessourceWsdl, u"WsdlAdminServeurSco");
  EXPECT_EQ(LRecus.NomWsdl, u"AdminServeurSco.wsdl");
  // The same object as the registered one, not a copy: a provider added later must be visible to
  // the console.
  EXPECT_EQ(LRecus.FournisseursLog.get(), GetListeFournisseurLogStatistiques().get());
  EXPECT_TRUE(LRecus.FournisseursLog);
  EXPECT_EQ(LRecus.Information.get(), Serveur->Information().get());
  // Taken before Finaliser, after which the information of the application is no longer
  // registered.
  const UString LDonnees = Serveur->Information()->GetRepertoireDonnees();
  EXPECT_EQ(LRecus.CheminLogEvenements, LDonnees + u"Journaux/Console/Evenements/.log");
  EXPECT_EQ(LRecus.CheminLogTraces, LDonnees + u"Journaux/Console/Traces/.txt");
  EXPECT_EQ(LRecus.CheminLogTracesICS, LDonnees + u"Journaux/Console/TracesICS/.txt");
  Serveur->Arreter();
  Serveur->Finaliser();
  // No "Stop" between the two entries: Finaliser frees the console directly, so ending its work is
  // left to the destructor.
  EXPECT_EQ(LAppels, (std::vector<std::string>{"Start 0 80", "libérée, journal présent"}));
  EXPECT_EQ(Serveur->AdministrationHttp(), nullptr);
}

}  // namespace
}  // namespace tessaron

// The server application: the sequence that builds every long-lived object
// of the process and registers it in the service locator (Initialiser,
// Demarrer), puts the start-up base in service, and takes everything down in
// a fixed order (Arreter, Finaliser); the timetable product's pieces; the
// commit mode of the server; the choice of the application object from the
// command line.
//
// Initialiser and Demarrer run ordered step tables: each step makes its
// object and registers it under its interfaces. Steps whose object this
// version does not build are empty places: they register nothing, and a
// call that needs them fails with EExceptionNonDisponible.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

struct IContexteExecution;
struct IInformationApplication;
struct IInstanciateurBase;
struct IListeNetBasesEtendue;
struct IListeFournisseurLogStatistiques;
class TCvServeur;
class TControleurEtatApplication;
class TModuleScoServeurDonnees;
struct IParametresServicesNT;
struct IPersistanceParametresApplicatif;

TS_RESOURCESTRING(RS_ProblemeFichierProfils, u"Problème fichier profils");
TS_RESOURCESTRING(RS_UtilisateursAdministratifsSupprimes,
                  u"Suite à une erreur, vos utilisateurs administratifs ont dû être supprimés.");
TS_RESOURCESTRING(RS_ErreurChargementUtilisateurs, u"Erreur de chargement des utilisateurs");
TS_RESOURCESTRING(RS_EchecAutologin, u"Echec autologin");
TS_RESOURCESTRING(
    RS_AppServeurIdentiteNonNommee,
    u"Le serveur de données n'a pas pu être nommé dans la base des utilisateurs (%0:s)");
TS_RESOURCESTRING(RS_ControleMotDePasseDesactive,
                  u"Le contrôle des mots de passe est désactivé par le fichier d'options (%s).");
TS_RESOURCESTRING(RS_IdentificationAntiVirus, u"%0:s %1:d.%2:d - Client %3:s");
TS_RESOURCESTRING(RS_ServeurOuvertureBase, u"Ouverture de la base %0:s");
// The captions of the event journals' categories.
TS_RESOURCESTRING(RS_ServeurCategorieSauvegarde, u"Sauvegarde");
TS_RESOURCESTRING(RS_ServeurCategorieArchivage, u"Archivage");
TS_RESOURCESTRING(RS_ServeurCategorieBase, u"Base de données");
TS_RESOURCESTRING(RS_ServeurCategorieAntiVirus, u"Anti-virus");
TS_RESOURCESTRING(RS_ServeurCategorieSecurite, u"Sécurité");
TS_RESOURCESTRING(RS_ServeurEchecOuvertureBase, u"Échec lors de l'ouverture de la base %0:s");
TS_RESOURCESTRING(RS_EchecMiseEnService, u"Échec lors de la mise en service (%s)");
TS_RESOURCESTRING(RS_ServeurCreationBaseParDefaut, u"Création de la base %0:s");
// What the server says of its start and stop, on standard output and in the
// administration journal, and of its failures, on standard error.
TS_RESOURCESTRING(RS_ServeurDemarrage, u"%0:s %1:s : démarrage (processus %2:d)");
TS_RESOURCESTRING(RS_ServeurRacineInstance, u"Données : %0:s, instance %1:s");
TS_RESOURCESTRING(RS_ServeurBaseEnService, u"Base en service : %0:s");
TS_RESOURCESTRING(RS_ServeurEcoute, u"Écoute TCP %0:s:%1:d, UDP %2:d");
TS_RESOURCESTRING(RS_ServeurAucuneBaseDemarrage, u"Aucune base à ouvrir au démarrage");
TS_RESOURCESTRING(RS_ServeurEchecOuvertureBaseCause,
                  u"Échec lors de l'ouverture de la base %0:s : %1:s");
TS_RESOURCESTRING(RS_ServeurSansService,
                  u"Le serveur reste lancé sans servir de base ; il s'administre sur ce poste par "
                  u"TessaronConsole (identifiant %s)");
TS_RESOURCESTRING(RS_ServeurDejaLance,
                  u"L'instance %0:s de %1:s est déjà servie par le processus %2:d");
TS_RESOURCESTRING(RS_ServeurDejaLancePidInconnu,
                  u"L'instance %0:s de %1:s est déjà servie par un autre processus");
TS_RESOURCESTRING(RS_ServeurArret, u"Arrêt du serveur (%s)");
TS_RESOURCESTRING(RS_RaisonArretSignal, u"signal d'arrêt reçu");
TS_RESOURCESTRING(RS_RaisonArretAdministration, u"demandé par l'administration à distance");
TS_RESOURCESTRING(RS_RaisonArretMiseAJour, u"demandé par le service de mise à jour");
TS_RESOURCESTRING(RS_RaisonArretEchecDemarrage, u"échec du démarrage");
TS_RESOURCESTRING(RS_NomInstanceIncorrect,
                  u"%0:s : nom d'instance « %1:s » (au plus 64 lettres ASCII, chiffres, espaces, "
                  u"« _ » ou « - », ou un GUID)");
// After the platform's refusal to run outside the service manager: how to run
// it here.
TS_RESOURCESTRING(RS_LancementHorsServiceSurCePoste,
                  u"Sur ce poste, « %0:s -svc » le lance au premier plan ; « %0:s --help » "
                  u"donne ses options.");

// Another server serves the same instance of the same data root: this one
// stops (its status says so) and names the other's process.
TS_DECLARER_EXCEPTION(EServeurDejaLance, Exception);

// One step of Initialiser or Demarrer: its number, the interfaces its object
// is registered under, the factory (which may do work and answer nil:
// nothing is registered then) and what the step does ("OuvrirJournalExceptions";
// empty for a step added without a name). Without factory the step is an
// empty place.
struct TEtapeApplicationServeur {
  TEtapeApplicationServeur() = default;
  TEtapeApplicationServeur(int32_t ANumero, std::vector<TGUID> AInterfaces,
                           std::function<IPtr<IInterface>()> AFabrique, UString ANom = {})
      : Numero(ANumero),
        Interfaces(std::move(AInterfaces)),
        Fabrique(std::move(AFabrique)),
        Nom(std::move(ANom)) {}
  int32_t Numero = 0;
  std::vector<TGUID> Interfaces;
  std::function<IPtr<IInterface>()> Fabrique;
  UString Nom;
};

// How the network server of the data-server module is put in and out of
// service; the transport plugs it. Without one, putting in service fails
// with EExceptionNonDisponible and taking out does nothing.
class TPiloteServeurDonnees {
 public:
  virtual ~TPiloteServeurDonnees() = default;
  virtual bool EstActif() = 0;
  virtual void Activer() = 0;
  // AArretFonction: the server stops (the clients are told); otherwise the
  // deactivation is silent.
  virtual void Desactiver(bool AArretFonction) = 0;
};

// The browser administration console as the application keeps it: made by
// the factory that the library above this one plugs in
// (SetFabriqueAdministrationHttp), at Demarrer 25, freed first at Finaliser.
class IConsoleAdministrationHttp {
 public:
  virtual ~IConsoleAdministrationHttp() = default;
  virtual void Start(bool aRpcLitteral, const UString& aPortDefaut) = 0;
  virtual void Stop() = 0;
};

// What Demarrer 25 hands the factory.
struct TypeParametresAdministrationHttp {
  // The declaration of the console's web files: its main file, the folder
  // its relative paths start from, the name of its resources.
  UString FichierDeclaration;
  UString DossierDeclaration;
  UString NomDeclaration;
  IPtr<IInformationApplication> Information;
  IPtr<IListeFournisseurLogStatistiques> FournisseursLog;
  UString NomRessourceWsdl;
  UString NomWsdl;
  // The journals' path patterns, in the data folder.
  UString CheminLogEvenements;
  UString CheminLogTraces;
  UString CheminLogTracesICS;
};
using TFabriqueAdministrationHttp = std::function<std::unique_ptr<IConsoleAdministrationHttp>(
    const TypeParametresAdministrationHttp&)>;

// The root of the console's URLs and its default port.
inline constexpr char16_t KRacineAdministrationHttp[] = u"/kiv/administration/serveur";
inline constexpr char16_t KPortAdministrationHttpParDefaut[] = u"80";

class TRiruzuzeridErizediRaz : public TApplicationCommuneCorva {
 public:
  TS_CLASSE(TRiruzuzeridErizediRaz, TApplicationCommuneCorva)
  // AInformation: the application information, registered by the frame.
  explicit TRiruzuzeridErizediRaz(IPtr<IInformationApplication> AInformation);

  // The product's pieces.
  virtual void CreerContexteExecution(const IPtr<IInformationApplication>& AInformation,
                                      const UString& ANomServeur,
                                      IPtr<IContexteExecution>& AContexte) = 0;
  virtual IPtr<IParametresServicesNT> CreerParametresServiceNT(
      const IPtr<IInformationApplication>& AInformation,
      const IPtr<IContexteExecution>& AContexte) = 0;
  virtual UString NomFichierBaseUtilisateurs() = 0;
  // The instanciator of the bases of the list of open bases.
  virtual IPtr<IInstanciateurBase> CreerInstanciateurBase() = 0;
  virtual void AjouterExtensionsProduit() {}
  virtual void SupprimerExtensionsProduit() {}
  virtual int32_t NombreInstancesMax() { return 1; }

  void CreerInformationApplication(IPtr<IInterface>& AInformationApplication) override;
  void Initialiser() override;
  void Demarrer() override;
  void Arreter() override;
  void Finaliser() override;
  // Opens the start-up base and puts it in service; never raises. With no
  // start-up base recorded, the default base (CheminBaseParDefaut) is opened,
  // or created when its file is missing, then recorded as the start-up base.
  void GererChargementBaseAuDemarrage();
  // "Bases/Tessaron.kiv" in the data folder.
  UString CheminBaseParDefaut() const;
  // What the users base's state (1 and 4 usable, 2 administrative users
  // removed) asks: 2 writes the journals' entries; any other than 1, 2, 4
  // raises "Problème fichier profils".
  void TraiterEtatBaseUtilisateurs(int32_t AEtat);

  // Adds a step after those of the same number (the objects of other units
  // plug in here before Run).
  void AjouterEtapeInitialiser(TEtapeApplicationServeur AEtape);
  void AjouterEtapeDemarrer(TEtapeApplicationServeur AEtape);
  const std::vector<TEtapeApplicationServeur>& EtapesInitialiser() const {
    return FEtapesInitialiser;
  }
  const std::vector<TEtapeApplicationServeur>& EtapesDemarrer() const { return FEtapesDemarrer; }
  // The steps of this version, as data: the tables of Initialiser and
  // Demarrer start from them, in this order (which is the order they run
  // in; the numbers are those the other units and the notes cite).
  enum class TypePhaseEtape : uint8_t { PE_Initialiser, PE_Demarrer };
  struct TypeDefinitionEtape {
    TypePhaseEtape Phase;
    int32_t Numero;
    UStringView Nom;
    std::vector<TGUID> Interfaces;
    // Answers the object registered under Interfaces (nil: none).
    IPtr<IInterface> (*Action)(TRiruzuzeridErizediRaz&);
  };
  static const std::vector<TypeDefinitionEtape>& DefinitionsEtapes();
  // The numbers of APhase that are empty places in this version: no step of
  // DefinitionsEtapes, no object of another unit.
  static const std::vector<int32_t>& EtapesVides(TypePhaseEtape APhase);
  // Every interface registered by the sequence, in order.
  const std::vector<TGUID>& Inventaire() const { return FInventaire; }
  // The removal order of Finaliser (the interfaces of this version).
  static const std::vector<TGUID>& OrdreSuppression();
  // Plugs the console's factory (CreerAdministrationHttp); without one,
  // Demarrer 25 does nothing.
  void SetFabriqueAdministrationHttp(TFabriqueAdministrationHttp AFabrique) {
    FFabriqueAdministrationHttp = std::move(AFabrique);
  }
  // The console from Demarrer 25 to Finaliser, else nil.
  IConsoleAdministrationHttp* AdministrationHttp() const { return FAdministrationHttp.get(); }
  // Plugs the network server's control (kept by the application).
  void SetPiloteServeurDonnees(std::unique_ptr<TPiloteServeurDonnees> APilote) {
    FPilote = std::move(APilote);
  }

  const IPtr<IInformationApplication>& Information() const { return FInformation; }
  // The data-server module and its network server (nil outside Initialiser
  // step 19, CreerModuleServeurDonnees, to Finaliser).
  TModuleScoServeurDonnees* Module() const { return FModule.get(); }
  TCvServeur* ServeurReseau() const { return FServeurReseau; }
  const IPtr<IContexteExecution>& Contexte() const { return FContexte; }

 protected:
  ~TRiruzuzeridErizediRaz() override;
  // The locator's registration and removal, recorded in the inventory.
  virtual void Enregistrer(const TGUID& AGuid, const IPtr<IInterface>& AObjet);
  virtual void Retirer(const TGUID& AGuid);
  // Step 4 of Demarrer (VerifierMiseAJour): true when the update check of
  // the registered update-service client ended the application
  // (EtapesClientMaj.cpp).
  virtual bool VerifierMiseAJourAuDemarrage();
  // The users base "<NomFichierBaseUtilisateurs>.profils" of the data
  // folder: loads it and answers its state (1 read, 2 unreadable and
  // replaced, 4 created, others unusable); 1 without a users-base manager.
  virtual int32_t ChargerBaseUtilisateurs();
  // Opens the start-up base AChemin through the registered displayed-base
  // managers; true when the current base was closed and the new one read.
  // Fails with EExceptionNonDisponible when none is registered.
  virtual bool OuvrirBase(const UString& AChemin);
  // Creates the new empty base AChemin through the registered displayed-base
  // managers with the server's creation parameters; true when it is the
  // displayed base. Raises TExceptionFichierExistant when the file exists.
  virtual bool CreerBase(const UString& AChemin);

 private:
  // The steps of the start-up (EtapesServeur.h) work on the state below.
  friend struct TEtapesServeur;
  void ExecuterEtapes(const std::vector<TEtapeApplicationServeur>& AEtapes);
  void PreparerEtapes();
  // The start-up lines: on standard output and in the administration journal.
  void Annoncer(const UString& ALigne);
  // A failure of the start-up: on standard error (the journals have it).
  void SignalerEchec(const UString& ALigne);

  IPtr<IInformationApplication> FInformation;
  IPtr<IContexteExecution> FContexte;
  IPtr<IParametresServicesNT> FParametresServiceNT;
  IPtr<IPersistanceParametresApplicatif> FParametres;
  std::vector<TEtapeApplicationServeur> FEtapesInitialiser, FEtapesDemarrer;
  std::vector<TGUID> FInventaire;
  // Demarrer's "SaisieHttp" journal, kept open until the application ends.
  IPtr<IInterface> FJournalSaisieHttp;
  std::unique_ptr<TPiloteServeurDonnees> FPilote;
  TFabriqueAdministrationHttp FFabriqueAdministrationHttp;
  std::unique_ptr<IConsoleAdministrationHttp> FAdministrationHttp;
  IPtr<IListeNetBasesEtendue> FListeNetBases;
  std::unique_ptr<TModuleScoServeurDonnees> FModule;
  // Demarrer 11's controller while its relay is subscribed to FServeurReseau.
  IPtr<TControleurEtatApplication> FControleurEtatApplication;
  TCvServeur* FServeurReseau = nullptr;  // owned through the module
  // The authorisations the server declared for the order being checked.
  uint32_t FAutorisationsOrdreEnCours = 0;
  bool FEtapesPretes = false;
  bool FFinDemandee = false;
  // The start-up was announced (a stop line follows), Demarrer went through.
  bool FAnnonce = false;
  bool FDemarre = false;
  bool FArretAdministration = false;
};

// Where the stored objects commit: forbidden while the exclusive mode is in
// force (a registered IConsultationEtatModeExclusif says so), locally
// otherwise.
class TModeCommitApplicationServeur : public TModeCommitApplication {
 public:
  TS_CLASSE(TModeCommitApplicationServeur, TModeCommitApplication)
  TypeModeCommit GetModeCommit() override;
};

// The timetable server.
class TApplicationServeurKiV : public TRiruzuzeridErizediRaz {
 public:
  TS_CLASSE(TApplicationServeurKiV, TRiruzuzeridErizediRaz)
  // The information of the product (PCV_KIV, built-in version, kind 2).
  TApplicationServeurKiV();
  explicit TApplicationServeurKiV(IPtr<IInformationApplication> AInformation);

  void CreerContexteExecution(const IPtr<IInformationApplication>& AInformation,
                              const UString& ANomServeur,
                              IPtr<IContexteExecution>& AContexte) override;
  IPtr<IParametresServicesNT> CreerParametresServiceNT(
      const IPtr<IInformationApplication>& AInformation,
      const IPtr<IContexteExecution>& AContexte) override;
  // "KiV2013" (the users base is this stem with ".profils" in the data folder).
  UString NomFichierBaseUtilisateurs() override { return u"KiV2013"; }
  IPtr<IInstanciateurBase> CreerInstanciateurBase() override;
  // Registers the commit mode under IModeCommit and the restore of archives
  // under IGestionExploitationArchive (the rights are an empty place).
  void AjouterExtensionsProduit() override;
  void SupprimerExtensionsProduit() override;
  int32_t NombreInstancesMax() override { return 2; }

 protected:
  ~TApplicationServeurKiV() override = default;
};

// What the command line asks for.
enum class TypeLancementServeur : uint8_t {
  LS_Installation,        // an installation run (Mode, Bloc)
  LS_MessageHorsService,  // the one-message application
  LS_Serveur,             // the server
};
struct TypeChoixApplication {
  TypeLancementServeur Lancement = TypeLancementServeur::LS_Serveur;
  int32_t Mode = 0;  // mode flags of the installation run
  UString Bloc;      // the installation block's text ("INSTALLATION_HB")
};
// Reads the first parameters (case-sensitive): "INSTALLATION_SERVICEWINDOWS"
// mode 1, "SIGNALEMENT_APPADMIN" mode 2, "INSTALLATION_HB" mode 0 with the
// second parameter as block; otherwise the server when AAutorise, else the
// message application. Does not parse the block.
TypeChoixApplication ChoisirApplication(bool AAutorise);
// Whether the server may run here: started by the service manager, the
// option autoriserlancementserveursansservicent, or a debugger attached.
bool LancementServeurAutorise();
// Whether the machine's key store says the server runs as a hosted
// installation (value "InstallationHebergee" of "Software\Tessaron\Serveur");
// false by default or when the store cannot be read.
bool InstallationHebergee();

// The application object of the process, from the command line: the
// installation run (a block that does not parse, or a bad server name, raises
// EConvertError "Paramètre incorrect" before anything is written), the
// one-message application "Lancement impossible" outside the service manager
// without leave or debugger, or the server.
IPtr<TApplicationCorva> CreerApplication();

}  // namespace tessaron

// The server application's life cycle and the choice of the application
// object.
#include "server/ApplicationServeurKiV.h"

#include <algorithm>

#include "database/Ressources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/InformationApplication.h"
#include "school/base/DernieresBasesOuvertes.h"
#include "school/base/GestionBaseDemarrageServeur.h"
#include "school/base/GestionBaseUtilisateurs.h"
#include "school/base/GestionnaireNetBaseAffichee.h"
#include "school/base/ListeNetBases.h"
#include "school/model/GestionnaireRepertoires.h"
#include "school/model/valeurs/UtilitaireSco_Duree.h"
#include "server/InitialisationUnites.h"
#include "server/JournauxServeur.h"
#include "server/OrdreNotificationChangementKIV.h"
#include "server/RapportErreur.h"
#include "service/ApplicationInstallationHebergee.h"
#include "service/ApplicationMinAffichageMessage.h"
#include "service/ContexteExecution.h"
#include "service/ControleEtatApplication.h"
#include "service/ImplGestionAdministrationADistance.h"
#include "service/ImplServiceAdministrationApplicatifServeur.h"
#include "service/InformationApplicationTessaron.h"
#include "service/InstancesApplication.h"
#include "service/LigneDeCommande.h"
#include "service/ListeNetBases.h"
#include "service/ModuleServeurDonnees.h"
#include "service/NotificationChgtKIV.h"
#include "service/NotificationsAdministration.h"
#include "service/ParametresServiceWebAdmin.h"
#include "service/ParametresServicesNT.h"
#include "service/PersistanceParametresApplicatif.h"
#include "service/RessourcesApplications.h"
#include "service/ServiceControlManager.h"
#include "service/ServiceNTCorva.h"
#include "service/StockageParametresConnexionServeur.h"
#include "service/TransfertFlux.h"

namespace tessaron {

namespace {

// Given to the service control in two places, when step 5 of Initialiser starts it and when
// Arreter reports the stop, so a change here affects both.
constexpr uint32_t KAppServeurEstimationArret = 5000;
// The component whose data folder holds the list of administrable servers.
constexpr UStringView KAppServeurIdComposant = u"Tessaron";
constexpr UStringView KAppServeurIdAdministration = u"ADMINSERVEUR";
// Administration journal category and kinds.
constexpr UStringView KAppServeurHist = u"HIST";

// The journal is looked up at each call, so before step 8 of Initialiser registers it, or once
// Finaliser has removed it, the message is dropped. Callers here pass status 0 for a base opening
// and 2 for a failure or an anomaly.
void AppServeurJournalAdmin(const UString& AMessage, int32_t AStatut) {
  try {
    if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
      j->AjouterEvenement(UString(KAppServeurHist), AStatut, AMessage);
  } catch (...) {
    // Writing to a journal never fails the caller.
  }
}

// The journal takes the text before the subject, the reverse of this function's own parameters.
// The lookup and the caption loading are inside the try too, so this can be called from an
// exception handler.
void AppServeurJournaux(const UString& ACategorie, const UString& ASujet, const UString& ATexte) {
  try {
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement(ACategorie, Charger(RS_Anomalie), 1, ATexte, ASujet);
  } catch (...) {
  }
}

}  // namespace

// --- TRiruzuzeridErizediRaz.

TRiruzuzeridErizediRaz::TRiruzuzeridErizediRaz(IPtr<IInformationApplication> AInformation)
    : TApplicationCommuneCorva(true), FInformation(std::move(AInformation)) {}

// Defined here and not in the header because the header only forward-declares the module held by a
// unique_ptr, whose deletion needs the complete type.
TRiruzuzeridErizediRaz::~TRiruzuzeridErizediRaz() = default;

// Hands out the object received by the constructor, not a copy: the data folder that step 3 of
// Initialiser writes into it is therefore seen by everyone who holds it.
void TRiruzuzeridErizediRaz::CreerInformationApplication(
    IPtr<IInterface>& AInformationApplication) {
  AInformationApplication = FInformation;
}

// The inventory is written after the locator, so a registration that raises leaves no entry
// behind. Duplicates are not filtered: a GUID registered twice is listed twice.
void TRiruzuzeridErizediRaz::Enregistrer(const TGUID& AGuid, const IPtr<IInterface>& AObjet) {
  TSingletonDictionnaireExtensions::AjouterExtension(AGuid, AObjet);
  FInventaire.push_back(AGuid);
}

// Finaliser calls this for every GUID of its fixed order, including those that no step registered;
// for these the inventory is simply left as it is.
void TRiruzuzeridErizediRaz::Retirer(const TGUID& AGuid) {
  TSingletonDictionnaireExtensions::SupprimerExtension(AGuid);
  // Drops every occurrence, so one call is enough for a GUID registered twice. AGuid may refer to
  // an element of this same vector (Finaliser passes its last one), so it must not be read after
  // this line.
  std::erase(FInventaire, AGuid);
}

void TRiruzuzeridErizediRaz::Retirer(std::initializer_list<TGUID> AGuids) {
  for (const TGUID& g : AGuids) Retirer(g);
}

// PreparerEtapes comes first because it assigns the whole table: an insertion made before it would
// be lost. Do not call this from a running step, since ExecuterEtapes is then iterating over the
// same vector and the insertion would invalidate its iterators.
void TRiruzuzeridErizediRaz::AjouterEtapeInitialiser(TEtapeApplicationServeur AEtape) {
  PreparerEtapes();
  // Finds the first step with a greater number. A new step 9 lands after the two existing 9s and
  // before 10, so it can use what both of them registered; two steps added under one number keep
  // the order of their calls.
  auto it =
      std::upper_bound(FEtapesInitialiser.begin(), FEtapesInitialiser.end(), AEtape.Numero,
                       [](int32_t n, const TEtapeApplicationServeur& e) { return n < e.Numero; });
  FEtapesInitialiser.insert(it, std::move(AEtape));
}

void TRiruzuzeridErizediRaz::AjouterEtapeDemarrer(TEtapeApplicationServeur AEtape) {
  PreparerEtapes();
  auto it =
      std::upper_bound(FEtapesDemarrer.begin(), FEtapesDemarrer.end(), AEtape.Numero,
                       [](int32_t n, const TEtapeApplicationServeur& e) { return n < e.Numero; });
  FEtapesDemarrer.insert(it, std::move(AEtape));
}

// Runs the steps in table order and registers each object before the next factory is called, which
// lets a step look up the objects of earlier ones. An exception from a factory is not caught: it
// leaves the phase and the remaining steps do not run.
void TRiruzuzeridErizediRaz::ExecuterEtapes(const std::vector<TEtapeApplicationServeur>& AEtapes) {
  for (const TEtapeApplicationServeur& e : AEtapes) {
    // Steps made with Action answer nil and take the continue below, so an end requested by one of
    // them is noticed here, before the next step starts.
    if (FFinDemandee) return;
    // Calling an empty std::function would throw std::bad_function_call, so empty places are
    // skipped.
    if (!e.Fabrique) continue;
    IPtr<IInterface> LObjet = e.Fabrique();
    if (!LObjet) continue;
    // The same object goes under each GUID: step 9 of Demarrer registers a single users-base
    // manager under its two interfaces.
    for (const TGUID& g : e.Interfaces) Enregistrer(g, LObjet);
    // Demarrer's step 4 may end the application.
    if (FFinDemandee) return;
  }
}

// The tables. A step whose object another unit builds is added by that unit
// (AjouterEtape*); the others are empty places of this version: 11 to
// 14 (the settings open at 9), 16, 17, 19 to 25, 27 to 32, 34, 35, 37 of
// Initialiser; 2, 3, 8, 10, 12 to 20, 22 to 25, 27 of Demarrer.
void TRiruzuzeridErizediRaz::PreparerEtapes() {
  // The tables are built once, by whichever comes first of Initialiser, Demarrer or an
  // AjouterEtape call. Later calls must return here, or they would overwrite the steps added in
  // between.
  if (FEtapesPretes) return;
  FEtapesPretes = true;
  // Turns a procedure into a factory that answers nil, for steps that do work but have no object
  // to register; their interface list is empty. The lambdas capture this, so the tables must not
  // outlive the application object.
  auto Action = [](std::function<void()> AAction) {
    return [AAction = std::move(AAction)]() -> IPtr<IInterface> {
      AAction();
      return nullptr;
    };
  };
  // The order carries dependencies: the context (3) gives the data folder used by 4, 6, 8 and 9,
  // the settings opened at 9 are shared by 15, 18 and 26, and the error report manager at 10 needs
  // four earlier objects.
  FEtapesInitialiser = {
      {3,
       {IContexteExecution::IID},
       [this]() -> IPtr<IInterface> {
         // Fills FContexte through the reference parameter. The member is kept besides the
         // registration because steps 5 and 26 here and step 5 of Demarrer read it directly.
         CreerContexteExecution(FInformation, UString(), FContexte);
         // Must happen in this step: the journals and the settings file build their paths from the
         // data folder of FInformation, not from the context.
         FInformation->SetRepertoireDonnees(FContexte->GetRepertoire());
         return FContexte;
       }},
      {4,
       {IJournalException::IID},
       [this]() -> IPtr<IInterface> {
         return Nouveau<TJournalExceptionServeur>(FInformation->GetRepertoireDonnees());
       }},
      {5,
       {IParametresServicesNT::IID},
       [this]() -> IPtr<IInterface> {
         // Assigns the member and answers it in one expression; the next step, also numbered 5,
         // and step 26 use the member.
         return FParametresServiceNT = CreerParametresServiceNT(FInformation, FContexte);
       }},
      {5, {}, Action([this] {
         // Second entry under number 5: it runs after the one above, which has just set the
         // parameters passed here.
         TSingletonServiceNTCorva::Demarrer(FParametresServiceNT, KAppServeurEstimationArret);
       })},
      // The settings, in the file that the installation run writes too.
      {6,
       {IJournauxEvenements::IID},
       [this]() -> IPtr<IInterface> {
         return Nouveau<TJournauxServeur>(FInformation->GetRepertoireDonnees());
       }},
      {7,
       {INotificationChgtKIV::IID},
       []() -> IPtr<IInterface> { return Nouveau<TNotificationChgtKIV>(); }},
      {8,
       {IAdminJournalEvenement::IID},
       [this]() -> IPtr<IInterface> {
         return Nouveau<TJournalAdminServeur>(FInformation->GetRepertoireDonnees());
       }},
      // The settings file is opened here, ahead of its place, because the
      // report policy lives in it: one object per file, so that no two
      // documents of the same file overwrite each other.
      {9,
       {IPersistanceParametresApplicatif::IID},
       [this]() -> IPtr<IInterface> {
         // The file name is appended as it stands, so the data folder has to end with its
         // separator. The object is kept in FParametres and handed to every later step that reads
         // or stores settings.
         return FParametres = Nouveau<TPersistanceParametresApplicatif>(
                    FInformation->GetRepertoireDonnees() + u"config.xcfg");
       }},
      {9,
       {IStockagePolitiqueRapportErreur::IID},
       [this]() -> IPtr<IInterface> { return Nouveau<TStockagePolitiqueRapportErreur>(FParametres); }},
      {10,
       {IGestionRapportErreur::IID},
       [this]() -> IPtr<IInterface> {
         // Takes its four collaborators from the locator, so steps 4, 6, 8 and 9 have to be
         // registered by now. Moving this step ahead of one of them would hand it a missing
         // object.
         return Nouveau<TGestionRapportErreurService>(
             FInformation, GetExtensionTypee<IStockagePolitiqueRapportErreur>(),
             GetExtensionTypee<IJournauxEvenements>(), GetExtensionTypee<IAdminJournalEvenement>(),
             GetExtensionTypee<IJournalException>());
       }},
      {15,
       {IGestionDernieresBasesOuvertes::IID},
       [this]() -> IPtr<IInterface> {
         return Nouveau<TGestionDernieresBasesOuvertes>(FParametres, 20);
       }},
      {18,
       {IStockageParametresConnexionServeur::IID},
       [this]() -> IPtr<IInterface> {
         return Nouveau<TStockageParametresConnexionServeur>(FParametres);
       }},
      {18,
       {IGestionParametresServiceWebAdmin::IID},
       [this]() -> IPtr<IInterface> { return Nouveau<TParametresServiceWebAdmin>(FParametres); }},
      {26,
       {IGestionAdministrationADistance::IID},
       [this]() -> IPtr<IInterface> {
         // Combines the results of steps 3, 5 and 9. Nothing is launched yet: Demarrer does that
         // in two stages, at its steps 5 and 26.
         return Nouveau<TGestionAdministrationADistance>(
             FInformation, UString(KAppServeurIdComposant), FParametresServiceNT, FParametres,
             FContexte);
       }},
      {33, {}, Action([this] {
         // This step answers nil, so ExecuterEtapes records nothing for it. The GUID is added to
         // the inventory by hand to keep the list complete.
         EnregistrerOutilDuree();
         FInventaire.push_back(IOutilDuree::IID);
       })},
      {36, {}, Action([this] { AjouterExtensionsProduit(); })},
      {38, {}, Action([] { TOrdreNotificationChangementKIV::DeclarerClasse(); })},
  };
  // The service is reported as started (28) before the start-up base is opened (29), so a long or
  // failed opening does not hold back the started status.
  FEtapesDemarrer = {
      {4, {}, Action([this] {
         // False is the usual case: the start-up goes on with the next step.
         if (!VerifierMiseAJourAuDemarrage()) return;
         // Both lines are needed: the flag makes ExecuterEtapes drop the remaining steps, which it
         // would otherwise run to the end, and Quitter ends the event loop.
         FFinDemandee = true;
         Boucle().Quitter();
       })},
      // The instance checks come before anything is opened or recorded, so
      // that a refused instance touches nothing of the running one.
      {5, {}, Action([this] {
         // Product name and major version, separated by a space. The instance limit uses this name
         // alone, while the reservation below adds the instance name, so it tells apart two
         // instances of the same version.
         const UString LNom = Format(
             u"%s %s", {FInformation->GetNomApplication(),
                        DepuisUtf8(std::to_string(FInformation->GetVersion().VersionMajeure()))});
         // For the timetable server the limit is 2. This check and the reservation are
         // independent: a second server can be within the limit and still be refused because its
         // instance name is taken.
         VerifierNombreInstances(true, LNom, NombreInstancesMax());
         if (!ReserverInstance(LNom + u" " + FContexte->GetNomInstance(), {}, 1)) {
           // The reason is recorded before the exception leaves the step, because EAbort carries
           // an empty text and would not tell why the server stopped.
           TSingletonServiceNTCorva::SignalerRaisonArret(
               TypeRaisonArretServiceNT::RA_ServeurMemeContexteExecution);
           throw EAbort(UString());
         }
         // Only the registration stage is launched here, once the instance is reserved. Without a
         // remote administration manager the step does nothing.
         if (IPtr<IGestionAdministrationADistance> a = GetGestionAdministrationADistance())
           a->Lancer(KLancerEnregistrer);
       })},
      {9,
       {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
       [this]() -> IPtr<IInterface> {
         // The file name is the product's stem plus the extension, "KiV2013.profils" for the
         // timetable server. The file itself is loaded at step 21, through
         // ChargerBaseUtilisateurs.
         return Nouveau<TGestionBaseUtilisateurs>(
             Nouveau<TInstanciateurBaseUtilisateurs>(&GestionnaireEvenements(), PCV_KIV, 0, false),
             NomFichierBaseUtilisateurs() + u".profils");
       }},
      {21, {}, Action([this] { TraiterEtatBaseUtilisateurs(ChargerBaseUtilisateurs()); })},
      {26, {}, Action([] {
         // Second stage of the launch begun at step 5. It comes after step 21, so when the users
         // base is unusable the exception raised there keeps remote administration from being
         // activated.
         if (IPtr<IGestionAdministrationADistance> a = GetGestionAdministrationADistance())
           a->Lancer(KLancerActiver | KLancerSignaler);
       })},
      {11,
       {IControleurEtatApplication::IID},
       []() -> IPtr<IInterface> { return Nouveau<TControleurEtatApplication>(); }},
      {28, {}, Action([] { TSingletonServiceNTCorva::SetStatutDemarre(); })},
      {29, {}, Action([this] { GererChargementBaseAuDemarrage(); })},
  };
}

// The hooks and the base class run before the table, so a step added up to that point is still
// executed in this phase.
void TRiruzuzeridErizediRaz::Initialiser() {
  PreparerEtapes();
  ExecuterCrochetsInitialisationApplication();
  TApplicationCommuneCorva::Initialiser();
  ExecuterEtapes(FEtapesInitialiser);
}

// Needs a completed Initialiser: step 5 dereferences FContexte and FInformation without checking
// them.
void TRiruzuzeridErizediRaz::Demarrer() {
  PreparerEtapes();
  TApplicationCommuneCorva::Demarrer();
  ExecuterEtapes(FEtapesDemarrer);
}

void TRiruzuzeridErizediRaz::TraiterEtatBaseUtilisateurs(int32_t AEtat) {
  if (AEtat == 1 || AEtat == 4) return;
  // A state of 3, for example, raises here. The exception goes through step 21 and out of
  // Demarrer, so the service is not reported as started and no base is opened.
  if (AEtat != 2) throw Exception(Charger(RS_ProblemeFichierProfils));
  const UString LTexte = Charger(RS_UtilisateursAdministratifsSupprimes);
  AppServeurJournalAdmin(LTexte, 2);
  AppServeurJournaux(u"Application", Charger(RS_ErreurChargementUtilisateurs), LTexte);
  // The message to the super-user goes through the application-state
  // controller, an empty place of this version.
}

bool TRiruzuzeridErizediRaz::OuvrirBase(const UString& AChemin) {
  IPtr<IInstanciateurGestionNetBaseAffichee> i =
      GetExtensionTypee<IInstanciateurGestionNetBaseAffichee>();
  // Raises when no step registered the managers' factory, so the pointer is valid from here on.
  if (!i) LeverNonDisponible(u"OuvrirBase");
  std::unique_ptr<TGestionnaireNetBaseAffichee> g =
      i->Instancier(Nouveau<TIHMGestionFichierADistance>());
  // The base currently displayed has to be closed first. If it stays open, the answer is false and
  // AChemin is not touched.
  if (!g->FermerBaseAvecConfirmation(false)) return false;
  UString LTraces;
  // The call needs LTraces for its output, but the content is dropped: callers get the boolean or
  // an exception.
  return g->LireBase(AChemin, LTraces, UString(), TypeOptionsLireBase());
}

// Works in two stages: open the recorded base, then put the network server in or out of service
// according to the result. The failures met on the way go to the journals, so that the server
// stays up and can still be administered.
void TRiruzuzeridErizediRaz::GererChargementBaseAuDemarrage() {
  bool LOuverte = false;
  UString LChemin;
  // The path stays empty when no manager is registered, when loading at start-up is switched off
  // or when no name is recorded. No opening is then tried and the network server is taken out of
  // service.
  if (IPtr<IGestionBaseDemarrageServeur> g = GetExtensionTypee<IGestionBaseDemarrageServeur>())
    if (g->GetChargementBase()) g->GetNomBase(LChemin);
  if (!LChemin.empty()) {
    try {
      LOuverte = OuvrirBase(LChemin);
      AppServeurJournalAdmin(Format(RS_ServeurOuvertureBase, {LChemin}), 0);
    } catch (const Exception& e) {
      // Reset because the journal line in the try is formatted after LOuverte has been set: a
      // failure there must not lead to putting the base in service.
      LOuverte = false;
      AppServeurJournalAdmin(Format(RS_ServeurEchecOuvertureBase, {LChemin}), 2);
      // A C++ exception has no address.
      AppServeurJournaux(u"Base", u"GererChargementBaseAuDemarrage",
                         UString(e.NomClasse()) + u" - " + e.Message() + u" - 00000000");
    } catch (const std::exception& e) {
      // Standard exceptions have no NomClasse and a narrow text, hence a handler of their own that
      // converts what() from UTF-8.
      LOuverte = false;
      AppServeurJournalAdmin(Format(RS_ServeurEchecOuvertureBase, {LChemin}), 2);
      AppServeurJournaux(u"Base", u"GererChargementBaseAuDemarrage",
                         u"std::exception - " + DepuisUtf8(e.what()) + u" - 00000000");
    }
  }
  if (LOuverte) {
    try {
      // Without a network control this raises into the handler just below, so the case ends as a
      // journal entry. The base remains open, but is not served.
      if (!FPilote) LeverNonDisponible(u"Activer");
      FPilote->Activer();
    } catch (const Exception& e) {
      AppServeurJournalAdmin(Format(RS_EchecMiseEnService, {e.Message()}), 2);
    } catch (const std::exception& e) {
      AppServeurJournalAdmin(Format(RS_EchecMiseEnService, {DepuisUtf8(e.what())}), 2);
    }
  } else {
    try {
      // Passing false keeps the deactivation silent: no stop is announced to clients.
      if (FPilote) FPilote->Desactiver(false);
    } catch (...) {
      // A silent deactivation that fails changes nothing.
    }
  }
}

void TRiruzuzeridErizediRaz::Arreter() {
  // Reported before any work, since warning the clients and closing the base can take time during
  // which the service manager must know that a stop is in progress.
  TSingletonServiceNTCorva::SetStatutArretEnCours(KAppServeurEstimationArret);
  // Deactivated without the connected-clients check, which would refuse
  // while clients are connected and leave Finaliser to cut them unwarned:
  // the clients are told of the stop.
  try {
    // A failure is swallowed so that the base below still gets closed. The network goes first, so
    // that the base is not closed under clients still being served.
    if (FPilote && FPilote->EstActif()) FPilote->Desactiver(true);
  } catch (...) {
  }
  // The answer of the closing is ignored: unlike in OuvrirBase, a base that refuses to close does
  // not interrupt the stop.
  if (IPtr<IInstanciateurGestionNetBaseAffichee> i =
          GetExtensionTypee<IInstanciateurGestionNetBaseAffichee>())
    i->Instancier(Nouveau<TIHMGestionFichierADistance>())->FermerBaseAvecConfirmation(false);
  TApplicationCommuneCorva::Arreter();
}

// Users of a service go before the service: the error report manager is removed before the
// journals and the policy store it was given, and the settings after the objects built on them.
// The execution context, made first, is last. Keep this relation when adding a GUID.
const std::vector<TGUID>& TRiruzuzeridErizediRaz::OrdreSuppression() {
  static const std::vector<TGUID> LOrdre = {
      // Step 4.
      IGestionnaireRepertoire::IID, IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID,
      // Step 6.
      IConsultationEtatModeExclusif::IID, IGestionnaireTransfertFluxServeur::IID,
      IGestionBaseDemarrageServeur::IID, IGestionParametresServiceWebAdmin::IID,
      IGestionAdministrationADistance::IID, IStockageParametresConnexionServeur::IID,
      // Step 8.
      IInstanciateurGestionNetBaseAffichee::IID, IListeNetBases::IID, IListeNetBasesEtendue::IID,
      INotifieurMessagesServeur::IID, IGestionRapportErreur::IID, IStockagePolitiqueRapportErreur::IID,
      IAdminJournalEvenement::IID, IOutilDuree::IID, IGestionDernieresBasesOuvertes::IID,
      IPersistanceParametresApplicatif::IID, IJournauxEvenements::IID,
      // Step 9.
      IParametresServicesNT::IID, IJournalException::IID, IContexteExecution::IID};
  return LOrdre;
}

int32_t TRiruzuzeridErizediRaz::ChargerBaseUtilisateurs() {
  IPtr<IGestionNetBaseUtilisateurs> g = GetExtensionTypee<IGestionNetBaseUtilisateurs>();
  // State 1 counts as usable in TraiterEtatBaseUtilisateurs, so a server without a users-base
  // manager continues its start-up.
  if (!g) return 1;
  g->Initialiser();
  return g->Charger(true);
}

// The users base and the interlocutors are released first, while every service they may need is
// still registered; the services are then removed, and the members cleared last.
void TRiruzuzeridErizediRaz::Finaliser() {
  if (IPtr<IGestionNetBaseUtilisateurs> g = GetExtensionTypee<IGestionNetBaseUtilisateurs>())
    g->Liberer();
  if (IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs())
    g->ViderInterlocuteurs();
  // Undoes step 36 of Initialiser, before the common services disappear.
  SupprimerExtensionsProduit();
  const auto& LOrdre = OrdreSuppression();
  for (size_t i = 0; i < LOrdre.size(); ++i) {
    // The service singleton received these parameters at step 5 of Initialiser. It has to let go
    // of them before they leave the locator.
    if (LOrdre[i] == IParametresServicesNT::IID)
      TSingletonServiceNTCorva::ResetParametresServiceNT();
    Retirer(LOrdre[i]);
  }
  // What other units plugged and the order does not name, latest first.
  while (!FInventaire.empty()) Retirer(FInventaire.back());
  // The members hold references of their own, so removal from the locator does not release these
  // objects. Once they are cleared the steps cannot be run again, since several dereference them.
  FParametres = nullptr;
  FParametresServiceNT = nullptr;
  FContexte = nullptr;
  TApplicationCommuneCorva::Finaliser();
}

// --- Commit mode.

TypeModeCommit TModeCommitApplicationServeur::GetModeCommit() {
  // Looked up at each call and not cached, so a change of mode takes effect at the next commit.
  // Without a registered object the commit is local: the condition groups as (e &&
  // e->ModeExclusifEnCours()) before the choice.
  IPtr<IConsultationEtatModeExclusif> e = GetExtensionTypee<IConsultationEtatModeExclusif>();
  return e && e->ModeExclusifEnCours() ? TypeModeCommit::cCommitInterdit
                                       : TypeModeCommit::cCommitLocal;
}

// --- TApplicationServeurKiV.

TApplicationServeurKiV::TApplicationServeurKiV()
    : TApplicationServeurKiV(
          Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur)) {}

TApplicationServeurKiV::TApplicationServeurKiV(IPtr<IInformationApplication> AInformation)
    : TRiruzuzeridErizediRaz(std::move(AInformation)) {}

void TApplicationServeurKiV::CreerContexteExecution(
    const IPtr<IInformationApplication>& AInformation, const UString& ANomServeur,
    IPtr<IContexteExecution>& AContexte) {
  // AInformation is dereferenced, so it must not be nil. Step 3 passes an empty server name.
  CreerContexteExecutionServeur(*AInformation, ANomServeur, AContexte);
}

IPtr<IParametresServicesNT> TApplicationServeurKiV::CreerParametresServiceNT(
    const IPtr<IInformationApplication>& AInformation, const IPtr<IContexteExecution>& AContexte) {
  // Reads the instance name and folder from the context, which must therefore exist already: step
  // 5 comes after step 3.
  return CreerParametresServiceNTKiV(AInformation, AContexte->GetNomInstance(),
                                     AContexte->GetRepertoire());
}

void TApplicationServeurKiV::AjouterExtensionsProduit() {
  // Goes through Enregistrer and not straight to the locator, so that the inventory lists it.
  Enregistrer(IModeCommit::IID, Nouveau<TModeCommitApplicationServeur>());
}

void TApplicationServeurKiV::SupprimerExtensionsProduit() {
  // OrdreSuppression does not name this interface, so this is where it gets its place in the
  // removal, ahead of the common services.
  Retirer(IModeCommit::IID);
}

// --- The choice of the application.

bool LancementServeurAutorise() {
  // One of the three conditions is enough; they are tested from left to right and the later ones
  // are skipped once one holds.
  return TSingletonServiceNTCorva::EstLance() ||
         OptionsCommunProduits().autoriserlancementserveursansservicent || DebogueurPresent();
}

TypeChoixApplication ChoisirApplication(bool AAutorise) {
  const UString LPremier = TLigneDeCommande::ParamStr(1);
  // Only the first parameter is compared, and exactly: "installation_hb", or the keyword in second
  // place, is not recognised and falls through to the last return. The three installation keywords
  // apply whatever AAutorise says.
  if (LPremier == u"INSTALLATION_SERVICEWINDOWS")
    return {TypeLancementServeur::LS_Installation, KModeInstallationDemarrer, {}};
  if (LPremier == u"SIGNALEMENT_APPADMIN")
    return {TypeLancementServeur::LS_Installation, KModeInstallationSignalerVersion, {}};
  if (LPremier == u"INSTALLATION_HB")
    return {TypeLancementServeur::LS_Installation, 0, TLigneDeCommande::ParamStr(2)};
  return {
      AAutorise ? TypeLancementServeur::LS_Serveur : TypeLancementServeur::LS_MessageHorsService,
      0,
      {}};
}

IPtr<TApplicationCorva> CreerApplication() {
  using enum TypeGenreActionInstallationHebergee;
  const TypeChoixApplication LChoix = ChoisirApplication(LancementServeurAutorise());
  if (LChoix.Lancement == TypeLancementServeur::LS_MessageHorsService)
    return Nouveau<TApplicationMinAffichageMessage>(Charger(RS_TitreLancementImpossible),
                                                    Charger(RS_DoitFonctionnerEnService));
  if (LChoix.Lancement == TypeLancementServeur::LS_Serveur) {
    UString LNom;
    // A missing parameter is accepted, an invalid name is not. LNom serves for this check alone
    // and is not handed to the application object.
    if (TLigneDeCommande::ValeurParam(u"Serveur", LNom) && !NomInstanceValide(LNom))
      throw EConvertError(Charger(RS_ParametreIncorrect));
    return Nouveau<TApplicationServeurKiV>();
  }
  // Default for the runs without a block: mode 1 installs, mode 2 has no installation action. For
  // mode 0 these values are a starting point that the block's reading completes.
  TypeParamInstallationHebergee LParam{
      {LChoix.Mode == KModeInstallationDemarrer ? GAIH_Installation : GAIH_Aucune, u""},
      {u"", u""}};
  if (LChoix.Mode == 0) LireParamInstallationHebergee(LChoix.Bloc, LParam);
  // The instance name comes from the block's GUID if there is one, else from the "Serveur"
  // parameter, else from the default name. With a GUID, the && stops early and the parameter is
  // not read.
  UString LNom = LParam.ConfigInstallationServiceNT.GUID;
  if (LNom.empty() && !TLigneDeCommande::ValeurParam(u"Serveur", LNom))
    LNom = NomInstanceParDefaut();
  // Checked before anything is created or written.
  if (!NomInstanceValide(LNom)) throw EConvertError(Charger(RS_ParametreIncorrect));
  IPtr<IInformationApplication> LInformation =
      Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur);
  IPtr<IContexteExecution> LContexte;
  // The same function as in the server's CreerContexteExecution, but with the name resolved above
  // instead of an empty one.
  CreerContexteExecutionServeur(*LInformation, LNom, LContexte);
  IPtr<IParametresServicesNT> LParametres =
      CreerParametresServiceNTKiV(LInformation, LNom, LContexte->GetRepertoire());
  return Nouveau<TApplicationInstallationHebergee>(LParam, LChoix.Mode, LInformation,
                                                   LContexte->GetRepertoire(), LParametres,
                                                   LContexte, UString(KAppServeurIdComposant));
}

}  // namespace tessaron

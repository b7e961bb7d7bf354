// The start-up steps of the server application, one unit per subject
// (journals, settings, bases, network server, services, instance): each
// step builds the object the application registers (nil: none) from the
// application's state, which it reaches as the application's friend. The
// step table (TRiruzuzeridErizediRaz::DefinitionsEtapes) orders them; the
// life cycle runs them. Used by ApplicationServeurKIV.cpp only.
#pragma once

#include "server/ApplicationServeurKIV.h"

namespace tessaron {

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
  static IPtr<IInterface> CreerGestionnaireTransfertFlux(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> CreerDroitsConnexion(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> AjouterGestionsFluxBase(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> RecenserInterlocuteurs(TRiruzuzeridErizediRaz& A);
  static IPtr<IInterface> DefinirIdentiteServeur(TRiruzuzeridErizediRaz& A);
  static void LibererModuleServeurDonnees(TRiruzuzeridErizediRaz& A);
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
  static IPtr<IInterface> DeclarerOrdreNotificationChangement(TRiruzuzeridErizediRaz& A);
};

}  // namespace tessaron

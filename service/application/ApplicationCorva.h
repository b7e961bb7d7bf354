// The application object that drives every process of the system (the server,
// its installation runs, the console). The main program creates one, records
// it with TInstanceApplicationCorva::EnregistrerInstance and calls Run, which
// runs on the main thread, in this order: Initialiser, Demarrer, the message
// loop (BouclePrincipale), Arreter, Finaliser. Subclasses fill the phases.
//
// The application runs the main loop of foundation/systeme/BoucleMessages: while the
// application is initialised, the loop's idle handler runs the main-loop
// services (service/application/ServiceCorva.h), a stop signal (SIGTERM, SIGINT) ends the
// loop as a stop request of the service manager would, and the end of the
// user's session (SIGHUP) does not end the process.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/services/InvocateurMultiple.h"
#include "foundation/systeme/BoucleMessages.h"

namespace tessaron {

TS_RESOURCESTRING(RS_FonctionNonDisponible, u"Fonction non disponible dans cette version (%s)");

// What this version of the server lacks: a call that needs an object that is
// not built yet fails with it (and travels to the remote caller as such).
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionNonDisponible, EExceptionSerialisable);
// Raises EExceptionNonDisponible naming AFonction.
[[noreturn]] void LeverNonDisponible(UStringView AFonction);

// Where the application frame reports the failures it catches: a failed
// Initialiser or Demarrer, an exception of a loop turn, an exception escaping
// Run. Standard error until a journal installs its own; installing nil puts
// standard error back. Returns the previous journal. Any thread.
using TJournalErreursApplication = void (*)(const UString& ANomClasse, const UString& AMessage);
TJournalErreursApplication InstallerJournalErreursApplication(TJournalErreursApplication AJournal);
// Reports AErreur to that journal (its class name and message) unless it is
// an abort (EAbort); true when reported. Never raises.
bool SignalerErreurApplication(const std::exception& AErreur);

// The closing of the application: broadcast once, by the last Finaliser.
struct TNotifFermetureApplication : TPtrMethode<> {
  using TPtrMethode<>::TPtrMethode;
};
using IInvocateurMultipleFermetureApplication = IInvocateurMultiple<TPtrMethode<>>;

class TApplicationCorva : public TObjetInterfacable {
 public:
  TS_CLASSE(TApplicationCorva, TObjetInterfacable)
  // Takes the main loop of the moment (TBoucleMessages::Principale) as its loop.
  explicit TApplicationCorva(bool ALibererSurDerniereReference);

  // The executable's file name without folder and extension.
  const UString& NomApplication() const { return FNomApplication; }
  TBoucleMessages& Boucle() const { return *FBoucle; }
  // Incremented by each Initialiser, decremented by each Finaliser.
  int32_t ProfondeurInitialisation() const { return FProfondeurInitialisation; }
  // True while BouclePrincipale runs.
  bool EstEnCours() const { return FEnCours; }
  // The application-wide events (closing, exclusive-mode changes, base
  // events), made and kept for the life of the application.
  TGestionnaireInvocateursMultiples& GestionnaireEvenements() { return FGestionnaireEvenements; }

  // Creates the application-information object, registered by Initialiser in
  // the service locator; the base gives none.
  virtual void CreerInformationApplication(IPtr<IInterface>& AInformationApplication);
  // Shows a message to the user; the base writes the message text alone to
  // standard error.
  virtual void AfficherMessage(const UString& ATitre, const UString& AMessage);
  // When true, Run does nothing at all; the base returns false.
  virtual bool LancementInterdit();
  // The whole life cycle. BouclePrincipale runs only when Initialiser and
  // Demarrer succeeded, Arreter only when Initialiser succeeded, Finaliser
  // always. An abort (EAbort, or an exception without message) during
  // Initialiser or Demarrer stops quietly; another failure there, or any
  // exception escaping the loop, Arreter or Finaliser, is reported to the
  // journal of errors. Returns the program's exit status: EXIT_SUCCESS, or
  // EXIT_FAILURE after a reported failure.
  virtual int Run();
  // Installs the loop hooks on the first call and registers the application
  // information.
  virtual void Initialiser();
  // Empty in the base.
  virtual void Demarrer();
  // Runs the main loop (ExecuterTours) until it is terminated, then the
  // dsiBouclePrincApp services once more.
  virtual void BouclePrincipale();
  // Called when the loop takes the quit message; empty in the base.
  virtual void SurMessageQuitter();
  // Deactivates every main-loop service.
  virtual void Arreter();
  // Unregisters the application information; the last one broadcasts
  // TNotifFermetureApplication, then removes the hooks (also when a
  // subscriber raises, whose exception then goes on).
  virtual void Finaliser();

 protected:
  ~TApplicationCorva() override;

  // The loop's idle handler while the application is initialised: the previous
  // handler, then the dsiIdle services; any of them asking for another pass
  // keeps the loop from sleeping.
  void SurInactivite(bool& AFini);

  // The loop's turns until it is terminated: the base handles one message at
  // a time, the dsiBouclePrincApp services on each turn that finds the queue
  // empty; an exception of one turn is reported and the loop goes on. The
  // console runs the toolkit's loop instead.
  virtual void ExecuterTours();

  // The idle hook runs only while this is true (true from creation).
  bool FCrochetInactiviteActif = true;

 private:
  void InstallerCrochets();
  void RetirerCrochets();
  void ErreurDemarrage(std::exception_ptr AErreur);
  void ErreurFatale(std::exception_ptr AErreur);

  UString FNomApplication;
  TBoucleMessages* FBoucle;
  int32_t FProfondeurInitialisation = 0;
  bool FEnCours = false;
  bool FCrochetsInstalles = false;
  int FCodeSortie = 0;
  TBoucleMessages::TSurInactivite FSurInactivitePrecedent;
  TGestionnaireInvocateursMultiples FGestionnaireEvenements;
  struct TActionFinSession;
  std::unique_ptr<TActionFinSession> FActionFinSession;  // SIGHUP disposition to restore
};

// The process-wide application.
class TInstanceApplicationCorva : public TClasseFinalisable {
 public:
  // Records the application (taking a reference) when none is recorded yet:
  // the first one wins.
  static void EnregistrerInstance(TApplicationCorva* AApplication);
  // The recorded application, or nil.
  static TApplicationCorva* Instance();
  // Program end: frees the recorded application (at its last release when
  // others still hold it).
  static void Finaliser();
};

// The recorded application; raises "Corvalis : Application non initialisée"
// when none is recorded.
TApplicationCorva& ApplicationCorva();

// The closing event of the recorded application (raises as ApplicationCorva).
IPtr<IInvocateurMultipleFermetureApplication> GetNotifFermetureApplication();

// The application's temporary folder, created when missing with mode 0700:
// "Corvalis" then "<application name>-<version>-<class name>" under the
// program's private temporary folder; ends with "/". Raises EOSError when a
// level cannot be created or is not a private folder of the user.
UString GetRepertoireTemporaire();

}  // namespace tessaron

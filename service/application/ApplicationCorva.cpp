// Application life cycle, its loop hooks and the process-wide application.
#include "service/application/ApplicationCorva.h"

#include <cxxabi.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/Serialisation.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/Ressources.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(EExceptionNonDisponible);

void LeverNonDisponible(UStringView AFonction) {
  throw EExceptionNonDisponible(Format(RS_FonctionNonDisponible, {AFonction}));
}

namespace {

IPtr<IInvocateurMultipleFermetureApplication> InvocateurFermeture(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  auto LInvocateur = AGestionnaire.GetInvocateurMultiple(InfoType<TNotifFermetureApplication>());
  return IPtr<IInvocateurMultipleFermetureApplication>(
      dynamic_cast<IInvocateurMultipleFermetureApplication*>(LInvocateur.get()));
}

// The GUID under which the application information is registered.
constexpr TGUID GUIDInformationApplication =
    TGUID::Depuis("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");

void JournalErreurStandard(const UString& ANomClasse, const UString& AMessage) {
  std::string LLigne = VersUtf8(ANomClasse) + " : " + VersUtf8(AMessage) + "\n";
  std::fputs(LLigne.c_str(), stderr);
  std::fflush(stderr);
}

std::atomic<TJournalErreursApplication> GJournalErreurs{&JournalErreurStandard};

void Journaliser(const UString& ANomClasse, const UString& AMessage) {
  try {
    GJournalErreurs.load()(ANomClasse, AMessage);
  } catch (...) {
    // A failing journal must not add a failure of its own.
  }
}

UString NomType(const std::exception& AErreur) {
  int LStatut = 0;
  char* LNom = abi::__cxa_demangle(typeid(AErreur).name(), nullptr, nullptr, &LStatut);
  UString r = DepuisUtf8(LStatut == 0 && LNom ? LNom : typeid(AErreur).name());
  std::free(LNom);
  return r;
}

// Reports an exception to the journal, unless it is an abort (or, with
// AMessageVideSilencieux, an exception without message). True when reported.
bool Signaler(std::exception_ptr AErreur, bool AMessageVideSilencieux) {
  try {
    std::rethrow_exception(AErreur);
  } catch (const EAbort&) {
    return false;
  } catch (const Exception& e) {
    if (AMessageVideSilencieux && e.Message().empty()) return false;
    Journaliser(e.NomClasse(), e.Message());
  } catch (const std::exception& e) {
    Journaliser(NomType(e), DepuisUtf8(e.what()));
  } catch (...) {
    Journaliser(u"", Charger(RS_ExceptionInconnue));
  }
  return true;
}

// The application version joined with ".", from the registered application
// information; empty without one.
UString TexteVersionApplication() {
  IPtr<IInformationApplication> LInformation = GetInformationApplication();
  return LInformation ? LInformation->GetVersion().EnChaine() : UString();
}

UString NomSansDossierNiExtension(const UString& AChemin) {
  UString LNom = AChemin.substr(AChemin.find_last_of(u'/') + 1);
  size_t LPoint = LNom.find_last_of(u'.');
  if (LPoint != UString::npos && LPoint > 0) LNom.resize(LPoint);
  return LNom;
}

void CreerDossierPrive(const std::string& AChemin) {
  ISystemeFichiers& s = SystemeFichiers();
  if (s.CreerDossier(AChemin, 0700) != 0 && errno != EEXIST)
    throw EOSError(Format(RS_RepertoireTemporaireImpossible,
                          {DepuisUtf8(AChemin), DepuisUtf8(std::strerror(errno))}));
  struct stat LEtat;
  if (s.EtatLien(AChemin, &LEtat) != 0 || !S_ISDIR(LEtat.st_mode) || LEtat.st_uid != ::getuid() ||
      (LEtat.st_mode & 077) != 0)
    throw EOSError(Format(RS_RepertoireTemporaireImpossible,
                          {DepuisUtf8(AChemin), Charger(RS_DossierNonPrive)}));
}

}  // namespace

TJournalErreursApplication InstallerJournalErreursApplication(TJournalErreursApplication AJournal) {
  return GJournalErreurs.exchange(AJournal ? AJournal : &JournalErreurStandard);
}

bool SignalerErreurApplication(const std::exception& AErreur) {
  if (dynamic_cast<const EAbort*>(&AErreur)) return false;
  try {
    if (const auto* e = dynamic_cast<const Exception*>(&AErreur))
      Journaliser(e->NomClasse(), e->Message());
    else
      Journaliser(NomType(AErreur), DepuisUtf8(AErreur.what()));
  } catch (...) {
    // Out of memory while naming it: nothing more to say.
  }
  return true;
}

// ---------------------------------------------------------------------------

struct TApplicationCorva::TActionFinSession {
  struct sigaction Precedente;
};

TApplicationCorva::TApplicationCorva(bool ALibererSurDerniereReference)
    : TObjetInterfacable(ALibererSurDerniereReference),
      FNomApplication(NomSansDossierNiExtension(TLigneDeCommande::ParamStr(0))),
      FBoucle(&TBoucleMessages::Principale()) {}

TApplicationCorva::~TApplicationCorva() {
  if (!FCrochetsInstalles) return;
  // Finaliser never came back to 0: the loop must not keep handlers on a freed object.
  try {
    RetirerCrochets();
  } catch (...) {
  }
}

void TApplicationCorva::CreerInformationApplication(IPtr<IInterface>& AInformationApplication) {
  AInformationApplication = nullptr;
}

void TApplicationCorva::AfficherMessage(const UString&, const UString& AMessage) {
  std::string LLigne = VersUtf8(AMessage) + "\n";
  std::fputs(LLigne.c_str(), stderr);
  std::fflush(stderr);
}

bool TApplicationCorva::LancementInterdit() {
  return false;
}

int TApplicationCorva::Run() {
  if (LancementInterdit()) return EXIT_SUCCESS;
  FCodeSortie = EXIT_SUCCESS;
  bool LInitialise = false;
  try {
    bool LDemarre = false;
    try {
      Initialiser();
      LInitialise = true;
      Demarrer();
      LDemarre = true;
    } catch (...) {
      ErreurDemarrage(std::current_exception());
      FBoucle->Quitter();
    }
    if (LDemarre) BouclePrincipale();
  } catch (...) {
    ErreurFatale(std::current_exception());
  }
  // Each clean-up step runs even when the one before it failed.
  if (LInitialise) {
    try {
      Arreter();
    } catch (...) {
      ErreurFatale(std::current_exception());
    }
  }
  try {
    Finaliser();
  } catch (...) {
    ErreurFatale(std::current_exception());
  }
  return FCodeSortie;
}

void TApplicationCorva::ErreurDemarrage(std::exception_ptr AErreur) {
  if (Signaler(AErreur, true)) FCodeSortie = EXIT_FAILURE;
}

void TApplicationCorva::ErreurFatale(std::exception_ptr AErreur) {
  if (Signaler(AErreur, false)) FCodeSortie = EXIT_FAILURE;
}

void TApplicationCorva::Initialiser() {
  if (FProfondeurInitialisation++ == 0) InstallerCrochets();
  IPtr<IInterface> LInformation;
  CreerInformationApplication(LInformation);
  if (LInformation)
    TSingletonDictionnaireExtensions::AjouterExtension(GUIDInformationApplication, LInformation);
}

void TApplicationCorva::InstallerCrochets() {
  FSurInactivitePrecedent =
      FBoucle->SetSurInactivite([this](bool& AFini) { SurInactivite(AFini); });
  FBoucle->SetSurQuitter([this] { SurMessageQuitter(); });
  // The end of the user's session hangs up the terminal: that must not end the process.
  auto LAction = std::make_unique<TActionFinSession>();
  struct sigaction LIgnorer {};
  LIgnorer.sa_handler = SIG_IGN;
  sigemptyset(&LIgnorer.sa_mask);
  ::sigaction(SIGHUP, &LIgnorer, &LAction->Precedente);
  FActionFinSession = std::move(LAction);
  FCrochetsInstalles = true;
  FBoucle->EcouterSignauxArret(true);
}

void TApplicationCorva::RetirerCrochets() {
  FCrochetsInstalles = false;
  // The previous idle handler is not put back.
  FBoucle->SetSurInactivite({});
  FSurInactivitePrecedent = nullptr;
  FBoucle->SetSurQuitter({});
  if (FActionFinSession) {
    ::sigaction(SIGHUP, &FActionFinSession->Precedente, nullptr);
    FActionFinSession.reset();
  }
  FBoucle->EcouterSignauxArret(false);
}

void TApplicationCorva::SurInactivite(bool& AFini) {
  if (!FCrochetInactiviteActif) return;
  if (FSurInactivitePrecedent) FSurInactivitePrecedent(AFini);
  bool LServicesFinis = TServicesApplication::Invoquer(dsiIdle);
  AFini = AFini && LServicesFinis;
}

void TApplicationCorva::Demarrer() {}

void TApplicationCorva::BouclePrincipale() {
  FEnCours = true;
  struct TFin {
    bool& EnCours;
    ~TFin() { EnCours = false; }
  } LFin{FEnCours};
  ExecuterTours();
  TServicesApplication::Invoquer(dsiBouclePrincApp);
}

void TApplicationCorva::ExecuterTours() {
  while (!FBoucle->EstTermine()) {
    try {
      if (FBoucle->FileVide()) TServicesApplication::Invoquer(dsiBouclePrincApp);
      FBoucle->TraiterUnMessage();
    } catch (...) {
      Signaler(std::current_exception(), false);
    }
  }
}

void TApplicationCorva::SurMessageQuitter() {}

void TApplicationCorva::Arreter() {
  TServicesApplication::Arreter();
}

void TApplicationCorva::Finaliser() {
  TSingletonDictionnaireExtensions::SupprimerExtension(GUIDInformationApplication);
  if (--FProfondeurInitialisation != 0) return;
  try {
    InvocateurFermeture(FGestionnaireEvenements)->GetInvocateur()();
  } catch (...) {
    if (FCrochetsInstalles) RetirerCrochets();
    throw;
  }
  if (FCrochetsInstalles) RetirerCrochets();
}

// ---------------------------------------------------------------------------

namespace {
TApplicationCorva* GApplication = nullptr;
// Never destroyed by the exit handlers: the finalisation list may run after
// the static destructors of this unit (their order follows the link order),
// and it alone releases the application.
IPtr<IInterface>& AppCorvaReferenceApplication() {
  static auto* LReference = new IPtr<IInterface>();
  return *LReference;
}
}  // namespace

void TInstanceApplicationCorva::EnregistrerInstance(TApplicationCorva* AApplication) {
  if (GApplication || !AApplication) return;
  GApplication = AApplication;
  AppCorvaReferenceApplication() = IPtr<IInterface>(AApplication);
  InscrirePourFinalisation(&TInstanceApplicationCorva::Finaliser);
}

TApplicationCorva* TInstanceApplicationCorva::Instance() {
  return GApplication;
}

void TInstanceApplicationCorva::Finaliser() {
  TApplicationCorva* LApplication = std::exchange(GApplication, nullptr);
  IPtr<IInterface> LReference = std::move(AppCorvaReferenceApplication());
  if (!LApplication) return;
  // Freed when LReference goes unless someone else still holds it, then at
  // its last release, whether it was created counted or not.
  LApplication->Detruire();
}

TApplicationCorva& ApplicationCorva() {
  if (!GApplication) throw Exception(Charger(RS_ApplicationNonInitialisee));
  return *GApplication;
}

UString GetRepertoireTemporaire() {
  TApplicationCorva& LApplication = ApplicationCorva();
  std::string LChemin = VersUtf8(RepertoireTemporairePrive());
  for (const UString& LNiveau :
       {UString(u"Corvalis"), LApplication.NomApplication() + u"-" + TexteVersionApplication() +
                                  u"-" + LApplication.ClassName()}) {
    LChemin += '/';
    LChemin += VersUtf8(LNiveau);
    CreerDossierPrive(LChemin);
  }
  return DepuisUtf8(LChemin) + u"/";
}

IPtr<IInvocateurMultipleFermetureApplication> GetNotifFermetureApplication() {
  return InvocateurFermeture(ApplicationCorva().GestionnaireEvenements());
}

}  // namespace tessaron

// Application life cycle: the phases of Run and its failures, the idle
// services under nested pumping, stop signals (in forked children), the
// process-wide application and its temporary folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {
namespace {

// The journal hook is a bare function pointer with no context, so JournalEssai reaches the current
// test's list through this pointer. It is null between tests, and errors that arrive then are
// dropped.
std::vector<UString>* GErreurs = nullptr;
void JournalEssai(const UString& ANomClasse, const UString& AMessage) {
  if (GErreurs) GErreurs->push_back(ANomClasse + u": " + AMessage);
}

// Each override records its phase before doing anything else, so a phase that raises still shows
// in the list. The Pendant hooks of Initialiser, Arreter and Finaliser run after the inherited
// work: an exception from one of them strikes when that work is already done.
class TAppEssai : public TApplicationCorva {
 public:
  TS_CLASSE(TAppEssai, TApplicationCorva)
  TAppEssai(bool ALiberer, std::vector<std::string>& APhases)
      : TApplicationCorva(ALiberer), FPhases(APhases) {}

  bool Interdit = false;
  // Demarrer asks the loop to quit before it has begun, so that Run ends by itself. A test that
  // leaves it false must end the loop some other way.
  bool QuitterAuDemarrage = true;
  IPtr<IInterface> Information;
  std::function<void()> PendantInitialiser, PendantDemarrer, PendantArreter, PendantFinaliser;

  bool LancementInterdit() override { return Interdit; }
  void CreerInformationApplication(IPtr<IInterface>& AInformation) override {
    AInformation = Information;
  }
  void Initialiser() override {
    FPhases.push_back("Initialiser");
    TApplicationCorva::Initialiser();
    if (PendantInitialiser) PendantInitialiser();
  }
  void Demarrer() override {
    FPhases.push_back("Demarrer");
    // The hook comes before Quitter, so a message it posts is queued ahead of the request to quit
    // and is still handled.
    if (PendantDemarrer) PendantDemarrer();
    if (QuitterAuDemarrage) Boucle().Quitter();
  }
  void BouclePrincipale() override {
    FPhases.push_back("Boucle");
    TApplicationCorva::BouclePrincipale();
  }
  void SurMessageQuitter() override { FPhases.push_back("Quitter"); }
  void Arreter() override {
    FPhases.push_back("Arreter");
    TApplicationCorva::Arreter();
    if (PendantArreter) PendantArreter();
  }
  void Finaliser() override {
    FPhases.push_back("Finaliser");
    TApplicationCorva::Finaliser();
    if (PendantFinaliser) PendantFinaliser();
  }

 private:
  // A reference to the caller's list, which must outlive the application.
  std::vector<std::string>& FPhases;
};

// A service whose action is a function of the test. The non-reentrant base supplies the guard that
// the nested pumping test checks; the result of the action is the result of the pass, false asking
// for another one at once.
class TServiceEssai : public TServiceCorvaNonReentrant {
 public:
  TS_CLASSE(TServiceEssai, TServiceCorvaNonReentrant)
  TServiceEssai(bool ALiberer, std::function<bool()> AAction)
      : TServiceCorvaNonReentrant(ALiberer), FAction(std::move(AAction)) {}
  bool Invoquer() override { return FAction(); }

 private:
  // The actions mostly capture locals of the test by reference, so a service must not be invoked
  // once its test body has ended.
  std::function<bool()> FAction;
};

IPtr<IServiceCorva> Service(std::function<bool()> AAction) {
  return Nouveau<TServiceEssai>(true, std::move(AAction));
}

class Application : public ::testing::Test {
 protected:
  void SetUp() override {
    GErreurs = &FErreurs;
    // The previous journal is kept so that TearDown can put it back.
    FJournalPrecedent = InstallerJournalErreursApplication(&JournalEssai);
    TServicesApplication::Finaliser();
    // The application takes its name from this path without the extension: "Tessaron.exe" gives
    // "Tessaron", which the tests of the name and of the temporary folder expect.
    TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron.exe"});
  }
  void TearDown() override {
    // The journal is put back before GErreurs is cleared and before FErreurs is destroyed, so no
    // error can be written to a dead list.
    InstallerJournalErreursApplication(FJournalPrecedent);
    GErreurs = nullptr;
    TServicesApplication::Finaliser();
  }

  TBoucleMessages FBoucle;  // created before the application, which takes it
  std::vector<UString> FErreurs;
  std::vector<std::string> FPhases;
  TJournalErreursApplication FJournalPrecedent = nullptr;
};

using TPhases = std::vector<std::string>;
const TPhases PhasesCompletes{"Initialiser", "Demarrer", "Boucle",
                              "Quitter",     "Arreter",  "Finaliser"};
// When Demarrer raises, neither the loop nor SurMessageQuitter runs, but Arreter does. When
// Initialiser raises, Arreter is left out as well and only Finaliser follows.
const TPhases SansBoucle{"Initialiser", "Demarrer", "Arreter", "Finaliser"};

// Each row sets its hooks on a new application, then gives the phases, the exit code and the
// journal lines expected of Run.
TEST_F(Application, RunEnchaineLesPhasesEtSignaleLesEchecs) {
  struct TCas {
    const char* Nom;
    std::function<void(TAppEssai&)> Preparer;
    TPhases Phases;
    int Code;
    std::vector<UString> Erreurs;
  };
  // Returns a hook that raises later. Capturing the bare pointer is enough because the messages
  // are string literals, which live as long as the program.
  auto LEchec = [](const char16_t* AMessage) { return [AMessage] { throw EListError(AMessage); }; };
  // Two kinds of exception count as no failure: EAbort, and one whose message is empty. Both cut
  // the phases short, yet leave EXIT_SUCCESS and an empty journal. A standard exception is
  // journalled under its C++ type name.
  const TCas LCas[] = {
      {"sans échec", [](TAppEssai&) {}, PhasesCompletes, EXIT_SUCCESS, {}},
      {"lancement interdit", [](TAppEssai& a) { a.Interdit = true; }, {}, EXIT_SUCCESS, {}},
      {"Initialiser échoue",
       [&](TAppEssai& a) { a.PendantInitialiser = LEchec(u"init"); },
       {"Initialiser", "Finaliser"},
       EXIT_FAILURE,
       {u"EListError: init"}},
      {"abandon dans Initialiser",
       [](TAppEssai& a) { a.PendantInitialiser = [] { throw EAbort(u"abandon"); }; },
       {"Initialiser", "Finaliser"},
       EXIT_SUCCESS,
       {}},
      {"Demarrer échoue",
       [&](TAppEssai& a) { a.PendantDemarrer = LEchec(u"démarrage"); },
       SansBoucle,
       EXIT_FAILURE,
       {u"EListError: démarrage"}},
      {"Demarrer échoue sans message",
       [&](TAppEssai& a) { a.PendantDemarrer = LEchec(u""); },
       SansBoucle,
       EXIT_SUCCESS,
       {}},
      {"abandon dans Demarrer",
       [](TAppEssai& a) { a.PendantDemarrer = [] { throw EAbort(u"abandon"); }; },
       SansBoucle,
       EXIT_SUCCESS,
       {}},
      {"exception standard dans Demarrer",
       [](TAppEssai& a) { a.PendantDemarrer = [] { throw std::runtime_error("std"); }; },
       SansBoucle,
       EXIT_FAILURE,
       {u"std::runtime_error: std"}},
      {"un tour de boucle échoue",
       [](TAppEssai& a) {
         // The exception is raised inside a turn of the loop, which journals it and goes on: the
         // phases are complete and the exit code stays EXIT_SUCCESS.
         a.PendantDemarrer = [&a] { a.Boucle().Poster([] { throw EListError(u"tour"); }); };
       },
       PhasesCompletes,
       EXIT_SUCCESS,
       {u"EListError: tour"}},
      {"une exception sort de la boucle",
       [](TAppEssai& a) {
         // Raises only once the loop is marked as ended, so the exception leaves the loop instead
         // of being absorbed by a turn. Run then returns EXIT_FAILURE, but Quitter, Arreter and
         // Finaliser still follow.
         TServicesApplication::Ajouter(Service([&a]() -> bool {
                                         if (a.Boucle().EstTermine()) throw EListError(u"fin");
                                         return true;
                                       }),
                                       dsiBouclePrincApp, psiIndifferent, true);
       },
       PhasesCompletes,
       EXIT_FAILURE,
       {u"EListError: fin"}},
      {"Arreter échoue, Finaliser passe quand même",
       [&](TAppEssai& a) { a.PendantArreter = LEchec(u"arrêt"); },
       PhasesCompletes,
       EXIT_FAILURE,
       {u"EListError: arrêt"}},
      {"Finaliser échoue",
       [&](TAppEssai& a) { a.PendantFinaliser = LEchec(u"final"); },
       PhasesCompletes,
       EXIT_FAILURE,
       {u"EListError: final"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TBoucleMessages LBoucle;  // a fresh main loop for each run
    // The lists belong to the fixture and are shared by the rows; without clearing, a row would be
    // compared with the results of those before it.
    FPhases.clear();
    FErreurs.clear();
    // Drops the service a previous row registered: it refers to that row's application, already
    // destroyed, and would raise again here.
    TServicesApplication::Finaliser();
    auto a = Nouveau<TAppEssai>(true, FPhases);
    c.Preparer(*a);
    EXPECT_EQ(a->Run(), c.Code);
    EXPECT_EQ(FPhases, c.Phases);
    EXPECT_EQ(FErreurs, c.Erreurs);
    // Everything the first Initialiser installed is gone.
    EXPECT_EQ(a->ProfondeurInitialisation(), 0);
    EXPECT_FALSE(LBoucle.EcouteSignauxArret());
    // The setter's result tells whether an idle hook was still in place; the call also leaves the
    // loop without one.
    EXPECT_FALSE(LBoucle.SetSurInactivite({}));
    EXPECT_FALSE(a->EstEnCours());
  }
}

TEST_F(Application, LInformationApplicationEstEnregistreeLeTempsDuRun) {
  constexpr TGUID LGuid = TGUID::Depuis("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
  auto a = Nouveau<TAppEssai>(true, FPhases);
  // A second application serves merely as an object with an interface to publish. It is never run,
  // so it adds nothing to FPhases.
  a->Information = Nouveau<TAppEssai>(true, FPhases);
  bool LPresente = false;
  a->PendantDemarrer = [&] {
    // The look-up is made from Demarrer because the extension exists only during Run. LPresente
    // also proves that the hook was called.
    LPresente = TSingletonDictionnaireExtensions::GetExtension(LGuid) == a->Information;
    EXPECT_TRUE(a->EstEnCours() == false);
  };
  EXPECT_EQ(a->Run(), EXIT_SUCCESS);
  EXPECT_TRUE(LPresente);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(LGuid));
}

// Expected order of one turn: N enters, the nested pass runs P and D, N leaves, then the outer
// pass goes on with its own P and D.
TEST_F(Application, LesServicesInactifsGardentDeclencheurPrioriteEtGardeSousPompageImbrique) {
  // N (dsiIdle, first) pumps the loop from inside its invocation: the nested
  // idle pass skips N (guard) but runs P and D in priority order; the
  // dsiBouclePrincApp service B never runs on an idle pass.
  auto a = Nouveau<TAppEssai>(true, FPhases);
  std::vector<std::string> LOrdre;
  // Only the outermost call of N pumps the loop. If the guard failed, the nested call would add a
  // second "N+" to the order instead of recursing without end.
  int LProfondeur = 0;
  auto N = Service([&] {
    LOrdre.push_back("N+");
    if (LProfondeur++ == 0) {
      // Handling messages until the posted one has run empties the queue, so that the next call
      // finds it empty and makes an idle pass.
      bool LRecu = false;
      a->Boucle().Poster([&] { LRecu = true; });
      while (!LRecu) a->Boucle().TraiterUnMessage();
      a->Boucle().TraiterUnMessage();  // nested idle pass
    }
    --LProfondeur;
    LOrdre.push_back("N-");
    return true;
  });
  auto P = Service([&] {
    LOrdre.push_back("P");
    return true;
  });
  auto D = Service([&] {
    LOrdre.push_back("D");
    return false;  // another pass at once: the loop never sleeps in this test
  });
  auto B = Service([&] {
    LOrdre.push_back("B");
    return true;
  });
  // Registered in the reverse of the expected order, so the result can only come from the
  // priorities. B has the first priority too, but under another trigger.
  TServicesApplication::Ajouter(D, dsiIdle, psiEnDernier, true);
  TServicesApplication::Ajouter(P, dsiIdle, psiIndifferent, true);
  TServicesApplication::Ajouter(N, dsiIdle, psiEnPremier, true);
  TServicesApplication::Ajouter(B, dsiBouclePrincApp, psiEnPremier, true);

  // Called directly, without Run, so the test itself must balance it with Finaliser.
  a->Initialiser();  // installs the idle hook
  a->Boucle().TraiterUnMessage();
  EXPECT_EQ(LOrdre, (std::vector<std::string>{"N+", "P", "D", "N-", "P", "D"}));
  LOrdre.clear();
  a->Boucle().TraiterUnMessage();  // N's guard was left: it runs again
  EXPECT_EQ(LOrdre, (std::vector<std::string>{"N+", "P", "D", "N-", "P", "D"}));
  LOrdre.clear();
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(LOrdre, (std::vector<std::string>{"B"}));
  a->Finaliser();
  EXPECT_EQ(a->ProfondeurInitialisation(), 0);
}

TEST_F(Application, LeCrochetInactifNeTourneQueSIlEstActif) {
  // Gives the test access to the protected switch of the idle hook.
  class TAppSansCrochet : public TAppEssai {
   public:
    using TAppEssai::TAppEssai;
    void Couper() { FCrochetInactiviteActif = false; }
  };
  auto a = Nouveau<TAppSansCrochet>(true, FPhases);
  int LAppels = 0;
  TServicesApplication::Ajouter(Service([&] {
                                  ++LAppels;
                                  return false;
                                }),
                                dsiIdle, psiIndifferent, true);
  a->Initialiser();
  a->Boucle().TraiterUnMessage();
  EXPECT_EQ(LAppels, 1);
  // Switched off after Initialiser has installed the hook: the switch must be read at each idle
  // turn, not only at installation.
  a->Couper();
  auto LTimer = a->Boucle().CreerTimer(1, {});  // ends the sleep of the idle turn below
  a->Boucle().TraiterUnMessage();
  a->Boucle().LibererTimer(LTimer);
  EXPECT_EQ(LAppels, 1);
  a->Finaliser();
}

// Writes one unbuffered byte, which the parent can read at once; the result is deliberately
// ignored.
void Ecrire(int AFd, char c) {
  (void)!::write(AFd, &c, 1);
}

// The child reports its progress through a pipe, one letter a step, since its memory and its test
// expectations are out of the parent's sight.
TEST_F(Application, SigtermArreteLaBoucleDansLOrdreEtSighupEstIgnore) {
  int LTube[2];
  ASSERT_EQ(::pipe(LTube), 0);
  pid_t LPid = ::fork();
  if (LPid == 0) {
    ::close(LTube[0]);
    // Stays 99 when an exception escapes, a code distinct from both EXIT_SUCCESS and EXIT_FAILURE.
    int LCode = 99;
    try {
      TBoucleMessages LBoucle;  // the child's own main loop
      std::vector<std::string> LPhases;
      auto a = Nouveau<TAppEssai>(true, LPhases);
      a->QuitterAuDemarrage = false;
      auto LActif = Service([] { return true; });
      TServicesApplication::Ajouter(LActif, dsiIdle, psiIndifferent, true);
      // Sent from Demarrer, hence after Initialiser has set up the handling of signals. The parent
      // waits for this letter: a SIGTERM sent earlier could kill the child by its default action.
      a->PendantDemarrer = [&] { Ecrire(LTube[1], 'P'); };
      // Runs after the inherited Arreter: "A" means that the service was already inactive, "a"
      // that it was still active.
      a->PendantArreter = [&] { Ecrire(LTube[1], LActif->GetServiceActif() ? 'a' : 'A'); };
      a->PendantFinaliser = [&] { Ecrire(LTube[1], 'F'); };
      LCode = a->Run();
    } catch (...) {
    }
    ::_exit(LCode);
  }
  ::close(LTube[1]);
  // The parent has closed its own writing end, otherwise the reads below would never meet the end
  // of the pipe after the child exits.
  std::string LRecu;
  char c;
  ASSERT_EQ(::read(LTube[0], &c, 1), 1);
  LRecu += c;
  ::kill(LPid, SIGHUP);  // the end of the session: ignored
  ::kill(LPid, SIGTERM);
  while (::read(LTube[0], &c, 1) == 1) LRecu += c;
  ::close(LTube[0]);
  int LStatut = 0;
  ::waitpid(LPid, &LStatut, 0);
  EXPECT_EQ(LRecu, "PAF");  // started, stopped with services deactivated, finalised
  ASSERT_TRUE(WIFEXITED(LStatut)) << "killed by signal " << WTERMSIG(LStatut);
  EXPECT_EQ(WEXITSTATUS(LStatut), EXIT_SUCCESS);
}

TEST_F(Application, LaPremiereApplicationEnregistreeGagne) {
  // EXPECT_THROW checks only the type, so the inner handler checks the message and raises the
  // exception again.
  EXPECT_THROW(
      {
        try {
          ApplicationCorva();
        } catch (const Exception& e) {
          EXPECT_EQ(e.Message(), u"Corvalis : Application non initialisée");
          throw;
        }
      },
      Exception);
  std::vector<std::string> LPhases2;
  // These interface references keep both applications alive while they are used through plain
  // pointers.
  IPtr<IInterface> LPremiere = Nouveau<TAppEssai>(true, FPhases),
                   LSeconde = Nouveau<TAppEssai>(true, LPhases2);
  auto* LPremiereApp = dynamic_cast<TApplicationCorva*>(LPremiere.get());
  TInstanceApplicationCorva::EnregistrerInstance(LPremiereApp);
  // The second registration is ignored without an error and the first instance stays.
  TInstanceApplicationCorva::EnregistrerInstance(dynamic_cast<TApplicationCorva*>(LSeconde.get()));
  EXPECT_EQ(&ApplicationCorva(), LPremiereApp);
  EXPECT_EQ(LPremiereApp->NomApplication(), u"Tessaron");
  // The instance is process-wide and must be withdrawn here, or later tests would find it still
  // registered.
  TInstanceApplicationCorva::Finaliser();
  EXPECT_EQ(TInstanceApplicationCorva::Instance(), nullptr);
}

TEST_F(Application, LaFermetureEstDiffuseeUneFoisParLeDernierFinaliser) {
  IPtr<IInterface> LReference = Nouveau<TAppEssai>(true, FPhases);
  auto* a = dynamic_cast<TAppEssai*>(LReference.get());
  TInstanceApplicationCorva::EnregistrerInstance(a);
  struct TAbonne {
    int Appels = 0;
    bool Lever = false;
    void Sur() {
      ++Appels;
      if (Lever) throw EListError(u"fermeture");
    }
  } LAbonne;
  GetNotifFermetureApplication()->Abonner(PtrMethode<&TAbonne::Sur>(&LAbonne));

  // Two calls bring the depth to 2. The first Finaliser lowers it to 1 and notifies nobody; the
  // second reaches 0 and notifies once.
  a->Initialiser();
  a->Initialiser();
  a->Finaliser();
  EXPECT_EQ(LAbonne.Appels, 0);
  a->Finaliser();
  EXPECT_EQ(LAbonne.Appels, 1);

  // A subscriber that raises: the hooks are removed all the same.
  LAbonne.Lever = true;
  a->Initialiser();
  // The subscriber's exception reaches the caller, but only after the depth is back to 0 and the
  // loop has lost its signal handling and idle hook.
  EXPECT_THROW(a->Finaliser(), EListError);
  EXPECT_EQ(LAbonne.Appels, 2);
  EXPECT_EQ(a->ProfondeurInitialisation(), 0);
  EXPECT_FALSE(FBoucle.EcouteSignauxArret());
  EXPECT_FALSE(FBoucle.SetSurInactivite({}));
  TInstanceApplicationCorva::Finaliser();
}

TEST_F(Application, LeRepertoireTemporaireEstPriveEtPropreALApplication) {
  IPtr<IInterface> LReference = Nouveau<TAppEssai>(true, FPhases);
  TInstanceApplicationCorva::EnregistrerInstance(
      dynamic_cast<TApplicationCorva*>(LReference.get()));
  std::string LPrive = VersUtf8(RepertoireTemporairePrive());
  UString LDossier = GetRepertoireTemporaire();
  // The last level joins the application's name and its class name with "--", so two application
  // classes of one program have separate folders.
  EXPECT_EQ(VersUtf8(LDossier), LPrive + "/Corvalis/Tessaron--TAppEssai/");
  for (const std::string& d : {LPrive + "/Corvalis", LPrive + "/Corvalis/Tessaron--TAppEssai"}) {
    struct stat s;
    // lstat does not follow links, so a link to a folder would fail the S_ISDIR check.
    ASSERT_EQ(::lstat(d.c_str(), &s), 0) << d;
    EXPECT_TRUE(S_ISDIR(s.st_mode));
    EXPECT_EQ(s.st_mode & 0777, 0700u) << d;
  }
  EXPECT_EQ(GetRepertoireTemporaire(), LDossier);  // already there
  TInstanceApplicationCorva::Finaliser();
}

TEST_F(Application, UnNiveauQuiEstUnLienEstRefuse) {
  // Another program name gives another last level, "Lien--TAppEssai", so this test does not touch
  // the folder of the previous one.
  TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Lien"});
  IPtr<IInterface> LReference = Nouveau<TAppEssai>(true, FPhases);
  TInstanceApplicationCorva::EnregistrerInstance(
      dynamic_cast<TApplicationCorva*>(LReference.get()));
  std::string LCorvalis = VersUtf8(RepertoireTemporairePrive()) + "/Corvalis";
  ::mkdir(LCorvalis.c_str(), 0700);
  std::string LLien = LCorvalis + "/Lien--TAppEssai";
  ::unlink(LLien.c_str());
  // The target is an existing folder, so the refusal below comes from the link itself and not from
  // a missing target. Any link left at this path was removed just before, since symlink fails on
  // an existing name.
  ASSERT_EQ(::symlink("/tmp", LLien.c_str()), 0);
  EXPECT_THROW(GetRepertoireTemporaire(), EOSError);
  ::unlink(LLien.c_str());
  TInstanceApplicationCorva::Finaliser();
}

}  // namespace
}  // namespace tessaron

// The deferred-action queue: one action per idle pass in queueing order, a
// head not ready that blocks without spinning, raising actions, the menu
// registry and the notify event's sender.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "essais/HorlogeEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/application/ServiceCorva.h"
#include "service/application/TraitementDiffere.h"

namespace tessaron {
namespace test_traitement_differe {
namespace {

using namespace std::chrono_literals;

class TActionEssai : public TTraitementDiffere {
 public:
  TS_CLASSE(TActionEssai, TTraitementDiffere)
  TActionEssai(std::string ANom, std::vector<std::string>& AJournal)
      : FNom(std::move(ANom)), FJournal(AJournal) {}
  bool Prete = true;
  int Demandes = 0;
  bool Lever = false;
  bool PeutEtreExecute() override {
    ++Demandes;
    return Prete;
  }
  bool Executer() override {
    FJournal.push_back(FNom);
    if (Lever) throw EListError(u"échec de l'action");
    return true;
  }

 private:
  std::string FNom;
  std::vector<std::string>& FJournal;
};

class TItemEssai : public TObjetInterfacable, public virtual IItemMenuDiffere {
 public:
  TS_CLASSE(TItemEssai, TObjetInterfacable)
  TS_INTERFACES(IItemMenuDiffere)
  TItemEssai(UString ANom, std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), FNom(std::move(ANom)), FJournal(AJournal) {}
  bool EstActif = true, AvecClic = true, Lever = false;
  std::vector<IPtr<IItemMenuDiffere>> Items;
  IInterface* DernierEmetteur = nullptr;  // not held: the item is its own default sender
  UString NomComposant() override { return FNom; }
  bool Actif() override { return EstActif; }
  bool AvecGestionnaireClic() override { return AvecClic; }
  void Cliquer(const IPtr<IInterface>& AEmetteur) override {
    DernierEmetteur = AEmetteur.get();
    if (FJournal) FJournal->push_back(VersUtf8(FNom));
    if (Lever) throw EListError(u"clic");
  }
  std::vector<IPtr<IItemMenuDiffere>> SousItems() override { return Items; }

 private:
  UString FNom;
  std::vector<std::string>* FJournal;
};

class TObjetSuivi : public TObjetInterfacable {
 public:
  TS_CLASSE(TObjetSuivi, TObjetInterfacable)
  explicit TObjetSuivi(bool& ALibere) : TObjetInterfacable(true), FLibere(ALibere) {}
  ~TObjetSuivi() override { FLibere = true; }

 private:
  bool& FLibere;
};

// A queue whose idle service is the only one registered, a loop on a test
// clock whose idle handler runs the services as the application does.
class TraitementDiffere : public ::testing::Test {
 protected:
  void SetUp() override {
    TServicesApplication::Finaliser();
    FFile = Nouveau<TGestionTraitementDiffere>();
    FBoucle.SetSurInactivite([this](bool& AFini) {
      ++FPasses;
      AFini = AFini && TServicesApplication::Invoquer(dsiIdle);
    });
  }
  void TearDown() override {
    FFile = nullptr;
    TServicesApplication::Finaliser();
  }
  IPtr<TActionEssai> Action(std::string ANom) {
    auto a = Nouveau<TActionEssai>(std::move(ANom), FJournal);
    FFile->Differer(IPtr<ITraitementDiffere>(a));
    return a;
  }
  // One idle pass, as the loop makes when nothing waits.
  bool Passe() { return TServicesApplication::Invoquer(dsiIdle); }

  essai::THorlogeEssai FHorloge;
  TSubstitutionHorloge FSubstitution{FHorloge};
  TBoucleMessages FBoucle;
  IPtr<TGestionTraitementDiffere> FFile;
  std::vector<std::string> FJournal;
  int FPasses = 0;
};

TEST_F(TraitementDiffere, TroisActionsEnTroisPassesDansLOrdre) {
  Action("a");
  Action("b");
  Action("c");
  EXPECT_TRUE(FFile->TraitementsEnAttente());
  EXPECT_FALSE(Passe());  // work remains: another pass at once
  EXPECT_EQ(FJournal, (std::vector<std::string>{"a"}));
  EXPECT_FALSE(Passe());
  EXPECT_TRUE(Passe());  // the last one empties the queue
  EXPECT_EQ(FJournal, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(FFile->TraitementsEnAttente());
  EXPECT_TRUE(Passe());
  EXPECT_EQ(FJournal.size(), 3u);
}

TEST_F(TraitementDiffere, UneTeteNonPreteBloqueLesSuivantesEtSignaleDuTravail) {
  auto a = Action("a");
  Action("b");
  a->Prete = false;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(FFile->ExecuterPremierTraitement());
    EXPECT_TRUE(FFile->TeteEnAttente());
    EXPECT_TRUE(FFile->TraitementsEnAttente());
  }
  EXPECT_TRUE(FJournal.empty());  // "b" was never looked at
  a->Prete = true;
  EXPECT_FALSE(FFile->ExecuterPremierTraitement());
  EXPECT_TRUE(FFile->ExecuterPremierTraitement());
  EXPECT_EQ(FJournal, (std::vector<std::string>{"a", "b"}));
}

// A head not ready lets the loop sleep until the wake-up timer: one pass per
// tick, never a spin; once ready it runs on the next pass.
TEST_F(TraitementDiffere, UneTeteNonPreteCouteUnePasseParTopSansBoucler) {
  auto a = Action("a");
  a->Prete = false;
  constexpr int KPasses = 4;
  // Each idle pass sleeps towards the next tick, which this thread brings;
  // when the loop does not sleep it fails the test and wakes it all the same.
  std::thread LTemps([&] {
    for (size_t n = 1; n <= KPasses; ++n) {
      if (!FHorloge.AttendreSommeil(n)) {
        ADD_FAILURE() << "the loop does not sleep";
        FBoucle.Poster([] {});
        continue;
      }
      EXPECT_EQ(
          FHorloge.ProchaineEcheance(),
          FHorloge.Maintenant() + std::chrono::milliseconds(KIntervalleReveilTraitementDiffere));
      FHorloge.Avancer(std::chrono::milliseconds(KIntervalleReveilTraitementDiffere));
    }
  });
  // Each turn: a tick message, or an idle pass that sleeps.
  while (a->Demandes < KPasses) FBoucle.TraiterUnMessage();
  LTemps.join();
  EXPECT_EQ(FHorloge.Sommeils(), static_cast<size_t>(KPasses));
  EXPECT_EQ(a->Demandes, KPasses);
  EXPECT_TRUE(FJournal.empty());
  a->Prete = true;
  while (FBoucle.TraiterMessage()) {
  }
  // Nothing waits: the idle pass runs "a"; the queue empty, the wake-up timer
  // is gone and the loop sleeps without deadline.
  std::thread LReveil([&] {
    if (FHorloge.AttendreSommeil(KPasses + 1)) {
      EXPECT_EQ(FHorloge.ProchaineEcheance(), KInstantJamais);
    } else {
      ADD_FAILURE() << "the loop does not sleep";
    }
    FBoucle.Poster([] {});
  });
  FBoucle.TraiterUnMessage();
  LReveil.join();
  EXPECT_EQ(FJournal, (std::vector<std::string>{"a"}));
}

// The exception goes on to the loop's own handling; the action is gone and
// the queue goes on with the next one.
TEST_F(TraitementDiffere, UneActionQuiLeveAtteintLaBoucleEtNEstPasRejouee) {
  auto a = Action("a");
  Action("b");
  a->Lever = true;
  EXPECT_THROW(FBoucle.TraiterUnMessage(), EListError);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(FFile->Service()->GetServiceActif());
  EXPECT_TRUE(Passe());
  EXPECT_EQ(FJournal, (std::vector<std::string>{"a", "b"}));
}

// An action that pumps the loop finds the service's guard taken: nested
// idle passes run nothing.
TEST_F(TraitementDiffere, UnePasseImbriqueeNExecuteRien) {
  std::vector<std::string> LImbriques;
  FFile->DiffererCallback([&] {
    Passe();
    LImbriques = FJournal;
  });
  Action("b");
  Passe();
  EXPECT_TRUE(LImbriques.empty());
  Passe();
  EXPECT_EQ(FJournal, (std::vector<std::string>{"b"}));
}

TEST_F(TraitementDiffere, LaFileLibereSansLesExecuterLesActionsRestantes) {
  Action("a");
  FFile = nullptr;
  EXPECT_TRUE(Passe());  // the service left with its queue
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(TraitementDiffere, ClicMenuRefuseSansRienDifferer) {
  auto LInactif = Nouveau<TItemEssai>(u"inactif", &FJournal);
  LInactif->EstActif = false;
  auto LSansClic = Nouveau<TItemEssai>(u"sansclic", &FJournal);
  LSansClic->AvecClic = false;
  auto LQuiLeve = Nouveau<TItemEssai>(u"leve", &FJournal);
  LQuiLeve->Lever = true;
  for (auto& i : {LInactif, LSansClic, LQuiLeve})
    FFile->EnregistrerItemMenu(IPtr<IItemMenuDiffere>(i));
  struct TCas {
    const char16_t* Nom;
    bool Immediat;
  } LCas[] = {{u"inactif", false},
              {u"sansclic", false},
              {u"inconnu", false},
              {u"Inactif", false},
              {u"leve", true}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    EXPECT_FALSE(FFile->DiffererClicMenu(c.Nom, nullptr, c.Immediat));
    EXPECT_FALSE(FFile->TraitementsEnAttente());
  }
  EXPECT_EQ(FJournal, (std::vector<std::string>{"leve"}));  // only the immediate click ran
}

TEST_F(TraitementDiffere, ClicMenuDiffereAvecLItemCommeEmetteurParDefaut) {
  auto i = Nouveau<TItemEssai>(u"Fichier", &FJournal);
  FFile->EnregistrerItemMenu(IPtr<IItemMenuDiffere>(i));
  EXPECT_THROW(
      FFile->EnregistrerItemMenu(IPtr<IItemMenuDiffere>(Nouveau<TItemEssai>(u"Fichier", nullptr))),
      EListError);
  EXPECT_TRUE(FFile->DiffererClicMenu(u"Fichier", nullptr, false));
  EXPECT_TRUE(FJournal.empty());  // queued, not run
  Passe();
  EXPECT_EQ(FJournal, (std::vector<std::string>{"Fichier"}));
  EXPECT_EQ(i->DernierEmetteur, static_cast<IInterface*>(static_cast<IItemMenuDiffere*>(i.get())));
}

TEST_F(TraitementDiffere, UnMenuAvecUnNomEnDoubleSauteLaFinDeSonSousMenu) {
  // racine: A (A1, A2), B (B1, A1, B3), C
  auto It = [](const char16_t* n) { return Nouveau<TItemEssai>(n, nullptr); };
  auto LRacine = It(u"racine"), a = It(u"A"), b = It(u"B"), c = It(u"C");
  a->Items = {IPtr<IItemMenuDiffere>(It(u"A1")), IPtr<IItemMenuDiffere>(It(u"A2"))};
  b->Items = {IPtr<IItemMenuDiffere>(It(u"B1")), IPtr<IItemMenuDiffere>(It(u"A1")),
              IPtr<IItemMenuDiffere>(It(u"B3"))};
  LRacine->Items = {IPtr<IItemMenuDiffere>(a), IPtr<IItemMenuDiffere>(b),
                    IPtr<IItemMenuDiffere>(c)};
  EXPECT_TRUE(FFile->EnregistrerMenu(IPtr<IItemMenuDiffere>(LRacine)));
  for (auto n : {u"A", u"A1", u"A2", u"B", u"B1", u"C"})
    EXPECT_TRUE(FFile->DiffererClicMenu(n, nullptr, true)) << VersUtf8(n);
  for (auto n : {u"B3", u"racine"})
    EXPECT_FALSE(FFile->DiffererClicMenu(n, nullptr, true)) << VersUtf8(n);
}

TEST_F(TraitementDiffere, UnNotifyEventLibereSonEmetteurMemeQuandIlLeve) {
  for (bool LLever : {true, false}) {
    SCOPED_TRACE(LLever);
    bool LLibere = false;
    bool LAppele = false;
    FFile->DiffererNotifyEvent(
        [&](const IPtr<IInterface>& e) {
          LAppele = e != nullptr;
          if (LLever) throw EListError(u"événement");
        },
        Nouveau<TObjetSuivi>(LLibere), true);
    EXPECT_FALSE(LLibere);
    EXPECT_TRUE(Passe());  // a raising event does not escape
    EXPECT_TRUE(LAppele);
    EXPECT_TRUE(LLibere);
  }
}

}  // namespace
}  // namespace test_traitement_differe
}  // namespace tessaron

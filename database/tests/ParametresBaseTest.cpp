// Parameter sets of a base: snapshots attached once per transaction level and
// rolled back, change recording by the setters, and the replay of a recorded
// change onto another set through a TDictionnaireParametres.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "database/ParametresBase.h"
#include "database/tests/BaseTransEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/MethodesValeurs.h"

namespace tessaron {

namespace {

// A set written after the pattern: parameter 0 a Cardinal, parameter 1 an
// Integer indexed by day (announced as "JOURSOUVRES"), parameter 3 a string
// (2 is retired).
class TParametresEssai : public TParametresBase {
 public:
  TS_CLASSE(TParametresEssai, TParametresBase)
  uint32_t GetPlaces() const { return FPlaces; }
  int32_t GetJoursOuvres(int32_t AIndiceJoursOuvres) const {
    // A negative index turns into a huge size_t, so at() throws for it just as it does for 7 and
    // above.
    return FJoursOuvres.at(static_cast<size_t>(AIndiceJoursOuvres));
  }
  UString GetNom() const { return FNom; }

  void SetPlaces(uint32_t APlaces) {
    // Leaving before DebuterModification means that an unchanged value attaches no snapshot and
    // records nothing.
    if (APlaces == FPlaces) return;
    // Must come before the assignment, because a rollback restores the state captured here.
    DebuterModification();
    FPlaces = APlaces;
    if (!EnregistrementInhibe())
      EnregistrerModification(
          0, {IPtr<ICustomParametre>(CreerParametreCardinal(APlaces, u"APlaces"))});
  }
  void SetJoursOuvres(int32_t AIndiceJoursOuvres, int32_t AJoursOuvres) {
    // An index out of range throws here, before any snapshot or recording. The reference is used
    // again to assign the value and to notify.
    auto& f = FJoursOuvres.at(static_cast<size_t>(AIndiceJoursOuvres));
    if (AJoursOuvres == f) return;
    DebuterModification();
    f = AJoursOuvres;
    if (!EnregistrementInhibe()) {
      TypeTableauParametres t;
      // Counts the filled slots. The table itself grows by ten slots at a time, so it ends up
      // longer than n.
      int32_t n = 0;
      // The index goes in first, under a name that RestaurerParametre must look up letter for
      // letter.
      AjouterParametreAuTableau(
          t, CreerParametreInteger(AIndiceJoursOuvres, u"AIndiceJoursOuvresJoursOuvres"), n);
      AjouterParametreAuTableau(t, CreerParametreInteger(AJoursOuvres, u"AJoursOuvres"), n);
      // Drops the unused slots, so that the recorded change holds just the index and the value.
      t.resize(static_cast<size_t>(n));
      EnregistrerModification(1, t);
    }
    // Comes after the assignment, so a listener reads the new value. It is sent even when
    // recording is inhibited.
    NotifierModification(&f, u"JOURSOUVRES");
  }
  void SetNom(const UString& ANom) {
    if (ANom == FNom) return;
    DebuterModification();
    FNom = ANom;
    if (!EnregistrementInhibe())
      EnregistrerModification(3, {IPtr<ICustomParametre>(CreerParametreString(ANom, u"ANom"))});
  }

  // Values are written without names from this code, so their order is the format: places, the
  // seven days, then the name. Deserialiser must follow the same order.
  void Serialiser(IFormatter* f, TCustomFormatSerialisation* s) override {
    TMethodesCardinal::Serialiser(FPlaces, f, s);
    for (int32_t j : FJoursOuvres) TMethodesInteger::Serialiser(j, f, s);
    TMethodesString::Serialiser(FNom, f, s);
  }
  void Deserialiser(IFormatter* f, TCustomFormatSerialisation* s) override {
    FPlaces = TMethodesCardinal::Deserialiser(f, s);
    for (int32_t& j : FJoursOuvres) j = TMethodesInteger::Deserialiser(f, s);
    FNom = TMethodesString::Deserialiser(f, s);
  }
  void DeserialiserDepuisBase(IFormatter* f, TCustomFormatSerialisation* s) override {
    // The counter lets a test prove that a read took this path. The inherited method then leads to
    // Deserialiser.
    ++NbLecturesDepuisBase;
    TParametresBase::DeserialiserDepuisBase(f, s);
  }
  int32_t NbLecturesDepuisBase = 0;
  // Writes the fields directly, with no snapshot and no recording. The rollback tests expect to
  // return to these values.
  void InitialiserValeursParDefaut() override {
    FPlaces = 2;
    FJoursOuvres = {1, 1, 1, 1, 1, 0, 0};
    FNom = u"Grille";
  }
  // Replays through the setters, so a replay inside a transaction can be rolled back and an
  // unchanged value does nothing. A missing key throws while the arguments are read, before the
  // setter runs.
  void RestaurerParametre(int32_t ANumero, const TDictionnaireParametres& d) override {
    switch (ANumero) {
      case 0:
        SetPlaces(d.GetCardinal(u"APlaces"));
        break;
      case 1:
        SetJoursOuvres(d.GetInteger(u"AIndiceJoursOuvresJoursOuvres"),
                       d.GetInteger(u"AJoursOuvres"));
        break;
      case 3:
        SetNom(d.GetString(u"ANom"));
        break;
      // The retired number 2 and unknown numbers are ignored without an error.
      default:
        break;
    }
  }

 private:
  uint32_t FPlaces = 0;
  std::array<int32_t, 7> FJoursOuvres{};
  UString FNom;
};

// A stored block that keeps the recorded changes.
class TPersistanceEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
 public:
  TS_CLASSE(TPersistanceEssai, TObjetInterfacable)
  TS_INTERFACES(IPersistanceParametresBase)
  TPersistanceEssai() : TObjetInterfacable(true) {}
  struct TCommande {
    int32_t Numero;
    TypeTableauParametres Parametres;
  };
  std::vector<TCommande> Commandes;
  bool Diffusion = true;
  void EnregistrerModification(int32_t ANumero, const TypeTableauParametres& AParametres,
                               bool) override {
    // Changes are kept in call order with their own parameter table, so a test can replay them
    // later on another set.
    Commandes.push_back({ANumero, AParametres});
  }
  // The set consults this through EnregistrementInhibe, so clearing Diffusion stops the recording
  // but not the snapshots.
  bool ModificationNonDiffusee() override { return !Diffusion; }
  int32_t RangBase() override { return 1; }
  UString CheminBase() override { return {}; }
  bool BaseChargee() override { return true; }
};

class ParametresBaseTest : public ::testing::Test {
 protected:
  ParametresBaseTest()
      : Base(Nouveau<TBaseTransEssai>()), Persistance(Nouveau<TPersistanceEssai>()) {
    // Defaults are set before the transaction base is attached. Persistance is not attached here:
    // tests that need recording call SetPersistance themselves.
    Jeu->InitialiserValeursParDefaut();
    Jeu->SetBaseTrans(Base.get());
  }
  IPtr<TBaseTransEssai> Base;
  IPtr<TPersistanceEssai> Persistance;
  // Declared last, so it is released before the base and the block that it was given as raw
  // pointers.
  IPtr<TParametresEssai> Jeu = Nouveau<TParametresEssai>();
};

TEST_F(ParametresBaseTest, DeuxModificationsDansUneTransactionPrennentUnSeulInstantane) {
  auto t = Base->DebuterTransaction(0);
  Jeu->SetPlaces(4);
  Jeu->SetNom(u"Semaine A");
  Jeu->SetJoursOuvres(5, 1);
  // Three setters ran but one snapshot is attached, taken before the first change. It therefore
  // holds the defaults for all three values.
  EXPECT_EQ(NbInfos(t), 1);
  // The snapshot is filed under "InfoRollback_" followed by the class name of the set.
  EXPECT_NE(t->GetInfosSupplementaire(u"InfoRollback_TParametresEssai"), nullptr);
  t->Rollback();
  EXPECT_EQ(Jeu->GetPlaces(), 2u);
  EXPECT_EQ(Jeu->GetNom(), u"Grille");
  EXPECT_EQ(Jeu->GetJoursOuvres(5), 0);
}

TEST_F(ParametresBaseTest, ChaqueNiveauImbriqueGardeSonInstantane) {
  auto externe = Base->DebuterTransaction(0);
  Jeu->SetPlaces(3);
  // The inner level opens with 3 places, so its snapshot holds 3 while the outer one still holds
  // 2. The two rollbacks below step back from 5 to 3 and then to 2.
  auto interne = Base->DebuterTransaction(0);
  Jeu->SetPlaces(5);
  Jeu->SetNom(u"Interne");
  EXPECT_EQ(NbInfos(externe), 1);
  EXPECT_EQ(NbInfos(interne), 1);
  interne->Rollback();
  EXPECT_EQ(Jeu->GetPlaces(), 3u);  // the state at the start of the inner level
  EXPECT_EQ(Jeu->GetNom(), u"Grille");
  externe->Rollback();
  EXPECT_EQ(Jeu->GetPlaces(), 2u);
}

TEST_F(ParametresBaseTest, UneModificationInterneSeuleInstantaneAussiLesNiveauxEnglobants) {
  auto externe = Base->DebuterTransaction(0);
  auto interne = Base->DebuterTransaction(0);
  // The outer level has no change of its own, yet this one must attach a snapshot there too. After
  // the inner commit that snapshot is the only way back from 7 to 2.
  Jeu->SetPlaces(7);
  EXPECT_EQ(NbInfos(externe), 1);
  interne->Commit();
  externe->Rollback();
  EXPECT_EQ(Jeu->GetPlaces(), 2u);
}

TEST_F(ParametresBaseTest, HorsTransactionEtValeurInchangeeRienNestAttache) {
  Jeu->SetPlaces(9);  // outside transactions: no snapshot, no failure
  EXPECT_EQ(Jeu->GetPlaces(), 9u);
  auto t = Base->DebuterTransaction(0);
  // Same value as before, so the setter returns before DebuterModification and the transaction
  // stays without a snapshot.
  Jeu->SetPlaces(9);
  EXPECT_EQ(NbInfos(t), 0);
  t->Commit();
  Jeu->SetBaseTrans(nullptr);  // a set its stored block did not attach
  Jeu->SetPlaces(1);
  EXPECT_EQ(Jeu->GetPlaces(), 1u);
}

TEST_F(ParametresBaseTest, UneModificationEnregistreeSeRejoueSurUnAutreJeu) {
  Jeu->SetPersistance(Persistance.get());
  EXPECT_FALSE(Jeu->EnChargement());
  Jeu->SetPlaces(6);
  Jeu->SetJoursOuvres(5, 1);
  Jeu->SetNom(u"Semaine B");
  Jeu->SetNom(u"Semaine B");  // unchanged: recorded once
  // Stops the test on failure, since entry 1 is accessed next.
  ASSERT_EQ(Persistance->Commandes.size(), 3u);
  const auto& indexe = Persistance->Commandes[1].Parametres;
  ASSERT_EQ(indexe.size(), 2u);
  EXPECT_EQ(indexe[0]->GetNom(), u"AIndiceJoursOuvresJoursOuvres");  // the index before the value
  EXPECT_EQ(indexe[1]->GetNom(), u"AJoursOuvres");

  // The copy has no stored block and no transaction base, so replaying onto it records nothing and
  // attaches no snapshot.
  auto copie = Nouveau<TParametresEssai>();
  copie->InitialiserValeursParDefaut();
  for (const auto& c : Persistance->Commandes) {
    // A fresh dictionary for each change keeps the parameters of one change out of the next.
    TDictionnaireParametres d;
    RemplirDictionnaireParametres(c.Parametres, d);
    copie->RestaurerParametre(c.Numero, d);
  }
  copie->RestaurerParametre(2, TDictionnaireParametres());  // a retired number does nothing
  EXPECT_EQ(copie->GetPlaces(), 6u);
  EXPECT_EQ(copie->GetJoursOuvres(5), 1);
  EXPECT_EQ(copie->GetNom(), u"Semaine B");
}

TEST_F(ParametresBaseTest, SansDiffusionLeSetterInstantaneSansEnregistrer) {
  Jeu->SetPersistance(Persistance.get());
  // The block stays attached but no longer broadcasts. The change to 8 is not recorded, yet the
  // rollback still brings back 2.
  Persistance->Diffusion = false;
  auto t = Base->DebuterTransaction(0);
  Jeu->SetPlaces(8);
  EXPECT_TRUE(Persistance->Commandes.empty());
  t->Rollback();
  EXPECT_EQ(Jeu->GetPlaces(), 2u);
}

TEST_F(ParametresBaseTest, UnRejeuSansLaCleEchoueEnGardantLesModificationsPrecedentes) {
  Jeu->RestaurerParametre(0, [] {
    TDictionnaireParametres d;
    d.Ajouter(u"APlaces", CreerParametreCardinal(4, u"APlaces"));
    return d;
  }());
  // The lookup of "ANom" throws before SetNom is entered. The name is unchanged, and the 4 places
  // from the first replay are not undone.
  EXPECT_THROW(Jeu->RestaurerParametre(3, TDictionnaireParametres()), Exception);
  EXPECT_EQ(Jeu->GetPlaces(), 4u);
  EXPECT_EQ(Jeu->GetNom(), u"Grille");
}

// A reader that kept what it computed under a counter value must see a new
// value after any change and after any rollback (which events do not tell).
TEST_F(ParametresBaseTest, LeCompteurDeModificationsSuitChangementsEtRollbacks) {
  // Keeps the values already seen, starting with the initial one.
  std::vector<uint32_t> vus{Jeu->CompteurModifications()};
  const auto Inedit = [&] {
    const uint32_t c = Jeu->CompteurModifications();
    // Compares with the whole list and not just the last value: a counter that a rollback set back
    // to an earlier number would fail here.
    const bool LNouveau = std::find(vus.begin(), vus.end(), c) == vus.end();
    vus.push_back(c);
    return LNouveau;
  };
  Jeu->SetPlaces(3);  // outside transactions too
  EXPECT_TRUE(Inedit());
  Jeu->SetPlaces(3);  // unchanged
  EXPECT_EQ(Jeu->CompteurModifications(), vus.back());

  auto externe = Base->DebuterTransaction(0);
  Jeu->SetPlaces(4);
  EXPECT_TRUE(Inedit());
  auto interne = Base->DebuterTransaction(0);
  Jeu->SetNom(u"Interne");
  EXPECT_TRUE(Inedit());
  // Brings the name back to "Grille" with 4 places, a state already seen under an earlier counter
  // value. The counter must still move to a new one.
  interne->Rollback();
  EXPECT_TRUE(Inedit());
  externe->Rollback();
  EXPECT_EQ(Jeu->GetPlaces(), 3u);
  EXPECT_TRUE(Inedit());
}

TEST_F(ParametresBaseTest, SelecteursDeChampsLectureDepuisBaseEtElements) {
  TMemoryStream flux;
  // The false flag leaves the stream with the test, as it must for an object on the stack.
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  Jeu->SetNom(u"Relue");
  TFSElements::Instance()->Serialiser(static_cast<IFSTout*>(Jeu.get()), f.get());
  // Writing left the position at the end, so the read needs it back at the start.
  flux.SetPosition(0);
  // Defaults are not set on purpose of the check below: the days start at 0, so a 1 for day 0 can
  // only come from the stream.
  auto copie = Nouveau<TParametresEssai>();
  TFSPersistanceParametresBase::Instance()->Deserialiser(static_cast<IFSTout*>(copie.get()),
                                                         f.get());
  EXPECT_EQ(copie->NbLecturesDepuisBase, 1);
  EXPECT_EQ(copie->GetNom(), u"Relue");
  EXPECT_EQ(copie->GetJoursOuvres(0), 1);
  // The read must consume exactly what was written. A field missing on one side would leave the
  // position short of the end or fail the read.
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

TEST(ParametresBase, AjouterParametreAuTableauGranditParDix) {
  TypeTableauParametres t;
  int32_t n = 0;
  // Ten additions fill the first ten slots and the eleventh makes the table grow to 20, while n
  // stops at 11. The value 10 therefore sits at index 10.
  for (int k = 0; k < 11; ++k)
    TParametresBase::AjouterParametreAuTableau(t, CreerParametreInteger(k, u"A"), n);
  EXPECT_EQ(n, 11);
  EXPECT_EQ(t.size(), 20u);
  EXPECT_EQ(As<IParametreInteger>(t[10])->GetValeur(), 10);
}

}  // namespace

}  // namespace tessaron

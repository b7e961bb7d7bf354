// Version converters: post-read and post-table converters run in their
// registration order, errors gathered under their titles, exceptions turned
// into errors (post-read) or hidden outside debug (post-table), a removed
// converter skipped, a duplicate name refused, and the number translators.
#include <gtest/gtest.h>

#include <string>

#include "database/DictionnaireConvertisseurs.h"
#include "database/OptionsLibrairies.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

namespace {

// These empty classes exist for their identity: the tests pass the address of their
// ClasseStatique() as the key of a post-table registration. Their names count too, since the
// shared log records them, as in "deux/TTableAEssai".
class TTableAEssai : public TObjetInterfacable {
 public:
  TS_CLASSE(TTableAEssai, TObjetInterfacable)
};
class TTableBEssai : public TObjetInterfacable {
 public:
  TS_CLASSE(TTableBEssai, TObjetInterfacable)
};

// A converter of both kinds that notes its runs in a shared log, and answers
// an error or raises when asked.
class TConvertisseurEssai : public TObjetInterfacable,
                            public virtual IConvertisseurPostLecture,
                            public virtual IConvertisseurPostTable {
 public:
  TS_CLASSE(TConvertisseurEssai, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture, IConvertisseurPostTable)
  enum TypeIssue { Reussite, Erreur, Exception_ };
  TConvertisseurEssai(std::string ANom, std::vector<std::string>* AJournal,
                      TypeIssue AIssue = Reussite)
      : TObjetInterfacable(true), FNom(std::move(ANom)), FJournal(AJournal), FIssue(AIssue) {}
  void Convertir(IPtr<IErreur>& AErreur) override { Executer(FNom, AErreur); }
  // The class name is added to the trace, so one log tells a post-table run ("un/TTableAEssai")
  // from a post-read run ("un") of the same converter.
  void Convertir(const TClasse& AClasse, IPtr<IErreur>& AErreur) override {
    Executer(FNom + "/" + VersUtf8(AClasse.Nom), AErreur);
  }

 private:
  void Executer(const std::string& ATrace, IPtr<IErreur>& AErreur) {
    // The trace is noted before any error is set or raised, so a failing converter still leaves
    // its mark, and the order of runs can be checked in each case.
    FJournal->push_back(ATrace);
    if (FIssue == Erreur) AErreur = Nouveau<TErreur>(DepuisUtf8("erreur de " + FNom));
    if (FIssue == Exception_) throw EConvertError(DepuisUtf8("exception de " + FNom));
  }
  std::string FNom;
  std::vector<std::string>* FJournal;
  TypeIssue FIssue;
};

class DictionnaireConvertisseursTest : public ::testing::Test {
 protected:
  IPtr<IInterface> Convertisseur(
      const char* ANom, TConvertisseurEssai::TypeIssue AIssue = TConvertisseurEssai::Reussite) {
    // The converter keeps a bare pointer to Journal. Members are destroyed in reverse order, Dico
    // before Journal, so the converters that the dictionary still holds go before the log they
    // write to.
    return Nouveau<TConvertisseurEssai>(ANom, &Journal, AIssue);
  }
  // The debug option is shared by the whole process. Resetting it in the destructor restores it
  // even when a test stops on a failed assertion, and later tests don't inherit it.
  ~DictionnaireConvertisseursTest() override { OptionsLibrairies().debug = false; }
  std::vector<std::string> Journal;
  TDictionnaireConvertisseurs Dico;
};

TEST_F(DictionnaireConvertisseursTest, PostLectureDansLOrdreDeclareErreursCumulees) {
  // The names c, a, b are not in alphabetical order, so the expected log shows that registration
  // order decides, not a sort by name.
  Dico.AjouterConvertisseur(u"c", Convertisseur("c", TConvertisseurEssai::Erreur));
  Dico.AjouterConvertisseur(u"a", Convertisseur("a", TConvertisseurEssai::Exception_));
  Dico.AjouterConvertisseur(u"retire", Convertisseur("retire"));
  Dico.AjouterConvertisseur(u"b", Convertisseur("b"));
  Dico.AjouterTranslateurCardinal(u"translateur");  // not a post-read converter
  Dico.Supprimer(u"retire");
  EXPECT_FALSE(Dico.ContainsKey(u"retire"));
  IPtr<IErreur> e;
  Dico.TraiterPostLecture(e);
  EXPECT_EQ(Journal, (std::vector<std::string>{"c", "a", "b"}));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(),
            u"---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture");
  // Three converters ran but two results are expected: "b" succeeded and adds nothing. The raised
  // exception of "a" becomes a result of the same rank as the error returned by "c".
  ASSERT_EQ(e->GetNombreResultats(), 2);
  EXPECT_EQ(e->GetResultats()[0]->GetMessage(), u"erreur de c");
  EXPECT_EQ(e->GetResultats()[1]->GetMessage(), u"exception de a");
}

TEST_F(DictionnaireConvertisseursTest, PostTableParClasseDansLOrdreDeclare) {
  const TClasse* A = &TTableAEssai::ClasseStatique();
  const TClasse* B = &TTableBEssai::ClasseStatique();
  Dico.AjouterConvertisseurPostTable(u"deux", Convertisseur("deux", TConvertisseurEssai::Erreur),
                                     {A, B});
  Dico.AjouterConvertisseurPostTable(u"un", Convertisseur("un"), {A});
  IPtr<IErreur> e;
  Dico.TraiterPostTable(*A, e);
  Dico.TraiterPostTable(*B, e);
  Dico.TraiterPostTable(TObjetInterfacable::ClasseStatique(),
                        e);  // none registered: clears the error
  EXPECT_FALSE(e);
  EXPECT_EQ(Journal, (std::vector<std::string>{"deux/TTableAEssai", "un/TTableAEssai",
                                               "deux/TTableBEssai"}));
  // The call with an unregistered class had cleared the error, so B is treated again to see what a
  // failing converter leaves: "deux" answers an error, gathered under the title "Erreurs".
  Dico.TraiterPostTable(*B, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Erreurs");
  // Registered as post-table converters only: not run after the read.
  Journal.clear();
  Dico.TraiterPostLecture(e);
  EXPECT_TRUE(Journal.empty());
}

TEST_F(DictionnaireConvertisseursTest, ExceptionPostTableCacheeHorsDebug) {
  const TClasse* A = &TTableAEssai::ClasseStatique();
  Dico.AjouterConvertisseurPostTable(u"x", Convertisseur("x", TConvertisseurEssai::Exception_),
                                     {A});
  Dico.AjouterConvertisseurPostTable(u"y", Convertisseur("y"), {A});
  IPtr<IErreur> e;
  Dico.TraiterPostTable(*A, e);
  // "x" raises, yet "y" still runs after it: outside debug an exception does not stop the
  // remaining converters of the class. With debug on, the same call lets it out.
  EXPECT_EQ(Journal, (std::vector<std::string>{"x/TTableAEssai", "y/TTableAEssai"}));
  OptionsLibrairies().debug = true;
  EXPECT_THROW(Dico.TraiterPostTable(*A, e), EConvertError);
}

TEST_F(DictionnaireConvertisseursTest, UnNomEnDoubleEstRefuse) {
  // The dictionary name "c" and the converter's own name differ on purpose of the log: "premier"
  // in it proves that the first object was kept and the refused one never replaced it.
  Dico.AjouterConvertisseur(u"c", Convertisseur("premier"));
  try {
    Dico.AjouterConvertisseur(u"c", Convertisseur("second"));
    FAIL() << "duplicate accepted";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Convertisseur déjà déclaré : c");
  }
  // Names are shared by both kinds of registration: a post-table converter can't take the name of
  // a post-read one, even with an empty class list.
  EXPECT_THROW(Dico.AjouterConvertisseurPostTable(u"c", Convertisseur("troisieme"), {}),
               EListError);
  IPtr<IErreur> e;
  Dico.TraiterPostLecture(e);
  EXPECT_EQ(Journal, (std::vector<std::string>{"premier"}));  // once
}

TEST_F(DictionnaireConvertisseursTest, Translateurs) {
  Dico.AjouterTranslateurCardinal(u"cours");
  Dico.AjouterTranslation(u"cours", 0, 5);
  Dico.AjouterTranslation(u"cours", 12, 40);
  // The key 12 already has a translation, so a second one is refused and does not overwrite it:
  // the next line still finds 40, not 41.
  EXPECT_THROW(Dico.AjouterTranslation(u"cours", 12, 41), EListError);
  EXPECT_EQ(Dico.Translater(u"cours", 12), 40u);
  EXPECT_EQ(Dico.Translater(u"cours", 0), 0u);  // even when 0 has a translation
  // An unknown number gives 0, while an unknown translator name raises. A caller can't tell from 0
  // alone whether the number was 0, had no translation, or the converter was no translator.
  EXPECT_EQ(Dico.Translater(u"cours", 13), 0u);
  EXPECT_THROW(Dico.Translater(u"inconnu", 12), EListError);
  EXPECT_THROW(Dico.AjouterTranslation(u"inconnu", 1, 2), EListError);
  // A converter that is no translator: nothing added, 0 answered.
  Dico.AjouterConvertisseur(u"autre", Convertisseur("autre"));
  Dico.AjouterTranslation(u"autre", 1, 2);
  EXPECT_EQ(Dico.Translater(u"autre", 1), 0u);
  EXPECT_TRUE(Supports<ITranslateurCardinal>(Dico.Get(u"cours")));
  // Get answers null for a missing name, unlike Translater and AjouterTranslation, which raise
  // EListError.
  EXPECT_FALSE(Dico.Get(u"absent"));
}

}  // namespace

}  // namespace tessaron

// The last opened bases: the order of the list when paths are added and
// removed, the number to show, the events, and the settings section read
// back, bounded and ignored when only the defaults hold it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/Textes.h"
#include "school/files/DernieresBasesOuvertes.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {
namespace dernieres_bases_ouvertes_test {

using essai::S;

// Records the events of a manager while it lives.
class TEcouteur {
 public:
  // The invoker is obtained from the manager and kept, so that the destructor unsubscribes from
  // the very object subscribed to here.
  explicit TEcouteur(TGestionDernieresBasesOuvertes& AGestion) {
    AGestion.GetEvenements(FInvocateur);
    FInvocateur->Abonner(PtrMethode<&TEcouteur::Recevoir>(this));
  }
  // The invoker was given a pointer to this object; without this call it would keep it after the
  // listener is gone. In the tests the listener is declared after the manager, so it is destroyed
  // first.
  ~TEcouteur() { FInvocateur->Desabonner(PtrMethode<&TEcouteur::Recevoir>(this)); }
  // Events are kept in order of arrival, repeats included, so the tests can compare the exact
  // sequence.
  void Recevoir(TypeEvenementBasesOuvertes AEvenement) { Evenements.push_back(AEvenement); }
  std::vector<TypeEvenementBasesOuvertes> Evenements;

 private:
  IPtr<IInvocateurMultipleBasesOuvertes> FInvocateur;
};

// Reads the list through the manager's public methods, first path first, as UTF-8 texts that are
// easy to compare.
std::vector<std::string> Liste(TGestionDernieresBasesOuvertes& AGestion) {
  std::vector<std::string> r;
  for (int32_t i = 0; i < AGestion.GetNbBases(); ++i) {
    UString c;
    AGestion.GetBase(i, c);
    r.push_back(S(c));
  }
  return r;
}

// A source of defaults that holds one section of its own.
class TDefautsEssai : public TObjetInterfacable, public virtual IRecuperateurConfiguration {
 public:
  TS_CLASSE(TDefautsEssai, TObjetInterfacable)
  TS_INTERFACES(IRecuperateurConfiguration)
  TDefautsEssai() : TObjetInterfacable(true) {}
  // The values differ from those of an empty start: 3 to show against 10, and one path against
  // none. A manager that used this section would be noticed at once.
  bool ChargerModele(TDocumentXML& ADocument) override {
    ADocument.ChargerTexte(
        u"<ROOT><DernieresBasesLues VERSION=\"1\"><NbMaxBasesVisibles>3</NbMaxBasesVisibles>"
        u"<NbBasesMemorisees>1</NbBasesMemorisees><BasesMemorisees0>/d/x.kiv</BasesMemorisees0>"
        u"</DernieresBasesLues></ROOT>");
    return true;
  }
  void SauverModele(const TDocumentXML&) override {}
};

class DernieresBasesOuvertes : public essai::DossierEssai {
 protected:
  // Each call opens the same config.xcfg in the test folder, so a second manager reads back what
  // the first one saved.
  IPtr<IPersistanceParametresApplicatif> Parametres(
      IPtr<IRecuperateurConfiguration> ADefauts = nullptr) {
    return Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"), std::move(ADefauts));
  }
  IPtr<TGestionDernieresBasesOuvertes> Gestion(int32_t AMax = 20) {
    return Nouveau<TGestionDernieresBasesOuvertes>(Parametres(), AMax);
  }
  // A manager over a settings file holding ASection.
  IPtr<TGestionDernieresBasesOuvertes> GestionSur(const std::string& ASection, int32_t AMax = 20) {
    // The file is written before the manager is built, because the manager takes its list from the
    // settings at construction.
    Ecrire("config.xcfg",
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT>" + ASection + "</ROOT>");
    return Gestion(AMax);
  }
};

TEST_F(DernieresBasesOuvertes, AjouterPlaceLeCheminEnTeteSelonLaListe) {
  // Avant is the list as it should stand before the call, first path first, and Apres the list
  // once Chemin has been added. Adding "/c" to a, b, c, d moves it to the head and shifts a and b
  // down by one, while d keeps its place.
  const struct {
    const char* Cas;
    int32_t Max;
    std::vector<const char*> Avant;
    const char* Chemin;
    std::vector<std::string> Apres;
  } LCas[] = {
      {"already third: first, the two before it shift",
       20,
       {"/a", "/b", "/c", "/d"},
       "/c",
       {"/c", "/a", "/b", "/d"}},
      {"already first: unchanged", 20, {"/a", "/b"}, "/a", {"/a", "/b"}},
      {"new on a full list: the last drops", 3, {"/a", "/b", "/c"}, "/n", {"/n", "/a", "/b"}},
      {"new below the maximum: the list grows", 3, {"/a"}, "/n", {"/n", "/a"}},
      {"other letter case: another path", 20, {"/B/A.kiv"}, "/b/a.kiv", {"/b/a.kiv", "/B/A.kiv"}},
      {"last of a full list: moves first", 3, {"/a", "/b", "/c"}, "/c", {"/c", "/a", "/b"}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    ::unlink(Chemin("config.xcfg").c_str());
    // The settings file has just been removed; otherwise this manager would start with the list
    // saved by the previous case.
    auto g = Gestion(c.Max);
    // Each path added goes to the head, so the list is filled backwards: adding d, c, b, a leaves
    // a, b, c, d.
    for (auto it = c.Avant.rbegin(); it != c.Avant.rend(); ++it)
      g->AjouterOuSupprimerBase(DepuisUtf8(*it), true);
    // Checks the starting list before the call under test, so that a wrong setup is not taken for
    // a wrong move.
    ASSERT_EQ(Liste(*g).size(), c.Avant.size());
    g->AjouterOuSupprimerBase(DepuisUtf8(c.Chemin), true);
    EXPECT_EQ(Liste(*g), c.Apres);
  }
}

TEST_F(DernieresBasesOuvertes, ChaqueChangementEstEnregistrePuisNotifie) {
  auto g = Gestion(20);
  TEcouteur e(*g);
  // The "&" in the name must be written as "&amp;" in the file and come back as it was.
  g->AjouterOuSupprimerBase(u"/srv/Lycee & co.kiv", true);
  g->AjouterOuSupprimerBase(u"/srv/b.kiv", true);
  g->AjouterOuSupprimerBase(u"/srv/absente.kiv", false);
  // The manager keeps 20 paths at most, so 50 to show is brought down to 20, and that is also the
  // value saved.
  g->SetNbMaxBasesVisibles(50);
  EXPECT_EQ(g->GetNbMaxBasesVisibles(), 20) << "capped at the number kept";
  // Three order events for two additions and the removal of an absent path, then one for the
  // number to show.
  EXPECT_EQ(e.Evenements,
            (std::vector<TypeEvenementBasesOuvertes>{evt_ChangementOrdre, evt_ChangementOrdre,
                                                     evt_ChangementOrdre, evt_ChangementNbBases}));
  EXPECT_NE(
      Lire("config.xcfg")
          .find("<DernieresBasesLues VERSION=\"1\"><NbMaxBasesVisibles>20</NbMaxBasesVisibles>"
                "<NbBasesMemorisees>2</NbBasesMemorisees>"
                "<BasesMemorisees0>/srv/b.kiv</BasesMemorisees0>"
                "<BasesMemorisees1>/srv/Lycee &amp; co.kiv</BasesMemorisees1>"
                "</DernieresBasesLues>"),
      std::string::npos)
      << Lire("config.xcfg");

  // Removing a path present shortens the list; the file is read back the same.
  g->AjouterOuSupprimerBase(u"/srv/b.kiv", false);
  // A new manager over the same file: the paths and the number to show now come from the settings,
  // not from memory.
  auto h = Gestion(20);
  EXPECT_EQ(Liste(*h), std::vector<std::string>{"/srv/Lycee & co.kiv"});
  EXPECT_EQ(h->GetNbMaxBasesVisibles(), 20);
}

TEST_F(DernieresBasesOuvertes, RetirerUnCheminAbsentEnregistreEtNotifieQuandMeme) {
  // The file exists but holds another section, so the list starts empty.
  auto g = GestionSur("<Autre/>");
  TEcouteur e(*g);
  g->AjouterOuSupprimerBase(u"/absent.kiv", false);
  EXPECT_EQ(e.Evenements, std::vector<TypeEvenementBasesOuvertes>{evt_ChangementOrdre});
  // A count of 0 in the file shows that the section was saved, although the list did not change.
  EXPECT_NE(Lire("config.xcfg").find("<NbBasesMemorisees>0</NbBasesMemorisees>"),
            std::string::npos);
}

TEST_F(DernieresBasesOuvertes, ChargementBorneEtDefauts) {
  // Max is the number of paths to keep; Visibles and Bases are what the manager must hold after
  // loading. Max does not cut the list on loading: with 2, the three stored paths all remain. A
  // count of two billion is held to the two elements of the section, the count itself and one
  // path, which gives "/a" and an empty path. A missing or unreadable number to show becomes 10.
  const struct {
    const char* Cas;
    std::string Section;
    int32_t Max;
    int32_t Visibles;
    std::vector<std::string> Bases;
  } LCas[] = {
      {"no section: 10 to show, empty", "", 20, 10, {}},
      {"count 0: empty list",
       "<DernieresBasesLues VERSION=\"1\"><NbMaxBasesVisibles>7</NbMaxBasesVisibles>"
       "<NbBasesMemorisees>0</NbBasesMemorisees></DernieresBasesLues>",
       20,
       7,
       {}},
      {"taken as stored, beyond the number kept and to show",
       "<DernieresBasesLues><NbMaxBasesVisibles>40</NbMaxBasesVisibles><NbBasesMemorisees>3</"
       "NbBasesMemorisees>"
       "<BasesMemorisees0>/a</BasesMemorisees0><BasesMemorisees1>/b</BasesMemorisees1>"
       "<BasesMemorisees2>/c</BasesMemorisees2></DernieresBasesLues>",
       2,
       40,
       {"/a", "/b", "/c"}},
      {"missing position: empty path",
       "<DernieresBasesLues><NbBasesMemorisees>2</NbBasesMemorisees>"
       "<BasesMemorisees1>/b</BasesMemorisees1></DernieresBasesLues>",
       20,
       10,
       {"", "/b"}},
      {"huge count: bounded by the elements present",
       "<DernieresBasesLues><NbBasesMemorisees>2000000000</NbBasesMemorisees>"
       "<BasesMemorisees0>/a</BasesMemorisees0></DernieresBasesLues>",
       20,
       10,
       {"/a", ""}},
      {"negative count or not a number: empty",
       "<DernieresBasesLues><NbMaxBasesVisibles>dix</NbMaxBasesVisibles><NbBasesMemorisees>-4</"
       "NbBasesMemorisees>"
       "<BasesMemorisees0>/a</BasesMemorisees0></DernieresBasesLues>",
       20,
       10,
       {}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    auto g = GestionSur(c.Section, c.Max);
    EXPECT_EQ(g->GetNbMaxBasesVisibles(), c.Visibles);
    EXPECT_EQ(Liste(*g), c.Bases);
  }

  // At most 99 paths, whatever the file holds.
  std::string LSection = "<DernieresBasesLues><NbBasesMemorisees>150</NbBasesMemorisees>";
  // The file really contains the 150 paths, so the bound by elements present does not apply and
  // the limit of 99 is what cuts the list.
  for (int i = 0; i < 150; ++i)
    LSection += "<BasesMemorisees" + std::to_string(i) + ">/" + std::to_string(i) +
                "</BasesMemorisees" + std::to_string(i) + ">";
  auto g = GestionSur(LSection + "</DernieresBasesLues>");
  EXPECT_EQ(g->GetNbBases(), 99);
}

TEST_F(DernieresBasesOuvertes, LesBasesSousLaRacineSEnregistrentRelativesAElle) {
  auto g = Gestion();
  g->AjouterOuSupprimerBase(u"/srv/ailleurs/A.kiv", true);
  // Added last, so it is saved at position 0. Its path is under the data folder, which is removed
  // from the saved text; the other path is outside and is saved whole.
  g->AjouterOuSupprimerBase(CheminU("donnees/Bases/B.kiv"), true);
  const std::string LTexte = Lire("config.xcfg");
  EXPECT_NE(LTexte.find("<BasesMemorisees0>Bases/B.kiv</BasesMemorisees0>"), std::string::npos)
      << LTexte;
  EXPECT_NE(LTexte.find("<BasesMemorisees1>/srv/ailleurs/A.kiv</BasesMemorisees1>"),
            std::string::npos)
      << LTexte;
  // On reading, the relative path is completed with the current root, so callers still receive
  // full paths.
  EXPECT_EQ(Liste(*Gestion()),
            (std::vector<std::string>{Chemin("donnees/Bases/B.kiv"), "/srv/ailleurs/A.kiv"}));
  // Read in a copy of the root: the copy's base.
  essai::TVariableEnvironnement LCopie("TESSARON_HOME", Chemin("copie"));
  // The same file is read with another root: "Bases/B.kiv" now leads to "copie", and the path
  // outside the root does not move.
  EXPECT_EQ(Liste(*Gestion()),
            (std::vector<std::string>{Chemin("copie/Bases/B.kiv"), "/srv/ailleurs/A.kiv"}));
}

TEST_F(DernieresBasesOuvertes, UneSectionDesSeulsDefautsEstIgnoree) {
  // The test writes no settings file, so the section can come from the defaults alone. Its 3 and
  // its single path must not show through.
  auto g = Nouveau<TGestionDernieresBasesOuvertes>(Parametres(Nouveau<TDefautsEssai>()), 20);
  EXPECT_EQ(g->GetNbMaxBasesVisibles(), 10);
  EXPECT_EQ(g->GetNbBases(), 0);
}

TEST_F(DernieresBasesOuvertes, IndiceHorsDeLaListeDonneUnTexteVide) {
  // One path, so 0 is the single valid index; the loop tries the neighbours on each side and the
  // two extremes of the type.
  auto g = GestionSur(
      "<DernieresBasesLues><NbBasesMemorisees>1</NbBasesMemorisees>"
      "<BasesMemorisees0>/a</BasesMemorisees0></DernieresBasesLues>");
  for (int32_t i : {-1, 1, INT32_MIN, INT32_MAX}) {
    // Filled beforehand to show that GetBase empties the text, and does not merely leave it
    // untouched.
    UString c = u"avant";
    g->GetBase(i, c);
    EXPECT_TRUE(c.empty()) << i;
  }
}

TEST_F(DernieresBasesOuvertes, SansParametresRienNEstLuNiEcrit) {
  // Without settings the manager works in memory. The 0 asked for is raised to 1, so adding "/b"
  // pushes "/a" out.
  auto g = Nouveau<TGestionDernieresBasesOuvertes>(nullptr, 0);
  EXPECT_EQ(g->GetNbBasesMemorisees(), 1) << "at least one path is kept";
  g->AjouterOuSupprimerBase(u"/a", true);
  g->AjouterOuSupprimerBase(u"/b", true);
  EXPECT_EQ(Liste(*g), std::vector<std::string>{"/b"});
  EXPECT_FALSE(Existe("config.xcfg"));
  // At the other end 500 is lowered to 99, the same limit as on loading.
  EXPECT_EQ(Nouveau<TGestionDernieresBasesOuvertes>(nullptr, 500)->GetNbBasesMemorisees(), 99);
}

}  // namespace dernieres_bases_ouvertes_test
}  // namespace tessaron

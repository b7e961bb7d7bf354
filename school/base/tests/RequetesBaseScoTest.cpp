// The query objects of the school base: the list's order and arguments, and
// what a fresh base holds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/base/FabriqueRequetesSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/RequetesVisuCalculMoyenne.h"

namespace tessaron {
namespace requetes_base_sco_test {

// One entry of the query lists kept as text, so that the lists themselves can be checked. Visu
// tells which of the two lists it came from.
struct TEntree {
  std::string Nom;
  int Numero;
  std::string Genre;
  std::vector<std::string> Arguments;
  bool Visu;
};

// Splits at each comma, trims spaces and drops empty pieces: "XiEleve, RequetesEleve" gives
// "XiEleve" and "RequetesEleve", and an empty text gives an empty list. Parentheses are not
// understood, so a comma inside them would split too.
std::vector<std::string> Decouper(const char* ATexte) {
  std::vector<std::string> r;
  std::string t(ATexte);
  size_t d = 0;
  while (d < t.size()) {
    size_t f = t.find(',', d);
    // The last piece has no comma after it: f becomes the size, d then becomes size + 1 and the
    // loop ends.
    if (f == std::string::npos) f = t.size();
    std::string a = t.substr(d, f - d);
    // For a piece made of spaces the search gives npos, so this erases the whole piece and the
    // next erase starts at 0 on an empty string.
    a.erase(0, a.find_first_not_of(' '));
    a.erase(a.find_last_not_of(' ') + 1);
    if (!a.empty()) r.push_back(a);
    d = f + 1;
  }
  return r;
}

// Expands both list macros into one vector, the plain queries first and the display queries after
// them. The other tests compare this order with the base's own index order.
std::vector<TEntree> Liste() {
  std::vector<TEntree> r;
// The operator # turns the arguments into text, so they are never evaluated and need not name
// anything visible here.
#define TS_ENTREE_PLAIN(Nom, Numero, Genre, ...) \
  r.push_back({#Nom, Numero, #Genre, Decouper(#__VA_ARGS__), false});
#define TS_ENTREE_VISU(Nom, Numero, Genre, ...) \
  r.push_back({#Nom, Numero, #Genre, Decouper(#__VA_ARGS__), true});
  TS_REQUETES_BASE_SCO(TS_ENTREE_PLAIN)
  TS_REQUETES_VISU_BASE_SCO(TS_ENTREE_VISU)
#undef TS_ENTREE_VISU
#undef TS_ENTREE_PLAIN
  return r;
}

std::string Nom(const TRequetesXi* ARequetes) {
  return VersUtf8(UString(ARequetes->ClassName()));
}

TEST(RequetesBaseSco, LaListeNumeroteChaqueRequeteEtNeDonneQueDesRequetesCreeesAvant) {
  const std::vector<TEntree> LListe = Liste();
  ASSERT_EQ(LListe.size(), 179u);
  // Holds the entries already passed. An entry is added only after its arguments are checked, so a
  // query that receives itself fails like one that receives a later query.
  std::map<std::string, size_t> LRang;
  int LPlain = 0, LVisu = 0;
  for (size_t i = 0; i < LListe.size(); ++i) {
    const TEntree& e = LListe[i];
    // Each list has its own numbering from 1 without gaps; only the counter of the entry's own
    // list is raised.
    EXPECT_EQ(e.Numero, e.Visu ? ++LVisu : ++LPlain) << e.Nom;
    EXPECT_EQ(e.Visu, e.Nom.starts_with("Visu")) << e.Nom;
    EXPECT_FALSE(LRang.contains(e.Nom)) << e.Nom << " listed twice";
    for (const std::string& a : e.Arguments) {
      if (!a.starts_with("Requetes")) continue;
      // Drops the eight letters of "Requetes", so "RequetesEleve" is looked up as "Eleve".
      // Arguments with another prefix are not queries and were skipped above.
      auto p = LRang.find(a.substr(8));
      EXPECT_TRUE(p != LRang.end()) << e.Nom << " receives " << a << ", not created before it";
    }
    LRang[e.Nom] = i;
  }
  EXPECT_EQ(LPlain, 102);
  EXPECT_EQ(LVisu, 77);
}

// GoogleTest builds a new fixture for each test, so each one starts from its own base.
class RequetesBaseScoBase : public ::testing::Test {
 protected:
  TBaseScoEssai Base;
};

TEST_F(RequetesBaseScoBase, UneBaseNeuveTientSes179RequetesDansLOrdreDeLaListe) {
  EXPECT_EQ(Base->NbParametresBase(), 27);
  EXPECT_EQ(Base->NbTables(), 373);
  // An assertion rather than an expectation, because the loop below uses the base's indices to
  // read the list of entries.
  ASSERT_EQ(Base->NbRequetes(), 179);
  const std::vector<TEntree> LListe = Liste();
  for (int32_t i = 0; i < Base->NbRequetes(); ++i)
    EXPECT_EQ(Nom(Base->GetRequetesFromIndex(i)), "TRequetes" + LListe[static_cast<size_t>(i)].Nom)
        << i;
  // The ends of both lists, as the base's order gives them.
  EXPECT_EQ(Nom(Base->GetRequetesFromIndex(0)), "TRequetesAlternance");
  // With 102 plain and 77 display queries, the plain ones hold ranks 0 to 101 and the display ones
  // 102 to 178.
  EXPECT_EQ(Nom(Base->GetRequetesFromIndex(101)), "TRequetesSuppressionArticleTulvanex");
  EXPECT_EQ(Nom(Base->GetRequetesFromIndex(102)), "TRequetesVisuAbsenceInternat");
  EXPECT_EQ(Nom(Base->GetRequetesFromIndex(178)), "TRequetesVisuRessourceEx");
  // Each reference of the base is the object of its rank.
  int32_t k = 0;
// Each expansion moves k on by one, so the check relies on the macro listing the queries in
// creation order. The cast brings both sides to the same pointer type.
#define TS_VERIFIER_REFERENCE(Nom, ...)                                                        \
  EXPECT_EQ(static_cast<TRequetesXi*>(Base->Requetes##Nom()), Base->GetRequetesFromIndex(k++)) \
      << #Nom;
  TS_TOUTES_REQUETES_BASE_SCO(TS_VERIFIER_REFERENCE)
#undef TS_VERIFIER_REFERENCE
}

TEST_F(RequetesBaseScoBase, LaHierarchieDesRequetes) {
  const TClasse& LXi = TRequetesXi::ClasseStatique();
  std::map<std::string, int> LPlain, LVisu;
  for (int32_t i = 0; i < Base->NbRequetes(); ++i) {
    // Classes are compared by the address of their static description. A class has one Parent, so
    // a query adds to at most one of the counts below.
    const TClasse& c = Base->GetRequetesFromIndex(i)->Classe();
    ASSERT_TRUE(c.HeriteDe(LXi)) << i;
    auto& LCompte = i < 102 ? LPlain : LVisu;
    // Counted by direct parent.
    if (c.Parent == &TRequetesAuthentifiant::ClasseStatique()) ++LCompte["Authentifiant"];
    if (c.Parent == &TRequetesCPCalculMoyenne::ClasseStatique()) ++LCompte["CPCalculMoyenne"];
    if (c.Parent == &TRequetesBulletinsEleves::ClasseStatique()) ++LCompte["BulletinsEleves"];
    if (c.Parent == &TRequetesVisu::ClasseStatique()) ++LCompte["Visu"];
    if (c.Parent == &TRequetesVisuAuthentifiant::ClasseStatique()) ++LCompte["VisuAuthentifiant"];
    if (c.Parent == &LXi) ++LCompte["Xi"];
  }
  // The counts cover both lists completely: 6 + 1 + 1 + 94 = 102 plain and 67 + 2 + 8 = 77 display
  // queries. A new query changes one of them as well as the totals in the other tests.
  EXPECT_EQ(LPlain["Authentifiant"], 6);
  EXPECT_EQ(LPlain["CPCalculMoyenne"], 1);
  EXPECT_EQ(LPlain["BulletinsEleves"], 1);
  EXPECT_EQ(LPlain["Xi"], 94);
  EXPECT_EQ(LVisu["Visu"], 67);
  EXPECT_EQ(LVisu["VisuAuthentifiant"], 2);
  EXPECT_EQ(LVisu["Xi"], 8);
  EXPECT_EQ(TRequetesCalculMoyenne::ClasseStatique().Parent,
            &TRequetesCPCalculMoyenne::ClasseStatique());
  EXPECT_TRUE(
      TRequetesVisuAuthentifiant::ClasseStatique().HeriteDe(TRequetesVisu::ClasseStatique()));
}

// The internships' queries read the base's tables; without class-period
// relations the report cards answer them 0 and empty.
TEST_F(RequetesBaseScoBase, LesRequetesDesStagesLisentLaBase) {
  EXPECT_EQ(Base->RequetesBulletin()->BulletinDEleve(1, 1), 0u);
  EXPECT_TRUE(Base->RequetesBulletin()->ElevesDeBulletin(1, 1).empty());
  EXPECT_EQ(Base->RequetesStage()->EtatStage(1, 0), ES_AVenir);
  EXPECT_FALSE(Base->RequetesStage()->EleveEstEnStage(1, 0));
  EXPECT_TRUE(Base->RequetesSessionDeStage()->IntervallesDeSession(1).empty());
  // A session's type is a checked reference of the base.
  TypeSessionDeStage s;
  // The other fields keep their default values, so the number 999, which no session type has in a
  // fresh base, is what the creation must refuse.
  Base->XiSessionDeStage()->ValeursParDefaut(s);
  s.NumeroTypeDeStage = 999;
  EXPECT_THROW(Base->XiSessionDeStage()->CreerArticle(s), EExceptionReferencementInvalide);
}

// Lien takes a position counted from 0 and fixed at compile time. The links compared here are
// tables, parameters, other queries and the base's set of tables, and each must be the very object
// the base gives out.
TEST_F(RequetesBaseScoBase, LesRequetesMinimalesGardentCeQuEllesRecoivent) {
  EXPECT_EQ(Base->RequetesConvocationVieScolaire()->Lien<0>(), Base->XiConvocationVieScolaire());
  EXPECT_EQ(Base->RequetesConvocationVieScolaire()->Lien<1>(),
            Base->XiConvocationVieScolaireEvenement());
  EXPECT_EQ(Base->RequetesActualite()->Lien<3>(), Base->RequetesEleve());
  EXPECT_EQ(Base->RequetesSuppressionArticleTulvanex()->Lien<0>(), Base->ParametresTulvanex());
  EXPECT_EQ(Base->RequetesSuppressionArticleTulvanex()->Lien<1>(), &Base->Tables());
  EXPECT_EQ(Base->RequetesVisuElementDossier()->Lien<0>(), Base->RequetesVisuAbsenceEleve());
  EXPECT_EQ(Base->RequetesVisuRessourceEx()->Lien<13>(), Base->RequetesVisuResponsable());
}

// The grade texts are a display query of the base, which holds the
// averaging query.
TEST_F(RequetesBaseScoBase, LesTextesDesNotesSontUneRequeteDAffichage) {
  TRequetesVisuCalculMoyenne* v = Base->RequetesVisuCalculMoyenne();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Moyennes(), Base->RequetesCalculMoyenne());
  EXPECT_EQ(v->NoteEnChaine(note::ComposerNote(12, 50), false, false), u"12,50");
  EXPECT_EQ(v->NoteEnChaine(note::KNoteAbsent, false, true), u"AB");
}

TEST_F(RequetesBaseScoBase, LesRequetesDAuthentifiantsTiennentLeursTables) {
  TRequetesAuthentifiant* r = Base->RequetesAuthentifiantProfesseur();
  EXPECT_EQ(r->Authentifiants(), Base->XiAuthentifiant());
  EXPECT_EQ(r->Personnes(), static_cast<TXiClientServeur_*>(Base->XiProfesseur()));
  EXPECT_EQ(r->Parametres(),
            static_cast<IParametresConfiguration*>(Base->ParametresConfiguration()));
  EXPECT_EQ(Base->RequetesAuthentifiantEleve()->Personnes(),
            static_cast<TXiClientServeur_*>(Base->XiEleve()));
  EXPECT_EQ(Base->RequetesAuthentifiantResponsable()->Connexion(), GConnex_Resp);
}

TEST_F(RequetesBaseScoBase, LesDeuxCachesDOccupationSontUniques) {
  int LCaches = 0, LCachesRessource = 0;
  for (int32_t i = 0; i < Base->NbRequetes(); ++i) {
    TRequetesXi* r = Base->GetRequetesFromIndex(i);
    // Compares the exact class, so an object of a derived class would not be counted as a second
    // cache.
    if (&r->Classe() == &TRequetesCacheOccupation::ClasseStatique()) {
      ++LCaches;
      EXPECT_EQ(r, Base->RequetesCacheOccupation());
    }
    if (&r->Classe() == &TRequetesCacheRessourceOccupation::ClasseStatique()) {
      ++LCachesRessource;
      EXPECT_EQ(r, Base->RequetesCacheRessourceOccupation());
    }
  }
  EXPECT_EQ(LCaches, 1);
  EXPECT_EQ(LCachesRessource, 1);
}

}  // namespace requetes_base_sco_test
}  // namespace tessaron

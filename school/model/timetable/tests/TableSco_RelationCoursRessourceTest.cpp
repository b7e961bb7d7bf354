// The course-resource relations table: the defaults and references of a new
// row, the lookups of a course and the walks of a resource with their week,
// status and kinship filters, the per-kind gatherings, subjects, group names,
// substitutes' relations and field differences; and a randomised comparison
// of the walks with a scan of every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "school/model/timetable/tests/BaseCoursEssai.h"

namespace tessaron {

namespace table_sco_relation_cours_ressource_test {

using namespace base_cours_essai;
using base_sco_essai::SemainesEssai;

// Builds courses and relations in a fresh base and compares the relations table's answers with
// lists worked out by hand. One fixture supplies the helpers that create a resource, a course and
// a relation; two others derive from it, one with a richly filled course for the lookups by
// course, one with a busy teacher for the walks by resource. Expected lists hold relation or
// resource numbers in index order, so the right content in the wrong order fails. The last test
// swaps the handmade data for random rows and takes its expected answers from a plain scan.
constexpr TypeGenreRessource KProf = TypeGenreRessource::Professeur;
constexpr TypeGenreRessource KGroupe = TypeGenreRessource::Groupe;
constexpr TypeGenreRessource KClasse = TypeGenreRessource::Classe;
constexpr TypeGenreRessource KPartie = TypeGenreRessource::PartieDivision;
constexpr TypeGenreRessource KSalle = TypeGenreRessource::Salle;
// The random test draws an index with Tirer(5), so that count must follow the length of this
// array.
constexpr TypeGenreRessource KGenres[] = {KProf, KGroupe, KClasse, KPartie, KSalle};
constexpr TypeStatutsCours KNormaux{TypeStatutCours::EnseignementNormal};
const TypeDomaine KAnnee = SemainesEssai(1, 52);

using TNumeros = std::vector<uint32_t>;

// Gives a set in a form that can be compared with a literal list; its items come out ascending and
// without repeats.
TNumeros Elements(const TypeEnsembleCardinal& AEnsemble) {
  return AEnsemble.Items();
}
// The list version keeps repeats and order, so a teacher with two relations shows twice.
TNumeros Elements(const TypeListeCardinal& AListe) {
  return AListe.Items();
}

class RelationCoursRessourceTest : public ::testing::Test {
 protected:
  TBaseCoursEssaiPossedee Base;
  TArticlesInitiauxCoursEssai I = CreerArticlesInitiauxCoursEssai(Base.get());
  TXiRelationCoursRessource* Table = Base->RelationsCours;

  // Numbers are given per table, so a teacher and a room can both be number 1; the kind must
  // travel with the number.
  uint32_t Ressource(TypeGenreRessource AGenre, UStringView ANom) {
    return LigneEssai(Base->TableDeGenre(AGenre), ANom);
  }
  // A zero AMatiere leaves the subject that CoursEssai put in the row.
  uint32_t NouveauCours(TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                        TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                        uint32_t APere = 0, uint32_t AMatiere = 0) {
    TypeCours c = CoursEssai(Base->Cours, 0, 1, TypeGenrePeriode::SemaineAB, TypeEtatCours::APoser,
                             AParente, APere);
    c.StatutCours = AStatut;
    if (AMatiere) c.NumeroMatiere = AMatiere;
    return CreerCoursEssai(Base->Cours, c);
  }
  // Returns a valid row that is not yet in the table, so a test can spoil one field before
  // creating it. It starts from the table's defaults because a zero alternation or subject would
  // be refused.
  TypeRelationCoursRessource Nouvelle(uint32_t ACours, TypeGenreRessource AGenre,
                                      uint32_t ARessource, const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource r;
    Table->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    return r;
  }
  uint32_t Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  const TypeDomaine& ADomaine = KAnnee, UStringView ANomGroupe = u"",
                  uint32_t AMatiere = 0) {
    TypeRelationCoursRessource r = Nouvelle(ACours, AGenre, ARessource, ADomaine);
    r.NomGroupe = UString(ANomGroupe);
    // Left alone, the relation keeps the empty default subject, and MatiereDeRelation then answers
    // with the course's subject.
    if (AMatiere) r.NumeroMatiere = AMatiere;
    return Table->CreerArticle(r);
  }
};

TEST_F(RelationCoursRessourceTest, UneNouvelleRelationEtSesReferences) {
  TypeRelationCoursRessource r;
  // Two fields are dirtied first to show that the initialisation resets them and does not merely
  // fill a blank row.
  r.NomGroupe = u"X";
  r.NumeroPonderation = 7;
  Table->InitialiserArticle(&r);
  EXPECT_EQ(r.DomaineRelation, KAnnee);
  EXPECT_TRUE(r.RessourceObligatoire);
  EXPECT_EQ(r.GenreRessource, KProf);
  EXPECT_EQ(r.NumeroAlternance, I.AlternanceVide);
  EXPECT_EQ(r.NumeroMatiere, I.MatiereVide);
  EXPECT_EQ(r.NumeroPonderation, 0u);
  EXPECT_EQ(r.NumeroCours, 0u);
  EXPECT_EQ(r.NumeroRessource, 0u);
  EXPECT_TRUE(r.NomGroupe.empty());

  const uint32_t c = NouveauCours();
  const uint32_t p1 = Ressource(KProf, u"P1");
  const uint32_t p2 = Ressource(KProf, u"P2");
  const uint32_t s1 = Ressource(KSalle, u"S1");
  // The cases below need exactly these numbers: room 1 exists and room 2 does not, while teacher 2
  // does.
  ASSERT_EQ(s1, 1u);
  ASSERT_EQ(p2, 2u);
  struct TCas {
    const char* Nom;
    void (*Changer)(TypeRelationCoursRessource&);
    bool Acceptee;
  };
  const TCas LCas[] = {
      {"telle quelle", [](TypeRelationCoursRessource&) {}, true},
      {"sans ressource", [](TypeRelationCoursRessource& x) { x.NumeroRessource = 0; }, false},
      // Teacher 2 exists, room 2 does not: the kind chooses the table.
      {"salle 2", [](TypeRelationCoursRessource& x) { x.GenreRessource = KSalle; }, false},
      {"salle 1",
       [](TypeRelationCoursRessource& x) { x.GenreRessource = KSalle, x.NumeroRessource = 1; },
       true},
      {"sans cours", [](TypeRelationCoursRessource& x) { x.NumeroCours = 0; }, false},
      {"cours absent", [](TypeRelationCoursRessource& x) { x.NumeroCours = 99; }, false},
      {"sans alternance", [](TypeRelationCoursRessource& x) { x.NumeroAlternance = 0; }, false},
      {"sans matiere", [](TypeRelationCoursRessource& x) { x.NumeroMatiere = 0; }, false},
      {"ponderation absente", [](TypeRelationCoursRessource& x) { x.NumeroPonderation = 99; },
       false},
  };
  for (const TCas& k : LCas) {
    // A fresh row per case keeps the changes from adding up.
    TypeRelationCoursRessource x = Nouvelle(c, KProf, p2, KAnnee);
    k.Changer(x);
    // The count is taken before the attempt to show that a refused creation leaves no row.
    const int32_t LAvant = Table->NbArticles();
    if (k.Acceptee) {
      EXPECT_NE(Table->CreerArticle(x), 0u) << k.Nom;
    } else {
      EXPECT_THROW(Table->CreerArticle(x), EExceptionReferencementInvalide) << k.Nom;
      EXPECT_EQ(Table->NbArticles(), LAvant) << k.Nom;
    }
  }
  // A weighting is optional.
  TypeRelationCoursRessource x = Nouvelle(c, KProf, p1, KAnnee);
  x.NumeroPonderation = I.PonderationDefaut;
  EXPECT_NE(Table->CreerArticle(x), 0u);
  // A resource or a course that a relation names stays.
  EXPECT_THROW(Base->Professeurs->Supprimer(p1), EExceptionReferencementArticleSurSuppression);
  // The room is held by the row that the case "salle 1" created, so that case must stay accepted.
  EXPECT_THROW(Base->Salles->Supprimer(s1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->Cours->Supprimer(c), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(Base->Professeurs->ArticleExiste(p1));
}

// A course with two relations of teacher P1 (weeks 20..30, then 1..5), one
// of P2 (1..10), a group G1 (5..6) and a room S1 without weeks; another
// course shares P1.
class CoursGarniTest : public RelationCoursRessourceTest {
 protected:
  // P2 is linked before P1, and P1's later weeks before its earlier ones. The expected order by
  // resource and then relation number therefore differs from both creation order and week order.
  void SetUp() override {
    p1 = Ressource(KProf, u"P1");
    p2 = Ressource(KProf, u"P2");
    g1 = Ressource(KGroupe, u"G1");
    s1 = Ressource(KSalle, u"S1");
    c = NouveauCours();
    c2 = NouveauCours();
    rP2 = Relier(c, KProf, p2, SemainesEssai(1, 10));
    rP1a = Relier(c, KProf, p1, SemainesEssai(20, 30));
    rP1b = Relier(c, KProf, p1, SemainesEssai(1, 5));
    // Empty weeks: the row exists, but the week filters pass over it unless a flag asks for it.
    rS1 = Relier(c, KSalle, s1, TypeDomaine());
    rG1 = Relier(c, KGroupe, g1, SemainesEssai(5, 6));
    // Its number is not kept: this row is there to show up if a lookup strayed into another
    // course.
    Relier(c2, KProf, p1);
  }
  uint32_t p1 = 0, p2 = 0, g1 = 0, s1 = 0, c = 0, c2 = 0;
  uint32_t rP2 = 0, rP1a = 0, rP1b = 0, rS1 = 0, rG1 = 0;
};

TEST_F(CoursGarniTest, LesRelationsDuCoursDansLOrdreDeLIndex) {
  const TypeDomaine LSem4a6 = SemainesEssai(4, 6);
  struct TCas {
    const char* Nom;
    TNumeros Obtenues;
    TNumeros Attendues;
  };
  // The lookups run as the array is built. On weeks 4..6, rP1a (20..30) drops out while rP1b
  // (1..5), rP2 (1..10) and rG1 (5..6) remain; weeks 6..19 fall in the gap between P1's two
  // relations, so nothing is left.
  const TCas LCas[] = {
      {"du cours", Table->ListerRelationsDuCours(c), {rP1a, rP1b, rP2, rG1, rS1}},
      {"de genre", Table->ListerRelationsDuCoursDeGenre(c, KProf), {rP1a, rP1b, rP2}},
      {"et ressource", Table->ListerRelationsDuCoursEtRessource(c, KProf, p1), {rP1a, rP1b}},
      {"sur 4..6", Table->ListerRelationsDuCoursSurDomaine(c, LSem4a6), {rP1b, rP2, rG1}},
      // A relation without weeks is on no week set.
      {"sur l'annee", Table->ListerRelationsDuCoursSurDomaine(c, KAnnee), {rP1a, rP1b, rP2, rG1}},
      {"sur rien", Table->ListerRelationsDuCoursSurDomaine(c, TypeDomaine()), {}},
      {"de genre sur 21",
       Table->ListerRelationsDuCoursDeGenreSurDomaine(c, KProf, SemainesEssai(21, 21)),
       {rP1a}},
      {"et ressource sur 6..19",
       Table->ListerRelationsDuCoursEtRessourceSurDomaine(c, KProf, p1, SemainesEssai(6, 19)),
       {}},
      {"et ressource sur 5",
       Table->ListerRelationsDuCoursEtRessourceSurDomaine(c, KProf, p1, SemainesEssai(5, 5)),
       {rP1b}},
      {"cours absent", Table->ListerRelationsDuCours(99), {}},
  };
  for (const TCas& k : LCas) EXPECT_EQ(k.Obtenues, k.Attendues) << k.Nom;

  // With two candidates the first in index order wins, here rP1a, although its weeks come later.
  EXPECT_EQ(Table->ChercherRelation(c, KProf, p1), rP1a);
  EXPECT_EQ(Table->ChercherRelation(c, KClasse, p1), 0u);
  EXPECT_EQ(Table->GetNumeroCours(rS1), c);
  EXPECT_EQ(Table->GetNumeroCours(999), 0u);
  TypeGenreRessource g = KProf;
  uint32_t n = 7;
  EXPECT_TRUE(Table->GenreEtNumeroRessource(rG1, g, n));
  EXPECT_EQ(g, KGroupe);
  EXPECT_EQ(n, g1);
  // On an absent relation the number is set to 0 and the kind keeps its former value, here KGroupe
  // from the call before.
  EXPECT_FALSE(Table->GenreEtNumeroRessource(999, g, n));
  EXPECT_EQ(g, KGroupe);
  EXPECT_EQ(n, 0u);
}

TEST_F(CoursGarniTest, LesRessourcesDuCoursParGenre) {
  TypeListesRessources LListes;
  Table->ListesRelationsDuCoursParGenre(c, KAnnee, LListes);
  EXPECT_EQ(Elements(LListes[KProf]), (TNumeros{rP1a, rP1b, rP2}));
  EXPECT_EQ(Elements(LListes[KGroupe]), (TNumeros{rG1}));
  // Even the whole year leaves the room out, since it has no weeks to share with it.
  EXPECT_EQ(LListes[KSalle].Count(), 0);
  Table->ListesRessourcesDuCoursParGenre(c, KAnnee, LListes);
  // The list has one entry per relation, hence P1 twice; the sets further down hold it once.
  EXPECT_EQ(Elements(LListes[KProf]), (TNumeros{p1, p1, p2}));
  EXPECT_EQ(Elements(LListes[KGroupe]), (TNumeros{g1}));
  // Emptied first: another course leaves nothing of this one.
  Table->ListesRessourcesDuCoursParGenre(c2, KAnnee, LListes);
  EXPECT_EQ(Elements(LListes[KProf]), (TNumeros{p1}));
  EXPECT_EQ(LListes[KGroupe].Count(), 0);

  TypeEnsemblesRessources LEnsembles;
  Table->EnsemblesRessourcesDuCoursSurDomaine(c, KAnnee, LEnsembles);
  EXPECT_EQ(Elements(LEnsembles[KProf]), (TNumeros{p1, p2}));
  EXPECT_EQ(Elements(LEnsembles[KGroupe]), (TNumeros{g1}));
  EXPECT_EQ(LEnsembles[KSalle].Count(), 0);
  // Relations without weeks only with AGarderVides, or every one with
  // ATouteSemaine.
  Table->EnsemblesRessourcesDuCours(c, TypeDomaine(), LEnsembles, true, false);
  // With empty weeks no relation can overlap, so the flag for empty relations alone lets the room
  // through.
  EXPECT_EQ(LEnsembles[KProf].Count(), 0);
  EXPECT_EQ(Elements(LEnsembles[KSalle]), (TNumeros{s1}));
  Table->EnsemblesRessourcesDuCours(c, TypeDomaine(), LEnsembles, false, true);
  EXPECT_EQ(Elements(LEnsembles[KProf]), (TNumeros{p1, p2}));
  EXPECT_EQ(Elements(LEnsembles[KSalle]), (TNumeros{s1}));

  TypeEnsembleCardinal e;
  Table->EnsembleRessourcesDuCours(c, KProf, SemainesEssai(21, 22), e);
  EXPECT_EQ(Elements(e), (TNumeros{p1}));
  Table->RessourcesDuCoursDeGenre(c, KSalle, e);
  EXPECT_EQ(Elements(e), (TNumeros{s1}));
  Table->ProfesseursDuCours(c, e);
  EXPECT_EQ(Elements(e), (TNumeros{p1, p2}));

  TypeEnsembleGenreRessourceEtNumero LPaires;
  Table->EnsembleGenresRessourcesDuCours(c, SemainesEssai(1, 10), LPaires);
  EXPECT_EQ(LPaires.Items(),
            (std::vector<TypeGenreRessourceEtNumero>{CreerGenreRessourceEtNumero(KProf, p1),
                                                     CreerGenreRessourceEtNumero(KProf, p2),
                                                     CreerGenreRessourceEtNumero(KGroupe, g1)}));
  // Filled with unrelated weeks to show that the call replaces them. P1 has 20..30 and 1..5; cut
  // to 1..25 that gives 1..5 and 20..25.
  TypeDomaine LSemaines = SemainesEssai(40, 41);
  Table->DomaineRessourceDansCours(KProf, p1, LSemaines, SemainesEssai(1, 25), c);
  EXPECT_EQ(LSemaines, SemainesEssai(1, 5) + SemainesEssai(20, 25));
  Table->DomaineRessourceDansCours(KProf, p2, LSemaines, SemainesEssai(11, 52), c);
  EXPECT_TRUE(LSemaines.EstVide());
}

TEST_F(CoursGarniTest, LesComptesDeRessourcesEtDeRelations) {
  // A teacher with two relations counts once when distinct.
  EXPECT_EQ(Table->NombreRessourcesDuCours(c, KProf, true, KAnnee), 2);
  EXPECT_EQ(Table->NombreRessourcesDuCours(c, KProf, false, KAnnee), 3);
  EXPECT_EQ(Table->NombreRessourcesDuCours(c, KProf, true, SemainesEssai(1, 5)), 2);
  // Weeks 6..19 lie between P1's two relations, which leaves P2 alone.
  EXPECT_EQ(Table->NombreRessourcesDuCours(c, KProf, true, SemainesEssai(6, 19)), 1);
  EXPECT_EQ(Table->NombreRessourcesDuCours(c, KSalle, true, KAnnee), 0);
  // Of the five relations the group's is left out; the last argument decides whether the room
  // without weeks counts, giving 4 or 3.
  EXPECT_EQ(Table->NombreRelationsDuCoursHorsGroupes(c, KAnnee, true), 4);
  EXPECT_EQ(Table->NombreRelationsDuCoursHorsGroupes(c, KAnnee, false), 3);
  // On week 6, rP1b has ended, rP1a has not begun and rG1 is a group, so rP2 alone counts.
  EXPECT_EQ(Table->NombreRelationsDuCoursHorsGroupes(c, SemainesEssai(6, 6), false), 1);
}

TEST_F(CoursGarniTest, LaListeDesRessourcesDuCours) {
  const TypeGenreRessourceEtNumero P1 = CreerGenreRessourceEtNumero(KProf, p1);
  const TypeGenreRessourceEtNumero P2 = CreerGenreRessourceEtNumero(KProf, p2);
  const TypeGenreRessourceEtNumero G1 = CreerGenreRessourceEtNumero(KGroupe, g1);
  const TypeGenreRessourceEtNumero S1 = CreerGenreRessourceEtNumero(KSalle, s1);
  struct TCas {
    const char* Nom;
    bool ToutesSemaines;
    TypeDomaine Domaine;
    bool CommeListe;
    bool GarderVides;
    std::vector<TypeGenreRessourceEtNumero> Attendue;
  };
  // CommeListe keeps one entry per relation when true and merges repeats when false, so P1 appears
  // twice or once over the year. The weekless room S1 enters through GarderVides or, in the last
  // case, because ToutesSemaines ignores weeks altogether.
  const TCas LCas[] = {
      {"liste", false, KAnnee, true, false, {P1, P1, P2, G1}},
      {"ensemble", false, KAnnee, false, false, {P1, P2, G1}},
      {"vides gardees", false, KAnnee, false, true, {P1, P2, G1, S1}},
      {"sur 1..5", false, SemainesEssai(1, 5), true, false, {P1, P2, G1}},
      {"vides seules", false, TypeDomaine(), true, true, {S1}},
      {"toutes semaines", true, TypeDomaine(), true, false, {P1, P1, P2, G1, S1}},
  };
  TypeListeGenreRessourceEtNumero L;
  // An entry already in the list must be gone after the first call.
  L.Append(S1);
  for (const TCas& k : LCas) {
    Table->ListeRessourcesDuCours(c, k.ToutesSemaines, L, k.Domaine, k.CommeListe, k.GarderVides);
    EXPECT_EQ(L.Items(), k.Attendue) << k.Nom;
  }
}

TEST_F(CoursGarniTest, NomDeGroupeEtRelationHomologue) {
  // Two teachers on the weeks: no name; one: its name.
  TypeRelationCoursRessource r = Table->Article(rP1b);
  r.NomGroupe = u"G-A";
  // r is a copy; the table sees the new name only through Modifier.
  Table->Modifier(rP1b, r);
  // rP1b and rP2 both cover these weeks, so there are two teachers. Weeks 40..41 have none and
  // give an empty name too.
  EXPECT_EQ(Table->NomGroupeDuCours(c, SemainesEssai(1, 5)), u"");
  EXPECT_EQ(Table->NomGroupeDuCours(c, SemainesEssai(1, 2)), u"");
  EXPECT_EQ(Table->NomGroupeDuCours(c, SemainesEssai(40, 41)), u"");
  Table->Supprimer(rP2);
  EXPECT_EQ(Table->NomGroupeDuCours(c, SemainesEssai(1, 5)), u"G-A");

  // P1 has two relations with the course (rP1a, rP1b), P2 one.
  const uint32_t p3 = Ressource(KProf, u"P3");
  const uint32_t rP2b = Relier(c, KProf, p2);
  const uint32_t rP3a = Relier(c, KProf, p3);
  const uint32_t rP3b = Relier(c, KProf, p3);
  // Relations are matched by rank within their resource: rP1a is P1's first and gets P2's first.
  // rP1b is P1's second, so it gets 0 from P2, which has a single relation, and rP3b from P3.
  EXPECT_EQ(Table->RelationHomologue(rP1a, p2), rP2b);
  EXPECT_EQ(Table->RelationHomologue(rP1b, p2), 0u);
  EXPECT_EQ(Table->RelationHomologue(rP1b, p3), rP3b);
  EXPECT_EQ(Table->RelationHomologue(rP3a, p1), rP1a);
  EXPECT_EQ(Table->RelationHomologue(999, p1), 0u);
  EXPECT_EQ(Table->RelationHomologue(rP1a, 99), 0u);
}

TEST_F(RelationCoursRessourceTest, DoublonsDeNomsDeGroupes) {
  const uint32_t p = Ressource(KProf, u"P");
  const uint32_t g = Ressource(KGroupe, u"G");
  const uint32_t c = NouveauCours();
  // a and b share X within the course. Y occurs once, the two empty names do not count as doubles,
  // and the X of the other course stays out.
  const uint32_t a = Relier(c, KProf, p, KAnnee, u"X");
  Relier(c, KProf, p, KAnnee, u"Y");
  const uint32_t b = Relier(c, KGroupe, g, KAnnee, u"X");
  Relier(c, KProf, p, KAnnee, u"");
  Relier(c, KGroupe, g, KAnnee, u"");
  const uint32_t LAutre = NouveauCours();
  Relier(LAutre, KProf, p, KAnnee, u"X");
  TypeEnsembleCardinal e;
  EXPECT_TRUE(Table->DoublonsNomGroupe(c, e));
  EXPECT_EQ(Elements(e), (TNumeros{a, b}));
  // Also emptied when there is no double: e held a and b before this call.
  EXPECT_FALSE(Table->DoublonsNomGroupe(LAutre, e));
  EXPECT_EQ(e.Count(), 0);
}

// Teacher P1 in a normal course N, a cancelled one A, a son F of a father
// course, a normal course Q over weeks 30..40 and a normal course D with two
// relations; teacher P2, class 1 and room 1 (the number of P1 in other
// tables) have courses of their own.
class RessourceParcourueTest : public RelationCoursRessourceTest {
 protected:
  void SetUp() override {
    p1 = Ressource(KProf, u"P1");
    p2 = Ressource(KProf, u"P2");
    k1 = Ressource(KClasse, u"K1");
    // The class must carry the teacher's number for the walks to prove that they check the kind. A
    // fatal failure in SetUp makes gtest skip the test body.
    ASSERT_EQ(k1, p1);
    const uint32_t LPere =
        NouveauCours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
    N = NouveauCours();
    A = NouveauCours(TypeStatutCours::EnseignementAnnule);
    F = NouveauCours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, LPere);
    Q = NouveauCours();
    D = NouveauCours();
    // D's two relations are the first and the last that P1 receives, so an answer in creation
    // order would split them, while the index keeps them together.
    rD1 = Relier(D, KProf, p1, SemainesEssai(1, 3));
    rN = Relier(N, KProf, p1);
    rA = Relier(A, KProf, p1);
    rF = Relier(F, KProf, p1, SemainesEssai(1, 10));
    rQ = Relier(Q, KProf, p1, SemainesEssai(30, 40));
    rD2 = Relier(D, KProf, p1, SemainesEssai(10, 12));
    Relier(LPere, KProf, p2);
    Relier(N, KProf, p2);
    Relier(Q, KClasse, k1);
    Relier(N, KSalle, Ressource(KSalle, u"S1"));
  }
  uint32_t p1 = 0, p2 = 0, k1 = 0;
  uint32_t N = 0, A = 0, F = 0, Q = 0, D = 0;
  uint32_t rN = 0, rA = 0, rF = 0, rQ = 0, rD1 = 0, rD2 = 0;
};

TEST_F(RessourceParcourueTest, LesCoursDeLaRessourceSelonSemainesStatutsEtParentes) {
  const TypeParentesCours LAucune;
  const TypeParentesCours LFils{TypeParenteCours::CoursFils};
  const TypeStatutsCours LNormauxEtAnnules{TypeStatutCours::EnseignementNormal,
                                           TypeStatutCours::EnseignementAnnule};
  struct TCas {
    const char* Nom;
    bool ToutesSemaines;
    TypeParentesCours Exclues;
    TypeDomaine Domaine;
    TypeStatutsCours Statuts;
    TNumeros Attendus;
  };
  // On weeks 1..20 Q (30..40) is out, and D appears once despite two relations. On week 11 F has
  // ended at 10 and D stays through rD2 (10..12). With ToutesSemaines even an empty week set is
  // ignored, whereas an empty status set still accepts no course.
  const TCas LCas[] = {
      {"normaux sur 1..20", false, LAucune, SemainesEssai(1, 20), KNormaux, {N, F, D}},
      {"sans les fils", false, LFils, SemainesEssai(1, 20), KNormaux, {N, D}},
      {"et les annules", false, LAucune, SemainesEssai(1, 20), LNormauxEtAnnules, {N, A, F, D}},
      {"toutes semaines", true, LAucune, TypeDomaine(), KNormaux, {N, F, Q, D}},
      {"sur rien", false, LAucune, TypeDomaine(), KNormaux, {}},
      {"aucun statut", true, LAucune, KAnnee, TypeStatutsCours(), {}},
      {"sur 11", false, LAucune, SemainesEssai(11, 11), KNormaux, {N, D}},
  };
  TypeEnsembleCardinal e;
  for (const TCas& k : LCas) {
    Table->EnsembleCoursDeRessource(KProf, p1, k.ToutesSemaines, k.Exclues, k.Domaine, k.Statuts,
                                    e);
    EXPECT_EQ(Elements(e), k.Attendus) << k.Nom;
  }
  // The walk stays on its resource: neither P2 nor, after the class, the
  // room of the same number.
  Table->EnsembleCoursDeRessource(KClasse, k1, true, LAucune, KAnnee, KNormaux, e);
  EXPECT_EQ(Elements(e), (TNumeros{Q}));

  // Relations in the order of index 1: by course, then by number.
  EXPECT_EQ(Table->ListerRelationsDeRessource(KProf, p1, false, SemainesEssai(1, 11), KNormaux),
            (TNumeros{rN, rF, rD1, rD2}));
  EXPECT_EQ(Table->ListerRelationsDeRessource(KProf, p1, true, TypeDomaine(), LNormauxEtAnnules),
            (TNumeros{rN, rA, rF, rQ, rD1, rD2}));
  // No status is passed here, so the cancelled course's rA is kept. Q begins at 30 and drops out.
  EXPECT_EQ(Table->ListerRelationsDeRessourceSurDomaine(KProf, p1, SemainesEssai(3, 10)),
            (TNumeros{rN, rA, rF, rD1, rD2}));
  EXPECT_EQ(Table->ListerRelationsParRessource(p1, KProf), (TNumeros{rN, rA, rF, rQ, rD1, rD2}));

  TypeListeNumerosEtDomaines LListe;
  LListe.Ajouter(99, KAnnee, 5);
  Table->CoursEtDomainesDeRessource(KProf, p1, LListe, SemainesEssai(11, 35), KNormaux);
  // Weeks select relations but do not cut them: for 11..35, Q keeps 30..40 and D keeps 10..12. The
  // entry for course 99 must have been cleared.
  const TypeNumerosEtDomaines LAttendue = {
      {N, KAnnee, 0}, {Q, SemainesEssai(30, 40), 0}, {D, SemainesEssai(10, 12), 0}};
  EXPECT_EQ(LListe.Items(), LAttendue);
}

TEST_F(RessourceParcourueTest, UnCoursDisparuArreteLaListeMaisPasLEnsemble) {
  // A course gone without its relations (a damaged file): the row is
  // deleted without the checks of Supprimer.
  ASSERT_TRUE(Base->Cours->DoSupprimer(D));
  // Checking the status means reading course D, which no longer exists, so the whole listing
  // throws.
  EXPECT_THROW(Table->ListerRelationsDeRessource(KProf, p1, true, KAnnee, KNormaux),
               EExceptionArticleInexistant);
  // Only a relation that passes the week filter has its course read.
  EXPECT_EQ(Table->ListerRelationsDeRessource(KProf, p1, false, SemainesEssai(30, 31), KNormaux),
            (TNumeros{rN, rQ}));
  TypeEnsembleCardinal e;
  // The set version skips the relations of the missing course and carries on with the others.
  Table->EnsembleCoursDeRessource(KProf, p1, true, TypeParentesCours(), KAnnee, KNormaux, e);
  EXPECT_EQ(Elements(e), (TNumeros{N, F, Q}));
  // rD1 has no subject of its own, so the answer needs the missing course.
  EXPECT_THROW(Table->MatiereDeRelation(rD1), EExceptionArticleInexistant);
}

TEST_F(RelationCoursRessourceTest, LesMatieresDesRelationsEtDesProfesseurs) {
  const uint32_t m1 = base_matieres_essai::MatiereEssai(Base->Matieres, u"M1", u"M1");
  const uint32_t m2 = base_matieres_essai::MatiereEssai(Base->Matieres, u"M2", u"M2");
  const uint32_t m3 = base_matieres_essai::MatiereEssai(Base->Matieres, u"M3", u"M3");
  const uint32_t m4 = base_matieres_essai::MatiereEssai(Base->Matieres, u"M4", u"M4");
  const uint32_t p1 = Ressource(KProf, u"P1");
  const uint32_t p2 = Ressource(KProf, u"P2");
  const uint32_t g1 = Ressource(KGroupe, u"G1");
  const uint32_t k1 = Ressource(KClasse, u"K1");
  const uint32_t k2 = Ressource(KClasse, u"K2");
  const uint32_t c1 =
      NouveauCours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 0, m1);
  const uint32_t c2 =
      NouveauCours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 0, m4);
  const uint32_t c3 =
      NouveauCours(TypeStatutCours::EnseignementAnnule, TypeParenteCours::CoursSimple, 0, m3);
  const uint32_t rPropre = Relier(c1, KProf, p1, KAnnee, u"", m2);
  const uint32_t rCours = Relier(c1, KProf, p2);
  const uint32_t rGroupe = Relier(c1, KGroupe, g1, KAnnee, u"", m3);
  // K2 is linked before K1 so that the first class proves to be the lowest number, not the first
  // one linked.
  Relier(c1, KClasse, k2);
  Relier(c1, KClasse, k1);
  Relier(c2, KProf, p1, SemainesEssai(1, 10));
  Relier(c2, KClasse, k2);
  Relier(c3, KProf, p1);
  EXPECT_EQ(Table->MatiereDeRelation(rPropre), m2);
  EXPECT_EQ(Table->MatiereDeRelation(rCours), m1);
  // A group's subject is never its own.
  EXPECT_EQ(Table->MatiereDeRelation(rGroupe), m1);
  EXPECT_EQ(Table->MatiereDeRelation(999), 0u);

  EXPECT_EQ(Table->PremiereClasseDuCours(c1), k1);
  EXPECT_EQ(Table->PremiereClasseDuCours(c3), 0u);
  TypeEnsembleCardinal e;
  // The relation's own subject goes before the course's: c1 gives m2, not m1. c2 gives its own m4,
  // and the cancelled c3 is filtered out with m3.
  Table->MatieresDuProfesseur(p1, KNormaux, e, true, TypeDomaine());
  EXPECT_EQ(Elements(e), (TNumeros{m2, m4}));
  Table->MatieresDuProfesseur(p1, KNormaux, e, false, SemainesEssai(20, 30));
  EXPECT_EQ(Elements(e), (TNumeros{m2}));
  struct TCas {
    uint32_t Classe;
    TNumeros Attendues;
  };
  // The class is compared with the first class of the course: K2 is also linked to c1, but K1
  // comes first there, so K2 yields m4 alone. Class 0 applies no class filter.
  for (const TCas& k : {TCas{k1, {m2}}, TCas{k2, {m4}}, TCas{0, {m2, m4}}}) {
    Table->MatieresDuProfesseurPourClasse(p1, k.Classe, e, true, TypeDomaine(), KNormaux);
    EXPECT_EQ(Elements(e), k.Attendues) << k.Classe;
  }
}

TEST(RelationCoursRessource, ChampsDifferents) {
  using C = TypeChampRelationCoursRessource;
  TypeRelationCoursRessource a;
  a.Ident = 1;
  a.NumeroCours = 2;
  a.NumeroRessource = 3;
  a.NomGroupe = u"G";
  a.DomaineRelation = SemainesEssai(1, 4);
  a.NumeroAlternance = 5;
  a.NumeroPonderation = 6;
  a.NumeroMatiere = 7;
  EXPECT_TRUE(TXiRelationCoursRessource::ChampsDifferentsRelation(a, a).EstVide());
  struct TCas {
    C Champ;
    void (*Changer)(TypeRelationCoursRessource&);
  };
  // Each change touches one field, and the set must name that field and no other. Turning G into g
  // shows that case counts in the group name.
  const TCas LCas[] = {
      {C::NumeroCours, [](TypeRelationCoursRessource& x) { ++x.NumeroCours; }},
      {C::NumeroRessource, [](TypeRelationCoursRessource& x) { ++x.NumeroRessource; }},
      {C::GenreRessource, [](TypeRelationCoursRessource& x) { x.GenreRessource = KSalle; }},
      {C::NomGroupe, [](TypeRelationCoursRessource& x) { x.NomGroupe = u"g"; }},
      {C::DomaineRelation,
       [](TypeRelationCoursRessource& x) { x.DomaineRelation.AjouterSemaine(52); }},
      {C::NumeroAlternance, [](TypeRelationCoursRessource& x) { ++x.NumeroAlternance; }},
      {C::NumeroPonderation, [](TypeRelationCoursRessource& x) { ++x.NumeroPonderation; }},
      {C::NumeroMatiere, [](TypeRelationCoursRessource& x) { ++x.NumeroMatiere; }},
      {C::RessourceObligatoire,
       [](TypeRelationCoursRessource& x) { x.RessourceObligatoire = true; }},
  };
  for (const TCas& k : LCas) {
    TypeRelationCoursRessource b = a;
    k.Changer(b);
    TypeChampsRelationCoursRessource LAttendus;
    LAttendus.Inclure(k.Champ);
    EXPECT_EQ(TXiRelationCoursRessource::ChampsDifferentsRelation(a, b), LAttendus) << int(k.Champ);
  }
  // The Ident is not compared; the set holds two bytes.
  TypeRelationCoursRessource b = a;
  b.Ident = 9;
  EXPECT_TRUE(TXiRelationCoursRessource::ChampsDifferentsRelation(a, b).EstVide());
  static_assert(sizeof(TypeChampsRelationCoursRessource) == 2);
  std::vector<UString> LNoms;
  // Pins the names and the order of the described fields; adding or moving one breaks this check
  // until the list follows.
  for (const auto& ch : InfoType<TypeRelationCoursRessource>()->Champs) LNoms.push_back(ch.Nom);
  EXPECT_EQ(LNoms, (std::vector<UString>{u"Ident", u"NumeroCours", u"NumeroRessource",
                                         u"GenreRessource", u"NomGroupe", u"DomaineRelation",
                                         u"NumeroAlternance", u"NumeroPonderation",
                                         u"NumeroMatiere", u"RessourceObligatoire"}));
}

// Thousands of relations created, changed and deleted at random: the walks
// of the indexes answer what a scan of every row answers.
TEST_F(RelationCoursRessourceTest, LesParcoursRepondentCommeUnBalayage) {
  // The fixed seed makes a given build draw the same rows on each run, so a failing round can be
  // replayed.
  std::mt19937 LAlea(44);
  auto Tirer = [&](uint32_t n) { return uint32_t(LAlea() % n); };
  TTableauEnum<TypeGenreRessource, TNumeros> LRessources;
  for (TypeGenreRessource g : KGenres)
    for (int k = 0; k < 12; ++k) LRessources[g].push_back(Ressource(g, u"R"));
  const TypeStatutCours LStatuts[] = {
      TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementNormal,
      TypeStatutCours::EnseignementAnnule, TypeStatutCours::ConseilDeClasse};
  TNumeros LCours;
  for (int k = 0; k < 150; ++k) {
    // The first course cannot be a son: there is no father to draw yet, and Tirer(0) would divide
    // by zero.
    const bool LFils = !LCours.empty() && Tirer(5) == 0;
    LCours.push_back(NouveauCours(
        LStatuts[Tirer(4)], LFils ? TypeParenteCours::CoursFils : TypeParenteCours::CoursSimple,
        LFils ? LCours[Tirer(uint32_t(LCours.size()))] : 0));
  }
  // About a quarter of the draws have no weeks and a quarter the whole year, the two edge cases;
  // the rest are short spans.
  auto DomaineAuHasard = [&] {
    switch (Tirer(4)) {
      case 0:
        return TypeDomaine();
      case 1:
        return KAnnee;
      default: {
        const int32_t a = int32_t(1 + Tirer(52));
        return SemainesEssai(a, a + int32_t(Tirer(8)));
      }
    }
  };
  auto GenreAuHasard = [&] { return KGenres[Tirer(5)]; };
  // 150 courses and 60 resources share 3000 relations, about 20 per course and 50 per resource,
  // enough for the same pair to recur.
  for (int k = 0; k < 3000; ++k) {
    const TypeGenreRessource g = GenreAuHasard();
    Relier(LCours[Tirer(uint32_t(LCours.size()))], g, LRessources[g][Tirer(12)], DomaineAuHasard());
  }
  // Changes of every key field, and deletions, after the indexes were read.
  TypeEnsembleCardinal LLecture;
  Table->EnsembleCoursDeRessource(KProf, LRessources[KProf][0], true, {}, KAnnee, KNormaux,
                                  LLecture);
  for (int k = 0; k < 600; ++k) {
    // Deletions leave gaps and lower the count, so a drawn number may be missing and is then
    // skipped.
    const uint32_t n = 1 + Tirer(uint32_t(Table->NbArticles()));
    if (!Table->ArticleExiste(n)) continue;
    // Up to 200 of the 600 rounds delete; the others rewrite kind, resource, course and weeks
    // together.
    if (k % 3 == 0) {
      Table->Supprimer(n);
      continue;
    }
    TypeRelationCoursRessource r = Table->Article(n);
    r.GenreRessource = GenreAuHasard();
    // The resource is drawn from the new kind's own list; a number from another table could be
    // refused.
    r.NumeroRessource = LRessources[r.GenreRessource][Tirer(12)];
    r.NumeroCours = LCours[Tirer(uint32_t(LCours.size()))];
    r.DomaineRelation = DomaineAuHasard();
    Table->Modifier(n, r);
  }

  // Taken once the table has stopped changing, so the scans below can reuse it.
  const std::vector<uint32_t> LToutes = Table->GetNumerosArticles();
  const TypeParentesCours LExclusions[] = {{}, {TypeParenteCours::CoursFils}};
  const TypeStatutsCours LEnsemblesStatuts[] = {
      KNormaux, {TypeStatutCours::EnseignementAnnule, TypeStatutCours::ConseilDeClasse}};
  for (int k = 0; k < 200; ++k) {
    const TypeGenreRessource g = GenreAuHasard();
    const uint32_t LRes = LRessources[g][Tirer(12)];
    const TypeDomaine d = DomaineAuHasard();
    const bool LToutesSemaines = Tirer(3) == 0;
    const TypeParentesCours x = LExclusions[Tirer(2)];
    const TypeStatutsCours s = LEnsemblesStatuts[Tirer(2)];
    TNumeros LCoursAttendus, LRelationsAttendues;
    for (uint32_t n : LToutes) {
      const TypeRelationCoursRessource& r = Table->Article(n);
      if (r.GenreRessource != g || r.NumeroRessource != LRes) continue;
      // The product of two week sets is what they share. A relation without weeks shares none,
      // even with the whole year.
      const bool LSurD = !(r.DomaineRelation * d).EstVide();
      // Collected before the status is looked at, because the lookup it is compared with filters
      // on weeks alone.
      if (LSurD) LRelationsAttendues.push_back(n);
      const TypeCours& c = Base->Cours->Article(r.NumeroCours);
      if ((LToutesSemaines || LSurD) && s.Contient(c.StatutCours) && !x.Contient(c.Parente))
        LCoursAttendus.push_back(r.NumeroCours);
    }
    // A course may hold several relations to the same resource but appears once in the set.
    // std::unique removes neighbours only, hence the sort first.
    std::sort(LCoursAttendus.begin(), LCoursAttendus.end());
    LCoursAttendus.erase(std::unique(LCoursAttendus.begin(), LCoursAttendus.end()),
                         LCoursAttendus.end());
    // Index order: by course, then by number.
    std::sort(LRelationsAttendues.begin(), LRelationsAttendues.end(), [&](uint32_t a, uint32_t b) {
      const uint32_t ca = Table->Article(a).NumeroCours, cb = Table->Article(b).NumeroCours;
      return ca != cb ? ca < cb : a < b;
    });
    TypeEnsembleCardinal e;
    Table->EnsembleCoursDeRessource(g, LRes, LToutesSemaines, x, d, s, e);
    EXPECT_EQ(Elements(e), LCoursAttendus) << k;
    EXPECT_EQ(Table->ListerRelationsDeRessourceSurDomaine(g, LRes, d), LRelationsAttendues) << k;
  }
  TypeEnsemblesRessources LEnsembles;
  // Each course gets its own draw of weeks, and LEnsembles is reused, so content left from the
  // course before would show.
  for (uint32_t c : LCours) {
    const TypeDomaine d = DomaineAuHasard();
    TTableauEnum<TypeGenreRessource, TNumeros> LAttendus;
    for (uint32_t n : LToutes) {
      const TypeRelationCoursRessource& r = Table->Article(n);
      if (r.NumeroCours == c && !(r.DomaineRelation * d).EstVide())
        LAttendus[r.GenreRessource].push_back(r.NumeroRessource);
    }
    Table->EnsemblesRessourcesDuCoursSurDomaine(c, d, LEnsembles);
    // Going through all five kinds also checks that those without an expected resource come back
    // empty.
    for (TypeGenreRessource g : KGenres) {
      TNumeros& a = LAttendus[g];
      std::sort(a.begin(), a.end());
      a.erase(std::unique(a.begin(), a.end()), a.end());
      EXPECT_EQ(Elements(LEnsembles[g]), a) << c << " " << int(g);
    }
  }
}

}  // namespace table_sco_relation_cours_ressource_test

}  // namespace tessaron

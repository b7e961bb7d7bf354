// Tests of the cousins of resources, the relations that clash with a
// course, the composition of courses, fathers and sons, the diagnosis of a
// course's resources and the history of groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/timetable/tests/BaseDisponibilitesEssai.h"

namespace tessaron {

namespace requetes_cousins_test {

using base_disponibilites_essai::SemainesEssai;
using G = TypeGenreRessource;
using S = TypeStatutCours;

// Status filter that most queries here use: one status, so a cancelled course falls out. It also
// changes which weeks a clash reports once a day is given, as the test that sets it against LTous
// shows.
const TypeStatutsCours KNormaux{S::EnseignementNormal};

// Each test gets its own fixture object, as googletest does for TEST_F. The helpers wrap queries
// that answer through an output parameter, so that a result can be compared in a single
// expectation.
class RequetesCousinsTest : public base_disponibilites_essai::TEssaiDisponibilites {
 protected:
  // The items come back in the order the query gives them, without sorting, so expectations on
  // this helper pin the order too: the group m before its rooms s1 and s2.
  std::vector<TypeGenreRessourceEtNumero> Cousines(G AGenre, uint32_t ANumero, bool AEntier,
                                                   bool AContenus) {
    TypeListeGenreRessourceEtNumero l;
    Cdr().RessourcesCousines(TypeDateEffet{}, AGenre, ANumero, AEntier, AContenus, l);
    return l.Items();
  }
  // (relation, weeks) of RelationsEnConflit, sorted by relation.
  std::vector<std::pair<uint32_t, TypeDomaine>> Conflits(
      uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine = SemainesEssai(1, 40),
      bool AHorsPotentiel = false, TypeStatutsCours AStatuts = KNormaux) {
    std::vector<TypeRelationCoursRessource> r;
    // The flag before AHorsPotentiel is held at false, and the last parameter of the query keeps
    // its default. The test that compares answers with and without the memo therefore calls the
    // query directly.
    Cdr().RelationsEnConflit(TypeDateEffet{}, ACours, AStatuts, APlace, ADomaine, false,
                             AHorsPotentiel, r);
    return Trier(r);
  }
  // Replaces each relation record by its number, so a test can compare with the numbers that
  // Relier returned. The lookup uses course, kind and resource but not the weeks: two relations of
  // one course with the same resource would get the same number here.
  std::vector<std::pair<uint32_t, TypeDomaine>> Trier(
      const std::vector<TypeRelationCoursRessource>& ARelations) {
    std::vector<std::pair<uint32_t, TypeDomaine>> r;
    for (const TypeRelationCoursRessource& x : ARelations)
      r.emplace_back(Base->RelationsCours->ChercherRelation(x.NumeroCours, x.GenreRessource,
                                                            x.NumeroRessource),
                     x.DomaineRelation);
    // Only the number is compared. Expected lists are written in creation order, so they count on
    // a relation created later having a higher number.
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return r;
  }
  // Marks the course as a father and nothing more; it has no sons until CreerFils is called with
  // its number.
  uint32_t Pere() {
    return CreerCours([](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  }
};

using Conflit = std::pair<uint32_t, TypeDomaine>;

// --- Cousins.

TEST_F(RequetesCousinsTest, RessourcesCousines) {
  const uint32_t LSeule = Salle(), m = Salle(2), s1 = Salle(), s2 = Salle();
  SalleDansGroupe(m, s1);
  SalleDansGroupe(m, s2);
  const uint32_t t = Professeur();
  // The resource asked for is among its own cousins, so a room outside any group gives a list of
  // one, not an empty list.
  EXPECT_EQ(Cousines(G::Salle, LSeule, true, true), (std::vector{R(G::Salle, LSeule)}));
  // From one member the query climbs to the group m and comes down again to the other member s2.
  // With AEntier false, as in the next check, it stays at s1 alone.
  EXPECT_EQ(Cousines(G::Salle, s1, true, false),
            (std::vector{R(G::Salle, m), R(G::Salle, s1), R(G::Salle, s2)}));
  EXPECT_EQ(Cousines(G::Salle, s1, false, false), (std::vector{R(G::Salle, s1)}));
  EXPECT_EQ(Cousines(G::Professeur, t, true, true), (std::vector{R(G::Professeur, t)}));
}

TEST_F(RequetesCousinsTest, RelationsEtCoursDesCousines) {
  const uint32_t c = Classe(), p = Partie(c);
  const uint32_t g = Groupe({R(G::Classe, c)});
  const uint32_t k1 = CreerCours(), k2 = CreerCours(), k3 = CreerCours(), k4 = CreerCours();
  const uint32_t r1 = Relier(k1, G::Classe, c, SemainesEssai(1, 10));
  const uint32_t r2 = Relier(k2, G::PartieDivision, p, SemainesEssai(5, 20));
  Relier(k3, G::Groupe, g);
  const uint32_t r4 = Relier(k4, G::Classe, c, SemainesEssai(30, 40));
  // The cancelled course has the class itself with no limit on weeks given, so its status is what
  // must keep it out.
  const uint32_t k5 = CreerCours([](TypeCours& x) { x.StatutCours = S::EnseignementAnnule; });
  Relier(k5, G::Classe, c);
  std::vector<uint32_t> r;
  Cdr().RelationsDesCousines(TypeDateEffet{}, G::Classe, c, KNormaux, SemainesEssai(1, 20), false,
                             true, false, r);
  // r4 is missing because weeks 30 to 40 do not meet 1 to 20, and the cancelled course because of
  // its status. The relation of k3, which holds the group, stays out with these flags.
  EXPECT_EQ(r, (std::vector{r1, r2}));
  // The vector still holds r1 and r2 from the call before. The exact match that follows requires
  // the query to replace the content, not append to it.
  Cdr().CoursDesCousines(TypeDateEffet{}, G::Classe, c, KNormaux, SemainesEssai(1, 20), false, r);
  EXPECT_EQ(r, (std::vector{k1, k2}));
  // A group's cousins keep groups only when asked.
  Cdr().RelationsDesCousines(TypeDateEffet{}, G::Groupe, g, KNormaux, SemainesEssai(1, 40), false,
                             true, false, r);
  // r2 is missing although its weeks 5 to 20 fit: starting from the group, the class is reached
  // but not the part of that class.
  EXPECT_EQ(r, (std::vector{r1, r4})) << "its component's, not the group's";
  // Each course is given the weeks of its relation cut to the weeks asked. With 8 to 35, k1 goes
  // from 1-10 to 8-10, k2 from 5-20 to 8-20 and k4 from 30-40 to 30-35. The count of 3 shows that
  // k3 and k5 have no entry, not even an empty one.
  const TDomainePar<uint32_t> d = Cdr().DomainesCoursDesCousines(
      TypeDateEffet{}, G::Classe, c, KNormaux, SemainesEssai(8, 35), false);
  EXPECT_EQ(d.Count(), 3);
  EXPECT_EQ(d.GetDomaine(k1), SemainesEssai(8, 10));
  EXPECT_EQ(d.GetDomaine(k2), SemainesEssai(8, 20));
  EXPECT_EQ(d.GetDomaine(k4), SemainesEssai(30, 35));
}

// --- Conflicts.

TEST_F(RequetesCousinsTest, UneRelationAtteinteDeuxFoisEstListeeUneFoisAvecLUnionDesSemaines) {
  const uint32_t c = Classe(), p = Partie(c), t = Professeur();
  const uint32_t k = CreerCours();
  const uint32_t x1 = Relier(k, G::Classe, c, SemainesEssai(1, 10));
  // The class and its part both lead to the relation y of the other course, in separate weeks.
  // That is how y gets reached twice, with 11 to 20 left as a gap that must not be filled.
  const uint32_t x2 = Relier(k, G::PartieDivision, p, SemainesEssai(21, 30));
  // The other course has no teacher, so weeks 35 and 36 must show up on x3 alone and not be added
  // to y.
  const uint32_t x3 = Relier(k, G::Professeur, t, SemainesEssai(35, 36));
  const uint32_t d = CreerCours();
  const uint32_t y = Relier(d, G::Classe, c);
  // The number of places in a week, given as the place, asks for clashes without a given day. A
  // place such as 9 names a day and can narrow the weeks, as the next test shows.
  const uint32_t LPlaces = Grille().GetPlacesParSemaine();
  // A relation of the course itself is among them.
  EXPECT_EQ(Conflits(k, LPlaces),
            (std::vector<Conflit>{{x1, SemainesEssai(1, 10)},
                                  {x2, SemainesEssai(21, 30)},
                                  {x3, SemainesEssai(35, 36)},
                                  {y, SemainesEssai(1, 10) + SemainesEssai(21, 30)}}));
  // Weeks outside the potential ones join with the flag.
  const std::vector<Conflit> LHors = Conflits(k, LPlaces, SemainesEssai(1, 45), true);
  // y was created last and so sorts last. It gains weeks 41 to 45, while 11 to 20 stay out even
  // with the flag set: the flag adds the weeks beyond the potential ones, not each week in which y
  // exists.
  EXPECT_EQ(LHors.back(),
            (Conflit{y, SemainesEssai(1, 10) + SemainesEssai(21, 30) + SemainesEssai(41, 45)}));
}

TEST_F(RequetesCousinsTest, UnJourDonneRestreintAuxSemainesDElevesCommunsEtSansJourNon) {
  // The parts come from two different partitions of one class, so they may share pupils. Here they
  // share the single pupil e, who is in p1 for weeks 1 to 40 but in p2 for weeks 1 to 5 only.
  const uint32_t c = Classe(), n1 = Partition(c), n2 = Partition(c);
  const uint32_t p1 = PartieDePartition(c, n1), p2 = PartieDePartition(c, n2);
  const uint32_t e = Eleve();
  Membre(G::PartieDivision, p1, e, 1, 40);
  Membre(G::PartieDivision, p2, e, 1, 5);
  const uint32_t k = CreerCours();
  Relier(k, G::PartieDivision, p1);
  const uint32_t d = CreerCours();
  const uint32_t y = Relier(d, G::PartieDivision, p2);
  // Asking other statuses than normal ones checks every week.
  const TypeStatutsCours LTous{S::EnseignementNormal, S::EnseignementRemplacement};
  // Picks the weeks of y out of the clashes. An empty domain means that y was not listed, so a
  // missing clash and a clash without weeks look the same to the checks below.
  const auto Semaines = [&](uint32_t APlace, TypeStatutsCours AStatuts) {
    for (const Conflit& x : Conflits(k, APlace, SemainesEssai(1, 40), false, AStatuts))
      if (x.first == y) return x.second;
    return TypeDomaine();
  };
  // Without a day the weeks are not cut to those with shared pupils: all 40 come back although the
  // parts share a pupil in five of them.
  EXPECT_EQ(Semaines(Grille().GetPlacesParSemaine(), LTous), SemainesEssai(1, 40));
  EXPECT_EQ(Semaines(9, KNormaux), SemainesEssai(1, 40)) << "one week shared is enough";
  const TypeDomaine LJour = Semaines(9, LTous);
  // Needed before the inclusion check: an empty domain is included in any other, so a clash that
  // was not found at all would pass the next line.
  EXPECT_FALSE(LJour.EstVide());
  EXPECT_TRUE(LJour <= SemainesEssai(1, 5)) << "pupils shared in weeks 1 to 5 only";
  // The same answer twice, and without the memo.
  EXPECT_EQ(Semaines(9, LTous), LJour);
  // The last argument, false, turns the memo off. The same question has already been asked through
  // Semaines, so LAvec can be answered from memory while LSans is worked out again. Both go
  // through Trier, so a different order would not count as a difference.
  std::vector<TypeRelationCoursRessource> LSans, LAvec;
  Cdr().RelationsEnConflit(TypeDateEffet{}, k, LTous, 9, SemainesEssai(1, 40), false, false, LAvec);
  Cdr().RelationsEnConflit(TypeDateEffet{}, k, LTous, 9, SemainesEssai(1, 40), false, false, LSans,
                           false);
  EXPECT_EQ(Trier(LAvec), Trier(LSans));
}

TEST_F(RequetesCousinsTest, RelationsCousinesEntreFilsSansCellesDuCours) {
  const uint32_t c = Classe(), p1 = Partie(c), p2 = Partie(c);
  // Each part gets a pupil of its own, so p1 and p2 have nobody in common and a relation with p2
  // does not clash with one of p1.
  Membre(G::PartieDivision, p1, Eleve(), 1, 40);
  Membre(G::PartieDivision, p2, Eleve(), 1, 40);
  const uint32_t f = Pere(), s1 = CreerFils(f), s2 = CreerFils(f), s3 = CreerFils(f);
  Relier(s1, G::PartieDivision, p1, SemainesEssai(1, 10));
  // A second relation with the same part, in the weeks right after the first. Together they cover
  // 1 to 20, so the overlap with y, 5 to 40, must come back as one entry of 5 to 20 and not as 5
  // to 10 plus 11 to 20.
  Relier(s1, G::PartieDivision, p1, SemainesEssai(11, 20));
  const uint32_t y = Relier(s2, G::PartieDivision, p1, SemainesEssai(5, 40));
  Relier(s2, G::PartieDivision, p2);
  Relier(s3, G::Classe, c);
  std::vector<TypeRelationCoursRessource> r;
  Cdr().RelationsCousinesEntreFils(f, s1, SemainesEssai(1, 40), r);
  // The two relations of s1 itself are not listed, nor is p2. The relation of s3 with the whole
  // class is not listed either, although p1 is a part of that class.
  EXPECT_EQ(Trier(r), (std::vector<Conflit>{{y, SemainesEssai(5, 20)}}));
  // y runs to week 40, but s1 has nothing after week 20, so no clash is left. The vector is passed
  // in with one entry and must come back empty.
  Cdr().RelationsCousinesEntreFils(f, s1, SemainesEssai(30, 40), r);
  EXPECT_TRUE(r.empty());
}

// --- Composition.

TEST_F(RequetesCousinsTest, AUnGroupeContenantDansCours) {
  const uint32_t c = Classe(), p = Partie(c), LAutre = Classe(), t = Professeur(), s = Salle();
  const uint32_t g = Groupe({R(G::Classe, c), R(G::PartieDivision, p)});
  const uint32_t k = CreerCours();
  for (const TypeGenreRessourceEtNumero& x :
       {R(G::Classe, c), R(G::PartieDivision, p), R(G::Classe, LAutre), R(G::Professeur, t),
        R(G::Salle, s)})
    Relier(k, x.Genre, x.Numero);
  // The group is there for weeks 1 to 10 only, which is what separates the rows on the same class:
  // 1 to 40 meets those weeks, 11 to 40 does not.
  Relier(k, G::Groupe, g, SemainesEssai(1, 10));
  // One week shared with a group that contains the resource is enough; the group need not be there
  // for the whole domain asked. A class outside the group, a teacher and a room give false even in
  // weeks when the group is present.
  const struct {
    G Genre;
    uint32_t Numero;
    TypeDomaine Domaine;
    bool Attendu;
  } LCas[] = {{G::Classe, c, SemainesEssai(1, 40), true},
              {G::PartieDivision, p, SemainesEssai(5, 5), true},
              {G::Classe, c, SemainesEssai(11, 40), false},
              {G::Classe, LAutre, SemainesEssai(1, 40), false},
              {G::Professeur, t, SemainesEssai(1, 40), false},
              {G::Salle, s, SemainesEssai(1, 40), false}};
  for (const auto& x : LCas)
    EXPECT_EQ(Cdr().AUnGroupeContenantDansCours(x.Genre, x.Numero, k, x.Domaine), x.Attendu)
        << int(x.Genre);
}

TEST_F(RequetesCousinsTest, RessourcesSeulesDansCours) {
  const uint32_t t = Professeur(), c = Classe(), c2 = Classe(), p = Partie(c);
  const uint32_t g = Groupe({R(G::Classe, c)});
  const uint32_t LSeul = CreerCours();
  Relier(LSeul, G::Professeur, t);
  const uint32_t LCouvert = CreerCours();
  // The teacher is never without the class in weeks 1 to 20. In weeks 21 to 40 the class goes on
  // without the teacher, and those weeks do not make the teacher alone.
  Relier(LCouvert, G::Professeur, t, SemainesEssai(1, 20));
  Relier(LCouvert, G::Classe, c);
  const uint32_t LPartiel = CreerCours();
  Relier(LPartiel, G::Professeur, t);
  // The class leaves after week 10, so the teacher is alone from 11 to 40. Part of the weeks is
  // enough for the answer to be true.
  Relier(LPartiel, G::Classe, c, SemainesEssai(1, 10));
  // A group's components do not count against it; a class's part neither.
  const uint32_t LGroupe = CreerCours();
  Relier(LGroupe, G::Groupe, g);
  Relier(LGroupe, G::Classe, c);
  const uint32_t LClasse = CreerCours();
  Relier(LClasse, G::Classe, c);
  Relier(LClasse, G::PartieDivision, p);
  // Ending c2 at week 20 gives the two classes different answers: c is alone with its own part
  // from 21 to 40, whereas c2 has c beside it in each of its weeks. Asking for both classes at
  // once is true, as neither counts against the other.
  Relier(LClasse, G::Classe, c2, SemainesEssai(1, 20));
  const struct {
    G Genre;
    std::vector<uint32_t> Ressources;
    uint32_t Cours;
    bool Attendu;
  } LCas[] = {{G::Professeur, {t}, LSeul, true},    {G::Professeur, {t}, LCouvert, false},
              {G::Professeur, {t}, LPartiel, true}, {G::Groupe, {g}, LGroupe, true},
              {G::Classe, {c}, LClasse, true},      {G::Classe, {c, c2}, LClasse, true},
              {G::Classe, {c2}, LClasse, false}};
  // Several rows share a kind, so the index is what tells which row failed.
  for (size_t i = 0; i < std::size(LCas); ++i)
    EXPECT_EQ(Cdr().RessourcesSeulesDansCours(LCas[i].Genre, LCas[i].Ressources, LCas[i].Cours,
                                              SemainesEssai(1, 40)),
              LCas[i].Attendu)
        << i;
}

TEST_F(RequetesCousinsTest, GroupesComposesDeLeursClasses) {
  const uint32_t c1 = Classe(), c2 = Classe(), p1 = Partie(c1);
  const uint32_t g = Groupe({R(G::Classe, c1), R(G::Classe, c2)}), g2 = Groupe({R(G::Classe, c2)});
  const uint32_t k = CreerCours();
  Relier(k, G::Groupe, g);
  const uint32_t r1 = Relier(k, G::Classe, c1);
  const uint32_t r2 = Relier(k, G::Classe, c2);
  // A part of c1, which the group does not list as a component. Its weeks 1 to 10 are what the
  // answers below turn on.
  Relier(k, G::PartieDivision, p1, SemainesEssai(1, 10));
  EXPECT_TRUE(Cdr().EstGroupeSeulCompose(k, SemainesEssai(11, 40)));
  EXPECT_FALSE(Cdr().EstGroupeSeulCompose(k, SemainesEssai(1, 40))) << "the part is no component";
  EXPECT_EQ(Cdr().GroupeUniqueDeComposantes(k, SemainesEssai(11, 40)), g);
  // The two queries differ in strictness. EstGroupeSeulCompose fails as soon as another resource
  // is there in some of the weeks asked, while this one still names the group over 1 to 40, since
  // p1 is absent from 11 on. Over 1 to 10 the part is there throughout and the answer is 0,
  // meaning no such group.
  EXPECT_EQ(Cdr().GroupeUniqueDeComposantes(k, SemainesEssai(1, 40)), g)
      << "the part is not there every week";
  EXPECT_EQ(Cdr().GroupeUniqueDeComposantes(k, SemainesEssai(1, 10)), 0u);
  std::vector<uint32_t> r;
  Cdr().RelationsComposantesDesGroupes(k, G::Classe, SemainesEssai(1, 40), r);
  EXPECT_EQ(r, (std::vector{r1, r2}));
  Cdr().RelationsComposantesDesGroupes(k, G::Professeur, SemainesEssai(1, 40), r);
  EXPECT_TRUE(r.empty());
  EXPECT_FALSE(Cdr().EstGroupeAvecEleveCommun(g, k, SemainesEssai(1, 40)));
  // g2 shares the class c2 with g, but is in the course for week 20 only. It must come after the
  // check above, which is false because g has no other group beside it. From here on 1 to 40 gives
  // true, and 1 to 19 stops one week short.
  Relier(k, G::Groupe, g2, SemainesEssai(20, 20));
  EXPECT_TRUE(Cdr().EstGroupeAvecEleveCommun(g, k, SemainesEssai(1, 40)));
  EXPECT_FALSE(Cdr().EstGroupeAvecEleveCommun(g, k, SemainesEssai(1, 19)));
  TypeEnsemblesRessources e;
  Cdr().RessourcesDuCoursHorsComposantes(k, e);
  // Both classes are components of a group in the course and so disappear. The part stays, as do
  // the two groups themselves.
  EXPECT_EQ(e[G::Classe].Count(), 0);
  EXPECT_TRUE(e[G::PartieDivision].Contains(p1));
  EXPECT_EQ(e[G::Groupe].Count(), 2);
}

TEST_F(RequetesCousinsTest, NombreRelationsSallesDuGroupe) {
  const uint32_t m = Salle(2), s1 = Salle(), s2 = Salle(), LAutre = Salle();
  SalleDansGroupe(m, s1);
  SalleDansGroupe(m, s2);
  const uint32_t k = CreerCours();
  Relier(k, G::Salle, m);
  Relier(k, G::Salle, s1, SemainesEssai(1, 10));
  Relier(k, G::Salle, s2, SemainesEssai(11, 20));
  Relier(k, G::Salle, LAutre);
  // Counts the relation with m itself and those with its rooms s1 and s2; LAutre is outside the
  // group. From week 15 on s1, which ends at 10, drops out and 2 remain. For s1, which is no
  // group, only its own relation counts: the count does not climb to m.
  EXPECT_EQ(Cdr().NombreRelationsSallesDuGroupe(m, k, SemainesEssai(1, 40)), 3);
  EXPECT_EQ(Cdr().NombreRelationsSallesDuGroupe(m, k, SemainesEssai(15, 40)), 2);
  EXPECT_EQ(Cdr().NombreRelationsSallesDuGroupe(s1, k, SemainesEssai(1, 40)), 1);
}

TEST_F(RequetesCousinsTest, MatieresDifferentesDesRelations) {
  TypeModaliteGEP n;
  Base->ModalitesGEP->InitialiserArticle(&n);
  // Two records share the code CO. The co-teaching flag is set on this one, while the courses
  // refer to the other, in Modalites, through its number LCo.
  n.Code = u"CO";
  n.CoEns = true;
  Base->ModalitesGEP->CreerArticle(n);
  TypeModalite x;
  Base->Modalites->InitialiserArticle(&x);
  x.Code = u"CO";
  const uint32_t LCo = Base->Modalites->CreerArticle(x);
  const uint32_t t1 = Professeur(), t2 = Professeur(), c1 = Classe(), c2 = Classe();
  const uint32_t m1 = base_matieres_essai::MatiereEssai(Base->Matieres, u"PHYSIQUE", u"PH");
  const uint32_t m2 = base_matieres_essai::MatiereEssai(Base->Matieres, u"CHIMIE", u"CH");
  // A Matiere of 0 means that the relation is given no subject of its own: Cours then leaves the
  // field as it was initialised.
  struct TRelation {
    G Genre;
    uint32_t Numero;
    uint32_t Matiere;
  };
  // Called from within the table below, so all the courses exist before the first row is checked.
  // Each row needs its own course, but they share the same teachers and classes.
  const auto Cours = [&](std::vector<TRelation> ARelations, uint32_t AModalite,
                         TypeModeRepartition AMode) {
    const uint32_t k = CreerCours([&](TypeCours& c) {
      c.NumeroModalite = AModalite;
      c.ModeRepartition = AMode;
    });
    for (const TRelation& r : ARelations)
      Relier(k, r.Genre, r.Numero, [&](TypeRelationCoursRessource& y) {
        if (r.Matiere != 0) y.NumeroMatiere = r.Matiere;
      });
    return k;
  };
  const auto A = TypeModeRepartition::Aucun;
  const uint32_t LVide = Base->Modalites->NumeroModaliteVide();
  // VerifierGroupe is passed to the query, Attendu is the value it returns and Propres what it
  // writes to its last argument. The two results are independent: two teachers without a subject
  // of their own give true with Propres false, and two with the same subject give false with
  // Propres true.
  const struct {
    const char* Nom;
    uint32_t Cours;
    bool VerifierGroupe, Attendu, Propres;
  } LCas[] = {
      {"matieres differentes", Cours({{G::Professeur, t1, m1}, {G::Professeur, t2, m2}}, LCo, A),
       false, true, true},
      {"meme matiere", Cours({{G::Professeur, t1, m1}, {G::Professeur, t2, m1}}, LCo, A), false,
       false, true},
      {"une seule propre", Cours({{G::Professeur, t1, m1}, {G::Professeur, t2, 0}}, LCo, A), false,
       false, true},
      {"sans matiere propre", Cours({{G::Professeur, t1, 0}, {G::Professeur, t2, 0}}, LCo, A),
       false, true, false},
      {"un seul prof", Cours({{G::Professeur, t1, m1}}, LCo, A), false, false, false},
      {"pas en co-enseignement",
       Cours({{G::Professeur, t1, m1}, {G::Professeur, t2, m2}}, LVide, A), false, false, false},
      {"repartition",
       Cours({{G::Professeur, t1, m1}, {G::Professeur, t2, m2}}, LCo, TypeModeRepartition::Simple),
       false, false, false},
      {"une classe",
       Cours({{G::Professeur, t1, m1}, {G::Professeur, t2, m2}, {G::Classe, c1, 0}}, LCo, A), true,
       true, true},
      {"deux classes sans groupe",
       Cours({{G::Professeur, t1, m1},
              {G::Professeur, t2, m2},
              {G::Classe, c1, 0},
              {G::Classe, c2, 0}},
             LCo, A),
       true, false, false},
  };
  for (const auto& c : LCas) {
    bool LPropres = false;
    EXPECT_EQ(Cdr().MatieresDifferentesDesRelations(c.Cours, Base->Cours->Article(c.Cours),
                                                    c.VerifierGroupe, LPropres),
              c.Attendu)
        << c.Nom;
    // Where both expected values are false, the output is not compared. Propres in those rows
    // therefore says nothing about what the query writes when it returns false.
    if (c.Attendu || c.Propres) {
      EXPECT_EQ(LPropres, c.Propres) << c.Nom;
    }
  }
}

// --- Fathers and sons.

TEST_F(RequetesCousinsTest, RessourcesManquantesDansLesFilsEtCoursBloques) {
  const uint32_t c = Classe(), p = Partie(c), s = Salle();
  const uint32_t f = Pere(), f1 = CreerFils(f), f2 = CreerFils(f);
  Relier(f, G::Classe, c);
  Relier(f, G::Salle, s);
  // The sons share out the father's resources: one takes a part of the class, the other the room.
  // The part is enough for the class not to count as missing.
  Relier(f1, G::PartieDivision, p);
  Relier(f2, G::Salle, s);
  EXPECT_FALSE(Cdr().RessourceManquanteDansFils(TypeDateEffet{}, G::Classe, c, f))
      << "a son holds its part";
  EXPECT_FALSE(Cdr().RessourceManquanteDansFils(TypeDateEffet{}, G::Salle, s, f));
  EXPECT_FALSE(Cdr().AUneRessourceManquanteDansFils(f, true));
  EXPECT_FALSE(Cdr().EstCoursBloque(Base->Cours->Article(f), false));
  const uint32_t t = Professeur(), s2 = Salle();
  Relier(f, G::Professeur, t);
  EXPECT_FALSE(Cdr().AUneRessourceManquanteDansFils(f, true)) << "teachers are left out";
  Relier(f, G::Salle, s2);
  EXPECT_TRUE(Cdr().RessourceManquanteDansFils(TypeDateEffet{}, G::Salle, s2, f));
  // The flag decides whether rooms count. No son holds s2, yet with false the father still passes;
  // the teacher t, missing as well, is left out under both values.
  EXPECT_FALSE(Cdr().AUneRessourceManquanteDansFils(f, false));
  EXPECT_TRUE(Cdr().AUneRessourceManquanteDansFils(f, true));
  // The same call gave false before the teacher and the room s2 were added to the father without
  // being given to a son.
  EXPECT_TRUE(Cdr().EstCoursBloque(Base->Cours->Article(f), false));
  EXPECT_FALSE(Cdr().RessourceManquanteDansFils(TypeDateEffet{}, G::Salle, s2, f1))
      << "not a father";
}

TEST_F(RequetesCousinsTest, UnCoursDUnQuatriemeCalendrierEstLuSansDebordement) {
  const uint32_t LCal = base_sco_essai::CalendrierEssai(Base->Calendriers, u"Q4",
                                                        TypeModeleCalendrier::Personnalise, 3);
  // The calendar has rank 3, so ranks 0 to 2 are the other three. Closing all their weeks makes a
  // read of the wrong rank visible: the course would then look blocked in the first check.
  for (uint32_t r = 0; r < 3; ++r) Base->Domaines->SetDomaineClotures(r, SemainesEssai(1, 52));
  const uint32_t k = CreerCours([&](TypeCours& c) { c.NumeroCalendrier = LCal; });
  TypeCours x = Base->Cours->Article(k);
  EXPECT_FALSE(Cdr().EstCoursBloque(x, true));
  Base->Domaines->SetDomaineClotures(3, SemainesEssai(1, 40));
  // Closures count only when the flag is true; with false the same course is not blocked.
  EXPECT_TRUE(Cdr().EstCoursBloque(x, true));
  EXPECT_FALSE(Cdr().EstCoursBloque(x, false));
  // Changes the local copy and not the stored course, so the query must work from the record it is
  // given. Week 41 is open and that one week is enough: a course is blocked by closures only if
  // they cover all its potential weeks.
  x.DomainePotentiel = SemainesEssai(1, 41);
  EXPECT_FALSE(Cdr().EstCoursBloque(x, true));
}

TEST_F(RequetesCousinsTest, CoursSoeursEtNombresDeRelationsDesFils) {
  const uint32_t t = Professeur(), t2 = Professeur();
  const uint32_t f = Pere(), s1 = CreerFils(f), s2 = CreerFils(f), s3 = CreerFils(f),
                 s4 = CreerFils(f);
  Relier(s1, G::Professeur, t);
  // Two relations with the same teacher whose weeks overlap in 3 to 5. The sister query must still
  // list s2 once, while the counts below see 2.
  Relier(s2, G::Professeur, t, SemainesEssai(1, 5));
  Relier(s2, G::Professeur, t, SemainesEssai(3, 9));
  Relier(s3, G::Professeur, t2);
  // Same teacher, but only in weeks 45 to 50. That keeps s4 out of the sisters of s1, yet it is
  // counted once the weeks asked reach 52.
  Relier(s4, G::Professeur, t, SemainesEssai(45, 50));
  std::vector<uint32_t> r;
  Cdr().CoursSoeursAvecRessource(s1, r);
  EXPECT_EQ(r, (std::vector{s2}));
  // An unknown course gives an empty list, and so does the father, which is nobody's sister. The
  // vector must be emptied in both cases, since it still holds s2 from the first call.
  Cdr().CoursSoeursAvecRessource(9999, r);
  EXPECT_TRUE(r.empty());
  Cdr().CoursSoeursAvecRessource(f, r);
  EXPECT_TRUE(r.empty());
  std::vector<std::pair<uint32_t, int32_t>> n;
  Cdr().NombresRelationsDesFils(TypeDateEffet{}, f, G::Professeur, t, SemainesEssai(1, 52), n);
  EXPECT_EQ(n, (std::vector<std::pair<uint32_t, int32_t>>{{s1, 1}, {s2, 2}, {s4, 1}}));
  // Starting at week 6 drops the relation of s2 that ends at 5 and keeps the one over 3 to 9, so
  // its count falls from 2 to 1. s4 vanishes from the list instead of appearing with 0.
  Cdr().NombresRelationsDesFils(TypeDateEffet{}, f, G::Professeur, t, SemainesEssai(6, 40), n);
  EXPECT_EQ(n, (std::vector<std::pair<uint32_t, int32_t>>{{s1, 1}, {s2, 1}}));
  Cdr().NombresRelationsDesFils(TypeDateEffet{}, f, G::Professeur, t, TypeDomaine(), n);
  EXPECT_TRUE(n.empty());
  Cdr().NombresRelationsDesFils(TypeDateEffet{}, 9999, G::Professeur, t, SemainesEssai(1, 52), n);
  EXPECT_TRUE(n.empty());
}

// --- Diagnosis.

TEST_F(RequetesCousinsTest, DiagnosticRessourcesCours) {
  const uint32_t LCal = base_sco_essai::CalendrierEssai(Base->Calendriers, u"CAL",
                                                        TypeModeleCalendrier::Personnalise, 1);
  // The calendar is cut into two periods, weeks 1 to 20 and 21 to 40. A and B below are those same
  // weeks, so a relation can cover exactly one period, and T covers both.
  for (const TypeDomaine& d : {SemainesEssai(1, 20), SemainesEssai(21, 40)})
    base_sco_essai::RelationEssai(
        Base->Relations, Initiaux.AlternanceVide,
        base_sco_essai::PeriodeEssai(Base->Periodes, Nom(u"PER").c_str(), d), LCal);
  const uint32_t t1 = Professeur(), t2 = Professeur(), c1 = Classe(), c2 = Classe(),
                 p1 = Partie(c1);
  const uint32_t g = Groupe({R(G::Classe, c1), R(G::Classe, c2)});
  const TypeDomaine A = SemainesEssai(1, 20), B = SemainesEssai(21, 40), T = SemainesEssai(1, 40);
  struct TRelation {
    G Genre;
    uint32_t Numero;
    TypeDomaine Domaine;
  };
  // AModifier runs after the calendar has been set, so a row can override whatever the lambda
  // prepared. Its type is auto because each row passes a lambda of its own.
  const auto Cours = [&](std::vector<TRelation> ARelations, auto AModifier) {
    const uint32_t k = CreerCours([&](TypeCours& c) {
      c.NumeroCalendrier = LCal;
      AModifier(c);
    });
    for (const TRelation& x : ARelations) Relier(k, x.Genre, x.Numero, x.Domaine);
    return k;
  };
  const auto Rien = [](TypeCours&) {};
  // Built outside the table because it needs a son after its creation. The son gets the teacher
  // but not the class, which is what the last row checks.
  const uint32_t LPere = Cours({{G::Professeur, t1, T}, {G::Classe, c1, T}},
                               [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  Relier(CreerFils(LPere), G::Professeur, t1);
  // Attendu is a set of bits, so one course can show several findings: the empty course expects 64
  // and 256 together. The cancelled course has two teachers and no class and still expects 0, so
  // its status silences the rest.
  const struct {
    const char* Nom;
    uint32_t Cours;
    uint16_t Attendu;
  } LCas[] = {
      {"deux profs partout",
       Cours({{G::Professeur, t1, T}, {G::Professeur, t2, T}, {G::Classe, c1, T}}, Rien), 1},
      {"deux profs une periode",
       Cours({{G::Professeur, t1, A}, {G::Professeur, t2, T}, {G::Classe, c1, T}}, Rien), 2},
      {"co-enseignement",
       Cours({{G::Professeur, t1, T}, {G::Professeur, t2, T}, {G::Classe, c1, T}},
             [](TypeCours& c) { c.CoEnseignement = true; }),
       8192},
      {"repartition",
       Cours({{G::Professeur, t1, T}, {G::Professeur, t2, T}, {G::Classe, c1, T}},
             [](TypeCours& c) { c.ModeRepartition = TypeModeRepartition(1); }),
       0},
      {"classe une periode", Cours({{G::Professeur, t1, T}, {G::Classe, c1, A}}, Rien), 128},
      {"prof une periode", Cours({{G::Professeur, t1, B}, {G::Classe, c1, T}}, Rien), 512},
      {"vide", Cours({}, Rien), 64 | 256},
      {"non place notation",
       Cours({{G::Professeur, t1, T}, {G::Classe, c1, T}},
             [](TypeCours& c) {
               // The course is both not placed and exported for marks only; the row tests the two
               // settings together, not each by itself.
               c.Etat = TypeEtatCours::APoser;
               c.StatusExportationMalVero = SMv_ExporterSeulementNotation;
             }),
       16},
      {"en echec",
       Cours({{G::Professeur, t1, T}, {G::Classe, c1, T}},
             [](TypeCours& c) { c.Etat = TypeEtatCours::EnEchec; }),
       32},
      {"deux classes sans groupe",
       Cours({{G::Professeur, t1, T}, {G::Classe, c1, T}, {G::Classe, c2, T}}, Rien), 2048},
      {"une partie", Cours({{G::Professeur, t1, T}, {G::PartieDivision, p1, T}}, Rien), 2048},
      {"deux classes d'un groupe",
       Cours({{G::Professeur, t1, T}, {G::Groupe, g, T}, {G::Classe, c1, T}, {G::Classe, c2, T}},
             Rien),
       0},
      {"annule",
       Cours({{G::Professeur, t1, T}, {G::Professeur, t2, T}},
             [](TypeCours& c) { c.StatutCours = S::EnseignementAnnule; }),
       0},
      {"pere sans la classe dans ses fils", LPere, 4 | 4096},
  };
  // KDiagnosticHorsCalendrier is masked out, so these rows neither require nor forbid it. The
  // check after the loop tests that bit on its own.
  for (const auto& x : LCas)
    EXPECT_EQ(Cdr().DiagnosticRessourcesCours(x.Cours, Base->Cours->Article(x.Cours)) &
                  ~KDiagnosticHorsCalendrier,
              x.Attendu)
        << x.Nom;
  // The weeks of a course disagreeing with its calendar.
  const uint32_t LHors = Cours({{G::Professeur, t1, T}, {G::Classe, c1, T}}, [](TypeCours& c) {
    // The periods of the calendar end at week 40, so 41 to 45 lie outside it. Teacher and class
    // cover both periods, so the full, unmasked result must be this bit and nothing else.
    c.DomaineCours = SemainesEssai(1, 45);
    c.DomainePotentiel = SemainesEssai(1, 45);
  });
  EXPECT_EQ(Cdr().DiagnosticRessourcesCours(LHors, Base->Cours->Article(LHors)),
            KDiagnosticHorsCalendrier);
}

// --- History of groups.

TEST_F(RequetesCousinsTest, EstGroupeHistorique) {
  const uint32_t g = Groupe({});
  // Starts at a value other than 0, so that the check below proves the query writes the date even
  // when it answers false.
  TDateTime d(1.0);
  EXPECT_FALSE(Cdr().EstGroupeHistorique(g, d)) << "no course";
  EXPECT_EQ(d.Valeur, 0.0);
  const uint32_t h = CreerCours([](TypeCours& c) {
    c.StatutCours = S::EnseignementHistorique;
    c.Place = 9;
    c.DomaineCours = SemainesEssai(2, 6);
  });
  Relier(h, G::Groupe, g);
  // A council changes nothing.
  Relier(CreerCours([](TypeCours& c) { c.StatutCours = S::ConseilDeClasse; }), G::Groupe, g);
  ASSERT_TRUE(Cdr().EstGroupeHistorique(g, d));
  // The course runs over weeks 2 to 6 and the date is that of its place in the last one, week 6.
  EXPECT_EQ(d.Valeur, Places().DateDePlaceEtSemaine(9, 6).Valeur);
  // A replacement of a historical course counts, dated by its own lesson.
  const uint32_t r = CreerCours([](TypeCours& c) {
    c.StatutCours = S::EnseignementRemplacement;
    c.Place = 1;
    c.DomaineCours = SemainesEssai(8, 8);
  });
  TypeRelationCoursSubstitut x;
  Base->Substituts->InitialiserArticle(&x);
  // This link is what makes the replacement count as history: the course it replaces, h, is
  // historical.
  x.NumeroCoursNormal = h;
  x.NumeroCoursSubstitut = r;
  x.Domaine = SemainesEssai(8, 8);
  Base->Substituts->CreerArticle(x);
  Relier(r, G::Groupe, g);
  ASSERT_TRUE(Cdr().EstGroupeHistorique(g, d));
  // The latest lesson wins: week 8 at place 1 comes after week 6 at place 9. The date is built
  // from the place and week of the replacement, not from those of h.
  EXPECT_EQ(d.Valeur, Places().DateDePlaceEtSemaine(1, 8).Valeur);
  // A historical course without weeks is dated 0 and leaves the date.
  Relier(CreerCours([](TypeCours& c) {
           c.StatutCours = S::EnseignementHistorique;
           c.DomaineCours = TypeDomaine();
         }),
         G::Groupe, g);
  ASSERT_TRUE(Cdr().EstGroupeHistorique(g, d));
  EXPECT_EQ(d.Valeur, Places().DateDePlaceEtSemaine(1, 8).Valeur);
  // A replacement without a historical normal course, or one normal course.
  const uint32_t g2 = Groupe({});
  // The same historical course now serves a second group, so h alone would make g2 historical. The
  // other course added to g2 is what turns the answer to false.
  Relier(h, G::Groupe, g2);
  Relier(CreerCours([](TypeCours& c) { c.StatutCours = S::EnseignementPermanence; }), G::Groupe,
         g2);
  EXPECT_FALSE(Cdr().EstGroupeHistorique(g2, d));
  EXPECT_EQ(d.Valeur, 0.0);
  // One ordinary course undoes the history of g, in spite of all its historical ones, and the date
  // goes back to 0 instead of keeping the last one found.
  Relier(CreerCours(), G::Groupe, g);
  EXPECT_FALSE(Cdr().EstGroupeHistorique(g, d));
  EXPECT_EQ(d.Valeur, 0.0);
}

}  // namespace requetes_cousins_test

}  // namespace tessaron

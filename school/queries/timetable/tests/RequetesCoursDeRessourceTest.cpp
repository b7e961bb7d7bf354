// The courses of a resource: relation searches, availability, counts per
// week, subjects of a course for a resource, occupation and the courses of
// a date.
#include <gtest/gtest.h>

#include "database/XiObj.h"
#include "school/queries/timetable/tests/BaseRessourcesLieesEssai.h"

namespace tessaron {
namespace {

using base_ressources_liees_essai::SemainesEssai;
using base_ressources_liees_essai::TEssaiRessourcesLiees;

// Fixture for the queries on one resource, reached through Cdr(). The tests build their courses
// and relations with the inherited helpers.
class RequetesCoursDeRessourceTest : public TEssaiRessourcesLiees {
 protected:
  // Weeks 1 to 40, passed wherever the weeks should not narrow the answer.
  const TypeDomaine Annee = SemainesEssai(1, 40);
  // The empty list of relations to leave out.
  const std::vector<uint32_t> Aucune{};
};

TEST_F(RequetesCoursDeRessourceTest, RecherchesDeRelations) {
  const uint32_t LProf = Professeur();
  const uint32_t k = CreerCours();
  const uint32_t LAvant = Relier(k, G::Professeur, LProf, SemainesEssai(1, 10));
  const uint32_t LApres = Relier(k, G::Professeur, LProf, SemainesEssai(11, 20));
  // Starts at a number that is not expected back, so that the checks prove the query writes it.
  uint32_t r = 99;
  // Weeks 5 to 15 touch both relations, 5 to 10 the first and 11 to 15 the second; the first one
  // is returned. Leaving it out in the next call brings up the second.
  EXPECT_TRUE(
      Cdr().ChercherRelationNonExclue(G::Professeur, LProf, k, SemainesEssai(5, 15), Aucune, r));
  EXPECT_EQ(r, LAvant);
  EXPECT_TRUE(
      Cdr().ChercherRelationNonExclue(G::Professeur, LProf, k, SemainesEssai(5, 15), {LAvant}, r));
  EXPECT_EQ(r, LApres);
  EXPECT_FALSE(Cdr().ChercherRelationNonExclue(G::Professeur, LProf, k, SemainesEssai(5, 15),
                                               {LAvant, LApres}, r));
  // On failure the number is set to 0 and does not keep the relation found before.
  EXPECT_EQ(r, 0u);
  EXPECT_FALSE(
      Cdr().ChercherRelationNonExclue(G::Professeur, LProf, k, SemainesEssai(30, 40), Aucune, r));

  // A son holding a part of the class counts only with the sons flag.
  const uint32_t LClasse = Classe(), LPartie = Partie(LClasse, Partition(LClasse));
  const uint32_t LPere = CreerCours([](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  // The father itself has no relation. The class can be found in him only by going down to the son
  // and from the class to its part.
  Relier(CreerFils(LPere), G::PartieDivision, LPartie);
  EXPECT_FALSE(Cdr().ChercherCoursDeRessource(G::Classe, LClasse, LPere, Annee, false, Aucune));
  EXPECT_TRUE(Cdr().ChercherCoursDeRessource(G::Classe, LClasse, LPere, Annee, true, Aucune));
  EXPECT_TRUE(Cdr().ChercherCoursDeRessourceALaDate(TypeDateEffet{}, G::Classe, LClasse, LPere,
                                                    Annee, false, false, true, Aucune));
  EXPECT_FALSE(Cdr().ChercherCoursDeRessourceALaDate(TypeDateEffet{}, G::Classe, LClasse, LPere,
                                                     Annee, false, false, false, Aucune));
  // A missing course gives false here, even with the sons flag on, and raises nothing.
  EXPECT_FALSE(Cdr().ChercherCoursDeRessourceALaDate(TypeDateEffet{}, G::Classe, LClasse, 9999,
                                                     Annee, true, false, true, Aucune));
}

TEST_F(RequetesCoursDeRessourceTest, NombreMaxEtDisponibilite) {
  const uint32_t LSalle = Salle(), LMultiple = Salle(3), LProf = Professeur();
  const uint32_t k = CreerCours();
  Relier(k, G::Salle, LSalle, SemainesEssai(1, 20));
  // The second relation overlaps the first in weeks 10 to 20, where the course holds the same room
  // twice.
  Relier(k, G::Salle, LSalle, SemainesEssai(10, 30));
  Relier(k, G::Salle, LMultiple);
  Relier(k, G::Professeur, LProf, SemainesEssai(1, 5));
  struct TCas {
    const char* Nom;
    TypeDomaine D;
    int32_t Attendu;
  };
  // The answer is the highest count in any one week, not the number of relations met. Over weeks 1
  // to 40 it is 2 because of weeks 10 to 20; over weeks 1 to 9 only the first relation counts.
  for (const TCas& c :
       {TCas{"empty domain", TypeDomaine(), 0}, TCas{"one relation", SemainesEssai(1, 9), 1},
        TCas{"the same room twice", SemainesEssai(1, 40), 2},
        TCas{"outside every relation", SemainesEssai(35, 40), 0}})
    EXPECT_EQ(Cdr().NombreMaxCoursParSemaine(G::Salle, LSalle, k, c.D, false), c.Attendu) << c.Nom;

  // The course already uses this room once, but it was created with 3, so it can still be taken,
  // unlike the plain room below.
  EXPECT_TRUE(Cdr().EstRessourceDisponibleSurDomaine(TypeDateEffet{}, G::Salle, LMultiple, k, Annee,
                                                     false));
  EXPECT_FALSE(
      Cdr().EstRessourceDisponibleSurDomaine(TypeDateEffet{}, G::Salle, LSalle, k, Annee, false));
  // The teacher is taken in weeks 1 to 5 only, yet that is enough to refuse the whole year: he
  // must be free in all the weeks asked. From week 6 on he is.
  EXPECT_FALSE(Cdr().EstRessourceDisponibleSurDomaine(TypeDateEffet{}, G::Professeur, LProf, k,
                                                      Annee, false));
  EXPECT_TRUE(Cdr().EstRessourceDisponibleSurDomaine(TypeDateEffet{}, G::Professeur, LProf, k,
                                                     SemainesEssai(6, 40), false));
  // A class is taken when one of its parts is in the course.
  const uint32_t LClasse = Classe(), LPartie = Partie(LClasse, Partition(LClasse));
  Relier(k, G::PartieDivision, LPartie);
  EXPECT_FALSE(
      Cdr().EstRessourceDisponibleSurDomaine(TypeDateEffet{}, G::Classe, LClasse, k, Annee, false));
}

TEST_F(RequetesCoursDeRessourceTest, MatieresDuCoursPourUneRessource) {
  const uint32_t M1 = base_matieres_essai::MatiereEssai(Base->Matieres, u"FRANCAIS", u"FR");
  const uint32_t M2 = base_matieres_essai::MatiereEssai(Base->Matieres, u"ANGLAIS", u"AN");
  const uint32_t LProf = Professeur(), LDeux = Professeur(), LSans = Professeur();
  const uint32_t LClasse = Classe(), LSalle = Salle();
  const uint32_t k = CreerCours();
  // Returns the function that sets the subject on a new relation. The subject is captured by value
  // because the function is used after this call has ended.
  auto LAvecMatiere = [](uint32_t m) {
    return [m](TypeRelationCoursRessource& r) { r.NumeroMatiere = m; };
  };
  Relier(k, G::Professeur, LProf, LAvecMatiere(M1));
  // A second relation of the same teacher without a subject. It adds the course's own subject to
  // the list only when AvecCours is true.
  Relier(k, G::Professeur, LProf);
  Relier(k, G::Professeur, LDeux, LAvecMatiere(M1));
  Relier(k, G::Professeur, LDeux, LAvecMatiere(M2));
  Relier(k, G::Professeur, LSans);
  Relier(k, G::Classe, LClasse);
  Relier(k, G::Salle, LSalle);

  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Ressource;
    bool AvecCours;
    // Order and repeats are part of the expected list: the class gets M1 twice, once from each
    // teacher who has it.
    std::vector<uint32_t> Liste;
    // The single subject drawn from the list without AvecCours: the one subject if there is just
    // one, the course's own if there are several, as with M1 and M2, and 0 if the resource is not
    // in the course.
    uint32_t Valeur;
  };
  const TCas LCas[] = {
      {"own subject and none", G::Professeur, LProf, false, {M1}, M1},
      {"own subject and none, with the course", G::Professeur, LProf, true, {M1, Matiere}, M1},
      {"two subjects", G::Professeur, LDeux, false, {M1, M2}, Matiere},
      {"no subject of its own", G::Professeur, LSans, false, {Matiere}, Matiere},
      {"a class: the teachers' subjects", G::Classe, LClasse, false, {M1, M1, M2}, Matiere},
      {"a room", G::Salle, LSalle, false, {Matiere}, Matiere},
      {"not in the course", G::Professeur, Professeur(), true, {}, 0},
  };
  for (const TCas& c : LCas) {
    // Names the case in every failure of this round, as both checks below need it.
    SCOPED_TRACE(c.Nom);
    std::vector<uint32_t> l;
    Cdr().MatieresDeCoursPourRessource(TypeDateEffet{}, k, c.Genre, c.Ressource, c.AvecCours, Annee,
                                       l);
    EXPECT_EQ(l, c.Liste);
    EXPECT_EQ(Cdr().MatiereDeCoursPourRessource(TypeDateEffet{}, k, c.Genre, c.Ressource, Annee),
              c.Valeur);
  }
  // An absent course is a failing read.
  EXPECT_THROW(
      Cdr().MatiereDeCoursPourRessource(TypeDateEffet{}, 9999, G::Professeur, LProf, Annee),
      EExceptionArticleInexistant);
  std::vector<uint32_t> l;
  // The weightings fail in the same way as the subject for an absent course.
  EXPECT_THROW(Cdr().PonderationsDeCoursPourRessource(TypeDateEffet{}, 9999, G::Professeur, LProf,
                                                      true, Annee, l),
               EExceptionArticleInexistant);
}

TEST_F(RequetesCoursDeRessourceTest, DureeOccupation) {
  // Durations are counted in days, so one hour is 1/24.
  const TypeDuree LHeure(1.0 / 24);
  const uint32_t LProf = Professeur();
  const uint32_t k = CreerCours([](TypeCours& c) {
    c.DomaineCours = SemainesEssai(1, 30);
    c.DomainePotentiel = SemainesEssai(1, 30);
  });
  // The teacher has 15 of the course's 30 weeks, and the share of weeks taken scales the hour:
  // 15/30 gives half an hour, while 15/15 over weeks 1 to 15 gives the full hour.
  Relier(k, G::Professeur, LProf, SemainesEssai(1, 15));
  struct TCas {
    const char* Nom;
    uint32_t Cours;
    TypeDomaine D;
    double Heures;
  };
  // The last two cases must give 0 without an exception, one for lack of a course and one for lack
  // of any worked week to divide by.
  const TCas LCas[] = {
      {"half of the weeks", k, SemainesEssai(1, 30), 0.5},
      {"only weeks taken", k, SemainesEssai(1, 15), 1.0},
      {"a missing course", 9999, SemainesEssai(1, 30), 0.0},
      {"weeks without worked day", k, SemainesEssai(45, 50), 0.0},
  };
  for (const TCas& c : LCas) {
    const TypeDuree d = Cdr().DureeOccupationCours(TypeDateEffet{}, c.Cours, G::Professeur, LProf,
                                                   LHeure, c.D, SemainesEssai(1, 52), -1);
    // Turned back from days into hours, with a small tolerance because 1/24 has no exact binary
    // value.
    EXPECT_NEAR(static_cast<double>(d) * 24, c.Heures, 1e-9) << c.Nom;
  }
}

TEST_F(RequetesCoursDeRessourceTest, CoursActifsALaDate) {
  const uint32_t LProf = Professeur();
  const uint32_t LLundi = CreerCours([](TypeCours& c) {
    // Eight slots a day: place 2 is Monday's third slot and 8 + 2 Tuesday's third.
    c.Place = 2;
    c.Etat = TypeEtatCours::Pose;
  });
  const uint32_t LMardi = CreerCours([](TypeCours& c) {
    c.Place = 8 + 2;
    c.Etat = TypeEtatCours::Pose;
  });
  Relier(LLundi, G::Professeur, LProf);
  Relier(LMardi, G::Professeur, LProf);
  const TypeStatutsCours LNormaux{TypeStatutCours::EnseignementNormal};
  // Asks for one day. The day of the week selects the place and the week the sessions, so the same
  // teacher has a different course on Monday and on Tuesday.
  auto Actifs = [&](TDateTime ADate) {
    std::vector<uint32_t> r;
    Cdr().CoursActifsDeRessource(G::Professeur, LProf, LNormaux, ADate, TypeParentesCours(), r);
    return r;
  };
  EXPECT_EQ(Actifs(Lundi(3)), (std::vector{LLundi}));
  EXPECT_EQ(Actifs(TDateTime(Lundi(3).Valeur + 1)), (std::vector{LMardi}));
  EXPECT_TRUE(Actifs(TDateTime(Lundi(3).Valeur + 5)).empty());  // a Saturday

  // The history supersedes the normal course in week 3 only.
  TypeAnnulationCours a;
  // The record is initialised first and then filled, so that the fields not set here hold their
  // starting values.
  Base->Annulations->InitialiserArticle(&a);
  a.NumeroCours = LLundi;
  a.GenreCauseAnnulation = cacHistorique;
  a.DomaineAnnulation = SemainesEssai(3, 3);
  Base->Annulations->CreerArticle(a);
  EXPECT_TRUE(Actifs(Lundi(3)).empty());
  // One week later the cancellation no longer applies and the course is active again.
  EXPECT_EQ(Actifs(Lundi(4)), (std::vector{LLundi}));

  // A class has the courses of its parts on a date.
  const uint32_t LClasse = Classe(), LPartie = Partie(LClasse, Partition(LClasse));
  Relier(LMardi, G::PartieDivision, LPartie);
  std::vector<uint32_t> LDeClasse;
  Cdr().CoursDeRessourceALaDate(TypeDateEffet{}, G::Classe, LClasse, LNormaux,
                                TDateTime(Lundi(4).Valeur + 1), TypeParentesCours(), false, false,
                                LDeClasse);
  EXPECT_EQ(LDeClasse, (std::vector{LMardi}));
  // Only the last flag differs from the call above. It limits the search to the class itself,
  // which has no relation with the course, so its part's course disappears.
  Cdr().CoursDeRessourceALaDate(TypeDateEffet{}, G::Classe, LClasse, LNormaux,
                                TDateTime(Lundi(4).Valeur + 1), TypeParentesCours(), false, true,
                                LDeClasse);
  EXPECT_TRUE(LDeClasse.empty());

  TypeEnsembleCardinal LPlaces;
  // Place 10 is the Tuesday course's place. The queries that take this set keep only courses
  // standing at one of its places.
  LPlaces.Add(uint32_t(10));
  Cdr().CoursDeRessourceALaDateParmi(TypeDateEffet{}, G::Classe, LClasse, LNormaux,
                                     TDateTime(Lundi(4).Valeur + 1), LPlaces, TypeParentesCours(),
                                     LDeClasse);
  EXPECT_EQ(LDeClasse, (std::vector{LMardi}));
  std::vector<uint32_t> r;
  // On a Monday the teacher's course stands at place 2, which is not in the set, and the course at
  // place 10 is not held that day.
  Cdr().CoursActifsDeRessourceParmi(G::Professeur, LProf, LNormaux, Lundi(4), LPlaces,
                                    TypeParentesCours(), r);
  EXPECT_TRUE(r.empty());
}

TEST_F(RequetesCoursDeRessourceTest, CoursDesRessourcesLieesEtRessourcesParGenre) {
  const uint32_t LClasse = Classe(), LPartie = Partie(LClasse, Partition(LClasse));
  const uint32_t LProf = Professeur();
  const uint32_t A = CreerCours(), B = CreerCours(), LAutre = CreerCours();
  Relier(A, G::Classe, LClasse);
  // B meets the class only through its part and only in weeks 1 to 10, so both the flag for the
  // class alone and a later range of weeks can remove it.
  Relier(B, G::PartieDivision, LPartie, SemainesEssai(1, 10));
  Relier(B, G::Professeur, LProf);
  // Shares only the teacher with B and must never appear among the courses of the class.
  Relier(LAutre, G::Professeur, LProf);
  const TypeStatutsCours LNormaux{TypeStatutCours::EnseignementNormal};
  std::vector<uint32_t> r;
  Cdr().CoursDesRessourcesLiees(TypeDateEffet{}, G::Classe, LClasse, Annee, LNormaux,
                                TypeParentesCours(), false, false, r);
  EXPECT_EQ(r, (std::vector{A, B}));
  Cdr().CoursDesRessourcesLiees(TypeDateEffet{}, G::Classe, LClasse, Annee, LNormaux,
                                TypeParentesCours(), false, true, r);
  EXPECT_EQ(r, (std::vector{A}));
  // Weeks 20 to 30 lie after the part's relation with B, so A alone is left.
  Cdr().CoursDesRessourcesLiees(TypeDateEffet{}, G::Classe, LClasse, SemainesEssai(20, 30),
                                LNormaux, TypeParentesCours(), false, false, r);
  EXPECT_EQ(r, (std::vector{A}));

  MappingCardinalListeCardinal m;
  Cdr().RessourcesParGenreDuCours(B, Annee, m);
  // Two kinds: the part and the teacher.
  EXPECT_EQ(m.Count(), 2);
  EXPECT_TRUE(Cdr().MemesRessourcesQue(B, m, Annee));
  // In weeks 20 to 30 the course has only its teacher left, which no longer matches the resources
  // gathered over the year.
  EXPECT_FALSE(Cdr().MemesRessourcesQue(B, m, SemainesEssai(20, 30)));
  // The map still holds B's resources here; a missing course must empty it.
  Cdr().RessourcesParGenreDuCours(9999, Annee, m);
  EXPECT_EQ(m.Count(), 0);

  TypeEnsemblesRessources LEnsembles;
  // Asks for the teachers of B from the side of the class. The class reaches B through its part,
  // and the teacher is found although he has no direct link with either.
  Cdr().RessourcesDuCoursPourRessource(TypeDateEffet{}, G::Professeur, false, B, G::Classe, LClasse,
                                       true, false, false, false, Annee, false, LEnsembles);
  EXPECT_TRUE(LEnsembles[G::Professeur].Contains(LProf));
  EXPECT_EQ(LEnsembles[G::Professeur].Count(), 1);
}

}  // namespace
}  // namespace tessaron

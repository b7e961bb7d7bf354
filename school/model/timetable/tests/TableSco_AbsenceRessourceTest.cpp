// The motives and absences of resources, their accompanying teachers, the
// availabilities, the replacement requests and the resource modifications.
#include <gtest/gtest.h>

#include "school/model/timetable/tests/BaseViolationsAbsencesEssai.h"

namespace tessaron {

namespace table_sco_absence_ressource_test {

using namespace base_violations_absences_essai;

using G = TypeGenreRessource;

// Exercises the absence tables end to end on a fresh base per test: rows go in through the insert
// functions or a local lambda, then lookups, week and place filters and refusals are checked. The
// fixture supplies two teachers, a class and three motives, which the tests combine so that rows
// differ in one part of their key at a time. Refused rows show up as two exceptions, one for a
// duplicate key and one for a reference that does not hold. Several lists are compared with their
// exact order, so the order in which a test creates its rows matters.
class AbsenceRessourceTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, and those below insert rows into this
  // base, so Base has to stay first and Motifs ahead of the three motives.
  TBaseViolationsAbsencesEssaiPossedee Base;
  TXiMotifAbsenceRessource* Motifs = Base->Motifs;
  TXiAbsenceRessource* Absences = Base->Absences;
  uint32_t P = LigneEssai(Base->Professeurs, u"P");
  uint32_t P2 = LigneEssai(Base->Professeurs, u"P2");
  uint32_t C = LigneEssai(Base->ClassesRes, u"6A");
  uint32_t Maladie = MotifEssai(Motifs, u"Maladie", OCMAR_Pre_Maladie);
  // The status Accompagnateur given to teachers is what makes a class's absence for this motive an
  // accompanied one.
  uint32_t Sortie = MotifEssai(Motifs, u"Sortie", OCMAR_Pre_SortiePedagogique, Accompagnateur);
  // Takes the default user origin, so it is neither predefined nor protected from deletion.
  uint32_t Perso = MotifEssai(Motifs, u"Perso");
};

TEST_F(AbsenceRessourceTest, MotivesOnePerPredefinedOriginAndProtected) {
  // The label alone is enough to refuse this one: its origin is the user one, unlike the existing
  // row's.
  EXPECT_THROW(MotifEssai(Motifs, u"Maladie"), EExceptionCreationImpossible);
  // Here the label is new and the predefined origin is the duplicate.
  EXPECT_THROW(MotifEssai(Motifs, u"Grippe", OCMAR_Pre_Maladie), EExceptionCreationImpossible);
  // Users' motives share their origin.
  MotifEssai(Motifs, u"Perso 2");
  EXPECT_TRUE(Motifs->EstMotifPredefini(Maladie));
  EXPECT_FALSE(Motifs->EstMotifPredefini(Perso));
  // An unknown number answers false, and further down SMAucun, with no exception.
  EXPECT_FALSE(Motifs->EstMotifPredefini(999));
  EXPECT_FALSE(Motifs->PeutSupprimer(Maladie));
  EXPECT_TRUE(Motifs->PeutSupprimer(Perso));
  EXPECT_EQ(Motifs->GetStatutMotif(Sortie, G::Professeur), Accompagnateur);
  EXPECT_EQ(Motifs->GetStatutMotif(Sortie, G::Classe), SMAucun);
  EXPECT_EQ(Motifs->GetStatutMotif(999, G::Professeur), SMAucun);
}

TEST_F(AbsenceRessourceTest, StandardMotivesFollowTransactionsAndVider) {
  // Having a motive of this origin is not enough; the standard motive is 0 until it is set.
  EXPECT_EQ(Motifs->GetMotifStandard(OCMAR_Pre_Maladie), 0u);
  Motifs->SetMotifStandard(OCMAR_Pre_Maladie, Maladie);
  Motifs->DebutTransaction();
  // Set inside the transaction, so Rollback takes it back to 0, while the value set before the
  // transaction survives.
  Motifs->SetMotifStandard(OCMAR_Pre_Stage, Sortie);
  Motifs->Rollback();
  EXPECT_EQ(Motifs->GetMotifStandard(OCMAR_Pre_Maladie), Maladie);
  EXPECT_EQ(Motifs->GetMotifStandard(OCMAR_Pre_Stage), 0u);
  // Emptying the base must also forget the standard motives, which would otherwise name rows that
  // are gone.
  Base->Vider();
  EXPECT_EQ(Motifs->GetMotifStandard(OCMAR_Pre_Maladie), 0u);
}

TEST_F(AbsenceRessourceTest, OneAbsencePerResourceMotiveAndFirstPlace) {
  AbsenceEssai(Absences, G::Professeur, P, Maladie, 10, 12);
  // The last place is not part of the key: 10 to 20 collides with 10 to 12 because kind, resource,
  // motive and first place agree. The next two calls change the motive and then the teacher, and
  // pass.
  EXPECT_THROW(AbsenceEssai(Absences, G::Professeur, P, Maladie, 10, 20),
               EExceptionCreationImpossible);
  EXPECT_NE(AbsenceEssai(Absences, G::Professeur, P, Perso, 10, 20), 0u);
  EXPECT_NE(AbsenceEssai(Absences, G::Professeur, P2, Maladie, 10, 12), 0u);
  // A motive is required; 0 does not stand for "none" here.
  EXPECT_THROW(AbsenceEssai(Absences, G::Professeur, P, 0, 30, 31),
               EExceptionReferencementInvalide);
  // This base builds the absence table with classes, parts and teachers but without Salles, and a
  // room's absence is refused.
  EXPECT_THROW(AbsenceEssai(Absences, G::Salle, 5, Maladie, 30, 31),
               EExceptionReferencementInvalide);
  // The absence from 10 to 20 created above still refers to this motive.
  EXPECT_THROW(Motifs->Supprimer(Perso), EExceptionReferencementArticleSurSuppression);
}

TEST_F(AbsenceRessourceTest, ProtectedResourcesAreRefused) {
  Base->ClasseVide = LigneEssai(Base->ClassesRes, u"vide");
  Base->ProfesseurVide = LigneEssai(Base->Professeurs, u"vide");
  Base->PartieVide = LigneEssai(Base->PartiesDivision, u"vide");
  // Has to come after the three assignments, since the numbers protected are those the fields
  // hold.
  Base->DeclarerValeursInterditesTables();
  for (const auto& [g, n] :
       {std::pair{G::Classe, Base->ClasseVide}, std::pair{G::Professeur, Base->ProfesseurVide},
        std::pair{G::PartieDivision, Base->PartieVide}})
    EXPECT_THROW(AbsenceEssai(Absences, g, n, Maladie, 0, 1), EExceptionReferencementInvalide)
        << int(g);
  // An ordinary class still passes: the protection is on the one row, not on the kind.
  EXPECT_NE(AbsenceEssai(Absences, G::Classe, C, Maladie, 0, 1), 0u);
}

TEST_F(AbsenceRessourceTest, SpansAndLookups) {
  const uint32_t a = AbsenceEssai(Absences, G::Professeur, P, Maladie, 10, 12);
  const uint32_t b = AbsenceEssai(Absences, G::Professeur, P, Perso, 5, 20);
  const uint32_t c = AbsenceEssai(Absences, G::Classe, C, Perso, 0, 3);
  EXPECT_EQ(Absences->ListerAbsencesDeRessource(P, G::Professeur), (std::vector<uint32_t>{a, b}));
  // Sorted by first place, b (5) comes before a (10), the reverse of the plain list above.
  EXPECT_EQ(Absences->ListerAbsencesDeRessourceParDebut(P, G::Professeur),
            (std::vector<uint32_t>{b, a}));
  EXPECT_EQ(Absences->ListerAbsencesDeGenre(G::Classe), (std::vector<uint32_t>{c}));
  // Lists by motive across resource kinds: b belongs to a teacher and c to a class.
  EXPECT_EQ(Absences->ListerAbsencesDeMotif(Perso), (std::vector<uint32_t>{b, c}));

  // By PlaceFin: a (ending at 12) answers before b.
  const struct {
    uint32_t Place;
    uint32_t Attendue;
  } LPlaces[] = {{4, 0}, {5, b}, {10, a}, {12, a}, {13, b}, {20, b}, {21, 0}};
  for (const auto& x : LPlaces) {
    // Starts at a value that is no expected answer, so the cases with no absence prove that the
    // output is set to 0. At place 10 both absences apply and a wins, ending at 12 against 20; at
    // 13 only b is left.
    uint32_t n = 99;
    EXPECT_EQ(Absences->AbsenceDeRessourceAPlace(G::Professeur, P, n, x.Place), x.Attendue != 0)
        << x.Place;
    EXPECT_EQ(n, x.Attendue) << x.Place;
  }
  EXPECT_TRUE(Absences->CouvreIntervalle(a, 10, 12));
  // Place 9 lies before the absence, and covering needs the whole interval, both ends included.
  EXPECT_FALSE(Absences->CouvreIntervalle(a, 9, 12));
  // One shared place is enough to overlap: 12 is the last of a and the first of the interval.
  EXPECT_TRUE(Absences->ChevaucheIntervalle(a, 12, 30));
  EXPECT_TRUE(Absences->ChevaucheIntervalle(a, 0, 10));
  EXPECT_FALSE(Absences->ChevaucheIntervalle(a, 13, 30));
  // The interval test throws on an unknown absence, unlike EstAbsenceAccompagnee, which answers
  // false.
  EXPECT_THROW(Absences->ChevaucheIntervalle(999, 0, 1), EExceptionArticleInexistant);
  EXPECT_TRUE(Absences->OntMemeMotif({b, c}));
  EXPECT_FALSE(Absences->OntMemeMotif({a, b}));
  // An empty list has no common motive, so the answer is false and not vacuously true.
  EXPECT_FALSE(Absences->OntMemeMotif({}));
  EXPECT_THROW(Absences->OntMemeMotif({b, 999}), EExceptionArticleInexistant);
}

TEST_F(AbsenceRessourceTest, AccompanyingTeachers) {
  const uint32_t LClasse = AbsenceEssai(Absences, G::Classe, C, Sortie, 0, 3);
  const uint32_t LClassePerso = AbsenceEssai(Absences, G::Classe, C, Perso, 0, 3);
  const uint32_t LProf = AbsenceEssai(Absences, G::Professeur, P, Sortie, 0, 3);
  // Two conditions are needed: the absence is of a class, and its motive has the accompanying
  // status. LClassePerso fails on the motive and LProf on the kind.
  EXPECT_TRUE(Absences->EstAbsenceAccompagnee(LClasse));
  EXPECT_FALSE(Absences->EstAbsenceAccompagnee(LClassePerso));
  EXPECT_FALSE(Absences->EstAbsenceAccompagnee(LProf));
  EXPECT_FALSE(Absences->EstAbsenceAccompagnee(999));

  TXiRelationAbsenceRessourceProf* r = Base->Accompagnateurs;
  auto Relation = [&](uint32_t AAbsence, uint32_t AProf) {
    TypeRelationAbsenceRessourceProf x;
    x.NumeroAbsenceRessource = AAbsence;
    x.NumeroProf = AProf;
    return r->CreerArticle(x);
  };
  // P2 is linked before P, so the list {r1, r2} expected below shows that relations do not come
  // back in order of creation.
  const uint32_t r2 = Relation(LClasse, P2);
  const uint32_t r1 = Relation(LClasse, P);
  // Accepted although the absence is a teacher's; it is the reading side that ignores such a
  // relation.
  Relation(LProf, P2);
  EXPECT_THROW(Relation(LClasse, P), EExceptionCreationImpossible);
  EXPECT_EQ(r->ChercherRelationAbsenceProf(LClasse, P), r1);
  EXPECT_EQ(r->ChercherRelationAbsenceProf(LClassePerso, P), 0u);
  EXPECT_EQ(r->ListerRelationsDAbsence(LClasse), (std::vector<uint32_t>{r1, r2}));
  // The leftover 7 must vanish: the output list is replaced, not extended.
  std::vector<uint32_t> LProfs{7};
  r->ProfsAccompagnateurs(LClasse, LProfs);
  EXPECT_EQ(LProfs, (std::vector<uint32_t>{P, P2}));
  // A teacher's absence has none, whatever its relations.
  r->ProfsAccompagnateurs(LProf, LProfs);
  EXPECT_TRUE(LProfs.empty());
  EXPECT_THROW(r->ProfsAccompagnateurs(999, LProfs), EExceptionArticleInexistant);
}

TEST_F(AbsenceRessourceTest, Availabilities) {
  TXiDisponibilite* d = Base->Disponibilites;
  auto Dispo = [&](TypeGenreArticleDispo AGenre, uint32_t AArticle,
                   TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                   int32_t ASemaine1, int32_t ASemaine2) {
    TypeDisponibilite x;
    d->InitialiserArticle(&x);
    x.GenreArticle = AGenre;
    x.NumeroArticle = AArticle;
    x.GenreDisponibilite = AGenreDispo;
    x.PlaceDebut = ADebut;
    x.PlaceFin = AFin;
    x.DomaineDisponibilite = SemainesEssai(ASemaine1, ASemaine2);
    return d->CreerArticle(x);
  };
  using A = TypeGenreArticleDispo;
  // The three rows of P differ in kind, places and weeks so that each filter below can separate
  // them. The wish is created second yet listed first, so the lists do not follow creation order.
  const uint32_t souple = Dispo(A::GA_Professeur, P, GD_IndisponibiliteSouple, 0, 40, 1, 52);
  const uint32_t voeu = Dispo(A::GA_Professeur, P, GD_Voeu, 0, 40, 1, 52);
  const uint32_t dure = Dispo(A::GA_Professeur, P, GD_IndisponibiliteDure, 10, 12, 1, 10);
  const uint32_t salle = Dispo(A::GA_Classe, C, GD_IndisponibiliteDure, 0, 40, 1, 52);
  // No room has been created in this test, so number 3 refers to nothing.
  EXPECT_THROW(Dispo(A::GA_Salle, 3, GD_Voeu, 0, 1, 1, 2), EExceptionReferencementInvalide);
  EXPECT_EQ(d->ListerDisponibilitesDArticle(P, A::GA_Professeur),
            (std::vector<uint32_t>{voeu, souple, dure}));
  EXPECT_EQ(d->ListerDisponibilitesDeGenreArticle(A::GA_Classe), (std::vector<uint32_t>{salle}));
  // The hard unavailability holds in weeks 1 to 10 and drops out for weeks 20 to 30.
  EXPECT_EQ(d->ListerDisponibilitesDArticleSurDomaine(P, A::GA_Professeur, SemainesEssai(20, 30)),
            (std::vector<uint32_t>{voeu, souple}));
  // All three rows apply in week 5; the kind filter leaves one.
  EXPECT_EQ(d->ListerDisponibilitesDeGenreSurDomaine(P, A::GA_Professeur, SemainesEssai(5, 5),
                                                     GD_IndisponibiliteDure),
            (std::vector<uint32_t>{dure}));
  EXPECT_TRUE(d->CouvrePlace(dure, 12));
  EXPECT_FALSE(d->CouvrePlace(dure, 13));
  EXPECT_FALSE(d->CouvrePlace(999, 12));
  // Only the hard one counts, in its weeks and places.
  EXPECT_TRUE(d->EstIndisponibleDur(P, A::GA_Professeur, SemainesEssai(10, 20), 11));
  // Weeks 11 to 20 just miss the row's last week, 10, whereas the call above shares that week.
  EXPECT_FALSE(d->EstIndisponibleDur(P, A::GA_Professeur, SemainesEssai(11, 20), 11));
  // The weeks match but place 20 is outside 10 to 12. The soft unavailability and the wish do
  // cover it, and do not count.
  EXPECT_FALSE(d->EstIndisponibleDur(P, A::GA_Professeur, SemainesEssai(1, 52), 20));
  // With no weeks asked, there is nothing to be unavailable in.
  EXPECT_FALSE(d->EstIndisponibleDur(P, A::GA_Professeur, TypeDomaine(), 11));
}

TEST_F(AbsenceRessourceTest, ReplacementRequests) {
  TXiInfosDemandeRemplacement* d = Base->Demandes;
  const uint32_t LAnnulation = LigneEssai(Base->Annulations, u"A");
  const uint32_t LLettre = LigneEssai(Base->Lettres, u"L");
  auto Demande = [&](uint32_t ASemaine, uint32_t AProf, uint32_t ALettre) {
    TypeInfosDemandeRemplacement x;
    x.NumeroAnnulation = LAnnulation;
    x.SemaineRemplacement = ASemaine;
    x.NumeroProfesseur = AProf;
    x.NumeroLettreEnvoyee = ALettre;
    return d->CreerArticle(x);
  };
  const uint32_t a = Demande(3, P, LLettre);
  // The letter is optional, so 0 is accepted; the teacher is not, as the refusal with teacher 0
  // shows.
  const uint32_t b = Demande(4, P, 0);
  const uint32_t c = Demande(3, P2, 0);
  // The key is the cancellation, the week and the teacher: giving no letter this time does not
  // make the request distinct from a.
  EXPECT_THROW(Demande(3, P, 0), EExceptionCreationImpossible);
  EXPECT_THROW(Demande(5, 0, 0), EExceptionReferencementInvalide);
  // Ordered by week, then teacher: week 3 for P and P2, then week 4, although b was created before
  // c.
  EXPECT_EQ(d->ListerDemandesDAnnulation(LAnnulation), (std::vector<uint32_t>{a, c, b}));
  EXPECT_EQ(d->ListerDemandesDeLettre(LLettre), (std::vector<uint32_t>{a}));
  EXPECT_EQ(d->ListerDemandesDeProfesseur(P), (std::vector<uint32_t>{a, b}));
  // The two requests for week 3 fall outside weeks 4 to 52.
  EXPECT_EQ(d->ListerDemandesDAnnulationSurDomaine(LAnnulation, SemainesEssai(4, 52)),
            (std::vector<uint32_t>{b}));
}

TEST_F(AbsenceRessourceTest, ResourceModifications) {
  TXiModificationRessource* m = Base->Modifications;
  EXPECT_EQ(m->ValeurPropre(), 0u);
  auto Modification = [&](TypeGenreRessourceEx AGenre, uint32_t ARessource,
                          TypeGenreModificationRessource AGenreModif) {
    TypeModificationRessource x;
    x.GenreRessourceEx = AGenre;
    x.NumeroRessource = ARessource;
    x.GenreModification = AGenreModif;
    x.DatesModification[51] = 46000.5;
    return m->CreerArticle(x);
  };
  const uint32_t a = Modification(ProfesseurEx, P, gmrKiv);
  // The kind of modification is part of the key, so one resource can hold a row for each kind.
  const uint32_t b = Modification(ProfesseurEx, P, gmrKivActualise);
  EXPECT_THROW(Modification(ProfesseurEx, P, gmrKiv), EExceptionCreationImpossible);
  // Kinds without a table take any number; the others need a row.
  EXPECT_NE(Modification(MatiereEx, 12345, gmrKiv), 0u);
  // No pupil exists yet, so 7 is refused; the next line creates one and uses its number.
  EXPECT_THROW(Modification(EleveEx, 7, gmrKiv), EExceptionReferencementInvalide);
  EXPECT_NE(Modification(EleveEx, LigneEssai(Base->Eleves, u"E"), gmrKiv), 0u);
  EXPECT_EQ(m->ChercherModification(ProfesseurEx, P, gmrKivActualise), b);
  // P's number is looked up as a class and finds nothing, because the resource kind is part of the
  // key.
  EXPECT_EQ(m->ChercherModification(ClasseEx, P, gmrKiv), 0u);
  EXPECT_EQ(m->ListerModificationsDeRessource(P, ProfesseurEx), (std::vector<uint32_t>{a, b}));
  // 46000.5 has an exact binary form, so the date can be compared for strict equality after
  // storage.
  EXPECT_EQ(m->Article(a).DatesModification[51].Valeur, 46000.5);

  // The last pair uses a number matching none of the five kinds listed and expects InvalideEx, not
  // an exception.
  const struct {
    G Genre;
    TypeGenreRessourceEx Ex;
  } LGenres[] = {{G::Professeur, ProfesseurEx}, {G::Groupe, GroupeEx}, {G::Classe, ClasseEx},
                 {G::PartieDivision, PartieEx}, {G::Salle, SalleEx},   {G(7), InvalideEx}};
  for (const auto& g : LGenres)
    EXPECT_EQ(TXiModificationRessource::GenreRessourceEx(g.Genre), g.Ex);
}

}  // namespace table_sco_absence_ressource_test

}  // namespace tessaron

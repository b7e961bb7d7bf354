/*
 * Checks the context that an evaluation carries: its options, its inactive diagnostics, the places
 * where a cousin course gets in the way, and the half-day counts. The first tests need no school
 * base and set the fields by hand. The Genants fixture builds a small base, places cousins in it,
 * runs the search and reads the marked places back from the context's current record. The half-day
 * tests call free functions with hand-made lunch breaks and occupied places, then check a
 * container of results by day and week.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "school/engine/ContexteContraintes.h"
#include "school/engine/tests/BaseMoteurEssai.h"

namespace tessaron {
namespace contexte_contraintes_test {

using essai::Semaines;
using G = TypeGenreRessource;

// Asks for every diagnostic to be inactive and expects the setter to leave four of them out, so
// those four go on being reported whatever the caller asks.
TEST(ContexteContraintes, DiagnosticsJamaisInactifs) {
  TContexteContraintes c;
  TypeDiagnostics tous;
  for (int d = 0; d < KNombreDiagnostics; ++d) tous.Inclure(TypeDiagnostic(d));
  c.SetDiagnosticsInactifs(tous);
  for (int d = 0; d < KNombreDiagnostics; ++d) {
    const bool actif = d == DiagOccupeCoursPrioritaire || d == DiagOccupe ||
                       d == DiagOccupeVerrouilleDure || d == DiagHorsGrille;
    EXPECT_EQ(c.DiagnosticsInactifs().Contient(TypeDiagnostic(d)), !actif) << d;
  }
  c.Vider();  // kept
  EXPECT_TRUE(c.DiagnosticsInactifs().Contient(DiagVoeuCours));
  // The genre was never set here: Groupe is what a cleared context holds.
  EXPECT_EQ(c.RessourceAEvaluer.Genre, G::Groupe);
}

// With 8 places a day, place 17 belongs to day 2, which runs from 16 to 23. Hence 23 is accepted
// and 24, the first place of day 3, is not.
TEST(ContexteContraintes, PlaceUnique) {
  TContexteContraintesCours c(nullptr, false);
  c.InfoBase.PlacesParJour = 8;
  c.CoursAEvaluer.PlaceUnique = 17;
  // Set by hand beside the place: the day check reads its own field, so a caller must keep the two
  // in agreement.
  c.CoursAEvaluerPlus.JourUnique = 2;
  EXPECT_TRUE(c.PlaceEstAEvaluer(16));  // no single place yet
  // The single place and day were filled in before this, yet place 16 was still accepted: the
  // option switches the restriction on, not the values.
  c.OptionsEvaluation.Inclure(oeAvecPlaceUnique);
  EXPECT_TRUE(c.PlaceEstAEvaluer(17));
  EXPECT_FALSE(c.PlaceEstAEvaluer(16));
  EXPECT_TRUE(c.JourEstAEvaluer(2));
  EXPECT_FALSE(c.JourEstAEvaluer(1));
  EXPECT_TRUE(c.JourDeLaPlaceEstAEvaluer(23));
  EXPECT_FALSE(c.JourDeLaPlaceEstAEvaluer(24));
}

TEST(ContexteContraintes, StrOptionsEvaluation) {
  TContexteContraintes c;
  EXPECT_EQ(c.StrOptionsEvaluation(), u"[ ]");
  c.OptionsEvaluation = {oeAvecPermutations, oeAvecPlacesGenantesForcees};  // not shown
  EXPECT_EQ(c.StrOptionsEvaluation(), u"[ ]");
  // Listed in the reverse of the order expected in the text: the order comes from
  // StrOptionsEvaluation, not from the caller.
  c.OptionsEvaluation = {oeAvecRessourceARemplacer, oeAvecPlaceUnique, oeAvecDiagnostic,
                         oeAvecSolutionEchec, oeAvecMeilleurePlace};
  c.CoursAEvaluer.PlaceUnique = 17;
  c.RessourceARemplacer = {G::Salle, 3};
  EXPECT_EQ(c.StrOptionsEvaluation(), u"[ avMP avSE avDiag PU=17 RR=Salle/3 ]");
}

TEST(ContexteContraintes, Duplicate) {
  TContexteContraintes src;
  // The first value is the course number and the last the single place, which the checks on the
  // copy read back as 12 and 40.
  src.CoursAEvaluer = {12, 2, 5, 40};
  src.SetDiagnosticsInactifs({DiagRecreation});
  std::unique_ptr<TContexteContraintes> dest;
  TContexteContraintes::Duplicate(&src, dest);
  ASSERT_TRUE(dest);
  EXPECT_EQ(dest->CoursAEvaluer.Numero, 12u);
  EXPECT_EQ(dest->CoursAEvaluer.PlaceUnique, 40u);
  EXPECT_TRUE(dest->DiagnosticsInactifs().Contient(DiagRecreation));
  // The destination still holds the first copy here, so this shows that a null source empties it
  // rather than leaving the old context in place.
  TContexteContraintes::Duplicate(nullptr, dest);
  EXPECT_FALSE(dest);
}

// --- In-the-way places on a small base.

class Genants : public ::testing::Test {
 protected:
  Genants() {
    Ppj = Contexte.InfoBase.PlacesParJour;
    Prof = Base.Professeur();
  }
  // A course of the base placed at APlace with that period.
  void Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode APeriode) {
    // Changes a copy of the row and writes it back whole through Modifier, so the fields not named
    // here keep their values.
    TypeCours c = Base.B()->XiCours()->Article(ACours);
    c.Place = APlace;
    c.Periode = APeriode;
    Base.B()->XiCours()->Modifier(ACours, c);
  }
  // The relation to the teacher covers the same weeks as the course, 1 to 4, which are the weeks
  // PlacesMarquees expects in each marked place.
  uint32_t Cousin(uint32_t ADuree, uint32_t APlace,
                  TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
    const uint32_t k = Base.Cours(ADuree, SemainesK);
    Placer(k, APlace, APeriode);
    Base.Ressource(k, G::Professeur, Prof, SemainesK);
    return k;
  }
  // Returns the first relation with a teacher, whichever teacher it is, and a default-built
  // relation when the course has none. It is returned by value, so the caller's copy does not
  // depend on the row in the table.
  TypeRelationCoursRessource RelationProf(uint32_t ACours) {
    for (uint32_t n : Base.B()->XiRelationCoursRessource()->ListerRelationsDuCours(ACours)) {
      const TypeRelationCoursRessource& r = Base.B()->XiRelationCoursRessource()->Article(n);
      if (r.GenreRessource == G::Professeur) return r;
    }
    return {};
  }
  // The places of the current record that hold weeks.
  std::vector<uint32_t> PlacesMarquees() {
    // Reads the record that the last search or access made current. The places come out in
    // ascending order, so the expected lists must be sorted too. A marked place with the wrong
    // weeks is reported but does not stop the walk.
    std::vector<uint32_t> r;
    const std::span<const TypeDomaine> g = Contexte.Genants();
    for (uint32_t p = 0; p < g.size(); ++p)
      if (!g[p].EstVide()) {
        EXPECT_EQ(g[p], SemainesK) << p;
        r.push_back(p);
      }
    return r;
  }
  // Sets the evaluated course and resource in the context before searching, since the search takes
  // them from there and not from its arguments. The cousin's teacher comes from the relation
  // passed in, which may differ from RessourceAEvaluer.
  std::vector<uint32_t> Chercher(uint32_t AEvalue, uint32_t ACousin) {
    Contexte.CoursAEvaluer.Numero = AEvalue;
    Contexte.RessourceAEvaluer = {G::Professeur, Prof};
    Contexte.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(RelationProf(ACousin),
                                                                          ACousin, false);
    return PlacesMarquees();
  }

  // Declared before Contexte, whose initializer calls Base.B(): members are built in the order of
  // their declaration, so swapping the two would use a base not yet built.
  essai::TBaseMoteurEssai Base;
  TContexteContraintesCours Contexte{Base.B(), false};
  uint32_t Ppj = 0;
  uint32_t Prof = 0;
  const TypeDomaine SemainesK = Semaines({1, 2, 3, 4});
};

// The marked places are the in-day starts at which the evaluated course would overlap the cousin.
// They run from the cousin's start minus the evaluated duration plus one, to the cousin's last
// place. For durations 2 and 3 with the cousin at 5, the cousin holds 5 to 7, so the starts are 5
// - 2 + 1 = 4 to 7.
TEST_F(Genants, PlacesDuJourDuCousin) {
  // The first rows name place 7, so a shorter day would make the table meaningless; the assertion
  // stops the test at once.
  ASSERT_GE(Ppj, 8u);
  // Each test of this fixture opens the table before its first search, as the search records its
  // places there.
  Contexte.OuvrirPlacesOuCousinGenant();
  const struct {
    uint32_t DureeE, DureeK, PlaceK;
    std::vector<uint32_t> Attendues;
  } cas[] = {
      {2, 3, 5, {4, 5, 6, 7}},
      {2, 3, Ppj + 5, {4, 5, 6, 7}},  // the cousin's day, whatever the day
      {1, 2, 0, {0, 1}},
      {3, 1, 1, {0, 1}},  // longer than the cousin's start: from 0, never wrapping
      {4,
       2,
       Ppj - 1,
       {Ppj - 4, Ppj - 3, Ppj - 2, Ppj - 1}},  // a cousin past the day's end stops at it
  };
  for (const auto& c : cas) {
    // A new evaluated course and a new cousin for each row, so that no record of an earlier row
    // can answer for this one.
    const uint32_t e = Base.Cours(c.DureeE, SemainesK);
    EXPECT_EQ(Chercher(e, Cousin(c.DureeK, c.PlaceK)), c.Attendues)
        << c.DureeE << " " << c.DureeK << " " << c.PlaceK;
  }
}

// The father itself holds no teacher; only its week A son does. The clash therefore depends on the
// son's period, although the father runs every week. The son lasts 2 places from offset 0, so a
// cousin at 3 is met by starts 2 and 3.
TEST_F(Genants, PereHebdomadaireFilsAContreCousinB) {
  Contexte.OuvrirPlacesOuCousinGenant();
  const uint32_t pere = Base.Pere(2, SemainesK, TypeGenrePeriode::SemaineAB);
  const uint32_t filsA = Base.Fils(pere, 0, 2, SemainesK, TypeGenrePeriode::SemaineA);
  Base.Ressource(filsA, G::Professeur, Prof, SemainesK);
  EXPECT_TRUE(Chercher(pere, Cousin(1, 3, TypeGenrePeriode::SemaineB)).empty());
  // A cousin of week A, or of every week, meets the son.
  EXPECT_EQ(Chercher(pere, Cousin(1, 3, TypeGenrePeriode::SemaineA)),
            (std::vector<uint32_t>{2, 3}));
  EXPECT_EQ(Chercher(pere, Cousin(1, 3)), (std::vector<uint32_t>{2, 3}));
}

// The evaluated father's sons that hold the cousin's resource are kept for
// one evaluation: a son given the resource between two evaluations counts
// in the next, and the cousin of another resource reads its own sons.
TEST_F(Genants, FilsTenantLaRessourceRelusAChaqueEvaluation) {
  Contexte.OuvrirPlacesOuCousinGenant();
  const uint32_t pere = Base.Pere(4, SemainesK, TypeGenrePeriode::SemaineAB);
  const uint32_t filsA = Base.Fils(pere, 0, 1, SemainesK);
  const uint32_t filsB = Base.Fils(pere, 3, 1, SemainesK);
  Base.Ressource(filsA, G::Professeur, Prof, SemainesK);
  const uint32_t autre = Base.Professeur();
  const uint32_t k = Cousin(1, 5);
  // Built by hand because Cousin attaches the fixture's own teacher, and this course must hold
  // only the other one.
  const uint32_t kAutre = Base.Cours(1, SemainesK);
  Placer(kAutre, 5, TypeGenrePeriode::SemaineAB);
  Base.Ressource(kAutre, G::Professeur, autre, SemainesK);
  Base.Ressource(filsB, G::Professeur, autre, SemainesK);
  // Son A at 0 meets the cousin at place 5 there; son B, 3 places later, at 2.
  const std::vector<uint32_t> parA{5}, parB{2}, parLesDeux{2, 5};
  Contexte.OuvrirEvaluation();
  EXPECT_EQ(Chercher(pere, k), parA);
  EXPECT_EQ(Chercher(pere, kAutre), parB);
  // Asks for the first teacher again after the other one, to show that what is kept for one
  // resource is not replaced by the sons read for another.
  EXPECT_EQ(Chercher(pere, k), parA);
  Contexte.FermerEvaluation();
  // Written after one evaluation is closed and before the next is opened, since sons read during
  // an evaluation are kept until its end. Son B now holds both teachers, so place 2 joins place 5.
  Base.Ressource(filsB, G::Professeur, Prof, SemainesK);
  Contexte.OuvrirEvaluation();
  EXPECT_EQ(Chercher(pere, k), parLesDeux);
  Contexte.FermerEvaluation();
  EXPECT_EQ(Chercher(pere, k), parLesDeux);  // outside an evaluation, read each time
}

TEST_F(Genants, AccesParCleEtPartageAvecUneCopie) {
  Contexte.OuvrirPlacesOuCousinGenant();
  const uint32_t e = Base.Cours(1, SemainesK);
  const uint32_t k = Cousin(1, 6);
  Chercher(e, k);
  const uint32_t relation = RelationProf(k).Ident;
  EXPECT_TRUE(Contexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relation, k));
  EXPECT_EQ(PlacesMarquees(), (std::vector<uint32_t>{6}));
  // Same relation but another course: both parts of the key count. A failed access also leaves no
  // current record, so the places found just before are no longer readable.
  EXPECT_FALSE(Contexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relation, e));
  EXPECT_TRUE(Contexte.Genants().empty());
  const TXiPlacesOuCousinGenant* table = Contexte.TablePlacesOuCousinGenant();
  {
    // Follows the right to use the shared tables: copying passes it from the source to the
    // destination, and only one context holds it at a time. The table itself stays at the same
    // address throughout.
    TContexteContraintesCours copie(Base.B(), false);
    copie.Copier(Contexte);
    EXPECT_TRUE(copie.DetientPartages());
    EXPECT_FALSE(Contexte.DetientPartages());  // the owner may not use them while the copy does
    // In a build without debug checks, this macro simply runs the statement and expects no death.
    EXPECT_DEBUG_DEATH(Contexte.Genants(), "never use the shared tables at once");
    EXPECT_EQ(copie.TablePlacesOuCousinGenant(), table);  // shared, not copied
    EXPECT_TRUE(copie.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relation, k));
    Contexte.Copier(copie);  // copied back
    EXPECT_TRUE(Contexte.DetientPartages());
    EXPECT_FALSE(copie.DetientPartages());
    // Takes the tables once more so that the copy holds them when its scope ends; otherwise the
    // checks after the brace would not test what its destructor gives back.
    copie.Copier(Contexte);
  }  // a copy destroyed gives them back; it frees nothing
  EXPECT_TRUE(Contexte.DetientPartages());
  EXPECT_TRUE(Contexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relation, k));
  Contexte.FermerPlacesOuCousinGenant();
  EXPECT_FALSE(Contexte.GerePlacesOuCousinGenant());
}

// --- Half-day counts.

TypeDJEmpietees Compter(uint32_t ADecalage, uint32_t ADebut, uint32_t AFin,
                        std::vector<int32_t> ALibres, TypeLimitesDemiJournees ALimites,
                        uint32_t ADebutDP, uint32_t AFinDP) {
  TypeInfosDemiPension dp;
  dp.DebutDemiPension = ADebutDP;
  dp.FinDemiPension = AFinDP;
  TypeEnsemblePlaces occupees;
  // Both ends are included. The free places use the same numbering as the start and end, before
  // the offset is added, and one outside that range has no effect.
  for (uint32_t p = ADebut; p <= AFin; ++p)
    if (std::find(ALibres.begin(), ALibres.end(), int32_t(p)) == ALibres.end())
      occupees.Inclure(int32_t(p));
  TypeDJEmpietees r;
  // A value no count here can reach, so a field left untouched by the calculation would show.
  r.NbPlacesJoker = 99;  // overwritten
  CalculerDJEmpietees(dp, ADecalage, ADebut, r, false, ALimites, occupees, AFin);
  return r;
}

// The morning holds the places before 4 and the afternoon those from 5. Places 2 to 6 thus give 2
// in the morning, 1 in the break and 2 in the afternoon. Freeing place 4 lowers the day to 4,
// while the count with gaps stays at 5.
TEST(DemiJournees, RunsAvecEtSansTrous) {
  const TypeLimitesDemiJournees limites{4, 5};
  const TypeDJEmpietees plein = Compter(0, 2, 6, {}, limites, 4, 5);
  EXPECT_EQ(plein.NbPlacesMatin, plein.NbPlacesMatinPlusTrous);
  EXPECT_EQ(plein.NbPlacesSoir, plein.NbPlacesSoirPlusTrous);
  EXPECT_EQ(plein.NbPlacesJournee, plein.NbPlacesJourneePlusTrous);
  EXPECT_EQ(plein.NbPlacesMatin, 2u);
  EXPECT_EQ(plein.NbPlacesSoir, 2u);

  const TypeDJEmpietees troue = Compter(0, 2, 6, {4}, limites, 4, 5);
  EXPECT_EQ(troue.NbPlacesJourneePlusTrous, 5u);
  EXPECT_EQ(troue.NbPlacesJournee, 4u);
  EXPECT_EQ(troue.NbPlacesMatin, 2u);  // 2..3
  EXPECT_EQ(troue.NbPlacesSoir, 2u);   // 5..6

  // Two gaps: three blocks summed, the whole run for the counts with gaps.
  const TypeDJEmpietees deux = Compter(1, 0, 8, {2, 3, 6}, limites, 4, 5);
  EXPECT_EQ(deux.NbPlacesJournee, 6u);
  EXPECT_EQ(deux.NbPlacesJourneePlusTrous, 9u);
  EXPECT_EQ(deux.NbPlacesMatinPlusTrous, 3u);  // in-day 1..3
  EXPECT_EQ(deux.NbPlacesMatin, 2u);           // in-day 1..2
}

// Joker places are those in the lunch break. A course that stays inside the break counts them in
// the neutral field alone. One that crosses it, from 2 to 7, counts 4 and 5 on both sides and
// leaves the neutral field at 0. With an empty or reversed break there are no jokers, and places 4
// and 5 belong to neither half-day.
TEST(DemiJournees, JokersAutourDeLaDemiPension) {
  // Morning ends at 4, afternoon starts at 6, lunch break 4..5.
  const TypeLimitesDemiJournees limites{4, 6};
  const struct {
    const char* Nom;
    uint32_t Decalage, Debut, Fin, DebutDP, FinDP;
    uint32_t Matin, JokerMatin, Joker, JokerSoir, Soir;
  } cas[] = {
      {"dans la pause", 0, 4, 5, 4, 6, 0, 0, 2, 0, 0},
      {"matin et pause", 0, 2, 5, 4, 6, 2, 1, 0, 0, 0},
      {"décalé", 2, 0, 3, 4, 6, 2, 1, 0, 0, 0},
      {"pause et soir", 0, 4, 7, 4, 6, 0, 0, 0, 2, 2},
      {"à cheval", 0, 2, 7, 4, 6, 2, 2, 0, 2, 2},
      {"pause vide", 0, 2, 7, 4, 4, 2, 0, 0, 0, 2},
      {"pause inversée", 0, 2, 7, 6, 4, 2, 0, 0, 0, 2},
  };
  for (const auto& c : cas) {
    const TypeDJEmpietees r = Compter(c.Decalage, c.Debut, c.Fin, {}, limites, c.DebutDP, c.FinDP);
    EXPECT_EQ(r.NbPlacesMatin, c.Matin) << c.Nom;
    EXPECT_EQ(r.NbPlacesJokerMatin, c.JokerMatin) << c.Nom;
    EXPECT_EQ(r.NbPlacesJoker, c.Joker) << c.Nom;
    EXPECT_EQ(r.NbPlacesJokerSoir, c.JokerSoir) << c.Nom;
    EXPECT_EQ(r.NbPlacesSoir, c.Soir) << c.Nom;
  }
}

TEST(DemiJournees, FenetreDesServicesLaisseesLibres) {
  TypeInfosDemiPension dp;
  dp.DebutDemiPension = 4;
  dp.FinDemiPension = 7;
  // Each service runs from its first value up to, but not including, its second: service 1 is
  // place 5 alone.
  dp.Services[0] = {4, 5, 0, true};
  dp.Services[1] = {5, 6, 0, true};
  dp.Services[2] = {6, 7, 0, true};
  TypeFenetreServices f;
  FenetreServicesHorsCours(dp, 0b111, 5, 1, f);  // the course takes service 1
  // The window goes from the earliest start to the latest end of the services left, here 0 and 2.
  // It is one range, so it still spans place 5, which the course takes.
  EXPECT_EQ(f, (TypeFenetreServices{4, 7}));
  FenetreServicesHorsCours(dp, 0b010, 5, 1, f);  // only service 1 asked: nothing left
  // With no service left, the window is reversed, from the end of the lunch break to its start. A
  // reader must take a start beyond the end as empty.
  EXPECT_EQ(f, (TypeFenetreServices{7, 4}));
  FenetreServicesHorsCours(dp, 0b010, 5, 0, f);  // no duration: every service asked
  EXPECT_EQ(f, (TypeFenetreServices{5, 6}));
}

TEST(InfosDJ, ViderNEffaceQueCeQuiAEteEcritEtLaCopieSuit) {
  TInfosDJ i(10);
  i.SetDJAvant(2, 7, {3, 6});
  std::span<TypeDJEmpietees> e = i.SetLongueurDJEmpietees(2, 7, 3);
  e[2].NbPlacesJoker = 4;
  // A day and week far from the entry above, with as many items as the last index needs: item 9
  // requires a length of 10.
  i.SetLongueurDJApres(6, 52, 10)[9] = {1, 2};
  // Built without a size and filled by assignment, so the copy must take its dimensions from the
  // source as well as its contents.
  TInfosDJ copie;
  copie = i;
  EXPECT_EQ(copie.DJEmpietees(2, 7)[2].NbPlacesJoker, 4u);
  EXPECT_EQ(copie.DJApres(6, 52)[9], (TypeLimitesDemiJournees{1, 2}));
  i.Vider();
  EXPECT_EQ(i.DJAvant(2, 7), TypeLimitesDemiJournees{});
  EXPECT_TRUE(i.DJEmpietees(2, 7).empty());
  // Item 2 held 4 jokers before Vider. Asking for the same length again must give default items,
  // not the storage as it was left.
  EXPECT_EQ(i.SetLongueurDJEmpietees(2, 7, 3)[2], TypeDJEmpietees{});  // no stale item comes back
  // The source has been cleared and reused since the copy was made, so this shows that the two
  // share no storage.
  EXPECT_EQ(copie.DJAvant(2, 7), (TypeLimitesDemiJournees{3, 6}));
}

}  // namespace contexte_contraintes_test
}  // namespace tessaron

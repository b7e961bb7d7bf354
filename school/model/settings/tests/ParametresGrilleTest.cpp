// The weekly grid: the defaults of a new base, the derived values, the day
// and place arithmetic, and the checks on indexes, days and stored bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "foundation/noyau/FormatDate.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_grille_test {

using namespace harnais_parametres;

IPtr<TParametresGrille> GrilleFrance() {
  auto g = Nouveau<TParametresGrille>(true);
  g->InitialiserValeursParDefaut();
  return g;
}

// A grid of a new base with the given shape (one-hour sequences unless said).
IPtr<TParametresGrille> Grille(uint32_t APlacesParSequence, uint32_t ASequencesParJour,
                               TypeJoursOuvres AJours, double AMinutesSequence = 60) {
  // InitSelonPays fills the description first and the given shape then overrides some of its
  // fields; called after them, it could undo them.
  TypeParametresGrilleNouvelleBase n;
  n.InitSelonPays();
  n.PlacesParSequence = APlacesParSequence;
  n.SequencesParJour = ASequencesParJour;
  n.JoursOuvres = AJours;
  // A duration is a fraction of a day: 60 minutes / 1440 gives 1/24.
  n.DureeSequence = TypeDuree(AMinutesSequence / 1440);
  auto g = Nouveau<TParametresGrille>(true);
  g->InitialiserDepuisGrille(n);
  return g;
}

constexpr int32_t CMatinGrille = static_cast<int32_t>(TypeDemiJournee::Matin);
constexpr int32_t CApresMidiGrille = static_cast<int32_t>(TypeDemiJournee::ApresMidi);
// Index 0 is the first day of the week, Monday while PremierJourSemaine is 2, so the seventh flag
// is Sunday.
constexpr TypeJoursOuvres CLundiSamedi{true, true, true, true, true, true, false};

TDateTime DateGrille(int32_t a, int32_t m, int32_t j) {
  return EncoderDate(a, m, j);
}

}  // namespace parametres_grille_test

using namespace parametres_grille_test;

TEST(ParametresGrille, GrilleFranceDUneNouvelleBase) {
  auto g = GrilleFrance();
  EXPECT_EQ(g->GetPlacesParSequence(), 2u);
  EXPECT_EQ(g->GetSequencesParJour(), 10u);
  // Days of the week are numbered from 1 for Sunday to 7 for Saturday, so 2 is Monday.
  EXPECT_EQ(g->GetPremierJourSemaine(), 2u);
  EXPECT_EQ(g->GetPlacesParJour(), 20u);
  EXPECT_EQ(g->GetJoursParSemaine(), 6u);
  // 6 working days x 20 places = 120. The complete week checked further down counts 7 x 20 = 140,
  // days not worked included.
  EXPECT_EQ(g->GetPlacesParSemaine(), 120u);
  // 120 places / 32 bits = 3 in whole numbers; GetBitsetsParSemaine is one more.
  EXPECT_EQ(g->GetBitsetsParSemaineMoins1(), 3u);
  EXPECT_EQ(g->GetBitsetsParSemaine(), 4u);
  EXPECT_EQ(g->GetDureeSequenceEnMinutes(), 60u);
  EXPECT_EQ(g->GetDureePlaceEnMinutes(), 30u);
  EXPECT_EQ(g->GetPlacesParSemaineComplete(), 140u);
  // Lunch starts at place 8, 4 hours of 30-minute places after the first. Its end, 10, is the
  // first place after it, while the services below end at 9.
  EXPECT_EQ(g->GetDebutDemiPension(), 8u);
  EXPECT_EQ(g->GetFinDemiPension(), 10u);
  EXPECT_EQ(g->GetPlaceDemiJourneeAbsence(), 10u);
  EXPECT_FALSE(g->GetJourneeContinue());
  for (int32_t s = 0; s < 4; ++s) {
    EXPECT_EQ(g->GetDebutServiceDemiPension(s), 8u);
    EXPECT_EQ(g->GetFinServiceDemiPension(s), 9u);
  }
  for (int32_t j = 0; j < 7; ++j) {
    EXPECT_FALSE(g->GetJoursLibres(CMatinGrille, j)) << j;
    // Indexes 2 and 5 are Wednesday and Saturday: only their afternoons are free.
    EXPECT_EQ(g->GetJoursLibres(CApresMidiGrille, j), j == 2 || j == 5) << j;
    EXPECT_EQ(g->GetJoursConcernesDemiPension(j), j < 6) << j;
  }
  // One bit per day index: bits 0 to 5, Monday to Saturday, make 0x3F.
  EXPECT_EQ(g->JoursConcernesDemiPensionEnEnsemble(), 0x3F);

  // The body, 117 bytes, read back with its derived values recomputed.
  const auto LCorps = Corps(*g);
  // Fixed widths, little-endian: 4 bytes for a whole number, 8 for the duration, 1 for a Boolean.
  // The duration starts at byte 8 and PremierJourSemaine at byte 16, offsets that other tests here
  // patch, so a field inserted before them breaks those tests too.
  const std::vector<uint8_t> LAttendu = {
      // PlacesParSequence, SequencesParJour
      0x02,
      0x00,
      0x00,
      0x00,
      0x0A,
      0x00,
      0x00,
      0x00,
      // DureeSequence (1/24)
      0x55,
      0x55,
      0x55,
      0x55,
      0x55,
      0x55,
      0xA5,
      0x3F,
      // PremierJourSemaine
      0x02,
      0x00,
      0x00,
      0x00,
      // JoursOuvres, ActivationDemiPension, ActivationRepartitionDemiPension
      0x01,
      0x01,
      0x01,
      0x01,
      0x01,
      0x01,
      0x00,
      0x00,
      0x00,
      // DebutDemiPension, FinDemiPension
      0x08,
      0x00,
      0x00,
      0x00,
      0x0A,
      0x00,
      0x00,
      0x00,
      // DebutServiceDemiPension
      0x08,
      0x00,
      0x00,
      0x00,
      0x08,
      0x00,
      0x00,
      0x00,
      0x08,
      0x00,
      0x00,
      0x00,
      0x08,
      0x00,
      0x00,
      0x00,
      // FinServiceDemiPension
      0x09,
      0x00,
      0x00,
      0x00,
      0x09,
      0x00,
      0x00,
      0x00,
      0x09,
      0x00,
      0x00,
      0x00,
      0x09,
      0x00,
      0x00,
      0x00,
      // EffectifServiceDemiPension
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      // ServiceDemiPensionActif, JoursConcernesDemiPension, JourneeContinue
      0x00,
      0x00,
      0x00,
      0x00,
      0x01,
      0x01,
      0x01,
      0x01,
      0x01,
      0x01,
      0x00,
      0x00,
      // JoursLibres (mornings, afternoons)
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x00,
      0x01,
      0x00,
      0x00,
      0x01,
      0x00,
      // AvecHeuresPleinesApresMidi, GrilleImposeeparKIV, PlaceDemiJourneeAbsence
      0x00,
      0x00,
      0x0A,
      0x00,
      0x00,
      0x00,
  };
  EXPECT_EQ(LCorps, LAttendu);
  // No defaults are set on this grid, so what matches below came from the body or was recomputed
  // from it.
  auto relue = Nouveau<TParametresGrille>(true);
  LireCorps(*relue, LCorps);
  EXPECT_EQ(relue->Derivees(), g->Derivees());
  EXPECT_EQ(Corps(*relue), LCorps);
}

TEST(ParametresGrille, PasseLeHarnaisDesJeux) {
  VerifierJeu([] { return IPtr<TParametresDecrits>(GrilleFrance()); }, 117);
}

TEST(ParametresGrille, ValeursDerivees) {
  struct TCas {
    const char* Nom;
    uint32_t PlacesParSequence, SequencesParJour;
    TypeJoursOuvres Jours;
    double MinutesSequence;
    uint32_t PlacesParSemaine, BitsetsMoins1, Bitsets, MinutesPlace, MinutesSequenceAttendues;
  };
  // 64 is 4 days x 16 places, an exact multiple of 32: 64 / 32 = 2, and the second count still
  // goes up to 3. 63 is 7 x 9 and gives 1 and 2. A 55-minute sequence in 2 places makes 27.5
  // minutes a place, rounded to 28.
  const TCas LCas[] = {
      {"64 places", 2, 8, {true, true, true, true, false, false, false}, 60, 64, 2, 3, 30, 60},
      {"63 places", 1, 9, {true, true, true, true, true, true, true}, 60, 63, 1, 2, 60, 60},
      {"55 minutes in 2 places", 2, 10, CLundiSamedi, 55, 120, 3, 4, 28, 55},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto g = Grille(c.PlacesParSequence, c.SequencesParJour, c.Jours, c.MinutesSequence);
    EXPECT_EQ(g->GetPlacesParSemaine(), c.PlacesParSemaine);
    EXPECT_EQ(g->GetBitsetsParSemaineMoins1(), c.BitsetsMoins1);
    EXPECT_EQ(g->GetBitsetsParSemaine(), c.Bitsets);
    EXPECT_EQ(g->GetDureePlaceEnMinutes(), c.MinutesPlace);
    EXPECT_EQ(g->GetDureeSequenceEnMinutes(), c.MinutesSequenceAttendues);
  }
}

// When a factor of the week's size drops to zero, JoursParSemaine is still brought up to date but
// the other derived values stay as they last were.
TEST(ParametresGrille, UneGrilleVideGardeSesValeursDeriveesSaufLesJours) {
  struct TCas {
    const char* Nom;
    int32_t JoursOuvresGardes;  // working days left before the change
    std::function<void(TParametresGrille&)> Vider;
    uint32_t JoursParSemaine;
  };
  const TCas LCas[] = {
      {"no sequence", 6, [](TParametresGrille& g) { g.SetSequencesParJour(0); }, 6},
      {"no place", 6, [](TParametresGrille& g) { g.SetPlacesParSequence(0); }, 6},
      {"no working day", 1, [](TParametresGrille& g) { g.SetJoursOuvres(0, false); }, 0},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto g = GrilleFrance();
    // Days from this index to the last are switched off. In the third case only day 0 is left, so
    // the single SetJoursOuvres in Vider empties the week; with 6, only Sunday is touched, and it
    // is already off.
    for (int32_t j = c.JoursOuvresGardes; j < 7; ++j) g->SetJoursOuvres(j, false);
    // Taken after those days are removed, so that the comparison shows the effect of Vider alone.
    auto LAvant = g->Derivees();
    c.Vider(*g);
    EXPECT_EQ(g->GetJoursParSemaine(), c.JoursParSemaine);
    LAvant.JoursParSemaine = c.JoursParSemaine;
    EXPECT_EQ(g->Derivees(), LAvant);
  }
}

TEST(ParametresGrille, DemiPensionParDefaut) {
  // With 8 sequences lunch runs from place 4 to 5. With 4, the places are 0 to 3, so place 4 is
  // past the end of the day: the break has no length (4 to 4) and the day is continuous.
  struct TCas {
    uint32_t SequencesParJour;
    bool Continue;
    uint32_t Debut, Fin;
  };
  // One one-hour place per sequence: lunch 4 hours after the first place.
  for (const TCas& c : {TCas{8, false, 4, 5}, TCas{4, true, 4, 4}}) {
    SCOPED_TRACE(c.SequencesParJour);
    auto g = Grille(1, c.SequencesParJour, CLundiSamedi);
    EXPECT_EQ(g->GetJourneeContinue(), c.Continue);
    EXPECT_EQ(g->GetDebutDemiPension(), c.Debut);
    EXPECT_EQ(g->GetFinDemiPension(), c.Fin);
  }
  // A grid without places cannot place the break: the day is continuous.
  auto g = Grille(0, 0, CLundiSamedi);
  EXPECT_TRUE(g->GetJourneeContinue());
}

TEST(ParametresGrille, ServicesDeDemiPension) {
  auto g = GrilleFrance();
  g->SetDebutServiceDemiPension(2, 9);
  g->SetFinServiceDemiPension(2, 11);
  g->SetEffectifServiceDemiPension(2, 40);
  TypeInfosDemiPension LInfos;
  // LInfos is filled from the grid: it shows the changes to service 2, while service 3 keeps its
  // default start.
  g->GetParametresDemiPension(LInfos);
  EXPECT_EQ(LInfos.DebutService(2), 9u);
  EXPECT_EQ(LInfos.FinService(2), 11u);
  EXPECT_EQ(LInfos.Service(2).Effectif, 40u);
  EXPECT_EQ(LInfos.DebutService(3), 8u);
  // Only services 0..3 exist.
  for (int32_t s : {-1, 4, 1000}) {
    SCOPED_TRACE(s);
    // Caught by hand and not with EXPECT_THROW because the message is checked too.
    try {
      (void)LInfos.Service(s);
      ADD_FAILURE() << "service read";
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue");
    }
    EXPECT_THROW((void)LInfos.FinService(s), ERangeError);
  }
}

TEST(ParametresGrille, CalculDesJours) {
  auto g = GrilleFrance();  // Monday first, Monday to Saturday worked
  const TDateTime LSamedi = DateGrille(2024, 9, 7), LDimanche = DateGrille(2024, 9, 8),
                  LLundi = DateGrille(2024, 9, 9);
  EXPECT_EQ(g->AjouterJoursOuvres(LSamedi, 1), LLundi);
  EXPECT_EQ(g->AjouterJoursOuvres(LSamedi, 0), LSamedi);
  // Tuesday to Saturday make five and Sunday is skipped, so the sixth working day is Monday the
  // 16th.
  EXPECT_EQ(g->AjouterJoursOuvres(LLundi, 6), DateGrille(2024, 9, 16));
  EXPECT_EQ(g->IndiceJourDeDate(LLundi), 0);
  EXPECT_EQ(g->IndiceJourDeDate(LDimanche), 6);
  EXPECT_EQ(g->RangJourOuvreDeDate(LSamedi), 5);
  EXPECT_EQ(g->DebutSemaineDeDate(LDimanche), DateGrille(2024, 9, 2));
  EXPECT_EQ(g->DebutSemaineDeDate(LLundi), LLundi);
  EXPECT_EQ(g->FinSemaineDeDate(LLundi), DateGrille(2024, 9, 15));
  EXPECT_EQ(g->FinSemaineDeDate(LDimanche), LDimanche);
  // Both ends are counted, so a worked day to itself is 1, and dates in reverse order give 0. From
  // Monday the 9th to Tuesday the 24th: 6 + 6 + 2 = 14.
  EXPECT_EQ(g->NombreJoursOuvresEntreDates(LSamedi, LSamedi), 1);
  EXPECT_EQ(g->NombreJoursOuvresEntreDates(LDimanche, LDimanche), 0);
  EXPECT_EQ(g->NombreJoursOuvresEntreDates(LLundi, LSamedi), 0);
  EXPECT_EQ(g->NombreJoursOuvresEntreDates(LLundi, DateGrille(2024, 9, 24)), 14);
  // Starts at true so that the false written for Sunday can be seen.
  bool LOuvre = true;
  EXPECT_EQ(g->RangJourOuvre(6, LOuvre), -1);
  EXPECT_FALSE(LOuvre);
  EXPECT_EQ(g->RangJourOuvre(3, LOuvre), 3);
  EXPECT_TRUE(LOuvre);
  EXPECT_EQ(g->DernierIndiceJourOuvre(), 5);
  EXPECT_EQ(g->IndiceNiemeJourOuvre(6), 6);  // none: JoursParSemaine
  // Weekday numbers wrap after 7: with Monday first, index 0 is 2 and index 6 is 1, Sunday.
  // IndiceJourDeJourSemaine goes the other way.
  EXPECT_EQ(g->JourSemaineNiemeJourOuvre(0), 2);
  EXPECT_EQ(g->JourSemaineDIndice(6), 1);
  EXPECT_EQ(g->IndiceJourDeJourSemaine(1), 6);

  // Sunday first: the week of a Saturday ends on that Saturday.
  g->SetPremierJourSemaine(1);
  EXPECT_EQ(g->FinSemaineDeDate(LSamedi), LSamedi);
  EXPECT_EQ(g->DebutSemaineDeDate(LSamedi), DateGrille(2024, 9, 1));

  // Day 0 not worked: the count of indexes 1..n, as the grid has always done.
  g->SetPremierJourSemaine(2);
  g->SetJoursOuvres(0, false);
  // Indexes 1, 2 and 3 give 3 although day 0 is off; once day 2 is off too, 1 and 3 give 2.
  EXPECT_EQ(g->NombreJoursOuvresAvant(3), 3);
  g->SetJoursOuvres(2, false);
  EXPECT_EQ(g->NombreJoursOuvresAvant(3), 2);

  for (int32_t j = 0; j < 7; ++j) g->SetJoursOuvres(j, false);
  EXPECT_EQ(g->DernierIndiceJourOuvre(), -1);
  // Without a working day there is nowhere to land, so a step of 1 is refused. A step of 0 needs
  // no working day and returns the date as it is.
  EXPECT_THROW(g->AjouterJoursOuvres(LSamedi, 1), ERangeError);
  EXPECT_EQ(g->AjouterJoursOuvres(LSamedi, 0), LSamedi);
}

TEST(ParametresGrille, PremierJourSemaine) {
  TMontage m(GrilleFrance());
  auto& g = dynamic_cast<TParametresGrille&>(*m.Jeu);
  // 2 is already the value held: setting it again neither records nor announces anything.
  g.SetPremierJourSemaine(2);
  EXPECT_TRUE(m.Persistance->Commandes.empty());
  EXPECT_TRUE(m.Evenements.empty());

  // Opened before the change so that Rollback can put 2 back.
  auto t = m.Base->DebuterTransaction(0);
  g.SetPremierJourSemaine(1);
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  EXPECT_EQ(m.Persistance->Commandes[0].Numero, 3);
  EXPECT_EQ(
      Dictionnaire(m.Persistance->Commandes[0].Parametres).GetCardinal(u"APremierJourSemaine"), 1u);
  EXPECT_EQ(m.Evenements, (std::vector<UString>{u"ApresModification/PremierJourSemaine"}));
  EXPECT_EQ(m.DerniereValeur, TypeValeurParametre(uint32_t{1}));
  t->Rollback();
  EXPECT_EQ(g.GetPremierJourSemaine(), 2u);

  // Outside 1..7: refused directly, replayed or read from a body.
  for (uint32_t LJour : {0u, 8u, 9u}) {
    SCOPED_TRACE(LJour);
    EXPECT_THROW(g.SetPremierJourSemaine(LJour), ERangeError);
    TDictionnaireParametres d;
    d.Ajouter(u"APremierJourSemaine", CreerParametreCardinal(LJour, u"APremierJourSemaine"));
    EXPECT_THROW(g.RestaurerParametre(TParametresGrille::NoPremierJourSemaine, d), ERangeError);
    // A fresh body for each day tried. Byte 16 is the low byte of PremierJourSemaine, after 4 + 4
    // + 8 bytes; the three bytes above it are zero, so the number read is LJour itself.
    auto LCorps = Corps(g);
    LCorps[16] = static_cast<uint8_t>(LJour);
    EXPECT_THROW(LireCorps(g, LCorps), ERangeError);
    EXPECT_EQ(g.GetPremierJourSemaine(), 2u);
  }
  // Still the one command from the change to 1: the rollback did not take it out of the list and
  // the refusals added none.
  EXPECT_EQ(m.Persistance->Commandes.size(), 1u);
}

TEST(ParametresGrille, RejeuDUnIndiceHorsLimites) {
  auto g = GrilleFrance();
  const auto LAvant = Corps(*g, true);
  struct TCas {
    int32_t Numero;
    std::vector<std::pair<UString, int32_t>> Indices;
  };
  // The indexes lie just outside their ranges: days are 0 to 6, services 0 to 3, half-days 0 and
  // 1. The last two cases break one index of the pair and keep the other valid, so both have to be
  // checked.
  const TCas LCas[] = {
      {TParametresGrille::NoJoursOuvres, {{u"AIndiceJoursOuvresJoursOuvres", 7}}},
      {TParametresGrille::NoServiceDemiPensionActif,
       {{u"AIndiceServiceDPServiceDemiPensionActif", 4}}},
      {TParametresGrille::NoJoursLibres,
       {{u"ADemiJourneeJoursLibres", 2}, {u"AJourSemaineJoursLibres", 0}}},
      {TParametresGrille::NoJoursLibres,
       {{u"ADemiJourneeJoursLibres", 0}, {u"AJourSemaineJoursLibres", -1}}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Numero);
    TDictionnaireParametres d;
    for (const auto& [LNom, LIndice] : c.Indices)
      d.Ajouter(LNom, CreerParametreInteger(LIndice, LNom));
    // The value's key comes from the description, so the value is well formed and the index is the
    // only reason to throw.
    const UString LCle = TParametresGrille::DescriptionGrille().Parametre(c.Numero)->CleValeur();
    d.Ajouter(LCle, CreerParametreBooleen(true, LCle));
    EXPECT_THROW(g->RestaurerParametre(c.Numero, d), ERangeError);
    EXPECT_EQ(Corps(*g, true), LAvant);
  }
  // A value of another kind than the key's.
  TDictionnaireParametres d;
  // The text "2" is not converted to a number. A wrong kind gives EInvalidCast, where a wrong
  // index gives ERangeError.
  d.Ajouter(u"APlacesParSequence", CreerParametreString(u"2", u"APlacesParSequence"));
  EXPECT_THROW(g->RestaurerParametre(TParametresGrille::NoPlacesParSequence, d), EInvalidCast);
  EXPECT_EQ(Corps(*g, true), LAvant);
}

TEST(ParametresGrille, DureeQuiNEstPasUnNombre) {
  auto g = GrilleFrance();
  const auto LAvant = Corps(*g, true);
  // Ordered comparisons with NaN are false, so a test for being below or above a limit would let
  // it in. It is tried through the setter, a replay and a stored body.
  EXPECT_THROW(g->SetDureeSequence(TypeDuree(std::nan(""))), ERangeError);
  TDictionnaireParametres d;
  d.Ajouter(u"ADureeSequence", CreerParametreReal(std::nan(""), u"ADureeSequence"));
  EXPECT_THROW(g->RestaurerParametre(TParametresGrille::NoDureeSequence, d), ERangeError);
  auto LCorps = Corps(*g);
  const double LNan = std::nan("");
  // The duration fills bytes 8 to 15, after the two 4-byte counts.
  std::memcpy(&LCorps[8], &LNan, sizeof LNan);
  EXPECT_THROW(LireCorps(*g, LCorps), ERangeError);
  EXPECT_EQ(Corps(*g, true), LAvant);
}

TEST(ParametresGrille, PlacesLibres) {
  auto g = GrilleFrance();  // 20 places a day, lunch 8..10, afternoons of days 2 and 5 free
  struct TCas {
    uint32_t Place;
    bool Libre, DemiJourneeLibre;
  };
  // A place is day x 20 + place in the day. On day 2, 47 is in the morning, 48 is lunch and not
  // freed by the afternoon, and 50 is the first afternoon place. 135 falls on Sunday, which is not
  // marked free, and 140 is one past the complete week.
  const TCas LCas[] = {
      {0, false, false},         {2 * 20 + 7, false, false}, {2 * 20 + 8, false, false},
      {2 * 20 + 10, true, true}, {5 * 20 + 19, true, true},  {6 * 20 + 15, false, false},
      {140, false, false},       {UINT32_MAX, false, false},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(g->EstPlaceLibre(c.Place), c.Libre) << c.Place;
    EXPECT_EQ(g->EstDemiJourneeLibrePlace(c.Place), c.DemiJourneeLibre) << c.Place;
  }
  // Both half-days free: the whole day, lunch included.
  g->SetJoursLibres(CMatinGrille, 2, true);
  EXPECT_TRUE(g->EstPlaceLibre(2 * 20 + 8));
  // Before the derived values exist nothing divides by zero.
  auto vide = Nouveau<TParametresGrille>(true);
  EXPECT_FALSE(vide->EstPlaceLibre(3));
  EXPECT_FALSE(vide->EstDemiJourneeLibrePlace(3));
  // With no place length yet there is nothing to divide by, and the answer is the largest count.
  // On the filled grid, 2 hours / 30 minutes = 4.
  EXPECT_EQ(vide->NombrePlacesDansDuree(TypeDuree(1)), INT32_MAX);
  EXPECT_EQ(g->NombrePlacesDansDuree(TypeDuree(2.0 / 24)), 4);
}

TEST(ParametresGrille, ResteAccessibleParSesInterfaces) {
  auto g = GrilleFrance();
  // The writable interface is asked for from the read-only one and leads to the same object: the
  // change made through rw shows in g, 6 days x 10 sequences x 1 place = 60.
  IPtr<IParametresGrilleRW> rw =
      Supports<IParametresGrilleRW>(static_cast<IParametresGrille*>(g.get()));
  ASSERT_TRUE(rw);
  rw->SetPlacesParSequence(1);
  EXPECT_EQ(g->GetPlacesParSemaine(), 60u);
  // Subscribers and snapshots know the set by its own class name, not by
  // the class holding its fields.
  EXPECT_EQ(g->NomInfoRollback(), u"InfoRollback_TParametresGrille");
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(g.get(), cNotifApresModification,
                                                             u"JOURSOUVRES"),
            (std::vector<UString>{u"PARAMBASE", u"TParametresGrille", u"ApresModification",
                                  u"JOURSOUVRES"}));
}

}  // namespace tessaron

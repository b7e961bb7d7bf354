// The places of the weekly grid: the numberings both ways, places before
// week 1, times of day against the hour labels, worked days and places on a
// year with a holiday span and days outside it, the searches at the ends of
// the year, and a grid changed then rolled back inside a transaction.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "school/queries/core/tests/BaseRequetesEssai.h"

namespace tessaron {

namespace requetes_places_test {

using namespace base_requetes_essai;

// Monday, Tuesday, Thursday, Friday.
constexpr TypeJoursOuvres CSansMercredi{true, true, false, true, true, false, false};

using RequetesPlacesTest = TEssaiRequetes<>;

// A year of five weeks, Wednesday 3 September to Thursday 2 October 2025
// (week 1 starts on Monday 1 September, week 5 ends on Sunday 5 October),
// with a holiday from Thursday 18 to Tuesday 23 September.
class RequetesPlacesAnneeTest : public TEssaiRequetes<> {
 protected:
  RequetesPlacesAnneeTest() {
    DefinirAnnee(DateEssai(2025, 9, 3), DateEssai(2025, 10, 2));
    AjouterJourFerie(DateEssai(2025, 9, 18), DateEssai(2025, 9, 23));
  }
  // The absolute place of slot ASlot on a date.
  int32_t Place(TDateTime ADate, int32_t ASlot) const {
    return Places().PremierePlaceAbsolueDeDate(ADate) + ASlot;
  }
};

}  // namespace requetes_places_test

using namespace requetes_places_test;

TEST_F(RequetesPlacesTest, LaGrilleSansMercrediDansLesDeuxSens) {
  DefinirGrille(CSansMercredi, 8);
  auto& p = Places();
  ASSERT_EQ(Grille().GetPlacesParSemaine(), 32u);
  EXPECT_EQ(p.PlaceSeptJoursDePlaceSemaine(16), 24u);  // Thursday, slot 0
  EXPECT_EQ(p.PlaceAbsolueDeSemaine(16, 3), 136);
  int32_t LSemaine = 0;
  bool LValide = false;
  EXPECT_EQ(p.DecomposerPlaceAbsolue(136, LSemaine, LValide), 16u);
  EXPECT_EQ(LSemaine, 3);
  EXPECT_TRUE(LValide);
  EXPECT_EQ(p.IndiceJourDePlace(16), 3u);
  EXPECT_EQ(p.IndiceJourDePlace(32), 4u);  // no fifth worked day: JoursParSemaine

  // Every Wednesday place, seven-day and absolute, is no place.
  for (uint32_t s = 16; s < 24; ++s) {
    LValide = true;
    EXPECT_EQ(p.PlaceSemaineDePlaceSeptJours(s, LValide), 32u) << s;
    EXPECT_FALSE(LValide) << s;
    LValide = true;
    EXPECT_EQ(p.DecomposerPlaceAbsolue(static_cast<int32_t>(s) + 2 * 56, LSemaine, LValide), 32u)
        << s;
    EXPECT_FALSE(LValide) << s;
    EXPECT_EQ(LSemaine, 3) << s;
  }
  // Every week place goes to its seven-day place and back, and to the date
  // of its day.
  for (uint32_t w = 0; w < 32; ++w) {
    const uint32_t s = p.PlaceSeptJoursDePlaceSemaine(w);
    EXPECT_EQ(p.PlaceSemaineDePlaceSeptJours(s, LValide), w) << w;
    EXPECT_TRUE(LValide) << w;
    EXPECT_EQ(p.DateDePlaceEtSemaine(w, 2), DateEssai(2025, 9, 8) + s / 8) << w;
    EXPECT_EQ(p.DateDeJourOuvreEtSemaine(w / 8, 2), DateEssai(2025, 9, 8) + s / 8) << w;
  }
}

TEST_F(RequetesPlacesTest, UnDimancheNonTravailleEnPremierJour) {
  // Sunday first: day index 0 is not worked, Monday is rank 0.
  DefinirGrille({false, true, true, true, true, true, false}, 8, CDimanche);
  auto& p = Places();
  EXPECT_EQ(Annee().GetDateDebutPremiereSemaine(), DateEssai(2025, 8, 31));
  EXPECT_EQ(p.PlaceSeptJoursDePlaceSemaine(0), 8u);
  EXPECT_EQ(p.DateDeJourOuvreEtSemaine(0, 1), DateEssai(2025, 9, 1));
  int32_t LSemaine = 0;
  uint32_t LRang = 9;
  ASSERT_TRUE(p.SemaineEtJourDeDate(SSJ_Exact, DateEssai(2025, 9, 2), LSemaine, LRang));
  EXPECT_EQ(LSemaine, 1);
  EXPECT_EQ(LRang, 1u);  // Tuesday, the second worked day
}

TEST_F(RequetesPlacesTest, PlacesAvantLaSemaine1) {
  auto& p = Places();
  const TDateTime LVeille = DateEssai(2025, 8, 31);  // Sunday before week 1
  EXPECT_EQ(p.PremierePlaceAbsolueDeDate(LVeille), -8);
  EXPECT_EQ(p.PremierePlaceAbsolueDeDate(DateHeureEssai(LVeille, 23, 0)), -8);
  EXPECT_EQ(p.DateDePlaceAbsolue(-1), LVeille);
  EXPECT_EQ(p.DateDePlaceAbsolue(-8), LVeille);
  EXPECT_EQ(p.DateDePlaceAbsolue(-9), LVeille - 1);
  EXPECT_EQ(p.DateDePlaceAbsolue(0), LVeille + 1);
  EXPECT_EQ(p.SemaineDePlaceAbsolue(-1), 0);
  EXPECT_EQ(p.SemaineDePlaceAbsolue(-56), 0);
  EXPECT_EQ(p.SemaineDePlaceAbsolue(-57), -1);
  EXPECT_EQ(p.PlaceAbsolueDeSemaine(0, 0), -56);
  EXPECT_EQ(p.DateDePlaceEtSemaine(0, 0), LVeille - 6);
  EXPECT_EQ(p.DemiJourneeDePlaceAbsolue(-1), TypeDemiJournee::ApresMidi);  // slot 7
  EXPECT_EQ(p.DemiJourneeDePlaceAbsolue(-8), TypeDemiJournee::Matin);

  int32_t LSemaine = 9;
  bool LValide = true;
  EXPECT_EQ(p.DecomposerPlaceAbsolue(-1, LSemaine, LValide),
            Grille().GetPlacesParSemaine());  // a Sunday
  EXPECT_FALSE(LValide);
  EXPECT_EQ(LSemaine, 0);
  EXPECT_EQ(p.DecomposerPlaceAbsolue(-56 + 9, LSemaine, LValide), 9u);  // Tuesday of week 0
  EXPECT_TRUE(LValide);
  EXPECT_EQ(LSemaine, 0);
}

TEST_F(RequetesPlacesTest, LesRecherchesSArretentAuxBornesDeLAnnee) {
  auto& p = Places();
  // The year's first day is a holiday: nothing before it is worked.
  AjouterJourFerie(DateEssai(2025, 9, 1), DateEssai(2025, 9, 1));
  const int32_t LPremiereLimite = p.PremierePlaceAbsolueDeDate(Annee().GetPremiereDate()) + 7;
  for (bool LDemiJournees : {false, true}) {
    const int32_t r = p.PlaceUtilisableOuPrecedente(0, LDemiJournees);
    EXPECT_LT(r, LPremiereLimite) << LDemiJournees;
    EXPECT_LT(p.DateDePlaceAbsolue(r), Annee().GetPremiereDate()) << LDemiJournees;
    EXPECT_FALSE(p.EstPlaceTravaillee(r, false)) << LDemiJournees;
  }
  const int32_t r = p.PlaceTravailleeOuPrecedente(0, true);
  EXPECT_LT(r, 0);
  EXPECT_FALSE(p.EstPlaceTravaillee(r, false));

  // The last date is a Sunday: the forward search from its last place
  // ends beyond the limit, unworked.
  const int32_t LDerniere = p.PremierePlaceAbsolueDeDate(Annee().GetDerniereDate()) + 7;
  for (bool LDemiJournees : {false, true}) {
    const int32_t s = p.PlaceUtilisableOuSuivante(LDerniere, LDemiJournees);
    EXPECT_GE(s, LDerniere) << LDemiJournees;
    EXPECT_FALSE(p.EstPlaceUtilisable(s, LDemiJournees)) << LDemiJournees;
  }
  EXPECT_GE(p.PlaceTravailleeOuSuivante(LDerniere, false), LDerniere);
  // Places far outside the year end the searches at once.
  EXPECT_EQ(p.PlaceTravailleeOuSuivante(std::numeric_limits<int32_t>::max(), true),
            std::numeric_limits<int32_t>::max());
  EXPECT_LT(p.PlaceTravailleeOuPrecedente(std::numeric_limits<int32_t>::min(), true), 0);
}

TEST_F(RequetesPlacesTest, HeuresEtLibellesHoraires) {
  // Four places: 8h-9h, 9h-10h, a break, 10h15-11h15, 11h15-12h15.
  DefinirGrille(CLundiAVendredi, 4);
  const char16_t* LLibelles[4][2] = {
      {u"8h", u"9h"}, {u"9h", u"10h"}, {u"10h15", u"11h15"}, {u"11h15", u"12h15"}};
  for (uint32_t s = 0; s < 4; ++s) {
    AjouterLibelleHoraire(s, H_Debut, LLibelles[s][0]);
    AjouterLibelleHoraire(s, H_Fin, LLibelles[s][1]);
  }
  auto& p = Places();
  const TDateTime LMardi = DateEssai(2025, 9, 2);
  struct TCas {
    int32_t Heures, Minutes, Secondes;
    int32_t Place;
  };
  const TCas LCas[] = {
      {7, 0, 0, 0},  // before the first start
      {8, 0, 0, 0},   {8, 59, 59, 0}, {9, 0, 0, 1},
      {10, 5, 0, 1},                                   // in the break: the earlier slot
      {10, 15, 0, 2}, {11, 15, 0, 3}, {12, 15, 0, 3},  // at the last end
      {18, 0, 0, 3},
  };
  for (const TCas& c : LCas) {
    const TDateTime t = DateHeureEssai(LMardi, c.Heures, c.Minutes, c.Secondes);
    EXPECT_EQ(p.PlaceDansJourDHeure(t), c.Place) << c.Heures << ":" << c.Minutes;
    EXPECT_EQ(p.PlaceAbsolueDeDateHeure(t), 4 + c.Place) << c.Heures << ":" << c.Minutes;
  }

  struct TCasBorne {
    int32_t Place;
    bool Fin;
    TDateTime Attendue;
  };
  const TDateTime LLundi = DateEssai(2025, 9, 1);
  const TCasBorne LBornes[] = {
      {1, false, DateHeureEssai(LLundi, 9, 0)},
      {1, true, DateHeureEssai(LLundi, 10, 15)},  // a slot ends when the next starts
      {3, true, DateHeureEssai(LLundi, 12, 15)},  // the last one at its own end
      {6, false, DateHeureEssai(LLundi + 1, 10, 15)},
      {-1, false, DateHeureEssai(LLundi - 1, 11, 15)},
  };
  for (const TCasBorne& c : LBornes)
    EXPECT_NEAR(p.DateHeureDePlaceAbsolue(c.Place, c.Fin).Valeur, c.Attendue.Valeur, 1e-9)
        << c.Place << c.Fin;
}

TEST_F(RequetesPlacesTest, HorairesReguliersDuMontage) {
  DefinirHorairesReguliers(8, 60);
  const TDateTime LLundi = DateEssai(2025, 9, 1);
  EXPECT_EQ(Places().PlaceDansJourDHeure(DateHeureEssai(LLundi, 15, 30)), 7);
  EXPECT_NEAR(Places().DateHeureDePlaceAbsolue(7, true).Valeur,
              DateHeureEssai(LLundi, 16, 0).Valeur, 1e-9);
}

TEST_F(RequetesPlacesAnneeTest, SemaineEtJourDUneDate) {
  struct TCas {
    TypeSensSemaineEtJour Sens;
    TDateTime Date;
    bool Trouvee;
    int32_t Semaine;
    uint32_t Rang;
  };
  const TCas LCas[] = {
      {SSJ_Exact, DateEssai(2025, 9, 3), true, 1, 2},
      {SSJ_Exact, DateEssai(2025, 9, 1), false, -1, 0},  // worked weekday before the first date
      {SSJ_Exact, DateEssai(2025, 9, 6), false, -1, 0},  // Saturday
      {SSJ_Exact, DateEssai(2025, 9, 18), true, 3, 3},   // holidays do not count
      {SSJ_Suivant, DateEssai(2025, 9, 6), true, 2, 0},
      {SSJ_Precedent, DateEssai(2025, 9, 6), true, 1, 4},
      {SSJ_Suivant, DateEssai(2025, 9, 1), true, 1, 0},   // inside week 1, before the first date
      {SSJ_Suivant, DateEssai(2025, 8, 20), true, 1, 0},  // before the weeks: from week 1
      {SSJ_Precedent, DateEssai(2025, 8, 20), false, -1, 0},
      {SSJ_Precedent, DateEssai(2025, 10, 20), true, 5, 4},  // after the weeks: from the last day
      {SSJ_Suivant, DateEssai(2025, 10, 20), false, -1, 0},
      {SSJ_Suivant, DateEssai(2025, 10, 4), false, -1, 0},  // only the weekend left
  };
  for (const TCas& c : LCas) {
    int32_t LSemaine = 99;
    uint32_t LRang = 99;
    EXPECT_EQ(Places().SemaineEtJourDeDate(c.Sens, c.Date, LSemaine, LRang), c.Trouvee)
        << int{c.Sens} << " " << c.Date;
    if (c.Trouvee) {
      EXPECT_EQ(LSemaine, c.Semaine) << int{c.Sens} << " " << c.Date;
      EXPECT_EQ(LRang, c.Rang) << int{c.Sens} << " " << c.Date;
    }
  }
}

TEST_F(RequetesPlacesAnneeTest, JoursDemiJourneesEtPlacesUtilisables) {
  auto& p = Places();
  const TDateTime LMercredi = DateEssai(2025, 9, 10), LFerie = DateEssai(2025, 9, 18);
  EXPECT_TRUE(p.EstJourTravaille(true, LMercredi));
  EXPECT_TRUE(p.EstJourTravaille(
      true, DateHeureEssai(DateEssai(2025, 10, 2), 17, 0)));       // the last date's evening
  EXPECT_FALSE(p.EstJourTravaille(false, DateEssai(2025, 9, 2)));  // before the first date
  EXPECT_FALSE(p.EstJourTravaille(false, DateEssai(2025, 9, 13)));
  EXPECT_TRUE(p.EstJourTravaille(false, LFerie));
  EXPECT_FALSE(p.EstJourTravaille(true, LFerie));
  // Dates read from a file that no calendar holds.
  for (double d : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300,
                   std::numeric_limits<double>::infinity(), 9223372036854775808.0})
    EXPECT_FALSE(p.EstJourTravaille(false, TDateTime(d))) << d;

  // Wednesday afternoon is free by default; free Wednesday morning too.
  Grille().SetJoursLibres(static_cast<int32_t>(RangDemiJournee(TypeDemiJournee::Matin)), 2, true);
  EXPECT_FALSE(p.EstDemiJourneeTravaillee(TypeDemiJournee::Matin, true, LMercredi));
  EXPECT_TRUE(p.EstDemiJourneeTravaillee(TypeDemiJournee::Matin, true, LMercredi + 1));
  EXPECT_FALSE(p.EstDemiJourneeTravaillee(TypeDemiJournee::Matin, true, LFerie));
  EXPECT_TRUE(p.EstDemiJourneeTravaillee(TypeDemiJournee::Matin, false, LFerie));
  Grille().SetJoursLibres(static_cast<int32_t>(RangDemiJournee(TypeDemiJournee::ApresMidi)), 2,
                          false);
  const int32_t LMatin = Place(LMercredi, 1), LApresMidi = Place(LMercredi, 6);
  EXPECT_TRUE(p.EstPlaceAbsolueEnDemiJourneeLibre(LMatin));
  EXPECT_FALSE(p.EstPlaceAbsolueEnDemiJourneeLibre(LApresMidi));
  EXPECT_FALSE(p.EstPlaceAbsolueEnDemiJourneeLibre(Place(DateEssai(2025, 9, 13), 1)));  // Saturday
  EXPECT_TRUE(p.EstPlaceSemaineEnDemiJourneeLibre(2 * 8 + 1));
  EXPECT_TRUE(p.EstPlaceUtilisable(LMatin, false));
  EXPECT_FALSE(p.EstPlaceUtilisable(LMatin, true));
  EXPECT_EQ(p.PlaceUtilisableOuSuivante(LMatin, true), Place(LMercredi, 5));
  EXPECT_EQ(p.PlaceUtilisableOuPrecedente(LMatin, true), Place(LMercredi - 1, 7));
  EXPECT_EQ(p.PlaceUtilisableOuSuivante(LMatin, false), LMatin);

  // Across the holiday and the weekend that it spans.
  const int32_t LDansFerie = Place(LFerie, 3);
  EXPECT_EQ(p.PlaceUtilisableOuSuivante(LDansFerie, false), Place(DateEssai(2025, 9, 24), 0));
  EXPECT_EQ(p.PlaceUtilisableOuPrecedente(LDansFerie, false), Place(DateEssai(2025, 9, 17), 7));
  EXPECT_EQ(p.PlaceTravailleeOuSuivante(LDansFerie, false), LDansFerie);
  EXPECT_EQ(p.PlaceTravailleeOuSuivante(LDansFerie, true), Place(DateEssai(2025, 9, 24), 0));
}

TEST_F(RequetesPlacesAnneeTest, BornesDesPlacesTravaillees) {
  struct TCas {
    int32_t Premiere, Derniere;
    bool Trouvees;
    uint32_t PremierePlace, DernierePlace;
    int32_t PremiereSemaine, DerniereSemaine;
  };
  const TCas LCas[] = {
      {40, 111, true, 0, 39, 2, 2},   // Saturday of week 1 to Sunday of week 2
      {-10, 3, true, 0, 3, 1, 1},     // from before week 1
      {56, 56, true, 0, 0, 2, 2},     // a single worked place
      {40, 55, false, 0, 0, 0, 0},    // a weekend only
      {-20, -1, true, 36, 39, 0, 0},  // Friday of week 0
  };
  for (const TCas& c : LCas) {
    uint32_t LPremiere = 99, LDerniere = 99;
    int32_t LSemaine1 = 99, LSemaine2 = 99;
    ASSERT_EQ(Places().BornesPlacesTravaillees(c.Premiere, c.Derniere, LPremiere, LDerniere,
                                               LSemaine1, LSemaine2),
              c.Trouvees)
        << c.Premiere << ".." << c.Derniere;
    if (!c.Trouvees) continue;
    EXPECT_EQ(LPremiere, c.PremierePlace) << c.Premiere;
    EXPECT_EQ(LDerniere, c.DernierePlace) << c.Premiere;
    EXPECT_EQ(LSemaine1, c.PremiereSemaine) << c.Premiere;
    EXPECT_EQ(LSemaine2, c.DerniereSemaine) << c.Premiere;
  }
}

TEST_F(RequetesPlacesAnneeTest, SemainesOuLeJourDUnePlaceNEstPasTravaille) {
  // Holidays reaching outside the weeks of the year mark no week for the
  // days outside them.
  AjouterJourFerie(DateEssai(2025, 8, 28), DateEssai(2025, 9, 2));
  AjouterJourFerie(DateEssai(2025, 9, 30), DateEssai(2025, 10, 14));
  struct TCas {
    uint32_t Place;
    TypeDomaine Domaine;
    TypeDomaine Attendu;
  };
  TypeDomaine LUnEtQuatre = SemainesEssai(1, 1), LTroisEtCinq = SemainesEssai(3, 3);
  LUnEtQuatre.AjouterSemaine(4);
  LTroisEtCinq.AjouterSemaine(5);
  const TCas LCas[] = {
      {0, SemainesEssai(1, 52), LUnEtQuatre},  // Mondays: before the first date, the holiday
      {3 * 8 + 2, SemainesEssai(1, 52), LTroisEtCinq},  // Thursdays
      {4 * 8, SemainesEssai(1, 52), LTroisEtCinq},      // Fridays: the holiday, after the last date
      {4 * 8, SemainesEssai(1, 4), SemainesEssai(3, 3)},
      {5 * 8, SemainesEssai(1, 52), TypeDomaine()},  // no place
  };
  for (const TCas& c : LCas) {
    TypeDomaine r = SemainesEssai(7, 7);
    Places().DomaineNonTravailleDePlace(c.Place, c.Domaine, r);
    EXPECT_EQ(r, c.Attendu) << c.Place;
  }
}

TEST_F(RequetesPlacesAnneeTest, AvancerEtReculerDeJoursTravailles) {
  auto& p = Places();
  const TDateTime LMercredi = DateEssai(2025, 9, 17);
  struct TCas {
    bool Avancer;
    uint32_t Nombre;
    TDateTime Depart, Attendue;
  };
  const TCas LCas[] = {
      {true, 0, LMercredi, LMercredi},
      {true, 1, LMercredi, DateEssai(2025, 9, 24)},  // over the holiday and the weekend
      {true, 2, LMercredi, DateEssai(2025, 9, 25)},
      {true, 1, DateEssai(2025, 8, 20), DateEssai(2025, 9, 3)},  // from before the year
      {true, 4000000000u, DateEssai(2025, 9, 3), DateEssai(2025, 10, 2)},
      {true, 1, DateEssai(2025, 10, 2), DateEssai(2025, 10, 2)},
      {false, 1, DateEssai(2025, 9, 24), LMercredi},
      {false, 1, DateEssai(2025, 9, 4), DateEssai(2025, 9, 3)},
      {false, 4000000000u, DateEssai(2025, 10, 2), DateEssai(2025, 9, 3)},
      {false, 1, DateEssai(2025, 12, 1), DateEssai(2025, 10, 2)},  // the clamp into the year
  };
  for (const TCas& c : LCas) {
    const TDateTime r = c.Avancer ? p.AvancerJoursTravailles(c.Nombre, c.Depart)
                                  : p.ReculerJoursTravailles(c.Nombre, c.Depart);
    EXPECT_EQ(r, c.Attendue) << c.Avancer << " " << c.Nombre << " " << c.Depart;
  }
}

TEST_F(RequetesPlacesTest, DecalerDansLeJourEtServicesDeDemiPension) {
  auto& p = Places();
  struct TCas {
    uint32_t Place;
    int32_t Decalage;
    bool Debordement;
    uint32_t Attendue;
  };
  const TCas LCas[] = {
      {10, -1, false, 9},
      {10, -5, false, 8},
      {10, -5, true, 7},  // the last place of the
                          // day before
      {0, -1, false, 0},
      {0, -1, true, 0xFFFFFFFFu},
      {10, 2, false, 12},
      {10, 9, true, 16},
      {10, 9, false, 16},  // the first place of the next day
      {15, 0, true, 15},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(p.DecalerPlaceDansJour(c.Place, c.Decalage, c.Debordement), c.Attendue)
        << c.Place << " " << c.Decalage << " " << c.Debordement;

  uint32_t LPremiere = 99, LFin = 99;
  p.PlageCommuneServicesDemiPension(LPremiere, LFin);
  EXPECT_EQ(LPremiere, 0u);
  EXPECT_EQ(LFin, 8u);
  Grille().SetDebutServiceDemiPension(0, 3);
  Grille().SetFinServiceDemiPension(0, 5);
  Grille().SetServiceDemiPensionActif(0, true);
  Grille().SetDebutServiceDemiPension(2, 4);
  Grille().SetFinServiceDemiPension(2, 6);
  Grille().SetServiceDemiPensionActif(2, true);
  Grille().SetDebutServiceDemiPension(3, 0);  // inactive: ignored
  p.PlageCommuneServicesDemiPension(LPremiere, LFin);
  EXPECT_EQ(LPremiere, 4u);
  EXPECT_EQ(LFin, 5u);
}

TEST_F(RequetesPlacesTest, UneGrilleModifieeDansUneTransactionPuisAnnulee) {
  auto& p = Places();
  const int32_t LJeudiSemaine3 = p.PlaceAbsolueDeSemaine(24, 3);
  const uint32_t LCompteur = Grille().CompteurModifications();
  auto t = DebuterTransaction();
  Grille().SetJoursOuvres(2, false);  // Wednesday
  EXPECT_EQ(p.PlaceSeptJoursDePlaceSemaine(16), 24u);
  EXPECT_EQ(p.PlaceAbsolueDeSemaine(16, 3), LJeudiSemaine3);
  Grille().SetSequencesParJour(10);
  EXPECT_EQ(p.PlaceSeptJoursDePlaceSemaine(20), 30u);
  EXPECT_EQ(p.DateDePlaceAbsolue(-1), DateEssai(2025, 8, 31));
  EXPECT_EQ(p.PremierePlaceAbsolueDeDate(DateEssai(2025, 9, 2)), 10);
  EXPECT_NE(Grille().CompteurModifications(), LCompteur);
  t->Rollback();
  EXPECT_EQ(Grille().GetPlacesParJour(), 8u);
  EXPECT_EQ(p.PlaceSeptJoursDePlaceSemaine(16), 16u);
  EXPECT_EQ(p.PlaceAbsolueDeSemaine(24, 3), LJeudiSemaine3);
  EXPECT_EQ(p.PremierePlaceAbsolueDeDate(DateEssai(2025, 9, 2)), 8);
  bool LValide = false;
  EXPECT_EQ(p.PlaceSemaineDePlaceSeptJours(16, LValide), 16u);
  EXPECT_TRUE(LValide);
}

}  // namespace tessaron

// The school year: defaults under a fixed today, week bounds and numbers,
// the 52-week limit, week A / week B, the link to the grid's first day of
// the week, rollback of both sets, and the checks every set passes.
#include <gtest/gtest.h>

#include "foundation/noyau/FormatDate.h"
#include "school/model/settings/FrequencesFeries.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_annee_test {

using namespace harnais_parametres;

TDateTime DateAnnee(int32_t a, int32_t m, int32_t j) {
  return EncoderDate(a, m, j);
}

// A grid and a year of a new base, today being 10 March 2025, wired to one
// test base with its publisher.
struct TAnneeEssai {
  TSourceAujourdhuiModele Aujourdhui{[] { return DateAnnee(2025, 3, 10); }};
  IPtr<TBaseTransEssai> Base = Nouveau<TBaseTransEssai>();
  IPtr<TPersistanceHarnais> Persistance = Nouveau<TPersistanceHarnais>();
  TPublisherParametresBase Publisher;
  IPtr<TParametresGrille> Grille = Nouveau<TParametresGrille>(true);
  IPtr<TParametresAnnee> Annee;
  TAnneeEssai() {
    Grille->SetBaseTrans(Base.get());
    Grille->SetPublisher(&Publisher);
    Grille->InitialiserValeursParDefaut();
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->SetBaseTrans(Base.get());
    Annee->SetPersistance(Persistance.get());
    Annee->InitialiserValeursParDefaut();
  }
  ~TAnneeEssai() { Annee->SetPersistance(nullptr); }
};

}  // namespace parametres_annee_test

using namespace parametres_annee_test;

TEST(ParametresAnnee, DefautsDUneNouvelleBase) {
  using enum TypeFrequencePlace;
  using enum TypePeriodeNotationOfficielle;
  TAnneeEssai e;
  auto& a = *e.Annee;
  // 1 September 2025 is a Monday, the grid's first day.
  EXPECT_EQ(a.GetPremiereDate(), DateAnnee(2025, 9, 1));
  EXPECT_EQ(a.GetDerniereDate(), DateAnnee(2025, 9, 1) + 363.0);
  EXPECT_EQ(a.GetDateDebutPremiereSemaine(), DateAnnee(2025, 9, 1));
  EXPECT_EQ(a.GetNumeroDerniereSemaine(), 52u);
  EXPECT_EQ(a.GetNombreSemaines(), 36u);
  EXPECT_EQ(a.GetCouleurFrequence(QZ1), 3718890);
  EXPECT_EQ(a.GetCouleurFrequence(QZ2), 16763289);
  EXPECT_EQ(a.GetCouleurFrequence(H), 0);
  EXPECT_TRUE(a.GetFrequencesActives());
  EXPECT_EQ(a.GetAnneeScolaire(), u"2025-2026");
  EXPECT_EQ(a.GetDateFinPeriodeNotation(TroisiemeTrimestre), a.GetDerniereDate());
  EXPECT_EQ(a.GetDateFinPeriodeNotation(PremierTrimestre), a.GetPremiereDate() + 90.0);
  EXPECT_TRUE(e.Persistance->Commandes.empty());
  const auto LCorps = Corps(a);
  EXPECT_EQ(LCorps.size(), 121u + 4 + 9);  // the string: its length and UTF-8 bytes
}

TEST(ParametresAnnee, SemainesDeLAnnee) {
  TAnneeEssai e;
  auto& a = *e.Annee;
  // A first date on a Wednesday: week 1 starts on the Monday before.
  a.SetPremiereDate(DateAnnee(2025, 9, 3));
  a.SetDerniereDate(DateAnnee(2026, 5, 10));
  EXPECT_EQ(a.GetDateDebutPremiereSemaine(), DateAnnee(2025, 9, 1));
  EXPECT_EQ(a.GetNumeroDerniereSemaine(), 36u);
  TypeDomaine LSemaines;
  LSemaines.AjouterIntervalle(1, 36);
  EXPECT_EQ(a.GetDomaineAnneeScolaire(), LSemaines);

  struct TCas {
    TDateTime Date;
    int32_t Semaine;
    bool Dans;
  };
  const TCas LCas[] = {
      {DateAnnee(2025, 8, 31), 1, false},  // before week 1
      {DateAnnee(2025, 9, 2), 1, false},   // week 1, before the first date
      {DateAnnee(2025, 9, 3), 1, true},
      {DateAnnee(2025, 9, 8), 2, true},
      {DateAnnee(2026, 5, 10), 36, true},
      {DateAnnee(2026, 6, 1), 36, false},  // after the last week
  };
  for (const auto& c : LCas) {
    bool LDans = !c.Dans;
    EXPECT_EQ(a.NumeroSemaineDeDate(c.Date, LDans), c.Semaine) << c.Date.Valeur;
    EXPECT_EQ(LDans, c.Dans) << c.Date.Valeur;
  }
  EXPECT_EQ(a.DateDebutSemaine(0), TDateTime(0.0));
  EXPECT_EQ(a.DateDebutSemaine(2), DateAnnee(2025, 9, 8));
  EXPECT_EQ(a.DateFinSemaine(2), DateAnnee(2025, 9, 14));

  TDateTime p, d;
  a.GetBornesDatesDomaine(TypeDomaine(), p, d);
  EXPECT_EQ(p, a.GetDerniereDate());
  EXPECT_EQ(d, a.GetDerniereDate());
  TypeDomaine s;
  s.AjouterIntervalle(1, 2);
  a.GetBornesDatesDomaine(s, p, d);
  EXPECT_EQ(p, DateAnnee(2025, 9, 3));
  EXPECT_EQ(d, DateAnnee(2025, 9, 14));
  TypeDateEffet LEffet;
  a.DateEffetDeDomaine(s, LEffet);
  EXPECT_TRUE(LEffet == TypeDateEffet::MakeEntre(DateAnnee(2025, 9, 3), DateAnnee(2025, 9, 14)));
}

TEST(ParametresAnnee, UneAnneeDePlusDe52SemainesEstRamenee) {
  TAnneeEssai e;
  auto& a = *e.Annee;
  const TDateTime LPremiere = DateAnnee(2025, 9, 3);
  a.SetPremiereDate(LPremiere);
  e.Persistance->Commandes.clear();
  a.SetDerniereDate(LPremiere + 400.0);
  EXPECT_EQ(a.GetDerniereDate(), DateAnnee(2025, 9, 1) + 363.0);
  EXPECT_EQ(JourDeLaSemaine(a.GetDerniereDate()), 1);  // a Sunday
  EXPECT_EQ(a.GetNumeroDerniereSemaine(), 52u);
  // Both changes of the last date are recorded (the correction first, as
  // the recomputation comes before the record); replayed in that order on
  // another year they give the same year.
  ASSERT_EQ(e.Persistance->Commandes.size(), 2u);
  TAnneeEssai autre;
  autre.Annee->SetPremiereDate(LPremiere);
  for (const auto& c : e.Persistance->Commandes) {
    EXPECT_EQ(c.Numero, TParametresAnnee::NoDerniereDate);
    autre.Annee->RestaurerParametre(c.Numero, Dictionnaire(c.Parametres));
  }
  EXPECT_EQ(Corps(*autre.Annee, true), Corps(a, true));
  // A last date before the first one is brought back as well.
  a.SetDerniereDate(LPremiere - 10.0);
  EXPECT_EQ(a.GetDerniereDate(), DateAnnee(2025, 9, 1) + 363.0);
}

TEST(ParametresAnnee, SemainesAEtB) {
  using enum TypeFrequencePlace;
  TAnneeEssai e;
  auto& a = *e.Annee;
  a.SetDerniereDate(DateAnnee(2026, 5, 10));  // 36 weeks
  TypeDomaine LExclues;
  LExclues.AjouterIntervalle(37, 52);
  TypeDomainesFrequences d;
  TParametresAnnee::AlternerSemaines(LExclues, d);
  EXPECT_EQ(d[H].NombreSemaines(), 36);
  for (int32_t s = 1; s <= 52; ++s) {
    EXPECT_EQ(d[QZ1].Contient(s), s <= 36 && s % 2 == 1) << s;
    EXPECT_EQ(d[QZ2].Contient(s), s <= 36 && s % 2 == 0) << s;
  }
  for (int32_t f = 0; f < 3; ++f) a.SetDomaineFrequence(f, d[static_cast<size_t>(f)]);
  EXPECT_EQ(a.GenreSemaine(35), QZ1);
  EXPECT_EQ(a.GenreSemaine(36), QZ2);
  EXPECT_EQ(a.GenreSemaine(40), H);
  EXPECT_EQ(a.GenreSemaine(60), H);
}

TEST(ParametresAnnee, OperationsSemainesAEtB) {
  using enum TypeFrequencePlace;
  // Weeks 1..8 alternate, 9..52 excluded.
  TypeDomaine LExclues;
  LExclues.AjouterIntervalle(9, 52);
  auto Semaines = [](const TypeDomaine& d) { return d.ToString(); };
  struct TCas {
    const char* Nom;
    std::function<void(TypeDomainesFrequences&)> Operation;
    UString A, B, Toutes;
  };
  const TCas LCas[] = {
      {"week 3 to B, realternated",
       [&](TypeDomainesFrequences& d) {
         TParametresAnnee::AffecterSemaine(d, 3, QZ2, LExclues, true);
       },
       u"[1,4,6,8]", u"[2..3,5,7]", u"[1..8]"},
      {"week 3 to B alone",
       [&](TypeDomainesFrequences& d) {
         TParametresAnnee::AffecterSemaine(d, 3, QZ2, LExclues, false);
       },
       u"[1,5,7]", u"[2..4,6,8]", u"[1..8]"},
      {"an excluded week is left alone",
       [&](TypeDomainesFrequences& d) {
         TParametresAnnee::AffecterSemaine(d, 10, QZ1, LExclues, true);
       },
       u"[1,3,5,7]", u"[2,4,6,8]", u"[1..8]"},
      // Each new week follows the last week of H before the new ones (H
      // receives them only at the end).
      {"new weeks follow the weeks before them",
       [&](TypeDomainesFrequences& d) {
         TypeDomaine n;
         n.AjouterIntervalle(9, 10);
         n.AjouterSemaine(12);
         TParametresAnnee::CompleterAlternance(d, n);
       },
       u"[1,3,5,7,9..10,12]", u"[2,4,6,8]", u"[1..10,12]"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeDomainesFrequences d;
    TParametresAnnee::AlternerSemaines(LExclues, d);
    c.Operation(d);
    EXPECT_EQ(Semaines(d[QZ1]), c.A);
    EXPECT_EQ(Semaines(d[QZ2]), c.B);
    EXPECT_EQ(Semaines(d[H]), c.Toutes);
  }
}

// The sets after a change of the complete holiday weeks, weeks 1..8 in the
// year (9..52 stay holidays): the sets start alternating over the weeks
// that were not holidays.
TEST(ParametresAnnee, SemainesAEtBApresChangementDesFeries) {
  using enum TypeFrequencePlace;
  auto Semaines = [](std::initializer_list<int32_t> AListe) {
    TypeDomaine d;
    d.AjouterIntervalle(9, 52);
    for (int32_t w : AListe) d.AjouterSemaine(w);
    return d;
  };
  struct TCas {
    const char* Nom;
    TypeDomaine Anciennes, Nouvelles;
    bool Repercussion;
    UString A, B, Toutes;
  };
  const TCas LCas[] = {
      {"a holiday week leaves the three sets, the next weeks keep their letters", Semaines({}),
       Semaines({3}), false, u"[1,5,7]", u"[2,4,6,8]", u"[1..2,4..8]"},
      {"with repercussion every later week swaps", Semaines({}), Semaines({3}), true, u"[1,4,6,8]",
       u"[2,5,7]", u"[1..2,4..8]"},
      {"a week given back after a week A is a week B", Semaines({4}), Semaines({}), false,
       u"[1,3,6,8]", u"[2,4..5,7]", u"[1..8]"},
      {"the same with repercussion: the rhythm restarts after it", Semaines({4}), Semaines({}),
       true, u"[1,3,5,7]", u"[2,4,6,8]", u"[1..8]"},
      {"a week given back first in the year is a week A", Semaines({1}), Semaines({}), false,
       u"[1..2,4,6,8]", u"[3,5,7]", u"[1..8]"},
      {"two weeks given back alternate between themselves", Semaines({4, 5}), Semaines({}), false,
       u"[1,3,5,7]", u"[2,4,6,8]", u"[1..8]"},
      {"a run given back around a week still a holiday", Semaines({4, 5, 6}), Semaines({5}), false,
       u"[1,3,6,8]", u"[2,4,7]", u"[1..4,6..8]"},
      {"no change", Semaines({4}), Semaines({4}), true, u"[1,3,6,8]", u"[2,5,7]", u"[1..3,5..8]"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeDomainesFrequences d;
    TParametresAnnee::AlternerSemaines(c.Anciennes, d);
    MajFrequencesApresModifSemainesFeriees(d, c.Anciennes, c.Nouvelles, c.Repercussion);
    EXPECT_EQ(d[QZ1].ToString(), c.A);
    EXPECT_EQ(d[QZ2].ToString(), c.B);
    EXPECT_EQ(d[H].ToString(), c.Toutes);
  }
}

TEST(ParametresAnnee, DatesDeLAnnee) {
  TAnneeEssai e;
  auto& a = *e.Annee;  // 1 September 2025 .. 30 August 2026, Monday to Saturday worked
  EXPECT_FALSE(a.EstAvantPremiereDate(false, 0.0));
  EXPECT_TRUE(a.EstAvantPremiereDate(false, DateAnnee(2025, 9, 1)));
  EXPECT_FALSE(a.EstAvantPremiereDate(true, DateAnnee(2025, 9, 1)));
  EXPECT_TRUE(a.EstAvantPremiereDate(true, DateAnnee(2025, 8, 31)));
  EXPECT_EQ(a.DateDernierJourOuvreSemaine(1), DateAnnee(2025, 9, 6));
  EXPECT_EQ(a.DateDernierJourOuvreSemaine(0), TDateTime(0.0));
  EXPECT_EQ(a.LibelleAnneeScolaire(), u"2025-2026");
  EXPECT_EQ(a.LibelleAnneeScolaire(u"Année"), u"Année 2025-2026");
  // Today (10 March 2025) lies before the year: week 1.
  EXPECT_EQ(a.BornerDateDansAnnee(0.0), a.GetPremiereDate());
  EXPECT_EQ(a.BornerDateDansAnnee(DateAnnee(2027, 1, 1)), a.GetDerniereDate());
  EXPECT_EQ(a.NumeroSemaineAujourdhui(), 1);
}

TEST(ParametresAnnee, IntervallesEtSemaines) {
  TAnneeEssai e;
  auto& a = *e.Annee;
  // Week 1 starts on Monday 1 September 2025; the year starts on Wednesday
  // 3 September and ends on Sunday 30 August 2026, the last day of week 52.
  a.SetPremiereDate(DateAnnee(2025, 9, 3));
  ASSERT_EQ(a.GetDateDebutPremiereSemaine(), DateAnnee(2025, 9, 1));
  ASSERT_EQ(a.GetDerniereDate(), DateAnnee(2026, 8, 30));
  const auto S = [](const char16_t* ATexte) {
    TypeDomaine d;
    EXPECT_TRUE(d.FromString(ATexte)) << VersUtf8(ATexte);
    return d;
  };
  const auto I = [](TDateTime ADebut, TDateTime AFin) {
    return CreerIntervalDateTime(ADebut, AFin);
  };

  struct TCas {
    const char16_t* Domaine;
    TIntervalDatetimeDynArray Intervalles;
  };
  const TCas LCas[] = {
      {u"[]", {}},
      // The first run starts on the first date, not on the Monday before.
      {u"[1..2]", {I(DateAnnee(2025, 9, 3), DateAnnee(2025, 9, 14))}},
      {u"[2,4..5,52]",
       {I(DateAnnee(2025, 9, 8), DateAnnee(2025, 9, 14)),
        I(DateAnnee(2025, 9, 22), DateAnnee(2025, 10, 5)),
        I(DateAnnee(2026, 8, 24), DateAnnee(2026, 8, 30))}},
      {u"[1..52]", {I(DateAnnee(2025, 9, 3), DateAnnee(2026, 8, 30))}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Domaine));
    const auto LIntervalles = a.ListeIntervallesDeDomaine(S(c.Domaine));
    EXPECT_TRUE(IntervallesEgaux(LIntervalles, c.Intervalles));
    // Back to the same weeks.
    EXPECT_EQ(a.DomaineDepuisIntervalles(LIntervalles).ToString(), c.Domaine);
  }

  // From dates: every week between those of the two dates, in either order;
  // nothing when a date lies outside weeks 1..52.
  struct TCasDates {
    TDateTime Premiere, Derniere;
    const char16_t* Domaine;
  };
  const TCasDates LDates[] = {
      {DateAnnee(2025, 9, 7), DateAnnee(2025, 9, 8), u"[1..2]"},
      {DateAnnee(2025, 9, 22), DateAnnee(2025, 9, 10), u"[2..4]"},
      {DateAnnee(2025, 9, 1), DateAnnee(2025, 9, 1), u"[1]"},
      {DateAnnee(2025, 8, 31), DateAnnee(2025, 9, 10), u"[]"},
      {DateAnnee(2026, 8, 30), DateAnnee(2026, 8, 31), u"[]"},
  };
  for (const auto& c : LDates) {
    SCOPED_TRACE(VersUtf8(c.Domaine));
    EXPECT_EQ(a.DomaineDepuisDates(c.Premiere, c.Derniere).ToString(), c.Domaine);
    EXPECT_EQ(a.DomaineDepuisIntervalle(I(c.Premiere, c.Derniere)).ToString(), c.Domaine);
  }
  // The union of the intervals' weeks, overlaps counted once.
  EXPECT_EQ(a.DomaineDepuisIntervalles({I(DateAnnee(2025, 9, 8), DateAnnee(2025, 9, 22)),
                                        I(DateAnnee(2025, 9, 15), DateAnnee(2025, 9, 15)),
                                        I(DateAnnee(2025, 10, 20), DateAnnee(2025, 10, 20))})
                .ToString(),
            u"[2..4,8]");
  EXPECT_TRUE(a.DomaineDepuisIntervalles({}).EstVide());
}

TEST(ParametresAnnee, SuitLePremierJourDeLaGrille) {
  TAnneeEssai e;
  auto& a = *e.Annee;
  e.Persistance->Commandes.clear();
  auto t = e.Base->DebuterTransaction(0);
  e.Grille->SetPremierJourSemaine(1);  // Sunday
  EXPECT_EQ(a.GetDateDebutPremiereSemaine(), DateAnnee(2025, 8, 31));
  // The old last date (a Sunday) would end a 53rd week: corrected once.
  EXPECT_EQ(a.GetDerniereDate(), DateAnnee(2025, 8, 31) + 363.0);
  EXPECT_EQ(a.GetDateFinDerniereSemaine(), a.GetDerniereDate());
  ASSERT_EQ(e.Persistance->Commandes.size(), 1u);
  EXPECT_EQ(e.Persistance->Commandes[0].Numero, TParametresAnnee::NoDerniereDate);
  // The rollback restores both sets with their derived values.
  t->Rollback();
  EXPECT_EQ(e.Grille->GetPremierJourSemaine(), 2u);
  EXPECT_EQ(a.GetDateDebutPremiereSemaine(), DateAnnee(2025, 9, 1));
  EXPECT_EQ(a.GetDerniereDate(), DateAnnee(2025, 9, 1) + 363.0);
}

TEST(ParametresAnnee, CopieEtDestructionAvantLaGrille) {
  TAnneeEssai e;
  {
    // The copy holds every field but does not follow the grid.
    auto copie = Nouveau<TParametresAnnee>(e.Grille.get(), *e.Annee, true);
    EXPECT_EQ(Corps(*copie, true), Corps(*e.Annee, true));
    e.Grille->SetPremierJourSemaine(3);
    EXPECT_EQ(copie->GetDateDebutPremiereSemaine(), DateAnnee(2025, 9, 1));
    EXPECT_EQ(e.Annee->GetDateDebutPremiereSemaine(), DateAnnee(2025, 8, 26));
  }
  // The year gone first, the grid's changes reach nobody.
  e.Annee->SetPersistance(nullptr);
  e.Annee = nullptr;
  e.Grille->SetPremierJourSemaine(4);
  e.Annee = Nouveau<TParametresAnnee>(e.Grille.get(), true);
}

TEST(ParametresAnnee, ConnuSousSonNomDeClasse) {
  TAnneeEssai e;
  EXPECT_EQ(e.Annee->NomInfoRollback(), u"InfoRollback_TParametresAnnee");
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(e.Annee.get(), cNotifApresModification,
                                                             u"CouleurFrequence")[1],
            u"TParametresAnnee");
}

TEST(ParametresAnnee, PasseLeHarnaisDesJeux) {
  TSourceAujourdhuiModele LAujourdhui([] { return DateAnnee(2025, 3, 10); });
  auto LGrille = Nouveau<TParametresGrille>(true);
  LGrille->InitialiserValeursParDefaut();
  VerifierJeu(
      [&] {
        auto a = Nouveau<TParametresAnnee>(LGrille.get(), true);
        a->InitialiserValeursParDefaut();
        return IPtr<TParametresDecrits>(a);
      },
      121 + 4 + 9);
}

}  // namespace tessaron

namespace tessaron {

// A week in both A and B reads as A; in neither, as H. The re-alternation
// starts from the nearest A or B week at or before its first week and skips
// the holiday weeks.
TEST(ParametresAnnee, FrequenceDUneSemaineEtRealternance) {
  using enum TypeFrequencePlace;
  TypeDomainesFrequences d;
  d[QZ1].AjouterSemaine(1);
  d[QZ1].AjouterSemaine(2);
  d[QZ2].AjouterSemaine(2);
  d[QZ2].AjouterSemaine(3);
  EXPECT_EQ(FrequenceDeSemaine(1, d), QZ1);
  EXPECT_EQ(FrequenceDeSemaine(2, d), QZ1);
  EXPECT_EQ(FrequenceDeSemaine(3, d), QZ2);
  EXPECT_EQ(FrequenceDeSemaine(4, d), H);
  EXPECT_EQ(FrequenceOpposee(H), QZ1);
  EXPECT_EQ(FrequenceOpposee(QZ1), QZ2);

  struct TCas {
    const char* Nom;
    int32_t De, A;
    UString QZ1, QZ2;
  };
  const TCas LCas[] = {
      {"after week 3 (B), week 5 skipped", 3, 7, u"[1..2,4,7]", u"[2..3,6]"},
  };
  TypeDomaine LFeriees;
  LFeriees.AjouterSemaine(5);
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeDomainesFrequences e = d;
    RealternerFrequences(e, c.De, c.A, LFeriees);
    EXPECT_EQ(e[QZ1].ToString(), c.QZ1);
    EXPECT_EQ(e[QZ2].ToString(), c.QZ2);
  }
}

}  // namespace tessaron

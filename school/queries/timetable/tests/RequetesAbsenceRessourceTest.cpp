// Tests of the absence and cancellation queries: combining two absences,
// days and half-days of absence (the day walk checked against the place by
// place walk), absences meeting courses and their sons, the resources an
// absence touches, cancellations, and accompanying teachers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "school/model/settings/OptionsNebrix.h"
#include "school/queries/timetable/tests/BaseAbsencesEssai.h"

namespace tessaron::requetes_absence_ressource_test {

using base_absences_essai::TEssaiAbsences;
using base_requetes_essai::DateEssai;
using base_requetes_essai::SemainesEssai;
using G = TypeGenreRessource;

// Checks the queries on absences of classes, parts and teachers, and on the cancellations and
// accompaniments that come with them. Tests place absences on a numbered grid, eight places to a
// day, where P(day, slot) counts days from the Monday of week 1, so P(7, 0) opens week 2. They
// create records through the helpers of the base fixture, then query by record number. Half-days
// are also compared with a slow walk over single places, which serves as the reference. A fresh
// teacher or class is usually taken for a new case, so that earlier absences do not mix in.
class RequetesAbsenceRessource : public TEssaiAbsences {
 protected:
  struct TFusion {
    bool Resultat = false;
    int32_t Mode = 0;
    TypeAbsenceRessource Premier, Second;
  };
  TFusion Fusionner(uint32_t a, uint32_t b, bool AMemeMotif) {
    TFusion r;
    // The query takes its second output before its first, the reverse of the order in TFusion.
    // Swapping the two arguments would still compile, as both have the same type, and would
    // exchange the results.
    r.Resultat = Req().FusionnerAbsences(a, b, r.Second, r.Premier, r.Mode, AMemeMotif);
    return r;
  }
  static std::vector<uint32_t> Jours(const TypeEnsembleCardinal& e) { return e.GetItems(); }
};

// --- Combining two absences

TEST_F(RequetesAbsenceRessource, FusionDAbsencesDeClasseAutourDUnWeekEnd) {
  const uint32_t c = Classe(), m = Motif(), m2 = Motif();
  // Friday of week 1 and Monday of week 2: the weekend lies between them.
  const uint32_t a = Absence(G::Classe, c, P(4, 0), P(4, 7), m, u"sortie");
  const uint32_t b = Absence(G::Classe, c, P(7, 0), P(7, 7), m, u"voyage");
  const uint32_t autre = Absence(G::Classe, c, P(7, 0), P(7, 7), m2, u"autre");
  // Both argument orders have to give the same record, so the query sorts the two by time itself.
  for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
    const TFusion f = Fusionner(x, y, false);
    EXPECT_TRUE(f.Resultat);
    EXPECT_EQ(f.Mode, KFusionFusion);
    EXPECT_EQ(f.Premier.PlaceDebut, P(4, 0));
    EXPECT_EQ(f.Premier.PlaceFin, P(7, 7));
    EXPECT_EQ(f.Premier.MemoAbsence, u"sortie\r\nvoyage");  // the earlier one's memo first
    // The merged record carries neither absence's identity, unlike the cut further down, where
    // both keep theirs.
    EXPECT_EQ(f.Premier.Ident, 0u);
    EXPECT_TRUE(Req().SontAbsencesFusionnables(x, y));
  }
  // Touching with another motive: apart, whether or not the motive must match.
  EXPECT_FALSE(Fusionner(a, autre, false).Resultat);
  // Motive m2 differs from m, and a and autre do not overlap, so there is nothing to absorb or cut
  // either.
  EXPECT_FALSE(Fusionner(a, autre, true).Resultat);
  // One empty memo: no line break.
  const uint32_t d = Classe();
  const uint32_t x = Absence(G::Classe, d, P(0, 0), P(0, 3), m, u"");
  const uint32_t y = Absence(G::Classe, d, P(0, 4), P(0, 7), m, u"apres");
  EXPECT_EQ(Fusionner(x, y, true).Premier.MemoAbsence, u"apres");
  // A gap of a worked day, another resource, a missing absence: nothing.
  const uint32_t z = Absence(G::Classe, d, P(2, 0), P(2, 7), m);
  EXPECT_FALSE(Fusionner(y, z, false).Resultat);
  EXPECT_FALSE(Fusionner(a, x, false).Resultat);
  const TFusion f = Fusionner(a, 9999, false);
  EXPECT_FALSE(f.Resultat);
  // A missing absence also sets the mode, so a caller can read it after a failure.
  EXPECT_EQ(f.Mode, KFusionAucune);
}

// Shows the two outcomes for overlapping absences with different motives. When one contains the
// other they become a single record. When they merely overlap, two records remain and the shared
// part goes to the later one.
TEST_F(RequetesAbsenceRessource, AbsorptionEtCoupure) {
  const uint32_t t = Professeur(), m1 = Motif(), m2 = Motif();
  const uint32_t longue = Absence(G::Professeur, t, P(0, 0), P(2, 7), m1);
  const uint32_t dedans = Absence(G::Professeur, t, P(1, 0), P(1, 3), m2);
  for (auto [x, y] : {std::pair{longue, dedans}, std::pair{dedans, longue}}) {
    const TFusion f = Fusionner(x, y, false);
    EXPECT_TRUE(f.Resultat);
    EXPECT_EQ(f.Mode, KFusionFusion);
    EXPECT_EQ(f.Premier.NumeroMotif, m1);  // the longer one's motive
    EXPECT_EQ(f.Premier.PlaceDebut, P(0, 0));
    EXPECT_EQ(f.Premier.PlaceFin, P(2, 7));
    // With AMemeMotif set, containment is not enough: m1 and m2 differ, so nothing is merged.
    EXPECT_FALSE(Fusionner(x, y, true).Resultat);  // the motive must match
  }
  // Overlapping, neither containing the other: the earlier one is cut.
  const uint32_t u = Professeur();
  const uint32_t tot = Absence(G::Professeur, u, P(0, 0), P(1, 3), m1, u"tot");
  const uint32_t tard = Absence(G::Professeur, u, P(1, 0), P(2, 7), m2, u"tard");
  for (auto [x, y] : {std::pair{tot, tard}, std::pair{tard, tot}}) {
    const TFusion f = Fusionner(x, y, false);
    EXPECT_TRUE(f.Resultat);
    EXPECT_EQ(f.Mode, KFusionCoupure);
    EXPECT_EQ(f.Premier.Ident, Base->Absences->Article(tot).Ident);
    EXPECT_EQ(f.Premier.PlaceDebut, P(0, 0));
    // The earlier absence now ends one place before the later one starts. P(1, 0) is 8, so it ends
    // at 7, Monday's last place, and Tuesday morning belongs to the later one alone.
    EXPECT_EQ(f.Premier.PlaceFin, P(1, 0) - 1);
    EXPECT_EQ(f.Premier.MemoAbsence, u"tot");
    EXPECT_EQ(f.Second.Ident, Base->Absences->Article(tard).Ident);
    EXPECT_EQ(f.Second.PlaceDebut, P(1, 0));
    EXPECT_EQ(f.Second.PlaceFin, P(2, 7));
  }
}

// With equal spans neither order nor length can decide, so the result depends on the argument
// order: the first argument gives the motive and the first memo. A caller that swaps them gets
// another record.
TEST_F(RequetesAbsenceRessource, FusionDEgalitesVersA) {
  const uint32_t t = Professeur(), m1 = Motif(), m2 = Motif();
  // Identical spans: each containing the other; the motive is A's.
  const uint32_t a = Absence(G::Professeur, t, P(0, 0), P(0, 7), m1, u"un");
  const uint32_t b = Absence(G::Professeur, t, P(0, 0), P(0, 7), m2, u"deux");
  TFusion f = Fusionner(a, b, false);
  EXPECT_EQ(f.Premier.NumeroMotif, m1);
  EXPECT_EQ(f.Premier.MemoAbsence, u"un\r\ndeux");
  f = Fusionner(b, a, false);
  EXPECT_EQ(f.Premier.NumeroMotif, m2);
  EXPECT_EQ(f.Premier.MemoAbsence, u"deux\r\nun");
}

// Two touching class absences merge just while the same teachers accompany both. The test adds the
// teacher to the first, which separates them, then to both, which joins them again.
TEST_F(RequetesAbsenceRessource, FusionSelonLesAccompagnateurs) {
  const uint32_t c = Classe(), prof = Professeur(), m = Motif(Accompagnateur);
  const uint32_t a = Absence(G::Classe, c, P(0, 0), P(0, 3), m);
  const uint32_t b = Absence(G::Classe, c, P(0, 4), P(0, 7), m);
  EXPECT_TRUE(Req().SontAbsencesFusionnables(a, b));
  // The teacher accompanies only the first: the two no longer merge.
  Absence(G::Professeur, prof, P(0, 0), P(0, 3), m);
  Accompagne(a, prof);
  EXPECT_FALSE(Req().SontAbsencesFusionnables(a, b));
  // Accompanying both again, they merge.
  Base->Absences->Supprimer(Base->Absences->ListerAbsencesDeRessource(prof, G::Professeur).front());
  Absence(G::Professeur, prof, P(0, 0), P(0, 7), m);
  Accompagne(b, prof);
  EXPECT_TRUE(Req().SontAbsencesFusionnables(a, b));
}

// --- Days and half-days

TEST_F(RequetesAbsenceRessource, AbsentLeJour) {
  // EstAbsentLeJour also takes an absence running on past the next day's
  // first place; RessourceAbsenteLeJour counts this day's places only.
  struct Cas {
    const char* Nom;
    std::vector<std::pair<uint32_t, uint32_t>> Spans;
    bool Attendu;
    bool AttenduPlaces;
  };
  const Cas LCas[] = {
      {"last place to the second of the next day", {{P(0, 7), P(1, 1)}}, true, false},
      {"last place to the first of the next day", {{P(0, 7), P(1, 0)}}, false, false},
      {"same, with the rest of the day", {{P(0, 7), P(1, 0)}, {P(0, 0), P(0, 6)}}, true, true},
      {"the whole day in two overlapping absences",
       {{P(0, 0), P(0, 5)}, {P(0, 3), P(0, 7)}},
       true,
       true},
      {"the same half-day twice", {{P(0, 0), P(0, 3)}, {P(0, 0), P(0, 3)}}, false, false},
      {"the day before", {{P(6, 0), P(6, 7)}}, false, false},
      {"from the day before to the next day", {{P(6, 7), P(8, 0)}}, true, true},
  };
  const TDateTime LLundi = DateEssai(2025, 9, 1);
  for (const Cas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    const uint32_t t = Professeur();
    for (const auto& [d, f] : k.Spans) Absence(G::Professeur, t, d, f, Motif());
    // Spans starting on day 6 or later are asked about Monday of week 2, the others about Monday
    // of week 1. This lets the table test an absence that begins on the Sunday before.
    const TDateTime LJour = k.Spans.front().first >= P(6, 0) ? TDateTime(LLundi + 7.0) : LLundi;
    EXPECT_EQ(Req().EstAbsentLeJour(G::Professeur, t, LJour), k.Attendu);
    // Places have to be counted once even when absences overlap. The same morning twice adds up to
    // eight places, as many as a full day, but covers four, so the answer is false.
    EXPECT_EQ(Req().RessourceAbsenteLeJour(G::Professeur, t, LJour), k.AttenduPlaces);
  }
  const uint32_t t = Professeur();
  Absence(G::Professeur, t, P(0, 0), P(0, 7), Motif());
  // A date before the first week has no places in the grid, and both queries have to say no.
  EXPECT_FALSE(Req().EstAbsentLeJour(G::Professeur, t, LLundi - 7.0));  // before week 1
  EXPECT_FALSE(Req().RessourceAbsenteLeJour(G::Professeur, t, LLundi - 7.0));
  // Saturday is not worked: absent at all its places, yet not absent that day.
  const uint32_t s = Professeur();
  Absence(G::Professeur, s, P(5, 0), P(5, 7), Motif());
  EXPECT_FALSE(Req().RessourceAbsenteLeJour(G::Professeur, s, LLundi + 5.0));
}

// The literal walk: every place of every absence, in index order.
void DemiJourneesLitterales(TXiAbsenceRessource& AAbsences, TXiJourFerie& AFeries,
                            const TParametresGrille& AGrille, TDateTime APremierJour,
                            uint32_t AProf, std::set<uint32_t>& AMatins,
                            std::set<uint32_t>& AApresMidis) {
  const uint32_t ppj = AGrille.Derivees().PlacesParJour;
  // Taking absences by their start matters: a morning has to be recorded before a lunch place of
  // the same day is judged, or that place would add an afternoon that should not count.
  for (uint32_t n : AAbsences.ListerAbsencesDeRessourceParDebut(AProf, G::Professeur)) {
    const TypeAbsenceRessource& a = AAbsences.Article(n);
    // The counter is 64 bits wide. With a 32-bit one an absence ending at 4294967295 would loop
    // for ever, since the counter would wrap to 0 before passing the end.
    for (uint64_t p = a.PlaceDebut; p <= a.PlaceFin; ++p) {
      // Whole days since the first day of the year; the remainder by seven then gives the weekday,
      // because week 1 starts on a Monday.
      const uint32_t j = uint32_t(p / ppj);
      if (AFeries.EstFerie(APremierJour + double(j)) || !AGrille.GetJoursOuvres(int32_t(j % 7)))
        continue;
      const uint32_t s = uint32_t(p % ppj);
      if (s < AGrille.GetDebutDemiPension())
        AMatins.insert(j);
      else if (s >= AGrille.GetFinDemiPension() || !AMatins.count(j))
        AApresMidis.insert(j);
    }
  }
}

TEST_F(RequetesAbsenceRessource, DemiJourneesEtPauseDeMidi) {
  // The start is the first lunch slot and the end the first slot after it, so mornings are slots 0
  // to 3 and slot 6 opens the afternoon.
  Grille().SetDebutDemiPension(4);
  Grille().SetFinDemiPension(6);  // lunch: slots 4 and 5
  struct Cas {
    const char* Nom;
    std::vector<std::pair<uint32_t, uint32_t>> Spans;
    std::vector<uint32_t> Matins, ApresMidis;
  };
  const Cas LCas[] = {
      {"lunch alone is an afternoon", {{P(0, 4), P(0, 5)}}, {}, {0}},
      {"morning and lunch: no afternoon", {{P(0, 2), P(0, 5)}}, {0}, {}},
      {"morning and a place after lunch", {{P(0, 2), P(0, 6)}}, {0}, {0}},
      {"lunch and a morning apart", {{P(1, 4), P(1, 4)}, {P(1, 0), P(1, 1)}}, {1}, {}},
      {"across the weekend", {{P(4, 6), P(7, 1)}}, {7}, {4}},
  };
  for (const Cas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    // A new teacher for this case keeps the lunch and morning places of the cases before out of
    // the result.
    const uint32_t t = Professeur();
    for (const auto& [d, f] : k.Spans) Absence(G::Professeur, t, d, f, Motif());
    TypeEnsembleCardinal m, a;
    Req().DemiJourneesDAbsenceDeProfesseur(t, m, a);
    EXPECT_EQ(Jours(m), k.Matins);
    EXPECT_EQ(Jours(a), k.ApresMidis);
  }
}

TEST_F(RequetesAbsenceRessource, DemiJourneesEgalesALaMarcheLitterale) {
  AjouterJourFerie(DateEssai(2025, 11, 11), DateEssai(2025, 11, 11));
  const TDateTime LPremier = Annee().GetDateDebutPremiereSemaine();
  // A fixed seed repeats the same absences on each run, so a failure can be reproduced. Plain
  // remainders are used, which give the same numbers whatever the standard library.
  std::mt19937 LAlea(57);
  const uint32_t ppj = Grille().GetPlacesParJour();
  // 40 weeks of seven days at eight places make 2240 places, numbered 0 to 2239.
  const uint32_t LPlacesAnnee = 40 * 7 * ppj;
  // The last two pairs are the extremes. From 2 to 2 there is no lunch slot at all. From 0 to 8
  // the whole day is lunch, so no morning can arise and worked days give afternoons.
  for (const auto& [debut, fin] :
       {std::pair{3u, 5u}, std::pair{4u, 6u}, std::pair{2u, 2u}, std::pair{0u, 8u}}) {
    Grille().SetDebutDemiPension(debut);
    Grille().SetFinDemiPension(fin);
    for (int32_t essai = 0; essai < 40; ++essai) {
      const uint32_t t = Professeur();
      const int32_t LNombre = int32_t(LAlea() % 5) + 1;
      for (int32_t i = 0; i < LNombre; ++i) {
        const uint32_t d = LAlea() % LPlacesAnnee;
        // The length adds at most 23 places, so an absence touches up to four days, and the end is
        // held at the year's last place.
        const uint32_t f = std::min<uint32_t>(LPlacesAnnee - 1, d + LAlea() % (3 * ppj));
        Absence(G::Professeur, t, d, f, Motif());
      }
      std::set<uint32_t> lm, la;
      DemiJourneesLitterales(*Base->Absences, *Base->JoursFeries, Grille(), LPremier, t, lm, la);
      TypeEnsembleCardinal m, a;
      Req().DemiJourneesDAbsenceDeProfesseur(t, m, a);
      ASSERT_EQ(Jours(m), std::vector<uint32_t>(lm.begin(), lm.end()))
          << "lunch " << debut << ".." << fin;
      ASSERT_EQ(Jours(a), std::vector<uint32_t>(la.begin(), la.end()))
          << "lunch " << debut << ".." << fin;
    }
  }
}

TEST_F(RequetesAbsenceRessource, DemiJourneesDUneAbsenceEndommagee) {
  const uint32_t t = Professeur();
  // Places end at 2239 in this year, while the stored end is the largest 32-bit number. Walking to
  // it place by place would take over four billion steps, so the query has to stop at the end of
  // the year, and the time limit below checks that it does.
  Absence(G::Professeur, t, P(275, 0), 4294967295u, Motif());  // from the Monday of week 40
  TypeEnsembleCardinal m, a;
  const auto LDebut = std::chrono::steady_clock::now();
  Req().DemiJourneesDAbsenceDeProfesseur(t, m, a);
  EXPECT_LT(std::chrono::steady_clock::now() - LDebut, std::chrono::seconds(1));
  // Week 40 runs from day 273; the absence starts on its third day.
  EXPECT_EQ(Jours(m), (std::vector<uint32_t>{275, 276, 277}));
  EXPECT_EQ(Jours(a), (std::vector<uint32_t>{275, 276, 277}));
}

TEST_F(RequetesAbsenceRessource, BornesEtPlacesOuvrees) {
  const uint32_t t = Professeur();
  // Saturday of week 1 to Tuesday of week 2, slot 3.
  const uint32_t a = Absence(G::Professeur, t, P(5, 2), P(8, 3), Motif());
  uint32_t pp = 0, dp = 0;
  int32_t ps = 0, ds = 0;
  ASSERT_TRUE(Req().BornesAbsenceEnSemaines(a, pp, ps, dp, ds));
  // The start lies on a Saturday, so it moves on to the first place of the next worked day, place
  // 0 of week 2. The end is on a Tuesday and stays: eight places of Monday plus slot 3 make 11.
  EXPECT_EQ(pp, 0u);
  EXPECT_EQ(ps, 2);
  EXPECT_EQ(dp, 1 * 8 + 3u);
  EXPECT_EQ(ds, 2);
  EXPECT_FALSE(Req().BornesAbsenceEnSemaines(9999, pp, ps, dp, ds));

  TypeDomaine d;
  Req().DomaineDAbsence(a, d);
  // Unlike the bounds above, the weeks come from the absence as stored, so week 1 is included
  // although its one touched part is a weekend.
  EXPECT_EQ(d, SemainesEssai(1, 2));
  // The domain still holds weeks 1 to 2 from the call before, so the empty result shows that a
  // missing absence clears it.
  Req().DomaineDAbsence(9999, d);
  EXPECT_TRUE(d.EstVide());

  // A holiday on Monday of week 2 counts only with the option.
  AjouterJourFerie(DateEssai(2025, 9, 8), DateEssai(2025, 9, 8));
  EXPECT_EQ(Req().PlaceAbsolueDebutOuvree(3, 2), int32_t(P(7, 3)));
  EXPECT_EQ(Req().PlaceAbsolueFinOuvree(3, 2), int32_t(P(7, 3)));
  TypeOptionsNebrix o = OptionsNebrix();
  o.PasDAbsencesSurSemainesFeriees = true;
  const TOptionsNebrixTemporaires LOptions(o);
  // With the option on, the holiday is skipped in the direction of the search. A start on Monday
  // slot 3 moves on to Tuesday's first place. An end there moves back over the weekend to Friday's
  // last place.
  EXPECT_EQ(Req().PlaceAbsolueDebutOuvree(3, 2), int32_t(P(8, 0)));
  EXPECT_EQ(Req().PlaceAbsolueFinOuvree(3, 2), int32_t(P(4, 7)));
}

// --- Absences meeting courses

TEST_F(RequetesAbsenceRessource, AbsencesSurPlacesSelonLaQuinzaine) {
  const uint32_t t = Professeur(), m = Motif();
  // Monday slot 2 of week 2 (a week B).
  const uint32_t abs = Absence(G::Professeur, t, P(7, 2), P(7, 2), m);
  struct Cas {
    TypeGenrePeriode Periode;
    bool Attendu;
  };
  for (const Cas& k :
       {Cas{TypeGenrePeriode::SemaineA, false}, Cas{TypeGenrePeriode::SemaineB, true},
        Cas{TypeGenrePeriode::SemaineAB, true}, Cas{TypeGenrePeriode::SemaineQ, true}}) {
    SCOPED_TRACE(int(k.Periode));
    const TypePlaceEtDuree pe{2, 1, k.Periode, SemainesEssai(1, 4)};
    EXPECT_EQ(Req().AbsencesSurPlaces(G::Professeur, t, nullptr, pe), k.Attendu);
    IPtr<TAssociationCardinalDomaine> LAssoc = Nouveau<TAssociationCardinalDomaine>();
    // The answer must not depend on whether a map is passed: null asks for yes or no, and a map
    // also receives the weeks hit under the absence's number. With no hit the map gives back an
    // empty domain.
    EXPECT_EQ(Req().AbsencesSurPlaces(G::Professeur, t, LAssoc.get(), pe), k.Attendu);
    EXPECT_EQ(LAssoc->GetValeur(abs), k.Attendu ? SemainesEssai(2, 2) : TypeDomaine());
  }
  // The slot after the course: no hit.
  EXPECT_FALSE(Req().AbsencesSurPlaces(G::Professeur, t, nullptr,
                                       {1, 1, TypeGenrePeriode::SemaineAB, SemainesEssai(1, 4)}));
}

TEST_F(RequetesAbsenceRessource, AbsenceQuiEnglobeApresUneAbsencePlusTardive) {
  const uint32_t t = Professeur();
  // By their ends: the short one after the course comes first, the long
  // one spanning the course next; it is found all the same.
  const uint32_t courte = Absence(G::Professeur, t, P(0, 5), P(0, 6), Motif());
  const uint32_t longue = Absence(G::Professeur, t, P(0, 0), P(0, 7), Motif());
  IPtr<TAssociationCardinalDomaine> LAssoc = Nouveau<TAssociationCardinalDomaine>();
  EXPECT_TRUE(Req().AbsencesSurPlaces(G::Professeur, t, LAssoc.get(),
                                      {2, 1, TypeGenrePeriode::SemaineAB, SemainesEssai(1, 1)}));
  EXPECT_EQ(LAssoc->GetValeur(longue), SemainesEssai(1, 1));
  EXPECT_FALSE(LAssoc->ContientCle(courte));
}

// A father course is tested through its sons, and here just the son is linked to the teacher.
TEST_F(RequetesAbsenceRessource, CoursConcernesParAbsenceEtFils) {
  const uint32_t t = Professeur(), m = Motif();
  const uint32_t semA = Absence(G::Professeur, t, P(0, 0), P(0, 0), m);  // week 1 (A)
  const uint32_t semB = Absence(G::Professeur, t, P(7, 0), P(7, 0), m);  // week 2 (B)
  const uint32_t pere = Cours(0, TypeGenrePeriode::SemaineAB, TypeParenteCours::CoursPere, 0, 2);
  const uint32_t fils = Cours(0, TypeGenrePeriode::SemaineB, TypeParenteCours::CoursFils, pere, 2);
  Relier(fils, G::Professeur, t);
  IPtr<TAssociationCardinalDomaine> LAssoc = Nouveau<TAssociationCardinalDomaine>();
  EXPECT_TRUE(Req().CoursConcernesParAbsence(
      pere, {0, 2, TypeGenrePeriode::SemaineAB, SemainesEssai(1, 4)}, LAssoc.get()));
  // The position asked for covers both kinds of week, but the son is held in week B alone. Of the
  // two absences on the same slot, the one in week 2 is recorded and the one in week 1 is not.
  EXPECT_EQ(LAssoc->GetValeur(semB), SemainesEssai(2, 2));
  EXPECT_FALSE(LAssoc->ContientCle(semA));
  // A father placed in week A: the week-B son is not tested.
  EXPECT_FALSE(Req().CoursConcernesParAbsence(
      pere, {0, 2, TypeGenrePeriode::SemaineA, SemainesEssai(1, 4)}, nullptr));

  // A son starting past its father's span has no places (its length is
  // not wrapped into a huge one).
  const uint32_t u = Professeur();
  // The teacher is away for the whole of week 1, so any place wrongly given to the son would be a
  // hit.
  Absence(G::Professeur, u, P(0, 0), P(6, 7), m);
  const uint32_t pere2 = Cours(0, TypeGenrePeriode::SemaineAB, TypeParenteCours::CoursPere, 0, 2);
  // The father holds places 0 and 1 and the son starts at 3, so what is left for it is 0 + 2 - 3,
  // below zero. In unsigned numbers that would be an enormous length meeting the absence.
  const uint32_t loin =
      Cours(3, TypeGenrePeriode::SemaineAB, TypeParenteCours::CoursFils, pere2, 1);
  Relier(loin, G::Professeur, u);
  EXPECT_FALSE(Req().CoursConcernesParAbsence(
      pere2, {0, 2, TypeGenrePeriode::SemaineAB, SemainesEssai(1, 1)}, nullptr));
  // Asked at its own place, the same son does meet the absence, so the false above comes from the
  // father's span.
  EXPECT_TRUE(Req().CoursConcernesParAbsence(
      loin, {3, 1, TypeGenrePeriode::SemaineAB, SemainesEssai(1, 1)}, nullptr));
}

TEST_F(RequetesAbsenceRessource, CoursDePartieToucheParAbsenceDeSaClasse) {
  const uint32_t c = Classe(), p = Partie(c);
  const uint32_t cours = Cours(2);
  // The relation covers weeks 1 and 2 and the absence is in week 2, so of the four weeks asked for
  // just week 2 is recorded. The course is linked to the part, the absence to its class.
  Relier(cours, G::PartieDivision, p, SemainesEssai(1, 2));
  const uint32_t abs = Absence(G::Classe, c, P(7, 0), P(7, 7), Motif());
  IPtr<TAssociationCardinalDomaine> LAssoc = Nouveau<TAssociationCardinalDomaine>();
  EXPECT_TRUE(Req().CoursConcernesParAbsence(
      cours, {2, 1, TypeGenrePeriode::SemaineAB, SemainesEssai(1, 4)}, LAssoc.get()));
  EXPECT_EQ(LAssoc->GetValeur(abs), SemainesEssai(2, 2));
  // Outside the relation's weeks: nothing.
  EXPECT_FALSE(Req().CoursConcernesParAbsence(
      cours, {2, 1, TypeGenrePeriode::SemaineAB, SemainesEssai(3, 4)}, nullptr));
}

// --- Resources of an absence, absences of a resource

TEST_F(RequetesAbsenceRessource, RessourcesConcerneesEtAbsencesDeRessource) {
  const uint32_t c = Classe(), p1 = Partie(c), p2 = Partie(c), c2 = Classe();
  const uint32_t gc = Groupe({CreerGenreRessourceEtNumero(G::Classe, c)});
  const uint32_t gp = Groupe({CreerGenreRessourceEtNumero(G::PartieDivision, p1)});
  // A group on an unrelated class, created so that the lists below can show it stays out.
  Groupe({CreerGenreRessourceEtNumero(G::Classe, c2)});
  const uint32_t m1 = Motif(), m2 = Motif();
  const uint32_t ac = Absence(G::Classe, c, P(3, 0), P(3, 7), m1);
  const uint32_t ac2 = Absence(G::Classe, c, P(1, 0), P(1, 7), m2);
  const uint32_t ap = Absence(G::PartieDivision, p1, P(0, 0), P(0, 7), m1);

  TypeEnsemblesRessources r;
  Req().RessourcesConcerneesParAbsence(ac, r);
  EXPECT_EQ(r[G::Classe].GetItems(), std::vector<uint32_t>{c});
  EXPECT_EQ(r[G::PartieDivision].GetItems(), (std::vector<uint32_t>{p1, p2}));
  // An absent class touches its parts too, so the group built on part p1 is listed beside the one
  // built on the class.
  EXPECT_EQ(r[G::Groupe].GetItems(), (std::vector<uint32_t>{gc, gp}));
  Req().RessourcesConcerneesParAbsence(ap, r);
  // An absence of one part does not reach up to its class. The result still held the class from
  // the call before, so the zero also shows that it is emptied first.
  EXPECT_EQ(r[G::Classe].Count(), 0);
  EXPECT_EQ(r[G::Groupe].GetItems(), std::vector<uint32_t>{gp});

  std::vector<uint32_t> l;
  // The third argument picks the sort and the fourth adds absences of related resources. With no
  // flag a part gets just its own.
  Req().AbsencesDeRessource(G::PartieDivision, p1, 1, 0, l);
  EXPECT_EQ(l, std::vector<uint32_t>{ap});
  Req().AbsencesDeRessource(G::PartieDivision, p1, 1,
                            KAbsAvecClasseDePartie | KAbsAvecComposantesEtParties, l);
  EXPECT_EQ(l, (std::vector<uint32_t>{ac2, ac, ap}));  // by kind, then start
  Req().AbsencesDeRessource(G::Classe, c, 0, KAbsAvecComposantesEtParties, l);
  // The class's absences still come before the part's: ap has motive m1 and the earliest start,
  // yet it is last. Among the class's own, ac with m1 precedes ac2 although it starts later.
  EXPECT_EQ(l, (std::vector<uint32_t>{ac, ac2, ap}));  // by motive, then start
  Req().AbsencesDeRessource(G::Classe, c, 1, 0, l);
  EXPECT_EQ(l, (std::vector<uint32_t>{ac2, ac}));

  // The last argument decides whether an absence of the class counts for its part. The part itself
  // is away on Monday, not on Tuesday, so the answer changes with it.
  EXPECT_TRUE(Req().AbsenceCouvrePlaces(G::PartieDivision, p1, P(1, 2), P(1, 5), true));
  EXPECT_FALSE(Req().AbsenceCouvrePlaces(G::PartieDivision, p1, P(1, 2), P(1, 5), false));
  // The whole range has to be covered: ac2 ends with Tuesday, and this range runs one place into
  // Wednesday.
  EXPECT_FALSE(Req().AbsenceCouvrePlaces(G::Classe, c, P(1, 2), P(2, 0), false));
  EXPECT_EQ(Req().StatutMotifDAbsence(ac), Administratif);
  EXPECT_EQ(Req().StatutMotifDAbsence(9999), SMAucun);
}

// --- Cancellations

TEST_F(RequetesAbsenceRessource, AbsenceAnnuleCours) {
  const uint32_t c = Classe(), p = Partie(c), c2 = Classe(), t = Professeur();
  const uint32_t abs = Absence(G::Classe, c, P(0, 0), P(0, 7), Motif());
  const uint32_t absProf = Absence(G::Professeur, t, P(0, 0), P(0, 7), Motif());
  struct Cas {
    const char* Nom;
    std::vector<std::pair<G, uint32_t>> Ressources;
    uint32_t Absence;
    bool Attendu;
  };
  const Cas LCas[] = {
      {"course of the class", {{G::Classe, c}, {G::Professeur, t}}, abs, true},
      {"course of one of its parts", {{G::PartieDivision, p}}, abs, true},
      {"course with another class too", {{G::Classe, c}, {G::Classe, c2}}, abs, false},
      {"course without class", {{G::Professeur, t}}, abs, false},
      {"teacher's absence, his course", {{G::Classe, c2}, {G::Professeur, t}}, absProf, true},
      {"missing absence", {{G::Classe, c}}, 9999, false},
  };
  for (const Cas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    const uint32_t cours = Cours();
    for (const auto& [g, r] : k.Ressources) Relier(cours, g, r);
    EXPECT_EQ(ReqAnnulations().AbsenceAnnuleCours(cours, k.Absence, SemainesEssai(1, 40)),
              k.Attendu);
  }
  EXPECT_FALSE(ReqAnnulations().AbsenceAnnuleCours(9999, abs, SemainesEssai(1, 40)));
}

// The cancellation is stored for weeks 2 to 25 and cut according to its cause. An absence keeps
// its own weeks, 3 to 4. A manual one is cut to the course's weeks, which end at 20. The
// historical one passes week 20 and keeps all 25, which lie within the potential weeks 1 to 30.
TEST_F(RequetesAbsenceRessource, DomaineValideDAnnulation) {
  const uint32_t c = Classe();
  // Friday of week 3 to Tuesday of week 4.
  const uint32_t abs = Absence(G::Classe, c, P(18, 0), P(22, 7), Motif());
  const uint32_t cours = Cours();
  TypeCours r = Base->Cours->Article(cours);
  r.DomaineCours = SemainesEssai(1, 20);
  r.DomainePotentiel = SemainesEssai(1, 30);
  Base->Cours->Modifier(cours, r);
  struct Cas {
    TypeCauseAnnulationCours Cause;
    TypeDomaine Attendu;
  };
  for (const Cas& k : {Cas{cacAbsence, SemainesEssai(3, 4)}, Cas{cacManuelle, SemainesEssai(2, 20)},
                       Cas{cacHistorique, SemainesEssai(2, 25)}}) {
    SCOPED_TRACE(int(k.Cause));
    const uint32_t a =
        Annulation(cours, k.Cause, k.Cause == cacAbsence ? abs : 0, SemainesEssai(2, 25));
    TypeDomaine d;
    ReqAnnulations().DomaineValideDAnnulation(a, d);
    EXPECT_EQ(d, k.Attendu);
  }
  // Filled beforehand so that the check for an empty domain proves the call cleared it.
  TypeDomaine d = SemainesEssai(1, 1);
  ReqAnnulations().DomaineValideDAnnulation(9999, d);
  EXPECT_TRUE(d.EstVide());
}

// --- Accompaniment

TEST_F(RequetesAbsenceRessource, Accompagnement) {
  const uint32_t c = Classe(), c2 = Classe(), t = Professeur(), t2 = Professeur(),
                 t3 = Professeur();
  const uint32_t m = Motif(Accompagnateur), autre = Motif(Accompagnateur),
                 admin = Motif(Administratif);
  const uint32_t x = Absence(G::Classe, c, P(1, 0), P(1, 7), m);
  const uint32_t at = Absence(G::Professeur, t, P(0, 0), P(2, 7), m);
  Absence(G::Professeur, t3, P(1, 0), P(1, 7), autre);  // another motive
  // Three teachers are linked to the class absence and differ in one point: t is away over it with
  // the same motive, t2 is not away, and t3 is away for another motive. Just t counts as
  // accompanying.
  Accompagne(x, t);
  Accompagne(x, t2);  // no absence
  Accompagne(x, t3);
  EXPECT_TRUE(Req().EstAbsenceDAccompagnement(at, x));
  // The arguments have fixed roles, the teacher's absence first and the class's second.
  EXPECT_FALSE(Req().EstAbsenceDAccompagnement(x, at));
  TypeEnsembleCardinal profs;
  Req().ProfesseursAccompagnateurs(x, profs);
  EXPECT_EQ(Jours(profs), std::vector<uint32_t>{t});

  std::vector<uint32_t> l;
  Req().AbsencesDAccompagnementSeules(x, {}, l);
  EXPECT_EQ(l, std::vector<uint32_t>{at});
  // The list names teachers to leave out; with t named, the one absence found before disappears.
  Req().AbsencesDAccompagnementSeules(x, {t}, l);
  EXPECT_TRUE(l.empty());

  std::vector<uint32_t> rel;
  Req().RelationsAccompagnementSansAbsence(P(1, 0), P(1, 0), rel, t2);
  // The link of t2 to the class absence has no teacher's absence behind it, so it is reported. For
  // t the same range gives nothing, since his absence covers it.
  EXPECT_EQ(rel.size(), 1u);
  Req().RelationsAccompagnementSansAbsence(P(1, 0), P(1, 0), rel, t);
  EXPECT_TRUE(rel.empty());
  Req().RelationsAccompagnementSansAbsence(P(3, 0), P(3, 7), rel, t2);  // does not meet
  EXPECT_TRUE(rel.empty());

  // The teacher's absence also accompanies another class: no longer alone.
  const uint32_t y = Absence(G::Classe, c2, P(2, 0), P(2, 3), m);
  Accompagne(y, t);
  // The teacher's absence runs from Monday to Wednesday and now serves both classes. Removing it
  // with the first class absence would take it from the second, so it is no longer listed.
  Req().AbsencesDAccompagnementSeules(x, {}, l);
  EXPECT_TRUE(l.empty());

  // A motive that is not accompanying.
  const uint32_t c3 = Classe(), t4 = Professeur();
  const uint32_t z = Absence(G::Classe, c3, P(9, 0), P(9, 7), admin);
  const uint32_t az = Absence(G::Professeur, t4, P(9, 0), P(9, 7), admin);
  Accompagne(z, t4);
  // Same places, same motive and a link between them, yet the answer is no: the motive's status
  // has to be Accompagnateur.
  EXPECT_FALSE(Req().EstAbsenceDAccompagnement(az, z));
}

}  // namespace tessaron::requetes_absence_ressource_test

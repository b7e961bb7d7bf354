// The meals' and closed half-days' queries over the query fixture's grid
// (Monday to Friday, eight places from 8h, the afternoon from place 4):
// who takes a meal on which day, until when a meal can be changed by the
// model's clock, and the closed half-days within the year only.
#include <gtest/gtest.h>

#include <vector>

#include "school/model/life/TablesScoAbsences.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresExamens.h"
#include "school/queries/core/tests/BaseRequetesEssai.h"
#include "school/queries/life/RequetesDEP.h"
#include "school/queries/life/RequetesRepasEleve.h"
#include "school/queries/life/RequetesRetard.h"

namespace tessaron::requetes_repas_dep_test {

using base_requetes_essai::DateEssai;
using base_requetes_essai::DateHeureEssai;

// Database for the meal, closed half-day and lateness tests. CreerTables makes the six tables and
// CreerRequetes then builds the queries on their pointers, so the first must have run before the
// second. The links that these tests don't use are passed as null or as empty targets.
class TBaseRepasEssai : public base_requetes_essai::TBaseRequetesEssai {
 public:
  TS_CLASSE(TBaseRepasEssai, base_requetes_essai::TBaseRequetesEssai)
  void CreerTables() override {
    base_requetes_essai::TBaseRequetesEssai::CreerTables();
    Eleves = CreerNonCompte<TXiEleve>(TCiblesEleve{});
    Regimes = CreerNonCompte<TXiRegimeEleve>();
    Repas = CreerNonCompte<TXiAbsenceRepas>();
    Controles = CreerNonCompte<TXiControleDemiPension>();
    Fermees = CreerNonCompte<TXiDemiJourneeFermeeDEP>();
    Retards = CreerNonCompte<TXiRetard>();
    // The list type is spelled out because the pointers have different types and a bare braced
    // list could not be deduced. A table added to this class must also be added here to be
    // registered.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Eleves, Regimes, Repas, Controles, Fermees, Retards})
      AjouterTable(t);
  }
  void CreerRequetes() override {
    base_requetes_essai::TBaseRequetesEssai::CreerRequetes();
    // Built before AbsenceRepas, which takes this pointer as its last argument.
    RegimeEleve = CreerNonCompte<TRequetesRegimeEleve>(nullptr, Eleves, Regimes, Grille.get(),
                                                       nullptr, Places);
    AbsenceRepas = CreerNonCompte<TRequetesAbsenceRepas>(Repas, Controles, Regimes, Grille.get(),
                                                         Annee.get(), nullptr, Places, RegimeEleve);
    DEP = CreerNonCompte<TRequetesDEP>(Fermees, nullptr, Annee.get());
    RequetesRetard = CreerNonCompte<TRequetesRetard>(Retards, Places, Grille.get());
    for (TRequetesXi* r :
         std::initializer_list<TRequetesXi*>{RegimeEleve, AbsenceRepas, DEP, RequetesRetard})
      AjouterRequetes(r);
  }
  TXiEleve* Eleves = nullptr;
  TXiRegimeEleve* Regimes = nullptr;
  TXiAbsenceRepas* Repas = nullptr;
  TXiControleDemiPension* Controles = nullptr;
  TXiDemiJourneeFermeeDEP* Fermees = nullptr;
  TXiRetard* Retards = nullptr;
  TRequetesRetard* RequetesRetard = nullptr;
  TRequetesRegimeEleve* RegimeEleve = nullptr;
  TRequetesAbsenceRepas* AbsenceRepas = nullptr;
  TRequetesDEP* DEP = nullptr;

 protected:
  ~TBaseRepasEssai() override = default;
};

class RequetesRepasDEP : public base_requetes_essai::TEssaiRequetes<TBaseRepasEssai> {
 protected:
  RequetesRepasDEP() {
    // With places of one hour from 8:00, place 4 starts at 12:00. This boundary sets the time
    // limit for changing a midday meal.
    Grille().SetPlaceDemiJourneeAbsence(4);
    DefinirHorairesReguliers(8, 60);
  }
  // Monday 1 September 2025 plus ADecalage days.
  static TDateTime Jour(int32_t ADecalage) {
    // Adds whole days, so the result stays at midnight. A negative offset gives a day before the
    // year: Jour(-10) is 22 August 2025.
    return TDateTime(DateEssai(2025, 9, 1).Valeur + ADecalage);
  }
  void Verrouiller(TypeGenreRepasEleve ARepas, TDateTime ADate) {
    // Each call creates a separate control record in which only ARepas is set to locked, the other
    // meals keeping the record's defaults.
    TypeControleDemiPension r;
    r.Date = ADate;
    r.Verrouille[ARepas] = true;
    Base->Controles->CreerArticle(r);
  }
};

TEST_F(RequetesRepasDEP, UnDemiPensionnaireSansMercrediNeMangeNiLeMercrediNiUnJourFerie) {
  TypeRegimeEleve g;
  g.LibelleLong = u"Demi-pensionnaire";
  // A meal must be allowed by both the regime and the pupil's own week. The evening meal is put in
  // the week below but not here, so it is refused on Tuesday.
  g.GenreRegime = {RepasMidi};
  const uint32_t LRegime = Base->Regimes->CreerArticle(g);
  TypeEleve e;
  Base->Eleves->InitialiserArticle(&e);
  e.Nom = u"DP";
  e.ScolariteActive.NumeroRegimeEleve = LRegime;
  for (size_t i = 0; i < 7; ++i) e.RegimeHebdomadaire[i] = {RepasMidi, RepasSoir};
  // The week is indexed from Monday at 0, so 2 is Wednesday. Saturday, index 5, keeps its meals,
  // which shows that its refusal comes from the grid's working days.
  e.RegimeHebdomadaire[2] = {};
  const uint32_t n = Base->Eleves->CreerArticle(e);
  AjouterJourFerie(Jour(3), Jour(3));
  TRequetesRegimeEleve& q = *Base->RegimeEleve;
  EXPECT_TRUE(q.PrendRepas(n, RepasMidi, Jour(1)));
  EXPECT_FALSE(q.PrendRepas(n, RepasSoir, Jour(1)));  // not in the regime
  EXPECT_FALSE(q.PrendRepas(n, RepasMidi, Jour(2)));  // Wednesday
  EXPECT_FALSE(q.PrendRepas(n, RepasMidi, Jour(3)));  // the holiday
  EXPECT_FALSE(q.PrendRepas(n, RepasMidi, Jour(5)));  // Saturday
  EXPECT_FALSE(q.PrendRepas(999, RepasMidi, Jour(1)));
}

TEST_F(RequetesRepasDEP, UnRepasSeModifieJusquAuDebutDeSonDemiJourSuivant) {
  // Tuesday 2 September 2025; the afternoon begins at place 4 (12h).
  const TDateTime LMardi = Jour(1);
  // The limit is the first place of the half-day after the meal, and that place is still included.
  // For Tuesday's midday meal 12:30 falls in place 4 and is accepted, 13:30 in place 5 and is
  // refused. For the evening meal the limit moves to Wednesday's first place, so 8:30 passes and
  // 9:30 does not.
  struct TCas {
    TDateTime Maintenant;
    TypeGenreRepasEleve Repas;
    TDateTime Date;
    bool Modifiable;
  } const LCas[] = {
      {DateHeureEssai(LMardi, 11, 30), RepasMidi, LMardi, true},
      {DateHeureEssai(LMardi, 12, 30), RepasMidi, LMardi,
       true},  // place 4: the first afternoon place
      {DateHeureEssai(LMardi, 13, 30), RepasMidi, LMardi, false},  // place 5
      {DateHeureEssai(LMardi, 15, 30), RepasSoir, LMardi, true},
      {DateHeureEssai(Jour(2), 8, 30), RepasSoir, LMardi, true},  // tomorrow's first place
      {DateHeureEssai(Jour(2), 9, 30), RepasSoir, LMardi, false},
      {DateHeureEssai(LMardi, 9, 0), RepasMidi, Jour(7 * 40), false},  // after the year
      {DateHeureEssai(LMardi, 9, 0), RepasMidi, Jour(-10), true},      // before it, not locked
      {DateHeureEssai(LMardi, 9, 0), RepasSoir, Jour(3), false},       // locked
      {DateHeureEssai(LMardi, 9, 0), RepasSoir, Jour(-9), false},      // locked before the year
  };
  // Two locks, one inside the year and one before it. The second shows that a lock also counts for
  // days before the year, where an unlocked meal such as Jour(-10) can be changed.
  Verrouiller(RepasSoir, Jour(3));
  Verrouiller(RepasSoir, Jour(-9));
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Maintenant.Valeur);
    const TDateTime LMaintenant = c.Maintenant;
    // Sets the model's clock for this case. The object must be named and stay in scope until the
    // query has run, and each turn of the loop makes a new one with its own time.
    TSourceHeureCouranteModele LHeure([=] { return LMaintenant; });
    EXPECT_EQ(Base->AbsenceRepas->EstRepasModifiable(c.Repas, c.Date), c.Modifiable);
  }
  EXPECT_EQ(Base->AbsenceRepas->AbsencesPrevuesNonVerrouillees(1, RepasSoir, Jour(3)),
            std::vector<uint32_t>{});
}

TEST_F(RequetesRepasDEP, UneDemiJourneeFermeeHorsDeLAnneeNeComptePas) {
  TypeDemiJourneeFermeeDEP r;
  r.DemiJournee = TypeDemiJournee::ApresMidi;
  // The year lasts 40 weeks, 280 days, so its last day is Jour(279). Days -3 and 282 are recorded
  // as well: a false answer for them comes from the year's bounds and not from a missing record.
  for (int32_t j : {-3, 4, 7 * 40 - 1, 7 * 40 + 2}) {
    r.Date = Jour(j);
    Base->Fermees->CreerArticle(r);
  }
  const auto Fermee = [&](int32_t j, TypeDemiJournee d = TypeDemiJournee::ApresMidi) {
    // Asks at 14:00 while the records are dated at midnight, so the comparison must be by day. On
    // the last day it also shows that the year runs past that day's midnight.
    return Base->DEP->EstDemiJourneeFermee(d, DateHeureEssai(Jour(j), 14, 0));
  };
  EXPECT_TRUE(Fermee(4));
  EXPECT_FALSE(Fermee(4, TypeDemiJournee::Matin));
  EXPECT_FALSE(Fermee(5));
  EXPECT_FALSE(Fermee(-3));
  EXPECT_FALSE(Fermee(7 * 40 + 2));
  // The year's last day, in its afternoon.
  EXPECT_TRUE(Fermee(7 * 40 - 1));
}

TEST_F(RequetesRepasDEP, LesRetardsEntreDatesCouvrentLesJoursEntiers) {
  std::vector<uint32_t> n;
  // With eight places a day, Tuesday and Wednesday cover 8 to 23. Places 7 and 24 are the nearest
  // ones outside, so an error of one place at either bound changes the result.
  for (uint32_t p : {7u, 8u, 23u, 24u}) {
    TypeRetard r;
    r.NumeroEleve = 1;
    r.Place = p;
    n.push_back(Base->Retards->CreerArticle(r));
  }
  // Tuesday and Wednesday: places 8 to 23.
  EXPECT_EQ(Base->RequetesRetard->RetardsDEleveEntreDates(1, false, Jour(1), Jour(2)),
            (std::vector<uint32_t>{n[1], n[2]}));
  // Before the year the first place is 0.
  EXPECT_EQ(Base->RequetesRetard->RetardsDEleveEntreDates(1, false, Jour(-5), Jour(0)),
            std::vector<uint32_t>{n[0]});
}

}  // namespace tessaron::requetes_repas_dep_test

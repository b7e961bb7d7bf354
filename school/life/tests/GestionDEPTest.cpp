// The absenteeism survey's closed half-days: a month replaced (its other
// days deleted, the given ones added once, those outside the school year
// skipped), a date stored at 00:00, refused outside the school year, and
// the deletion outside two dates.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "school/interfaces/life/ServiceSco_GestionDEP.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/life/TableSco_DemiJourneeFermeeDEP.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresExamens.h"

namespace tessaron {
namespace test_gestion_dep {

using M = TypeDemiJournee;

// The tests close half-days through the service and compare the rows left in the table with an
// expected set of pairs (date, half-day). Dates are reals whose whole part is the day and whose
// fraction is the time. The constructor picks a month within the school year, and the tests place
// their days relative to it or to the first and last dates of the year, so no calendar date is
// written down.
class GestionDEP : public ::testing::Test {
 protected:
  GestionDEP() {
    Premiere = E.Base->ParametresAnnee()->GetPremiereDate().Valeur;
    Derniere = E.Base->ParametresAnnee()->GetDerniereDate().Valeur;
    int32_t j = 0;
    // Takes the month that holds the 61st day of the year and drops the day j. Even if that day is
    // a 31st, the month starts at Premiere + 30, so its first day lies within the school year.
    DecoderDate(Premiere + 60, Annee, Mois, j);
    DebutMois = EncoderDate(Annee, Mois, 1);
  }
  essai_vie_scolaire::TVieScolaireEssai E;
  IPtr<IServiceGestionDEP> S() { return E.Service<IServiceGestionDEP>(); }
  TXiDemiJourneeFermeeDEP* T() { return E.Base->XiDemiJourneeFermeeDEP(); }
  // Returns the number of the new row. An exception from the service passes through, which the
  // test of a date outside the year relies on.
  uint32_t Ajouter(double ADate, M ADemi) {
    uint32_t n = 0;
    S()->AjouterUneDemiJourneeFermee(TDateTime{ADate}, ADemi, n);
    return n;
  }
  // A set makes the comparison independent of the order of the rows; equal pairs count once.
  std::set<std::pair<double, M>> Fermees() {
    std::set<std::pair<double, M>> r;
    for (uint32_t n : T()->GetNumerosArticles())
      r.emplace(T()->Article(n).Date.Valeur, T()->Article(n).DemiJournee);
    return r;
  }
  double Premiere = 0, Derniere = 0, DebutMois = 0;
  int32_t Annee = 0, Mois = 0;
};

TEST_F(GestionDEP, AjoutALaJourneeEtDansLAnnee) {
  // 14.5 / 24 is 14:30, on the 12th of the month. The stored date must be exactly DebutMois + 11,
  // because the time would otherwise make one day look like two.
  const uint32_t n = Ajouter(DebutMois + 11 + 14.5 / 24, M::ApresMidi);
  EXPECT_EQ(T()->Article(n).Date.Valeur, DebutMois + 11);
  try {
    // One day past the end is enough for a refusal. The count of 1 at the end shows that the
    // refused date left no row.
    Ajouter(Derniere + 1, M::Matin);
    ADD_FAILURE();
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message(), u"Date hors année scolaire");
  }
  EXPECT_EQ(T()->NbArticles(), 1);
}

TEST_F(GestionDEP, MoisRemplace) {
  Ajouter(DebutMois + 11, M::Matin);
  Ajouter(DebutMois + 3, M::ApresMidi);
  // No month has more than 31 days, so 40 days after the 1st falls between the 10th and the 13th
  // of the next month, out of reach of the replacement.
  const double LAutreMois = DebutMois + 40;
  Ajouter(LAutreMois, M::Matin);
  const std::vector<TypeDateEtDemiJournee> LDonnees = {
      {TDateTime{DebutMois + 11}, M::Matin},
      {TDateTime{DebutMois + 11 + 0.6}, M::ApresMidi},
      {TDateTime{Derniere + 10}, M::Matin},
  };
  // The 12th's morning was already closed and stays a single entry, its afternoon is added at
  // 00:00 despite the 0.6, the 4th is deleted because the list lacks it, and the day past the year
  // is skipped without failing the call.
  S()->ModifierDemiJourneesFermeesDuMois(static_cast<uint16_t>(Annee), static_cast<uint16_t>(Mois),
                                         LDonnees);
  EXPECT_EQ(Fermees(), (std::set<std::pair<double, M>>{{DebutMois + 11, M::Matin},
                                                       {DebutMois + 11, M::ApresMidi},
                                                       {LAutreMois, M::Matin}}));
  // An empty list reopens the whole month, and the other month keeps its row.
  S()->ModifierDemiJourneesFermeesDuMois(static_cast<uint16_t>(Annee), static_cast<uint16_t>(Mois),
                                         {});
  EXPECT_EQ(Fermees(), (std::set<std::pair<double, M>>{{LAutreMois, M::Matin}}));
}

TEST_F(GestionDEP, SuppressionHorsDates) {
  Ajouter(Premiere + 1, M::Matin);
  Ajouter(Premiere + 30, M::Matin);
  Ajouter(Premiere + 50, M::ApresMidi);
  // Both bounds are kept: day 30 equals the upper one and stays, while day 50 goes. The lower
  // bound 0 comes before every date, so nothing is cut on that side.
  S()->SupprimerDemiJourneesFermeesHorsDates(TDateTime{0}, TDateTime{Premiere + 30},
                                             OOT_ContinuerSiErreur);
  EXPECT_EQ(Fermees(),
            (std::set<std::pair<double, M>>{{Premiere + 1, M::Matin}, {Premiere + 30, M::Matin}}));
  // Now the lower bound cuts: day 1 is before day 2 and goes, while day 30 still equals the upper
  // bound.
  S()->SupprimerDemiJourneesFermeesHorsDates(TDateTime{Premiere + 2}, TDateTime{Premiere + 30},
                                             OOT_AnnulerSiErreur);
  EXPECT_EQ(Fermees(), (std::set<std::pair<double, M>>{{Premiere + 30, M::Matin}}));
}

TEST_F(GestionDEP, ParametresDeLEnquete) {
  S()->ModifierSeuil(0.25);
  S()->ModifierNbDemiJourneesOuvrees(290);
  // 0.25 has an exact binary form, so the real can be compared for equality.
  EXPECT_EQ(E.Base->ParametresDEP()->GetSeuilDEP(), 0.25);
  EXPECT_EQ(E.Base->ParametresDEP()->GetNombreDemiJourneesOuvrees(), 290);
}

}  // namespace test_gestion_dep
}  // namespace tessaron

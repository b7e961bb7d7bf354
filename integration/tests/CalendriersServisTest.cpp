// The calendars service of the served base, called by the modifying user of
// the built server program over loopback: a trimester calendar made with
// its periods and renamed is in the base the server keeps, across a
// restart, each of its three trimesters tied to it; the academy operation,
// which moves the year's dates, is refused to that user before it runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/structure/ServiceSco_Calendrier.h"
#include "school/interfaces/structure/ServiceSco_JourFerie.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace tessaron {

using essai::Refus;
namespace essai_calendriers_servis {
namespace {

using S = essai::TServeurLanceEssai;

TEST(CalendriersServis, UnCalendrierTrimestrielEtSesPeriodesRestentApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LCalendrier = 0;
  {
    essai::TClientBaseServie c(LServeur);
    auto s = c.Service<IServiceCalendrier>();
    ASSERT_EQ(Refus([&] {
                s->CreerCalendrierEtPeriodes(TypeModeleCalendrier::Trimestriel, 0, LCalendrier);
              }),
              "(rien)");
    ASSERT_NE(LCalendrier, 0u);
    EXPECT_EQ(Refus([&] { s->ModifierLibelle(LCalendrier, u"Trimestres du collège"); }), "(rien)");
    EXPECT_EQ(Refus([&] { s->ModifierLibelle(LCalendrier + 999, u"Aucun"); }),
              "Article inexistant");

    bool d = false;
    std::vector<TypePartiesAvecDatesDEleve> e;
    EXPECT_NE(Refus([&] {
                c.Service<IServiceJourFerie>()->ModifierAnneeScolaireEtFeriesDeLAcademie(
                    u"Lyon", TDateTime(46000.0), TDateTime(46300.0), {},
                    {{TDateTime(46100.0), TDateTime(46101.0)}}, true, false, false, false, {}, d,
                    e);
              }),
              "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  const uint32_t k = b->XiCalendrier()->GetNumeroParIdent(LCalendrier);
  ASSERT_NE(k, 0u);
  EXPECT_EQ(b->XiCalendrier()->Article(k).Libelle, u"Trimestres du collège");
  EXPECT_EQ(b->XiCalendrier()->Article(k).ModeleCalendrier, TypeModeleCalendrier::Trimestriel);
  // The trimesters, each related to the calendar, and the whole year.
  TXiRelationAlternancePeriodeCalendrierCalendrier* r =
      b->XiRelationAlternancePeriodeCalendrierCalendrier();
  std::map<UString, int> LLignes;
  for (uint32_t n : r->GetNumerosArticles()) {
    const TypeRelationAlternancePeriodeCalendrierCalendrier& l = r->Article(n);
    if (l.NumeroCalendrier != k) continue;
    ++LLignes[b->XiPeriodeCalendrier()->Article(l.NumeroPeriodeCalendrier).Libelle];
  }
  for (const char16_t* t : {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3"})
    EXPECT_GE(LLignes[t], 1) << VersUtf8(t);
  EXPECT_TRUE(LLignes.contains(
      b->XiPeriodeCalendrier()->Article(b->XiPeriodeCalendrier()->NumeroAnneeComplete()).Libelle));
  // The academy operation was refused before it ran: no holiday.
  EXPECT_EQ(b->XiJourFerie()->NbArticles(), 0);
}

}  // namespace
}  // namespace essai_calendriers_servis
}  // namespace tessaron

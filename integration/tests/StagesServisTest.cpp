// The internships of the served base, called by logged clients of the built
// server program over loopback: the modifying user makes a session of two
// periods, a pupil's two internships moved into it (one also in a past
// session), a reversed period refused and writing nothing; the session's
// deletion is refused to him and done by the administrator. Read back from
// the file the stopped server left: the internship with a past session
// stays with both periods; the other is gone with its periods, and the
// session with its own; the new base had its three predefined types.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_SessionDeStage.h"
#include "school/interfaces/life/ServiceSco_SessionDeStageHistorique.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/life/ServiceSco_TypeDeStage.h"
#include "school/model/life/TablesScoStages.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

using essai::Refus;
namespace essai_stages_servis {
namespace {

using S = essai::TServeurLanceEssai;

TIntervalDatetimeDynArray Periodes(std::initializer_list<std::pair<int32_t, int32_t>> AMoisJours) {
  TIntervalDatetimeDynArray r;
  for (const auto& [m, j] : AMoisJours)
    r.push_back({TDateTime(EncoderDate(2026, m, j)), TDateTime(EncoderDate(2026, m, j + 4))});
  return r;
}

TEST(StagesServis, SessionStagesEtDroitsRelusDuFichier) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LSession = 0, LHistorique = 0, LGarde = 0, LPerdu = 0;
  {
    essai::TClientBaseServie LLea(LServeur);
    essai::TClientBaseServie LPaul(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    auto m = LLea.Service<IServiceSessionDeStage>();
    auto s = LLea.Service<IServiceStage>();
    uint32_t LEleve = 0, LType = 0;
    ASSERT_EQ(
        Refus([&] { LLea.Service<IServiceEleve>()->Creer(u"Stagiaire", u"Sam", 39500, LEleve); }),
        "(rien)");
    ASSERT_EQ(Refus([&] {
                m->Creer(u"Printemps", LSession);
                // Stored May first.
                m->ModifierDates(LSession, Periodes({{5, 11}, {3, 2}}));
                LLea.Service<IServiceTypeDeStage>()->Creer(u"Observation", LType);
                LLea.Service<IServiceSessionDeStageHistorique>()->Creer(u"2024", LType, 2024,
                                                                        LHistorique);
                for (uint32_t* n : {&LGarde, &LPerdu}) {
                  s->Creer(0, LEleve, 0, 0, *n);
                  s->ModifierNumeroSessionDeStage(*n, LSession, false);
                }
                s->ModifierNumeroSessionStageHistorique(LGarde, LHistorique);
              }),
              "(rien)");
    TIntervalDatetimeDynArray LEnvers = Periodes({{6, 1}});
    std::swap(LEnvers[0].DateDebut, LEnvers[0].DateFin);
    EXPECT_EQ(Refus([&] { s->ModifierDates(LGarde, LEnvers, TDateTime(0)); }),
              "Le début d'une période de stage est après sa fin");
    EXPECT_EQ(Refus([&] { m->ModifierDates(LSession, LEnvers); }),
              "Le début d'une période de stage est après sa fin");
    EXPECT_EQ(Refus([&] { s->ModifierNumeroSessionDeStage(LPerdu, LSession + 1000, false); }),
              "Article inexistant");
    // Deleting a session deletes internships: the administrators'.
    EXPECT_NE(Refus([&] { m->Supprimer(LSession); }), "(rien)");
    EXPECT_EQ(Refus([&] { LPaul.Service<IServiceSessionDeStage>()->Supprimer(LSession); }),
              "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  EXPECT_EQ(b->XiSessionDeStage()->GetNumeroParIdent(LSession), 0u);
  EXPECT_EQ(b->XiDatesSession()->NbArticles(), 0);
  EXPECT_EQ(b->XiStage()->GetNumeroParIdent(LPerdu), 0u);
  const uint32_t g = b->XiStage()->GetNumeroParIdent(LGarde);
  ASSERT_NE(g, 0u);
  const TypeStage& r = b->XiStage()->Article(g);
  EXPECT_EQ(r.NumeroSessionDeStage, 0u);
  EXPECT_EQ(r.NumeroSessionStageHistorique,
            b->XiSessionDeStageHistorique()->GetNumeroParIdent(LHistorique));
  std::vector<std::pair<double, double>> LPeriodes;
  for (uint32_t d : b->XiDatesStage()->ListerParStage(g))
    LPeriodes.push_back({b->XiDatesStage()->Article(d).DateDebut.Valeur,
                         b->XiDatesStage()->Article(d).DateFin.Valeur});
  std::ranges::sort(LPeriodes);
  EXPECT_EQ(LPeriodes, (std::vector<std::pair<double, double>>{
                           {EncoderDate(2026, 3, 2), EncoderDate(2026, 3, 6)},
                           {EncoderDate(2026, 5, 11), EncoderDate(2026, 5, 15)}}));
  // Only the internship kept holds periods.
  EXPECT_EQ(b->XiDatesStage()->NbArticles(), 2);
  // The three predefined types the new base was given through the service,
  // and the client's.
  EXPECT_EQ(b->XiTypeDeStage()->NbArticles(), 4);
}

}  // namespace
}  // namespace essai_stages_servis
}  // namespace tessaron

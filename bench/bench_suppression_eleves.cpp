// Every pupil of a school of 1,500, each with 30 absences and its two
// logins, deleted through the pupil service (SupprimerTous: each referring
// table walked through its owner) beside the same records deleted at table
// level: the ratio is the cost of the walk. The year change that keeps no
// pupil (TtTableauSurChangementAnneeScolaire) over the same school beside
// the same baseline.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "database/ServiceBaseXi.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/Type_PartiesAvecDatesDEleve.h"

namespace tessaron {
namespace banc_suppression_eleves {
namespace {

constexpr int CEleves = 1500;
constexpr int CAbsences = 30;

// The tables' own transaction levels (no base transaction manager).
struct TEcoleSuppression {
  TEcoleSuppression() {
    TSetupBaseXi::SetListeProxies(&*Base, &Liste);
    CreerServicesDeclares(&Liste, nullptr, &*Base);
  }
  ~TEcoleSuppression() {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Liste.Vider();
  }
  // The school: its pupils, their logins and absences, at table level.
  void Remplir() {
    TypeAbsenceEleve LModele = AbsenceValideEssai(&*Base);
    for (int i = 0; i < CEleves; ++i) {
      TypeAuthentifiant a;
      Base->XiAuthentifiant()->InitialiserArticle(&a);
      a.GenreConnexion = GConnex_Eleves;
      TypeEleve e;
      Base->XiEleve()->InitialiserArticle(&e);
      e.Nom = u"E" + U(std::to_string(i));
      a.GenreAuthentifiant = GAut_Nebrix;
      a.Login.SetEnClair(u"l" + U(std::to_string(i)));
      e.NumeroAuthentifiant = Base->XiAuthentifiant()->CreerArticle(a);
      a.GenreAuthentifiant = GAut_ENT;
      e.NumeroAuthentifiantENT = Base->XiAuthentifiant()->CreerArticle(a);
      LModele.NumeroEleve = Base->XiEleve()->CreerArticle(e);
      for (int k = 0; k < CAbsences; ++k) {
        LModele.PlaceDebut = uint32_t(10 * k);
        LModele.PlaceFin = uint32_t(10 * k + 1);
        Base->XiAbsenceEleve()->CreerArticle(LModele);
      }
    }
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Liste;
};

void BM_SupprimerTousLesEleves(benchmark::State& s) {
  for (auto _ : s) {
    s.PauseTiming();
    auto e = std::make_unique<TEcoleSuppression>();
    e->Remplir();
    IPtr<IServiceEleve> LEleves = e->Liste.GetService<IServiceEleve>();
    s.ResumeTiming();
    LEleves->SupprimerTous(false, false, OOT_AnnulerSiErreur);
    s.PauseTiming();
    if (e->Base->XiEleve()->NbArticles() != 0) s.SkipWithError("élèves restants");
    LEleves = nullptr;
    e.reset();
    s.ResumeTiming();
  }
}
BENCHMARK(BM_SupprimerTousLesEleves)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ChangementAnneeSansConserverLesEleves(benchmark::State& s) {
  for (auto _ : s) {
    s.PauseTiming();
    auto e = std::make_unique<TEcoleSuppression>();
    e->Remplir();
    IPtr<IServiceEleve> LEleves = e->Liste.GetService<IServiceEleve>();
    const std::vector<uint32_t> LTous = e->Base->XiEleve()->GetNumerosArticles();
    const TDateTime LPremiere = e->Base->ParametresAnnee()->GetPremiereDate();
    const TDateTime LDerniere = e->Base->ParametresAnnee()->GetDerniereDate();
    std::vector<TypePartiesAvecDatesDEleve> LEnErreur;
    s.ResumeTiming();
    LEleves->TtTableauSurChangementAnneeScolaire(LTous, false, false, false, false, false,
                                                 LPremiere, LDerniere, LEnErreur,
                                                 OOT_AnnulerSiErreur);
    s.PauseTiming();
    if (e->Base->XiEleve()->NbArticles() != 0) s.SkipWithError("élèves restants");
    LEleves = nullptr;
    e.reset();
    s.ResumeTiming();
  }
}
BENCHMARK(BM_ChangementAnneeSansConserverLesEleves)->Iterations(1)->Unit(benchmark::kMillisecond);

// The baseline: the same absences, logins and pupils deleted table by table.
void BM_SupprimerElevesAuNiveauDesTables(benchmark::State& s) {
  for (auto _ : s) {
    s.PauseTiming();
    auto e = std::make_unique<TEcoleSuppression>();
    e->Remplir();
    TBaseXiSco* B = &*e->Base;
    s.ResumeTiming();
    for (uint32_t n : B->XiAbsenceEleve()->GetNumerosArticles()) B->XiAbsenceEleve()->Supprimer(n);
    for (uint32_t n : B->XiEleve()->GetNumerosArticles()) {
      const TypeEleve r = B->XiEleve()->Article(n);
      B->XiEleve()->Supprimer(n);
      B->XiAuthentifiant()->Supprimer(r.NumeroAuthentifiant);
      B->XiAuthentifiant()->Supprimer(r.NumeroAuthentifiantENT);
    }
    s.PauseTiming();
    e.reset();
    s.ResumeTiming();
  }
}
BENCHMARK(BM_SupprimerElevesAuNiveauDesTables)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_suppression_eleves
}  // namespace tessaron

// The course queries over the standard generated school (EcoleGeneree.h:
// 2,000 courses, 40 worked weeks), every course of normal status given a
// calendar of three terms over the worked weeks, its potential weeks those
// of its lessons, and two weeks of the calendar closed:
//
// - DomaineOuvertCours of every course over the worked weeks, closed weeks
//   left out;
// - DomainesParEnsembleDeRessources of every course over the worked weeks
//   (its resources gathered term by term);
// - beside them, a loop that only reads each course and intersects its week
//   sets with the worked weeks.
// "s/appel" is the time of one call (one course).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/EcoleGeneree.h"
#include "bench/Nettoyages.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/timetable/RequetesCours.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_requetes_cours {
namespace {

// The school with its year, grid, calendar and the queries over them (the
// queries are registered in the school's base, which frees them).
struct TEcoleAvecRequetes {
  banc::TEcoleGeneree Ecole;
  IPtr<TParametresGrille> Grille = Nouveau<TParametresGrille>(true);
  IPtr<TParametresAnnee> Annee;
  TRequetesDomaines* Domaines = nullptr;
  TRequetesCours* Requetes = nullptr;

  TEcoleAvecRequetes() {
    Grille->InitialiserValeursParDefaut();
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->InitialiserValeursParDefaut();
    Annee->SetPremiereDate(EncoderDate(2025, 9, 1));
    Annee->SetDerniereDate(EncoderDate(2025, 9, 1) + (7.0 * 45 - 1));
    auto* b = Ecole.Base.get();
    TypeCalendrier LCalendrier;
    b->Calendriers->InitialiserArticle(&LCalendrier);
    LCalendrier.Libelle = u"Trimestres";
    LCalendrier.ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
    LCalendrier.Rang = 1;
    const uint32_t c = b->Calendriers->CreerArticle(LCalendrier);
    const std::vector<int32_t> s = Ecole.SemainesTravaillees.ToDynArray();
    for (size_t t = 0; t < 3; ++t) {
      TypePeriodeCalendrier p;
      b->Periodes->InitialiserArticle(&p);
      p.Libelle = t == 0 ? u"T1" : t == 1 ? u"T2" : u"T3";
      for (size_t k = t * s.size() / 3; k < (t + 1) * s.size() / 3; ++k)
        p.DomainePeriode.AjouterSemaine(s[k]);
      TypeRelationAlternancePeriodeCalendrierCalendrier r;
      b->Relations->InitialiserArticle(&r);
      r.NumeroAlternance = Ecole.Initiaux.AlternanceVide;
      r.NumeroPeriodeCalendrier = b->Periodes->CreerArticle(p);
      r.NumeroCalendrier = c;
      b->Relations->CreerArticle(r);
    }
    for (uint32_t n : Ecole.Cours) {
      TypeCours x = b->Cours->Article(n);
      x.DomainePotentiel = x.DomaineCours;
      if (x.StatutCours == TypeStatutCours::EnseignementNormal) x.NumeroCalendrier = c;
      b->Cours->Modifier(n, x);
    }
    Domaines = CreerNonCompte<TRequetesDomaines>(b->Calendriers, b->Periodes, b->Relations, nullptr,
                                                 Annee.get(), Grille.get(), nullptr);
    Requetes = CreerNonCompte<TRequetesCours>(
        b->Alternances, nullptr, nullptr, nullptr, nullptr, b->Relations, b->Calendriers,
        b->Periodes, b->RelationsCours, b->Cours, b->Matieres, Grille.get(), Annee.get(), nullptr,
        Domaines, nullptr);
    b->AjouterRequetes(Domaines);
    b->AjouterRequetes(Requetes);
    TypeDomaine LClotures;
    LClotures.AjouterSemaine(s[5]);
    LClotures.AjouterSemaine(s[20]);
    Domaines->SetDomaineClotures(1, LClotures);
  }
};

// Built once for every benchmark and freed after the run.
TEcoleAvecRequetes& Ecole() {
  static TEcoleAvecRequetes* LEcole = [] {
    auto* e = new TEcoleAvecRequetes;
    banc::ApresLesMesures([e] { delete e; });
    return e;
  }();
  return *LEcole;
}

void CompterAppels(benchmark::State& AEtat, int64_t AAppelsParTour) {
  AEtat.counters["s/appel"] = benchmark::Counter(
      static_cast<double>(AAppelsParTour),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  AEtat.SetItemsProcessed(AEtat.iterations() * AAppelsParTour);
}

void BM_RequetesCours_LectureEtIntersection(benchmark::State& AEtat) {
  TEcoleAvecRequetes& e = Ecole();
  const TypeDomaine D = e.Ecole.SemainesTravaillees;
  for (auto _ : AEtat)
    for (uint32_t n : e.Ecole.Cours) {
      const TypeCours& c = e.Ecole.Base->Cours->Article(n);
      TypeDomaine r = c.DomainePotentiel * D * c.DomaineCours;
      benchmark::DoNotOptimize(r);
    }
  CompterAppels(AEtat, int64_t(e.Ecole.Cours.size()));
}
BENCHMARK(BM_RequetesCours_LectureEtIntersection);

void BM_RequetesCours_DomaineOuvertCours(benchmark::State& AEtat) {
  TEcoleAvecRequetes& e = Ecole();
  const TypeDomaine D = e.Ecole.SemainesTravaillees;
  TypeDomaine r;
  for (auto _ : AEtat)
    for (uint32_t n : e.Ecole.Cours) {
      e.Requetes->DomaineOuvertCours(e.Ecole.Base->Cours->Article(n), D, false, true, r);
      benchmark::DoNotOptimize(r);
    }
  CompterAppels(AEtat, int64_t(e.Ecole.Cours.size()));
}
BENCHMARK(BM_RequetesCours_DomaineOuvertCours);

void BM_RequetesCours_DomainesParEnsembleDeRessources(benchmark::State& AEtat) {
  TEcoleAvecRequetes& e = Ecole();
  const TypeDomaine D = e.Ecole.SemainesTravaillees;
  std::vector<TypeDomaine> r;
  for (auto _ : AEtat)
    for (uint32_t n : e.Ecole.Cours) {
      e.Requetes->DomainesParEnsembleDeRessources(n, D, r);
      benchmark::DoNotOptimize(r.data());
    }
  CompterAppels(AEtat, int64_t(e.Ecole.Cours.size()));
}
BENCHMARK(BM_RequetesCours_DomainesParEnsembleDeRessources);

}  // namespace
}  // namespace banc_requetes_cours
}  // namespace tessaron

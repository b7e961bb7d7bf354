// bench_moteur's measures of the course evaluation as the school grows and
// as constraints join the set, each beside its baseline in the same run,
// in CPU time of the running thread (the machine's load moves wall times):
//
//  - BM_CroissanceEcole: every course of the standard school (2,000
//    courses) and of the large one (4,000), each school with its own set,
//    evaluated in places-possible mode without diagnostics, the two schools
//    in turn in each iteration (their order swapped from one iteration to
//    the next): microseconds per course of each and the ratio of the large
//    school's total to the standard's (growth in proportion: about 2); the
//    schools as generated (0), then with each course its own identifier
//    (1), as the course services give them.
//  - BM_ContraintesRepartition/MODE (0 places possible, 1 best place, 2
//    single place): every course of the chosen school evaluated by the full
//    set and by the same set without the break and distribution
//    constraints (TContrainteRecreation, TContrainteRepartitionSemaine,
//    TContrainteRegroupementCoursDePartie,
//    TContrainteRepartitionQuinzaineMemeMatiere), whole passes in turn: the
//    median microseconds of each, the ratio of their totals, the
//    allocations per evaluation of each; the label gives the checksums of
//    that mode's values with and without them.
//  - BM_EffetContraintesRepartition: the checksum of every course's values
//    in the three modes (as the "evaluations" case sums them) with the full
//    set, then with each of the four constraints taken out alone; the label
//    names those whose absence changes it; the allocations per evaluation of
//    each set.
//  - BM_EvaluationCoursLents: the tail of BM_EvaluationCours/0/0 alone, to
//    profile it: the 5% of the standard school's courses slowest in
//    places-possible mode (each course's least CPU time over three passes),
//    evaluated in turn over and over; their median and mean microseconds
//    beside the whole grid's mean.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/BancMoteur.h"
#include "bench/CompteurAllocations.h"
#include "bench/EcoleGenereeMoteur.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContraintesRecreationRepartition.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/ValeursPlaces.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron::banc::bench_moteur_mesures {

using bench_moteur::CoursEvalues;
using bench_moteur::Ecole;
using bench_moteur::EvaluerUnCours;
using bench_moteur::Hexa;
using bench_moteur::MicrosecondesCpu;
using bench_moteur::Quantile;
using bench_moteur::TSomme;

// The place values of the evaluation just made, folded as "evaluations"
// folds them: each place's impossible weeks, then the value of each possible
// working week.
void SommerValeurs(const TValeursPlaces& AVP, uint32_t APlaces, const TypeDomaine& ASemaines,
                   TSomme& ASomme) {
  for (uint32_t q = 0; q < APlaces; ++q) {
    ASomme.Ajouter(AVP.DomaineImpossible(q).Valeur());
    for (int32_t s = 1; s <= 52; ++s)
      if (ASemaines.Contient(s) && AVP.Possible(s, q))
        ASomme.Ajouter(uint64_t(uint32_t(AVP.GetValeur(s, q))));
  }
}

// --- Growth: the standard and the large school.

// A school of its own with its set and place values.
struct TEcoleMesuree {
  TEcoleMesuree(const TTailleEcole& ATaille, bool AIdentifiants)
      : Ecole(std::make_unique<TEcoleGenereeMoteur>(ATaille)) {
    // Each course its own identifier, as the course services give a course
    // created without one (the generated school leaves them all at 0, which
    // makes every placed course of a calendar an occurrence of every other).
    if (AIdentifiants) {
      TXiCours& cours = *Ecole->Base->XiCours();
      for (uint32_t n : cours.GetNumerosArticles()) {
        TypeCours c = cours.Article(n);
        if (c.IdentifiantCours != 0) continue;
        c.IdentifiantCours = cours.ProchainIdentifiantCours();
        cours.Modifier(n, c);
      }
    }
    // The calculator domains, as in the program's own school (the base frees them).
    CreerNonCompte<TDomainesPourCalcul>(&*Ecole->Base)->MettreAJourDomaineCalculateur();
    Jeu = CreerJeuDeContraintesCours(&*Ecole->Base, nullptr, false);
    VP = std::make_unique<TValeursPlaces>(Jeu->ContexteCours()->InfoBase);
    VP->PourNbRessources = 3;
    for (uint32_t n : Ecole->Base->XiCours()->GetNumerosArticles()) Cours.push_back(n);
  }
  // One pass over every course; its CPU microseconds.
  double Passer() {
    const double t0 = MicrosecondesCpu();
    for (uint32_t k : Cours)
      Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), k, Ecole->SemainesTravaillees,
                                           meEvaluerCoursPlacesPossibles, nullptr, nullptr, {}, *VP,
                                           TypeModeAuto::cModeManuel);
    return MicrosecondesCpu() - t0;
  }

  std::unique_ptr<TEcoleGenereeMoteur> Ecole;
  std::unique_ptr<TJeuDeContraintesCours> Jeu;
  std::unique_ptr<TValeursPlaces> VP;
  std::vector<uint32_t> Cours;
};

// Argument: 0 the schools as generated, 1 each course with its own
// identifier.
void BM_CroissanceEcole(benchmark::State& state) {
  // Built here and freed at the end: the program's own school is not used.
  const bool identifiants = state.range(0) != 0;
  std::array<std::unique_ptr<TEcoleMesuree>, 2> ecoles;
  ecoles[0] = std::make_unique<TEcoleMesuree>(TailleEcoleMoteur("standard")->Taille, identifiants);
  ecoles[1] = std::make_unique<TEcoleMesuree>(TailleEcoleMoteur("grande")->Taille, identifiants);
  for (auto& e : ecoles) e->Passer();  // buffers grown, caches filled
  std::vector<double> ratios;
  std::array<double, 2> totaux{};
  int tour = 0;
  for (auto _ : state) {
    std::array<double, 2> t{};
    const int premiere = tour++ % 2;
    t[size_t(premiere)] = ecoles[size_t(premiere)]->Passer();
    t[size_t(1 - premiere)] = ecoles[size_t(1 - premiere)]->Passer();
    ratios.push_back(t[1] / t[0]);
    totaux[0] += t[0];
    totaux[1] += t[1];
  }
  const double n = double(std::max<int64_t>(state.iterations(), 1));
  state.counters["cours_standard"] = double(ecoles[0]->Cours.size());
  state.counters["cours_grande"] = double(ecoles[1]->Cours.size());
  state.counters["us_cours_standard"] = totaux[0] / n / double(ecoles[0]->Cours.size());
  state.counters["us_cours_grande"] = totaux[1] / n / double(ecoles[1]->Cours.size());
  state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["ratio_median"] = Quantile(ratios, 0.5);
  state.counters["ratio_max"] = ratios.back();  // sorted by Quantile
}
BENCHMARK(BM_CroissanceEcole)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(3);

// --- The break and distribution constraints.

// Takes the first constraint of class T out of the set, when there is one.
template <class T>
void Retirer(TJeuDeContraintesCours& AJeu) {
  if (T* c = AJeu.GetContrainte<T>()) AJeu.SupprimerContrainte(c);
}

using TRetrait = void (*)(TJeuDeContraintesCours&);
struct TContrainteRetiree {
  const char* Nom;
  TRetrait Retirer;
};
constexpr TContrainteRetiree KContraintesRepartition[] = {
    {"TContrainteRecreation", &Retirer<TContrainteRecreation>},
    {"TContrainteRepartitionSemaine", &Retirer<TContrainteRepartitionSemaine>},
    {"TContrainteRegroupementCoursDePartie", &Retirer<TContrainteRegroupementCoursDePartie>},
    {"TContrainteRepartitionQuinzaineMemeMatiere",
     &Retirer<TContrainteRepartitionQuinzaineMemeMatiere>},
};

// A fresh set of the school with the constraints ARetraits take out.
std::unique_ptr<TJeuDeContraintesCours> JeuSans(const std::vector<TRetrait>& ARetraits) {
  std::unique_ptr<TJeuDeContraintesCours> j =
      CreerJeuDeContraintesCours(&*Ecole().Base, nullptr, false);
  for (TRetrait r : ARetraits) r(*j);
  return j;
}

std::vector<TRetrait> LesQuatre() {
  std::vector<TRetrait> r;
  for (const TContrainteRetiree& c : KContraintesRepartition) r.push_back(c.Retirer);
  return r;
}

// Every course's values in AModes through AJeu; AAllocations (when given)
// gets the allocations per evaluation of a second pass.
uint64_t SommeDuJeu(TJeuDeContraintesCours& AJeu,
                    std::initializer_list<TypeModeEvaluationCours> AModes,
                    double* AAllocations = nullptr) {
  TEcoleGenereeMoteur& e = Ecole();
  TValeursPlaces vp(AJeu.ContexteCours()->InfoBase);
  vp.PourNbRessources = 3;
  const uint32_t places = e.Base->ParametresGrille()->GetPlacesParSemaine();
  TSomme somme;
  for (TypeModeEvaluationCours mode : AModes)
    for (uint32_t k : CoursEvalues()) {
      EvaluerUnCours(AJeu, vp, nullptr, k, mode);
      SommerValeurs(vp, places, e.SemainesTravaillees, somme);
    }
  if (AAllocations) {
    const uint64_t avant = AllocationsDuFil();
    for (TypeModeEvaluationCours mode : AModes)
      for (uint32_t k : CoursEvalues()) EvaluerUnCours(AJeu, vp, nullptr, k, mode);
    *AAllocations =
        double(AllocationsDuFil() - avant) / double(AModes.size() * CoursEvalues().size());
  }
  return somme.Valeur;
}

constexpr TypeModeEvaluationCours KModes[] = {
    meEvaluerCoursPlacesPossibles, meEvaluerCoursMeilleurePlace, meEvaluerCoursPlaceUnique};

void BM_ContraintesRepartition(benchmark::State& state) {
  const TypeModeEvaluationCours mode = KModes[state.range(0)];
  std::unique_ptr<TJeuDeContraintesCours> avec = JeuSans({}), sans = JeuSans(LesQuatre());
  TValeursPlaces vpAvec(avec->ContexteCours()->InfoBase), vpSans(sans->ContexteCours()->InfoBase);
  vpAvec.PourNbRessources = vpSans.PourNbRessources = 3;
  // The checksums also grow the buffers.
  const uint64_t sommeAvec = SommeDuJeu(*avec, {mode}), sommeSans = SommeDuJeu(*sans, {mode});
  // One pass of every course through a set; its durations and allocations.
  struct TPasse {
    TJeuDeContraintesCours* Jeu;
    TValeursPlaces* VP;
    std::vector<double> Durees;
    double Total = 0;
    uint64_t Allocations = 0;
    void Passer(TypeModeEvaluationCours AMode) {
      for (uint32_t k : CoursEvalues()) {
        const uint64_t a0 = AllocationsDuFil();
        const double t0 = MicrosecondesCpu();
        EvaluerUnCours(*Jeu, *VP, nullptr, k, AMode);
        const double t1 = MicrosecondesCpu();
        Allocations += AllocationsDuFil() - a0;
        Durees.push_back(t1 - t0);
        Total += t1 - t0;
      }
    }
  };
  // Whole passes in turn, their order swapped from one iteration to the
  // next: a course evaluated twice in a row finds the base's caches warm.
  std::array<TPasse, 2> passes{TPasse{avec.get(), &vpAvec, {}, 0, 0},
                               TPasse{sans.get(), &vpSans, {}, 0, 0}};
  uint64_t evaluations = 0;
  int tour = 0;
  for (auto _ : state) {
    const size_t premiere = size_t(tour++ % 2);
    passes[premiere].Passer(mode);
    passes[1 - premiere].Passer(mode);
    evaluations += CoursEvalues().size();
  }
  std::vector<double>& dureesAvec = passes[0].Durees;
  std::vector<double>& dureesSans = passes[1].Durees;
  const double totalAvec = passes[0].Total, totalSans = passes[1].Total;
  const uint64_t allocationsAvec = passes[0].Allocations, allocationsSans = passes[1].Allocations;
  const double n = double(std::max<uint64_t>(evaluations, 1));
  state.counters["cours"] = double(CoursEvalues().size());
  state.counters["us_median_avec"] = Quantile(dureesAvec, 0.5);
  state.counters["us_median_sans"] = Quantile(dureesSans, 0.5);
  state.counters["ratio_avec_sans"] = totalSans > 0 ? totalAvec / totalSans : 0;
  state.counters["allocations_avec"] = double(allocationsAvec) / n;
  state.counters["allocations_sans"] = double(allocationsSans) / n;
  state.SetLabel("avec " + Hexa(sommeAvec) + " sans " + Hexa(sommeSans));
}
BENCHMARK(BM_ContraintesRepartition)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Counters: the allocations per evaluation (the three modes) of the full
// set and of the set without each constraint.
void BM_EffetContraintesRepartition(benchmark::State& state) {
  std::string changent;
  uint64_t reference = 0;
  for (auto _ : state) {
    changent.clear();
    double allocations = 0;
    reference = SommeDuJeu(*JeuSans({}), {KModes[0], KModes[1], KModes[2]}, &allocations);
    state.counters["allocations"] = allocations;
    for (const TContrainteRetiree& c : KContraintesRepartition) {
      if (SommeDuJeu(*JeuSans({c.Retirer}), {KModes[0], KModes[1], KModes[2]}, &allocations) !=
          reference)
        changent += std::string(changent.empty() ? "" : ",") + c.Nom;
      state.counters[std::string("allocations_sans_") + c.Nom] = allocations;
    }
  }
  state.SetLabel(Hexa(reference) + " changee par " + (changent.empty() ? "aucune" : changent));
}
BENCHMARK(BM_EffetContraintesRepartition)->Unit(benchmark::kSecond)->Iterations(1);

// --- The slowest courses.

void BM_EvaluationCoursLents(benchmark::State& state) {
  TJeuDeContraintesCours& jeu = bench_moteur::JeuDeCours();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  vp.PourNbRessources = 3;
  const std::vector<uint32_t>& tous = CoursEvalues();
  std::vector<double> moindre(tous.size(), 1e300);
  double totalGrille = 0;
  for (int passe = 0; passe < 4; ++passe)
    for (size_t i = 0; i < tous.size(); ++i) {
      const double t0 = MicrosecondesCpu();
      EvaluerUnCours(jeu, vp, nullptr, tous[i], meEvaluerCoursPlacesPossibles);
      const double t = MicrosecondesCpu() - t0;
      if (passe == 0) continue;  // buffers grown
      moindre[i] = std::min(moindre[i], t);
      totalGrille += t;
    }
  std::vector<size_t> rangs(tous.size());
  for (size_t i = 0; i < rangs.size(); ++i) rangs[i] = i;
  const size_t n = std::max<size_t>(tous.size() / 20, 1);
  std::partial_sort(rangs.begin(), rangs.begin() + ptrdiff_t(n), rangs.end(),
                    [&](size_t A, size_t B) { return moindre[A] > moindre[B]; });
  std::vector<uint32_t> lents;
  for (size_t i = 0; i < n; ++i) lents.push_back(tous[rangs[i]]);
  std::vector<double> durees;
  double total = 0;
  for (auto _ : state)
    for (uint32_t k : lents) {
      const double t0 = MicrosecondesCpu();
      EvaluerUnCours(jeu, vp, nullptr, k, meEvaluerCoursPlacesPossibles);
      const double t = MicrosecondesCpu() - t0;
      durees.push_back(t);
      total += t;
    }
  state.counters["cours_lents"] = double(n);
  state.counters["us_median_lents"] = Quantile(durees, 0.5);
  state.counters["us_moyenne_lents"] = total / double(std::max<size_t>(durees.size(), 1));
  state.counters["us_moyenne_grille"] = totalGrille / double(3 * tous.size());
}
BENCHMARK(BM_EvaluationCoursLents)->Unit(benchmark::kSecond)->Iterations(40);

}  // namespace tessaron::banc::bench_moteur_mesures

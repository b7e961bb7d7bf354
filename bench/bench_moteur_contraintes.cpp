// bench_moteur's cases of the resource constraints measured on their own
// courses (part of the bench_moteur program, beside bench_moteur.cpp):
// - relaxed place values without a violation manager beside plain ones;
// - rooms of 2 to 4 occurrences: the courses holding one, evaluated in the
//   school's variant that gives them their occurrences (the room-group
//   non-simultaneity) beside the same courses in the default school (one
//   occurrence: the single-resource non-simultaneity); checksum
//   "salles_occurrences";
// - the site and subject-pair constraints: the courses of multi-site
//   teachers through the whole set beside the set without the site row, and
//   the courses of the classes with subject pairs beside the set without the
//   subject-pair row (each row's share of the time);
// - each constraint class's share of the time over every course (the set
//   without its rows as the baseline);
// - the three half-day guarantee sweeps, grouped by occupation, against the
//   literal week-by-week loops over every course of the school: checksum
//   "balayages_differentiel" is the grouped sweeps' own, and differs from
//   it (with the first difference on stderr) when the two disagree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BancMoteur.h"
#include "bench/CompteurAllocations.h"
#include "bench/EcoleGenereeMoteur.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/ValeursPlacesAssouplies.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"

namespace tessaron::banc::bench_moteur {

// From bench_moteur.cpp.
TEcoleGenereeMoteur& Ecole();
const TTailleEcoleMoteur*& TailleChoisie();
TJeuDeContraintesCours& JeuDeCours();
const std::vector<uint32_t>& CoursEvalues();
const std::vector<uint32_t>& CoursProfesseursMultiSites();
std::unique_ptr<TJeuDeContraintesCours> JeuDemiJournees(int32_t AVariante, bool APourSubstitut);

namespace {

double QuantileDe(std::vector<double> ADurees, double AQ) {
  if (ADurees.empty()) return 0;
  std::sort(ADurees.begin(), ADurees.end());
  return ADurees[std::min(ADurees.size() - 1, size_t(AQ * double(ADurees.size())))];
}

// The course over the school's worked weeks at every place, no diagnostics.
void Evaluer(TEcoleGenereeMoteur& AEcole, TJeuDeContraintesCours& AJeu, TValeursPlaces& AVP,
             uint32_t ACours) {
  AJeu.AppliquerContraintesCoursNumero(TypeDateEffet(), ACours, AEcole.SemainesTravaillees,
                                       meEvaluerCoursPlacesPossibles, nullptr, nullptr, {}, AVP,
                                       TypeModeAuto::cModeManuel);
}

// The place values' forbidden weeks and each possible week's value.
void AjouterValeurs(const TEcoleGenereeMoteur& AEcole, const TValeursPlaces& AVP, TSomme& ASomme) {
  const uint32_t places = AEcole.Base->ParametresGrille()->GetPlacesParSemaine();
  for (uint32_t q = 0; q < places; ++q) {
    ASomme.Ajouter(AVP.DomaineImpossible(q).Valeur());
    for (int32_t s = 1; s <= 52; ++s)
      if (AEcole.SemainesTravaillees.Contient(s) && AVP.Possible(s, q))
        ASomme.Ajouter(uint64_t(uint32_t(AVP.GetValeur(s, q))));
  }
}

// Two evaluations of each course, A and B (interleaved course by course),
// in thread CPU microseconds: medians, A's p95, allocations per evaluation
// of each; the case derives B's share of A's time or the ratio B/A.
struct TMesureAppariee {
  std::vector<double> A, B;
  double TotalA = 0, TotalB = 0;
  uint64_t AllocationsA = 0, AllocationsB = 0, Evaluations = 0;
  void Compter(benchmark::State& AEtat) const {
    const double n = double(std::max<uint64_t>(Evaluations, 1));
    AEtat.counters["us_median_a"] = QuantileDe(A, 0.5);
    AEtat.counters["us_median_b"] = QuantileDe(B, 0.5);
    AEtat.counters["us_p95_a"] = QuantileDe(A, 0.95);
    AEtat.counters["allocations_a/evaluation"] = double(AllocationsA) / n;
    AEtat.counters["allocations_b/evaluation"] = double(AllocationsB) / n;
  }
};

template <class FA, class FB>
void MesurerApparies(benchmark::State& AEtat, const std::vector<uint32_t>& ACours, FA&& AEvaluerA,
                     FB&& AEvaluerB, TMesureAppariee& AMesure) {
  for (uint32_t k : ACours) {  // buffers grown
    AEvaluerA(k);
    AEvaluerB(k);
  }
  for (auto _ : AEtat) {
    AMesure.A.clear();
    AMesure.B.clear();
    bool aDAbord = true;
    for (uint32_t k : ACours) {
      // The second evaluation of a course finds the caches the first one
      // filled: each side goes first for every other course.
      double ta = 0, tb = 0;
      uint64_t na = 0, nb = 0;
      auto mesurer = [&](auto& AEvaluer, double& ATemps, uint64_t& AAllocations) {
        const uint64_t a0 = AllocationsDuFil();
        const double t0 = MicrosecondesCpu();
        AEvaluer(k);
        ATemps = MicrosecondesCpu() - t0;
        AAllocations = AllocationsDuFil() - a0;
      };
      if (aDAbord) {
        mesurer(AEvaluerA, ta, na);
        mesurer(AEvaluerB, tb, nb);
      } else {
        mesurer(AEvaluerB, tb, nb);
        mesurer(AEvaluerA, ta, na);
      }
      aDAbord = !aDAbord;
      AMesure.AllocationsA += na;
      AMesure.AllocationsB += nb;
      ++AMesure.Evaluations;
      AMesure.A.push_back(ta);
      AMesure.B.push_back(tb);
      AMesure.TotalA += AMesure.A.back();
      AMesure.TotalB += AMesure.B.back();
    }
  }
  AEtat.counters["cours"] = double(ACours.size());
  AMesure.Compter(AEtat);
}

// --- Rooms of 2 to 4 occurrences

// The school's variant with rooms of several occurrences, its set.
TEcoleGenereeMoteur& EcoleSallesAOccurrences() {
  static std::unique_ptr<TEcoleGenereeMoteur> LEcole;
  if (!LEcole) LEcole = std::make_unique<TEcoleGenereeMoteur>(TailleChoisie()->Taille, 5140, true);
  return *LEcole;
}

TJeuDeContraintesCours& JeuSallesAOccurrences() {
  static std::unique_ptr<TJeuDeContraintesCours> LJeu;
  if (!LJeu) LJeu = CreerJeuDeContraintesCours(&*EcoleSallesAOccurrences().Base, nullptr, false);
  return *LJeu;
}

// The courses holding one of the variant's rooms of several occurrences
// (the same course numbers in both schools).
const std::vector<uint32_t>& CoursSallesAOccurrences() {
  static const std::vector<uint32_t> LCours = [] {
    TEcoleGenereeMoteur& e = EcoleSallesAOccurrences();
    TypeEnsembleCardinal salles;
    for (uint32_t x : e.SallesAOccurrences) salles.Add(x);
    TXiRelationCoursRessource& r = *e.Base->XiRelationCoursRessource();
    std::vector<uint32_t> l;
    for (uint32_t k : e.Base->XiCours()->GetNumerosArticles())
      for (uint32_t n : r.ListerRelationsDuCours(k)) {
        const TypeRelationCoursRessource& x = r.Article(n);
        if (x.GenreRessource == TypeGenreRessource::Salle && salles.Contains(x.NumeroRessource)) {
          l.push_back(k);
          break;
        }
      }
    return l;
  }();
  return LCours;
}

uint64_t SommeSallesAOccurrences() {
  TEcoleGenereeMoteur& e = EcoleSallesAOccurrences();
  TJeuDeContraintesCours& jeu = JeuSallesAOccurrences();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  vp.PourNbRessources = 3;
  TSomme somme;
  for (uint32_t k : CoursSallesAOccurrences()) {
    Evaluer(e, jeu, vp, k);
    AjouterValeurs(e, vp, somme);
  }
  return somme.Valeur;
}

// A: the courses in the default school (their rooms of one occurrence), B:
// the same in the variant (rooms of 2 to 4 occurrences); "rapport" B/A.
void BM_SallesAOccurrences(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TEcoleGenereeMoteur& v = EcoleSallesAOccurrences();
  TJeuDeContraintesCours& jeuE = JeuDeCours();
  TJeuDeContraintesCours& jeuV = JeuSallesAOccurrences();
  TValeursPlaces vpE(jeuE.ContexteCours()->InfoBase), vpV(jeuV.ContexteCours()->InfoBase);
  vpE.PourNbRessources = vpV.PourNbRessources = 3;
  TMesureAppariee m;
  MesurerApparies(
      state, CoursSallesAOccurrences(), [&](uint32_t k) { Evaluer(e, jeuE, vpE, k); },
      [&](uint32_t k) { Evaluer(v, jeuV, vpV, k); }, m);
  state.counters["salles"] = double(v.SallesAOccurrences.size());
  state.counters["rapport"] = m.TotalA > 0 ? m.TotalB / m.TotalA : 0;
}
BENCHMARK(BM_SallesAOccurrences)->Unit(benchmark::kMillisecond)->Iterations(2);

// --- Relaxed place values while the base has no violation manager

// A: every course into plain place values, B: into relaxed ones (nothing
// may be relaxed: the relaxing forbid's overhead); "rapport" B/A.
void BM_ValeursAssoupliesSansGestion(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TJeuDeContraintesCours& jeu = JeuDeCours();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  TValeursPlacesAssouplies vpA(&*e.Base, jeu.ContexteCours()->InfoBase, nullptr);
  vp.PourNbRessources = vpA.PourNbRessources = 3;
  TMesureAppariee m;
  MesurerApparies(
      state, CoursEvalues(), [&](uint32_t k) { Evaluer(e, jeu, vp, k); },
      [&](uint32_t k) { Evaluer(e, jeu, vpA, k); }, m);
  state.counters["rapport"] = m.TotalA > 0 ? m.TotalB / m.TotalA : 0;
}
BENCHMARK(BM_ValeursAssoupliesSansGestion)->Unit(benchmark::kMillisecond)->Iterations(2);

// --- Site and subject-pair constraints

// The set of the factory's rows less the one of that class.
std::unique_ptr<TJeuDeContraintesCours> JeuSansLigne(std::u16string_view AClasse) {
  TBaseXiSco* base = &*Ecole().Base;
  auto jeu = std::make_unique<TJeuDeContraintesCours>(
      base, nullptr, std::make_unique<TContexteContraintesCours>(base, false),
      DiagnosticsAEliminerJeuDeContraintes(false));
  std::vector<TypeLigneFabrique> lignes;
  for (const TypeLigneFabrique& l : LignesFabriqueJeuDeContraintes())
    if (AClasse != l.Classe) lignes.push_back(l);
  RemplirJeuDeContraintesCours(*jeu, lignes, false);
  return jeu;
}

// The courses of the classes with subject-pair records (through the class
// or one of its parts).
const std::vector<uint32_t>& CoursClassesAvecCouples() {
  static const std::vector<uint32_t> LCours = [] {
    TEcoleGenereeMoteur& e = Ecole();
    TXiContrainteMatiereClasse& t = *e.Base->XiContrainteMatiereClasse();
    TypeEnsembleCardinal classes;
    for (uint32_t n : t.GetNumerosArticles()) classes.Add(t.Article(n).NumeroClasse);
    TXiRelationCoursRessource& r = *e.Base->XiRelationCoursRessource();
    std::vector<uint32_t> l;
    for (uint32_t k : CoursEvalues())
      for (uint32_t n : r.ListerRelationsDuCours(k)) {
        const TypeRelationCoursRessource& x = r.Article(n);
        const uint32_t classe = x.GenreRessource == TypeGenreRessource::Classe ? x.NumeroRessource
                                : x.GenreRessource == TypeGenreRessource::PartieDivision
                                    ? e.Base->XiPartieDeClasse()->GetNumeroClasse(x.NumeroRessource)
                                    : 0;
        if (classe && classes.Contains(classe)) {
          l.push_back(k);
          break;
        }
      }
    return l;
  }();
  return LCours;
}

// Argument: 0 the multi-site teachers' courses without the site row, 1 the
// subject-pair classes' courses without the subject-pair row. "part": the
// row's share of the whole set's time, (A - B) / A.
void BM_SitesEtCouplesDeMatieres(benchmark::State& state) {
  const bool matieres = state.range(0) == 1;
  TEcoleGenereeMoteur& e = Ecole();
  TJeuDeContraintesCours& jeu = JeuDeCours();
  std::unique_ptr<TJeuDeContraintesCours> sans =
      JeuSansLigne(matieres ? u"TContraintesMatieres" : u"TContrainteSite");
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase), vpSans(sans->ContexteCours()->InfoBase);
  vp.PourNbRessources = vpSans.PourNbRessources = 3;
  TMesureAppariee m;
  MesurerApparies(
      state, matieres ? CoursClassesAvecCouples() : CoursProfesseursMultiSites(),
      [&](uint32_t k) { Evaluer(e, jeu, vp, k); },
      [&](uint32_t k) { Evaluer(e, *sans, vpSans, k); }, m);
  state.SetLabel(matieres ? "couples de matieres" : "site");
  state.counters["part"] = m.TotalA > 0 ? (m.TotalA - m.TotalB) / m.TotalA : 0;
}
BENCHMARK(BM_SitesEtCouplesDeMatieres)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// --- Time per constraint: each class of the factory's rows (but the
// initialisation rows, which the others read, and the substitute set's
// own), its share of the whole set's time over every course, A the whole
// set and B the set without that class's rows.

void BM_PartParContrainte(benchmark::State& state, std::u16string AClasse) {
  TEcoleGenereeMoteur& e = Ecole();
  TJeuDeContraintesCours& jeu = JeuDeCours();
  std::unique_ptr<TJeuDeContraintesCours> sans = JeuSansLigne(AClasse);
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase), vpSans(sans->ContexteCours()->InfoBase);
  vp.PourNbRessources = vpSans.PourNbRessources = 3;
  TMesureAppariee m;
  MesurerApparies(
      state, CoursEvalues(), [&](uint32_t k) { Evaluer(e, jeu, vp, k); },
      [&](uint32_t k) { Evaluer(e, *sans, vpSans, k); }, m);
  state.counters["part"] = m.TotalA > 0 ? (m.TotalA - m.TotalB) / m.TotalA : 0;
  state.counters["us_par_evaluation"] =
      (m.TotalA - m.TotalB) / double(std::max<uint64_t>(m.Evaluations, 1));
}

const bool KPartsParContrainte = [] {
  std::vector<std::u16string> classes;
  for (const TypeLigneFabrique& l : LignesFabriqueJeuDeContraintes()) {
    const std::u16string_view n = l.Classe;
    if (!l.Creer || n.starts_with(u"TContrainteInitialisation") ||
        n.starts_with(u"TContrainteRemplacement") || n == u"TContraintePrioriteRemplacementProf" ||
        std::find(classes.begin(), classes.end(), n) != classes.end())
      continue;
    classes.emplace_back(n);
    benchmark::RegisterBenchmark(("BM_PartParContrainte/" + VersUtf8(n)).c_str(),
                                 BM_PartParContrainte, classes.back())
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return true;
}();

// --- The guarantee sweeps, grouped against literal, on the school's grid

uint64_t SommeBalayagesDifferentiel() {
  TEcoleGenereeMoteur& e = Ecole();
  std::unique_ptr<TJeuDeContraintesCours> groupes = JeuDemiJournees(1, false),
                                          litteraux = JeuDemiJournees(2, false);
  TValeursPlaces vpG(groupes->ContexteCours()->InfoBase), vpL(litteraux->ContexteCours()->InfoBase);
  const uint32_t places = e.Base->ParametresGrille()->GetPlacesParSemaine();
  TSomme somme, ecarts;
  uint64_t differences = 0, interdictions = 0;
  for (uint32_t k : CoursEvalues()) {
    Evaluer(e, *groupes, vpG, k);
    Evaluer(e, *litteraux, vpL, k);
    for (uint32_t q = 0; q < places; ++q) {
      const TypeDomaine g = vpG.DomaineImpossible(q), l = vpL.DomaineImpossible(q);
      somme.Ajouter(g.Valeur());
      interdictions += uint64_t(g.NombreSemaines());
      if (g == l) continue;
      if (differences++ == 0)
        std::fprintf(stderr, "bench_moteur: course %u place %u: grouped %s, literal %s\n", k, q,
                     VersUtf8(g.ToString()).c_str(), VersUtf8(l.ToString()).c_str());
      ecarts.Ajouter(uint64_t(k) << 32 | q);
    }
  }
  if (interdictions == 0)
    std::fprintf(stderr, "bench_moteur: the guarantee sweeps forbid nothing\n");
  return differences == 0 && interdictions > 0 ? somme.Valeur : ecarts.Valeur ^ differences;
}

}  // namespace

std::map<std::string, uint64_t (*)()> CasContraintes() {
  return {{"salles_occurrences", &SommeSallesAOccurrences},
          {"balayages_differentiel", &SommeBalayagesDifferentiel}};
}

}  // namespace tessaron::banc::bench_moteur

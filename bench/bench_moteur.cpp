// bench_moteur: the constraint engine's benchmarks on its generated school
// (EcoleGenereeMoteur.h). Each case that computes something also gives an
// FNV-1a checksum of its results (in its label); bench/references/
// bench_moteur.txt keeps them, checked exactly while the times only inform:
//
//   bench_moteur [benchmark options]      the measures
//   bench_moteur --sommes                 prints "case checksum" lines
//   bench_moteur --verifier=FILE          compares with FILE; status 1 and one
//                                         line per difference when they differ
//   --taille=standard|grande|petite       the school's size (standard when
//                                         omitted); the checksums of a size
//                                         other than standard are named
//                                         "size.case" ("petite.masques")
//
// Build it optimised (Release, no fast-math).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "bench/CompteurAllocations.h"
#include "bench/EcoleGenereeMoteur.h"
#include "engine/Genants.h"
#include "engine/MasqueCours.h"
#include "engine/UtilitaireTraceCalcul.h"

namespace tessaron::banc {
namespace bench_moteur {

// FNV-1a, 64 bits.
struct TSomme {
  uint64_t Valeur = 0xcbf29ce484222325ull;
  void Ajouter(uint64_t AMot) {
    for (int i = 0; i < 8; ++i) {
      Valeur ^= (AMot >> (8 * i)) & 0xFF;
      Valeur *= 0x100000001b3ull;
    }
  }
};

std::string Hexa(uint64_t AValeur) {
  char s[17];
  std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(AValeur));
  return s;
}

// Built at first use, freed by main before the program's end.
std::unique_ptr<TEcoleGenereeMoteur>& EcoleStockee() {
  static std::unique_ptr<TEcoleGenereeMoteur> LEcole;
  return LEcole;
}

// The size chosen on the command line.
const TTailleEcoleMoteur*& TailleChoisie() {
  static const TTailleEcoleMoteur* LTaille = &KTaillesEcoleMoteur[0];
  return LTaille;
}

// The name of a checksum at the chosen size.
std::string NomSomme(const std::string& ACas) {
  const std::string taille = TailleChoisie()->Nom;
  return taille == "standard" ? ACas : taille + "." + ACas;
}

TEcoleGenereeMoteur& Ecole() {
  if (!EcoleStockee()) EcoleStockee() = std::make_unique<TEcoleGenereeMoteur>(TailleChoisie()->Taille);
  return *EcoleStockee();
}

// A (course, resource) pair of the school.
struct TCoursRessource {
  uint32_t Cours;
  TypeGenreRessource Genre;
  uint32_t Ressource;
};

// Every course (normal courses, then fathers) with each of its resources.
const std::vector<TCoursRessource>& Paires() {
  static const std::vector<TCoursRessource> LPaires = [] {
    std::vector<TCoursRessource> r;
    TEcoleGenereeMoteur& e = Ecole();
    auto ajouter = [&](uint32_t c, uint32_t porteur) {
      for (uint32_t n : e.Base->XiRelationCoursRessource()->ListerRelationsDuCours(porteur)) {
        const TypeRelationCoursRessource& rel = e.Base->XiRelationCoursRessource()->Article(n);
        r.push_back({c, rel.GenreRessource, rel.NumeroRessource});
      }
    };
    for (uint32_t c : e.Cours) ajouter(c, c);
    for (uint32_t p : e.Peres)
      for (uint32_t f : e.Base->XiCours()->ListerCoursFils(p)) ajouter(p, f);
    return r;
  }();
  return LPaires;
}

void SommerMasque(const TMasqueCours& AMasque, const TypeDomaine& ASemaines, TSomme& ASomme) {
  ASomme.Ajouter(uint64_t(AMasque.Duree()));
  for (int32_t q = 0; q < AMasque.Duree(); ++q) {
    ASomme.Ajouter(AMasque.GetDomaine(q).Valeur());
    for (int32_t s = 1; s <= 52; ++s)
      if (ASemaines.Contient(s)) {
        ASomme.Ajouter(uint64_t(uint32_t(AMasque.GetNombreNecessairesHebdomadaire(s, q))) << 32 |
                       AMasque.GetNumeroCoursHebdomadaire(s, q));
      }
  }
  for (int32_t s = 1; s <= 52; ++s)
    if (ASemaines.Contient(s))
      ASomme.Ajouter(uint64_t(uint32_t(AMasque.PoidsHebdomadaires().GetValeurHebdomadaire(s))) << 32 |
                     uint32_t(AMasque.PlacesDebut().GetValeurHebdomadaire(s) << 16 |
                              AMasque.PlacesFin().GetValeurHebdomadaire(s)));
}

uint64_t SommeMasques() {
  TEcoleGenereeMoteur& e = Ecole();
  e.Cache->InvaliderCache();  // the weights in the masks depend on what the cache holds
  TMasqueCours m;
  TSomme somme;
  for (const TCoursRessource& p : Paires()) {
    m.Construire(*e.Base, TypeDateEffet(), p.Cours, 0, p.Ressource, TypeGenreRessource::Professeur, p.Genre, false,
                 e.SemainesTravaillees);
    SommerMasque(m, e.SemainesTravaillees, somme);
  }
  return somme.Valeur;
}

// One pass of GetPoids over the pairs of a class or a part.
uint64_t PasserPoids() {
  TEcoleGenereeMoteur& e = Ecole();
  TSomme somme;
  for (const TCoursRessource& p : Paires())
    if (p.Genre == TypeGenreRessource::Classe || p.Genre == TypeGenreRessource::PartieDivision)
      somme.Ajouter(uint64_t(uint32_t(e.Cache->GetPoids(p.Genre, p.Ressource, p.Cours, true))));
  return somme.Valeur;
}

// From an empty cache: a weight cached for (course, class) answers for the
// course's other resources of that class.
uint64_t SommePoids() {
  Ecole().Cache->InvaliderCache();
  return PasserPoids();
}

void RemplirChaines(TGenantsParPlace& AChaines) {
  uint32_t x = 12345;
  for (uint32_t i = 0; i < 10000; ++i) {
    x = x * 1103515245u + 12345u;
    TypeDomaine d;
    d.AjouterSemaine(int32_t(1 + (x >> 8) % 52));
    AChaines.AjouterGenant(1 + (x >> 4) % 2000, int32_t((x >> 16) % 40), d, (x & 1) != 0);
  }
}

uint64_t SommeChaines() {
  TGenantsParPlace g(40);
  RemplirChaines(g);
  TSomme somme;
  for (int32_t p = 0; p < 40; ++p)
    for (const TGenant* n = g.Tete(p); n; n = n->FGenantSuivant) {
      somme.Ajouter(n->NumeroGenant);
      somme.Ajouter(n->Domaine.Valeur() ^ (n->DomaineOuDirect.Valeur() << 1));
    }
  return somme.Valeur;
}

// The checksum of each case, by case name.
std::map<std::string, uint64_t (*)()> Cas() {
  return {{"masques", &SommeMasques}, {"poids", &SommePoids}, {"chaines", &SommeChaines}};
}

// --- Measures

void BM_MasquesCoursRessource(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  const std::vector<TCoursRessource>& paires = Paires();
  const uint64_t somme = SommeMasques();  // also grows the mask's buffers and fills the cache
  TMasqueCours m;
  for (const TCoursRessource& p : paires)
    m.Construire(*e.Base, TypeDateEffet(), p.Cours, 0, p.Ressource, TypeGenreRessource::Professeur, p.Genre, false,
                 e.SemainesTravaillees);
  uint64_t allocations = 0, masques = 0;
  for (auto _ : state) {
    for (const TCoursRessource& p : paires) {
      const uint64_t avant = AllocationsDuFil();
      m.Construire(*e.Base, TypeDateEffet(), p.Cours, 0, p.Ressource, TypeGenreRessource::Professeur, p.Genre,
                   false, e.SemainesTravaillees);
      allocations += AllocationsDuFil() - avant;
      benchmark::DoNotOptimize(m.Duree());
    }
    masques += paires.size();
  }
  state.counters["masques"] = benchmark::Counter(double(masques), benchmark::Counter::kIsRate);
  state.counters["allocations/masque"] = double(allocations) / double(masques ? masques : 1);
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_MasquesCoursRessource)->Unit(benchmark::kMillisecond);

// The mask of each course of the pairs for a normal evaluation (no resource
// replaced: the weights are memorised).
void BM_MasquesEvaluationNormale(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TMasqueCours m;
  auto construire = [&](const TCoursRessource& p) {
    m.Construire(*e.Base, TypeDateEffet(), p.Cours, 0, 0, TypeGenreRessource::Professeur,
                 TypeGenreRessource::Professeur, false, e.SemainesTravaillees);
  };
  for (const TCoursRessource& p : Paires()) construire(p);  // buffers grown, weights cached
  uint64_t allocations = 0, masques = 0;
  for (auto _ : state) {
    for (const TCoursRessource& p : Paires()) {
      const uint64_t avant = AllocationsDuFil();
      construire(p);
      allocations += AllocationsDuFil() - avant;
      benchmark::DoNotOptimize(m.Duree());
    }
    masques += Paires().size();
  }
  state.counters["masques"] = benchmark::Counter(double(masques), benchmark::Counter::kIsRate);
  state.counters["allocations/masque"] = double(allocations) / double(masques ? masques : 1);
}
BENCHMARK(BM_MasquesEvaluationNormale)->Unit(benchmark::kMillisecond);

// The same pairs walked through the course's relations alone: the floor of
// the masks' time.
void BM_BoucleRelationsCours(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TXiRelationCoursRessource* relations = e.Base->XiRelationCoursRessource();
  for (auto _ : state) {
    uint64_t total = 0;
    for (const TCoursRessource& p : Paires()) {
      TypeRelationCoursRessource cle;
      cle.NumeroCours = p.Cours;
      bool trouve = false;
      int32_t rang = relations->IndexCours()->ChercherPosition(&cle, 1, trouve);
      for (; trouve; ++rang) {
        const uint32_t n = relations->IndexCours()->NumeroDeRang(rang);
        if (!n) break;
        const TypeRelationCoursRessource& r = relations->Article(n);
        if (r.NumeroCours != p.Cours) break;
        total += r.DomaineRelation.Valeur();
      }
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_BoucleRelationsCours)->Unit(benchmark::kMillisecond);

void BM_PoidsChaud(benchmark::State& state) {
  const uint64_t somme = SommePoids();  // fills the cache
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t avant = AllocationsDuFil();
    benchmark::DoNotOptimize(PasserPoids());
    allocations += AllocationsDuFil() - avant;
  }
  state.counters["allocations/tour"] = double(allocations) / double(state.iterations());
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_PoidsChaud)->Unit(benchmark::kMillisecond);

void BM_PoidsFroid(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(SommePoids());
  }
}
BENCHMARK(BM_PoidsFroid)->Unit(benchmark::kMillisecond);

void BM_ChainesRempliesVidees(benchmark::State& state) {
  TGenantsParPlace g(40);
  RemplirChaines(g);  // the arena's blocks, kept by Vider
  g.Vider();
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t avant = AllocationsDuFil();
    RemplirChaines(g);
    g.Vider();
    allocations += AllocationsDuFil() - avant;
  }
  state.counters["allocations/tour"] = double(allocations) / double(state.iterations());
  state.SetLabel(Hexa(SommeChaines()));
}
BENCHMARK(BM_ChainesRempliesVidees);

void BM_TraceCoupee(benchmark::State& state) {
  uint64_t n = 0;
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i)
      if (TraceCalculActive(tcEvaluationInterdiction, false)) ++n;
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_TraceCoupee);

void BM_BoucleVide(benchmark::State& state) {
  uint64_t n = 0;
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(n += uint64_t(i));
}
BENCHMARK(BM_BoucleVide);

// --- Checksum modes

int Sommes() {
  std::printf("version %u\n", KVersionEcoleMoteur);
  for (const auto& [nom, f] : Cas()) std::printf("%s %s\n", NomSomme(nom).c_str(), Hexa(f()).c_str());
  return 0;
}

int Verifier(const char* AFichier) {
  std::ifstream f(AFichier);
  if (!f) {
    std::fprintf(stderr, "bench_moteur: cannot read the references %s\n", AFichier);
    return 2;
  }
  std::map<std::string, std::string> attendues;
  std::string ligne;
  while (std::getline(f, ligne)) {
    std::istringstream l(ligne);
    std::string nom, valeur;
    if (l >> nom >> valeur && nom[0] != '#') attendues[nom] = valeur;
  }
  int r = 0;
  if (attendues["version"] != std::to_string(KVersionEcoleMoteur)) {
    std::fprintf(stderr, "bench_moteur: references of school version %s, the school is version %u\n",
                 attendues["version"].c_str(), KVersionEcoleMoteur);
    r = 1;
  }
  for (const auto& [cas, fonction] : Cas()) {
    const std::string nom = NomSomme(cas), obtenue = Hexa(fonction());
    if (attendues[nom] != obtenue) {
      std::fprintf(stderr, "bench_moteur: checksum of %s is %s, the reference %s\n", nom.c_str(), obtenue.c_str(),
                   attendues[nom].empty() ? "(none)" : attendues[nom].c_str());
      r = 1;
    }
  }
  return r;
}

}  // namespace bench_moteur
}  // namespace tessaron::banc

int main(int argc, char** argv) {
  using namespace tessaron::banc::bench_moteur;
  int r = -1;
  // The size first, whatever its place; it leaves the benchmark options.
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--taille=", 9) == 0) {
      TailleChoisie() = tessaron::banc::TailleEcoleMoteur(argv[i] + 9);
      if (!TailleChoisie()) {
        std::fprintf(stderr, "bench_moteur: unknown size %s (standard, grande or petite)\n", argv[i] + 9);
        return 2;
      }
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      --i;
    }
  for (int i = 1; i < argc && r < 0; ++i) {
    if (std::strcmp(argv[i], "--sommes") == 0) r = Sommes();
    if (std::strncmp(argv[i], "--verifier=", 11) == 0) r = Verifier(argv[i] + 11);
  }
  if (r < 0) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    r = 0;
  }
  EcoleStockee().reset();
  return r;
}

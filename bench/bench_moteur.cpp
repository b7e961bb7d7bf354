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
#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <string>

#include "bench/CompteurAllocations.h"
#include "bench/EcoleGenereeMoteur.h"
#include "engine/ContexteContraintes.h"
#include "engine/Diagnostics.h"
#include "engine/DomainesPourCalcul.h"
#include "engine/Genants.h"
#include "engine/MasqueCours.h"
#include "engine/ServiceSco_RessourceCours_Direct.h"
#include "engine/UtilitaireTraceCalcul.h"
#include "engine/tests/DiagnosticsDenseEssai.h"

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

// Each pair's mask with its resource replaced (by itself): the cover test
// and the links of the resource before, for groups, parts and rooms.
void ConstruireRemplacement(TMasqueCours& AMasque, const TCoursRessource& APaire) {
  TEcoleGenereeMoteur& e = Ecole();
  AMasque.Construire(*e.Base, TypeDateEffet(), APaire.Cours, APaire.Ressource, APaire.Ressource, APaire.Genre,
                     APaire.Genre, false, e.SemainesTravaillees);
}

uint64_t SommeMasquesRemplacement() {
  Ecole().Cache->InvaliderCache();
  TMasqueCours m;
  TSomme somme;
  for (const TCoursRessource& p : Paires()) {
    ConstruireRemplacement(m, p);
    SommerMasque(m, Ecole().SemainesTravaillees, somme);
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

// --- Calculation domains, in-the-way places, half-day counts and the
// diagnostics store (their own block).

TDomainesPourCalcul& Domaines() {
  static TDomainesPourCalcul* LDomaines = [] {
    TDomainesPourCalcul* d = TDomainesPourCalcul::DeLaBase(*Ecole().Base);
    if (!d) d = CreerNonCompte<TDomainesPourCalcul>(&*Ecole().Base);
    d->MettreAJourDomaineCalculateur();
    return d;
  }();
  return *LDomaines;
}

uint64_t SommeDomaineCalculateur() {
  TypeDomaine d;
  TypeJumellesCalculateur j;
  CalculerDomaineCalculateur(*Ecole().Base, true, d, j);
  TSomme somme;
  somme.Ajouter(d.Valeur());
  for (int32_t t : j) somme.Ajouter(uint64_t(uint32_t(t)));
  return somme.Valeur;
}

// Every normal course and father.
const std::vector<uint32_t>& TousLesCours() {
  static const std::vector<uint32_t> LCours = [] {
    std::vector<uint32_t> r = Ecole().Cours;
    r.insert(r.end(), Ecole().Peres.begin(), Ecole().Peres.end());
    return r;
  }();
  return LCours;
}

uint64_t SommeDomainesEvaluation() {
  TDomainesPourCalcul& d = Domaines();
  TSomme somme;
  for (uint32_t c : TousLesCours())
    for (TypeModeAuto m : {TypeModeAuto::cModeManuel, TypeModeAuto::cModeAutomatique})
      somme.Ajouter(d.DomainePourEvaluationCours(c, Ecole().SemainesTravaillees, m).Valeur());
  return somme.Valeur;
}

// The courses whose in-the-way places and diagnostics are replayed.
constexpr size_t KCoursRejoues = 400;

// The relations of each resource: (course, relation).
struct TRelationCousine {
  uint32_t Cours;
  uint32_t Relation;
};
const std::map<std::pair<TypeGenreRessource, uint32_t>, std::vector<TRelationCousine>>& RelationsParRessource() {
  static const auto LParRessource = [] {
    std::map<std::pair<TypeGenreRessource, uint32_t>, std::vector<TRelationCousine>> r;
    TXiRelationCoursRessource* relations = Ecole().Base->XiRelationCoursRessource();
    for (uint32_t c : TousLesCours())
      for (uint32_t n : relations->ListerRelationsDuCours(c)) {
        const TypeRelationCoursRessource& rel = relations->Article(n);
        r[{rel.GenreRessource, rel.NumeroRessource}].push_back({c, n});
      }
    return r;
  }();
  return LParRessource;
}

// For each evaluated course and each of its resources, the in-the-way
// places of every cousin course of the resource; AFaire(course, genre,
// resource, week set per place of the day) for each cousin.
template <class F>
void ParcourirGenants(TContexteContraintesCours& AContexte, const F& AFaire) {
  TBaseXiSco& b = *Ecole().Base;
  const std::vector<uint32_t>& cours = TousLesCours();
  for (size_t k = 0; k < std::min(cours.size(), KCoursRejoues); ++k) {
    const uint32_t c = cours[k];
    AContexte.CoursAEvaluer.Numero = c;
    AContexte.CoursAEvaluer.Duree = b.XiCours()->Article(c).Duree;
    AContexte.OuvrirPlacesOuCousinGenant();
    for (uint32_t n : b.XiRelationCoursRessource()->ListerRelationsDuCours(c)) {
      const TypeRelationCoursRessource& r = b.XiRelationCoursRessource()->Article(n);
      AContexte.RessourceAEvaluer = {r.GenreRessource, r.NumeroRessource};
      const auto i = RelationsParRessource().find({r.GenreRessource, r.NumeroRessource});
      for (const TRelationCousine& cousine : i->second) {
        if (cousine.Cours == c) continue;
        AContexte.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
            b.XiRelationCoursRessource()->Article(cousine.Relation), cousine.Cours, false);
        AFaire(c, r.GenreRessource, r.NumeroRessource, cousine.Cours, AContexte.Genants());
      }
    }
    AContexte.FermerPlacesOuCousinGenant();
  }
}

uint64_t SommeGenants() {
  TContexteContraintesCours contexte(&*Ecole().Base, false);
  TSomme somme;
  ParcourirGenants(contexte, [&](uint32_t, TypeGenreRessource, uint32_t, uint32_t k, std::span<const TypeDomaine> g) {
    somme.Ajouter(k);
    for (const TypeDomaine& d : g) somme.Ajouter(d.Valeur());
  });
  return somme.Valeur;
}

// A forbid of a place for a resource, in the weeks of a cousin.
struct TInterdiction {
  TypeGenreRessource Genre;
  uint32_t Ressource;
  uint32_t Place;
  TypeDomaine Semaines;
};
struct TRejeu {
  uint32_t Duree;
  std::vector<TInterdiction> Interdictions;
};

// The occupancy forbids of each replayed course: each cousin's in-the-way
// place, on every day.
const std::vector<TRejeu>& Rejeux() {
  static const std::vector<TRejeu> LRejeux = [] {
    std::vector<TRejeu> r;
    TContexteContraintesCours contexte(&*Ecole().Base, false);
    const uint32_t jours = contexte.InfoBase.JoursParSemaine, ppj = contexte.InfoBase.PlacesParJour;
    uint32_t precedent = 0;
    ParcourirGenants(contexte, [&](uint32_t c, TypeGenreRessource g, uint32_t n, uint32_t,
                                   std::span<const TypeDomaine> genants) {
      if (r.empty() || c != precedent) r.push_back({contexte.CoursAEvaluer.Duree, {}});
      precedent = c;
      for (uint32_t i = 0; i < genants.size(); ++i)
        if (!genants[i].EstVide())
          for (uint32_t j = 0; j < jours; ++j) r.back().Interdictions.push_back({g, n, j * ppj + i, genants[i]});
    });
    return r;
  }();
  return LRejeux;
}

template <class S>
void Rejouer(S& AStore, TContexteContraintes& AContexte, const TRejeu& ARejeu) {
  AContexte.CoursAEvaluer.Duree = ARejeu.Duree;
  AStore.Initialiser(&AContexte);
  for (const TInterdiction& f : ARejeu.Interdictions)
    AStore.AjouterPourRessource(f.Genre, f.Ressource, f.Semaines, f.Place, DiagOccupe,
                                TypeGenreDiagnostic::DiagnoPourRessource, 0, 0, 0);
}

TContexteContraintes ContexteRejeu() {
  TypeInfoGrilleCalcul g;
  Ecole().Base->ParametresGrille()->GetInfoGrilleCalcul(g);
  return TContexteContraintes(g);
}

uint64_t SommeDiagnostics() {
  TContexteContraintes contexte = ContexteRejeu();
  TDiagnostics store(&*Ecole().Base, Ecole().SemainesTravaillees);
  TSomme somme;
  for (const TRejeu& r : Rejeux()) {
    Rejouer(store, contexte, r);
    somme.Ajouter(store.NombreEntrees());
    for (uint32_t p = 0; p < store.NombrePlaces(); ++p) {
      const TypeDiagnostics d = store.GetDiagnostics(Ecole().SemainesTravaillees, p, 0);
      uint64_t mot = 0;
      std::memcpy(&mot, d.Octets(), 8);
      somme.Ajouter(mot ^ uint64_t(p) << 56);
    }
    for (uint32_t i = TDiagnostics::KPremiereEntreeRessource; i < store.NombreEntrees(); ++i)
      somme.Ajouter(uint64_t(store.Entree(i).NumeroArticle) << 8 | uint64_t(store.Entree(i).GenreRessource));
  }
  return somme.Valeur;
}

// Every run of places of a day with a few patterns of gaps.
uint64_t PasserDJEmpietees() {
  TypeInfosDemiPension dp;
  Ecole().Base->ParametresGrille()->GetParametresDemiPension(dp);
  const uint32_t ppj = Ecole().Base->ParametresGrille()->GetPlacesParJour();
  const TypeLimitesDemiJournees limites{ppj / 2, ppj / 2 + 1};
  TSomme somme;
  for (uint32_t motif : {0u, 0x5u, 0x12u, 0xAAu}) {
    for (uint32_t decalage = 0; decalage < ppj; ++decalage)
      for (uint32_t fin = 0; decalage + fin < ppj; ++fin) {
        TypeEnsemblePlaces occupees;
        for (uint32_t p = 0; p <= fin; ++p)
          if (p == 0 || p == fin || !((motif >> p) & 1)) occupees.Inclure(int32_t(p));
        TypeDJEmpietees r;
        CalculerDJEmpietees(dp, decalage, 0, r, false, limites, occupees, fin);
        somme.Ajouter(uint64_t(r.NbPlacesMatin) | uint64_t(r.NbPlacesSoir) << 8 | uint64_t(r.NbPlacesJournee) << 16 |
                      uint64_t(r.NbPlacesJoker) << 24 | uint64_t(r.NbPlacesJokerMatin) << 32 |
                      uint64_t(r.NbPlacesJokerSoir) << 40 | uint64_t(r.NbPlacesJourneePlusTrous) << 48);
      }
  }
  return somme.Valeur;
}

std::map<std::string, uint64_t (*)()> CasDomainesEtDiagnostics() {
  return {{"domaine_calculateur", &SommeDomaineCalculateur},
          {"domaines_evaluation", &SommeDomainesEvaluation},
          {"genants", &SommeGenants},
          {"dj_empietees", &PasserDJEmpietees},
          {"diagnostics", &SommeDiagnostics}};
}

void BM_DomaineCalculateur(benchmark::State& state) {
  const uint64_t somme = SommeDomaineCalculateur();
  for (auto _ : state) {
    TypeDomaine d;
    TypeJumellesCalculateur j;
    CalculerDomaineCalculateur(*Ecole().Base, true, d, j);
    benchmark::DoNotOptimize(d);
  }
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_DomaineCalculateur)->Unit(benchmark::kMicrosecond);

void BM_DomainesEvaluation(benchmark::State& state) {
  const uint64_t somme = SommeDomainesEvaluation();
  for (auto _ : state) benchmark::DoNotOptimize(SommeDomainesEvaluation());
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_DomainesEvaluation)->Unit(benchmark::kMillisecond);

void BM_PlacesGenantes(benchmark::State& state) {
  const uint64_t somme = SommeGenants();
  TContexteContraintesCours contexte(&*Ecole().Base, false);
  uint64_t recherches = 0;
  for (auto _ : state)
    ParcourirGenants(contexte, [&](uint32_t, TypeGenreRessource, uint32_t, uint32_t, std::span<const TypeDomaine>) {
      ++recherches;
    });
  state.counters["recherches"] = benchmark::Counter(double(recherches), benchmark::Counter::kIsRate);
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_PlacesGenantes)->Unit(benchmark::kMillisecond);

void BM_DJEmpietees(benchmark::State& state) {
  const uint64_t somme = PasserDJEmpietees();
  for (auto _ : state) benchmark::DoNotOptimize(PasserDJEmpietees());
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_DJEmpietees)->Unit(benchmark::kMicrosecond);

// The forbids of every replayed course into the sparse store, Initialiser
// between courses; allocations counted once the store is warm.
void BM_DiagnosticsRejeuCreux(benchmark::State& state) {
  const uint64_t somme = SommeDiagnostics();
  TContexteContraintes contexte = ContexteRejeu();
  TDiagnostics store(&*Ecole().Base, Ecole().SemainesTravaillees);
  for (const TRejeu& r : Rejeux()) Rejouer(store, contexte, r);  // warm-up
  uint64_t allocations = 0, rejeux = 0;
  for (auto _ : state) {
    for (const TRejeu& r : Rejeux()) {
      const uint64_t avant = AllocationsDuFil();
      Rejouer(store, contexte, r);
      allocations += AllocationsDuFil() - avant;
    }
    rejeux += Rejeux().size();
  }
  state.counters["allocations/rejeu"] = double(allocations) / double(rejeux ? rejeux : 1);
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_DiagnosticsRejeuCreux)->Unit(benchmark::kMillisecond);

// The same replay into the plain store of the tests: the baseline.
void BM_DiagnosticsRejeuDense(benchmark::State& state) {
  TContexteContraintes contexte = ContexteRejeu();
  essai::TDiagnosticsDense store(&*Ecole().Base, Ecole().Base->ParametresGrille()->GetPlacesParSemaine(),
                                 Ecole().SemainesTravaillees);
  for (auto _ : state)
    for (const TRejeu& r : Rejeux()) Rejouer(store, contexte, r);
}
BENCHMARK(BM_DiagnosticsRejeuDense)->Unit(benchmark::kMillisecond);

// The checksum of each case, by case name.
std::map<std::string, uint64_t (*)()> Cas() {
  std::map<std::string, uint64_t (*)()> r = {
      {"masques", &SommeMasques}, {"poids", &SommePoids}, {"chaines", &SommeChaines},
      {"masques_remplacement", &SommeMasquesRemplacement}};
  r.merge(CasDomainesEtDiagnostics());
  return r;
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

// The masks with the resource replaced, warm: no allocation either.
void BM_MasquesRessourceRemplacee(benchmark::State& state) {
  const uint64_t somme = SommeMasquesRemplacement();  // buffers grown, subjects and linked parts kept
  TMasqueCours m;
  for (const TCoursRessource& p : Paires()) ConstruireRemplacement(m, p);
  uint64_t allocations = 0, masques = 0;
  for (auto _ : state) {
    for (const TCoursRessource& p : Paires()) {
      const uint64_t avant = AllocationsDuFil();
      ConstruireRemplacement(m, p);
      allocations += AllocationsDuFil() - avant;
      benchmark::DoNotOptimize(m.Duree());
    }
    masques += Paires().size();
  }
  state.counters["masques"] = benchmark::Counter(double(masques), benchmark::Counter::kIsRate);
  state.counters["allocations/masque"] = double(allocations) / double(masques ? masques : 1);
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_MasquesRessourceRemplacee)->Unit(benchmark::kMillisecond);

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

// bench_moteur: the constraint engine's benchmarks on its generated school
// (EcoleGenereeMoteur.h). Each case that computes something also gives an
// FNV-1a checksum of its results (in its label); bench/references/
// bench_moteur.txt keeps them, checked exactly while the times only inform:
//
//   bench_moteur [benchmark options]      the measures
//   bench_moteur --sommes                 prints "case checksum" lines
//   bench_moteur --verifier=FILE          compares with FILE; status 1 and one
//                                         line per difference when they differ
//   bench_moteur --constats               lists the findings of the violation
//                                         tables' check after a rebuild
//   --cas=NAME,NAME...                    with --sommes or --verifier: only
//                                         those cases
//   --taille=standard|grande|petite       the school's size (standard when
//                                         omitted); the checksums of a size
//                                         other than standard are named
//                                         "size.case" ("petite.masques")
//
// Build it optimised (Release, no fast-math).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>

#include "bench/BancMoteur.h"
#include "bench/BancMoteurViolations.h"
#include "bench/BaseServicesBanc.h"
#include "bench/CompteurAllocations.h"
#include "bench/EcoleGenereeMoteur.h"
#include "bench/ServicesSubstitutsBanc.h"
#include "database/PublisherBaseXi.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/ImplServiceSco_ParametresCalculateur.h"
#include "school/base/ServicesAssociation.h"
#include "school/courses/ImplServiceSco_Violation.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/courses/tests/FractionnementEssai.h"
#include "school/courses/tests/PermutationsEssai.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/engine/Assouplissements.h"
#include "school/engine/CachesCalculSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContrainteDemiPension.h"
#include "school/engine/Contraintes.h"
#include "school/engine/ContraintesCours.h"
#include "school/engine/ContraintesDemiJournees.h"
#include "school/engine/CoursPermutables.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/EvaluationRessource.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/engine/FractionnementCours.h"
#include "school/engine/Genants.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/engine/RelationsCousines.h"
#include "school/engine/Rencontres.h"
#include "school/engine/RequetesViolations.h"
#include "school/engine/ServiceSco_RessourceCours_Direct.h"
#include "school/engine/ServicesJeuDeContraintes.h"
#include "school/engine/TableauIndices.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursAssoupliesGestion.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/ValeursPlacesAssouplies.h"
#include "school/engine/ViolationsPotentielles.h"
#include "school/engine/tests/DemiJourneesLitteralesEssai.h"
#include "school/engine/tests/DiagnosticsDenseEssai.h"
#include "school/engine/tests/ValeursPlacesLitteralesEssai.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/queries/people/RequetesContraintes.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron::banc {
namespace bench_moteur {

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
  if (!EcoleStockee()) {
    EcoleStockee() = std::make_unique<TEcoleGenereeMoteur>(TailleChoisie()->Taille);
    // The calculator domains, as the calculation caches install them (the
    // base frees them): the evaluation reads them, so without them here a
    // case's checksum would depend on whether an earlier case had made them
    // (--cas=...).
    CreerNonCompte<TDomainesPourCalcul>(&*EcoleStockee()->Base)->MettreAJourDomaineCalculateur();
  }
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
      ASomme.Ajouter(uint64_t(uint32_t(AMasque.PoidsHebdomadaires().GetValeurHebdomadaire(s)))
                         << 32 |
                     uint32_t(AMasque.PlacesDebut().GetValeurHebdomadaire(s) << 16 |
                              AMasque.PlacesFin().GetValeurHebdomadaire(s)));
}

uint64_t SommeMasques() {
  TEcoleGenereeMoteur& e = Ecole();
  e.Cache->InvaliderCache();  // the weights in the masks depend on what the cache holds
  TMasqueCours m;
  TSomme somme;
  for (const TCoursRessource& p : Paires()) {
    m.Construire(*e.Base, TypeDateEffet(), p.Cours, 0, p.Ressource, TypeGenreRessource::Professeur,
                 p.Genre, false, e.SemainesTravaillees);
    SommerMasque(m, e.SemainesTravaillees, somme);
  }
  return somme.Valeur;
}

// Each pair's mask with its resource replaced (by itself): the cover test
// and the links of the resource before, for groups, parts and rooms.
void ConstruireRemplacement(TMasqueCours& AMasque, const TCoursRessource& APaire) {
  TEcoleGenereeMoteur& e = Ecole();
  AMasque.Construire(*e.Base, TypeDateEffet(), APaire.Cours, APaire.Ressource, APaire.Ressource,
                     APaire.Genre, APaire.Genre, false, e.SemainesTravaillees);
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
const std::map<std::pair<TypeGenreRessource, uint32_t>, std::vector<TRelationCousine>>&
RelationsParRessource() {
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
  ParcourirGenants(contexte, [&](uint32_t, TypeGenreRessource, uint32_t, uint32_t k,
                                 std::span<const TypeDomaine> g) {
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
          for (uint32_t j = 0; j < jours; ++j)
            r.back().Interdictions.push_back({g, n, j * ppj + i, genants[i]});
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
      somme.Ajouter(uint64_t(store.Entree(i).NumeroArticle) << 8 |
                    uint64_t(store.Entree(i).GenreRessource));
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
        somme.Ajouter(uint64_t(r.NbPlacesMatin) | uint64_t(r.NbPlacesSoir) << 8 |
                      uint64_t(r.NbPlacesJournee) << 16 | uint64_t(r.NbPlacesJoker) << 24 |
                      uint64_t(r.NbPlacesJokerMatin) << 32 | uint64_t(r.NbPlacesJokerSoir) << 40 |
                      uint64_t(r.NbPlacesJourneePlusTrous) << 48);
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
    ParcourirGenants(contexte, [&](uint32_t, TypeGenreRessource, uint32_t, uint32_t,
                                   std::span<const TypeDomaine>) { ++recherches; });
  state.counters["recherches"] =
      benchmark::Counter(double(recherches), benchmark::Counter::kIsRate);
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
  essai::TDiagnosticsDense store(&*Ecole().Base,
                                 Ecole().Base->ParametresGrille()->GetPlacesParSemaine(),
                                 Ecole().SemainesTravaillees);
  for (auto _ : state)
    for (const TRejeu& r : Rejeux()) Rejouer(store, contexte, r);
}
BENCHMARK(BM_DiagnosticsRejeuDense)->Unit(benchmark::kMillisecond);

// --- Place values and intermediate values (their own block): the
// non-simultaneity forbids of each evaluated course (each placed cousin of
// each of its resources, over the cousin's span) and the decrements of a
// maximum-hours margin per day, replayed into one TValeursPlaces, beside the
// literal implementation of the tests.

// The courses whose forbids are replayed.
constexpr size_t KCoursValeurs = 200;
// The margin of hours per day of a resource.
constexpr int32_t KMargeJour = 4;

struct TOccupationCousin {
  uint32_t Cousin;
  uint32_t Debut, Fin;  // the cousin's span, within its day
  uint32_t Duree;
  TypeDomaine Semaines;
};
struct TRejeuRessource {
  TypeGenreRessource Genre;
  uint32_t Ressource;
  std::vector<TOccupationCousin> Cousins;
};
struct TRejeuValeurs {
  uint32_t Duree;
  std::vector<TRejeuRessource> Ressources;
};

const std::vector<TRejeuValeurs>& RejeuxValeurs() {
  static const std::vector<TRejeuValeurs> LRejeux = [] {
    std::vector<TRejeuValeurs> r;
    TBaseXiSco& b = *Ecole().Base;
    const uint32_t ppj = b.ParametresGrille()->GetPlacesParJour();
    const std::vector<uint32_t>& cours = TousLesCours();
    for (size_t k = 0; k < std::min(cours.size(), KCoursValeurs); ++k) {
      const uint32_t c = cours[k];
      TRejeuValeurs rejeu{b.XiCours()->Article(c).Duree, {}};
      for (uint32_t n : b.XiRelationCoursRessource()->ListerRelationsDuCours(c)) {
        const TypeRelationCoursRessource& rel = b.XiRelationCoursRessource()->Article(n);
        TRejeuRessource res{rel.GenreRessource, rel.NumeroRessource, {}};
        for (const TRelationCousine& cousine :
             RelationsParRessource().at({rel.GenreRessource, rel.NumeroRessource})) {
          const TypeCours& k2 = b.XiCours()->Article(cousine.Cours);
          if (cousine.Cours == c ||
              (k2.Etat != TypeEtatCours::Pose && k2.Etat != TypeEtatCours::Impose))
            continue;
          const TypeDomaine semaines = k2.DomaineCours * Ecole().SemainesTravaillees;
          if (semaines.EstVide() || k2.Duree == 0) continue;
          const uint32_t debut = b.XiCours()->PlaceReelle(k2);
          // Some sons of the generated school stand past the grid (their
          // father's place plus their own): no span there.
          if (debut >= ppj * b.ParametresGrille()->GetJoursParSemaine()) continue;
          const uint32_t fin = std::min(debut + k2.Duree - 1, ppj * (debut / ppj) + ppj - 1);
          res.Cousins.push_back({cousine.Cours, debut, fin, k2.Duree, semaines});
        }
        rejeu.Ressources.push_back(std::move(res));
      }
      r.push_back(std::move(rejeu));
    }
    return r;
  }();
  return LRejeux;
}

// One course into the place values: per resource, the margin loaded, then
// each cousin forbids its span and takes its hours from its day.
void RejouerValeurs(TValeursPlaces& AVP, TContexteContraintes& AContexte, TDiagnostics* AStore,
                    const TRejeuValeurs& ARejeu) {
  const TypeDomaine& semaines = Ecole().SemainesTravaillees;
  const uint32_t ppj = AContexte.InfoBase.PlacesParJour;
  AContexte.CoursAEvaluer.Duree = ARejeu.Duree;
  AVP.Initialiser(&AContexte, AStore, nullptr, semaines, false);
  TBailValeursIntermediaires vi(AVP);
  for (const TRejeuRessource& r : ARejeu.Ressources) {
    AContexte.RessourceAEvaluer = {r.Genre, r.Ressource};
    vi->InitialiserValeurs(KMargeJour, semaines);
    for (const TOccupationCousin& k : r.Cousins) {
      AVP.Interdire(k.Semaines, k.Debut, k.Fin, ARejeu.Duree, nullptr, nullptr, DiagOccupe,
                    TypeGenreDiagnostic::DiagnoPourRessource, true, TGenants::CreateSolo(k.Cousin));
      const uint32_t jour = ppj * (k.Debut / ppj);
      vi->DecrementerVal(k.Semaines, jour, jour + ppj - 1, ARejeu.Duree, nullptr, int32_t(k.Duree),
                         nullptr, DiagMaximumHoraireRessourceJourneeAB,
                         TypeGenreDiagnostic::DiagnoPourRessource, true);
    }
  }
}

void RejouerValeursLitterales(essai::TValeursPlacesLitterales& AVP, TContexteContraintes& AContexte,
                              TDiagnostics* AStore, const TRejeuValeurs& ARejeu) {
  const TypeDomaine& semaines = Ecole().SemainesTravaillees;
  const uint32_t ppj = AContexte.InfoBase.PlacesParJour;
  AContexte.CoursAEvaluer.Duree = ARejeu.Duree;
  AVP.Initialiser(&AContexte, AStore, semaines, false);
  essai::TValeursIntermediairesLitterales vi(AVP);
  for (const TRejeuRessource& r : ARejeu.Ressources) {
    AContexte.RessourceAEvaluer = {r.Genre, r.Ressource};
    vi.InitialiserValeurs(KMargeJour, semaines);
    for (const TOccupationCousin& k : r.Cousins) {
      AVP.Interdire(k.Semaines, k.Debut, k.Fin, ARejeu.Duree, nullptr, nullptr, DiagOccupe,
                    TypeGenreDiagnostic::DiagnoPourRessource, true, TGenants::CreateSolo(k.Cousin));
      const uint32_t jour = ppj * (k.Debut / ppj);
      vi.DecrementerVal(k.Semaines, jour, jour + ppj - 1, ARejeu.Duree, nullptr, int32_t(k.Duree),
                        nullptr, DiagMaximumHoraireRessourceJourneeAB,
                        TypeGenreDiagnostic::DiagnoPourRessource, true);
    }
  }
}

// Per replayed course: every place's impossible and suspect weeks and
// causes, its in-the-way courses, and the store's course entries.
uint64_t SommeValeursPlaces() {
  TContexteContraintes contexte = ContexteRejeu();
  TValeursPlaces vp(contexte.InfoBase);
  TDiagnostics store(&*Ecole().Base, Ecole().SemainesTravaillees);
  TSomme somme;
  for (const TRejeuValeurs& r : RejeuxValeurs()) {
    RejouerValeurs(vp, contexte, &store, r);
    for (uint32_t p = 0; p < uint32_t(vp.NombrePlaces()); ++p) {
      somme.Ajouter(vp.DomaineImpossible(p).Valeur());
      somme.Ajouter(vp.DomaineSuspect(p).Valeur());
      for (int32_t w = 1; w <= 52; ++w) {
        const TypeDiagnostics d = vp.DiagnosticsSemaine(p, w);
        uint64_t mot = 0;
        std::memcpy(&mot, d.Octets(), 8);
        if (mot) somme.Ajouter(mot ^ uint64_t(w) << 56);
      }
      for (const TGenant* g = vp.GenantsParPlace().Tete(int32_t(p)); g; g = g->FGenantSuivant)
        somme.Ajouter(uint64_t(g->NumeroGenant) << 32 ^ g->Domaine.Valeur());
      for (uint32_t e = 0; e < 3; ++e) {
        const TypeDiagnostics d = store.GetDiagnostics(Ecole().SemainesTravaillees, p, e);
        uint64_t mot = 0;
        std::memcpy(&mot, d.Octets(), 8);
        somme.Ajouter(mot);
      }
    }
  }
  return somme.Valeur;
}

// The intermediate values after each course's last resource, every value.
uint64_t SommeValeursIntermediaires() {
  TContexteContraintes contexte = ContexteRejeu();
  TValeursPlaces vp(contexte.InfoBase);
  TSomme somme;
  for (const TRejeuValeurs& r : RejeuxValeurs()) {
    RejouerValeurs(vp, contexte, nullptr, r);
    TBailValeursIntermediaires vi(vp);  // the instance just given back, with its values
    for (uint32_t p = 0; p < uint32_t(vp.NombrePlaces()); ++p)
      for (int32_t w = 1; w <= 52; ++w)
        somme.Ajouter(uint64_t(uint32_t(vi->GetValeur(w, p))) ^ uint64_t(p) << 40);
  }
  return somme.Valeur;
}

std::map<std::string, uint64_t (*)()> CasValeursPlaces() {
  return {{"valeurs_places", &SommeValeursPlaces},
          {"valeurs_intermediaires", &SommeValeursIntermediaires}};
}

// The replay into the structures, diagnostics off (0) or on (1); allocations
// counted once warm.
void BM_ValeursPlacesRejeu(benchmark::State& state) {
  TContexteContraintes contexte = ContexteRejeu();
  TValeursPlaces vp(contexte.InfoBase);
  TDiagnostics store(&*Ecole().Base, Ecole().SemainesTravaillees);
  TDiagnostics* s = state.range(0) ? &store : nullptr;
  for (const TRejeuValeurs& r : RejeuxValeurs()) RejouerValeurs(vp, contexte, s, r);  // warm-up
  uint64_t allocations = 0, rejeux = 0, operations = 0;
  for (auto _ : state) {
    for (const TRejeuValeurs& r : RejeuxValeurs()) {
      const uint64_t avant = AllocationsDuFil();
      RejouerValeurs(vp, contexte, s, r);
      allocations += AllocationsDuFil() - avant;
      for (const TRejeuRessource& x : r.Ressources) operations += 2 * x.Cousins.size();
    }
    rejeux += RejeuxValeurs().size();
  }
  state.counters["allocations/rejeu"] = double(allocations) / double(rejeux ? rejeux : 1);
  state.counters["operations"] =
      benchmark::Counter(double(operations), benchmark::Counter::kIsRate);
  state.SetLabel(Hexa(state.range(0) ? SommeValeursPlaces() : SommeValeursIntermediaires()));
}
BENCHMARK(BM_ValeursPlacesRejeu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same replay into the literal implementation: the baseline.
void BM_ValeursPlacesRejeuLitteral(benchmark::State& state) {
  TContexteContraintes contexte = ContexteRejeu();
  essai::TValeursPlacesLitterales vp(contexte.InfoBase);
  TDiagnostics store(&*Ecole().Base, Ecole().SemainesTravaillees);
  TDiagnostics* s = state.range(0) ? &store : nullptr;
  for (auto _ : state)
    for (const TRejeuValeurs& r : RejeuxValeurs()) RejouerValeursLitterales(vp, contexte, s, r);
}
BENCHMARK(BM_ValeursPlacesRejeuLitteral)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// --- Resource scoring and father courses

// The teachers and classes of the first 200 courses, each with its course.
const std::vector<TCoursRessource>& PairesScorees() {
  static const std::vector<TCoursRessource> LPaires = [] {
    std::vector<TCoursRessource> r;
    std::map<uint32_t, int> cours;
    for (const TCoursRessource& p : Paires()) {
      if (p.Genre != TypeGenreRessource::Professeur && p.Genre != TypeGenreRessource::Classe)
        continue;
      if (!cours.count(p.Cours) && cours.size() == 200) continue;
      cours[p.Cours] = 1;
      r.push_back(p);
    }
    return r;
  }();
  return LPaires;
}

// Every place of every working week for each pair, through one evaluator
// switched from resource to resource; AFaire gets each score.
template <class F>
void Scorer(TEvaluationRessource& AEvaluateur, TMasqueCours& AMasque, const F& AFaire) {
  TEcoleGenereeMoteur& e = Ecole();
  const uint32_t places = e.Base->ParametresGrille()->GetPlacesParSemaine();
  for (const TCoursRessource& p : PairesScorees()) {
    AMasque.Construire(*e.Base, TypeDateEffet(), p.Cours, 0, 0, TypeGenreRessource::Professeur,
                       TypeGenreRessource::Professeur, false, e.SemainesTravaillees);
    AEvaluateur.ReInitialiser(p.Genre, p.Ressource);
    AEvaluateur.AjouterOccupationDesCoursCousins();
    for (int32_t s = 1; s <= 52; ++s)
      if (e.SemainesTravaillees.Contient(s))
        for (uint32_t q = 0; q < places; ++q)
          AFaire(AEvaluateur.EvaluerPlace(p.Cours, s, q, &AMasque, s));
  }
}

TEvaluationRessource Evaluateur() {
  TEcoleGenereeMoteur& e = Ecole();
  return TEvaluationRessource(&*e.Base, e.Base->ParametresGrille()->GetPlacesParSemaine(),
                              e.SemainesTravaillees, TypeGenreRessource::Professeur, 0, false, 3);
}

uint64_t SommeScores() {
  TEvaluationRessource ev = Evaluateur();
  TMasqueCours m;
  TSomme somme;
  Scorer(ev, m, [&](int32_t v) { somme.Ajouter(uint64_t(uint32_t(v))); });
  return somme.Valeur;
}

// Every father and part flag after one bracket over the working weeks.
uint64_t SommeHomogeneite() {
  TEcoleGenereeMoteur& e = Ecole();
  TypeOptionsNebrix o = OptionsNebrix();
  o.evaluateur.optimiser_cousins_peres_homogenes = true;
  TOptionsNebrixTemporaires options(o);
  TOptimisationsCoursPeres opt(&*e.Base);
  TParentheseCoursPeres parenthese(&opt, 0, e.SemainesTravaillees);
  TSomme somme;
  for (uint32_t p : e.Peres) {
    TypeHomogeneiteCours h = opt.Homogeneite(p);
    uint64_t bits = 0;
    for (TypeHomogeneCours x : {hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite, hHomogene})
      if (h.Contient(x)) bits |= uint64_t(1) << x;
    somme.Ajouter(uint64_t(p) << 8 | bits);
  }
  for (uint32_t n : e.Base->XiPartieDeClasse()->GetNumerosArticles())
    somme.Ajouter(uint64_t(n) << 8 | opt.Fantomitude(n));
  return somme.Valeur;
}

std::map<std::string, uint64_t (*)()> CasScoresEtPeres() {
  return {{"scores", &SommeScores}, {"homogeneite", &SommeHomogeneite}};
}

void BM_EvaluerPlace(benchmark::State& state) {
  TEvaluationRessource ev = Evaluateur();
  TMasqueCours m;
  const uint64_t somme = SommeScores();
  uint64_t places = 0, allocations = 0;
  const auto compter = [&](int32_t v) {
    benchmark::DoNotOptimize(v);
    ++places;
  };
  Scorer(ev, m, compter);  // buffers grown
  places = 0;
  for (auto _ : state) {
    // Only the scoring is counted: the occupation's query of cousins allocates.
    TEcoleGenereeMoteur& e = Ecole();
    const uint32_t n = e.Base->ParametresGrille()->GetPlacesParSemaine();
    for (const TCoursRessource& p : PairesScorees()) {
      state.PauseTiming();
      m.Construire(*e.Base, TypeDateEffet(), p.Cours, 0, 0, TypeGenreRessource::Professeur,
                   TypeGenreRessource::Professeur, false, e.SemainesTravaillees);
      ev.ReInitialiser(p.Genre, p.Ressource);
      ev.AjouterOccupationDesCoursCousins();
      state.ResumeTiming();
      const uint64_t avant = AllocationsDuFil();
      for (int32_t s = 1; s <= 52; ++s)
        if (e.SemainesTravaillees.Contient(s))
          for (uint32_t q = 0; q < n; ++q) compter(ev.EvaluerPlace(p.Cours, s, q, &m, s));
      allocations += AllocationsDuFil() - avant;
    }
  }
  state.counters["places"] = benchmark::Counter(double(places), benchmark::Counter::kIsRate);
  state.counters["allocations"] = double(allocations);
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_EvaluerPlace)->Unit(benchmark::kMillisecond)->Iterations(3);

// The evaluator's creation with the odd-course percentage cached, then
// recomputed every time (the baseline).
void BM_CreerEvaluateurCache(benchmark::State& state) {
  benchmark::DoNotOptimize(
      Evaluateur().SansOptionCoursImpairs());  // the school built, the percentage cached
  for (auto _ : state) benchmark::DoNotOptimize(Evaluateur().SansOptionCoursImpairs());
}
BENCHMARK(BM_CreerEvaluateurCache)->Unit(benchmark::kMicrosecond);

void BM_CreerEvaluateurSansCache(benchmark::State& state) {
  Ecole();
  for (auto _ : state) {
    InvaliderPourcentageCoursImpairs();
    benchmark::DoNotOptimize(Evaluateur().SansOptionCoursImpairs());
  }
}
BENCHMARK(BM_CreerEvaluateurSansCache)->Unit(benchmark::kMicrosecond);

void BM_FixerOptimisationsCoursPeres(benchmark::State& state) {
  const uint64_t somme = SommeHomogeneite();
  TEcoleGenereeMoteur& e = Ecole();
  TypeOptionsNebrix o = OptionsNebrix();
  o.evaluateur.optimiser_cousins_peres_homogenes = true;
  TOptionsNebrixTemporaires options(o);
  TOptimisationsCoursPeres opt(&*e.Base);
  for (auto _ : state) TParentheseCoursPeres parenthese(&opt, 0, e.SemainesTravaillees);
  state.counters["peres"] = double(e.Peres.size());
  state.counters["homogenes"] = double(CompteursCoursPeres().Homogenes);
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_FixerOptimisationsCoursPeres)->Unit(benchmark::kMillisecond);

// --- Constraint frame and cousin walk (their own block): the cousins of
// every resource of every course, walked by a set's cousin level of
// KContraintesCousins constraints that each ask, per cousin, the weeks the
// evaluated resource shares with it (DomaineLienStdRcr), with the context's
// memo and without it; and the frame alone, which allocates nothing.

constexpr int KContraintesCousins = 15;

// The cousin relations of each pair (Paires()), the pair's own course left
// out: the normal courses of the resource and of its linked resources.
const std::vector<std::vector<TypeCardinalDomaine>>& CousinsDesPaires() {
  static const std::vector<std::vector<TypeCardinalDomaine>> LCousins = [] {
    std::vector<std::vector<TypeCardinalDomaine>> r;
    TEcoleGenereeMoteur& e = Ecole();
    std::vector<TypeCardinalDomaine> trouves;
    for (const TCoursRessource& p : Paires()) {
      RechercherRelationsCousines(
          *e.Base, TypeDateEffet(), p.Genre, trouves, false, e.SemainesTravaillees,
          TypeStatutsCours{TypeStatutCours::EnseignementNormal}, p.Ressource);
      r.emplace_back();
      for (const TypeCardinalDomaine& x : trouves)
        if (e.Base->XiRelationCoursRessource()->GetNumeroCours(x.Numero) != p.Cours)
          r.back().push_back(x);
    }
    return r;
  }();
  return LCousins;
}

const std::vector<std::vector<uint32_t>>& NumerosCousinsDesPaires() {
  static const std::vector<std::vector<uint32_t>> LNumeros = [] {
    std::vector<std::vector<uint32_t>> r;
    for (const std::vector<TypeCardinalDomaine>& c : CousinsDesPaires()) {
      r.emplace_back();
      for (const TypeCardinalDomaine& x : c) r.back().push_back(x.Numero);
    }
    return r;
  }();
  return LNumeros;
}

// A cousin constraint as the course set's are: the cousin's weeks shared
// with the evaluated resource on its day (ALien), or the cousin's weeks
// alone, folded into a sum.
class TContrainteCousinBanc : public TContrainteIndirecteCours {
 public:
  TContrainteCousinBanc(TBaseXiSco* ABase, bool ALien, uint64_t* ASomme)
      : TContrainteIndirecteCours(ABase, {}, DiagAucun, nullptr), FLien(ALien), FSomme(ASomme) {}
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
    const TypeDomaine d =
        FLien ? ContexteCours()->DomaineLienStdRcrMemeJour(RelationCourante(), ADomaine) : ADomaine;
    *FSomme = (*FSomme ^ (d.Valeur() + CoursCourant().Ident)) * 0x100000001b3ull;
  }

 private:
  bool FLien;
  uint64_t* FSomme;
};

// A course set whose cousin level holds KContraintesCousins such
// constraints, and the place values it writes to.
struct TJeuCousinsBanc {
  TJeuCousinsBanc(bool ALien, bool AMemo) {
    TEcoleGenereeMoteur& e = Ecole();
    auto c = std::make_unique<TContexteContraintesCours>(&*e.Base, false);
    Contexte = c.get();
    Contexte->AutoriserMemoLienStdRcr(AMemo);
    Contexte->CoursAEvaluer.Duree = 1;
    Jeu = std::make_unique<TJeuDeContraintes>(&*e.Base, TypeDiagnostics{}, std::move(c));
    for (int i = 0; i < KContraintesCousins; ++i)
      Jeu->AjouterContrainte(ncContrainteDeCousin,
                             std::make_unique<TContrainteCousinBanc>(&*e.Base, ALien, &Somme));
    VP = std::make_unique<TValeursPlaces>(Contexte->InfoBase);
    VP->Initialiser(Contexte, nullptr, nullptr, e.SemainesTravaillees, false);
  }
  // The pass of pair AIndice over its cousins.
  void Passer(size_t AIndice) {
    const TCoursRessource& p = Paires()[AIndice];
    Contexte->CoursAEvaluer.Numero = p.Cours;
    Contexte->RessourceAEvaluer = {p.Genre, p.Ressource};
    Jeu->AppliquerContraintesRessourceEtCousins(*VP, Ecole().SemainesTravaillees,
                                                NumerosCousinsDesPaires()[AIndice]);
  }
  void PasserTout() {
    for (size_t i = 0; i < Paires().size(); ++i) Passer(i);
  }

  uint64_t Somme = 0xcbf29ce484222325ull;
  TContexteContraintesCours* Contexte = nullptr;
  std::unique_ptr<TJeuDeContraintes> Jeu;
  std::unique_ptr<TValeursPlaces> VP;
};

// The cousin lists, then the walk's sum with the memo, which must be the
// walk's without it.
uint64_t SommeCousins() {
  TSomme somme;
  for (const std::vector<TypeCardinalDomaine>& c : CousinsDesPaires()) {
    somme.Ajouter(c.size());
    for (const TypeCardinalDomaine& x : c)
      somme.Ajouter(uint64_t(x.Numero) << 53 ^ x.Domaine.Valeur());
  }
  TJeuCousinsBanc avec(true, true), sans(true, false);
  avec.PasserTout();
  sans.PasserTout();
  if (avec.Somme != sans.Somme) {
    std::fprintf(
        stderr, "bench_moteur: the cousin walk differs with the memo (%016llx, %016llx without)\n",
        static_cast<unsigned long long>(avec.Somme), static_cast<unsigned long long>(sans.Somme));
    std::abort();
  }
  somme.Ajouter(avec.Somme);
  return somme.Valeur;
}

std::map<std::string, uint64_t (*)()> CasCousins() {
  return {{"cousins", &SommeCousins}};
}

void BM_RechercheCousins(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  std::vector<TypeCardinalDomaine> trouves;
  uint64_t relations = 0;
  for (auto _ : state)
    for (const TCoursRessource& p : Paires()) {
      RechercherRelationsCousines(
          *e.Base, TypeDateEffet(), p.Genre, trouves, false, e.SemainesTravaillees,
          TypeStatutsCours{TypeStatutCours::EnseignementNormal}, p.Ressource);
      relations += trouves.size();
    }
  state.counters["paires"] = double(Paires().size());
  state.counters["relations/paire"] =
      double(relations) / double(Paires().size() * state.iterations());
}
BENCHMARK(BM_RechercheCousins)->Unit(benchmark::kMillisecond);

// Arg 0: without the memo, 1: with it. The questions and the share of them
// the memo answered; allocations per pass (those of the query on a miss).
void BM_MarcheCousinsLien(benchmark::State& state) {
  const bool memo = state.range(0) != 0;
  TJeuCousinsBanc banc(true, memo);
  banc.PasserTout();  // the memo made, the buffers grown
  const uint64_t questions0 = memo ? banc.Contexte->MemoLienStdRcr()->Questions() : 0;
  const uint64_t trouves0 = memo ? banc.Contexte->MemoLienStdRcr()->Trouves() : 0;
  uint64_t allocations = 0, passes = 0;
  for (auto _ : state) {
    const uint64_t avant = AllocationsDuFil();
    banc.PasserTout();
    allocations += AllocationsDuFil() - avant;
    passes += Paires().size();
  }
  if (memo) {
    const double q = double(banc.Contexte->MemoLienStdRcr()->Questions() - questions0);
    const double t = double(banc.Contexte->MemoLienStdRcr()->Trouves() - trouves0);
    state.counters["questions"] = q;
    state.counters["trouves%"] = q > 0 ? 100.0 * t / q : 0.0;
  }
  state.counters["allocations/passe"] = double(allocations) / double(passes ? passes : 1);
  benchmark::DoNotOptimize(banc.Somme);
}
BENCHMARK(BM_MarcheCousinsLien)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// The frame alone: current records, in-the-way entry, violable side,
// intermediate values and day tables; no allocation once warm.
void BM_MarcheCousinsCadre(benchmark::State& state) {
  TJeuCousinsBanc banc(false, true);
  banc.PasserTout();
  uint64_t allocations = 0, cousins = 0;
  for (auto _ : state) {
    const uint64_t avant = AllocationsDuFil();
    banc.PasserTout();
    allocations += AllocationsDuFil() - avant;
  }
  for (const std::vector<uint32_t>& c : NumerosCousinsDesPaires()) cousins += c.size();
  state.counters["cousins"] = double(cousins * KContraintesCousins);
  state.counters["allocations"] = double(allocations);
  benchmark::DoNotOptimize(banc.Somme);
}
BENCHMARK(BM_MarcheCousinsCadre)->Unit(benchmark::kMillisecond);

// --- Overlap analysis (its own block): the courses in the way of 100
// courses spread over the school, each at the 50 places of the week, over
// the year (annual mode) and over one week (one-week mode), beside the
// conflict query that gives the analysis its candidates (the baseline: its
// ratio to the search); the free-place test; the free occurrences of the
// sons' groups of rooms. The school's groups of rooms hold two courses at
// once while these run (restored after), so that occurrences are counted.

constexpr size_t KCoursSuperposition = 100;
constexpr uint32_t KPlacesSuperposition = 50;

// The groups of rooms of the school holding two courses, for the life of
// the object.
class TGroupesDeDeux {
 public:
  TGroupesDeDeux() { Fixer(2); }
  ~TGroupesDeDeux() { Fixer(1); }
  TGroupesDeDeux(const TGroupesDeDeux&) = delete;
  TGroupesDeDeux& operator=(const TGroupesDeDeux&) = delete;

 private:
  static void Fixer(int32_t AOccurrences) {
    TXiSalle* salles = Ecole().Base->XiSalle();
    for (uint32_t g : Ecole().GroupesDeSalles) {
      TypeSalle r = salles->Article(g);
      r.NombreDOccurences = AOccurrences;
      salles->Modifier(g, r);
    }
  }
};

const std::vector<uint32_t>& CoursSuperposition() {
  static const std::vector<uint32_t> LCours = [] {
    std::vector<uint32_t> r;
    const std::vector<uint32_t>& tous = TousLesCours();
    for (size_t k = 0; k < KCoursSuperposition && k < tous.size(); ++k)
      r.push_back(tous[k * tous.size() / KCoursSuperposition]);
    return r;
  }();
  return LCours;
}

uint32_t PlacesSuperposition() {
  return std::min(KPlacesSuperposition, Ecole().Base->ParametresGrille()->GetPlacesParSemaine());
}

// Arg 0: the year, 1: the first worked week.
TypeDomaine SemainesSuperposition(bool ASemaine) {
  const TypeDomaine& a = Ecole().SemainesTravaillees;
  if (!ASemaine) return a;
  TypeDomaine d;
  d.AjouterSemaine(int32_t(a.PremiereSemaine()));
  return d;
}
TypeModeAnalyseSuperposition ModeSuperposition(bool ASemaine) {
  return ASemaine ? cAnalyseKivSemaine : cAnalyseNormauxKivAnnuel;
}

// Each course at each place: AFaire(course, emplacement).
template <class F>
void ParcourirSuperpositions(bool ASemaine, const F& AFaire) {
  const TypeDomaine d = SemainesSuperposition(ASemaine);
  const uint32_t places = PlacesSuperposition();
  for (uint32_t c : CoursSuperposition()) {
    const TypeCours& x = Ecole().Base->XiCours()->Article(c);
    for (uint32_t p = 0; p < places; ++p) AFaire(c, PlaceEtDuree(p, x.Duree, x.Periode, d));
  }
}

void SommerObstacles(const TypeObstaclesSuperposition& AObstacles, TSomme& ASomme) {
  uint64_t bits = 0;
  for (int v = 0; v <= 17; ++v)
    if (AObstacles.Contient(TypeObstacleSuperposition(v))) bits |= uint64_t(1) << v;
  ASomme.Ajouter(bits);
}

// (son, group) for each son holding a group of rooms.
const std::vector<std::pair<uint32_t, uint32_t>>& FilsEtGroupes() {
  static const std::vector<std::pair<uint32_t, uint32_t>> LPaires = [] {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    TXiRelationCoursRessource* relations = Ecole().Base->XiRelationCoursRessource();
    const std::vector<uint32_t>& groupes = Ecole().GroupesDeSalles;
    for (uint32_t f : Ecole().Fils)
      for (uint32_t n : relations->ListerRelationsDuCoursDeGenre(f, TypeGenreRessource::Salle)) {
        const uint32_t s = relations->Article(n).NumeroRessource;
        if (std::find(groupes.begin(), groupes.end(), s) != groupes.end()) r.push_back({f, s});
      }
    return r;
  }();
  return LPaires;
}

// The flags and the courses in the way, both modes, and the free-place test.
uint64_t SommeSuperposition() {
  TGroupesDeDeux groupes;
  TSomme somme;
  for (bool semaine : {false, true}) {
    TAnalyseurSuperposition a(&*Ecole().Base, TypeDateEffet(), ModeSuperposition(semaine),
                              cAnnulationsModeNormal);
    ParcourirSuperpositions(semaine, [&](uint32_t c, const TypePlaceEtDuree& e) {
      SommerObstacles(a.ChercherGenants(c, e, {}), somme);
      for (uint32_t g : a.GetListeGenantsSimples()) somme.Ajouter(g);
    });
  }
  ParcourirSuperpositions(false, [&](uint32_t c, const TypePlaceEtDuree& e) {
    somme.Ajouter(PlaceLibrePourCours(&*Ecole().Base, TypeDateEffet(), c, e.Domaine, e.Periode,
                                      e.Duree, e.Place));
  });
  return somme.Valeur;
}

uint64_t SommeOccurrencesLibres() {
  TGroupesDeDeux groupes;
  TSomme somme;
  TAnalyseurSuperposition a(&*Ecole().Base, TypeDateEffet(), cAnalyseNormauxKivAnnuel,
                            cAnnulationsModeNormal);
  for (const auto& [f, g] : FilsEtGroupes()) {
    somme.Ajouter(
        uint64_t(uint32_t(a.GetNbOccurrencesLibres(f, g, Ecole().SemainesTravaillees, false))));
    const uint32_t pere = Ecole().Base->XiCours()->Article(f).NumeroCoursPere;
    somme.Ajouter(
        uint64_t(uint32_t(a.GetNbOccurrencesLibres(pere, g, Ecole().SemainesTravaillees, true))));
  }
  return somme.Valeur;
}

std::map<std::string, uint64_t (*)()> CasSuperposition() {
  return {{"superposition", &SommeSuperposition}, {"occurrences_libres", &SommeOccurrencesLibres}};
}

// The search over the 100 courses × 50 places; allocations per search once
// the analyser is warm.
void BM_ChercherGenants(benchmark::State& state) {
  const bool semaine = state.range(0) != 0;
  TGroupesDeDeux groupes;
  TAnalyseurSuperposition a(&*Ecole().Base, TypeDateEffet(), ModeSuperposition(semaine),
                            cAnnulationsModeNormal);
  uint64_t genants = 0, allocations = 0, recherches = 0;
  const auto passer = [&] {
    ParcourirSuperpositions(semaine, [&](uint32_t c, const TypePlaceEtDuree& e) {
      benchmark::DoNotOptimize(a.ChercherGenants(c, e, {}));
      TypeEnsembleCardinal g;
      a.GetGenantsSimples(g);
      genants += uint64_t(g.Count());
      ++recherches;
    });
  };
  passer();
  recherches = 0;
  for (auto _ : state) {
    const uint64_t avant = AllocationsDuFil();
    passer();
    allocations += AllocationsDuFil() - avant;
  }
  state.counters["recherches"] = double(recherches) / double(state.iterations());
  state.counters["allocations/recherche"] =
      double(allocations) / double(recherches ? recherches : 1);
}
BENCHMARK(BM_ChercherGenants)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline: the conflict query alone for the same courses, places and
// weeks (the search's candidates).
void BM_RelationsEnConflitSuperposition(benchmark::State& state) {
  const bool semaine = state.range(0) != 0;
  TGroupesDeDeux groupes;
  TRequetesCoursDeRessource* q = Ecole().Base->RequetesCoursDeRessource();
  TypeStatutsCours statuts{TypeStatutCours::EnseignementNormal,
                           TypeStatutCours::EnseignementHistorique};
  if (semaine)
    for (TypeStatutCours s :
         {TypeStatutCours::EnseignementRemplacement, TypeStatutCours::EnseignementAnnule,
          TypeStatutCours::EnseignementPermanence})
      statuts.Inclure(s);
  std::vector<TypeRelationCoursRessource> relations;
  uint64_t allocations = 0, requetes = 0;
  for (auto _ : state) {
    const uint64_t avant = AllocationsDuFil();
    ParcourirSuperpositions(semaine, [&](uint32_t c, const TypePlaceEtDuree& e) {
      q->RelationsEnConflit(TypeDateEffet(), c, statuts, e.Place, e.Domaine, true, true, relations);
      benchmark::DoNotOptimize(relations.data());
      ++requetes;
    });
    allocations += AllocationsDuFil() - avant;
  }
  state.counters["allocations/requete"] = double(allocations) / double(requetes ? requetes : 1);
}
BENCHMARK(BM_RelationsEnConflitSuperposition)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The free-place test of the same courses and places over the year (an
// analyser made and freed each time).
void BM_PlaceLibrePourCours(benchmark::State& state) {
  TGroupesDeDeux groupes;
  uint64_t libres = 0, appels = 0, allocations = 0;
  for (auto _ : state) {
    const uint64_t avant = AllocationsDuFil();
    ParcourirSuperpositions(false, [&](uint32_t c, const TypePlaceEtDuree& e) {
      libres += PlaceLibrePourCours(&*Ecole().Base, TypeDateEffet(), c, e.Domaine, e.Periode,
                                    e.Duree, e.Place);
      ++appels;
    });
    allocations += AllocationsDuFil() - avant;
  }
  state.counters["libres%"] = 100.0 * double(libres) / double(appels ? appels : 1);
  state.counters["allocations/appel"] = double(allocations) / double(appels ? appels : 1);
}
BENCHMARK(BM_PlaceLibrePourCours)->Unit(benchmark::kMillisecond);

// The free occurrences of every son's group of rooms, then of its father.
void BM_GetNbOccurrencesLibres(benchmark::State& state) {
  TGroupesDeDeux groupes;
  TAnalyseurSuperposition a(&*Ecole().Base, TypeDateEffet(), cAnalyseNormauxKivAnnuel,
                            cAnnulationsModeNormal);
  const auto passer = [&] {
    for (const auto& [f, g] : FilsEtGroupes()) {
      benchmark::DoNotOptimize(a.GetNbOccurrencesLibres(f, g, Ecole().SemainesTravaillees, false));
      benchmark::DoNotOptimize(
          a.GetNbOccurrencesLibres(Ecole().Base->XiCours()->Article(f).NumeroCoursPere, g,
                                   Ecole().SemainesTravaillees, true));
    }
  };
  passer();
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t avant = AllocationsDuFil();
    passer();
    allocations += AllocationsDuFil() - avant;
  }
  const double appels = double(2 * FilsEtGroupes().size() * state.iterations());
  state.counters["appels"] = double(2 * FilsEtGroupes().size());
  state.counters["allocations/appel"] = double(allocations) / (appels > 0 ? appels : 1);
}
BENCHMARK(BM_GetNbOccurrencesLibres)->Unit(benchmark::kMillisecond);

// --- Parent-teacher meetings (their own block): the school's meetings
// through one evaluator, its objects warm; the best starts and urgencies in
// the checksum, allocations per evaluation once warm.

TEvaluateurRencontre& EvaluateurRencontres() {
  static TEvaluateurRencontre LEvaluateur(&*Ecole().Base);
  return LEvaluateur;
}

uint64_t SommeRencontres() {
  TEcoleGenereeMoteur& e = Ecole();
  TEvaluateurRencontre& ev = EvaluateurRencontres();
  TSomme somme;
  TDiagnostics* diagnostics = nullptr;
  TValeursPlaces* valeurs = nullptr;
  for (uint32_t r : e.Rencontres) {
    somme.Ajouter(ev.EvaluerRencontre(r, false, diagnostics, valeurs, TypeDiagnostics()));
    somme.Ajouter(uint64_t(uint32_t(e.Base->XiRencontre()->Article(r).NonUrgence)));
    somme.Ajouter(ev.MeilleurePlaceRencontre(r, 0, TypeDiagnostics(), nullptr, KPlacesRencontre));
  }
  return somme.Valeur;
}

std::map<std::string, uint64_t (*)()> CasRencontres() {
  return {{"rencontres", &SommeRencontres}};
}

// Every meeting through EvaluerRencontre (0) or MeilleurePlaceRencontre (1).
void BM_Rencontres(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TEvaluateurRencontre& ev = EvaluateurRencontres();
  const uint64_t somme = SommeRencontres();  // warms the evaluator; urgencies written once
  const bool meilleure = state.range(0) == 1;
  TDiagnostics* diagnostics = nullptr;
  TValeursPlaces* valeurs = nullptr;
  uint64_t allocations = 0, evaluations = 0;
  for (auto _ : state) {
    for (uint32_t r : e.Rencontres) {
      const uint64_t avant = AllocationsDuFil();
      const uint32_t p =
          meilleure ? ev.MeilleurePlaceRencontre(r, 0, TypeDiagnostics(), nullptr, KPlacesRencontre)
                    : ev.EvaluerRencontre(r, false, diagnostics, valeurs, TypeDiagnostics());
      allocations += AllocationsDuFil() - avant;
      benchmark::DoNotOptimize(p);
    }
    evaluations += e.Rencontres.size();
  }
  state.counters["rencontres"] =
      benchmark::Counter(double(evaluations), benchmark::Counter::kIsRate);
  state.counters["allocations/rencontre"] =
      double(allocations) / double(evaluations ? evaluations : 1);
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_Rencontres)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
std::map<std::string, uint64_t (*)()> CasEvaluations();
std::map<std::string, uint64_t (*)()> CasServicesJeu();
std::map<std::string, uint64_t (*)()> CasValeursPlacesAssouplies();
std::map<std::string, uint64_t (*)()> CasCumulDemiJournee();
std::map<std::string, uint64_t (*)()> CasDemiJournees();
std::map<std::string, uint64_t (*)()> CasVerificationViolations();
std::map<std::string, uint64_t (*)()> CasSite();
std::map<std::string, uint64_t (*)()> CasFractionnement();
std::map<std::string, uint64_t (*)()> CasViolationsEtPermutations();
std::map<std::string, uint64_t (*)()> CasPermutablesSubstituts();
std::map<std::string, uint64_t (*)()> CasTablesViolations();
std::map<std::string, uint64_t (*)()> CasCachesCalcul();  // bench_moteur_caches.cpp

// The checksum of each case, by case name.
std::map<std::string, uint64_t (*)()> CasContraintes();  // bench_moteur_contraintes.cpp

std::map<std::string, uint64_t (*)()> Cas() {
  std::map<std::string, uint64_t (*)()> r = {{"masques", &SommeMasques},
                                             {"poids", &SommePoids},
                                             {"chaines", &SommeChaines},
                                             {"masques_remplacement", &SommeMasquesRemplacement}};
  r.merge(CasDomainesEtDiagnostics());
  r.merge(CasValeursPlaces());
  r.merge(CasScoresEtPeres());
  r.merge(CasCousins());
  r.merge(CasRencontres());
  r.merge(CasEvaluations());
  r.merge(CasValeursPlacesAssouplies());
  r.merge(CasSuperposition());
  r.merge(CasServicesJeu());
  r.merge(CasCumulDemiJournee());
  r.merge(CasDemiJournees());
  r.merge(CasVerificationViolations());
  r.merge(CasSite());
  r.merge(CasFractionnement());
  r.merge(CasViolationsEtPermutations());
  r.merge(CasPermutablesSubstituts());
  r.merge(CasContraintes());
  r.merge(CasTablesViolations());
  r.merge(CasCachesCalcul());
  return r;
}

// --- Measures

void BM_MasquesCoursRessource(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  const std::vector<TCoursRessource>& paires = Paires();
  const uint64_t somme = SommeMasques();  // also grows the mask's buffers and fills the cache
  TMasqueCours m;
  for (const TCoursRessource& p : paires)
    m.Construire(*e.Base, TypeDateEffet(), p.Cours, 0, p.Ressource, TypeGenreRessource::Professeur,
                 p.Genre, false, e.SemainesTravaillees);
  uint64_t allocations = 0, masques = 0;
  for (auto _ : state) {
    for (const TCoursRessource& p : paires) {
      const uint64_t avant = AllocationsDuFil();
      m.Construire(*e.Base, TypeDateEffet(), p.Cours, 0, p.Ressource,
                   TypeGenreRessource::Professeur, p.Genre, false, e.SemainesTravaillees);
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
  const uint64_t somme =
      SommeMasquesRemplacement();  // buffers grown, subjects and linked parts kept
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

// --- Course evaluation (its own block): every course of the school through
// the course constraint set's worker in three modes, diagnostics off and on:
// microseconds per course (median, p95, max) beside the stage-3 engine-like
// loop of bench_cache_occupation.cpp over the same courses (each course's
// resources and their linked resources asked their occupation and their
// placed length per worked week, at 50 places); allocations per evaluation;
// checksums of every course's values and week sets.

std::unique_ptr<TJeuDeContraintesCours>& JeuEvaluation() {
  static std::unique_ptr<TJeuDeContraintesCours> LJeu;
  return LJeu;
}

TJeuDeContraintesCours& JeuDeCours() {
  std::unique_ptr<TJeuDeContraintesCours>& j = JeuEvaluation();
  if (!j) j = CreerJeuDeContraintesCours(&*Ecole().Base, nullptr, false);
  return *j;
}

// The courses evaluated: every course of the school that still exists.
const std::vector<uint32_t>& CoursEvalues() {
  static const std::vector<uint32_t> LCours = [] {
    TEcoleGenereeMoteur& e = Ecole();
    std::vector<uint32_t> r;
    for (uint32_t n : e.Base->XiCours()->GetNumerosArticles()) r.push_back(n);
    return r;
  }();
  return LCours;
}

// One evaluation of the course in that mode (the single place: the
// course's own place when placed, else place 0).
void EvaluerUnCours(TJeuDeContraintesCours& AJeu, TValeursPlaces& AVP, TDiagnostics* ADiagnostics,
                    uint32_t ACours, TypeModeEvaluationCours AMode) {
  TEcoleGenereeMoteur& e = Ecole();
  if (AMode == meEvaluerCoursPlaceUnique) {
    const TypeCours& c = e.Base->XiCours()->Article(ACours);
    const uint32_t place =
        c.Etat == TypeEtatCours::Pose || c.Etat == TypeEtatCours::Impose
            ? e.Base->XiCours()->PlaceReelle(c) % e.Base->ParametresGrille()->GetPlacesParSemaine()
            : 0;
    AJeu.DiagnosticCoursAPlaceUnique(TypeDateEffet(), ACours, e.SemainesTravaillees, place, AVP, {},
                                     ADiagnostics, nullptr, TypeModeAuto::cModeManuel, nullptr);
    return;
  }
  AJeu.AppliquerContraintesCoursNumero(TypeDateEffet(), ACours, e.SemainesTravaillees, AMode,
                                       ADiagnostics, nullptr, {}, AVP, TypeModeAuto::cModeManuel);
}

uint64_t SommeEvaluations() {
  TEcoleGenereeMoteur& e = Ecole();
  TJeuDeContraintesCours& jeu = JeuDeCours();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  vp.PourNbRessources = 3;
  const uint32_t places = e.Base->ParametresGrille()->GetPlacesParSemaine();
  TSomme somme;
  for (TypeModeEvaluationCours mode :
       {meEvaluerCoursPlacesPossibles, meEvaluerCoursMeilleurePlace, meEvaluerCoursPlaceUnique})
    for (uint32_t k : CoursEvalues()) {
      EvaluerUnCours(jeu, vp, nullptr, k, mode);
      for (uint32_t q = 0; q < places; ++q) {
        somme.Ajouter(vp.DomaineImpossible(q).Valeur());
        for (int32_t s = 1; s <= 52; ++s)
          if (e.SemainesTravaillees.Contient(s) && vp.Possible(s, q))
            somme.Ajouter(uint64_t(uint32_t(vp.GetValeur(s, q))));
      }
    }
  return somme.Valeur;
}

std::map<std::string, uint64_t (*)()> CasEvaluations() {
  return {{"evaluations", &SommeEvaluations}};
}

double Quantile(std::vector<double>& ADurees, double AQ) {
  if (ADurees.empty()) return 0;
  std::sort(ADurees.begin(), ADurees.end());
  return ADurees[std::min(ADurees.size() - 1, size_t(AQ * double(ADurees.size())))];
}

// Arguments: the mode (0 places possible, 1 best place, 2 single place) and
// the diagnostics (0 off, 1 on).
void BM_EvaluationCours(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  static const TypeModeEvaluationCours KModes[] = {
      meEvaluerCoursPlacesPossibles, meEvaluerCoursMeilleurePlace, meEvaluerCoursPlaceUnique};
  const TypeModeEvaluationCours mode = KModes[state.range(0)];
  TJeuDeContraintesCours& jeu = JeuDeCours();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  vp.PourNbRessources = 3;
  TDiagnostics diagnostics(&*e.Base, e.SemainesTravaillees);
  TDiagnostics* d = state.range(1) ? &diagnostics : nullptr;
  for (uint32_t k : CoursEvalues()) EvaluerUnCours(jeu, vp, d, k, mode);  // buffers grown
  std::vector<double> durees;
  durees.reserve(CoursEvalues().size());
  uint64_t allocations = 0, evaluations = 0;
  for (auto _ : state) {
    durees.clear();
    for (uint32_t k : CoursEvalues()) {
      const uint64_t avant = AllocationsDuFil();
      const auto t0 = std::chrono::steady_clock::now();
      EvaluerUnCours(jeu, vp, d, k, mode);
      const auto t1 = std::chrono::steady_clock::now();
      allocations += AllocationsDuFil() - avant;
      ++evaluations;
      durees.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
  }
  state.counters["cours"] = double(CoursEvalues().size());
  state.counters["us_median"] = Quantile(durees, 0.5);
  state.counters["us_p95"] = Quantile(durees, 0.95);
  state.counters["us_max"] = durees.empty() ? 0 : durees.back();
  state.counters["allocations/evaluation"] =
      double(allocations) / double(std::max<uint64_t>(evaluations, 1));
}
BENCHMARK(BM_EvaluationCours)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// --- Relaxed place values and room groups: every course through the worker
// (places possible, no diagnostics) into plain place values (0), into
// relaxed ones while the base has no violation manager (1: nothing may be
// relaxed, the overhead of the relaxing forbid), and the courses with a
// room of 2 to 4 occurrences alone into plain values (2: the default school
// has none, so it times nothing; BM_SallesAOccurrences of
// bench_moteur_contraintes.cpp times them in the school's variant, and
// BM_ValeursAssoupliesSansGestion gives (1)'s ratio to (0) course by
// course, free of the order in which they warm the caches); allocations per
// evaluation. Checksum "evaluations_assouplies": the relaxed values of
// every course, equal to "evaluations" since nothing is relaxed.

// The courses with a room of 2 to 4 occurrences.
const std::vector<uint32_t>& CoursEnGroupeDeSalles() {
  static const std::vector<uint32_t> LCours = [] {
    TEcoleGenereeMoteur& e = Ecole();
    TXiRelationCoursRessource& r = *e.Base->XiRelationCoursRessource();
    std::vector<uint32_t> l;
    for (uint32_t k : CoursEvalues())
      for (uint32_t n : r.ListerRelationsDuCours(k)) {
        const TypeRelationCoursRessource& x = r.Article(n);
        if (x.GenreRessource != TypeGenreRessource::Salle) continue;
        const int32_t o = e.Base->XiSalle()->Article(x.NumeroRessource).NombreDOccurences;
        if (o >= 2 && o <= 4) {
          l.push_back(k);
          break;
        }
      }
    return l;
  }();
  return LCours;
}

uint64_t SommeEvaluationsAssouplies() {
  TEcoleGenereeMoteur& e = Ecole();
  TJeuDeContraintesCours& jeu = JeuDeCours();
  TValeursPlacesAssouplies vp(&*e.Base, jeu.ContexteCours()->InfoBase, nullptr);
  vp.PourNbRessources = 3;
  const uint32_t places = e.Base->ParametresGrille()->GetPlacesParSemaine();
  TSomme somme;
  for (TypeModeEvaluationCours mode :
       {meEvaluerCoursPlacesPossibles, meEvaluerCoursMeilleurePlace, meEvaluerCoursPlaceUnique})
    for (uint32_t k : CoursEvalues()) {
      EvaluerUnCours(jeu, vp, nullptr, k, mode);
      for (uint32_t q = 0; q < places; ++q) {
        somme.Ajouter(vp.DomaineImpossible(q).Valeur());
        for (int32_t s = 1; s <= 52; ++s)
          if (e.SemainesTravaillees.Contient(s) && vp.Possible(s, q))
            somme.Ajouter(uint64_t(uint32_t(vp.GetValeur(s, q))));
      }
    }
  return somme.Valeur;
}

std::map<std::string, uint64_t (*)()> CasValeursPlacesAssouplies() {
  return {{"evaluations_assouplies", &SommeEvaluationsAssouplies}};
}

void BM_EvaluationCoursAssouplies(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TJeuDeContraintesCours& jeu = JeuDeCours();
  std::unique_ptr<TValeursPlaces> vp =
      state.range(0) == 1 ? std::make_unique<TValeursPlacesAssouplies>(
                                &*e.Base, jeu.ContexteCours()->InfoBase, nullptr)
                          : std::make_unique<TValeursPlaces>(jeu.ContexteCours()->InfoBase);
  vp->PourNbRessources = 3;
  const std::vector<uint32_t>& cours =
      state.range(0) == 2 ? CoursEnGroupeDeSalles() : CoursEvalues();
  for (uint32_t k : cours)
    EvaluerUnCours(jeu, *vp, nullptr, k, meEvaluerCoursPlacesPossibles);  // buffers grown
  std::vector<double> durees;
  durees.reserve(cours.size());
  uint64_t allocations = 0, evaluations = 0;
  for (auto _ : state) {
    durees.clear();
    for (uint32_t k : cours) {
      const uint64_t avant = AllocationsDuFil();
      const auto t0 = std::chrono::steady_clock::now();
      EvaluerUnCours(jeu, *vp, nullptr, k, meEvaluerCoursPlacesPossibles);
      const auto t1 = std::chrono::steady_clock::now();
      allocations += AllocationsDuFil() - avant;
      ++evaluations;
      durees.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
  }
  state.counters["cours"] = double(cours.size());
  state.counters["us_total"] = [&] {
    double t = 0;
    for (double d : durees) t += d;
    return t;
  }();
  state.counters["us_median"] = Quantile(durees, 0.5);
  state.counters["allocations/evaluation"] =
      double(allocations) / double(std::max<uint64_t>(evaluations, 1));
}
BENCHMARK(BM_EvaluationCoursAssouplies)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The baseline: the stage-3 engine-like loop over the same courses.
void BM_EvaluationCoursBoucleEtape3(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TRequetesCacheRessourceOccupation& q = *e.Base->RequetesCacheRessourceOccupation();
  TXiRelationCoursRessource& r = *e.Base->XiRelationCoursRessource();
  const std::vector<int32_t> semaines = e.SemainesTravaillees.ToDynArray();
  std::vector<std::vector<TypeGenreRessourceEtNumero>> ressources;
  for (uint32_t k : CoursEvalues()) {
    std::vector<uint64_t> cles;
    for (uint32_t n : r.ListerRelationsDuCours(k)) {
      const TypeRelationCoursRessource& x = r.Article(n);
      TypeListeGenreRessourceEtNumero l;
      e.Base->RequetesRessource()->RessourcesLiees(TypeDateEffet{}, x.GenreRessource,
                                                   x.NumeroRessource, true, true, false, false, l);
      for (const TypeGenreRessourceEtNumero& y : l)
        cles.push_back(uint64_t(y.Genre) << 32 | y.Numero);
    }
    std::sort(cles.begin(), cles.end());
    cles.erase(std::unique(cles.begin(), cles.end()), cles.end());
    ressources.emplace_back();
    for (uint64_t c : cles)
      ressources.back().push_back(
          CreerGenreRessourceEtNumero(TypeGenreRessource(c >> 32), uint32_t(c)));
  }
  std::vector<double> durees;
  double somme = 0;
  for (auto _ : state) {
    durees.clear();
    for (const auto& liste : ressources) {
      const auto t0 = std::chrono::steady_clock::now();
      for (uint32_t p = 0; p < 50; ++p)
        for (const TypeGenreRessourceEtNumero& x : liste) {
          TypeDuree d;
          q.OccupationRessource(x.Genre, x.Numero, d, e.SemainesTravaillees);
          somme += static_cast<double>(d);
          for (int32_t w : semaines) somme += q.DureePlaceeRessource(x.Genre, x.Numero, w);
        }
      const auto t1 = std::chrono::steady_clock::now();
      durees.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    benchmark::DoNotOptimize(somme);
  }
  state.counters["cours"] = double(ressources.size());
  state.counters["us_median"] = Quantile(durees, 0.5);
  state.counters["us_p95"] = Quantile(durees, 0.95);
  state.counters["us_max"] = durees.empty() ? 0 : durees.back();
}
BENCHMARK(BM_EvaluationCoursBoucleEtape3)->Unit(benchmark::kMillisecond)->Iterations(2);

// --- Diagnostic and search services of the course set (their own block):
// for every course, the diagnostics of every place at its own length, the
// places with a teacher added, the impossible sites among the school's and
// whether that teacher is impossible, beside one plain evaluation of the
// same course (the ratio of their times per course); allocations per call
// once warm; checksums of the place values, sites and answers.

// The teacher tried with the course: one of the school's, by the course's
// number.
uint32_t ProfesseurEssaye(uint32_t ACours) {
  const std::vector<uint32_t>& profs = Ecole().Ressources[TypeGenreRessource::Professeur];
  return profs.empty() ? 0 : profs[ACours % profs.size()];
}

// One call of the service (0: the plain evaluation) for the course; what it
// answers goes to the checksum when one is given.
void AppelerService(int AService, TJeuDeContraintesCours& AJeu, TValeursPlaces& AVP,
                    uint32_t ACours, TSomme* ASomme) {
  TEcoleGenereeMoteur& e = Ecole();
  const uint32_t places = e.Base->ParametresGrille()->GetPlacesParSemaine();
  TXiCours& tc = *e.Base->XiCours();
  const uint32_t prof = ProfesseurEssaye(ACours);
  auto sommerValeurs = [&] {
    if (ASomme)
      for (uint32_t q = 0; q < places; ++q) ASomme->Ajouter(AVP.DomaineImpossible(q).Valeur());
  };
  switch (AService) {
    case 0:
      AJeu.AppliquerContraintesCoursNumero(TypeDateEffet(), ACours, e.SemainesTravaillees,
                                           meEvaluerCoursPlacesPossibles, nullptr, nullptr, {}, AVP,
                                           TypeModeAuto::cModeManuel);
      sommerValeurs();
      break;
    case 1:
      RemplirDiagnosticPlacesCoursNumero(AJeu, TypeDateEffet(), ACours, e.SemainesTravaillees, AVP,
                                         tc.Article(ACours).Duree, IPtr<TTableauIndices>(),
                                         TypeDomaine(), places, {}, nullptr, nullptr, nullptr);
      sommerValeurs();
      break;
    case 2:
      tc.Courant()->Acceder(ACours);
      ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(
          AJeu, TypeGenreRessource::Professeur, prof, AVP, e.SemainesTravaillees,
          TypeGenreRessource::Professeur, 0, nullptr, nullptr);
      sommerValeurs();
      break;
    case 3: {
      TypeEnsembleCardinal sites;
      for (uint32_t s : e.Sites) sites.Add(s);
      const TypeCours cours = tc.Article(ACours);
      const TypeEnsembleCardinal r = SitesImpossiblesPourCoursNumero(
          AJeu, ACours, cours, sites, true, false, e.SemainesTravaillees);
      if (ASomme)
        for (uint32_t s : r) ASomme->Ajouter(s);
      break;
    }
    case 4: {
      tc.Courant()->Acceder(ACours);
      TypeDiagnostics d;
      const bool impossible = RessourcePotentielleDuGenreImpossiblePourCoursCourant(
          AJeu, TypeGenreRessource::Professeur, prof, TypeGenreRessource::Professeur, 0,
          e.SemainesTravaillees, d);
      if (ASomme) {
        ASomme->Ajouter(impossible);
        for (int32_t x = 0; x < KNombreDiagnostics; ++x)
          if (d.Contient(TypeDiagnostic(x))) ASomme->Ajouter(uint64_t(x));
      }
      break;
    }
  }
}

uint64_t SommeServicesJeu() {
  TJeuDeContraintesCours& jeu = JeuDeCours();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  TSomme somme;
  for (int service = 1; service <= 4; ++service)
    for (uint32_t k : CoursEvalues()) AppelerService(service, jeu, vp, k, &somme);
  return somme.Valeur;
}

std::map<std::string, uint64_t (*)()> CasServicesJeu() {
  return {{"services_jeu", &SommeServicesJeu}};
}

// Argument: the service (0 the plain evaluation, 1 the diagnostics of every
// place, 2 the places with a teacher added, 3 the impossible sites, 4 the
// impossible teacher).
void BM_ServicesJeu(benchmark::State& state) {
  const int service = int(state.range(0));
  TJeuDeContraintesCours& jeu = JeuDeCours();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  for (uint32_t k : CoursEvalues()) AppelerService(service, jeu, vp, k, nullptr);  // buffers grown
  uint64_t allocations = 0, appels = 0;
  std::vector<double> durees;
  for (auto _ : state) {
    durees.clear();
    for (uint32_t k : CoursEvalues()) {
      const uint64_t avant = AllocationsDuFil();
      const auto t0 = std::chrono::steady_clock::now();
      AppelerService(service, jeu, vp, k, nullptr);
      const auto t1 = std::chrono::steady_clock::now();
      allocations += AllocationsDuFil() - avant;
      ++appels;
      durees.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
  }
  state.counters["us_median"] = Quantile(durees, 0.5);
  state.counters["allocations/appel"] = double(allocations) / double(std::max<uint64_t>(appels, 1));
}
BENCHMARK(BM_ServicesJeu)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(2);
// --- Half-day cumulation (its own block): the maximum hours of resources
// (fortnight and twin instances), the pedagogical weights, and the subject
// pairs' maximum hours and incompatibilities, measured inside the whole set
// by switching their diagnostics off: per course, the evaluation with every
// constraint and the evaluation without the group; the group's share of the
// time, microseconds per course, allocations per evaluation and the group's
// own (with less without). Checksum: the
// weeks and places each cumulation diagnostic forbids, course by course.

const std::vector<std::pair<const char*, TypeDiagnostics>>& GroupesCumul() {
  static const std::vector<std::pair<const char*, TypeDiagnostics>> LGroupes = [] {
    const TypeDiagnostics q{DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
                            DiagMaximumHoraireRessourceSoirQ,
                            DiagMaximumHoraireRessourceMatinOuSoirQ};
    const TypeDiagnostics ab{DiagMaximumHoraireRessourceJourneeAB,
                             DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceSoirAB,
                             DiagMaximumHoraireRessourceMatinOuSoirAB};
    const TypeDiagnostics poids{DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
                                DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir};
    const TypeDiagnostics matiere{
        DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinAB,
        DiagMaximumHoraireMatiereSoirAB,    DiagMaximumHoraireMatiereMatinOuSoirAB,
        DiagMaximumHoraireMatiereJourneeQ,  DiagMaximumHoraireMatiereMatinQ,
        DiagMaximumHoraireMatiereSoirQ,     DiagMaximumHoraireMatiereMatinOuSoirQ};
    const TypeDiagnostics incompatibles{
        DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin,
        DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir};
    return std::vector<std::pair<const char*, TypeDiagnostics>>{
        {"tout", q + ab + poids + matiere + incompatibles},
        {"max_ressource_q", q},
        {"max_ressource_ab", ab},
        {"poids", poids},
        {"max_matiere", matiere},
        {"incompatibilite", incompatibles}};
  }();
  return LGroupes;
}

void EvaluerSansDiagnostics(TJeuDeContraintesCours& AJeu, TValeursPlaces& AVP, uint32_t ACours,
                            TypeModeEvaluationCours AMode, const TypeDiagnostics& AInactifs) {
  AJeu.AppliquerContraintesCoursNumero(TypeDateEffet(), ACours, Ecole().SemainesTravaillees, AMode,
                                       nullptr, nullptr, AInactifs, AVP, TypeModeAuto::cModeManuel);
}

uint64_t SommeCumulDemiJournee() {
  TEcoleGenereeMoteur& e = Ecole();
  TJeuDeContraintesCours& jeu = JeuDeCours();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  vp.PourNbRessources = 3;
  const uint32_t places = e.Base->ParametresGrille()->GetPlacesParSemaine();
  const TypeDiagnostics& cumul = GroupesCumul().front().second;
  TSomme somme;
  for (uint32_t k : CoursEvalues()) {
    EvaluerSansDiagnostics(jeu, vp, k, meEvaluerCoursPlacesPossibles, {});
    for (uint32_t q = 0; q < places; ++q)
      for (int32_t s = 1; s <= 52; ++s) {
        if (!e.SemainesTravaillees.Contient(s) || vp.Possible(s, q)) continue;
        const TypeDiagnostics d = vp.DiagnosticsSemaine(q, s);
        for (int32_t x = 0; x < int32_t(KNombreDiagnostics); ++x)
          if (cumul.Contient(TypeDiagnostic(x)) && d.Contient(TypeDiagnostic(x)))
            somme.Ajouter(uint64_t(k) << 32 | uint64_t(q) << 16 | uint64_t(s) << 8 | uint64_t(x));
      }
  }
  return somme.Valeur;
}

std::map<std::string, uint64_t (*)()> CasCumulDemiJournee() {
  return {{"cumul_demi_journee", &SommeCumulDemiJournee}};
}

// Arguments: the group switched off (an index of GroupesCumul) and the mode
// (0 places possible, 1 best place).
void BM_CumulDemiJournee(benchmark::State& state) {
  const auto& [nom, inactifs] = GroupesCumul()[size_t(state.range(0))];
  const TypeModeEvaluationCours mode =
      state.range(1) ? meEvaluerCoursMeilleurePlace : meEvaluerCoursPlacesPossibles;
  TJeuDeContraintesCours& jeu = JeuDeCours();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  vp.PourNbRessources = 3;
  for (uint32_t k : CoursEvalues()) EvaluerSansDiagnostics(jeu, vp, k, mode, {});  // buffers grown
  std::vector<double> avec, sans;
  double totalAvec = 0, totalSans = 0;
  uint64_t allocations = 0, allocationsSans = 0, evaluations = 0;
  for (auto _ : state) {
    avec.clear();
    sans.clear();
    for (uint32_t k : CoursEvalues()) {
      const uint64_t a0 = AllocationsDuFil();
      const auto t0 = std::chrono::steady_clock::now();
      EvaluerSansDiagnostics(jeu, vp, k, mode, {});
      const auto t1 = std::chrono::steady_clock::now();
      allocations += AllocationsDuFil() - a0;
      ++evaluations;
      const uint64_t a1 = AllocationsDuFil();
      EvaluerSansDiagnostics(jeu, vp, k, mode, inactifs);
      const auto t2 = std::chrono::steady_clock::now();
      allocationsSans += AllocationsDuFil() - a1;
      avec.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      sans.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
      totalAvec += avec.back();
      totalSans += sans.back();
    }
  }
  state.SetLabel(nom);
  state.counters["part"] = totalAvec > 0 ? (totalAvec - totalSans) / totalAvec : 0;
  state.counters["us_median_avec"] = Quantile(avec, 0.5);
  state.counters["us_median_sans"] = Quantile(sans, 0.5);
  state.counters["us_p95_avec"] = Quantile(avec, 0.95);
  state.counters["us_max_avec"] = avec.empty() ? 0 : avec.back();
  state.counters["allocations/evaluation"] =
      double(allocations) / double(std::max<uint64_t>(evaluations, 1));
  // Those of the group alone: with it less without it.
  state.counters["allocations_groupe/evaluation"] =
      (double(allocations) - double(allocationsSans)) / double(std::max<uint64_t>(evaluations, 1));
}
BENCHMARK(BM_CumulDemiJournee)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// --- Lunch break, half-day guarantees and replacements (their own block):
// every course of the school through a set of these constraints alone
// (after the two initialisation constraints), checksum "demi_journees" of
// the weeks forbidden; the three guarantee sweeps grouped by occupation
// beside the literal week-by-week loops (the share of their Finaliser in an
// evaluation, allocations once warm); the substitute set over one course of
// each teacher.

// Times the Finaliser of T, or (ALitteral) replaces its sweep by the literal
// loops of school/engine/tests/DemiJourneesLitteralesEssai.h, forbidding week by week.
template <class T>
class TBalayageMesure : public T {
 public:
  TBalayageMesure(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic AViolation)
      : T(ABase, ADiagnostics, AViolation) {}
  void Finaliser(TValeursPlaces& AV, const TypeDomaine& AD) override {
    const auto t0 = std::chrono::steady_clock::now();
    if (Litteral)
      FinaliserLitteral(AV, AD);
    else
      T::Finaliser(AV, AD);
    Duree() += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  static double& Duree() {
    static double LDuree = 0;
    return LDuree;
  }
  bool Litteral = false;

 private:
  void FinaliserLitteral(TValeursPlaces& AV, const TypeDomaine& AD) {
    const TContexteContraintesCours& ctx = *this->ContexteCours();
    TBaseXiSco& b = *this->Base();
    const uint32_t ppj = ctx.InfoBase.PlacesParJour,
                   jours = std::min<uint32_t>(ctx.InfoBase.JoursParSemaine, 7);
    const uint32_t duree = ctx.CoursAEvaluer.Duree;
    TypeContraintesRessource c;
    b.RequetesContraintes()->ContraintesDeRessource(ctx.RessourceAEvaluer.Genre,
                                                    ctx.RessourceAEvaluer.Numero, c);
    std::vector<TypeDomaine> interdites;
    TypeDiagnostic cause = DiagAucun;
    if constexpr (std::is_same_v<T, TContraintePlagesHorairesGaranties>) {
      interdites =
          essai::LitteralPLG(*this, AD, b, ppj, jours, duree, int32_t(c.JoursLibresGarantis),
                             int32_t(c.DemiJoursLibresGarantis));
      cause = DiagPlageHoraireGarantie;
    } else if constexpr (std::is_same_v<T, TContrainteMaxDemiJourneesTravaillees>) {
      const auto* g = b.ParametresGrille();
      interdites =
          essai::LitteralMaxDJT(*this, AD, ppj, jours, duree, g->GetDebutDemiPension(),
                                g->GetFinDemiPension(), uint8_t(c.MaxMatinsTravailles),
                                uint8_t(c.MaxApresMidisTravailles), c.TravailEnDemiJournee);
      cause = DiagDemiJourneeTravaillee;
    } else {
      interdites = essai::LitteralJEG(*this, AD, ppj, jours, duree);
      cause = DiagJoursEcourtesGarantis;
    }
    const bool sauter = !ctx.AvecOption(oeAvecDiagnostic) || ctx.AvecOption(oeAvecPermutations);
    for (uint32_t p = 0; p < interdites.size(); ++p)
      for (int32_t w = 1; w <= 52; ++w) {
        if (!interdites[p].Contient(w)) continue;
        const uint32_t d = p / ppj;
        if (sauter && d < this->PlacesOuCousinGenantParJour.size() &&
            this->PlacesOuCousinGenantParJour[d] &&
            this->PlacesOuCousinGenantParJour[d]->GetDomaine(int32_t(p % ppj)).Contient(w))
          continue;
        AV.InterdirePlace(w, p, cause, TypeGenreDiagnostic::DiagnoPourRessource, false);
      }
    TContrainteIndirecteCours::Finaliser(AV, AD);
  }
};

// A set of the two initialisation constraints and the rows of this block
// (their creators), or (ALitteral) of the three guarantees measured.
std::unique_ptr<TJeuDeContraintesCours> JeuDemiJournees(int32_t AVariante,
                                                        bool APourSubstitut = false) {
  TBaseXiSco* base = &*Ecole().Base;
  auto jeu = std::make_unique<TJeuDeContraintesCours>(
      base, nullptr, std::make_unique<TContexteContraintesCours>(base, APourSubstitut),
      DiagnosticsAEliminerJeuDeContraintes(APourSubstitut));
  if (AVariante == 0) {
    std::vector<TypeLigneFabrique> lignes;
    for (const TypeLigneFabrique& l : LignesFabriqueJeuDeContraintes()) {
      const std::u16string_view n = l.Classe;
      if (n.starts_with(u"TContrainteInitialisationInfosD") || n == u"TContrainteDeDemiPension" ||
          n == u"TContraintePlagesHorairesGaranties" || n == u"TContrainteJoursEcourtesGarantis" ||
          n == u"TContrainteMaxDemiJourneesTravaillees" ||
          n.starts_with(u"TContrainteRemplacement") || n == u"TContraintePrioriteRemplacementProf")
        lignes.push_back(l);
    }
    RemplirJeuDeContraintesCours(*jeu, lignes, APourSubstitut);
    return jeu;
  }
  const bool litteral = AVariante == 2;
  auto ajouter = [&](auto AContrainte) {
    AContrainte->Litteral = litteral;
    jeu->AjouterContrainte(ncContrainteDeCousin, std::move(AContrainte));
  };
  ajouter(std::make_unique<TBalayageMesure<TContraintePlagesHorairesGaranties>>(
      base, TypeDiagnostics{DiagPlageHoraireGarantie}, DiagPlageHoraireGarantie));
  ajouter(std::make_unique<TBalayageMesure<TContrainteJoursEcourtesGarantis>>(
      base, TypeDiagnostics{DiagJoursEcourtesGarantis}, DiagJoursEcourtesGarantis));
  ajouter(std::make_unique<TBalayageMesure<TContrainteMaxDemiJourneesTravaillees>>(
      base, TypeDiagnostics{DiagDemiJourneeTravaillee}, DiagDemiJourneeTravaillee));
  return jeu;
}

uint64_t SommeJeuDemiJournees(TJeuDeContraintesCours& AJeu) {
  TEcoleGenereeMoteur& e = Ecole();
  TValeursPlaces vp(AJeu.ContexteCours()->InfoBase);
  const uint32_t places = e.Base->ParametresGrille()->GetPlacesParSemaine();
  TSomme somme;
  for (uint32_t k : CoursEvalues()) {
    EvaluerUnCours(AJeu, vp, nullptr, k, meEvaluerCoursPlacesPossibles);
    for (uint32_t q = 0; q < places; ++q) somme.Ajouter(vp.DomaineImpossible(q).Valeur());
  }
  return somme.Valeur;
}

uint64_t SommeDemiJournees() {
  return SommeJeuDemiJournees(*JeuDemiJournees(0));
}

std::map<std::string, uint64_t (*)()> CasDemiJournees() {
  return {{"demi_journees", &SommeDemiJournees}};
}

// Argument: 1 the three guarantees grouped, 2 the same through the literal
// loops; both give the same checksum (label).
void BM_BalayagesDemiJournees(benchmark::State& state) {
  std::unique_ptr<TJeuDeContraintesCours> jeu = JeuDemiJournees(int32_t(state.range(0)));
  TValeursPlaces vp(jeu->ContexteCours()->InfoBase);
  const uint64_t somme = SommeJeuDemiJournees(*jeu);  // warm
  auto& finaliser = TBalayageMesure<TContraintePlagesHorairesGaranties>::Duree();
  auto& finaliserJ = TBalayageMesure<TContrainteJoursEcourtesGarantis>::Duree();
  auto& finaliserM = TBalayageMesure<TContrainteMaxDemiJourneesTravaillees>::Duree();
  finaliser = finaliserJ = finaliserM = 0;
  uint64_t allocations = 0, evaluations = 0;
  double total = 0;
  for (auto _ : state) {
    for (uint32_t k : CoursEvalues()) {
      const uint64_t avant = AllocationsDuFil();
      const auto t0 = std::chrono::steady_clock::now();
      EvaluerUnCours(*jeu, vp, nullptr, k, meEvaluerCoursPlacesPossibles);
      total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      allocations += AllocationsDuFil() - avant;
      ++evaluations;
    }
  }
  const double balayages = finaliser + finaliserJ + finaliserM;
  state.counters["us_finaliser/evaluation"] =
      1e6 * balayages / double(std::max<uint64_t>(evaluations, 1));
  state.counters["part_finaliser"] = total > 0 ? balayages / total : 0;
  state.counters["allocations/evaluation"] =
      double(allocations) / double(std::max<uint64_t>(evaluations, 1));
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_BalayagesDemiJournees)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// The substitute set of the block's constraints over one course of each
// teacher (its first in the relation table), as a replacement of it. The
// substitute set reads the lunch services' fill from the base's substitute
// service: the bench's answers the occupation cache's head count, what the
// ordinary set reads itself.
class TRemplissageSubstitutBanc : public TServiceInvocable,
                                  public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TRemplissageSubstitutBanc, TServiceInvocable)
  TS_INTERFACES(IServiceSubstitut)
  TRemplissageSubstitutBanc(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}
  TypeTableauRemplissage GetRemplissageServices(const TypeDomaine& ADomaine,
                                                uint32_t AIgnorantCours) override {
    static_assert(std::is_same_v<TypeTableauRemplissage, TypeEffectifsDemiPension>);
    TypeTableauRemplissage r{};
    FBase->RequetesCacheOccupation()->EffectifsDemiPension(ADomaine, AIgnorantCours, r);
    return r;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceSubstitut::IID, nullptr));
  }

 private:
  TBaseXiSco* FBase;
};

void BM_RemplacementsParProfesseur(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TBaseServicesBanc services(&*e.Base);
  IPtr<TRemplissageSubstitutBanc> remplissage =
      Nouveau<TRemplissageSubstitutBanc>(&services.Proxies, &*e.Base);
  std::unique_ptr<TJeuDeContraintesCours> jeu = JeuDemiJournees(0, true);
  TValeursPlaces vp(jeu->ContexteCours()->InfoBase);
  std::vector<uint32_t> cours;
  TypeEnsembleCardinal vus;
  for (const TCoursRessource& p : Paires())
    if (p.Genre == TypeGenreRessource::Professeur && vus.Add(p.Ressource)) cours.push_back(p.Cours);
  for (uint32_t k : cours)
    EvaluerUnCours(*jeu, vp, nullptr, k, meEvaluerCoursPlacesPossibles);  // warm
  uint64_t allocations = 0, evaluations = 0;
  for (auto _ : state)
    for (uint32_t k : cours) {
      const uint64_t avant = AllocationsDuFil();
      EvaluerUnCours(*jeu, vp, nullptr, k, meEvaluerCoursPlacesPossibles);
      allocations += AllocationsDuFil() - avant;
      ++evaluations;
    }
  state.counters["professeurs"] = double(cours.size());
  state.counters["allocations/evaluation"] =
      double(allocations) / double(std::max<uint64_t>(evaluations, 1));
}
BENCHMARK(BM_RemplacementsParProfesseur)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- (c) The consistency check of the violation tables: a violation
// manager made for the school (services, relaxations and a transaction that
// is rolled back at the end, the manager then dropped from the base), the
// tables rebuilt from the placed courses, then checked without a rebuild;
// the check's time beside the rebuild's (ratio). Checksum
// "violations_verification" (also the measure's label): the rebuilt tables'
// sizes, then each finding (number and text) of the check, none expected.

// The rebuilt tables' sizes and the findings of the last check.
uint64_t SommeConstats(TBaseXiSco& ABase, const TGestionViolationsBase& AGestion) {
  TSomme somme;
  somme.Ajouter(uint64_t(ABase.XiViolation()->NbArticles()));
  somme.Ajouter(uint64_t(ABase.XiRelationViolationCours()->NbArticles()));
  for (const TGestionViolationsBase::TypeIncoherence& i : AGestion.Incoherences()) {
    somme.Ajouter(i.Numero);
    for (char16_t c : i.Texte) somme.Ajouter(c);
  }
  return somme.Valeur;
}

uint64_t SommeVerificationViolations() {
  TEcoleGenereeMoteur& e = Ecole();
  TGestionViolationsBanc g(&*e.Base);
  g.Gestion->ReconstruireXis();
  g.Gestion->VerifierCoherenceXis(false, true);
  return SommeConstats(*e.Base, *g.Gestion);
}

// "--constats": the findings of the check after a rebuild, one line each
// (number and text), then their count.
int Constats() {
  TEcoleGenereeMoteur& e = Ecole();
  TGestionViolationsBanc g(&*e.Base);
  g.Gestion->ReconstruireXis();
  g.Gestion->VerifierCoherenceXis(false, true);
  for (const TGestionViolationsBase::TypeIncoherence& i : g.Gestion->Incoherences())
    std::printf("%u %s\n", i.Numero, VersUtf8(i.Texte).c_str());
  std::printf("%zu constat(s), %d violation(s)\n", g.Gestion->Incoherences().size(),
              int(e.Base->XiViolation()->NbArticles()));
  return 0;
}

std::map<std::string, uint64_t (*)()> CasVerificationViolations() {
  return {{"violations_verification", &SommeVerificationViolations}};
}

void BM_VerificationViolations(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TGestionViolationsBanc g(&*e.Base);
  double reconstruction = 0, verification = 0;
  size_t incoherences = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    g.Gestion->ReconstruireXis();
    const auto t1 = std::chrono::steady_clock::now();
    g.Gestion->VerifierCoherenceXis(false, true);
    const auto t2 = std::chrono::steady_clock::now();
    reconstruction += std::chrono::duration<double, std::milli>(t1 - t0).count();
    verification += std::chrono::duration<double, std::milli>(t2 - t1).count();
    incoherences = g.Gestion->Incoherences().size();
  }
  const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["ms_reconstruction"] = reconstruction / n;
  state.counters["ms_verification"] = verification / n;
  state.counters["verification/reconstruction"] =
      reconstruction > 0 ? verification / reconstruction : 0;
  state.counters["violations"] = double(e.Base->XiViolation()->NbArticles());
  state.counters["incoherences"] = double(incoherences);
  state.SetLabel(Hexa(SommeConstats(*e.Base, *g.Gestion)));
}
BENCHMARK(BM_VerificationViolations)->Unit(benchmark::kMillisecond)->Iterations(2);

// --- (c) The rebuild of the violation tables beside measure (a) over the
// same courses: every normal course of the school (those the rebuild
// evaluates) through the course set at its own place (the single-place
// mode) and over the whole grid (places possible). A rebuild is meant to
// cost about one evaluation per course. Counter "evaluations": the
// manager's evaluations of a course at its place per rebuild;
// "evaluations_midi": those of them the lunch re-evaluation made.

const std::vector<uint32_t>& CoursNormaux() {
  static const std::vector<uint32_t> LCours = [] {
    TEcoleGenereeMoteur& e = Ecole();
    std::vector<uint32_t> r;
    for (uint32_t k : CoursEvalues())
      if (e.Base->XiCours()->Article(k).StatutCours == TypeStatutCours::EnseignementNormal)
        r.push_back(k);
    return r;
  }();
  return LCours;
}

// Argument: 0 the rebuild, 1 the courses at their place, 2 over the grid.
void BM_ReconstructionViolations(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TGestionViolationsBanc g(&*e.Base);
  TJeuDeContraintesCours& jeu = JeuDeCours();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  vp.PourNbRessources = 3;
  const TypeModeEvaluationCours mode =
      state.range(0) == 2 ? meEvaluerCoursPlacesPossibles : meEvaluerCoursPlaceUnique;
  auto passe = [&] {
    if (state.range(0) == 0)
      g.Gestion->ReconstruireXis();
    else
      for (uint32_t k : CoursNormaux()) EvaluerUnCours(jeu, vp, nullptr, k, mode);
  };
  passe();  // buffers grown
  const uint64_t avant = g.Gestion->NombreEvaluations(),
                 avantMidi = g.Gestion->NombreEvaluationsMidi();
  for (auto _ : state) passe();
  const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["cours"] = double(CoursNormaux().size());
  state.counters["evaluations"] = double(g.Gestion->NombreEvaluations() - avant) / n;
  state.counters["evaluations_midi"] = double(g.Gestion->NombreEvaluationsMidi() - avantMidi) / n;
  state.counters["violations"] = double(e.Base->XiViolation()->NbArticles());
}
BENCHMARK(BM_ReconstructionViolations)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// Measure (a) with the manager active beside the plain run: every course
// over the grid into plain place values (0), into the relaxed values the
// manager makes, relaxing within the school's relaxations (1).
void BM_EvaluationCoursGestionActive(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TGestionViolationsBanc g(&*e.Base);
  g.Gestion->ReconstruireXis();
  TJeuDeContraintesCours& jeu = JeuDeCours();
  TValeursPlaces plates(jeu.ContexteCours()->InfoBase);
  std::unique_ptr<IValeursAssouplies> assouplies =
      CreerValeursAssoupliesGestion(&*e.Base, jeu.ContexteCours()->InfoBase, g.Jeu.get());
  TValeursPlaces& vp = state.range(0) ? assouplies->Valeurs() : plates;
  vp.PourNbRessources = 3;
  for (uint32_t k : CoursEvalues())
    EvaluerUnCours(jeu, vp, nullptr, k, meEvaluerCoursPlacesPossibles);
  std::vector<double> durees;
  uint64_t allocations = 0, evaluations = 0;
  for (auto _ : state) {
    durees.clear();
    for (uint32_t k : CoursEvalues()) {
      const uint64_t a = AllocationsDuFil();
      const auto t0 = std::chrono::steady_clock::now();
      EvaluerUnCours(jeu, vp, nullptr, k, meEvaluerCoursPlacesPossibles);
      const auto t1 = std::chrono::steady_clock::now();
      allocations += AllocationsDuFil() - a;
      ++evaluations;
      durees.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
  }
  state.counters["cours"] = double(CoursEvalues().size());
  state.counters["us_median"] = Quantile(durees, 0.5);
  state.counters["allocations/evaluation"] =
      double(allocations) / double(std::max<uint64_t>(evaluations, 1));
}
BENCHMARK(BM_EvaluationCoursGestionActive)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// --- Violation contributions: the maximum-hours violation of each
// resource on each day it teaches (the day's places, every worked week)
// and the weekly-order violation of each subject pair of a class (the
// whole week), each asked the contribution of every placed course of its
// resource (that course current in the course table), the quantities
// summed and the relaxation's normal delta taken of the sum. Baseline: the
// same (violation, course) pairs asked only the weeks of the resource in
// the course, the one query every contribution makes. Counters: the
// contributions and the allocations per contribution after a first pass;
// label: the checksum of every contribution and delta.

struct TypeViolationContributions {
  std::unique_ptr<TViolationPotentielle> Violation;
  std::vector<uint32_t> Cours;
};

std::vector<TypeViolationContributions> ViolationsAContributions() {
  TEcoleGenereeMoteur& e = Ecole();
  DeclarerClassesViolationStandard();
  const TParametresGrille& grille = *e.Base->ParametresGrille();
  const uint32_t ppj = grille.GetPlacesParJour(), pps = grille.GetPlacesParSemaine();
  TXiCours& tc = *e.Base->XiCours();
  // The placed courses of each resource by day, and of each class.
  std::map<std::tuple<uint32_t, uint32_t, uint32_t>, std::vector<uint32_t>> parJour;
  std::map<uint32_t, std::vector<uint32_t>> parClasse;
  for (const TCoursRessource& p : Paires()) {
    const TypeCours& c = tc.Article(p.Cours);
    if (c.Etat != TypeEtatCours::Pose && c.Etat != TypeEtatCours::Impose) continue;
    const uint32_t jour = tc.PlaceReelle(c) % pps / ppj;
    parJour[{uint32_t(p.Genre), p.Ressource, jour}].push_back(p.Cours);
    if (p.Genre == TypeGenreRessource::Classe) parClasse[p.Ressource].push_back(p.Cours);
  }
  std::vector<TypeViolationContributions> r;
  for (auto& [cle, cours] : parJour) {
    TypePreViolation v;
    v.FIdentite.FGenreRessource = TypeGenreRessource(std::get<0>(cle));
    v.FIdentite.FNumeroRessource = std::get<1>(cle);
    v.FIdentite.FPremierJour = TypeJourSemaine(std::get<2>(cle));
    v.FIdentite.FDernierJour = v.FIdentite.FPremierJour;
    v.FIdentite.FPlage = pvJournee;
    v.FIdentite.FDiagnostic = DiagMaximumHoraireRessourceJourneeAB;
    v.FDomaine = e.SemainesTravaillees;
    v.FDebutDP = pps;
    v.FDebutComplicite = std::get<2>(cle) * ppj;
    v.FDureeComplicite = ppj;
    r.push_back({TViolationPotentielle::InstancierViolation(&*e.Base, v), std::move(cours)});
  }
  TXiContrainteMatiereClasse& paires = *e.Base->XiContrainteMatiereClasse();
  for (uint32_t n : paires.GetNumerosArticles()) {
    const TypeContrainteMatiereClasse& m = paires.Article(n);
    auto classe = parClasse.find(m.NumeroClasse);
    if (classe == parClasse.end()) continue;
    TypePreViolation v;
    v.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
    v.FIdentite.FNumeroRessource = m.NumeroClasse;
    v.FIdentite.FPremierJour = 0;
    v.FIdentite.FDernierJour = TypeJourSemaine(grille.GetJoursParSemaine() - 1);
    v.FIdentite.FPlage = pvSemaine;
    v.FIdentite.FDiagnostic = DiagOrdreHebdo;
    v.FIdentite.FNumeroContrainteMatiere = n;
    v.FDomaine = e.SemainesTravaillees;
    v.FDebutDP = pps;
    v.FDebutComplicite = 0;
    v.FDureeComplicite = pps;
    v.SetComplicesSontMat1(true);
    r.push_back({TViolationPotentielle::InstancierViolation(&*e.Base, v), classe->second});
  }
  return r;
}

// One pass over the violations: the contributions of their courses and the
// deltas of their sums (ABase false), or the weeks of the resource in each
// course alone (ABase true); the checksum of what it read, ANombre the
// (violation, course) pairs asked.
uint64_t PasseContributions(std::vector<TypeViolationContributions>& AViolations,
                            const TJeuDAssouplissements& AJeu, bool ABase, uint64_t& ANombre) {
  TEcoleGenereeMoteur& e = Ecole();
  TXiCours& tc = *e.Base->XiCours();
  TXiRelationCoursRessource& relations = *e.Base->XiRelationCoursRessource();
  TSomme s;
  ANombre = 0;
  for (TypeViolationContributions& v : AViolations) {
    const TypeIdentiteViolation& id = v.Violation->Identite();
    if (ABase) {
      for (uint32_t k : v.Cours) {
        TypeDomaine d;
        relations.DomaineRessourceDansCours(id.FGenreRessource, id.FNumeroRessource, d,
                                            v.Violation->Domaine(), k);
        s.Ajouter(d.Valeur());
        ++ANombre;
      }
      continue;
    }
    TypeQuantiteViolation total;
    for (uint32_t k : v.Cours) {
      tc.Courant()->Acceder(k);
      TypeInfosPoseViolation pose;
      uint32_t maitre = 0;
      const TypeContributionViolation c =
          v.Violation->ContributionCoursCourant(pose, k == v.Cours.front(), maitre);
      s.Ajouter(c.FDomaineContribue.Valeur());
      s.Ajouter(uint64_t(uint32_t(c.FQuantiteContribuee.Places())) << 32 | maitre);
      if (!c.FDomaineContribue.EstVide())
        total.SetPlaces(total.Places() + c.FQuantiteContribuee.Places());
      ++ANombre;
    }
    if (const TAssouplissement* a = AJeu.Element(*v.Violation)) {
      const TypeDeltaSeuilViolation d = a->DeltaSeuilNormal(id, total);
      s.Ajouter(uint64_t(d.FRespecte));
      for (int32_t x : d.FVariante) s.Ajouter(uint64_t(uint32_t(x)));
    }
  }
  return s.Valeur;
}

uint64_t SommeContributionsViolations() {
  TEcoleGenereeMoteur& e = Ecole();
  TGestionViolationsBanc g(&*e.Base);
  std::vector<TypeViolationContributions> violations = ViolationsAContributions();
  uint64_t n = 0;
  return PasseContributions(violations, *g.Jeu, false, n);
}

// Argument: 0 the contributions and deltas, 1 the baseline.
void BM_ContributionsViolations(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TGestionViolationsBanc g(&*e.Base);
  std::vector<TypeViolationContributions> violations = ViolationsAContributions();
  uint64_t somme = 0, contributions = 0, allocations = 0, n = 0;
  somme = PasseContributions(violations, *g.Jeu, state.range(0) != 0,
                             n);  // each violation meets its links
  for (auto _ : state) {
    const uint64_t a0 = AllocationsDuFil();
    somme = PasseContributions(violations, *g.Jeu, state.range(0) != 0, n);
    allocations += AllocationsDuFil() - a0;
    contributions += n;
  }
  state.counters["violations"] = double(violations.size());
  state.counters["contributions"] =
      double(contributions) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["allocations/contribution"] =
      double(allocations) / double(std::max<uint64_t>(contributions, 1));
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_ContributionsViolations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- (e) A course edit's notification beside the edit's own table write:
// 500 normal courses each losing the last week of their placed weeks,
// written to the course table inside a transaction rolled back after each
// pass, with the base's calculation caches following the table's changes
// and the write's two events published (0) and without them (1, the write
// alone). The caches stay inactive (their calculation objects are not
// built); only their handling of the events runs.

void BM_NotificationCours(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TXiCours& tc = *e.Base->XiCours();
  std::vector<std::pair<uint32_t, TypeCours>> editions;
  for (uint32_t k : CoursNormaux()) {
    TypeCours c = tc.Article(k);
    const std::vector<int32_t> semaines = c.DomaineCours.ToDynArray();
    if (semaines.empty()) continue;
    c.DomaineCours.EnleverSemaine(semaines.back());
    editions.emplace_back(k, c);
    if (editions.size() == 500) break;
  }
  TBaseServicesBanc services(&*e.Base);
  const bool notifier = state.range(0) == 0;
  if (notifier) CreerNonCompte<TScoCachesCalcul>(&*e.Base, true);
  // The generated base has no stored tables, whose layer publishes a
  // write's events: they are published here as it does, around the write.
  TPublisherBaseXi& publieur = *e.Base->Publisher();
  const UString table = tc.ClassName();
  uint64_t allocations = 0, nombre = 0;
  for (auto _ : state) {
    IPtr<ITransactionBase> t = e.Base->DebuterTransaction(0);
    const uint64_t a0 = AllocationsDuFil();
    for (auto& [k, c] : editions) {
      if (notifier) publieur.NotifierApi(table, cNotifAvantModification, &c, k);
      tc.Modifier(k, c);
      if (notifier) publieur.NotifierApi(table, cNotifApresModification, nullptr, k);
    }
    allocations += AllocationsDuFil() - a0;
    nombre += editions.size();
    state.PauseTiming();
    t->Rollback();
    t = nullptr;
    state.ResumeTiming();
  }
  if (notifier) e.Base->AjouterObjetDeClasse(TScoCachesCalcul::ClasseStatique(), nullptr);
  state.counters["editions"] = double(editions.size());
  state.counters["allocations/edition"] =
      double(allocations) / double(std::max<uint64_t>(nombre, 1));
}
BENCHMARK(BM_NotificationCours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// --- (d) 200 place-and-update cycles: 200 placed simple courses each moved
// by one place within its day (its record written, as the placement does)
// and the violations updated from its former place (what the pose asks the
// manager), all inside a transaction rolled back after each pass. The
// baseline writes the same records alone. Counters: the manager's
// evaluations (those of the lunch re-evaluation apart, "midi/cycle") and
// the allocations per cycle.

struct TypeCyclePose {
  uint32_t Cours;
  uint32_t Place;  // the new one
};

std::vector<TypeCyclePose> CyclesPose() {
  TEcoleGenereeMoteur& e = Ecole();
  const TParametresGrille& grille = *e.Base->ParametresGrille();
  const uint32_t ppj = grille.GetPlacesParJour(), pps = grille.GetPlacesParSemaine();
  std::vector<TypeCyclePose> r;
  for (uint32_t k : CoursNormaux()) {
    const TypeCours& c = e.Base->XiCours()->Article(k);
    if (c.Parente != TypeParenteCours::CoursSimple ||
        (c.Etat != TypeEtatCours::Pose && c.Etat != TypeEtatCours::Impose) || c.Duree == 0 ||
        c.Duree >= ppj || uint64_t(c.Place) + c.Duree > pps)
      continue;
    const uint32_t debut = c.Place - c.Place % ppj;
    const uint32_t place = c.Place + c.Duree < debut + ppj ? c.Place + 1 : c.Place - 1;
    if (place < debut) continue;
    r.push_back({k, place});
    if (r.size() == 200) break;
  }
  return r;
}

// Argument: 0 the cycles, 1 the writes alone.
void BM_CyclesPoseViolations(benchmark::State& state) {
  TEcoleGenereeMoteur& e = Ecole();
  TGestionViolationsBanc g(&*e.Base);
  g.Gestion->ReconstruireXis();
  const std::vector<TypeCyclePose> cycles = CyclesPose();
  TXiCours& tc = *e.Base->XiCours();
  std::unique_ptr<IValeursAssouplies> v = CreerValeursAssoupliesGestion(
      &*e.Base, g.Gestion->Contraintes()->ContexteCours()->InfoBase, g.Jeu.get());
  const bool majViolations = state.range(0) == 0;
  uint64_t evaluations = 0, midi = 0, allocations = 0, nombre = 0;
  auto passe = [&](bool ACompter) {
    IPtr<ITransactionBase> t = e.Base->DebuterTransaction(0);
    for (const TypeCyclePose& x : cycles) {
      const uint64_t e0 = g.Gestion->NombreEvaluations(), m0 = g.Gestion->NombreEvaluationsMidi(),
                     a0 = AllocationsDuFil();
      TypeCours c = tc.Article(x.Cours);
      const uint32_t ancienne = tc.PlaceReelle(c);
      c.Place = x.Place;
      tc.Modifier(x.Cours, c);
      if (majViolations)
        g.Gestion->MajViolationsCoursNumero(x.Cours, c.DomaineCours, *v, ancienne,
                                            TypeModeAuto::cModeManuel, false);
      if (!ACompter) continue;
      evaluations += g.Gestion->NombreEvaluations() - e0;
      midi += g.Gestion->NombreEvaluationsMidi() - m0;
      allocations += AllocationsDuFil() - a0;
      ++nombre;
    }
    if (ACompter) state.PauseTiming();
    t->Rollback();
    if (ACompter) state.ResumeTiming();
  };
  passe(false);  // buffers grown
  for (auto _ : state) passe(true);
  const double n = double(std::max<uint64_t>(nombre, 1));
  state.counters["cycles"] = double(cycles.size());
  state.counters["evaluations/cycle"] = double(evaluations) / n;
  state.counters["allocations/cycle"] = double(allocations) / n;
  state.counters["midi/cycle"] = double(midi) / n;
}
BENCHMARK(BM_CyclesPoseViolations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- (f) Permutation tables: for 10 teachers, the table of the courses that
// could swap with one placed course of theirs (one whose table tries a swap
// where there is one; each swap simulated in
// rolled-back transactions; the course facade is the engine tests' one,
// each depose, place and copy the least table change it stands for: the
// served base's pose needs the history and substitute services of later
// stages), beside one evaluation of each source over the grid (baseline:
// the ratio is the cost of a table in evaluations). Counters: candidates
// kept, swaps tried (a nested transaction each), transactions and
// allocations per table, allocations per swap tried; label: the
// tables' checksum (candidates, places, flags, diagnostics).

struct TypeSourcePermutation {
  uint32_t Professeur;
  uint32_t Cours;
};

// For 10 teachers, a placed simple course of theirs whose table tries at
// least one swap (their first placed course when none does), found by
// building the tables (untimed).
std::vector<TypeSourcePermutation> SourcesPermutation(TCoursPermutables& APermutables,
                                                      essai::TServicesPermutationEssai& ACours) {
  TEcoleGenereeMoteur& e = Ecole();
  std::map<uint32_t, std::vector<uint32_t>> parProfesseur;
  for (const TCoursRessource& p : Paires()) {
    const TypeCours& c = e.Base->XiCours()->Article(p.Cours);
    if (p.Genre == TypeGenreRessource::Professeur &&
        c.StatutCours == TypeStatutCours::EnseignementNormal &&
        c.Parente == TypeParenteCours::CoursSimple && c.Etat == TypeEtatCours::Pose)
      parProfesseur[p.Ressource].push_back(p.Cours);
  }
  std::vector<TypeSourcePermutation> r;
  for (const auto& [professeur, cours] : parProfesseur) {
    uint32_t choisi = cours.front();
    for (uint32_t k : cours) {
      const TypeCours& c = e.Base->XiCours()->Article(k);
      ACours.Places.clear();
      APermutables.ConstruireCoursPermutables(TypeDateEffet(), TypeGenreRessource::Professeur,
                                              professeur, k, c.Periode, c.Place,
                                              e.SemainesTravaillees);
      if (!ACours.Places.empty()) {
        choisi = k;
        break;
      }
    }
    r.push_back({professeur, choisi});
    if (r.size() == 10) break;
  }
  ACours.Places.clear();
  ACours.Deposes.clear();
  ACours.Duplicatas.clear();
  return r;
}

uint64_t SommeTablePermutation(const TCoursPermutables& APermutables) {
  TSomme somme;
  const TXiCoursPermutable* t = APermutables.Table();
  if (!t) return somme.Valeur;
  for (uint32_t a : t->ParNumeroCible()) {
    const TypeCoursPermutable& x = t->Article(a);
    somme.Ajouter(x.NumeroCible);
    somme.Ajouter(uint64_t(x.PlaceDebut) << 32 | x.PlaceFin);
    somme.Ajouter(uint64_t(x.PeriodeCible) << 1 | uint64_t(x.Superpose));
    for (int32_t d = 0; d < int32_t(KNombreDiagnostics); ++d)
      if (x.DiagnoCible.Contient(TypeDiagnostic(d)) || x.DiagnoOrigine.Contient(TypeDiagnostic(d)))
        somme.Ajouter(uint64_t(d) << 2 | uint64_t(x.DiagnoCible.Contient(TypeDiagnostic(d))) << 1 |
                      uint64_t(x.DiagnoOrigine.Contient(TypeDiagnostic(d))));
  }
  return somme.Valeur;
}

// The permutation tables' bench: the services, the course fixture, the set
// and the sources found.
struct TBancPermutation {
  TBancPermutation()
      : Services(&*Ecole().Base),
        Cours(Nouveau<TServicesSubstitutsBanc>(&Services.Proxies, &*Ecole().Base)),
        Jeu(JeuDeCours()),
        Permutables(&*Ecole().Base, &Jeu),
        Sources(SourcesPermutation(Permutables, *Cours)) {}

  // The table of each source (of no source: every course of the teacher
  // tried at the source's place, ASansSource), their checksum; AApres is
  // called after each table is built.
  template <class FApres>
  uint64_t Tables(bool ASansSource, const FApres& AApres) {
    TEcoleGenereeMoteur& e = Ecole();
    TSomme s;
    for (const TypeSourcePermutation& x : Sources) {
      const TypeCours& c = e.Base->XiCours()->Article(x.Cours);
      Permutables.ConstruireCoursPermutables(TypeDateEffet(), TypeGenreRessource::Professeur,
                                             x.Professeur, ASansSource ? 0 : x.Cours, c.Periode,
                                             c.Place, e.SemainesTravaillees);
      s.Ajouter(SommeTablePermutation(Permutables));
      AApres();
    }
    Cours->Deposes.clear();
    Cours->Places.clear();
    Cours->Duplicatas.clear();
    return s.Valeur;
  }

  TBaseServicesBanc Services;
  IPtr<essai::TServicesPermutationEssai> Cours;
  TJeuDeContraintesCours& Jeu;
  TCoursPermutables Permutables;
  const std::vector<TypeSourcePermutation> Sources;
};

// The tables with their sources.
uint64_t SommeTablesPermutation() {
  TBancPermutation b;
  return b.Tables(false, [] {});
}

// Argument: 0 the tables, 1 one evaluation of each source, 2 the tables
// without a source (every course of the teacher tried at the source's
// place: the cost of a trial).
void BM_TablesPermutation(benchmark::State& state) {
  TBancPermutation b;
  TValeursPlaces vp(b.Jeu.ContexteCours()->InfoBase);
  uint64_t somme = 0, candidats = 0, tables = 0, allocations = 0;
  uint64_t a0 = 0;
  auto passe = [&](bool ACompter) {
    if (state.range(0) == 1) {
      for (const TypeSourcePermutation& x : b.Sources)
        EvaluerUnCours(b.Jeu, vp, nullptr, x.Cours, meEvaluerCoursPlacesPossibles);
      return;
    }
    a0 = AllocationsDuFil();
    somme = b.Tables(state.range(0) == 2, [&] {
      if (!ACompter) return;
      const uint64_t a1 = AllocationsDuFil();
      allocations += a1 - a0;
      candidats += uint64_t(b.Permutables.Table()->NbArticles());
      ++tables;
      a0 = AllocationsDuFil();  // the checksum of the table not counted
    });
  };
  passe(false);  // buffers grown
  const int32_t transactionsDebut =
      b.Services.Transactions->Validations + b.Services.Transactions->Annulations;
  for (auto _ : state) passe(true);
  const int32_t transactions = b.Services.Transactions->Validations +
                               b.Services.Transactions->Annulations - transactionsDebut;
  const double n = double(std::max<uint64_t>(tables, 1));
  state.counters["sources"] = double(b.Sources.size());
  if (state.range(0) != 1) {
    state.counters["candidats/table"] = double(candidats) / n;
    state.counters["transactions/table"] = double(transactions) / n;
    state.counters["allocations/table"] = double(allocations) / n;
    // Each swap tried is one nested transaction inside the table's own.
    const uint64_t essais = uint64_t(std::max<int64_t>(int64_t(transactions) - int64_t(tables), 0));
    state.counters["essais/table"] = double(essais) / n;
    state.counters["allocations/essai"] =
        double(allocations) / double(std::max<uint64_t>(essais, 1));
    state.SetLabel(Hexa(somme));
  }
}
// --- (f) The substitute builder: for 20 teachers, the substitute candidates
// that could swap with one placed simple course of theirs over its first
// week (each swap tried through the course facade's substitute service in
// rolled-back transactions and both sides evaluated again), beside one
// evaluation of each source over the grid. Counters as the permutation
// tables'; label: the tables' checksum.

std::vector<TypeSourcePermutation> SourcesSubstituts() {
  TEcoleGenereeMoteur& e = Ecole();
  std::vector<TypeSourcePermutation> r;
  std::vector<uint32_t> vus;
  for (const TCoursRessource& p : Paires()) {
    const TypeCours& c = e.Base->XiCours()->Article(p.Cours);
    if (p.Genre != TypeGenreRessource::Professeur ||
        c.StatutCours != TypeStatutCours::EnseignementNormal ||
        c.Parente != TypeParenteCours::CoursSimple || c.Etat != TypeEtatCours::Pose ||
        c.DomaineCours.EstVide() || std::find(vus.begin(), vus.end(), p.Ressource) != vus.end())
      continue;
    vus.push_back(p.Ressource);
    r.push_back({p.Ressource, p.Cours});
    if (r.size() == 20) break;
  }
  return r;
}

// The first week of the course.
TypeDomaine PremiereSemaine(uint32_t ACours) {
  const std::vector<int32_t> semaines =
      Ecole().Base->XiCours()->Article(ACours).DomaineCours.ToDynArray();
  TypeDomaine d;
  d.AjouterSemaine(semaines.front());
  return d;
}

// One pass: the table of each source, its candidates counted in ACandidats;
// the checksum of the tables and of the candidates returned.
uint64_t TablesSubstituts(TBancPermutation& ABanc,
                          const std::vector<TypeSourcePermutation>& ASources,
                          uint64_t& ACandidats) {
  TSomme s;
  ACandidats = 0;
  for (const TypeSourcePermutation& x : ASources) {
    const TCardinalDynArray candidats = ABanc.Permutables.ConstruireCoursSubstitutsPermutables(
        TypeGenreRessource::Professeur, x.Professeur, x.Cours, 0, PremiereSemaine(x.Cours));
    for (uint32_t k : candidats) s.Ajouter(k);
    s.Ajouter(SommeTablePermutation(ABanc.Permutables));
    ACandidats += candidats.size();
  }
  ABanc.Cours->Permutations.clear();
  ABanc.Cours->Modifications.clear();
  ABanc.Cours->Places.clear();
  ABanc.Cours->Deposes.clear();
  ABanc.Cours->Duplicatas.clear();
  return s.Valeur;
}

uint64_t SommeTablesSubstituts() {
  TBancPermutation b;
  uint64_t n = 0;
  return TablesSubstituts(b, SourcesSubstituts(), n);
}

// Argument: 0 the tables, 1 one evaluation of each source.
void BM_TablesSubstituts(benchmark::State& state) {
  TBancPermutation b;
  const std::vector<TypeSourcePermutation> sources = SourcesSubstituts();
  TValeursPlaces vp(b.Jeu.ContexteCours()->InfoBase);
  uint64_t somme = 0, candidats = 0, n = 0, allocations = 0, tables = 0;
  auto passe = [&] {
    if (state.range(0) == 1) {
      for (const TypeSourcePermutation& x : sources)
        EvaluerUnCours(b.Jeu, vp, nullptr, x.Cours, meEvaluerCoursPlacesPossibles);
      return;
    }
    somme = TablesSubstituts(b, sources, n);
  };
  passe();  // buffers grown
  const int32_t transactionsDebut =
      b.Services.Transactions->Validations + b.Services.Transactions->Annulations;
  for (auto _ : state) {
    const uint64_t a0 = AllocationsDuFil();
    passe();
    allocations += AllocationsDuFil() - a0;
    candidats += n;
    tables += sources.size();
  }
  const int32_t transactions = b.Services.Transactions->Validations +
                               b.Services.Transactions->Annulations - transactionsDebut;
  state.counters["sources"] = double(sources.size());
  if (state.range(0) == 0) {
    const double t = double(std::max<uint64_t>(tables, 1));
    state.counters["candidats/table"] = double(candidats) / t;
    state.counters["transactions/table"] = double(transactions) / t;
    state.counters["allocations/table"] = double(allocations) / t;
    state.counters["allocations/candidat"] =
        double(allocations) / double(std::max<uint64_t>(candidats, 1));
    state.SetLabel(Hexa(somme));
  }
}
BENCHMARK(BM_TablesSubstituts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

std::map<std::string, uint64_t (*)()> CasViolationsEtPermutations() {
  return {{"contributions_violations", &SommeContributionsViolations},
          {"tables_permutation", &SommeTablesPermutation},
          {"tables_substituts", &SommeTablesSubstituts}};
}

BENCHMARK(BM_TablesPermutation)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(2);

// --- Site constraint (its own block): the courses of the teachers who
// teach on several sites, through the whole set and through the set with
// the site diagnostics switched off: the constraint's share of the time,
// microseconds per course, allocations per evaluation. Checksum "site": the
// weeks and places each site diagnostic forbids, course by course.

const TypeDiagnostics& DiagnosticsSite() {
  static const TypeDiagnostics LDiagnostics{
      DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
      DiagSitesIncompatiblesNbTransitionsJour, DiagSitesIncompatiblesNbTransitionsHebdo,
      DiagRemplacementHorsMemeSitePresence};
  return LDiagnostics;
}

// The courses of the teachers whose courses (their own site and their
// rooms') stand on more than one site.
const std::vector<uint32_t>& CoursProfesseursMultiSites() {
  static const std::vector<uint32_t> LCours = [] {
    TEcoleGenereeMoteur& e = Ecole();
    std::map<uint32_t, TypeEnsembleCardinal> sites, cours;
    for (const TCoursRessource& p : Paires()) {
      if (p.Genre != TypeGenreRessource::Professeur) continue;
      cours[p.Ressource].Add(p.Cours);
      TypeEnsembleCardinal salles;
      e.Base->XiRelationCoursRessource()->RessourcesDuCoursDeGenre(
          p.Cours, TypeGenreRessource::Salle, salles);
      if (const uint32_t s = e.Base->XiCours()->Article(p.Cours).NumeroSite)
        sites[p.Ressource].Add(s);
      for (uint32_t x : salles)
        if (const uint32_t s = e.Base->XiSalle()->Article(x).NumeroSite) sites[p.Ressource].Add(s);
    }
    TypeEnsembleCardinal r;
    for (const auto& [prof, s] : sites)
      if (s.Count() > 1)
        for (uint32_t k : cours[prof]) r.Add(k);
    std::vector<uint32_t> v;
    for (uint32_t k : r) v.push_back(k);
    return v;
  }();
  return LCours;
}

uint64_t SommeSite() {
  TEcoleGenereeMoteur& e = Ecole();
  TJeuDeContraintesCours& jeu = JeuDeCours();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  const uint32_t places = e.Base->ParametresGrille()->GetPlacesParSemaine();
  TSomme somme;
  for (uint32_t k : CoursProfesseursMultiSites()) {
    EvaluerSansDiagnostics(jeu, vp, k, meEvaluerCoursPlacesPossibles, {});
    for (uint32_t q = 0; q < places; ++q)
      for (int32_t s = 1; s <= 52; ++s) {
        if (!e.SemainesTravaillees.Contient(s) || vp.Possible(s, q)) continue;
        const TypeDiagnostics d = vp.DiagnosticsSemaine(q, s) * DiagnosticsSite();
        for (int32_t x = 0; x < int32_t(KNombreDiagnostics); ++x)
          if (d.Contient(TypeDiagnostic(x)))
            somme.Ajouter(uint64_t(k) << 32 | uint64_t(q) << 16 | uint64_t(s) << 8 | uint64_t(x));
      }
  }
  return somme.Valeur;
}

std::map<std::string, uint64_t (*)()> CasSite() {
  return {{"site", &SommeSite}};
}

// Argument: the mode (0 places possible, 1 best place).
void BM_Site(benchmark::State& state) {
  const TypeModeEvaluationCours mode =
      state.range(0) ? meEvaluerCoursMeilleurePlace : meEvaluerCoursPlacesPossibles;
  TJeuDeContraintesCours& jeu = JeuDeCours();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  const std::vector<uint32_t>& cours = CoursProfesseursMultiSites();
  for (uint32_t k : cours) EvaluerSansDiagnostics(jeu, vp, k, mode, {});  // buffers grown
  std::vector<double> avec, sans;
  double totalAvec = 0, totalSans = 0;
  uint64_t allocations = 0, allocationsSans = 0, evaluations = 0;
  for (auto _ : state) {
    avec.clear();
    sans.clear();
    for (uint32_t k : cours) {
      const uint64_t a0 = AllocationsDuFil();
      const auto t0 = std::chrono::steady_clock::now();
      EvaluerSansDiagnostics(jeu, vp, k, mode, {});
      const auto t1 = std::chrono::steady_clock::now();
      allocations += AllocationsDuFil() - a0;
      ++evaluations;
      const uint64_t a1 = AllocationsDuFil();
      EvaluerSansDiagnostics(jeu, vp, k, mode, DiagnosticsSite());
      const auto t2 = std::chrono::steady_clock::now();
      allocationsSans += AllocationsDuFil() - a1;
      avec.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      sans.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
      totalAvec += avec.back();
      totalSans += sans.back();
    }
  }
  state.counters["cours"] = double(cours.size());
  state.counters["part_site"] = totalAvec > 0 ? (totalAvec - totalSans) / totalAvec : 0;
  state.counters["us_median_avec"] = Quantile(avec, 0.5);
  state.counters["us_median_sans"] = Quantile(sans, 0.5);
  state.counters["us_p95_avec"] = Quantile(avec, 0.95);
  state.counters["allocations/evaluation"] =
      double(allocations) / double(std::max<uint64_t>(evaluations, 1));
  state.counters["allocations_sans/evaluation"] =
      double(allocationsSans) / double(std::max<uint64_t>(evaluations, 1));
}
BENCHMARK(BM_Site)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// --- Split of courses (FractionnerCours) over the course services' test
// fixtures (school/courses/tests/FractionnementEssai.h): 100 normal courses of weeks
// 1-40, placed on both sides of weeks 1-10, outside them only or inside
// them only, each split over weeks 1-10, all inside one transaction rolled
// back. The reference makes the same table changes through the writer
// alone (a copy over weeks 11-40, the course cut to weeks 1-10): the ratio
// is the cost of the split's logic and of its services' calls.

struct TFractionnementsMesures {
  uint64_t Somme = 0;
  uint64_t Allocations = 0;
  uint64_t Transactions = 0;
};

std::vector<uint32_t> CoursAFractionner(TBaseFractEssai& AFixture) {
  std::vector<uint32_t> r;
  for (int32_t i = 0; i < 100; ++i)
    r.push_back(i % 3 == 0   ? AFixture.Normal(1, 40, 1, 40)
                : i % 3 == 1 ? AFixture.Normal(1, 40, 11, 40)
                             : AFixture.Normal(1, 40, 1, 10));
  return r;
}

TFractionnementsMesures FractionnerLesCours(TBaseFractEssai& AFixture,
                                            const std::vector<uint32_t>& ACours) {
  TFractionnementsMesures m;
  TSomme somme;
  const int32_t fermees = AFixture.Transactions->Validations + AFixture.Transactions->Annulations;
  IPtr<ITransactionBase> t = AFixture.Base->DebuterTransaction(0);
  for (uint32_t c : ACours) {
    uint32_t n = 0;
    const uint64_t avant = AllocationsDuFil();
    const TypeRefus r =
        tessaron::FractionnerCours(&*AFixture.Base, c, SemainesDe(1, 10), cModeManuel, n);
    m.Allocations += AllocationsDuFil() - avant;
    somme.Ajouter(uint64_t(r.EstVide()));
    for (uint32_t k : {c, n}) {
      const TypeCours x = AFixture.Lire(k);
      somme.Ajouter(x.DomainePotentiel.Valeur());
      somme.Ajouter(x.DomaineCours.Valeur());
      somme.Ajouter(uint64_t(x.Etat));
    }
  }
  t->Rollback();
  m.Transactions =
      uint64_t(AFixture.Transactions->Validations + AFixture.Transactions->Annulations - fermees);
  AFixture.Journal.Appels.clear();
  m.Somme = somme.Valeur;
  return m;
}

uint64_t SommeFractionnement() {
  TBaseFractEssai f;
  return FractionnerLesCours(f, CoursAFractionner(f)).Somme;
}

std::map<std::string, uint64_t (*)()> CasFractionnement() {
  return {{"fractionnement", &SommeFractionnement}};
}

void BM_FractionnementCours(benchmark::State& state) {
  TBaseFractEssai f;
  const std::vector<uint32_t> cours = CoursAFractionner(f);
  TFractionnementsMesures total = FractionnerLesCours(f, cours);  // warm
  const uint64_t somme = total.Somme;
  total = {};
  uint64_t tours = 0;
  for (auto _ : state) {
    const TFractionnementsMesures m = FractionnerLesCours(f, cours);
    total.Allocations += m.Allocations;
    total.Transactions += m.Transactions;
    ++tours;
  }
  const double fractionnements = double(std::max<uint64_t>(tours, 1) * cours.size());
  state.counters["allocations/fractionnement"] = double(total.Allocations) / fractionnements;
  state.counters["transactions/fractionnement"] = double(total.Transactions) / fractionnements;
  state.SetLabel(Hexa(somme));
}
BENCHMARK(BM_FractionnementCours)->Unit(benchmark::kMillisecond);

void BM_FractionnementCoursReference(benchmark::State& state) {
  TBaseFractEssai f;
  const std::vector<uint32_t> cours = CoursAFractionner(f);
  for (auto _ : state) {
    IPtr<ITransactionBase> t = f.Base->DebuterTransaction(0);
    for (uint32_t c : cours) {
      TypeCours x = f.Lire(c);
      TypeCours n = x;
      n.Ident = 0;
      n.DomainePotentiel = SemainesDe(11, 40);
      n.DomaineCours = x.DomaineCours * n.DomainePotentiel;
      benchmark::DoNotOptimize(f.Ecrivain->DoCreerCours(n));
      x.DomainePotentiel = SemainesDe(1, 10);
      x.DomaineCours = x.DomaineCours * x.DomainePotentiel;
      f.Ecrivain->DoModifierCours(c, x);
    }
    t->Rollback();
  }
}
BENCHMARK(BM_FractionnementCoursReference)->Unit(benchmark::kMillisecond);

// --- Checksum modes

// The cases of "--cas=", all when empty.
std::vector<std::string>& CasChoisis() {
  static std::vector<std::string> LCas;
  return LCas;
}

bool CasRetenu(const std::string& ACas) {
  return CasChoisis().empty() ||
         std::find(CasChoisis().begin(), CasChoisis().end(), ACas) != CasChoisis().end();
}

int Sommes() {
  std::printf("version %u\n", KVersionEcoleMoteur);
  for (const auto& [nom, f] : Cas())
    if (CasRetenu(nom)) std::printf("%s %s\n", NomSomme(nom).c_str(), Hexa(f()).c_str());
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
    std::fprintf(stderr,
                 "bench_moteur: references of school version %s, the school is version %u\n",
                 attendues["version"].c_str(), KVersionEcoleMoteur);
    r = 1;
  }
  for (const auto& [cas, fonction] : Cas()) {
    if (!CasRetenu(cas)) continue;
    const std::string nom = NomSomme(cas), obtenue = Hexa(fonction());
    if (attendues[nom] != obtenue) {
      std::fprintf(stderr, "bench_moteur: checksum of %s is %s, the reference %s\n", nom.c_str(),
                   obtenue.c_str(), attendues[nom].empty() ? "(none)" : attendues[nom].c_str());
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
        std::fprintf(stderr, "bench_moteur: unknown size %s (standard, grande or petite)\n",
                     argv[i] + 9);
        return 2;
      }
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      --i;
    }
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--cas=", 6) == 0) {
      std::istringstream noms(argv[i] + 6);
      for (std::string nom; std::getline(noms, nom, ',');)
        if (!nom.empty()) CasChoisis().push_back(nom);
    }
  for (int i = 1; i < argc && r < 0; ++i) {
    if (std::strcmp(argv[i], "--sommes") == 0) r = Sommes();
    if (std::strcmp(argv[i], "--constats") == 0) r = Constats();
    if (std::strncmp(argv[i], "--verifier=", 11) == 0) r = Verifier(argv[i] + 11);
  }
  if (r < 0) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    r = 0;
  }
  JeuEvaluation().reset();
  EcoleStockee().reset();
  return r;
}

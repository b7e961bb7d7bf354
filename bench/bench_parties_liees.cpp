// The linked class parts cache: SontPartiesLiees over 10,000 pairs of parts
// answered from a warm cache (trees or sorted sets) beside the same pairs
// computed without a cache; and a transaction that begins (snapshot of the
// cache), learns one new pair and commits, on a cache of 50,000 keys beside
// one of 10 keys: the first change after a snapshot copies the collection
// that it changes.
//
// The school: 60 classes of 25 pupils (1,500 pupils) over a year of 40
// weeks, each class with two partitions of three parts (360 parts); each
// pupil is in his class for the year and, each half-year, in one part of
// each partition of his class. The time per question is the counter
// "s_par_appel".
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "school/model/settings/OptionsNebrix.h"
#include "school/queries/life/CachePartiesLiees.h"
#include "school/queries/structure/tests/BaseElevesEssai.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_parties_liees {
namespace {

using base_eleves_essai::JourEssai;
using base_eleves_essai::TBaseElevesEssai;

constexpr uint32_t KClasses = 60;
constexpr uint32_t KElevesParClasse = 25;
constexpr uint32_t KPartitionsParClasse = 2;
constexpr uint32_t KPartiesParPartition = 3;
constexpr uint32_t KPartiesParClasse = KPartitionsParClasse * KPartiesParPartition;

UString NomBancPL(const char16_t* APrefixe, uint32_t AIndice) {
  UString r = APrefixe;
  for (char c : std::to_string(AIndice)) r.push_back(char16_t(c));
  return r;
}

struct TEcolePartiesLiees {
  base_requetes_essai::TBaseRequetesPossedee<TBaseElevesEssai> Base;
  std::vector<uint32_t> Parties;  // KPartiesParClasse a class, class by class
  // Every unordered pair of parts, shuffled.
  std::vector<std::pair<uint32_t, uint32_t>> Paires;

  TEcolePartiesLiees() {
    TBaseElevesEssai& b = *Base.get();
    std::mt19937 LAlea(2026);
    auto Tirer = [&](uint32_t n) { return uint32_t(LAlea() % n); };
    base_sco_essai::TypeEssaiSco LEtablissement;
    LEtablissement.Nom = u"CLG";
    const uint32_t LNumeroEtablissement = b.EtablissementsBase->CreerArticle(LEtablissement);
    const TDateTime LDebut = JourEssai(9, 1);
    const TDateTime LMiAnnee = JourEssai(2, 2);

    for (uint32_t k = 0; k < KClasses; ++k) {
      TypeClasse c;
      b.Classes->InitialiserArticle(&c);
      c.Nom = NomBancPL(u"C", k);
      c.NumeroEtablissementBase = LNumeroEtablissement;
      const uint32_t LClasse = b.Classes->CreerArticle(c);
      for (uint32_t t = 0; t < KPartitionsParClasse; ++t) {
        TypePartition p;
        b.Partitions->InitialiserArticle(&p);
        p.NumeroClasse = LClasse;
        p.Nom = NomBancPL(u"T", k * KPartitionsParClasse + t);
        const uint32_t LPartition = b.Partitions->CreerArticle(p);
        for (uint32_t q = 0; q < KPartiesParPartition; ++q) {
          TypePartieDeClasse r;
          b.Parties->InitialiserArticle(&r);
          r.NumeroClasse = LClasse;
          r.NumeroPartition = LPartition;
          r.Nom = NomBancPL(u"P", uint32_t(Parties.size()));
          Parties.push_back(b.Parties->CreerArticle(r));
        }
      }
      for (uint32_t e = 0; e < KElevesParClasse; ++e) {
        base_eleves_essai::TypeEleveEssai x;
        x.Nom = NomBancPL(u"E", k * KElevesParClasse + e);
        const uint32_t LEleve = b.Eleves->CreerArticle(x);
        Membre(TypeGenreRessource::Classe, LClasse, LEleve, LDebut, DateInfinie);
        for (uint32_t t = 0; t < KPartitionsParClasse; ++t) {
          const uint32_t LPremiere = k * KPartiesParClasse + t * KPartiesParPartition;
          Membre(TypeGenreRessource::PartieDivision,
                 Parties[LPremiere + Tirer(KPartiesParPartition)], LEleve, LDebut,
                 LMiAnnee.Valeur - 1);
          Membre(TypeGenreRessource::PartieDivision,
                 Parties[LPremiere + Tirer(KPartiesParPartition)], LEleve, LMiAnnee, DateInfinie);
        }
      }
    }
    for (size_t i = 0; i < Parties.size(); ++i)
      for (size_t j = i; j < Parties.size(); ++j) Paires.emplace_back(Parties[i], Parties[j]);
    std::shuffle(Paires.begin(), Paires.end(), LAlea);
  }

  void Membre(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADebut,
              TDateTime AFin) {
    TypeRelationRessourceEleve r;
    Base->Appartenances->InitialiserArticle(&r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    Base->Appartenances->CreerArticle(r);
  }
};

TEcolePartiesLiees& EcolePL() {
  static TEcolePartiesLiees e;
  return e;
}

TypeOptionsNebrix OptionsCachePL(TypeModeCachePartiesLiees AMode) {
  TypeOptionsNebrix o = OptionsNebrixParDefaut();
  o.evaluateur.avec_cache_parties_liees = AMode;
  return o;
}

// Argument 0: trees, 1: sorted sets, 2: no cache.
TypeModeCachePartiesLiees ModePL(int64_t AArgument) {
  if (AArgument == 0) return {cCacheArbre};
  if (AArgument == 1) return {cCacheEnsemble};
  return {};
}
const char* LibelleModePL(int64_t AArgument) {
  return AArgument == 0 ? "arbres" : AArgument == 1 ? "ensembles" : "sans cache";
}

void CompterAppelsPL(benchmark::State& state, size_t AAppels) {
  state.counters["s_par_appel"] = benchmark::Counter(
      double(AAppels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

constexpr size_t KPairesChaudes = 10000;

// The same 10,000 pairs asked again and again: from the warm cache, or
// computed each time without one.
void BM_PartiesLiees_SontPartiesLiees(benchmark::State& state) {
  TEcolePartiesLiees& e = EcolePL();
  const TOptionsNebrixTemporaires LOptions(OptionsCachePL(ModePL(state.range(0))));
  TCachePartiesLiees LCache(e.Base->RequetesEleve);
  const TypeDateEffet LAnnuel = TypeDateEffet::MakeAnnuel();
  size_t LLiees = 0;
  for (size_t i = 0; i < KPairesChaudes; ++i)
    LCache.SontPartiesLiees(LAnnuel, e.Paires[i].first, e.Paires[i].second);
  for (auto _ : state) {
    for (size_t i = 0; i < KPairesChaudes; ++i)
      LLiees += LCache.SontPartiesLiees(LAnnuel, e.Paires[i].first, e.Paires[i].second);
  }
  benchmark::DoNotOptimize(LLiees);
  state.SetLabel(LibelleModePL(state.range(0)));
  CompterAppelsPL(state, KPairesChaudes);
}
BENCHMARK(BM_PartiesLiees_SontPartiesLiees)->DenseRange(0, 2);

// Begin (the cache's snapshot), one pair not asked yet, commit, on a cache
// holding range(1) keys. The small cache is brought back to its size every
// ten iterations, out of the timing.
void BM_PartiesLiees_TransactionNouvelleCle(benchmark::State& state) {
  TEcolePartiesLiees& e = EcolePL();
  const TOptionsNebrixTemporaires LOptions(OptionsCachePL(ModePL(state.range(0))));
  const size_t LCles = size_t(state.range(1));
  TCachePartiesLiees LCache(e.Base->RequetesEleve);
  const TypeDateEffet LAnnuel = TypeDateEffet::MakeAnnuel();
  auto Remplir = [&] {
    LCache.ViderCachePartiesLiees();
    for (size_t i = 0; i < LCles; ++i)
      LCache.SontPartiesLiees(LAnnuel, e.Paires[i].first, e.Paires[i].second);
  };
  Remplir();
  size_t LSuivante = LCles;
  for (auto _ : state) {
    if (LSuivante == e.Paires.size() || (LCles < 1000 && LSuivante == LCles + 10)) {
      state.PauseTiming();
      Remplir();
      LSuivante = LCles;
      state.ResumeTiming();
    }
    IPtr<ITransactionBase> t = e.Base->Transactions->DebuterTransaction(0);
    TInfosRollbackCachePartiesLiees::Attacher(*t, &LCache);
    benchmark::DoNotOptimize(
        LCache.SontPartiesLiees(LAnnuel, e.Paires[LSuivante].first, e.Paires[LSuivante].second));
    ++LSuivante;
    t->Commit();
  }
  state.SetLabel(LibelleModePL(state.range(0)));
}
BENCHMARK(BM_PartiesLiees_TransactionNouvelleCle)
    ->ArgsProduct({{0, 1}, {10, 50000}})
    ->Iterations(2000);

}  // namespace
}  // namespace banc_parties_liees
}  // namespace tessaron

// Object tables and transactions at school scale.
//
// - 100,000 articles created, then changed, then deleted, each pass inside a
//   transaction that commits ("Cycle"); the same passes outside transactions;
//   baseline: the same records in a std::vector (push_back, assignment,
//   erase from the end).
// - The hash index of Idents alone: the same 100,000 additions and removals.
// - A transaction of 10,000 changes that commits, or that rolls back (the
//   rollback alone timed too).
// - A whole-base transaction over 300 tables of 1,000 articles, one article of
//   one table changed, then committed.
// Each runs on bare tables (0) and on client/server tables with their Ident
// index and a non-unique index on the subject (1); the first also on
// client/server tables with four indexes (2): Ident, subject, room, and place
// with duration (changed by every modification).
// Items per second are article operations (or transactions for the last).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "database/TransactionBaseXi.h"
#include "database/Xi.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_tables {

struct TypeCoursBanc {
  uint32_t Ident = 0;
  UString Libelle;
  UString Commentaire;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSalle = 0;
  uint32_t Duree = 0;
  uint32_t Place = 0;
  TDateTime DateModification;
  bool Actif = false;
};
TS_DECRIRE_RECORD(TypeCoursBanc, (Ident, Libelle, Commentaire, NumeroMatiere, NumeroSalle, Duree,
                                  Place, DateModification, Actif))

namespace {

using TRec = TypeCoursBanc;

using TTable = IPtr<TCustomXi>;

class TXiCoursBanc : public TXiClientServeur<TRec> {
 public:
  TS_CLASSE(TXiCoursBanc, TXiClientServeur<TRec>)
  TXiCoursBanc() { DeclarerIndex(false, {u"NumeroMatiere"}); }
};

class TXiCoursQuatreIndexBanc : public TXiClientServeur<TRec> {
 public:
  TS_CLASSE(TXiCoursQuatreIndexBanc, TXiClientServeur<TRec>)
  TXiCoursQuatreIndexBanc() {
    DeclarerIndex(false, {u"NumeroMatiere"});
    DeclarerIndex(false, {u"NumeroSalle"});
    DeclarerIndex(false, {u"Place", u"Duree"});
  }
};

// 0: bare table; 1: Ident and subject indexes; 2: four indexes.
TTable NouvelleTable(int64_t AIndexes = 0) {
  if (AIndexes == 2) return Nouveau<TXiCoursQuatreIndexBanc>();
  if (AIndexes == 1) return Nouveau<TXiCoursBanc>();
  return Nouveau<TCustomXi>(DescriptionEnregistrement<TRec>());
}

// Unchecked creation with the next Ident.
uint32_t CreerRec(TCustomXi& t, const TRec& r) {
  static thread_local uint32_t LIdent = 0;
  TRec c = r;
  c.Ident = ++LIdent;
  return t.DoCreer(&c);
}

TRec Exemple(uint32_t k) {
  TRec r;
  r.Libelle = u"Cours de mathématiques " + U(std::to_string(k));
  r.NumeroMatiere = k % 40;
  r.NumeroSalle = k % 60;
  r.Duree = 2;
  r.Place = k % 500;
  r.Actif = true;
  return r;
}

constexpr uint32_t N = 100000;

void Cycle(TCustomXi& t, bool ATransaction, const std::vector<TRec>& ARecs) {
  if (ATransaction) t.DebutTransaction();
  for (uint32_t k = 0; k < N; ++k) CreerRec(t, ARecs[k]);
  if (ATransaction) t.Commit();
  if (ATransaction) t.DebutTransaction();
  TRec r;
  for (uint32_t n = 1; n <= N; ++n) {
    t.LireArticle(n, &r);
    r.Place += 1;
    t.DoModifier(n, &r);
  }
  if (ATransaction) t.Commit();
  if (ATransaction) t.DebutTransaction();
  for (uint32_t n = N; n >= 1; --n) t.DoSupprimer(n);
  if (ATransaction) t.Commit();
}

void BM_CreerModifierSupprimer(benchmark::State& state) {
  std::vector<TRec> LRecs;
  for (uint32_t k = 0; k < N; ++k) LRecs.push_back(Exemple(k));
  auto t = NouvelleTable(state.range(1));
  for (auto _ : state) Cycle(*t, state.range(0) != 0, LRecs);
  state.SetItemsProcessed(state.iterations() * 3 * N);
}
BENCHMARK(BM_CreerModifierSupprimer)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 2})
    ->Args({0, 2})
    ->Unit(benchmark::kMillisecond);

// The share of the hash index of Idents in the cycle above: 100,000 pairs
// added, then removed from the last (items: additions and removals).
void BM_IndexHacheAjouterRetirer(benchmark::State& state) {
  TIndexHacheNumeros h;
  uint32_t LIdent = 0;
  for (auto _ : state) {
    const uint32_t LPremier = LIdent + 1;
    for (uint32_t n = 1; n <= N; ++n) h.Ajouter(++LIdent, n);
    for (uint32_t n = N; n >= 1; --n) h.Retirer(LPremier + n - 1, n);
    benchmark::DoNotOptimize(h.Count());
  }
  state.SetItemsProcessed(state.iterations() * 2 * N);
}
BENCHMARK(BM_IndexHacheAjouterRetirer)->Unit(benchmark::kMillisecond);

// The same pairs removed from the first: each removal in the middle of the
// run of consecutive Idents (deleting rows in Ident order).
void BM_IndexHacheRetirerDansLOrdre(benchmark::State& state) {
  TIndexHacheNumeros h;
  uint32_t LIdent = 0;
  for (auto _ : state) {
    const uint32_t LPremier = LIdent + 1;
    for (uint32_t n = 1; n <= N; ++n) h.Ajouter(++LIdent, n);
    for (uint32_t n = 1; n <= N; ++n) h.Retirer(LPremier + n - 1, n);
    benchmark::DoNotOptimize(h.Count());
  }
  state.SetItemsProcessed(state.iterations() * 2 * N);
}
BENCHMARK(BM_IndexHacheRetirerDansLOrdre)->Unit(benchmark::kMillisecond);

void BM_Base_VecteurStd(benchmark::State& state) {
  std::vector<TRec> LRecs;
  for (uint32_t k = 0; k < N; ++k) LRecs.push_back(Exemple(k));
  std::vector<TRec> v;
  for (auto _ : state) {
    for (uint32_t k = 0; k < N; ++k) v.push_back(LRecs[k]);
    TRec r;
    for (uint32_t n = 0; n < N; ++n) {
      r = v[n];
      r.Place += 1;
      v[n] = r;
    }
    while (!v.empty()) v.pop_back();
    benchmark::DoNotOptimize(v.data());
  }
  state.SetItemsProcessed(state.iterations() * 3 * N);
}
BENCHMARK(BM_Base_VecteurStd)->Unit(benchmark::kMillisecond);

// 10,000 changes (one in ten a creation, one in ten a deletion) on a table of
// 20,000 articles, committed (0) or rolled back (1).
void BM_Transaction10000(benchmark::State& state) {
  auto t = NouvelleTable(state.range(1) != 0);
  for (uint32_t k = 0; k < 20000; ++k) CreerRec(*t, Exemple(k));
  const bool LRollback = state.range(0) != 0;
  std::mt19937 g(3);
  TRec r = Exemple(7);
  for (auto _ : state) {
    t->DebutTransaction();
    for (int k = 0; k < 10000; ++k) {
      uint32_t n = 1 + g() % 20000;
      if (k % 10 == 0) {
        CreerRec(*t, r);
      } else if (k % 10 == 1) {
        t->DoSupprimer(n);
      } else if (t->ArticleExiste(n)) {
        t->LireArticle(n, &r);
        r.Place = uint32_t(k);
        t->DoModifier(n, &r);
      }
    }
    if (LRollback) {
      t->Rollback();
    } else {
      t->Commit();
      state.PauseTiming();
      // Back to 20,000 articles for the next pass.
      while (t->NbArticles() > 20000) t->DoSupprimer(t->NumeroDeRang(t->NbArticles()));
      while (t->NbArticles() < 20000) CreerRec(*t, r);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Transaction10000)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// The rollback alone of 10,000 modifications.
void BM_Rollback10000Seul(benchmark::State& state) {
  auto t = NouvelleTable(state.range(0) != 0);
  for (uint32_t k = 0; k < 10000; ++k) CreerRec(*t, Exemple(k));
  TRec r;
  for (auto _ : state) {
    state.PauseTiming();
    t->DebutTransaction();
    for (uint32_t n = 1; n <= 10000; ++n) {
      t->LireArticle(n, &r);
      r.Place += 1;
      r.NumeroMatiere += 1;
      t->DoModifier(n, &r);
    }
    state.ResumeTiming();
    t->Rollback();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Rollback10000Seul)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 300 tables of 1,000 articles; each transaction opens a level on all of
// them, changes one article of one table and commits.
void BM_TransactionBase300Tables(benchmark::State& state) {
  std::vector<TTable> LTables;
  std::vector<TCustomXi*> LListe;
  for (int k = 0; k < 300; ++k) {
    LTables.push_back(NouvelleTable(state.range(0) != 0));
    for (uint32_t a = 0; a < 1000; ++a) CreerRec(*LTables.back(), Exemple(a));
    LListe.push_back(LTables.back().get());
  }
  TCollectionSingletonsTransactionnels LSingletons;
  TypeTransactionBaseXi LTransaction;
  TRec r;
  uint32_t k = 0;
  for (auto _ : state) {
    LTransaction.Debuter(LListe, &LSingletons);
    TCustomXi& t = *LListe[k % 300];
    uint32_t n = 1 + k % 1000;
    t.LireArticle(n, &r);
    r.Place += 1;
    r.NumeroMatiere += 1;
    t.DoModifier(n, &r);
    LTransaction.Commit();
    ++k;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TransactionBase300Tables)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_tables
}  // namespace tessaron

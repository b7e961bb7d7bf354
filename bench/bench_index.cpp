// Indexed client/server tables at school scale against the standard ordered
// containers.
//
// A table of 50,000 pupils with four indexes: Ident (unique, automatic), the
// name (unique, French collation without regard to case), the class
// (non-unique) and the birth date with the first name (non-unique). Records
// arrive in random key order.
// - Load: 50,000 checked creations, then one read of each non-unique index
//   (which places its pending entries).
// - 100,000 searches by name, by Ident, and counts of the pupils of a class.
// Baseline: std::map / std::multimap holding the same keys with the same
// comparisons (the collator for names), one container per index, mapping to
// the article number; for Ident, std::unordered_map too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/Xi.h"
#include "foundation/noyau/ComparaisonLocale.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_index {

struct TypeEleveBanc {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroClasse = 0;
  TDateTime Naissance;
  bool Actif = true;
};
TS_DECRIRE_RECORD(TypeEleveBanc, (Ident, Nom, Prenom, NumeroClasse, Naissance, Actif))

class TXiElevesBanc : public TXiClientServeur<TypeEleveBanc> {
 public:
  TS_CLASSE(TXiElevesBanc, TXiClientServeur<TypeEleveBanc>)
  TXiElevesBanc() {
    FIndexNom = DeclarerIndex(true, {u"Nom"});
    FIndexClasse = DeclarerIndex(false, {u"NumeroClasse"});
    FIndexNaissance = DeclarerIndex(false, {u"Naissance", u"Prenom"});
  }
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexClasse;
  TIndexComparaison_* FIndexNaissance;
};

namespace {

constexpr int N = 50000;
constexpr int NRecherches = 100000;

const std::vector<TypeEleveBanc>& Eleves() {
  static const std::vector<TypeEleveBanc> LEleves = [] {
    static const char16_t* const LSyllabes[] = {u"ma",  u"ré",   u"lo", u"dé", u"vi",  u"cha",
                                                u"ber", u"no",   u"é",  u"lu", u"Mar", u"tin",
                                                u"Du",  u"rand", u"Le", u"ç"};
    std::mt19937 g(5);
    std::vector<TypeEleveBanc> v;
    std::vector<uint32_t> LSuffixes(N);
    for (int k = 0; k < N; ++k) LSuffixes[size_t(k)] = uint32_t(k);
    std::shuffle(LSuffixes.begin(), LSuffixes.end(), g);
    for (int k = 0; k < N; ++k) {
      TypeEleveBanc e;
      for (int s = 0; s < 3; ++s) e.Nom += LSyllabes[g() % 16];
      e.Nom += u"-" + U(std::to_string(LSuffixes[size_t(k)]));  // unique
      for (int s = 0; s < 2; ++s) e.Prenom += LSyllabes[g() % 16];
      e.NumeroClasse = 1 + g() % 60;
      e.Naissance = 38000 + g() % 1500;
      v.push_back(e);
    }
    return v;
  }();
  return LEleves;
}

using TTable = IPtr<TXiElevesBanc>;

TTable Charger() {
  TTable t = Nouveau<TXiElevesBanc>();
  for (TypeEleveBanc e : Eleves()) t->CreerArticle(e);
  t->FIndexClasse->NbNumeros();
  t->FIndexNaissance->NbNumeros();
  return t;
}

void BM_Chargement(benchmark::State& state) {
  Eleves();
  for (auto _ : state) {
    TTable t = Charger();
    benchmark::DoNotOptimize(t.get());
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_Chargement)->Unit(benchmark::kMillisecond);

// The unique name index alone (with the Ident index): 50,000 insertions at
// random places of the sorted list.
class TXiNomsBanc : public TXiClientServeur<TypeEleveBanc> {
 public:
  TS_CLASSE(TXiNomsBanc, TXiClientServeur<TypeEleveBanc>)
  TXiNomsBanc() { DeclarerIndex(true, {u"Nom"}); }
};

void BM_ChargementIndexUnique(benchmark::State& state) {
  Eleves();
  for (auto _ : state) {
    auto t = Nouveau<TXiNomsBanc>();
    for (TypeEleveBanc e : Eleves()) t->CreerArticle(e);
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_ChargementIndexUnique)->Unit(benchmark::kMillisecond);

struct TNomMoins {
  bool operator()(const UString& a, const UString& b) const {
    return ComparerSelonLocale(a, b, NORM_IGNORECASE) < 0;
  }
};
struct TNaissanceMoins {
  bool operator()(const std::pair<double, UString>& a, const std::pair<double, UString>& b) const {
    if (a.first != b.first) return a.first < b.first;
    return ComparerSelonLocale(a.second, b.second, NORM_IGNORECASE) < 0;
  }
};
struct TConteneursStd {
  std::map<uint32_t, uint32_t> Ident;
  std::map<UString, uint32_t, TNomMoins> Nom;
  std::multimap<uint32_t, uint32_t> Classe;
  std::multimap<std::pair<double, UString>, uint32_t, TNaissanceMoins> Naissance;
  std::vector<TypeEleveBanc> Articles;
};

void ChargerStd(TConteneursStd& c) {
  uint32_t n = 0;
  for (const TypeEleveBanc& e0 : Eleves()) {
    TypeEleveBanc e = e0;
    e.Ident = ++n;
    if (!c.Nom.emplace(e.Nom, n).second) continue;
    c.Ident.emplace(e.Ident, n);
    c.Classe.emplace(e.NumeroClasse, n);
    c.Naissance.emplace(std::make_pair(double(e.Naissance), e.Prenom), n);
    c.Articles.push_back(std::move(e));
  }
}

void BM_Base_ChargementStd(benchmark::State& state) {
  Eleves();
  for (auto _ : state) {
    TConteneursStd c;
    ChargerStd(c);
    benchmark::DoNotOptimize(c.Nom.size());
    state.PauseTiming();
    c = TConteneursStd();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_Base_ChargementStd)->Unit(benchmark::kMillisecond);

void BM_Base_ChargementNomStd(benchmark::State& state) {
  Eleves();
  for (auto _ : state) {
    std::map<UString, uint32_t, TNomMoins> m;
    uint32_t n = 0;
    for (const TypeEleveBanc& e : Eleves()) m.emplace(e.Nom, ++n);
    benchmark::DoNotOptimize(m.size());
    state.PauseTiming();
    m.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_Base_ChargementNomStd)->Unit(benchmark::kMillisecond);

std::vector<uint32_t> Tirages() {
  std::mt19937 g(9);
  std::vector<uint32_t> v(NRecherches);
  for (auto& x : v) x = g() % N;
  return v;
}

void BM_RechercheNom(benchmark::State& state) {
  TTable t = Charger();
  auto LTirages = Tirages();
  TypeEleveBanc LCle;
  for (auto _ : state) {
    uint32_t s = 0;
    for (uint32_t k : LTirages) {
      LCle.Nom = Eleves()[k].Nom;
      s += t->FIndexNom->Chercher(&LCle, 0);
    }
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations() * NRecherches);
  // What the index keeps per name: the collation keys (bytes), and with them
  // the block as the allocator rounds it plus the entry beside the number.
  double LOctets = 0, LEntree = 0;
  for (const TypeEleveBanc& e : Eleves()) {
    std::string k;
    AjouterCleTri(e.Nom, NORM_IGNORECASE, k);
    LOctets += double(k.size());
    LEntree += double(sizeof(TClesTriArticles::TCles) +
                      std::max<size_t>(32, (k.size() + 8 + 15) / 16 * 16));
  }
  state.counters["octets_cle"] = LOctets / N;
  state.counters["octets_entree"] = LEntree / N;
}
BENCHMARK(BM_RechercheNom)->Unit(benchmark::kMillisecond);

void BM_Base_RechercheNomStd(benchmark::State& state) {
  TConteneursStd c;
  ChargerStd(c);
  auto LTirages = Tirages();
  UString LCle;
  for (auto _ : state) {
    uint32_t s = 0;
    for (uint32_t k : LTirages) {
      LCle = Eleves()[k].Nom;
      s += c.Nom.find(LCle)->second;
    }
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations() * NRecherches);
}
BENCHMARK(BM_Base_RechercheNomStd)->Unit(benchmark::kMillisecond);

void BM_RechercheIdent(benchmark::State& state) {
  TTable t = Charger();
  auto LTirages = Tirages();
  for (auto _ : state) {
    uint32_t s = 0;
    for (uint32_t k : LTirages) s += t->GetNumeroParIdent(k + 1);
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations() * NRecherches);
  // The memory of the hash index per article: its slots, and the key kept
  // in each article.
  if (const TIndexHacheNumeros* h = t->IndexHache())
    state.counters["octets_hachage"] = double(h->OctetsAlloues()) / N + double(sizeof(uint32_t));
}
BENCHMARK(BM_RechercheIdent)->Unit(benchmark::kMillisecond);

void BM_Base_RechercheIdentStd(benchmark::State& state) {
  TConteneursStd c;
  ChargerStd(c);
  auto LTirages = Tirages();
  for (auto _ : state) {
    uint32_t s = 0;
    for (uint32_t k : LTirages) s += c.Ident.find(k + 1)->second;
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations() * NRecherches);
}
BENCHMARK(BM_Base_RechercheIdentStd)->Unit(benchmark::kMillisecond);

// The same searches in a hash map from Ident to article number.
void BM_Base_RechercheIdentHachageStd(benchmark::State& state) {
  std::unordered_map<uint32_t, uint32_t> LIdents;
  for (uint32_t n = 1; n <= N; ++n) LIdents.emplace(n, n);
  auto LTirages = Tirages();
  for (auto _ : state) {
    uint32_t s = 0;
    for (uint32_t k : LTirages) s += LIdents.find(k + 1)->second;
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations() * NRecherches);
}
BENCHMARK(BM_Base_RechercheIdentHachageStd)->Unit(benchmark::kMillisecond);

// The first pupil of a class and the count of its pupils (about 830).
void BM_RechercheClasse(benchmark::State& state) {
  TTable t = Charger();
  auto LTirages = Tirages();
  TypeEleveBanc LCle;
  for (auto _ : state) {
    uint32_t s = 0;
    for (uint32_t k : LTirages) {
      LCle.NumeroClasse = 1 + k % 60;
      bool LTrouve;
      s += uint32_t(t->FIndexClasse->ChercherPosition(&LCle, 0, LTrouve));
    }
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations() * NRecherches);
}
BENCHMARK(BM_RechercheClasse)->Unit(benchmark::kMillisecond);

void BM_Base_RechercheClasseStd(benchmark::State& state) {
  TConteneursStd c;
  ChargerStd(c);
  auto LTirages = Tirages();
  for (auto _ : state) {
    uint32_t s = 0;
    for (uint32_t k : LTirages) s += c.Classe.lower_bound(1 + k % 60)->second;
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations() * NRecherches);
}
BENCHMARK(BM_Base_RechercheClasseStd)->Unit(benchmark::kMillisecond);

// Deleting a referenced-looking article: one index search per incoming
// reference (here, 10 tables referencing the pupils).
struct TypeNoteBanc {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  double Valeur = 0;
};
TS_DECRIRE_RECORD(TypeNoteBanc, (Ident, NumeroEleve, Valeur))

class TXiNotesBanc : public TXiClientServeur<TypeNoteBanc> {
 public:
  TS_CLASSE(TXiNotesBanc, TXiClientServeur<TypeNoteBanc>)
};

void BM_SuppressionAvecDixReferencesEntrantes(benchmark::State& state) {
  TTable t = Charger();
  std::vector<IPtr<TXiNotesBanc>> LNotes;
  for (int k = 0; k < 10; ++k) {
    LNotes.emplace_back(Nouveau<TXiNotesBanc>());
    LNotes.back()->DeclarerReference({u"NumeroEleve"}, t.get(), false);
    for (uint32_t e = 1; e <= N; e += 5) {
      TypeNoteBanc n;
      n.NumeroEleve = e;
      LNotes.back()->CreerArticle(n);
    }
  }
  uint32_t e = 2;
  for (auto _ : state) {
    // Pupils 2, 3, 4, 5, 7 ... are not referenced: delete one, then roll back.
    t->DebutTransaction();
    t->Supprimer(e);
    t->Rollback();
    e = e % 5 == 0 ? e + 2 : e + 1;
    if (e > N) e = 2;
  }
  state.SetItemsProcessed(state.iterations());
  for (auto& n : LNotes) n->DetruireReferencements();
}
BENCHMARK(BM_SuppressionAvecDixReferencesEntrantes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_index
}  // namespace tessaron

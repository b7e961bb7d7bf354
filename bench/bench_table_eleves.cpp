// The pupils' table at school scale beside the same record's table with
// only its Ident index, each in transactions of 1,500 operations:
// - 1,500 pupils created (one transaction, committed);
// - each modified in a field of three indexes (its family name), then in a
//   field of none (the roll-call flag): the second should cost about the
//   baseline, the indexes being left as they are when their key is;
// - each deleted;
// - 10,000 tolerant searches by name and first name (ListerParNomEtPrenom,
//   accents and case of the searched names differing from the stored ones)
//   beside the same searches as a walk of every pupil.
// The pupils' table has its 39 indexes and the references of its two
// mandatory logins and its exit regime, checked at each creation. The time
// per operation is the counter "s_par_operation".
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/people/TablesScoAuthentifiants.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_table_eleves {

// The same record with only its Ident index.
class TXiEleveIdentBanc : public TXiSco<TypeEleve> {
 public:
  TS_CLASSE(TXiEleveIdentBanc, TXiSco<TypeEleve>)
  TXiEleveIdentBanc() = default;
};

namespace {

constexpr int KEleves = 1500;
constexpr int KRecherches = 10000;

// The rows the pupils refer to, one each.
struct TCiblesBanc {
  IPtr<TXiAuthentifiant> Authentifiants = Nouveau<TXiAuthentifiant>();
  IPtr<TXiRegimeSortie> RegimesSortie = Nouveau<TXiRegimeSortie>();
  uint32_t Authentifiant = 0;
  uint32_t Regime = 0;
  TCiblesBanc() {
    TypeAuthentifiant a;
    Authentifiants->InitialiserArticle(&a);
    Authentifiant = Authentifiants->CreerArticle(a);
    TypeRegimeSortie r;
    Regime = RegimesSortie->CreerArticle(r);
    RegimesSortie->SetRegimeVide(Regime);
  }
};

TCiblesBanc& Cibles() {
  static TCiblesBanc LCibles;
  return LCibles;
}

// Names of two to four syllables, some accented, a third of them sharing
// their name and first name with another pupil born another day.
const std::vector<TypeEleve>& Eleves() {
  static const std::vector<TypeEleve> LEleves = [] {
    static const char16_t* const LSyllabes[] = {u"MA",  u"RÉ",   u"LO", u"DÉ", u"VI",  u"CHA",
                                                u"BER", u"NO",   u"É",  u"LU", u"MAR", u"TIN",
                                                u"DU",  u"RAND", u"LE", u"ÇA"};
    std::mt19937 g(11);
    std::vector<TypeEleve> v;
    for (int k = 0; k < KEleves; ++k) {
      TypeEleve e;
      if (k % 3 == 2) {
        e = v[size_t(g() % v.size())];
      } else {
        for (int s = 0, n = 2 + int(g() % 3); s < n; ++s) e.Nom += LSyllabes[g() % 16];
        for (int s = 0; s < 2; ++s) e.Prenom += LSyllabes[g() % 16];
      }
      e.Ident = 0;
      e.InfoNaissance.Date = 39000 + k;
      e.NumeroNational = k % 4 == 0 ? UString() : U(std::to_string(100000000 + k)) + u"A";
      e.NumeroAuthentifiant = e.NumeroAuthentifiantENT = Cibles().Authentifiant;
      e.ScolariteActive.NumeroRegimeSortie = Cibles().Regime;
      e.IdPrv = CIdPrvAucun;
      e.NumeroDansEtablissement = U(std::to_string(k));
      e.NomDivisionGEP = U(std::to_string(k % 60));
      v.push_back(e);
    }
    return v;
  }();
  return LEleves;
}

IPtr<TXiEleve> TableEleves() {
  TCiblesEleve c;
  c.Authentifiants = Cibles().Authentifiants.get();
  c.RegimesSortie = Cibles().RegimesSortie.get();
  IPtr<TXiEleve> t = Nouveau<TXiEleve>(std::move(c));
  t->DeclarerReferencements();
  return t;
}
IPtr<TXiEleveIdentBanc> TableIdent() {
  return Nouveau<TXiEleveIdentBanc>();
}

template <class T>
std::vector<uint32_t> Creer(T& ATable) {
  std::vector<uint32_t> r;
  r.reserve(KEleves);
  ATable.DebutTransaction();
  for (TypeEleve e : Eleves()) r.push_back(ATable.CreerArticle(e));
  ATable.Commit();
  return r;
}

template <class T>
void Liberer(IPtr<T>& ATable) {
  if constexpr (std::is_same_v<T, TXiEleve>) ATable->DetruireReferencements();
  ATable.reset();
}

void Compter(benchmark::State& AEtat, int AOperations) {
  AEtat.counters["s_par_operation"] =
      benchmark::Counter(double(AOperations), benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

template <class T, IPtr<T> (*Table)()>
void BM_Creation(benchmark::State& AEtat) {
  Eleves();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    IPtr<T> t = Table();
    AEtat.ResumeTiming();
    benchmark::DoNotOptimize(Creer(*t));
    AEtat.PauseTiming();
    Liberer(t);
    AEtat.ResumeTiming();
  }
  Compter(AEtat, KEleves);
}

// Each pupil changed by AChanger in one transaction.
template <class T, IPtr<T> (*Table)(), void (*AChanger)(TypeEleve&)>
void BM_Modification(benchmark::State& AEtat) {
  Eleves();
  IPtr<T> t = Table();
  const std::vector<uint32_t> LNumeros = Creer(*t);
  TypeEleve r;
  for (auto _ : AEtat) {
    t->DebutTransaction();
    for (uint32_t n : LNumeros) {
      r = t->Article(n);
      AChanger(r);
      t->Modifier(n, r);
    }
    t->Commit();
  }
  Compter(AEtat, KEleves);
  Liberer(t);
}

// The family name, in the name index and the two of exported and extracted
// pupils; the same name back on the next pass.
void ChangerNom(TypeEleve& AEleve) {
  if (!AEleve.Nom.empty() && AEleve.Nom.back() == u'Z')
    AEleve.Nom.pop_back();
  else
    AEleve.Nom += u'Z';
}
void ChangerAppel(TypeEleve& AEleve) {
  AEleve.Appel = !AEleve.Appel;
}

template <class T, IPtr<T> (*Table)()>
void BM_Suppression(benchmark::State& AEtat) {
  Eleves();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    IPtr<T> t = Table();
    const std::vector<uint32_t> LNumeros = Creer(*t);
    AEtat.ResumeTiming();
    t->DebutTransaction();
    for (uint32_t n : LNumeros) t->Supprimer(n);
    t->Commit();
    AEtat.PauseTiming();
    Liberer(t);
    AEtat.ResumeTiming();
  }
  Compter(AEtat, KEleves);
}

// The names searched: those of pupils drawn at random, in lower case with
// their accents removed, and one in ten of a name that nobody has.
std::vector<std::pair<UString, UString>> NomsCherches() {
  std::mt19937 g(13);
  std::vector<std::pair<UString, UString>> r;
  for (int k = 0; k < KRecherches; ++k) {
    const TypeEleve& e = Eleves()[g() % Eleves().size()];
    if (k % 10 == 9)
      r.emplace_back(e.Nom + u"Q", e.Prenom);
    else
      r.emplace_back(MinusculesLocale(NormaliserSelonEncodage(e.Nom, TEncodage::ASCII())),
                     e.Prenom);
  }
  return r;
}

void BM_RechercheTolerante_Index(benchmark::State& AEtat) {
  IPtr<TXiEleve> t = TableEleves();
  Creer(*t);
  const auto LNoms = NomsCherches();
  size_t LTrouves = 0;
  for (auto _ : AEtat)
    for (const auto& [LNom, LPrenom] : LNoms)
      LTrouves += t->ListerParNomEtPrenom(LNom, LPrenom).size();
  benchmark::DoNotOptimize(LTrouves);
  Compter(AEtat, KRecherches);
  Liberer(t);
}

// The same answers without index: every pupil compared, kept in the order
// of their names.
void BM_RechercheTolerante_Parcours(benchmark::State& AEtat) {
  IPtr<TXiEleveIdentBanc> t = TableIdent();
  const std::vector<uint32_t> LNumeros = Creer(*t);
  const auto LNoms = NomsCherches();
  size_t LTrouves = 0;
  for (auto _ : AEtat)
    for (const auto& [LNom, LPrenom] : LNoms)
      for (uint32_t n : LNumeros) {
        const TypeEleve& e = t->Article(n);
        if (ComparerSansAccentsNiCasse(e.Nom, LNom) == 0 &&
            ComparerSansAccentsNiCasse(e.Prenom, LPrenom) == 0)
          ++LTrouves;
      }
  benchmark::DoNotOptimize(LTrouves);
  Compter(AEtat, KRecherches);
  Liberer(t);
}

BENCHMARK(BM_Creation<TXiEleve, TableEleves>)
    ->Name("BM_TableEleves_Creation")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Creation<TXiEleveIdentBanc, TableIdent>)
    ->Name("BM_TableEleves_Creation_Ident")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Modification<TXiEleve, TableEleves, ChangerNom>)
    ->Name("BM_TableEleves_ModificationIndexee")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Modification<TXiEleveIdentBanc, TableIdent, ChangerNom>)
    ->Name("BM_TableEleves_ModificationIndexee_Ident")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Modification<TXiEleve, TableEleves, ChangerAppel>)
    ->Name("BM_TableEleves_ModificationNonIndexee")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Modification<TXiEleveIdentBanc, TableIdent, ChangerAppel>)
    ->Name("BM_TableEleves_ModificationNonIndexee_Ident")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Suppression<TXiEleve, TableEleves>)
    ->Name("BM_TableEleves_Suppression")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Suppression<TXiEleveIdentBanc, TableIdent>)
    ->Name("BM_TableEleves_Suppression_Ident")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechercheTolerante_Index)
    ->Name("BM_TableEleves_RechercheTolerante")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechercheTolerante_Parcours)
    ->Name("BM_TableEleves_RechercheTolerante_Parcours")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_table_eleves
}  // namespace tessaron

// Logins: making the logins of 2,000 new people unique (RendreLoginUnique,
// then the login stored) when their family names are the ten commonest, so
// that each name's candidates run up to about 200; and 10,000 searches of a
// login (TrouverParLogin) among 20,000. Each beside the same work over an
// index of clear keys (the baseline: texts compared on their collation keys)
// and over an index that deciphers both logins at every comparison (the
// login index without its kept keys).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/IndexXi.h"
#include "school/queries/people/RequetesAuthentifiant.h"

namespace tessaron {

// Times login handling over three tables: TXiAuthentifiant, one indexed on clear texts and one
// whose comparison deciphers both logins. In the first group each pass starts with empty tables
// and adds people one by one; a login must be stored before the next person is handled, because
// that is what makes a candidate taken. The second group fills a table once, prepares the search
// keys outside the clock and times only the searches. LoginBanc and Tirages give all three tables
// the same logins and the same draws.
struct TypePersonneBancAuthentifiants {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroAuthentifiant = 0;
};
TS_DECRIRE_RECORD(TypePersonneBancAuthentifiants, (Ident, Nom, Prenom, NumeroAuthentifiant))

struct TypeLoginClairBanc {
  uint32_t Ident = 0;
  // These defaults are relied on: the clear benchmarks set neither kind nor population, so the
  // stored records and the search keys agree on both.
  TypeGenreAuthentifiant GenreAuthentifiant = GAut_Nebrix;
  TypeGenreConnexion GenreConnexion = GConnex_Eleves;
  UString Login;
};
TS_DECRIRE_RECORD(TypeLoginClairBanc, (Ident, GenreAuthentifiant, GenreConnexion, Login))

// Names of this file apart from those of the other benchmarks.
namespace banc_authentifiants {
namespace {

// Ten names for 2,000 people make 200 people per name, numbered from nothing to 199.
constexpr int KNouveaux = 2000;
constexpr int KLogins = 20000;
constexpr int KRecherches = 10000;
const char* const KNoms[] = {"Martin",  "Bernard", "Thomas", "Petit",  "Robert",
                             "Richard", "Durand",  "Dubois", "Moreau", "Laurent"};

// Given to the query object as its table of people; the benchmark creates no person in it. The
// protected destructor bars delete from outside, so such tables end with Detruire.
class TXiPersonneBanc : public TXiSco<TypePersonneBancAuthentifiants> {
 public:
  TS_CLASSE(TXiPersonneBanc, TXiSco<TypePersonneBancAuthentifiants>)

 protected:
  ~TXiPersonneBanc() override = default;
};

// The index of clear keys: (Login, kind, population), case ignored.
class TXiLoginClairBanc : public TXiSco<TypeLoginClairBanc> {
 public:
  TS_CLASSE(TXiLoginClairBanc, TXiSco<TypeLoginClairBanc>)
  TXiLoginClairBanc() {
    // The population comes last, so that a count on the first two fields leaves it out.
    Index = CreerIndex(true, {u"Login", u"GenreAuthentifiant", u"GenreConnexion"});
  }
  TIndexComparaison_* Index;

 protected:
  ~TXiLoginClairBanc() override = default;
};

// The logins deciphered at every comparison.
class TXiLoginDechiffreBanc : public TXiSco<TypeAuthentifiant> {
 public:
  TS_CLASSE(TXiLoginDechiffreBanc, TXiSco<TypeAuthentifiant>)
  TXiLoginDechiffreBanc() {
    const TInfosChamps& c = GetInfosChamps();
    Index = TIndexComparaison_::CreateParFonction(
        this, DeclIndex(true), &Comparer, nullptr,
        {c.GetInfoChamp(u"Login"), c.GetInfoChamp(u"GenreAuthentifiant"),
         c.GetInfoChamp(u"GenreConnexion")});
  }
  // ANiveau is the number of leading fields compared: 1 stops after the login, 2 after the kind,
  // and any other value goes on to the population. Two records that differ only by population give
  // 0 at level 2 and -1 or 1 at level 3.
  static int Comparer(const void*, const void* A, const void* B, int ANiveau) {
    const auto& a = *static_cast<const TypeAuthentifiant*>(A);
    const auto& b = *static_cast<const TypeAuthentifiant*>(B);
    int r = TypeLoginChiffre::ComparerPourIndex(a.Login, b.Login, 3);
    if (r != 0 || ANiveau == 1) return r;
    if (a.GenreAuthentifiant != b.GenreAuthentifiant)
      return a.GenreAuthentifiant < b.GenreAuthentifiant ? -1 : 1;
    if (ANiveau == 2) return 0;
    return a.GenreConnexion == b.GenreConnexion ? 0
                                                : (a.GenreConnexion < b.GenreConnexion ? -1 : 1);
  }
  TIndexComparaison_* Index;

 protected:
  ~TXiLoginDechiffreBanc() override = default;
};

// The texts name the class TXiPersonneBanc and fields of TypePersonneBancAuthentifiants, so a
// renaming there must be repeated here, where the compiler can't check it.
const TGenrePersonnesAuthentifiant KGenreBanc = {
    u"TRequetesBanc", u"TXiPersonneBanc",
    GConnex_Eleves,   {u"NumeroAuthentifiant", nullptr, nullptr, nullptr, nullptr, nullptr},
    u"Nom",           u"Prenom"};

class TRequetesBanc : public TRequetesAuthentifiant {
 public:
  using TRequetesAuthentifiant::TRequetesAuthentifiant;

 protected:
  ~TRequetesBanc() override = default;
};

// Number 0 adds nothing: Martin with 0 is Martin, with 12 it is Martin12.
UString Numerote(const char* ABase, int ANumero) {
  return DepuisUtf8(std::string(ABase) + (ANumero > 0 ? std::to_string(ANumero) : std::string()));
}

UString NomMajuscule(int i) {
  return MajusculesLocale(DepuisUtf8(KNoms[i % 10]));
}

// --- Unique logins of 2,000 new people.

void BM_Authentifiants_RendreUniques_Cles(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    auto* t = CreerNonCompte<TXiAuthentifiant>();
    auto* p = CreerNonCompte<TXiPersonneBanc>();
    auto* q = CreerNonCompte<TRequetesBanc>(KGenreBanc, t, p, nullptr);
    for (int i = 0; i < KNouveaux; ++i) {
      TypeAuthentifiant a;
      t->ValeursParDefaut(a);
      a.GenreConnexion = GConnex_Eleves;
      a.Login = q->RendreLoginUnique(NomMajuscule(i), GAut_Nebrix, 0);
      t->CreerArticle(a);
    }
    benchmark::DoNotOptimize(t->NbArticles());
    // q was given t and p, so it goes before them.
    q->Detruire();
    p->Detruire();
    t->Detruire();
  }
}
BENCHMARK(BM_Authentifiants_RendreUniques_Cles)->Unit(benchmark::kMillisecond);

void BM_Authentifiants_RendreUniques_Dechiffres(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    auto* t = CreerNonCompte<TXiLoginDechiffreBanc>();
    for (int i = 0; i < KNouveaux; ++i) {
      TypeAuthentifiant a;
      a.GenreConnexion = GConnex_Eleves;
      // Tries the bare name, then 1, 2 and so on, until one is free. The 200th Martin, at i =
      // 1990, makes 200 tests and takes Martin199; a pass makes 10 times 20,100, or 201,000. At
      // most 199 are taken for a name, so the bound of 1,000 is not reached.
      for (int k = 0; k < 1000; ++k) {
        a.Login.SetEnClair(Numerote(KNoms[i % 10], k));
        // Level 2 leaves out the population: a login held by another population counts as taken.
        if (t->Index->NbEgaux(&a, 2) == 0) break;
      }
      t->CreerArticle(a);
    }
    benchmark::DoNotOptimize(t->NbArticles());
    t->Detruire();
  }
}
BENCHMARK(BM_Authentifiants_RendreUniques_Dechiffres)->Unit(benchmark::kMillisecond);

void BM_Authentifiants_RendreUniques_Clairs(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    auto* t = CreerNonCompte<TXiLoginClairBanc>();
    for (int i = 0; i < KNouveaux; ++i) {
      TypeLoginClairBanc a;
      for (int k = 0; k < 1000; ++k) {
        a.Login = Numerote(KNoms[i % 10], k);
        if (t->Index->NbEgaux(&a, 2) == 0) break;
      }
      t->CreerArticle(a);
    }
    benchmark::DoNotOptimize(t->NbArticles());
    t->Detruire();
  }
}
BENCHMARK(BM_Authentifiants_RendreUniques_Clairs)->Unit(benchmark::kMillisecond);

// --- 10,000 searches among 20,000 logins.

UString LoginBanc(int i) {
  char b[32];
  // i = 1234 gives Robert.01234. The number makes each login unique, and the longest text, 13
  // characters, fits in b.
  std::snprintf(b, sizeof b, "%s.%05d", KNoms[i % 10], i);
  return DepuisUtf8(b);
}

std::vector<int> Tirages() {
  std::mt19937 g(20240901);
  // Both bounds are included, hence the - 1: each draw names a login that exists, and the same one
  // may come up twice.
  std::uniform_int_distribution<int> d(0, KLogins - 1);
  std::vector<int> r(KRecherches);
  for (int& x : r) x = d(g);
  return r;
}

void BM_Authentifiants_Trouver_Cles(benchmark::State& AEtat) {
  auto* t = CreerNonCompte<TXiAuthentifiant>();
  for (int i = 0; i < KLogins; ++i) {
    TypeAuthentifiant a;
    t->ValeursParDefaut(a);
    a.GenreConnexion = GConnex_Eleves;
    a.Login.SetEnClair(LoginBanc(i));
    t->CreerArticle(a);
  }
  std::vector<TypeLoginChiffre> LCles;
  for (int i : Tirages()) {
    LCles.emplace_back();
    // Ciphered here, before the clock starts, so that the loop times the searches alone.
    LCles.back().SetEnClair(LoginBanc(i));
  }
  for (auto _ : AEtat)
    for (const TypeLoginChiffre& l : LCles)
      benchmark::DoNotOptimize(t->TrouverParLogin(l, GAut_Nebrix, GConnex_Eleves));
  t->Detruire();
}
BENCHMARK(BM_Authentifiants_Trouver_Cles)->Unit(benchmark::kMillisecond);

void BM_Authentifiants_Trouver_Dechiffres(benchmark::State& AEtat) {
  auto* t = CreerNonCompte<TXiLoginDechiffreBanc>();
  for (int i = 0; i < KLogins; ++i) {
    TypeAuthentifiant a;
    a.GenreConnexion = GConnex_Eleves;
    a.Login.SetEnClair(LoginBanc(i));
    t->CreerArticle(a);
  }
  std::vector<TypeAuthentifiant> LCles;
  for (int i : Tirages()) {
    LCles.emplace_back();
    // The index also compares the population, so the key must carry the one stored above; the kind
    // keeps its default in both.
    LCles.back().GenreConnexion = GConnex_Eleves;
    LCles.back().Login.SetEnClair(LoginBanc(i));
  }
  for (auto _ : AEtat)
    for (const TypeAuthentifiant& a : LCles) benchmark::DoNotOptimize(t->Index->Chercher(&a, 0));
  t->Detruire();
}
BENCHMARK(BM_Authentifiants_Trouver_Dechiffres)->Unit(benchmark::kMillisecond);

void BM_Authentifiants_Trouver_Clairs(benchmark::State& AEtat) {
  auto* t = CreerNonCompte<TXiLoginClairBanc>();
  for (int i = 0; i < KLogins; ++i) {
    TypeLoginClairBanc a;
    a.Login = LoginBanc(i);
    t->CreerArticle(a);
  }
  std::vector<TypeLoginClairBanc> LCles;
  for (int i : Tirages()) {
    LCles.emplace_back();
    LCles.back().Login = LoginBanc(i);
  }
  for (auto _ : AEtat)
    for (const TypeLoginClairBanc& a : LCles) benchmark::DoNotOptimize(t->Index->Chercher(&a, 0));
  t->Detruire();
}
BENCHMARK(BM_Authentifiants_Trouver_Clairs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_authentifiants
}  // namespace tessaron

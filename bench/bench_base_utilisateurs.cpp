// Login look-ups in a users base of 10,000 users: by a mode-1 login (found
// through the index, then compared under its mode) and by a mode-3 login
// (the index alone), beside a std::unordered_map of the normalised logins.
// Each search encrypts nothing: the logins searched are built beforehand.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "database/BaseXiUTI.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_base_utilisateurs {
namespace {

constexpr int KNombreUtilisateurs = 10000;

UString NomLogin(int i) { return u"Utilisateur" + DepuisUtf8(std::to_string(i)) + u"é"; }

// One base for every benchmark of the file, built at first use.
struct TBaseBanc {
  TBaseXiUTI* Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
  std::vector<TypeLoginChiffre> Mode1, Mode3;
  std::unordered_map<UString, uint32_t> Normalises;
  TBaseBanc() {
    TXiUtilisateur* t = Base->Utilisateurs();
    for (int i = 0; i < KNombreUtilisateurs; ++i) {
      TypeUtilisateur r;
      t->ValeursParDefaut(r);
      r.Nom = NomLogin(i);
      r.LoginUtilisateur.SetEnClair(NomLogin(i));
      const uint32_t n = t->CreerArticle(r);
      Normalises.emplace(NormaliserPourComparaison(NomLogin(i), 3), n);
    }
    for (int i = 0; i < KNombreUtilisateurs; i += 7) {
      TypeLoginChiffre l;
      l.SetEnClair(NomLogin(i));
      Mode1.push_back(l);
      l.FModeComparaison = 3;
      Mode3.push_back(l);
    }
  }
};

TBaseBanc& Banc() {
  static TBaseBanc* LBanc = new TBaseBanc();  // lives with the process
  return *LBanc;
}

void Rechercher(benchmark::State& AEtat, const std::vector<TypeLoginChiffre>& ALogins) {
  TXiUtilisateur* t = Banc().Base->Utilisateurs();
  size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(t->GetUtilisateurParLogin(ALogins[i]));
    if (++i == ALogins.size()) i = 0;
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}

void BM_BaseUtilisateurs_LoginMode1(benchmark::State& AEtat) { Rechercher(AEtat, Banc().Mode1); }
BENCHMARK(BM_BaseUtilisateurs_LoginMode1);

void BM_BaseUtilisateurs_LoginMode3(benchmark::State& AEtat) { Rechercher(AEtat, Banc().Mode3); }
BENCHMARK(BM_BaseUtilisateurs_LoginMode3);

// The same searches in a hash map of normalised logins: each login is
// decrypted and normalised, then looked up.
void BM_BaseUtilisateurs_TableHachageNormalisee(benchmark::State& AEtat) {
  const auto& LLogins = Banc().Mode3;
  const auto& LTable = Banc().Normalises;
  size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(LTable.find(NormaliserPourComparaison(LLogins[i].GetEnClair(), 3)));
    if (++i == LLogins.size()) i = 0;
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_BaseUtilisateurs_TableHachageNormalisee);

}  // namespace
}  // namespace banc_base_utilisateurs
}  // namespace tessaron

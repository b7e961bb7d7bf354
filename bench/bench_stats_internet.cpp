// The statistics records of one web user (ListerStatsUtilisateur) among
// 50,000: the walk of the unique (Espace, NumeroUtilisateur, RangUtilisateur)
// index beside the walk of the whole table in increasing record number (the
// baseline), for 1,000 users drawn at random.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "school/model/people/TableSco_StatsUtilisateurInternet.h"

namespace tessaron {

// Names of this file apart from those of the other benchmarks.
namespace banc_stats_internet {
namespace {

constexpr int KEnregistrements = 50000;
constexpr int KRecherches = 1000;
constexpr TypeGenreEspace KEspaces[] = {Espace_Professeur, Espace_Parent, Espace_Eleve,
                                        Espace_Etablissement};
// Per space 12,500 records: 6,250 users of two ranks each.
constexpr uint32_t KUtilisateurs = KEnregistrements / 4 / 2;

// The table, filled once for the whole run.
TXiStatsUtilisateurInternet* Table() {
  static TXiStatsUtilisateurInternet* LTable = [] {
    auto* t = CreerNonCompte<TXiStatsUtilisateurInternet>();
    std::mt19937 g(20261229);
    std::vector<TypeStatsUtilisateurInternet> LLignes;
    for (TypeGenreEspace e : KEspaces)
      for (uint32_t u = 1; u <= KUtilisateurs; ++u)
        for (uint32_t r = 0; r < 2; ++r) {
          TypeStatsUtilisateurInternet s;
          s.Espace = e;
          s.NumeroUtilisateur = u;
          s.RangUtilisateur = r;
          s.Connexion[0] = static_cast<int32_t>(g());
          LLignes.push_back(s);
        }
    std::shuffle(LLignes.begin(), LLignes.end(), g);
    for (TypeStatsUtilisateurInternet& s : LLignes) t->CreerArticle(s);
    return t;
  }();
  return LTable;
}

struct TRecherche {
  TypeGenreEspace Espace;
  uint32_t Utilisateur;
};

std::vector<TRecherche> Tirages() {
  std::mt19937 g(7);
  std::uniform_int_distribution<int> e(0, 3);
  std::uniform_int_distribution<uint32_t> u(1, KUtilisateurs + 10);  // a few without records
  std::vector<TRecherche> r(KRecherches);
  for (TRecherche& x : r) x = {KEspaces[e(g)], u(g)};
  return r;
}

// The whole table in increasing record number.
std::vector<uint32_t> ListerParParcours(TXiStatsUtilisateurInternet* t, TypeGenreEspace AEspace,
                                        uint32_t AUtilisateur) {
  std::vector<uint32_t> r;
  for (uint32_t n : t->IndexCreation()->ListeNumeros()) {
    const TypeStatsUtilisateurInternet* s = t->TrouverArticle(n);
    if (s && s->Espace == AEspace && s->NumeroUtilisateur == AUtilisateur) r.push_back(n);
  }
  std::sort(r.begin(), r.end());
  return r;
}

void BM_StatsInternet_ListerStatsUtilisateur_Parcours(benchmark::State& AEtat) {
  TXiStatsUtilisateurInternet* t = Table();
  const std::vector<TRecherche> LTirages = Tirages();
  for (auto _ : AEtat)
    for (const TRecherche& x : LTirages)
      benchmark::DoNotOptimize(ListerParParcours(t, x.Espace, x.Utilisateur));
  AEtat.SetItemsProcessed(AEtat.iterations() * KRecherches);
}
BENCHMARK(BM_StatsInternet_ListerStatsUtilisateur_Parcours)->Unit(benchmark::kMillisecond);

void BM_StatsInternet_ListerStatsUtilisateur_Index(benchmark::State& AEtat) {
  TXiStatsUtilisateurInternet* t = Table();
  const std::vector<TRecherche> LTirages = Tirages();
  // The same answers as the walk.
  for (const TRecherche& x : LTirages)
    if (t->ListerStatsUtilisateur(x.Espace, x.Utilisateur) !=
        ListerParParcours(t, x.Espace, x.Utilisateur)) {
      AEtat.SkipWithError("answers differ from the walk");
      return;
    }
  for (auto _ : AEtat)
    for (const TRecherche& x : LTirages)
      benchmark::DoNotOptimize(t->ListerStatsUtilisateur(x.Espace, x.Utilisateur));
  AEtat.SetItemsProcessed(AEtat.iterations() * KRecherches);
}
BENCHMARK(BM_StatsInternet_ListerStatsUtilisateur_Index)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_stats_internet

}  // namespace tessaron

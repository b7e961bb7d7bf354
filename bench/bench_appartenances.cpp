// Pupil memberships: the pupils of a resource over a period
// (EnsembleElevesDeRessourceSurPeriode) for every class, group and class
// part, over a week, a term and the year, beside a linear filter over a
// plain std::vector of the same rows.
//
// The school: 60 classes of 25 pupils (1,500 pupils), 4 parts per class, 40
// groups. Each pupil is in a class for the year (one in ten changes class at
// mid-year: two rows), in two groups each term (three terms), and in a part
// of the class each half-year: about 13,700 rows, most of them ended
// memberships of earlier periods. The time per call is the counter
// "s_par_appel" (one call per resource, 340 per iteration).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "school/model/life/tests/BaseGroupesSallesEssai.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_appartenances {
namespace {

using namespace base_groupes_salles_essai;

constexpr uint32_t KClasses = 60;
constexpr uint32_t KElevesParClasse = 25;
constexpr uint32_t KPartiesParClasse = 4;
constexpr uint32_t KGroupes = 40;
// 1 September 2026 to the end of June 2027, three terms.
constexpr double KDebutAnnee = 46266;
constexpr double KFinAnnee = 46568;
constexpr double KTrimestres[4] = {KDebutAnnee, 46356, 46461, KFinAnnee};
constexpr double KMiAnnee = 46412;

UString NomBanc(const char16_t* APrefixe, uint32_t AIndice) {
  UString r = APrefixe;
  for (char c : std::to_string(AIndice)) r.push_back(char16_t(c));
  return r;
}

struct TEcoleAppartenances {
  TBaseGroupesSallesEssaiPossedee Base;
  std::vector<TypeGenreRessourceEtNumero> Ressources;
  std::vector<TypeRelationRessourceEleve> Lignes;

  TEcoleAppartenances() {
    CreerArticlesInitiauxGroupesSallesEssai(Base.get());
    std::mt19937 LAlea(2026);
    auto Tirer = [&](uint32_t n) { return uint32_t(LAlea() % n); };
    std::vector<uint32_t> LClasses, LParties, LGroupes, LEleves;
    for (uint32_t k = 0; k < KClasses; ++k) {
      LClasses.push_back(LigneEssaiGS(Base->Classes, NomBanc(u"C", k)));
      for (uint32_t p = 0; p < KPartiesParClasse; ++p)
        LParties.push_back(PartieEssaiGS(Base->Parties, NomBanc(u"P", k * KPartiesParClasse + p),
                                         LClasses.back()));
    }
    for (uint32_t k = 0; k < KGroupes; ++k)
      LGroupes.push_back(GroupeEssai(Base->Groupes, NomBanc(u"G", k), NomBanc(u"G", k)));
    for (uint32_t k = 0; k < KClasses * KElevesParClasse; ++k)
      LEleves.push_back(LigneEssaiGS(Base->Eleves, NomBanc(u"E", k)));
    for (uint32_t c : LClasses)
      Ressources.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, c));
    for (uint32_t g : LGroupes)
      Ressources.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource::Groupe, g));
    for (uint32_t p : LParties)
      Ressources.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource::PartieDivision, p));

    auto Ajouter = [&](TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve,
                       double ADebut, double AFin) {
      TypeRelationRessourceEleve r;
      Base->Appartenances->InitialiserArticle(&r);
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
      Base->Appartenances->CreerArticle(r);
      Lignes.push_back(r);
    };
    for (uint32_t e = 0; e < LEleves.size(); ++e) {
      const uint32_t LClasse = e / KElevesParClasse;
      if (Tirer(10) == 0) {
        Ajouter(TypeGenreRessource::Classe, LClasses[LClasse], LEleves[e], KDebutAnnee,
                KMiAnnee - 1);
        Ajouter(TypeGenreRessource::Classe, LClasses[Tirer(KClasses)], LEleves[e], KMiAnnee,
                CDateSansFin);
      } else {
        Ajouter(TypeGenreRessource::Classe, LClasses[LClasse], LEleves[e], KDebutAnnee,
                CDateSansFin);
      }
      for (int t = 0; t < 3; ++t) {
        const double LFin = t == 2 ? CDateSansFin : KTrimestres[t + 1] - 1;
        const uint32_t g1 = Tirer(KGroupes);
        const uint32_t g2 = (g1 + 1 + Tirer(KGroupes - 1)) % KGroupes;
        Ajouter(TypeGenreRessource::Groupe, LGroupes[g1], LEleves[e], KTrimestres[t], LFin);
        Ajouter(TypeGenreRessource::Groupe, LGroupes[g2], LEleves[e], KTrimestres[t], LFin);
      }
      Ajouter(TypeGenreRessource::PartieDivision,
              LParties[LClasse * KPartiesParClasse + Tirer(KPartiesParClasse)], LEleves[e],
              KDebutAnnee, KMiAnnee - 1);
      Ajouter(TypeGenreRessource::PartieDivision,
              LParties[LClasse * KPartiesParClasse + Tirer(KPartiesParClasse)], LEleves[e],
              KMiAnnee, CDateSansFin);
    }
  }
};

TEcoleAppartenances& Ecole() {
  static TEcoleAppartenances e;
  return e;
}

struct TPeriodeBanc {
  double Debut, Fin;
};
// A week of the second term, the second term, the year.
constexpr TPeriodeBanc KPeriodes[] = {
    {46420, 46426}, {KTrimestres[1], KTrimestres[2] - 1}, {KDebutAnnee, KFinAnnee}};

void CompterAppels(benchmark::State& state, size_t AAppels) {
  state.counters["s_par_appel"] = benchmark::Counter(
      double(AAppels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Appartenances_ElevesDeRessource(benchmark::State& state) {
  TEcoleAppartenances& e = Ecole();
  const TPeriodeBanc p = KPeriodes[state.range(0)];
  size_t LEleves = 0;
  for (auto _ : state) {
    for (const TypeGenreRessourceEtNumero& r : e.Ressources) {
      const std::vector<uint32_t> v = e.Base->Appartenances->EnsembleElevesDeRessourceSurPeriode(
          r.Numero, r.Genre, p.Debut, p.Fin);
      LEleves += v.size();
      benchmark::DoNotOptimize(v.data());
    }
  }
  CompterAppels(state, e.Ressources.size());
  state.counters["eleves_par_appel"] =
      double(LEleves) / double(state.iterations() * e.Ressources.size());
}
BENCHMARK(BM_Appartenances_ElevesDeRessource)->DenseRange(0, 2);

void BM_Appartenances_ElevesDeRessource_lineaire(benchmark::State& state) {
  TEcoleAppartenances& e = Ecole();
  const TPeriodeBanc p = KPeriodes[state.range(0)];
  for (auto _ : state) {
    for (const TypeGenreRessourceEtNumero& r : e.Ressources) {
      std::vector<uint32_t> v;
      for (const TypeRelationRessourceEleve& x : e.Lignes)
        if (x.GenreRessource == r.Genre && x.NumeroRessource == r.Numero && x.DateDebut <= p.Fin &&
            x.DateFin >= p.Debut)
          v.push_back(x.NumeroEleve);
      std::sort(v.begin(), v.end());
      v.erase(std::unique(v.begin(), v.end()), v.end());
      benchmark::DoNotOptimize(v.data());
    }
  }
  CompterAppels(state, e.Ressources.size());
}
BENCHMARK(BM_Appartenances_ElevesDeRessource_lineaire)->DenseRange(0, 2);

}  // namespace
}  // namespace banc_appartenances
}  // namespace tessaron

// The forecast teacher lines' duration change over the program's declared
// services, in a forecast tree of 120 teachers and 2,000 lines: for each
// teacher a root line he is proposed for, three sub-fathers under it and
// four lines under each, and 80 lines of no tree. BM_ModifierDureeArbres:
// one line of each teacher's tree grows by an hour (the difference climbs to
// the root; the root, its sub-father and the line go back to the
// undistributed state and every line below the root loses its proposal),
// each pass in a transaction rolled back after it. Beside it,
// BM_ParcoursArbres: one plain walk of the same trees (each root's lines
// below it, every line read).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/PassesAnnulees.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "valeurs/Duree.h"

namespace tessaron {
namespace banc_previsionnel_professeurs {

constexpr int KProfesseurs = 120, KSousPeres = 3, KLignesParSousPere = 4, KLignesSeules = 80;

TypeDuree Heures(int AHeures) {
  return TypeDuree::DepuisUnites(24, AHeures);
}

class TPrevisionnel {
 public:
  TPrevisionnel() : Services(&*Base) {
    TBaseXiSco* b = &*Base;
    CreerServicesDeclares(&Services.Proxies, nullptr, b);
    Service = Services.Proxies.GetService<IServiceProfesseurPrevisionnel>();
    TypeAlignementMatierePrevisionnel a;
    b->XiAlignementMatierePrevisionnel()->ValeursParDefaut(a);
    Alignement = Refs.Creer(b->XiAlignementMatierePrevisionnel(), a);
    for (int p = 0; p < KProfesseurs; ++p) {
      TypeProfesseur t;
      b->XiProfesseur()->ValeursParDefaut(t);
      t.Nom = u"P" + U(std::to_string(p));
      const uint32_t LProf = Refs.Creer(b->XiProfesseur(), t);
      const uint32_t LRacine = Ligne(0, LProf, KSousPeres * KLignesParSousPere);
      Racines.push_back(LRacine);
      for (int s = 0; s < KSousPeres; ++s) {
        const uint32_t LSousPere = Ligne(0, LProf, KLignesParSousPere);
        Relier(LRacine, LSousPere);
        for (int l = 0; l < KLignesParSousPere; ++l) {
          const uint32_t n = Ligne(Alignement, LProf, 1);
          Relier(LSousPere, n);
          if (s == 0 && l == 0) Feuilles.push_back(n);
        }
      }
    }
    for (int l = 0; l < KLignesSeules; ++l) Ligne(Alignement, 0, 1);
  }
  ~TPrevisionnel() { Service = nullptr; }

  uint32_t Ligne(uint32_t AAlignement, uint32_t AProf, int AHeures) {
    TypeProfesseurPrevisionnel r;
    Base->XiProfesseurPrevisionnel()->ValeursParDefaut(r);
    r.NumeroAlignementMatiere = AAlignement;
    r.NumeroProfPropose = AProf;
    r.NumeroProfSouhaite = AProf;
    r.Duree = Heures(AHeures);
    r.EtatService = AProf ? Attribue : NonAttribue;
    return Refs.Creer(Base->XiProfesseurPrevisionnel(), r);
  }
  void Relier(uint32_t APere, uint32_t AFils) {
    TypeRelationProfesseurPrevisionnel r;
    r.NumeroPere = APere;
    r.NumeroFils = AFils;
    Base->XiRelationProfesseurPrevisionnel()->CreerArticle(r);
  }

  // Every line of the trees read once: each root and the lines below it.
  double Parcourir() {
    TXiProfesseurPrevisionnel* t = Base->XiProfesseurPrevisionnel();
    TXiRelationProfesseurPrevisionnel* r = Base->XiRelationProfesseurPrevisionnel();
    double LSomme = 0;
    for (uint32_t x : Racines) {
      LSomme += t->Article(x).Duree.FValeur;
      for (uint32_t d : r->EnsembleDescendants(x))
        LSomme += t->Article(d).Duree.FValeur + t->Article(d).NumeroProfPropose;
    }
    return LSomme;
  }

  TBaseScoEssai Base;
  banc::TBaseServicesBanc Services;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceProfesseurPrevisionnel> Service;
  uint32_t Alignement = 0;
  std::vector<uint32_t> Racines, Feuilles;
};

TPrevisionnel& Previsionnel() {
  static TPrevisionnel* p = new TPrevisionnel();
  return *p;
}

void BM_ModifierDureeArbres(benchmark::State& AEtat) {
  TPrevisionnel& p = Previsionnel();
  banc::PassesAnnulees(AEtat, &*p.Base, [&] {
    for (uint32_t n : p.Feuilles) p.Service->ModifierDuree(n, Heures(1));
  });
  AEtat.counters["lignes"] = double(p.Base->XiProfesseurPrevisionnel()->NbArticles());
  AEtat.counters["appels"] = double(p.Feuilles.size());
}
BENCHMARK(BM_ModifierDureeArbres)->Unit(benchmark::kMillisecond);

void BM_ParcoursArbres(benchmark::State& AEtat) {
  TPrevisionnel& p = Previsionnel();
  for (auto _ : AEtat) benchmark::DoNotOptimize(p.Parcourir());
  AEtat.counters["lignes"] = double(p.Base->XiProfesseurPrevisionnel()->NbArticles());
}
BENCHMARK(BM_ParcoursArbres)->Unit(benchmark::kMicrosecond);

}  // namespace banc_previsionnel_professeurs
}  // namespace tessaron

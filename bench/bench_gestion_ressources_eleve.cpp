// Pupil memberships changed through the membership service over the
// generated school (1,500 pupils in 60 classes of 4 parts): every pupil
// moved to the next class from the middle of the year, and every pupil
// added to a part of his class from that day, each pass in a transaction
// rolled back; beside the same rows written straight into the table (the
// baseline of the ratio). Counter "lignes": the rows the pass added, net.
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/EcoleGenereeSco.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {
namespace banc_gestion_ressources_eleve {
namespace {

struct TEcoleRessourcesEleve {
  banc::TEcoleGenereeSco Ecole{banc::TTailleEcole{}};
  banc::TBaseServicesBanc Services{&*Ecole.Base, true};
  // Each pupil's class, the next class and a part of his class.
  struct TEleve {
    uint32_t Numero, Classe, Suivante, Partie;
  };
  std::vector<TEleve> Eleves;
  TDateTime Milieu = banc::TEcoleGeneree::PremierJour() + 7.0 * 20;

  TEcoleRessourcesEleve() {
    TBaseXiSco* B = &*Ecole.Base;
    const std::vector<uint32_t>& LClasses = Ecole.Ressources[TypeGenreRessource::Classe];
    std::map<uint32_t, size_t> LRang;
    for (size_t i = 0; i < LClasses.size(); ++i) LRang[LClasses[i]] = i;
    for (uint32_t e : Ecole.Eleves) {
      const uint32_t k = B->RequetesEleve()->ClasseDEleveSurAnnee(e);
      if (!k) continue;
      const size_t r = LRang[k];
      const std::vector<uint32_t>& LParties = Ecole.PartiesDeClasse[r];
      Eleves.push_back(
          {e, k, LClasses[(r + 1) % LClasses.size()], LParties.empty() ? 0 : LParties[0]});
    }
  }
};

TEcoleRessourcesEleve& Ecole() {
  static TEcoleRessourcesEleve LEcole;
  return LEcole;
}

template <class F>
void Passe(benchmark::State& AEtat, F&& AEcrire) {
  TEcoleRessourcesEleve& e = Ecole();
  TBaseXiSco* B = &*e.Ecole.Base;
  int64_t LLignes = 0;
  for (auto _ : AEtat) {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const int32_t LAvant = B->XiRelationRessourceEleve()->NbArticles();
    for (const auto& x : e.Eleves) AEcrire(B, e, x);
    LLignes = B->XiRelationRessourceEleve()->NbArticles() - LAvant;
    // Rolled back at the end of the scope.
  }
  AEtat.counters["lignes"] = double(LLignes);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Eleves.size()));
}

void BM_RessourcesEleve_ChangerClasse_Service(benchmark::State& AEtat) {
  IPtr<IServiceGestionRessourcesDeleve> s =
      ServiceRequis<IServiceGestionRessourcesDeleve>(&*Ecole().Ecole.Base);
  Passe(AEtat, [&](TBaseXiSco*, TEcoleRessourcesEleve& e, const TEcoleRessourcesEleve::TEleve& x) {
    std::vector<TypeIntervalDateTime> d;
    s->AffecterLEleveALaClasseEntreLesDates(x.Numero, x.Suivante, e.Milieu, DateInfinie, true,
                                            false, true, d);
  });
}
BENCHMARK(BM_RessourcesEleve_ChangerClasse_Service)->Unit(benchmark::kMillisecond);

// The baseline: the class row ended the day before, a row of the next class.
void BM_RessourcesEleve_ChangerClasse_Table(benchmark::State& AEtat) {
  Passe(AEtat, [](TBaseXiSco* B, TEcoleRessourcesEleve& e, const TEcoleRessourcesEleve::TEleve& x) {
    TXiRelationRessourceEleve* t = B->XiRelationRessourceEleve();
    for (uint32_t n : t->ListerRelationsEleveRessourceSurPeriode(
             x.Numero, TypeGenreRessource::Classe, e.Milieu, DateInfinie, x.Classe)) {
      TypeRelationRessourceEleve r = t->Article(n);
      TypeRelationRessourceEleve LNouvelle = r;
      r.DateFin = e.Milieu - 1.0;
      t->Modifier(n, r);
      LNouvelle.Ident = 0;
      LNouvelle.NumeroRessource = x.Suivante;
      LNouvelle.DateDebut = e.Milieu;
      t->CreerArticle(LNouvelle);
    }
  });
}
BENCHMARK(BM_RessourcesEleve_ChangerClasse_Table)->Unit(benchmark::kMillisecond);

void BM_RessourcesEleve_AjouterPartie_Service(benchmark::State& AEtat) {
  IPtr<IServiceGestionRessourcesDeleve> s =
      ServiceRequis<IServiceGestionRessourcesDeleve>(&*Ecole().Ecole.Base);
  Passe(AEtat, [&](TBaseXiSco*, TEcoleRessourcesEleve& e, const TEcoleRessourcesEleve::TEleve& x) {
    if (!x.Partie) return;
    try {
      s->AffecterLEleveALaPartieEntreLesDates(x.Numero, x.Partie, e.Milieu, DateInfinie, true,
                                              false, false, true, true);
    } catch (const Exception&) {
      // A part of the same partition in the way: left out.
    }
  });
}
BENCHMARK(BM_RessourcesEleve_AjouterPartie_Service)->Unit(benchmark::kMillisecond);

void BM_RessourcesEleve_AjouterPartie_Table(benchmark::State& AEtat) {
  Passe(AEtat, [](TBaseXiSco* B, TEcoleRessourcesEleve& e, const TEcoleRessourcesEleve::TEleve& x) {
    if (!x.Partie) return;
    TypeRelationRessourceEleve r;
    B->XiRelationRessourceEleve()->ValeursParDefaut(r);
    r.GenreRessource = TypeGenreRessource::PartieDivision;
    r.NumeroRessource = x.Partie;
    r.NumeroEleve = x.Numero;
    r.DateDebut = e.Milieu;
    r.DateFin = DateInfinie;
    B->XiRelationRessourceEleve()->CreerArticle(r);
  });
}
BENCHMARK(BM_RessourcesEleve_AjouterPartie_Table)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_gestion_ressources_eleve
}  // namespace tessaron

// The subject-MEF relations keeping the staffing forecast in step, over the
// declared services of the program: a whole-class duration change on a
// relation shared by the 30 forecast classes of its MEF (its level-wide
// structure and its 30 forecast services follow), and the deactivation of
// 200 relations of a MEF held by 2 classes through GererActivationTableau
// (each relation's structure and services go). Beside each, one scan of the
// same rows: the relations, their structure links and structures, their
// service links and services. Each pass runs in a transaction rolled back
// after it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/PassesAnnulees.h"
#include "database/BaseXi.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "valeurs/Duree.h"

namespace tessaron {
namespace banc_prevision_relations {

constexpr int KClassesPartagees = 30, KClassesTableau = 2, KRelationsTableau = 200;

TypeDuree Heures(int AHeures) {
  return TypeDuree::DepuisUnites(24, AHeures);
}

class TPrevision {
 public:
  TPrevision() : Services(&*Base) {
    TBaseXiSco* b = &*Base;
    CreerServicesDeclares(&Services.Proxies, nullptr, b);
    TypePonderation p;
    p.Numerateur = p.Denominateur = 1;
    b->XiPonderation()->SetNumeroPonderationParDefaut(b->XiPonderation()->CreerArticle(p));
    TypeNiveau n;
    b->XiNiveau()->ValeursParDefaut(n);
    n.Libelle = u"Sixième";
    Niveau = Refs.Creer(b->XiNiveau(), n);
    const uint32_t LPartage = MEF(u"6G", KClassesPartagees);
    const uint32_t LTableau = MEF(u"6H", KClassesTableau);
    Service = Services.Proxies.GetService<IServiceRelationMatiereMEF>();
    Partagee = Relation(Matiere(u"Français"), LPartage);
    for (int i = 0; i < KRelationsTableau; ++i)
      Tableau.push_back(Relation(Matiere(u"M" + U(std::to_string(i))), LTableau));
  }
  ~TPrevision() { Service = nullptr; }

  // A MEF of 25 pupils at the level, held by that many new forecast classes.
  uint32_t MEF(const char16_t* ACode, int AClasses) {
    TBaseXiSco* b = &*Base;
    TypeMEF m;
    b->XiMEF()->ValeursParDefaut(m);
    m.Code = ACode;
    m.NumeroNiveau = Niveau;
    m.EffectifParClasse = 30;
    m.EffectifMEF = 25;
    const uint32_t LMEF = Refs.Creer(b->XiMEF(), m);
    for (int i = 0; i < AClasses; ++i) {
      TypeClassePrev k;
      b->XiClassePrev()->ValeursParDefaut(k);
      k.Nom = UString(ACode) + u"-" + U(std::to_string(i));
      k.NumeroNiveau = Niveau;
      TypeRelationClassePrevMEF r;
      r.NumeroClassePrev = Refs.Creer(b->XiClassePrev(), k);
      r.NumeroMEF = LMEF;
      r.Effectif = 25;
      Refs.Creer(b->XiRelationClassePrevMEF(), r);
    }
    return LMEF;
  }
  uint32_t Matiere(const UString& ALibelle) {
    TypeMatiere m;
    Base->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = ALibelle;
    return Refs.Creer(Base->XiMatiere(), m);
  }
  // A top-level relation of one whole-class hour, its forecast built.
  uint32_t Relation(uint32_t AMatiere, uint32_t AMEF) {
    uint32_t r = 0;
    Service->Creer(0, AMatiere, AMEF, false, 0, r);
    Service->CreerStructurePRVEtServicesPrevisionnels(r);
    Service->ModifierDureeClasseEtablissement(r, Heures(1));
    return r;
  }

  // What the operations read and change of a relation, read once.
  size_t Parcourir(uint32_t R) {
    TBaseXiSco* b = &*Base;
    size_t n = b->XiRelationMatiereMEF()->Article(R).DureeClasseEtablissement > TypeDuree() ? 1 : 0;
    TXiRelationStructureMatiereMEF* ls = b->XiRelationStructureMatiereMEF();
    for (uint32_t L : ls->ListerStructures(R))
      n += b->XiStructurePRV()->Article(ls->Article(L).NumeroStructure).NombreClasses;
    for (uint32_t P : b->XiRelationServicePrevisionnelMatiereMEF()->ListerServices(R))
      n += b->XiServicePrevisionnel()->Article(P).Effectif;
    return n;
  }

  TBaseScoEssai Base;
  banc::TBaseServicesBanc Services;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationMatiereMEF> Service;
  uint32_t Niveau = 0, Partagee = 0;
  std::vector<uint32_t> Tableau;
};

TPrevision& Prevision() {
  static TPrevision* p = new TPrevision();
  return *p;
}

void BM_DureeRelationPartagee(benchmark::State& AEtat) {
  TPrevision& p = Prevision();
  banc::PassesAnnulees(AEtat, &*p.Base,
                       [&] { p.Service->ModifierDureeClasseEtablissement(p.Partagee, Heures(2)); });
  AEtat.counters["services"] =
      double(p.Base->XiRelationServicePrevisionnelMatiereMEF()->ListerServices(p.Partagee).size());
}
BENCHMARK(BM_DureeRelationPartagee)->Unit(benchmark::kMillisecond);

void BM_ParcoursRelationPartagee(benchmark::State& AEtat) {
  TPrevision& p = Prevision();
  for (auto _ : AEtat) benchmark::DoNotOptimize(p.Parcourir(p.Partagee));
}
BENCHMARK(BM_ParcoursRelationPartagee)->Unit(benchmark::kMicrosecond);

void BM_GererActivationTableau(benchmark::State& AEtat) {
  TPrevision& p = Prevision();
  banc::PassesAnnulees(AEtat, &*p.Base, [&] {
    p.Service->GererActivationTableau(p.Tableau, false, OOT_AnnulerSiErreur);
  });
  AEtat.counters["relations"] = double(p.Tableau.size());
}
BENCHMARK(BM_GererActivationTableau)->Unit(benchmark::kMillisecond);

void BM_ParcoursRelationsTableau(benchmark::State& AEtat) {
  TPrevision& p = Prevision();
  for (auto _ : AEtat) {
    size_t n = 0;
    for (uint32_t R : p.Tableau) n += p.Parcourir(R);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_ParcoursRelationsTableau)->Unit(benchmark::kMicrosecond);

}  // namespace banc_prevision_relations
}  // namespace tessaron

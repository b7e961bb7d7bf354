// The group preparation of the exports (TAuxImportExport::PreparerLesGroupes:
// the pre-processing steps, each in a child transaction, then the export
// names) on the generated school (EcoleGenereeSco.h), beside its baseline:
// the walk of every course's relations by kind over the year, the reads
// that the qualification of a course cannot do without. The services are
// facades: a split is refused, the final group of a course is its first
// group, a replacement is written in the relation table. Counters: the
// course-service calls of a pass ("appels_cours") and the groups named.
// Every pass runs in a transaction rolled back after its timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/PassesAnnulees.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/ServicesAssociation.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/engine/AssociationCardinalString.h"
#include "school/exchange/AuxImportExport.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursComplexe.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {
namespace banc_preparation_groupes {
namespace {

class TFacadesPreparationBanc : public TServiceInvocable,
                                public TNonApplicable_IServiceCours,
                                public TNonApplicable_IServiceCoursComplexe,
                                public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TFacadesPreparationBanc, TServiceInvocable)
  TS_INTERFACES(IServiceCours, IServiceCoursComplexe, IServiceSubstitut)
  TFacadesPreparationBanc(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TServiceInvocable(AListe), B(ABase) {}

  void SuspendreCompactage() override { ++AppelsCours; }
  void ReprendreCompactage() override { ++AppelsCours; }
  TypeRefus Fractionner(uint32_t, const TypeDomaineHebdomadaire&, const TypeModeAuto&,
                        uint32_t& ACree) override {
    ++AppelsCours;
    ACree = 0;
    return TypeRefus{CODE_REFUS_FRACTIONNEMENT};
  }
  TypeRefus ModifierRessourceCours(uint32_t ACours, const TypeGenreRessource& AGenre,
                                   uint32_t ARemplacee, uint32_t ARemplacante,
                                   const TypeDomaineHebdomadaire&,
                                   const TypeOptionsModifRessource&) override {
    ++AppelsCours;
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    for (uint32_t r : t->ListerRelationsDuCoursEtRessource(ACours, AGenre, ARemplacee)) {
      TypeRelationCoursRessource e = t->Article(r);
      e.NumeroRessource = ARemplacante;
      t->Modifier(r, e);
    }
    return {};
  }
  uint32_t ChercherGroupeFinalCours(const TypeDateEffet&, uint32_t ACours, const UString&,
                                    uint32_t) override {
    const std::vector<uint32_t> g = B->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenre(
        ACours, TypeGenreRessource::Groupe);
    return g.empty() ? 0 : B->XiRelationCoursRessource()->Article(g.front()).NumeroRessource;
  }
  void VerrouillerMajAnnulationsPourFairePlace() override {}
  void DeverrouillerMajAnnulationsPourFairePlace() override {}
  uint32_t ModifierRessourceSubstitut(uint32_t ACours, const TypeGenreRessource&, uint32_t,
                                      uint32_t, uint32_t, const TypeDomaine&, const TypeDomaine&,
                                      uint32_t, uint32_t, const TypeForcageSubstitut&,
                                      const TypeOptionsModifRessourceSubstitut&) override {
    return ACours;
  }

  uint64_t AppelsCours = 0;

 protected:
  void DeclarerProxies() override {
    for (const TGUID& g : {IServiceCours::IID, IServiceCoursComplexe::IID, IServiceSubstitut::IID})
      RecenserProxy(CreerProxyServiceAssociation(g, nullptr));
  }

 private:
  TBaseXiSco* B;
};

class TEcolePreparation {
 public:
  TEcolePreparation() {
    B = &*Ecole.Base;
    TSetupBaseXi::SetBaseTrans(B, Transactions.get());
    TSetupBaseXi::SetListeProxies(B, &Proxies);
    Facades = Nouveau<TFacadesPreparationBanc>(&Proxies, B);
  }
  ~TEcolePreparation() {
    TSetupBaseXi::SetListeProxies(B, nullptr);
    TSetupBaseXi::SetBaseTrans(B, nullptr);
    Proxies.Vider();
  }
  TEcolePreparation(const TEcolePreparation&) = delete;
  TEcolePreparation& operator=(const TEcolePreparation&) = delete;

  banc::TEcoleGenereeSco Ecole;
  TBaseXiSco* B;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  TListeProxiesServicesInvocables Proxies;
  IPtr<TFacadesPreparationBanc> Facades;
};

TEcolePreparation& Ecole() {
  static TEcolePreparation LEcole;
  return LEcole;
}

void BM_PreparationGroupes_Export(benchmark::State& AEtat) {
  TEcolePreparation& e = Ecole();
  uint64_t LAppels = 0, LNommes = 0;
  banc::PassesAnnulees(AEtat, e.B, [&] {
    const uint64_t a = e.Facades->AppelsCours;
    auto LNoms = Nouveau<TAssociationCardinalString>(UString(), false);
    TAuxImportExport::PreparerLesGroupes(e.B, 0, *LNoms, false);
    LAppels = e.Facades->AppelsCours - a;
    LNommes = uint64_t(LNoms->Nombre());
  });
  AEtat.counters["appels_cours"] = double(LAppels);
  AEtat.counters["groupes_nommes"] = double(LNommes);
  AEtat.counters["cours"] = double(e.Ecole.Cours.size());
}
BENCHMARK(BM_PreparationGroupes_Export)->Unit(benchmark::kMillisecond);

// The baseline: every course's relations of the four kinds the
// qualification reads, over the year, nothing written.
void BM_PreparationGroupes_LectureRelations(benchmark::State& AEtat) {
  TEcolePreparation& e = Ecole();
  const TypeDomaine LAnnee = e.B->ParametresAnnee()->GetDomaineAnneeScolaire();
  TXiRelationCoursRessource* t = e.B->XiRelationCoursRessource();
  banc::PassesAnnulees(AEtat, e.B, [&] {
    size_t LRelations = 0;
    for (uint32_t c : e.B->XiCours()->GetNumerosArticles())
      for (TypeGenreRessource g :
           {TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
            TypeGenreRessource::PartieDivision, TypeGenreRessource::Professeur})
        LRelations += t->ListerRelationsDuCoursDeGenreSurDomaine(c, g, LAnnee).size();
    benchmark::DoNotOptimize(LRelations);
  });
  AEtat.counters["cours"] = double(e.Ecole.Cours.size());
}
BENCHMARK(BM_PreparationGroupes_LectureRelations)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_preparation_groupes
}  // namespace tessaron

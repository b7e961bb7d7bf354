// The placement service on the generated school (EcoleGenereeSco.h): 500
// simple normal placed courses, taken off the grid beforehand, placed back at
// their own place through IServicePlacementCoursDirect.Placer, then moved
// by one place, then deposed; beside them the baseline, the overlap
// analysis alone of the same courses at the same places. Courses in the way
// are deposed through a course facade that forwards to the service. Every
// pass is rolled back after its timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/PassesAnnulees.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/base/ServicesAssociation.h"
#include "school/courses/ImplServiceSco_ModificationRessource.h"
#include "school/courses/ImplServiceSco_PlacementCours_Direct.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/courses/tests/RelationsCoursEnveloppesEssai.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {
namespace banc_placement {
namespace {

constexpr size_t KCours = 500;

// The course facade as far as the placement needs it: the depose of a
// course in the way, through the placement service.
class TFacadeBanc : public TServiceInvocable, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TFacadeBanc, TServiceInvocable)
  TS_INTERFACES(IServiceCours)
  TFacadeBanc(TListeProxiesServicesInvocables* AListe, IServicePlacementCoursDirect* APlacement)
      : TServiceInvocable(AListe), FPlacement(APlacement) {}
  void SuspendreCompactage() override {}
  void ReprendreCompactageCours(std::span<const uint32_t>) override {}
  TypeRefus DeposerCours(const TypeDateEffet& ADate, uint32_t ACours, const TypeDomaine& ADomaine,
                         const TypeOptionsDeposeCours& AOptions) override {
    const uint32_t l[] = {ACours};
    TypeRefus r;
    for (const TypeRefusUnCode& x : FPlacement->Deposer(ADate, l, ADomaine, {}, AOptions))
      r.Inclure(x.CodeRefus);
    return r;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceCours::IID, nullptr));
  }

 private:
  IServicePlacementCoursDirect* FPlacement;
};

class TEcolePlacement {
 public:
  TEcolePlacement() {
    B = &*Ecole.Base;
    TSetupBaseXi::SetBaseTrans(B, Transactions.get());
    TSetupBaseXi::SetListeProxies(B, &Proxies);
    Marques = Nouveau<TServiceModificationRessource>(&Proxies, nullptr, B);
    Etiquettes = essai::CreerServiceDeclare<IServiceRelationCoursEtiquette>(
        &Proxies, B, u"TServiceRelationCoursEtiquette");
    Ecrivain = Nouveau<TServiceCoursLocal>(&Proxies, nullptr, B);
    Placement = Nouveau<TServicePlacementCoursDirect>(&Proxies, nullptr, B);
    Facade = Nouveau<TFacadeBanc>(&Proxies, Placement.get());
    for (uint32_t c : Ecole.Cours) {
      const TypeCours& x = B->XiCours()->Article(c);
      // Placed ones only, within the week (the generator places some past
      // its end): the pass places each at its own place again.
      if (x.StatutCours == TypeStatutCours::EnseignementNormal &&
          x.Parente == TypeParenteCours::CoursSimple &&
          (x.Etat == TypeEtatCours::Pose || x.Etat == TypeEtatCours::Impose) &&
          uint64_t(x.Place) + x.Duree <= B->ParametresGrille()->GetPlacesParSemaine() &&
          Choisis.size() < KCours)
        Choisis.push_back(c);
    }
    for (uint32_t c : Choisis) Places.push_back(B->XiCours()->Article(c).Place);
  }
  ~TEcolePlacement() {
    TSetupBaseXi::SetListeProxies(B, nullptr);
    TSetupBaseXi::SetBaseTrans(B, nullptr);
    Proxies.Vider();
  }
  TEcolePlacement(const TEcolePlacement&) = delete;
  TEcolePlacement& operator=(const TEcolePlacement&) = delete;

  // The chosen courses off the grid, straight into the table.
  void Retirer() {
    for (uint32_t c : Choisis) {
      TypeCours x = B->XiCours()->Article(c);
      x.Etat = TypeEtatCours::APoser;
      x.DomaineCours.Vider();
      B->XiCours()->Modifier(c, x);
    }
  }
  // The k-th course placed at APlace (its place when none).
  void Placer(size_t k, uint32_t APlace) {
    const uint32_t c = Choisis[k];
    const TypeCours& x = B->XiCours()->Article(c);
    std::vector<uint32_t> LCousins;
    uint32_t LFractionne = 0;
    TypeRefus LRefus;
    benchmark::DoNotOptimize(Placement->Placer(TypeDateEffet(), c, APlace,
                                               TypeGenrePeriode::SemaineAB, 0, x.DomainePotentiel,
                                               {}, {}, LCousins, LFractionne, LRefus));
    if (!LRefus.EstVide()) ++Refus;
  }
  // Placements refused since the last pass began.
  int64_t Refus = 0;
  uint32_t Decale(size_t k) const {
    const uint32_t d = B->XiCours()->Article(Choisis[k]).Duree;
    return (Places[k] + 1) % (41 - std::max<uint32_t>(d, 1));
  }

  banc::TEcoleGenereeSco Ecole;
  TBaseXiSco* B;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServiceModificationRessource> Marques;
  IPtr<IServiceRelationCoursEtiquette> Etiquettes;
  IPtr<TServiceCoursLocal> Ecrivain;
  IPtr<TServicePlacementCoursDirect> Placement;
  IPtr<TFacadeBanc> Facade;
  std::vector<uint32_t> Choisis;
  std::vector<uint32_t> Places;
};

TEcolePlacement& Ecole() {
  static const TSourceAujourdhuiModele LAujourdhui{[] { return TDateTime(45726); }};
  static TEcolePlacement LEcole;
  return LEcole;
}

// APreparer untimed, APasse timed, then everything rolled back.
template <class P, class F>
void Passes(benchmark::State& AEtat, P&& APreparer, F&& APasse) {
  TEcolePlacement& e = Ecole();
  banc::PassesAnnulees(
      AEtat, e.B, [&] { APreparer(e); }, [&] { APasse(e); });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Choisis.size()));
}

// The refusals of the last pass.
void CompterRefus(benchmark::State& AEtat) {
  AEtat.counters["refus/passe"] = double(Ecole().Refus);
}

void BM_Placement_Placer(benchmark::State& AEtat) {
  Passes(
      AEtat,
      [](TEcolePlacement& e) {
        e.Retirer();
        e.Refus = 0;
      },
      [](TEcolePlacement& e) {
        for (size_t k = 0; k < e.Choisis.size(); ++k) e.Placer(k, e.Places[k]);
      });
  CompterRefus(AEtat);
}
BENCHMARK(BM_Placement_Placer)->Unit(benchmark::kMillisecond);

void BM_Placement_Deplacer(benchmark::State& AEtat) {
  Passes(
      AEtat, [](TEcolePlacement& e) { e.Refus = 0; },
      [](TEcolePlacement& e) {
        for (size_t k = 0; k < e.Choisis.size(); ++k) e.Placer(k, e.Decale(k));
      });
  CompterRefus(AEtat);
}
BENCHMARK(BM_Placement_Deplacer)->Unit(benchmark::kMillisecond);

void BM_Placement_Deposer(benchmark::State& AEtat) {
  Passes(
      AEtat, [](TEcolePlacement&) {},
      [](TEcolePlacement& e) {
        for (uint32_t c : e.Choisis) {
          const uint32_t l[] = {c};
          benchmark::DoNotOptimize(e.Placement->Deposer(
              TypeDateEffet(), l, e.B->XiCours()->Article(c).DomainePotentiel, {}, {}));
        }
      });
}
BENCHMARK(BM_Placement_Deposer)->Unit(benchmark::kMillisecond);

// The baseline: the overlap analysis alone of the same courses at the same
// places, as the placement's making of room runs it.
void BM_Placement_AnalyseSeule(benchmark::State& AEtat) {
  Passes(
      AEtat, [](TEcolePlacement& e) { e.Retirer(); },
      [](TEcolePlacement& e) {
        TAnalyseurSuperposition a(e.B, TypeDateEffet(), cAnalyseNormauxKivAnnuel,
                                  cAnnulationsModeNormal);
        const TypeObstaclesSuperposition LArret{rasGenantsClotures,
                                                rasGenantsCollectifs,
                                                rasGenantsFreres,
                                                rasHorsGrille,
                                                rasRessourceAbsente,
                                                rasGenantsVerrouillesRouges,
                                                rasGenantsSimplesDontHistoriques};
        for (size_t k = 0; k < e.Choisis.size(); ++k) {
          const TypeCours& x = e.B->XiCours()->Article(e.Choisis[k]);
          benchmark::DoNotOptimize(a.ChercherGenants(
              e.Choisis[k],
              PlaceEtDuree(e.Places[k], x.Duree, TypeGenrePeriode::SemaineAB, x.DomainePotentiel),
              LArret));
        }
      });
}
BENCHMARK(BM_Placement_AnalyseSeule)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_placement
}  // namespace tessaron

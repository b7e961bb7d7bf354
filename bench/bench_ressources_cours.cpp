// The course-resource service on the generated school (EcoleGenereeSco.h):
// one teacher added to 500 placed courses in one ModifierRessources (each
// course in its transaction: the checks of the addition, the place check
// with its test course, the marks of the resource, room making asked of a
// substitute facade that answers at once), beside its baseline, the same
// 500 relations created through the low-level writer alone. The teacher
// has as many occurrences as courses: he may hold them all at once, so
// neither the busy-resource check nor the place check refuses him (the
// label counts any refusal by code). Every pass is rolled back after its
// timing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/PassesAnnulees.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/base/ServicesAssociation.h"
#include "school/courses/ImplServiceSco_ModificationRessource.h"
#include "school/courses/ImplServiceSco_RessourceCoursDirect.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/courses/tests/RelationsCoursEnveloppesEssai.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {
namespace banc_ressources_cours {
namespace {

constexpr size_t KCours = 500;

// What the run asks beyond the service, answered at once: the history of a
// course, the compaction lock, the make-room lock, room making and its
// cancellations.
class TFacadesBanc : public TServiceInvocable,
                     public TNonApplicable_IServiceCoursHistorique,
                     public TNonApplicable_IServiceCours,
                     public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TFacadesBanc, TServiceInvocable)
  TS_INTERFACES(IServiceCoursHistorique, IServiceCours, IServiceSubstitut)
  using TServiceInvocable::TServiceInvocable;
  std::vector<uint32_t> Historiser(uint32_t, const TypeDomaine&,
                                   const TypeOptionsHistorisation&) override {
    return {};
  }
  void SuspendreCompactage() override {}
  void ReprendreCompactage() override {}
  void VerrouillerMajAnnulationsPourFairePlace() override {}
  void DeverrouillerMajAnnulationsPourFairePlace() override {}
  void FairePlaceRessource(const TypeGenreRessource&, uint32_t, const TypeDomaine&, uint32_t,
                           uint32_t, uint32_t, const TypeForcageSubstitut&) override {
    ++FairePlace;
  }
  // The cancellations that room making asks of the sons it moves.
  void AnnulerCours(uint32_t, const TypeDomaine&, const TypeCauseAnnulationCours&, uint32_t,
                    const TypeOptionsAnnulationCours&) override {
    ++Annulations;
  }
  int64_t FairePlace = 0;
  int64_t Annulations = 0;

 protected:
  void DeclarerProxies() override {
    for (const TGUID& g :
         {IServiceCoursHistorique::IID, IServiceCours::IID, IServiceSubstitut::IID})
      RecenserProxy(CreerProxyServiceAssociation(g, nullptr));
  }
};

class TEcoleRessources {
 public:
  TEcoleRessources() {
    B = &*Ecole.Base;
    TSetupBaseXi::SetBaseTrans(B, Transactions.get());
    TSetupBaseXi::SetListeProxies(B, &Proxies);
    Marques = Nouveau<TServiceModificationRessource>(&Proxies, nullptr, B);
    Etiquettes = essai::CreerServiceDeclare<IServiceRelationCoursEtiquette>(
        &Proxies, B, u"TServiceRelationCoursEtiquette");
    Facades = Nouveau<TFacadesBanc>(&Proxies);
    Service = Nouveau<TServiceRessourceCoursDirect>(&Proxies, nullptr, B);
    Ecrivain = Nouveau<TServiceCoursLocal>(&Proxies, nullptr, B);
    for (uint32_t c : Ecole.Cours) {
      const TypeCours& x = B->XiCours()->Article(c);
      if (x.StatutCours == TypeStatutCours::EnseignementNormal &&
          x.Parente == TypeParenteCours::CoursSimple &&
          (x.Etat == TypeEtatCours::Pose || x.Etat == TypeEtatCours::Impose) &&
          Cours.size() < KCours)
        Cours.push_back(c);
    }
    TypeProfesseur p;
    B->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"NOUVEAU";
    p.NombreDOccurences = int32_t(KCours);
    Prof = Ecole.Refs.Creer(B->XiProfesseur(), p);
  }
  ~TEcoleRessources() {
    TSetupBaseXi::SetListeProxies(B, nullptr);
    TSetupBaseXi::SetBaseTrans(B, nullptr);
    Proxies.Vider();
  }
  TEcoleRessources(const TEcoleRessources&) = delete;
  TEcoleRessources& operator=(const TEcoleRessources&) = delete;

  banc::TEcoleGenereeSco Ecole;
  TBaseXiSco* B;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServiceModificationRessource> Marques;
  IPtr<IServiceRelationCoursEtiquette> Etiquettes;
  IPtr<TFacadesBanc> Facades;
  IPtr<TServiceRessourceCoursDirect> Service;
  IPtr<TServiceCoursLocal> Ecrivain;
  std::vector<uint32_t> Cours;
  uint32_t Prof = 0;
};

TEcoleRessources& Ecole() {
  static const TSourceAujourdhuiModele LAujourdhui{[] { return TDateTime(45726); }};
  static TEcoleRessources LEcole;
  return LEcole;
}

void BM_RessourcesCours_AjouterProf(benchmark::State& AEtat) {
  TEcoleRessources& e = Ecole();
  int64_t LRefus = 0;
  std::string LCodes;
  banc::PassesAnnulees(AEtat, e.B, [&] {
    TypeDateEffet d;
    d.PermetAction = true;
    const TypeRefusMultiple r =
        e.Service->ModifierRessources(d, e.Cours, TypeGenreRessource::Professeur, {}, {e.Prof},
                                      TypeDomaine::DepuisValeur(TypeDomaine::Masque), {});
    LCodes.clear();
    for (const TypeRefusUnCode& u : r) {
      LRefus += int64_t(u.IndicesRefuses.size());
      LCodes +=
          std::to_string(int(u.CodeRefus)) + "x" + std::to_string(u.IndicesRefuses.size()) + " ";
    }
  });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Cours.size()));
  // The refusal codes of the last pass and how many courses each refused.
  AEtat.SetLabel(LCodes);
  AEtat.counters["refus/passe"] =
      double(LRefus) / double(AEtat.iterations() ? AEtat.iterations() : 1);
}
BENCHMARK(BM_RessourcesCours_AjouterProf)->Unit(benchmark::kMillisecond);

// The baseline: the same relations through the writer alone.
void BM_RessourcesCours_EcrivainSeul(benchmark::State& AEtat) {
  TEcoleRessources& e = Ecole();
  banc::PassesAnnulees(AEtat, e.B, [&] {
    for (uint32_t c : e.Cours) {
      const TypeCours& x = e.B->XiCours()->Article(c);
      TypeRelationCoursRessource r;
      e.B->XiRelationCoursRessource()->ValeursParDefaut(r);
      r.NumeroCours = c;
      r.GenreRessource = TypeGenreRessource::Professeur;
      r.NumeroRessource = e.Prof;
      r.NumeroMatiere = x.NumeroMatiere;
      r.NumeroAlternance = x.NumeroAlternance;
      r.DomaineRelation = x.DomainePotentiel;
      e.Ecrivain->DoCreerRelationCoursRessource(r);
    }
  });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Cours.size()));
}
BENCHMARK(BM_RessourcesCours_EcrivainSeul)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_ressources_cours
}  // namespace tessaron

// The application of a room allocation on the generated school
// (EcoleGenereeSco.h): 2,000 room relations of placed simple courses (or
// as many as the school has) each given another room over weeks 1 to 36,
// applied by the course-resource service (checks of the map, depose,
// uniformity passes, cuts and additions, re-pose), beside its baseline,
// the same relations cut and the same rooms added through the low-level
// writer alone. The course facade answers the deposes and poses at once
// and writes the relations' weeks and the added rooms through the writer,
// so that the ratio measures the applier's own work. Every pass is rolled
// back after its timing.
#include <benchmark/benchmark.h>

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
#include "school/model/settings/HorlogeModele.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/Type_SubstitutionRessources.h"

namespace tessaron {
namespace banc_substitution_ressources {
namespace {

constexpr size_t KRelations = 2000;

// The worked weeks of 1 to 36: a relation of the school covers no holiday
// week, so a map over weeks 1 to 36 whole would meet none.
TypeDomaine Semaines1A36() {
  TypeDomaine d;
  d.AjouterIntervalle(1, 36);
  return d * banc::TEcoleGeneree::SemainesTravailleesEcole();
}

// The course facade: deposes and poses answered at once, the relations'
// weeks and the added resources written through the writer.
class TFacadeSubstitutionBanc : public TServiceInvocable, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TFacadeSubstitutionBanc, TServiceInvocable)
  TS_INTERFACES(IServiceCours)
  TFacadeSubstitutionBanc(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TServiceInvocable(AListe), B(ABase) {}
  void SuspendreCompactage() override {}
  void ReprendreCompactageCours(std::span<const uint32_t>) override {}
  TypeRefusMultiple Deposer(const TypeDateEffet&, std::span<const uint32_t>, const TypeDomaine&,
                            const TypeOptionsDeposeCours&) override {
    return {};
  }
  TypeResultatPlacement Placer(const TypeDateEffet&, uint32_t, uint32_t, const TypeGenrePeriode&,
                               uint32_t, const TypeDomaine&,
                               const TypeOptionsPlacementCours&) override {
    TypeResultatPlacement r;
    r.Refus = {CODE_REFUS_OK};
    return r;
  }
  TypeRefusMultiple ModifierVerrou(std::span<const uint32_t>, const TypeVerrou&) override {
    return {};
  }
  TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet&, uint32_t ARelation,
                                             const TypeDomaineHebdomadaire& ADomaine,
                                             const TypeGenreRessource&, std::span<const uint32_t>,
                                             const TypeOptionsModifRessource&) override {
    TypeRelationCoursRessource r = B->XiRelationCoursRessource()->Article(ARelation);
    r.DomaineRelation = ADomaine;
    Ecrivain->DoModifierRelationCoursRessource(ARelation, r);
    return {};
  }
  TypeRefusMultiple ModifierRessources(const TypeDateEffet&, std::span<const uint32_t> AListe,
                                       const TypeGenreRessource& AGenre,
                                       const std::vector<uint32_t>&,
                                       const std::vector<uint32_t>& ARemplacantes,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       const TypeOptionsModifRessource&) override {
    for (uint32_t c : AListe)
      for (uint32_t s : ARemplacantes) Ajouter(c, AGenre, s, ADomaine);
    return {};
  }
  void Ajouter(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
               const TypeDomaine& ADomaine) {
    const TypeCours& k = B->XiCours()->Article(ACours);
    TypeRelationCoursRessource x;
    B->XiRelationCoursRessource()->ValeursParDefaut(x);
    x.NumeroCours = ACours;
    x.GenreRessource = AGenre;
    x.NumeroRessource = ARessource;
    x.NumeroMatiere = k.NumeroMatiere;
    x.NumeroAlternance = k.NumeroAlternance;
    x.DomaineRelation = ADomaine;
    Ecrivain->DoCreerRelationCoursRessource(x);
  }
  TBaseXiSco* B;
  TServiceCoursLocal* Ecrivain = nullptr;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceCours::IID, nullptr));
  }
};

class TEcoleSubstitution {
 public:
  TEcoleSubstitution() {
    B = &*Ecole.Base;
    TSetupBaseXi::SetBaseTrans(B, Transactions.get());
    TSetupBaseXi::SetListeProxies(B, &Proxies);
    Marques = Nouveau<TServiceModificationRessource>(&Proxies, nullptr, B);
    Etiquettes = essai::CreerServiceDeclare<IServiceRelationCoursEtiquette>(
        &Proxies, B, u"TServiceRelationCoursEtiquette");
    Ecrivain = Nouveau<TServiceCoursLocal>(&Proxies, nullptr, B);
    Facade = Nouveau<TFacadeSubstitutionBanc>(&Proxies, B);
    Facade->Ecrivain = Ecrivain.get();
    Service = Nouveau<TServiceRessourceCoursDirect>(&Proxies, nullptr, B);
    const std::vector<uint32_t> LSalles = B->XiSalle()->GetNumerosArticles();
    TXiRelationCoursRessource* tr = B->XiRelationCoursRessource();
    for (uint32_t n : tr->GetNumerosArticles()) {
      const TypeRelationCoursRessource& x = tr->Article(n);
      if (x.GenreRessource != TypeGenreRessource::Salle || Relations.size() >= KRelations) continue;
      const TypeCours& c = B->XiCours()->Article(x.NumeroCours);
      if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
          c.Parente != TypeParenteCours::CoursSimple)
        continue;
      if (!(Semaines1A36() <= TypeDomaine(x.DomaineRelation))) continue;
      // Another room of the school, in turn.
      uint32_t s = LSalles[Relations.size() % LSalles.size()];
      if (s == x.NumeroRessource) s = LSalles[(Relations.size() + 1) % LSalles.size()];
      Relations.push_back(n);
      Nouvelles.push_back(s);
    }
  }
  ~TEcoleSubstitution() {
    TSetupBaseXi::SetListeProxies(B, nullptr);
    TSetupBaseXi::SetBaseTrans(B, nullptr);
    Proxies.Vider();
  }
  TEcoleSubstitution(const TEcoleSubstitution&) = delete;
  TEcoleSubstitution& operator=(const TEcoleSubstitution&) = delete;

  banc::TEcoleGenereeSco Ecole;
  TBaseXiSco* B;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServiceModificationRessource> Marques;
  IPtr<IServiceRelationCoursEtiquette> Etiquettes;
  IPtr<TServiceCoursLocal> Ecrivain;
  IPtr<TFacadeSubstitutionBanc> Facade;
  IPtr<TServiceRessourceCoursDirect> Service;
  std::vector<uint32_t> Relations;
  std::vector<uint32_t> Nouvelles;
};

TEcoleSubstitution& Ecole() {
  static const TSourceAujourdhuiModele LAujourdhui{[] { return TDateTime(45726); }};
  static TEcoleSubstitution LEcole;
  return LEcole;
}

// Every pass rolled back, counted in relations.
template <class F>
void Passes(benchmark::State& AEtat, F&& APasse) {
  TEcoleSubstitution& e = Ecole();
  banc::PassesAnnulees(AEtat, e.B, [&] { APasse(e); });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Relations.size()));
}

void BM_SubstitutionRessources_Appliquer(benchmark::State& AEtat) {
  Passes(AEtat, [](TEcoleSubstitution& e) {
    IPtr<TSubstitutionRessources> m =
        Nouveau<TSubstitutionRessources>(e.B->XiRelationCoursRessource(), Semaines1A36());
    for (size_t i = 0; i < e.Relations.size(); ++i)
      m->SetSubstitution(e.Relations[i], Semaines1A36(), e.Nouvelles[i]);
    TypeDateEffet d;
    d.PermetAction = true;
    const TSubstitutionRessources* s = m.get();
    e.Service->AppliquerSubstitutionRessources(d, s);
  });
}
BENCHMARK(BM_SubstitutionRessources_Appliquer)->Unit(benchmark::kMillisecond);

// The baseline: the same relations cut and the same rooms added through
// the writer alone.
void BM_SubstitutionRessources_EcrivainSeul(benchmark::State& AEtat) {
  Passes(AEtat, [](TEcoleSubstitution& e) {
    TXiRelationCoursRessource* tr = e.B->XiRelationCoursRessource();
    for (size_t i = 0; i < e.Relations.size(); ++i) {
      TypeRelationCoursRessource x = tr->Article(e.Relations[i]);
      x.DomaineRelation = TypeDomaine(x.DomaineRelation) - Semaines1A36();
      e.Ecrivain->DoModifierRelationCoursRessource(e.Relations[i], x);
      e.Facade->Ajouter(x.NumeroCours, TypeGenreRessource::Salle, e.Nouvelles[i], Semaines1A36());
    }
  });
}
BENCHMARK(BM_SubstitutionRessources_EcrivainSeul)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_substitution_ressources
}  // namespace tessaron

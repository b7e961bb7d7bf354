// The complex-course service on the generated school (EcoleGenereeSco.h):
// 200 simple courses each split by CreerSeancesCours into the lessons of
// three teachers and three groups (one class each, standard mode: a son per
// group with its teacher and class, no group to find), beside its baseline,
// the same 600 sons created through the course facade's CreerFils alone.
// The facade stands in for the engine's: a son is a record written through
// the low-level writer, a resource a relation; the locked weeks, compaction
// lock and arrangements are answered at once. The ratio of the two times is
// what the service adds (checks, precisions, resources) to the bare
// creation. Every pass is rolled back after its timing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/PassesAnnulees.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/base/ServicesAssociation.h"
#include "school/courses/ImplServiceSco_CoursComplexe.h"
#include "school/courses/ImplServiceSco_ModificationRessource.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/courses/tests/RelationsCoursEnveloppesEssai.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresConfiguration.h"

namespace tessaron {
namespace banc_cours_complexe {
namespace {

// An upper bound: the fixture's constructor stops adding courses at this size, and a school with
// fewer matching courses gives a shorter list. The item counts therefore use the list's real size.
constexpr size_t KCours = 200;
// Sizes the teachers, classes and groups alike, and the number of sons the baseline creates for a
// course. With 200 courses, 3 gives the 600 sons of a pass on both sides, so the two benchmarks
// must share it.
constexpr int32_t KProfs = 3;

// The course facade, the configuration and the substitutes as far as the
// generation asks them.
class TFacadesBanc : public TServiceInvocable,
                     public TNonApplicable_IServiceCours,
                     public TNonApplicable_IServiceSubstitutDirect,
                     public TNonApplicable_IServiceSubstitut,
                     public virtual TNonApplicable_IServiceParametresConfiguration {
 public:
  TS_CLASSE(TFacadesBanc, TServiceInvocable)
  TS_INTERFACES(IServiceCours, IServiceSubstitutDirect, IServiceSubstitut,
                IServiceParametresConfiguration)
  TFacadesBanc(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
               TServiceCoursLocal* AEcrivain)
      : TServiceInvocable(AListe), B(ABase), E(AEcrivain) {}

  void SuspendreCompactage() override {}
  void ReprendreCompactage() override {}
  // No split: the courses are taken over all their weeks.
  TypeRefus Fractionner(uint32_t, const TypeDomaineHebdomadaire&, const TypeModeAuto&,
                        uint32_t& ACree) override {
    // Written although nothing is created, so the caller never reads an old value from its own
    // variable.
    ACree = 0;
    return {};
  }
  // The sons met by an absence are counted, not cancelled.
  using TNonApplicable_IServiceSubstitutDirect::AnnulerCours;
  void AnnulerCours(uint32_t, const TypeDomaine&, const TypeCauseAnnulationCours&, uint32_t,
                    const TypeOptionsAnnulationCours&) override {
    ++Annulations;
  }
  // A plain member outside the base, so rolling back a pass does not bring it back to zero.
  int64_t Annulations = 0;
  TypeRefus CoursPereEnSimples(const TypeDateEffet&, uint32_t, bool, const TypeDomaine&) override {
    return {};
  }
  TypeRefus DeposerCours(const TypeDateEffet&, uint32_t, const TypeDomaine&,
                         const TypeOptionsDeposeCours&) override {
    return {};
  }
  TypeResultatPlacement Placer(const TypeDateEffet&, uint32_t, uint32_t, const TypeGenrePeriode&,
                               uint32_t, const TypeDomaine&,
                               const TypeOptionsPlacementCours&) override {
    TypeResultatPlacement r;
    // An explicit OK code is put in here, while the other stubs answer with an empty refusal.
    r.Refus.Inclure(CODE_REFUS_OK);
    return r;
  }
  TypeRefus ModifierVerrouCours(uint32_t, const TypeVerrou&) override { return {}; }
  TypeRefus ModifierModeRepartitionReelCours(uint32_t, const TypeModeRepartition&) override {
    return {};
  }
  TypeRefusMultiple ModifierImpressionMonoBloc(std::span<const uint32_t>,
                                               const TypeImpsMonoBloc&) override {
    return {};
  }
  TypeRefusMultiple ModifierImpressionSeancesProfs(std::span<const uint32_t>,
                                                   const TypeImpSeancesProfs&) override {
    return {};
  }
  // Turns the father's record into a father if needed, then writes a son copied from it and
  // returns the son's number. The last three arguments are ignored, and no resource is attached
  // here.
  uint32_t CreerFils(const TypeDateEffet&, uint32_t APere, const TypeGenrePeriode& AQuinzaine,
                     uint32_t APlace, uint32_t ADuree, uint32_t, uint32_t, uint32_t) override {
    TypeCours p = B->XiCours()->Article(APere);
    // Holds only for the first son of a course in a pass. Of three calls on a simple course, the
    // first rewrites the father and the other two go straight to the son; after the rollback the
    // course is simple again.
    if (p.Parente != TypeParenteCours::CoursPere) {
      p.Parente = TypeParenteCours::CoursPere;
      E->DoModifierCours(APere, p);
    }
    // The son starts as a copy of the father, so fields not set below, such as the subject and the
    // weeks, are inherited. The copied kinship is already that of a father and must be replaced.
    TypeCours f = p;
    f.Parente = TypeParenteCours::CoursFils;
    f.NumeroCoursPere = APere;
    f.Periode = AQuinzaine;
    f.Place = APlace;
    f.Duree = ADuree;
    return E->DoCreerCours(f);
  }
  // Only adds: each replacing resource gives one new relation for each course, so 1 course and 2
  // resources write 2 relations. The resources to replace, the weeks and the options are ignored,
  // and existing relations stay.
  TypeRefusMultiple ModifierRessources(const TypeDateEffet&, std::span<const uint32_t> ACours,
                                       const TypeGenreRessource& AGenre,
                                       const std::vector<uint32_t>&,
                                       const std::vector<uint32_t>& ARemplacantes,
                                       const TypeDomaineHebdomadaire&,
                                       const TypeOptionsModifRessource&) override {
    for (uint32_t c : ACours)
      for (uint32_t x : ARemplacantes) {
        const TypeCours& k = B->XiCours()->Article(c);
        TypeRelationCoursRessource r;
        // Defaults come first, since the assignments below fill only part of the record and would
        // be overwritten by a later call.
        B->XiRelationCoursRessource()->ValeursParDefaut(r);
        r.NumeroCours = c;
        r.GenreRessource = AGenre;
        r.NumeroRessource = x;
        r.NumeroMatiere = k.NumeroMatiere;
        r.NumeroAlternance = k.NumeroAlternance;
        // The relation covers the course's own potential weeks, not the weeks passed by the
        // caller.
        r.DomaineRelation = k.DomainePotentiel;
        E->DoCreerRelationCoursRessource(r);
      }
    return {};
  }
  void TransfererAmenagementsCours(uint32_t, uint32_t, const TypeDomaine&,
                                   const TypeTransfertAmenagements&) override {}
  void ModifierMiseAJourBrevet(bool) override {}
  void ModifierTailleMaxDocJointEtablissement(int32_t) override {}
  void ModifierGestionECTS(bool) override {}
  void ModifierDomaineVerrouillageSemaines(const TypeDomaineHebdomadaire& ADomaine) override {
    // Unlike the empty setters above, this one stores its value, in the configuration of the base.
    B->ParametresConfiguration()->SetDomaineVerrouSemaines(ADomaine);
  }

 protected:
  // Registers one proxy for each interface named in TS_INTERFACES; the two lists have to be kept
  // in step.
  void DeclarerProxies() override {
    for (const TGUID& g : {IServiceCours::IID, IServiceSubstitutDirect::IID, IServiceSubstitut::IID,
                           IServiceParametresConfiguration::IID})
      RecenserProxy(CreerProxyServiceAssociation(g, nullptr));
  }

 private:
  // Both pointers are borrowed from TEcoleComplexe, which declares the school and the writer
  // before the facade so that they are destroyed after it.
  TBaseXiSco* B;
  TServiceCoursLocal* E;
};

// Holds the school, the services and the arguments that both benchmarks reuse. Members are
// destroyed in reverse order, so the base, declared first, goes last.
class TEcoleComplexe {
 public:
  TEcoleComplexe() {
    B = &*Ecole.Base;
    // The transactions and the proxy list are attached to the base before any service is
    // constructed on them.
    TSetupBaseXi::SetBaseTrans(B, Transactions.get());
    TSetupBaseXi::SetListeProxies(B, &Proxies);
    Marques = Nouveau<TServiceModificationRessource>(&Proxies, nullptr, B);
    Etiquettes = essai::CreerServiceDeclare<IServiceRelationCoursEtiquette>(
        &Proxies, B, u"TServiceRelationCoursEtiquette");
    Ecrivain = Nouveau<TServiceCoursLocal>(&Proxies, nullptr, B);
    // Needs the writer made just above, since CreerFils and ModifierRessources write through it.
    Facades = Nouveau<TFacadesBanc>(&Proxies, B, Ecrivain.get());
    Service = Nouveau<TServiceCoursComplexe>(&Proxies, nullptr, B);
    // Simple normal courses over all their weeks, not placed: nothing to
    // split, depose or place again.
    for (uint32_t c : Ecole.Cours) {
      const TypeCours& x = B->XiCours()->Article(c);
      if (x.StatutCours == TypeStatutCours::EnseignementNormal &&
          x.Parente == TypeParenteCours::CoursSimple && Cours.size() < KCours)
        Cours.push_back(c);
    }
    for (int32_t i = 0; i < KProfs; ++i) {
      TypeProfesseur p;
      B->XiProfesseur()->ValeursParDefaut(p);
      p.Nom = u"COMPLEXE" + UString(1, char16_t(u'A' + i));
      p.NombreDOccurences = int32_t(KCours);
      Profs.push_back({Ecole.Refs.Creer(B->XiProfesseur(), p), 0, 0, 0, {}});
    }
    const std::vector<uint32_t> LClasses = B->XiClasse()->GetNumerosArticles();
    // The modulo reuses classes when the school has fewer than three: with two, positions 0, 1, 0
    // are taken. At least one class is required.
    for (int32_t i = 0; i < KProfs; ++i)
      Ress.NumerosClasse.push_back(LClasses[size_t(i) % LClasses.size()]);
    // Each group is unnamed, has number 0 and carries a single pair holding the position i, from 0
    // to 2, not a record number of the base.
    for (int32_t i = 0; i < KProfs; ++i) Groupes.push_back({u"", 0, {{true, i}}});
  }
  // Detaches the list and the transactions while the base still exists, then empties the list,
  // before the members themselves are destroyed.
  ~TEcoleComplexe() {
    TSetupBaseXi::SetListeProxies(B, nullptr);
    TSetupBaseXi::SetBaseTrans(B, nullptr);
    Proxies.Vider();
  }
  // A copy would keep B pointing into the first object's school.
  TEcoleComplexe(const TEcoleComplexe&) = delete;
  TEcoleComplexe& operator=(const TEcoleComplexe&) = delete;

  banc::TEcoleGenereeSco Ecole;
  TBaseXiSco* B;
  // Initialised from Ecole.Base because B is set only later, in the constructor's body.
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServiceModificationRessource> Marques;
  IPtr<IServiceRelationCoursEtiquette> Etiquettes;
  IPtr<TServiceCoursLocal> Ecrivain;
  IPtr<TFacadesBanc> Facades;
  IPtr<TServiceCoursComplexe> Service;
  std::vector<uint32_t> Cours;
  std::vector<TypePrecisionProf> Profs;
  std::vector<TypePrecisionGroupe> Groupes;
  TypeRecNumerosRessourcesParGenre Ress;
};

TEcoleComplexe& Ecole() {
  // Declared before the school so that it is constructed first and destroyed last. It answers the
  // same day at every call.
  static const TSourceAujourdhuiModele LAujourdhui{[] { return TDateTime(45726); }};
  static TEcoleComplexe LEcole;
  return LEcole;
}

void BM_CoursComplexe_CreerSeances(benchmark::State& AEtat) {
  TEcoleComplexe& e = Ecole();
  int64_t LFils = 0;
  banc::PassesAnnulees(AEtat, e.B, [&] {
    for (uint32_t c : e.Cours) {
      std::vector<uint32_t> g, f;
      uint32_t x = 0;
      // Copied, because the call that receives it changes the course it was read from.
      const TypeDomaine LSemaines = e.B->XiCours()->Article(c).DomainePotentiel;
      e.Service->CreerSeancesCours({}, c, LSemaines, rModeRepartitionStd, {}, {}, {}, e.Ress,
                                   e.Profs, e.Groupes, g, f, x);
      LFils += int64_t(f.size());
    }
  });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Cours.size()));
  // Averages the sons over the passes: 1,200 sons in 2 passes give 600. The fallback to 1 avoids
  // dividing by zero when no pass ran.
  AEtat.counters["fils/passe"] =
      double(LFils) / double(AEtat.iterations() ? AEtat.iterations() : 1);
}
BENCHMARK(BM_CoursComplexe_CreerSeances)->Unit(benchmark::kMillisecond);

// The baseline: the same sons through the facade alone.
void BM_CoursComplexe_CreerFilsSeuls(benchmark::State& AEtat) {
  TEcoleComplexe& e = Ecole();
  banc::PassesAnnulees(AEtat, e.B, [&] {
    for (uint32_t c : e.Cours) {
      const TypeCours& x = e.B->XiCours()->Article(c);
      for (int32_t i = 0; i < KProfs; ++i)
        e.Facades->CreerFils({}, c, x.Periode, 0, x.Duree, 0, 0, 0);
    }
  });
  // Items are courses, not sons, as in the other benchmark, so the two rates compare directly.
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Cours.size()));
}
BENCHMARK(BM_CoursComplexe_CreerFilsSeuls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_cours_complexe
}  // namespace tessaron

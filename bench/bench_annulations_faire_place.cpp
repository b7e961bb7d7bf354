// The withdrawal of the cancellations made to make room
// (MettreAJourAnnulationsPourFairePlace) on the generated school
// (EcoleGenereeSco.h): 1,000 placed normal courses each cancelled to make
// room on 36 weeks, the update asked over those weeks. Beside it, its
// baseline: one overlap analysis per (course, week) with the same analyser,
// the least the update must ask. A course cancelled by two make-room
// cancellations (one course in four here) is asked once per week: the counter
// "questions" of the update against "analyses" of the baseline shows it.
// Every pass runs in a transaction rolled back after its timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/ServicesAssociation.h"
#include "school/courses/ImplServiceSco_SubstitutDirect.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"

namespace tessaron {
namespace banc_annulations_faire_place {
namespace {

constexpr size_t KAnnulations = 1000;
constexpr int32_t KSemaines = 36;

// The cancellations writer, straight into the table.
class TAnnulationsBanc : public TServiceInvocable,
                         public TNonApplicable_IServiceAnnulationCoursDirect {
 public:
  TS_CLASSE(TAnnulationsBanc, TServiceInvocable)
  TS_INTERFACES(IServiceAnnulationCoursDirect)
  TAnnulationsBanc(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TServiceInvocable(AListe), B(ABase) {}
  void ModifierDomaine(uint32_t n, const TypeDomaine& AEnleve,
                       const TypeDomaine& AAjoute) override {
    TypeAnnulationCours a;
    B->XiAnnulationCours()->LireExistant(n, a);
    a.DomaineAnnulation = (a.DomaineAnnulation - AEnleve) + AAjoute;
    if (a.DomaineAnnulation.EstVide())
      B->XiAnnulationCours()->Supprimer(n);
    else
      B->XiAnnulationCours()->Modifier(n, a);
  }
  void Supprimer(uint32_t n) override { B->XiAnnulationCours()->Supprimer(n); }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceAnnulationCoursDirect::IID, nullptr));
  }

 private:
  TBaseXiSco* B;
};

class TEcoleAnnulations {
 public:
  TEcoleAnnulations() {
    B = &*Ecole.Base;
    TSetupBaseXi::SetBaseTrans(B, Transactions.get());
    TSetupBaseXi::SetListeProxies(B, &Proxies);
    Annulations = Nouveau<TAnnulationsBanc>(&Proxies, B);
    Direct = Nouveau<TServiceSubstitutDirect>(&Proxies, nullptr, B);
    TypeDomaine LSemaines;
    for (int32_t w : Ecole.SemainesTravaillees.ToDynArray())
      if (LSemaines.NombreSemaines() < KSemaines) LSemaines.AjouterSemaine(w);
    Semaines = LSemaines;
    TXiCours* tc = B->XiCours();
    for (uint32_t c : Ecole.Cours) {
      if (Annules.size() >= KAnnulations) break;
      const TypeCours& x = tc->Article(c);
      if (x.StatutCours != TypeStatutCours::EnseignementNormal ||
          x.Parente != TypeParenteCours::CoursSimple || x.Etat != TypeEtatCours::Pose ||
          (x.DomaineCours * Semaines).EstVide())
        continue;
      Annules.push_back(c);
    }
    // One make-room cancellation a course: the table holds one per course and cause.
    for (uint32_t c : Annules) Annuler(c, Semaines);
  }
  ~TEcoleAnnulations() {
    TSetupBaseXi::SetListeProxies(B, nullptr);
    TSetupBaseXi::SetBaseTrans(B, nullptr);
    Proxies.Vider();
  }
  TEcoleAnnulations(const TEcoleAnnulations&) = delete;
  TEcoleAnnulations& operator=(const TEcoleAnnulations&) = delete;

  void Annuler(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeAnnulationCours a;
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = cacPourFairePlace;
    a.DomaineAnnulation = ADomaine;
    B->XiAnnulationCours()->CreerArticle(a);
    ++NbAnnulations;
  }

  banc::TEcoleGenereeSco Ecole;
  TBaseXiSco* B;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  TListeProxiesServicesInvocables Proxies;
  IPtr<TAnnulationsBanc> Annulations;
  IPtr<TServiceSubstitutDirect> Direct;
  TypeDomaine Semaines;
  std::vector<uint32_t> Annules;
  size_t NbAnnulations = 0;
};

TEcoleAnnulations& Ecole() {
  static TEcoleAnnulations LEcole;
  return LEcole;
}

template <class F>
void EnTransaction(benchmark::State& AEtat, F&& APasse) {
  TEcoleAnnulations& e = Ecole();
  for (auto _ : AEtat) {
    IPtr<ITransactionBase> t = e.B->DebuterTransaction(0);
    APasse(e);
    AEtat.PauseTiming();
    t->Rollback();
    t = nullptr;
    AEtat.ResumeTiming();
  }
  AEtat.counters["annulations"] = double(e.NbAnnulations);
}

void BM_AnnulationsFairePlace_MettreAJour(benchmark::State& AEtat) {
  uint64_t LQuestions = 0;
  EnTransaction(AEtat, [&](TEcoleAnnulations& e) {
    const uint64_t q = e.Direct->QuestionsMajAnnulations();
    e.Direct->MettreAJourAnnulationsPourFairePlace(e.Semaines);
    LQuestions = e.Direct->QuestionsMajAnnulations() - q;
  });
  AEtat.counters["questions"] = double(LQuestions);
}
BENCHMARK(BM_AnnulationsFairePlace_MettreAJour)->Unit(benchmark::kMillisecond);

// The baseline: one analysis per cancelled course and week, nothing written.
void BM_AnnulationsFairePlace_Analyses(benchmark::State& AEtat) {
  uint64_t LAnalyses = 0;
  EnTransaction(AEtat, [&](TEcoleAnnulations& e) {
    TypeDateEffet d;
    d.PermetAction = true;
    TAnalyseurSuperposition a(e.B, d, cAnalyseAvecSubstitutsKivAnnuel, cAnnulationsModeIgnorer);
    TXiCours* tc = e.B->XiCours();
    uint64_t LGenants = 0;
    LAnalyses = 0;
    for (uint32_t c : e.Annules) {
      const TypeCours& x = tc->Article(c);
      TypePlaceEtDuree p;
      p.Place = tc->PlaceReelle(x);
      p.Duree = x.Duree;
      p.Periode = x.Periode;
      for (int32_t w : (x.DomaineCours * e.Semaines).ToDynArray()) {
        p.Domaine = TypeDomaine();
        p.Domaine.AjouterSemaine(w);
        a.ChercherGenants(c, p, {rasGenantsCollectifs});
        TypeEnsembleCardinal g;
        a.GetGenantsSimples(g);
        LGenants += g.GetItems().size();
        ++LAnalyses;
      }
    }
    benchmark::DoNotOptimize(LGenants);
  });
  AEtat.counters["analyses"] = double(LAnalyses);
}
BENCHMARK(BM_AnnulationsFairePlace_Analyses)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_annulations_faire_place
}  // namespace tessaron

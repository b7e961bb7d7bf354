// The substitute facade's fill of the lunch services and the report of a
// class's day on the generated school (EcoleGenereeSco.h).
// - GetRemplissageServices over the year, with 30,000 class and class-part
//   relations (relations added to the school's until there are that many),
//   beside its baseline: a plain walk of the same relations reading each
//   one's course.
// - ReporterDesCours of the Monday of one class (the class with the most
//   courses that day) to the Tuesday of the same week, what stands there
//   cancelled, beside its baseline: the same courses placed at the target
//   as substitutes one by one (CreerSubstitutPlace, forced), nothing else.
//   The services are the served base's (CreerServicesInscrits);
//   every pass is rolled back after its timing. The class is the first, by
//   decreasing number of courses, whose report and baseline both pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/PassesAnnulees.h"
#include "database/ServiceBaseXi.h"
#include "school/base/ServicesInscrits.h"
#include "school/courses/APISubstitut.h"
#include "school/courses/ImplServiceSco_SubstitutDirect.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"

namespace tessaron {
namespace banc_substitut_deplacement {
namespace {

constexpr size_t KRelationsClasses = 30000;

bool RelationDeClasse(const TypeRelationCoursRessource& r) {
  return r.GenreRessource == TypeGenreRessource::Classe ||
         r.GenreRessource == TypeGenreRessource::PartieDivision;
}

// --- The fill of the lunch services

class TEcoleRemplissage {
 public:
  TEcoleRemplissage() {
    B = &*Ecole.Base;
    auto* g = B->ParametresGrille();
    g->SetActivationDemiPension(true);
    g->SetActivationRepartitionDemiPension(true);
    for (int32_t s = 0; s < 4; ++s) {
      g->SetServiceDemiPensionActif(s, s < 2);
      g->SetDebutServiceDemiPension(s, banc::TEcoleGenereeSco::KDebutDemiPension + uint32_t(s));
      g->SetFinServiceDemiPension(s, banc::TEcoleGenereeSco::KDebutDemiPension + uint32_t(s) + 1);
    }
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    size_t n = 0;
    for (uint32_t r : t->IndexCours()->ListeNumeros()) n += RelationDeClasse(t->Article(r));
    // More class parts on the school's courses, in turn, until there are enough.
    const std::vector<uint32_t>& LParties = Ecole.Ressources[TypeGenreRessource::PartieDivision];
    for (size_t k = 0; n < KRelationsClasses; ++k, ++n) {
      const uint32_t c = Ecole.Cours[k % Ecole.Cours.size()];
      TypeRelationCoursRessource r;
      t->ValeursParDefaut(r);
      r.NumeroCours = c;
      r.GenreRessource = TypeGenreRessource::PartieDivision;
      r.NumeroRessource = LParties[(k * 7) % LParties.size()];
      r.DomaineRelation = B->XiCours()->Article(c).DomaineCours;
      r.NumeroAlternance = B->XiCours()->Article(c).NumeroAlternance;
      r.NumeroMatiere = B->XiCours()->Article(c).NumeroMatiere;
      t->CreerArticle(r);
    }
    Relations = n;
    Facade = Nouveau<TAPISubstitut>(&Proxies, nullptr, B);
  }

  banc::TEcoleGenereeSco Ecole;
  TBaseXiSco* B;
  TListeProxiesServicesInvocables Proxies;
  IPtr<TAPISubstitut> Facade;
  size_t Relations = 0;
};

TEcoleRemplissage& EcoleRemplissage() {
  static TEcoleRemplissage LEcole;
  return LEcole;
}

void BM_RemplissageServices_Facade(benchmark::State& AEtat) {
  TEcoleRemplissage& e = EcoleRemplissage();
  int64_t LTotal = 0;
  for (auto _ : AEtat) {
    const TypeTableauRemplissage r =
        e.Facade->GetRemplissageServices(e.Ecole.SemainesTravaillees, 0);
    LTotal = 0;
    for (const auto& s : r)
      for (const auto& w : s)
        for (int32_t v : w) LTotal += v;
    benchmark::DoNotOptimize(LTotal);
  }
  AEtat.counters["relations"] = double(e.Relations);
  AEtat.counters["comptes"] = double(LTotal);
}
BENCHMARK(BM_RemplissageServices_Facade)->Unit(benchmark::kMillisecond);

// The baseline: each class or class-part relation and its course read once.
void BM_RemplissageServices_Parcours(benchmark::State& AEtat) {
  TEcoleRemplissage& e = EcoleRemplissage();
  TXiRelationCoursRessource* t = e.B->XiRelationCoursRessource();
  TXiCours* tc = e.B->XiCours();
  for (auto _ : AEtat) {
    uint64_t LSomme = 0;
    for (uint32_t r : t->IndexCours()->ListeNumeros()) {
      const TypeRelationCoursRessource& x = t->Article(r);
      if (!RelationDeClasse(x)) continue;
      const TypeDomaine W = x.DomaineRelation * e.Ecole.SemainesTravaillees;
      if (W.EstVide()) continue;
      if (const TypeCours* c = tc->TrouverArticle(x.NumeroCours))
        LSomme += tc->PlaceReelle(*c) + uint64_t(W.NombreSemaines());
    }
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.counters["relations"] = double(e.Relations);
}
BENCHMARK(BM_RemplissageServices_Parcours)->Unit(benchmark::kMillisecond);

// --- The report of a class's day

// The direct service; the placing of a course as a substitute that the
// facade's PlacerSubstitut forwards to is made, where the service does not
// make it itself, by CreerSubstitutPlace (a substitute model losing the
// weeks).
class TDirectBanc : public TServiceSubstitutDirect {
 public:
  TS_CLASSE(TDirectBanc, TServiceSubstitutDirect)
  TDirectBanc(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TServiceSubstitutDirect(AListe, nullptr, ABase), B(ABase) {}
  uint32_t ModifierRessourceSubstitut(uint32_t AModele, const TypeGenreRessource& AGenre,
                                      uint32_t ARemplacee, uint32_t ARemplacante, bool ASalles,
                                      uint32_t ASalle, const TypeDomaine& ARemplace,
                                      const TypeDomaine& ARemplacant, uint32_t APlace,
                                      uint32_t ADuree, const TypeForcageSubstitut& AForcer,
                                      const TypeOptionsModifRessourceSubstitut& AOptions) override {
    try {
      return TServiceSubstitutDirect::ModifierRessourceSubstitut(
          AModele, AGenre, ARemplacee, ARemplacante, ASalles, ASalle, ARemplace, ARemplacant,
          APlace, ADuree, AForcer, AOptions);
    } catch (const EOperationNonApplicable&) {
    }
    const TypeCours c = B->XiCours()->Article(AModele);
    const uint32_t r =
        CreerSubstitutPlace(AModele, ARemplace, ARemplacant, APlace, ADuree ? ADuree : c.Duree,
                            AForcer, TypeDomaine(), cRolePourSubstitut, false);
    if (StatutSubstitut(c.StatutCours) && B->XiCours()->ArticleExiste(AModele)) {
      const TypeDomaine w = ARemplace * B->XiCours()->Article(AModele).DomaineCours;
      if (!w.EstVide()) EnleverDomaine(AModele, w, 0, AForcer);
    }
    return r;
  }

 private:
  TBaseXiSco* B;
};

class TEcoleReport {
 public:
  TEcoleReport() {
    B = &*Ecole.Base;
    TSetupBaseXi::SetBaseTrans(B, Transactions.get());
    TSetupBaseXi::SetListeProxies(B, &Proxies);
    CreerServicesInscrits(&Proxies, nullptr, B);
    // The defaults a new course record takes, as a served base has them.
    const TypeCours& LModele = B->XiCours()->Article(Ecole.Cours.front());
    B->XiModalite()->SetNumeroModaliteCG(LModele.NumeroModalite);
    B->XiPonderation()->SetNumeroPonderationParDefaut(LModele.NumeroPonderation);
    if (!B->XiAlternance()->GetNumeroStd(OCA_Vide)) {
      TypeAlternance a;
      B->XiAlternance()->ValeursParDefaut(a);
      a.Code = u"BancVide";
      a.OrigineCreation = OCA_Vide;
      B->XiAlternance()->SetNumeroStd(OCA_Vide, B->XiAlternance()->CreerArticle(a));
    }
    for (TypeOrigineCreationEtiquetteCours o :
         {OCEC_Pre_Annule, OCEC_Pre_Reporte, OCEC_Pre_Report}) {
      if (B->XiEtiquetteCours()->GetNumeroStd(o)) continue;
      TypeEtiquetteCours x;
      x.OrigineCreation = o;
      x.Raison = o == OCEC_Pre_Annule ? u"BancA" : o == OCEC_Pre_Reporte ? u"BancB" : u"BancC";
      B->XiEtiquetteCours()->CreerArticle(x);
    }
    Proxies.SetProxy(IServiceSubstitutDirect::IID, nullptr);
    Direct = Nouveau<TDirectBanc>(&Proxies, B);
    // The class with the most courses on the Monday of a week of the year
    // whose report and baseline both go through (the generated substitutes
    // in the way of some refuse to lose weeks).
    const uint32_t PPJ = B->ParametresGrille()->GetPlacesParJour();
    for (uint32_t p = 0; p < PPJ; ++p) Places.push_back(p);
    TRequetesPlaces* qp = B->RequetesPlaces();
    TypeDateEffet d;
    d.PermetAction = true;
    const TypeStatutsCours LStatuts{TypeStatutCours::EnseignementNormal};
    std::vector<std::pair<size_t, uint32_t>> LClasses;
    for (int32_t w : Ecole.SemainesTravaillees.ToDynArray()) {
      if (w < 10) continue;
      Semaine = w;
      Lundi = qp->DateDePlaceEtSemaine(0, Semaine);
      Mardi = qp->DateDePlaceEtSemaine(PPJ, Semaine);
      LClasses.clear();
      for (uint32_t k : Ecole.Ressources[TypeGenreRessource::Classe]) {
        std::vector<uint32_t> l;
        B->RequetesCoursDeRessource()->CoursDeRessourceALaDate(
            d, TypeGenreRessource::Classe, k, LStatuts, Lundi,
            TypeParentesCours{TypeParenteCours::CoursPere}, false, false, l);
        if (l.size() >= 2) LClasses.emplace_back(l.size(), k);
      }
      std::sort(LClasses.rbegin(), LClasses.rend());
      for (const auto& [n, k] : LClasses) {
        Classe = k;
        CoursDuJour.clear();
        B->RequetesCoursDeRessource()->CoursDeRessourceALaDate(
            d, TypeGenreRessource::Classe, k, LStatuts, Lundi,
            TypeParentesCours{TypeParenteCours::CoursPere}, false, false, CoursDuJour);
        IPtr<ITransactionBase> t = B->DebuterTransaction(0);
        bool LPasse = false;
        try {
          LPasse = Reporter() == TypeRefus{CODE_REFUS_OK};
          t->Rollback();
          t = B->DebuterTransaction(0);
          if (LPasse) Placer();
        } catch (const Exception&) {
          LPasse = false;
        }
        t->Rollback();
        if (LPasse) return;
      }
    }
    Classe = 0;
  }
  TypeRefus Reporter() {
    const uint32_t LRessources[] = {Classe};
    return Direct->ReporterDesCours(LRessources, TypeGenreRessource::Classe, Places,
                                    cReporterAussiGAEV, Lundi, Mardi, 0, true,
                                    cForcerSemainesSaufVerrouillees, false);
  }
  void Placer() {
    const uint32_t PPJ = B->ParametresGrille()->GetPlacesParJour();
    TypeDomaine W;
    W.AjouterSemaine(Semaine);
    TXiCours* tc = B->XiCours();
    for (uint32_t c : CoursDuJour) {
      const TypeCours x = tc->Article(c);
      Direct->CreerSubstitutPlace(c, W, W, tc->PlaceReelle(x) + PPJ, x.Duree,
                                  cForcerSemainesSaufVerrouillees, TypeDomaine(),
                                  cRolePourSubstitut, false);
    }
  }
  ~TEcoleReport() {
    Direct = nullptr;
    TSetupBaseXi::SetListeProxies(B, nullptr);
    TSetupBaseXi::SetBaseTrans(B, nullptr);
    Proxies.Vider();
  }
  TEcoleReport(const TEcoleReport&) = delete;
  TEcoleReport& operator=(const TEcoleReport&) = delete;

  banc::TEcoleGenereeSco Ecole;
  TBaseXiSco* B;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  TListeProxiesServicesInvocables Proxies;
  IPtr<TDirectBanc> Direct;
  int32_t Semaine = 0;
  TDateTime Lundi, Mardi;
  uint32_t Classe = 0;
  std::vector<uint32_t> CoursDuJour;
  std::vector<uint32_t> Places;
};

TEcoleReport& EcoleReport() {
  static TEcoleReport LEcole;
  return LEcole;
}

void BM_ReporterDesCours_JourDeClasse(benchmark::State& AEtat) {
  TEcoleReport& e = EcoleReport();
  if (!e.Classe) {
    AEtat.SkipWithError("aucune classe reportable");
    return;
  }
  TypeRefus LRefus;
  banc::PassesAnnulees(AEtat, e.B, [&] { LRefus = e.Reporter(); });
  if (!(LRefus == TypeRefus{CODE_REFUS_OK})) AEtat.SkipWithError("report refusé");
  AEtat.counters["cours"] = double(e.CoursDuJour.size());
}
BENCHMARK(BM_ReporterDesCours_JourDeClasse)->Unit(benchmark::kMillisecond);

// The baseline: the day's courses placed at the target one by one.
void BM_ReporterDesCours_PlacementsSeuls(benchmark::State& AEtat) {
  TEcoleReport& e = EcoleReport();
  if (!e.Classe) {
    AEtat.SkipWithError("aucune classe reportable");
    return;
  }
  banc::PassesAnnulees(AEtat, e.B, [&] { e.Placer(); });
  AEtat.counters["cours"] = double(e.CoursDuJour.size());
}
BENCHMARK(BM_ReporterDesCours_PlacementsSeuls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_substitut_deplacement
}  // namespace tessaron

// The pupils' absences over the generated school's 1,500 pupils, given
// 30,000 absences of 20 each (one motive on 5,000 of them): a grid entry
// for a class of 30 pupils (made and removed in turn, the same entry
// again), the recount of every absence's half-days, the conversion onto
// working days (every absence read, written and merged), and a motive's
// dispensing flag passed to its 5,000 absences; beside reading the same
// absences through the pupils' index, the cost of the records alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/Nettoyages.h"
#include "database/ServiceBaseXi.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_absences_eleves {
namespace {

constexpr uint32_t KParEleve = 20;
constexpr uint32_t KAbsences = 30000;
constexpr uint32_t KDuMotif = 5000;
constexpr uint32_t KClasse = 30;
constexpr uint32_t KPpj = banc::TEcoleGenereeSco::KPlacesParJour;

// The first place of the worked day AJour (0: Monday of week 1).
uint32_t PremierePlace(uint32_t AJour) {
  return ((AJour / 5) * 7 + AJour % 5) * KPpj;
}

struct TEcoleAbsences {
  TEcoleAbsences() {
    TBaseXiSco* b = B();
    TSetupBaseXi::SetListeProxies(b, &Liste);
    CreerServicesDeclares(&Liste, nullptr, b);
    TXiMotifAbsenceEleve* m = b->XiMotifAbsenceEleve();
    TypeMotifAbsenceEleve r;
    m->InitialiserMotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, r);
    r.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    r.Libelle = u"Motif non encore connu";
    m->CreerArticle(r);
    Malade = Motif(u"Malade");
    Famille = Motif(u"Famille");
    // 20 absences a pupil on days apart, a morning or an afternoon each.
    const std::vector<uint32_t>& LEleves = Ecole.Eleves;
    if (LEleves.size() * KParEleve < KAbsences) std::abort();
    TXiAbsenceEleve* t = b->XiAbsenceEleve();
    for (uint32_t i = 0; i < KAbsences; ++i) {
      const uint32_t e = i / KParEleve, j = i % KParEleve;
      TypeAbsenceEleve a;
      t->ValeursParDefaut(a);
      a.NumeroEleve = LEleves[e];
      a.PlaceDebut = PremierePlace(j * 9 + e % 7) + (j % 2) * 4;
      a.PlaceFin = a.PlaceDebut + 2;
      a.NumeroMotif = i < KDuMotif ? Malade : Famille;
      a.DemiJourneesBulletin = 1;
      t->CreerArticle(a);
    }
    Classe.assign(LEleves.begin(), LEleves.begin() + KClasse);
    Absences = Liste.GetService<IServiceAbsenceEleve>();
    Motifs = Liste.GetService<IServiceMotifAbsenceEleve>();
  }
  ~TEcoleAbsences() {
    Absences = nullptr;
    Motifs = nullptr;
    TSetupBaseXi::SetListeProxies(B(), nullptr);
    Liste.Vider();
  }
  TBaseXiSco* B() { return &*Ecole.Base; }
  uint32_t Motif(const char16_t* ALibelle) {
    TypeMotifAbsenceEleve r;
    B()->XiMotifAbsenceEleve()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    return B()->XiMotifAbsenceEleve()->CreerArticle(r);
  }

  banc::TEcoleGenereeSco Ecole;
  TListeProxiesServicesInvocables Liste;
  uint32_t Malade = 0, Famille = 0;
  std::vector<uint32_t> Classe;
  IPtr<IServiceAbsenceEleve> Absences;
  IPtr<IServiceMotifAbsenceEleve> Motifs;
};

TEcoleAbsences* GEcole = nullptr;

TEcoleAbsences& Ecole() {
  if (!GEcole) GEcole = new TEcoleAbsences;
  return *GEcole;
}

// A Wednesday afternoon no generated absence takes.
void BM_AbsencesEleves_SaisieClasse(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  const uint32_t d = PremierePlace(5 * 30 + 2) + 4;
  for (auto _ : AEtat)
    e.Absences->GererSaisiePourLesEleves(e.Classe, d, d + 3, e.Famille, false, false, 0);
  AEtat.counters["eleves"] = KClasse;
}
BENCHMARK(BM_AbsencesEleves_SaisieClasse)->Unit(benchmark::kMillisecond);

void BM_AbsencesEleves_RecalculerDJBulletin(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  for (auto _ : AEtat)
    e.Absences->RecalculerDJBulletinDesAbsences(false, true, OOT_AnnulerSiErreur);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KAbsences);
}
BENCHMARK(BM_AbsencesEleves_RecalculerDJBulletin)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AbsencesEleves_Conversion(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  for (auto _ : AEtat) e.Absences->ConvertirSuivantJoursOuvresEtFeries(false);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KAbsences);
}
BENCHMARK(BM_AbsencesEleves_Conversion)->Unit(benchmark::kMillisecond)->Iterations(3);

// Set and cleared in turn: each time the 5,000 absences recounted.
void BM_AbsencesEleves_ModifierDispense(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  bool LDispense = true;
  for (auto _ : AEtat) {
    e.Motifs->ModifierDispense(e.Malade, LDispense);
    LDispense = !LDispense;
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KDuMotif);
}
BENCHMARK(BM_AbsencesEleves_ModifierDispense)->Unit(benchmark::kMillisecond)->Iterations(4);

// The baseline: every pupil's absences through the pupils' index, each
// record read.
void BM_AbsencesEleves_LectureParIndex(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  TXiAbsenceEleve* t = e.B()->XiAbsenceEleve();
  int64_t LSomme = 0;
  for (auto _ : AEtat) {
    LSomme = 0;
    for (uint32_t p : e.Ecole.Eleves)
      for (uint32_t n : t->ListerParEleve(p)) LSomme += t->Article(n).DemiJourneesBulletin;
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KAbsences);
}
BENCHMARK(BM_AbsencesEleves_LectureParIndex)->Unit(benchmark::kMillisecond);

const bool KNettoyage = banc::ApresLesMesures([] {
  delete GEcole;
  GEcole = nullptr;
});

}  // namespace
}  // namespace banc_absences_eleves
}  // namespace tessaron

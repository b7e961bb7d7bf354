// The grading services in process on the generated school: a class of 30
// gets 60 assessments through IServiceDevoir.Creer and each pupil's grade
// through IServiceNoteDEleve.Creer with the average recomputed, grade by
// grade; then the school's assessments are deleted through
// IServiceDevoir.SupprimerTableau, each with its grades, its attachments
// and its share of the teachers' aggregates. Beside each, the same records
// written or deleted at table level (the baseline of the ratio: service /
// tables).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "database/PorteeTransaction.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {
namespace banc_devoirs_notes {
namespace {

constexpr int32_t KDevoirs = 60;

struct TEcoleNotee {
  TEcoleNotee() {
    TSetupBaseXi::SetListeProxies(&*Ecole.Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Ecole.Base);
    Devoirs = Proxies.GetService<IServiceDevoir>();
    Notes = Proxies.GetService<IServiceNoteDEleve>();
  }
  ~TEcoleNotee() {
    Devoirs = nullptr;
    Notes = nullptr;
    TSetupBaseXi::SetListeProxies(&*Ecole.Base, nullptr);
    Proxies.Vider();
  }
  TEcoleNotee(const TEcoleNotee&) = delete;
  TEcoleNotee& operator=(const TEcoleNotee&) = delete;

  static uint16_t Note(uint32_t AEleve, int32_t ADevoir) {
    const uint32_t c = (AEleve * 37 + uint32_t(ADevoir) * 11) % 2001;
    return note::ComposerNote(c / 100, c % 100);
  }
  // The first class's first grading service: its trimester's assessments
  // and every pupil's grade.
  void NoterParLesServices() {
    const uint32_t s = Ecole.ServicesNotation[0];
    TXiPeriodeNotation* p = Ecole.Base->XiPeriodeNotation();
    const double LDate = std::floor((p->GetDateDebutStd(0) + p->GetDateFinStd(0)) / 2);
    const std::vector<uint32_t> LServices{s}, LPrincipales{Ecole.PeriodesStd[0]}, LSecondaires{0};
    for (int32_t k = 0; k < KDevoirs; ++k) {
      uint32_t d = 0;
      Devoirs->Creer(s, LDate, 0x0100, false, false, false, u"", 0x1400, false, LDate, false, 1,
                     LServices, LPrincipales, LSecondaires, d);
      for (uint32_t e : Ecole.ElevesDeClasse[0]) {
        uint32_t n = 0;
        Notes->Creer(Note(e, k), note::KNoteSansValeur, e, d, true, n);
      }
    }
  }
  void NoterParLesTables() {
    TPorteeTransaction LPortee(&*Ecole.Base, 0, TypeRepliTransaction::Tables);
    for (int32_t k = 0; k < KDevoirs; ++k) {
      const uint32_t d = Ecole.CreerDevoir(Ecole.ServicesNotation[0], 0);
      for (uint32_t e : Ecole.ElevesDeClasse[0]) {
        TypeNoteDEleve x;
        Ecole.Base->XiNoteDEleve()->InitialiserArticle(&x);
        x.NumeroDevoir = d;
        x.NumeroEleve = e;
        x.Note = Note(e, k);
        Ecole.Base->XiNoteDEleve()->CreerArticle(x);
      }
    }
    LPortee.Valider();
  }
  void SupprimerParLesTables() {
    TBaseXiSco* B = &*Ecole.Base;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t d : Ecole.Devoirs) {
      for (uint32_t n : B->XiNoteDEleve()->NotesDuDevoir(d)) B->XiNoteDEleve()->Supprimer(n);
      for (uint32_t r : B->XiRelationDevoirService()->RelationsDuDevoir(d))
        B->XiRelationDevoirService()->Supprimer(r);
      B->XiDevoir()->Supprimer(d);
    }
    LPortee.Valider();
  }

  banc::TEcoleGenereeSco Ecole;
  TListeProxiesServicesInvocables Proxies;
  IPtr<IServiceDevoir> Devoirs;
  IPtr<IServiceNoteDEleve> Notes;
};

// Argument 1: through the services; 0: the table writes.
void BM_DevoirsNotesDUneClasse(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto e = std::make_unique<TEcoleNotee>();
    const int32_t LAvant = e->Ecole.Base->XiNoteDEleve()->NbArticles();
    AEtat.ResumeTiming();
    AEtat.range(0) ? e->NoterParLesServices() : e->NoterParLesTables();
    AEtat.PauseTiming();
    const int32_t LAttendu = LAvant + KDevoirs * int32_t(e->Ecole.ElevesDeClasse[0].size());
    if (e->Ecole.Base->XiNoteDEleve()->NbArticles() != LAttendu) AEtat.SkipWithError("notes");
    e.reset();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_DevoirsNotesDUneClasse)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_DevoirsSupprimes(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto e = std::make_unique<TEcoleNotee>();
    AEtat.ResumeTiming();
    if (AEtat.range(0))
      e->Devoirs->SupprimerTableau(e->Ecole.Devoirs, OOT_AnnulerSiErreur);
    else
      e->SupprimerParLesTables();
    AEtat.PauseTiming();
    if (e->Ecole.Base->XiDevoir()->NbArticles() != 0 ||
        e->Ecole.Base->XiNoteDEleve()->NbArticles() != 0)
      AEtat.SkipWithError("devoirs restants");
    AEtat.counters["devoirs"] = double(e->Ecole.Devoirs.size());
    e.reset();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_DevoirsSupprimes)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_devoirs_notes
}  // namespace tessaron

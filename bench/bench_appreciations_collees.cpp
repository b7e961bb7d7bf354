// A paste of 400 appraisals of the first term on the generated school: a
// group over ten classes has two whole-group services, each with a part in
// every class; the source's parts hold the appraisals (two ranks of the
// classes' pupils; the group is made of the whole classes). Through
// IServiceAppreciation.CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode
// (each pupil's membership of class and group asked once, each appraisal
// created through the service), beside the same appraisals written at
// table level into the destination's parts (the baseline of the ratio:
// service / tables).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "database/PorteeTransaction.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"

namespace tessaron {
namespace banc_appreciations_collees {
namespace {

constexpr size_t KClasses = 10;
// Two ranks per pupil must reach this number, so the ten classes need at least 200 pupils between
// them; with fewer, the benchmark stops with an error before timing anything.
constexpr size_t KAppreciations = 400;

struct TEcoleAppreciations {
  TEcoleAppreciations() {
    TSetupBaseXi::SetListeProxies(&*Ecole.Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Ecole.Base);
    Appreciations = Proxies.GetService<IServiceAppreciation>();
    Preparer();
  }
  ~TEcoleAppreciations() {
    // The service reference goes first, then the base's pointer to the list, then the list's
    // contents. The base belongs to Ecole, which is destroyed after Proxies, so it must not keep
    // the address of a list that is already gone.
    Appreciations = nullptr;
    TSetupBaseXi::SetListeProxies(&*Ecole.Base, nullptr);
    Proxies.Vider();
  }
  // The base holds the address of this object's own Proxies; a copy would have a different list at
  // another address.
  TEcoleAppreciations(const TEcoleAppreciations&) = delete;
  TEcoleAppreciations& operator=(const TEcoleAppreciations&) = delete;

  // A subject service of the class and group; a root unless APere.
  uint32_t Service(uint32_t AMatiere, uint32_t AClasse, uint32_t APere) {
    TXiService* t = Ecole.Base->XiService();
    TypeService s;
    t->ValeursParDefaut(s);
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = Groupe;
    // A part is tied to its parent by the parent's Ident, not by its number, so the parent must
    // already be in the table.
    if (APere != 0) s.IdentServicePere = t->GetIdent(APere);
    const uint32_t n = Ecole.Refs.Creer(t, s);
    // A root is its own parent. Its Ident is read back from the created row, hence a creation
    // followed by a modification.
    if (APere == 0) {
      s = t->Article(n);
      s.IdentServicePere = s.Ident;
      t->Modifier(n, s);
    }
    return n;
  }
  uint32_t Matiere(const UString& ALibelle) {
    TypeMatiere m;
    Ecole.Base->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = ALibelle;
    return Ecole.Refs.Creer(Ecole.Base->XiMatiere(), m);
  }

  // The order counts: Service() reads Groupe, and the parts of the classes need the two roots,
  // Source and Destination, to exist.
  void Preparer() {
    TBaseXiSco* B = &*Ecole.Base;
    TypeGroupe g;
    g.NomKIV = g.NomMALVERO = u"GCOLLAGE";
    Groupe = Ecole.Refs.Creer(B->XiGroupe(), g);
    const uint32_t LMatiereSource = Matiere(u"COLLAGE SOURCE");
    const uint32_t LMatiereDestination = Matiere(u"COLLAGE DESTINATION");
    Source = Service(LMatiereSource, 0, 0);
    Destination = Service(LMatiereDestination, 0, 0);
    Periode = Ecole.PeriodesStd[0];
    std::map<uint32_t, uint32_t> LPartiesSource;
    for (size_t c = 0; c < KClasses; ++c) {
      const uint32_t k = Ecole.Ressources[TypeGenreRessource::Classe].at(c);
      // Both maps are keyed by class number, which lets a source appraisal find its destination
      // part from its NumeroClasse alone.
      LPartiesSource[k] = Service(LMatiereSource, k, Source);
      PartiesDestination[k] = Service(LMatiereDestination, k, Destination);
      TypeRelationGroupeComposante r;
      B->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = Groupe;
      r.GenreComposante = TypeGenreRessource::Classe;
      r.NumeroComposante = k;
      Ecole.Refs.Creer(B->XiRelationGroupeComposante(), r);
    }
    TXiAppreciation* t = B->XiAppreciation();
    // Rank is the outer loop, so every class is served at rank 1 before rank 2 starts. With 25
    // pupils in each class, for example, rank 1 would give 250 appraisals and rank 2 the remaining
    // 150, ending after the sixth class.
    for (uint32_t LRang = 1; LRang <= 2; ++LRang)
      for (size_t c = 0; c < KClasses; ++c) {
        const uint32_t k = Ecole.Ressources[TypeGenreRessource::Classe].at(c);
        for (uint32_t e : Ecole.ElevesDeClasse.at(c)) {
          // Tested before each creation, so the count stops exactly at KAppreciations; the return
          // leaves all three loops.
          if (Sources.size() == KAppreciations) return;
          TypeAppreciation a;
          t->InitialiserArticle(&a);
          a.NumeroEleve = e;
          a.NumeroClasse = k;
          a.NumeroService = LPartiesSource[k];
          a.Rang = LRang;
          a.NumeroPeriodeNotation = Periode;
          // The running count, 0 to 399, makes each text different.
          a.Intitule = u"Travail régulier, " + U(std::to_string(Sources.size()));
          Sources.push_back(t->CreerArticle(a));
        }
      }
  }

  void CollerParLeService() {
    // The two root services are passed, not their parts, and the period is the same on both sides.
    Appreciations->CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(Source, Periode,
                                                                             Destination, Periode);
  }
  void CollerParLesTables() {
    TBaseXiSco* B = &*Ecole.Base;
    TXiAppreciation* t = B->XiAppreciation();
    // One transaction scope covers all the creations and is validated once, after the last.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t n : Sources) {
      // Worked on as a copy: the source row stays as it is, and pupil, class, rank, period and
      // text carry over. Only the Ident, reset to 0, and the service change.
      TypeAppreciation a = t->Article(n);
      a.Ident = 0;
      a.NumeroService = PartiesDestination.at(a.NumeroClasse);
      t->CreerArticle(a);
    }
    LPortee.Valider();
  }
  // Counts over the destination's class parts only; an appraisal attached to the root service
  // would not be included.
  size_t Collees() {
    size_t r = 0;
    for (const auto& [k, s] : PartiesDestination)
      r +=
          size_t(Ecole.Base->XiAppreciation()->AppreciationsDePeriodeEtService(Periode, s).Count());
    return r;
  }

  // Declared before Proxies and Transactions-free members alike, the school is built first and
  // destroyed last.
  banc::TEcoleGenereeSco Ecole;
  TListeProxiesServicesInvocables Proxies;
  IPtr<IServiceAppreciation> Appreciations;
  uint32_t Groupe = 0, Source = 0, Destination = 0, Periode = 0;
  std::map<uint32_t, uint32_t> PartiesDestination;
  std::vector<uint32_t> Sources;
};

// Argument 1: through the service; 0: the table writes.
void BM_CollageAppreciationsDansUnGroupe(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    // A paste leaves its rows in the base, so each pass builds a new school, with the timer
    // paused.
    auto e = std::make_unique<TEcoleAppreciations>();
    if (e->Sources.size() != KAppreciations) {
      AEtat.SkipWithError("appréciations sources");
      break;
    }
    AEtat.ResumeTiming();
    AEtat.range(0) ? e->CollerParLeService() : e->CollerParLesTables();
    AEtat.PauseTiming();
    // Checked outside the timing: a pass that pasted fewer or more than 400 is reported as an
    // error, not as a time.
    if (e->Collees() != KAppreciations) {
      AEtat.SkipWithError(("appréciations collées : " + std::to_string(e->Collees())).c_str());
      break;
    }
    // Destroyed here while the timer is paused; left to the end of the loop body, the destruction
    // would be timed.
    e.reset();
    AEtat.ResumeTiming();
  }
}
// The iteration count is fixed because the library would otherwise choose it from the measured
// time alone, ignoring the cost of building a school at each pass.
BENCHMARK(BM_CollageAppreciationsDansUnGroupe)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_appreciations_collees
}  // namespace tessaron

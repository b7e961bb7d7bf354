// The move of the year's dates a week later over the generated school at
// 20,000 courses and at twice that, every service of the base served, each
// pass rolled back; beside the same walk without writes: every course's,
// course relation's and arrangement's weeks shifted and every absence's
// places moved into locals. Reported per pass: the time, the allocations
// and the growth of the process's peak resident memory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/PassesMesurees.h"
#include "database/ServiceBaseXi.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/frame/ProxiesServicesLocauxSco.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/settings/DecalageAnnee.h"
#include "school/settings/DeplacementAnnee.h"

namespace tessaron {
namespace banc_deplacement_annee {
namespace {

// Two benchmarks share one driver, Mesurer, which fetches a school for the requested course count,
// then hands its base to a lambda once per pass. One lambda calls DeplacerAnnee with both year
// dates a week later; the other applies the same shift to local copies and sums the results. A
// school is built on first use and shared by both benchmarks, so each pass relies on the rollback
// of the one before to start from the same dates and rows.
constexpr uint32_t KCours = 20000;

// Holds the generated school with the transaction object and proxy list attached to its base.
// Member order matters: Transactions is initialised from Ecole.Base, so Ecole has to be declared
// before it.
struct TEcoleDeplacement {
  explicit TEcoleDeplacement(uint32_t ACours) : Ecole(Taille(ACours)) {
    TSetupBaseXi::SetBaseTrans(B(), Transactions.get());
    Liste = std::make_unique<TProxiesServicesLocauxSco>(B(), nullptr);
    TSetupBaseXi::SetListeProxies(B(), Liste.get());
  }
  // Both pointers are cleared in the base first, because the members then die in reverse order,
  // Liste and Transactions before the Ecole that owns the base.
  ~TEcoleDeplacement() {
    TSetupBaseXi::SetListeProxies(B(), nullptr);
    TSetupBaseXi::SetBaseTrans(B(), nullptr);
    Liste->Vider();
  }
  static banc::TTailleEcole Taille(uint32_t ACours) {
    banc::TTailleEcole t;
    // Integer division: 20,000 courses give a factor of 1 and 40,000 give 2. A count below KCours
    // would give 0 and a school without teachers, classes, groups or rooms, so arguments should be
    // whole multiples of KCours.
    const uint32_t f = ACours / KCours;
    t.Cours = ACours;
    t.Professeurs *= f;
    t.Classes *= f;
    t.Groupes *= f;
    t.Salles *= f;
    return t;
  }
  TBaseXiSco* B() { return &*Ecole.Base; }

  banc::TEcoleGenereeSco Ecole;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  std::unique_ptr<TProxiesServicesLocauxSco> Liste;
};

// Made once a size, kept to the end of the program as the other schools of
// the benchmarks.
TEcoleDeplacement& Ecole(uint32_t ACours) {
  static std::map<uint32_t, TEcoleDeplacement*> LEcoles;
  // A reference to the map's slot: a missing size inserts a null pointer, which the next line
  // fills in place.
  TEcoleDeplacement*& e = LEcoles[ACours];
  if (!e) e = new TEcoleDeplacement(ACours);
  return *e;
}

template <class Passe>
void Mesurer(benchmark::State& AEtat, Passe&& APasse) {
  // The school is fetched before the passes start, so its construction stays out of the measured
  // work.
  TEcoleDeplacement& e = Ecole(uint32_t(AEtat.range(0)));
  banc::PassesAnnuleesMesurees(AEtat, e.B(), [&] { APasse(e.B()); });
  AEtat.counters["cours"] = double(e.B()->XiCours()->NbArticles());
}

void BM_DeplacementAnnee_UneSemainePlusTard(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TBaseXiSco* b) {
    TParametresAnnee* y = b->ParametresAnnee();
    TArgumentsDeplacementAnnee a;
    // TDateTime counts in days, so adding 7 to both ends moves the year by a week and keeps its
    // length.
    a.PremiereDate = TDateTime(y->GetPremiereDate().Valeur + 7);
    a.DerniereDate = TDateTime(y->GetDerniereDate().Valeur + 7);
    std::vector<TypePartiesAvecDatesDEleve> LEnErreur;
    DeplacerAnnee(b, a, LEnErreur);
  });
}
BENCHMARK(BM_DeplacementAnnee_UneSemainePlusTard)
    ->Arg(KCours)
    ->Arg(2 * KCours)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The baseline: what the move reads, shifted into locals.
void BM_DeplacementAnnee_ParcoursSansEcriture(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TBaseXiSco* b) {
    TParametresAnnee* y = b->ParametresAnnee();
    const TUtilitaireAnneeScolaire u = UtilitaireDecalage(DecalageSemaines(
        y->GetDateDebutPremiereSemaine(), y->GetDerniereDate(),
        TDateTime(y->GetPremiereDate().Valeur + 7), TDateTime(y->GetDerniereDate().Valeur + 7)));
    uint64_t s = 0;
    TXiCours* c = b->XiCours();
    TXiRelationCoursRessource* rr = b->XiRelationCoursRessource();
    for (uint32_t n : c->GetNumerosArticles()) {
      // A copy on purpose: the shifts below change x only and the table keeps its weeks.
      TypeCours x = c->Article(n);
      u.DecalerDomaineSiPossible(x.DomainePotentiel, true, true);
      u.DecalerDomaineSiPossible(x.DomaineAppel, false, false);
      s += x.DomainePotentiel.NombreSemaines() + x.DomaineAppel.NombreSemaines();
      for (uint32_t r : rr->ListerRelationsDuCours(n)) {
        TypeDomaine d = rr->Article(r).DomaineRelation;
        u.DecalerDomaineSiPossible(d, true, true);
        s += d.NombreSemaines();
      }
    }
    TXiRelationCoursSubstitut* rs = b->XiRelationCoursSubstitut();
    for (uint32_t r : rs->GetNumerosArticles()) {
      TypeDomaine d = rs->Article(r).Domaine;
      u.DecalerDomaineSiPossible(d, false, false);
      s += d.NombreSemaines();
    }
    TXiAnnulationCours* an = b->XiAnnulationCours();
    for (uint32_t a : an->GetNumerosArticles()) {
      TypeDomaine d = an->Article(a).DomaineAnnulation;
      u.DecalerDomaineSiPossible(d, false, false);
      s += d.NombreSemaines();
    }
    // A week expressed in places; with 20 places a day it would be 140. The 64-bit type matches
    // the bounds below.
    const int64_t LSemaine = 7 * int64_t(b->ParametresGrille()->GetPlacesParJour());
    // The upper bound, 2^32, lies above every 32-bit place. The 1 is widened before the shift
    // because shifting a 32-bit int that far is undefined.
    const TBornesPlaces LAnnee{0, int64_t(1) << 32};
    for (uint32_t a : b->XiAbsenceEleve()->GetNumerosArticles()) {
      const TypeAbsenceEleve& x = b->XiAbsenceEleve()->Article(a);
      // The result may be empty, in which case the absence adds nothing to the sum.
      if (auto i = DecalerIntervallePlaces({x.PlaceDebut, x.PlaceFin}, LSemaine, LAnnee))
        s += i->Debut;
    }
    for (uint32_t a : b->XiAbsenceRessource()->GetNumerosArticles()) {
      const TypeAbsenceRessource& x = b->XiAbsenceRessource()->Article(a);
      if (auto i = DecalerIntervallePlaces({x.PlaceDebut, x.PlaceFin}, LSemaine, LAnnee))
        s += i->Debut;
    }
    // Keeps the sum observable; otherwise the compiler could drop shifts whose results are unused.
    benchmark::DoNotOptimize(s);
  });
}
BENCHMARK(BM_DeplacementAnnee_ParcoursSansEcriture)
    ->Arg(KCours)
    ->Arg(2 * KCours)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
}  // namespace banc_deplacement_annee
}  // namespace tessaron

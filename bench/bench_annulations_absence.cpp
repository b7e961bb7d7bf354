// A teacher absent four weeks (weeks 5 to 8, from place 1 of the first
// week's first day to place 4 of the last week's fifth day), his 20 placed
// courses (two places each, four a day over five days) cancelled by the
// direct substitute service with the automatic substitutes of an absence
// (AnnulerCours with cCreerSubstitutsAutomatiquesSiAbsence: the pieces of
// the first and last weeks outside the absence are created and placed).
// Beside it, its baseline: the same cancellations written alone by the
// cancellations service (AjouterPourLeCours). The substitute service's test
// base (school/courses/tests/BasePoseSubstitutEssai.h); every pass is rolled
// back after its timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/BaseCourante.h"
#include "bench/PassesAnnulees.h"
#include "database/ServiceBaseXi.h"
#include "school/courses/tests/BasePoseSubstitutEssai.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {
namespace banc_annulations_absence {
namespace {

constexpr int32_t KCours = 20;

class TBaseAbsence : public TBasePoseSubstitutEssai {
 public:
  TBaseAbsence() {
    const uint32_t gJ = PlacesParJour();
    Valide = gJ >= 8;
    if (!Valide) return;
    const uint32_t p = Professeur();
    for (int32_t k = 0; k < KCours; ++k) {
      const uint32_t LPlace = uint32_t(k % 5) * gJ + 2 * uint32_t(k / 5);
      const uint32_t c = CoursA(TypeStatutCours::EnseignementNormal, LPlace, 1, 36, Classe());
      TypeCours x = Lire(c);
      x.Duree = 2;
      Ecrivain->DoModifierCours(c, x);
      Ressource(c, TypeGenreRessource::Professeur, p);
      Cours.push_back(c);
    }
    TRequetesPlaces* rp = Base->RequetesPlaces();
    TypeMotifAbsenceRessource m;
    Base->XiMotifAbsenceRessource()->ValeursParDefaut(m);
    m.Libelle = u"M";
    TypeAbsenceRessource a;
    Base->XiAbsenceRessource()->ValeursParDefaut(a);
    a.NumeroMotif = Base->XiMotifAbsenceRessource()->CreerArticle(m);
    a.GenreRessource = TypeGenreRessource::Professeur;
    a.NumeroRessource = p;
    a.PlaceDebut = uint32_t(rp->PlaceAbsolueDeSemaine(1, 5));
    a.PlaceFin = uint32_t(rp->PlaceAbsolueDeSemaine(4 * gJ + 4, 8));
    Absence = Base->XiAbsenceRessource()->CreerArticle(a);
    Semaines = SemainesDe(5, 8);
    Journal.Appels.clear();
  }

  bool Valide = false;
  std::vector<uint32_t> Cours;
  uint32_t Absence = 0;
  TypeDomaine Semaines;
};

TBaseAbsence& Base() {
  return banc::BaseCourante<TBaseAbsence>();
}

void BM_AnnulationsAbsence_SubstitutsAutomatiques(benchmark::State& AEtat) {
  TBaseAbsence& b = Base();
  if (!b.Valide) {
    AEtat.SkipWithError("grid of fewer than 8 places a day");
    return;
  }
  TypeOptionsAnnulationCours o;
  o.Inclure(cCreerSubstitutsAutomatiquesSiAbsence);
  size_t LCrees = 0;
  banc::PassesAnnulees(AEtat, &*b.Base, [&] {
    LCrees = 0;
    for (uint32_t c : b.Cours) {
      TypeDomaine LAnnule;
      std::vector<uint32_t> LSubstituts;
      b.Pose->AnnulerCours(c, b.Semaines, cacAbsence, b.Absence, o, LAnnule, LSubstituts);
      LCrees += LSubstituts.size();
    }
    b.Journal.Appels.clear();
  });
  AEtat.counters["substituts"] = double(LCrees);
}
BENCHMARK(BM_AnnulationsAbsence_SubstitutsAutomatiques)->Unit(benchmark::kMillisecond);

// The baseline: the cancellation records alone.
void BM_AnnulationsAbsence_AjouterPourLeCours(benchmark::State& AEtat) {
  TBaseAbsence& b = Base();
  if (!b.Valide) {
    AEtat.SkipWithError("grid of fewer than 8 places a day");
    return;
  }
  banc::PassesAnnulees(AEtat, &*b.Base, [&] {
    IPtr<IServiceAnnulationCours> s = ServiceRequis<IServiceAnnulationCours>(&*b.Base);
    for (uint32_t c : b.Cours) s->AjouterPourLeCours(c, cacAbsence, b.Absence, b.Semaines);
    b.Journal.Appels.clear();
  });
}
BENCHMARK(BM_AnnulationsAbsence_AjouterPourLeCours)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_annulations_absence
}  // namespace tessaron

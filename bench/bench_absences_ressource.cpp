// Resource absences through their service over the generated school (2,000
// placed courses, 2,000 absences of teachers, classes and rooms with no
// cancellation of theirs yet), every service of the base served, each pass
// in a transaction rolled back:
// - the rebuild of the missing cancellations of every absence, beside the
//   walk of the courses under each absence (TInfosAbsences) without
//   cancelling;
// - one grid entry, Mondays of weeks 2 to 37 for 30 teachers, beside the
//   walk of those teachers' courses over the same weeks;
// - TInfosAbsences of a class absent over the whole year (its parts'
//   courses and the class absences' priority included), beside the walk of
//   the class's and its parts' courses week by week.
// Counters: "annulations", the cancellations of cause absence a pass added;
// "pieces", the pieces of courses found.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/EcoleGenereeSco.h"
#include "bench/PassesAnnulees.h"
#include "database/ServiceBaseXi.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/life/Aux_InfosAbsence.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {
namespace banc_absences_ressource {
namespace {

constexpr uint32_t KProfesseursSaisis = 30;
constexpr int32_t KPremiereSemaineSaisie = 2;
constexpr int32_t KSemainesSaisies = 36;
constexpr uint32_t KSemaines = 45;

constexpr TypeStatutsCours KStatuts{
    TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
    TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementPermanence,
    TypeStatutCours::EnseignementHistorique};
constexpr TypeOptionsParcoursAbsenceRessource KAvecComposantes{
    TypeOptionParcoursAbsenceRessource::opaAvecComposantes};

TypeDomaine Semaine(int32_t w) {
  TypeDomaine d;
  d.AjouterSemaine(w);
  return d;
}

struct TEcoleAbsences {
  banc::TEcoleGenereeSco Ecole{banc::TTailleEcole{}};
  banc::TBaseServicesBanc Services{&*Ecole.Base, true};
  TBaseXiSco* B = &*Ecole.Base;
  uint32_t Motif = 0;
  std::vector<uint32_t> Professeurs;
  TypeDomaine SemainesSaisies;
  uint32_t Classe = 0;
  std::vector<uint32_t> PartiesDeLaClasse;
  uint32_t AbsenceDeLaClasse = 0;

  TEcoleAbsences() {
    Motif = B->XiAbsenceRessource()->Article(Ecole.Absences.front()).NumeroMotif;
    const std::vector<uint32_t>& LProfs = Ecole.Ressources[TypeGenreRessource::Professeur];
    Professeurs.assign(LProfs.begin(),
                       LProfs.begin() + std::min<size_t>(KProfesseursSaisis, LProfs.size()));
    for (int32_t w = KPremiereSemaineSaisie; w < KPremiereSemaineSaisie + KSemainesSaisies; ++w)
      SemainesSaisies.AjouterSemaine(w);
    Classe = Ecole.Ressources[TypeGenreRessource::Classe].front();
    PartiesDeLaClasse = Ecole.PartiesDeClasse.front();
    // Written at table level: it makes no cancellation, as the school's own.
    TypeAbsenceRessource a;
    B->XiAbsenceRessource()->ValeursParDefaut(a);
    a.GenreRessource = TypeGenreRessource::Classe;
    a.NumeroRessource = Classe;
    a.NumeroMotif = Motif;
    a.PlaceDebut = 0;
    a.PlaceFin = KSemaines * 7 * banc::TEcoleGenereeSco::KPlacesParJour - 1;
    AbsenceDeLaClasse = B->XiAbsenceRessource()->CreerArticle(a);
  }

  size_t AnnulationsDAbsence() const {
    return B->XiAnnulationCours()->ListerAnnulationsDeCause(cacAbsence).size();
  }
  IPtr<IServiceAbsenceRessource> Service() const {
    return ServiceRequis<IServiceAbsenceRessource>(B);
  }
  // The courses of a resource over the weeks, week by week: the walk the
  // service's own walks are set beside.
  size_t CoursDesSemaines(TypeGenreRessource AGenre, uint32_t ARessource,
                          const TypeDomaine& ASemaines) const {
    size_t n = 0;
    for (int32_t w = 1; w <= int32_t(KSemaines); ++w) {
      if (!ASemaines.Contient(w)) continue;
      TypeEnsembleCardinal LCours;
      B->XiRelationCoursRessource()->EnsembleCoursDeRessource(AGenre, ARessource, false, {},
                                                              Semaine(w), KStatuts, LCours);
      n += size_t(LCours.Count());
    }
    return n;
  }
};

TEcoleAbsences& Ecole() {
  static TEcoleAbsences LEcole;
  return LEcole;
}

void BM_AbsencesRessource_AnnulationsManquantes_Service(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  size_t LAnnulations = 0;
  banc::PassesAnnulees(AEtat, e.B, [&] {
    const size_t LAvant = e.AnnulationsDAbsence();
    e.Service()->CreerLesAnnulationsCoursManquantesDues();
    LAnnulations = e.AnnulationsDAbsence() - LAvant;
  });
  AEtat.counters["annulations"] = double(LAnnulations);
}
BENCHMARK(BM_AbsencesRessource_AnnulationsManquantes_Service)->Unit(benchmark::kMillisecond);

// The baseline: the courses under each absence found, nothing cancelled.
void BM_AbsencesRessource_AnnulationsManquantes_Parcours(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  size_t LPieces = 0;
  for (auto _ : AEtat) {
    LPieces = 0;
    for (uint32_t a : e.B->XiAbsenceRessource()->GetNumerosArticles()) {
      TInfosAbsences LInfos(e.B, a, false, KAvecComposantes);
      LPieces += LInfos.InfosCoursSousAbsence(KStatuts, false, 0, 0).size();
    }
  }
  AEtat.counters["pieces"] = double(LPieces);
}
BENCHMARK(BM_AbsencesRessource_AnnulationsManquantes_Parcours)->Unit(benchmark::kMillisecond);

void BM_AbsencesRessource_Saisie30Professeurs_Service(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  size_t LAnnulations = 0;
  banc::PassesAnnulees(AEtat, e.B, [&] {
    const size_t LAvant = e.AnnulationsDAbsence();
    e.Service()->TraiterSaisieDeRessourcesNumerosDuGenre(
        e.Professeurs, TypeGenreRessource::Professeur, e.Motif, 0,
        banc::TEcoleGenereeSco::KPlacesParJour - 1, e.SemainesSaisies, false, false, {});
    LAnnulations = e.AnnulationsDAbsence() - LAvant;
  });
  AEtat.counters["annulations"] = double(LAnnulations);
}
BENCHMARK(BM_AbsencesRessource_Saisie30Professeurs_Service)->Unit(benchmark::kMillisecond);

void BM_AbsencesRessource_Saisie30Professeurs_Parcours(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  size_t LCours = 0;
  for (auto _ : AEtat) {
    LCours = 0;
    for (uint32_t p : e.Professeurs)
      LCours += e.CoursDesSemaines(TypeGenreRessource::Professeur, p, e.SemainesSaisies);
  }
  AEtat.counters["cours_semaines"] = double(LCours);
}
BENCHMARK(BM_AbsencesRessource_Saisie30Professeurs_Parcours)->Unit(benchmark::kMillisecond);

void BM_AbsencesRessource_InfosAbsencesClasseAnnee(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  size_t LPieces = 0;
  for (auto _ : AEtat) {
    TInfosAbsences LInfos(e.B, e.AbsenceDeLaClasse, true, KAvecComposantes);
    LPieces = LInfos.InfosCoursSousAbsence(KStatuts, false, 0, 0).size();
  }
  AEtat.counters["pieces"] = double(LPieces);
}
BENCHMARK(BM_AbsencesRessource_InfosAbsencesClasseAnnee)->Unit(benchmark::kMillisecond);

void BM_AbsencesRessource_InfosAbsencesClasseAnnee_Parcours(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  TypeDomaine LAnnee;
  for (int32_t w = 1; w <= int32_t(KSemaines); ++w) LAnnee.AjouterSemaine(w);
  size_t LCours = 0;
  for (auto _ : AEtat) {
    LCours = e.CoursDesSemaines(TypeGenreRessource::Classe, e.Classe, LAnnee);
    for (uint32_t p : e.PartiesDeLaClasse)
      LCours += e.CoursDesSemaines(TypeGenreRessource::PartieDivision, p, LAnnee);
  }
  AEtat.counters["cours_semaines"] = double(LCours);
}
BENCHMARK(BM_AbsencesRessource_InfosAbsencesClasseAnnee_Parcours)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_absences_ressource
}  // namespace tessaron

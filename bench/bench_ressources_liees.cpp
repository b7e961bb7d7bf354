// The weeks two class parts share pupils in: DomaineLien for two parts of
// different partitions of one class of 30 pupils over a year of 40 weeks
// (every week asked, the all-weeks flag set), beside the literal form that
// asks the pupils of both parts again for each week.
//
// Each pupil is in the class all year, in one part of the first partition
// all year and, for pupils of even rank, in one part of the second
// partition during a run of weeks of its own.
//
// Over the standard generated school in a school base (EcoleGenereeSco.h:
// 2,000 courses, 150 teachers, 60 classes, 40 worked weeks), with the
// base's own queries:
// - CoursDesRessourcesLiees of every class over the worked weeks (normal
//   courses), beside a scan of the whole relation table for the class's
//   linked resources;
// - EstRessourceDisponibleSurDomaine of every course for a class (the
//   classes in turn), beside a scan of the whole relation table for the
//   course's relations with the class's linked resources;
// - CollecterSubstitutionsEtAnnulations over the year, every cause.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/queries/timetable/tests/BaseRessourcesLieesEssai.h"
#include "valeurs/AssociationCardinalDomaine.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_ressources_liees {
namespace {

using base_ressources_liees_essai::TBaseRessourcesLieesEssai;
using G = TypeGenreRessource;

constexpr uint32_t KEleves = 30;
constexpr int32_t KSemaines = 40;

// The digits made by std::to_string are plain ASCII, so each char widens to one UTF-16 unit
// unchanged: prefix PN with index 1 gives PN1.
UString NomBancRL(const char16_t* APrefixe, uint32_t AIndice) {
  UString r = APrefixe;
  for (char c : std::to_string(AIndice)) r.push_back(char16_t(c));
  return r;
}

// Weeks count from 1, hence the minus one: week 1 gives 1 September 2025, a Monday, and week 3
// gives 15 September.
TDateTime LundiBancRL(int32_t ASemaine) {
  return TDateTime(base_requetes_essai::DateEssai(2025, 9, 1) + 7.0 * (ASemaine - 1));
}

// One class with two partitions of two parts each, filled so that the weeks in which parts A and B
// share a pupil can be worked out by hand. Both DomaineLien benchmarks build it before their timed
// loop, so they answer the same question on the same data.
struct TClasseBancRL {
  base_requetes_essai::TBaseRequetesPossedee<TBaseRessourcesLieesEssai> Base;
  uint32_t A = 0, B = 0;

  TClasseBancRL() {
    TBaseRessourcesLieesEssai& b = *Base.get();
    TypeClasse c;
    b.Classes->InitialiserArticle(&c);
    c.Nom = u"3A";
    const uint32_t LClasse = b.Classes->CreerArticle(c);
    uint32_t LPartitions[2];
    for (uint32_t k = 0; k < 2; ++k) {
      TypePartition n;
      b.Partitions->InitialiserArticle(&n);
      n.NumeroClasse = LClasse;
      n.Nom = NomBancRL(u"PN", k);
      LPartitions[k] = b.Partitions->CreerArticle(n);
    }
    // Two parts in each partition.
    uint32_t LParties[4];
    // The integer division k / 2 puts parts 0 and 1 in the first partition and parts 2 and 3 in
    // the second.
    for (uint32_t k = 0; k < 4; ++k) {
      TypePartieDeClasse p;
      b.Parties->InitialiserArticle(&p);
      p.NumeroClasse = LClasse;
      p.NumeroPartition = LPartitions[k / 2];
      p.Nom = NomBancRL(u"P", k);
      LParties[k] = b.Parties->CreerArticle(p);
    }
    // A holds the pupils of even rank, B those whose rank is a multiple of four, who are therefore
    // in A too. Their stays in B follow one another: rank 0 has weeks 1 to 4, rank 4 weeks 5 to 8,
    // and so on to rank 28 with weeks 29 to 32. The two parts thus share a pupil in weeks 1 to 32
    // and none in weeks 33 to 40, which gives both found and empty weeks.
    A = LParties[0];
    B = LParties[2];
    for (uint32_t e = 0; e < KEleves; ++e) {
      base_eleves_essai::TypeEleveEssai r;
      r.Nom = NomBancRL(u"E", e);
      const uint32_t LEleve = b.Eleves->CreerArticle(r);
      Membre(G::Classe, LClasse, LEleve, LundiBancRL(1), DateInfinie);
      Membre(G::PartieDivision, LParties[e % 2], LEleve, LundiBancRL(1), DateInfinie);
      if (e % 2 == 0) {
        // Even ranks start on odd weeks, from 1 to 29, and stay four weeks. The modulo here and
        // the min below keep a stay inside the year if KEleves grows: rank 38 would start in week
        // 39 and end with week 40, not 42.
        const int32_t LDebut = 1 + int32_t(e) % KSemaines;
        // The end date is the Monday of the last week plus 6, its Sunday, so a stay covers whole
        // weeks and does not run into the next Monday.
        Membre(G::PartieDivision, LParties[2 + e / 2 % 2], LEleve, LundiBancRL(LDebut),
               TDateTime(LundiBancRL(std::min(LDebut + 3, KSemaines)).Valeur + 6));
      }
    }
  }
  // Stores one membership of a pupil in a class or a part between two dates. Nothing is checked
  // for overlap: the constructor must itself give dates that keep a pupil in at most one part of a
  // partition at a time.
  void Membre(G AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve r;
    Base->Appartenances->InitialiserArticle(&r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    Base->Appartenances->CreerArticle(r);
  }
};

TypeDomaine SemainesBancRL() {
  TypeDomaine d;
  d.AjouterIntervalle(1, KSemaines);
  return d;
}

void BM_DomaineLien_Parties(benchmark::State& AEtat) {
  // The benchmark library may call this function several times while it settles the number of
  // iterations. The class is rebuilt on each call, but outside the loop, so its cost is not in the
  // measured time.
  TClasseBancRL LClasse;
  TRequetesRessource& r = *LClasse.Base->Ressources;
  const TypeDomaine D = SemainesBancRL();
  const uint32_t LToutJour = LClasse.Base->Grille->GetJoursParSemaine();
  TypeDomaine LResultat;
  for (auto _ : AEtat) {
    r.DomaineLien(TypeDateEffet{}, G::PartieDivision, LClasse.A, LToutJour, G::PartieDivision,
                  LClasse.B, LToutJour, D, 0, true, LResultat);
    benchmark::DoNotOptimize(LResultat);
  }
  // Taken from the last pass. By the memberships of the fixture 32 weeks are expected, here and in
  // the week-by-week form; a difference between the two counters means that they no longer answer
  // the same question.
  AEtat.counters["semaines"] = LResultat.NombreSemaines();
}
BENCHMARK(BM_DomaineLien_Parties);

void BM_DomaineLien_PartiesSemaineParSemaine(benchmark::State& AEtat) {
  TClasseBancRL LClasse;
  TRequetesEleve& e = *LClasse.Base->RequetesEleve;
  TParametresAnnee& a = *LClasse.Base->Annee;
  TypeTableauNumeros e1, e2;
  TypeDomaine LResultat;
  for (auto _ : AEtat) {
    // The result is kept across passes, so it is emptied first; otherwise weeks found by an
    // earlier pass would remain in it.
    LResultat.Vider();
    for (int32_t i = 1; i <= KSemaines; ++i) {
      // A week is asked from its first day to that day plus 6, which makes 80 pupil lists for one
      // pass over the 40 weeks.
      const TDateTime d = a.DateDebutSemaine(i), f = TDateTime(d.Valeur + 6);
      e.ElevesDeRessource(G::PartieDivision, LClasse.A, d, f, TypeModeGAEV::mgTous, e1);
      e.ElevesDeRessource(G::PartieDivision, LClasse.B, d, f, TypeModeGAEV::mgTous, e2);
      for (uint32_t x : e1)
        if (std::binary_search(e2.begin(), e2.end(), x)) {
          // One shared pupil is enough to keep the week, so the search stops there. The binary
          // search relies on e2 being in ascending order; the order of e1 only affects how soon a
          // match is met.
          LResultat.AjouterSemaine(i);
          break;
        }
    }
    benchmark::DoNotOptimize(LResultat);
  }
  AEtat.counters["semaines"] = LResultat.NombreSemaines();
}
BENCHMARK(BM_DomaineLien_PartiesSemaineParSemaine);

// --- The generated school in a school base.

// The resources linked to one, as a sorted list of (kind, number) keys.
std::vector<uint64_t> ClesLieesBancRL(TRequetesRessource& ARessources, G AGenre, uint32_t ANumero,
                                      bool AContenus, bool AContenants) {
  TGenreRessourceEtNumeroDynArray l;
  ARessources.RessourcesLieesEtendues(TypeDateEffet{}, AGenre, ANumero, AContenus, AContenants,
                                      false, false, l);
  std::vector<uint64_t> r;
  // Multiple resources are left out of the keys. The kind is widened to 64 bits before the shift,
  // so that it fills the high half and the number the low half: kind 3 with number 17 gives 3 *
  // 2^32 + 17 = 12884901905.
  for (const TypeGenreRessourceEtNumero& x : l)
    if (!ARessources.EstRessourceMultiple(x.Genre, x.Numero))
      r.push_back(uint64_t(x.Genre) << 32 | x.Numero);
  // ContientCleBancRL searches by halves and would miss keys in an unsorted list.
  std::sort(r.begin(), r.end());
  return r;
}

// ACles must be sorted in ascending order and use the same layout, kind in the high 32 bits and
// number in the low ones. An empty list gives false.
bool ContientCleBancRL(const std::vector<uint64_t>& ACles, G AGenre, uint32_t ANumero) {
  return std::binary_search(ACles.begin(), ACles.end(), uint64_t(AGenre) << 32 | ANumero);
}

void BM_CoursDesRessourcesLiees_Classes(benchmark::State& AEtat) {
  banc::TEcoleGenereeSco e;
  TRequetesCoursDeRessource& q = *e.Base->RequetesCoursDeRessource();
  const TypeStatutsCours LNormaux{TypeStatutCours::EnseignementNormal};
  std::vector<uint32_t> LCours;
  size_t LTotal = 0;
  for (auto _ : AEtat) {
    // Reset on each pass, so that the counter shows the total of one pass whatever the number of
    // iterations. A course found for two classes counts twice in it.
    LTotal = 0;
    for (uint32_t c : e.Ressources[G::Classe]) {
      q.CoursDesRessourcesLiees(TypeDateEffet{}, G::Classe, c, e.SemainesTravaillees, LNormaux, {},
                                false, false, LCours);
      LTotal += LCours.size();
    }
    benchmark::DoNotOptimize(LTotal);
  }
  AEtat.counters["cours"] = double(LTotal);
  // An item is one class answered, so the rate compares directly with that of the linear scan.
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Ressources[G::Classe].size()));
}
BENCHMARK(BM_CoursDesRessourcesLiees_Classes)->Unit(benchmark::kMillisecond);

void BM_CoursDesRessourcesLiees_ClassesParcoursLineaire(benchmark::State& AEtat) {
  banc::TEcoleGenereeSco e;
  TRequetesRessource& r = *e.Base->RequetesRessource();
  TXiRelationCoursRessource& t = *e.Base->XiRelationCoursRessource();
  TXiCours& LTableCours = *e.Base->XiCours();
  std::vector<uint32_t> LCours;
  size_t LTotal = 0;
  for (auto _ : AEtat) {
    LTotal = 0;
    for (uint32_t c : e.Ressources[G::Classe]) {
      // The keys are built here from RessourcesLiees, without the filter on multiple resources
      // that ClesLieesBancRL applies, but in the layout that ContientCleBancRL expects.
      TypeListeGenreRessourceEtNumero l;
      r.RessourcesLiees(TypeDateEffet{}, G::Classe, c, true, true, false, false, l);
      std::vector<uint64_t> LCles;
      for (const TypeGenreRessourceEtNumero& x : l)
        LCles.push_back(uint64_t(x.Genre) << 32 | x.Numero);
      std::sort(LCles.begin(), LCles.end());
      LCours.clear();
      for (uint32_t n : t) {
        const TypeRelationCoursRessource& x = t.Article(n);
        // The relation is tested on its own fields first, resource then weeks, so the course table
        // is consulted only for relations that pass both.
        if (!ContientCleBancRL(LCles, x.GenreRessource, x.NumeroRessource)) continue;
        if ((x.DomaineRelation * e.SemainesTravaillees).EstVide()) continue;
        const TypeCours* k = LTableCours.TrouverArticle(x.NumeroCours);
        if (k && k->StatutCours == TypeStatutCours::EnseignementNormal)
          LCours.push_back(x.NumeroCours);
      }
      // A course may have several relations with linked resources and would then be listed several
      // times. std::unique removes only neighbouring duplicates, so the sort must come first: 12,
      // 7, 12 becomes 7, 12, 12, then 7, 12.
      std::sort(LCours.begin(), LCours.end());
      LCours.erase(std::unique(LCours.begin(), LCours.end()), LCours.end());
      LTotal += LCours.size();
    }
    benchmark::DoNotOptimize(LTotal);
  }
  AEtat.counters["cours"] = double(LTotal);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Ressources[G::Classe].size()));
}
BENCHMARK(BM_CoursDesRessourcesLiees_ClassesParcoursLineaire)->Unit(benchmark::kMillisecond);

// The class asked for the k-th course.
uint32_t ClasseDuCoursBancRL(const banc::TEcoleGenereeSco& AEcole, size_t AIndice) {
  // The remainder makes the classes come round again: with 60 classes, courses 1 and 61 both ask
  // class 1. The school must have at least one class, since the size is the divisor. Both
  // availability benchmarks use this choice and so ask the same pairs.
  const std::vector<uint32_t>& c = AEcole.Ressources[G::Classe];
  return c[AIndice % c.size()];
}

void BM_EstRessourceDisponibleSurDomaine_Cours(benchmark::State& AEtat) {
  banc::TEcoleGenereeSco e;
  TRequetesCoursDeRessource& q = *e.Base->RequetesCoursDeRessource();
  size_t LDisponibles = 0;
  for (auto _ : AEtat) {
    LDisponibles = 0;
    for (size_t k = 0; k < e.Cours.size(); ++k)
      LDisponibles +=
          q.EstRessourceDisponibleSurDomaine(TypeDateEffet{}, G::Classe, ClasseDuCoursBancRL(e, k),
                                             e.Cours[k], e.SemainesTravaillees, false);
    benchmark::DoNotOptimize(LDisponibles);
  }
  // The number of courses for which the class was found available in the last pass, to be set
  // beside the same counter of the linear scan.
  AEtat.counters["disponibles"] = double(LDisponibles);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Cours.size()));
}
BENCHMARK(BM_EstRessourceDisponibleSurDomaine_Cours)->Unit(benchmark::kMillisecond);

void BM_EstRessourceDisponibleSurDomaine_CoursParcoursLineaire(benchmark::State& AEtat) {
  banc::TEcoleGenereeSco e;
  TRequetesRessource& r = *e.Base->RequetesRessource();
  TXiRelationCoursRessource& t = *e.Base->XiRelationCoursRessource();
  size_t LDisponibles = 0;
  for (auto _ : AEtat) {
    LDisponibles = 0;
    for (size_t k = 0; k < e.Cours.size(); ++k) {
      // The linked resources are gathered anew for each course, inside the measured time, even
      // when an earlier course asked the same class.
      const std::vector<uint64_t> LCles =
          ClesLieesBancRL(r, G::Classe, ClasseDuCoursBancRL(e, k), true, true);
      // The class is available until a relation shows otherwise, so a course with no relation to
      // the linked resources counts as available.
      bool LDisponible = true;
      for (uint32_t n : t) {
        const TypeRelationCoursRessource& x = t.Article(n);
        // The course number is compared first because it is the cheapest test and rejects the
        // relations of other courses before the key search and the week intersection.
        if (x.NumeroCours == e.Cours[k] &&
            ContientCleBancRL(LCles, x.GenreRessource, x.NumeroRessource) &&
            !(x.DomaineRelation * e.SemainesTravaillees).EstVide()) {
          // One conflicting relation settles the answer. An available class costs a walk through
          // the whole table, a busy one only the part up to the first conflict.
          LDisponible = false;
          break;
        }
      }
      LDisponibles += LDisponible;
    }
    benchmark::DoNotOptimize(LDisponibles);
  }
  AEtat.counters["disponibles"] = double(LDisponibles);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Cours.size()));
}
BENCHMARK(BM_EstRessourceDisponibleSurDomaine_CoursParcoursLineaire)->Unit(benchmark::kMillisecond);

void BM_CollecterSubstitutionsEtAnnulations_Ecole(benchmark::State& AEtat) {
  banc::TEcoleGenereeSco e;
  TRequetesSubstituts& q = *e.Base->RequetesSubstituts();
  const TypeCausesAnnulationCours LCauses{cacAbsence,         cacManuelle,
                                          cacPourFairePlace,  cacTemporaire,
                                          cacSubstitut,       cacSessionConseil,
                                          cacConseilDeClasse, cacJourFerie,
                                          cacHistorique,      cacMalveroSuperposition};
  double LCles = 0;
  for (auto _ : AEtat) {
    // New associations are made on each pass, so that one pass does not start with the pairs of
    // the one before; making them is part of the measured time.
    IPtr<TAssociationCardinalDomaine> LRemplacements = Nouveau<TAssociationCardinalDomaine>();
    IPtr<TAssociationCardinalDomaine> LSubstituts = Nouveau<TAssociationCardinalDomaine>();
    IPtr<TAssociationCardinalDomaine> LAnnulations = Nouveau<TAssociationCardinalDomaine>();
    q.CollecterSubstitutionsEtAnnulations(LRemplacements.get(), LSubstituts.get(),
                                          LAnnulations.get(), LCauses, e.PremierJour(),
                                          e.FinAnnee());
    // The keys of the three associations are added up, so a pair present in two of them counts
    // twice.
    LCles = double(LRemplacements->NombreCles() + LSubstituts->NombreCles() +
                   LAnnulations->NombreCles());
    benchmark::DoNotOptimize(LCles);
  }
  AEtat.counters["paires"] = LCles;
}
BENCHMARK(BM_CollecterSubstitutionsEtAnnulations_Ecole)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_ressources_liees
}  // namespace tessaron

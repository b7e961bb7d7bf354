// The conversion of the generated school (20,000 courses, 100,000 course
// relations, and twice that) to a grid of places split in two, every
// service of the base served, each pass rolled back; beside the same walk
// without writes: every course's new place and duration, every relation's
// and cancellation's new weeks computed into locals. Then the replacement's
// overlap pass alone (no course moved) beside a naive scan that compares
// every placed course with every other. Reported per pass: the time, the
// allocations and the growth of the process's peak resident memory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/PassesMesurees.h"
#include "database/ServiceBaseXi.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/frame/ProxiesServicesLocauxSco.h"
#include "school/interfaces/settings/ServiceSco_GestionConversionBase.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/settings/ConversionBase.h"
#include "school/settings/ReplaceurCours.h"

namespace tessaron {
namespace banc_conversion_grille {
namespace {

constexpr uint32_t KCours = 20000;

struct TEcoleConversion {
  explicit TEcoleConversion(uint32_t ACours) : Ecole(Taille(ACours)) {
    TSetupBaseXi::SetBaseTrans(B(), Transactions.get());
    Liste = std::make_unique<TProxiesServicesLocauxSco>(B(), nullptr);
    TSetupBaseXi::SetListeProxies(B(), Liste.get());
  }
  ~TEcoleConversion() {
    TSetupBaseXi::SetListeProxies(B(), nullptr);
    TSetupBaseXi::SetBaseTrans(B(), nullptr);
    Liste->Vider();
  }
  static banc::TTailleEcole Taille(uint32_t ACours) {
    banc::TTailleEcole t;
    const uint32_t f = ACours / KCours;
    t.Cours = ACours;
    t.Relations = 5 * ACours;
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

TEcoleConversion& Ecole(uint32_t ACours) {
  static std::map<uint32_t, TEcoleConversion*> LEcoles;
  TEcoleConversion*& e = LEcoles[ACours];
  if (!e) e = new TEcoleConversion(ACours);
  return *e;
}

template <class Passe>
void Mesurer(benchmark::State& AEtat, Passe&& APasse) {
  TEcoleConversion& e = Ecole(uint32_t(AEtat.range(0)));
  banc::PassesAnnuleesMesurees(AEtat, e.B(), [&] { APasse(e.B()); });
  AEtat.counters["cours"] = double(e.B()->XiCours()->NbArticles());
  AEtat.counters["relations"] = double(e.B()->XiRelationCoursRessource()->NbArticles());
}

TypeParametresGrilleConversion PlacesDedoublees(TBaseXiSco* b) {
  TParametresGrille* g = b->ParametresGrille();
  TypeParametresGrilleConversion d;
  for (int32_t i = 0; i < 7; ++i) d.JoursOuvres[size_t(i)] = g->GetJoursOuvres(i);
  d.PremierJourSemaine = g->GetPremierJourSemaine();
  d.PlacesParSequence = 2 * g->GetPlacesParSequence();
  d.DureeSequence = g->GetDureeSequence();
  return d;
}

uint32_t NombrePeres(TBaseXiSco* b) {
  uint32_t r = 0;
  for (uint32_t n : b->XiCours()->GetNumerosArticles())
    r += b->XiCours()->Article(n).Parente == TypeParenteCours::CoursPere ? 1 : 0;
  return r;
}

// Counted after it: the father courses the conversion deleted.
void BM_ConversionGrille_PlacesDedoublees(benchmark::State& AEtat) {
  double LPeresPerdus = 0;
  Mesurer(AEtat, [&](TBaseXiSco* b) {
    const uint32_t LPeres = NombrePeres(b);
    ServiceRequis<IServiceGestionConversionBase>(b)->LancerConversion(PlacesDedoublees(b));
    LPeresPerdus = double(LPeres - NombrePeres(b));
  });
  AEtat.counters["peres_perdus"] = LPeresPerdus;
}
BENCHMARK(BM_ConversionGrille_PlacesDedoublees)
    ->Arg(KCours)
    ->Arg(2 * KCours)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The baseline: what the conversion computes, into locals.
void BM_ConversionGrille_ParcoursSansEcriture(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TBaseXiSco* b) {
    const TAuxServiceGestionConversionBase f(
        TParametresSauvegardeConversion(*b->ParametresGrille(), *b->ParametresAnnee()),
        PlacesDedoublees(b));
    uint64_t s = 0;
    TXiCours* c = b->XiCours();
    TXiRelationCoursRessource* rr = b->XiRelationCoursRessource();
    for (uint32_t n : c->GetNumerosArticles()) {
      const TypeCours& x = c->Article(n);
      s += f.PlaceCorrespondante(x.Place, 0) + f.DureeCorrespondante(x.Duree);
      s += f.TranslaterDomaineCours(x.DomainePotentiel).NombreSemaines();
      for (uint32_t r : rr->ListerRelationsDuCours(n))
        s += f.TranslaterDomaineCours(rr->Article(r).DomaineRelation).NombreSemaines();
    }
    TXiAnnulationCours* an = b->XiAnnulationCours();
    for (uint32_t a : an->GetNumerosArticles())
      s += f.TranslaterDomaineCours(an->Article(a).DomaineAnnulation, 0).NombreSemaines();
    benchmark::DoNotOptimize(s);
  });
}
BENCHMARK(BM_ConversionGrille_ParcoursSansEcriture)
    ->Arg(KCours)
    ->Arg(2 * KCours)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The overlap pass: no course moved, every placed course checked. Counted
// after it: the courses left placed, the father courses and the courses
// left (the generated school's clashes are unplaced or deleted).
void BM_ReplaceurCours_Superpositions(benchmark::State& AEtat) {
  double LPlaces = 0, LRestants = 0, LPeres = 0;
  Mesurer(AEtat, [&](TBaseXiSco* b) {
    benchmark::DoNotOptimize(TReplaceurCours(b).ReplacerTousCours(
        [](uint32_t, TypeReplacementCours&) { return false; }));
    LPlaces = LRestants = 0;
    for (uint32_t n : b->XiCours()->GetNumerosArticles()) {
      const TypeEtatCours e = b->XiCours()->Article(n).Etat;
      LPlaces += e == TypeEtatCours::Pose || e == TypeEtatCours::Impose ? 1 : 0;
      ++LRestants;
    }
    LPeres = NombrePeres(b);
  });
  AEtat.counters["peres_apres"] = LPeres;
  AEtat.counters["places_apres"] = LPlaces;
  AEtat.counters["cours_apres"] = LRestants;
}
BENCHMARK(BM_ReplaceurCours_Superpositions)
    ->Arg(KCours)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The naive scan: every placed course against every other, sharing a
// resource, their places and weeks meeting.
void BM_ReplaceurCours_ParcoursNaif(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TBaseXiSco* b) {
    struct TPlace {
      uint32_t Debut, Fin;
      TypeDomaine Semaines;
      std::vector<std::pair<uint8_t, uint32_t>> Ressources;
    };
    std::vector<TPlace> LPlaces;
    TXiCours* c = b->XiCours();
    TXiRelationCoursRessource* rr = b->XiRelationCoursRessource();
    for (uint32_t n : c->GetNumerosArticles()) {
      const TypeCours& x = c->Article(n);
      if (x.Etat != TypeEtatCours::Pose && x.Etat != TypeEtatCours::Impose) continue;
      TPlace p{x.Place, x.Place + x.Duree, x.DomaineCours, {}};
      for (uint32_t r : rr->ListerRelationsDuCours(n))
        p.Ressources.emplace_back(uint8_t(rr->Article(r).GenreRessource),
                                  rr->Article(r).NumeroRessource);
      LPlaces.push_back(std::move(p));
    }
    uint64_t LGenants = 0;
    for (size_t i = 0; i < LPlaces.size(); ++i)
      for (size_t j = 0; j < LPlaces.size(); ++j) {
        if (i == j || LPlaces[i].Debut >= LPlaces[j].Fin || LPlaces[j].Debut >= LPlaces[i].Fin)
          continue;
        bool LCommune = false;
        for (const auto& a : LPlaces[i].Ressources)
          for (const auto& z : LPlaces[j].Ressources) LCommune = LCommune || a == z;
        if (LCommune && !(LPlaces[i].Semaines * LPlaces[j].Semaines).EstVide()) ++LGenants;
      }
    benchmark::DoNotOptimize(LGenants);
  });
}
BENCHMARK(BM_ReplaceurCours_ParcoursNaif)
    ->Arg(KCours)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace banc_conversion_grille
}  // namespace tessaron

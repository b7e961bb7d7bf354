// The rooms' verdict on a number of occurrences with the peak occupation:
// a multiple room of 100 occurrences with 20 ordinary members and 1,000
// course relations spread over them (normal courses over runs of weeks, one
// in ten cancelled in some of its weeks, one in ten a substitute), lowered
// to 99 through IServiceSalle.ModifierNombreDOccurences (the verdict walks
// the members, stacks every course's weeks per place, takes the
// cancellations off and adds the substitutes; the room is then written),
// each pass in a transaction rolled back after it. Beside it, the plain scan
// of the same relations: each room's relations listed, each read with its
// course, the baseline of the ratio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/PassesAnnulees.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "valeurs/Domaine.h"

namespace tessaron {
namespace banc_salles {
namespace {

constexpr int KMembres = 20;
constexpr int KRelations = 1000;
constexpr int32_t KOccurrences = 100;

TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

struct TSalleMultiple {
  TSalleMultiple() : Services(&*Base) {
    TBaseXiSco* b = &*Base;
    CreerServicesDeclares(&Services.Proxies, nullptr, b);
    Salles.push_back(Salle(u"M", KOccurrences));
    for (int k = 0; k < KMembres; ++k) {
      Salles.push_back(Salle(u"R" + U(std::to_string(k)), 1));
      TypeRelationSalles r{0, Salles[0], Salles.back(), uint32_t(k + 1)};
      b->XiRelationSalles()->CreerArticle(r);
    }
    const uint32_t LPlaces = b->ParametresGrille()->GetPlacesParSemaine();
    for (int k = 0; k < KRelations; ++k) {
      const int32_t LDebut = 1 + (k * 7) % 40;
      const TypeDomaine LSemaines = Semaines(LDebut, LDebut + 11);
      TypeCours c;
      b->XiCours()->ValeursParDefaut(c);
      c.StatutCours = k % 10 == 9 ? TypeStatutCours::EnseignementRemplacement
                                  : TypeStatutCours::EnseignementNormal;
      c.Etat = TypeEtatCours::Pose;
      c.Place = uint32_t(k * 3) % (LPlaces - 1);
      c.Duree = 1 + uint32_t(k % 2);
      c.DomaineCours = LSemaines;
      c.DomainePotentiel = LSemaines;
      const uint32_t LCours = Refs.Creer(b->XiCours(), c);
      TypeRelationCoursRessource r;
      b->XiRelationCoursRessource()->ValeursParDefaut(r);
      r.NumeroCours = LCours;
      r.GenreRessource = TypeGenreRessource::Salle;
      r.NumeroRessource = Salles[size_t(k) % Salles.size()];
      r.DomaineRelation = Semaines(1, 52);
      Refs.Creer(b->XiRelationCoursRessource(), r);
      if (k % 10 == 3) {
        TypeAnnulationCours a{0, LCours, cacManuelle, 0, Semaines(LDebut, LDebut + 2)};
        b->XiAnnulationCours()->CreerArticle(a);
      }
    }
    Service = Services.Proxies.GetService<IServiceSalle>();
  }
  ~TSalleMultiple() { Service = nullptr; }
  TSalleMultiple(const TSalleMultiple&) = delete;
  TSalleMultiple& operator=(const TSalleMultiple&) = delete;

  uint32_t Salle(const UString& ANom, int32_t AOccurrences) {
    TypeSalle s;
    Base->XiSalle()->ValeursParDefaut(s);
    s.Nom = ANom;
    s.NombreDOccurences = AOccurrences;
    return Refs.Creer(Base->XiSalle(), s);
  }

  TBaseScoEssai Base;
  banc::TBaseServicesBanc Services;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceSalle> Service;
  std::vector<uint32_t> Salles;  // the multiple room first
};

TSalleMultiple& SalleMultiple() {
  static TSalleMultiple* s = new TSalleMultiple();
  return *s;
}

void BM_Salles_VerdictOccupation(benchmark::State& AEtat) {
  TSalleMultiple& s = SalleMultiple();
  banc::PassesAnnulees(AEtat, &*s.Base, [&] {
    s.Service->ModifierNombreDOccurences(s.Salles[0], KOccurrences - 1);
  });
  AEtat.SetItemsProcessed(AEtat.iterations() * KRelations);
}
BENCHMARK(BM_Salles_VerdictOccupation)->Unit(benchmark::kMicrosecond);

// The baseline: every relation of the room and its members read with its
// course.
void BM_Salles_ParcoursRelations(benchmark::State& AEtat) {
  TSalleMultiple& s = SalleMultiple();
  TXiRelationCoursRessource* LRelations = s.Base->XiRelationCoursRessource();
  TXiCours* LCours = s.Base->XiCours();
  for (auto _ : AEtat) {
    uint64_t LSemaines = 0;
    for (uint32_t r : s.Salles)
      for (uint32_t n : LRelations->ListerRelationsParRessource(r, TypeGenreRessource::Salle)) {
        const TypeRelationCoursRessource& rel = LRelations->Article(n);
        if (const TypeCours* c = LCours->TrouverArticle(rel.NumeroCours))
          LSemaines |= (rel.DomaineRelation * c->DomaineCours).Valeur();
      }
    benchmark::DoNotOptimize(LSemaines);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KRelations);
}
BENCHMARK(BM_Salles_ParcoursRelations)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_salles
}  // namespace tessaron

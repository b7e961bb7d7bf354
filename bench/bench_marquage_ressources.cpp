// The resource modification marks of 2,000 courses of five room relations
// each over weeks 1 to 36 (500 rooms): the first marking, which creates the
// records; the same marking again the same day, which writes nothing; the
// first marking gathered by the buffer and written at its release; and,
// as the baseline, the plain creation of the same records. Time per whole
// pass; each pass of the first, third and fourth starts from a base
// without marks (its building not timed).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/courses/ImplServiceSco_ModificationRessource.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {
namespace banc_marquage_ressources {
namespace {

// A pass covers 2,000 × 5 = 10,000 relations over 500 rooms, so each room is shared by 20 courses.
// Changing one of these numbers changes how often a pass comes back to the same room.
constexpr int KCours = 2000;
constexpr int KRelations = 5;
constexpr int KSalles = 500;

// Creates a row from the table's defaults alone and returns its number, for the references a
// course must carry but whose content plays no part here.
template <class TTable>
uint32_t Ligne(TTable* ATable) {
  typename TTable::TypeEnregistrement r;
  ATable->ValeursParDefaut(r);
  return ATable->CreerArticle(r);
}

// Owns a complete school base and the service under test. Construction fills the base but marks
// nothing, so a new instance is the starting point of a first marking.
class TEcoleMarquage {
 public:
  TEcoleMarquage() : B(CreerNonCompte<TBaseXiSco>()) {
    B->InitialiserBaseVide();
    TypeAlternance a;
    B->XiAlternance()->ValeursParDefaut(a);
    a.Code = u"S";
    const uint32_t LAlternance = B->XiAlternance()->CreerArticle(a);
    const uint32_t LMatiere = Ligne(B->XiMatiere());
    const uint32_t LModalite = Ligne(B->XiModalite());
    const uint32_t LPonderation = Ligne(B->XiPonderation());
    TypeSite s;
    B->XiSite()->ValeursParDefaut(s);
    s.Nom = u"Site";
    const uint32_t LSite = B->XiSite()->CreerArticle(s);
    for (int k = 0; k < KSalles; ++k) {
      TypeSalle x;
      B->XiSalle()->ValeursParDefaut(x);
      x.Nom = DepuisUtf8("S" + std::to_string(k));
      x.NumeroSite = LSite;
      Salles.push_back(B->XiSalle()->CreerArticle(x));
    }
    // The same weeks serve the courses, their relations and the marking, so that a marking covers
    // a course's whole span.
    TypeDomaine LSemaines;
    LSemaines.AjouterIntervalle(1, 36);
    for (int c = 0; c < KCours; ++c) {
      TypeCours x;
      B->XiCours()->ValeursParDefaut(x);
      x.NumeroAlternance = LAlternance;
      x.NumeroMatiere = LMatiere;
      x.NumeroModalite = LModalite;
      x.NumeroPonderation = LPonderation;
      x.DomaineCours = LSemaines;
      const uint32_t n = B->XiCours()->CreerArticle(x);
      Cours.push_back(n);
      for (int k = 0; k < KRelations; ++k) {
        TypeRelationCoursRessource r;
        B->XiRelationCoursRessource()->ValeursParDefaut(r);
        r.NumeroCours = n;
        r.GenreRessource = TypeGenreRessource::Salle;
        // Rooms are dealt out in turn: course 0 takes indices 0 to 4, course 99 takes 495 to 499,
        // and course 100 starts again at 500 % 500 = 0.
        r.NumeroRessource = Salles[static_cast<size_t>(c * KRelations + k) % Salles.size()];
        r.DomaineRelation = LSemaines;
        r.NumeroAlternance = LAlternance;
        r.NumeroMatiere = LMatiere;
        B->XiRelationCoursRessource()->CreerArticle(r);
      }
    }
    TSetupBaseXi::SetListeProxies(B, &Proxies);
    Service = Nouveau<TServiceModificationRessource>(&Proxies, nullptr, B);
  }
  ~TEcoleMarquage() {
    // The base was given the address of a member, so it is detached before the list is emptied.
    // The service is released by hand because members are destroyed only after this body, when the
    // base it was built on would already be gone.
    TSetupBaseXi::SetListeProxies(B, nullptr);
    Proxies.Vider();
    Service = nullptr;
    B->Detruire();
  }
  // A copy would share the raw base pointer and destroy the base twice.
  TEcoleMarquage(const TEcoleMarquage&) = delete;
  TEcoleMarquage& operator=(const TEcoleMarquage&) = delete;

  void MarquerTout() {
    TypeDomaine LSemaines;
    LSemaines.AjouterIntervalle(1, 36);
    for (uint32_t c : Cours)
      Service->MarquerModifieeALaDateRessourcesDeCours(c, {gmrKiv}, LSemaines);
  }

  TBaseXiSco* B;
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServiceModificationRessource> Service;
  std::vector<uint32_t> Cours, Salles;
};

// Fixes the current day for the marking. The source is a local static, built at the first call and
// kept until the program ends, so callers ignore the result.
const TSourceAujourdhuiModele& Aujourdhui() {
  static const TSourceAujourdhuiModele LSource{[] { return TDateTime(45726); }};
  return LSource;
}

void BM_Marquage_Creation(benchmark::State& AEtat) {
  Aujourdhui();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    // Held by pointer so that the teardown, like the building, can be placed while the clock is
    // stopped.
    auto e = std::make_unique<TEcoleMarquage>();
    AEtat.ResumeTiming();
    e->MarquerTout();
    benchmark::DoNotOptimize(e->B->XiModificationRessource()->NbArticles());
    AEtat.PauseTiming();
    e.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCours);
}
BENCHMARK(BM_Marquage_Creation)->Unit(benchmark::kMillisecond);

void BM_Marquage_MemeJour(benchmark::State& AEtat) {
  Aujourdhui();
  TEcoleMarquage e;
  // This untimed marking creates the records; the timed ones then find them already marked for the
  // fixed day.
  e.MarquerTout();
  for (auto _ : AEtat) e.MarquerTout();
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCours);
}
BENCHMARK(BM_Marquage_MemeJour)->Unit(benchmark::kMillisecond);

void BM_Marquage_Tampon(benchmark::State& AEtat) {
  Aujourdhui();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto e = std::make_unique<TEcoleMarquage>();
    AEtat.ResumeTiming();
    bool LDeja = false;
    e->Service->BufferiserModifRessource(LDeja);
    e->MarquerTout();
    // The release is inside the timed part because the gathered marks are written there, and it
    // precedes the count of records.
    e->Service->LibererBufferModifRessource(LDeja);
    benchmark::DoNotOptimize(e->B->XiModificationRessource()->NbArticles());
    AEtat.PauseTiming();
    e.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCours);
}
BENCHMARK(BM_Marquage_Tampon)->Unit(benchmark::kMillisecond);

// The baseline: the same records created directly.
void BM_Marquage_EcrituresSimples(benchmark::State& AEtat) {
  Aujourdhui();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto e = std::make_unique<TEcoleMarquage>();
    AEtat.ResumeTiming();
    TXiModificationRessource* t = e->B->XiModificationRessource();
    for (uint32_t s : e->Salles) {
      TypeModificationRessource r;
      t->ValeursParDefaut(r);
      r.GenreRessourceEx = SalleEx;
      r.NumeroRessource = s;
      // Slots 0 to 35, as many as the 36 weeks marked, take the same day number as the fixed
      // clock.
      for (size_t k = 0; k < 36; ++k) r.DatesModification[k] = 45726;
      t->CreerArticle(r);
    }
    benchmark::DoNotOptimize(t->NbArticles());
    AEtat.PauseTiming();
    e.reset();
    AEtat.ResumeTiming();
  }
  // Counted in courses like the other passes, although the loop creates 500 records, one per room.
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCours);
}
BENCHMARK(BM_Marquage_EcrituresSimples)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_marquage_ressources
}  // namespace tessaron

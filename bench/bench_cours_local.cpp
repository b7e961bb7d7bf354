// The low-level course writer on the generated school (EcoleGenereeSco.h):
// 10,000 DoModifierCours moving placed courses by one place, the marks of
// their resources included, in one transaction; and 2,000 courses created
// with five room relations each through the writer. Each beside its
// baseline, the same records written straight into the tables in one
// transaction. Every pass is rolled back after its timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/PassesAnnulees.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/courses/ImplServiceSco_ModificationRessource.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/courses/tests/RelationsCoursEnveloppesEssai.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {
namespace banc_cours_local {
namespace {

// Shared by each benchmark and its baseline, so both sides do the same number of writes and their
// item rates compare directly.
constexpr int KModifications = 10000;
constexpr int KCreations = 2000;
constexpr int KRelations = 5;

// The school with the writer's services plugged into its base, shared by the four benchmarks.
// Passes change its records, but each pass is rolled back, so the next one starts from the same
// courses.
class TEcoleCoursLocal {
 public:
  TEcoleCoursLocal() {
    B = &*Ecole.Base;
    // The base receives plain addresses of members of this object; the destructor takes them back.
    TSetupBaseXi::SetBaseTrans(B, Transactions.get());
    TSetupBaseXi::SetListeProxies(B, &Proxies);
    Marques = Nouveau<TServiceModificationRessource>(&Proxies, nullptr, B);
    Etiquettes = essai::CreerServiceDeclare<IServiceRelationCoursEtiquette>(
        &Proxies, B, u"TServiceRelationCoursEtiquette");
    Ecrivain = Nouveau<TServiceCoursLocal>(&Proxies, nullptr, B);
    for (uint32_t c : Ecole.Cours) {
      const TypeCours& x = B->XiCours()->Article(c);
      // Deplace and Modele index this list modulo its size, so the school must supply at least one
      // such course.
      if (x.StatutCours == TypeStatutCours::EnseignementNormal &&
          x.Parente == TypeParenteCours::CoursSimple)
        Simples.push_back(c);
    }
  }
  // Runs before any member is destroyed: the base lets go of the proxies and transactions while
  // they still exist, then the list is emptied.
  ~TEcoleCoursLocal() {
    TSetupBaseXi::SetListeProxies(B, nullptr);
    TSetupBaseXi::SetBaseTrans(B, nullptr);
    Proxies.Vider();
  }
  TEcoleCoursLocal(const TEcoleCoursLocal&) = delete;
  TEcoleCoursLocal& operator=(const TEcoleCoursLocal&) = delete;

  // The k-th modification: the course one place further.
  TypeCours Deplace(int k, uint32_t& ACours) const {
    ACours = Simples[size_t(k) % Simples.size()];
    TypeCours m = B->XiCours()->Article(ACours);
    // Reads the course as the pass has left it, and the step grows by one each time the list is
    // gone through. With 4,000 simple courses, k = 4,500 takes course 500 for the second time and
    // adds 2 to the place its first move gave it. The result wraps at 40, so place 39 moved by one
    // becomes 0.
    m.Place = (m.Place + 1 + uint32_t(k / int(Simples.size()))) % 40;
    return m;
  }
  TypeCours Modele(int k) const {
    TypeCours c = B->XiCours()->Article(Simples[size_t(k) % Simples.size()]);
    // The copy must not carry the identifier of the course it is taken from.
    c.IdentifiantCours = 0;
    return c;
  }
  TypeRelationCoursRessource Relation(uint32_t ACours, const TypeCours& c, int k) const {
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->ValeursParDefaut(r);
    const std::vector<uint32_t>& LSalles = Ecole.Ressources[TypeGenreRessource::Salle];
    r.NumeroCours = ACours;
    r.GenreRessource = TypeGenreRessource::Salle;
    // Callers pass k * KRelations + r, so a course takes consecutive rooms, wrapping at the end of
    // the list: course 3 takes ranks 15 to 19. The list must not be empty.
    r.NumeroRessource = LSalles[size_t(k) % LSalles.size()];
    r.DomaineRelation = c.DomaineCours;
    r.NumeroAlternance = c.NumeroAlternance;
    r.NumeroMatiere = c.NumeroMatiere;
    r.NumeroPonderation = c.NumeroPonderation;
    return r;
  }

  // Declared first because Transactions is initialised from its base, and so that it is destroyed
  // last, after the services built on that base.
  banc::TEcoleGenereeSco Ecole;
  TBaseXiSco* B;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServiceModificationRessource> Marques;
  IPtr<IServiceRelationCoursEtiquette> Etiquettes;
  IPtr<TServiceCoursLocal> Ecrivain;
  std::vector<uint32_t> Simples;
};

TEcoleCoursLocal& Ecole() {
  // Constructed before the school, hence destroyed after it: the fixed day holds while the school
  // is built and until it is gone.
  static const TSourceAujourdhuiModele LAujourdhui{[] { return TDateTime(45726); }};
  static TEcoleCoursLocal LEcole;
  return LEcole;
}

// Every pass rolled back.
template <class F>
void Passes(benchmark::State& AEtat, F&& APasse) {
  // Fetched before the passes start, so the first benchmark to run does not build the school
  // inside one.
  TEcoleCoursLocal& e = Ecole();
  banc::PassesAnnulees(AEtat, e.B, [&] { APasse(e); });
}

void BM_CoursLocal_DoModifierCours(benchmark::State& AEtat) {
  Passes(AEtat, [](TEcoleCoursLocal& e) {
    for (int k = 0; k < KModifications; ++k) {
      uint32_t c;
      // Deplace also runs inside the baseline's pass, so its cost weighs on both sides.
      TypeCours m = e.Deplace(k, c);
      e.Ecrivain->DoModifierCours(c, m);
    }
  });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KModifications);
}
BENCHMARK(BM_CoursLocal_DoModifierCours)->Unit(benchmark::kMillisecond);

// The baseline: the same records written by the table.
void BM_CoursLocal_ModificationsSimples(benchmark::State& AEtat) {
  Passes(AEtat, [](TEcoleCoursLocal& e) {
    for (int k = 0; k < KModifications; ++k) {
      uint32_t c;
      TypeCours m = e.Deplace(k, c);
      e.B->XiCours()->Modifier(c, m);
    }
  });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KModifications);
}
BENCHMARK(BM_CoursLocal_ModificationsSimples)->Unit(benchmark::kMillisecond);

void BM_CoursLocal_CreerAvecRelations(benchmark::State& AEtat) {
  Passes(AEtat, [](TEcoleCoursLocal& e) {
    for (int k = 0; k < KCreations; ++k) {
      TypeCours c = e.Modele(k);
      const uint32_t n = e.Ecrivain->DoCreerCours(c);
      for (int r = 0; r < KRelations; ++r) {
        TypeRelationCoursRessource x = e.Relation(n, c, k * KRelations + r);
        e.Ecrivain->DoCreerRelationCoursRessource(x);
      }
    }
  });
  // Counts courses, not relations: one item is a course with its five rooms.
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCreations);
}
BENCHMARK(BM_CoursLocal_CreerAvecRelations)->Unit(benchmark::kMillisecond);

// The baseline: the course, its root written back, and its relations,
// created by the tables.
void BM_CoursLocal_CreationsSimples(benchmark::State& AEtat) {
  Passes(AEtat, [](TEcoleCoursLocal& e) {
    for (int k = 0; k < KCreations; ++k) {
      TypeCours c = e.Modele(k);
      const uint32_t n = e.B->XiCours()->CreerArticle(c);
      // The number is known only once the record is created, so making the course its own root
      // takes a second write.
      c.NumeroCoursPere = n;
      e.B->XiCours()->Modifier(n, c);
      for (int r = 0; r < KRelations; ++r) {
        TypeRelationCoursRessource x = e.Relation(n, c, k * KRelations + r);
        e.B->XiRelationCoursRessource()->CreerArticle(x);
      }
    }
  });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCreations);
}
BENCHMARK(BM_CoursLocal_CreationsSimples)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_cours_local
}  // namespace tessaron

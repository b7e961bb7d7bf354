// The frame's array operations on association tables of 10,000 rows, each
// pass in a transaction rolled back after it: SupprimerTableau of every
// item-level link (100 levels by 100 items) under each policy, and the
// pupil-responsible links' array setter ModifierAccesEspaceParentsTableau
// (100 responsibles by 100 pupils). Beside each, the plain table loop of
// the same rows (Supprimer; Article, the field set and Modifier), the
// baseline of the ratio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/PassesAnnulees.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationItemNiveau.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {
namespace banc_tableaux_liens {
namespace {

// A side of 100 gives 10,000 rows in each link table. Changing it rescales the four benchmarks
// together, since their item counts come from the sizes of the link vectors.
constexpr int KCote = 100;  // rows: KCote * KCote

// The data shared by the four benchmarks: one base, the services declared over it, and the row
// numbers of both link tables. The benchmarks replay these numbers on each pass, so they stay
// usable only while every pass is undone.
struct TLiens {
  TLiens() : Services(&*Base) {
    TBaseXiSco* b = &*Base;
    // The proxies must be declared before the two GetService calls at the end of this constructor.
    CreerServicesDeclares(&Services.Proxies, nullptr, b);
    std::vector<uint32_t> LNiveaux, LItems, LEleves, LResponsables;
    for (int k = 0; k < KCote; ++k) {
      // The names run from N0 to N99, so they are distinct within each of the four tables; the
      // four rows of one k share the same name.
      const UString LNom = u"N" + U(std::to_string(k));
      TypeNiveau v;
      b->XiNiveau()->ValeursParDefaut(v);
      v.Libelle = LNom;
      LNiveaux.push_back(Refs.Creer(b->XiNiveau(), v));
      TypeCompetence c;
      c.IdCompetence = c.Libelle = LNom;
      c.Ordre = k;
      LItems.push_back(Refs.Creer(b->XiCompetence(), c));
      TypeEleve e;
      b->XiEleve()->ValeursParDefaut(e);
      e.Nom = LNom;
      LEleves.push_back(Refs.Creer(b->XiEleve(), e));
      TypeResponsable r;
      b->XiResponsable()->ValeursParDefaut(r);
      r.Nom = LNom;
      LResponsables.push_back(Refs.Creer(b->XiResponsable(), r));
    }
    // Each level is paired with each item once, so no pair is repeated. The numbers are kept level
    // by level: level 2 with item 5, both counted from 0, lands at position 2 * 100 + 5 = 205.
    for (uint32_t v : LNiveaux)
      for (uint32_t i : LItems) {
        TypeRelationItemNiveau r;
        r.NumeroNiveau = v;
        r.NumeroItem = i;
        LiensItems.push_back(b->XiRelationItemNiveau()->CreerArticle(r));
      }
    // Grouped by responsible: the first 100 numbers are the links of the first responsible, one
    // per pupil.
    for (uint32_t r : LResponsables)
      for (uint32_t e : LEleves) {
        TypeRelationEleveResponsable l;
        b->XiRelationEleveResponsable()->ValeursParDefaut(l);
        l.NumeroEleve = e;
        l.NumeroResponsable = r;
        LiensResponsables.push_back(Refs.Creer(b->XiRelationEleveResponsable(), l));
      }
    Items = Services.Proxies.GetService<IServiceRelationItemNiveau>();
    Responsables = Services.Proxies.GetService<IServiceRelationEleveResponsable>();
  }
  // Both interfaces are let go in the body, before any member is destroyed, so Services and Base
  // still exist at that point.
  ~TLiens() {
    Items = nullptr;
    Responsables = nullptr;
  }
  // Services is built on the address of this object's own Base, which a copy would not share.
  TLiens(const TLiens&) = delete;
  TLiens& operator=(const TLiens&) = delete;

  // Base must stay declared before Services, whose initializer dereferences it: members are built
  // in declaration order and destroyed in reverse.
  TBaseScoEssai Base;
  banc::TBaseServicesBanc Services;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationItemNiveau> Items;
  IPtr<IServiceRelationEleveResponsable> Responsables;
  std::vector<uint32_t> LiensItems, LiensResponsables;
};

// Built on the first call and then reused, whichever benchmark runs first. The object is never
// deleted, so ~TLiens does not run for it at exit.
TLiens& Liens() {
  static TLiens* l = new TLiens();
  return *l;
}

// Argument: the policy (OOT_AnnulerSiErreur 0, OOT_ContinuerSiErreur 1).
void BM_LiensItemsNiveaux_SupprimerTableau(benchmark::State& AEtat) {
  // Fetched before the passes, so that filling the tables stays out of the measured work.
  TLiens& l = Liens();
  const TypeOptionOperationTableau LOption =
      AEtat.range(0) ? OOT_ContinuerSiErreur : OOT_AnnulerSiErreur;
  // The rollback brings the deleted rows back under the numbers held in LiensItems; without it the
  // second pass would ask for rows already gone.
  banc::PassesAnnulees(AEtat, &*l.Base, [&] {
    benchmark::DoNotOptimize(l.Items->SupprimerTableau(l.LiensItems, LOption));
  });
  // Items are links, not calls: 20 iterations count 20 * 10,000 = 200,000, which compares directly
  // with the row-by-row loop.
  AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(l.LiensItems.size()));
}
BENCHMARK(BM_LiensItemsNiveaux_SupprimerTableau)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline: the same rows deleted from the table.
void BM_LiensItemsNiveaux_BoucleSupprimer(benchmark::State& AEtat) {
  TLiens& l = Liens();
  TXiRelationItemNiveau* t = l.Base->XiRelationItemNiveau();
  banc::PassesAnnulees(AEtat, &*l.Base, [&] {
    // Same numbers in the same order as the array call, but one table call per row and no service
    // in between.
    for (uint32_t n : l.LiensItems) benchmark::DoNotOptimize(t->Supprimer(n));
  });
  AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(l.LiensItems.size()));
}
BENCHMARK(BM_LiensItemsNiveaux_BoucleSupprimer)->Unit(benchmark::kMillisecond);

// One service call sets the field to true on all 10,000 links. Only the cancelling policy is
// measured here, so the benchmark takes no argument.
void BM_LiensResponsables_SetterTableau(benchmark::State& AEtat) {
  TLiens& l = Liens();
  banc::PassesAnnulees(AEtat, &*l.Base, [&] {
    benchmark::DoNotOptimize(l.Responsables->ModifierAccesEspaceParentsTableau(
        l.LiensResponsables, true, OOT_AnnulerSiErreur));
  });
  AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(l.LiensResponsables.size()));
}
BENCHMARK(BM_LiensResponsables_SetterTableau)->Unit(benchmark::kMillisecond);

// The baseline: each row read, its field set and written back.
void BM_LiensResponsables_BoucleModifier(benchmark::State& AEtat) {
  TLiens& l = Liens();
  TXiRelationEleveResponsable* t = l.Base->XiRelationEleveResponsable();
  banc::PassesAnnulees(AEtat, &*l.Base, [&] {
    for (uint32_t n : l.LiensResponsables) {
      // A copy of the row: setting the field leaves the table untouched until Modifier writes the
      // whole record back.
      TypeRelationEleveResponsable r = t->Article(n);
      r.AccesEspaceParents = true;
      t->Modifier(n, r);
    }
  });
  AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(l.LiensResponsables.size()));
}
BENCHMARK(BM_LiensResponsables_BoucleModifier)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_tableaux_liens
}  // namespace tessaron

// The pupils' exported tables beside the dBASE writer alone in the same run:
// KIV_ELEVE and KIV_RELATIONGROUPEELEVE for 20,000 pupils of 40 classes,
// each in three groups, and as many records of as many fields written
// straight through TExportDBase (counter "articles", records per second;
// the ratio of the filler to the writer is the figure to watch).
#include <benchmark/benchmark.h>

#include <memory>

#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/exchange/FichierDBase.h"
#include "school/exchange/RemplisseursExportPersonnes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"

namespace tessaron {
namespace banc_tables_exportees {
namespace {

// 20,000 pupils over 40 classes make 500 per class; three parts per class make 120 groups and,
// with each pupil in all three, 60,000 group memberships.
constexpr uint32_t KEleves = 20000;
constexpr uint32_t KClasses = 40;
constexpr uint32_t KGroupesParClasse = 3;

// The base, built once for every benchmark of the run.
struct TEcoleBanc {
  // B comes first because C.Base points into it: members are destroyed in reverse order, so the
  // base outlives the context.
  TBaseScoEssai B;
  TReferencesRequisesEssai R;
  TContexteExportTables C;
  TEcoleBanc() {
    C.Base = &*B;
    const double LDebut = B->ParametresAnnee()->GetPremiereDate();
    const double LFin = B->ParametresAnnee()->GetDerniereDate();
    // Thirty past the first date falls within the memberships created below, which run from the
    // first date to the last, provided the year is longer than that.
    C.DateExport = LDebut + 30;
    // Keeps each class's number with those of its parts, so that the pupils can be attached
    // without searching the base.
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> LClasses;
    for (uint32_t k = 0; k < KClasses; ++k) {
      TypeClasse c;
      // The defaults are loaded first and then overwritten field by field; in the other order they
      // would replace the values set here.
      B->XiClasse()->ValeursParDefaut(c);
      c.Nom = U("C" + std::to_string(k));
      // Creation follows the references: the partition needs the class's number, and the part
      // needs both, each number being returned by Creer.
      const uint32_t LClasse = R.Creer(B->XiClasse(), c);
      TypePartition p;
      B->XiPartition()->ValeursParDefaut(p);
      p.Nom = u"P";
      p.NumeroClasse = LClasse;
      const uint32_t LPartition = R.Creer(B->XiPartition(), p);
      std::vector<uint32_t> LParties;
      for (uint32_t g = 0; g < KGroupesParClasse; ++g) {
        TypePartieDeClasse x;
        B->XiPartieDeClasse()->ValeursParDefaut(x);
        x.Nom = U("X" + std::to_string(g));
        x.NumeroClasse = LClasse;
        x.NumeroPartition = LPartition;
        LParties.push_back(R.Creer(B->XiPartieDeClasse(), x));
        TypeGroupe y;
        B->XiGroupe()->ValeursParDefaut(y);
        // Part names repeat from class to class, so the group's name joins both: class C3 and part
        // X1 give C3X1, distinct among the 120 groups.
        y.NomKIV = y.NomMALVERO = c.Nom + x.Nom;
        TypeRelationGroupeComposante z;
        // The relation ties the group to its single component, the part just created. Pupils are
        // attached to the part, and the group is linked to them through this record.
        z.NumeroGroupe = R.Creer(B->XiGroupe(), y);
        z.NumeroComposante = LParties.back();
        z.GenreComposante = TypeGenreRessource::PartieDivision;
        R.Creer(B->XiRelationGroupeComposante(), z);
      }
      LClasses.push_back({LClasse, LParties});
    }
    for (uint32_t e = 0; e < KEleves; ++e) {
      TypeEleve x;
      B->XiEleve()->ValeursParDefaut(x);
      x.Nom = U("Eleve" + std::to_string(e));
      x.Prenom = u"Prénom";
      const uint32_t LEleve = R.Creer(B->XiEleve(), x);
      // Pupils are dealt in turn: pupil 41 goes to class 41 % 40 = 1.
      const auto& [LClasse, LParties] = LClasses[e % KClasses];
      // Adds one membership of the current pupil for the whole year. It runs four times per pupil,
      // for the class and its three parts, hence 80,000 records in all.
      auto Membre = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = LEleve;
        r.DateDebut = LDebut;
        r.DateFin = LFin;
        R.Creer(B->XiRelationRessourceEleve(), r);
      };
      Membre(TypeGenreRessource::Classe, LClasse);
      for (uint32_t p : LParties) Membre(TypeGenreRessource::PartieDivision, p);
    }
  }
};

// Built on the first call and then shared, so the benchmarks must leave its records as they found
// them.
TEcoleBanc& Ecole() {
  static TEcoleBanc LEcole;
  return LEcole;
}

// kIsRate divides the total by the measured time: 10 iterations of 20,000 records in 2 seconds
// show 100,000 per second. The conversion to double comes before the product, which therefore
// cannot overflow an integer.
void Debit(benchmark::State& AEtat, uint32_t AArticles) {
  AEtat.counters["articles"] =
      benchmark::Counter(double(AEtat.iterations()) * AArticles, benchmark::Counter::kIsRate);
}

void Remplir(benchmark::State& AEtat, TRemplisseurTableExportee ARemplir, uint32_t AArticles) {
  // Fetched before the loop, so that building the school stays out of the measured time.
  TEcoleBanc& e = Ecole();
  for (auto _ : AEtat) {
    // A new writer for each iteration: its construction and the call to Terminer are part of the
    // time, as in the benchmark of the writer alone.
    auto d = Nouveau<TExportDBase>(u"KIV_BANC.DBF");
    ARemplir(*d, e.C);
    IPtr<IFluxImportExport> f;
    d->Terminer(f);
    benchmark::DoNotOptimize(f.get());
  }
  Debit(AEtat, AArticles);
}

void BM_ExportEleve20000(benchmark::State& AEtat) {
  Remplir(AEtat, RemplirExportEleve, KEleves);
}
BENCHMARK(BM_ExportEleve20000)->Unit(benchmark::kMillisecond);

void BM_ExportRelationGroupeEleve20000(benchmark::State& AEtat) {
  // The table has one record per pupil and group, 20,000 x 3 = 60,000, and the rate is counted on
  // that.
  Remplir(AEtat, RemplirExportRelationGroupeEleve, KEleves * KGroupesParClasse);
}
BENCHMARK(BM_ExportRelationGroupeEleve20000)->Unit(benchmark::kMillisecond);

// The writer alone: as many records of 70 numeric fields as KIV_ELEVE.
void BM_EcrivainDBaseSeul20000(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    auto d = Nouveau<TExportDBase>(u"KIV_BANC.DBF");
    // The field handles are kept so that values are assigned directly, with no search by name
    // during the loop.
    std::vector<IPtr<IChampExportNum>> LChamps;
    for (int i = 0; i < 70; ++i)
      LChamps.push_back(d->AjouterChampNumerique(U("C" + std::to_string(i)), 10, u"", 0));
    // The fields are all declared before this call, and the records are written between it and
    // Terminer.
    d->Commencer();
    for (uint32_t e = 0; e < KEleves; ++e) {
      d->NouvelArticle();
      // 70 fields for 20,000 records make 1,400,000 assignments per iteration.
      for (auto& c : LChamps) c->AffecterValeur(e);
      d->EcrireArticle();
    }
    IPtr<IFluxImportExport> f;
    d->Terminer(f);
    benchmark::DoNotOptimize(f.get());
  }
  Debit(AEtat, KEleves);
}
BENCHMARK(BM_EcrivainDBaseSeul20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_tables_exportees
}  // namespace tessaron

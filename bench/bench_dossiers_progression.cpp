// A progression folder's elements through their service, each pass in a
// transaction rolled back after it: ModifierOrdre of the last of 1,000
// elements to the head with the others renumbered (the gap closing), and
// AffecterAuCoursEtSemaine of a 50-element folder (25 contents, 25
// homework) into a course's week, its entry made and each copy made by the
// content, homework and workbook services. Beside each, one scan of the
// same rows (the folder's elements and their ranks; the elements and the
// records they copy), the baseline of the ratio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/PassesAnnulees.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/grading/RequetesCahierDeTexte.h"

namespace tessaron {
namespace banc_dossiers_progression {
namespace {

// Two pairs of benchmarks run on one shared progression with a large and a small folder; in each
// pair a service operation stands beside a plain scan of the same folder. TProgression creates the
// rows through Refs and keeps the element numbers in rank order for the service calls. The
// operations go through PassesAnnulees, whose rollback gives the next pass, and the scans, the
// folders as they were built. Within a pair both report the same item count, so their rates can be
// divided directly.
constexpr int KGrandDossier = 1000, KPetitDossier = 50;

struct TProgression {
  // Later steps need the numbers made by earlier ones: Dossier reads Progression and Placer reads
  // Professeur, so both records are created before the folders are filled.
  TProgression() : Services(&*Base) {
    TBaseXiSco* b = &*Base;
    CreerServicesDeclares(&Services.Proxies, nullptr, b);
    TypeProfesseur x;
    b->XiProfesseur()->ValeursParDefaut(x);
    x.Nom = u"DURAND";
    Professeur = Refs.Creer(b->XiProfesseur(), x);
    TypeCours k;
    b->XiCours()->ValeursParDefaut(k);
    Cours = Refs.Creer(b->XiCours(), k);
    TypeProgression g;
    b->XiProgression()->ValeursParDefaut(g);
    g.Titre = u"Maths 6e";
    Progression = Refs.Creer(b->XiProgression(), g);
    Grand = Dossier(u"Chapitre", 1);
    Petit = Dossier(u"Fractions", 2);
    // Ranks run from 1 to 1000 without gaps and the vector follows them: ElementsGrand[k] has rank
    // k + 1, so back() is the last element. The loop's k hides the course record of the same name.
    for (int k = 0; k < KGrandDossier; ++k)
      ElementsGrand.push_back(Placer(Grand, tGECDT_ContenuDeCours, Contenu(), k + 1));
    for (int k = 0; k < KPetitDossier; ++k) {
      // Even k makes a content and odd k a homework, so k = 0 to 49 gives 25 of each, alternating
      // by rank. One flag chooses both the kind and the record, which keeps them in agreement, and
      // the branch not taken creates nothing.
      const bool LContenu = k % 2 == 0;
      ElementsPetit.push_back(Placer(Petit, LContenu ? tGECDT_ContenuDeCours : tGECDT_TravailAFaire,
                                     LContenu ? Contenu() : Travail(), k + 1));
    }
    Elements = Services.Proxies.GetService<IServiceRelationDossierProgressionElement>();
  }
  ~TProgression() { Elements = nullptr; }
  // Services is built on this object's own Base, so a member-wise copy could stay tied to the
  // original's base.
  TProgression(const TProgression&) = delete;
  TProgression& operator=(const TProgression&) = delete;

  // Progression must already hold its record number, or the folder would be linked to 0.
  uint32_t Dossier(const char16_t* ATitre, int32_t AOrdre) {
    TypeDossierProgression d;
    Base->XiDossierProgression()->ValeursParDefaut(d);
    d.NumeroProgression = Progression;
    d.Titre = ATitre;
    d.Ordre = AOrdre;
    return Refs.Creer(Base->XiDossierProgression(), d);
  }
  // Each call creates a new record, so no two elements of a folder share one.
  uint32_t Contenu() {
    TypeContenuDeCours c;
    c.Titre = u"Titre";
    c.Libelle = u"texte";
    return Refs.Creer(Base->XiContenuDeCours(), c);
  }
  uint32_t Travail() {
    TypeTravailAFaire t;
    t.Libelle = u"exercice";
    return Refs.Creer(Base->XiTravailAFaire(), t);
  }
  // Links a record to a folder at a given rank. AElement is a number in the contents or the
  // homework table according to AGenre; the caller must keep the two in agreement, since the
  // element scan picks its table by the kind.
  uint32_t Placer(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement,
                  int32_t AOrdre) {
    TypeRelationDossierProgressionElement e;
    e.GenreElementCDT = AGenre;
    e.NumeroElementCDT = AElement;
    e.NumeroDossierProgression = ADossier;
    e.Ordre = AOrdre;
    e.NumeroProfesseur = Professeur;
    return Refs.Creer(Base->XiRelationDossierProgressionElement(), e);
  }

  // Base is declared first because Services is constructed from it; it is therefore also destroyed
  // last.
  TBaseScoEssai Base;
  banc::TBaseServicesBanc Services;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationDossierProgressionElement> Elements;
  uint32_t Professeur = 0, Cours = 0, Progression = 0, Grand = 0, Petit = 0;
  std::vector<uint32_t> ElementsGrand, ElementsPetit;
};

// Built on the first call, ahead of the timed loops, and never deleted, so no teardown runs at
// exit.
TProgression& Progression() {
  static TProgression* p = new TProgression();
  return *p;
}

void BM_DossierProgression_ModifierOrdreContinu(benchmark::State& AEtat) {
  TProgression& p = Progression();
  // The last element goes from rank 1000 to rank 1, which shifts the others from 1..999 to
  // 2..1000. Without the rollback, later passes would move an element already at the head.
  banc::PassesAnnulees(AEtat, &*p.Base,
                       [&] { p.Elements->ModifierOrdre(p.ElementsGrand.back(), 1, true); });
  AEtat.SetItemsProcessed(AEtat.iterations() * KGrandDossier);
}
BENCHMARK(BM_DossierProgression_ModifierOrdreContinu)->Unit(benchmark::kMillisecond);

// The baseline: the folder's elements listed and each rank read.
void BM_DossierProgression_ParcoursRangs(benchmark::State& AEtat) {
  TProgression& p = Progression();
  TXiRelationDossierProgressionElement* t = p.Base->XiRelationDossierProgressionElement();
  for (auto _ : AEtat) {
    int64_t LSomme = 0;
    // The listing is made again in each pass, so it is timed along with the reads. Ranks 1 to 1000
    // add up to 500,500.
    for (uint32_t n : t->ListerRelationsDuDossier(p.Grand)) LSomme += t->Article(n).Ordre;
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KGrandDossier);
}
BENCHMARK(BM_DossierProgression_ParcoursRangs)->Unit(benchmark::kMillisecond);

void BM_DossierProgression_AffecterAuCoursEtSemaine(benchmark::State& AEtat) {
  TProgression& p = Progression();
  // Without the rollback each pass would leave its copies behind, and the next would start from a
  // week already filled.
  banc::PassesAnnulees(AEtat, &*p.Base, [&] {
    p.Elements->AffecterAuCoursEtSemaine(p.Professeur, p.Cours, 9, TDateTime(45000.0),
                                         tOTC_DossierSousDossierTitre, p.ElementsPetit);
  });
  // An item is one source element; the entry made for the week is not counted.
  AEtat.SetItemsProcessed(AEtat.iterations() * KPetitDossier);
}
BENCHMARK(BM_DossierProgression_AffecterAuCoursEtSemaine)->Unit(benchmark::kMillisecond);

// The baseline: the folder's elements listed, each one's content or
// homework read.
void BM_DossierProgression_ParcoursElements(benchmark::State& AEtat) {
  TProgression& p = Progression();
  TBaseXiSco* b = &*p.Base;
  TXiRelationDossierProgressionElement* t = b->XiRelationDossierProgressionElement();
  for (auto _ : AEtat) {
    size_t LTaille = 0;
    for (uint32_t n : t->ListerRelationsDuDossier(p.Petit)) {
      const TypeRelationDossierProgressionElement& e = t->Article(n);
      // The kind decides which table the number belongs to. Adding one string length per record is
      // enough to make the read count: 25 titles of 5 characters and 25 texts of 8 give 325.
      LTaille += e.GenreElementCDT == tGECDT_ContenuDeCours
                     ? b->XiContenuDeCours()->Article(e.NumeroElementCDT).Titre.size()
                     : b->XiTravailAFaire()->Article(e.NumeroElementCDT).Libelle.size();
    }
    benchmark::DoNotOptimize(LTaille);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KPetitDossier);
}
BENCHMARK(BM_DossierProgression_ParcoursElements)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_dossiers_progression
}  // namespace tessaron

// A progression folder's homework laid out through
// IServiceTravailAFaire.AffecterAuCoursEtDomaine on every placed course of
// the generated school over weeks 1 to 55 (an entry made and the due date
// looked up each week the course runs), then laid out again in place of
// the first copies; beside it a plain double loop over the same courses
// and weeks that finds each entry (the baseline of the ratio).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {
namespace banc_travail_a_faire {
namespace {

struct TEcoleTravaux {
  TEcoleTravaux() {
    TSetupBaseXi::SetListeProxies(&*Ecole.Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Ecole.Base);
    Travaux = Proxies.GetService<IServiceTravailAFaire>();
    TypeDomaine LSemaines;
    LSemaines.AjouterIntervalle(1, 55);
    for (uint32_t c : Ecole.Cours) {
      const TypeEtatCours e = Ecole.Base->XiCours()->Article(c).Etat;
      if (e == TypeEtatCours::EnEchec || e == TypeEtatCours::APoser) continue;
      Donnes.Cours.push_back(c);
      Donnes.Domaines.push_back(LSemaines);
    }
    Source = TravailDeDossier();
  }
  ~TEcoleTravaux() {
    Travaux = nullptr;
    TSetupBaseXi::SetListeProxies(&*Ecole.Base, nullptr);
    Proxies.Vider();
  }
  TEcoleTravaux(const TEcoleTravaux&) = delete;
  TEcoleTravaux& operator=(const TEcoleTravaux&) = delete;

  uint32_t TravailDeDossier() {
    TBaseXiSco* B = &*Ecole.Base;
    TypeProgression p;
    B->XiProgression()->ValeursParDefaut(p);
    p.Titre = u"Progression";
    p.NumeroMatiere = Ecole.Matieres[0];
    p.NumeroNiveau = Ecole.Niveaux[0];
    TypeDossierProgression d;
    B->XiDossierProgression()->ValeursParDefaut(d);
    d.NumeroProgression = B->XiProgression()->CreerArticle(p);
    d.Titre = u"Chapitre";
    d.Ordre = 1;
    uint32_t t = 0;
    // The folder's element names its teacher; the layout looks for the
    // next lesson through any teacher (0).
    Travaux->CreerDeDossierProgression(B->XiDossierProgression()->CreerArticle(d),
                                       Ecole.Ressources[TypeGenreRessource::Professeur].front(),
                                       G2_AFaire, u"Exercices", t);
    return t;
  }
  // The entries found, week by week, as the layout looks them up.
  uint64_t ParcourirSemaines() {
    TBaseXiSco* B = &*Ecole.Base;
    uint64_t n = 0;
    for (size_t i = 0; i < Donnes.Cours.size(); ++i) {
      const uint32_t c = Donnes.Cours[i];
      const TypeDomaine& LCours = B->XiCours()->Article(c).DomaineCours;
      for (int32_t w = 1; w <= 55; ++w)
        if (Donnes.Domaines[i].Contient(w) && LCours.Contient(w))
          n += 1 + B->XiCahierDeTexte()->ChercherCahierDeTexte(c, w);
    }
    return n;
  }

  banc::TEcoleGenereeSco Ecole;
  TListeProxiesServicesInvocables Proxies;
  IPtr<IServiceTravailAFaire> Travaux;
  TypeCoursDomaine Donnes;
  uint32_t Source = 0;
};

// Argument 0: the plain loop; 1: the layout; 2: the layout given again.
void BM_TravailDonneAuxCours(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto e = std::make_unique<TEcoleTravaux>();
    if (AEtat.range(0) == 2) e->Travaux->AffecterAuCoursEtDomaine(0, e->Source, e->Donnes);
    const int32_t LAvant = e->Ecole.Base->XiTravailAFaire()->NbArticles();
    AEtat.ResumeTiming();
    if (AEtat.range(0) == 0)
      benchmark::DoNotOptimize(e->ParcourirSemaines());
    else
      e->Travaux->AffecterAuCoursEtDomaine(0, e->Source, e->Donnes);
    AEtat.PauseTiming();
    AEtat.counters["cours"] = double(e->Donnes.Cours.size());
    AEtat.counters["copies"] = double(e->Ecole.Base->XiTravailAFaire()->NbArticles() - LAvant);
    if (AEtat.range(0) == 1 && e->Ecole.Base->XiTravailAFaire()->NbArticles() <= LAvant)
      AEtat.SkipWithError("no copy made");
    if (AEtat.range(0) == 2 && e->Ecole.Base->XiTravailAFaire()->NbArticles() != LAvant)
      AEtat.SkipWithError("copies added, not replaced");
    e.reset();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_TravailDonneAuxCours)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_travail_a_faire
}  // namespace tessaron

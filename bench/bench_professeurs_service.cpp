// The teachers' service in process: 500 creations through
// IServiceProfesseur.Creer (a constraints record, three logins of texts
// drawn until free, the default levels, the look-up of a historical
// namesake among 2,000 historical teachers, each in a level of its own)
// beside the same rows written by hand (the constraints record, the three
// logins, the teacher, in one level each). Items per second; the table
// writes are the baseline of the ratio (service / table writes).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "database/PorteeTransaction.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/people/tests/ArticlesProfesseursEssai.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_professeurs_service {
namespace {

constexpr int KProfesseurs = 500;
constexpr int KHistoriques = 2000;

struct TBancProfesseurs {
  TBancProfesseurs() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    essai_professeur::PreparerDefautsProfesseur(&*Base);
    for (int k = 0; k < KHistoriques; ++k) {
      TypeProfesseurHistorique h;
      Base->XiProfesseurHistorique()->ValeursParDefaut(h);
      h.Nom = u"ANCIEN" + U(std::to_string(k));
      h.Prenom = u"Jules";
      Base->XiProfesseurHistorique()->CreerArticle(h);
    }
    Profs = Proxies.GetService<IServiceProfesseur>();
  }
  ~TBancProfesseurs() {
    Profs = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  TBancProfesseurs(const TBancProfesseurs&) = delete;
  TBancProfesseurs& operator=(const TBancProfesseurs&) = delete;

  static UString Nom(int k) { return u"PROF" + U(std::to_string(k)); }
  uint32_t Login(TypeGenreAuthentifiant AGenre, int k) {
    TypeAuthentifiant a;
    Base->XiAuthentifiant()->InitialiserArticle(&a);
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = GConnex_PersonnelProfs;
    a.Login.SetEnClair(Nom(k) + U(std::to_string(int(AGenre))));
    return Base->XiAuthentifiant()->CreerArticle(a);
  }
  uint32_t CreerParLesTables(int k) {
    TPorteeTransaction LPortee(&*Base, 0, TypeRepliTransaction::Tables);
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = Nom(k);
    p.Prenom = u"Paul";
    TypeContraintesProfesseur c;
    Base->XiContraintesProfesseur()->ValeursParDefaut(c);
    p.NumeroContraintes = Base->XiContraintesProfesseur()->CreerArticle(c);
    p.NumeroAuthentifiant = Login(GAut_Nebrix, k);
    p.NumeroAuthentifiantENT = Login(GAut_ENT, k);
    p.NumeroAuthentifiantTulvanex = Login(GAut_Tulvanex, k);
    const uint32_t n = Base->XiProfesseur()->CreerArticle(p);
    LPortee.Valider();
    return n;
  }
  uint32_t CreerParLeService(int k) {
    uint32_t n = 0;
    Profs->Creer(Nom(k), u"Paul", n);
    return n;
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  IPtr<IServiceProfesseur> Profs;
};

// Argument 1: through the service; 0: the table writes.
void BM_ProfesseursCreer500(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto b = std::make_unique<TBancProfesseurs>();
    AEtat.ResumeTiming();
    for (int k = 0; k < KProfesseurs; ++k)
      benchmark::DoNotOptimize(AEtat.range(0) ? b->CreerParLeService(k) : b->CreerParLesTables(k));
    AEtat.PauseTiming();
    b.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KProfesseurs);
}
BENCHMARK(BM_ProfesseursCreer500)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_professeurs_service
}  // namespace tessaron

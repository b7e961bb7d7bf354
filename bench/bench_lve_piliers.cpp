// A subject becoming a modern language (AjouterLVESurChangementStickerLVE,
// old mark off, new mark on) over 40 classes of 30 pupils, each class graded
// in the subject and linked to the language pillar at one level: every pupil
// gets his language pillar's record, each pupil's language services read
// once per call. Beside it, one scan of the same rows: each class's pupils
// over the year, their language services and the look-up of the record the
// operation makes. Each pass runs in a transaction rolled back after it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/PassesAnnulees.h"
#include "database/BaseXi.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/queries/grading/RequetesCompetence.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/relations/tests/DoublesCompetencesEssai.h"
#include "school/relations/tests/SocleEssai.h"

namespace tessaron {
namespace banc_lve_piliers {

constexpr int KClasses = 40, KElevesParClasse = 30;

class TEcoleLangues {
 public:
  TEcoleLangues() : Services(&*Base) {
    TBaseXiSco* b = &*Base;
    CreerServicesDeclares(&Services.Proxies, nullptr, b);
    essai_competences::InscrireDoubles(&Services.Proxies, b);
    Palier = essai_socle::Palier(b, Refs, 1);
    Pilier = essai_socle::Pilier(b, Refs, 1, u"LVE-A2");
    TypeMatiere m;
    b->XiMatiere()->ValeursParDefaut(m);
    m.Code = m.Libelle = u"ANG";
    m.EstLVE = true;
    Matiere = Refs.Creer(b->XiMatiere(), m);
    for (int k = 0; k < KClasses; ++k) {
      const UString LNom = u"C" + U(std::to_string(k));
      const uint32_t c = essai_socle::Classe(b, Refs, LNom);
      Classes.push_back(c);
      for (int i = 0; i < KElevesParClasse; ++i)
        essai_socle::Inscrire(b, Refs, c,
                              essai_socle::Eleve(b, Refs, LNom + u"-" + U(std::to_string(i))));
      TypeService s;
      b->XiService()->ValeursParDefaut(s);
      s.GenreService = GS_Matiere;
      s.NumeroMatiere = Matiere;
      s.NumeroClasse = c;
      Refs.Completer(b->XiService(), &s);
      Refs.Creer(b->XiService(), s);
      TypeRelationClassePilierDeCompetence r;
      r.NumeroClasse = c;
      r.NumeroPilierDeCompetence = Pilier;
      r.NumeroPalier = Palier;
      Refs.Creer(b->XiRelationClassePilierDeCompetence(), r);
    }
    Service = Services.Proxies.GetService<IServiceRelationElevePilierDeCompetence>();
  }
  ~TEcoleLangues() { Service = nullptr; }

  TBaseScoEssai Base;
  banc::TBaseServicesBanc Services;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationElevePilierDeCompetence> Service;
  uint32_t Palier = 0, Pilier = 0, Matiere = 0;
  std::vector<uint32_t> Classes;
};

TEcoleLangues& Ecole() {
  static TEcoleLangues* e = new TEcoleLangues();
  return *e;
}

void BM_MatiereDevenueLangue(benchmark::State& AEtat) {
  TEcoleLangues& e = Ecole();
  banc::PassesAnnulees(AEtat, &*e.Base, [&] {
    e.Service->AjouterLVESurChangementStickerLVE(e.Matiere, false, true);
  });
  // The rows a pass makes, counted in one more pass rolled back.
  IPtr<ITransactionBase> t = e.Base->DebuterTransaction(0);
  e.Service->AjouterLVESurChangementStickerLVE(e.Matiere, false, true);
  AEtat.counters["lignes"] = double(e.Base->XiRelationElevePilierDeCompetence()->NbArticles());
  t->Rollback();
}
BENCHMARK(BM_MatiereDevenueLangue)->Unit(benchmark::kMillisecond);

// The baseline: the pupils of each class over the year, each one's language
// services and the look-up of his record, as the operation reads them.
void BM_ParcoursElevesEtServicesDeLangue(benchmark::State& AEtat) {
  TEcoleLangues& e = Ecole();
  TBaseXiSco* b = &*e.Base;
  for (auto _ : AEtat) {
    size_t LTrouvees = 0;
    for (uint32_t k : e.Classes) {
      std::vector<uint32_t> LEleves;
      b->RequetesEleve()->ElevesDeClasse(k, false, b->ParametresAnnee()->GetPremiereDate(),
                                         b->ParametresAnnee()->GetDerniereDate(), LEleves);
      for (uint32_t x : LEleves)
        for (uint32_t s :
             b->RequetesCompetenceEleve()->ListerServicesDuPilierPourEleve(e.Pilier, x))
          LTrouvees +=
              b->XiRelationElevePilierDeCompetence()->ChercherRelation(x, e.Pilier, e.Palier, s);
    }
    benchmark::DoNotOptimize(LTrouvees);
  }
}
BENCHMARK(BM_ParcoursElevesEtServicesDeLangue)->Unit(benchmark::kMillisecond);

}  // namespace banc_lve_piliers
}  // namespace tessaron

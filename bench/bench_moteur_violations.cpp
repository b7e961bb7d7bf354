// bench_moteur's violation tables: the checksum of both tables after a
// rebuild from the placed courses of the generated school.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "bench/BancMoteurViolations.h"
#include "school/base/BaseXiSco.h"
#include "school/model/timetable/TableSco_RelationViolationCours.h"
#include "school/model/timetable/TableSco_Violation.h"
#include "school/model/timetable/Type_IdentiteViolation.h"

namespace tessaron::banc::bench_moteur {

namespace {

void AjouterQuantite(TSomme& ASomme, const TypeQuantiteViolation& AQuantite) {
  for (size_t i = 0; i < TypeQuantiteViolation::KTaille; i += 4)
    ASomme.Ajouter(uint32_t(AQuantite.LireEntier(i)));
}

void AjouterIdentite(TSomme& ASomme, const TypeImageIdentiteViolation& AImage) {
  for (uint8_t o : AImage) ASomme.Ajouter(o);
}

}  // namespace

// Every field of both tables, numbers aside: the violations in the order
// of their identities, the relations in the order (identity of their
// violation, course, slave accomplice), so that two rebuilds that number
// their records differently sum alike.
uint64_t SommeTablesViolations(TBaseXiSco& ABase) {
  TXiViolation& tv = *ABase.XiViolation();
  TXiRelationViolationCours& tr = *ABase.XiRelationViolationCours();
  std::vector<std::pair<TypeImageIdentiteViolation, uint32_t>> violations;
  for (uint32_t n : tv.GetNumerosArticles())
    violations.emplace_back(ImageIdentiteViolation(tv.Article(n).FIdentite), n);
  std::sort(violations.begin(), violations.end());
  TSomme somme;
  somme.Ajouter(violations.size());
  for (const auto& [image, n] : violations) {
    const TypeViolation& v = tv.Article(n);
    AjouterIdentite(somme, image);
    somme.Ajouter(v.FDomaineViole.Valeur());
    for (size_t w = 0; w < v.FQuantiteHebdo.size(); ++w) {
      AjouterQuantite(somme, v.FQuantiteHebdo[w]);
      somme.Ajouter(uint32_t(v.FNbComplicesHebdo[w]));
    }
    somme.Ajouter(v.FDebutDP);
    somme.Ajouter(v.FDureeDP);
  }
  using TCle = std::tuple<TypeImageIdentiteViolation, uint32_t, uint32_t, uint32_t>;
  std::vector<TCle> relations;
  for (uint32_t n : tr.GetNumerosArticles()) {
    const TypeRelationViolationCours& r = tr.Article(n);
    const TypeViolation* v = tv.TrouverArticle(r.FNumeroViolation);
    relations.emplace_back(v ? ImageIdentiteViolation(v->FIdentite) : TypeImageIdentiteViolation{},
                           r.FNumeroCours, r.FContribution.FNumeroCompliceEsclave, n);
  }
  std::sort(relations.begin(), relations.end());
  somme.Ajouter(relations.size());
  for (const TCle& k : relations) {
    const TypeRelationViolationCours& r = tr.Article(std::get<3>(k));
    AjouterIdentite(somme, std::get<0>(k));
    somme.Ajouter(r.FNumeroCours);
    somme.Ajouter(r.FNumeroCoursPere);
    somme.Ajouter(r.FDomaineVioleSiCoursAbsent.Valeur());
    somme.Ajouter(r.FContribution.FNumeroCompliceEsclave);
    somme.Ajouter(r.FContribution.FNumeroPereDeCompliceEsclave);
    somme.Ajouter(r.FContribution.FDomaineContribue.Valeur());
    AjouterQuantite(somme, r.FContribution.FQuantiteContribuee);
  }
  return somme.Valeur;
}

uint64_t SommeReconstructionViolations() {
  TEcoleGenereeMoteur& e = Ecole();
  TGestionViolationsBanc g(&*e.Base);
  g.Gestion->ReconstruireXis();
  return SommeTablesViolations(*e.Base);
}

std::map<std::string, uint64_t (*)()> CasTablesViolations() {
  return {{"violations_tables", &SommeReconstructionViolations}};
}

}  // namespace tessaron::banc::bench_moteur

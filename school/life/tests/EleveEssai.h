// The test kit of the school-life services: the structure services' small
// school (every declared service on the base's list, doubles for the rest),
// the third level of the common base that a new pupil's exam record takes,
// and pupils made through the service.
#pragma once

#include <cstdint>

#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_vie_scolaire {

using essai_structure::TEcoleEssai;

class TVieScolaireEssai : public TEcoleEssai {
 public:
  TVieScolaireEssai() {
    TypePalier p;
    Base->XiPalier()->ValeursParDefaut(p);
    p.Code = u"P3";
    Palier3 = Base->XiPalier()->CreerArticle(p);
  }
  IPtr<IServiceEleve> Eleves() { return Service<IServiceEleve>(); }
  uint32_t Creer(const UString& ANom, const UString& APrenom = u"Jean", TDateTime ADate = 40000) {
    uint32_t n = 0;
    Eleves()->Creer(ANom, APrenom, ADate, n);
    return n;
  }
  const TypeEleve& Eleve(uint32_t n) { return Base->XiEleve()->Article(n); }

  uint32_t Palier3 = 0;
};

}  // namespace essai_vie_scolaire
}  // namespace tessaron

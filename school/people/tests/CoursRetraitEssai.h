// The course service the course layer asks for when a resource leaves a
// course: the course-resource relation row goes, nothing else.
#pragma once

#include <cstdint>
#include <span>

#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron::essai_people {

class TCoursRetraitEssai : public essai_structure::TDouble, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursRetraitEssai, TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet&, uint32_t ARelation,
                                             const TypeDomaineHebdomadaire&,
                                             const TypeGenreRessource&, std::span<const uint32_t>,
                                             const TypeOptionsModifRessource&) override {
    B->XiRelationCoursRessource()->Supprimer(ARelation);
    return {};
  }
};

}  // namespace tessaron::essai_people

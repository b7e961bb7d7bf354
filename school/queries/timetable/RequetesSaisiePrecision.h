// The query object over the course entry precisions: the group numbers of a
// relation, and the precisions of a course's relations on some weeks.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TRequetesSaisiePrecision : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesSaisiePrecision, TRequetesXi)
  TRequetesSaisiePrecision(TXiSaisiePrecision* ASaisiesPrecision,
                           TXiRelationCoursRessource* ARelations);

  // The distinct group numbers of the relation's precisions, increasing.
  std::vector<int32_t> ListerIndicesGroupes(uint32_t ANumeroRelationCoursRessource);
  // The precisions of every relation of the course on ADomaine, each once,
  // by increasing article number.
  std::vector<uint32_t> ListerPrecisionsDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine);

 protected:
  ~TRequetesSaisiePrecision() override = default;

 private:
  TXiSaisiePrecision* FSaisiesPrecision;
  TXiRelationCoursRessource* FRelations;
};

}  // namespace tessaron

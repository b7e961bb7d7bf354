// A school base for the verifiers' tests whose daily grid is whole, as every
// real base's is: the time labels (start and end of each place of the day
// and of the end of the day) and one sequence record per sequence of the day.
#pragma once

#include "school/base/tests/BaseScoEssai.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"

namespace tessaron {

inline void CompleterGrilleEssai(TBaseXiSco* ABase) {
  const uint32_t LPlaces = ABase->ParametresGrille()->GetPlacesParJour();
  for (uint32_t p = 0; p <= LPlaces; ++p)
    for (TypePositionPlage g : {H_Debut, H_Fin}) {
      TypeLibelleHoraire l;
      l.PlaceDansJour = p;
      l.PositionPlage = g;
      ABase->XiLibelleHoraire()->CreerArticle(l);
    }
  for (uint32_t s = 0; s < ABase->ParametresGrille()->GetSequencesParJour(); ++s) {
    TypeSequenceHoraire r;
    r.Sequence = s;
    ABase->XiSequenceHoraire()->CreerArticle(r);
  }
}

class TBaseGrilleEssai : public TBaseScoEssai {
 public:
  TBaseGrilleEssai() { CompleterGrilleEssai(&**this); }
};

}  // namespace tessaron

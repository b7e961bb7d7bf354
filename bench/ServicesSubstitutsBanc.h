// The course facade of bench_moteur's permutation and substitute cases: the
// engine tests' one (each depose, place and copy the least table change it
// stands for), whose substitutes also answer the lunch fill from the
// occupation cache (the substitute set asks it).
#pragma once

#include <cstdint>

#include "school/base/BaseXiSco.h"
#include "school/courses/tests/PermutationsEssai.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"

namespace tessaron::banc::bench_moteur {

class TServicesSubstitutsBanc : public essai::TServicesPermutationEssai {
 public:
  TS_CLASSE(TServicesSubstitutsBanc, essai::TServicesPermutationEssai)
  TServicesSubstitutsBanc(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : essai::TServicesPermutationEssai(AListe, ABase), FBaseRemplissage(ABase) {}
  TypeTableauRemplissage GetRemplissageServices(const TypeDomaine& ADomaine,
                                                uint32_t AIgnorantCours) override {
    TypeTableauRemplissage r{};
    FBaseRemplissage->RequetesCacheOccupation()->EffectifsDemiPension(ADomaine, AIgnorantCours, r);
    return r;
  }

 private:
  TBaseXiSco* FBaseRemplissage;
};

}  // namespace tessaron::banc::bench_moteur

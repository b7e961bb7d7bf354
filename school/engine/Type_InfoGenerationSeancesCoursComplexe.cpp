/*
 * Fills, resets and marks valid the parameter block FVal that the accessors read; the constructor
 * leaves FValide at its default of false, so a new or cleared block counts as not valid until
 * Valider runs.
 */
#include "school/engine/Type_InfoGenerationSeancesCoursComplexe.h"

#include <utility>

namespace tessaron {

TInfoGenerationSeances::TInfoGenerationSeances(uint32_t ANoCoursRacine, const TypeDomaine& ADomaine,
                                               TypeModeRepartitionCours AMode,
                                               TInfoPartitionDynArray ATabPartitionsACreer,
                                               TInfoPartieDynArray ATabPartiesACreer,
                                               TRessElevesDynArray ATabRessEleves,
                                               TPrecisionProfDynArray APrecisionsProf,
                                               TPrecisionGroupeDynArray APrecisionsGroupe) {
  FVal.FNoCoursRacine = ANoCoursRacine;
  FVal.FDomaine = ADomaine;
  FVal.FMode = AMode;
  FVal.FTabPartitionsACreer = std::move(ATabPartitionsACreer);
  FVal.FTabPartiesACreer = std::move(ATabPartiesACreer);
  FVal.FTabRessEleves = std::move(ATabRessEleves);
  FVal.FPrecisionsProf = std::move(APrecisionsProf);
  FVal.FPrecisionsGroupe = std::move(APrecisionsGroupe);
}

void TInfoGenerationSeances::Clear() {
  // Assigning a fresh struct brings back every default initialiser at once, so a field added later
  // with a default is reset too.
  FVal = TypeRawInfoGenerationSeances();
}

void TInfoGenerationSeances::Valider(int32_t) {
  FVal.FValide = true;
}

}  // namespace tessaron

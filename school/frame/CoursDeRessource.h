// The course side of a resource's deletion, shared by the services that
// delete classes, subjects, groups and the resources of the course layer.
// The deletion analysis (school/base/AnalyseSuppressionRessources.h) lists
// the courses going with the resource; SupprimerCoursListes deletes them.
// The courses the resource stays in are the course layer's: it registers at
// start-up how a resource leaves them (DefinirRetraitRessourceDesCours),
// which RetirerRessourceDesCours calls. Main thread only, inside the
// caller's transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "school/base/AnalyseSuppressionRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/core/ServiceSco_CoursTypes.h"
#include "school/model/settings/DateEffet.h"

namespace tessaron {

// The normal courses deleted through the course service (its refusals
// ignored: the analysis chose them), the historical ones emptied over every
// week, the substitutes given no week, locked ones too; a course gone
// already is skipped. Raises what those services raise.
void SupprimerCoursListes(TBaseXiSco* ABase, const TypeDateEffet& ADate,
                          const TypeOptionsSuppressionCours& AOptions,
                          std::span<const uint32_t> ANormaux,
                          std::span<const uint32_t> AHistoriques,
                          std::span<const uint32_t> ASubstituts);
// The three lists of the analysis' deleted courses, without date of effect.
void SupprimerCoursDeLAnalyse(TBaseXiSco* ABase, const TypeResultatAnalyseSuppression& AAnalyse,
                              const TypeOptionsSuppressionCours& AOptions);

// How a resource leaves every course before its deletion: the listed
// courses deleted as above, then the resource taken out of the others.
// AParVieScolaire: the deletion is asked by the school-life side (no lists).
struct TRetraitRessource {
  TypeGenreRessource Genre = TypeGenreRessource::Groupe;
  uint32_t Ressource = 0;
  bool ParVieScolaire = false;
  std::span<const uint32_t> Normaux;
  std::span<const uint32_t> Historiques;
  std::span<const uint32_t> Substituts;
};
using TRetraitRessourceDesCours =
    std::function<void(TBaseXiSco* ABase, const TRetraitRessource& ARetrait)>;
// Set at start-up by the course layer; nil clears it.
void DefinirRetraitRessourceDesCours(TRetraitRessourceDesCours ARetrait);
// The registered routine; without one, the listed courses deleted and a
// resource still in a course refused ("Service non recensé", naming the
// course service).
void RetirerRessourceDesCours(TBaseXiSco* ABase, const TRetraitRessource& ARetrait);

}  // namespace tessaron

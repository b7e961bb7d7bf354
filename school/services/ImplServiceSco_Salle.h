// The two resource-deletion analyses a room's deletion chooses between by
// the server's option (NouvelleSuppressionRessource), behind a seam: the
// deletion calls them through AnalysesSuppressionSalle(), the real ones
// unless a TSubstitutionAnalysesSuppressionSalle holds others, so that a
// test sees the arguments each receives and chooses what it answers. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "school/administration/DonneesBloquantesSuppression.h"
#include "school/base/AnalyseSuppressionRessources.h"

namespace tessaron::service_salle {

struct TAnalysesSuppressionSalle {
  // As suppression_ressources::AnalyserSuppressionSalles.
  std::function<void(TBaseXiSco& ABase, std::span<const uint32_t> ASalles,
                     suppression_ressources::TypesDonneesBloquantesSR ADonneesIgnorees,
                     suppression_ressources::TypesDonneesBloquantesSR ADonneesProtegees,
                     TypeEnsembleStatut AForcerSuppressionCoursDeStatut, bool AAnalyseComplete,
                     TCardinalDynArray& ASupprimables,
                     suppression_ressources::TypeListesDonneesBloquantesSR& AListes,
                     TCardinalDynArray& AInterdites)>
      Nouvelle;
  // As AnalyserSuppressionSalles (the classic analysis).
  std::function<void(TBaseXiSco& ABase, std::span<const uint32_t> ASalles,
                     TypeResultatAnalyseSuppression& AResultat,
                     const TypeReglagesAnalyseSuppression& AReglages)>
      Classique;
};

// The analyses a room's deletion runs.
const TAnalysesSuppressionSalle& AnalysesSuppressionSalle();

// AAnalyses in the place of the running ones for the object's life.
class TSubstitutionAnalysesSuppressionSalle {
 public:
  explicit TSubstitutionAnalysesSuppressionSalle(TAnalysesSuppressionSalle AAnalyses);
  ~TSubstitutionAnalysesSuppressionSalle();
  TSubstitutionAnalysesSuppressionSalle(const TSubstitutionAnalysesSuppressionSalle&) = delete;
  TSubstitutionAnalysesSuppressionSalle& operator=(const TSubstitutionAnalysesSuppressionSalle&) =
      delete;

 private:
  TAnalysesSuppressionSalle FAnalyses;
  const TAnalysesSuppressionSalle* FPrecedentes;
};

}  // namespace tessaron::service_salle

// The blocking data of resource deletions: before teachers, groups,
// classes, class parts, partitions, subjects or rooms are deleted, which of
// them may go given the kinds of dependent data the caller protects, and
// one sorted list per kind of what hangs on them. Only reads the base.
//
// Every entry point clears its outputs first. ASupprimables comes back
// sorted ascending; each of the eighteen lists ascending without
// duplicates. A not complete analysis stops a resource's examination at its
// first protected find (its lists are then partial); a complete one fills
// every list. A row that points to an absent row blocks nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "foundation/noyau/Listes.h"
#include "school/model/core/Type_ForcagesSuppression.h"

namespace tessaron {

class TBaseXiSco;

namespace suppression_ressources {

enum TypeDonneeBloquanteSR : uint8_t {
  DBSR_Notes,
  DBSR_Evaluations,
  DBSR_Appreciations,
  DBSR_AppreciationsAutresRangs,
  DBSR_AppreciationsAnnuelles,
  DBSR_Historiques,
  DBSR_EvaluationsHistoriques,
  DBSR_Exercices,
  DBSR_PartitionSystem,
  DBSR_Eleves,
  DBSR_CoursNormalModifie,
  DBSR_CoursNormalSupprime,
  DBSR_CoursRemplacementModifie,
  DBSR_CoursRemplacementSupprime,
  DBSR_CoursHistoriqueModifie,
  DBSR_CoursHistoriqueSupprime,
  DBSR_ConseilModifie,
  DBSR_ConseilSupprime
};
inline constexpr int KNombreDonneesBloquantesSR = 18;

// A set of kinds: bit N for kind N.
using TypesDonneesBloquantesSR = uint32_t;
constexpr TypesDonneesBloquantesSR BitSR(TypeDonneeBloquanteSR AGenre) {
  return uint32_t(1) << AGenre;
}
// The kinds AMin to AMax.
constexpr TypesDonneesBloquantesSR BitsSR(int AMin, int AMax) {
  return uint32_t((uint64_t(1) << (AMax + 1)) - (uint64_t(1) << AMin));
}
inline constexpr TypesDonneesBloquantesSR KTousSR = BitsSR(0, KNombreDonneesBloquantesSR - 1);

// The protected kinds of a deletion service: kinds 0 to 8 less those that
// AForcees lets go.
TypesDonneesBloquantesSR DonneesProtegeesSR(TypesForcageDonneesBloquantesSR AForcees);

using TypeListesDonneesBloquantesSR = std::array<TCardinalDynArray, KNombreDonneesBloquantesSR>;

void AnalyserSuppressionProfesseurs(TBaseXiSco& ABase, std::span<const uint32_t> AProfesseurs,
                                    TypesDonneesBloquantesSR ADonneesIgnorees,
                                    TypesDonneesBloquantesSR ADonneesProtegees,
                                    TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                    bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                    TypeListesDonneesBloquantesSR& AListes,
                                    TCardinalDynArray& AInterdites,
                                    TCardinalDynArray& ACoursCoEnseignementPerdu);
void AnalyserSuppressionGroupes(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                                TypesDonneesBloquantesSR ADonneesIgnorees,
                                TypesDonneesBloquantesSR ADonneesProtegees,
                                TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                TypeListesDonneesBloquantesSR& AListes,
                                TCardinalDynArray& AInterdites);
// The courses are not examined: kinds 10 to 15 are ignored.
void AnalyserSuppressionGroupesHorsCours(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                                         TypesDonneesBloquantesSR ADonneesIgnorees,
                                         TypesDonneesBloquantesSR ADonneesProtegees,
                                         bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                         TypeListesDonneesBloquantesSR& AListes,
                                         TCardinalDynArray& AInterdites);
void AnalyserSuppressionClasses(TBaseXiSco& ABase, std::span<const uint32_t> AClasses,
                                TypesDonneesBloquantesSR ADonneesIgnorees,
                                TypesDonneesBloquantesSR ADonneesProtegees,
                                TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                TypeListesDonneesBloquantesSR& AListes,
                                TCardinalDynArray& AInterdites);
void AnalyserSuppressionPartiesDeClasse(TBaseXiSco& ABase, std::span<const uint32_t> AParties,
                                        TypesDonneesBloquantesSR ADonneesIgnorees,
                                        TypesDonneesBloquantesSR ADonneesProtegees,
                                        TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                        bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                        TypeListesDonneesBloquantesSR& AListes,
                                        TCardinalDynArray& AInterdites);
void AnalyserSuppressionPartitions(TBaseXiSco& ABase, std::span<const uint32_t> APartitions,
                                   TypesDonneesBloquantesSR ADonneesIgnorees,
                                   TypesDonneesBloquantesSR ADonneesProtegees,
                                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                   bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                   TypeListesDonneesBloquantesSR& AListes,
                                   TCardinalDynArray& AInterdites);
void AnalyserSuppressionMatieres(TBaseXiSco& ABase, std::span<const uint32_t> AMatieres,
                                 TypesDonneesBloquantesSR ADonneesIgnorees,
                                 TypesDonneesBloquantesSR ADonneesProtegees,
                                 TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                 bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                 TypeListesDonneesBloquantesSR& AListes,
                                 TCardinalDynArray& AInterdites);
void AnalyserSuppressionSalles(TBaseXiSco& ABase, std::span<const uint32_t> ASalles,
                               TypesDonneesBloquantesSR ADonneesIgnorees,
                               TypesDonneesBloquantesSR ADonneesProtegees,
                               TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                               bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                               TypeListesDonneesBloquantesSR& AListes,
                               TCardinalDynArray& AInterdites);

// Not complete, every kind not protected ignored; the deletable ones only.
void GroupesSupprimables(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                         TypesDonneesBloquantesSR ADonneesProtegees,
                         TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                         TCardinalDynArray& ASupprimables);
void PartiesDeClasseSupprimables(TBaseXiSco& ABase, std::span<const uint32_t> AParties,
                                 TypesDonneesBloquantesSR ADonneesProtegees,
                                 TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                 TCardinalDynArray& ASupprimables);
void PartitionsSupprimables(TBaseXiSco& ABase, std::span<const uint32_t> APartitions,
                            TypesDonneesBloquantesSR ADonneesProtegees,
                            TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                            TCardinalDynArray& ASupprimables);

}  // namespace suppression_ressources
}  // namespace tessaron

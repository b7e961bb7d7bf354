// How a motive of absence came to be: created by a user (0), or one of the
// fifteen predefined motives. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationMotifAbsenceRessource : uint8_t {
  OCMAR_Utilisateur,
  OCMAR_Pre_Maladie,
  OCMAR_Pre_GardeEnfant,
  OCMAR_Pre_EvenementFamilial,
  OCMAR_Pre_ConvenancePersonnel,
  OCMAR_Pre_Examens,
  OCMAR_Pre_Autres,
  OCMAR_Pre_FormationEtConcours,
  OCMAR_Pre_Syndicat,
  OCMAR_Pre_FunctionsElectives,
  OCMAR_Pre_ReunionsInternes,
  OCMAR_Pre_SortiePedagogique,
  OCMAR_Pre_ActiviteSportive,
  OCMAR_Pre_ActiviteCulturelle,
  OCMAR_Pre_Metierama,
  OCMAR_Pre_Stage
};
TS_DECRIRE_ENUM(TypeOrigineCreationMotifAbsenceRessource, OCMAR_Utilisateur, OCMAR_Pre_Maladie,
                OCMAR_Pre_GardeEnfant, OCMAR_Pre_EvenementFamilial, OCMAR_Pre_ConvenancePersonnel,
                OCMAR_Pre_Examens, OCMAR_Pre_Autres, OCMAR_Pre_FormationEtConcours,
                OCMAR_Pre_Syndicat, OCMAR_Pre_FunctionsElectives, OCMAR_Pre_ReunionsInternes,
                OCMAR_Pre_SortiePedagogique, OCMAR_Pre_ActiviteSportive,
                OCMAR_Pre_ActiviteCulturelle, OCMAR_Pre_Metierama, OCMAR_Pre_Stage)
inline constexpr int KNombreOriginesMotifAbsence = 16;

// What an absence of a motive means for a resource kind.
enum TypeStatutMotif : uint8_t { SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve };
TS_DECRIRE_ENUM(TypeStatutMotif, SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve)

enum TypeStatutDEP : uint8_t {
  depAucun,
  depFormationContinue,
  depSystemeEducatif,
  depRaisonIndividuelle
};
TS_DECRIRE_ENUM(TypeStatutDEP, depAucun, depFormationContinue, depSystemeEducatif,
                depRaisonIndividuelle)

}  // namespace tessaron

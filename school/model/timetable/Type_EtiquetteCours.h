// How a course label came to be: created by a user (0), or the predefined
// label it is. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// The enumerators take the implicit values 0 to 17, so the position of each line is its stored
// value. Inserting one before OCEC_Pre_Reporte (14), for example, would make existing records
// holding 14 read as the new label.
enum TypeOrigineCreationEtiquetteCours : uint8_t {
  OCEC_Utilisateur,
  OCEC_Pre_AbsProfMotifAdmn,
  OCEC_Pre_AbsProfMotifPerso,
  OCEC_Pre_AbsProfMotifAcc,
  OCEC_Pre_AbsenceClasse,
  OCEC_Pre_AnnuleParConseil,
  OCEC_Pre_Annule,
  OCEC_Pre_Deplace,
  OCEC_Pre_Exceptionnel,
  OCEC_Pre_Maintenu,
  OCEC_Pre_Modifie,
  OCEC_Pre_Permanence,
  OCEC_Pre_Remplacement,
  OCEC_Pre_ATraiter,
  OCEC_Pre_Reporte,
  OCEC_Pre_Report,
  OCEC_Pre_ReservationSalle,
  OCEC_Pre_ChangementSalle
};
// A new enumerator has to be added here as well, and the upper bound 17 of the set type below must
// follow the last ordinal.
TS_DECRIRE_ENUM(TypeOrigineCreationEtiquetteCours, OCEC_Utilisateur, OCEC_Pre_AbsProfMotifAdmn,
                OCEC_Pre_AbsProfMotifPerso, OCEC_Pre_AbsProfMotifAcc, OCEC_Pre_AbsenceClasse,
                OCEC_Pre_AnnuleParConseil, OCEC_Pre_Annule, OCEC_Pre_Deplace, OCEC_Pre_Exceptionnel,
                OCEC_Pre_Maintenu, OCEC_Pre_Modifie, OCEC_Pre_Permanence, OCEC_Pre_Remplacement,
                OCEC_Pre_ATraiter, OCEC_Pre_Reporte, OCEC_Pre_Report, OCEC_Pre_ReservationSalle,
                OCEC_Pre_ChangementSalle)
using TypeOriginesCreationEtiquetteCours = TEnsemble<TypeOrigineCreationEtiquetteCours, 0, 17>;

}  // namespace tessaron

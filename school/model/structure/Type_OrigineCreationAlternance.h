// How an alternation came to be: created by a user (0), one of the
// predefined alternations (the empty one, every week, fortnightly, the
// trimesters and semesters), or an explicit weekly alternation, of which any
// number may exist. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationAlternance : uint8_t {
  OCA_Utilisateur,
  OCA_Vide,
  OCA_Pre_H,
  OCA_Pre_Q,
  OCA_Pre_Q1,
  OCA_Pre_Q2,
  OCA_PreSiTrim_T1,
  OCA_PreSiTrim_T2,
  OCA_PreSiTrim_T3,
  OCA_PreSiTrim_T12,
  OCA_PreSiTrim_T13,
  OCA_PreSiTrim_T23,
  OCA_PreSiSem_S1,
  OCA_PreSiSem_S2,
  OCA_Expl_Hebdo
};
TS_DECRIRE_ENUM(TypeOrigineCreationAlternance, OCA_Utilisateur, OCA_Vide, OCA_Pre_H, OCA_Pre_Q,
                OCA_Pre_Q1, OCA_Pre_Q2, OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3,
                OCA_PreSiTrim_T12, OCA_PreSiTrim_T13, OCA_PreSiTrim_T23, OCA_PreSiSem_S1,
                OCA_PreSiSem_S2, OCA_Expl_Hebdo)

inline constexpr size_t KNbOriginesCreationAlternance = 15;

}  // namespace tessaron

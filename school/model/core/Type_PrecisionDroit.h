// Rights precisions: the kind of right (weekly room reservation, course
// deletion), who holds it (a user group, a user, a teacher rights profile or
// a teacher) and what it bears on (a course or a room), each holder and
// target named by its kind and its article number in that kind's table.
// Stored as their ordinals.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenrePrecisionDroit : uint8_t { GPD_ReservationSalleHebdo, GPD_SuppressionCours };
TS_DECRIRE_ENUM(TypeGenrePrecisionDroit, GPD_ReservationSalleHebdo, GPD_SuppressionCours)

enum TypeGenrePrecisionDroitPour : uint8_t {
  GPDP_GroupeUtilisateur,
  GPDP_Utilisateur,
  GPDP_ProfilProfesseur,
  GPDP_Professeur
};
TS_DECRIRE_ENUM(TypeGenrePrecisionDroitPour, GPDP_GroupeUtilisateur, GPDP_Utilisateur,
                GPDP_ProfilProfesseur, GPDP_Professeur)

enum TypeGenrePrecisionDroitSur : uint8_t { GPDS_Cours, GPDS_Salle };
TS_DECRIRE_ENUM(TypeGenrePrecisionDroitSur, GPDS_Cours, GPDS_Salle)

struct TypePrecisionDroitPour {
  TypeGenrePrecisionDroitPour Genre = GPDP_GroupeUtilisateur;
  uint32_t NumeroPour = 0;
};
TS_DECRIRE_RECORD(TypePrecisionDroitPour, (Genre, NumeroPour))

struct TypePrecisionDroitSur {
  TypeGenrePrecisionDroitSur Genre = GPDS_Cours;
  uint32_t NumeroSur = 0;
};
TS_DECRIRE_RECORD(TypePrecisionDroitSur, (Genre, NumeroSur))

}  // namespace tessaron

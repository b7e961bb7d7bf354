/*
 * Flips one state in the set, then adjusts the states tied to it: adding the planned or validated
 * state brings in the effective one, and removing the effective one takes the validated one away.
 * An add or a removal already satisfied returns the set as it came, without applying these rules.
 */
#include "school/life/EtatsAbsenceRepas.h"

namespace tessaron {

TypeSetEtatAbsenceRepas EtatAbsenceRepasApresAction(TypeSetEtatAbsenceRepas C,
                                                    TypeEtatAbsenceRepas E,
                                                    TypeGenreActionEtatAbsenceRepas A,
                                                    bool APrevisionModifiable,
                                                    bool ATjsPermettreEnleverEtatPrevu) {
  if (A > tGEAR_Ajoute) return C;
  const bool LBascule = A == tGEAR_Change;
  if (!LBascule && C.Contient(E) == (A == tGEAR_Ajoute)) return C;
  TypeSetEtatAbsenceRepas M = C;
  if (M.Contient(E))
    M.Exclure(E);
  else
    M.Inclure(E);
  switch (E) {
    case EAR_Prevue:
      if (M.Contient(EAR_Prevue))
        M.Inclure(EAR_Effective);
      else if (!LBascule || !M.Contient(EAR_Validee))
        M.Exclure(EAR_Effective);
      break;
    case EAR_Effective:
      if (!M.Contient(EAR_Effective)) M.Exclure(EAR_Validee);
      break;
    case EAR_Validee:
      if (M.Contient(EAR_Validee)) {
        M.Inclure(EAR_Effective);
        if (APrevisionModifiable) M.Inclure(EAR_Prevue);
      } else {
        M.Exclure(EAR_Effective);
        if (APrevisionModifiable && (LBascule || ATjsPermettreEnleverEtatPrevu))
          M.Exclure(EAR_Prevue);
      }
      break;
  }
  return M;
}

}  // namespace tessaron

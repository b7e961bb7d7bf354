// The course enumerations' routines and the place-and-length record.
#include "school/model/core/Type_Cours.h"

namespace tessaron {

// Stateless helpers over the course values: a test on the state, a fixed mapping from generation
// mode to distribution mode, and the building and ranking of the place-and-length record. The
// ranking reads the same four fields as the header's equality.
bool EtatEstImpose(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose;
}

TypeModeRepartition ModeRepartitionDeModeCours(TypeModeRepartitionCours AMode) {
  switch (AMode) {
    case rModeRepartitionQuelconque:
      return TypeModeRepartition::Personnalise;
    case rModeRepartitionStd:
      return TypeModeRepartition::Simple;
    case rModeRepartitionQuinzaines:
      return TypeModeRepartition::SimpleQ;
    case rModeRepartitionAlternance:
      return TypeModeRepartition::Alterne;
    case rModeRepartitionAlternanceQuinzaines:
      return TypeModeRepartition::AlterneQ;
    case rModeRepartitionStdPermutable:
      return TypeModeRepartition::SimplePermutable;
    case rModeRepartitionQuinzainesClasses:
      return TypeModeRepartition::QuinzainesClasses;
  }
  // Only a value outside the seven enumerators gets here, such as ordinal 7.
  return TypeModeRepartition::Aucun;
}

bool operator<(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B) {
  if (A.Place != B.Place) return A.Place < B.Place;
  // At equal places the period outweighs the length, so a long course in a lower period sorts
  // before a short one in a higher period.
  if (A.Periode != B.Periode) return A.Periode < B.Periode;
  if (A.Duree != B.Duree) return A.Duree < B.Duree;
  return TypeDomaine::Comparer(A.Domaine, B.Domaine) < 0;
}

TypePlaceEtDuree PlaceEtDuree(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                              const TypeDomaine& ADomaine) {
  TypePlaceEtDuree r;
  r.Place = APlace;
  r.Duree = ADuree;
  r.Periode = APeriode;
  r.Domaine = ADomaine;
  return r;
}

}  // namespace tessaron

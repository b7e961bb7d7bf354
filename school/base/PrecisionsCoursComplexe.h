// Precisions of complex courses: the kinds that describe a distribution of
// a course into groups (generated parts, operations on exclusive resources,
// the flags of an analysis) and their trace texts.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "school/model/Type_Cours.h"

namespace tessaron {

// A failure of the precisions of a complex course (damaged stored
// precisions included).
class ExceptionPrecisions : public Exception {
 public:
  using Exception::Exception;
};

// A class part to generate. MatiereLiee is a subject (0: none) or a halving
// code: -1 first half, -2 second half, -3 girls, -4 boys.
struct TypePartieGeneree {
  UString PrefixePartie;
  uint32_t ClasseMere = 0;
  uint32_t Partition = 0;  // 0: the partition to generate
  int64_t MatiereLiee = 0;
  uint32_t NumeroCree = 0;  // 0 until created
};

enum TypeOperationPrecisionExclusive : uint8_t {
  pSupprimer, pAjouterExclusive, pAjouterSansRendreCoherent, pOldPrecSaufSalle
};

// The findings of an analysis of a distribution, one bit each (0 to 7).
enum TypeRepartissabilite : uint8_t {
  rRessourceSansProf,
  rRessourcePlusieursProfs,
  rClasseDedoubleePlusDeDeuxFois,
  rDedoublementsDifferentsDansMemeGroupe,
  rRessourceMalDivisee,
  rRessourceSurDomainePartiel,
  rIncompatibiliteGAEV,
  rNonInitialise
};
using TypeRepartissabilites = uint8_t;
constexpr TypeRepartissabilites BitRepartissabilite(TypeRepartissabilite A) {
  return static_cast<TypeRepartissabilites>(1u << A);
}
constexpr bool ContientRepartissabilite(TypeRepartissabilites AEnsemble, TypeRepartissabilite A) {
  return (AEnsemble & BitRepartissabilite(A)) != 0;
}

// Trace texts: the mode's name ("bug?" out of range); the names of the
// flags present that have one, each followed by a blank but the last.
UString StrModeRepartition(TypeModeRepartitionCours AMode);
UString StrRepartissabilites(TypeRepartissabilites ARep);

// The load of stored precisions with its fallback. ACharger reads the stored
// precisions; only the failures of damaged precisions (ExceptionPrecisions,
// a missing article) make ADefauts replace the load, and, when the course
// had stored precisions, ATracer gets a line naming the course and the
// cause. Without stored precisions the defaults are applied silently. Any
// other exception reaches the caller, so that nothing stored is replaced
// by defaults nobody asked for. True when the defaults were applied.
bool ChargerOuDefauts(uint32_t ACours, bool AAvaitPrecisions, const std::function<void()>& ACharger,
                      const std::function<void()>& ADefauts, const std::function<void(const UString&)>& ATracer);

}  // namespace tessaron

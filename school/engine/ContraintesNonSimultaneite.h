// A resource is in one course at a time. TContrainteNonSimultaneiteRessource
// (over the cousins of a class, a class part, or a teacher or room of one
// occurrence) forbids the starts from which the evaluated course would
// overlap a cousin, that cousin in the way; a permutable cousin only marks
// its range. TContrainteNonSimultaneiteGroupeDeSalles (a room of several
// interchangeable occurrences) counts the occurrences still free per place
// and week and forbids the starts where too few remain; for a father course,
// or when a room is being replaced, the count is checked at the end against
// what each start needs. Occupations are never relaxed; the room group's
// occupation peaks (DiagPicOccupation) may be, as potential violations.
//
// Caller's thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "school/engine/ContraintesCours.h"
#include "school/engine/Genants.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TContrainteNonSimultaneiteRessource : public TContrainteIndirecteCours {
 public:
  TContrainteNonSimultaneiteRessource(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                      TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                      TContrainte* AContrainteMere = nullptr)
      : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // The inherited test; a class or a class part, or a teacher or a room of
  // one occurrence.
  bool Applicable(const TypeDomaine& ADomaine) override;
  // The starts that would overlap the cousin, forbidden with the cousin's
  // father in the way (a locked cousin: DiagOccupeVerrouilleDure).
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteNonSimultaneiteGroupeDeSalles : public TContrainteIndirecteCours {
 public:
  TContrainteNonSimultaneiteGroupeDeSalles(
      TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
      TypeDiagnostic ADiagnosticPourViolation = DiagPicOccupation,
      TContrainte* AContrainteMere = nullptr);

  // The inherited test and a room of several occurrences.
  bool Applicable(const TypeDomaine& ADomaine) override;
  // The free occurrences loaded: all of them for a father or a replaced
  // room, else those beyond what the course needs less one; a room with
  // fewer occurrences than needed forbids every place.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // One occurrence less at each place the cousin covers; a start whose
  // count falls to zero is forbidden (not for a father or a replaced room).
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // For a father or a replaced room: each start where some covered place
  // has fewer free occurrences than needed, forbidden (occupied, or locked
  // when a locked cousin fills it) and again as an occupation peak.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // Per place, the weeks filled by placed cousins and by locked ones;
  // between Initialiser and Finaliser.
  const std::vector<TypeDomaine>& OuGroupeSalleOccupe() const { return FOuGroupeSalleOccupe; }
  const std::vector<TypeDomaine>& OuGroupeSalleOccupeVerrouille() const {
    return FOuGroupeSalleOccupeVerrouille;
  }

 private:
  std::vector<TypeDomaine> FOuGroupeSalleOccupe;
  std::vector<TypeDomaine> FOuGroupeSalleOccupeVerrouille;
  // The cousins per place and week; kept from one application to the next.
  std::unique_ptr<TGenantsParPlace> FGenants;
  // A father or a replaced room: no forbid before Finaliser.
  bool FVerificationFinale = false;
};

}  // namespace tessaron

// The school's preferences when a teacher is sought to replace an absent
// colleague, for each candidate teacher evaluated: the replacement should
// fall on the teacher's priority places (TContraintePrioriteRemplacementProf,
// resource level), in a gap of the teacher's day
// (TContrainteRemplacementDansTrou, over the cousins) and on a day or
// half-day when the teacher is already there
// (TContrainteRemplacementOuDejaPresent, over the cousins, from the half-day
// occupation of ContraintesDemiJournees.h).
//
// Each acts only for a teacher and only through the replacement diagnostics
// that the constraint set switches on for replacements. Caller's thread
// only; the gap tables are two flat blocks kept from one evaluation to the
// next.
#pragma once

#include <cstdint>
#include <vector>

#include "school/engine/ContraintesCours.h"
#include "school/engine/ContraintesDemiJournees.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TContraintePrioriteRemplacementProf : public TContrainteCours {
 public:
  TContraintePrioriteRemplacementProf(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                      TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                      TContrainte* AContrainteMere = nullptr)
      : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // For a teacher, each active priority diagnostic forbids the starts that
  // cover a place outside the teacher's places of that priority.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  std::vector<TypeDomaine> FSemaines;  // per place of the week; reused
};

class TContrainteRemplacementDansTrou : public TContrainteIndirecteCours {
 public:
  TContrainteRemplacementDansTrou(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                  TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                  TContrainte* AContrainteMere = nullptr)
      : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // The inherited test, for a teacher.
  bool Applicable(const TypeDomaine& ADomaine) override;
  // Both tables at 0 (none) for every place and week.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The cousin bounds the gaps of its day: before it, the next cousin's
  // start; after it, the previous cousin's end.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // A place outside a gap, or in one longer than the replacement plus one
  // sequence, is forbidden (or loses 1 when the diagnostic is off).
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // In-day place of the next cousin's start after a course started at
  // APlace, and of the end of the previous cousin before it; 0: none.
  // Between Appliquer and Finaliser.
  uint32_t PremierePlaceCousinSuivant(uint32_t APlace, int32_t ASemaine) const {
    return FPremierePlaceCousinSuivant[Case(APlace, ASemaine)];
  }
  uint32_t PlaceApresCousinPrecedent(uint32_t APlace, int32_t ASemaine) const {
    return FPlaceApresCousinPrecedent[Case(APlace, ASemaine)];
  }

 private:
  static constexpr size_t KSemaines = 56;  // week w at index w
  static size_t Case(uint32_t APlace, int32_t ASemaine) {
    return size_t(APlace) * KSemaines + size_t(ASemaine);
  }

  std::vector<uint32_t> FPremierePlaceCousinSuivant;
  std::vector<uint32_t> FPlaceApresCousinPrecedent;
};

class TContrainteRemplacementOuDejaPresent : public TContrainteRepartitionDemiJournees {
 public:
  using TContrainteRepartitionDemiJournees::TContrainteRepartitionDemiJournees;

  // The inherited test, for a teacher.
  bool Applicable(const TypeDomaine& ADomaine) override;
  // Per day, the weeks the teacher is not there forbid the day, and those
  // it is not there in the morning (afternoon) forbid the starts that
  // cover the morning and the lunch break (the lunch break and the
  // afternoon).
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

}  // namespace tessaron

// The constraints that open every evaluation of a course and act on the
// course itself, whatever resource is evaluated.
//
// Initialisation level: TContrainteInitialisationInfosDJ resets the half-day
// limits of the context (the morning runs to the end of the lunch break, the
// afternoon starts at its beginning); TContrainteInitialisationInfosDP fills
// the lunch information of each evaluated day and week: the active services
// not full once the course's classes are added, and the priority ones (the
// smallest fill rate, ties kept, at most 100).
//
// Course level: TContraintePeriodesClotureesCours (closed periods of the
// course's calendar, a father's week-choice inconsistency),
// TContrainteJoursFeries (weeks without a working day, each public holiday
// from its first place to the end of its last day) and
// TContrainteIndisponibilitesEtVoeuxCours (the course's week choice, its
// wishes and unavailabilities, the pull towards the other occurrences of the
// same course).
//
// Caller's thread only; each constraint works inside its set.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "school/engine/ContraintesCours.h"

namespace tessaron {

// Fill of each lunch service 0..3, week 1..52 (index week - 1), working day
// 0..6.
using TypeTableauRemplissageDP = std::array<std::array<std::array<int32_t, 7>, 52>, 4>;

// A * B / C rounded to the nearest integer (halves away from zero) through a
// 64-bit product; C must not be 0.
int32_t MulDiv(int32_t A, int32_t B, int32_t C);

class TContrainteInitialisationInfosDJ : public TContrainteCours {
 public:
  TContrainteInitialisationInfosDJ(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                   TContrainte* AContrainteMere = nullptr)
      : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteInitialisationInfosDP : public TContrainteCours {
 public:
  // No diagnostic for violation, no mother.
  TContrainteInitialisationInfosDP(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics)
      : TContrainteCours(ABase, ADiagnostics, DiagAucun, nullptr) {}

  // The inherited test and the lunch break switched on.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  const TypeTableauRemplissageDP& RemplissageDP() const { return FRemplissageDP; }

 protected:
  // The fill of the lunch services over ADomaine without the course: the
  // substitute service's for a substitute context, else the lunch
  // occupation cache's.
  virtual void LireRemplissage(const TypeDomaine& ADomaine, uint32_t ACours,
                               TypeTableauRemplissageDP& ARemplissage);

 private:
  // The number of the course's classes added to each service.
  int32_t NombreClasses(const TypeDomaine& ADomaine);

  TypeTableauRemplissageDP FRemplissageDP{};
  std::vector<uint32_t> FClasses;  // reused
};

class TContraintePeriodesClotureesCours : public TContrainteCours {
 public:
  TContraintePeriodesClotureesCours(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                    TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                    TContrainte* AContrainteMere = nullptr)
      : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteJoursFeries : public TContrainteCours {
 public:
  TContrainteJoursFeries(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                         TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                         TContrainte* AContrainteMere = nullptr)
      : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteIndisponibilitesEtVoeuxCours : public TContrainteCours {
 public:
  TContrainteIndisponibilitesEtVoeuxCours(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                          TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                          TContrainte* AContrainteMere = nullptr)
      : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // The inherited test, unless the course is a son of an unplaced father.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  TypeDomaine FDomaine;
  TValeursPlaces* FValeursPlaces = nullptr;  // not owned; during Appliquer
};

}  // namespace tessaron

// Constraints that shape where a course of a class goes rather than whether
// it may go there at all.
//
// TContrainteRecreation: a course marked as taking a between-class break may
// not straddle an active break of the school (the place before the break and
// the one after it). TContrainteRepartitionSemaine: a course is drawn to the
// weeks in which its classes are least loaded. TContrainteRegroupementCours-
// DePartie: a course of a class part is drawn to the places where the other,
// independent parts of the class have courses. These three act per resource.
// TContrainteRepartitionQuinzaineMemeMatiere (over the cousins): a
// fortnightly course goes to the fortnight less loaded with its subjects.
//
// Caller's thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "school/engine/ContraintesCours.h"
#include "school/engine/TableauDomaine.h"

namespace tessaron {

// Whether the course is a father: what the break and part-grouping
// constraints take for a heterogeneous father outside a course constraint
// set (inside one, the set answers through its father-course optimiser).
bool EstCoursPereSansOptimiseur(const TBaseXiSco& ABase, uint32_t ANumeroCours);

class TContrainteRecreation : public TContrainteCours {
 public:
  TContrainteRecreation(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                        TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                        TContrainte* AContrainteMere = nullptr)
      : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // The inherited test, a course with a between-class break, a class or a
  // class part evaluated, and an active break.
  bool Applicable(const TypeDomaine& ADomaine) override;
  // One intermediate-value set of the pool, leased for the call.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  TValeursIntermediaires* FValeursIntermediaires = nullptr;  // during Appliquer
  TypeDomaine FDomaine;
  std::vector<uint32_t> FPauses;  // in-day places of the active breaks; reused
};

class TContrainteRepartitionSemaine : public TContrainteCours {
 public:
  TContrainteRepartitionSemaine(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                TContrainte* AContrainteMere = nullptr)
      : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // The inherited test, in a best-place evaluation.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // Per week 1..52, how much lighter the classes are than in their heaviest
  // week; as the last Appliquer left it.
  int32_t SommeDeltaDureesPlacees(int32_t ASemaine) const {
    return FSommeDeltaDureesPlacees[ASemaine];
  }

 private:
  TTableauParSemaine<int32_t> FSommeDeltaDureesPlacees{};
  TypeDomaine FDomaine;
};

class TContrainteRegroupementCoursDePartie : public TContrainteCours {
 public:
  TContrainteRegroupementCoursDePartie(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                       TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                       TContrainte* AContrainteMere = nullptr)
      : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // The inherited test, a class part evaluated for its best place over the
  // whole grid.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteRepartitionQuinzaineMemeMatiere : public TContrainteIndirecteCours {
 public:
  TContrainteRepartitionQuinzaineMemeMatiere(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                             TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                             TContrainte* AContrainteMere = nullptr)
      : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // The inherited test, the calculator's fortnight distribution on, no
  // permutation, a course that is not every week, a class or a class part
  // evaluated.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Counts the cousin's duration in its weeks, once per subject it teaches
  // the resource among the subjects evaluated.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Forbids the heavier fortnight unless the course is on it.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // Between Initialiser and Finaliser.
  const TFixedArrayOfTypeValeur& NbCoursQMemeSemaine() const { return FNbCoursQMemeSemaine; }

 private:
  TFixedArrayOfTypeValeur FNbCoursQMemeSemaine;
  std::vector<uint32_t> FMatieres;  // reused
};

}  // namespace tessaron

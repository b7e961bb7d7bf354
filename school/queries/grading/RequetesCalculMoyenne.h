// The averaging query: the average of an array of grades with coefficients,
// scales, optional and bonus grades, extra weights on the best and the worst
// grade, rounding and the cap at the reference scale; the mean deviations
// above and below an average. Every step goes through the grade arithmetic
// (school/model/grading/ArithmetiqueNotes.h).
//
// The query keeps one work array, reused from call to call: an average
// allocates only when that array first grows past its largest size.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Ressources.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TableauDeNotes.h"

namespace tessaron {

class TParametresNotation;

TS_RESOURCESTRING(RS_TropDeNotesDansLeTableau,
                  u"Le tableau de notes ne peut pas contenir plus de %d notes");

class TRequetesCPCalculMoyenne : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesCPCalculMoyenne, TRequetesXi)

  // The scale averages are brought to.
  virtual uint16_t BaremeReference() = 0;

  // Adds a grade at the end of ATableau, growing it by 5 when full. A code
  // is stored with coefficient 0. ERangeError for a 65,536th grade (the
  // counters are 16-bit), the array unchanged.
  void AjouterNote(uint16_t ANote, uint16_t ACoefficient, TypeTableauDeNotes& ATableau,
                   bool ARamenerSur20, uint16_t ABareme, bool ASiSuperieureA10,
                   bool AFacultatifBonus, bool AFacultatifNote);
  // The average word: KNoteSansValeur for no grade or a zero sum of
  // coefficients; a code for codes only.
  uint16_t CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool AAvecCoefficients,
                           note::TypeArrondi AArrondi, uint16_t ACoefficientNoteBasse,
                           uint16_t ACoefficientNoteHaute);
  // The mean deviations of the grades above and below AMoyenne; both 0 when
  // the average is a code or the array has no ordinary grade.
  void CalculerEcarts(const TypeTableauDeNotes& ATableau, uint16_t& AEcartSup,
                      note::TypeArrondi AArrondi, uint16_t AMoyenne, uint16_t& AEcartInf);

  // One grade of a work array; its coefficient is wide enough for the
  // extra weight of the best or the worst grade.
  struct TNoteTravail {
    uint16_t Note;
    uint16_t Bareme;
    uint32_t Coefficient;
    bool Bonus;
    bool Facultative;
    bool SiSuperieureA10;
    bool RamenerSur20;
  };
  struct TTableauTravail {
    std::vector<TNoteTravail> Notes;
    uint16_t NombreNotes = 0;
    uint16_t NombreNotesFacultativesNotes = 0;
    uint16_t NombreNotesSurBaremeAutreQue20 = 0;
  };

 protected:
  ~TRequetesCPCalculMoyenne() override = default;

 private:
  // The cases of the average with coefficients and two grades or more.
  uint16_t MoyenneAvecCoefficients(const TypeTableauDeNotes& ATableau, bool ARapport,
                                   uint16_t ABareme, uint16_t ACoefficientNoteBasse,
                                   uint16_t ACoefficientNoteHaute);
  // Appends to the work array the grades of ASource selected by the flags
  // (every grade with ATout); ASiSuperieureA10 applies the above-half rule.
  void CopierNotes(const TypeTableauDeNotes& ASource, bool ASiSuperieureA10, bool ABonus,
                   bool AFacultatives, bool AOrdinaires, bool ATout, uint16_t ABareme);
  void AjouterNoteTravail(const TNoteTravail& ANote, uint16_t ABareme);
  uint32_t MoyenneTravail(bool ARapport, uint16_t ABareme) const;
  void AppliquerCoefficientsNotesExtremes(uint16_t ACoefficientNoteBasse,
                                          uint16_t ACoefficientNoteHaute);

  TTableauTravail FTravail;
};

// The averaging query of a base: the reference scale is the grading
// parameters' scale of grading services.
class TRequetesCalculMoyenne : public TRequetesCPCalculMoyenne {
 public:
  TS_CLASSE(TRequetesCalculMoyenne, TRequetesCPCalculMoyenne)
  explicit TRequetesCalculMoyenne(TParametresNotation* AParametres) : FParametres(AParametres) {}

  uint16_t BaremeReference() override;

 protected:
  ~TRequetesCalculMoyenne() override = default;

 private:
  TParametresNotation* FParametres;
};

}  // namespace tessaron

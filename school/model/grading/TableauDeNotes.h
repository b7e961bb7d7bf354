// The marks of one pupil in one grading service, gathered before an average
// is computed: each mark with its coefficient, its scale, and whether it is
// an optional bonus, an optional counting mark, counted only above 10, or
// brought back to a scale of 20. A plain value: copies are independent.
// The averaging query (school/queries/grading/RequetesCalculMoyenne.h) adds
// the grades and keeps the counters.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaron {

using TypeTableauNotes = std::vector<uint16_t>;
using TypeTableauCoefficients = std::vector<uint16_t>;
using TypeTableauFacultatifs = std::vector<bool>;
using TypeTableauRamenerSur20 = std::vector<bool>;

struct TypeTableauDeNotes {
  TypeTableauNotes FTableNotes;
  TypeTableauCoefficients FTableCoefficients;
  TypeTableauCoefficients FTableBaremes;
  TypeTableauFacultatifs FTableFacultatifsBonus;
  TypeTableauFacultatifs FTableFacultatifsNotes;
  TypeTableauFacultatifs FTableSiSuperieuresA10;
  TypeTableauRamenerSur20 FTableRamenerSur20;
  uint16_t NombreMaxNotes = 0;  // the length of every array
  uint16_t NombreNotes = 0;
  uint16_t NombreNotesFacultativesBonus = 0;
  uint16_t NombreNotesFacultativesNotes = 0;
  uint16_t NombreNotesSurBaremeAutreQue20 = 0;
  uint16_t NombreTotalNotes = 0;

  // Resizes the seven arrays (kept values stay, new ones 0 or false).
  void SetNombreMaxNotes(uint16_t ANombre);
  // The counters, then the arrays of ASource.
  void Assign(const TypeTableauDeNotes& ASource);
  bool EstVide() const { return FTableNotes.empty(); }
  // Frees the marks array only.
  void ViderTableNotes() { TypeTableauNotes().swap(FTableNotes); }
  // Every array emptied and every counter 0.
  void ViderTables();
  // Emptied, with room for 5 grades.
  void InitialiserTableau() {
    ViderTables();
    SetNombreMaxNotes(5);
  }
  // Removes position AIndice (from 0) of the held marks from the seven
  // arrays, the later ones moving down; the counters are the caller's.
  // ERangeError for a position outside the held marks or the arrays.
  void SupprimerIEmeNote(uint16_t AIndice);

  // Positions from 1; ERangeError outside the arrays.
  uint16_t GetNote(int32_t APosition) const;
  void SetNote(int32_t APosition, uint16_t AValeur);
  uint16_t GetCoefficient(int32_t APosition) const;
  void SetCoefficient(int32_t APosition, uint16_t AValeur);
  uint16_t GetBareme(int32_t APosition) const;
  void SetBareme(int32_t APosition, uint16_t AValeur);
  bool GetFacultatifBonus(int32_t APosition) const;
  void SetFacultatifBonus(int32_t APosition, bool AValeur);
  bool GetFacultatifNote(int32_t APosition) const;
  void SetFacultatifNote(int32_t APosition, bool AValeur);
  bool GetSiSuperieureA10(int32_t APosition) const;
  void SetSiSuperieureA10(int32_t APosition, bool AValeur);
  bool GetRamenerSur20(int32_t APosition) const;
  void SetRamenerSur20(int32_t APosition, bool AValeur);
  // The mark at APosition is an optional bonus that takes effect: there is
  // an ordinary or an optional counting mark besides.
  bool EstNoteFacultativeBonusEffective(int32_t APosition) const;
};

}  // namespace tessaron

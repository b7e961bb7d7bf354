// The marks of one pupil in one grading service.
#include "school/model/grading/TableauDeNotes.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

namespace {

// The index of a position from 1 in an array; ERangeError outside it.
template <class V>
size_t IndiceTN(const V& ATableau, int32_t APosition) {
  if (APosition < 1 || size_t(APosition) > ATableau.size())
    throw ERangeError(Charger(RS_ErreurVerificationEtendue));
  return size_t(APosition - 1);
}

template <class V>
void DecalerTN(V& ATableau, size_t AIndice, size_t ANombre) {
  for (size_t j = AIndice; j + 1 < ANombre; ++j) ATableau[j] = ATableau[j + 1];
}

}  // namespace

void TypeTableauDeNotes::SetNombreMaxNotes(uint16_t ANombre) {
  NombreMaxNotes = ANombre;
  FTableNotes.resize(ANombre);
  FTableCoefficients.resize(ANombre);
  FTableBaremes.resize(ANombre);
  FTableFacultatifsBonus.resize(ANombre);
  FTableFacultatifsNotes.resize(ANombre);
  FTableSiSuperieuresA10.resize(ANombre);
  FTableRamenerSur20.resize(ANombre);
}

void TypeTableauDeNotes::Assign(const TypeTableauDeNotes& ASource) {
  NombreNotes = ASource.NombreNotes;
  NombreNotesFacultativesBonus = ASource.NombreNotesFacultativesBonus;
  NombreNotesFacultativesNotes = ASource.NombreNotesFacultativesNotes;
  NombreNotesSurBaremeAutreQue20 = ASource.NombreNotesSurBaremeAutreQue20;
  NombreTotalNotes = ASource.NombreTotalNotes;
  SetNombreMaxNotes(ASource.NombreMaxNotes);
  if (NombreMaxNotes == 0) return;
  auto Copier = [n = size_t(NombreMaxNotes)](auto& ACible, const auto& ASourceTableau) {
    for (size_t i = 0; i < n && i < ASourceTableau.size(); ++i) ACible[i] = ASourceTableau[i];
  };
  Copier(FTableNotes, ASource.FTableNotes);
  Copier(FTableCoefficients, ASource.FTableCoefficients);
  Copier(FTableBaremes, ASource.FTableBaremes);
  Copier(FTableFacultatifsBonus, ASource.FTableFacultatifsBonus);
  Copier(FTableFacultatifsNotes, ASource.FTableFacultatifsNotes);
  Copier(FTableSiSuperieuresA10, ASource.FTableSiSuperieuresA10);
  Copier(FTableRamenerSur20, ASource.FTableRamenerSur20);
}

void TypeTableauDeNotes::ViderTables() {
  SetNombreMaxNotes(0);
  NombreNotes = 0;
  NombreNotesFacultativesBonus = 0;
  NombreNotesFacultativesNotes = 0;
  NombreNotesSurBaremeAutreQue20 = 0;
  NombreTotalNotes = 0;
}

void TypeTableauDeNotes::SupprimerIEmeNote(uint16_t AIndice) {
  const size_t n = NombreTotalNotes;
  if (AIndice >= n || n > FTableNotes.size() || n > FTableCoefficients.size() ||
      n > FTableBaremes.size() || n > FTableFacultatifsBonus.size() ||
      n > FTableFacultatifsNotes.size() || n > FTableSiSuperieuresA10.size() ||
      n > FTableRamenerSur20.size())
    throw ERangeError(Charger(RS_ErreurVerificationEtendue));
  DecalerTN(FTableNotes, AIndice, n);
  DecalerTN(FTableCoefficients, AIndice, n);
  DecalerTN(FTableBaremes, AIndice, n);
  DecalerTN(FTableFacultatifsBonus, AIndice, n);
  DecalerTN(FTableFacultatifsNotes, AIndice, n);
  DecalerTN(FTableSiSuperieuresA10, AIndice, n);
  DecalerTN(FTableRamenerSur20, AIndice, n);
}

uint16_t TypeTableauDeNotes::GetNote(int32_t APosition) const {
  return FTableNotes[IndiceTN(FTableNotes, APosition)];
}
void TypeTableauDeNotes::SetNote(int32_t APosition, uint16_t AValeur) {
  FTableNotes[IndiceTN(FTableNotes, APosition)] = AValeur;
}
uint16_t TypeTableauDeNotes::GetCoefficient(int32_t APosition) const {
  return FTableCoefficients[IndiceTN(FTableCoefficients, APosition)];
}
void TypeTableauDeNotes::SetCoefficient(int32_t APosition, uint16_t AValeur) {
  FTableCoefficients[IndiceTN(FTableCoefficients, APosition)] = AValeur;
}
uint16_t TypeTableauDeNotes::GetBareme(int32_t APosition) const {
  return FTableBaremes[IndiceTN(FTableBaremes, APosition)];
}
void TypeTableauDeNotes::SetBareme(int32_t APosition, uint16_t AValeur) {
  FTableBaremes[IndiceTN(FTableBaremes, APosition)] = AValeur;
}
bool TypeTableauDeNotes::GetFacultatifBonus(int32_t APosition) const {
  return FTableFacultatifsBonus[IndiceTN(FTableFacultatifsBonus, APosition)];
}
void TypeTableauDeNotes::SetFacultatifBonus(int32_t APosition, bool AValeur) {
  FTableFacultatifsBonus[IndiceTN(FTableFacultatifsBonus, APosition)] = AValeur;
}
bool TypeTableauDeNotes::GetFacultatifNote(int32_t APosition) const {
  return FTableFacultatifsNotes[IndiceTN(FTableFacultatifsNotes, APosition)];
}
void TypeTableauDeNotes::SetFacultatifNote(int32_t APosition, bool AValeur) {
  FTableFacultatifsNotes[IndiceTN(FTableFacultatifsNotes, APosition)] = AValeur;
}
bool TypeTableauDeNotes::GetSiSuperieureA10(int32_t APosition) const {
  return FTableSiSuperieuresA10[IndiceTN(FTableSiSuperieuresA10, APosition)];
}
void TypeTableauDeNotes::SetSiSuperieureA10(int32_t APosition, bool AValeur) {
  FTableSiSuperieuresA10[IndiceTN(FTableSiSuperieuresA10, APosition)] = AValeur;
}
bool TypeTableauDeNotes::GetRamenerSur20(int32_t APosition) const {
  return FTableRamenerSur20[IndiceTN(FTableRamenerSur20, APosition)];
}
void TypeTableauDeNotes::SetRamenerSur20(int32_t APosition, bool AValeur) {
  FTableRamenerSur20[IndiceTN(FTableRamenerSur20, APosition)] = AValeur;
}

bool TypeTableauDeNotes::EstNoteFacultativeBonusEffective(int32_t APosition) const {
  return GetFacultatifBonus(APosition) && (NombreNotes > 0 || NombreNotesFacultativesNotes > 0);
}

}  // namespace tessaron

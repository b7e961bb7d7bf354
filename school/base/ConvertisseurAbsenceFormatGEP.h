// The converter of the absences of bases written before version 24: the
// readers of the two older tables hand it every absence record and every
// sequence of the school day; after the read it adapts the weekly grid to
// the old sequences and turns each old record into a pupil absence or a late
// arrival, through the base's services, in one whole-base transaction.
//
// Failures while adapting the grid are ignored; a record that cannot be
// converted is reported in the out error (one line each) and the next one
// is taken; a failure outside them rolls the base back and propagates.
#pragma once

#include <cstdint>
#include <vector>

#include "school/base/ConvertisseurBaseScoPostLecture.h"

namespace tessaron {

// Zero: an absence; otherwise a late arrival.
enum TypeGenreAbsenceGEP : uint8_t { GAG_Absence = 0, GAG_Retard = 1 };
// The part of the day a sequence belongs to.
enum TypeGenreSequenceGEP : uint8_t { GSG_Matin = 0, GSG_Midi = 1, GSG_ApresMidi = 2 };

struct TypeAbsenceFormatGEPAvant24 {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;  // 0: the default motive
  TDateTime DateHeureDebut;
  TDateTime DateHeureFin;
  TypeGenreAbsenceGEP Genre = GAG_Absence;
  float DjAjustees = 0;  // adjusted half-days
  int32_t NbRetards = 0;
};

struct TypeSequenceAbsenceAvant24 {
  uint32_t Ident = 0;
  UString CodeSequence;
  TDateTime HeureDebutSequence;  // times of day
  TDateTime HeureFinSequence;
  UString ChaineHeureDebut;
  UString ChaineHeureFin;
  TypeGenreSequenceGEP GenreSequence = GSG_Matin;
};

// What the converter reads of the school-life tables: registered in the
// base's list of service proxies by the school-life queries.
struct IDonneesAbsencesAvant24 : public virtual IInterface {
  TS_INTERFACE(IDonneesAbsencesAvant24, "{D1E3E419-89CB-4A5F-8D55-19D41684CC79}");
  virtual uint32_t MotifAbsenceParDefaut() = 0;
  virtual uint32_t MotifRetardParDefaut() = 0;
  // Whether the pupil has a late arrival at that absolute place.
  virtual bool RetardExiste(uint32_t ANumeroEleve, int32_t APlace) = 0;
  // The stored adjusted half-days of an absence, in hundredths.
  virtual int32_t DJBulletinStocke(uint32_t ANumeroAbsenceEleve) = 0;
};

class TConvertisseurAbsenceFormatGEPAvant24 : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurAbsenceFormatGEPAvant24, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  UString Nom() const override { return u"C_Cvt_AbsenceFormatGEPAvant24"; }

  void AjouterAbsence(const TypeAbsenceFormatGEPAvant24& AAbsence) {
    FAbsences.push_back(AAbsence);
  }
  void AjouterSequence(const TypeSequenceAbsenceAvant24& ASequence) {
    FSequences.push_back(ASequence);
  }

 protected:
  void Executer() override;

 private:
  // The day's first hour and last hour (whole hours), as the grid was
  // adapted.
  struct TypeBornesJour {
    int32_t PremiereHeure = 0;
    int32_t DerniereHeure = 0;
  };
  TypeBornesJour AdapterGrille();
  // The place within the day of a date's time of day.
  int32_t PlaceDansJour(TDateTime ADate, const TypeBornesJour& ABornes) const;
  void ConvertirAbsence(const TypeAbsenceFormatGEPAvant24& AAbsence, const TypeBornesJour& ABornes);

  std::vector<TypeAbsenceFormatGEPAvant24> FAbsences;
  std::vector<TypeSequenceAbsenceAvant24> FSequences;
};

}  // namespace tessaron

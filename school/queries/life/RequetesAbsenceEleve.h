// The pupils' absences query object: the half-day count of an absence for
// the report card, raw (the half-days it touches) or computed (in
// proportion of the absent places of each half-day), walked day by day
// over the grid's worked days, the pupil's courses, exemptions and
// internships; the effective end of an open absence (the current place of
// the model's clock on a worked day); the absences of a pupil over places
// or dates; whether two absences follow each other; the motive several
// pupils share at a place. Everything reads; nothing is cached between
// calls. A missing absence answers 0 or false; a grid without worked day
// gives 0 without looping.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/life/TableSco_AbsenceEleve.h"

namespace tessaron {

class ISourceCoursDEleve;
class TParametresAbsenceEleve;
class TParametresAnnee;
class TParametresGrille;
class TRequetesDispense;
class TRequetesPlaces;
class TRequetesStage;
class TXiCours;

// What TRequetesAbsenceEleve reads (none: answers 0).
struct TCiblesRequetesAbsenceEleve {
  TXiAbsenceEleve* Absences = nullptr;
  TXiMotifAbsenceEleve* Motifs = nullptr;
  TXiCours* Cours = nullptr;
  TParametresAbsenceEleve* ParametresAbsence = nullptr;
  TParametresGrille* Grille = nullptr;
  TParametresAnnee* Annee = nullptr;
  ISourceCoursDEleve* CoursDEleve = nullptr;
  TRequetesPlaces* Places = nullptr;
  TRequetesDispense* Dispenses = nullptr;
  TRequetesStage* Stages = nullptr;
};

class TRequetesAbsenceEleve : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesAbsenceEleve, TRequetesXi)
  explicit TRequetesAbsenceEleve(const TCiblesRequetesAbsenceEleve& ACibles) : F(ACibles) {}

  // PlaceFin of a closed absence; for an open one the current place, or
  // the last place of the last worked day before it; 0 when absent.
  uint32_t GetPlaceFinEffective(uint32_t ANumero);
  uint32_t GetPlaceFinEffective(const TypeAbsenceEleve& AAbsence);
  // The half-days the absence touches.
  int32_t CompterDemiJourneesBrutes(uint32_t ANumero);
  // Hundredths of a half-day: each half-day weighs its absent places over
  // its places, exempted places deducted; halves round to even.
  int32_t CompterDemiJourneesCalculees(uint32_t ANumero);
  // The school counts in proportion (DemiJourneeBruteBulletin off).
  bool EstModeDemiJourneesCalculees() const;
  // The value for DemiJourneesBulletin and its mode (set first, whatever
  // follows): 0 for a missing absence or an exempting motive, else the
  // computed count or the raw one times 100.
  int32_t CalculerSurGrille(uint32_t ANumero, TypeModeCalculDJBulletin& AMode);
  // B continues A: the same pupil and motive, no reporting date on either,
  // and B starts at the place after A or on the first worked weekday after
  // A's last day (A ending on its day's last place, B starting on its
  // day's first). A grid without worked day gives false.
  bool SontConsecutives(const TypeAbsenceEleve& A, const TypeAbsenceEleve& B);
  // The pupil's absences meeting the places (effective ends), in PlaceDebut
  // order.
  std::vector<uint32_t> AbsencesDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                  uint32_t ADerniere);
  std::vector<uint32_t> AbsencesDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  // The start time of the first place, of the effective end place; 0 when
  // absent.
  TDateTime GetDateHeureDebut(uint32_t ANumero);
  TDateTime GetDateHeureDebut(const TypeAbsenceEleve& AAbsence);
  TDateTime GetDateHeureFin(uint32_t ANumero);
  TDateTime GetDateHeureFin(const TypeAbsenceEleve& AAbsence);
  bool EstSurUnJour(uint32_t ANumero);
  // Whether every pupil's first absence at the place has one motive (no
  // absence counting as one value).
  bool MotifCommunAPlace(std::span<const uint32_t> AEleves, uint32_t APlace, uint32_t& AMotif);

 protected:
  ~TRequetesAbsenceEleve() override = default;

 private:
  class TDecompte;

  TCiblesRequetesAbsenceEleve F;
};

}  // namespace tessaron

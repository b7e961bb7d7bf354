// The pupils' absences: each covers the places of the grid from PlaceDebut
// to PlaceFin (absolute places, both included; an open absence ends at
// CPlaceFinAbsenceOuverte). Indexes: 1 Reglee, 2 StatutSignalement,
// 3 VuVieScolaire, 4 (NumeroEleve, PlaceDebut) unique, then one each on
// 5 PlaceFin, 6 PlaceDebut, 7 NumeroLettreType, 8 NumeroLettreTypeEntreprise,
// 9 NumeroMotif, 10 NumeroMotifParent, 11 NumeroProfesseur,
// 12 NumeroSMSType. The pupil and both motives are required. A new absence
// takes the not-yet-known motive for both motives and has no half-day count
// yet (-1). Places compare as unsigned numbers, so an open absence meets
// every later range. Personal data: masked in dumps.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/Type_ModeCalculDJBulletin.h"

namespace tessaron {

// The place of an open absence's end.
inline constexpr uint32_t CPlaceFinAbsenceOuverte = 0xFFFFFFFF;

// One absence of a pupil; PlaceFin is CPlaceFinAbsenceOuverte while it is
// open.
enum TypeGenreSignalementAbsence : uint8_t {
  AucunSignalement,
  SignalementFamille,
  SignalementAcademie
};
TS_DECRIRE_ENUM(TypeGenreSignalementAbsence, AucunSignalement, SignalementFamille,
                SignalementAcademie)

struct TypeAbsenceEleve {
  uint32_t Ident = 0;
  uint32_t PlaceFin = 0;
  uint32_t PlaceDebut = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  int32_t DemiJourneesBulletin = 0;
  // A TypeModeCalculDJBulletin, stored as its byte.
  uint8_t ModeCalculDJBulletin = 0;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  bool VuVieScolaire = false;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroLettreTypeEntreprise = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  bool EnvoyerLettreEntreprise = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t NumeroProfesseur = 0;
  TypeGenreSignalementAbsence StatutSignalement = AucunSignalement;
  TDateTime DTSignalementFamille;
  TDateTime DTSignalementAcademie;
  UString Justification;
  uint32_t NumeroMotifParent = 0;
};
TS_DECRIRE_RECORD(TypeAbsenceEleve,
                  (Ident, PlaceFin, PlaceDebut, NumeroEleve, NumeroMotif, DemiJourneesBulletin,
                   ModeCalculDJBulletin, CauseSante, MotifRecevable, HorsEtablissement, Reglee,
                   VuVieScolaire, NumeroLettreType, NumeroLettreTypeEntreprise, DateEcheance,
                   EnvoyerLettre, EnvoyerLettreEntreprise, NumeroSMSType, EnvoyerSMS,
                   NumeroProfesseur, StatutSignalement, DTSignalementFamille, DTSignalementAcademie,
                   Justification, NumeroMotifParent))

using TypeModesCalculDJBulletin = TEnsemble<TypeModeCalculDJBulletin, DJBrute, Personnalise>;

// The targets of the absences (none: not checked).
struct TCiblesAbsenceEleve {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* LettresTypes = nullptr;
  TXiMotifAbsenceEleve* Motifs = nullptr;
  TXiClientServeur_* Professeurs = nullptr;
  TXiClientServeur_* SMSTypes = nullptr;
};

class TXiAbsenceEleve_Base : public TXiSco<TypeAbsenceEleve> {
 public:
  TS_CLASSE(TXiAbsenceEleve_Base, TXiSco<TypeAbsenceEleve>)
  explicit TXiAbsenceEleve_Base(const TCiblesAbsenceEleve& ACibles = {});
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexReglee() const { return FIndex[0]; }
  TIndexComparaison_* IndexEleve() const { return FIndex[3]; }
  TIndexComparaison_* IndexPlaceDebut() const { return FIndex[5]; }
  // Index 1 to 12 of the declaration order; none out of range.
  TIndexComparaison_* IndexDeRang(int ARang) const {
    return ARang >= 1 && ARang <= 12 ? FIndex[ARang - 1] : nullptr;
  }

 protected:
  ~TXiAbsenceEleve_Base() override = default;
  TCiblesAbsenceEleve FCibles;

 private:
  TIndexComparaison_* FIndex[12];
};

class TXiAbsenceEleve : public TXiAbsenceEleve_Base {
 public:
  TS_CLASSE(TXiAbsenceEleve, TXiAbsenceEleve_Base)
  explicit TXiAbsenceEleve(const TCiblesAbsenceEleve& ACibles = {})
      : TXiAbsenceEleve_Base(ACibles) {}
  // The base's order: pupils, letter models, motives, teachers, SMS models.
  TXiAbsenceEleve(TXiClientServeur_* AEleves, TXiClientServeur_* ALettresTypes,
                  TXiMotifAbsenceEleve* AMotifs, TXiClientServeur_* AProfesseurs,
                  TXiClientServeur_* ASMSTypes)
      : TXiAbsenceEleve_Base({AEleves, ALettresTypes, AMotifs, AProfesseurs, ASMSTypes}) {}

  // Outside the school, both motives the not-yet-known one, no count yet.
  void ValeursParDefaut(TypeAbsenceEleve& AEnregistrement) override;

  // In increasing PlaceDebut.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ListerParLettreTypeEntreprise(uint32_t ALettreType);
  std::vector<uint32_t> ListerParMotif(uint32_t AMotif);
  std::vector<uint32_t> ListerParMotifParent(uint32_t AMotif);
  std::vector<uint32_t> ListerParProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> ListerParSMSType(uint32_t ASMSType);

  // Getters: 0 or false for a missing absence.
  uint32_t GetPlaceDebut(uint32_t ANumero) const;
  // As stored: CPlaceFinAbsenceOuverte for an open absence.
  uint32_t GetPlaceFin(uint32_t ANumero) const;
  bool EstOuverte(uint32_t ANumero) const;
  uint32_t GetNumeroMotif(uint32_t ANumero) const;
  bool EstMotifDispense(uint32_t ANumero) const;
  // Personnalise for a missing absence.
  TypeModeCalculDJBulletin GetModeCalculDJBulletin(uint32_t ANumero) const;

  // Every absence with PlaceDebut <= ADerniere and PlaceFin >= APremiere,
  // in PlaceDebut order.
  std::vector<uint32_t> ListerEntrePlaces(uint32_t APremiere, uint32_t ADerniere);
  // The same among the pupil's absences.
  std::vector<uint32_t> ListerDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                uint32_t ADerniere);
  int32_t NombreDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere);
  std::vector<uint32_t> ListerParReglee(bool AReglee);
  // In increasing record number.
  std::vector<uint32_t> ListerDEleveParReglee(uint32_t AEleve, bool AReglee);
  // Every absence, in increasing record number, whose motive is not
  // exempting and whose mode is in the set.
  std::vector<uint32_t> ListerParModesCalculDJ(TypeModesCalculDJBulletin AModes);
  // The pupil's absence with the greatest PlaceDebut; 0 when none.
  uint32_t DerniereAbsenceDEleve(uint32_t AEleve);
  uint32_t PlaceDebutDerniereAbsence(uint32_t AEleve);
  // The pupil's first open absence in PlaceDebut order; 0 when none.
  uint32_t AbsenceOuverteDEleve(uint32_t AEleve);
  // The absences minus those whose parents' motive is the not-yet-known
  // one.
  int32_t NombreAvecMotifParentConnu();

 protected:
  ~TXiAbsenceEleve() override = default;

 private:
  std::vector<uint32_t> ListerParChampAbsence(int ARang, uint32_t TypeAbsenceEleve::*AChamp,
                                              uint32_t AValeur);
};

}  // namespace tessaron

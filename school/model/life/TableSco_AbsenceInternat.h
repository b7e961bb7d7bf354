// The boarders' absences from the boarding house, from DateDebut to DateFin
// (whole dates, both included). Indexes: 1 (NumeroEleve, DateDebut)
// unique, 2 (NumeroEleve, DateFin), 3 DateDebut, 4 NumeroLettreType,
// 5 NumeroMotif, 6 NumeroSMSType. The pupil and the motive (an absence
// motive) are required; a new row takes the not-yet-known motive.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/life/TableSco_AbsenceRepas.h"

namespace tessaron {

struct TypeAbsenceInternat {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  bool Reglee = false;
  uint32_t NumeroLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
};
TS_DECRIRE_RECORD(TypeAbsenceInternat,
                  (Ident, NumeroEleve, NumeroMotif, DateDebut, DateFin, Reglee, NumeroLettreType,
                   DateEcheance, EnvoyerLettre, NumeroSMSType, EnvoyerSMS))

class TXiAbsenceInternat : public TXiSco<TypeAbsenceInternat> {
 public:
  TS_CLASSE(TXiAbsenceInternat, TXiSco<TypeAbsenceInternat>)
  explicit TXiAbsenceInternat(const TCiblesAbsencesRepasInternat& ACibles = {});
  // The base's order: pupils, letter models, motives, SMS models.
  TXiAbsenceInternat(TXiClientServeur_* AEleves, TXiClientServeur_* ALettresTypes,
                     TXiMotifAbsenceEleve* AMotifs, TXiClientServeur_* ASMSTypes)
      : TXiAbsenceInternat(
            TCiblesAbsencesRepasInternat{AEleves, ALettresTypes, AMotifs, ASMSTypes}) {}
  void DeclarerReferencements() override;
  void ValeursParDefaut(TypeAbsenceInternat& AEnregistrement) override;

  // In increasing DateFin.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ListerParMotif(uint32_t AMotif);
  std::vector<uint32_t> ListerParSMSType(uint32_t ASMSType);
  // Getters: 0 or false for a missing row.
  bool GetReglee(uint32_t ANumero) const;
  TDateTime GetDateDebut(uint32_t ANumero) const;
  TDateTime GetDateFin(uint32_t ANumero) const;
  // In increasing record number.
  std::vector<uint32_t> ListerDEleveParReglee(uint32_t AEleve, bool AReglee);
  // The pupil's absences, by DateDebut, with DateDebut <= AFin and
  // DateFin >= ADebut.
  std::vector<uint32_t> ListerDEleveChevauchant(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  // The first that holds the date; 0 when none.
  uint32_t AbsenceDEleveALaDate(uint32_t AEleve, TDateTime ADate);
  // Every absence meeting the dates, in increasing record number.
  std::vector<uint32_t> ListerChevauchant(TDateTime ADebut, TDateTime AFin);
  // Those that began at least a year and a day before today (model clock).
  std::vector<uint32_t> ListerAnciennes();
  // By DateDebut while before ADate (not after it when AInclusif).
  std::vector<uint32_t> ListerAvantDate(bool AInclusif, TDateTime ADate);

 protected:
  ~TXiAbsenceInternat() override = default;

 private:
  std::vector<uint32_t> ListerParChampInternat(int ARang, uint32_t TypeAbsenceInternat::*AChamp,
                                               uint32_t AValeur);

  TCiblesAbsencesRepasInternat FCibles;
  TIndexComparaison_* FIndex[6];
};

}  // namespace tessaron

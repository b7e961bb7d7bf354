// The pupils' meal absences: one row per pupil and date, with per meal
// (lunch, dinner) the states of the absence (expected, effective,
// validated). Indexes: 1 (NumeroEleve, DateRepas) unique, 2 DateRepas,
// 3 NumeroLettreType, 4 NumeroMotif, 5 NumeroSMSType. The pupil and the
// motive (an absence motive) are required; a new row takes the
// not-yet-known motive.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/Type_EleveScolarite.h"

namespace tessaron {

// The states of a meal absence, per meal (midday first).
enum TypeEtatAbsenceRepas : uint8_t { EAR_Prevue, EAR_Effective, EAR_Validee };
TS_DECRIRE_ENUM(TypeEtatAbsenceRepas, EAR_Prevue, EAR_Effective, EAR_Validee)
using TypeSetEtatAbsenceRepas = TEnsemble<TypeEtatAbsenceRepas, EAR_Prevue, EAR_Validee>;
using TypeGenreAbsenceRepas = std::array<TypeSetEtatAbsenceRepas, 2>;
struct TypeAbsenceRepas {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DateRepas;
  TypeGenreAbsenceRepas GenreAbsenceRepas{};
  bool Reglee = false;
  uint32_t NumeroLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t NumeroMotif = 0;
};
TS_DECRIRE_RECORD(TypeAbsenceRepas,
                  (Ident, NumeroEleve, DateRepas, GenreAbsenceRepas, Reglee, NumeroLettreType,
                   DateEcheance, EnvoyerLettre, NumeroSMSType, EnvoyerSMS, NumeroMotif))

// The targets of the meal and boarding absences (none: not checked).
struct TCiblesAbsencesRepasInternat {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* LettresTypes = nullptr;
  TXiMotifAbsenceEleve* Motifs = nullptr;
  TXiClientServeur_* SMSTypes = nullptr;
};

class TXiAbsenceRepas : public TXiSco<TypeAbsenceRepas> {
 public:
  TS_CLASSE(TXiAbsenceRepas, TXiSco<TypeAbsenceRepas>)
  explicit TXiAbsenceRepas(const TCiblesAbsencesRepasInternat& ACibles = {});
  // The base's order: pupils, letter models, motives, SMS models.
  TXiAbsenceRepas(TXiClientServeur_* AEleves, TXiClientServeur_* ALettresTypes,
                  TXiMotifAbsenceEleve* AMotifs, TXiClientServeur_* ASMSTypes)
      : TXiAbsenceRepas(TCiblesAbsencesRepasInternat{AEleves, ALettresTypes, AMotifs, ASMSTypes}) {}
  void DeclarerReferencements() override;
  void ValeursParDefaut(TypeAbsenceRepas& AEnregistrement) override;

  uint32_t TrouverParEleveEtDate(uint32_t AEleve, TDateTime ADate);
  // By date.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ListerParMotif(uint32_t AMotif);
  std::vector<uint32_t> ListerParSMSType(uint32_t ASMSType);
  // Getters: 0 or false for a missing row.
  TDateTime GetDateRepas(uint32_t ANumero) const;
  bool GetReglee(uint32_t ANumero) const;
  bool EstPrevueMidi(uint32_t ANumero) const { return A(ANumero, RepasMidi, EAR_Prevue); }
  bool EstPrevueSoir(uint32_t ANumero) const { return A(ANumero, RepasSoir, EAR_Prevue); }
  bool EstValidee(uint32_t ANumero) const {
    return A(ANumero, RepasMidi, EAR_Validee) || A(ANumero, RepasSoir, EAR_Validee);
  }
  bool EstPrevuePourRepas(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate) {
    return A(TrouverParEleveEtDate(AEleve, ADate), ARepas, EAR_Prevue);
  }
  // The pupil's rows from ADate on, by date, expected at lunch or dinner
  // (or at that meal).
  std::vector<uint32_t> ListerPrevuesDEleveDepuis(uint32_t AEleve, TDateTime ADate);
  std::vector<uint32_t> ListerPrevuesDEleveDepuisParRepas(uint32_t AEleve,
                                                          TypeGenreRepasEleve ARepas,
                                                          TDateTime ADate);
  // In increasing record number.
  std::vector<uint32_t> ListerDEleveParReglee(uint32_t AEleve, bool AReglee);
  // The rows by date while before ADate (not after it when AInclusif); the
  // walk stops at the first that is not.
  std::vector<uint32_t> ListerAvantDate(bool AInclusif, TDateTime ADate);
  // Those before a year ago (model clock).
  std::vector<uint32_t> ListerAnciennes();

 protected:
  ~TXiAbsenceRepas() override = default;

 private:
  bool A(uint32_t ANumero, TypeGenreRepasEleve ARepas, TypeEtatAbsenceRepas AEtat) const {
    const TypeAbsenceRepas* r = TrouverArticle(ANumero);
    return r && r->GenreAbsenceRepas[static_cast<size_t>(ARepas)].Contient(AEtat);
  }
  std::vector<uint32_t> ListerParChampRepas(int ARang, uint32_t TypeAbsenceRepas::*AChamp,
                                            uint32_t AValeur);

  TCiblesAbsencesRepasInternat FCibles;
  TIndexComparaison_* FIndex[5];
};

}  // namespace tessaron

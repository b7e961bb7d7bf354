// The pupils' lateness: one row for a pupil who arrived late at one place
// of the grid (absolute place). Indexes: 1 (NumeroEleve, Place) unique,
// then one each on 2 Place, 3 NumeroLettreType, 4 NumeroLettreTypeEntreprise,
// 5 NumeroMotif, 6 NumeroMotifParent, 7 NumeroProfesseur, 8 NumeroPunition,
// 9 NumeroSMSType. The pupil and both motives are required; a new lateness
// takes the not-yet-known motive for both. Personal data: masked in dumps.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/life/TableSco_MotifRetard.h"

namespace tessaron {

struct TypeRetard {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  bool Regle = false;
  uint32_t NumeroLettreType = 0;
  bool EnvoyerLettre = false;
  uint32_t NumeroLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
  TDateTime DateEcheance;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t Duree = 0;
  uint32_t NumeroProfesseur = 0;
  UString Justification;
  uint32_t NumeroPunition = 0;
  uint32_t NumeroMotifParent = 0;
};
TS_DECRIRE_RECORD(TypeRetard, (Ident, Place, NumeroEleve, NumeroMotif, Regle, NumeroLettreType,
                               EnvoyerLettre, NumeroLettreTypeEntreprise, EnvoyerLettreEntreprise,
                               DateEcheance, NumeroSMSType, EnvoyerSMS, Duree, NumeroProfesseur,
                               Justification, NumeroPunition, NumeroMotifParent))

// The targets of the lateness (none: not checked).
struct TCiblesRetard {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* LettresTypes = nullptr;
  TXiMotifRetard* Motifs = nullptr;
  TXiClientServeur_* Professeurs = nullptr;
  TXiClientServeur_* Punitions = nullptr;
  TXiClientServeur_* SMSTypes = nullptr;
};

class TXiRetard_Base : public TXiSco<TypeRetard> {
 public:
  TS_CLASSE(TXiRetard_Base, TXiSco<TypeRetard>)
  explicit TXiRetard_Base(const TCiblesRetard& ACibles = {});
  void DeclarerReferencements() override;

  // Index 1 to 9 of the declaration order; none out of range.
  TIndexComparaison_* IndexDeRang(int ARang) const {
    return ARang >= 1 && ARang <= 9 ? FIndex[ARang - 1] : nullptr;
  }

 protected:
  ~TXiRetard_Base() override = default;
  TCiblesRetard FCibles;

 private:
  TIndexComparaison_* FIndex[9];
};

class TXiRetard : public TXiRetard_Base {
 public:
  TS_CLASSE(TXiRetard, TXiRetard_Base)
  explicit TXiRetard(const TCiblesRetard& ACibles = {}) : TXiRetard_Base(ACibles) {}
  // The base's order: pupils, letter models, motives, teachers,
  // punishments, SMS models.
  TXiRetard(TXiClientServeur_* AEleves, TXiClientServeur_* ALettresTypes, TXiMotifRetard* AMotifs,
            TXiClientServeur_* AProfesseurs, TXiClientServeur_* APunitions,
            TXiClientServeur_* ASMSTypes)
      : TXiRetard_Base({AEleves, ALettresTypes, AMotifs, AProfesseurs, APunitions, ASMSTypes}) {}

  // Both motives the not-yet-known one.
  void ValeursParDefaut(TypeRetard& AEnregistrement) override;

  // 0 when none.
  uint32_t TrouverParEleveEtPlace(uint32_t AEleve, uint32_t APlace);
  // In increasing Place.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ListerParLettreTypeEntreprise(uint32_t ALettreType);
  std::vector<uint32_t> ListerParMotif(uint32_t AMotif);
  std::vector<uint32_t> ListerParProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> ListerParPunition(uint32_t APunition);
  std::vector<uint32_t> ListerParSMSType(uint32_t ASMSType);

  // Getters: 0 or false for a missing lateness.
  uint32_t GetPlace(uint32_t ANumero) const;
  uint32_t GetDuree(uint32_t ANumero) const;
  uint32_t GetNumeroMotif(uint32_t ANumero) const;
  bool GetRegle(uint32_t ANumero) const;
  bool EstMotifDispense(uint32_t ANumero) const;

  // In increasing record number.
  std::vector<uint32_t> ListerDEleveParRegle(uint32_t AEleve, bool ARegle);
  // APremiere <= Place <= ADerniere, in Place order; with
  // ASansMotifsDispenses the exempting motives left out.
  std::vector<uint32_t> ListerDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                uint32_t ADerniere, bool ASansMotifsDispenses);
  int32_t NombreDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere,
                                  bool ASansMotifsDispenses);
  // APremiere <= Place < ADerniere: the last place is left out here.
  std::vector<uint32_t> ListerEntrePlaces(uint32_t APremiere, uint32_t ADerniere);
  // The pupil's lateness at the greatest place; 0 when none.
  uint32_t DernierRetardDEleve(uint32_t AEleve);
  uint32_t PlaceDernierRetard(uint32_t AEleve);
  // Each pupil's lateness at the place, in the pupils' order, each once.
  std::vector<uint32_t> RetardsDElevesAPlace(std::span<const uint32_t> AEleves, uint32_t APlace);
  // Whether every pupil has the same motive (or length) of lateness at the
  // place, none counting as one value (ValeurCommuneEleves).
  bool MotifCommunAPlace(std::span<const uint32_t> AEleves, uint32_t APlace, uint32_t& AMotif);
  bool DureeCommuneAPlace(std::span<const uint32_t> AEleves, uint32_t APlace, uint32_t& ADuree);

 protected:
  ~TXiRetard() override = default;

 private:
  std::vector<uint32_t> ListerParChampRetard(int ARang, uint32_t TypeRetard::*AChamp,
                                             uint32_t AValeur);
};

}  // namespace tessaron

// The punishments given to pupils. Indexes, none unique: 1 (NumeroEleve,
// DateDemande), 2 (NumeroNaturePunition, DateDemande), 3 (NumeroEleve,
// NumeroNaturePunition, DateDemande), 4 (NumeroEleve, PlaceDemandee,
// NumeroNaturePunition), 5 DateDemande, 6 NumeroLettreType, 7 NumeroMatiere,
// 8 NumeroObjetDossier, 9 NumeroPersonnelDemandeur, 10
// NumeroProfesseurDemandeur, 11 NumeroSMSType. The nature is required, the
// other references may be none. DureePunition counts places for a nature of
// GP_ExclusionCours, minutes otherwise; the exclusions are the punishments of
// the predefined exclusion nature. Circumstances and comments are masked in
// dumps.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/life/TableSco_NaturePunition.h"
#include "school/model/life/TableSco_ObjetDossier.h"

namespace tessaron {

struct TypePunition {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNaturePunition = 0;
  TDateTime DateDemande;
  uint32_t PlaceDemandee = 0;
  bool HorsCours = false;
  uint32_t NumeroPersonnelDemandeur = 0;
  uint32_t NumeroProfesseurDemandeur = 0;
  uint32_t NumeroObjetDossier = 0;
  UString Circonstance;
  UString CommentaireDemande;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  bool PublicationWeb = false;
  uint32_t NumeroMatiere = 0;
  uint32_t DureePunition = 0;
  bool RetenueMultiple = false;
};
TS_DECRIRE_RECORD(TypePunition,
                  (Ident, NumeroEleve, NumeroNaturePunition, DateDemande, PlaceDemandee, HorsCours,
                   NumeroPersonnelDemandeur, NumeroProfesseurDemandeur, NumeroObjetDossier,
                   Circonstance, CommentaireDemande, NumeroLettreType, NumeroSMSType, LettreEnvoyee,
                   SMSEnvoye, PublicationWeb, NumeroMatiere, DureePunition, RetenueMultiple))

// The targets of the punishments (none: not checked; without natures every
// nature reads as missing).
struct TCiblesPunition {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* LettresTypes = nullptr;
  TXiClientServeur_* Matieres = nullptr;
  TXiNaturePunition* Natures = nullptr;
  TXiObjetDossier* ObjetsDossier = nullptr;
  TXiClientServeur_* Personnels = nullptr;
  TXiClientServeur_* Professeurs = nullptr;
  TXiClientServeur_* SMSTypes = nullptr;
};

class TXiPunition_Base : public TXiSco<TypePunition> {
 public:
  TS_CLASSE(TXiPunition_Base, TXiSco<TypePunition>)
  explicit TXiPunition_Base(const TCiblesPunition& ACibles);
  void DeclarerReferencements() override;
  TIndexComparaison_* Index(size_t ARang) const { return FIndex[ARang - 1]; }

 protected:
  ~TXiPunition_Base() override = default;
  std::vector<uint32_t> ListerPar(size_t ARang, uint32_t TypePunition::*AChamp, uint32_t AValeur);

  TCiblesPunition FCibles;

 private:
  TIndexComparaison_* FIndex[11];
};

class TXiPunition : public TXiPunition_Base {
 public:
  TS_CLASSE(TXiPunition, TXiPunition_Base)
  explicit TXiPunition(const TCiblesPunition& ACibles = {}) : TXiPunition_Base(ACibles) {}
  // The base's order: pupils, letter models, subjects, natures, dossier
  // objects, staff, teachers, SMS models.
  TXiPunition(TXiClientServeur_* AEleves, TXiClientServeur_* ALettresTypes,
              TXiClientServeur_* AMatieres, TXiNaturePunition* ANatures, TXiObjetDossier* AObjets,
              TXiClientServeur_* APersonnels, TXiClientServeur_* AProfesseurs,
              TXiClientServeur_* ASMSTypes)
      : TXiPunition_Base({AEleves, ALettresTypes, AMatieres, ANatures, AObjets, APersonnels,
                          AProfesseurs, ASMSTypes}) {}

  TXiNaturePunition* Natures() const { return FCibles.Natures; }

  // By PlaceDemandee, then nature.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  // By DateDemande.
  std::vector<uint32_t> ListerParNature(uint32_t ANature);
  std::vector<uint32_t> ListerParObjetDossier(uint32_t AObjet);
  std::vector<uint32_t> ListerParMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListerParPersonnelDemandeur(uint32_t APersonnel);
  std::vector<uint32_t> ListerParProfesseurDemandeur(uint32_t AProfesseur);
  std::vector<uint32_t> ListerParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ListerParSMSType(uint32_t ASMSType);

  // 0, 0 and False for a missing punishment.
  uint32_t GetNumeroEleve(uint32_t ANumero) const;
  TDateTime GetDateDemande(uint32_t ANumero) const;
  bool EstRetenueMultiple(uint32_t ANumero) const;
  // The genre of its nature; GP_Autre when the punishment is missing.
  TypeGenrePunition GetGenrePunition(uint32_t ANumero) const;
  bool NatureEstProgrammable(uint32_t ANumero) const;
  // A genre GP_Retenues, GP_TIG or GP_Autre and a programmable nature: only
  // such punishments have executions.
  bool EstProgrammable(uint32_t ANumero) const;
  bool EstRetenueOuTIGProgrammable(uint32_t ANumero) const;
  bool EstRetenueProgrammable(uint32_t ANumero) const;
  // Its motive is a dossier object that requires a dossier.
  bool ObjetExigeDossier(uint32_t ANumero) const;

  // DateDemande from the day of ADebut to that of AFin; ascending.
  std::vector<uint32_t> ListerEntreDates(TDateTime ADebut, TDateTime AFin);
  // Up to today less one year, less one more day.
  std::vector<uint32_t> ListerAnciennes();
  // The number of the predefined exclusion nature; 0 when none. The
  // exclusion lookups take it from a caller that asks several of them.
  uint32_t NatureExclusion() const;
  // The pupil's exclusions asked for on the day of ADate.
  std::vector<uint32_t> ListerExclusionsDEleveADate(uint32_t AEleve, TDateTime ADate) {
    return ListerExclusionsDEleveADate(AEleve, ADate, NatureExclusion());
  }
  std::vector<uint32_t> ListerExclusionsDEleveADate(uint32_t AEleve, TDateTime ADate,
                                                    uint32_t ANatureExclusion);
  // The pupil's exclusions, by date, whose first place lies in
  // APremiere..ADerniere.
  std::vector<uint32_t> ListerExclusionsDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                          uint32_t ADerniere) {
    return ListerExclusionsDEleveEntrePlaces(AEleve, APremiere, ADerniere, NatureExclusion());
  }
  std::vector<uint32_t> ListerExclusionsDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                          uint32_t ADerniere,
                                                          uint32_t ANatureExclusion);
  // The pupil's exclusion whose first place is APlace (index 4); 0 when none.
  uint32_t ExclusionDEleveDebutantA(uint32_t AEleve, uint32_t APlace) {
    return ExclusionDEleveDebutantA(AEleve, APlace, NatureExclusion());
  }
  uint32_t ExclusionDEleveDebutantA(uint32_t AEleve, uint32_t APlace, uint32_t ANatureExclusion);

 protected:
  ~TXiPunition() override = default;
};

}  // namespace tessaron

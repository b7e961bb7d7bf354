// The sanctions of pupils. Indexes, none unique: 1 DateDebut, 2
// (NumeroEleve, DateDemande), 3 (NumeroEleve, DateEffective), 4
// (NumeroEleve, NumeroNatureSanction), 5 DateDemande, 6 NumeroLettreType, 7
// NumeroNatureSanction, 8 NumeroObjetDossier, 9 (GenreIndividu,
// NumeroIndividu), 10 NumeroPersonnel, 11 NumeroSMSType, 12
// NumeroStructureAccueil. The nature and the motive are required; the
// author is a row of the table of its kind (none for the administration).
// Dates in force compare as whole days; NombreDeJours 0.5 is one half-day.
// Comments and circumstances are masked in dumps. Also the links of a
// sanction to the earlier suspended sanctions it brought into force.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TableSco_NatureSanction.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

enum TypeGenreSursis : uint8_t {
  GSU_SansSursis,
  GSU_SursisPartiel,
  GSU_SursisTotal,
  GSU_SursisLeve
};
TS_DECRIRE_ENUM(TypeGenreSursis, GSU_SansSursis, GSU_SursisPartiel, GSU_SursisTotal, GSU_SursisLeve)
// A sanction; its author is an individual of the table of GenreIndividu.
struct TypeSanction {
  uint32_t Ident = 0;
  TDateTime DateDemande;
  TDateTime DateEffective;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroObjetDossier = 0;
  uint32_t NumeroNatureSanction = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPersonnel = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  UString Commentaire;
  float NombreDeJours = 0;
  TypeDemiJournee DemiJourneeDebut = TypeDemiJournee::Matin;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  TypeGenreSursis Sursis = GSU_SansSursis;
  float DureeSursis = 0;
  TDateTime DateDeFinDeSursis;
  UString Circonstances;
  uint32_t NumeroStructureAccueil = 0;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeSanction,
                  (Ident, DateDemande, DateEffective, GenreIndividu, NumeroIndividu,
                   NumeroObjetDossier, NumeroNatureSanction, NumeroEleve, NumeroPersonnel,
                   DateDebut, DateFin, Commentaire, NombreDeJours, DemiJourneeDebut,
                   NumeroLettreType, NumeroSMSType, LettreEnvoyee, SMSEnvoye, Sursis, DureeSursis,
                   DateDeFinDeSursis, Circonstances, NumeroStructureAccueil, PublicationWeb))

// The targets of the sanctions (none: not checked; without natures every
// nature reads as missing).
struct TCiblesSanction {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* LettresTypes = nullptr;
  TXiNatureSanction* Natures = nullptr;
  TXiClientServeur_* ObjetsDossier = nullptr;
  TXiClientServeur_* Personnels = nullptr;
  TXiClientServeur_* SMSTypes = nullptr;
  TXiClientServeur_* StructuresAccueil = nullptr;
};

class TXiSanction_Base : public TXiSco<TypeSanction> {
 public:
  TS_CLASSE(TXiSanction_Base, TXiSco<TypeSanction>)
  explicit TXiSanction_Base(const TCiblesSanction& ACibles);
  void DeclarerReferencements() override;
  TIndexComparaison_* Index(size_t ARang) const { return FIndex[ARang - 1]; }

 protected:
  ~TXiSanction_Base() override = default;
  std::vector<uint32_t> ListerPar(size_t ARang, uint32_t TypeSanction::*AChamp, uint32_t AValeur);

  TCiblesSanction FCibles;

 private:
  TIndexComparaison_* FIndex[12];
};

class TXiSanction : public TXiSanction_Base {
 public:
  TS_CLASSE(TXiSanction, TXiSanction_Base)
  explicit TXiSanction(const TCiblesSanction& ACibles = {}) : TXiSanction_Base(ACibles) {}
  // The base's order: pupils, letter models, natures, dossier objects,
  // staff, SMS models, host structures.
  TXiSanction(TXiClientServeur_* AEleves, TXiClientServeur_* ALettresTypes,
              TXiNatureSanction* ANatures, TXiClientServeur_* AObjets,
              TXiClientServeur_* APersonnels, TXiClientServeur_* ASMSTypes,
              TXiClientServeur_* AStructures)
      : TXiSanction_Base(
            {AEleves, ALettresTypes, ANatures, AObjets, APersonnels, ASMSTypes, AStructures}) {}

  TXiNatureSanction* Natures() const { return FCibles.Natures; }

  // Asked for today (the model's date), without suspension.
  void ValeursParDefaut(TypeSanction& AEnregistrement) override;

  // By nature.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParNature(uint32_t ANature);
  std::vector<uint32_t> ListerParObjetDossier(uint32_t AObjet);
  std::vector<uint32_t> ListerParPersonnel(uint32_t APersonnel);
  std::vector<uint32_t> ListerParStructureAccueil(uint32_t AStructure);
  std::vector<uint32_t> ListerParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ListerParSMSType(uint32_t ASMSType);
  std::vector<uint32_t> ListerParIndividu(uint32_t ANumero, TypeGenreIndividuAuteur AGenre);

  // The genre of its nature; GS_Autre_Sanction when missing.
  TypeGenreSanction GetGenreSanction(uint32_t ANumero) const;
  // The sanction and its nature can be read and its genre is an exclusion
  // (a temporary one unless AAvecDefinitive).
  bool EstExclusion(uint32_t ANumero, bool AAvecDefinitive) const;
  // DateDemande from the day of ADebut to that of AFin, by DateDemande.
  std::vector<uint32_t> ListerEntreDates(TDateTime ADebut, TDateTime AFin);
  // Up to today less one year, less one more day.
  std::vector<uint32_t> ListerAnciennes();
  // The pupil's first sanction (by nature) of genre AGenre in force on the
  // day of ADate for the half-days ADemiJournees; 0 when none. Warnings,
  // reprimands and other sanctions are never in force.
  uint32_t SanctionDEleveADate(uint32_t AEleve, TypeGenreSanction AGenre, TDateTime ADate,
                               TypeSetDemiJournee ADemiJournees);
  // A length in days (0), weeks (1) or months of 30 days (2) as days; 0 for
  // another unit.
  static double DureeEnJours(int32_t AUnite, double AValeur);

 protected:
  ~TXiSanction() override = default;

 private:
  bool EnVigueur(const TypeSanction& ASanction, TypeGenreSanction AGenre, double AJour,
                 TypeSetDemiJournee ADemiJournees) const;
};

struct TypeRelationSanctionSanctionsPrecedentes {
  uint32_t Ident = 0;
  uint32_t NumeroSanction = 0;
  uint32_t NumeroSanctionPrecedente = 0;
};
TS_DECRIRE_RECORD(TypeRelationSanctionSanctionsPrecedentes,
                  (Ident, NumeroSanction, NumeroSanctionPrecedente))

// Index 1 (NumeroSanction, NumeroSanctionPrecedente) unique: a pair is
// linked once; index 2 NumeroSanctionPrecedente. Both sanctions required.
class TXiRelationSanctionSanctionsPrecedentes_Base
    : public TXiSco<TypeRelationSanctionSanctionsPrecedentes> {
 public:
  TS_CLASSE(TXiRelationSanctionSanctionsPrecedentes_Base,
            TXiSco<TypeRelationSanctionSanctionsPrecedentes>)
  explicit TXiRelationSanctionSanctionsPrecedentes_Base(TXiClientServeur_* ASanctions);
  void DeclarerReferencements() override;

 protected:
  ~TXiRelationSanctionSanctionsPrecedentes_Base() override = default;
  TIndexComparaison_* FIndex[2];

 private:
  TXiClientServeur_* FSanctions;
};

class TXiRelationSanctionSanctionsPrecedentes
    : public TXiRelationSanctionSanctionsPrecedentes_Base {
 public:
  TS_CLASSE(TXiRelationSanctionSanctionsPrecedentes, TXiRelationSanctionSanctionsPrecedentes_Base)
  explicit TXiRelationSanctionSanctionsPrecedentes(TXiClientServeur_* ASanctions = nullptr)
      : TXiRelationSanctionSanctionsPrecedentes_Base(ASanctions) {}

  std::vector<uint32_t> ListerParSanction(uint32_t ASanction);
  std::vector<uint32_t> ListerParSanctionPrecedente(uint32_t ASanction);
  // The earlier sanctions linked to ASanction, ascending.
  std::vector<uint32_t> SanctionsPrecedentes(uint32_t ASanction);

 protected:
  ~TXiRelationSanctionSanctionsPrecedentes() override = default;
};

}  // namespace tessaron

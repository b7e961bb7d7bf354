// The infirmary tables: medical acts and symptoms, the kinds and outcomes of
// interventions, the visits to the infirmary and the symptoms and acts of a
// visit; the medical information items and their relations to medical files
// stand in their own units, included here.
//
// Outcomes, kinds and symptoms are built alike (TXiListeInfirmerie): index 1
// Libelle unique; 2 OrigineCreation, the predefined rows only, each origin
// once (GetNumeroStd); only an existing users' row (origin 0) may be
// modified or deleted. Acts: Libelle unique, no guard.
//
// A visit: indexes 1 (NumeroEleve, HeureDepart) unique; 2 HeureDepart; 3
// (Confidentiel, NumeroEleve, HeureDepart); 4 (Confidentiel, HeureDepart);
// 5 NumeroAccompagnateur; 6 NumeroIssueIntervention; 7
// NumeroTypeIntervention. The relations: 1 (visit, symptom or act) unique;
// 2 the symptom or act. Comments, outcomes, symptoms and acts of a visit are
// medical: masked in dumps.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/life/TableSco_InfoMedicale.h"
#include "school/model/life/TableSco_RelationDossierInfoMedical.h"
#include "school/model/life/Type_ListeInfirmerie.h"

namespace tessaron {

struct TypeActeMedical {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeActeMedical, (Ident, Libelle))
class TXiActeMedical : public TXiSco<TypeActeMedical> {
 public:
  TS_CLASSE(TXiActeMedical, TXiSco<TypeActeMedical>)
  TXiActeMedical() { FIndexLibelle = CreerIndex(true, {u"Libelle"}); }
  // 0 when none.
  uint32_t TrouverParLibelle(const UString& ALibelle) {
    TypeActeMedical LCle;
    LCle.Libelle = ALibelle;
    return FIndexLibelle->Chercher(&LCle, 1);
  }

 protected:
  ~TXiActeMedical() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
};

enum TypeOrigineCreationIssueInterventionInfirmerie : uint8_t {
  OCIII_Utilisateur,
  OCIII_Pre_RetourEnClasse,
  OCIII_Pre_Hospitalisation,
  OCIII_Pre_RetourDomicile
};
TS_DECRIRE_ENUM(TypeOrigineCreationIssueInterventionInfirmerie, OCIII_Utilisateur,
                OCIII_Pre_RetourEnClasse, OCIII_Pre_Hospitalisation, OCIII_Pre_RetourDomicile)
struct TypeIssueInterventionInfirmerie {
  uint32_t Ident = 0;
  TypeOrigineCreationIssueInterventionInfirmerie OrigineCreation = OCIII_Utilisateur;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeIssueInterventionInfirmerie, (Ident, OrigineCreation, Libelle))
using TXiIssueInterventionInfirmerie_Base =
    TXiListeInfirmerie<TypeIssueInterventionInfirmerie,
                       TypeOrigineCreationIssueInterventionInfirmerie>;
class TXiIssueInterventionInfirmerie : public TXiIssueInterventionInfirmerie_Base {
 public:
  TS_CLASSE(TXiIssueInterventionInfirmerie, TXiIssueInterventionInfirmerie_Base)
  TXiIssueInterventionInfirmerie() = default;

 protected:
  ~TXiIssueInterventionInfirmerie() override = default;
};

enum TypeOrigineCreationSymptomeMedical : uint8_t {
  OCSM_Utilisateur,
  OCSM_Pre_Brulure,
  OCSM_Pre_Coupure,
  OCSM_Pre_Fievre,
  OCSM_Pre_Foulure,
  OCSM_Pre_MauxDeTete,
  OCSM_Pre_MauxDeVentre,
  OCSM_Pre_MembreCasse
};
TS_DECRIRE_ENUM(TypeOrigineCreationSymptomeMedical, OCSM_Utilisateur, OCSM_Pre_Brulure,
                OCSM_Pre_Coupure, OCSM_Pre_Fievre, OCSM_Pre_Foulure, OCSM_Pre_MauxDeTete,
                OCSM_Pre_MauxDeVentre, OCSM_Pre_MembreCasse)
struct TypeSymptomeMedical {
  uint32_t Ident = 0;
  TypeOrigineCreationSymptomeMedical OrigineCreation = OCSM_Utilisateur;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeSymptomeMedical, (Ident, OrigineCreation, Libelle))
using TXiSymptomeMedical_Base =
    TXiListeInfirmerie<TypeSymptomeMedical, TypeOrigineCreationSymptomeMedical>;
class TXiSymptomeMedical : public TXiSymptomeMedical_Base {
 public:
  TS_CLASSE(TXiSymptomeMedical, TXiSymptomeMedical_Base)
  TXiSymptomeMedical() = default;

 protected:
  ~TXiSymptomeMedical() override = default;
};

enum TypeOrigineCreationTypeInterventionInfirmerie : uint8_t {
  OCTIII_Utilisateur,
  OCTIII_Pre_Brev,
  OCTIII_Pre_Prolongee,
  OCTIII_Pre_Temporaire
};
TS_DECRIRE_ENUM(TypeOrigineCreationTypeInterventionInfirmerie, OCTIII_Utilisateur, OCTIII_Pre_Brev,
                OCTIII_Pre_Prolongee, OCTIII_Pre_Temporaire)
struct TypeTypeInterventionInfirmerie {
  uint32_t Ident = 0;
  TypeOrigineCreationTypeInterventionInfirmerie OrigineCreation = OCTIII_Utilisateur;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeTypeInterventionInfirmerie, (Ident, OrigineCreation, Libelle))
using TXiTypeInterventionInfirmerie_Base =
    TXiListeInfirmerie<TypeTypeInterventionInfirmerie,
                       TypeOrigineCreationTypeInterventionInfirmerie>;
class TXiTypeInterventionInfirmerie : public TXiTypeInterventionInfirmerie_Base {
 public:
  TS_CLASSE(TXiTypeInterventionInfirmerie, TXiTypeInterventionInfirmerie_Base)
  TXiTypeInterventionInfirmerie() = default;

 protected:
  ~TXiTypeInterventionInfirmerie() override = default;
};

struct TypePassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime HeureDepart = 0;
  TDateTime HeureRetour = 0;
  uint32_t NumeroAccompagnateur = 0;
  UString Commentaire;
  bool HorsCours = false;
  bool CommentaireConfidentiel = false;
  bool PublicationWeb = false;
  uint32_t NumeroTypeIntervention = 0;
  uint32_t NumeroIssueIntervention = 0;
  bool Confidentiel = false;
};
TS_DECRIRE_RECORD(TypePassageInfirmerie,
                  (Ident, NumeroEleve, HeureDepart, HeureRetour, NumeroAccompagnateur, Commentaire,
                   HorsCours, CommentaireConfidentiel, PublicationWeb, NumeroTypeIntervention,
                   NumeroIssueIntervention, Confidentiel))

// The tables a visit refers to; a target that is none is not checked.
struct TCiblesPassageInfirmerie {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* Issues = nullptr;
  TXiClientServeur_* Types = nullptr;
};

class TXiPassageInfirmerie_Base : public TXiSco<TypePassageInfirmerie> {
 public:
  TS_CLASSE(TXiPassageInfirmerie_Base, TXiSco<TypePassageInfirmerie>)
  explicit TXiPassageInfirmerie_Base(const TCiblesPassageInfirmerie& ACibles = {});
  TXiPassageInfirmerie_Base(TXiClientServeur_* AEleves, TXiClientServeur_* AIssues,
                            TXiClientServeur_* ATypes)
      : TXiPassageInfirmerie_Base(TCiblesPassageInfirmerie{AEleves, AIssues, ATypes}) {}
  void DeclarerReferencements() override;

 protected:
  ~TXiPassageInfirmerie_Base() override = default;
  std::vector<uint32_t> ListerPar(size_t AIndex, uint32_t TypePassageInfirmerie::*AChamp,
                                  uint32_t AValeur);

  TCiblesPassageInfirmerie FCibles;
  TIndexComparaison_* FIndex[7];
};

// A missing visit or pupil gives 0 or an empty list.
class TXiPassageInfirmerie : public TXiPassageInfirmerie_Base {
 public:
  TS_CLASSE(TXiPassageInfirmerie, TXiPassageInfirmerie_Base)
  using TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base;

  // The pupil's visit that departs exactly then; 0 when none.
  uint32_t TrouverParEleveEtHeureDepart(uint32_t AEleve, TDateTime AHeureDepart);
  // By departure.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve) {
    return ListerPar(0, &TypePassageInfirmerie::NumeroEleve, AEleve);
  }
  std::vector<uint32_t> ListerParAccompagnateur(uint32_t AEleve) {
    return ListerPar(4, &TypePassageInfirmerie::NumeroAccompagnateur, AEleve);
  }
  std::vector<uint32_t> ListerParIssueIntervention(uint32_t AIssue) {
    return ListerPar(5, &TypePassageInfirmerie::NumeroIssueIntervention, AIssue);
  }
  std::vector<uint32_t> ListerParTypeIntervention(uint32_t AType) {
    return ListerPar(6, &TypePassageInfirmerie::NumeroTypeIntervention, AType);
  }
  // The pupil's visits departing before AFin and returning after ADebut
  // (both strictly, to the millisecond), by departure.
  std::vector<uint32_t> ListerDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  // The pupil's visits departing on the day of ADate, by departure.
  std::vector<uint32_t> ListerDEleveALaDate(uint32_t AEleve, TDateTime ADate);
  // The visits departing before the day of ADate (with AInclusive, on it
  // too), by departure.
  std::vector<uint32_t> ListerAvantDate(bool AInclusive, TDateTime ADate);
  // Before the same day a year before the model's today.
  std::vector<uint32_t> ListerAvantUnAn();

 protected:
  ~TXiPassageInfirmerie() override = default;
};
struct TypeRelationActeMedicalPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroActeMedical = 0;
};
TS_DECRIRE_RECORD(TypeRelationActeMedicalPassageInfirmerie,
                  (Ident, NumeroPassageInfirmerie, NumeroActeMedical))
class TXiRelationActeMedicalPassageInfirmerie
    : public TXiSco<TypeRelationActeMedicalPassageInfirmerie> {
 public:
  TS_CLASSE(TXiRelationActeMedicalPassageInfirmerie,
            TXiSco<TypeRelationActeMedicalPassageInfirmerie>)
  // The acts and the visits, both required (none: not checked).
  explicit TXiRelationActeMedicalPassageInfirmerie(TXiClientServeur_* AActes = nullptr,
                                                   TXiClientServeur_* APassages = nullptr);
  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t TrouverParPassageEtActe(uint32_t APassage, uint32_t AActe);
  // By act.
  std::vector<uint32_t> ListerParPassage(uint32_t APassage);
  std::vector<uint32_t> ListerParActe(uint32_t AActe);

 protected:
  ~TXiRelationActeMedicalPassageInfirmerie() override = default;

 private:
  TXiClientServeur_* FActes;
  TXiClientServeur_* FPassages;
  TIndexComparaison_* FIndex[2];
};

struct TypeRelationSymptomeMedicalPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroSymptomeMedical = 0;
};
TS_DECRIRE_RECORD(TypeRelationSymptomeMedicalPassageInfirmerie,
                  (Ident, NumeroPassageInfirmerie, NumeroSymptomeMedical))
class TXiRelationSymptomeMedicalPassageInfirmerie
    : public TXiSco<TypeRelationSymptomeMedicalPassageInfirmerie> {
 public:
  TS_CLASSE(TXiRelationSymptomeMedicalPassageInfirmerie,
            TXiSco<TypeRelationSymptomeMedicalPassageInfirmerie>)
  // The visits and the symptoms, both required (none: not checked).
  explicit TXiRelationSymptomeMedicalPassageInfirmerie(TXiClientServeur_* APassages = nullptr,
                                                       TXiClientServeur_* ASymptomes = nullptr);
  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t TrouverParPassageEtSymptome(uint32_t APassage, uint32_t ASymptome);
  // By symptom.
  std::vector<uint32_t> ListerParPassage(uint32_t APassage);
  std::vector<uint32_t> ListerParSymptome(uint32_t ASymptome);

 protected:
  ~TXiRelationSymptomeMedicalPassageInfirmerie() override = default;

 private:
  TXiClientServeur_* FPassages;
  TXiClientServeur_* FSymptomes;
  TIndexComparaison_* FIndex[2];
};

}  // namespace tessaron

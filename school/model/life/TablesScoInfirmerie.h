// The infirmary tables: medical acts, information and symptoms, the kinds
// and outcomes of interventions, the visits to the infirmary, and the
// medical information of medical files (found by file).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"

namespace tessaron {

struct TypeActeMedical {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeActeMedical, (Ident, Libelle))
TS_TABLE_SCO_CHAMPS(ActeMedical)

enum TypeGenreInfoMedicale : uint8_t { IFM_Vaccination, IFM_Allergie, IFM_Restriction };
TS_DECRIRE_ENUM(TypeGenreInfoMedicale, IFM_Vaccination, IFM_Allergie, IFM_Restriction)
enum TypeOrigineCreationInfoMedicale : uint8_t {
  OCIFM_Utilisateur,
  OCIFM_Pre_Vaccin_Tetanos,
  OCIFM_Pre_Vaccin_BCG,
  OCIFM_Pre_Vaccin_HepatiteB,
  OCIFM_Pre_Vaccin_ROR,
  OCIFM_Pre_Vaccin_DTPolio,
  OCIFM_Pre_Allergene_Arachide,
  OCIFM_Pre_Allergene_Oeuf,
  OCIFM_Pre_Allergene_Lait,
  OCIFM_Pre_Allergene_Soja,
  OCIFM_Pre_Allergene_Poisson,
  OCIFM_Pre_Allergene_Gluten,
  OCIFM_Pre_Allergene_FruitsCoques,
  OCIFM_Pre_Allergene_Crustaces,
  OCIFM_Pre_Allergene_Acariens,
  OCIFM_Pre_Allergene_Graminees,
  OCIFM_Pre_Allergene_Pollens,
  OCIFM_Pre_Allergene_Aspirine,
  OCIFM_Pre_Allergene_Chlore,
  OCIFM_Pre_Allergene_Peniciline,
  OCIFM_Pre_Allergene_Cortisone,
  OCIFM_Pre_Restriction_Casher,
  OCIFM_Pre_Restriction_Halal,
  OCIFM_Pre_Restriction_Vegetarien
};
TS_DECRIRE_ENUM(TypeOrigineCreationInfoMedicale, OCIFM_Utilisateur, OCIFM_Pre_Vaccin_Tetanos,
                OCIFM_Pre_Vaccin_BCG, OCIFM_Pre_Vaccin_HepatiteB, OCIFM_Pre_Vaccin_ROR,
                OCIFM_Pre_Vaccin_DTPolio, OCIFM_Pre_Allergene_Arachide, OCIFM_Pre_Allergene_Oeuf,
                OCIFM_Pre_Allergene_Lait, OCIFM_Pre_Allergene_Soja, OCIFM_Pre_Allergene_Poisson,
                OCIFM_Pre_Allergene_Gluten, OCIFM_Pre_Allergene_FruitsCoques,
                OCIFM_Pre_Allergene_Crustaces, OCIFM_Pre_Allergene_Acariens,
                OCIFM_Pre_Allergene_Graminees, OCIFM_Pre_Allergene_Pollens,
                OCIFM_Pre_Allergene_Aspirine, OCIFM_Pre_Allergene_Chlore,
                OCIFM_Pre_Allergene_Peniciline, OCIFM_Pre_Allergene_Cortisone,
                OCIFM_Pre_Restriction_Casher, OCIFM_Pre_Restriction_Halal,
                OCIFM_Pre_Restriction_Vegetarien)
struct TypeInfoMedicale {
  uint32_t Ident = 0;
  TypeOrigineCreationInfoMedicale OrigineCreation = OCIFM_Utilisateur;
  UString Libelle;
  TypeGenreInfoMedicale TypeInfo = IFM_Vaccination;
  bool Alimentaire = false;
};
TS_DECRIRE_RECORD(TypeInfoMedicale, (Ident, OrigineCreation, Libelle, TypeInfo, Alimentaire))
class TXiInfoMedicale : public TXiScoPredefinis<TypeInfoMedicale> {
 public:
  TS_CLASSE(TXiInfoMedicale, TXiSco<TypeInfoMedicale>)

 protected:
  ~TXiInfoMedicale() override = default;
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
TS_TABLE_SCO_CHAMPS(IssueInterventionInfirmerie)

// One medical information in one medical file.
struct TypeRelationDossierInfoMedical {
  uint32_t Ident = 0;
  uint32_t NumeroDossierMedical = 0;
  uint32_t NumeroInfoMedicale = 0;
  TDateTime DateRappel;
  bool Confidentiel = false;
};
TS_DECRIRE_RECORD(TypeRelationDossierInfoMedical,
                  (Ident, NumeroDossierMedical, NumeroInfoMedicale, DateRappel, Confidentiel))

class TXiRelationDossierInfoMedical : public TXiSco<TypeRelationDossierInfoMedical> {
 public:
  TS_CLASSE(TXiRelationDossierInfoMedical, TXiSco<TypeRelationDossierInfoMedical>)
  // ADossiers: the medical files a link belongs to (none: not checked).
  explicit TXiRelationDossierInfoMedical(TXiClientServeur_* ADossiers = nullptr);
  void DeclarerReferencements() override;
  // The links of a medical file, in increasing number.
  std::vector<uint32_t> ListerParDossier(uint32_t ANumeroDossierMedical);

 protected:
  ~TXiRelationDossierInfoMedical() override = default;

 private:
  TXiClientServeur_* FDossiers;
  TIndexComparaison_* FIndexDossier;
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
TS_TABLE_SCO_CHAMPS(SymptomeMedical)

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
TS_TABLE_SCO_CHAMPS(TypeInterventionInfirmerie)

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
                  (Ident, NumeroEleve, HeureDepart, HeureRetour, NumeroAccompagnateur, Commentaire, HorsCours,
                   CommentaireConfidentiel, PublicationWeb, NumeroTypeIntervention, NumeroIssueIntervention,
                   Confidentiel))
TS_TABLE_SCO_CHAMPS(PassageInfirmerie)
struct TypeRelationActeMedicalPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroActeMedical = 0;
};
TS_DECRIRE_RECORD(TypeRelationActeMedicalPassageInfirmerie, (Ident, NumeroPassageInfirmerie, NumeroActeMedical))
TS_TABLE_SCO_CHAMPS(RelationActeMedicalPassageInfirmerie)

struct TypeRelationSymptomeMedicalPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroSymptomeMedical = 0;
};
TS_DECRIRE_RECORD(TypeRelationSymptomeMedicalPassageInfirmerie, (Ident, NumeroPassageInfirmerie, NumeroSymptomeMedical))
TS_TABLE_SCO_CHAMPS(RelationSymptomeMedicalPassageInfirmerie)

}  // namespace tessaron

// The infirmary tables: medical acts and symptoms, the kinds and outcomes of
// interventions, the visits to the infirmary; the medical information items
// and their relations to medical files stand in their own units, included
// here.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/life/TableSco_InfoMedicale.h"
#include "school/model/life/TableSco_RelationDossierInfoMedical.h"

namespace tessaron {

struct TypeActeMedical {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeActeMedical, (Ident, Libelle))
TS_TABLE_SCO_CHAMPS(ActeMedical)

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

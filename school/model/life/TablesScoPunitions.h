// The discipline tables: punishments and sanctions with their natures and
// schedules, observations, school-life convocations, and the actors, places
// and subjects of dossiers.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TableSco_NaturePunition.h"
#include "school/model/life/TableSco_ObjetDossier.h"
#include "school/model/life/TableSco_ProgrammationPunition.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_ReportPunition.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/Type_EleveScolarite.h"
#include "school/model/life/Type_GenreConvocationVieScolaire.h"
#include "school/model/life/Type_GenreEvenementVS.h"
#include "valeurs/Duree.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

// The origin of a dossier actor: a user's, or one of the three predefined.
enum TypeOrigineCreationActeurDossier : uint8_t {
  OCAD_Utilisateur,
  OCAD_Expl_LEleve,
  OCAD_Expl_UnProfesseur,
  OCAD_Expl_UnAutreEleve
};
TS_DECRIRE_ENUM(TypeOrigineCreationActeurDossier, OCAD_Utilisateur, OCAD_Expl_LEleve,
                OCAD_Expl_UnProfesseur, OCAD_Expl_UnAutreEleve)
struct TypeActeurDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationActeurDossier OrigineCreation = OCAD_Utilisateur;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeActeurDossier, (Ident, OrigineCreation, Nom))
TS_TABLE_SCO_CHAMPS(ActeurDossier)

enum TypeOrigineCreationLieuDossier : uint8_t {
  OCLD_Utilisateur,
  OCLD_Expl_VieScolaire_Etablissement,
  OCLD_Expl_VieScolaire_CoursRecreation,
  OCLD_Expl_VieScolaire_SalleClasse,
  OCLD_Expl_VieScolaire_Gymnase,
  OCLD_Expl_VieScolaire_SalleRetenue,
  OCLD_Expl_VieScolaire_Maison,
  OCLD_Expl_Stage_College,
  OCLD_Expl_Stage_Lycee,
  OCLD_Expl_Stage_Entreprise
};
TS_DECRIRE_ENUM(TypeOrigineCreationLieuDossier, OCLD_Utilisateur, OCLD_Expl_VieScolaire_Etablissement,
                OCLD_Expl_VieScolaire_CoursRecreation, OCLD_Expl_VieScolaire_SalleClasse,
                OCLD_Expl_VieScolaire_Gymnase, OCLD_Expl_VieScolaire_SalleRetenue,
                OCLD_Expl_VieScolaire_Maison, OCLD_Expl_Stage_College, OCLD_Expl_Stage_Lycee,
                OCLD_Expl_Stage_Entreprise)
enum TypeGenreLieuDossier : uint8_t { LD_Stage, LD_VieScolaire };
TS_DECRIRE_ENUM(TypeGenreLieuDossier, LD_Stage, LD_VieScolaire)
struct TypeLieuDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationLieuDossier OrigineCreation = OCLD_Utilisateur;
  TypeGenreLieuDossier GenreLieu = LD_Stage;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeLieuDossier, (Ident, OrigineCreation, GenreLieu, Nom))
TS_TABLE_SCO_CHAMPS(LieuDossier)

enum TypeOrigineCreationObservation : uint8_t { OCO_Utilisateur, OCO_Pre_DefautDeCarnet, OCO_Pre_ObservationParents };
TS_DECRIRE_ENUM(TypeOrigineCreationObservation, OCO_Utilisateur, OCO_Pre_DefautDeCarnet, OCO_Pre_ObservationParents)
enum TypeGenreObservationVS : uint8_t { OVS_DefautCarnet, OVS_ObservationParent, OVS_Autres };
TS_DECRIRE_ENUM(TypeGenreObservationVS, OVS_DefautCarnet, OVS_ObservationParent, OVS_Autres)
struct TypeObservation {
  uint32_t Ident = 0;
  UString Libelle;
  TypeOrigineCreationObservation OrigineCreation = OCO_Utilisateur;
  TypeGenreObservationVS GenreObservation = OVS_DefautCarnet;
};
TS_DECRIRE_RECORD(TypeObservation, (Ident, Libelle, OrigineCreation, GenreObservation))
class TXiObservation : public TXiScoPredefinis<TypeObservation> {
 public:
  TS_CLASSE(TXiObservation, TXiSco<TypeObservation>)

 protected:
  ~TXiObservation() override = default;
};

struct TypeRelationObservationIndividu {
  uint32_t Ident = 0;
  uint32_t NumeroObservation = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
TS_DECRIRE_RECORD(TypeRelationObservationIndividu, (Ident, NumeroObservation, GenreIndividu, NumeroIndividu))
TS_TABLE_SCO_CHAMPS(RelationObservationIndividu)

struct TypeConvocationVieScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroObjetDossier = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  TDateTime DTConvocation;
  UString Commentaire;
  bool EstReglee = false;
};
TS_DECRIRE_RECORD(TypeConvocationVieScolaire,
                  (Ident, NumeroEleve, NumeroObjetDossier, GenreIndividu, NumeroIndividu,
                   DTConvocation, Commentaire, EstReglee))
TS_TABLE_SCO_CHAMPS(ConvocationVieScolaire)

enum class TypeOrigineCreationNatureSanction : uint8_t {
  OCNS_Utilisateur,
  OCNS_Pre_Avertissement,
  OCNS_Pre_Blame,
  OCNS_Pre_ExclusionTemporaireEtablissement,
  OCNS_Pre_ExclusionTemporaireClasse,
  OCNS_Pre_ExclusionDefinitive,
  OCNS_Pre_ExclusionInternat,
  OCNS_Pre_ExclusionDP,
  OCNS_Pre_Responsabilisation
};
TS_DECRIRE_ENUM(TypeOrigineCreationNatureSanction, OCNS_Utilisateur, OCNS_Pre_Avertissement, OCNS_Pre_Blame,
                OCNS_Pre_ExclusionTemporaireEtablissement, OCNS_Pre_ExclusionTemporaireClasse,
                OCNS_Pre_ExclusionDefinitive, OCNS_Pre_ExclusionInternat, OCNS_Pre_ExclusionDP,
                OCNS_Pre_Responsabilisation)
enum TypeGenreSanction : uint8_t {
  GS_Avertissement,
  GS_Blame,
  GS_ExclusionTemporaireEtablissement,
  GS_ExclusionTemporaireClasse,
  GS_ExclusionDefinitive,
  GS_Autre_Exclusion,
  GS_ExclusionInternat,
  GS_ExclusionDP,
  GS_Autre_Sanction,
  GS_Responsabilisation
};
TS_DECRIRE_ENUM(TypeGenreSanction, GS_Avertissement, GS_Blame, GS_ExclusionTemporaireEtablissement,
                GS_ExclusionTemporaireClasse, GS_ExclusionDefinitive, GS_Autre_Exclusion, GS_ExclusionInternat,
                GS_ExclusionDP, GS_Autre_Sanction, GS_Responsabilisation)
struct TypeNatureSanction {
  uint32_t Ident = 0;
  TypeOrigineCreationNatureSanction OrigineCreation = TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
  UString Libelle;
  TypeGenreSanction GenreSanction = GS_Avertissement;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
};
TS_DECRIRE_RECORD(TypeNatureSanction,
                  (Ident, OrigineCreation, Libelle, GenreSanction, NumeroLettreType, NumeroSMSType))
TS_TABLE_SCO_CHAMPS(NatureSanction)
struct TypeObservationIndividuEleve {
  uint32_t Ident = 0;
  uint32_t NumeroObservation = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DTObservation = 0;
  UString Commentaire;
  bool PublicationWeb = false;
  TDateTime DTVisuWeb = 0;
  uint32_t NumeroPunition = 0;
};
TS_DECRIRE_RECORD(TypeObservationIndividuEleve,
                  (Ident, NumeroObservation, GenreIndividu, NumeroIndividu, NumeroEleve, DTObservation, Commentaire,
                   PublicationWeb, DTVisuWeb, NumeroPunition))
TS_TABLE_SCO_CHAMPS(ObservationIndividuEleve)

struct TypeConvocationVieScolaireEvenement {
  uint32_t Ident = 0;
  uint32_t NumeroConvocationVS = 0;
  TypeGenreConvocationVieScolaire GenreConvocationVS = CVS_Retard;
  uint32_t NumeroGenreVS = 0;
};
TS_DECRIRE_RECORD(TypeConvocationVieScolaireEvenement,
                  (Ident, NumeroConvocationVS, GenreConvocationVS, NumeroGenreVS))
TS_TABLE_SCO_CHAMPS(ConvocationVieScolaireEvenement)

enum TypeGenreSursis : uint8_t { GSU_SansSursis, GSU_SursisPartiel, GSU_SursisTotal, GSU_SursisLeve };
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
TS_DECRIRE_RECORD(TypeSanction, (Ident, DateDemande, DateEffective, GenreIndividu, NumeroIndividu, NumeroObjetDossier, NumeroNatureSanction, NumeroEleve, NumeroPersonnel, DateDebut, DateFin, Commentaire, NombreDeJours, DemiJourneeDebut, NumeroLettreType, NumeroSMSType, LettreEnvoyee, SMSEnvoye, Sursis, DureeSursis, DateDeFinDeSursis, Circonstances, NumeroStructureAccueil, PublicationWeb))
TS_TABLE_SCO_CHAMPS(Sanction)
struct TypeRelationSanctionSanctionsPrecedentes {
  uint32_t Ident = 0;
  uint32_t NumeroSanction = 0;
  uint32_t NumeroSanctionPrecedente = 0;
};
TS_DECRIRE_RECORD(TypeRelationSanctionSanctionsPrecedentes, (Ident, NumeroSanction, NumeroSanctionPrecedente))
TS_TABLE_SCO_CHAMPS(RelationSanctionSanctionsPrecedentes)

struct TypeRelationDocJointEleveEvenementVS {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEleve = 0;
  TypeGenreEvenementVS GenreEvenementVS = GEVS_DossierVS;
  uint32_t NumeroEvenementVS = 0;
};
TS_DECRIRE_RECORD(TypeRelationDocJointEleveEvenementVS, (Ident, NumeroDocJointEleve, GenreEvenementVS, NumeroEvenementVS))
TS_TABLE_SCO_CHAMPS(RelationDocJointEleveEvenementVS)

}  // namespace tessaron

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
#include "school/model/life/TableSco_ConvocationVieScolaire.h"
#include "school/model/life/TableSco_Observation.h"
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

enum TypeOrigineCreationObjetDossier : uint8_t {
  OCOD_Utilisateur,
  OCOD_Pre_Stage_EnvoieCourrier,
  OCOD_Expl_Stage_EnvoiFax,
  OCOD_Expl_Stage_VisiteEntreprise,
  OCOD_Expl_Stage_AppelTel,
  OCOD_Expl_Stage_Autres,
  OCOD_Expl_Social_AccidentParent,
  OCOD_Expl_Social_DecesFratrie,
  OCOD_Expl_Social_DecesPArent,
  OCOD_Expl_Social_Demenagement,
  OCOD_Expl_Social_Divorce,
  OCOD_Expl_Social_MaladieParent,
  OCOD_Expl_Sante_Accident,
  OCOD_Expl_Sante_Maladie,
  OCOD_Expl_Sante_Hospitalisation,
  OCOD_Expl_Comportement_ViolencePhysique,
  OCOD_Expl_Comportement_Insulte,
  OCOD_Expl_Comportement_Degradation,
  OCOD_Expl_Comportement_Incivisme,
  OCOD_Expl_Comportement_Dissipation,
  OCOD_Pre_Absenteisme_SignalementALaFamille,
  OCOD_Pre_Absenteisme_SignalementAcademique,
  OCOD_Expl_AbsencesNonJustifieesMultiples
};
TS_DECRIRE_ENUM(TypeOrigineCreationObjetDossier, OCOD_Utilisateur, OCOD_Pre_Stage_EnvoieCourrier,
                OCOD_Expl_Stage_EnvoiFax, OCOD_Expl_Stage_VisiteEntreprise, OCOD_Expl_Stage_AppelTel,
                OCOD_Expl_Stage_Autres, OCOD_Expl_Social_AccidentParent, OCOD_Expl_Social_DecesFratrie,
                OCOD_Expl_Social_DecesPArent, OCOD_Expl_Social_Demenagement, OCOD_Expl_Social_Divorce,
                OCOD_Expl_Social_MaladieParent, OCOD_Expl_Sante_Accident, OCOD_Expl_Sante_Maladie,
                OCOD_Expl_Sante_Hospitalisation, OCOD_Expl_Comportement_ViolencePhysique,
                OCOD_Expl_Comportement_Insulte, OCOD_Expl_Comportement_Degradation,
                OCOD_Expl_Comportement_Incivisme, OCOD_Expl_Comportement_Dissipation,
                OCOD_Pre_Absenteisme_SignalementALaFamille, OCOD_Pre_Absenteisme_SignalementAcademique,
                OCOD_Expl_AbsencesNonJustifieesMultiples)
struct TypeObjetDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationObjetDossier OrigineCreation = OCOD_Utilisateur;
  TypeGenreCategorieDossier GenreCategorieDossier = CD_Comportement;
  UString Libelle;
  bool DossierObligatoire = false;
  TColor Couleur = 0;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeObjetDossier,
                  (Ident, OrigineCreation, GenreCategorieDossier, Libelle, DossierObligatoire, Couleur,
                   PublicationWeb))
// Designates the subject of mail sending (slot 0).
class TXiObjetDossier : public TXiSco<TypeObjetDossier> {
 public:
  TS_CLASSE(TXiObjetDossier, TXiSco<TypeObjetDossier>)
  TXiObjetDossier() : TXiSco<TypeObjetDossier>(1) {}
  uint32_t ObjetEnvoiCourrier() const { return NumeroDesigne(0); }
  void SetObjetEnvoiCourrier(uint32_t ANumero) { DesignerNumero(0, ANumero); }

 protected:
  ~TXiObjetDossier() override = default;
};

struct TypeReportPunition {
  uint32_t Ident = 0;
  TDateTime DateReport;
  uint32_t PlaceReport = 0;
  uint32_t NumeroLieuDossier = 0;
  uint32_t NumeroPersonnelSurveillant = 0;
  uint32_t NumeroProfesseurSurveillant = 0;
  Type3Etats Etat = TE_Inconnu;
};
TS_DECRIRE_RECORD(TypeReportPunition, (Ident, DateReport, PlaceReport, NumeroLieuDossier, NumeroPersonnelSurveillant, NumeroProfesseurSurveillant, Etat))
TS_TABLE_SCO_CHAMPS(ReportPunition)

enum TypeOrigineCreationNaturePunition : uint8_t {
  OCNP_Utilisateur,
  OCNP_Pre_ExclusionCours,
  OCNP_Pre_Retenue,
  OCNP_Pre_TIG,
  OCNP_Pre_DevoirsSupp
};
TS_DECRIRE_ENUM(TypeOrigineCreationNaturePunition, OCNP_Utilisateur, OCNP_Pre_ExclusionCours, OCNP_Pre_Retenue,
                OCNP_Pre_TIG, OCNP_Pre_DevoirsSupp)
enum TypeGenrePunition : uint8_t { GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre };
TS_DECRIRE_ENUM(TypeGenrePunition, GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre)
struct TypeNaturePunition {
  uint32_t Ident = 0;
  TypeOrigineCreationNaturePunition OrigineCreation = OCNP_Utilisateur;
  UString Libelle;
  TypeGenrePunition GenrePunition = GP_ExclusionCours;
  bool Programmable = false;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
};
TS_DECRIRE_RECORD(TypeNaturePunition,
                  (Ident, OrigineCreation, Libelle, GenrePunition, Programmable, NumeroLettreType, NumeroSMSType))
TS_TABLE_SCO_CHAMPS(NaturePunition)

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
TS_DECRIRE_RECORD(TypePunition, (Ident, NumeroEleve, NumeroNaturePunition, DateDemande, PlaceDemandee, HorsCours, NumeroPersonnelDemandeur, NumeroProfesseurDemandeur, NumeroObjetDossier, Circonstance, CommentaireDemande, NumeroLettreType, NumeroSMSType, LettreEnvoyee, SMSEnvoye, PublicationWeb, NumeroMatiere, DureePunition, RetenueMultiple))
TS_TABLE_SCO_CHAMPS(Punition)
struct TypeProgrammationPunition {
  uint32_t Ident = 0;
  uint32_t NumeroPunition = 0;
  TDateTime DateExecution;
  uint32_t PlaceExecution = 0;
  TypeDuree DureeExecution{};
  uint32_t NumeroLieuDossier = 0;
  uint32_t NumeroPersonnelSurveillant = 0;
  uint32_t NumeroProfesseurSurveillant = 0;
  TDateTime DateRealisation;
  Type3Etats Etat = TE_Inconnu;
  UString Commentaire;
  uint32_t NumeroReportPunition = 0;
};
TS_DECRIRE_RECORD(TypeProgrammationPunition, (Ident, NumeroPunition, DateExecution, PlaceExecution, DureeExecution, NumeroLieuDossier, NumeroPersonnelSurveillant, NumeroProfesseurSurveillant, DateRealisation, Etat, Commentaire, NumeroReportPunition))
TS_TABLE_SCO_CHAMPS(ProgrammationPunition)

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

}  // namespace tessaron

// Stored forms of the sub-families, sub-items, sub-subjects, specialities,
// internships (and their older layout), page and user statistics of the web
// spaces, teachers' and pupils' statuses, hosting structures, forecast
// structures, follow-ups of absences and internships (two older layouts),
// internship subjects, super-subjects and medical symptoms.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/forms/core/FormeStockee.h"
#include "valeurs/Duree.h"

namespace tessaron {

class TBaseXi;
struct IGestionnaireArticlesInitiaux;

struct TypeNetSousFamille {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentFamille = 0;
};
TS_DECRIRE_RECORD(TypeNetSousFamille, (Ident, Nom, IdentFamille))

// NumeroProfesseur and NumeroPersonnel are stored as the memory holds them.
struct TypeNetSousItem {
  uint32_t Ident = 0;
  uint32_t IdentCompetence = 0;
  UString Libelle;
  UString Code;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroPersonnel = 0;
  bool EstReferenceParBO = false;
  int32_t Ordre = 0;
  bool Optionnel = false;
  UString IdSousItem;
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypeNetSousItem, (Ident, IdentCompetence, Libelle, Code, NumeroProfesseur,
                                    NumeroPersonnel, EstReferenceParBO, Ordre, Optionnel,
                                    IdSousItem, DepuisXML))

struct TypeNetSousMatiere {
  uint32_t Ident = 0;
  uint32_t IdentMatiereMere = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetSousMatiere, (Ident, IdentMatiereMere, Libelle))

struct TypeNetSpecialite {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t IdentOrientation = 0;
  uint32_t IdentSecteurDActivite = 0;
  UString CodeSpecialite;
};
TS_DECRIRE_RECORD(TypeNetSpecialite,
                  (Ident, Libelle, IdentOrientation, IdentSecteurDActivite, CodeSpecialite))

struct TypeNetStage {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentSessionDeStage = 0;
  uint32_t IdentOffreDeStage = 0;
  uint32_t IdentEntreprise = 0;
  uint32_t IdentSujetDeStage = 0;
  UString SujetDetaille;
  UString ModalitesConcertation;
  UString Objectifs;
  UString ActivitesPrevues;
  UString CompetencesVisees;
  UString ModalitesEvaluation;
  UString Commentaire;
  bool SignatureConvention = false;
  TDateTime DateInterruption;
  uint32_t IdentSessionStageHistorique = 0;
};
TS_DECRIRE_RECORD(TypeNetStage,
                  (Ident, IdentEleve, IdentSessionDeStage, IdentOffreDeStage, IdentEntreprise,
                   IdentSujetDeStage, SujetDetaille, ModalitesConcertation, Objectifs,
                   ActivitesPrevues, CompetencesVisees, ModalitesEvaluation, Commentaire,
                   SignatureConvention, DateInterruption, IdentSessionStageHistorique))

// Etat 2: interrupted (DateInterruption kept); any other state drops the date.
struct TypeNetStageScoAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentSessionDeStage = 0;
  uint32_t IdentOffreDeStage = 0;
  uint32_t IdentEntreprise = 0;
  uint32_t IdentSujetDeStage = 0;
  UString SujetDetaille;
  uint32_t Etat = 0;
  bool SignatureConvention = false;
  TDateTime DateInterruption;
};
TS_DECRIRE_RECORD(TypeNetStageScoAvant22_0_0,
                  (Ident, IdentEleve, IdentSessionDeStage, IdentOffreDeStage, IdentEntreprise,
                   IdentSujetDeStage, SujetDetaille, Etat, SignatureConvention, DateInterruption))

struct TypeNetStatsPageInternet {
  uint32_t Ident = 0;
  uint8_t Onglet = 0;
  uint8_t Espace = 0;
  TDateTime Date;
  uint32_t NombreDAcces = 0;
  uint32_t NombreDeVisualisation = 0;
  TDateTime TempsSurPage;
};
TS_DECRIRE_RECORD(TypeNetStatsPageInternet, (Ident, Onglet, Espace, Date, NombreDAcces,
                                             NombreDeVisualisation, TempsSurPage))

// Twelve monthly values, January first.
using TypeTableauAnnuel = std::array<int32_t, 12>;

struct TypeNetStatsUtilisateurInternet {
  uint32_t Ident = 0;
  uint8_t Espace = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t RangUtilisateur = 0;
  TypeTableauAnnuel Connexion{};
};
TS_DECRIRE_RECORD(TypeNetStatsUtilisateurInternet,
                  (Ident, Espace, IdentUtilisateur, RangUtilisateur, Connexion))

struct TypeNetStatut {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  uint8_t Statut = 0;
};
TS_DECRIRE_RECORD(TypeNetStatut, (Ident, OrigineCreation, Libelle, Statut))

struct TypeNetStatutEleve {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeNetStatutEleve, (Ident, LibelleLong, LibelleCourt, CodeSconet))

struct TypeNetStructureAccueil {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentCoordonnees = 0;
};
TS_DECRIRE_RECORD(TypeNetStructureAccueil, (Ident, Nom, IdentCoordonnees))

struct TypeNetStructureClassePrev {
  uint32_t Ident = 0;
  uint32_t IdentDiscipline = 0;
  int32_t Effectif = 0;
  uint8_t GenreDuree = 0;
  uint32_t NombreStructures = 0;
};
TS_DECRIRE_RECORD(TypeNetStructureClassePrev,
                  (Ident, IdentDiscipline, Effectif, GenreDuree, NombreStructures))

struct TypeNetStructurePRV {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentSousMatiere = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t IdentPonderation = 0;
  TypeDuree DureeMEF;
  uint32_t EffectifReel = 0;
  uint32_t NombreClasses = 0;
  uint32_t NombreGroupes = 0;
  uint8_t GenreDuree = 0;
  uint8_t Modalite = 0;
};
TS_DECRIRE_RECORD(TypeNetStructurePRV,
                  (Ident, IdentNiveau, IdentMatiere, IdentSousMatiere, IdentDiscipline,
                   IdentPonderation, DureeMEF, EffectifReel, NombreClasses, NombreGroupes,
                   GenreDuree, Modalite))

struct TypeNetEchange {
  uint32_t IdentMedia = 0;
  uint32_t IdentPersonnel = 0;
  TDateTime Date;
  UString Interlocuteur;
};
TS_DECRIRE_RECORD(TypeNetEchange, (IdentMedia, IdentPersonnel, Date, Interlocuteur))

// NomModeleCourrier and NomFichier are never read and written empty.
struct TypeNetSuiviAbsenceRetard {
  uint32_t Ident = 0;
  uint32_t IdentRessource = 0;
  UString NomModeleCourrier;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  uint16_t GenreAbsenceRetard = 0;
  UString Commentaire;
  bool Deploye = false;
  bool PublicationWeb = false;
  TypeNetEchange Envoi;
  TypeNetEchange Reponse;
  UString NomFichier;
};
TS_DECRIRE_RECORD(TypeNetSuiviAbsenceRetard,
                  (Ident, IdentRessource, NomModeleCourrier, IdentLettreType, IdentSMSType,
                   GenreAbsenceRetard, Commentaire, Deploye, PublicationWeb, Envoi, Reponse,
                   NomFichier))

struct TypeNetSuiviStage {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentObjetDossier = 0;
  TDateTime Date;
  uint32_t IdentLieuDossier = 0;
  UString Commentaire;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  uint32_t IdentMaitreDeStage = 0;
  uint8_t GenreIndividu = 0;
  uint32_t IdentIndividu = 0;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeNetSuiviStage,
                  (Ident, IdentStage, IdentObjetDossier, Date, IdentLieuDossier, Commentaire,
                   IdentLettreType, IdentSMSType, IdentMaitreDeStage, GenreIndividu,
                   IdentIndividu, PublicationWeb))

struct TypeNetSuiviStageScoAvant23_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentObjetDossier = 0;
  TDateTime Date;
  uint32_t IdentLieuDossier = 0;
  UString Commentaire;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  uint32_t IdentMaitreDeStage = 0;
  uint8_t GenreIndividu = 0;
  uint32_t IdentIndividu = 0;
};
TS_DECRIRE_RECORD(TypeNetSuiviStageScoAvant23_0_0,
                  (Ident, IdentStage, IdentObjetDossier, Date, IdentLieuDossier, Commentaire,
                   IdentLettreType, IdentSMSType, IdentMaitreDeStage, GenreIndividu,
                   IdentIndividu))

struct TypeNetSuiviStageScoAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentObjetDossier = 0;
  TDateTime Date;
  uint32_t IdentLieuDossier = 0;
  UString Commentaire;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  uint32_t IdentMaitreDeStage = 0;
};
TS_DECRIRE_RECORD(TypeNetSuiviStageScoAvant22_0_0,
                  (Ident, IdentStage, IdentObjetDossier, Date, IdentLieuDossier, Commentaire,
                   IdentLettreType, IdentSMSType, IdentMaitreDeStage))

struct TypeNetSujetDeStage {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetSujetDeStage, (Ident, Libelle))

struct TypeNetSurMatiere {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetSurMatiere, (Ident, Libelle))

struct TypeNetSymptomeMedical {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetSymptomeMedical, (Ident, OrigineCreation, Libelle))

const TDeclarationTableStockee& DeclarationSousFamille();
const TDeclarationTableStockee& DeclarationSousItem();
const TDeclarationTableStockee& DeclarationSousMatiere();
const TDeclarationTableStockee& DeclarationSpecialite();
const TDeclarationTableStockee& DeclarationStage();
const TDeclarationTableStockee& DeclarationStatsPageInternet();
const TDeclarationTableStockee& DeclarationStatsUtilisateurInternet();
const TDeclarationTableStockee& DeclarationStatut();
const TDeclarationTableStockee& DeclarationStatutEleve();
const TDeclarationTableStockee& DeclarationStructureAccueil();
const TDeclarationTableStockee& DeclarationStructureClassePrev();
const TDeclarationTableStockee& DeclarationStructurePRV();
const TDeclarationTableStockee& DeclarationSuiviAbsenceRetard();
const TDeclarationTableStockee& DeclarationSuiviStage();
const TDeclarationTableStockee& DeclarationSujetDeStage();
const TDeclarationTableStockee& DeclarationSurMatiere();
const TDeclarationTableStockee& DeclarationSymptomeMedical();

void AjouterDeclarationsSousFamilleSymptome(TListeDeclarationsTables& AListe);

}  // namespace tessaron

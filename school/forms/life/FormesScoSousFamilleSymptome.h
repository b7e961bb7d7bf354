// Stored forms of the specialities, internships (and their older layout),
// page statistics of the web spaces, pupils' statuses, hosting structures,
// follow-ups of absences and internships (two older layouts), internship
// subjects and medical symptoms.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/forms/core/FormeStockee.h"

namespace tessaron {

// An Ident field that points to another table holds the identifier used in the file; the form
// translates it into the matching Numero field in memory and back.
struct TypeNetSpecialite {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t IdentOrientation = 0;
  uint32_t IdentSecteurDActivite = 0;
  UString CodeSpecialite;
};
// The description names the members in their declared order. A member added to the structure has
// to be added here as well, since code that goes by the description cannot see it otherwise.
TS_DECRIRE_RECORD(TypeNetSpecialite,
                  (Ident, Libelle, IdentOrientation, IdentSecteurDActivite, CodeSpecialite))

struct TypeNetStage {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentSessionDeStage = 0;
  uint32_t IdentOffreDeStage = 0;
  // Optional in this layout, like IdentSujetDeStage; the layout before 22 requires both.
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
  // Known to this layout only, so the current form declares its reference apart from the shared
  // ones.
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
  // Only the value 2 is told apart on reading.
  uint32_t Etat = 0;
  bool SignatureConvention = false;
  TDateTime DateInterruption;
};
TS_DECRIRE_RECORD(TypeNetStageScoAvant22_0_0,
                  (Ident, IdentEleve, IdentSessionDeStage, IdentOffreDeStage, IdentEntreprise,
                   IdentSujetDeStage, SujetDetaille, Etat, SignatureConvention, DateInterruption))

struct TypeNetStatsPageInternet {
  uint32_t Ident = 0;
  // With Espace and the day of Date, this makes the key under which an older visit is matched to
  // an article.
  uint8_t Onglet = 0;
  uint8_t Espace = 0;
  // May carry a time of day in older files; the older form cuts it off before it searches for the
  // day.
  TDateTime Date;
  uint32_t NombreDAcces = 0;
  uint32_t NombreDeVisualisation = 0;
  TDateTime TempsSurPage;
};
TS_DECRIRE_RECORD(TypeNetStatsPageInternet,
                  (Ident, Onglet, Espace, Date, NombreDAcces, NombreDeVisualisation, TempsSurPage))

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
  // Optional reference to the contact details.
  uint32_t IdentCoordonnees = 0;
};
TS_DECRIRE_RECORD(TypeNetStructureAccueil, (Ident, Nom, IdentCoordonnees))

struct TypeNetEchange {
  // Optional, as is IdentPersonnel. Both are translated by TNetSuiviAbsenceRetard itself, because
  // this record is nested in the follow-up.
  uint32_t IdentMedia = 0;
  uint32_t IdentPersonnel = 0;
  TDateTime Date;
  UString Interlocuteur;
};
TS_DECRIRE_RECORD(TypeNetEchange, (IdentMedia, IdentPersonnel, Date, Interlocuteur))

// NomModeleCourrier and NomFichier are never read and written empty.
struct TypeNetSuiviAbsenceRetard {
  uint32_t Ident = 0;
  // Cannot be resolved alone: GenreAbsenceRetard tells which table it belongs to.
  uint32_t IdentRessource = 0;
  UString NomModeleCourrier;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  // Two bytes wide, so the form copies it by hand and accepts it only up to GAR_AbsenceInternat.
  uint16_t GenreAbsenceRetard = 0;
  UString Commentaire;
  bool Deploye = false;
  bool PublicationWeb = false;
  // Same layout as Reponse, and converted by the same pair of functions.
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
  // Holds either a letter type's identifier or KLettreTypeLibre for a free letter, which is
  // carried over untranslated.
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  uint32_t IdentMaitreDeStage = 0;
  // Decides how IdentIndividu is read: in the table of staff or of teachers, or as no person for
  // GIA_Administratif.
  uint8_t GenreIndividu = 0;
  uint32_t IdentIndividu = 0;
  // Missing from both older layouts, whose forms set it to false in memory.
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeNetSuiviStage,
                  (Ident, IdentStage, IdentObjetDossier, Date, IdentLieuDossier, Commentaire,
                   IdentLettreType, IdentSMSType, IdentMaitreDeStage, GenreIndividu, IdentIndividu,
                   PublicationWeb))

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
  // Same meaning as in the current layout, so both share one conversion of the author.
  uint8_t GenreIndividu = 0;
  uint32_t IdentIndividu = 0;
};
TS_DECRIRE_RECORD(TypeNetSuiviStageScoAvant23_0_0,
                  (Ident, IdentStage, IdentObjetDossier, Date, IdentLieuDossier, Commentaire,
                   IdentLettreType, IdentSMSType, IdentMaitreDeStage, GenreIndividu, IdentIndividu))

struct TypeNetSuiviStageScoAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentObjetDossier = 0;
  TDateTime Date;
  uint32_t IdentLieuDossier = 0;
  UString Commentaire;
  // A free letter in this layout is turned into a comment on reading, and the marker is not kept.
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

struct TypeNetSymptomeMedical {
  uint32_t Ident = 0;
  // The seven initial symptoms carry 1 to 7 here, in the order of the manager's label list.
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetSymptomeMedical, (Ident, OrigineCreation, Libelle))

const TDeclarationTableStockee& DeclarationSpecialite();
// Like its neighbours, returns a reference to one object that is built at the first call and kept
// until the program ends.
const TDeclarationTableStockee& DeclarationStage();
const TDeclarationTableStockee& DeclarationStatsPageInternet();
const TDeclarationTableStockee& DeclarationStatutEleve();
const TDeclarationTableStockee& DeclarationStructureAccueil();
const TDeclarationTableStockee& DeclarationSuiviAbsenceRetard();
const TDeclarationTableStockee& DeclarationSuiviStage();
const TDeclarationTableStockee& DeclarationSujetDeStage();
const TDeclarationTableStockee& DeclarationSymptomeMedical();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsSousFamilleSymptome(TListeDeclarationsTables& AListe);

}  // namespace tessaron

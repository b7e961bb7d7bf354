// Stored forms of the school-life relations of sanctions, internships,
// specialities and meetings; of postponed punishments, lateness, sanctions,
// activity sectors, internship and meeting sessions and head offices; of
// signatures, sent text messages and text-message templates.
#pragma once

#include <cstdint>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/interfaces/core/SousEnregistrementsStockes.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

// --- Stored records (enumerations as their stored byte).

struct TypeNetRelationSanctionSanctionsPrecedentes {
  // The plain numbers and flags of these records start at zero, so in a newly built record a field
  // that no conversion touches goes out as 0 instead of leftover memory.
  uint32_t Ident = 0;
  uint32_t IdentSanction = 0;
  uint32_t IdentSanctionPrecedente = 0;
};
struct TypeNetRelationSessionDeStageRessource {
  uint32_t Ident = 0;
  uint32_t IdentSessionDeStage = 0;
  // Says which kind of resource IdentRessource points to. The two are read and written as a pair:
  // the same number names a different resource under another kind.
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
};
struct TypeNetRelationSessionRencontreProfSalle {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentSalle = 0;
  uint32_t IdentSessionRencontre = 0;
};
struct TypeNetRelationSpecialiteEtablissement {
  uint32_t Ident = 0;
  uint32_t IdentSpecialite = 0;
  uint32_t IdentEtablissement = 0;
};
struct TypeNetRelationSpecialiteOption {
  uint32_t Ident = 0;
  uint32_t IdentSpecialite = 0;
  uint32_t IdentOption = 0;
};
// OrdreHierarchique closes this layout, after Appreciation; in TypeNetRelationStageProfesseur the
// same two fields stand the other way round, so one field list can't be copied onto the other.
struct TypeNetRelationStageMaitreDeStage {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentMaitreDeStage = 0;
  UString Appreciation;
  int32_t OrdreHierarchique = 0;
};
// TypeNetRelationStageMaitreDeStage without its final OrdreHierarchique. It describes data already
// written, so a field added to the current record must not be added here.
struct TypeNetRelationStageMaitreDeStageQRVAvant21_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentMaitreDeStage = 0;
  UString Appreciation;
};
struct TypeNetRelationStagePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentPeriodeNotation = 0;
};
struct TypeNetRelationStageProfesseur {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentProfesseur = 0;
  int32_t OrdreHierarchique = 0;
  UString Appreciation;
};
// Lacks both OrdreHierarchique and Appreciation, so a link read through this layout brings no rank
// and no comment text with it.
struct TypeNetRelationStageProfesseurQRVAvant21_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentProfesseur = 0;
};
// The references hold Idents under the memory names.
struct TypeNetRelationSymptomeMedicalPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroSymptomeMedical = 0;
};
// IdentSalle is kept in the layout, never read, written 0.
struct TypeNetRencontre {
  uint32_t Ident = 0;
  uint32_t IdentSessionRencontre = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentSalle = 0;
  // Place and Duree are whole numbers, not dates: the day itself is not in this record but in the
  // Jour of the session that IdentSessionRencontre points to.
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint8_t Etat = 0;
  uint8_t VoeuEleve = 0;
  uint8_t VoeuProfesseur = 0;
  // The memory record names this field and the next ValidationVoeuEleve and ValidationVoeuProf. As
  // the names differ, TNetRencontre copies both by hand in each direction.
  bool ValiderVoeuEleve = false;
  bool ValiderVoeuProf = false;
  bool EstIndispensable = false;
  bool CreationManuelle = false;
};
// Differs from TypeNetRencontreAvant2400 by the extra IdentClasse, which moves every later field,
// and by the name of the NonUrgence field. The two layouts are therefore not interchangeable, even
// though their ends look alike.
struct TypeNetRencontreKIVAvant2200 {
  uint32_t Ident = 0;
  uint32_t IdentSessionRencontre = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentSalle = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint8_t Etat = 0;
  // Present in both older layouts and gone from TypeNetRencontre, where the two ValiderVoeu flags
  // are new.
  uint32_t MeilleurePlace = 0;
  int32_t NonUrgence = 0;
  uint8_t VoeuEleve = 0;
  uint8_t VoeuProfesseur = 0;
  bool EstIndispensable = false;
  bool CreationManuelle = false;
};
// NonUrgence is in the layout but not read.
struct TypeNetRencontreAvant2400 {
  uint32_t Ident = 0;
  uint32_t IdentSessionRencontre = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentSalle = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint8_t Etat = 0;
  uint32_t MeilleurePlace = 0;
  // Keeps its four bytes so that VoeuEleve and the fields after it are found at their right place;
  // TypeNetRencontreKIVAvant2200 has NonUrgence at this point.
  int32_t NonUrgenceNonLue = 0;
  uint8_t VoeuEleve = 0;
  uint8_t VoeuProfesseur = 0;
  bool EstIndispensable = false;
  bool CreationManuelle = false;
};

// The supervisor can be a staff member or a teacher, with one Ident for each. Unlike the author of
// a sanction, no kind field tells which of the two is meant.
struct TypeNetReportPunition {
  uint32_t Ident = 0;
  TDateTime DateReport;
  uint32_t PlaceReport = 0;
  uint32_t IdentLieuDossier = 0;
  uint32_t IdentPersonnelSurveillant = 0;
  uint32_t IdentProfesseurSurveillant = 0;
  uint8_t Etat = 0;
};

struct TypeNetRetard {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  bool Regle = false;
  uint32_t IdentLettreType = 0;
  bool EnvoyerLettre = false;
  uint32_t IdentLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
  TDateTime DateEcheance;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t Duree = 0;
  uint32_t IdentProfesseur = 0;
  UString Justification;
  uint32_t IdentPunition = 0;
  // The one field that TypeNetRetardScoAvant23_0_0 does not have. A lateness read from that layout
  // therefore has no stored parent motive, and TNetRetardAncien supplies one.
  uint32_t IdentMotifParent = 0;
};
struct TypeNetRetardScoAvant23_0_0 {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  bool Regle = false;
  uint32_t IdentLettreType = 0;
  bool EnvoyerLettre = false;
  uint32_t IdentLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
  TDateTime DateEcheance;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t Duree = 0;
  uint32_t IdentProfesseur = 0;
  UString Justification;
  uint32_t IdentPunition = 0;
};
// Not just a shorter TypeNetRetardScoAvant23_0_0: DateEcheance comes before EnvoyerLettre, and the
// two company-letter fields are at the end instead of after EnvoyerLettre. Justification and
// IdentPunition are absent. Swapping fields to match the newer record would make the data be read
// at the wrong places.
struct TypeNetRetardScoAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  bool Regle = false;
  uint32_t IdentLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t Duree = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
};

// Fields common to the two sanction layouts below, in stored order. A field added here changes
// both layouts at once, the older one included, so a new field belongs in TypeNetSanction after
// the macro. The TS_DECRIRE_RECORD lists spell these names out again and have to follow any
// change.
#define TS_CHAMPS_SANCTION_AVANT23  \
  uint32_t Ident = 0;               \
  TDateTime DateDemande;            \
  TDateTime DateEffective;          \
  uint8_t GenreIndividu = 0;        \
  uint32_t IdentIndividu = 0;       \
  uint32_t IdentObjetDossier = 0;   \
  uint32_t IdentNatureSanction = 0; \
  uint32_t IdentEleve = 0;          \
  uint32_t IdentPersonnel = 0;      \
  TDateTime DateDebut;              \
  TDateTime DateFin;                \
  UString Commentaire;              \
  float NombreDeJours = 0;          \
  uint8_t DemiJourneeDebut = 0;     \
  uint32_t IdentLettreType = 0;     \
  uint32_t IdentSMSType = 0;        \
  bool LettreEnvoyee = false;       \
  bool SMSEnvoye = false;           \
  uint8_t Sursis = 0;               \
  float DureeSursis = 0;            \
  TDateTime DateDeFinDeSursis;      \
  UString Circonstances;            \
  uint32_t IdentStructureAccueil = 0;
struct TypeNetSanction {
  // The shared fields come first and PublicationWeb after them, so the two sanction layouts agree
  // up to IdentStructureAccueil and differ by this last flag.
  TS_CHAMPS_SANCTION_AVANT23
  bool PublicationWeb = false;
};
struct TypeNetSanctionScoAvant23_0_0 {
  TS_CHAMPS_SANCTION_AVANT23
};
#undef TS_CHAMPS_SANCTION_AVANT23

// The values are stored in GenreDuree, so their order is part of the file layout: 0 is days, 1
// weeks, 2 months. Inserting a unit before DS_Mois would change the meaning of durations already
// written.
enum TypeGenreDureeSanction : uint8_t { DS_Jour, DS_Semaine, DS_Mois };
// An older sanction has no author kind, no DateEffective and no suspension fields, and its length
// is a number with a unit where later layouts hold NombreDeJours.
struct TypeNetSanctionNebrixAvant22_0_0 {
  uint32_t Ident = 0;
  TDateTime DateDemande;
  uint32_t IdentObjetDossier = 0;
  uint32_t IdentNatureSanction = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentPersonnel = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  UString Commentaire;
  float Duree = 0;
  // The unit of Duree, to be read with it through JoursDeDureeSanction. A Duree of 2 with 1
  // (DS_Semaine) makes 14 days, and 1.5 with 2 (DS_Mois) makes 45, a month counting as 30 days
  // whatever the calendar says. A value of 3 or more gives 0 days.
  uint8_t GenreDuree = 0;
  uint8_t DemiJourneeDebut = 0;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
};
// The days of a duration of an older sanction: x1, x7, x30; 0 beyond DS_Mois.
float JoursDeDureeSanction(float ADuree, uint8_t AGenreDuree);

// Ordre is in the layout but never converted (written 0).
struct TypeNetSecteurDActivite {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  uint32_t Ordre = 0;
};
struct TypeNetSessionDeStage {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t IdentTypeDeStage = 0;
};
// TypeNetSessionDeStage with a final Annee, which tells apart sessions of different years that
// share a label.
struct TypeNetSessionDeStageHistorique {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t IdentTypeDeStage = 0;
  int32_t Annee = 0;
};
struct TypeNetSessionRencontre {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime Jour;
  uint32_t DebutSession = 0;
  uint32_t Duree = 0;
  uint32_t IdentPeriode = 0;
  uint32_t DureeRencontreParDefaut = 0;
  uint32_t DureeInterRencontresProfesseurs = 0;
  uint32_t DureeInterRencontresResponsables = 0;
  bool DoublerDureeRencontreParDefaut = false;
  // Of the four flags from here on, TypeNetSessionRencontreAvant2400 has just this one and
  // TypeNetSessionRencontreKIVAvant2200 has none; the missing ones take no value from such files.
  bool AvecCoursExceptionnels = false;
  bool AvecCoursGAEV = false;
  bool SansProfesseurAbsent = false;
  uint8_t ChoixMatiereRencontre = 0;
  uint8_t ChoixClasseRencontre = 0;
  // The wishes have a start and an end of publication, the planning further down a start alone.
  // The flag and its dates are separate fields, so a date can be filled while the flag is false.
  bool PublicationDesiderata = false;
  TDateTime DebutPublicationDesiderata;
  TDateTime FinPublicationDesiderata;
  bool PublicationPlanning = false;
  TDateTime DebutPublicationPlanning;
};
// Shorter than TypeNetSessionRencontreAvant2400 by AvecCoursExceptionnels, which sits in the
// middle of that record, and by ChoixClasseRencontre at its end.
struct TypeNetSessionRencontreKIVAvant2200 {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime Jour;
  uint32_t DebutSession = 0;
  uint32_t Duree = 0;
  uint32_t IdentPeriode = 0;
  uint32_t DureeRencontreParDefaut = 0;
  uint32_t DureeInterRencontresProfesseurs = 0;
  uint32_t DureeInterRencontresResponsables = 0;
  bool DoublerDureeRencontreParDefaut = false;
  uint8_t ChoixMatiereRencontre = 0;
};
// Holds no publication field, so a start date has to be worked out from Jour.
// DebutPublicationSessionRencontre turns a session of 15 March into 15 February when that day lies
// between its two bounds.
struct TypeNetSessionRencontreAvant2400 {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime Jour;
  uint32_t DebutSession = 0;
  uint32_t Duree = 0;
  uint32_t IdentPeriode = 0;
  uint32_t DureeRencontreParDefaut = 0;
  uint32_t DureeInterRencontresProfesseurs = 0;
  uint32_t DureeInterRencontresResponsables = 0;
  bool DoublerDureeRencontreParDefaut = false;
  bool AvecCoursExceptionnels = false;
  uint8_t ChoixMatiereRencontre = 0;
  uint8_t ChoixClasseRencontre = 0;
};
// The first day of a meeting session's publication in an older file:
// one calendar month before AJour, within [APremiere, ADerniere].
TDateTime DebutPublicationSessionRencontre(TDateTime AJour, TDateTime APremiere,
                                           TDateTime ADerniere);

struct TypeNetSiegeSocial {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentCoordonnees = 0;
  UString NoSIRET;
  UString NoURSSAF;
  uint32_t IdentCompagnieAssurance = 0;
  UString PoliceAssurance;
};

struct TypeNetSignatureCP {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  // Raw bytes of any length, kept as they come; an empty vector means that the signature has no
  // image.
  std::vector<uint8_t> Logo;
};
// Texte and TelDestinataire are personal: never traced.
struct TypeNetSMSEnvoyeCP {
  uint32_t Ident = 0;
  UString MvSMID;
  TDateTime DateEnvoi;
  // Kinds are stored here as a full Integer, not as one byte as in the other records. The low byte
  // selects the table for IdentCible: a stored 259 (0x103) selects kind 3.
  int32_t _GenreCible = 0;
  // The names and the template label are stored beside their Idents as plain text, so a message
  // still says whom it was for when the reference can no longer be resolved.
  UString NomCible;
  UString NomClasseCible;
  uint32_t IdentCible = 0;
  // Plays the same part for IdentDestinataire as _GenreCible does for IdentCible; recipient and
  // target can be of different kinds, so neither can stand in for the other.
  int32_t _GenreDestinataire = 0;
  UString NomDestinataire;
  UString TelDestinataire;
  uint32_t IdentDestinataire = 0;
  UString LibelleSMSType;
  uint32_t IdentSMSType = 0;
  UString Texte;
  int32_t CodeStatut = 0;
  UString Erreur;
  double Cout = 0;
  uint8_t ProduitEnvoyeur = 0;
  bool EstExtrait = false;
};
struct TypeNetSMSTypeCP {
  uint32_t Ident = 0;
  // This and the next two fields are enumerations held as a full Integer.
  // OrigineCreationSMSTypeEnCardinal gives the stored number of an origin and reports a range
  // error instead of storing a value outside the enumeration.
  int32_t _OrigineCreation = 0;
  int32_t _GenreDestinataire = 0;
  int32_t _Categorie = 0;
  UString Libelle;
  UString Texte;
  bool ProposeParDefaut = false;
  TypeProduitsMessage ProduitsUtilisateurs;
  // A set of options held in 32 bits, whereas ProduitsUtilisateurs keeps the very type used in
  // memory.
  uint32_t _OptionsVisibilite = 0;
};
using TypeNetSMSTypeScoAvant23_0_0 = TypeNetSMSTypeCP;

// Each list names all the fields of its struct in their declared order. A field added, moved or
// removed above needs the same change here, or the description and the struct no longer agree.
// TypeNetSMSTypeScoAvant23_0_0 needs no list because it is an alias of TypeNetSMSTypeCP.
TS_DECRIRE_RECORD(TypeNetRelationSanctionSanctionsPrecedentes,
                  (Ident, IdentSanction, IdentSanctionPrecedente))
TS_DECRIRE_RECORD(TypeNetRelationSessionDeStageRessource,
                  (Ident, IdentSessionDeStage, GenreRessource, IdentRessource))
TS_DECRIRE_RECORD(TypeNetRelationSessionRencontreProfSalle,
                  (Ident, IdentProfesseur, IdentSalle, IdentSessionRencontre))
TS_DECRIRE_RECORD(TypeNetRelationSpecialiteEtablissement,
                  (Ident, IdentSpecialite, IdentEtablissement))
TS_DECRIRE_RECORD(TypeNetRelationSpecialiteOption, (Ident, IdentSpecialite, IdentOption))
TS_DECRIRE_RECORD(TypeNetRelationStageMaitreDeStage,
                  (Ident, IdentStage, IdentMaitreDeStage, Appreciation, OrdreHierarchique))
TS_DECRIRE_RECORD(TypeNetRelationStageMaitreDeStageQRVAvant21_0_0,
                  (Ident, IdentStage, IdentMaitreDeStage, Appreciation))
TS_DECRIRE_RECORD(TypeNetRelationStagePeriodeNotation, (Ident, IdentStage, IdentPeriodeNotation))
TS_DECRIRE_RECORD(TypeNetRelationStageProfesseur,
                  (Ident, IdentStage, IdentProfesseur, OrdreHierarchique, Appreciation))
TS_DECRIRE_RECORD(TypeNetRelationStageProfesseurQRVAvant21_0_0,
                  (Ident, IdentStage, IdentProfesseur))
TS_DECRIRE_RECORD(TypeNetRelationSymptomeMedicalPassageInfirmerie,
                  (Ident, NumeroPassageInfirmerie, NumeroSymptomeMedical))
TS_DECRIRE_RECORD(TypeNetRencontre,
                  (Ident, IdentSessionRencontre, IdentEleve, IdentProfesseur, IdentSalle, Place,
                   Duree, Etat, VoeuEleve, VoeuProfesseur, ValiderVoeuEleve, ValiderVoeuProf,
                   EstIndispensable, CreationManuelle))
TS_DECRIRE_RECORD(TypeNetRencontreKIVAvant2200,
                  (Ident, IdentSessionRencontre, IdentEleve, IdentClasse, IdentProfesseur,
                   IdentSalle, Place, Duree, Etat, MeilleurePlace, NonUrgence, VoeuEleve,
                   VoeuProfesseur, EstIndispensable, CreationManuelle))
TS_DECRIRE_RECORD(TypeNetRencontreAvant2400,
                  (Ident, IdentSessionRencontre, IdentEleve, IdentProfesseur, IdentSalle, Place,
                   Duree, Etat, MeilleurePlace, NonUrgenceNonLue, VoeuEleve, VoeuProfesseur,
                   EstIndispensable, CreationManuelle))
TS_DECRIRE_RECORD(TypeNetReportPunition,
                  (Ident, DateReport, PlaceReport, IdentLieuDossier, IdentPersonnelSurveillant,
                   IdentProfesseurSurveillant, Etat))
TS_DECRIRE_RECORD(TypeNetRetard, (Ident, Place, IdentEleve, IdentMotif, Regle, IdentLettreType,
                                  EnvoyerLettre, IdentLettreTypeEntreprise, EnvoyerLettreEntreprise,
                                  DateEcheance, IdentSMSType, EnvoyerSMS, Duree, IdentProfesseur,
                                  Justification, IdentPunition, IdentMotifParent))
TS_DECRIRE_RECORD(TypeNetRetardScoAvant23_0_0,
                  (Ident, Place, IdentEleve, IdentMotif, Regle, IdentLettreType, EnvoyerLettre,
                   IdentLettreTypeEntreprise, EnvoyerLettreEntreprise, DateEcheance, IdentSMSType,
                   EnvoyerSMS, Duree, IdentProfesseur, Justification, IdentPunition))
TS_DECRIRE_RECORD(TypeNetRetardScoAvant22_0_0,
                  (Ident, Place, IdentEleve, IdentMotif, Regle, IdentLettreType, DateEcheance,
                   EnvoyerLettre, IdentSMSType, EnvoyerSMS, Duree, IdentProfesseur,
                   IdentLettreTypeEntreprise, EnvoyerLettreEntreprise))
TS_DECRIRE_RECORD(TypeNetSanction,
                  (Ident, DateDemande, DateEffective, GenreIndividu, IdentIndividu,
                   IdentObjetDossier, IdentNatureSanction, IdentEleve, IdentPersonnel, DateDebut,
                   DateFin, Commentaire, NombreDeJours, DemiJourneeDebut, IdentLettreType,
                   IdentSMSType, LettreEnvoyee, SMSEnvoye, Sursis, DureeSursis, DateDeFinDeSursis,
                   Circonstances, IdentStructureAccueil, PublicationWeb))
TS_DECRIRE_RECORD(TypeNetSanctionScoAvant23_0_0,
                  (Ident, DateDemande, DateEffective, GenreIndividu, IdentIndividu,
                   IdentObjetDossier, IdentNatureSanction, IdentEleve, IdentPersonnel, DateDebut,
                   DateFin, Commentaire, NombreDeJours, DemiJourneeDebut, IdentLettreType,
                   IdentSMSType, LettreEnvoyee, SMSEnvoye, Sursis, DureeSursis, DateDeFinDeSursis,
                   Circonstances, IdentStructureAccueil))
TS_DECRIRE_RECORD(TypeNetSanctionNebrixAvant22_0_0,
                  (Ident, DateDemande, IdentObjetDossier, IdentNatureSanction, IdentEleve,
                   IdentPersonnel, DateDebut, DateFin, Commentaire, Duree, GenreDuree,
                   DemiJourneeDebut, IdentLettreType, IdentSMSType, LettreEnvoyee, SMSEnvoye))
TS_DECRIRE_RECORD(TypeNetSecteurDActivite, (Ident, OrigineCreation, Libelle, Ordre))
TS_DECRIRE_RECORD(TypeNetSessionDeStage, (Ident, Libelle, IdentTypeDeStage))
TS_DECRIRE_RECORD(TypeNetSessionDeStageHistorique, (Ident, Libelle, IdentTypeDeStage, Annee))
TS_DECRIRE_RECORD(TypeNetSessionRencontre,
                  (Ident, Libelle, Jour, DebutSession, Duree, IdentPeriode, DureeRencontreParDefaut,
                   DureeInterRencontresProfesseurs, DureeInterRencontresResponsables,
                   DoublerDureeRencontreParDefaut, AvecCoursExceptionnels, AvecCoursGAEV,
                   SansProfesseurAbsent, ChoixMatiereRencontre, ChoixClasseRencontre,
                   PublicationDesiderata, DebutPublicationDesiderata, FinPublicationDesiderata,
                   PublicationPlanning, DebutPublicationPlanning))
TS_DECRIRE_RECORD(TypeNetSessionRencontreKIVAvant2200,
                  (Ident, Libelle, Jour, DebutSession, Duree, IdentPeriode, DureeRencontreParDefaut,
                   DureeInterRencontresProfesseurs, DureeInterRencontresResponsables,
                   DoublerDureeRencontreParDefaut, ChoixMatiereRencontre))
TS_DECRIRE_RECORD(TypeNetSessionRencontreAvant2400,
                  (Ident, Libelle, Jour, DebutSession, Duree, IdentPeriode, DureeRencontreParDefaut,
                   DureeInterRencontresProfesseurs, DureeInterRencontresResponsables,
                   DoublerDureeRencontreParDefaut, AvecCoursExceptionnels, ChoixMatiereRencontre,
                   ChoixClasseRencontre))
TS_DECRIRE_RECORD(TypeNetSiegeSocial, (Ident, Nom, IdentCoordonnees, NoSIRET, NoURSSAF,
                                       IdentCompagnieAssurance, PoliceAssurance))
TS_DECRIRE_RECORD(TypeNetSignatureCP, (Ident, OrigineCreation, Libelle, Logo))
TS_DECRIRE_RECORD(TypeNetSMSEnvoyeCP,
                  (Ident, MvSMID, DateEnvoi, _GenreCible, NomCible, NomClasseCible, IdentCible,
                   _GenreDestinataire, NomDestinataire, TelDestinataire, IdentDestinataire,
                   LibelleSMSType, IdentSMSType, Texte, CodeStatut, Erreur, Cout, ProduitEnvoyeur,
                   EstExtrait))
TS_DECRIRE_RECORD(TypeNetSMSTypeCP,
                  (Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle, Texte,
                   ProposeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite))

// --- Forms with something particular.

// Groups and classes only, by the stored kind; any other kind: "Ressource
// inexistante" and no resource.
class TNetRelationSessionDeStageRessource
    : public TNetXiScoType<TypeRelationSessionDeStageRessource,
                           TypeNetRelationSessionDeStageRessource> {
 public:
  // The registered parent is TNetXiSco, while the C++ base is the template TNetXiScoType. Code
  // that goes by the registered class names thus doesn't see the template level.
  TS_CLASSE(TNetRelationSessionDeStageRessource, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // A declared reference ties a field to a table. IdentRessource can't be tied to a single one,
  // since GenreRessource decides between groups and classes, so the two hooks below deal with it.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Runs once the fields have been converted, and finds the resource from the stored kind and
  // Ident together. The error is taken by reference so that an unknown kind can be reported to the
  // caller.
  void ApresConversionDepuisNet(const TypeNetRelationSessionDeStageRessource& s,
                                TypeRelationSessionDeStageRessource& m, IPtr<IErreur>& e,
                                int32_t) override;
  // The reverse step: kind and Ident must be written together, since reading uses the first to
  // interpret the second.
  void ApresConversionVersNet(const TypeRelationSessionDeStageRessource& m,
                              TypeNetRelationSessionDeStageRessource& s, IPtr<IErreur>& e, uint32_t,
                              int32_t) override;
};

class TNetRencontre : public TNetXiScoType<TypeRencontre, TypeNetRencontre> {
 public:
  TS_CLASSE(TNetRencontre, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Returns the references through the vector passed in, as in the other forms here, instead of as
  // a result.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetRencontre& s, TypeRencontre& m, IPtr<IErreur>&,
                                int32_t) override {
    // Done after the general conversion, which has no memory field named ValiderVoeuEleve to copy
    // into. Without these two lines the approvals would be lost on reading.
    m.ValidationVoeuEleve = s.ValiderVoeuEleve;
    m.ValidationVoeuProf = s.ValiderVoeuProf;
  }
  void ApresConversionVersNet(const TypeRencontre& m, TypeNetRencontre& s, IPtr<IErreur>&, uint32_t,
                              int32_t) override {
    // Must mirror the reading hook exactly: a flag copied one way but not the other would go back
    // to false after one save and reload.
    s.ValiderVoeuEleve = m.ValidationVoeuEleve;
    s.ValiderVoeuProf = m.ValidationVoeuProf;
  }
};

// The lateness of files below 24: an empty motive or parent motive gets
// the motive not yet known.
template <class TNet>
class TNetRetardAncien : public TNetXiScoTypeAncien<TypeRetard, TNet> {
 public:
  using TFormeStockeeAncienne<TypeRetard, TNet, TNetXiSco>::TFormeStockeeAncienne;

 protected:
  // Defined outside the class template, so for each TNet used the definition must be visible or
  // explicitly instantiated; otherwise the program does not link.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // The stored record is left unnamed because the defaults depend on the memory record alone:
  // whether the motive is still empty after the references have been converted. Set any earlier, a
  // default could be overwritten by them. The same body thus suits layouts whose fields stand in a
  // different order.
  void ApresConversionDepuisNet(const TNet&, TypeRetard& m, IPtr<IErreur>&, int32_t) override;
};

// The author by kind: none for GIA_Administratif, a staff member or a
// teacher (required), "Individu inexistant" for any other kind.
class TNetSanction : public TNetXiScoType<TypeSanction, TypeNetSanction> {
 public:
  TS_CLASSE(TNetSanction, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // IdentIndividu has no fixed table: GenreIndividu says whether it is a staff member or a
  // teacher. The author is therefore settled in the hooks, after the references that have one
  // table.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Needs both records: the kind and Ident come from the stored one and the resolved author goes
  // into the memory one. For a staff member or teacher an Ident that leads nowhere is an error,
  // while the administrative kind has no Ident to look up.
  void ApresConversionDepuisNet(const TypeNetSanction& s, TypeSanction& m, IPtr<IErreur>& e,
                                int32_t) override;
  // Writes the kind with the Ident, under the same three cases as reading, so that a saved
  // sanction finds the same author again.
  void ApresConversionVersNet(const TypeSanction& m, TypeNetSanction& s, IPtr<IErreur>& e, uint32_t,
                              int32_t) override;
};

class TNetSanctionNebrixAvant22_0_0
    : public TNetXiScoTypeAncien<TypeSanction, TypeNetSanctionNebrixAvant22_0_0> {
 public:
  TS_CLASSE(TNetSanctionNebrixAvant22_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // The length needs a step of its own: the file gives Duree and GenreDuree, the current layout a
  // single NombreDeJours. JoursDeDureeSanction makes the change, so 3 weeks become 21 days.
  void ApresConversionDepuisNet(const TypeNetSanctionNebrixAvant22_0_0& s, TypeSanction& m,
                                IPtr<IErreur>&, int32_t) override;
};

// Ordre is never converted: the memory value is kept on reading, 0 written.
class TNetSecteurDActivite : public TNetXiScoType<TypeSecteurDActivite, TypeNetSecteurDActivite> {
 public:
  TS_CLASSE(TNetSecteurDActivite, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  void ConvertirDepuisNet(const TypeNetSecteurDActivite& s, TypeSecteurDActivite& m,
                          IPtr<IErreur>& e, int32_t AMode) override {
    // Saved before the general conversion, which would replace it with the stored number. The
    // caller must therefore pass a record whose Ordre already has a value.
    const uint32_t LOrdre = m.Ordre;
    TFormeStockeeGenerique::ConvertirDepuisNet(s, m, e, AMode);
    // Put back even when the conversion has set an error. With 5 in memory and 0 in the file, the
    // sector keeps 5.
    m.Ordre = LOrdre;
  }

 protected:
  void ApresConversionVersNet(const TypeSecteurDActivite&, TypeNetSecteurDActivite& s,
                              IPtr<IErreur>&, uint32_t, int32_t) override {
    // Overwrites what the general conversion has just copied, so an Ordre of 5 in memory is stored
    // as 0. This is why the reading side must not take the stored number.
    s.Ordre = 0;
  }
};

class TNetSessionRencontreAvant2400
    : public TNetXiScoTypeAncien<TypeSessionRencontre, TypeNetSessionRencontreAvant2400> {
 public:
  TS_CLASSE(TNetSessionRencontreAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Completes what the older record can't supply, such as the publication dates, which are derived
  // from the day of the session.
  void ApresConversionDepuisNet(const TypeNetSessionRencontreAvant2400& s, TypeSessionRencontre& m,
                                IPtr<IErreur>&, int32_t) override;
};

// --- Communication tables: their conversions also run in mode 2.

template <class T, class TNet, class TBase>
class TFormeCommunication : public TBase {
 public:
  using TBase::TBase;
  // Untyped entry point: both pointers are cast without a check, so AStocke must point to a TNet
  // and AMemoire to a T. It doesn't call the base version and tests no mode; AMode is merely
  // handed on, which is how mode 2 gets converted too.
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override {
    // With no memory record there is nothing to fill: the call ends without converting and leaves
    // AErreur as it was.
    if (!AMemoire) return;
    // The call is virtual, so a form that overrides ConvertirDepuisNet, as TNetSMSEnvoyeCP does,
    // gets its own conversion here. The this-> is required because the method comes from a base
    // that depends on a template parameter.
    this->ConvertirDepuisNet(*static_cast<const TNet*>(AStocke), *static_cast<T*>(AMemoire),
                             AErreur, AMode);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>& AErreur,
                           uint32_t ANumero, int32_t AMode) override {
    // Writing has no early return: both records must exist. ANumero goes through unchanged for
    // conversions that need the article number.
    this->ConvertirVersNet(*static_cast<const T*>(AMemoire), *static_cast<TNet*>(AStocke), AErreur,
                           ANumero, AMode);
  }
};

// The record types are given twice, to TFormeCommunication for the casts and to TNetXiTransType
// for the conversion. The two pairs must match, or the untyped pointers would be cast to the wrong
// type.
class TNetSignatureCP
    : public TFormeCommunication<TypeSignatureCP, TypeNetSignatureCP,
                                 TNetXiTransType<TypeSignatureCP, TypeNetSignatureCP>> {
 public:
  TS_CLASSE(TNetSignatureCP, TNetXiTrans)
  using TFormeCommunication::TFormeCommunication;
};
// Adds no behaviour, just a class of its own registered under TNetSignatureCP; conversions are
// inherited as they are.
class TNetSignature : public TNetSignatureCP {
 public:
  TS_CLASSE(TNetSignature, TNetSignatureCP)
  using TNetSignatureCP::TNetSignatureCP;
};

// The template reference against the table of class TXiSMSTypeCP; the
// school-dependent references (recipient and target by their kinds' low
// byte) by the derived form, first.
class TNetSMSEnvoyeCP
    : public TFormeCommunication<TypeSMSEnvoyeCP, TypeNetSMSEnvoyeCP,
                                 TNetXiTransType<TypeSMSEnvoyeCP, TypeNetSMSEnvoyeCP>> {
 public:
  TS_CLASSE(TNetSMSEnvoyeCP, TNetXiTrans)
  using TFormeCommunication::TFormeCommunication;
  void AfterConstruction() override;
  // Overrides the whole conversion, not just the hook that follows it, because the school
  // references have to be handled before the template reference.
  void ConvertirDepuisNet(const TypeNetSMSEnvoyeCP& s, TypeSMSEnvoyeCP& m, IPtr<IErreur>& e,
                          int32_t AMode) override;
  // Keeps the same order as reading: recipient and target first through EcrireReferencesSco, then
  // the template.
  void ConvertirVersNet(const TypeSMSEnvoyeCP& m, TypeNetSMSEnvoyeCP& s, IPtr<IErreur>& e,
                        uint32_t ANumero, int32_t AMode) override;
  // Can return null, the value the pointer has until this class sets it. Derived forms can read
  // the table but not replace it, since the member is private.
  TXiClientServeur_* TableSMSType() const { return FTableSMSType; }

 protected:
  // Does nothing by default, so the communication form needs no knowledge of the school's tables.
  // On its own it doesn't resolve recipient and target; TNetSMSEnvoye overrides both hooks to do
  // so.
  virtual void LireReferencesSco(const TypeNetSMSEnvoyeCP&, TypeSMSEnvoyeCP&, IPtr<IErreur>&) {}
  virtual void EcrireReferencesSco(const TypeSMSEnvoyeCP&, TypeNetSMSEnvoyeCP&, IPtr<IErreur>&) {}

 private:
  TXiClientServeur_* FTableSMSType = nullptr;
};
class TNetSMSEnvoye : public TNetSMSEnvoyeCP {
 public:
  TS_CLASSE(TNetSMSEnvoye, TNetSMSEnvoyeCP)
  using TNetSMSEnvoyeCP::TNetSMSEnvoyeCP;

 protected:
  // Called from the base conversion before the template reference is handled, so it must not count
  // on that reference being filled yet.
  void LireReferencesSco(const TypeNetSMSEnvoyeCP& s, TypeSMSEnvoyeCP& m,
                         IPtr<IErreur>& e) override;
  // Has to accept the same kinds as LireReferencesSco, or a message written with one kind could
  // not be resolved on reading.
  void EcrireReferencesSco(const TypeSMSEnvoyeCP& m, TypeNetSMSEnvoyeCP& s,
                           IPtr<IErreur>& e) override;
};

class TNetSMSTypeCP : public TFormeCommunication<TypeSMSTypeCP, TypeNetSMSTypeCP,
                                                 TNetXiTransType<TypeSMSTypeCP, TypeNetSMSTypeCP>> {
 public:
  TS_CLASSE(TNetSMSTypeCP, TNetXiTrans)
  using TFormeCommunication::TFormeCommunication;
};
class TNetSMSType : public TNetSMSTypeCP {
 public:
  TS_CLASSE(TNetSMSType, TNetSMSTypeCP)
  using TNetSMSTypeCP::TNetSMSTypeCP;
};

// Relabels a template read from a file below 23 whose label clashes, A to Z
// case aside, with one of the six templates introduced in 23: " (2)" added.
class TActionRennomageLibelleIdemInitiaux : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  // Takes no data: it just switches the action on, and calling it for each template read is
  // harmless. The clash is looked for later, in Executer.
  void SetInfos() { Activer(); }
  // Works after reading, when labels can be compared. A user's "Retard" facing an initial "RETARD"
  // becomes "Retard (2)". Case is ignored for A to Z alone, so "Élève" and "élève" count as
  // different labels.
  void Executer(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
};

// The stored record is the same as the current one, so the layout is not the reason for this
// class: it exists to switch on the relabelling, which TNetSMSTypeCP does not do.
class TNetSMSTypeScoAvant23_0_0
    : public TFormeCommunication<
          TypeSMSTypeCP, TypeNetSMSTypeScoAvant23_0_0,
          TNetXiTransTypeAncien<TypeSMSTypeCP, TypeNetSMSTypeScoAvant23_0_0>> {
 public:
  TS_CLASSE(TNetSMSTypeScoAvant23_0_0, TNetXiTrans)
  using TFormeCommunication::TFormeCommunication;
  // Not owned: the form's list of post-read actions owns it.
  void SetAction(TActionRennomageLibelleIdemInitiaux* AAction) { FAction = AAction; }

 protected:
  // Ignores both records, as the fields are already converted. Its one effect is to arm the
  // relabelling action.
  void ApresConversionDepuisNet(const TypeNetSMSTypeScoAvant23_0_0&, TypeSMSTypeCP&, IPtr<IErreur>&,
                                int32_t) override {
    // Without a call to SetAction the templates are still read normally, but their labels are not
    // checked against the initial ones.
    if (FAction) FAction->SetInfos();
  }

 private:
  // A plain pointer, null until SetAction. It stays valid as long as the list that owns the
  // action, so it must not be deleted here.
  TActionRennomageLibelleIdemInitiaux* FAction = nullptr;
};

// The stored Integer of a template's origin; "Valeur hors limites" (a range
// error) outside the enumeration.
int32_t OrigineCreationSMSTypeEnCardinal(TypeOrigineCreationSMSType AValeur);
// The same for any enumeration value of ordinal AOrdinal; "AValeur doit être
// un énuméré ou un ensemble" for a type that is not an enumeration.
int32_t EnumereEnCardinal(const TInfoType* AType, int64_t AOrdinal);

// The templates' creator.
class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // The search flag is also a parameter of TrouverOuCreerSMSType. That method can return 0, which
  // means no template and must not be used as an article number.
  void CreerArticlesInitiaux(bool ARechercheSeule) override;
  void CompleterTableVide(int32_t ANbArticlesAvant) override;
  // The template of that origin, found, adopted, relabelled or created
  // (0: none).
  uint32_t TrouverOuCreerSMSType(bool ARechercheSeule, TypeOrigineCreationSMSType AOrigineCreation,
                                 TypeGenreIndividu AGenreDestinataire,
                                 TypeCategorieMessage ACategorie, const UString& ALibelle,
                                 const UString& ATexte, TypeProduitsMessage AProduitsUtilisateurs,
                                 TypeOptionsVisibiliteMessage AOptionsVisibilite);
  // The product of the application (this server: PCV_KIV).
  static TypeProduitCorvalis& ProduitApplication();
};

// One initial template.
struct TSMSTypeInitial {
  // The members follow the order of the parameters of TrouverOuCreerSMSType after its flag, so one
  // entry supplies a whole call. The origin identifies the template independently of its label.
  TypeOrigineCreationSMSType Origine;
  TypeGenreIndividu Destinataire;
  TypeCategorieMessage Categorie;
  // Not owned: the characters must outlive the table, as a string literal does. Texte is a UString
  // and owns its contents, so it can be put together at run time.
  const char16_t* Libelle;
  UString Texte;
  TypeProduitsMessage Produits;
  TypeOptionsVisibiliteMessage Visibilite;
};
// The thirteen predefined templates, then "Bonne rentrée".
const std::vector<TSMSTypeInitial>& SMSTypesInitiaux();

// The declarations.
const TDeclarationTableStockee& DeclarationRelationSanctionSanctionsPrecedentes();
// Returned by const reference, so callers share the declaration and can't alter it. A table added
// to this unit needs both a function here and an entry in AjouterDeclarationsSanctionsRencontres,
// or it will be missing from the list that function fills.
const TDeclarationTableStockee& DeclarationRelationSessionDeStageRessource();
const TDeclarationTableStockee& DeclarationRelationSessionRencontreProfSalle();
const TDeclarationTableStockee& DeclarationRelationSpecialiteEtablissement();
const TDeclarationTableStockee& DeclarationRelationSpecialiteOption();
const TDeclarationTableStockee& DeclarationRelationStageMaitreDeStage();
const TDeclarationTableStockee& DeclarationRelationStagePeriodeNotation();
const TDeclarationTableStockee& DeclarationRelationStageProfesseur();
const TDeclarationTableStockee& DeclarationRelationSymptomeMedicalPassageInfirmerie();
const TDeclarationTableStockee& DeclarationRencontre();
// Several tables, this one among them, have a stored record above but no form class of their own,
// since nothing in them calls for special conversion.
const TDeclarationTableStockee& DeclarationReportPunition();
const TDeclarationTableStockee& DeclarationRetard();
const TDeclarationTableStockee& DeclarationSanction();
const TDeclarationTableStockee& DeclarationSecteurDActivite();
const TDeclarationTableStockee& DeclarationSessionDeStage();
const TDeclarationTableStockee& DeclarationSessionDeStageHistorique();
const TDeclarationTableStockee& DeclarationSessionRencontre();
const TDeclarationTableStockee& DeclarationSiegeSocial();
const TDeclarationTableStockee& DeclarationSignature();
const TDeclarationTableStockee& DeclarationSMSEnvoye();
const TDeclarationTableStockee& DeclarationSMSType();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsSanctionsRencontres(TListeDeclarationsTables& AListe);

}  // namespace tessaron

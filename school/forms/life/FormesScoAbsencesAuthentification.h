// The stored forms of the pupils' absences, the logins, the staff's rights
// profiles, the civilities, the copies of the users base and the contact
// details: their stored records (current and older layouts), the forms that
// the tests reach, the conversions of the older staff rubrics and the
// declarations of their tables.
#pragma once

#include <array>
#include <cstdint>

#include "database/BaseXi.h"
#include "database/MotDePasseChiffre.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/interfaces/core/SousEnregistrementsStockes.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleveTypes.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/settings/TablesScoAdministration.h"
#include "school/textes/TelephonePortable.h"

namespace tessaron {

// These forward declarations are enough here, because the types appear only behind pointers.
class TBaseXiSco;
struct IServiceActeurDossier;
struct IServiceAvisOrientation;

IPtr<IServiceActeurDossier> GetServiceActeurDossier(const TBaseXi* ABase);
IPtr<IServiceAvisOrientation> GetServiceAvisOrientation(const TBaseXi* ABase);

// --- Pupil absences.

struct TypeNetAbsenceEleve {
  // The record's identifier in the file. The other "Ident..." fields refer to records of other
  // tables in the same way, and the forms translate them into the model's "Numero..." fields.
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  // Required reference in every absence layout.
  uint32_t IdentEleve = 0;
  // Required in this layout; the older ones accept an absence without motive and replace it.
  uint32_t IdentMotif = 0;
  // The count kept for the report. For files below 24 the post-read converter may replace it by
  // the grid's count.
  int32_t DemiJourneesBulletin = 0;
  // Stored as a byte and checked on reading: a value above Personnalise is reported and read as
  // Personnalise.
  uint8_t ModeCalculDJBulletin = 0;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  // Stored separately from Reglee in this layout, so an absence can be settled without being
  // marked as seen, or the reverse.
  bool VuVieScolaire = false;
  // This letter, the company letter, the SMS and the teacher are optional references: an absence
  // without them is read normally.
  uint32_t IdentLettreType = 0;
  uint32_t IdentLettreTypeEntreprise = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  bool EnvoyerLettreEntreprise = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t IdentProfesseur = 0;
  uint8_t StatutSignalement = 0;
  TDateTime DTSignalementFamille;
  TDateTime DTSignalementAcademie;
  UString Justification;
  // Refers to the same motive table as IdentMotif and is required along with it.
  uint32_t IdentMotifParent = 0;
};
// Repeats the fields in the order of the struct. A field added to the struct has to be added here
// as well, and the older layouts below must stay as they are, since they describe files already
// written.
TS_DECRIRE_RECORD(TypeNetAbsenceEleve,
                  (Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif, DemiJourneesBulletin,
                   ModeCalculDJBulletin, CauseSante, MotifRecevable, HorsEtablissement, Reglee,
                   VuVieScolaire, IdentLettreType, IdentLettreTypeEntreprise, DateEcheance,
                   EnvoyerLettre, EnvoyerLettreEntreprise, IdentSMSType, EnvoyerSMS,
                   IdentProfesseur, StatutSignalement, DTSignalementFamille, DTSignalementAcademie,
                   Justification, IdentMotifParent))

// Without ModeCalculDJBulletin.
struct TypeNetAbsenceEleveAvant24 {
  // Used for files from 23 up to, but not including, 24; it shares its reading rules with the two
  // layouts that follow.
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  // Stored here without the mode that explains it. TConvertisseurAbsenceEleveAvant24 deduces the
  // mode after the read by comparing this count with fresh computations.
  int32_t DemiJourneesBulletin = 0;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  bool VuVieScolaire = false;
  uint32_t IdentLettreType = 0;
  uint32_t IdentLettreTypeEntreprise = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  bool EnvoyerLettreEntreprise = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t IdentProfesseur = 0;
  uint8_t StatutSignalement = 0;
  TDateTime DTSignalementFamille;
  TDateTime DTSignalementAcademie;
  UString Justification;
  // If it yields no parent motive, the form substitutes the "not yet known" one, independently of
  // IdentMotif.
  uint32_t IdentMotifParent = 0;
};
TS_DECRIRE_RECORD(TypeNetAbsenceEleveAvant24,
                  (Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif, DemiJourneesBulletin,
                   CauseSante, MotifRecevable, HorsEtablissement, Reglee, VuVieScolaire,
                   IdentLettreType, IdentLettreTypeEntreprise, DateEcheance, EnvoyerLettre,
                   EnvoyerLettreEntreprise, IdentSMSType, EnvoyerSMS, IdentProfesseur,
                   StatutSignalement, DTSignalementFamille, DTSignalementAcademie, Justification,
                   IdentMotifParent))

// Without IdentMotifParent either.
struct TypeNetAbsenceEleveScoAvant23_0_0 {
  // Used for files below 23. The form detects at compile time that IdentMotifParent is missing, so
  // adding that field here would change how the record is read.
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t IdentEleve = 0;
  // The only motive of this layout. It is not copied to the parent motive, which receives the "not
  // yet known" motive instead.
  uint32_t IdentMotif = 0;
  int32_t DemiJourneesBulletin = 0;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  // Already present in this layout, so the fallback from Reglee does not apply to it.
  bool VuVieScolaire = false;
  uint32_t IdentLettreType = 0;
  uint32_t IdentLettreTypeEntreprise = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  bool EnvoyerLettreEntreprise = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t IdentProfesseur = 0;
  uint8_t StatutSignalement = 0;
  TDateTime DTSignalementFamille;
  TDateTime DTSignalementAcademie;
  UString Justification;
};
TS_DECRIRE_RECORD(TypeNetAbsenceEleveScoAvant23_0_0,
                  (Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif, DemiJourneesBulletin,
                   CauseSante, MotifRecevable, HorsEtablissement, Reglee, VuVieScolaire,
                   IdentLettreType, IdentLettreTypeEntreprise, DateEcheance, EnvoyerLettre,
                   EnvoyerLettreEntreprise, IdentSMSType, EnvoyerSMS, IdentProfesseur,
                   StatutSignalement, DTSignalementFamille, DTSignalementAcademie, Justification))

struct TypeNetAbsenceEleveScoAvant22_0_0 {
  // The oldest layout, declared for a single product. Compared with the one below 23, it also
  // lacks VuVieScolaire, the reporting status with its two dates, and the justification.
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  int32_t DemiJourneesBulletin = 0;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  // Also supplies the model's VuVieScolaire, which this layout does not store: a settled absence
  // is read as seen.
  bool Reglee = false;
  uint32_t IdentLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t IdentProfesseur = 0;
  // The two company letter fields close this record, whereas later layouts place them next to the
  // family letter's. The description below keeps this order.
  uint32_t IdentLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
};
TS_DECRIRE_RECORD(TypeNetAbsenceEleveScoAvant22_0_0,
                  (Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif, DemiJourneesBulletin,
                   CauseSante, MotifRecevable, HorsEtablissement, Reglee, IdentLettreType,
                   DateEcheance, EnvoyerLettre, IdentSMSType, EnvoyerSMS, IdentProfesseur,
                   IdentLettreTypeEntreprise, EnvoyerLettreEntreprise))

struct TypeNetAbsenceInternat {
  // This one record serves both the current form and the form below 24.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  // Required from 24 on. Below 24 it may be missing and is then replaced by the "not yet known"
  // motive.
  uint32_t IdentMotif = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  bool Reglee = false;
  uint32_t IdentLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
};
TS_DECRIRE_RECORD(TypeNetAbsenceInternat,
                  (Ident, IdentEleve, IdentMotif, DateDebut, DateFin, Reglee, IdentLettreType,
                   DateEcheance, EnvoyerLettre, IdentSMSType, EnvoyerSMS))

struct TypeNetAbsenceRepasAvant24 {
  // Differs from the current layout only by the missing motive, which a converter assigns once the
  // file has been read.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TDateTime DateRepas;
  // Typed directly as the model's enumeration, unlike the genres stored as bytes elsewhere, so the
  // forms make no range test of their own.
  TypeGenreAbsenceRepas GenreAbsenceRepas{};
  bool Reglee = false;
  uint32_t IdentLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
};
TS_DECRIRE_RECORD(TypeNetAbsenceRepasAvant24,
                  (Ident, IdentEleve, DateRepas, GenreAbsenceRepas, Reglee, IdentLettreType,
                   DateEcheance, EnvoyerLettre, IdentSMSType, EnvoyerSMS))

struct TypeNetAbsenceRepas {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TDateTime DateRepas;
  TypeGenreAbsenceRepas GenreAbsenceRepas{};
  bool Reglee = false;
  uint32_t IdentLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  // Added after the fields of the older layout, which keep their order. It is a required
  // reference.
  uint32_t IdentMotif = 0;
};
TS_DECRIRE_RECORD(TypeNetAbsenceRepas,
                  (Ident, IdentEleve, DateRepas, GenreAbsenceRepas, Reglee, IdentLettreType,
                   DateEcheance, EnvoyerLettre, IdentSMSType, EnvoyerSMS, IdentMotif))

// --- The obsolete absences of files below 24.

struct TypeNetAbsenceFormatGEP {
  // Read only to be handed to the converter of the older absences; no table of the base receives
  // this record as such.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  // Refers to one of two tables depending on Genre: the lateness motives for GAG_Retard, the
  // absence motives otherwise. It cannot be translated before Genre is known.
  uint32_t IdentMotif = 0;
  TDateTime DateHeureDebut;
  TDateTime DateHeureFin;
  // Valid up to GAG_Retard. A larger value is reported and the default genre is used.
  uint8_t Genre = 0;
  // A floating-point count, while DemiJourneesBulletin in the pupil absences is an integer.
  float DjAjustees = 0;
  // Unsigned in the file but signed in the record handed to the converter, hence the cast made by
  // the form.
  uint32_t NbRetards = 0;
};
TS_DECRIRE_RECORD(TypeNetAbsenceFormatGEP, (Ident, IdentEleve, IdentMotif, DateHeureDebut,
                                            DateHeureFin, Genre, DjAjustees, NbRetards))

struct TypeNetSequenceAbsence {
  // Goes to the same converter as the older absences, so that both are available to it after the
  // read.
  uint32_t Ident = 0;
  // Kept so that the layout matches the file; the form does not pass it on.
  uint8_t OrigineCreation = 0;
  UString CodeSequence;
  // Each limit of the sequence is stored twice, as a time here and as text in ChaineHeureDebut and
  // ChaineHeureFin. The form passes on all four without comparing them.
  TDateTime HeureDebutSequence;
  TDateTime HeureFinSequence;
  UString ChaineHeureDebut;
  UString ChaineHeureFin;
  // Valid up to GSG_ApresMidi. A larger value is reported and the default genre is used.
  uint8_t GenreSequence = 0;
};
TS_DECRIRE_RECORD(TypeNetSequenceAbsence,
                  (Ident, OrigineCreation, CodeSequence, HeureDebutSequence, HeureFinSequence,
                   ChaineHeureDebut, ChaineHeureFin, GenreSequence))

// --- Logins.

struct TypeNetAuthentifiant {
  uint32_t Ident = 0;
  uint8_t GenreAuthentifiant = 0;
  uint8_t GenreConnexion = 0;
  // The login and the password have types of their own, not plain strings, and these types differ
  // from those of the layout below 22.
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  // A TGUID holds 16 bytes, the size of an MD5 digest. The layout below 22 has no such field.
  TGUID MD5MotDePasse{};
  bool MasquerMDP = false;
  uint8_t GenreModifMDP = 0;
  TDateTime DateModifMDP;
};
TS_DECRIRE_RECORD(TypeNetAuthentifiant,
                  (Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MD5MotDePasse,
                   MasquerMDP, GenreModifMDP, DateModifMDP))

struct TypeNetAuthentifiantAvant22 {
  // Two things set this layout apart from the current one: the first version of the login and
  // password types, and no MD5 field.
  uint32_t Ident = 0;
  uint8_t GenreAuthentifiant = 0;
  uint8_t GenreConnexion = 0;
  TypeLoginChiffreV1 Login{};
  TypeMotDePasseChiffreV1 MotDePasse{};
  bool MasquerMDP = false;
  uint8_t GenreModifMDP = 0;
  TDateTime DateModifMDP;
};
TS_DECRIRE_RECORD(TypeNetAuthentifiantAvant22,
                  (Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MasquerMDP,
                   GenreModifMDP, DateModifMDP))

// --- Staff rights profiles: the older rubric layouts.

struct TypeNetAutorisationEleveAvant24 {
  // The only pupil right stored below 24. The layouts below 24 and below 23 both embed this
  // struct.
  bool ConsulterTrombinoscope = false;
};
TS_DECRIRE_RECORD(TypeNetAutorisationEleveAvant24, (ConsulterTrombinoscope))

// The layouts below 23 and below 22 have the same fields.
struct TypeNetAutorisationAbsenceAvant23 {
  // Fourteen rights, all false by default. A flag that is never assigned therefore grants nothing.
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool ConsulterAbsence = false;
  bool AutoriserSaisie_Suivi = false;
  // Per the rule given with ConvertirRubrique, this right grants the former call sheet's in the
  // current layout.
  bool AutoriserSaisie_FeuilleAppel = false;
  bool SaisieSimplifiee_FeuilleAppel = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
  bool ConsulterDispense = false;
  bool AutoriserSaisie_Dispense = false;
  bool AutoriserSaisieDecompteRepasAPreparer = false;
  bool AutoriserSaisieAbsencesDemiPension = false;
};
TS_DECRIRE_RECORD(TypeNetAutorisationAbsenceAvant23,
                  (AutoriserSaisie_Absence, ModifierMotifs_Absence, AutoriserSaisie_AbsenceRepas,
                   AutoriserSaisie_AbsenceInternat, ConsulterAbsence, AutoriserSaisie_Suivi,
                   AutoriserSaisie_FeuilleAppel, SaisieSimplifiee_FeuilleAppel,
                   AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS, ConsulterDispense,
                   AutoriserSaisie_Dispense, AutoriserSaisieDecompteRepasAPreparer,
                   AutoriserSaisieAbsencesDemiPension))
using TypeNetAutorisationAbsenceAvant22 = TypeNetAutorisationAbsenceAvant23;

// An alias reuses this struct for the layout below 22, so a change made here would alter the
// reading of both.
struct TypeNetAutorisationPunitionPersonnelAvant23 {
  bool ConsulterRetenuesEtTIG = false;
};
TS_DECRIRE_RECORD(TypeNetAutorisationPunitionPersonnelAvant23, (ConsulterRetenuesEtTIG))
using TypeNetAutorisationPunitionPersonnelAvant22 = TypeNetAutorisationPunitionPersonnelAvant23;

// Shared with the layout below 22 through an alias, like the absence and punishment rights.
struct TypeNetAutorisationInfosPersonnelAvant23 {
  bool ModifierFichePersonnel = false;
  bool EstAutoriseAEnvoyerMailEtablissement = false;
  bool EstAutoriseATelechargerClient = false;
};
TS_DECRIRE_RECORD(TypeNetAutorisationInfosPersonnelAvant23,
                  (ModifierFichePersonnel, EstAutoriseAEnvoyerMailEtablissement,
                   EstAutoriseATelechargerClient))
using TypeNetAutorisationInfosPersonnelAvant22 = TypeNetAutorisationInfosPersonnelAvant23;

// Has eight of the fourteen rights of the layout below 23. Missing are the consultation of
// absences, the follow-up, the two dispensation rights, the meal count and the half-board
// absences; a conversion must leave these ungranted.
struct TypeNetAutorisationAbsenceAvant21 {
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool AutoriserSaisie_FeuilleAppel = false;
  bool SaisieSimplifiee_FeuilleAppel = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
};
TS_DECRIRE_RECORD(TypeNetAutorisationAbsenceAvant21,
                  (AutoriserSaisie_Absence, ModifierMotifs_Absence, AutoriserSaisie_AbsenceRepas,
                   AutoriserSaisie_AbsenceInternat, AutoriserSaisie_FeuilleAppel,
                   SaisieSimplifiee_FeuilleAppel, AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS))

struct TypeNetAutorisationVieEtablissementAvant21 {
  // This struct is used only below 21; the layouts from 21 on embed the current type for these
  // rights.
  bool ConsulterActualites = false;
  bool ConsulterAgenda = false;
  bool ConsulterMenus = false;
};
TS_DECRIRE_RECORD(TypeNetAutorisationVieEtablissementAvant21,
                  (ConsulterActualites, ConsulterAgenda, ConsulterMenus))

struct TypeRubriqueAutorisationAvant2405 {
  // Made entirely of the current sub-records, so a change to one of those types also reaches this
  // older layout.
  bool SaisieAutorisee = false;
  TypeAutorisationAbsencePersonnel AutAbsence;
  TypeAutorisationEleve AutEleve;
  TypeAutorisationPunitionPersonnel AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeAutorisationInfosPersonnel AutInfos;
  // This flag and the next are what this rubric has beyond the one below 24, apart from its wider
  // pupil rights.
  bool AccesKIVSalles = false;
  bool AccesTravailAFaire = false;
};
TS_DECRIRE_RECORD(TypeRubriqueAutorisationAvant2405,
                  (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                   AutCompetence, AutInfos, AccesKIVSalles, AccesTravailAFaire))

struct TypeRubriqueAutorisationAvant24 {
  // Keeps the older pupil rights but the current types for all the others, and has no access flags
  // for the rooms or the homework.
  bool SaisieAutorisee = false;
  TypeAutorisationAbsencePersonnel AutAbsence;
  TypeNetAutorisationEleveAvant24 AutEleve;
  TypeAutorisationPunitionPersonnel AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeAutorisationInfosPersonnel AutInfos;
};
TS_DECRIRE_RECORD(TypeRubriqueAutorisationAvant24,
                  (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                   AutCompetence, AutInfos))

struct TypeNetRubriqueAutorisationAvant23 {
  // Here the pupil rights come before the absence rights, the reverse of the layout below 24. The
  // description repeats that order, so the two structs cannot stand in for each other.
  bool SaisieAutorisee = false;
  TypeNetAutorisationEleveAvant24 AutEleve;
  TypeNetAutorisationAbsenceAvant23 AutAbsence;
  TypeNetAutorisationPunitionPersonnelAvant23 AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeNetAutorisationInfosPersonnelAvant23 AutInfos;
};
TS_DECRIRE_RECORD(TypeNetRubriqueAutorisationAvant23,
                  (SaisieAutorisee, AutEleve, AutAbsence, AutPunition, AutVieEtablissement,
                   AutCompetence, AutInfos))

struct TypeNetRubriqueAutorisationAvant22 {
  // The same as below 23 except for the pupil rights, which this layout does not store at all.
  // They are therefore not granted after conversion.
  bool SaisieAutorisee = false;
  TypeNetAutorisationAbsenceAvant22 AutAbsence;
  TypeNetAutorisationPunitionPersonnelAvant22 AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeNetAutorisationInfosPersonnelAvant22 AutInfos;
};
TS_DECRIRE_RECORD(TypeNetRubriqueAutorisationAvant22,
                  (SaisieAutorisee, AutAbsence, AutPunition, AutVieEtablissement, AutCompetence,
                   AutInfos))

struct TypeNETRubriqueAutorisationAvant21 {
  // The smallest rubric: it has no pupil, punishment or information rights, so those of the
  // current rubric stay ungranted.
  bool SaisieAutorisee = false;
  TypeNetAutorisationAbsenceAvant21 AutAbsence;
  TypeNetAutorisationVieEtablissementAvant21 AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
};
TS_DECRIRE_RECORD(TypeNETRubriqueAutorisationAvant21,
                  (SaisieAutorisee, AutAbsence, AutVieEtablissement, AutCompetence))

// The older rubrics in the current layout: the rights they have keep their
// value (a call sheet right of the older layouts grants the former call
// sheet's); the rights they lack are not granted.
TypeRubriqueAutorisation ConvertirRubrique(const TypeRubriqueAutorisationAvant2405& A);
// The overload is picked from the rubric's type, so code written for all the older profiles can
// call ConvertirRubrique on each of their two rubrics without testing the version.
TypeRubriqueAutorisation ConvertirRubrique(const TypeRubriqueAutorisationAvant24& A);
TypeRubriqueAutorisation ConvertirRubrique(const TypeNetRubriqueAutorisationAvant23& A);
// The layouts below 22 and below 23 share several sub-records through aliases, but their rubrics
// are distinct structs, so both overloads can exist.
TypeRubriqueAutorisation ConvertirRubrique(const TypeNetRubriqueAutorisationAvant22& A);
TypeRubriqueAutorisation ConvertirRubrique(const TypeNETRubriqueAutorisationAvant21& A);

struct TypeNetAutorisationPersonnel {
  // The current profile. The older profiles share its first three fields, but their rubrics have
  // an older layout and they lack the two disconnection fields.
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  // Older profiles hold an array of exactly two rubrics at this place; each has to go through
  // ConvertirRubrique to take the current layout.
  TypeModeAutorisationPersonnel Autorisations{};
  bool DeconnexionAuto = false;
  // In seconds. Older profiles have no such field, hence the default delay defined below.
  uint32_t DelaiDeconnexion = 0;
};
TS_DECRIRE_RECORD(TypeNetAutorisationPersonnel, (Ident, OrigineCreation, Libelle, Autorisations,
                                                 DeconnexionAuto, DelaiDeconnexion))

// The older profiles: their two rubrics in an older layout.
#define TS_AUTORISATION_PERSONNEL_ANCIENNE(Nom, Rubrique) \
  struct Nom {                                            \
    uint32_t Ident = 0;                                   \
    uint8_t OrigineCreation = 0;                          \
    UString Libelle;                                      \
    std::array<Rubrique, 2> Autorisations{};              \
  };                                                      \
  TS_DECRIRE_RECORD(Nom, (Ident, OrigineCreation, Libelle, Autorisations))
TS_AUTORISATION_PERSONNEL_ANCIENNE(TypeNetAutorisationPersonnelAvant2405,
                                   TypeRubriqueAutorisationAvant2405)
TS_AUTORISATION_PERSONNEL_ANCIENNE(TypeNetAutorisationPersonnelAvant2400,
                                   TypeRubriqueAutorisationAvant24)
TS_AUTORISATION_PERSONNEL_ANCIENNE(TypeNetAutorisationPersonnelScoAvant2300,
                                   TypeNetRubriqueAutorisationAvant23)
TS_AUTORISATION_PERSONNEL_ANCIENNE(TypeNetAutorisationPersonnelScoAvant2200,
                                   TypeNetRubriqueAutorisationAvant22)
TS_AUTORISATION_PERSONNEL_ANCIENNE(TypeNetAutorisationPersonnelScoAvant2100,
                                   TypeNETRubriqueAutorisationAvant21)
#undef TS_AUTORISATION_PERSONNEL_ANCIENNE

// The staff's default rights profile and its automatic disconnection delay
// (seconds) in files that did not store it.
inline constexpr char16_t CLibelleProfil1[] = u"Profil 1";
// 7200 seconds is 7200 / 3600 = 2 hours.
inline constexpr uint32_t CDelaiDeconnexionPersonnelDefaut = 7200;

// --- Civilities to departments.

struct TypeNetCoordonnees {
  // The town, department and country are stored as identifiers, while the address lines and the
  // postal code are plain text.
  uint32_t Ident = 0;
  UString Adresse1;
  UString Adresse2;
  UString Adresse3;
  UString Adresse4;
  UString CodePostal;
  uint32_t IdentVille = 0;
  uint32_t IdentDepartement = 0;
  uint32_t IdentPays = 0;
  bool AdressePrivee = false;
  UString TelephoneFixe;
  // The mobile number has a stored type of its own, whereas the fixed and other numbers are plain
  // strings.
  TypeNetTelephonePortable TelephonePortable;
  // SMS, e-mail and paper mail each have their own permission, false by default, so allowing one
  // does not allow the others.
  bool SMSAutorise = false;
  UString AutreTelephone;
  UString EMail;
  bool EMailAutorise = false;
  bool CourrierPapierAutorise = false;
  UString SiteInternet;
};
TS_DECRIRE_RECORD(TypeNetCoordonnees,
                  (Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, IdentVille,
                   IdentDepartement, IdentPays, AdressePrivee, TelephoneFixe, TelephonePortable,
                   SMSAutorise, AutreTelephone, EMail, EMailAutorise, CourrierPapierAutorise,
                   SiteInternet))

struct TypeNetCopieUtilisateur {
  // IdentOriginal is kept apart from Ident: the copy has its own identifier in this file and
  // remembers that of its source.
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t IdentOriginal = 0;
  uint32_t IdentCopieGroupe = 0;
};
TS_DECRIRE_RECORD(TypeNetCopieUtilisateur, (Ident, Nom, Prenom, IdentOriginal, IdentCopieGroupe))

struct TypeNetCopieUtilisateurAvant22_0_0 {
  // Has no first name: Nom is the only name text a file below 22 provides.
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentOriginal = 0;
  uint32_t IdentCopieGroupe = 0;
};
TS_DECRIRE_RECORD(TypeNetCopieUtilisateurAvant22_0_0, (Ident, Nom, IdentOriginal, IdentCopieGroupe))

struct TypeNetCopieGroupeUtilisateur {
  // Copies of groups follow the same scheme as copies of users, with an identifier of their own
  // and that of the original.
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentOriginal = 0;
};
TS_DECRIRE_RECORD(TypeNetCopieGroupeUtilisateur, (Ident, Nom, IdentOriginal))

struct TypeNetConvocationVieScolaire {
  // The events attached to a summons are not stored here but in records of their own, which point
  // back through IdentConvocationVS.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentObjetDossier = 0;
  uint8_t GenreIndividu = 0;
  uint32_t IdentIndividu = 0;
  TDateTime DTConvocation;
  UString Commentaire;
  bool EstReglee = false;
};
TS_DECRIRE_RECORD(TypeNetConvocationVieScolaire,
                  (Ident, IdentEleve, IdentObjetDossier, GenreIndividu, IdentIndividu,
                   DTConvocation, Commentaire, EstReglee))

struct TypeNetConvocationVieScolaireEvenement {
  // One record per link between a summons and an event, so a summons may have none or several.
  uint32_t Ident = 0;
  uint32_t IdentConvocationVS = 0;
  uint8_t GenreConvocationVS = 0;
  uint32_t IdentGenreVS = 0;
};
TS_DECRIRE_RECORD(TypeNetConvocationVieScolaireEvenement,
                  (Ident, IdentConvocationVS, GenreConvocationVS, IdentGenreVS))

// The motive "not yet known" of the pupils' absences (0 when the base has
// none): the older absence forms give it to an absence without motive.
uint32_t NumeroMotifAbsenceNonEncoreConnu(TBaseXiSco* ABase);

// The two half-day computations of a pupil absence that the conversion of
// absences of files below 24 compares with the stored count (the first in
// hundredths of half-days); registered in the base's list of service
// proxies by the pupils' absences queries.
struct ICalculsDJAbsenceEleveAvant24 : public virtual IInterface {
  // The identifier distinguishes this interface in the list of services. When nothing is
  // registered under it, the absence converter leaves all absences as read.
  TS_INTERFACE(ICalculsDJAbsenceEleveAvant24, "{924B7073-FC91-42A0-8C43-1D330A4FF281}");
  // Called only when the grid's count differs from the stored one and the grid's mode is
  // DJCalculee.
  virtual int32_t DemiJourneesCalculees(uint32_t ANumeroAbsenceEleve) = 0;
  // Called for every other mode, again only when the counts differ; its result is compared as
  // returned.
  virtual int32_t DemiJourneesBrutes(uint32_t ANumeroAbsenceEleve) = 0;
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationAbsenceEleve();
// Has neither a table class nor a current form, and is listed by
// AjouterDeclarationsAbsencesAvant24 only.
const TDeclarationTableStockee& DeclarationAbsenceFormatGEP();
const TDeclarationTableStockee& DeclarationAbsenceInternat();
const TDeclarationTableStockee& DeclarationAbsenceRepas();
const TDeclarationTableStockee& DeclarationActeMedical();
const TDeclarationTableStockee& DeclarationActeurDossier();
const TDeclarationTableStockee& DeclarationAnneePrecedente();
const TDeclarationTableStockee& DeclarationRapportDImport();
// Like the older absences, this table is absent from the alphabetical list of current tables.
const TDeclarationTableStockee& DeclarationSequenceAbsence();
const TDeclarationTableStockee& DeclarationSourceImportAuto();
const TDeclarationTableStockee& DeclarationAuthentifiant();
const TDeclarationTableStockee& DeclarationAutorisationPersonnel();
const TDeclarationTableStockee& DeclarationAvisOrientation();
const TDeclarationTableStockee& DeclarationBourse();
const TDeclarationTableStockee& DeclarationCivilite();
const TDeclarationTableStockee& DeclarationCommentaireOrientation();
const TDeclarationTableStockee& DeclarationCommunication();
const TDeclarationTableStockee& DeclarationCompagnieAssurance();
const TDeclarationTableStockee& DeclarationControleDemiPension();
const TDeclarationTableStockee& DeclarationConvocationVieScolaire();
const TDeclarationTableStockee& DeclarationConvocationVieScolaireEvenement();
const TDeclarationTableStockee& DeclarationCoordonnees();
const TDeclarationTableStockee& DeclarationCopieGroupeUtilisateur();
const TDeclarationTableStockee& DeclarationCopieUtilisateur();
const TDeclarationTableStockee& DeclarationDatesSession();
const TDeclarationTableStockee& DeclarationDatesStage();
const TDeclarationTableStockee& DeclarationDemiJourneeFermeeDEP();
const TDeclarationTableStockee& DeclarationDepartement();

// The obsolete tables of files below 24 (ABSENCEFORMATGEP, SEQUENCEABSENCE):
// stored forms below 24 only, none from 24 on; read after the school tables.
void AjouterDeclarationsAbsencesAvant24(TListeDeclarationsTables& AListe);

// The stored tables of this group, appended to AListe.
// Pupil absences, logins, staff rights, civilities, user copies, contacts.
void AjouterDeclarationsAbsencesAuthentification(TListeDeclarationsTables& AListe);

}  // namespace tessaron

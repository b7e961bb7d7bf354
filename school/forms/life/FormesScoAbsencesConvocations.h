// The stored forms of the pupils' absences, medical acts, dossier actors,
// previous years, orientation opinions and comments, grants,
// communications, insurers, half-board checks, school-life convocations and
// their events, session and internship dates and closed half-days: their
// stored records (current and older layouts), the forms that the tests
// reach and the declarations of their tables.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/forms/core/FormeStockee.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleveTypes.h"
#include "school/model/life/TablesScoAbsences.h"

namespace tessaron {

// Forward declarations are enough here because these types appear only behind pointers or IPtr.
// Code that calls a member through them needs their full definitions.
class TBaseXiSco;
struct IServiceActeurDossier;
struct IServiceAvisOrientation;

// Both functions take the general TBaseXi, so a caller need not hold a TBaseXiSco to ask for a
// service.
IPtr<IServiceActeurDossier> GetServiceActeurDossier(const TBaseXi* ABase);
IPtr<IServiceAvisOrientation> GetServiceAvisOrientation(const TBaseXi* ABase);

// --- Pupil absences.

struct TypeNetAbsenceEleve {
  // The initialisers give a fresh record zero idents and counts and false flags, so a field that
  // is not filled still has a defined value. The dates and the text rely on the default
  // construction of their own types.
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  int32_t DemiJourneesBulletin = 0;
  // This field separates the current layout from the one below 24. It sits in the middle of the
  // record, so from here on the two layouts agree by field name but no longer by position.
  uint8_t ModeCalculDJBulletin = 0;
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
  // A second motive ident beside IdentMotif. The layouts below 23 do not have it, so a record read
  // through them brings no value for it.
  uint32_t IdentMotifParent = 0;
};
// The list names the 25 members in declaration order. A member added to the struct has to be added
// here too, because a macro knows nothing of a member that it is not given.
TS_DECRIRE_RECORD(TypeNetAbsenceEleve,
                  (Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif, DemiJourneesBulletin,
                   ModeCalculDJBulletin, CauseSante, MotifRecevable, HorsEtablissement, Reglee,
                   VuVieScolaire, IdentLettreType, IdentLettreTypeEntreprise, DateEcheance,
                   EnvoyerLettre, EnvoyerLettreEntreprise, IdentSMSType, EnvoyerSMS,
                   IdentProfesseur, StatutSignalement, DTSignalementFamille, DTSignalementAcademie,
                   Justification, IdentMotifParent))

// Without ModeCalculDJBulletin.
struct TypeNetAbsenceEleveAvant24 {
  // This layout describes data already written, so its members stay as they are when
  // TypeNetAbsenceEleve changes. A new field belongs in the current record, and the layout it
  // replaces then becomes one more struct like this one.
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  // Signed, like the results of ICalculsDJAbsenceEleveAvant24 with which the conversion compares
  // the stored count, so the comparison does not mix signed and unsigned values.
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
  // With ModeCalculDJBulletin and IdentMotifParent gone, 23 of the 25 current fields remain. They
  // stand in the same order as in the two later layouts.
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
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
};
TS_DECRIRE_RECORD(TypeNetAbsenceEleveScoAvant23_0_0,
                  (Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif, DemiJourneesBulletin,
                   CauseSante, MotifRecevable, HorsEtablissement, Reglee, VuVieScolaire,
                   IdentLettreType, IdentLettreTypeEntreprise, DateEcheance, EnvoyerLettre,
                   EnvoyerLettreEntreprise, IdentSMSType, EnvoyerSMS, IdentProfesseur,
                   StatutSignalement, DTSignalementFamille, DTSignalementAcademie, Justification))

struct TypeNetAbsenceEleveScoAvant22_0_0 {
  // Seven fields of the current record do not exist here: ModeCalculDJBulletin, VuVieScolaire,
  // StatutSignalement, the two DTSignalement dates, Justification and IdentMotifParent. That
  // leaves 18.
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  int32_t DemiJourneesBulletin = 0;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  uint32_t IdentLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t IdentProfesseur = 0;
  // The two Entreprise fields close this layout, whereas the later ones place each of them right
  // after its counterpart without that suffix. Matching this layout to a later one by position
  // would mix up values; the names are what corresponds.
  uint32_t IdentLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
};
TS_DECRIRE_RECORD(TypeNetAbsenceEleveScoAvant22_0_0,
                  (Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif, DemiJourneesBulletin,
                   CauseSante, MotifRecevable, HorsEtablissement, Reglee, IdentLettreType,
                   DateEcheance, EnvoyerLettre, IdentSMSType, EnvoyerSMS, IdentProfesseur,
                   IdentLettreTypeEntreprise, EnvoyerLettreEntreprise))

struct TypeNetAbsenceInternat {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  // This absence is bounded by two dates, where TypeNetAbsenceEleve uses two unsigned place
  // numbers. The bounds of one record cannot be compared with those of the other without a
  // conversion.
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
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TDateTime DateRepas;
  // Typed as the enumeration itself, unlike the kinds stored as uint8_t in other records of this
  // header. The empty braces set it to the value 0, whichever enumerator that is.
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
  // Added at the end, so the ten members before it match TypeNetAbsenceRepasAvant24 in name and
  // order. A record read through that older layout brings no motive.
  uint32_t IdentMotif = 0;
};
TS_DECRIRE_RECORD(TypeNetAbsenceRepas,
                  (Ident, IdentEleve, DateRepas, GenreAbsenceRepas, Reglee, IdentLettreType,
                   DateEcheance, EnvoyerLettre, IdentSMSType, EnvoyerSMS, IdentMotif))

// --- The obsolete absences of files below 24.

struct TypeNetAbsenceFormatGEP {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  TDateTime DateHeureDebut;
  TDateTime DateHeureFin;
  uint8_t Genre = 0;
  // A float, where DemiJourneesBulletin is an integer. A value such as 0.5 is held exactly but 0.1
  // is not, so round or allow a tolerance before testing for equality.
  float DjAjustees = 0;
  uint32_t NbRetards = 0;
};
TS_DECRIRE_RECORD(TypeNetAbsenceFormatGEP, (Ident, IdentEleve, IdentMotif, DateHeureDebut,
                                            DateHeureFin, Genre, DjAjustees, NbRetards))

struct TypeNetSequenceAbsence {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString CodeSequence;
  TDateTime HeureDebutSequence;
  TDateTime HeureFinSequence;
  // The start and end are held a second time as text, beside the two TDateTime fields. Nothing in
  // the record ties the two versions together, so code that changes one must also deal with the
  // other.
  UString ChaineHeureDebut;
  UString ChaineHeureFin;
  uint8_t GenreSequence = 0;
};
TS_DECRIRE_RECORD(TypeNetSequenceAbsence,
                  (Ident, OrigineCreation, CodeSequence, HeureDebutSequence, HeureFinSequence,
                   ChaineHeureDebut, ChaineHeureFin, GenreSequence))

// --- Convocations.

struct TypeNetConvocationVieScolaire {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentObjetDossier = 0;
  // A raw byte can hold a stored value that no enumerator has, so the range can be tested before a
  // cast. The kind goes with the IdentIndividu that follows; change them together.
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
  uint32_t Ident = 0;
  // An event points to its convocation by ident, and the convocation record keeps no list of its
  // events. Finding them therefore means searching the event records by this field.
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
  // Virtual inheritance leaves a class that implements several such interfaces with a single
  // IInterface base. The identifier stands for this interface alone and must not be copied to
  // another one.
  TS_INTERFACE(ICalculsDJAbsenceEleveAvant24, "{924B7073-FC91-42A0-8C43-1D330A4FF281}");
  // The argument is the number of the absence in memory, not the Ident of a stored record. A
  // result of 150 means 1.5 half-days, so bring both sides to the same unit before comparing it
  // with a count of half-days.
  virtual int32_t DemiJourneesCalculees(uint32_t ANumeroAbsenceEleve) = 0;
  // The scale of hundredths belongs to the method above, so the two results cannot be swapped or
  // compared directly.
  virtual int32_t DemiJourneesBrutes(uint32_t ANumeroAbsenceEleve) = 0;
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationAbsenceEleve();
// One of the two obsolete tables: it has stored forms below 24 and none from 24 on.
const TDeclarationTableStockee& DeclarationAbsenceFormatGEP();
const TDeclarationTableStockee& DeclarationAbsenceInternat();
const TDeclarationTableStockee& DeclarationAbsenceRepas();
const TDeclarationTableStockee& DeclarationActeMedical();
const TDeclarationTableStockee& DeclarationActeurDossier();
const TDeclarationTableStockee& DeclarationAnneePrecedente();
// The other obsolete table, under the same limit of 24 as ABSENCEFORMATGEP.
const TDeclarationTableStockee& DeclarationSequenceAbsence();
const TDeclarationTableStockee& DeclarationAvisOrientation();
const TDeclarationTableStockee& DeclarationBourse();
const TDeclarationTableStockee& DeclarationCommentaireOrientation();
const TDeclarationTableStockee& DeclarationCommunication();
const TDeclarationTableStockee& DeclarationCompagnieAssurance();
const TDeclarationTableStockee& DeclarationControleDemiPension();
const TDeclarationTableStockee& DeclarationConvocationVieScolaire();
const TDeclarationTableStockee& DeclarationConvocationVieScolaireEvenement();
const TDeclarationTableStockee& DeclarationDatesSession();
const TDeclarationTableStockee& DeclarationDatesStage();
// These functions return const references, so a caller reads a declaration without owning it. A
// list that keeps their addresses relies on the declarations living at least as long as the list.
const TDeclarationTableStockee& DeclarationDemiJourneeFermeeDEP();

// The obsolete tables of files below 24 (ABSENCEFORMATGEP, SEQUENCEABSENCE):
// stored forms below 24 only, none from 24 on; read after the school tables.
void AjouterDeclarationsAbsencesAvant24(TListeDeclarationsTables& AListe);

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsAbsencesConvocations(TListeDeclarationsTables& AListe);

}  // namespace tessaron

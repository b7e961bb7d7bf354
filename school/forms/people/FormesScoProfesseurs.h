// The stored forms of the teachers (current and older layouts, their
// post-read actions and reserved teachers) and of the teachers'
// constraints, with the initial records of the teachers (the empty and the
// not-yet-designated teachers).
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "database/NetXi.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresSelonPays.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"

namespace tessaron {

// Describes how teachers and their constraints lie in the file, one record type per layout, and
// declares the forms that turn these records into the in-memory TypeProfesseur and back. The
// current layout has a form that reads and writes; each older layout has one built from a shared
// template. An older record can name things that the current teacher no longer holds as fields,
// namely its discipline and its school-life establishment. The older form hands these to post-read
// actions, which make the links when they are executed with the new teacher's number. A form's
// CreerActions has to run before its action pointers can be used, and an action needs its SetInfos
// before its Executer.
class TListeProxiesServicesInvocables;
struct IServiceRelationProfesseurEtablissementVS;

// --- The services the forms and creators call: nil when the base holds no
// list of proxies or the list no proxy of the interface.
IPtr<IServiceRelationProfesseurEtablissementVS> GetServiceRelationProfesseurEtablissementVS(
    const TBaseXi* ABase);
// Serves callers that hold the list of proxies and no base. The result is nil in the same cases,
// so test it before use.
IPtr<IServiceRelationProfesseurEtablissementVS> GetServiceRelationProfesseurEtablissementVS(
    const TListeProxiesServicesInvocables* AListe);

// --- Stored records. Enumerations are stored as one byte.

// The teachers' fields before and after the fields that the older layouts
// change, shared by the current and the older records.
#define TS_CHAMPS_NET_PROFESSEUR_DEBUT \
  UString Nom;                         \
  UString Prenom;                      \
  UString AbreviationNom;              \
  UString Infos;                       \
  uint32_t NombreDOccurences = 0;      \
  uint32_t IdentCivilite = 0;          \
  uint32_t IdentDiscipline = 0;        \
  UString NumeroIndividu;              \
  TypeDuree QuotiteAnnuelle;           \
  TypeDuree QuotiteService;            \
  TypeDuree QuotiteServiceRendu;       \
  TypeDuree MaxHeuresServices;         \
  uint32_t IdentStatut = 0;

// The current teacher, 62 fields: IdentDiscipline is kept in the layout,
// never read and written 0; NombreDOccurences is a Cardinal in the file.
struct TypeNetProfesseur {
  // The fields named Ident... hold identifiers as the file knows them, while the memory record
  // holds row numbers. The form's declared references say which of them are translated, and
  // against which table.
  uint32_t Ident = 0;
  // One byte holding the enumeration. This is the one field that the layout just below 24 lacks,
  // so for older files the value has to be worked out on reading.
  uint8_t OrigineCreation = 0;
  // The macro is expanded in all five teacher records. A field added to it would enter the four
  // older layouts too, which describe files already written, so a field new to the current layout
  // belongs directly in this struct.
  TS_CHAMPS_NET_PROFESSEUR_DEBUT
  uint32_t IdentSallePreferentielle = 0;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance;
  uint32_t IdentVilleNaissance = 0;
  UString Diplome;
  UString Commentaire;
  UString NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  // Does not follow the usual rule for a required reference: LireMatierePref reads it, so that a
  // zero or unknown value gives the empty subject instead of an error.
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  // Names a record of the constraints' own table, stored as TypeNetContraintesProfesseur. The
  // limits themselves are not part of the teacher's record.
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentVoviVev = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantTulvanex = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentAuthentifiantIManuel = 0;
  uint32_t IdentAuthentifiantImportENT = 0;
  UString NomJeuneFille;
  uint32_t IdentGrade = 0;
  uint32_t EchelonGrade = 0;
  uint32_t IdentModaliteAffectation = 0;
  uint32_t IdentModaliteService = 0;
  uint32_t IdentFonctionProf = 0;
  uint32_t IdentNatureSupport = 0;
  // The discipline of recruitment is a field apart from IdentDiscipline, and it stays in the
  // current record. Only IdentDiscipline has moved to a relation.
  uint32_t IdentDisciplineRecrut = 0;
  // An enumeration kept as its byte value, so the numbering of its members is part of the file
  // layout and must not be changed.
  uint8_t Support = 0;
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
  uint32_t NumeroGeneration = 0;
  UString NUMEN;
  UString ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  UString CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  // The braces value-initialise the whole table. Without them, elements of a plain type would hold
  // indeterminate values in a record that is filled only in part.
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentFichierExternePhoto = 0;
  UString IDNathan;
};
// Names the fields in the order of the struct, in two groups that meet at IdentVoviVev. The list
// is written by hand, fields from the macro included, so a field added to or moved in the struct
// must be added or moved here as well.
TS_DECRIRE_RECORD_LONG(
    TypeNetProfesseur,
    (Ident, OrigineCreation, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite,
     IdentDiscipline, NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu,
     MaxHeuresServices, IdentStatut, IdentSallePreferentielle, RemplacantPotentiel, NombreHeuresP1,
     DateNaissance, IdentVilleNaissance, Diplome, Commentaire, NumeroInsee, DateEntreeEchelon,
     NoteInspection, IdentInspecteur, IdentMatierePref, IdentAutorisation, IdentContraintes,
     IdentCoordonnees),
    (IdentVoviVev, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantTulvanex,
     IdentAuthentifiantCAS, IdentAuthentifiantIManuel, IdentAuthentifiantImportENT, NomJeuneFille,
     IdentGrade, EchelonGrade, IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf,
     IdentNatureSupport, IdentDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection,
     NumeroGeneration, NUMEN, ParametresInternet, ConsultationCDTAutorisee, CodeProfesseur,
     DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec,
     DestinataireInfosGenerales, DestinataireInfosParent, IdentFichierExternePhoto, IDNathan))

// Files from 23 below 24: without OrigineCreation.
struct TypeNetProfesseurAvant2400 {
  // From the shared opening fields down to IDNathan, names, types and order are those of the
  // current layout. The two differ just after Ident, so nothing in the fields themselves tells
  // them apart and the file's version has to choose the form.
  uint32_t Ident = 0;
  TS_CHAMPS_NET_PROFESSEUR_DEBUT
  uint32_t IdentSallePreferentielle = 0;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance;
  uint32_t IdentVilleNaissance = 0;
  UString Diplome;
  UString Commentaire;
  UString NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  // Already a reference to the constraints' table, as in the current layout. All the teacher
  // layouts here have it.
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentVoviVev = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantTulvanex = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentAuthentifiantIManuel = 0;
  uint32_t IdentAuthentifiantImportENT = 0;
  UString NomJeuneFille;
  uint32_t IdentGrade = 0;
  uint32_t EchelonGrade = 0;
  uint32_t IdentModaliteAffectation = 0;
  uint32_t IdentModaliteService = 0;
  uint32_t IdentFonctionProf = 0;
  uint32_t IdentNatureSupport = 0;
  uint32_t IdentDisciplineRecrut = 0;
  uint8_t Support = 0;
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
  uint32_t NumeroGeneration = 0;
  UString NUMEN;
  UString ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  UString CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentFichierExternePhoto = 0;
  UString IDNathan;
};
// The current list with OrigineCreation taken out after Ident. It describes files that already
// exist, so later changes to the current teacher must not be carried over to it.
TS_DECRIRE_RECORD_LONG(
    TypeNetProfesseurAvant2400,
    (Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite, IdentDiscipline,
     NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices,
     IdentStatut, IdentSallePreferentielle, RemplacantPotentiel, NombreHeuresP1, DateNaissance,
     IdentVilleNaissance, Diplome, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
     IdentInspecteur, IdentMatierePref, IdentAutorisation, IdentContraintes, IdentCoordonnees),
    (IdentVoviVev, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantTulvanex,
     IdentAuthentifiantCAS, IdentAuthentifiantIManuel, IdentAuthentifiantImportENT, NomJeuneFille,
     IdentGrade, EchelonGrade, IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf,
     IdentNatureSupport, IdentDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection,
     NumeroGeneration, NUMEN, ParametresInternet, ConsultationCDTAutorisee, CodeProfesseur,
     DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec,
     DestinataireInfosGenerales, DestinataireInfosParent, IdentFichierExternePhoto, IDNathan))

// The fields after the logins of the files below 23.
#define TS_CHAMPS_NET_PROFESSEUR_FIN_AVANT23       \
  UString NomJeuneFille;                           \
  uint32_t IdentGrade = 0;                         \
  uint32_t EchelonGrade = 0;                       \
  uint32_t IdentModaliteAffectation = 0;           \
  uint32_t IdentModaliteService = 0;               \
  uint32_t IdentFonctionProf = 0;                  \
  uint32_t IdentNatureSupport = 0;                 \
  uint32_t IdentDisciplineRecrut = 0;              \
  uint8_t Support = 0;                             \
  TDateTime DateGrade;                             \
  TDateTime DateAffectation;                       \
  TDateTime DateInspection;                        \
  uint32_t NumeroGeneration = 0;                   \
  UString NUMEN;                                   \
  UString ParametresInternet;                      \
  bool ConsultationCDTAutorisee = false;           \
  UString CodeProfesseur;                          \
  TDateTime DateDerniereTentativeAuthentification; \
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};

// Files from 22 below 23: also without IdentAuthentifiantIManuel,
// IdentAuthentifiantImportENT and IDNathan.
struct TypeNetProfesseurAvant23 {
  // An older layout is frozen. The fields that newer layouts add are left out here, not kept with
  // a default, because the description below must match what such a file holds.
  uint32_t Ident = 0;
  TS_CHAMPS_NET_PROFESSEUR_DEBUT
  uint32_t IdentSallePreferentielle = 0;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance;
  uint32_t IdentVilleNaissance = 0;
  UString Diplome;
  UString Commentaire;
  UString NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentVoviVev = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantTulvanex = 0;
  // The last login of this layout. The next layout places IdentAuthentifiantIManuel and
  // IdentAuthentifiantImportENT right after it, before NomJeuneFille.
  uint32_t IdentAuthentifiantCAS = 0;
  // Expands to the run from NomJeuneFille to TentativeConnexionCompteAvecEchec, the same in the
  // three layouts below 23. It must stay after the logins, since position in the struct follows
  // position in the file.
  TS_CHAMPS_NET_PROFESSEUR_FIN_AVANT23
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  // The layout ends here; IDNathan follows this field from the next one on. The photo is a
  // reference to an external file's record, not the picture itself.
  uint32_t IdentFichierExternePhoto = 0;
};
// The second group goes straight from IdentAuthentifiantCAS to NomJeuneFille, where the next
// layout has two more logins. The names that come from the two macros have to be spelled out here.
TS_DECRIRE_RECORD_LONG(
    TypeNetProfesseurAvant23,
    (Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite, IdentDiscipline,
     NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices,
     IdentStatut, IdentSallePreferentielle, RemplacantPotentiel, NombreHeuresP1, DateNaissance,
     IdentVilleNaissance, Diplome, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
     IdentInspecteur, IdentMatierePref, IdentAutorisation, IdentContraintes, IdentCoordonnees),
    (IdentVoviVev, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantTulvanex,
     IdentAuthentifiantCAS, NomJeuneFille, IdentGrade, EchelonGrade, IdentModaliteAffectation,
     IdentModaliteService, IdentFonctionProf, IdentNatureSupport, IdentDisciplineRecrut, Support,
     DateGrade, DateAffectation, DateInspection, NumeroGeneration, NUMEN, ParametresInternet,
     ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
     TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales, DestinataireInfosParent,
     IdentFichierExternePhoto))

// Files from 21 below 22: also without IdentSallePreferentielle and
// IdentFichierExternePhoto; IdentEtablissementVS between Diplome and
// Commentaire.
struct TypeNetProfesseurAvant22 {
  // No preferred room in this layout: RemplacantPotentiel follows the shared opening fields
  // directly, where the next layout puts IdentSallePreferentielle between them.
  uint32_t Ident = 0;
  TS_CHAMPS_NET_PROFESSEUR_DEBUT
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance;
  uint32_t IdentVilleNaissance = 0;
  UString Diplome;
  // The current teacher has no such field. The value goes to TActionPLAConversionEtablissementVS,
  // which turns it into a link, so dropping it from this record would lose the establishment of
  // the teachers read from these files.
  uint32_t IdentEtablissementVS = 0;
  UString Commentaire;
  UString NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  // The oldest layout to hold this identifier. Below 21 the logins follow IdentCoordonnees at
  // once.
  uint32_t IdentVoviVev = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantTulvanex = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  TS_CHAMPS_NET_PROFESSEUR_FIN_AVANT23
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
};
// IdentEtablissementVS must stay between Diplome and Commentaire here. Both its neighbours are
// strings, so a number listed out of place would put the fields after it out of step with the
// struct.
TS_DECRIRE_RECORD_LONG(
    TypeNetProfesseurAvant22,
    (Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite, IdentDiscipline,
     NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices,
     IdentStatut, RemplacantPotentiel, NombreHeuresP1, DateNaissance, IdentVilleNaissance, Diplome,
     IdentEtablissementVS, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
     IdentInspecteur, IdentMatierePref, IdentAutorisation, IdentContraintes, IdentCoordonnees),
    (IdentVoviVev, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantTulvanex,
     IdentAuthentifiantCAS, NomJeuneFille, IdentGrade, EchelonGrade, IdentModaliteAffectation,
     IdentModaliteService, IdentFonctionProf, IdentNatureSupport, IdentDisciplineRecrut, Support,
     DateGrade, DateAffectation, DateInspection, NumeroGeneration, NUMEN, ParametresInternet,
     ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
     TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales, DestinataireInfosParent))

// Files below 21: also without IdentVoviVev; the birth place as a text.
struct TypeNetProfesseurAvant21 {
  uint32_t Ident = 0;
  TS_CHAMPS_NET_PROFESSEUR_DEBUT
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance;
  // The later layouts hold IdentVilleNaissance, a number, at this same place. A text cannot be
  // declared as a reference by Ident, so this field does not go through the same translation as
  // the town of the newer records.
  UString LieuNaissance;
  UString Diplome;
  // Same place and same role as in the layout above, so both layouts below 22 feed the same
  // post-read action.
  uint32_t IdentEtablissementVS = 0;
  UString Commentaire;
  UString NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  // Comes straight after IdentCoordonnees, since IdentVoviVev does not exist yet in these files.
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantTulvanex = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  TS_CHAMPS_NET_PROFESSEUR_FIN_AVANT23
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
};
// Differs from the list above in two names: LieuNaissance stands for IdentVilleNaissance, and the
// second group starts at IdentAuthentifiant because there is no IdentVoviVev.
TS_DECRIRE_RECORD_LONG(
    TypeNetProfesseurAvant21,
    (Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite, IdentDiscipline,
     NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices,
     IdentStatut, RemplacantPotentiel, NombreHeuresP1, DateNaissance, LieuNaissance, Diplome,
     IdentEtablissementVS, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
     IdentInspecteur, IdentMatierePref, IdentAutorisation, IdentContraintes, IdentCoordonnees),
    (IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantTulvanex, IdentAuthentifiantCAS,
     NomJeuneFille, IdentGrade, EchelonGrade, IdentModaliteAffectation, IdentModaliteService,
     IdentFonctionProf, IdentNatureSupport, IdentDisciplineRecrut, Support, DateGrade,
     DateAffectation, DateInspection, NumeroGeneration, NUMEN, ParametresInternet,
     ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
     TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales, DestinataireInfosParent))

#undef TS_CHAMPS_NET_PROFESSEUR_DEBUT
#undef TS_CHAMPS_NET_PROFESSEUR_FIN_AVANT23

struct TypeNetContraintesProfesseur {
  // The identifier that a teacher's IdentContraintes refers to. The record does not name its
  // teacher, so the link can be followed only from the teacher's side.
  uint32_t Ident = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursLibresGarantis = 0;
  uint32_t DemiJoursLibresGarantis = 0;
  // Shortened days go by pairs: a number of days guaranteed and, in the next field, a number of
  // hours. The late side is built the same way, so the two members of a pair should be changed
  // together.
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension = 0;
};
// A single list is enough for this shorter record. The rule is the same as for the teachers: one
// name per field, in the order of the struct.
TS_DECRIRE_RECORD(TypeNetContraintesProfesseur,
                  (Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                   MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                   JoursLibresGarantis, DemiJoursLibresGarantis, JoursEcourtesAuPlusTotGarantis,
                   NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis,
                   NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension))

// --- Stored forms.

// Post-read action of the teachers of files below 22: links the new teacher
// to the school-life establishment its file named.
class TActionPLAConversionEtablissementVS : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  void Init() override;
  // Called by the form while it converts the record, since the establishment is known only there.
  // The argument is the file's Ident, not a row number, so it still has to be resolved when the
  // action runs.
  void SetInfos(uint32_t AIdentEtablissementVS);
  // ANumero is the number of the teacher just read. The link needs that number, which is why the
  // work is put off to this action and not done during the conversion.
  void Executer(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
  // Gives back the identifier as the file holds it, not the number of an establishment.
  uint32_t IdentEtablissementVS() const { return FIdentEtablissementVS; }

 private:
  // Starts at 0, the value that the stored records also give to a reference that names nothing.
  uint32_t FIdentEtablissementVS = 0;
};

// Post-read action of the teachers of files below 24: links the new teacher
// to the discipline its file named, with its stored service quota.
class TActionPLACreationRelationProfesseurDiscipline : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  void Init() override;
  // Takes both values together because the link needs both: which discipline, and the duration
  // that the teacher gives to it. The discipline is again the file's Ident.
  void SetInfos(uint32_t AIdentDiscipline, TypeDuree AApport);
  // Makes for older files the link that files from 24 on store themselves in the table of teachers
  // and disciplines. It works from the two values received through SetInfos and the number of the
  // new teacher.
  void Executer(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
  TypeDuree ApportParDefaut() const { return FApportParDefaut; }

 private:
  uint32_t FIdentDiscipline = 0;
  // A duration, like ApportHoraire in the stored record of the link.
  TypeDuree FApportParDefaut;
};

// The references of a teacher's record of type ANet (the fields it holds).
void ReferencesProfesseur(const TInfoType* ANet, std::vector<TReferenceStockee>& r);
// The preferred subject: required, a zero or unknown Ident reads as the
// empty subject without error; written as required.
void LireMatierePref(TNetXiSco& AForme, uint32_t AIdent, TypeProfesseur& m, IPtr<IErreur>& e);

// The base class handles the fields that agree between the two records. This class adds the
// references to translate and, in the two hooks, the fields that need a treatment of their own.
class TNetProfesseur : public TNetXiScoType<TypeProfesseur, TypeNetProfesseur> {
 public:
  TS_CLASSE(TNetProfesseur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Runs once the generic conversion has filled m, so it can correct or complete what is there.
  // Errors are reported through e and not by a return value.
  void ApresConversionDepuisNet(const TypeNetProfesseur& s, TypeProfesseur& m, IPtr<IErreur>& e,
                                int32_t) override;
  // The counterpart for writing, run on an s that is already filled. The older forms override no
  // such hook: a teacher is written in the current layout.
  void ApresConversionVersNet(const TypeProfesseur& m, TypeNetProfesseur& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override;
};

// The older teachers' forms: the origin is computed from the name, the
// discipline (and below 22 the school-life establishment) handed to the
// post-read actions, which CreerActions adds.
class TNetProfesseurAncien_ {
 public:
  // Virtual because this class is a second base of the forms: deleting a form through a pointer to
  // it must run the destructor of the whole object.
  virtual ~TNetProfesseurAncien_() = default;
  // Adds the form's post-read actions to AForme (itself), bound to ABase.
  virtual void CreerActions(TNetXi& AForme, TBaseXi* ABase) = 0;
  // Null until CreerActions has set it, and null for the layouts that have no establishment to
  // convert. Test the pointer before use and do not delete it: this class holds it without owning
  // it.
  TActionPLAConversionEtablissementVS* ActionEtablissementVS() const { return FActionVS; }
  TActionPLACreationRelationProfesseurDiscipline* ActionDiscipline() const {
    return FActionDiscipline;
  }
  // Read once, when the form is built, so a form keeps the country it started with unless the
  // holder assigns another: the member is public and can be changed.
  TypePaysDistribution Pays = GetPaysDistribution();

 protected:
  TActionPLAConversionEtablissementVS* FActionVS = nullptr;
  TActionPLACreationRelationProfesseurDiscipline* FActionDiscipline = nullptr;
};

// Joins two unrelated bases: the form proper, and the small interface that holds the actions. That
// interface does not derive from TNetXi, which is why CreerActions receives the form as an
// argument although it is the same object.
template <class TNet>
class TNetProfesseurAncien : public TNetXiScoTypeAncien<TypeProfesseur, TNet>,
                             public TNetProfesseurAncien_ {
 public:
  using TFormeStockeeAncienne<TypeProfesseur, TNet, TNetXiSco>::TFormeStockeeAncienne;
  void CreerActions(TNetXi& AForme, TBaseXi* ABase) override;

 protected:
  // Passes the description of this very layout, so only fields that it holds give a reference. For
  // example, TypeNetProfesseurAvant21 has no IdentVoviVev, and none is declared for it.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesProfesseur(InfoType<TNet>(), r);
  }
  // Compiled once per layout, so its body may name a field directly only if all four have it.
  // IdentEtablissementVS, for one, exists in TypeNetProfesseurAvant22 and TypeNetProfesseurAvant21
  // alone.
  void ApresConversionDepuisNet(const TNet& s, TypeProfesseur& m, IPtr<IErreur>& e,
                                int32_t) override;
};

// Keeps units that include this header from instantiating the template themselves; its larger
// methods are defined elsewhere. A further layout needs a line here and the matching explicit
// instantiation beside those definitions, or the link fails.
extern template class TNetProfesseurAncien<TypeNetProfesseurAvant2400>;
extern template class TNetProfesseurAncien<TypeNetProfesseurAvant23>;
extern template class TNetProfesseurAncien<TypeNetProfesseurAvant22>;
extern template class TNetProfesseurAncien<TypeNetProfesseurAvant21>;

// A named class for each layout, with no behaviour of its own: the template does the work, and
// TS_CLASSE gives the layout a class identity that a bare instantiation would not have.
class TNetProfesseurAvant2400 : public TNetProfesseurAncien<TypeNetProfesseurAvant2400> {
 public:
  // The parent named here is TNetXiSco and not the template, so the template does not appear in
  // the declared class hierarchy.
  TS_CLASSE(TNetProfesseurAvant2400, TNetXiSco)
  using TNetProfesseurAncien<TypeNetProfesseurAvant2400>::TNetProfesseurAncien;
};
class TNetProfesseurAvant23 : public TNetProfesseurAncien<TypeNetProfesseurAvant23> {
 public:
  TS_CLASSE(TNetProfesseurAvant23, TNetXiSco)
  using TNetProfesseurAncien<TypeNetProfesseurAvant23>::TNetProfesseurAncien;
};
// The newest of the two layouts that need both post-read actions; the two above hand over the
// discipline alone.
class TNetProfesseurAvant22 : public TNetProfesseurAncien<TypeNetProfesseurAvant22> {
 public:
  TS_CLASSE(TNetProfesseurAvant22, TNetXiSco)
  using TNetProfesseurAncien<TypeNetProfesseurAvant22>::TNetProfesseurAncien;
};
class TNetProfesseurAvant21 : public TNetProfesseurAncien<TypeNetProfesseurAvant21> {
 public:
  TS_CLASSE(TNetProfesseurAvant21, TNetXiSco)
  using TNetProfesseurAncien<TypeNetProfesseurAvant21>::TNetProfesseurAncien;
};

// --- Creators of initial records.

// The empty teacher (before the other tables' initial records; it takes the
// users base's reserved user's enciphered password) and the not-yet-
// designated teacher.
class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxProfesseur, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // A step of its own, ahead of CreerArticlesInitiaux, because the initial records of other tables
  // can need the empty teacher to exist already.
  void PreparerArticlesInitiaux(bool ARechercheSeule) override;
  // The not-yet-designated teacher can wait for this second step, as it is not needed before the
  // other tables' records.
  void CreerArticlesInitiaux(bool ARechercheSeule) override;
  // The reserved teacher of origin AOrigine named ANom (empty first name);
  // 0 when none was found nor made.
  uint32_t TrouverOuCreerProfesseurReserve(TypeOrigineCreationProfesseur AOrigine,
                                           const UString& ANom, int32_t ANombreDOccurences,
                                           bool AAvecMotDePasse, bool ARechercheSeule);
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationProfesseur();

// The constraints form a table apart from the teachers, with a declaration of their own.
const TDeclarationTableStockee& DeclarationContraintesProfesseur();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsProfesseurs(TListeDeclarationsTables& AListe);

}  // namespace tessaron

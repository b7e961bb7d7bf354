// Stored forms of the quizzes and their publishers, the grading and
// competence association tables, the grading services, the class-council
// sessions and the grading simulations.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "school/base/ConvertisseurBaseScoPostLecture.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/interfaces/core/SousEnregistrementsStockes.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoQCM.h"

namespace tessaron {

// Only pointers and references to the base appear in this header, so this declaration is enough.
// An inline call on the base, or a member held by value, would need the full class definition
// here.
class TBaseXiSco;

// --- Stored records, in the stored byte order. A kind that selects the table
// of the next reference is held as its byte (Octet<Kind>) and translated by
// the form.

struct TypeNetQCM {
  // Number of the record itself in the file. The other Ident fields name records that the forms
  // translate to and from the numbers used in memory, so a stored Ident must not be compared
  // directly with a number of the model.
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime DateDeCreation;
  uint32_t IdentFichierExterne = 0;
  // Kept as the raw byte, because a file can hold a value that matches no kind at all. LireGenre
  // tests the byte before it casts it, and the Ident that follows has no meaning until the kind is
  // known.
  uint8_t OctetGenreAuteur = 0;
  uint32_t IdentAuteur = 0;
  // Second kind and Ident pair, independent of the author's: the owner can be of another kind than
  // the author, so each pair needs its own translation and can fail on its own.
  uint8_t OctetGenreProprietaire = 0;
  uint32_t IdentProprietaire = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentNiveau = 0;
  bool StatutPrive = false;
  bool StatutPayant = false;
  bool AutoriserLaNavigation = false;
  // Also a single byte, but no Ident that it would qualify follows it, so it is not one half of a
  // kind pair and selects no table.
  uint8_t ModeDiffusionCorrige = 0;
  TypeDuree DureeMaxQCM;
  bool MelangerLesQuestions = false;
  bool MelangerLesReponses = false;
  bool RessentiRepondant = false;
  int32_t NombreQuestionsSoumises = 0;
  int32_t NombreQuestionsTotal = 0;
  TypeXMLCompresse Solutions;
};
// The list repeats the fields in the order of the struct, and the two must change together.
// Adding, removing or moving a field changes the bytes of the record, so files already written
// then need their former layout kept as a separate struct with its own form, as the Avant structs
// below do.
TS_DECRIRE_RECORD(TypeNetQCM,
                  (Ident, Libelle, DateDeCreation, IdentFichierExterne, OctetGenreAuteur,
                   IdentAuteur, OctetGenreProprietaire, IdentProprietaire, IdentMatiere,
                   IdentNiveau, StatutPrive, StatutPayant, AutoriserLaNavigation,
                   ModeDiffusionCorrige, DureeMaxQCM, MelangerLesQuestions, MelangerLesReponses,
                   RessentiRepondant, NombreQuestionsSoumises, NombreQuestionsTotal, Solutions))

struct TypeNetQCMEditeur {
  // The only Ident is the record's own and there is no kind byte, so the form of this table needs
  // no step after the generic conversion in either direction.
  uint32_t Ident = 0;
  UString NomEditeur;
};
TS_DECRIRE_RECORD(TypeNetQCMEditeur, (Ident, NomEditeur))

struct TypeNetRelationCahierDeTexteElement {
  uint32_t Ident = 0;
  uint32_t IdentCahierDeTexte = 0;
  // Selects the table in which the next Ident is to be looked up. The same Ident 5 can name two
  // unrelated records under two kinds, so the two fields must be read, copied and compared as a
  // pair.
  uint8_t OctetGenreElementCDT = 0;
  uint32_t IdentElementCDT = 0;
  // Signed here and in the progression folder records, while the Ordre of the subject and pupil
  // link and of the exam paper link is unsigned. Each record keeps the type it is stored with; do
  // not align them.
  int32_t Ordre = 0;
  // No kind byte precedes this one: its table is fixed, unlike that of IdentElementCDT, so it can
  // be declared with the ordinary references of the record.
  uint32_t IdentRelationDossierProgressionElement = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationCahierDeTexteElement,
                  (Ident, IdentCahierDeTexte, OctetGenreElementCDT, IdentElementCDT, Ordre,
                   IdentRelationDossierProgressionElement))

struct TypeNetRelationClassePilierDeCompetence {
  // The stage belongs to the link, and the converter for files below 21 relies on it: a link of
  // class 12 to "MATH" at "P2" leads to a link of class 12 to "CSCT" at "P2", while a "MATH" link
  // at another stage leads to nothing.
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentPilierDeCompetence = 0;
  uint32_t IdentPalier = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationClassePilierDeCompetence,
                  (Ident, IdentClasse, IdentPilierDeCompetence, IdentPalier))

struct TypeNetRelationClasseSimulation {
  // The simulation is stored before the class although the record's name puts the class first.
  // Both are 32-bit numbers, so swapping them would compile and silently exchange the two
  // references.
  uint32_t Ident = 0;
  uint32_t IdentSimulation = 0;
  uint32_t IdentClasse = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationClasseSimulation, (Ident, IdentSimulation, IdentClasse))

struct TypeNetRelationConseilCoursMaintenu {
  // A pure link: apart from its own number it holds just the two ends, so a record whose
  // references cannot be resolved carries no other information.
  uint32_t Ident = 0;
  uint32_t IdentConseil = 0;
  uint32_t IdentCoursMaintenu = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationConseilCoursMaintenu, (Ident, IdentConseil, IdentCoursMaintenu))

struct TypeNetRelationDetachementCDTRessource {
  uint32_t Ident = 0;
  uint32_t IdentDetachementCDT = 0;
  uint32_t IdentRessource = 0;
  // Here the kind byte comes after the Ident it qualifies, whereas the other kind pairs of this
  // header store the kind first. The order is that of the stored bytes, so moving the byte to
  // match the others would make existing records unreadable.
  uint8_t OctetGenreRessource = 0;
  TypeDomaine DomaineRelation;
  uint32_t IdentMatiere = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationDetachementCDTRessource,
                  (Ident, IdentDetachementCDT, IdentRessource, OctetGenreRessource, DomaineRelation,
                   IdentMatiere))

struct TypeNetRelationDevoirService {
  // One link carries four references: the assessment, the service and two grading periods, one
  // main and one secondary. None of them depends on a kind byte, which is why the form gets by
  // with its declared references.
  uint32_t Ident = 0;
  uint32_t IdentDevoir = 0;
  uint32_t IdentService = 0;
  uint32_t IdentPeriodePrincipale = 0;
  uint32_t IdentPeriodeSecondaire = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationDevoirService, (Ident, IdentDevoir, IdentService,
                                                 IdentPeriodePrincipale, IdentPeriodeSecondaire))

struct TypeNetRelationDocumentJointTAF {
  uint32_t Ident = 0;
  uint32_t IdentDocumentJoint = 0;
  // Qualifies IdentElementCDT just after it, not IdentDocumentJoint before it; the document's
  // table is fixed.
  uint8_t OctetGenreElementCDT = 0;
  uint32_t IdentElementCDT = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationDocumentJointTAF,
                  (Ident, IdentDocumentJoint, OctetGenreElementCDT, IdentElementCDT))

struct TypeNetRelationDossierProgression {
  // Parent and child are two numbers of the same type side by side, so an exchange would turn the
  // hierarchy upside down without any type error. The rank is stored on the link, not with the
  // child.
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;
  uint32_t IdentFils = 0;
  int32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationDossierProgression, (Ident, IdentPere, IdentFils, Ordre))

struct TypeNetRelationDossierProgressionElement {
  uint32_t Ident = 0;
  uint32_t IdentDossierProgression = 0;
  uint8_t OctetGenreElementCDT = 0;
  uint32_t IdentElementCDT = 0;
  int32_t Ordre = 0;
  bool EstPublic = false;
  // The field that the layout used below 23 lacks. For elements read from such a file it is filled
  // later, by TConvertisseurRelationDossierProgressionElementAvant23, and stays without a teacher
  // when the folder's progression has no owner.
  uint32_t IdentProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationDossierProgressionElement,
                  (Ident, IdentDossierProgression, OctetGenreElementCDT, IdentElementCDT, Ordre,
                   EstPublic, IdentProfesseur))

struct TypeNetRelationDossierProgressionElementAvant23 {
  // Layout used below 23: the first six fields of the current record, in the same order and with
  // the same types. As only the last field differs, a change to one of the six in the current
  // struct must not be carried over here.
  uint32_t Ident = 0;
  uint32_t IdentDossierProgression = 0;
  uint8_t OctetGenreElementCDT = 0;
  uint32_t IdentElementCDT = 0;
  int32_t Ordre = 0;
  bool EstPublic = false;
};
// Six fields against seven in the current description. The older form hands the type information
// of this record to GarderReferencesPresentes, so a field wrongly added here would keep a
// reference that the file cannot supply.
TS_DECRIRE_RECORD(TypeNetRelationDossierProgressionElementAvant23,
                  (Ident, IdentDossierProgression, OctetGenreElementCDT, IdentElementCDT, Ordre,
                   EstPublic))

struct TypeNetRelationEleveCompetence {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentCompetence = 0;
  uint32_t IdentRelationElevePilier = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  TDateTime DateEvaluation;
  // Stands between DateEvaluation and Importee, and the layout used below 22 does not have it. An
  // older record read through this struct would take the bytes from Importee onwards for this
  // date, and every later field would be shifted.
  TDateTime DateVerrou;
  bool Importee = false;
  // Kind of the person named by IdentIndividu. The pupil of the record is a separate reference
  // with a fixed table and does not depend on this byte.
  uint8_t OctetGenreIndividu = 0;
  uint32_t IdentIndividu = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationEleveCompetence,
                  (Ident, IdentEleve, IdentCompetence, IdentRelationElevePilier,
                   IdentNiveauDAcquisition, DateEvaluation, DateVerrou, Importee,
                   OctetGenreIndividu, IdentIndividu))

struct TypeNetRelationEleveCompetenceQRVAvant22_0_0 {
  // Layout used below 22: nine fields against ten, without DateVerrou. The nine others keep their
  // order, so the kind pair at the end is still translated in the same way once the fields have
  // been read at the right offsets.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentCompetence = 0;
  uint32_t IdentRelationElevePilier = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  TDateTime DateEvaluation;
  bool Importee = false;
  uint8_t OctetGenreIndividu = 0;
  uint32_t IdentIndividu = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationEleveCompetenceQRVAvant22_0_0,
                  (Ident, IdentEleve, IdentCompetence, IdentRelationElevePilier,
                   IdentNiveauDAcquisition, DateEvaluation, Importee, OctetGenreIndividu,
                   IdentIndividu))

struct TypeNetRelationEleveElementPilier {
  // The level reached is recorded for one pupil and one element, with a further reference to the
  // pupil's pillar record. That last one is a link to TypeNetRelationElevePilierDeCompetence data,
  // not to the pillar itself, which its similar name makes easy to confuse.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentElementPilier = 0;
  uint32_t IdentRelationElevePilier = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  // The date precedes the observation here, while TypeNetRelationElevePilierDeCompetence stores
  // them the other way round. Copying a field list from one description to the other would
  // exchange a date and a text.
  TDateTime Date;
  UString Observation;
};
TS_DECRIRE_RECORD(TypeNetRelationEleveElementPilier,
                  (Ident, IdentEleve, IdentElementPilier, IdentRelationElevePilier,
                   IdentNiveauDAcquisition, Date, Observation))

struct TypeNetRelationEleveJeuCoefficient {
  // The set of coefficients is tied to a pupil for one period, so the period is part of what
  // identifies the link and a pupil can have one set in one period and another in the next.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentJeuCoefficient = 0;
  uint32_t IdentPeriode = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationEleveJeuCoefficient,
                  (Ident, IdentEleve, IdentJeuCoefficient, IdentPeriode))

struct TypeNetRelationElevePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentPilierDeCompetence = 0;
  uint32_t IdentPalier = 0;
  // Makes the pillar record depend on a service as well as on pupil, pillar and stage, so a search
  // by the first three alone can meet more than one record.
  uint32_t IdentService = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  UString Observation;
  TDateTime Date;
};
TS_DECRIRE_RECORD(TypeNetRelationElevePilierDeCompetence,
                  (Ident, IdentEleve, IdentPilierDeCompetence, IdentPalier, IdentService,
                   IdentNiveauDAcquisition, Observation, Date))

struct TypeNetRelationEleveService {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  // Points to the record linking a period and a service, not to the service. Reaching the service
  // takes one more step, through IdentService of that record.
  uint32_t IdentRelationPeriodeService = 0;
  // Unsigned 16-bit value: it cannot hold a negative bonus, and a value above 65535 would wrap
  // round on assignment.
  uint16_t Bonus = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationEleveService,
                  (Ident, IdentEleve, IdentRelationPeriodeService, Bonus))

struct TypeNetRelationEleveSousItem {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentSousItem = 0;
  uint32_t IdentRelationElevePilier = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  TDateTime Date;
  // Missing from the layout used below 22, where the kind byte follows Date directly. With the
  // wrong struct that kind byte and the Ident after it would be taken for the beginning of this
  // date.
  TDateTime DateVerrou;
  uint8_t OctetGenreIndividu = 0;
  uint32_t IdentIndividu = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationEleveSousItem,
                  (Ident, IdentEleve, IdentSousItem, IdentRelationElevePilier,
                   IdentNiveauDAcquisition, Date, DateVerrou, OctetGenreIndividu, IdentIndividu))

struct TypeNetRelationEleveSousItemAvant22 {
  // Layout used below 22: the current record without DateVerrou. The kind pair is still present,
  // so the older form needs its own step to translate it.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentSousItem = 0;
  uint32_t IdentRelationElevePilier = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  TDateTime Date;
  uint8_t OctetGenreIndividu = 0;
  uint32_t IdentIndividu = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationEleveSousItemAvant22,
                  (Ident, IdentEleve, IdentSousItem, IdentRelationElevePilier,
                   IdentNiveauDAcquisition, Date, OctetGenreIndividu, IdentIndividu))

struct TypeNetRelationEvaluationEleve {
  // The pupil's result points to the link between evaluation and sub-item, not to the evaluation.
  // The evaluation is reached through IdentEvaluation of TypeNetRelationEvaluationSousItem, where
  // a kind byte decides its table.
  uint32_t Ident = 0;
  uint32_t IdentRelationEvaluationSousItem = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  TDateTime DateEvaluation;
  UString Observation;
};
TS_DECRIRE_RECORD(TypeNetRelationEvaluationEleve,
                  (Ident, IdentRelationEvaluationSousItem, IdentEleve, IdentNiveauDAcquisition,
                   DateEvaluation, Observation))

struct TypeNetRelationEvaluationSousItem {
  uint32_t Ident = 0;
  // Qualifies IdentEvaluation alone. The three references after that one have fixed tables and are
  // not affected when this kind is refused.
  uint8_t OctetGenreEvaluation = 0;
  uint32_t IdentEvaluation = 0;
  uint32_t IdentSousItem = 0;
  uint32_t IdentCompetence = 0;
  // The one field that the Avant2405 layout lacks. It was placed at the end, so the five others
  // have the same offsets in both layouts.
  uint32_t IdentElementPilierDeCompetence = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationEvaluationSousItem,
                  (Ident, OctetGenreEvaluation, IdentEvaluation, IdentSousItem, IdentCompetence,
                   IdentElementPilierDeCompetence))

struct TypeNetRelationEvaluationSousItemAvant2405 {
  // Layout that stops at IdentCompetence. The table's references are shared with the current
  // record, and the one for the pillar element must be dropped for this layout, because there is
  // no field here to take it from.
  uint32_t Ident = 0;
  uint8_t OctetGenreEvaluation = 0;
  uint32_t IdentEvaluation = 0;
  uint32_t IdentSousItem = 0;
  uint32_t IdentCompetence = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationEvaluationSousItemAvant2405,
                  (Ident, OctetGenreEvaluation, IdentEvaluation, IdentSousItem, IdentCompetence))

struct TypeNetRelationExamenScolaireMetaMatiere {
  uint32_t Ident = 0;
  uint32_t IdentExamenScolaire = 0;
  uint32_t IdentMetaMatiere = 0;
  // Unsigned here, like the rank in TypeNetRelationMatiereEleve, so a negative rank used as a
  // marker would be stored as a very large number.
  uint32_t Ordre = 0;
  UString CodeEpreuve;
  // Stored as an unsigned 16-bit integer, the same width as the coefficients of the period
  // records; a fractional value cannot be held as such, so whatever converts the field has to
  // deliver a whole number.
  uint16_t Coefficient = 0;
  bool Facultatif = false;
  bool NonCalculee = false;
};
TS_DECRIRE_RECORD(TypeNetRelationExamenScolaireMetaMatiere,
                  (Ident, IdentExamenScolaire, IdentMetaMatiere, Ordre, CodeEpreuve, Coefficient,
                   Facultatif, NonCalculee))

struct TypeNetRelationExecutionQCMRepondant {
  uint32_t Ident = 0;
  uint32_t IdentExecutionQCM = 0;
  // The respondent's kind and Ident form the only pair of the record whose table varies; the quiz
  // run itself is referenced through a fixed table.
  uint8_t OctetGenreRepondant = 0;
  uint32_t IdentRepondant = 0;
  // A state, not a kind: it stands after the respondent's Ident and qualifies no reference, so it
  // does not go through LireGenre.
  uint8_t EtatExecutionQCM = 0;
  TDateTime DTDemarrage;
  TDateTime DTArret;
  TypeXMLCompresse Reponses;
  // A 32-bit number, whereas the field with the same name in TypeNetQCM is a bool. The two must
  // not be copied into one another: any non-zero value would collapse to true.
  int32_t RessentiRepondant = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationExecutionQCMRepondant,
                  (Ident, IdentExecutionQCM, OctetGenreRepondant, IdentRepondant, EtatExecutionQCM,
                   DTDemarrage, DTArret, Reponses, RessentiRepondant))

struct TypeNetRelationIManuelProprietaire {
  uint32_t Ident = 0;
  uint32_t IdentIManuel = 0;
  // Kind of the owner, needed before the next Ident can be translated. The activation key, status
  // and end of validity then belong to that manual for that owner, not to the manual in general.
  uint8_t OctetGenreProprietaire = 0;
  uint32_t IdentProprietaire = 0;
  UString CleActivation;
  int32_t Statut = 0;
  TDateTime DateFinValidite;
};
TS_DECRIRE_RECORD(TypeNetRelationIManuelProprietaire,
                  (Ident, IdentIManuel, OctetGenreProprietaire, IdentProprietaire, CleActivation,
                   Statut, DateFinValidite))

struct TypeNetRelationIManuelRessource {
  uint32_t Ident = 0;
  uint32_t IdentIManuel = 0;
  // The resource's kind comes before its Ident here, the opposite of
  // TypeNetRelationDetachementCDTRessource, which uses the same two field names.
  uint8_t OctetGenreRessource = 0;
  uint32_t IdentRessource = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationIManuelRessource,
                  (Ident, IdentIManuel, OctetGenreRessource, IdentRessource))

struct TypeNetRelationItemNiveau {
  // The personnel and teacher records below refer to this link by its number, so one of them names
  // an item at a given level in a single reference.
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentItem = 0;
  uint32_t IdentMatiereLVE = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationItemNiveau, (Ident, IdentNiveau, IdentItem, IdentMatiereLVE))

struct TypeNetRelationItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t IdentPersonnel = 0;
  // Refers to the link between item and level, not to the item. Putting an item number here would
  // name an unrelated record, as both are plain 32-bit numbers.
  uint32_t IdentRelationItemNiveau = 0;
  uint32_t IdentClasse = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationItemNiveauPersonnel,
                  (Ident, IdentPersonnel, IdentRelationItemNiveau, IdentClasse))

struct TypeNetRelationItemNiveauProfesseur {
  // Same shape as the personnel record, with a teacher in place of the staff member. They are two
  // structs and two tables, so no kind byte is needed to say which sort of person is meant.
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentRelationItemNiveau = 0;
  uint32_t IdentClasse = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationItemNiveauProfesseur,
                  (Ident, IdentProfesseur, IdentRelationItemNiveau, IdentClasse))

struct TypeNetRelationMatiereEleve {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentEleve = 0;
  uint32_t Ordre = 0;
  // Stored as bytes, this field and the next qualify no Ident, and the form has no step after
  // conversion: both depend entirely on the generic conversion.
  uint8_t GenreAnnee = 0;
  uint8_t ModaliteDElection = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationMatiereEleve,
                  (Ident, IdentMatiere, IdentEleve, Ordre, GenreAnnee, ModaliteDElection))

struct TypeNetRelationMetaMatiereEleve {
  uint32_t Ident = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentEleve = 0;
  // Absent from the layout used below 23, and inserted before the subject rather than added at the
  // end. As both are 32-bit numbers, an older record (1, 8, 30, 4) read through this struct would
  // put subject 4 into IdentService without any sign of trouble.
  uint32_t IdentService = 0;
  uint32_t IdentMatiere = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationMetaMatiereEleve,
                  (Ident, IdentMetaMatiere, IdentEleve, IdentService, IdentMatiere))

struct TypeNetRelationMetaMatiereEleveAvant23 {
  // Layout used below 23, with the subject as its fourth field. It gives no service, so the older
  // form drops that reference and nothing in this header fills it afterwards.
  uint32_t Ident = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMatiere = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationMetaMatiereEleveAvant23,
                  (Ident, IdentMetaMatiere, IdentEleve, IdentMatiere))

struct TypeNetRelationNiveauMetaMatiere {
  // The level is stored first, as in the period link below; the field order follows the record's
  // name here, which is not so for every link of this header.
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentMetaMatiere = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationNiveauMetaMatiere, (Ident, IdentNiveau, IdentMetaMatiere))

struct TypeNetRelationNiveauPeriodeNotation {
  uint32_t Ident = 0;
  // Stored before the two references although it qualifies neither of them: both tables are fixed,
  // and the byte only travels with the link.
  uint8_t OrigineCreation = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentPeriodeNotation = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationNiveauPeriodeNotation,
                  (Ident, OrigineCreation, IdentNiveau, IdentPeriodeNotation))

struct TypeNetRelationPalierPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t IdentPalier = 0;
  uint32_t IdentPilierDeCompetence = 0;
  bool LectureSeule = false;
  bool AvecSousItems = false;
  UString ReferenceBO;
  bool AvecValidationDomaine = false;
  bool DepuisXML = false;
  int32_t OrdreDansPalier = 0;
  // This text and the next were added at the end and are absent from the layout used below 21, so
  // a record of such a file brings neither of them.
  UString IdLPC;
  UString CodeNOTANET;
};
TS_DECRIRE_RECORD(TypeNetRelationPalierPilierDeCompetence,
                  (Ident, IdentPalier, IdentPilierDeCompetence, LectureSeule, AvecSousItems,
                   ReferenceBO, AvecValidationDomaine, DepuisXML, OrdreDansPalier, IdLPC,
                   CodeNOTANET))

struct TypeNetRelationPalierPilierDeCompetenceAvant21 {
  // Layout used below 21: the first nine of the eleven fields. Everything up to OrdreDansPalier
  // keeps its place in both layouts.
  uint32_t Ident = 0;
  uint32_t IdentPalier = 0;
  uint32_t IdentPilierDeCompetence = 0;
  bool LectureSeule = false;
  bool AvecSousItems = false;
  UString ReferenceBO;
  bool AvecValidationDomaine = false;
  bool DepuisXML = false;
  int32_t OrdreDansPalier = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationPalierPilierDeCompetenceAvant21,
                  (Ident, IdentPalier, IdentPilierDeCompetence, LectureSeule, AvecSousItems,
                   ReferenceBO, AvecValidationDomaine, DepuisXML, OrdreDansPalier))

struct TypeNetRelationPeriodeNotationClasse {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentPeriodeNotation = 0;
  uint32_t IdentBulletin = 0;
  uint16_t Coefficient = 0;
  uint8_t Arrondi = 0;
  bool NoteCloturee = false;
  bool AppCloturee = false;
  // Inserted between two other flags, and absent before 24. Read through this struct, an older
  // record would give its B2ICloture as this flag and shift all the dates after it, so the layout
  // must be chosen before the first field is read.
  bool AppConseilCloturee = false;
  bool B2ICloture = false;
  TDateTime DateClotureVS;
  TDateTime DatePublicationReleve;
  TDateTime DatePublicationBulletin;
  // The flag exists beside DatePublicationBulletin, and the same holds for the other publication
  // date and flag. Neither is derived from the other in the stored record, so code that sets one
  // has to consider the other.
  bool BulletinPublie = false;
  bool RelevePublie = false;
  TDateTime DateConseilSaisie;
};
TS_DECRIRE_RECORD(TypeNetRelationPeriodeNotationClasse,
                  (Ident, IdentClasse, IdentPeriodeNotation, IdentBulletin, Coefficient, Arrondi,
                   NoteCloturee, AppCloturee, AppConseilCloturee, B2ICloture, DateClotureVS,
                   DatePublicationReleve, DatePublicationBulletin, BulletinPublie, RelevePublie,
                   DateConseilSaisie))

struct TypeNetRelationPeriodeNotationClasseAvant24_0_0 {
  // Layout used below 24: fifteen fields against sixteen, the difference being the council flag.
  // The three references stand before the difference, so they are the same for both layouts.
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentPeriodeNotation = 0;
  uint32_t IdentBulletin = 0;
  uint16_t Coefficient = 0;
  uint8_t Arrondi = 0;
  bool NoteCloturee = false;
  bool AppCloturee = false;
  bool B2ICloture = false;
  TDateTime DateClotureVS;
  TDateTime DatePublicationReleve;
  TDateTime DatePublicationBulletin;
  bool BulletinPublie = false;
  bool RelevePublie = false;
  TDateTime DateConseilSaisie;
};
TS_DECRIRE_RECORD(TypeNetRelationPeriodeNotationClasseAvant24_0_0,
                  (Ident, IdentClasse, IdentPeriodeNotation, IdentBulletin, Coefficient, Arrondi,
                   NoteCloturee, AppCloturee, B2ICloture, DateClotureVS, DatePublicationReleve,
                   DatePublicationBulletin, BulletinPublie, RelevePublie, DateConseilSaisie))

struct TypeNetRelationPeriodeNotationEleve {
  // The period comes before the pupil, while most pupil links of this header store the pupil
  // first. The mention and the comment then belong to that pupil for that period.
  uint32_t Ident = 0;
  uint32_t IdentPeriodeNotation = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMention = 0;
  UString Commentaire;
};
TS_DECRIRE_RECORD(TypeNetRelationPeriodeNotationEleve,
                  (Ident, IdentPeriodeNotation, IdentEleve, IdentMention, Commentaire))

struct TypeNetRelationPeriodeNotationService {
  uint32_t Ident = 0;
  uint32_t IdentService = 0;
  uint32_t IdentPeriodeNotation = 0;
  bool PeriodeActive = false;
  bool MoyenneParSousMatiere = false;
  bool AvecBonus = false;
  bool UniquementNotesSupA10 = false;
  bool RefBulletinSurLaClasse = false;
  // The three coefficients are stored side by side as 16-bit integers, so an exchange between them
  // compiles and shows only in the computed averages.
  uint16_t CoefficientService = 0;
  uint16_t CoefficientNoteHaute = 0;
  uint16_t CoefficientNoteBasse = 0;
  uint8_t Arrondi = 0;
  uint8_t ArrondiMoyClasseGroupe = 0;
  // A plain 32-bit number here, while the field of the same name in TypeNetService is a TypeDuree.
  // The change from places to durations described further down concerns the service, not this
  // record.
  uint32_t VolumeHoraire = 0;
  // The two last fields arrived in two steps: below 21 neither exists, below 24 only NombreECTS
  // does. That is why this table has two older layouts, and a file must be read with the one that
  // fits it.
  int32_t NombreECTS = 0;
  uint16_t SeuilAcquisitionECTS = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationPeriodeNotationService,
                  (Ident, IdentService, IdentPeriodeNotation, PeriodeActive, MoyenneParSousMatiere,
                   AvecBonus, UniquementNotesSupA10, RefBulletinSurLaClasse, CoefficientService,
                   CoefficientNoteHaute, CoefficientNoteBasse, Arrondi, ArrondiMoyClasseGroupe,
                   VolumeHoraire, NombreECTS, SeuilAcquisitionECTS))

struct TypeNetRelationPeriodeNotationServiceAvant21_0_0 {
  // Oldest of the three layouts, ending at VolumeHoraire. Its fourteen fields open the two later
  // layouts unchanged.
  uint32_t Ident = 0;
  uint32_t IdentService = 0;
  uint32_t IdentPeriodeNotation = 0;
  bool PeriodeActive = false;
  bool MoyenneParSousMatiere = false;
  bool AvecBonus = false;
  bool UniquementNotesSupA10 = false;
  bool RefBulletinSurLaClasse = false;
  uint16_t CoefficientService = 0;
  uint16_t CoefficientNoteHaute = 0;
  uint16_t CoefficientNoteBasse = 0;
  uint8_t Arrondi = 0;
  uint8_t ArrondiMoyClasseGroupe = 0;
  uint32_t VolumeHoraire = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationPeriodeNotationServiceAvant21_0_0,
                  (Ident, IdentService, IdentPeriodeNotation, PeriodeActive, MoyenneParSousMatiere,
                   AvecBonus, UniquementNotesSupA10, RefBulletinSurLaClasse, CoefficientService,
                   CoefficientNoteHaute, CoefficientNoteBasse, Arrondi, ArrondiMoyClasseGroupe,
                   VolumeHoraire))

struct TypeNetRelationPeriodeNotationServiceAvant24_0_0 {
  // Middle layout: it has NombreECTS but not SeuilAcquisitionECTS. It cannot be merged with the
  // oldest one, because a record read four bytes too long would eat into what follows it.
  uint32_t Ident = 0;
  uint32_t IdentService = 0;
  uint32_t IdentPeriodeNotation = 0;
  bool PeriodeActive = false;
  bool MoyenneParSousMatiere = false;
  bool AvecBonus = false;
  bool UniquementNotesSupA10 = false;
  bool RefBulletinSurLaClasse = false;
  uint16_t CoefficientService = 0;
  uint16_t CoefficientNoteHaute = 0;
  uint16_t CoefficientNoteBasse = 0;
  uint8_t Arrondi = 0;
  uint8_t ArrondiMoyClasseGroupe = 0;
  uint32_t VolumeHoraire = 0;
  int32_t NombreECTS = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationPeriodeNotationServiceAvant24_0_0,
                  (Ident, IdentService, IdentPeriodeNotation, PeriodeActive, MoyenneParSousMatiere,
                   AvecBonus, UniquementNotesSupA10, RefBulletinSurLaClasse, CoefficientService,
                   CoefficientNoteHaute, CoefficientNoteBasse, Arrondi, ArrondiMoyClasseGroupe,
                   VolumeHoraire, NombreECTS))

struct TypeNetRelationProfMetaMatiere {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentNiveau = 0;
  // Despite the plural names, this and the next three are single 32-bit numbers, not lists. They
  // belong to one teacher, one meta-subject and one level together.
  uint32_t Moyennes = 0;
  uint32_t EcartsSup = 0;
  uint32_t EcartsInf = 0;
  uint32_t Coefficients = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationProfMetaMatiere,
                  (Ident, IdentProfesseur, IdentMetaMatiere, IdentNiveau, Moyennes, EcartsSup,
                   EcartsInf, Coefficients))

struct TypeNetRelationProgressionProfesseur {
  uint32_t Ident = 0;
  uint32_t IdentProgression = 0;
  uint32_t IdentProfesseur = 0;
  // Marks an owner among the teachers of a progression. Several links of one progression can have
  // it set; ProfesseursProprietairesProgression collects those, and the converter for elements
  // below 23 takes the smallest.
  bool Proprietaire = false;
};
TS_DECRIRE_RECORD(TypeNetRelationProgressionProfesseur,
                  (Ident, IdentProgression, IdentProfesseur, Proprietaire))

struct TypeNetRelationProgressionProfesseurAvant23 {
  // Layout used below 23, without the owner flag. The elements of an older file get their teacher
  // from owners, so the older form's step after conversion matters for what that converter finds.
  uint32_t Ident = 0;
  uint32_t IdentProgression = 0;
  uint32_t IdentProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationProgressionProfesseurAvant23,
                  (Ident, IdentProgression, IdentProfesseur))

struct TypeNetRelationSousItemNiveau {
  // Counterpart for sub-items of TypeNetRelationItemNiveau, without the additional subject
  // reference, so the two records do not have the same length.
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentSousItem = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationSousItemNiveau, (Ident, IdentNiveau, IdentSousItem))

struct TypeNetRelationSousItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t IdentPersonnel = 0;
  // Number of the link between sub-item and level, as for the items: the level is not repeated
  // here and has to be read from that link.
  uint32_t IdentRelationSousItemNiveau = 0;
  uint32_t IdentClasse = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationSousItemNiveauPersonnel,
                  (Ident, IdentPersonnel, IdentRelationSousItemNiveau, IdentClasse))

struct TypeNetRelationSousItemNiveauProfesseur {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  // Same reference as in the personnel record, but in the teachers' own table. A change to the
  // shape of one of the two records does not reach the other.
  uint32_t IdentRelationSousItemNiveau = 0;
  uint32_t IdentClasse = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationSousItemNiveauProfesseur,
                  (Ident, IdentProfesseur, IdentRelationSousItemNiveau, IdentClasse))

struct TypeNetRelationTravailAFaireEleve {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentTravailAFaire = 0;
  // Belongs to the pupil, not to the piece of work: the date is stored on the link, so one pupil's
  // date says nothing about the others.
  TDateTime DateRealisation;
};
TS_DECRIRE_RECORD(TypeNetRelationTravailAFaireEleve,
                  (Ident, IdentEleve, IdentTravailAFaire, DateRealisation))

struct TypeNetService {
  uint32_t Ident = 0;
  // Fourteen one-byte flags start here and stand before all the references. They have the same
  // type, so a wrong order in the description would exchange display options without any
  // conversion error.
  bool EstService = false;
  bool AfficherSurMatiere = false;
  bool AfficherSousMatiere = false;
  bool AfficherMoyenneSousMatiere = false;
  bool AfficherProfResponsable = false;
  bool AfficherProfSousMatiere = false;
  bool AfficherToutProfSurLigneResponsable = false;
  bool AfficherMatiereProfSurMemeLigne = false;
  bool AfficherMatiereSousService = false;
  bool AvecMoyenneMatiere = false;
  bool AfficherMoyenneRegroupement = false;
  bool AppreciationParSousService = false;
  bool Facultatif = false;
  bool EstPersonnalise = false;
  uint32_t IdentServicePere = 0;
  uint32_t IdentServiceRattachement = 0;
  uint32_t IdentSurMatiere = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentRelationMatiereMEFGEP = 0;
  // Three separate ranks: that of the grouping, that inside the grouping and that in the report.
  // They are independent numbers, and sorting by the second makes sense only within one value of
  // the first.
  uint32_t OrdreRegroupement = 0;
  uint32_t OrdreDansRegroupement = 0;
  uint32_t OrdreDansReleve = 0;
  // A duration since 23. In older files the same position holds a count of places, so the type of
  // this field is what separates the two layouts of the service.
  TypeDuree VolumeHoraire;
  bool EstEnCoEnseignement = false;
  bool EstIssuDeCoEnseignement = false;
  bool VisibleDansReleve = false;
};
TS_DECRIRE_RECORD(TypeNetService,
                  (Ident, EstService, AfficherSurMatiere, AfficherSousMatiere,
                   AfficherMoyenneSousMatiere, AfficherProfResponsable, AfficherProfSousMatiere,
                   AfficherToutProfSurLigneResponsable, AfficherMatiereProfSurMemeLigne,
                   AfficherMatiereSousService, AvecMoyenneMatiere, AfficherMoyenneRegroupement,
                   AppreciationParSousService, Facultatif, EstPersonnalise, IdentServicePere,
                   IdentServiceRattachement, IdentSurMatiere, IdentMatiere, IdentProfesseur,
                   IdentClasse, IdentGroupe, IdentRelationMatiereMEFGEP, OrdreRegroupement,
                   OrdreDansRegroupement, OrdreDansReleve, VolumeHoraire, EstEnCoEnseignement,
                   EstIssuDeCoEnseignement, VisibleDansReleve))

struct TypeNetServiceScoAvant23_0_0 {
  // Layout used below 23. It has as many fields as the current one, in the same order; only the
  // volume differs. A difference in type rather than in presence is easy to overlook, so compare
  // the types too when changing either struct.
  uint32_t Ident = 0;
  bool EstService = false;
  bool AfficherSurMatiere = false;
  bool AfficherSousMatiere = false;
  bool AfficherMoyenneSousMatiere = false;
  bool AfficherProfResponsable = false;
  bool AfficherProfSousMatiere = false;
  bool AfficherToutProfSurLigneResponsable = false;
  bool AfficherMatiereProfSurMemeLigne = false;
  bool AfficherMatiereSousService = false;
  bool AvecMoyenneMatiere = false;
  bool AfficherMoyenneRegroupement = false;
  bool AppreciationParSousService = false;
  bool Facultatif = false;
  bool EstPersonnalise = false;
  uint32_t IdentServicePere = 0;
  uint32_t IdentServiceRattachement = 0;
  uint32_t IdentSurMatiere = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentRelationMatiereMEFGEP = 0;
  uint32_t OrdreRegroupement = 0;
  uint32_t OrdreDansRegroupement = 0;
  uint32_t OrdreDansReleve = 0;
  // Count of places of the grid, not a duration. It cannot be copied into the model's duration
  // while the table is read: the older form records it, and
  // TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23 converts it once the base is read.
  uint32_t VolumeHorairePlaces = 0;
  bool EstEnCoEnseignement = false;
  bool EstIssuDeCoEnseignement = false;
  bool VisibleDansReleve = false;
};
TS_DECRIRE_RECORD(TypeNetServiceScoAvant23_0_0,
                  (Ident, EstService, AfficherSurMatiere, AfficherSousMatiere,
                   AfficherMoyenneSousMatiere, AfficherProfResponsable, AfficherProfSousMatiere,
                   AfficherToutProfSurLigneResponsable, AfficherMatiereProfSurMemeLigne,
                   AfficherMatiereSousService, AvecMoyenneMatiere, AfficherMoyenneRegroupement,
                   AppreciationParSousService, Facultatif, EstPersonnalise, IdentServicePere,
                   IdentServiceRattachement, IdentSurMatiere, IdentMatiere, IdentProfesseur,
                   IdentClasse, IdentGroupe, IdentRelationMatiereMEFGEP, OrdreRegroupement,
                   OrdreDansRegroupement, OrdreDansReleve, VolumeHorairePlaces, EstEnCoEnseignement,
                   EstIssuDeCoEnseignement, VisibleDansReleve))

struct TypeNetSessionConseil {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime DateDebut;
  TDateTime DateFin;
  // From here to DureeParDefaut the session carries its own grid figures, all as plain unsigned
  // numbers without a unit in the type. The session's grid must therefore not be mixed with places
  // of another grid.
  uint32_t PlaceRelativeAEdT = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t DureeParJour = 0;
  uint32_t JoursDansSession = 0;
  uint32_t PlacesDansSession = 0;
  uint32_t DureeParDefaut = 0;
  uint32_t IdentPeriodeNotation = 0;
  uint32_t NbMaxConseils = 0;
  bool ProfsObligatoiresSurAjoutConseil = false;
  // Absent from the layout used below 23. It limits councils per teacher, whereas NbMaxConseils
  // two fields above carries no such restriction in its name; the two are separate values.
  uint32_t NbMaxConseilParProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeNetSessionConseil,
                  (Ident, Libelle, DateDebut, DateFin, PlaceRelativeAEdT, PlacesParSequence,
                   DureeParJour, JoursDansSession, PlacesDansSession, DureeParDefaut,
                   IdentPeriodeNotation, NbMaxConseils, ProfsObligatoiresSurAjoutConseil,
                   NbMaxConseilParProfesseur))

struct TypeNetSessionConseilAvant_23 {
  // Layout used below 23: the first thirteen of the fourteen fields. The period, which is the
  // session's link to another table, is in both.
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime DateDebut;
  TDateTime DateFin;
  uint32_t PlaceRelativeAEdT = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t DureeParJour = 0;
  uint32_t JoursDansSession = 0;
  uint32_t PlacesDansSession = 0;
  uint32_t DureeParDefaut = 0;
  uint32_t IdentPeriodeNotation = 0;
  uint32_t NbMaxConseils = 0;
  bool ProfsObligatoiresSurAjoutConseil = false;
};
TS_DECRIRE_RECORD(TypeNetSessionConseilAvant_23,
                  (Ident, Libelle, DateDebut, DateFin, PlaceRelativeAEdT, PlacesParSequence,
                   DureeParJour, JoursDansSession, PlacesDansSession, DureeParDefaut,
                   IdentPeriodeNotation, NbMaxConseils, ProfsObligatoiresSurAjoutConseil))

struct TypeNetSimulation {
  // The classes of a simulation are not listed here; they are linked by
  // TypeNetRelationClasseSimulation records, which point back to this Ident.
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t IdentProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeNetSimulation, (Ident, Libelle, IdentProfesseur))

// --- References of the stored records (older layouts share them).

void ReferencesQCM(std::vector<TReferenceStockee>& r);
// Each function of this list receives the vector that a form was given in DeclarerReferences and
// adds the references of one table. Keeping them out of the classes lets a current form and its
// older forms share one list, so a new reference is written once.
void ReferencesQCMEditeur(std::vector<TReferenceStockee>& r);
void ReferencesRelationCahierDeTexteElement(std::vector<TReferenceStockee>& r);
void ReferencesRelationClassePilierDeCompetence(std::vector<TReferenceStockee>& r);
void ReferencesRelationClasseSimulation(std::vector<TReferenceStockee>& r);
void ReferencesRelationConseilCoursMaintenu(std::vector<TReferenceStockee>& r);
// The resource's Ident does not have one fixed table, so it is handled by the form with the kind
// byte; the references with a fixed table are the ones that suit a list like this.
void ReferencesRelationDetachementCDTRessource(std::vector<TReferenceStockee>& r);
void ReferencesRelationDevoirService(std::vector<TReferenceStockee>& r);
void ReferencesRelationDocumentJointTAF(std::vector<TReferenceStockee>& r);
void ReferencesRelationDossierProgression(std::vector<TReferenceStockee>& r);
// Used by the current form and by the one for files below 23. It can name IdentProfesseur although
// the older record has no such field, because the older form filters the list afterwards.
void ReferencesRelationDossierProgressionElement(std::vector<TReferenceStockee>& r);
void ReferencesRelationEleveCompetence(std::vector<TReferenceStockee>& r);
void ReferencesRelationEleveElementPilier(std::vector<TReferenceStockee>& r);
void ReferencesRelationEleveJeuCoefficient(std::vector<TReferenceStockee>& r);
void ReferencesRelationElevePilierDeCompetence(std::vector<TReferenceStockee>& r);
void ReferencesRelationEleveService(std::vector<TReferenceStockee>& r);
void ReferencesRelationEleveSousItem(std::vector<TReferenceStockee>& r);
void ReferencesRelationEvaluationEleve(std::vector<TReferenceStockee>& r);
// Shared with the Avant2405 form, where the pillar element's reference has to go. Adding a
// reference here affects both forms, and the filter removes it from the older one when the field
// is absent there.
void ReferencesRelationEvaluationSousItem(std::vector<TReferenceStockee>& r);
void ReferencesRelationExamenScolaireMetaMatiere(std::vector<TReferenceStockee>& r);
void ReferencesRelationExecutionQCMRepondant(std::vector<TReferenceStockee>& r);
void ReferencesRelationIManuelProprietaire(std::vector<TReferenceStockee>& r);
void ReferencesRelationIManuelRessource(std::vector<TReferenceStockee>& r);
void ReferencesRelationItemNiveau(std::vector<TReferenceStockee>& r);
void ReferencesRelationItemNiveauPersonnel(std::vector<TReferenceStockee>& r);
void ReferencesRelationItemNiveauProfesseur(std::vector<TReferenceStockee>& r);
void ReferencesRelationMatiereEleve(std::vector<TReferenceStockee>& r);
void ReferencesRelationMetaMatiereEleve(std::vector<TReferenceStockee>& r);
void ReferencesRelationNiveauMetaMatiere(std::vector<TReferenceStockee>& r);
void ReferencesRelationNiveauPeriodeNotation(std::vector<TReferenceStockee>& r);
void ReferencesRelationPalierPilierDeCompetence(std::vector<TReferenceStockee>& r);
void ReferencesRelationPeriodeNotationClasse(std::vector<TReferenceStockee>& r);
void ReferencesRelationPeriodeNotationEleve(std::vector<TReferenceStockee>& r);
// Serves three forms: the current one and those for files below 21 and below 24. The service and
// the period are present in all three records, so the filter finds both fields each time.
void ReferencesRelationPeriodeNotationService(std::vector<TReferenceStockee>& r);
void ReferencesRelationProfMetaMatiere(std::vector<TReferenceStockee>& r);
void ReferencesRelationProgressionProfesseur(std::vector<TReferenceStockee>& r);
void ReferencesRelationSousItemNiveau(std::vector<TReferenceStockee>& r);
void ReferencesRelationSousItemNiveauPersonnel(std::vector<TReferenceStockee>& r);
void ReferencesRelationSousItemNiveauProfesseur(std::vector<TReferenceStockee>& r);
void ReferencesRelationTravailAFaireEleve(std::vector<TReferenceStockee>& r);
// Shared by two layouts whose Ident fields are identical, so filtering leaves the references to
// those fields in place for the older one.
void ReferencesService(std::vector<TReferenceStockee>& r);
void ReferencesSessionConseil(std::vector<TReferenceStockee>& r);
void ReferencesSimulation(std::vector<TReferenceStockee>& r);

// --- Kind-dependent references.

// Reading: AGenre takes the stored byte when it is a value of E. A kind of
// ASilencieux (bit n = kind n) names nobody: the number is 0, silently. A
// kind outside AAcceptes, or a byte that is no value, leaves the number 0
// and adds the reading error AMessage. Otherwise AIdent is translated
// (required) in the table that the base associates with the kind.
void LireReferenceParGenre(TNetXi& AForme, const TInfoType* ATypeGenre, uint8_t AOctet,
                           uint32_t AIdent, uint32_t& ANumero, uint64_t AAcceptes,
                           uint64_t ASilencieux, const UString& AMessage, IPtr<IErreur>& AErreur);
// Writing, the mirror: the stored byte is the kind, the Ident 0 when the
// kind is refused (writing error AMessage) or names nobody.
void EcrireReferenceParGenre(TNetXi& AForme, const TInfoType* ATypeGenre, uint8_t AGenre,
                             uint32_t ANumero, uint32_t& AIdent, uint64_t AAcceptes,
                             uint64_t ASilencieux, const UString& AMessage, IPtr<IErreur>& AErreur);

// Reads one kind and Ident pair. The two masks have one bit per kind: accepting kinds 1 and 3 is 2
// + 8 = 10, and a kind 2 that names nobody is 4 in ASilencieux. AGenre and ANumero are results; a
// refused pair is reported through AErreur, not by a return value.
template <class E>
void LireGenre(TNetXi& AForme, uint8_t AOctet, E& AGenre, uint32_t AIdent, uint32_t& ANumero,
               uint64_t AAcceptes, const UString& AMessage, IPtr<IErreur>& AErreur,
               uint64_t ASilencieux = 0) {
  // The enumeration's values are taken as running from 0 without gaps. With five values, byte 4
  // gives the last one, while byte 5 leaves AGenre as the caller had it. Casting first would put a
  // value into the model that matches no kind.
  if (AOctet < NombreValeursEnum<E>()) AGenre = static_cast<E>(AOctet);
  // Passes the raw byte, not AGenre: after a refused byte AGenre still holds its earlier value,
  // and the failure would go unnoticed. The two masks are adjacent arguments of one type here, in
  // another order than in the template's own list, so check them when changing the call.
  LireReferenceParGenre(AForme, InfoType<E>(), AOctet, AIdent, ANumero, AAcceptes, ASilencieux,
                        AMessage, AErreur);
}
// Mirror of LireGenre with the same masks and message, so that a kind accepted in one direction
// should be accepted in the other. If a form passes different masks to the two, it can write a
// pair that it later refuses to read.
template <class E>
void EcrireGenre(TNetXi& AForme, E AGenre, uint32_t ANumero, uint8_t& AOctet, uint32_t& AIdent,
                 uint64_t AAcceptes, const UString& AMessage, IPtr<IErreur>& AErreur,
                 uint64_t ASilencieux = 0) {
  // The kind is stored even when its reference is refused: the byte is set first and only the
  // Ident falls to 0. The cast keeps eight bits, so a kind must stay below 256.
  AOctet = static_cast<uint8_t>(AGenre);
  // AOctet was just derived from AGenre, so both stand for the same kind here. The template only
  // adds the type information of E; the masks are applied in the function shared by all kinds.
  EcrireReferenceParGenre(AForme, InfoType<E>(), AOctet, ANumero, AIdent, AAcceptes, ASilencieux,
                          AMessage, AErreur);
}

// Drops the references whose Ident field the stored record AStocke lacks
// (an older layout shares its table's references).
void GarderReferencesPresentes(std::vector<TReferenceStockee>& ARefs, const TInfoType* AStocke);

// Every value of E (bit n = value n).
template <class E>
constexpr uint64_t TousGenres() {
  // With five values, (1 << 5) - 1 = 31, bits 0 to 4. Shifting a 64-bit number by 64 is undefined
  // in C++, hence the separate answer with all bits set for 64 values or more. A mask cannot tell
  // kinds from 64 upwards apart.
  return NombreValeursEnum<E>() >= 64 ? ~uint64_t{0} : (uint64_t{1} << NombreValeursEnum<E>()) - 1;
}

// --- Forms.

class TNetQCM : public TNetXiScoType<TypeQCM, TypeNetQCM> {
 public:
  // The macro names TNetXiSco as parent, although the C++ base is an instance of the template. The
  // forms below all follow this pattern, so a class test against TNetXiSco treats them alike
  // whatever their record type.
  TS_CLASSE(TNetQCM, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Lists the references with a fixed table. The author and owner are not among what such a list
  // can express, as their table changes with the kind byte; they are left to the two steps below.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesQCM(r); }
  // Runs once the generic conversion has filled the model, and receives the stored record too,
  // because the two kind bytes and their Idents exist only there in raw form. The number in the
  // model is not usable until this step has translated it.
  void ApresConversionDepuisNet(const TypeNetQCM& s, TypeQCM& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  // Writing direction: the model is constant and the stored record is completed. Each kind pair
  // read by the step above has to be written here as well, or the author or owner would be lost on
  // the next save.
  void ApresConversionVersNet(const TypeQCM& m, TypeNetQCM& s, IPtr<IErreur>& e, uint32_t ANumero,
                              int32_t AMode) override;
};

// Nothing of this record depends on a kind, so the generic conversion and the declared references
// cover both directions.
class TNetQCMEditeur : public TNetXiScoType<TypeQCMEditeur, TypeNetQCMEditeur> {
 public:
  TS_CLASSE(TNetQCMEditeur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesQCMEditeur(r); }
};

// Needs both steps after conversion, since a diary link can point to elements of several tables.
// The diary itself and the folder element have fixed tables and go through the declared
// references.
class TNetRelationCahierDeTexteElement
    : public TNetXiScoType<TypeRelationCahierDeTexteElement, TypeNetRelationCahierDeTexteElement> {
 public:
  TS_CLASSE(TNetRelationCahierDeTexteElement, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationCahierDeTexteElement(r);
  }
  // Has to turn the kind byte and IdentElementCDT into the model's kind and number together;
  // either one alone would leave the link pointing into the wrong table.
  void ApresConversionDepuisNet(const TypeNetRelationCahierDeTexteElement& s,
                                TypeRelationCahierDeTexteElement& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeRelationCahierDeTexteElement& m,
                              TypeNetRelationCahierDeTexteElement& s, IPtr<IErreur>& e,
                              uint32_t ANumero, int32_t AMode) override;
};

// Also writes the links that the converter for files below 21 creates, since those are ordinary
// records of the same table.
class TNetRelationClassePilierDeCompetence
    : public TNetXiScoType<TypeRelationClassePilierDeCompetence,
                           TypeNetRelationClassePilierDeCompetence> {
 public:
  TS_CLASSE(TNetRelationClassePilierDeCompetence, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationClassePilierDeCompetence(r);
  }
};

// All fields are numbers with fixed tables. Giving one of them a variable table later would need a
// kind byte in the record and the two steps that this form does not override.
class TNetRelationClasseSimulation
    : public TNetXiScoType<TypeRelationClasseSimulation, TypeNetRelationClasseSimulation> {
 public:
  TS_CLASSE(TNetRelationClasseSimulation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationClasseSimulation(r);
  }
};

// Conversion is the same in both directions, apart from the translation of Idents; there is no
// older layout of this table in this header.
class TNetRelationConseilCoursMaintenu
    : public TNetXiScoType<TypeRelationConseilCoursMaintenu, TypeNetRelationConseilCoursMaintenu> {
 public:
  TS_CLASSE(TNetRelationConseilCoursMaintenu, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationConseilCoursMaintenu(r);
  }
};

// The step after conversion has to take the kind from the byte that follows the Ident in this
// record. Code copied from another form works only if it uses the field names and not their
// position.
class TNetRelationDetachementCDTRessource
    : public TNetXiScoType<TypeRelationDetachementCDTRessource,
                           TypeNetRelationDetachementCDTRessource> {
 public:
  TS_CLASSE(TNetRelationDetachementCDTRessource, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationDetachementCDTRessource(r);
  }
  void ApresConversionDepuisNet(const TypeNetRelationDetachementCDTRessource& s,
                                TypeRelationDetachementCDTRessource& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeRelationDetachementCDTRessource& m,
                              TypeNetRelationDetachementCDTRessource& s, IPtr<IErreur>& e,
                              uint32_t ANumero, int32_t AMode) override;
};

// Its answer about isolated reading holds because the conversion does nothing beyond copying and
// translating references. Adding a step after conversion that uses other state of the base would
// remove that ground, and the answer would have to change with it.
class TNetRelationDevoirService
    : public TNetXiScoType<TypeRelationDevoirService, TypeNetRelationDevoirService> {
 public:
  TS_CLASSE(TNetRelationDevoirService, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Copies, and references into the assessments, the services and the
  // grading periods.
  bool ConversionLectureIsolee() const override { return true; }

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationDevoirService(r);
  }
};

// The document and the element it is attached to are resolved in two ways: the first by the
// declared references, the second by the steps after conversion, which first need the kind.
class TNetRelationDocumentJointTAF
    : public TNetXiScoType<TypeRelationDocumentJointTAF, TypeNetRelationDocumentJointTAF> {
 public:
  TS_CLASSE(TNetRelationDocumentJointTAF, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationDocumentJointTAF(r);
  }
  void ApresConversionDepuisNet(const TypeNetRelationDocumentJointTAF& s,
                                TypeRelationDocumentJointTAF& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeRelationDocumentJointTAF& m,
                              TypeNetRelationDocumentJointTAF& s, IPtr<IErreur>& e,
                              uint32_t ANumero, int32_t AMode) override;
};

// Parent and child are both ordinary references here. The form does not look for cycles or check
// ranks; it overrides nothing but the list of references.
class TNetRelationDossierProgression
    : public TNetXiScoType<TypeRelationDossierProgression, TypeNetRelationDossierProgression> {
 public:
  TS_CLASSE(TNetRelationDossierProgression, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationDossierProgression(r);
  }
};

// Current form, used for writing and for files that already have IdentProfesseur. Only the element
// pair needs the extra steps; the teacher has a fixed table.
class TNetRelationDossierProgressionElement
    : public TNetXiScoType<TypeRelationDossierProgressionElement,
                           TypeNetRelationDossierProgressionElement> {
 public:
  TS_CLASSE(TNetRelationDossierProgressionElement, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationDossierProgressionElement(r);
  }
  void ApresConversionDepuisNet(const TypeNetRelationDossierProgressionElement& s,
                                TypeRelationDossierProgressionElement& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeRelationDossierProgressionElement& m,
                              TypeNetRelationDossierProgressionElement& s, IPtr<IErreur>& e,
                              uint32_t ANumero, int32_t AMode) override;
};

// Reads the layout used below 23 into the same model type as the current form. It has no step for
// writing: a record read this way is saved in the current layout.
class TNetRelationDossierProgressionElementAvant23
    : public TNetXiScoTypeAncien<TypeRelationDossierProgressionElement,
                                 TypeNetRelationDossierProgressionElementAvant23> {
 public:
  TS_CLASSE(TNetRelationDossierProgressionElementAvant23, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // Must come before the filter. In the opposite order the filter would work on a list without
    // these entries, and the reference to IdentProfesseur would stay although the record cannot
    // provide it.
    ReferencesRelationDossierProgressionElement(r);
    GarderReferencesPresentes(r, InfoType<TypeNetRelationDossierProgressionElementAvant23>());
  }
  // The element pair exists in this layout too, so the translation by kind has to be repeated for
  // this record type; the current form's step takes another struct and cannot be called with this
  // one.
  void ApresConversionDepuisNet(const TypeNetRelationDossierProgressionElementAvant23& s,
                                TypeRelationDossierProgressionElement& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
};

// The pair translated after conversion is that of the person, OctetGenreIndividu with
// IdentIndividu. Pupil, competence, pillar record and level do not wait for it.
class TNetRelationEleveCompetence
    : public TNetXiScoType<TypeRelationEleveCompetence, TypeNetRelationEleveCompetence> {
 public:
  TS_CLASSE(TNetRelationEleveCompetence, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationEleveCompetence(r);
  }
  void ApresConversionDepuisNet(const TypeNetRelationEleveCompetence& s,
                                TypeRelationEleveCompetence& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeRelationEleveCompetence& m,
                              TypeNetRelationEleveCompetence& s, IPtr<IErreur>& e, uint32_t ANumero,
                              int32_t AMode) override;
};

// The filter finds the same Ident fields as in the current record, because DateVerrou, the field
// that differs, is no reference. It is still called, so that a later reference added to the shared
// list does not break this layout.
class TNetRelationEleveCompetenceQRVAvant22_0_0
    : public TNetXiScoTypeAncien<TypeRelationEleveCompetence,
                                 TypeNetRelationEleveCompetenceQRVAvant22_0_0> {
 public:
  TS_CLASSE(TNetRelationEleveCompetenceQRVAvant22_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationEleveCompetence(r);
    GarderReferencesPresentes(r, InfoType<TypeNetRelationEleveCompetenceQRVAvant22_0_0>());
  }
  void ApresConversionDepuisNet(const TypeNetRelationEleveCompetenceQRVAvant22_0_0& s,
                                TypeRelationEleveCompetence& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
};

// The text and the date are plain copies and the four links have fixed tables, so no step after
// conversion is overridden.
class TNetRelationEleveElementPilier
    : public TNetXiScoType<TypeRelationEleveElementPilier, TypeNetRelationEleveElementPilier> {
 public:
  TS_CLASSE(TNetRelationEleveElementPilier, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationEleveElementPilier(r);
  }
};

class TNetRelationEleveJeuCoefficient
    : public TNetXiScoType<TypeRelationEleveJeuCoefficient, TypeNetRelationEleveJeuCoefficient> {
 public:
  TS_CLASSE(TNetRelationEleveJeuCoefficient, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationEleveJeuCoefficient(r);
  }
};

// Differs from the element form above by its stage and service references; the order of date and
// text is settled by the record, so the form itself does not deal with it.
class TNetRelationElevePilierDeCompetence
    : public TNetXiScoType<TypeRelationElevePilierDeCompetence,
                           TypeNetRelationElevePilierDeCompetence> {
 public:
  TS_CLASSE(TNetRelationElevePilierDeCompetence, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationElevePilierDeCompetence(r);
  }
};

// The service is not among its references: the link goes to the period and service record, and
// that table has to be available for the translation.
class TNetRelationEleveService
    : public TNetXiScoType<TypeRelationEleveService, TypeNetRelationEleveService> {
 public:
  TS_CLASSE(TNetRelationEleveService, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationEleveService(r);
  }
};

// Same person pair as for competences, with another record. A kind newly accepted for one of the
// two forms is not accepted by the other until its masks are changed as well.
class TNetRelationEleveSousItem
    : public TNetXiScoType<TypeRelationEleveSousItem, TypeNetRelationEleveSousItem> {
 public:
  TS_CLASSE(TNetRelationEleveSousItem, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationEleveSousItem(r);
  }
  void ApresConversionDepuisNet(const TypeNetRelationEleveSousItem& s, TypeRelationEleveSousItem& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
  void ApresConversionVersNet(const TypeRelationEleveSousItem& m, TypeNetRelationEleveSousItem& s,
                              IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) override;
};

// Reading form for files below 22. Without its own step the person pair would stay raw, since the
// generic conversion does not know that the byte selects a table.
class TNetRelationEleveSousItemAvant22
    : public TNetXiScoTypeAncien<TypeRelationEleveSousItem, TypeNetRelationEleveSousItemAvant22> {
 public:
  TS_CLASSE(TNetRelationEleveSousItemAvant22, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationEleveSousItem(r);
    GarderReferencesPresentes(r, InfoType<TypeNetRelationEleveSousItemAvant22>());
  }
  void ApresConversionDepuisNet(const TypeNetRelationEleveSousItemAvant22& s,
                                TypeRelationEleveSousItem& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
};

class TNetRelationEvaluationEleve
    : public TNetXiScoType<TypeRelationEvaluationEleve, TypeNetRelationEvaluationEleve> {
 public:
  TS_CLASSE(TNetRelationEvaluationEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationEvaluationEleve(r);
  }
};

// Current form; the evaluation is the only reference that waits for a kind. Sub-item, competence
// and pillar element are declared and translated independently of it.
class TNetRelationEvaluationSousItem
    : public TNetXiScoType<TypeRelationEvaluationSousItem, TypeNetRelationEvaluationSousItem> {
 public:
  TS_CLASSE(TNetRelationEvaluationSousItem, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationEvaluationSousItem(r);
  }
  void ApresConversionDepuisNet(const TypeNetRelationEvaluationSousItem& s,
                                TypeRelationEvaluationSousItem& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeRelationEvaluationSousItem& m,
                              TypeNetRelationEvaluationSousItem& s, IPtr<IErreur>& e,
                              uint32_t ANumero, int32_t AMode) override;
};

// The pillar element is removed from the declared references, so a record read through this form
// brings no value for it. The evaluation pair is still handled by the step after conversion.
class TNetRelationEvaluationSousItemAvant2405
    : public TNetXiScoTypeAncien<TypeRelationEvaluationSousItem,
                                 TypeNetRelationEvaluationSousItemAvant2405> {
 public:
  TS_CLASSE(TNetRelationEvaluationSousItemAvant2405, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationEvaluationSousItem(r);
    GarderReferencesPresentes(r, InfoType<TypeNetRelationEvaluationSousItemAvant2405>());
  }
  void ApresConversionDepuisNet(const TypeNetRelationEvaluationSousItemAvant2405& s,
                                TypeRelationEvaluationSousItem& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
};

class TNetRelationExamenScolaireMetaMatiere
    : public TNetXiScoType<TypeRelationExamenScolaireMetaMatiere,
                           TypeNetRelationExamenScolaireMetaMatiere> {
 public:
  TS_CLASSE(TNetRelationExamenScolaireMetaMatiere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationExamenScolaireMetaMatiere(r);
  }
};

// The answers and dates are stored on the link between run and respondent, so if the respondent's
// kind is refused the rest of the record can still be read, with respondent number 0.
class TNetRelationExecutionQCMRepondant
    : public TNetXiScoType<TypeRelationExecutionQCMRepondant,
                           TypeNetRelationExecutionQCMRepondant> {
 public:
  TS_CLASSE(TNetRelationExecutionQCMRepondant, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationExecutionQCMRepondant(r);
  }
  void ApresConversionDepuisNet(const TypeNetRelationExecutionQCMRepondant& s,
                                TypeRelationExecutionQCMRepondant& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeRelationExecutionQCMRepondant& m,
                              TypeNetRelationExecutionQCMRepondant& s, IPtr<IErreur>& e,
                              uint32_t ANumero, int32_t AMode) override;
};

// The kind pair to translate is the owner's. Key, status and validity date do not depend on it and
// are left to the generic conversion.
class TNetRelationIManuelProprietaire
    : public TNetXiScoType<TypeRelationIManuelProprietaire, TypeNetRelationIManuelProprietaire> {
 public:
  TS_CLASSE(TNetRelationIManuelProprietaire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationIManuelProprietaire(r);
  }
  void ApresConversionDepuisNet(const TypeNetRelationIManuelProprietaire& s,
                                TypeRelationIManuelProprietaire& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeRelationIManuelProprietaire& m,
                              TypeNetRelationIManuelProprietaire& s, IPtr<IErreur>& e,
                              uint32_t ANumero, int32_t AMode) override;
};

// The attached resource can come from several tables, so both steps are overridden; the manual
// itself is a declared reference.
class TNetRelationIManuelRessource
    : public TNetXiScoType<TypeRelationIManuelRessource, TypeNetRelationIManuelRessource> {
 public:
  TS_CLASSE(TNetRelationIManuelRessource, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationIManuelRessource(r);
  }
  void ApresConversionDepuisNet(const TypeNetRelationIManuelRessource& s,
                                TypeRelationIManuelRessource& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeRelationIManuelRessource& m,
                              TypeNetRelationIManuelRessource& s, IPtr<IErreur>& e,
                              uint32_t ANumero, int32_t AMode) override;
};

// The links of this table are themselves targets: the personnel and teacher forms that follow
// translate references to them.
class TNetRelationItemNiveau
    : public TNetXiScoType<TypeRelationItemNiveau, TypeNetRelationItemNiveau> {
 public:
  TS_CLASSE(TNetRelationItemNiveau, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationItemNiveau(r);
  }
};

class TNetRelationItemNiveauPersonnel
    : public TNetXiScoType<TypeRelationItemNiveauPersonnel, TypeNetRelationItemNiveauPersonnel> {
 public:
  TS_CLASSE(TNetRelationItemNiveauPersonnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationItemNiveauPersonnel(r);
  }
};

// Kept apart from the personnel form although the two look alike, because the person's table is
// fixed by the class and not by a byte in the record.
class TNetRelationItemNiveauProfesseur
    : public TNetXiScoType<TypeRelationItemNiveauProfesseur, TypeNetRelationItemNiveauProfesseur> {
 public:
  TS_CLASSE(TNetRelationItemNiveauProfesseur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationItemNiveauProfesseur(r);
  }
};

class TNetRelationMatiereEleve
    : public TNetXiScoType<TypeRelationMatiereEleve, TypeNetRelationMatiereEleve> {
 public:
  TS_CLASSE(TNetRelationMatiereEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationMatiereEleve(r);
  }
};

class TNetRelationMetaMatiereEleve
    : public TNetXiScoType<TypeRelationMetaMatiereEleve, TypeNetRelationMetaMatiereEleve> {
 public:
  TS_CLASSE(TNetRelationMetaMatiereEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationMetaMatiereEleve(r);
  }
};

// No step after conversion, so nothing replaces the service that the filter removes from the
// references: the link is read with its meta-subject, pupil and subject.
class TNetRelationMetaMatiereEleveAvant23
    : public TNetXiScoTypeAncien<TypeRelationMetaMatiereEleve,
                                 TypeNetRelationMetaMatiereEleveAvant23> {
 public:
  TS_CLASSE(TNetRelationMetaMatiereEleveAvant23, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationMetaMatiereEleve(r);
    GarderReferencesPresentes(r, InfoType<TypeNetRelationMetaMatiereEleveAvant23>());
  }
};

class TNetRelationNiveauMetaMatiere
    : public TNetXiScoType<TypeRelationNiveauMetaMatiere, TypeNetRelationNiveauMetaMatiere> {
 public:
  TS_CLASSE(TNetRelationNiveauMetaMatiere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationNiveauMetaMatiere(r);
  }
};

class TNetRelationNiveauPeriodeNotation
    : public TNetXiScoType<TypeRelationNiveauPeriodeNotation,
                           TypeNetRelationNiveauPeriodeNotation> {
 public:
  TS_CLASSE(TNetRelationNiveauPeriodeNotation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationNiveauPeriodeNotation(r);
  }
};

// Current form without extra steps; the two texts at the end of the record are handled like the
// other plain fields.
class TNetRelationPalierPilierDeCompetence
    : public TNetXiScoType<TypeRelationPalierPilierDeCompetence,
                           TypeNetRelationPalierPilierDeCompetence> {
 public:
  TS_CLASSE(TNetRelationPalierPilierDeCompetence, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationPalierPilierDeCompetence(r);
  }
};

// Has a step after conversion although neither its record nor the current one has a kind byte. It
// is the place where values that this layout does not contain can be dealt with, as the older
// record is still at hand there.
class TNetRelationPalierPilierDeCompetenceAvant21
    : public TNetXiScoTypeAncien<TypeRelationPalierPilierDeCompetence,
                                 TypeNetRelationPalierPilierDeCompetenceAvant21> {
 public:
  TS_CLASSE(TNetRelationPalierPilierDeCompetenceAvant21, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationPalierPilierDeCompetence(r);
    GarderReferencesPresentes(r, InfoType<TypeNetRelationPalierPilierDeCompetenceAvant21>());
  }
  void ApresConversionDepuisNet(const TypeNetRelationPalierPilierDeCompetenceAvant21& s,
                                TypeRelationPalierPilierDeCompetence& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
};

// The closing flags and publication dates pass through unchanged; no rule linking a flag to its
// date is applied by an override here.
class TNetRelationPeriodeNotationClasse
    : public TNetXiScoType<TypeRelationPeriodeNotationClasse,
                           TypeNetRelationPeriodeNotationClasse> {
 public:
  TS_CLASSE(TNetRelationPeriodeNotationClasse, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationPeriodeNotationClasse(r);
  }
};

class TNetRelationPeriodeNotationClasseAvant24_0_0
    : public TNetXiScoTypeAncien<TypeRelationPeriodeNotationClasse,
                                 TypeNetRelationPeriodeNotationClasseAvant24_0_0> {
 public:
  TS_CLASSE(TNetRelationPeriodeNotationClasseAvant24_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationPeriodeNotationClasse(r);
    GarderReferencesPresentes(r, InfoType<TypeNetRelationPeriodeNotationClasseAvant24_0_0>());
  }
  // Called when the fields common to both layouts have been converted. The stored record has no
  // AppConseilCloturee, so nothing in s can be copied to that flag directly.
  void ApresConversionDepuisNet(const TypeNetRelationPeriodeNotationClasseAvant24_0_0& s,
                                TypeRelationPeriodeNotationClasse& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
};

class TNetRelationPeriodeNotationEleve
    : public TNetXiScoType<TypeRelationPeriodeNotationEleve, TypeNetRelationPeriodeNotationEleve> {
 public:
  TS_CLASSE(TNetRelationPeriodeNotationEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationPeriodeNotationEleve(r);
  }
};

// As for the assessment links, the answer true rests on a conversion made of copies and two
// references. Bear this in mind before overriding a step that would touch other tables.
class TNetRelationPeriodeNotationService
    : public TNetXiScoType<TypeRelationPeriodeNotationService,
                           TypeNetRelationPeriodeNotationService> {
 public:
  TS_CLASSE(TNetRelationPeriodeNotationService, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Copies, and references into the services and the grading periods.
  bool ConversionLectureIsolee() const override { return true; }

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationPeriodeNotationService(r);
  }
};

// For files below 21. The form overrides no step after conversion, so the ECTS count and threshold
// get no value from the record or from this class.
class TNetRelationPeriodeNotationServiceAvant21_0_0
    : public TNetXiScoTypeAncien<TypeRelationPeriodeNotationService,
                                 TypeNetRelationPeriodeNotationServiceAvant21_0_0> {
 public:
  TS_CLASSE(TNetRelationPeriodeNotationServiceAvant21_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationPeriodeNotationService(r);
    GarderReferencesPresentes(r, InfoType<TypeNetRelationPeriodeNotationServiceAvant21_0_0>());
  }
};

// For files from 21 up to but not including 24, judging by the two older names: the ECTS count
// comes from the record, the threshold does not. It shares the references, but not the record,
// with the form above.
class TNetRelationPeriodeNotationServiceAvant24_0_0
    : public TNetXiScoTypeAncien<TypeRelationPeriodeNotationService,
                                 TypeNetRelationPeriodeNotationServiceAvant24_0_0> {
 public:
  TS_CLASSE(TNetRelationPeriodeNotationServiceAvant24_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationPeriodeNotationService(r);
    GarderReferencesPresentes(r, InfoType<TypeNetRelationPeriodeNotationServiceAvant24_0_0>());
  }
};

class TNetRelationProfMetaMatiere
    : public TNetXiScoType<TypeRelationProfMetaMatiere, TypeNetRelationProfMetaMatiere> {
 public:
  TS_CLASSE(TNetRelationProfMetaMatiere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationProfMetaMatiere(r);
  }
};

// The owner flag is a plain copy, yet other code depends on it: it decides which teachers
// ProfesseursProprietairesProgression returns.
class TNetRelationProgressionProfesseur
    : public TNetXiScoType<TypeRelationProgressionProfesseur,
                           TypeNetRelationProgressionProfesseur> {
 public:
  TS_CLASSE(TNetRelationProgressionProfesseur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationProgressionProfesseur(r);
  }
};

class TNetRelationProgressionProfesseurAvant23
    : public TNetXiScoTypeAncien<TypeRelationProgressionProfesseur,
                                 TypeNetRelationProgressionProfesseurAvant23> {
 public:
  TS_CLASSE(TNetRelationProgressionProfesseurAvant23, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationProgressionProfesseur(r);
    GarderReferencesPresentes(r, InfoType<TypeNetRelationProgressionProfesseurAvant23>());
  }
  // The record has no owner flag to copy, so whatever the model says about ownership for these
  // links cannot come from s.Proprietaire; there is no such field in this layout.
  void ApresConversionDepuisNet(const TypeNetRelationProgressionProfesseurAvant23& s,
                                TypeRelationProgressionProfesseur& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
};

// Its links are the targets of the personnel and teacher forms that follow, just as the item links
// are for theirs.
class TNetRelationSousItemNiveau
    : public TNetXiScoType<TypeRelationSousItemNiveau, TypeNetRelationSousItemNiveau> {
 public:
  TS_CLASSE(TNetRelationSousItemNiveau, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationSousItemNiveau(r);
  }
};

class TNetRelationSousItemNiveauPersonnel
    : public TNetXiScoType<TypeRelationSousItemNiveauPersonnel,
                           TypeNetRelationSousItemNiveauPersonnel> {
 public:
  TS_CLASSE(TNetRelationSousItemNiveauPersonnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationSousItemNiveauPersonnel(r);
  }
};

class TNetRelationSousItemNiveauProfesseur
    : public TNetXiScoType<TypeRelationSousItemNiveauProfesseur,
                           TypeNetRelationSousItemNiveauProfesseur> {
 public:
  TS_CLASSE(TNetRelationSousItemNiveauProfesseur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationSousItemNiveauProfesseur(r);
  }
};

// The piece of work has one fixed table here, unlike the diary elements, so the record needs no
// kind byte and the form no extra step.
class TNetRelationTravailAFaireEleve
    : public TNetXiScoType<TypeRelationTravailAFaireEleve, TypeNetRelationTravailAFaireEleve> {
 public:
  TS_CLASSE(TNetRelationTravailAFaireEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationTravailAFaireEleve(r);
  }
};

// Overrides both steps although no field of the record is a kind byte, so the work done there is
// not the translation of a kind pair. A field added to the service has to be checked against both
// directions.
class TNetService : public TNetXiScoType<TypeService, TypeNetService> {
 public:
  TS_CLASSE(TNetService, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesService(r); }
  void ApresConversionDepuisNet(const TypeNetService& s, TypeService& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeService& m, TypeNetService& s, IPtr<IErreur>& e,
                              uint32_t ANumero, int32_t AMode) override;
};

// Feeds the converter of volumes: what is read here is a number of places, and the model wants a
// duration. Until that converter has run, the volume of a service from an older file must not be
// used.
class TNetServiceScoAvant23_0_0
    : public TNetXiScoTypeAncien<TypeService, TypeNetServiceScoAvant23_0_0> {
 public:
  TS_CLASSE(TNetServiceScoAvant23_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesService(r);
    GarderReferencesPresentes(r, InfoType<TypeNetServiceScoAvant23_0_0>());
  }
  // The stored record is needed here because VolumeHorairePlaces has no field of that name in the
  // current layout. The count is recorded with the service's Ident, which must be the stored one
  // for the later lookup to match.
  void ApresConversionDepuisNet(const TypeNetServiceScoAvant23_0_0& s, TypeService& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
};

class TNetSessionConseil : public TNetXiScoType<TypeSessionConseil, TypeNetSessionConseil> {
 public:
  TS_CLASSE(TNetSessionConseil, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesSessionConseil(r);
  }
};

// Reads sessions without the limit per teacher. Unlike the current form it has a step after
// conversion, where the older record and the model are both available.
class TNetSessionConseilAvant_23
    : public TNetXiScoTypeAncien<TypeSessionConseil, TypeNetSessionConseilAvant_23> {
 public:
  TS_CLASSE(TNetSessionConseilAvant_23, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesSessionConseil(r);
    GarderReferencesPresentes(r, InfoType<TypeNetSessionConseilAvant_23>());
  }
  void ApresConversionDepuisNet(const TypeNetSessionConseilAvant_23& s, TypeSessionConseil& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
};

class TNetSimulation : public TNetXiScoType<TypeSimulation, TypeNetSimulation> {
 public:
  TS_CLASSE(TNetSimulation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesSimulation(r); }
};

// --- Converters of older files.

// The teachers owning the progression (the relations with Proprietaire),
// sorted; empty when none.
std::vector<uint32_t> ProfesseursProprietairesProgression(TBaseXiSco& ABase, uint32_t AProgression);
// The smallest owner teacher of the folder's progression; 0 when none.
uint32_t ProfesseurProprietaireDossier(TBaseXiSco& ABase, uint32_t ADossier);

// "RelClassePilierAvant21": below 21 the pillar "CSCT" was part of "MATH":
// every class linked to "MATH" at stage "P2" gets the same link to "CSCT".
// A refused creation is traced and skipped; the converter reports nothing.
class TConvertisseurRelationClassePilierDeCompetenceAvant21
    : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurRelationClassePilierDeCompetenceAvant21, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  // The name identifies the converter as text, so it must stay unchanged wherever the same text is
  // used to find it.
  UString Nom() const override { return u"RelClassePilierAvant21"; }

 protected:
  // Runs after the base is read, as the links, pillars and stages it compares come from different
  // tables. Taking class 12 with "MATH" at "P2", it aims at one new link to "CSCT"; a refusal
  // affects that class alone.
  void Executer() override;
};

// "C_Cvt_AjouterNomProfesseurCreateurElementAvant23": once the progressions'
// teachers are read, the elements of a file below 23 get the smallest owner
// teacher of their folder's progression; those without one are left.
class TConvertisseurRelationDossierProgressionElementAvant23
    : public TObjetInterfacable,
      public virtual IConvertisseurPostTable {
 public:
  TS_CLASSE(TConvertisseurRelationDossierProgressionElementAvant23, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostTable)
  explicit TConvertisseurRelationDossierProgressionElementAvant23(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBaseXiSco(ABase) {}
  // Receives the class of the table concerned, so the work can wait for the teachers of the
  // progressions. With owners 9 and 4 for a folder's progression, its elements get teacher 4:
  // taking the smallest makes the result independent of the order in which the links were read.
  void Convertir(const TClasse& AClasseTable, IPtr<IErreur>& AErreur) override;

 private:
  // Plain pointer given by the creator and not released here, as the class declares no destructor;
  // the base has to exist for as long as the converter can be called.
  TBaseXiSco* FBaseXiSco;
};

// Defined once and returned by Nom(), so that code looking for the converter by name can use the
// same constant. As an inline variable it can stand in the header without being defined twice at
// link time.
inline constexpr const char16_t* KConvertisseurVolumeHoraireService =
    u"C_Cvt_ConvertirVolumeHoraireServiceDePlacesEnDureeAvant23";

// Below 23 a grading service's volume was a count of places of the grid:
// the older form records (service Ident, places); once the base is read each
// service gets the duration of its places. Each service is guarded: a
// refused change is reported and the next one converted.
class TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23
    : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23,
            TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  // Returns the shared constant instead of repeating the text; a copy that differed by one letter
  // would make a search by name fail at run time only.
  UString Nom() const override { return KConvertisseurVolumeHoraireService; }
  // False (nothing recorded) for an Ident already recorded.
  bool Ajouter(uint32_t AIdent, uint32_t APlaces) {
    // emplace leaves an existing entry as it is, so the first count wins: after Ajouter(7, 4), a
    // call Ajouter(7, 6) returns false and service 7 keeps 4 places. Using operator[] would
    // replace the count silently.
    return FPlaces.emplace(AIdent, APlaces).second;
  }
  // Number of distinct services, not of calls to Ajouter, since a repeated Ident adds no entry.
  size_t Nombre() const { return FPlaces.size(); }

 protected:
  // Needs the whole base, because the length of a place is not in the record that gave the count.
  // Recorded services are to be handled one by one, so that one refusal does not cost the others
  // their duration.
  void Executer() override;

 private:
  // Stored Ident of the service to its count of places. It is filled while the services are read
  // and used afterwards; as a std::map it is visited in ascending order of Ident, whatever the
  // order of reading.
  std::map<uint32_t, uint32_t> FPlaces;
};

// --- Initial records.

// The national exam papers, per predefined meta-subject and series.
class TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere,
            TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Overrides the general creation of initial records, unlike the manager below, so it can be
  // called when the table already has content. The flag is passed on by the caller and by its name
  // limits the call to a search; creation code has to respect it.
  void CreerArticlesInitiaux(bool ARechercheSeule) override;
};

// The mock-exam periods of the 3rd year and the final year, on an empty table.
class TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation,
            TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // This manager uses the entry point for an empty table, so existing links between level and
  // period are not completed with the default ones. The argument gives the number of records there
  // were beforehand.
  void CompleterTableVide(int32_t ANbArticlesAvant) override;
};

// --- The publishers' quizzes.

// Imports the quiz file AFichier (an absolute, checked path) for an owner of
// kind AGenre, under the install name ANomInstallation; false when nothing
// was imported.
using TImportateurQCM =
    std::function<bool(const UString& AFichier, TypeGenreProprietaireQuestionnaire AGenre,
                       const UString& ANomInstallation, uint32_t AAuteur, uint32_t AProprietaire)>;
// Makes the import of a school base; registered by the quiz model (none
// until then: the installation lists, creates publishers and deletes the
// quizzes whose files are gone, and traces that it imports nothing).
using TFabriqueImportateurQCM = std::function<TImportateurQCM(TBaseXiSco* ABase)>;
// The factory is taken by value and thus kept independently of the caller's object. It has to be
// registered before the installation runs, because a run without it imports nothing.
void EnregistrerFabriqueImportateurQCM(TFabriqueImportateurQCM AFabrique);
// The function returned can be empty when nothing was registered. Test it before use: calling an
// empty std::function throws std::bad_function_call. There are two stages, the factory taking a
// base and the importer it returns taking one file at a time.
const TFabriqueImportateurQCM& FabriqueImportateurQCM();

// The kind of the external files of the publishers' quizzes.
inline constexpr uint32_t KGenreFichiersQCMEditeurs = 16;

// Installs the publishers' quizzes: one sub-folder of the kind's root per
// publisher, its "*.xml" files (any case) its quizzes. A folder that is a
// link out of the root, or that cannot be listed, is skipped and reported
// (nothing of its publisher deleted or imported).
class TGestionnaireArticlesInitiauxQCM : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxQCM, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Goes through the sub-folders of the root and hands each to InstallerEditeur with one importer.
  // The list of skipped folders describes the last run only, so it has to be emptied at the start
  // and not merely extended.
  void CreerArticlesInitiaux(bool ARechercheSeule) override;
  // The folders skipped by the last run, with their reason.
  const std::vector<UString>& DossiersIgnores() const { return FDossiersIgnores; }

 private:
  // Handles one publisher at a time, so a folder that cannot be listed is skipped without stopping
  // the others. Deletion must not follow a failed listing: an empty result would look as if all
  // quiz files were gone. The importer can be empty when no factory is registered.
  void InstallerEditeur(const UString& ARacine, const UString& ANom,
                        const TImportateurQCM& AImportateur);
  // Filled during a run and handed out by reference through DossiersIgnores(), so a caller who
  // keeps that reference sees the content change with the next run and should copy what it wants
  // to retain.
  std::vector<UString> FDossiersIgnores;
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationQCM();
// These functions return references to constant declarations, one function per table. There is
// none for an Avant layout: the older forms belong to the table of the current one and are not
// tables themselves.
const TDeclarationTableStockee& DeclarationQCMEditeur();
const TDeclarationTableStockee& DeclarationRelationCahierDeTexteElement();
const TDeclarationTableStockee& DeclarationRelationClassePilierDeCompetence();
const TDeclarationTableStockee& DeclarationRelationClasseSimulation();
const TDeclarationTableStockee& DeclarationRelationConseilCoursMaintenu();
const TDeclarationTableStockee& DeclarationRelationDetachementCDTRessource();
const TDeclarationTableStockee& DeclarationRelationDevoirService();
const TDeclarationTableStockee& DeclarationRelationDocumentJointTAF();
const TDeclarationTableStockee& DeclarationRelationDossierProgression();
// This table has two forms in this header, the current one and that for files below 23, but one
// declaration, so the choice of layout is not made by asking for another table.
const TDeclarationTableStockee& DeclarationRelationDossierProgressionElement();
const TDeclarationTableStockee& DeclarationRelationEleveCompetence();
const TDeclarationTableStockee& DeclarationRelationEleveElementPilier();
const TDeclarationTableStockee& DeclarationRelationEleveJeuCoefficient();
const TDeclarationTableStockee& DeclarationRelationElevePilierDeCompetence();
const TDeclarationTableStockee& DeclarationRelationEleveService();
const TDeclarationTableStockee& DeclarationRelationEleveSousItem();
const TDeclarationTableStockee& DeclarationRelationEvaluationEleve();
const TDeclarationTableStockee& DeclarationRelationEvaluationSousItem();
const TDeclarationTableStockee& DeclarationRelationExamenScolaireMetaMatiere();
const TDeclarationTableStockee& DeclarationRelationExecutionQCMRepondant();
const TDeclarationTableStockee& DeclarationRelationIManuelProprietaire();
const TDeclarationTableStockee& DeclarationRelationIManuelRessource();
const TDeclarationTableStockee& DeclarationRelationItemNiveau();
const TDeclarationTableStockee& DeclarationRelationItemNiveauPersonnel();
const TDeclarationTableStockee& DeclarationRelationItemNiveauProfesseur();
const TDeclarationTableStockee& DeclarationRelationMatiereEleve();
const TDeclarationTableStockee& DeclarationRelationMetaMatiereEleve();
const TDeclarationTableStockee& DeclarationRelationNiveauMetaMatiere();
const TDeclarationTableStockee& DeclarationRelationNiveauPeriodeNotation();
const TDeclarationTableStockee& DeclarationRelationPalierPilierDeCompetence();
const TDeclarationTableStockee& DeclarationRelationPeriodeNotationClasse();
const TDeclarationTableStockee& DeclarationRelationPeriodeNotationEleve();
// The table with the most layouts here: a current form and two older ones behind a single
// declaration.
const TDeclarationTableStockee& DeclarationRelationPeriodeNotationService();
const TDeclarationTableStockee& DeclarationRelationProfMetaMatiere();
const TDeclarationTableStockee& DeclarationRelationProgressionProfesseur();
const TDeclarationTableStockee& DeclarationRelationSousItemNiveau();
const TDeclarationTableStockee& DeclarationRelationSousItemNiveauPersonnel();
const TDeclarationTableStockee& DeclarationRelationSousItemNiveauProfesseur();
const TDeclarationTableStockee& DeclarationRelationTravailAFaireEleve();
// Stands for the service table, whose older form depends on a converter to finish its work.
// Reading older services therefore takes more than the declaration and the form.
const TDeclarationTableStockee& DeclarationService();
const TDeclarationTableStockee& DeclarationSessionConseil();
// Last of the list. A new table needs the record and its description, the references, the form, a
// function here and its entry in AjouterDeclarationsQCMServices; without that entry the group
// would not hand the table on.
const TDeclarationTableStockee& DeclarationSimulation();

// The stored tables of this group, appended to AListe.
// Quizzes, the grading and competence association tables, grading
// services, simulations.
void AjouterDeclarationsQCMServices(TListeDeclarationsTables& AListe);

}  // namespace tessaron

// Stored forms of the grading and competence tables: report-book items,
// coefficient sets, marks masks, distinctions, homework models, natures,
// acquisition levels, marks, exam marks, competence levels, grading periods,
// competence pillars, former teachers and progressions.
#pragma once

#include <cstdint>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/grading/TablesScoLivretScolaire.h"

namespace tessaron {

// --- ITEMLIVRETSCOLAIRE.

struct TypeNetItemLivretScolaire {
  // Ident fields start at 0, the value that means "no row" throughout these tables, so a record
  // not yet filled names nothing.
  uint32_t Ident = 0;
  uint32_t IdentEnseignementLivretScolaire = 0;
  int32_t RangAffichage = 0;
  UString Libelle;
};
// Gives the record's fields by name, in the order in which they are declared. A field added to the
// struct but not listed here stays unknown to whatever works from this description.
TS_DECRIRE_RECORD(TypeNetItemLivretScolaire,
                  (Ident, IdentEnseignementLivretScolaire, RangAffichage, Libelle))

class TNetItemLivretScolaire
    : public TNetXiScoType<TypeItemLivretScolaire, TypeNetItemLivretScolaire> {
 public:
  TS_CLASSE(TNetItemLivretScolaire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Ties IdentEnseignementLivretScolaire to its table. The other fields are plain values and need
  // no entry.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- JEUCOEFFICIENT.

struct TypeNetJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  // Becomes NumeroPeriodeNotation in the model; the override of DeclarerReferences below gives
  // that pairing.
  uint32_t IdentPeriode = 0;
  UString Libelle;
};
// Both Ident references are listed by the very names that DeclarerReferences repeats as text, so
// the two places must change together.
TS_DECRIRE_RECORD(TypeNetJeuCoefficient, (Ident, IdentClasse, IdentPeriode, Libelle))

class TNetJeuCoefficient : public TNetXiScoType<TypeJeuCoefficient, TypeNetJeuCoefficient> {
 public:
  TS_CLASSE(TNetJeuCoefficient, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- MASQUENOTE, MENTION, MODELETRAVAILAFAIRE, NATURE.

struct TypeNetMasqueNote {
  uint32_t Ident = 0;
  // The mark this mask applies to. It must name an existing row, as the reference is declared
  // mandatory.
  uint32_t IdentNoteDEleve = 0;
  // Sixteen bits wide, like the Note field of the two mark records further down.
  uint16_t Masque = 0;
};
TS_DECRIRE_RECORD(TypeNetMasqueNote, (Ident, IdentNoteDEleve, Masque))

class TNetMasqueNote : public TNetXiScoType<TypeMasqueNote, TypeNetMasqueNote> {
 public:
  TS_CLASSE(TNetMasqueNote, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Enumerations are held as their stored byte (range-checked on reading).
struct TypeNetMention {
  uint32_t Ident = 0;
  UString Libelle;
  // The stored counterpart of TypeOrigineCreationMention, whose values mark the distinctions
  // created in advance.
  uint8_t OrigineCreation = 0;
};
// OrigineCreation comes last here but second in the records of models and natures, so the
// descriptions are not interchangeable even where the field names agree.
TS_DECRIRE_RECORD(TypeNetMention, (Ident, Libelle, OrigineCreation))

class TNetMention : public TNetXiScoType<TypeMention, TypeNetMention> {
 public:
  TS_CLASSE(TNetMention, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// A homework model, either a teacher's own or shared by all of them. The two enumerations, origin
// and kind, are held as bytes as in the record above.
struct TypeNetModeleTravailAFaire {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  // 0 for a shared model. This is why its reference is optional, and it is also what the manager
  // of predefined models tests before it accepts a model with the right label.
  uint32_t IdentProfesseur = 0;
  UString Libelle;
  uint8_t GenreTAF = 0;
};
TS_DECRIRE_RECORD(TypeNetModeleTravailAFaire,
                  (Ident, OrigineCreation, IdentProfesseur, Libelle, GenreTAF))

class TNetModeleTravailAFaire
    : public TNetXiScoType<TypeModeleTravailAFaire, TypeNetModeleTravailAFaire> {
 public:
  TS_CLASSE(TNetModeleTravailAFaire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Declares the teacher as the single reference of this table.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// The record has no Ordre field although the model has one: the order is set in the table by
// ApresModificationTable and is not carried here.
struct TypeNetNature {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetNature, (Ident, OrigineCreation, Libelle))

// A nature created in the table gets Ordre = the table's article count.
class TNetNature : public TNetXiScoType<TypeNature, TypeNetNature> {
 public:
  TS_CLASSE(TNetNature, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Runs after the table has changed and may write the same row once more, so code that reacts to
  // natures must expect a modification right after a creation.
  void ApresModificationTable(int32_t AAction, uint32_t ANumero) override;
};

// --- NIVEAUDACQUISITION, NOTEDELEVE, NOTEEXAMEN.

struct TypeNetNiveauDAcquisition {
  // Couleur, ActifPour and Modifiable travel with the level, next to two texts: the short
  // Abreviation and the full Libelle.
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  // Signed, like the other order fields of this header. The importer of the competence framework
  // relies on that for levels and pillars, which it may park at negative orders.
  int32_t Ordre = 0;
  UString Abreviation;
  UString Libelle;
  TColor Couleur = 0;
  TypeChoixValidationCompetence ActifPour;
  bool Modifiable = false;
};
TS_DECRIRE_RECORD(TypeNetNiveauDAcquisition, (Ident, OrigineCreation, Ordre, Abreviation, Libelle,
                                              Couleur, ActifPour, Modifiable))

class TNetNiveauDAcquisition
    : public TNetXiScoType<TypeNiveauDAcquisition, TypeNetNiveauDAcquisition> {
 public:
  TS_CLASSE(TNetNiveauDAcquisition, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// One mark of one pupil in one assessment; the pair IdentEleve and IdentDevoir says whose mark it
// is and for what.
struct TypeNetNoteDEleve {
  uint32_t Ident = 0;
  uint16_t Note = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentDevoir = 0;
};
TS_DECRIRE_RECORD(TypeNetNoteDEleve, (Ident, Note, IdentEleve, IdentDevoir))

class TNetNoteDEleve : public TNetXiScoType<TypeNoteDEleve, TypeNetNoteDEleve> {
 public:
  TS_CLASSE(TNetNoteDEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Copies, and references into the pupils and the assessments, read before.
  bool ConversionLectureIsolee() const override { return true; }

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // This form is alone in this header in turning on this option and the next one. Check both
  // before giving the stored record a field that the model's article lacks.
  bool EcritureDepuisArticle() const override { return true; }
  bool EcritureSelonPlansSeuls() const override { return true; }
};

// Unlike an assessment mark, an exam mark is placed by pupil, meta-subject and grading period,
// which makes three references to resolve instead of two.
struct TypeNetNoteExamen {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentPeriodeNotation = 0;
  uint16_t Note = 0;
};
TS_DECRIRE_RECORD(TypeNetNoteExamen,
                  (Ident, IdentEleve, IdentMetaMatiere, IdentPeriodeNotation, Note))

class TNetNoteExamen : public TNetXiScoType<TypeNoteExamen, TypeNetNoteExamen> {
 public:
  TS_CLASSE(TNetNoteExamen, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Copies, and references into the pupils, the meta-subjects and the
  // grading periods.
  bool ConversionLectureIsolee() const override { return true; }

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- PALIER.

struct TypeNetPalier {
  uint32_t Ident = 0;
  UString Libelle;
  UString Code;
  int32_t Ordre = 0;
  UString EquivalenceCadreEuropeen;
  // Set on rows that came from the framework file. The importer leaves such a level untouched
  // unless it is told to force the update.
  bool DepuisXML = false;
  // The newest field of the record. It sits at the end, so the older layout below is the same list
  // cut short by one.
  UString IdLPC;
};
// Changing this list changes the layout of the record. The older layout has its own struct for
// that reason, and a further change would call for another one.
TS_DECRIRE_RECORD(TypeNetPalier,
                  (Ident, Libelle, Code, Ordre, EquivalenceCadreEuropeen, DepuisXML, IdLPC))

// Files below 21: no IdLPC (read as empty).
struct TypeNetPalierAvant21 {
  uint32_t Ident = 0;
  UString Libelle;
  UString Code;
  int32_t Ordre = 0;
  UString EquivalenceCadreEuropeen;
  bool DepuisXML = false;
};
// Describes a layout that existing files already have, so it must stay as it is even when
// TypeNetPalier gains fields.
TS_DECRIRE_RECORD(TypeNetPalierAvant21,
                  (Ident, Libelle, Code, Ordre, EquivalenceCadreEuropeen, DepuisXML))

class TNetPalier : public TNetXiScoType<TypePalier, TypeNetPalier> {
 public:
  TS_CLASSE(TNetPalier, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// Reads the older layout into the same model type as TNetPalier, so the rest of the program sees
// one kind of level whatever the age of the file.
class TNetPalierAvant21 : public TNetXiScoTypeAncien<TypePalier, TypeNetPalierAvant21> {
 public:
  TS_CLASSE(TNetPalierAvant21, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void ApresConversionDepuisNet(const TypeNetPalierAvant21&, TypePalier& m, IPtr<IErreur>&,
                                int32_t) override {
    // The old record has nothing to copy into this field, so it is emptied explicitly and cannot
    // keep a value that m held before. A later forced import fills it from the framework file.
    m.IdLPC.clear();
  }
};

// --- PERIODENOTATION.

struct TypeNetPeriodeNotation {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  UString Abreviation;
  // A nested record with its own description, so a change to TypeNetPeriodeDeNotation also changes
  // the layout of this one.
  TypeNetPeriodeDeNotation InfosPeriodeNotation;
  bool Modifiable = false;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeNetPeriodeNotation, (Ident, OrigineCreation, Libelle, Abreviation,
                                           InfosPeriodeNotation, Modifiable, DateDebut, DateFin))

class TNetPeriodeNotation : public TNetXiScoType<TypePeriodeNotation, TypeNetPeriodeNotation> {
 public:
  TS_CLASSE(TNetPeriodeNotation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- PILIERDECOMPETENCE.

struct TypeNetPilierDeCompetence {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  // The key by which the importer finds a pillar again. Changing it by hand makes the next import
  // create a new pillar beside this one.
  UString Code;
  UString Libelle;
  UString LibelleCourt;
  int32_t Ordre = 0;
  bool SousItemAutorise = false;
  // Together with the table's test for a user pillar, this decides whether an import updates the
  // pillar or leaves it with all it holds.
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypeNetPilierDeCompetence, (Ident, OrigineCreation, Code, Libelle, LibelleCourt,
                                              Ordre, SousItemAutorise, DepuisXML))

class TNetPilierDeCompetence
    : public TNetXiScoType<TypePilierDeCompetence, TypeNetPilierDeCompetence> {
 public:
  TS_CLASSE(TNetPilierDeCompetence, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- PROFESSEURHISTORIQUE, PROGRESSION.

struct TypeNetProfesseurHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t IdentCivilite = 0;
};
TS_DECRIRE_RECORD(TypeNetProfesseurHistorique, (Ident, Nom, Prenom, IdentCivilite))

class TNetProfesseurHistorique
    : public TNetXiScoType<TypeProfesseurHistorique, TypeNetProfesseurHistorique> {
 public:
  TS_CLASSE(TNetProfesseurHistorique, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

struct TypeNetProgression {
  uint32_t Ident = 0;
  UString Titre;
  uint32_t IdentNiveau = 0;
  uint32_t IdentMatiere = 0;
  UString ReferenceBO;
  // Added after the record was first in use, hence the separate layout for older files; like IdLPC
  // for levels, it was appended at the end.
  bool EstPublic = false;
};
TS_DECRIRE_RECORD(TypeNetProgression,
                  (Ident, Titre, IdentNiveau, IdentMatiere, ReferenceBO, EstPublic))

// Files below 23.0.0.0: no EstPublic (read as false).
struct TypeNetProgressionAvant23 {
  uint32_t Ident = 0;
  UString Titre;
  uint32_t IdentNiveau = 0;
  uint32_t IdentMatiere = 0;
  UString ReferenceBO;
};
// Keeps the field order of the current record up to ReferenceBO, so both versions agree on all
// they share.
TS_DECRIRE_RECORD(TypeNetProgressionAvant23, (Ident, Titre, IdentNiveau, IdentMatiere, ReferenceBO))

void ReferencesProgression(std::vector<TReferenceStockee>& ARefs);

// Shares its references with the older form through one free function, so both resolve the same
// fields and cannot drift apart.
class TNetProgression : public TNetXiScoType<TypeProgression, TypeNetProgression> {
 public:
  TS_CLASSE(TNetProgression, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesProgression(r); }
};

// Reads progressions stored before EstPublic existed. A reference added to ReferencesProgression
// must therefore name fields that this shorter record has too.
class TNetProgressionAvant23
    : public TNetXiScoTypeAncien<TypeProgression, TypeNetProgressionAvant23> {
 public:
  TS_CLASSE(TNetProgressionAvant23, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesProgression(r); }
  void ApresConversionDepuisNet(const TypeNetProgressionAvant23&, TypeProgression& m,
                                IPtr<IErreur>&, int32_t) override {
    // Sets the value explicitly rather than trusting what m contained: a progression from an older
    // file is not public until someone makes it so.
    m.EstPublic = false;
  }
};

// The name under which the default progressions' converter is registered.
inline constexpr const char16_t* KConvertisseurProgressionsParDefaut =
    u"CreationProgressionParDefautAvant21";
// The name under which the competence framework's importer converts.
inline constexpr const char16_t* KConvertisseurCompetencesXML = u"XMLCompetences";

// --- Declarations.

const TDeclarationTableStockee& DeclarationItemLivretScolaire();
// Returns the same static object on each call, so callers may keep its address, as the list of
// declarations does.
const TDeclarationTableStockee& DeclarationJeuCoefficient();
const TDeclarationTableStockee& DeclarationMasqueNote();
// This declaration, and those of homework models and natures, also carry a Createur, which
// supplies the predefined rows.
const TDeclarationTableStockee& DeclarationMention();
const TDeclarationTableStockee& DeclarationModeleTravailAFaire();
const TDeclarationTableStockee& DeclarationNature();
const TDeclarationTableStockee& DeclarationNiveauDAcquisition();
const TDeclarationTableStockee& DeclarationNoteDEleve();
const TDeclarationTableStockee& DeclarationNoteExamen();
const TDeclarationTableStockee& DeclarationPalier();
const TDeclarationTableStockee& DeclarationPeriodeNotation();
const TDeclarationTableStockee& DeclarationPilierDeCompetence();
const TDeclarationTableStockee& DeclarationProfesseurHistorique();
const TDeclarationTableStockee& DeclarationProgression();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsCompetences(TListeDeclarationsTables& AListe);

}  // namespace tessaron

// Stored forms of competence assessments and their history, report-book
// assessments, exam series, quiz runs, generic families, history of
// averages, council timetables and unavailabilities, digital textbooks and
// per-pupil diploma and report-book information.
#pragma once

#include <cstdint>
#include <vector>

#include "school/forms/grading/FormesScoBulletinsDevoirs.h"

namespace tessaron {

// The table that ABase associates with a kind of pupil, teacher or class
// of previous years; none without association.
TXiClientServeur_* TableDuGenreEleveHistorique(TBaseXi* ABase, TypeGenreEleveHistorique AGenre);
// Each family has its own enum in the signature, so a pupil kind passed to the teacher or class
// function does not compile.
TXiClientServeur_* TableDuGenreProfesseurHistorique(TBaseXi* ABase,
                                                    TypeGenreProfesseurHistorique AGenre);
TXiClientServeur_* TableDuGenreClasseHistorique(TBaseXi* ABase, TypeGenreClasseHistorique AGenre);

// A reference by kind that only some kinds may take: the kind is accepted
// (bit n = kind n) and the number translated in the table of its kind, or
// the result is 0 with the error AInexistant.
struct TReferenceParGenreAccepte {
  // Descriptor of the enum that numbers the kinds. It must be the enum whose values were used to
  // set the bits of GenresAcceptes, since the same number means another table under another enum.
  const TInfoType* TypeGenre;
  // Sixty-four bits, hence kinds 0 to 63. Kinds 1 and 3 alone would be 2 + 8 = 10.
  uint64_t GenresAcceptes;
  // Concerns the identifier or number once the kind is accepted; false does not make a refused
  // kind acceptable.
  bool Obligatoire;
  // Error text used when the kind is refused. The structure holds a bare pointer, so the text must
  // live at least as long, as a string literal does.
  const char16_t* Inexistant;
};
// Takes the kind as int64_t so that a raw stored byte can be checked before anything casts it to
// its enum. The form supplies the base, the table and the way to report the error.
uint32_t LireReferenceParGenre(TNetXi& AForme, const TReferenceParGenreAccepte& ARef,
                               int64_t AGenre, uint32_t AIdent, IPtr<IErreur>& AErreur);
// Same contract for writing: it takes the number held by the model and returns the identifier to
// store.
uint32_t EcrireReferenceParGenre(TNetXi& AForme, const TReferenceParGenreAccepte& ARef,
                                 int64_t AGenre, uint32_t ANumero, IPtr<IErreur>& AErreur);

// --- EVALUATION.

struct TypeNetEvaluation {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID{};
  // Selects the table in which IdentIndividu has a meaning; the two must be read and changed
  // together.
  uint8_t GenreIndividu = 0;
  uint32_t IdentIndividu = 0;
  // Goes with IdentMatiere through DeclarerReferences, each having one fixed table, unlike the
  // author and the resource.
  uint32_t IdentService = 0;
  UString Libelle;
  // Plays the same part for IdentRessource as GenreIndividu does for IdentIndividu, with another
  // enum.
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentMatiere = 0;
  UString Descriptif;
  TDateTime DateValidation = 0;
  bool AcquiseParDefaut = false;
  TDateTime DatePublication = 0;
  bool Prive = false;
  // The one field that the record of versions before 23 does not have.
  TDateTime DateOrigine = 0;
};
// Gives the generic conversion its view of the record; a field added to the struct must be added
// to this list as well, or it stays undescribed.
TS_DECRIRE_RECORD(TypeNetEvaluation,
                  (Ident, IdentifiantGUID, GenreIndividu, IdentIndividu, IdentService, Libelle,
                   GenreRessource, IdentRessource, IdentMatiere, Descriptif, DateValidation,
                   AcquiseParDefaut, DatePublication, Prive, DateOrigine))

struct TypeNetEvaluationAvant23_0_0 {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID{};
  // Must keep the same name as in the current record: TNetEvaluation_Base is compiled for both and
  // reaches the author and resource fields by name.
  uint8_t GenreIndividu = 0;
  uint32_t IdentIndividu = 0;
  uint32_t IdentService = 0;
  UString Libelle;
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentMatiere = 0;
  UString Descriptif;
  TDateTime DateValidation = 0;
  bool AcquiseParDefaut = false;
  TDateTime DatePublication = 0;
  bool Prive = false;
};
// The current list less DateOrigine. This layout answers to data already stored, so later changes
// belong in the current record and not here.
TS_DECRIRE_RECORD(TypeNetEvaluationAvant23_0_0,
                  (Ident, IdentifiantGUID, GenreIndividu, IdentIndividu, IdentService, Libelle,
                   GenreRessource, IdentRessource, IdentMatiere, Descriptif, DateValidation,
                   AcquiseParDefaut, DatePublication, Prive))

// The author is a member of staff or a teacher, the resource a group or a
// class.
template <class TNet>
class TNetEvaluation_Base : public TNetXiScoType<TypeEvaluation, TNet> {
 public:
  using TNetXiScoType<TypeEvaluation, TNet>::TNetXiScoType;

 protected:
  // Defined in the source file together with the explicit instantiations for the two records, so a
  // new record type has to be added there.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Completes m after the generic conversion with the author and resource numbers; AMode 0 also
  // marks the evaluation as extracted.
  void ApresConversionDepuisNet(const TNet& s, TypeEvaluation& m, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
  // Fills in the author and resource identifiers of s; neither ANumero nor AMode has any effect on
  // the result.
  void ApresConversionVersNet(const TypeEvaluation& m, TNet& s, IPtr<IErreur>& AErreur,
                              uint32_t ANumero, int32_t AMode) override;
};

// The form in current use, for reading and writing. It adds nothing to the base but its own
// record, whose DateOrigine the hooks do not touch.
class TNetEvaluation : public TNetEvaluation_Base<TypeNetEvaluation> {
 public:
  TS_CLASSE(TNetEvaluation, TNetXiSco)
  using TNetEvaluation_Base::TNetEvaluation_Base;
};

// Reads assessments in the layout used before 23. References and hooks are those of the current
// form, so a change in the base alters the reading of old data too.
class TNetEvaluationAvant23_0_0 : public TNetEvaluation_Base<TypeNetEvaluationAvant23_0_0> {
 public:
  TS_CLASSE(TNetEvaluationAvant23_0_0, TNetXiSco)
  using TNetEvaluation_Base::TNetEvaluation_Base;
  // Writing in the old layout would lose DateOrigine, so this throws EInvalidOperation before
  // converting anything. It is final, so a derived form cannot bring writing back.
  void ConvertirVersNet(const TypeEvaluation&, TypeNetEvaluationAvant23_0_0&, IPtr<IErreur>&,
                        uint32_t, int32_t) final {
    throw EInvalidOperation(u"Forme ancienne " + GetNom() + u" : écriture impossible");
  }
};

// --- EVALUATIONHISTORIQUE.

struct TypeNetEvaluationHistorique {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID{};
  // May name staff or teachers, current or historical; the historical kinds are refused in the
  // EVALUATION table but accepted here.
  uint8_t GenreIndividu = 0;
  uint32_t IdentIndividu = 0;
  UString Libelle;
  UString Descriptif;
  uint32_t IdentMatiere = 0;
  uint32_t IdentNiveau = 0;
  // Second reference to the subject table, separate from IdentMatiere and, unlike it, not passed
  // as true to RefBD.
  uint32_t IdentMatiereLVE = 0;
  TDateTime DateValidation = 0;
};
TS_DECRIRE_RECORD(TypeNetEvaluationHistorique,
                  (Ident, IdentifiantGUID, GenreIndividu, IdentIndividu, Libelle, Descriptif,
                   IdentMatiere, IdentNiveau, IdentMatiereLVE, DateValidation))

class TNetEvaluationHistorique
    : public TNetXiScoType<TypeEvaluationHistorique, TypeNetEvaluationHistorique> {
 public:
  TS_CLASSE(TNetEvaluationHistorique, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Translates the author with the four accepted kinds and, in mode 0, marks the record as
  // extracted.
  void ApresConversionDepuisNet(const TypeNetEvaluationHistorique& s, TypeEvaluationHistorique& m,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  // Translates the author back; the subject and level references go through DeclarerReferences.
  void ApresConversionVersNet(const TypeEvaluationHistorique& m, TypeNetEvaluationHistorique& s,
                              IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

// --- EVALUATIONLIVRETSCOLAIRE.

struct TypeNetEvaluationLivretScolaire {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentItemLivretScolaire = 0;
  // Kept as a plain number: it is not among the declared references, so nothing looks it up in a
  // table.
  int32_t Evaluation = 0;
};
TS_DECRIRE_RECORD(TypeNetEvaluationLivretScolaire,
                  (Ident, IdentEleve, IdentItemLivretScolaire, Evaluation))

class TNetEvaluationLivretScolaire
    : public TNetXiScoType<TypeEvaluationLivretScolaire, TypeNetEvaluationLivretScolaire> {
 public:
  TS_CLASSE(TNetEvaluationLivretScolaire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- EXAMENSCOLAIRE.

struct TypeNetExamenScolaire {
  uint32_t Ident = 0;
  // Current numbering. The older record uses another field name, OrigineCreationAvant24, which
  // keeps the two numberings from being confused.
  uint8_t OrigineCreation = 0;
  UString Abreviation;
  UString LibelleCourt;
  UString LibelleLong;
  UString LibelleOption;
};
TS_DECRIRE_RECORD(TypeNetExamenScolaire,
                  (Ident, OrigineCreation, Abreviation, LibelleCourt, LibelleLong, LibelleOption))

class TNetExamenScolaire : public TNetXiScoType<TypeExamenScolaire, TypeNetExamenScolaire> {
 public:
  // No hook and no reference: apart from its own Ident the record holds an origin and texts, so
  // the generic conversion is enough.
  TS_CLASSE(TNetExamenScolaire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// The 21 origins of the older series (national diploma series by option).
enum TypeOrigineCreationExamenScolaireAvant24 : uint8_t {
  // The values are implicit and are the bytes found in stored records, from 0 here to 20 for the
  // last origin. Inserting, removing or moving a name would shift those after it: BrevetSPA is 8
  // only because eight names come before it.
  OCES_Avant24_Utilisateur,
  OCES_Avant24_Pre_BrevetSCLV2_LATIN,
  OCES_Avant24_Pre_BrevetSCLV2_GREC,
  OCES_Avant24_Pre_BrevetSCLV2_LANGUE,
  OCES_Avant24_Pre_BrevetSCDPRO_LV2,
  OCES_Avant24_Pre_BrevetSCDPRO_LANGUE,
  OCES_Avant24_Pre_BrevetSP_LV1,
  OCES_Avant24_Pre_BrevetSP_SCP,
  OCES_Avant24_Pre_BrevetSPA,
  OCES_Avant24_Pre_BrevetST,
  OCES_Avant24_Pre_BrevetSTA,
  OCES_Avant24_Pre_BrevetSCLV2_SANSOPTION,
  OCES_Avant24_Pre_BrevetSCDPRO_SANSOPTION,
  OCES_Avant24_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
  OCES_Avant24_Pre_BrevetSCDPRO_LATIN,
  OCES_Avant24_Pre_BrevetSCDPRO_GREC,
  OCES_Avant24_Pre_BrevetSPDPRO_LV1,
  OCES_Avant24_Pre_BrevetSPDPRO_SCP,
  OCES_Avant24_Pre_BrevetSTDPRO,
  OCES_Avant24_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS,
  OCES_Avant24_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS,
  KNombreOriginesExamenScolaireAvant24
};
// The current origin of an older one (a user's for most of them).
TypeOrigineCreationExamenScolaire OrigineExamenScolaireDepuisAvant24(uint8_t AOrigine);

// Same fields as the current record; what differs is the meaning of the origin byte, which is why
// an older form exists at all.
struct TypeNetExamenScolaireAvant24_0_0 {
  uint32_t Ident = 0;
  // Kept as a raw byte so that a value of 21 or more can still be reported, then converted to a
  // current origin.
  uint8_t OrigineCreationAvant24 = 0;
  UString Abreviation;
  UString LibelleCourt;
  UString LibelleLong;
  UString LibelleOption;
};
TS_DECRIRE_RECORD(TypeNetExamenScolaireAvant24_0_0, (Ident, OrigineCreationAvant24, Abreviation,
                                                     LibelleCourt, LibelleLong, LibelleOption))

class TNetExamenScolaireAvant24_0_0
    : public TNetXiScoTypeAncien<TypeExamenScolaire, TypeNetExamenScolaireAvant24_0_0> {
 public:
  TS_CLASSE(TNetExamenScolaireAvant24_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  // Sets the origin of m from the older byte. Only reading is adapted here; no hook for writing is
  // declared.
  void ApresConversionDepuisNet(const TypeNetExamenScolaireAvant24_0_0& s, TypeExamenScolaire& m,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
};

// --- EXECUTIONQCM.

struct TypeNetExecutionQCM {
  uint32_t Ident = 0;
  // The quiz being run. It is the only one of the three references that passes true to RefBD.
  uint32_t IdentQCM = 0;
  TDateTime DateDebutPublication = 0;
  TDateTime DateFinPublication = 0;
  // Stored as a bare byte, like ModeDiffusionCorrige; no hook of this form checks its range.
  uint8_t ModeQuestionnaire = 0;
  // The assignment and the textbook element are separate references, each translated in its own
  // table.
  uint32_t IdentDevoir = 0;
  uint32_t IdentRelationCDTElement = 0;
  bool AutoriserLaNavigation = false;
  uint8_t ModeDiffusionCorrige = 0;
  TypeDuree DureeMaxQCM;
  bool MelangerLesQuestions = false;
  bool MelangerLesReponses = false;
  bool RessentiRepondant = false;
  int32_t NombreQuestionsSoumises = 0;
  bool PublierCorrige = false;
};
TS_DECRIRE_RECORD(TypeNetExecutionQCM,
                  (Ident, IdentQCM, DateDebutPublication, DateFinPublication, ModeQuestionnaire,
                   IdentDevoir, IdentRelationCDTElement, AutoriserLaNavigation,
                   ModeDiffusionCorrige, DureeMaxQCM, MelangerLesQuestions, MelangerLesReponses,
                   RessentiRepondant, NombreQuestionsSoumises, PublierCorrige))

class TNetExecutionQCM : public TNetXiScoType<TypeExecutionQCM, TypeNetExecutionQCM> {
 public:
  TS_CLASSE(TNetExecutionQCM, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Covers the three identifiers other than Ident; the remaining fields are dates, modes and
  // options with no table behind them.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- FAMILLEGENERIQUE.

struct TypeNetFamilleGenerique {
  uint32_t Ident = 0;
  // Unlike the kinds of the history record, this one does not select a table: the teacher is
  // looked up in one fixed table.
  uint8_t Genre = 0;
  UString Libelle;
  uint32_t IdentProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeNetFamilleGenerique, (Ident, Genre, Libelle, IdentProfesseur))

class TNetFamilleGenerique : public TNetXiScoType<TypeFamilleGenerique, TypeNetFamilleGenerique> {
 public:
  TS_CLASSE(TNetFamilleGenerique, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- HISTORIQUE.

struct TypeNetHistorique {
  uint32_t Ident = 0;
  // Not declared as a reference, so a reader of the model must not take it for a translated
  // number.
  uint32_t IdentHistoriquePere = 0;
  bool EstPere = false;
  uint32_t Annee = 0;
  uint32_t IdentEleve = 0;
  // Decides the table for IdentEleve. Changing one without the other would point to a different
  // pupil.
  uint8_t GenreEleveHistorique = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentMetaMatiere = 0;
  // Decides the table for IdentProfesseur, with an enum distinct from those of the pupil and the
  // class.
  uint8_t GenreProfesseurHistorique = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentEtablissement = 0;
  // Decides the table for IdentClasse.
  uint8_t GenreClasseHistorique = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentNiveau = 0;
  uint32_t Occurrence = 0;
  // An unsigned 16-bit value, like MoyenneClasse; this form applies no scaling to either.
  uint16_t MoyenneEleve = 0;
  uint16_t MoyenneClasse = 0;
};
TS_DECRIRE_RECORD(TypeNetHistorique,
                  (Ident, IdentHistoriquePere, EstPere, Annee, IdentEleve, GenreEleveHistorique,
                   IdentMatiere, IdentMetaMatiere, GenreProfesseurHistorique, IdentProfesseur,
                   IdentEtablissement, GenreClasseHistorique, IdentClasse, IdentNiveau, Occurrence,
                   MoyenneEleve, MoyenneClasse))

// The pupil, teacher and class are in the tables of their kinds; the parent
// record is kept as its stored number.
class TNetHistorique : public TNetXiScoType<TypeHistorique, TypeNetHistorique> {
 public:
  TS_CLASSE(TNetHistorique, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Mixes two sorts of reference: fixed tables for subject, grouped subject, school and level,
  // tables chosen by kind for pupil, teacher and class.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- HORAIRESESSION, IMANUEL, INDISPONIBILITECONSEIL.

struct TypeNetHoraireSession {
  uint32_t Ident = 0;
  uint32_t IdentSession = 0;
  // Place and position are plain numbers here, not identifiers to translate.
  uint32_t PlaceDansJour = 0;
  uint8_t PositionPlage = 0;
  TDateTime Horaire = 0;
  // Two flags in one field; braces set both to false at the start.
  std::array<bool, 2> AffichageHeure{};
};
TS_DECRIRE_RECORD(TypeNetHoraireSession,
                  (Ident, IdentSession, PlaceDansJour, PositionPlage, Horaire, AffichageHeure))

class TNetHoraireSession : public TNetXiScoType<TypeHoraireSession, TypeNetHoraireSession> {
 public:
  TS_CLASSE(TNetHoraireSession, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// One record per digital textbook and teacher reference; the book itself is described by its own
// texts and not by another table.
struct TypeNetIManuel {
  uint32_t Ident = 0;
  UString Titre;
  UString EAN;
  UString UrlCouverture;
  bool ExistePourEleves = false;
  // The only field of this record that goes through a table, and it passes true to RefBD.
  uint32_t IdentProfesseur = 0;
  TDateTime DateDernierEnvoi = 0;
  int32_t Statut = 0;
};
TS_DECRIRE_RECORD(TypeNetIManuel, (Ident, Titre, EAN, UrlCouverture, ExistePourEleves,
                                   IdentProfesseur, DateDernierEnvoi, Statut))

class TNetIManuel : public TNetXiScoType<TypeIManuel, TypeNetIManuel> {
 public:
  TS_CLASSE(TNetIManuel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// A period during which a council is unavailable, bounded by two places.
struct TypeNetIndisponibiliteConseil {
  uint32_t Ident = 0;
  uint32_t IdentConseil = 0;
  // Goes through unchanged with PlaceFin; this form has no hook that compares the two.
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
};
TS_DECRIRE_RECORD(TypeNetIndisponibiliteConseil, (Ident, IdentConseil, PlaceDebut, PlaceFin))

class TNetIndisponibiliteConseil
    : public TNetXiScoType<TypeIndisponibiliteConseil, TypeNetIndisponibiliteConseil> {
 public:
  TS_CLASSE(TNetIndisponibiliteConseil, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- INDISPONIBILITEPARTICIPANTCONSEIL.

struct TypeNetIndisponibiliteParticipantConseil {
  uint32_t Ident = 0;
  uint32_t IdentSession = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  // Kept as a byte and under a name other than the model's GenreParticipant, so the hook can
  // examine it before it becomes an enum value.
  uint8_t GenreParticipantStocke = 0;
  // Meaningful only with GenreParticipantStocke, which gives the table: teacher, pupil, guardian
  // or staff.
  uint32_t IdentParticipant = 0;
};
TS_DECRIRE_RECORD(TypeNetIndisponibiliteParticipantConseil,
                  (Ident, IdentSession, PlaceDebut, PlaceFin, GenreParticipantStocke,
                   IdentParticipant))

// A kind beyond the staff gives no participant.
class TNetIndisponibiliteParticipantConseil
    : public TNetXiScoType<TypeIndisponibiliteParticipantConseil,
                           TypeNetIndisponibiliteParticipantConseil> {
 public:
  TS_CLASSE(TNetIndisponibiliteParticipantConseil, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Does the whole work for the participant: copies the kind when it is in range, then translates
  // the identifier or reports the error.
  void ApresConversionDepuisNet(const TypeNetIndisponibiliteParticipantConseil& s,
                                TypeIndisponibiliteParticipantConseil& m, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
  // Writes the kind byte and the identifier together, so the stored pair stays consistent.
  void ApresConversionVersNet(const TypeIndisponibiliteParticipantConseil& m,
                              TypeNetIndisponibiliteParticipantConseil& s, IPtr<IErreur>& AErreur,
                              uint32_t ANumero, int32_t AMode) override;
};

// --- INFOSBREVETELEVE, INFOSLIVRETSCOLAIREELEVE.

struct TypeNetInfosBrevetEleve {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentPalier = 0;
  uint32_t IdentRelationElevePilier = 0;
  // An unsigned number like the identifiers around it, but not declared as a reference and so not
  // translated.
  uint32_t EvaluationA2LangueRegionale = 0;
  uint32_t IdentAvisChefDEtablissement = 0;
  uint32_t IdentNiveauDAcquisitionSocle = 0;
  TDateTime DateAttestationSocle = 0;
};
TS_DECRIRE_RECORD(TypeNetInfosBrevetEleve,
                  (Ident, IdentEleve, IdentPalier, IdentRelationElevePilier,
                   EvaluationA2LangueRegionale, IdentAvisChefDEtablissement,
                   IdentNiveauDAcquisitionSocle, DateAttestationSocle))

class TNetInfosBrevetEleve : public TNetXiScoType<TypeInfosBrevetEleve, TypeNetInfosBrevetEleve> {
 public:
  TS_CLASSE(TNetInfosBrevetEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Five references, of which the pupil and the level pass true to RefBD.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Links a pupil and a level to an opinion and a free comment.
struct TypeNetInfosLivretScolaireEleve {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentNiveau = 0;
  // Note the small e after "D": DeclarerReferences repeats this exact spelling as a string, which
  // the compiler cannot check against the field.
  uint32_t IdentAvisChefDetablissement = 0;
  UString Commentaire;
};
TS_DECRIRE_RECORD(TypeNetInfosLivretScolaireEleve,
                  (Ident, IdentEleve, IdentNiveau, IdentAvisChefDetablissement, Commentaire))

class TNetInfosLivretScolaireEleve
    : public TNetXiScoType<TypeInfosLivretScolaireEleve, TypeNetInfosLivretScolaireEleve> {
 public:
  TS_CLASSE(TNetInfosLivretScolaireEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- The declarations.
const TDeclarationTableStockee& DeclarationEvaluation();
const TDeclarationTableStockee& DeclarationEvaluationHistorique();
const TDeclarationTableStockee& DeclarationEvaluationLivretScolaire();
// Besides the table and its current form, this one carries an older form for the origins before 24
// and the creator of the predefined series.
const TDeclarationTableStockee& DeclarationExamenScolaire();
const TDeclarationTableStockee& DeclarationExecutionQCM();
const TDeclarationTableStockee& DeclarationFamilleGenerique();
const TDeclarationTableStockee& DeclarationHistorique();
const TDeclarationTableStockee& DeclarationHoraireSession();
const TDeclarationTableStockee& DeclarationIManuel();
const TDeclarationTableStockee& DeclarationIndisponibiliteConseil();
const TDeclarationTableStockee& DeclarationIndisponibiliteParticipantConseil();
const TDeclarationTableStockee& DeclarationInfosBrevetEleve();
const TDeclarationTableStockee& DeclarationInfosLivretScolaireEleve();

}  // namespace tessaron

// The orientation tables: orientations, specialities and options, their
// links to levels and schools, opinions and comments, the orientation grid's
// templates, and the pupils' orientation wishes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TableScoRelation.h"
#include "school/model/core/TablesScoCommun.h"

namespace tessaron {

// One entry of the opinions' list. Ident defaults to 0, the number the look-ups in these tables
// give for "none", so a record that has not been stored cannot be mistaken for one that has.
struct TypeAvisOrientation {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeAvisOrientation, (Ident, Libelle))
// Index: Libelle, unique.
class TXiAvisOrientation : public TXiSco<TypeAvisOrientation> {
 public:
  TS_CLASSE(TXiAvisOrientation, TXiSco<TypeAvisOrientation>)
  TXiAvisOrientation() { CreerIndex(true, {u"Libelle"}); }

 protected:
  // Destructors are protected throughout these tables: outside code can neither declare one as a
  // local variable nor delete it through this type.
  ~TXiAvisOrientation() override = default;
};

// Same shape as TypeAvisOrientation, but a separate type with its own table, so the same label may
// exist once among the opinions and once among the comments.
struct TypeCommentaireOrientation {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeCommentaireOrientation, (Ident, Libelle))
// Index: Libelle, unique.
class TXiCommentaireOrientation : public TXiSco<TypeCommentaireOrientation> {
 public:
  TS_CLASSE(TXiCommentaireOrientation, TXiSco<TypeCommentaireOrientation>)
  TXiCommentaireOrientation() { CreerIndex(true, {u"Libelle"}); }

 protected:
  ~TXiCommentaireOrientation() override = default;
};

// Where a grid template comes from. The value 0 marks a user's model and 1 to 5 the predefined
// ones; DeclarerIndexOrigine tests that range by its two ends, so a new predefined origin must lie
// between OCMO_Pre_Standard and OCMO_Pre_FillesGarcons, or the test must change with it.
enum TypeOrigineCreationModeleOrientation : uint8_t {
  OCMO_Utilisateur,
  OCMO_Pre_Standard,
  OCMO_Pre_CSP,
  OCMO_Pre_Secteur,
  OCMO_Pre_EtablissementOrigine,
  OCMO_Pre_FillesGarcons
};
TS_DECRIRE_ENUM(TypeOrigineCreationModeleOrientation, OCMO_Utilisateur, OCMO_Pre_Standard,
                OCMO_Pre_CSP, OCMO_Pre_Secteur, OCMO_Pre_EtablissementOrigine,
                OCMO_Pre_FillesGarcons)
// The columns of the orientation statistics of a class, and the ten screen
// settings of their widths.
enum TypeColonneStatOrientationClasse : uint8_t {
  // The values are positions: column k uses row k of KLargeurs. Inserting or moving a column here
  // means moving the matching row there as well, and an insertion before the last name breaks the
  // static_assert until the 18 is updated.
  ColStatOrientationClasseNiveau,
  ColStatOrientationClasseClasse,
  ColStatOrientationClasseNature,
  ColStatOrientationClasseOrientation,
  ColStatOrientationClasseSpecialite,
  ColStatOrientationClasseEleve,
  ColStatOrientationClasseSexe,
  ColStatOrientationClasseEtablissementOrigine,
  ColStatOrientationClasseZone,
  ColStatOrientationClasseSecteurDActivite,
  ColStatOrientationClasseCSP,
  ColStatOrientationClasseOptions,
  ColStatOrientationClasseCycle,
  ColStatOrientationClasseEtablissement,
  ColStatOrientationClasseOrigine,
  ColStatOrientationClasseReponseCE,
  ColStatOrientationClasseCommentaireCE,
  ColStatOrientationClasseReponseParent
};
TS_DECRIRE_ENUM(TypeColonneStatOrientationClasse, ColStatOrientationClasseNiveau,
                ColStatOrientationClasseClasse, ColStatOrientationClasseNature,
                ColStatOrientationClasseOrientation, ColStatOrientationClasseSpecialite,
                ColStatOrientationClasseEleve, ColStatOrientationClasseSexe,
                ColStatOrientationClasseEtablissementOrigine, ColStatOrientationClasseZone,
                ColStatOrientationClasseSecteurDActivite, ColStatOrientationClasseCSP,
                ColStatOrientationClasseOptions, ColStatOrientationClasseCycle,
                ColStatOrientationClasseEtablissement, ColStatOrientationClasseOrigine,
                ColStatOrientationClasseReponseCE, ColStatOrientationClasseCommentaireCE,
                ColStatOrientationClasseReponseParent)
enum TypeGenreTailleColonne : uint8_t {
  // These ten values match the ten places of TypeLargeursColonneOrientation. The default widths
  // distinguish only the first three; from TailleCol1152X864 on, including the TailleColAutre,
  // TailleColExp and TailleColImp settings, they are the same.
  TailleCol640X480,
  TailleCol800X600,
  TailleCol1024X768,
  TailleCol1152X864,
  TailleCol1280X1024,
  TailleCol1600X1200,
  TailleColAutre1,
  TailleColAutre2,
  TailleColExp,
  TailleColImp
};
TS_DECRIRE_ENUM(TypeGenreTailleColonne, TailleCol640X480, TailleCol800X600, TailleCol1024X768,
                TailleCol1152X864, TailleCol1280X1024, TailleCol1600X1200, TailleColAutre1,
                TailleColAutre2, TailleColExp, TailleColImp)
static_assert(ColStatOrientationClasseReponseParent + 1 == 18 && TailleColImp + 1 == 10);

// The columns of the orientation grid: per column its display rank, whether
// it is shown, and ten widths.
inline constexpr int KNombreColonnesOrientation = 18;
using TypeTableauRangColonnesOrientation = std::array<uint32_t, KNombreColonnesOrientation>;
using TypeTableauVisibliteColonnesOrientation = std::array<bool, KNombreColonnesOrientation>;
using TypeLargeursColonneOrientation = std::array<int32_t, 10>;
using TypeTableauLargeurColonnesOrientation =
    std::array<TypeLargeursColonneOrientation, KNombreColonnesOrientation>;
// The default widths of column AColonne (0..17): three widths, then one
// width seven times.
inline TypeLargeursColonneOrientation LargeursParDefautColonneOrientation(int AColonne) {
  // The fourth member stands for the last seven widths, which keeps each row of the table to four
  // numbers instead of ten.
  struct TLargeurs {
    int32_t a, b, c, d;
  };
  // One row per column, in the order of TypeColonneStatOrientationClasse. If
  // KNombreColonnesOrientation grew without a row being added, the language would fill the missing
  // row with zeros and the new column would default to a width of 0. Widths need not grow with the
  // screen: the row {85, 85, 85, 50} of column 12 gets narrower.
  static constexpr TLargeurs KLargeurs[KNombreColonnesOrientation] = {
      {50, 60, 80, 120}, {60, 60, 80, 112}, {80, 80, 80, 82},  {60, 60, 80, 112}, {60, 60, 80, 112},
      {50, 60, 80, 120}, {30, 30, 30, 40},  {50, 60, 80, 120}, {50, 60, 80, 120}, {50, 60, 80, 120},
      {50, 60, 80, 120}, {80, 80, 80, 100}, {85, 85, 85, 50},  {50, 60, 80, 120}, {40, 40, 50, 60},
      {40, 40, 50, 60},  {50, 60, 80, 120}, {40, 40, 50, 60}};
  // A column number out of range takes the nearest row rather than reading outside the table: -1
  // gives the widths of column 0, and 18 those of column 17.
  const TLargeurs& l = KLargeurs[std::clamp(AColonne, 0, KNombreColonnesOrientation - 1)];
  // Expands the four stored numbers to ten. Column 2, stored as {80, 80, 80, 82}, becomes 80 three
  // times and then 82 seven times; column 6 becomes 30 three times and then 40 seven times.
  return {l.a, l.b, l.c, l.d, l.d, l.d, l.d, l.d, l.d, l.d};
}
// Builds the full 18 by 10 table by asking for each column in turn. It returns a new array by
// value, so a caller may change its copy without touching the defaults of other models.
inline TypeTableauLargeurColonnesOrientation LargeursParDefautColonnesOrientation() {
  TypeTableauLargeurColonnesOrientation r{};
  for (int i = 0; i < KNombreColonnesOrientation; ++i)
    r[static_cast<size_t>(i)] = LargeursParDefautColonneOrientation(i);
  return r;
}
// A template of the orientation grid. The three arrays are parallel: the same index, a column's
// value in TypeColonneStatOrientationClasse, gives its rank, its visibility and its widths. The
// member initialisers give a complete usable layout, so any record that is merely declared already
// holds all 18 columns.
struct TypeModeleOrientation {
  uint32_t Ident = 0;
  // Decides whether the model can be changed: PeutModifier and PeutSupprimer refuse every value
  // but OCMO_Utilisateur.
  TypeOrigineCreationModeleOrientation OrigineCreation = OCMO_Utilisateur;
  UString Libelle;
  // Column k has rank k + 1 and is shown.
  TypeTableauRangColonnesOrientation TabRangCol = [] {
    // The lambda is called at once, because an array that counts upwards cannot be written as a
    // simple fill. Ranks start at 1 whereas columns start at 0: column 0 gets rank 1 and column 17
    // gets rank 18.
    TypeTableauRangColonnesOrientation r{};
    for (int i = 0; i < KNombreColonnesOrientation; ++i)
      r[static_cast<size_t>(i)] = static_cast<uint32_t>(i + 1);
    return r;
  }();
  TypeTableauVisibliteColonnesOrientation TabVisibleCol = [] {
    // The braces alone would leave each flag false, hiding the whole grid; the fill is what makes
    // the columns visible by default.
    TypeTableauVisibliteColonnesOrientation r{};
    r.fill(true);
    return r;
  }();
  TypeTableauLargeurColonnesOrientation TabLargeurCol = LargeursParDefautColonnesOrientation();
};
TS_DECRIRE_RECORD(TypeModeleOrientation,
                  (Ident, OrigineCreation, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol))
// Indexes: Libelle unique, OrigineCreation holding each predefined model
// once (DeclarerIndexOrigine), a user's model left out. Only an existing
// user's model is modified or deleted.
class TXiModeleOrientation : public TXiSco<TypeModeleOrientation> {
 public:
  TS_CLASSE(TXiModeleOrientation, TXiSco<TypeModeleOrientation>)
  TXiModeleOrientation();
  // The 18 columns in order, shown, with their default widths.
  void ValeursParDefaut(TypeModeleOrientation& AEnregistrement) override;
  // Both checks add the origin rule to the base class's own, and neither replaces it: the base can
  // still refuse a user's model.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;
  // Chooses, record by record, how the origin index treats the model. The constructor passes it as
  // a member pointer, and since it is virtual, a call through that pointer reaches an override in
  // a derived class.
  virtual TypeModeIndexation DeclarerIndexOrigine(
      const TypeModeleOrientation& AEnregistrement) const;

 protected:
  ~TXiModeleOrientation() override = default;
  // Filled by the constructor: 0 is the unique label index, 1 the origin index whose mode depends
  // on the record.
  TIndexComparaison_* FIndex[2];

 private:
  // False for a number that has no record as well as for a predefined model, so both are refused
  // in the same way.
  bool EstDUtilisateur(uint32_t ANumero) const;
};

// A choice of up to three option labels held as one record. The position matters: ("Latin",
// "Grec", "Art") and ("Grec", "Latin", "Art") are different keys of the unique index, and
// TrouverParLibelles finds only the one given in the stored order.
struct TypeOption {
  uint32_t Ident = 0;
  UString Option1;
  UString Option2;
  UString Option3;
};
TS_DECRIRE_RECORD(TypeOption, (Ident, Option1, Option2, Option3))
// Indexes: (Option1, Option2, Option3) unique, (Option2, Option1, Option3),
// (Option3, Option1, Option2).
class TXiOption : public TXiSco<TypeOption> {
 public:
  TS_CLASSE(TXiOption, TXiSco<TypeOption>)
  TXiOption();
  // The three labels must match; 0 when none.
  uint32_t TrouverParLibelles(const UString& AOption1, const UString& AOption2,
                              const UString& AOption3);

 protected:
  ~TXiOption() override = default;
  TIndexComparaison_* FIndex[3];
};
// CycleIndetermine is 0 and the default, so an orientation whose cycle was not entered is
// distinguishable from a short or a long one.
enum TypeCycle : uint8_t { CycleIndetermine, CycleCourt, CycleLong };
TS_DECRIRE_ENUM(TypeCycle, CycleIndetermine, CycleCourt, CycleLong)
struct TypeOrientation {
  uint32_t Ident = 0;
  UString Libelle;
  TypeCycle Cycle = CycleIndetermine;
};
TS_DECRIRE_RECORD(TypeOrientation, (Ident, Libelle, Cycle))
// Index: Libelle, unique.
class TXiOrientation : public TXiSco<TypeOrientation> {
 public:
  TS_CLASSE(TXiOrientation, TXiSco<TypeOrientation>)
  TXiOrientation();
  // Gives the record number of the orientation with this label, or 0 when there is none; the label
  // index is unique, so there is at most one answer.
  uint32_t TrouverParLibelle(const UString& ALibelle);

 protected:
  ~TXiOrientation() override = default;
  TIndexComparaison_* FIndexLibelle;
};

struct TypeRelationOrientationNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroOrientation = 0;
  // Not part of the pair's unique key. If level 3 and orientation 7 are linked with nature 1, a
  // second record for 3 and 7 with nature 2 is a duplicate; the nature of the existing link has to
  // be changed instead.
  uint32_t NumeroNature = 0;
};
TS_DECRIRE_RECORD(TypeRelationOrientationNiveau,
                  (Ident, NumeroNiveau, NumeroOrientation, NumeroNature))
// An orientation open after a level: (NumeroNiveau, NumeroOrientation)
// unique whatever the nature, (NumeroOrientation, NumeroNiveau), NumeroNature.
// The level and the orientation are required, the nature optional.
class TXiRelationOrientationNiveau
    : public TXiScoRelation<TypeRelationOrientationNiveau,
                            &TypeRelationOrientationNiveau::NumeroNiveau,
                            &TypeRelationOrientationNiveau::NumeroOrientation> {
 public:
  TS_CLASSE(TXiRelationOrientationNiveau, TXiSco<TypeRelationOrientationNiveau>)
  explicit TXiRelationOrientationNiveau(TXiClientServeur_* ANatures = nullptr,
                                        TXiClientServeur_* ANiveaux = nullptr,
                                        TXiClientServeur_* AOrientations = nullptr);
  // Adds the optional nature to the references of the two required ends, which TXiScoRelation
  // declares itself.
  void DeclarerReferencements() override;
  // The level is the first field named in the template arguments of the base class and the
  // orientation the second; ListerParPremier and ListerParSecond depend on that order, so swapping
  // the arguments would swap the meaning of the two lists.
  std::vector<uint32_t> ListerParNiveau(uint32_t ANiveau) { return ListerParPremier(ANiveau); }
  std::vector<uint32_t> ListerParOrientation(uint32_t AOrientation) {
    return ListerParSecond(AOrientation);
  }
  std::vector<uint32_t> ListerParNature(uint32_t ANature);

 protected:
  ~TXiRelationOrientationNiveau() override = default;
  TIndexComparaison_* FIndexNature;

 private:
  // Kept here because the base class is given only the tables of its two ends. May be null, in
  // which case no reference to the natures is declared. This class does not delete it.
  TXiClientServeur_* FNatures;
};

// A speciality of an orientation.
struct TypeSpecialite {
  uint32_t Ident = 0;
  UString Libelle;
  // Part of the unique key with Libelle: the same label may occur under two orientations but only
  // once under each. This is why the look-up by label also needs the orientation.
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroSecteurDActivite = 0;
  UString CodeSpecialite;
};
// The indexes and references of the table name these fields as text, so renaming one here also
// requires changing the strings given to CreerIndex and DeclarerReference.
TS_DECRIRE_RECORD(TypeSpecialite,
                  (Ident, Libelle, NumeroOrientation, NumeroSecteurDActivite, CodeSpecialite))
// Indexes: (NumeroOrientation, Libelle) unique, NumeroSecteurDActivite.
// The orientation is required, the sector optional.
class TXiSpecialite : public TXiSco<TypeSpecialite> {
 public:
  TS_CLASSE(TXiSpecialite, TXiSco<TypeSpecialite>)
  explicit TXiSpecialite(TXiClientServeur_* AOrientations = nullptr,
                         TXiClientServeur_* ASecteurs = nullptr);
  void DeclarerReferencements() override;
  // Gives the single speciality with this label under this orientation, or 0 when there is none.
  uint32_t TrouverParOrientationEtLibelle(uint32_t AOrientation, const UString& ALibelle);
  // By label.
  std::vector<uint32_t> ListerParOrientation(uint32_t AOrientation);
  std::vector<uint32_t> ListerParSecteurDActivite(uint32_t ASecteur);

 protected:
  ~TXiSpecialite() override = default;
  // Serves two uses: the exact look-up on both fields, and the list of an orientation's
  // specialities on the first field alone. The orientation must therefore stay the leading field.
  TIndexComparaison_* FIndexOrientation;
  TIndexComparaison_* FIndexSecteur;

 private:
  // Either table may be null, as the constructor's default arguments allow; it is then left out of
  // the references. Neither is deleted here.
  TXiClientServeur_* FOrientations;
  TXiClientServeur_* FSecteurs;
};
struct TypeRelationSpecialiteOption {
  uint32_t Ident = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroOption = 0;
};
TS_DECRIRE_RECORD(TypeRelationSpecialiteOption, (Ident, NumeroSpecialite, NumeroOption))
// An option choice offered in a speciality; both required.
class TXiRelationSpecialiteOption
    : public TXiScoRelation<TypeRelationSpecialiteOption,
                            &TypeRelationSpecialiteOption::NumeroSpecialite,
                            &TypeRelationSpecialiteOption::NumeroOption> {
 public:
  TS_CLASSE(TXiRelationSpecialiteOption, TXiSco<TypeRelationSpecialiteOption>)
  explicit TXiRelationSpecialiteOption(TXiClientServeur_* AOptions = nullptr,
                                       TXiClientServeur_* ASpecialites = nullptr)
      : TXiScoRelation(u"NumeroSpecialite", u"NumeroOption", ASpecialites, AOptions) {}

  // The speciality is the first end of the pair. The constructor takes the options before the
  // specialities but passes them to the base in the order of the fields; as both have the same
  // pointer type, the compiler would not notice an exchange.
  std::vector<uint32_t> ListerParSpecialite(uint32_t ASpecialite) {
    return ListerParPremier(ASpecialite);
  }
  std::vector<uint32_t> ListerParOption(uint32_t AOption) { return ListerParSecond(AOption); }

 protected:
  ~TXiRelationSpecialiteOption() override = default;
};

// The stage a wish or decision belongs to. It is the middle field of a pupil's unique key, so each
// stage has its own numbering of Ordre: a pupil can have a rank 1 under CO_DemandeFamilleT2 and
// another rank 1 under CO_DecisionConseil.
enum TypeGenreOrientation : uint8_t {
  CO_Aucune,
  CO_DemandeFamilleT2,
  CO_DemandeFamilleT3,
  CO_AvisConseil,
  CO_DecisionConseil,
  CO_DecisionDefinitive,
  CO_OrientationEffective
};
TS_DECRIRE_ENUM(TypeGenreOrientation, CO_Aucune, CO_DemandeFamilleT2, CO_DemandeFamilleT3,
                CO_AvisConseil, CO_DecisionConseil, CO_DecisionDefinitive, CO_OrientationEffective)
// The council's opinion on an orientation wish (TypeAvisOrientation is the
// record of the opinions' table).
enum TypeAvisConseilOrientation : uint8_t {
  AVO_Aucun,
  AVO_Favorable,
  AVO_Reserve,
  AVO_Defavorable,
  // The strongest opinion has the highest value, 4, but AVO_Favorable is 1 and AVO_Defavorable 3:
  // the numbers are not a scale, and opinions must not be compared with less-than or greater-than.
  AVO_TresFavorable
};
TS_DECRIRE_ENUM(TypeAvisConseilOrientation, AVO_Aucun, AVO_Favorable, AVO_Reserve, AVO_Defavorable,
                AVO_TresFavorable)
enum TypeOrigineSaisieOrientation : uint8_t { OSO_Aucune, OSO_Internet, OSO_Malvero, OSO_Tulvanex };
TS_DECRIRE_ENUM(TypeOrigineSaisieOrientation, OSO_Aucune, OSO_Internet, OSO_Malvero, OSO_Tulvanex)
enum TypeReponseParent : uint8_t { TRP_Aucune, TRP_Acceptation, TRP_Refus };
TS_DECRIRE_ENUM(TypeReponseParent, TRP_Aucune, TRP_Acceptation, TRP_Refus)
struct TypeOrientationEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TypeGenreOrientation GenreOrientation = CO_Aucune;
  // Distinguishes several entries of the same pupil and kind. Two entries with the same pupil,
  // kind and rank break the unique index, so exchanging two ranks needs an intermediate value that
  // is not in use.
  uint32_t Ordre = 0;
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroEtablissement = 0;
  uint32_t NumeroOption = 0;
  UString Commentaire;
  uint32_t NumeroZone = 0;
  TypeAvisConseilOrientation AvisConseil = AVO_Aucun;
  TypeOrigineSaisieOrientation OrigineSaisie = OSO_Aucune;
  UString AvisDetaille;
  TypeReponseParent AcceptationDesParents = TRP_Aucune;
};
TS_DECRIRE_RECORD(TypeOrientationEleve,
                  (Ident, NumeroEleve, GenreOrientation, Ordre, NumeroOrientation, NumeroSpecialite,
                   NumeroEtablissement, NumeroOption, Commentaire, NumeroZone, AvisConseil,
                   OrigineSaisie, AvisDetaille, AcceptationDesParents))
// Indexes: (NumeroEleve, GenreOrientation, Ordre) unique, then one each on
// NumeroEtablissement, NumeroOption, NumeroOrientation, NumeroSpecialite and
// NumeroZone. The pupil is required; the establishment, option,
// orientation, speciality and zone optional.
class TXiOrientationEleve : public TXiSco<TypeOrientationEleve> {
 public:
  TS_CLASSE(TXiOrientationEleve, TXiSco<TypeOrientationEleve>)
  // The pupil, establishment, option, orientation, speciality and zone
  // tables.
  explicit TXiOrientationEleve(TXiClientServeur_* AEleves = nullptr,
                               TXiClientServeur_* AEtablissements = nullptr,
                               TXiClientServeur_* AOptions = nullptr,
                               TXiClientServeur_* AOrientations = nullptr,
                               TXiClientServeur_* ASpecialites = nullptr,
                               TXiClientServeur_* AZones = nullptr);
  void DeclarerReferencements() override;
  // All three values are needed to name one entry, for example pupil 12, CO_AvisConseil, rank 1.
  // Gives 0 when that entry does not exist.
  uint32_t TrouverOrientation(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre);
  // By kind, then rank.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  // The number passed to ListerPar is the position in FIndex, and the member pointer must be the
  // field that index is built on. The four lists below follow the same rule.
  std::vector<uint32_t> ListerParEtablissement(uint32_t ANumero) {
    return ListerPar(1, &TypeOrientationEleve::NumeroEtablissement, ANumero);
  }
  std::vector<uint32_t> ListerParOption(uint32_t ANumero) {
    return ListerPar(2, &TypeOrientationEleve::NumeroOption, ANumero);
  }
  std::vector<uint32_t> ListerParOrientation(uint32_t ANumero) {
    return ListerPar(3, &TypeOrientationEleve::NumeroOrientation, ANumero);
  }
  std::vector<uint32_t> ListerParSpecialite(uint32_t ANumero) {
    return ListerPar(4, &TypeOrientationEleve::NumeroSpecialite, ANumero);
  }
  std::vector<uint32_t> ListerParZone(uint32_t ANumero) {
    return ListerPar(5, &TypeOrientationEleve::NumeroZone, ANumero);
  }

 protected:
  ~TXiOrientationEleve() override = default;
  // Position 0 is the unique index by pupil, kind and rank; 1 to 5 are the optional links, in the
  // order establishment, option, orientation, speciality, zone.
  TIndexComparaison_* FIndex[6];

 private:
  TXiClientServeur_* FEleves;
  // The optional tables in the same order as FIndex, but shifted by one because the pupil is held
  // apart: table i goes with index i + 1. Any of them may be null.
  std::array<TXiClientServeur_*, 5> FFacultatives;
  std::vector<uint32_t> ListerPar(size_t AIndex, uint32_t TypeOrientationEleve::*AChamp,
                                  uint32_t ANumero);
};

struct TypeRelationOptionEtablissement {
  uint32_t Ident = 0;
  // Points to a record of the speciality-option relation, not to an option. The offer is thus tied
  // to the option within one speciality: the same option in another speciality has a different
  // relation number and needs its own record here.
  uint32_t NumeroRelationSpecialiteOption = 0;
  uint32_t NumeroEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeRelationOptionEtablissement,
                  (Ident, NumeroRelationSpecialiteOption, NumeroEtablissement))
// An establishment offers a speciality's option choice; both required.
class TXiRelationOptionEtablissement
    : public TXiScoRelation<TypeRelationOptionEtablissement,
                            &TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption,
                            &TypeRelationOptionEtablissement::NumeroEtablissement> {
 public:
  TS_CLASSE(TXiRelationOptionEtablissement, TXiSco<TypeRelationOptionEtablissement>)
  explicit TXiRelationOptionEtablissement(TXiClientServeur_* AEtablissements = nullptr,
                                          TXiClientServeur_* ARelationsSpecialiteOption = nullptr)
      : TXiScoRelation(u"NumeroRelationSpecialiteOption", u"NumeroEtablissement",
                       ARelationsSpecialiteOption, AEtablissements) {}
  // The speciality-option relation is the first end of the pair and the establishment the second,
  // although the constructor receives the establishments first and reorders them for the base.
  std::vector<uint32_t> ListerParRelationSpecialiteOption(uint32_t ANumero) {
    return ListerParPremier(ANumero);
  }
  std::vector<uint32_t> ListerParEtablissement(uint32_t ANumero) {
    return ListerParSecond(ANumero);
  }

 protected:
  ~TXiRelationOptionEtablissement() override = default;
};
// States an offer for the orientation as a whole; offers of a speciality and of an option choice
// have their own records in separate tables, and nothing here derives one from another.
struct TypeRelationOrientationEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeRelationOrientationEtablissement,
                  (Ident, NumeroOrientation, NumeroEtablissement))
// An establishment offers an orientation; both required.
class TXiRelationOrientationEtablissement
    : public TXiScoRelation<TypeRelationOrientationEtablissement,
                            &TypeRelationOrientationEtablissement::NumeroOrientation,
                            &TypeRelationOrientationEtablissement::NumeroEtablissement> {
 public:
  TS_CLASSE(TXiRelationOrientationEtablissement, TXiSco<TypeRelationOrientationEtablissement>)
  explicit TXiRelationOrientationEtablissement(TXiClientServeur_* AEtablissements = nullptr,
                                               TXiClientServeur_* AOrientations = nullptr)
      : TXiScoRelation(u"NumeroOrientation", u"NumeroEtablissement", AOrientations,
                       AEtablissements) {}
  std::vector<uint32_t> ListerParOrientation(uint32_t ANumero) { return ListerParPremier(ANumero); }
  // The reverse direction of the same link: the establishment is the second end, so the list goes
  // through ListerParSecond. The numbers returned are those of the relation records, not of the
  // orientations.
  std::vector<uint32_t> ListerParEtablissement(uint32_t ANumero) {
    return ListerParSecond(ANumero);
  }

 protected:
  ~TXiRelationOrientationEtablissement() override = default;
};

struct TypeRelationSpecialiteEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeRelationSpecialiteEtablissement,
                  (Ident, NumeroSpecialite, NumeroEtablissement))
// An establishment offers a speciality; both required.
class TXiRelationSpecialiteEtablissement
    : public TXiScoRelation<TypeRelationSpecialiteEtablissement,
                            &TypeRelationSpecialiteEtablissement::NumeroSpecialite,
                            &TypeRelationSpecialiteEtablissement::NumeroEtablissement> {
 public:
  TS_CLASSE(TXiRelationSpecialiteEtablissement, TXiSco<TypeRelationSpecialiteEtablissement>)
  explicit TXiRelationSpecialiteEtablissement(TXiClientServeur_* AEtablissements = nullptr,
                                              TXiClientServeur_* ASpecialites = nullptr)
      : TXiScoRelation(u"NumeroSpecialite", u"NumeroEtablissement", ASpecialites, AEtablissements) {
  }
  // Returns relation records, from which the caller reads NumeroEtablissement to get the
  // establishments themselves.
  std::vector<uint32_t> ListerParSpecialite(uint32_t ANumero) { return ListerParPremier(ANumero); }
  std::vector<uint32_t> ListerParEtablissement(uint32_t ANumero) {
    return ListerParSecond(ANumero);
  }

 protected:
  ~TXiRelationSpecialiteEtablissement() override = default;
};

// --- Inline definitions of the look-ups and lists.
// --- TXiOrientation

inline TXiOrientation::TXiOrientation() {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
}

inline uint32_t TXiOrientation::TrouverParLibelle(const UString& ALibelle) {
  // A search key is an ordinary record with only the indexed fields filled in; the others keep
  // their defaults, as the index does not look at them. The 0 given to Chercher asks for a match
  // on the whole key.
  TypeOrientation LCle;
  LCle.Libelle = ALibelle;
  return FIndexLibelle->Chercher(&LCle, 0);
}

// --- TXiSpecialite

inline TXiSpecialite::TXiSpecialite(TXiClientServeur_* AOrientations, TXiClientServeur_* ASecteurs)
    : FOrientations(AOrientations), FSecteurs(ASecteurs) {
  FIndexOrientation = CreerIndex(true, {u"NumeroOrientation", u"Libelle"});
  FIndexSecteur = CreerIndex(false, {u"NumeroSecteurDActivite"});
}

inline void TXiSpecialite::DeclarerReferencements() {
  // The base's own declarations come first and must not be dropped, since this override replaces
  // the base method.
  TXiSco<TypeSpecialite>::DeclarerReferencements();
  // The last argument tells whether the link may be left empty: false for the orientation, which
  // is required, true for the sector on the next line. A table built without these pointers
  // declares neither link.
  if (FOrientations) DeclarerReference({u"NumeroOrientation"}, FOrientations, false);
  if (FSecteurs) DeclarerReference({u"NumeroSecteurDActivite"}, FSecteurs, true);
}

inline uint32_t TXiSpecialite::TrouverParOrientationEtLibelle(uint32_t AOrientation,
                                                              const UString& ALibelle) {
  TypeSpecialite LCle;
  LCle.NumeroOrientation = AOrientation;
  LCle.Libelle = ALibelle;
  return FIndexOrientation->Chercher(&LCle, 0);
}

inline std::vector<uint32_t> TXiSpecialite::ListerParOrientation(uint32_t AOrientation) {
  TypeSpecialite LCle;
  LCle.NumeroOrientation = AOrientation;
  // The 1 limits the comparison to the first field of the index. Libelle is left unset in the key
  // and would otherwise restrict the result; with the 1, every speciality of the orientation
  // matches.
  return FIndexOrientation->ChercherNumeros(&LCle, 1);
}

inline std::vector<uint32_t> TXiSpecialite::ListerParSecteurDActivite(uint32_t ASecteur) {
  TypeSpecialite LCle;
  LCle.NumeroSecteurDActivite = ASecteur;
  return FIndexSecteur->ChercherNumeros(&LCle, 1);
}

// --- TXiOption

inline TXiOption::TXiOption() {
  // Only this index enforces uniqueness. The two below hold the same three fields with another one
  // leading, so a duplicate in them would already be a duplicate here.
  FIndex[0] = CreerIndex(true, {u"Option1", u"Option2", u"Option3"});
  FIndex[1] = CreerIndex(false, {u"Option2", u"Option1", u"Option3"});
  FIndex[2] = CreerIndex(false, {u"Option3", u"Option1", u"Option2"});
}

inline uint32_t TXiOption::TrouverParLibelles(const UString& AOption1, const UString& AOption2,
                                              const UString& AOption3) {
  TypeOption LCle;
  LCle.Option1 = AOption1;
  LCle.Option2 = AOption2;
  LCle.Option3 = AOption3;
  return FIndex[0]->Chercher(&LCle, 0);
}

// --- TXiRelationOrientationNiveau

inline TXiRelationOrientationNiveau::TXiRelationOrientationNiveau(TXiClientServeur_* ANatures,
                                                                  TXiClientServeur_* ANiveaux,
                                                                  TXiClientServeur_* AOrientations)
    : TXiScoRelation(u"NumeroNiveau", u"NumeroOrientation", ANiveaux, AOrientations),
      FNatures(ANatures) {
  // The base constructor has already received the level and orientation fields with their tables;
  // only the nature needs an index of its own, not unique because many links may share a nature.
  FIndexNature = CreerIndex(false, {u"NumeroNature"});
}

inline void TXiRelationOrientationNiveau::DeclarerReferencements() {
  // Declares the two required ends; without this call only the nature would remain as a reference.
  TXiScoRelation::DeclarerReferencements();
  if (FNatures) DeclarerReference({u"NumeroNature"}, FNatures, true);
}

inline std::vector<uint32_t> TXiRelationOrientationNiveau::ListerParNature(uint32_t ANature) {
  TypeRelationOrientationNiveau LCle;
  LCle.NumeroNature = ANature;
  return FIndexNature->ChercherNumeros(&LCle, 1);
}

// --- TXiModeleOrientation

inline TXiModeleOrientation::TXiModeleOrientation() {
  FIndex[0] = CreerIndex(true, {u"Libelle"});
  // Unlike the label index, this one asks DeclarerIndexOrigine about each record, as a plain
  // unique index would allow only one user's model in the whole table.
  FIndex[1] = CreerIndexDeclare({u"OrigineCreation"}, &TXiModeleOrientation::DeclarerIndexOrigine);
  // The base method is named in full because this class declares another DeclarerIndexOrigine,
  // which hides it. It needs the index created on the line above.
  TXiSco<TypeModeleOrientation>::DeclarerIndexOrigine(FIndex[1]);
}

inline void TXiModeleOrientation::ValeursParDefaut(TypeModeleOrientation& AEnregistrement) {
  // Replaces the whole record, Ident and Libelle included, so anything the caller set beforehand
  // is lost; values of its own must be set after this call.
  AEnregistrement = TypeModeleOrientation();
  AEnregistrement.OrigineCreation = OCMO_Utilisateur;
}

inline bool TXiModeleOrientation::EstDUtilisateur(uint32_t ANumero) const {
  // TrouverArticle may give a null pointer, which is tested before the origin is read.
  const TypeModeleOrientation* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == OCMO_Utilisateur;
}

inline bool TXiModeleOrientation::PeutModifier(uint32_t ANumero) {
  // The origin is tested first: for a predefined or unknown model the base check is not called at
  // all.
  return EstDUtilisateur(ANumero) && TXiSco<TypeModeleOrientation>::PeutModifier(ANumero);
}

inline bool TXiModeleOrientation::PeutSupprimer(uint32_t ANumero) {
  return EstDUtilisateur(ANumero) && TXiSco<TypeModeleOrientation>::PeutSupprimer(ANumero);
}

inline TypeModeIndexation TXiModeleOrientation::DeclarerIndexOrigine(
    const TypeModeleOrientation& AEnregistrement) const {
  // Values 1 to 5 are indexed as unique, so a second OCMO_Pre_CSP model would be a duplicate.
  // OCMO_Utilisateur, 0, falls outside the range and is not indexed, so any number of user's
  // models can coexist.
  return AEnregistrement.OrigineCreation >= OCMO_Pre_Standard &&
                 AEnregistrement.OrigineCreation <= OCMO_Pre_FillesGarcons
             ? modeUnique
             : modeNonIndexe;
}

// --- TXiOrientationEleve

inline TXiOrientationEleve::TXiOrientationEleve(
    TXiClientServeur_* AEleves, TXiClientServeur_* AEtablissements, TXiClientServeur_* AOptions,
    TXiClientServeur_* AOrientations, TXiClientServeur_* ASpecialites, TXiClientServeur_* AZones)
    : FEleves(AEleves),
      FFacultatives{AEtablissements, AOptions, AOrientations, ASpecialites, AZones} {
  // The pupil leads so that one index serves both TrouverOrientation, on all three fields, and
  // ListerParEleve, on the first alone.
  FIndex[0] = CreerIndex(true, {u"NumeroEleve", u"GenreOrientation", u"Ordre"});
  FIndex[1] = CreerIndex(false, {u"NumeroEtablissement"});
  FIndex[2] = CreerIndex(false, {u"NumeroOption"});
  FIndex[3] = CreerIndex(false, {u"NumeroOrientation"});
  FIndex[4] = CreerIndex(false, {u"NumeroSpecialite"});
  FIndex[5] = CreerIndex(false, {u"NumeroZone"});
}

inline void TXiOrientationEleve::DeclarerReferencements() {
  TXiSco<TypeOrientationEleve>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  // Must keep the order of FFacultatives, since the loop pairs them by position: entry 2 pairs
  // NumeroOrientation with the orientations' table. A swap would compile and link a field to the
  // wrong table.
  static constexpr const char16_t* KChamps[] = {u"NumeroEtablissement", u"NumeroOption",
                                                u"NumeroOrientation", u"NumeroSpecialite",
                                                u"NumeroZone"};
  for (size_t i = 0; i < FFacultatives.size(); ++i)
    if (FFacultatives[i]) DeclarerReference({KChamps[i]}, FFacultatives[i], true);
}

inline uint32_t TXiOrientationEleve::TrouverOrientation(uint32_t AEleve,
                                                        TypeGenreOrientation AGenre,
                                                        uint32_t AOrdre) {
  TypeOrientationEleve LCle;
  LCle.NumeroEleve = AEleve;
  LCle.GenreOrientation = AGenre;
  LCle.Ordre = AOrdre;
  return FIndex[0]->Chercher(&LCle, 0);
}

inline std::vector<uint32_t> TXiOrientationEleve::ListerParEleve(uint32_t AEleve) {
  // Index 0 also holds kind and rank, but ListerPar compares only the leading field, so the
  // pupil's entries of every kind are returned.
  return ListerPar(0, &TypeOrientationEleve::NumeroEleve, AEleve);
}

inline std::vector<uint32_t> TXiOrientationEleve::ListerPar(size_t AIndex,
                                                            uint32_t TypeOrientationEleve::*AChamp,
                                                            uint32_t ANumero) {
  TypeOrientationEleve LCle;
  // Writes the number into whichever field the caller chose. ListerParOption(7) sets NumeroOption
  // to 7 and searches FIndex[2]; paired with FIndex[3] instead, the search would use
  // NumeroOrientation, still 0 in the key, and ignore the 7.
  LCle.*AChamp = ANumero;
  return FIndex[AIndex]->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron

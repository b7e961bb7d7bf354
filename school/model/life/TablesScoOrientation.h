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

struct TypeAvisOrientation {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeAvisOrientation, (Ident, Libelle))
TS_TABLE_SCO_CHAMPS(AvisOrientation)

struct TypeCommentaireOrientation {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeCommentaireOrientation, (Ident, Libelle))
TS_TABLE_SCO_CHAMPS(CommentaireOrientation)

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
  struct TLargeurs {
    int32_t a, b, c, d;
  };
  static constexpr TLargeurs KLargeurs[KNombreColonnesOrientation] = {
      {50, 60, 80, 120}, {60, 60, 80, 112}, {80, 80, 80, 82},  {60, 60, 80, 112}, {60, 60, 80, 112},
      {50, 60, 80, 120}, {30, 30, 30, 40},  {50, 60, 80, 120}, {50, 60, 80, 120}, {50, 60, 80, 120},
      {50, 60, 80, 120}, {80, 80, 80, 100}, {85, 85, 85, 50},  {50, 60, 80, 120}, {40, 40, 50, 60},
      {40, 40, 50, 60},  {50, 60, 80, 120}, {40, 40, 50, 60}};
  const TLargeurs& l = KLargeurs[std::clamp(AColonne, 0, KNombreColonnesOrientation - 1)];
  return {l.a, l.b, l.c, l.d, l.d, l.d, l.d, l.d, l.d, l.d};
}
inline TypeTableauLargeurColonnesOrientation LargeursParDefautColonnesOrientation() {
  TypeTableauLargeurColonnesOrientation r{};
  for (int i = 0; i < KNombreColonnesOrientation; ++i)
    r[static_cast<size_t>(i)] = LargeursParDefautColonneOrientation(i);
  return r;
}
struct TypeModeleOrientation {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleOrientation OrigineCreation = OCMO_Utilisateur;
  UString Libelle;
  // Column k has rank k + 1 and is shown.
  TypeTableauRangColonnesOrientation TabRangCol = [] {
    TypeTableauRangColonnesOrientation r{};
    for (int i = 0; i < KNombreColonnesOrientation; ++i)
      r[static_cast<size_t>(i)] = static_cast<uint32_t>(i + 1);
    return r;
  }();
  TypeTableauVisibliteColonnesOrientation TabVisibleCol = [] {
    TypeTableauVisibliteColonnesOrientation r{};
    r.fill(true);
    return r;
  }();
  TypeTableauLargeurColonnesOrientation TabLargeurCol = LargeursParDefautColonnesOrientation();
};
TS_DECRIRE_RECORD(TypeModeleOrientation,
                  (Ident, OrigineCreation, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol))
TS_TABLE_SCO_CHAMPS(ModeleOrientation)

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
  uint32_t TrouverParLibelle(const UString& ALibelle);

 protected:
  ~TXiOrientation() override = default;
  TIndexComparaison_* FIndexLibelle;
};

struct TypeRelationOrientationNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroNature = 0;
};
TS_DECRIRE_RECORD(TypeRelationOrientationNiveau,
                  (Ident, NumeroNiveau, NumeroOrientation, NumeroNature))
// An orientation open after a level: (NumeroNiveau, NumeroOrientation)
// unique whatever the nature, (NumeroOrientation, NumeroNiveau), NumeroNature.
class TXiRelationOrientationNiveau
    : public TXiScoRelation<TypeRelationOrientationNiveau,
                            &TypeRelationOrientationNiveau::NumeroNiveau,
                            &TypeRelationOrientationNiveau::NumeroOrientation> {
 public:
  TS_CLASSE(TXiRelationOrientationNiveau, TXiSco<TypeRelationOrientationNiveau>)
  TXiRelationOrientationNiveau();
  std::vector<uint32_t> ListerParNiveau(uint32_t ANiveau) { return ListerParPremier(ANiveau); }
  std::vector<uint32_t> ListerParOrientation(uint32_t AOrientation) {
    return ListerParSecond(AOrientation);
  }
  std::vector<uint32_t> ListerParNature(uint32_t ANature);

 protected:
  ~TXiRelationOrientationNiveau() override = default;
  TIndexComparaison_* FIndexNature;
};

// A speciality of an orientation.
struct TypeSpecialite {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroSecteurDActivite = 0;
  UString CodeSpecialite;
};
TS_DECRIRE_RECORD(TypeSpecialite,
                  (Ident, Libelle, NumeroOrientation, NumeroSecteurDActivite, CodeSpecialite))
// Indexes: (NumeroOrientation, Libelle) unique, NumeroSecteurDActivite.
class TXiSpecialite : public TXiSco<TypeSpecialite> {
 public:
  TS_CLASSE(TXiSpecialite, TXiSco<TypeSpecialite>)
  TXiSpecialite();
  uint32_t TrouverParOrientationEtLibelle(uint32_t AOrientation, const UString& ALibelle);
  // By label.
  std::vector<uint32_t> ListerParOrientation(uint32_t AOrientation);
  std::vector<uint32_t> ListerParSecteurDActivite(uint32_t ASecteur);

 protected:
  ~TXiSpecialite() override = default;
  TIndexComparaison_* FIndexOrientation;
  TIndexComparaison_* FIndexSecteur;
};
struct TypeRelationSpecialiteOption {
  uint32_t Ident = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroOption = 0;
};
TS_DECRIRE_RECORD(TypeRelationSpecialiteOption, (Ident, NumeroSpecialite, NumeroOption))
// An option choice offered in a speciality.
class TXiRelationSpecialiteOption
    : public TXiScoRelation<TypeRelationSpecialiteOption,
                            &TypeRelationSpecialiteOption::NumeroSpecialite,
                            &TypeRelationSpecialiteOption::NumeroOption> {
 public:
  TS_CLASSE(TXiRelationSpecialiteOption, TXiSco<TypeRelationSpecialiteOption>)
  TXiRelationSpecialiteOption() : TXiScoRelation(u"NumeroSpecialite", u"NumeroOption") {}

  std::vector<uint32_t> ListerParSpecialite(uint32_t ASpecialite) {
    return ListerParPremier(ASpecialite);
  }
  std::vector<uint32_t> ListerParOption(uint32_t AOption) { return ListerParSecond(AOption); }

 protected:
  ~TXiRelationSpecialiteOption() override = default;
};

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
TS_TABLE_SCO_CHAMPS(OrientationEleve)

struct TypeRelationOptionEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroRelationSpecialiteOption = 0;
  uint32_t NumeroEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeRelationOptionEtablissement,
                  (Ident, NumeroRelationSpecialiteOption, NumeroEtablissement))
// An establishment offers a speciality's option choice.
class TXiRelationOptionEtablissement
    : public TXiScoRelation<TypeRelationOptionEtablissement,
                            &TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption,
                            &TypeRelationOptionEtablissement::NumeroEtablissement> {
 public:
  TS_CLASSE(TXiRelationOptionEtablissement, TXiSco<TypeRelationOptionEtablissement>)
  TXiRelationOptionEtablissement()
      : TXiScoRelation(u"NumeroRelationSpecialiteOption", u"NumeroEtablissement") {}
  std::vector<uint32_t> ListerParRelationSpecialiteOption(uint32_t ANumero) {
    return ListerParPremier(ANumero);
  }
  std::vector<uint32_t> ListerParEtablissement(uint32_t ANumero) {
    return ListerParSecond(ANumero);
  }

 protected:
  ~TXiRelationOptionEtablissement() override = default;
};
struct TypeRelationOrientationEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeRelationOrientationEtablissement,
                  (Ident, NumeroOrientation, NumeroEtablissement))
// An establishment offers an orientation.
class TXiRelationOrientationEtablissement
    : public TXiScoRelation<TypeRelationOrientationEtablissement,
                            &TypeRelationOrientationEtablissement::NumeroOrientation,
                            &TypeRelationOrientationEtablissement::NumeroEtablissement> {
 public:
  TS_CLASSE(TXiRelationOrientationEtablissement, TXiSco<TypeRelationOrientationEtablissement>)
  TXiRelationOrientationEtablissement()
      : TXiScoRelation(u"NumeroOrientation", u"NumeroEtablissement") {}
  std::vector<uint32_t> ListerParOrientation(uint32_t ANumero) { return ListerParPremier(ANumero); }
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
// An establishment offers a speciality.
class TXiRelationSpecialiteEtablissement
    : public TXiScoRelation<TypeRelationSpecialiteEtablissement,
                            &TypeRelationSpecialiteEtablissement::NumeroSpecialite,
                            &TypeRelationSpecialiteEtablissement::NumeroEtablissement> {
 public:
  TS_CLASSE(TXiRelationSpecialiteEtablissement, TXiSco<TypeRelationSpecialiteEtablissement>)
  TXiRelationSpecialiteEtablissement()
      : TXiScoRelation(u"NumeroSpecialite", u"NumeroEtablissement") {}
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
  TypeOrientation LCle;
  LCle.Libelle = ALibelle;
  return FIndexLibelle->Chercher(&LCle, 0);
}

// --- TXiSpecialite

inline TXiSpecialite::TXiSpecialite() {
  FIndexOrientation = CreerIndex(true, {u"NumeroOrientation", u"Libelle"});
  FIndexSecteur = CreerIndex(false, {u"NumeroSecteurDActivite"});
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
  return FIndexOrientation->ChercherNumeros(&LCle, 1);
}

inline std::vector<uint32_t> TXiSpecialite::ListerParSecteurDActivite(uint32_t ASecteur) {
  TypeSpecialite LCle;
  LCle.NumeroSecteurDActivite = ASecteur;
  return FIndexSecteur->ChercherNumeros(&LCle, 1);
}

// --- TXiOption

inline TXiOption::TXiOption() {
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

inline TXiRelationOrientationNiveau::TXiRelationOrientationNiveau()
    : TXiScoRelation(u"NumeroNiveau", u"NumeroOrientation") {
  FIndexNature = CreerIndex(false, {u"NumeroNature"});
}

inline std::vector<uint32_t> TXiRelationOrientationNiveau::ListerParNature(uint32_t ANature) {
  TypeRelationOrientationNiveau LCle;
  LCle.NumeroNature = ANature;
  return FIndexNature->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron

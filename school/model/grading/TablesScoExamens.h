// The school exam tables: exams and their meta-subjects, the national table
// of tests, exam marks, and the natures.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

class TXiMetaMatiere;

enum TypeOrigineCreationExamenScolaire : uint8_t {
  OCES_Utilisateur,
  OCES_Pre_SerieGenerale,
  OCES_Pre_SerieGeneraleOptionFacultative,
  OCES_Pre_SerieProfessionnelle,
  OCES_Pre_SerieProfessionnelleOptionAgricole
};
TS_DECRIRE_ENUM(TypeOrigineCreationExamenScolaire, OCES_Utilisateur, OCES_Pre_SerieGenerale,
                OCES_Pre_SerieGeneraleOptionFacultative, OCES_Pre_SerieProfessionnelle,
                OCES_Pre_SerieProfessionnelleOptionAgricole)

struct TypeExamenScolaire {
  uint32_t Ident = 0;
  TypeOrigineCreationExamenScolaire OrigineCreation = OCES_Utilisateur;
  UString Abreviation;
  UString LibelleCourt;
  UString LibelleLong;
  UString LibelleOption;
};
TS_DECRIRE_RECORD(TypeExamenScolaire,
                  (Ident, OrigineCreation, Abreviation, LibelleCourt, LibelleLong, LibelleOption))
// One series per abbreviation and long label. The predefined series that
// the initial-record creator found or made are protected (in memory only:
// ProtegerArticle, ArticlesProteges); they are found by their origin.
class TXiExamenScolaire : public TXiSco<TypeExamenScolaire> {
 public:
  TS_CLASSE(TXiExamenScolaire, TXiSco<TypeExamenScolaire>)
  TXiExamenScolaire();
  // Only the predefined series, each origin once.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeExamenScolaire& AEnregistrement) const;
  bool EstPredefini(uint32_t ANumero) const;
  bool EstSerieProfessionnelleOptionAgricole(uint32_t ANumero) const;
  // The existing predefined series in increasing number, the agricultural
  // one only with AAvecAgricole.
  std::vector<uint32_t> ListerExamensPredefinis(bool AAvecAgricole) const;

 protected:
  ~TXiExamenScolaire() override = default;

 private:
  TIndexComparaison_* FIndexOrigineCreation;
};

// Scoped: the levels' origins use the same prefix.
enum class TypeOrigineCreationNature : uint8_t {
  OCN_Utilisateur,
  OCN_Pre_Apprentissage,
  OCN_Pre_Passage,
  OCN_Pre_Redoublement,
  OCN_Pre_ReOrientation,
  OCN_Pre_VieActive
};
TS_DECRIRE_ENUM(TypeOrigineCreationNature, OCN_Utilisateur, OCN_Pre_Apprentissage, OCN_Pre_Passage,
                OCN_Pre_Redoublement, OCN_Pre_ReOrientation, OCN_Pre_VieActive)
struct TypeNature {
  uint32_t Ident = 0;
  TypeOrigineCreationNature OrigineCreation = TypeOrigineCreationNature::OCN_Utilisateur;
  UString Libelle;    // unique
  int32_t Ordre = 0;  // not stored
};
TS_DECRIRE_RECORD(TypeNature, (Ident, OrigineCreation, Libelle, Ordre))
// Wordings are unique, as is each predefined nature; only the users'
// natures may be modified or deleted.
class TXiNature : public TXiSco<TypeNature> {
 public:
  TS_CLASSE(TXiNature, TXiSco<TypeNature>)
  TXiNature();
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeNature& ANature) const {
    return ANature.OrigineCreation == TypeOrigineCreationNature::OCN_Utilisateur ? modeNonUnique
                                                                                 : modeUnique;
  }
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  // By its wording; 0 when none.
  uint32_t ChercherNature(UStringView ALibelle);

 protected:
  ~TXiNature() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
};

struct TypeRelationExamenScolaireMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroExamenScolaire = 0;
  uint32_t Ordre = 0;
  UString CodeEpreuve;
  uint16_t Coefficient = 0;
  bool Facultatif = false;
  bool NonCalculee = false;
};
TS_DECRIRE_RECORD(TypeRelationExamenScolaireMetaMatiere,
                  (Ident, NumeroMetaMatiere, NumeroExamenScolaire, Ordre, CodeEpreuve, Coefficient,
                   Facultatif, NonCalculee))
// The tests of an exam series: one per meta-subject, in their order.
class TXiRelationExamenScolaireMetaMatiere : public TXiSco<TypeRelationExamenScolaireMetaMatiere> {
 public:
  TS_CLASSE(TXiRelationExamenScolaireMetaMatiere, TXiSco<TypeRelationExamenScolaireMetaMatiere>)
  // The references' targets (none: not checked); the meta-subjects also
  // tell the predefined ones.
  explicit TXiRelationExamenScolaireMetaMatiere(TXiClientServeur_* AExamens = nullptr,
                                                TXiMetaMatiere* AMetaMatieres = nullptr);
  void DeclarerReferencements() override;

  uint32_t ChercherRelation(uint32_t AExamen, uint32_t AMetaMatiere);
  // By increasing Ordre.
  std::vector<uint32_t> ListerRelationsDeLExamen(uint32_t AExamen);
  std::vector<uint32_t> ListerRelationsDeLaMetaMatiere(uint32_t AMetaMatiere);
  // In increasing meta-subject number.
  std::vector<uint32_t> ListerMetaMatieresDeLExamen(uint32_t AExamen);
  // The series of each test of the meta-subject, in the order of the unique
  // index; with AOptionsEquivalentes, a test of another predefined optional
  // subject (latin, greek, regional language) counts for one of them.
  std::vector<uint32_t> ListerExamensDeLaMetaMatiere(uint32_t AMetaMatiere,
                                                     bool AOptionsEquivalentes);
  // The test is of the predefined school-life meta-subject.
  bool EstVieScolaire(uint32_t ANumero) const;

 protected:
  ~TXiRelationExamenScolaireMetaMatiere() override = default;

 private:
  bool EstOptionFacultative(uint32_t AMetaMatiere) const;

  TXiClientServeur_* FExamens;
  TXiMetaMatiere* FMetaMatieres;
  TIndexComparaison_* FIndexExamenMetaMatiere;
  TIndexComparaison_* FIndexExamenOrdre;
  TIndexComparaison_* FIndexMetaMatiere;
};

// The meta-subjects of the national exam, each the predefined meta-subject
// of one origin (KOriginesMetaMatieresBrevet); the rows of the table of
// tests. Scoped: the values carry no prefix.
enum class TypeEnumereMetaMatiereBrevet : uint8_t {
  Francais = 0,
  Mathematiques = 1,
  LV1 = 2,
  SVT = 3,
  Physique_Chimie = 4,
  EPS = 5,
  Arts_plastiques = 6,
  Education_musicale = 7,
  Technologie = 8,
  LV2 = 9,
  Option_facultative_Latin = 10,
  Option_facultative_Grec = 11,
  Option_facultative_LangueRegionale = 12,
  Histoire_Geographie = 13,
  Education_civique = 14,
  Sciences_physiques = 15,
  Prevention_Sante_Environnement = 16,
  Education_artistique = 17,
  Hist_Geo_Ed_civique = 18,
  Economie_familiale_et_sociale = 19,
  Education_socioculturelle = 20,
  SPA_Techno_Agri_Tert = 21,
  SP_Sciences_Technologie = 22,
  Decouverte_Professionnelle = 23,
  Decouverte_Professionnelle_3h = 24,
  Vie_Scolaire = 25,
  Socle_B2I = 26,
  SP_LanguesVivantes = 27,
  Socle_Niveau_A2_Langue_Regionale = 28
};
inline constexpr size_t KNombreMetaMatieresBrevet = 29;
inline constexpr size_t KNombreOriginesExamenScolaire = 5;
static_assert(size_t(TypeEnumereMetaMatiereBrevet::Socle_Niveau_A2_Langue_Regionale) + 1 ==
              KNombreMetaMatieresBrevet);
static_assert(OCES_Pre_SerieProfessionnelleOptionAgricole + 1 == KNombreOriginesExamenScolaire);

// One test of a series; Ordre 0 and an empty code when the meta-subject is
// not a test of it.
struct TypeDonneesEpreuve {
  uint32_t Ordre = 0;
  UString Code;
  uint16_t Coefficient = 0;
  bool Facultatif = false;
  bool NonCalculee = false;
  bool DansSocle = false;
};
// By meta-subject, then by series origin.
using TypeTableauEpreuveBrevet =
    std::array<std::array<TypeDonneesEpreuve, KNombreOriginesExamenScolaire>,
               KNombreMetaMatieresBrevet>;
// The meta-subject origins (TypeOrigineCreationMetaMatiere) of the rows.
extern const uint8_t KOriginesMetaMatieresBrevet[KNombreMetaMatieresBrevet];

struct TUtilitaireDefinitionBrevet {
  // Every entry empty (coefficient 1), then the tests of the four predefined
  // series.
  static void InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableau);
};

struct TypeNoteExamen {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint16_t Note = 0;
};
TS_DECRIRE_RECORD(TypeNoteExamen,
                  (Ident, NumeroEleve, NumeroMetaMatiere, NumeroPeriodeNotation, Note))
// One exam grade per pupil and meta-subject, whatever the period.
class TXiNoteExamen : public TXiSco<TypeNoteExamen> {
 public:
  TS_CLASSE(TXiNoteExamen, TXiSco<TypeNoteExamen>)
  // The references' targets (none: not checked).
  explicit TXiNoteExamen(TXiClientServeur_* AEleves = nullptr,
                         TXiClientServeur_* AMetaMatieres = nullptr,
                         TXiClientServeur_* APeriodes = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexEleveMetaMatiere() const { return FIndex[0]; }
  TIndexComparaison_* IndexMetaMatiere() const { return FIndex[1]; }
  TIndexComparaison_* IndexPeriode() const { return FIndex[2]; }

 protected:
  ~TXiNoteExamen() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FMetaMatieres;
  TXiClientServeur_* FPeriodes;
  TIndexComparaison_* FIndex[3];
};

}  // namespace tessaron

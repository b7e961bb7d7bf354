// The school exam tables: exams and their meta-subjects, exam marks, and the
// natures.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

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
class TXiExamenScolaire : public TXiSco<TypeExamenScolaire> {
 public:
  TS_CLASSE(TXiExamenScolaire, TXiSco<TypeExamenScolaire>)
  TXiExamenScolaire();
  // The predefined series of an origin; 0 when none, and for OCES_Utilisateur.
  uint32_t GetNumeroStd(TypeOrigineCreationExamenScolaire AOrigine);
  // Only the predefined series, each origin once.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeExamenScolaire& AEnregistrement) const;
  // The predefined series that the initial-record creator found or made.
  std::vector<uint32_t> SeriesPredefinies;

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
  UString Libelle;  // unique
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
                  (Ident, NumeroMetaMatiere, NumeroExamenScolaire, Ordre, CodeEpreuve, Coefficient, Facultatif, NonCalculee))
class TXiRelationExamenScolaireMetaMatiere : public TXiSco<TypeRelationExamenScolaireMetaMatiere> {
 public:
  TS_CLASSE(TXiRelationExamenScolaireMetaMatiere, TXiSco<TypeRelationExamenScolaireMetaMatiere>)
  TXiRelationExamenScolaireMetaMatiere() = default;

 protected:
  ~TXiRelationExamenScolaireMetaMatiere() override = default;
};

struct TypeNoteExamen {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint16_t Note = 0;
};
TS_DECRIRE_RECORD(TypeNoteExamen, (Ident, NumeroEleve, NumeroMetaMatiere, NumeroPeriodeNotation, Note))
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

// The natures of punishment. Indexes: 1 Libelle unique, 2 (GenrePunition,
// Libelle) unique, 3 OrigineCreation holding the four predefined natures
// only (GetNumeroStd), 4 NumeroLettreType, 5 NumeroSMSType. The letter and
// SMS models may be none. A predefined nature is neither modified nor
// deleted.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

enum TypeOrigineCreationNaturePunition : uint8_t {
  OCNP_Utilisateur,
  OCNP_Pre_ExclusionCours,
  OCNP_Pre_Retenue,
  OCNP_Pre_TIG,
  OCNP_Pre_DevoirsSupp
};
TS_DECRIRE_ENUM(TypeOrigineCreationNaturePunition, OCNP_Utilisateur, OCNP_Pre_ExclusionCours,
                OCNP_Pre_Retenue, OCNP_Pre_TIG, OCNP_Pre_DevoirsSupp)
enum TypeGenrePunition : uint8_t { GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre };
TS_DECRIRE_ENUM(TypeGenrePunition, GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre)
// A set of genres in one byte; the empty set stands for every genre.
using TypeGenresPunition = TEnsemble<TypeGenrePunition, 0, 7>;

struct TypeNaturePunition {
  uint32_t Ident = 0;
  TypeOrigineCreationNaturePunition OrigineCreation = OCNP_Utilisateur;
  UString Libelle;
  TypeGenrePunition GenrePunition = GP_ExclusionCours;
  bool Programmable = false;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
};
TS_DECRIRE_RECORD(TypeNaturePunition, (Ident, OrigineCreation, Libelle, GenrePunition, Programmable,
                                       NumeroLettreType, NumeroSMSType))

class TXiNaturePunition_Base : public TXiSco<TypeNaturePunition> {
 public:
  TS_CLASSE(TXiNaturePunition_Base, TXiSco<TypeNaturePunition>)
  TXiNaturePunition_Base(TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes);
  void DeclarerReferencements() override;
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeNaturePunition& AEnregistrement) const = 0;

 protected:
  ~TXiNaturePunition_Base() override = default;
  TIndexComparaison_* FIndex[5];

 private:
  TXiClientServeur_* FLettresTypes;
  TXiClientServeur_* FSMSTypes;
};

class TXiNaturePunition : public TXiNaturePunition_Base {
 public:
  TS_CLASSE(TXiNaturePunition, TXiNaturePunition_Base)
  explicit TXiNaturePunition(TXiClientServeur_* ALettresTypes = nullptr,
                             TXiClientServeur_* ASMSTypes = nullptr)
      : TXiNaturePunition_Base(ALettresTypes, ASMSTypes) {}

  // A user's nature of genre GP_Autre, not programmable, without models.
  void ValeursParDefaut(TypeNaturePunition& AEnregistrement) override;
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeNaturePunition& AEnregistrement) const override;
  // Only an existing user's nature.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t GetNumeroExclusionCours() { return GetNumeroStd(OCNP_Pre_ExclusionCours); }
  // False, GP_Autre, 0 and 0 for a missing nature.
  bool EstProgrammable(uint32_t ANumero) const;
  TypeGenrePunition GetGenrePunition(uint32_t ANumero) const;
  uint32_t GetNumeroLettreType(uint32_t ANumero) const;
  uint32_t GetNumeroSMSType(uint32_t ANumero) const;
  // The genre read from the whole record: GP_ExclusionCours for a missing
  // nature (the record's empty value), as the queries expect.
  TypeGenrePunition GenreDeNature(uint32_t ANumero) const;
  bool EstDeGenre(uint32_t ANumero, TypeGenrePunition AGenre) const;
  // Ascending.
  std::vector<uint32_t> ListerSelonProgrammable(bool AProgrammable);
  std::vector<uint32_t> ListerParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ListerParSMSType(uint32_t ASMSType);

 protected:
  ~TXiNaturePunition() override = default;
};

}  // namespace tessaron

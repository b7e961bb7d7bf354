// The natures of sanction. Indexes: 1 Libelle unique, 2 (GenreSanction,
// Libelle) unique, 3 OrigineCreation holding the eight predefined natures
// only (GetNumeroStd), 4 NumeroLettreType, 5 NumeroSMSType. The letter and
// SMS models may be none. A predefined nature is neither modified nor
// deleted.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

// Describes each nature of sanction by two separate values, its origin and its genre, and keeps
// the natures in a table indexed on both. The origin decides whether a row may be changed or
// deleted and whether it enters the origin index; the genre classes the sanction and is what the
// constant sets below group. The base class builds the indexes and declares the references to the
// letter and SMS models, while the derived class supplies the origin filter, the permission checks
// and the lookups by number or by model.
enum class TypeOrigineCreationNatureSanction : uint8_t {
  OCNS_Utilisateur,
  OCNS_Pre_Avertissement,
  OCNS_Pre_Blame,
  OCNS_Pre_ExclusionTemporaireEtablissement,
  OCNS_Pre_ExclusionTemporaireClasse,
  OCNS_Pre_ExclusionDefinitive,
  OCNS_Pre_ExclusionInternat,
  OCNS_Pre_ExclusionDP,
  OCNS_Pre_Responsabilisation
};
TS_DECRIRE_ENUM(TypeOrigineCreationNatureSanction, OCNS_Utilisateur, OCNS_Pre_Avertissement,
                OCNS_Pre_Blame, OCNS_Pre_ExclusionTemporaireEtablissement,
                OCNS_Pre_ExclusionTemporaireClasse, OCNS_Pre_ExclusionDefinitive,
                OCNS_Pre_ExclusionInternat, OCNS_Pre_ExclusionDP, OCNS_Pre_Responsabilisation)
enum TypeGenreSanction : uint8_t {
  // Genres are not origins shifted by a constant: Avertissement is genre 0 and origin 1,
  // ExclusionInternat is 6 in both, and Responsabilisation is genre 9 and origin 8. Never cast one
  // to the other.
  GS_Avertissement,
  GS_Blame,
  GS_ExclusionTemporaireEtablissement,
  GS_ExclusionTemporaireClasse,
  GS_ExclusionDefinitive,
  GS_Autre_Exclusion,
  GS_ExclusionInternat,
  GS_ExclusionDP,
  GS_Autre_Sanction,
  // Genre values have to stay at 15 or below to fit TypeGenresSanction.
  GS_Responsabilisation
};
TS_DECRIRE_ENUM(TypeGenreSanction, GS_Avertissement, GS_Blame, GS_ExclusionTemporaireEtablissement,
                GS_ExclusionTemporaireClasse, GS_ExclusionDefinitive, GS_Autre_Exclusion,
                GS_ExclusionInternat, GS_ExclusionDP, GS_Autre_Sanction, GS_Responsabilisation)
// A set of genres in 16 bits; the empty set stands for every genre.
using TypeGenresSanction = TEnsemble<TypeGenreSanction, 0, 15>;
// The exclusions, the temporary ones and those from the establishment.
inline constexpr TypeGenresSanction KGenresSanctionExclusion{GS_ExclusionTemporaireEtablissement,
                                                             GS_ExclusionTemporaireClasse,
                                                             GS_ExclusionDefinitive,
                                                             GS_Autre_Exclusion,
                                                             GS_ExclusionInternat,
                                                             GS_ExclusionDP};
// All the exclusions except GS_ExclusionDefinitive. A new temporary genre has to be added to
// KGenresSanctionExclusion as well, since the sets are written out separately.
inline constexpr TypeGenresSanction KGenresSanctionExclusionTemporaire{
    GS_ExclusionTemporaireEtablissement, GS_ExclusionTemporaireClasse, GS_Autre_Exclusion,
    GS_ExclusionInternat, GS_ExclusionDP};
// Overlaps the temporary set: GS_ExclusionTemporaireEtablissement and GS_Autre_Exclusion are in
// both, so the two sets cannot serve as alternatives. Exclusions from class, boarding (Internat)
// and DP are left out.
inline constexpr TypeGenresSanction KGenresSanctionExclusionEtablissement{
    GS_ExclusionTemporaireEtablissement, GS_ExclusionDefinitive, GS_Autre_Exclusion};

struct TypeNatureSanction {
  uint32_t Ident = 0;
  TypeOrigineCreationNatureSanction OrigineCreation =
      TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
  UString Libelle;
  // An empty record therefore reads as a warning, whereas GetGenreSanction answers
  // GS_Autre_Sanction for a missing row.
  TypeGenreSanction GenreSanction = GS_Avertissement;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
};
TS_DECRIRE_RECORD(TypeNatureSanction,
                  (Ident, OrigineCreation, Libelle, GenreSanction, NumeroLettreType, NumeroSMSType))

class TXiNatureSanction_Base : public TXiSco<TypeNatureSanction> {
 public:
  TS_CLASSE(TXiNatureSanction_Base, TXiSco<TypeNatureSanction>)
  TXiNatureSanction_Base(TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes);
  void DeclarerReferencements() override;
  // The base constructor registers this method as the filter of the origin index, so each concrete
  // table has to define it.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeNatureSanction& AEnregistrement) const = 0;

 protected:
  // Protected, so outside code can neither create such a table as a local variable nor delete it
  // through this type.
  ~TXiNatureSanction_Base() override = default;
  // Protected because the derived class searches slots 3 and 4 directly; the order is fixed by the
  // constructor.
  TIndexComparaison_* FIndex[5];

 private:
  // Either pointer may be null. A given table has to stay alive at least until
  // DeclarerReferencements has read its pointer.
  TXiClientServeur_* FLettresTypes;
  TXiClientServeur_* FSMSTypes;
};

class TXiNatureSanction : public TXiNatureSanction_Base {
 public:
  TS_CLASSE(TXiNatureSanction, TXiNatureSanction_Base)
  explicit TXiNatureSanction(TXiClientServeur_* ALettresTypes = nullptr,
                             TXiClientServeur_* ASMSTypes = nullptr)
      : TXiNatureSanction_Base(ALettresTypes, ASMSTypes) {}

  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeNatureSanction& AEnregistrement) const override;
  // Only an existing user's nature.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  // GS_Autre_Sanction for a missing nature.
  TypeGenreSanction GetGenreSanction(uint32_t ANumero) const;
  bool EstDeGenre(uint32_t ANumero, TypeGenreSanction AGenre) const;
  std::vector<uint32_t> ListerParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ListerParSMSType(uint32_t ASMSType);

 protected:
  ~TXiNatureSanction() override = default;
};

}  // namespace tessaron

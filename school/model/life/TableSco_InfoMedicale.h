// The medical information items that a medical file can hold: vaccinations,
// allergies and dietary restrictions. Index 1 (TypeInfo, Libelle) is unique:
// a label is unique within its kind, so an allergy and a restriction may
// share one. Index 2 (OrigineCreation) holds the predefined items only, one
// per origin (GetNumeroStd). The initial-rows step protects the twenty-three
// predefined items (ProtegerArticle, the school table's protected set): the
// services neither modify nor delete them until Vider.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"

namespace tessaron {

enum TypeGenreInfoMedicale : uint8_t { IFM_Vaccination, IFM_Allergie, IFM_Restriction };
TS_DECRIRE_ENUM(TypeGenreInfoMedicale, IFM_Vaccination, IFM_Allergie, IFM_Restriction)
enum TypeOrigineCreationInfoMedicale : uint8_t {
  OCIFM_Utilisateur,
  OCIFM_Pre_Vaccin_Tetanos,
  OCIFM_Pre_Vaccin_BCG,
  OCIFM_Pre_Vaccin_HepatiteB,
  OCIFM_Pre_Vaccin_ROR,
  OCIFM_Pre_Vaccin_DTPolio,
  OCIFM_Pre_Allergene_Arachide,
  OCIFM_Pre_Allergene_Oeuf,
  OCIFM_Pre_Allergene_Lait,
  OCIFM_Pre_Allergene_Soja,
  OCIFM_Pre_Allergene_Poisson,
  OCIFM_Pre_Allergene_Gluten,
  OCIFM_Pre_Allergene_FruitsCoques,
  OCIFM_Pre_Allergene_Crustaces,
  OCIFM_Pre_Allergene_Acariens,
  OCIFM_Pre_Allergene_Graminees,
  OCIFM_Pre_Allergene_Pollens,
  OCIFM_Pre_Allergene_Aspirine,
  OCIFM_Pre_Allergene_Chlore,
  OCIFM_Pre_Allergene_Peniciline,
  OCIFM_Pre_Allergene_Cortisone,
  OCIFM_Pre_Restriction_Casher,
  OCIFM_Pre_Restriction_Halal,
  OCIFM_Pre_Restriction_Vegetarien
};
TS_DECRIRE_ENUM(TypeOrigineCreationInfoMedicale, OCIFM_Utilisateur, OCIFM_Pre_Vaccin_Tetanos,
                OCIFM_Pre_Vaccin_BCG, OCIFM_Pre_Vaccin_HepatiteB, OCIFM_Pre_Vaccin_ROR,
                OCIFM_Pre_Vaccin_DTPolio, OCIFM_Pre_Allergene_Arachide, OCIFM_Pre_Allergene_Oeuf,
                OCIFM_Pre_Allergene_Lait, OCIFM_Pre_Allergene_Soja, OCIFM_Pre_Allergene_Poisson,
                OCIFM_Pre_Allergene_Gluten, OCIFM_Pre_Allergene_FruitsCoques,
                OCIFM_Pre_Allergene_Crustaces, OCIFM_Pre_Allergene_Acariens,
                OCIFM_Pre_Allergene_Graminees, OCIFM_Pre_Allergene_Pollens,
                OCIFM_Pre_Allergene_Aspirine, OCIFM_Pre_Allergene_Chlore,
                OCIFM_Pre_Allergene_Peniciline, OCIFM_Pre_Allergene_Cortisone,
                OCIFM_Pre_Restriction_Casher, OCIFM_Pre_Restriction_Halal,
                OCIFM_Pre_Restriction_Vegetarien)
struct TypeInfoMedicale {
  uint32_t Ident = 0;
  TypeOrigineCreationInfoMedicale OrigineCreation = OCIFM_Utilisateur;
  UString Libelle;  // (TypeInfo, Libelle) unique
  TypeGenreInfoMedicale TypeInfo = IFM_Vaccination;
  bool Alimentaire = false;
};
TS_DECRIRE_RECORD(TypeInfoMedicale, (Ident, OrigineCreation, Libelle, TypeInfo, Alimentaire))

class TXiInfoMedicale_Base : public TXiScoPredefinis<TypeInfoMedicale> {
 public:
  TS_CLASSE(TXiInfoMedicale_Base, TXiScoPredefinis<TypeInfoMedicale>)
  TXiInfoMedicale_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeInfoMedicale& AEnregistrement) const = 0;

  TIndexComparaison_* IndexTypeInfoLibelle() const { return FIndexTypeInfoLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiInfoMedicale_Base() override = default;

 private:
  TIndexComparaison_* FIndexTypeInfoLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiInfoMedicale : public TXiInfoMedicale_Base {
 public:
  TS_CLASSE(TXiInfoMedicale, TXiInfoMedicale_Base)
  TXiInfoMedicale() = default;

  // A users' item (OCIFM_Utilisateur).
  void ValeursParDefaut(TypeInfoMedicale& AEnregistrement) override;
  // A users' item is left out; every predefined origin is unique.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeInfoMedicale& AEnregistrement) const override;

 protected:
  ~TXiInfoMedicale() override = default;
};

}  // namespace tessaron

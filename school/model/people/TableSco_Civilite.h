// The table of civilities: the forms of address written before a person's
// name. Index 1 (Nom) is unique; index 2 (OrigineCreation) holds the
// predefined civilities only, one per predefined origin. The initial rows
// protect the four predefined civilities (AjouterArticleProtege): they can
// be neither modified nor deleted until the table is emptied.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

enum TypeOrigineCreationCivilite : uint8_t {
  OCC_Utilisateur,
  OCC_Pre_Monsieur,
  OCC_Pre_Mademoiselle,
  OCC_Pre_Madame,
  OCC_Pre_MonsieurMadame
};
TS_DECRIRE_ENUM(TypeOrigineCreationCivilite, OCC_Utilisateur, OCC_Pre_Monsieur,
                OCC_Pre_Mademoiselle, OCC_Pre_Madame, OCC_Pre_MonsieurMadame)

struct TypeCivilite {
  uint32_t Ident = 0;
  TypeOrigineCreationCivilite OrigineCreation = OCC_Utilisateur;
  UString Nom;  // unique
};
TS_DECRIRE_RECORD(TypeCivilite, (Ident, OrigineCreation, Nom))

class TXiCivilite_Base : public TXiSco<TypeCivilite> {
 public:
  TS_CLASSE(TXiCivilite_Base, TXiSco<TypeCivilite>)
  TXiCivilite_Base() {
    FIndexNom = CreerIndex(true, {u"Nom"});
    FIndexOrigineCreation =
        CreerIndexDeclare({u"OrigineCreation"}, &TXiCivilite_Base::FiltreIndexOrigineCreation);
    DeclarerIndexOrigine(FIndexOrigineCreation);
  }
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeCivilite& AEnregistrement) const = 0;

  TIndexComparaison_* IndexNom() const { return FIndexNom; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiCivilite_Base() override = default;

 private:
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiCivilite : public TXiCivilite_Base {
 public:
  TS_CLASSE(TXiCivilite, TXiCivilite_Base)
  TXiCivilite() = default;

  // A user's civility is left out; every predefined origin is unique.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeCivilite& AEnregistrement) const override {
    return AEnregistrement.OrigineCreation == OCC_Utilisateur ? modeNonIndexe : modeUnique;
  }

  // The civility of that name; 0 when none.
  uint32_t TrouverParNom(UStringView ANom) {
    TypeCivilite LCle;
    LCle.Nom = UString(ANom);
    return IndexNom()->Chercher(&LCle, 1);
  }
  // The predefined civility of that origin; 0 when none, and for
  // OCC_Utilisateur.
  uint32_t TrouverParOrigine(TypeOrigineCreationCivilite AOrigine) {
    return GetNumeroStd(AOrigine);
  }

 protected:
  ~TXiCivilite() override = default;
};

}  // namespace tessaron

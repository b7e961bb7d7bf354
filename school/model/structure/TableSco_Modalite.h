// The modalities table: the teaching modality of a course, tied to the
// national staging modality it corresponds to. Beside its rows the table
// keeps the article numbers of the empty modality (NumeroModaliteVide) and
// of the predefined "CG" modality (NumeroModaliteCG), a course's default;
// both can be neither modified nor deleted (advisory: PeutModifier,
// PeutSupprimer).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_OrigineCreationModalite.h"

namespace tessaron {

TS_RESOURCESTRING(RS_CodeModaliteCG, u"CG");

struct TypeModalite {
  uint32_t Ident = 0;
  TypeOrigineCreationModalite OrigineCreation = OCMod_Utilisateur;
  uint32_t NumeroModaliteGEP = 0;
  UString Code;  // unique
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeModalite, (Ident, OrigineCreation, NumeroModaliteGEP, Code, Libelle))

class TXiModalite_Base : public TXiSco<TypeModalite> {
 public:
  TS_CLASSE(TXiModalite_Base, TXiSco<TypeModalite>)
  // AModalitesGEP: the staging modalities, which NumeroModaliteGEP refers to
  // (none: not checked).
  explicit TXiModalite_Base(TXiClientServeur_* AModalitesGEP);
  void DeclarerReferencements() override;
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeModalite& AEnregistrement) const = 0;

  TIndexComparaison_* IndexCode() const { return FIndexCode; }
  TIndexComparaison_* IndexModaliteGEP() const { return FIndexModaliteGEP; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

  // The row of that code, 0 when none.
  uint32_t ChercherParCode(UStringView ACode);
  // The first modality tied to that staging modality, 0 when none.
  uint32_t ChercherParModaliteGEP(uint32_t AModaliteGEP);
  std::vector<uint32_t> ListerModalitesDeModaliteGEP(uint32_t AModaliteGEP);

 protected:
  ~TXiModalite_Base() override = default;

 private:
  TXiClientServeur_* FModalitesGEP;
  TIndexComparaison_* FIndexCode;
  TIndexComparaison_* FIndexModaliteGEP;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiModalite : public TXiModalite_Base {
 public:
  TS_CLASSE(TXiModalite, TXiModalite_Base)
  explicit TXiModalite(TXiClientServeur_* AModalitesGEP = nullptr);

  void ValeursParDefaut(TypeModalite& AEnregistrement) override;
  // A user's row is left out; the two predefined origins are unique.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeModalite& AEnregistrement) const override;
  // False for the empty and the "CG" modality.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroModaliteVide() const { return NumeroDesigne(0); }
  void SetNumeroModaliteVide(uint32_t ANumero) { DesignerNumero(0, ANumero); }
  uint32_t NumeroModaliteCG() const { return NumeroDesigne(1); }
  void SetNumeroModaliteCG(uint32_t ANumero) { DesignerNumero(1, ANumero); }

 protected:
  ~TXiModalite() override = default;
};

}  // namespace tessaron

// The grades of teachers: the users' grades and three predefined ones, which
// can be neither modified nor deleted (advisory: PeutModifier,
// PeutSupprimer).
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/people/Type_OrigineCreationGrade.h"

namespace tessaron {

struct TypeGrade {
  uint32_t Ident = 0;
  TypeOrigineCreationGrade OrigineCreation = OCG_Utilisateur;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeGrade, (Ident, OrigineCreation, Libelle))

class TXiGrade_Base : public TXiSco<TypeGrade> {
 public:
  TS_CLASSE(TXiGrade_Base, TXiSco<TypeGrade>)
  TXiGrade_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(const TypeGrade& AEnregistrement) const = 0;

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiGrade_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiGrade : public TXiGrade_Base {
 public:
  TS_CLASSE(TXiGrade, TXiGrade_Base)
  TXiGrade() : TXiGrade_Base() {}

  // A user's grade.
  void ValeursParDefaut(TypeGrade& AEnregistrement) override;
  // The predefined grades are unique; a user's is left out.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeGrade& AEnregistrement) const override;
  // False for a predefined grade.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;
  // The row exists and is predefined.
  bool EstPredefini(uint32_t ANumero) const;

 protected:
  ~TXiGrade() override = default;
};

}  // namespace tessaron

// The kinds of establishments: the users' kinds and the predefined ones (the
// empty kind, lower- and upper-secondary school), which can be neither
// modified nor deleted (advisory: PeutModifier, PeutSupprimer). Beside its
// rows the table keeps the article number of the empty kind.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_OrigineCreationGenreEtablissement.h"

namespace tessaron {

struct TypeGenreEtablissement {
  uint32_t Ident = 0;
  TypeOrigineCreationGenreEtablissement OrigineCreation = OCGE_Utilisateur;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeGenreEtablissement, (Ident, OrigineCreation, Libelle))

class TXiGenreEtablissement_Base : public TXiSco<TypeGenreEtablissement> {
 public:
  TS_CLASSE(TXiGenreEtablissement_Base, TXiSco<TypeGenreEtablissement>)
  TXiGenreEtablissement_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeGenreEtablissement& AEnregistrement) const = 0;

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiGenreEtablissement_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiGenreEtablissement : public TXiGenreEtablissement_Base {
 public:
  TS_CLASSE(TXiGenreEtablissement, TXiGenreEtablissement_Base)
  TXiGenreEtablissement() : TXiGenreEtablissement_Base() {}

  // A user's kind.
  void ValeursParDefaut(TypeGenreEtablissement& AEnregistrement) override;
  // The predefined kinds are unique; a user's is left out.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeGenreEtablissement& AEnregistrement) const override;
  // False for a predefined kind.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroGenreEtablissementVide() const { return NumeroDesigne(0); }
  void SetNumeroGenreEtablissementVide(uint32_t ANumero) { DesignerNumero(0, ANumero); }
  // The row exists and is predefined.
  bool EstPredefini(uint32_t ANumero) const;

 protected:
  ~TXiGenreEtablissement() override = default;
};

}  // namespace tessaron

// The sites table: the buildings or campuses that hold rooms. Beside its
// rows the table keeps the article number of the principal site
// (NumeroSitePrincipal), which cannot be deleted (advisory: PeutSupprimer)
// and which new rooms belong to.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_OrigineCreationSite.h"

namespace tessaron {

// The colour of the principal site that the base reader creates.
inline constexpr TColor CCouleurSitePrincipal = 0xC0C0C0;

struct TypeSite {
  uint32_t Ident = 0;
  TypeOrigineCreationSite OrigineCreation = OCS_Utilisateur;
  UString Nom;  // unique
  TColor Couleur = 0;
};
TS_DECRIRE_RECORD(TypeSite, (Ident, OrigineCreation, Nom, Couleur))

class TXiSite_Base : public TXiSco<TypeSite> {
 public:
  TS_CLASSE(TXiSite_Base, TXiSco<TypeSite>)
  TXiSite_Base() : TXiSco<TypeSite>(1) {}
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(const TypeSite& AEnregistrement) const = 0;

 protected:
  ~TXiSite_Base() override = default;
};

class TXiSite : public TXiSite_Base {
 public:
  TS_CLASSE(TXiSite, TXiSite_Base)
  TXiSite();

  void ValeursParDefaut(TypeSite& AEnregistrement) override;
  // The principal site is unique; users' rows are left out.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeSite& AEnregistrement) const override;
  // False for the principal site.
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroSitePrincipal() const { return NumeroDesigne(0); }
  void SetNumeroSitePrincipal(uint32_t ANumero) { DesignerNumero(0, ANumero); }

  TIndexComparaison_* IndexNom() const { return FIndexNom; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }
  // 0 when none.
  uint32_t ChercherSiteParNom(UStringView ANom);

 protected:
  ~TXiSite() override = default;

 private:
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexOrigineCreation;
};

}  // namespace tessaron

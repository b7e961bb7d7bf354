// The calendar periods table: named sets of weeks of the school year (a
// trimester, a semester, a week, the whole year, or a custom period), with
// a colour and a closed flag. Beside its rows the table keeps the article
// number of the whole-year period (NumeroAnneeComplete), which it protects
// from modification and deletion (advisory: PeutModifier, PeutSupprimer).
#pragma once

#include <cstdint>
#include <span>

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_OrigineCreationPeriodeCalendrier.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// Name of the whole-year period (its two leading blanks sort it first).
TS_RESOURCESTRING(RS_LibellePeriodeAnneeComplete, u"  Année Complète");

// The colour of a new period: red 204, green 102, blue 0.
inline constexpr TColor CCouleurPeriodeCalendrierDefaut = 0x0066CC;

struct TypePeriodeCalendrier {
  uint32_t Ident = 0;
  TypeOrigineCreationPeriodeCalendrier OrigineCreation = OCPC_Utilisateur;
  UString Libelle;
  TypeDomaine DomainePeriode;
  UString Abreviation;
  UString LibelleRacine;
  TColor Couleur = 0;
  bool EstCloturee = false;
};
TS_DECRIRE_RECORD(TypePeriodeCalendrier, (Ident, OrigineCreation, Libelle, DomainePeriode,
                                          Abreviation, LibelleRacine, Couleur, EstCloturee))

class TXiPeriodeCalendrier_Base : public TXiSco<TypePeriodeCalendrier> {
 public:
  TS_CLASSE(TXiPeriodeCalendrier_Base, TXiSco<TypePeriodeCalendrier>)
  TXiPeriodeCalendrier_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypePeriodeCalendrier& AEnregistrement) const = 0;

  TIndexComparaison_* IndexDomaineLibelle() const { return FIndexDomaineLibelle; }
  TIndexComparaison_* IndexDomaine() const { return FIndexDomaine; }
  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiPeriodeCalendrier_Base() override = default;

 private:
  TIndexComparaison_* FIndexDomaineLibelle;
  TIndexComparaison_* FIndexDomaine;
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiPeriodeCalendrier : public TXiPeriodeCalendrier_Base {
 public:
  TS_CLASSE(TXiPeriodeCalendrier, TXiPeriodeCalendrier_Base)
  TXiPeriodeCalendrier();

  // A user's row, the default colour, not closed.
  void ValeursParDefaut(TypePeriodeCalendrier& AEnregistrement) override;
  // A user's row is left out; the whole-year period is unique.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypePeriodeCalendrier& AEnregistrement) const override;
  // False for the whole-year period.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroAnneeComplete() const { return NumeroDesigne(0); }
  void SetNumeroAnneeComplete(uint32_t ANumero) { DesignerNumero(0, ANumero); }

  // The period of those weeks and that name (case ignored), 0 when none.
  uint32_t ChercherParDomaineEtLibelle(const TypeDomaine& ADomaine, UStringView ALibelle);
  // The first period of that origin, 0 when none and for OCPC_Utilisateur.
  uint32_t ChercherParOrigine(TypeOrigineCreationPeriodeCalendrier AOrigine);
  // The union of the weeks of the listed periods; absent numbers skipped.
  TypeDomaine DomaineDesPeriodes(std::span<const uint32_t> ANumeros) const;

 protected:
  ~TXiPeriodeCalendrier() override = default;
};

}  // namespace tessaron

// The grading periods table: the spans of the school year over which grades
// are averaged (trimesters, semesters, the whole year, mock exams, periods of
// the users). The six predefined periods take their dates from the year's
// parameters: the table keeps, in the six slots of its standard table, the
// article number of each (slot k is official period k), and protects them
// from modification and deletion (advisory: PeutModifier, PeutSupprimer).
#pragma once

#include <cstdint>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/settings/ParametresAnnee.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

enum TypeOrigineCreationPeriodeNotation : uint8_t {
  OCPN_Utilisateur, OCPN_Pre_Trimestre1, OCPN_Pre_Trimestre2, OCPN_Pre_Trimestre3, OCPN_Pre_Semestre1,
  OCPN_Pre_Semestre2, OCPN_Pre_Annuelle, OCPN_Expl_BacBlanc, OCPN_Expl_BrevetBlanc, OCPN_Expl_HorsPeriode
};
TS_DECRIRE_ENUM(TypeOrigineCreationPeriodeNotation, OCPN_Utilisateur, OCPN_Pre_Trimestre1, OCPN_Pre_Trimestre2,
                OCPN_Pre_Trimestre3, OCPN_Pre_Semestre1, OCPN_Pre_Semestre2, OCPN_Pre_Annuelle, OCPN_Expl_BacBlanc,
                OCPN_Expl_BrevetBlanc, OCPN_Expl_HorsPeriode)

// The slots of the standard table, one per official period.
inline constexpr int32_t KNombrePeriodesNotationStd = 6;

struct TypePeriodeNotation {
  uint32_t Ident = 0;
  TypeOrigineCreationPeriodeNotation OrigineCreation = OCPN_Utilisateur;
  UString Libelle;  // unique
  UString Abreviation;
  TypePeriodeDeNotation InfosPeriodeNotation;
  bool Modifiable = false;
  TDateTime DateDebut;  // of a period that is not predefined
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypePeriodeNotation, (Ident, OrigineCreation, Libelle, Abreviation, InfosPeriodeNotation,
                                        Modifiable, DateDebut, DateFin))

class TXiPeriodeNotation_Base : public TXiSco<TypePeriodeNotation> {
 public:
  TS_CLASSE(TXiPeriodeNotation_Base, TXiSco<TypePeriodeNotation>)
  TXiPeriodeNotation_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(const TypePeriodeNotation& AEnregistrement) const = 0;

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiPeriodeNotation_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexModifiableDescLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
  TIndexComparaison_* FIndexModifiableLibelle;
};

class TXiPeriodeNotation : public TXiPeriodeNotation_Base {
 public:
  TS_CLASSE(TXiPeriodeNotation, TXiPeriodeNotation_Base)
  // AAnnee: the year's parameters (which outlive the table), whose boundary
  // dates give the dates of the predefined periods.
  explicit TXiPeriodeNotation(const TParametresAnnee* AAnnee);

  void ValeursParDefaut(TypePeriodeNotation& AEnregistrement) override;
  // A user's row is left out; every other origin is unique.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypePeriodeNotation& AEnregistrement) const override;
  // False for the six predefined periods.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  // The period of that origin (1 to 9), 0 otherwise.
  uint32_t ChercherPeriodeParOrigine(TypeOrigineCreationPeriodeNotation AOrigine);
  // The period of slot ASlot (0 to 5); 0 for another slot.
  uint32_t GetNumeroStd(int32_t ASlot) const;
  uint32_t GetNumeroStd(TypePeriodeNotationOfficielle APeriode) const {
    return GetNumeroStd(static_cast<int32_t>(APeriode));
  }
  // Registers a predefined period in its slot (and so protects it); nothing
  // for a slot outside 0..5.
  void SetNumeroStd(int32_t ASlot, uint32_t ANumero);

  // First and last day of the period: those of the record for a period that
  // is not predefined, from the year's boundaries for a predefined one; 0
  // for a missing period.
  TDateTime GetDateDebut(uint32_t APeriode) const;
  TDateTime GetDateFin(uint32_t APeriode) const;
  // The same for a slot; 0 for a slot outside 0..5.
  TDateTime GetDateDebutStd(int32_t ASlot) const;
  TDateTime GetDateFinStd(int32_t ASlot) const;

 protected:
  ~TXiPeriodeNotation() override = default;

 private:
  const TParametresAnnee* FAnnee;
};

}  // namespace tessaron

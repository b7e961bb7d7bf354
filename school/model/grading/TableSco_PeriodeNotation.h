// The grading periods table: the spans of the school year over which grades
// are averaged (trimesters, semesters, the whole year, mock exams, periods of
// the users). The six predefined periods take their dates from the year's
// parameters: the table keeps, in the six slots of its standard table, the
// article number of each (slot k is official period k), and protects them
// from modification and deletion (advisory: PeutModifier, PeutSupprimer).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/settings/ParametresAnnee.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

enum TypeOrigineCreationPeriodeNotation : uint8_t {
  OCPN_Utilisateur,
  OCPN_Pre_Trimestre1,
  OCPN_Pre_Trimestre2,
  OCPN_Pre_Trimestre3,
  OCPN_Pre_Semestre1,
  OCPN_Pre_Semestre2,
  OCPN_Pre_Annuelle,
  OCPN_Expl_BacBlanc,
  OCPN_Expl_BrevetBlanc,
  OCPN_Expl_HorsPeriode
};
TS_DECRIRE_ENUM(TypeOrigineCreationPeriodeNotation, OCPN_Utilisateur, OCPN_Pre_Trimestre1,
                OCPN_Pre_Trimestre2, OCPN_Pre_Trimestre3, OCPN_Pre_Semestre1, OCPN_Pre_Semestre2,
                OCPN_Pre_Annuelle, OCPN_Expl_BacBlanc, OCPN_Expl_BrevetBlanc, OCPN_Expl_HorsPeriode)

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
TS_DECRIRE_RECORD(TypePeriodeNotation, (Ident, OrigineCreation, Libelle, Abreviation,
                                        InfosPeriodeNotation, Modifiable, DateDebut, DateFin))

// The bounds of a period as a caller asks them: Genre 0 and 1 the whole
// school year, 2 a predefined period, 3 explicit dates, 4 a period with
// dates of its own.
struct TypeBornesPeriode {
  uint8_t Genre = 0;
  uint32_t NumeroPeriodeNotation = 0;
  TypePeriodeDeNotation InfosPeriodeNotation;
  TDateTime DateDebut;
  TDateTime DateFin;
};

class TXiPeriodeNotation_Base : public TXiSco<TypePeriodeNotation> {
 public:
  TS_CLASSE(TXiPeriodeNotation_Base, TXiSco<TypePeriodeNotation>)
  TXiPeriodeNotation_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypePeriodeNotation& AEnregistrement) const = 0;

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
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypePeriodeNotation& AEnregistrement) const override;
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
  // Of a predefined period, the boundary the year's parameters keep for
  // it (not moved back a day); 0 otherwise.
  TDateTime GetDateFinOfficielle(uint32_t APeriode) const;

  // The periods of the slots, in the order given.
  std::vector<uint32_t> ListerNumerosStd(const std::vector<int32_t>& ASlots) const;
  // Its slot, 6 for a period of none.
  int32_t GetIndiceStd(uint32_t APeriode) const;
  bool EstPeriodeStd(uint32_t APeriode) const {
    return GetIndiceStd(APeriode) < KNombrePeriodesNotationStd;
  }
  // From its rhythm; PeriodeContinue for another rhythm or a period outside
  // the standard slots.
  TypePeriodeNotationOfficielle GetPeriodeOfficielle(uint32_t APeriode) const;
  TypeGenreNotation GetGenreNotation(uint32_t APeriode) const;
  // S1 for semesters, the year for a yearly rhythm, T1 otherwise.
  uint32_t GetPremierePeriodeStdDuGenre(TypeGenreNotation AGenre) const;
  // T1 in place of 0 or of a predefined period.
  void GetPeriodeDeReference(uint32_t& APeriode) const;
  void EnsemblePeriodesStdDuGenre(TypeGenreNotation AGenre, TypeEnsembleCardinal& APeriodes) const;
  // The users' and the explanatory periods.
  void EnsemblePeriodesNonStd(TypeEnsembleCardinal& APeriodes) const;

  TypeBornesPeriode GetBornesPeriode(uint8_t AGenre, uint32_t APeriode, TDateTime ADateDebut,
                                     TDateTime ADateFin);
  TypeBornesPeriode GetBornesPeriodeNotation(uint32_t APeriode);

 protected:
  ~TXiPeriodeNotation() override = default;

 private:
  const TParametresAnnee* FAnnee;
};

}  // namespace tessaron

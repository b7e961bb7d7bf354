// The school-wide grading settings: the default kind of the Vorlankis aid
// and its deviations, the display of general and yearly averages, the
// default grading period kind and scale of grading services, the maximum
// size of each kind of appraisal, the locking of validations and the
// simplified competence booklet. Stored block "NOT", 60 bytes; the rollback
// snapshot is the body. No parameter recomputes or notifies.
#pragma once

#include <array>
#include <cstdint>

#include "school/model/settings/ParametresDecrits.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// Exposes the grading settings through a read interface and a read-write interface, both
// implemented by one class that gives each setting a number. Most getters return their field
// directly, while setters hand the number, an optional index and the value to ModifierParametre of
// the base class. The base class in turn reaches the fields by number through the LireChamp and
// EcrireChamp overrides, guided by the table that Description returns. A new setting therefore
// needs a field, a number, a table entry, a case in both overrides, and its accessors. The
// starting values come from a separate derived class.
enum class TypeGenreVorlankis : uint8_t { SansVorlankis, SurUnNiveau, SurLEtablissement };

// The enumerators run from 0 to 6 and serve directly as positions in FTailleMaxAppreciation.
// Reordering them would attach the sizes already stored to other kinds.
enum TypeGenreAppreciation : uint8_t {
  GA_Bulletin_Professeur,
  GA_Bulletin_Generale,
  GA_Bulletin_CPE,
  GA_Releve_Professeur,
  GA_Releve_Generale,
  GA_BilanAnnuel_Professeur,
  GA_BilanAnnuel_Generale
};
// Has to equal the number of enumerators above, since it sizes the array and bounds the index in
// the description. A kind added without raising it would have no element; raising it by one
// lengthens the body by 4 bytes.
inline constexpr int32_t CNombreGenresAppreciation = 7;

// Read access alone, for code that must not change the settings. The inheritance is virtual so
// that a class reaching IInterface by several paths holds a single copy of it.
struct IParametresNotation : public virtual IInterface {
  TS_INTERFACE(IParametresNotation, "{2D69AE9C-C414-4B2E-837D-ABBB8D66C0F1}");
  virtual TypeGenreVorlankis GetGenreVorlankisParDefaut() const = 0;
  virtual uint32_t GetEcartVorlankisHaut() const = 0;
  virtual uint32_t GetEcartVorlankisBas() const = 0;
  virtual bool GetAfficherMoyenneGenerale() const = 0;
  virtual bool GetResultatAfficherRegroupement() const = 0;
  virtual TypeGenreNotation GetNotationParDefaut() const = 0;
  virtual uint32_t GetBaremeServiceNotation() const = 0;
  // The one getter that takes an argument: the size is kept separately for each kind of appraisal.
  virtual uint32_t GetTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation) const = 0;
  virtual bool GetAfficherMoyenneAnnuelleDesServices() const = 0;
  virtual bool GetAfficherMoyenneGeneraleSuiviPluriannuel() const = 0;
  virtual bool GetAfficherAbbreviationNiveauDAcquisition() const = 0;
  virtual bool GetVerrouValidationsAnneesPrecedentes() const = 0;
  virtual bool GetVerrouValidationsAnneesEnCours() const = 0;
  virtual int32_t GetVerrouApresNbJours() const = 0;
  virtual bool GetGestionLPCSimplifie() const = 0;
};

// Adds the setters to the read interface, so a holder of this one can also read. Virtual
// inheritance keeps one IParametresNotation part in the implementing class, and a single getter
// override serves both interfaces.
struct IParametresNotationRW : public virtual IParametresNotation {
  TS_INTERFACE(IParametresNotationRW, "{4C37CA69-ECD5-4C2C-9F57-31B2AB3914CE}");
  virtual void SetGenreVorlankisParDefaut(TypeGenreVorlankis AGenreVorlankisParDefaut) = 0;
  virtual void SetEcartVorlankisHaut(uint32_t AEcartVorlankisHaut) = 0;
  virtual void SetEcartVorlankisBas(uint32_t AEcartVorlankisBas) = 0;
  virtual void SetAfficherMoyenneGenerale(bool AAfficherMoyenneGenerale) = 0;
  virtual void SetResultatAfficherRegroupement(bool AResultatAfficherRegroupement) = 0;
  virtual void SetNotationParDefaut(TypeGenreNotation ANotationParDefaut) = 0;
  virtual void SetBaremeServiceNotation(uint32_t ABaremeServiceNotation) = 0;
  // Changes the size of the given kind and leaves the six others alone.
  virtual void SetTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation,
                                        uint32_t ATailleMaxAppreciation) = 0;
  virtual void SetAfficherMoyenneAnnuelleDesServices(bool AAfficherMoyenneAnnuelleDesServices) = 0;
  virtual void SetAfficherMoyenneGeneraleSuiviPluriannuel(
      bool AAfficherMoyenneGeneraleSuiviPluriannuel) = 0;
  virtual void SetAfficherAbbreviationNiveauDAcquisition(
      bool AAfficherAbbreviationNiveauDAcquisition) = 0;
  virtual void SetVerrouValidationsAnneesPrecedentes(bool AVerrouValidationsAnneesPrecedentes) = 0;
  virtual void SetVerrouValidationsAnneesEnCours(bool AVerrouValidationsAnneesEnCours) = 0;
  virtual void SetVerrouApresNbJours(int32_t AVerrouApresNbJours) = 0;
  virtual void SetGestionLPCSimplifie(bool AGestionLPCSimplifie) = 0;
};

// The stored fields with their getters, setters and body; TParametresNotation adds the
// defaults. Never instantiated alone.
class _TParametresNotation : public TParametresDecrits, public virtual IParametresNotationRW {
 public:
  TS_CLASSE(_TParametresNotation, TParametresDecrits)
  TS_INTERFACES(IParametresNotation, IParametresNotationRW)
  using TParametresDecrits::TParametresDecrits;

  // Parameter numbers, as recorded.
  enum : int32_t {
    // The following numbers count up from this 0, ending with 14 for NoGestionLPCSimplifie.
    // Inserting a name in the middle would shift the later ones and give recorded changes another
    // meaning; a new number belongs at the end.
    NoGenreVorlankisParDefaut = 0,
    NoEcartVorlankisHaut,
    NoEcartVorlankisBas,
    NoAfficherMoyenneGenerale,
    NoResultatAfficherRegroupement,
    NoNotationParDefaut,
    NoBaremeServiceNotation,
    // Number 7 stands for seven values; the index passed beside it tells them apart, so the kinds
    // need no numbers of their own.
    NoTailleMaxAppreciation,
    NoAfficherMoyenneAnnuelleDesServices,
    NoAfficherMoyenneGeneraleSuiviPluriannuel,
    NoAfficherAbbreviationNiveauDAcquisition,
    NoVerrouValidationsAnneesPrecedentes,
    NoVerrouValidationsAnneesEnCours,
    NoVerrouApresNbJours,
    NoGestionLPCSimplifie
  };
  // Static, so the table can be consulted without an instance; the virtual Description below hands
  // the same object to the base class.
  static const TypeDescriptionJeu& DescriptionNotation();
  const TypeDescriptionJeu& Description() const override { return DescriptionNotation(); }

  // Returns the field with its own type, with no lookup by number and no variant.
  TypeGenreVorlankis GetGenreVorlankisParDefaut() const override {
    return FGenreVorlankisParDefaut;
  }
  uint32_t GetEcartVorlankisHaut() const override { return FEcartVorlankisHaut; }
  uint32_t GetEcartVorlankisBas() const override { return FEcartVorlankisBas; }
  bool GetAfficherMoyenneGenerale() const override { return FAfficherMoyenneGenerale; }
  bool GetResultatAfficherRegroupement() const override { return FResultatAfficherRegroupement; }
  TypeGenreNotation GetNotationParDefaut() const override { return FNotationParDefaut; }
  uint32_t GetBaremeServiceNotation() const override { return FBaremeServiceNotation; }
  // ERangeError for a kind out of range.
  uint32_t GetTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation) const override;
  bool GetAfficherMoyenneAnnuelleDesServices() const override {
    return FAfficherMoyenneAnnuelleDesServices;
  }
  bool GetAfficherMoyenneGeneraleSuiviPluriannuel() const override {
    return FAfficherMoyenneGeneraleSuiviPluriannuel;
  }
  bool GetAfficherAbbreviationNiveauDAcquisition() const override {
    return FAfficherAbbreviationNiveauDAcquisition;
  }
  bool GetVerrouValidationsAnneesPrecedentes() const override {
    return FVerrouValidationsAnneesPrecedentes;
  }
  bool GetVerrouValidationsAnneesEnCours() const override {
    return FVerrouValidationsAnneesEnCours;
  }
  int32_t GetVerrouApresNbJours() const override { return FVerrouApresNbJours; }
  bool GetGestionLPCSimplifie() const override { return FGestionLPCSimplifie; }

  void SetGenreVorlankisParDefaut(TypeGenreVorlankis A) override {
    // The scoped enumeration does not convert by itself, so the cast is needed to obtain the
    // int32_t that EcrireChamp extracts. The setter does not touch the field itself.
    ModifierParametre(NoGenreVorlankisParDefaut, {}, static_cast<int32_t>(A));
  }
  void SetEcartVorlankisHaut(uint32_t A) override {
    // The empty braces mean no index. A is already a uint32_t, the alternative EcrireChamp expects
    // for a Cardinal; a plain int here would select another alternative.
    ModifierParametre(NoEcartVorlankisHaut, {}, A);
  }
  void SetEcartVorlankisBas(uint32_t A) override { ModifierParametre(NoEcartVorlankisBas, {}, A); }
  void SetAfficherMoyenneGenerale(bool A) override {
    ModifierParametre(NoAfficherMoyenneGenerale, {}, A);
  }
  void SetResultatAfficherRegroupement(bool A) override {
    ModifierParametre(NoResultatAfficherRegroupement, {}, A);
  }
  void SetNotationParDefaut(TypeGenreNotation A) override {
    ModifierParametre(NoNotationParDefaut, {}, static_cast<int32_t>(A));
  }
  void SetBaremeServiceNotation(uint32_t A) override {
    ModifierParametre(NoBaremeServiceNotation, {}, A);
  }
  void SetTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation, uint32_t A) override {
    // The kind becomes the single index of the parameter: GA_Bulletin_CPE gives the list {2}, and
    // so element 2 of the array.
    ModifierParametre(NoTailleMaxAppreciation, {static_cast<int32_t>(AGenreAppreciation)}, A);
  }
  void SetAfficherMoyenneAnnuelleDesServices(bool A) override {
    ModifierParametre(NoAfficherMoyenneAnnuelleDesServices, {}, A);
  }
  void SetAfficherMoyenneGeneraleSuiviPluriannuel(bool A) override {
    ModifierParametre(NoAfficherMoyenneGeneraleSuiviPluriannuel, {}, A);
  }
  void SetAfficherAbbreviationNiveauDAcquisition(bool A) override {
    ModifierParametre(NoAfficherAbbreviationNiveauDAcquisition, {}, A);
  }
  void SetVerrouValidationsAnneesPrecedentes(bool A) override {
    ModifierParametre(NoVerrouValidationsAnneesPrecedentes, {}, A);
  }
  void SetVerrouValidationsAnneesEnCours(bool A) override {
    ModifierParametre(NoVerrouValidationsAnneesEnCours, {}, A);
  }
  // Signed, unlike the deviations and the scale: its kind is Integer, and both overrides handle an
  // int32_t.
  void SetVerrouApresNbJours(int32_t A) override { ModifierParametre(NoVerrouApresNbJours, {}, A); }
  void SetGestionLPCSimplifie(bool A) override { ModifierParametre(NoGestionLPCSimplifie, {}, A); }

 protected:
  // AIndices has meaning for the indexed parameter alone; the other cases do not look at it. Both
  // overrides have to cover the same numbers with the same types, or a value that was read could
  // not be written back.
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

  // The empty braces give the value 0, which is SansVorlankis.
  TypeGenreVorlankis FGenreVorlankisParDefaut{};
  // These zeros are what a newly built object holds, not the working defaults: this deviation
  // becomes 2 once InitialiserValeursParDefaut has run.
  uint32_t FEcartVorlankisHaut = 0;
  uint32_t FEcartVorlankisBas = 0;
  bool FAfficherMoyenneGenerale = false;
  bool FResultatAfficherRegroupement = false;
  TypeGenreNotation FNotationParDefaut{};
  uint32_t FBaremeServiceNotation = 0;
  // The elements follow the order of TypeGenreAppreciation and start at 0;
  // InitialiserValeursParDefaut raises them to 255.
  std::array<uint32_t, CNombreGenresAppreciation> FTailleMaxAppreciation{};
  bool FAfficherMoyenneAnnuelleDesServices = false;
  bool FAfficherMoyenneGeneraleSuiviPluriannuel = false;
  bool FAfficherAbbreviationNiveauDAcquisition = false;
  bool FVerrouValidationsAnneesPrecedentes = false;
  bool FVerrouValidationsAnneesEnCours = false;
  int32_t FVerrouApresNbJours = 0;
  bool FGestionLPCSimplifie = false;
};

// The class to instantiate. It adds no field, so the numbers, the table and the body remain those
// of its base.
class TParametresNotation : public _TParametresNotation {
 public:
  TS_CLASSE(TParametresNotation, _TParametresNotation)
  using _TParametresNotation::_TParametresNotation;

  // Not called by the constructors inherited here, which leave the fields at their initial zeros
  // as far as this class is concerned.
  void InitialiserValeursParDefaut() override;
};

}  // namespace tessaron

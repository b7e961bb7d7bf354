// Four small sets of the national reporting features: the national exam
// ("BRE", 17 bytes: rounding of the general average, the two automatic
// mastery thresholds, the history-of-arts display, the physical-education
// calculation), the absenteeism survey ("DEP", 12 bytes: absence threshold
// and open half-days; number 1 is not used), the export of exam marks
// ("EXP", 5 bytes) and the import of the national staging data ("PGEP",
// 6 bytes). None recomputes or notifies; each snapshot is its stored body.
#pragma once

#include <array>
#include <cstdint>

#include "school/model/settings/ParametresDecrits.h"

namespace tessaron {

// --- National exam.

struct IParametresBrevet : public virtual IInterface {
  TS_INTERFACE(IParametresBrevet, "{6F8F3720-8B3D-44C2-BEC8-09D1C5F9DB06}");
  virtual int32_t GetArrondiGeneral() const = 0;
  // AGenre is 0 or 1; the implementation throws ERangeError for other values.
  virtual uint32_t GetSeuilAffectationMaitrise(int32_t AGenre) const = 0;
  virtual bool GetMasquerMatiereHistoireDesArts() const = 0;
  virtual int32_t GetModeCalculEPSBrevet() const = 0;
};

// Adds the setters to the read interface. The inheritance is virtual, so an implementing class has
// a single IParametresBrevet base whichever path leads to it.
struct IParametresBrevetRW : public virtual IParametresBrevet {
  TS_INTERFACE(IParametresBrevetRW, "{C80570B7-7070-414F-8729-BC07AF88205A}");
  virtual void SetArrondiGeneral(int32_t AArrondiGeneral) = 0;
  virtual void SetSeuilAffectationMaitrise(int32_t AGenre, uint32_t ASeuilAffectationMaitrise) = 0;
  virtual void SetMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) = 0;
  virtual void SetModeCalculEPSBrevet(int32_t AModeCalculEPSBrevet) = 0;
};

// Getters of plain fields read them directly, while setters hand a parameter number and value to
// ModifierParametre, which checks, assigns and records. That method comes back to this class
// through Description, LireChamp and EcrireChamp.
class TParametresBrevet : public TParametresDecrits, public virtual IParametresBrevetRW {
 public:
  TS_CLASSE(TParametresBrevet, TParametresDecrits)
  TS_INTERFACES(IParametresBrevet, IParametresBrevetRW)

  // Nested: the foundation has a rounding enumeration of the same name.
  enum TypeArrondi : int32_t {
    // The numbers 0 to 6 are what the body stores, so inserting a name in the middle would change
    // the meaning of saved values. The first and last names are the bounds in the table; a name
    // added at the end needs a new Max there.
    PasDArrondi,
    DemiPointSuperieur,
    PointSuperieur,
    DixiemePointSuperieur,
    DemiPointLePlusProche,
    PointLePlusProche,
    DixiemePointLePlusProche
  };
  // Subscripts of FSeuilAffectationMaitrise. A third one would need a larger array and a larger
  // index count in the table row.
  enum TypeGenreAffectationAuto : int32_t { Aff_Auto_MaitriseA2, Aff_Auto_Avis };
  enum TypeModeCalculEPSBrevet : int32_t {
    // Stored as 0 to 2, with the first and last names as the bounds of the table row.
    MCEPS_BrevetMoyenne,
    MCEPS_BrevetMeilleureNote,
    MCEPSBrevet_3MeilleuresNotes
  };
  enum : int32_t {
    // These numbers go into recorded changes and are looked up again on replay, so renumbering
    // them would send an old record to another parameter.
    NoArrondiGeneral = 0,
    NoSeuilAffectationMaitrise,
    NoMasquerMatiereHistoireDesArts,
    NoModeCalculEPSBrevet
  };
  static constexpr uint32_t CSeuilMaitriseA2 = 2560;
  static constexpr uint32_t CSeuilAvis = 28160;

  using TParametresDecrits::TParametresDecrits;
  // Static, so the table can be consulted without an instance; Description hands the same object
  // to the base.
  static const TypeDescriptionJeu& DescriptionBrevet();
  const TypeDescriptionJeu& Description() const override { return DescriptionBrevet(); }

  int32_t GetArrondiGeneral() const override { return FArrondiGeneral; }
  uint32_t GetSeuilAffectationMaitrise(int32_t AGenre) const override {
    // Goes through LireParametre because AGenre comes from the caller: 2 raises ERangeError
    // instead of reading past the array. The std::get type follows the Cardinal kind of the row.
    return std::get<uint32_t>(LireParametre(NoSeuilAffectationMaitrise, {AGenre}));
  }
  bool GetMasquerMatiereHistoireDesArts() const override { return FMasquerMatiereHistoireDesArts; }
  int32_t GetModeCalculEPSBrevet() const override { return FModeCalculEPSBrevet; }
  // The empty braces stand for no index. A value outside 0 to 6 raises ERangeError before the
  // field changes.
  void SetArrondiGeneral(int32_t A) override { ModifierParametre(NoArrondiGeneral, {}, A); }
  void SetSeuilAffectationMaitrise(int32_t AGenre, uint32_t A) override {
    // For AGenre 1 and A 3000, the recorded change holds index 1 and value 3000, each under its
    // own key. A has to be unsigned, since the base refuses an int32_t for a Cardinal.
    ModifierParametre(NoSeuilAffectationMaitrise, {AGenre}, A);
  }
  void SetMasquerMatiereHistoireDesArts(bool A) override {
    ModifierParametre(NoMasquerMatiereHistoireDesArts, {}, A);
  }
  void SetModeCalculEPSBrevet(int32_t A) override {
    ModifierParametre(NoModeCalculEPSBrevet, {}, A);
  }

  // Assigns the fields without ModifierParametre, so nothing is compared, recorded or notified.
  void InitialiserValeursParDefaut() override;
  // Both thresholds to their defaults, directly (no snapshot, no record).
  void InitialiserSeuilsAffectationMaitrise();

 protected:
  // Despite the parameter name, the base passes zero-based storage positions that are already
  // checked.
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

 private:
  // Held as int32_t and not as TypeArrondi, so it passes through the Integer row without casts.
  int32_t FArrondiGeneral = PasDArrondi;
  // Both thresholds are 0 until the defaults are set or a body is read.
  std::array<uint32_t, 2> FSeuilAffectationMaitrise{};
  bool FMasquerMatiereHistoireDesArts = false;
  int32_t FModeCalculEPSBrevet = MCEPS_BrevetMoyenne;
};

// --- Absenteeism survey.

struct IParametresDEP : public virtual IInterface {
  TS_INTERFACE(IParametresDEP, "{D69B1342-FBED-493C-9CBC-BC17BC1F65CB}");
  // A duration in days.
  virtual double GetSeuilDEP() const = 0;
  virtual int32_t GetNombreDemiJourneesOuvrees() const = 0;
};

struct IParametresDEPRW : public virtual IParametresDEP {
  TS_INTERFACE(IParametresDEPRW, "{51D04312-41E4-4622-85DC-D2606BEF7BA8}");
  virtual void SetSeuilDEP(double ASeuilDEP) = 0;
  virtual void SetNombreDemiJourneesOuvrees(int32_t ANombreDemiJourneesOuvrees) = 0;
};

// Its numbers are 0 and 2. The gap does no harm, because rows are found by comparing numbers and
// the body is written in row order, without numbers.
class TParametresDEP : public TParametresDecrits, public virtual IParametresDEPRW {
 public:
  TS_CLASSE(TParametresDEP, TParametresDecrits)
  TS_INTERFACES(IParametresDEP, IParametresDEPRW)
  enum : int32_t { NoSeuilDEP = 0, NoNombreDemiJourneesOuvrees = 2 };
  // Two hours.
  static constexpr double CSeuilDEPParDefaut = 2.0 / 24.0;

  using TParametresDecrits::TParametresDecrits;
  static const TypeDescriptionJeu& DescriptionDEP();
  const TypeDescriptionJeu& Description() const override { return DescriptionDEP(); }

  // Multiply by 24 for hours: the default 2.0 / 24.0 gives 2.
  double GetSeuilDEP() const override { return FSeuilDEP; }
  int32_t GetNombreDemiJourneesOuvrees() const override { return FNombreDemiJourneesOuvrees; }
  // Compared exactly, as a real.
  void SetSeuilDEP(double A) override { ModifierParametre(NoSeuilDEP, {}, A); }
  // Accepts any int32_t, as the row has no bounds; setting the count it already has does nothing.
  void SetNombreDemiJourneesOuvrees(int32_t A) override {
    ModifierParametre(NoNombreDemiJourneesOuvrees, {}, A);
  }

  void InitialiserValeursParDefaut() override;

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

 private:
  // Stored as an 8-byte real, which with the 4-byte count makes the 12 bytes of the body.
  double FSeuilDEP = 0;
  int32_t FNombreDemiJourneesOuvrees = 0;
};

// --- Export of exam marks.

enum TypeOptionExportMMNonCalculees : int32_t { PasDExport, ExportObligatoire, ExportSouple };

struct IParametresExportNotanet : public virtual IInterface {
  TS_INTERFACE(IParametresExportNotanet, "{605AFA03-970A-4455-BE86-C42CB70D35E1}");
  virtual TypeOptionExportMMNonCalculees GetOptionExportMMNonCalculees() const = 0;
  virtual bool GetOptionExportMMFacultative() const = 0;
};

// Takes the enumeration rather than an integer, so callers work with named options and the
// conversion stays in the implementation.
struct IParametresExportNotanetRW : public virtual IParametresExportNotanet {
  TS_INTERFACE(IParametresExportNotanetRW, "{19DBEAFF-7091-4C24-84C7-6582EB27DEA2}");
  virtual void SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AOption) = 0;
  virtual void SetOptionExportMMFacultative(bool AOption) = 0;
};

// Works like the exam set, except that one field keeps its enumeration type and is cast to int32_t
// on its way into the base and back on its way out.
class TParametresExportNotanet : public TParametresDecrits,
                                 public virtual IParametresExportNotanetRW {
 public:
  TS_CLASSE(TParametresExportNotanet, TParametresDecrits)
  TS_INTERFACES(IParametresExportNotanet, IParametresExportNotanetRW)
  enum : int32_t { NoOptionExportMMNonCalculees = 0, NoOptionExportMMFacultative };

  using TParametresDecrits::TParametresDecrits;
  static const TypeDescriptionJeu& DescriptionExportNotanet();
  const TypeDescriptionJeu& Description() const override { return DescriptionExportNotanet(); }

  TypeOptionExportMMNonCalculees GetOptionExportMMNonCalculees() const override {
    return FOptionExportMMNonCalculees;
  }
  bool GetOptionExportMMFacultative() const override { return FOptionExportMMFacultative; }
  void SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees A) override {
    // The base accepts int32_t alone for an Integer row. An out-of-range number cast to the
    // enumeration by a caller still fails the 0 to 2 check.
    ModifierParametre(NoOptionExportMMNonCalculees, {}, static_cast<int32_t>(A));
  }
  void SetOptionExportMMFacultative(bool A) override {
    ModifierParametre(NoOptionExportMMFacultative, {}, A);
  }

  void InitialiserValeursParDefaut() override;

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

 private:
  // PasDExport is 0, so a new object already has the value that InitialiserValeursParDefaut
  // assigns.
  TypeOptionExportMMNonCalculees FOptionExportMMNonCalculees = PasDExport;
  bool FOptionExportMMFacultative = false;
};

// --- Import of the national staging data.

struct IParametresGEP : public virtual IInterface {
  TS_INTERFACE(IParametresGEP, "{2409970E-7258-48E9-BC81-D1CBCA6F6B21}");
  virtual bool GetConformiteMEFSDepuisGEP() const = 0;
  virtual uint32_t GetNumeroServiceGEPAGenerer() const = 0;
  virtual bool GetBaseCreeeAPartirDePROECO() const = 0;
};

struct IParametresGEPRW : public virtual IParametresGEP {
  TS_INTERFACE(IParametresGEPRW, "{F9ED7B7D-FB49-4240-8663-B8E60E38A8B0}");
  virtual void SetConformiteMEFSDepuisGEP(bool AConformite) = 0;
  virtual void SetNumeroServiceGEPAGenerer(uint32_t ANumero) = 0;
  virtual void SetBaseCreeeAPartirDePROECO(bool ABaseCreee) = 0;
};

// Two flags around one unsigned number, with no indexes; the getters can therefore return fields
// directly, and each setter passes an empty index list.
class TParametresGEP : public TParametresDecrits, public virtual IParametresGEPRW {
 public:
  TS_CLASSE(TParametresGEP, TParametresDecrits)
  TS_INTERFACES(IParametresGEP, IParametresGEPRW)
  enum : int32_t {
    // Numbered from 0 without gaps; LireChamp, EcrireChamp and the table must each be extended
    // when a number is added.
    NoConformiteMEFSDepuisGEP = 0,
    NoNumeroServiceGEPAGenerer,
    NoBaseCreeeAPartirDePROECO
  };

  using TParametresDecrits::TParametresDecrits;
  static const TypeDescriptionJeu& DescriptionGEP();
  const TypeDescriptionJeu& Description() const override { return DescriptionGEP(); }

  bool GetConformiteMEFSDepuisGEP() const override { return FConformiteMEFSDepuisGEP; }
  uint32_t GetNumeroServiceGEPAGenerer() const override { return FNumeroServiceGEPAGenerer; }
  bool GetBaseCreeeAPartirDePROECO() const override { return FBaseCreeeAPartirDePROECO; }
  void SetConformiteMEFSDepuisGEP(bool A) override {
    ModifierParametre(NoConformiteMEFSDepuisGEP, {}, A);
  }
  void SetNumeroServiceGEPAGenerer(uint32_t A) override {
    // A stays uint32_t all the way to the field. Numbers above 2147483647 are kept, since no
    // signed type is involved.
    ModifierParametre(NoNumeroServiceGEPAGenerer, {}, A);
  }
  void SetBaseCreeeAPartirDePROECO(bool A) override {
    ModifierParametre(NoBaseCreeeAPartirDePROECO, {}, A);
  }

  void InitialiserValeursParDefaut() override;

 protected:
  // One case per row is needed: ModifierParametre reads the current value here before it decides
  // whether to write.
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

 private:
  bool FConformiteMEFSDepuisGEP = false;
  // The 4-byte middle of the body, between two one-byte flags: 1 + 4 + 1 gives the 6 bytes.
  uint32_t FNumeroServiceGEPAGenerer = 0;
  bool FBaseCreeeAPartirDePROECO = false;
};

}  // namespace tessaron

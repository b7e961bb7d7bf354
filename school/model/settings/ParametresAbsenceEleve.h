// The school-life rules for pupils' absences and lateness: how half-days are
// counted for report cards, automatic settlement, what teachers may enter or
// delete, absences of pupils on internship, automatic summons, the alert
// thresholds for families and the education authority, and the default
// durations of lateness and of memo alerts. Stored block "ABS", 27 bytes;
// number 2 is retired.
#pragma once

#include <cstdint>

#include "school/model/settings/ParametresDecrits.h"

namespace tessaron {

// Exposes the pupil-absence rules through a read-only interface, a read-write interface that
// extends it, and one class that implements both. Getters return the fields directly, whereas
// setters pass a parameter number and the new value to ModifierParametre, inherited from the base
// class. LireChamp and EcrireChamp translate a number into the matching field, and Description
// supplies the table that lists those numbers. The numbers are therefore the link between setters,
// table and fields, and they must stay stable because they are recorded.
// InitialiserValeursParDefaut replaces the zero or false member initialisers with the working
// defaults.
struct IParametresAbsenceEleve : public virtual IInterface {
  TS_INTERFACE(IParametresAbsenceEleve, "{7C2E7B3D-45EF-4B2F-B6BB-8BD7EA748C12}");
  virtual bool GetDemiJourneeBruteBulletin() const = 0;
  virtual bool GetReglementAbsenceAuto() const = 0;
  virtual bool GetPriseEnCompteCoursCalculDansDJ() const = 0;
  virtual bool GetSaisieAbsOuverteAutorisee() const = 0;
  virtual uint32_t GetDureeRetardDefaut() const = 0;
  virtual bool GetAutorisationProfASupprimerAbsenceVS() const = 0;
  virtual bool GetSaisieAbsDElevesEnStageAutorise() const = 0;
  virtual bool GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const = 0;
  virtual bool GetConvocationAutomatiqueSurAbsence() const = 0;
  virtual bool GetConvocationDossierVieScolaire() const = 0;
  virtual bool GetMesureAbsenteismeSelonNonJustifie() const = 0;
  virtual int32_t GetSeuilAlerteFamille() const = 0;
  virtual int32_t GetSeuilAlerteAcademie() const = 0;
  virtual bool GetReglerAdminAbsDElevesSortis() const = 0;
  virtual int32_t GetDureeDAlerteMemoEleve() const = 0;
  // Whether absences entered for a pupil on internship count in the
  // half-day counters.
  virtual bool PrendreEnCompteAbsencesEnStage() const = 0;
};

// Code given only the read interface cannot call a setter, so write access is granted by handing
// out this type. The inheritance is virtual so that a class reaching the read interface by several
// paths still contains it once.
struct IParametresAbsenceEleveRW : public virtual IParametresAbsenceEleve {
  TS_INTERFACE(IParametresAbsenceEleveRW, "{BCE97EF6-F3A7-4BA6-BDF4-36B2924FB74C}");
  virtual void SetDemiJourneeBruteBulletin(bool A) = 0;
  virtual void SetReglementAbsenceAuto(bool A) = 0;
  virtual void SetPriseEnCompteCoursCalculDansDJ(bool A) = 0;
  virtual void SetSaisieAbsOuverteAutorisee(bool A) = 0;
  virtual void SetDureeRetardDefaut(uint32_t A) = 0;
  virtual void SetAutorisationProfASupprimerAbsenceVS(bool A) = 0;
  virtual void SetSaisieAbsDElevesEnStageAutorise(bool A) = 0;
  virtual void SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool A) = 0;
  virtual void SetConvocationAutomatiqueSurAbsence(bool A) = 0;
  virtual void SetConvocationDossierVieScolaire(bool A) = 0;
  virtual void SetMesureAbsenteismeSelonNonJustifie(bool A) = 0;
  virtual void SetSeuilAlerteFamille(int32_t A) = 0;
  virtual void SetSeuilAlerteAcademie(int32_t A) = 0;
  virtual void SetReglerAdminAbsDElevesSortis(bool A) = 0;
  virtual void SetDureeDAlerteMemoEleve(int32_t A) = 0;
};

// Combines the generic parameter machinery of TParametresDecrits with the typed accessors of the
// interfaces. The inherited constructors add no work of their own: fields start from their member
// initialisers, and the real defaults come from InitialiserValeursParDefaut.
class TParametresAbsenceEleve : public TParametresDecrits,
                                public virtual IParametresAbsenceEleveRW {
 public:
  TS_CLASSE(TParametresAbsenceEleve, TParametresDecrits)
  TS_INTERFACES(IParametresAbsenceEleve, IParametresAbsenceEleveRW)
  using TParametresDecrits::TParametresDecrits;

  // Parameter numbers, as recorded.
  enum : int32_t {
    NoDemiJourneeBruteBulletin = 0,
    NoReglementAbsenceAuto,
    // The explicit 3 steps over the retired number 2; the following entries count on from it, so
    // SaisieAbsOuverteAutorisee is 4 and DureeDAlerteMemoEleve is 15. Inserting or removing an
    // entry in the middle would shift all the later ones and make recorded numbers point to other
    // parameters. A new parameter belongs at the end, from 16.
    NoPriseEnCompteCoursCalculDansDJ = 3,
    NoSaisieAbsOuverteAutorisee,
    NoDureeRetardDefaut,
    NoAutorisationProfASupprimerAbsenceVS,
    NoSaisieAbsDElevesEnStageAutorise,
    NoPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ,
    NoConvocationAutomatiqueSurAbsence,
    NoConvocationDossierVieScolaire,
    NoMesureAbsenteismeSelonNonJustifie,
    NoSeuilAlerteFamille,
    NoSeuilAlerteAcademie,
    NoReglerAdminAbsDElevesSortis,
    NoDureeDAlerteMemoEleve
  };

  static const TypeDescriptionJeu& DescriptionAbsenceEleve();
  // Gives the base class the table through a virtual call, while the static method gives the same
  // object to code that has no instance.
  const TypeDescriptionJeu& Description() const override { return DescriptionAbsenceEleve(); }

  // Reads the field without going through the number-based lookup, so this getter and the matching
  // LireChamp case must keep naming the same field.
  bool GetDemiJourneeBruteBulletin() const override { return FDemiJourneeBruteBulletin; }
  bool GetReglementAbsenceAuto() const override { return FReglementAbsenceAuto; }
  bool GetPriseEnCompteCoursCalculDansDJ() const override {
    return FPriseEnCompteCoursCalculDansDJ;
  }
  bool GetSaisieAbsOuverteAutorisee() const override { return FSaisieAbsOuverteAutorisee; }
  uint32_t GetDureeRetardDefaut() const override { return FDureeRetardDefaut; }
  bool GetAutorisationProfASupprimerAbsenceVS() const override {
    return FAutorisationProfASupprimerAbsenceVS;
  }
  bool GetSaisieAbsDElevesEnStageAutorise() const override {
    return FSaisieAbsDElevesEnStageAutorise;
  }
  bool GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const override {
    return FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
  }
  bool GetConvocationAutomatiqueSurAbsence() const override {
    return FConvocationAutomatiqueSurAbsence;
  }
  bool GetConvocationDossierVieScolaire() const override { return FConvocationDossierVieScolaire; }
  bool GetMesureAbsenteismeSelonNonJustifie() const override {
    return FMesureAbsenteismeSelonNonJustifie;
  }
  int32_t GetSeuilAlerteFamille() const override { return FSeuilAlerteFamille; }
  int32_t GetSeuilAlerteAcademie() const override { return FSeuilAlerteAcademie; }
  bool GetReglerAdminAbsDElevesSortis() const override { return FReglerAdminAbsDElevesSortis; }
  int32_t GetDureeDAlerteMemoEleve() const override { return FDureeDAlerteMemoEleve; }
  // True unless the engineering option
  // EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences is on; then
  // PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ.
  bool PrendreEnCompteAbsencesEnStage() const override;

  // The empty braces stand for no index, as this parameter holds a single value. The field is not
  // assigned here, so that the change goes through the base class like that of any other numbered
  // parameter.
  void SetDemiJourneeBruteBulletin(bool A) override {
    ModifierParametre(NoDemiJourneeBruteBulletin, {}, A);
  }
  void SetReglementAbsenceAuto(bool A) override {
    ModifierParametre(NoReglementAbsenceAuto, {}, A);
  }
  void SetPriseEnCompteCoursCalculDansDJ(bool A) override {
    ModifierParametre(NoPriseEnCompteCoursCalculDansDJ, {}, A);
  }
  void SetSaisieAbsOuverteAutorisee(bool A) override {
    ModifierParametre(NoSaisieAbsOuverteAutorisee, {}, A);
  }
  // The argument must remain uint32_t up to the stored value, because EcrireChamp extracts exactly
  // that alternative; the two thresholds and the memo duration use int32_t instead.
  void SetDureeRetardDefaut(uint32_t A) override { ModifierParametre(NoDureeRetardDefaut, {}, A); }
  void SetAutorisationProfASupprimerAbsenceVS(bool A) override {
    ModifierParametre(NoAutorisationProfASupprimerAbsenceVS, {}, A);
  }
  void SetSaisieAbsDElevesEnStageAutorise(bool A) override {
    ModifierParametre(NoSaisieAbsDElevesEnStageAutorise, {}, A);
  }
  void SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool A) override {
    ModifierParametre(NoPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, {}, A);
  }
  void SetConvocationAutomatiqueSurAbsence(bool A) override {
    ModifierParametre(NoConvocationAutomatiqueSurAbsence, {}, A);
  }
  void SetConvocationDossierVieScolaire(bool A) override {
    ModifierParametre(NoConvocationDossierVieScolaire, {}, A);
  }
  void SetMesureAbsenteismeSelonNonJustifie(bool A) override {
    ModifierParametre(NoMesureAbsenteismeSelonNonJustifie, {}, A);
  }
  // No range is imposed here: zero and negative thresholds are passed on as they are.
  void SetSeuilAlerteFamille(int32_t A) override { ModifierParametre(NoSeuilAlerteFamille, {}, A); }
  void SetSeuilAlerteAcademie(int32_t A) override {
    ModifierParametre(NoSeuilAlerteAcademie, {}, A);
  }
  void SetReglerAdminAbsDElevesSortis(bool A) override {
    ModifierParametre(NoReglerAdminAbsDElevesSortis, {}, A);
  }
  void SetDureeDAlerteMemoEleve(int32_t A) override {
    ModifierParametre(NoDureeDAlerteMemoEleve, {}, A);
  }

  // Overwrites all fifteen parameters, so values set earlier are lost; call it before applying
  // particular settings, not after.
  void InitialiserValeursParDefaut() override;

 protected:
  // Protected because callers are meant to use the typed accessors; AIndices is ignored by both
  // overrides, so it may be null as far as they are concerned.
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

 private:
  // Eleven flags of one byte and four 32-bit values give 11 + 4 * 4 = 27 bytes, the size stated
  // for the stored block. Adding a field or changing its width alters that total. The object in
  // memory can be larger because of alignment.
  bool FDemiJourneeBruteBulletin = false;
  bool FReglementAbsenceAuto = false;
  bool FPriseEnCompteCoursCalculDansDJ = false;
  bool FSaisieAbsOuverteAutorisee = false;
  uint32_t FDureeRetardDefaut = 0;
  bool FAutorisationProfASupprimerAbsenceVS = false;
  bool FSaisieAbsDElevesEnStageAutorise = false;
  bool FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
  bool FConvocationAutomatiqueSurAbsence = false;
  bool FConvocationDossierVieScolaire = false;
  bool FMesureAbsenteismeSelonNonJustifie = false;
  int32_t FSeuilAlerteFamille = 0;
  int32_t FSeuilAlerteAcademie = 0;
  bool FReglerAdminAbsDElevesSortis = false;
  int32_t FDureeDAlerteMemoEleve = 0;
};

}  // namespace tessaron

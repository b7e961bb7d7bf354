// The staffing-forecast settings of a school base: services computed per
// forecast class or not, the hidden columns of the services view, the date
// of the last retrieval, the handling of services without a discipline and
// of unavailabilities, the total hour allocations and the default numbers
// of pupils per class and per group. Stored block "PRV": its nine fields,
// the column set as a Cardinal; the rollback snapshot is the body. No
// parameter recomputes or notifies.
#pragma once

#include <cstdint>

#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/settings/ParametresDecrits.h"

namespace tessaron {

// A column of the forecast's services view.
enum TypeOptionColService : uint8_t { ColServicePond, ColServiceME, ColServiceHeuresGEP };
using TypeOptionsColService = TEnsemble<TypeOptionColService, 0, 2>;

// The set's byte as a Cardinal, and the low byte of a Cardinal back.
struct TMethodesOptionsColService {
  static uint32_t EnsembleEnCardinal(const TypeOptionsColService& AEnsemble) {
    return AEnsemble.Octets()[0];
  }
  static TypeOptionsColService CardinalEnEnsemble(uint32_t AValeur) {
    TypeOptionsColService r;
    r.Octets()[0] = static_cast<uint8_t>(AValeur);
    return r;
  }
};

struct IParametresPrevisionnel : public virtual IInterface {
  TS_INTERFACE(IParametresPrevisionnel, "{F9DFC7E4-157F-4D61-BE5C-EB71D2B13F3B}");
  virtual bool GetCalculParClassePrev() const = 0;
  virtual TypeOptionsColService GetColsMasquees() const = 0;
  virtual TDateTime GetDateDerniereRecup() const = 0;
  virtual bool GetAffecterServicesSansDiscipline() const = 0;
  virtual bool GetTenirCompteIndisposRepartition() const = 0;
  virtual double GetValeurTotalDGH() const = 0;
  virtual double GetValeurTotalHS() const = 0;
  virtual uint32_t GetNombreElevesParClasseParDefaut() const = 0;
  virtual uint32_t GetNombreElevesParGroupeParDefaut() const = 0;
};

struct IParametresPrevisionnelRW : public virtual IParametresPrevisionnel {
  TS_INTERFACE(IParametresPrevisionnelRW, "{DF5DDDD7-A954-4DA4-B9C9-F9BC4C7E822C}");
  virtual void SetCalculParClassePrev(bool ACalculParClassePrev) = 0;
  virtual void SetColsMasquees(const TypeOptionsColService& AColsMasquees) = 0;
  virtual void SetDateDerniereRecup(TDateTime ADateDerniereRecup) = 0;
  virtual void SetAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) = 0;
  virtual void SetTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) = 0;
  virtual void SetValeurTotalDGH(double AValeurTotalDGH) = 0;
  virtual void SetValeurTotalHS(double AValeurTotalHS) = 0;
  virtual void SetNombreElevesParClasseParDefaut(uint32_t ANombreElevesParClasseParDefaut) = 0;
  virtual void SetNombreElevesParGroupeParDefaut(uint32_t ANombreElevesParGroupeParDefaut) = 0;
};

// The stored fields with their getters, setters and body; TParametresPrevisionnel adds the
// defaults. Never instantiated alone.
class _TParametresPrevisionnel : public TParametresDecrits,
                                 public virtual IParametresPrevisionnelRW {
 public:
  TS_CLASSE(_TParametresPrevisionnel, TParametresDecrits)
  TS_INTERFACES(IParametresPrevisionnel, IParametresPrevisionnelRW)
  using TParametresDecrits::TParametresDecrits;

  // Parameter numbers, as recorded.
  enum : int32_t {
    NoCalculParClassePrev = 0,
    NoColsMasquees,
    NoDateDerniereRecup,
    NoAffecterServicesSansDiscipline,
    NoTenirCompteIndisposRepartition,
    NoValeurTotalDGH,
    NoValeurTotalHS,
    NoNombreElevesParClasseParDefaut,
    NoNombreElevesParGroupeParDefaut
  };
  static const TypeDescriptionJeu& DescriptionPrevisionnel();
  const TypeDescriptionJeu& Description() const override { return DescriptionPrevisionnel(); }

  bool GetCalculParClassePrev() const override { return FCalculParClassePrev; }
  TypeOptionsColService GetColsMasquees() const override { return FColsMasquees; }
  TDateTime GetDateDerniereRecup() const override { return FDateDerniereRecup; }
  bool GetAffecterServicesSansDiscipline() const override {
    return FAffecterServicesSansDiscipline;
  }
  bool GetTenirCompteIndisposRepartition() const override {
    return FTenirCompteIndisposRepartition;
  }
  double GetValeurTotalDGH() const override { return FValeurTotalDGH; }
  double GetValeurTotalHS() const override { return FValeurTotalHS; }
  uint32_t GetNombreElevesParClasseParDefaut() const override {
    return FNombreElevesParClasseParDefaut;
  }
  uint32_t GetNombreElevesParGroupeParDefaut() const override {
    return FNombreElevesParGroupeParDefaut;
  }

  void SetCalculParClassePrev(bool A) override { ModifierParametre(NoCalculParClassePrev, {}, A); }
  void SetColsMasquees(const TypeOptionsColService& A) override {
    ModifierParametre(NoColsMasquees, {}, TMethodesOptionsColService::EnsembleEnCardinal(A));
  }
  void SetDateDerniereRecup(TDateTime A) override {
    ModifierParametre(NoDateDerniereRecup, {}, A.Valeur);
  }
  void SetAffecterServicesSansDiscipline(bool A) override {
    ModifierParametre(NoAffecterServicesSansDiscipline, {}, A);
  }
  void SetTenirCompteIndisposRepartition(bool A) override {
    ModifierParametre(NoTenirCompteIndisposRepartition, {}, A);
  }
  void SetValeurTotalDGH(double A) override { ModifierParametre(NoValeurTotalDGH, {}, A); }
  void SetValeurTotalHS(double A) override { ModifierParametre(NoValeurTotalHS, {}, A); }
  void SetNombreElevesParClasseParDefaut(uint32_t A) override {
    ModifierParametre(NoNombreElevesParClasseParDefaut, {}, A);
  }
  void SetNombreElevesParGroupeParDefaut(uint32_t A) override {
    ModifierParametre(NoNombreElevesParGroupeParDefaut, {}, A);
  }

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

  bool FCalculParClassePrev = false;
  TypeOptionsColService FColsMasquees;
  TDateTime FDateDerniereRecup;
  bool FAffecterServicesSansDiscipline = false;
  bool FTenirCompteIndisposRepartition = false;
  double FValeurTotalDGH = 0;
  double FValeurTotalHS = 0;
  uint32_t FNombreElevesParClasseParDefaut = 0;
  uint32_t FNombreElevesParGroupeParDefaut = 0;
};

class TParametresPrevisionnel : public _TParametresPrevisionnel {
 public:
  TS_CLASSE(TParametresPrevisionnel, _TParametresPrevisionnel)
  using _TParametresPrevisionnel::_TParametresPrevisionnel;

  void InitialiserValeursParDefaut() override;
};

}  // namespace tessaron

// The parent-teacher meeting settings: whether parents and teachers may ask
// for no meeting, and the legend each side sees for each wish. Stored block
// "RENCONTRE": the two Booleans, the four parent legends, the four teacher
// legends; the rollback snapshot is the body. No parameter notifies.
#pragma once

#include <array>
#include <cstdint>

#include "school/model/settings/ParametresDecrits.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

enum class TypeParametresRencontre : uint8_t { Parent, Professeur };
inline constexpr int32_t CNombreVoeuxRencontre = 4;

struct IParametresRencontres : public virtual IInterface {
  TS_INTERFACE(IParametresRencontres, "{218374A7-C684-467E-9EAD-29EA76BD55A0}");
  virtual bool GetAutoriserPasDeRencontreParent() const = 0;
  virtual bool GetAutoriserPasDeRencontreProf() const = 0;
  virtual UString GetLegendesParent(TypeVoeuRencontre AVoeu) const = 0;
  virtual UString GetLegendesProf(TypeVoeuRencontre AVoeu) const = 0;
};

struct IParametresRencontresRW : public virtual IParametresRencontres {
  TS_INTERFACE(IParametresRencontresRW, "{F5A2A3B7-94B7-4215-88B9-079239715AC6}");
  virtual void SetAutoriserPasDeRencontreParent(bool AAutoriser) = 0;
  virtual void SetAutoriserPasDeRencontreProf(bool AAutoriser) = 0;
  virtual void SetLegendesParent(TypeVoeuRencontre AVoeu, const UString& ALegende) = 0;
  virtual void SetLegendesProf(TypeVoeuRencontre AVoeu, const UString& ALegende) = 0;
};

// The stored fields, their getters, setters and body; ERangeError for a
// wish out of range. Never instantiated alone.
class _TParametresRencontres : public TParametresDecrits, public virtual IParametresRencontresRW {
 public:
  TS_CLASSE(_TParametresRencontres, TParametresDecrits)
  TS_INTERFACES(IParametresRencontres, IParametresRencontresRW)
  using TParametresDecrits::TParametresDecrits;

  enum : int32_t {
    NoAutoriserPasDeRencontreParent = 0,
    NoAutoriserPasDeRencontreProf,
    NoLegendesParent,
    NoLegendesProf
  };
  static const TypeDescriptionJeu& DescriptionRencontres();
  const TypeDescriptionJeu& Description() const override { return DescriptionRencontres(); }

  bool GetAutoriserPasDeRencontreParent() const override { return FAutoriserPasDeRencontreParent; }
  bool GetAutoriserPasDeRencontreProf() const override { return FAutoriserPasDeRencontreProf; }
  UString GetLegendesParent(TypeVoeuRencontre AVoeu) const override;
  UString GetLegendesProf(TypeVoeuRencontre AVoeu) const override;
  void SetAutoriserPasDeRencontreParent(bool A) override {
    ModifierParametre(NoAutoriserPasDeRencontreParent, {}, A);
  }
  void SetAutoriserPasDeRencontreProf(bool A) override {
    ModifierParametre(NoAutoriserPasDeRencontreProf, {}, A);
  }
  void SetLegendesParent(TypeVoeuRencontre AVoeu, const UString& A) override {
    ModifierParametre(NoLegendesParent, {static_cast<int32_t>(AVoeu)}, A);
  }
  void SetLegendesProf(TypeVoeuRencontre AVoeu, const UString& A) override {
    ModifierParametre(NoLegendesProf, {static_cast<int32_t>(AVoeu)}, A);
  }

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

  bool FAutoriserPasDeRencontreParent = false;
  bool FAutoriserPasDeRencontreProf = false;
  std::array<UString, CNombreVoeuxRencontre> FLegendesParent;
  std::array<UString, CNombreVoeuxRencontre> FLegendesProf;
};

class TParametresRencontres : public _TParametresRencontres {
 public:
  TS_CLASSE(TParametresRencontres, _TParametresRencontres)
  using _TParametresRencontres::_TParametresRencontres;

  // No side may refuse a meeting; the default legends.
  void InitialiserValeursParDefaut() override;
};

}  // namespace tessaron

// The labels of week A and week B. Stored block "LIBL": two strings; the
// rollback snapshot is the body. No parameter recomputes or notifies.
#pragma once

#include "school/model/settings/ParametresDecrits.h"

namespace tessaron {

struct IParametresLibelle : public virtual IInterface {
  TS_INTERFACE(IParametresLibelle, "{14EF3C2B-6791-46CC-A352-C68A8ADD5F5C}");
  virtual UString GetLibelleSemaineA() const = 0;
  virtual UString GetLibelleSemaineB() const = 0;
};

struct IParametresLibelleRW : public virtual IParametresLibelle {
  TS_INTERFACE(IParametresLibelleRW, "{440D5C31-7ABF-4258-9A76-F0F083AEBFE4}");
  virtual void SetLibelleSemaineA(const UString& ALibelleSemaineA) = 0;
  virtual void SetLibelleSemaineB(const UString& ALibelleSemaineB) = 0;
};

// The stored fields with their getters, setters and body; TParametresLibelle adds the
// defaults. Never instantiated alone.
class _TParametresLibelle : public TParametresDecrits, public virtual IParametresLibelleRW {
 public:
  TS_CLASSE(_TParametresLibelle, TParametresDecrits)
  TS_INTERFACES(IParametresLibelle, IParametresLibelleRW)
  using TParametresDecrits::TParametresDecrits;

  // Parameter numbers, as recorded.
  enum : int32_t { NoLibelleSemaineA = 0, NoLibelleSemaineB };
  static const TypeDescriptionJeu& DescriptionLibelle();
  const TypeDescriptionJeu& Description() const override { return DescriptionLibelle(); }

  UString GetLibelleSemaineA() const override { return FLibelleSemaineA; }
  UString GetLibelleSemaineB() const override { return FLibelleSemaineB; }
  void SetLibelleSemaineA(const UString& A) override {
    ModifierParametre(NoLibelleSemaineA, {}, A);
  }
  void SetLibelleSemaineB(const UString& A) override {
    ModifierParametre(NoLibelleSemaineB, {}, A);
  }

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

  UString FLibelleSemaineA;
  UString FLibelleSemaineB;
};

class TParametresLibelle : public _TParametresLibelle {
 public:
  TS_CLASSE(TParametresLibelle, _TParametresLibelle)
  using _TParametresLibelle::_TParametresLibelle;

  // "Q1" and "Q2".
  void InitialiserValeursParDefaut() override;
};

}  // namespace tessaron

// The school's contact settings: the international dialling prefix of its
// country. Stored block "CTCT", the one string; the rollback snapshot is
// the body. No parameter notifies.
#pragma once

#include "school/model/settings/ParametresDecrits.h"

namespace tessaron {

struct IParametresContact : public virtual IInterface {
  TS_INTERFACE(IParametresContact, "{80A0A0AD-246C-448E-80B4-EF38E9B1C040}");
  virtual UString GetIndicatifTelephonique() const = 0;
};

struct IParametresContactRW : public virtual IParametresContact {
  TS_INTERFACE(IParametresContactRW, "{9AAE068A-58FC-4B5A-960F-2F23706CCC21}");
  virtual void SetIndicatifTelephonique(const UString& AIndicatifTelephonique) = 0;
};

// The stored field, its getter, setter and body. Never instantiated alone.
class _TParametresContact : public TParametresDecrits, public virtual IParametresContactRW {
 public:
  TS_CLASSE(_TParametresContact, TParametresDecrits)
  TS_INTERFACES(IParametresContact, IParametresContactRW)
  using TParametresDecrits::TParametresDecrits;

  enum : int32_t { NoIndicatifTelephonique = 0 };
  static const TypeDescriptionJeu& DescriptionContact();
  const TypeDescriptionJeu& Description() const override { return DescriptionContact(); }

  UString GetIndicatifTelephonique() const override { return FIndicatifTelephonique; }
  void SetIndicatifTelephonique(const UString& A) override {
    ModifierParametre(NoIndicatifTelephonique, {}, A);
  }

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

  UString FIndicatifTelephonique;
};

class TParametresContact : public _TParametresContact {
 public:
  TS_CLASSE(TParametresContact, _TParametresContact)
  using _TParametresContact::_TParametresContact;

  // The prefix of the distribution country ("+33" for FRANCE).
  void InitialiserValeursParDefaut() override;
};

}  // namespace tessaron

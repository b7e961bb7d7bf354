// The school's statistics settings: whether the gaps of teachers and of
// classes around the lunch break are counted. Stored block "STAT", two
// Booleans; the rollback snapshot is the body. No parameter notifies.
#pragma once

#include "school/model/settings/ParametresDecrits.h"

namespace tessaron {

struct IParametresStatistiques : public virtual IInterface {
  TS_INTERFACE(IParametresStatistiques, "{8CA8C9D3-400F-495E-A88E-C21F61AD55BB}");
  virtual bool GetCompterTrousAutourDPProf() const = 0;
  virtual bool GetCompterTrousAutourDPClasse() const = 0;
};

struct IParametresStatistiquesRW : public virtual IParametresStatistiques {
  TS_INTERFACE(IParametresStatistiquesRW, "{D9D0513A-7EB2-4836-9B6D-1EFDE50FEEDC}");
  virtual void SetCompterTrousAutourDPProf(bool ACompterTrousAutourDPProf) = 0;
  virtual void SetCompterTrousAutourDPClasse(bool ACompterTrousAutourDPClasse) = 0;
};

// The stored fields, their getters, setters and body. Never instantiated alone.
class _TParametresStatistiques : public TParametresDecrits,
                                 public virtual IParametresStatistiquesRW {
 public:
  TS_CLASSE(_TParametresStatistiques, TParametresDecrits)
  TS_INTERFACES(IParametresStatistiques, IParametresStatistiquesRW)
  using TParametresDecrits::TParametresDecrits;

  enum : int32_t { NoCompterTrousAutourDPProf = 0, NoCompterTrousAutourDPClasse };
  static const TypeDescriptionJeu& DescriptionStatistiques();
  const TypeDescriptionJeu& Description() const override { return DescriptionStatistiques(); }

  bool GetCompterTrousAutourDPProf() const override { return FCompterTrousAutourDPProf; }
  bool GetCompterTrousAutourDPClasse() const override { return FCompterTrousAutourDPClasse; }
  void SetCompterTrousAutourDPProf(bool A) override {
    ModifierParametre(NoCompterTrousAutourDPProf, {}, A);
  }
  void SetCompterTrousAutourDPClasse(bool A) override {
    ModifierParametre(NoCompterTrousAutourDPClasse, {}, A);
  }

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

  bool FCompterTrousAutourDPProf = false;
  bool FCompterTrousAutourDPClasse = false;
};

class TParametresStatistiques : public _TParametresStatistiques {
 public:
  TS_CLASSE(TParametresStatistiques, _TParametresStatistiques)
  using _TParametresStatistiques::_TParametresStatistiques;

  // The distribution country's defaults (both counted for FRANCE).
  void InitialiserValeursParDefaut() override;
};

}  // namespace tessaron

// The parameter blocks of the school base: one block per parameter set in the
// parameters section of the base file, in a fixed order (CBlocsParametresNebrix),
// and the school base's datum "PARAMBASE" that owns them.
//
// The school's blocks (TNetParametresBaseNebrix) read their tag with the
// renames of the older files of the school-life product; the four archive
// and backup blocks read theirs as every block does. Blocks 8 to 11, 25 and
// 26 are read only from files of version 24 on. Each block writes its tag
// then its fields in its own layout: "LIBL", "CTCT", "SIT", "CALC" and "STAT"
// here, the others in the headers included below.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "database/ParametresBaseNet.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

class TBaseXiSco;

// The tag that a file of product AProduit and version AVersion wrote as
// AEtiquette stands for: "TPS" is "ANNEE" below 12, "LIBH", "CFG" and "IDN"
// are "LIBL", "PCF" and "PID" below 20, for the school-life product only and
// the exact old tag only; any other tag is itself.
UString EtiquetteParametresRenommee(const UString& AEtiquette, TypeProduitCorvalis AProduit,
                                    const TypeVersion& AVersion);

class TNetParametresBaseNebrix : public TNetParametresBase {
 public:
  TS_CLASSE(TNetParametresBaseNebrix, TNetParametresBase)
  TNetParametresBaseNebrix(TNetBase* ABase, TBaseXiSco* ABaseXiSco, TParametresBase* AParametres,
                           UString ANom);

  // The tag, renamed for the file being read, compared without case.
  void LireNom(IFormatter* AFormatter) override;
  TBaseXiSco* GetBaseXiSco() const { return FBaseXiSco; }

 protected:
  // The version and the product of the file being read (the stored base's).
  TypeVersion VersionLue() const;
  TypeProduitCorvalis ProduitLu() const;
  // Whether the file being read is older than ASeuil (never without base).
  bool LuAvant(const TypeVersion& ASeuil) const;
  // The block's parameter set as T; EInvalidOperation when it has none.
  template <class T>
  T& Jeu() const {
    if (auto* p = dynamic_cast<T*>(GetParametres())) return *p;
    ThrowSansJeu();
  }

 private:
  [[noreturn]] void ThrowSansJeu() const;
  TBaseXiSco* FBaseXiSco;
};

// The values of a block read in order from its formatter, each returned.
inline bool LireBooleenBloc(IFormatter* f) {
  bool b = false;
  f->LireBooleen(b);
  return b;
}
inline uint8_t LireOctetBloc(IFormatter* f) {
  uint8_t o = 0;
  f->LireByte(o);
  return o;
}
inline int32_t LireEntierBloc(IFormatter* f) {
  int32_t e = 0;
  f->LireLongInt(e);
  return e;
}
inline uint32_t LireCardinalBloc(IFormatter* f) {
  uint32_t c = 0;
  f->LireCardinal(c);
  return c;
}
inline double LireReelBloc(IFormatter* f) {
  double r = 0;
  f->LireReal(r);
  return r;
}
inline UString LireTexteBloc(IFormatter* f) {
  UString t;
  f->LireString(t);
  return t;
}

#define TS_BLOC_PARAMETRES_NEBRIX(TNom, TBase)                                                \
  class TNom : public TBase {                                                                 \
   public:                                                                                    \
    TS_CLASSE(TNom, TBase)                                                                    \
    TNom(TNetBase* ABase, TBaseXiSco* ABaseXiSco, TParametresBase* AParametres, UString ANom) \
        : TBase(ABase, ABaseXiSco, AParametres, std::move(ANom)) {}                           \
  }

// The archive and backup blocks: no school base, no renames.
class TNetParametresSauvegardeBase : public TNetParametresBase {
 public:
  TS_CLASSE(TNetParametresSauvegardeBase, TNetParametresBase)
  TNetParametresSauvegardeBase(TNetBase* ABase, TBaseXiSco*, TParametresBase* AParametres,
                               UString ANom)
      : TNetParametresBase(ABase, AParametres, std::move(ANom)) {}
};

}  // namespace tessaron
// "PROP", "PCF", "MON" and "PID".
#include "school/base/ParametresBaseNebrixGeneraux.h"
// "GRL", "ANNEE", "IMP", "PRV", "RESS", "DEP", "RENCONTRE" and the archive and backup blocks.
#include "school/base/ParametresBaseNebrixPersistes.h"
// "PTA", "PGEP", "ABS", "NOT", "BRE" and "EXP".
#include "school/base/ParametresBaseNebrixVieScolaire.h"
namespace tessaron {
// "LIBL": the labels of week A and week B (two strings).
class TNetParametresLibelle : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TNetParametresLibelle, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

 protected:
  void EcrireChamps(IFormatter* AFormatter) override;
  void LireChamps(IFormatter* AFormatter) override;
};
// "CTCT": the dialling prefix (a string).
class TNetParametresContact : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TNetParametresContact, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

 protected:
  void EcrireChamps(IFormatter* AFormatter) override;
  void LireChamps(IFormatter* AFormatter) override;
};
// "SIT": the activation (32 bits holding a byte), per pause its activation
// (byte) and place (32 bits), the daily then the weekly maximum changes of
// teachers and pupils (32 bits each); files before [24] lack the weekly ones,
// read as -1.
class TNetParametresSite : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TNetParametresSite, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

 protected:
  void EcrireChamps(IFormatter* AFormatter) override;
  void LireChamps(IFormatter* AFormatter) override;
};
// "CALC": the calculation options, the multi-calculation bounds, the
// grouping, fortnight, weight, day, meeting and constraint settings, the
// relaxations, the diagnostics not applied, the optimisation choices. Files
// before [24] hold an unused 32-bit value before the weight limits, one byte
// per relaxation number and no two-day subject incompatibility.
class TNetParametresCalculateur : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TNetParametresCalculateur, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

 protected:
  void EcrireChamps(IFormatter* AFormatter) override;
  void LireChamps(IFormatter* AFormatter) override;
};
// "STAT": the gaps counted around the lunch break, teachers' then classes'
// (two bytes).
class TNetParametresStatistiques : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TNetParametresStatistiques, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

 protected:
  void EcrireChamps(IFormatter* AFormatter) override;
  void LireChamps(IFormatter* AFormatter) override;
};

// One block of the parameters section: its tag, whether it is read only from
// files of version 24 on, its parameter set in the school base, and its
// class's constructor.
struct TypeBlocParametresNebrix {
  const char16_t* Etiquette;
  bool DepuisVersion24;
  TParametresBase* (*Parametres)(TBaseXiSco* ABaseXiSco);
  TNetParametresBase* (*Creer)(TNetBase* ABase, TBaseXiSco* ABaseXiSco,
                               TParametresBase* AParametres, UString ANom);
};
inline constexpr int32_t CNombreBlocsParametresNebrix = 26;
extern const TypeBlocParametresNebrix CBlocsParametresNebrix[CNombreBlocsParametresNebrix];
// The rank of the block after which the stored base's own block comes ("DEP").
inline constexpr int32_t CRangAvantBlocBase = 24;

// Makes the block of rank ARang (0 to 25) for a base; the tests give their own.
using TFabriqueBlocParametresNebrix =
    std::function<TNetParametresBase*(int32_t ARang, TNetBase* ABase, TBaseXiSco* ABaseXiSco)>;
// The block of the table, on the school base's set.
TNetParametresBase* CreerBlocParametresNebrix(int32_t ARang, TNetBase* ABase,
                                              TBaseXiSco* ABaseXiSco);

// The school base's "PARAMBASE": stored from [16, 0, 0, 0] in a timetable
// base and [11, 0, 0, 0] in a school-life base. Holds the blocks in their
// order, and the stored base's own block (between "DEP" and "RENCONTRE").
class TNetDonneeParametresBaseSco : public TNetDonneeParametresBase {
 public:
  TS_CLASSE(TNetDonneeParametresBaseSco, TNetDonneeParametresBase)
  TNetDonneeParametresBaseSco(TObjetInterfacable* AOwner, TypeProduitCorvalis AProduit);
  static TypeVersion VersionStockage(TypeProduitCorvalis AProduit);

  // Every block of the table, in order (AFabrique: each block's maker).
  void CreerBlocs(TNetBase* ABase, TBaseXiSco* ABaseXiSco,
                  const TFabriqueBlocParametresNebrix& AFabrique = CreerBlocParametresNebrix);
  // The stored base's own block (owned; null for none).
  void SetBlocBase(TNetParametresBase* ABloc);

  // The blocks in the order of the section, the base's own after "DEP".
  struct TypeBlocDansOrdre {
    TNetParametresBase* Bloc;
    bool DepuisVersion24;
  };
  std::vector<TypeBlocDansOrdre> BlocsDansOrdre() const;
  TNetParametresBase* GetBlocBase() const { return FBlocBase; }

 private:
  std::vector<TNetParametresBase*> FOrdre;
  TNetParametresBase* FBlocBase = nullptr;
};

// Registers with ABase its school "PARAMBASE" with every block.
TNetDonneeParametresBaseSco* InstancierParametresBaseNebrix(
    TNetBase* ABase, TBaseXiSco* ABaseXiSco,
    const TFabriqueBlocParametresNebrix& AFabrique = CreerBlocParametresNebrix);

}  // namespace tessaron

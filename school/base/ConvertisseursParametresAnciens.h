// The converters of values that older layouts of the parameter blocks
// stored and that no longer belong to a parameter set. The block creates
// its converter when it reads a file older than the layout that removed the
// value, hands it the value and registers it by name in the base's
// dictionary of converters; the stored base runs it once the whole base is
// read.
#pragma once

#include <cstdint>

#include "database/DictionnaireConvertisseurs.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TBaseXiSco;
class TNetBase;

// Older "PCF" (files before [24, 0, 0]): a false leading byte removes every
// pupil of the base. The school-life product's blocks always hand true.
class TConvertisseurParametresConfigurationAvant24 : public TObjetInterfacable,
                                                     public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TConvertisseurParametresConfigurationAvant24, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  static constexpr const char16_t* KNom = u"ConvertirParametresConfigurationAvant24";

  explicit TConvertisseurParametresConfigurationAvant24(TBaseXiSco* ABaseXiSco)
      : TObjetInterfacable(true), FBaseXiSco(ABaseXiSco) {}
  void SetDrapeau(bool ADrapeau) { FDrapeau = ADrapeau; }
  bool GetDrapeau() const { return FDrapeau; }

  // With a false flag: every pupil removed through the pupil service (in
  // one transaction, cancelled on error); AErreur then reports how many.
  void Convertir(IPtr<IErreur>& AErreur) override;

 private:
  TBaseXiSco* FBaseXiSco;
  bool FDrapeau = true;
};

// Older "PCF" (files before [24, 0, 5]): the automatic disconnection, applied
// in a school-life application to every teacher and staff rights profile and
// every users group. Files from [24, 0, 0] hand false and 7200.
class TConvertisseurParametresConfigurationAvant24_0_5 : public TObjetInterfacable,
                                                        public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TConvertisseurParametresConfigurationAvant24_0_5, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  static constexpr const char16_t* KNom = u"ConvertirParametresConfigurationAvant24_0_5";
  static constexpr uint32_t KDelaiParDefaut = 7200;

  TConvertisseurParametresConfigurationAvant24_0_5(TBaseXiSco* ABaseXiSco, TNetBase* ABase)
      : TObjetInterfacable(true), FBaseXiSco(ABaseXiSco), FBase(ABase) {}
  void SetValeurs(bool ADeconnexion, uint32_t ADelai) {
    FDeconnexion = ADeconnexion;
    FDelai = ADelai;
  }
  bool GetDeconnexion() const { return FDeconnexion; }
  uint32_t GetDelai() const { return FDelai; }

  void Convertir(IPtr<IErreur>& AErreur) override;

 private:
  TBaseXiSco* FBaseXiSco;
  TNetBase* FBase;
  bool FDeconnexion = false;
  uint32_t FDelai = KDelaiParDefaut;
};

}  // namespace tessaron

// The origin of the changes made to a served base: they come from the
// client/server edition, with the installation's customer number and
// whether its licence holds the export right. Registered in the base's
// dictionary (which frees it) and found with GetInfosOrigineClientServeur.
//
// Main thread only.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/settings/ParametresTulvanex.h"

namespace tessaron {

class TBaseXi;

// The rights of the installation's licence.
struct IDroitsInstallation : public virtual IInterface {
  TS_INTERFACE(IDroitsInstallation, "{041DE699-8AC7-453C-8673-429475997FF9}");
  // Whether the licence holds the right ANumero.
  virtual bool GetDroit(int32_t ANumero) = 0;
  // The installation's customer number; empty when unknown.
  virtual UString GetNumeroClient() = 0;
};

// The right of the export to the national directory.
inline constexpr int32_t CDroitExportSTS = 9;

class TInfosOrigineClientServeurKiVCS : public TObjetInterfacable,
                                        public TInfosOrigineClientServeur {
 public:
  TS_CLASSE(TInfosOrigineClientServeurKiVCS, TObjetInterfacable)
  // Made with CreerNonCompte; registers itself in ABase. ADroits may be nil
  // (no right, no customer number).
  TInfosOrigineClientServeurKiVCS(TBaseXi* ABase, IPtr<IDroitsInstallation> ADroits);
  void AfterConstruction() override;

  // FOrigineClientServeur true, the customer number, FAvecExportSTS from
  // the right CDroitExportSTS.
  void GetInfos(TypeInfosOrigineClientServeur& AInfos) const override;

 private:
  TBaseXi* FBase;
  IPtr<IDroitsInstallation> FDroits;
};

// The origin registered in ABase; nil when none (or no base).
TInfosOrigineClientServeur* GetInfosOrigineClientServeur(const TBaseXi* ABase);

}  // namespace tessaron

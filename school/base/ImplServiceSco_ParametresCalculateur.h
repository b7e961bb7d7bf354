// The least service of the calculator parameters of a base: the writes the
// constraint engine's relaxations make (activation, violation count and
// thresholds per relaxation genre) and the switch of the violations. Each
// write goes straight to the base's set, inside the caller's transaction:
// the set takes its rollback snapshot there, so a rollback of the caller
// undoes it. A value out of range raises (ERangeError), the set unchanged.
// Main thread only.
#pragma once

#include <cstdint>

#include "school/interfaces/settings/ServiceSco_ParametresCalculateur.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

class TServiceParametresCalculateur : public TServiceNebrix,
                                      public virtual IServiceParametresCalculateur {
 public:
  TS_CLASSE(TServiceParametresCalculateur, TServiceNebrix)
  TS_INTERFACES(IServiceParametresCalculateur)
  TServiceParametresCalculateur(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                TBaseXiSco* ABase);

  void ModifierAssouplissement_SetActif(const TypeGenreAssouplissement& AGenre,
                                        bool AValeur) override;
  void ModifierAssouplissement_SetNbViolations(const TypeGenreAssouplissement& AGenre,
                                               uint8_t AValeur) override;
  void ModifierAssouplissement_SetSeuil1(const TypeGenreAssouplissement& AGenre,
                                         int32_t AValeur) override;
  // Both thresholds, or neither when one is refused.
  void ModifierAssouplissement_SetSeuils(const TypeGenreAssouplissement& AGenre, int32_t ASeuil1,
                                         int32_t ASeuil2) override;
  void ModifierViolationsActives(bool AValeur) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiSco* FBase;
};

}  // namespace tessaron

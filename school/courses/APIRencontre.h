// The meetings facade of a base, TAPIRencontre (IServiceRencontre), for code
// inside the server: each operation forwarded to the base's meetings service
// (IServiceRencontreDirect, found at each call) with the base's API events
// blocked around the call, also when it raises. Its proxy is local-only: no
// client reaches it. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "school/interfaces/life/ServiceSco_Rencontre.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

class TAPIRencontre : public TServiceNebrix, public virtual IServiceRencontre {
 public:
  TS_CLASSE(TAPIRencontre, TServiceNebrix)
  TS_INTERFACES(IServiceRencontre)
  TAPIRencontre(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase);

  void Verrouiller(std::span<const uint32_t> ARencontres) override;
  void Deverrouiller(std::span<const uint32_t> ARencontres) override;
  // ARefusees is emptied before the call.
  void ModifierDurees(std::span<const uint32_t> ARencontres, uint32_t ADuree,
                      std::vector<uint32_t>& ARefusees) override;
  bool Placer(uint32_t ANumeroRencontre, const TypeEtatCours& AEtat, uint32_t APlace,
              uint32_t ADuree, const TypeOptionsPoseRencontre& AOptions) override;
  bool FairePlace(uint32_t ANumeroRencontre, uint32_t APlace, uint32_t ADuree,
                  bool AForcerVerrous) override;
  // Placer in state APoser at the place "none" (1440) for duration 0.
  bool Deposer(uint32_t ANumeroRencontre, const TypeOptionsPoseRencontre& AOptions) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiSco* FBaseXiSco;
};

}  // namespace tessaron

// A school base made ready for services in a benchmark: the test
// transactions and a list of service proxies attached to the base for the
// fixture's life and detached at its end, with, when asked, the services a
// served base creates (school/base/ServicesInscrits.h). A
// benchmark's own services are made on Proxies after it. Main thread only.
#pragma once

#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"

namespace tessaron::banc {

class TBaseServicesBanc {
 public:
  explicit TBaseServicesBanc(TBaseXiSco* ABase, bool AServicesCours = false)
      : B(ABase), Transactions(Nouveau<TBaseTransScoEssai>(ABase)) {
    TSetupBaseXi::SetBaseTrans(B, Transactions.get());
    TSetupBaseXi::SetListeProxies(B, &Proxies);
    if (AServicesCours) CreerServicesInscrits(&Proxies, nullptr, B);
  }
  ~TBaseServicesBanc() {
    TSetupBaseXi::SetListeProxies(B, nullptr);
    TSetupBaseXi::SetBaseTrans(B, nullptr);
    Proxies.Vider();
  }
  TBaseServicesBanc(const TBaseServicesBanc&) = delete;
  TBaseServicesBanc& operator=(const TBaseServicesBanc&) = delete;

  TBaseXiSco* B;
  IPtr<TBaseTransScoEssai> Transactions;
  TListeProxiesServicesInvocables Proxies;
};

}  // namespace tessaron::banc

// The base of the school-data services: a transactional service that also
// holds the school base and its stored form.
#pragma once

#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

class TNetBase;

class TServiceNebrix : public TServiceBaseTransactionnel {
 public:
  TS_CLASSE(TServiceNebrix, TServiceBaseTransactionnel)
  // Nothing is owned; ABaseSco is the base of the service.
  TServiceNebrix(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseSco)
      : TServiceBaseTransactionnel(AListe, ABaseSco), FBaseSco(ABaseSco), FNetBase(ANetBase) {}

  TBaseXi* BaseSco() const { return FBaseSco; }
  TNetBase* NetBase() const { return FNetBase; }

 protected:
  TBaseXi* FBaseSco;
  TNetBase* FNetBase;
};

}  // namespace tessaron

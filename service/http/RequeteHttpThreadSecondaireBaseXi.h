// HTTP requests on a secondary thread bound to a school base: the handler
// finds the base it was started for, or none once that base has been closed.
#pragma once

#include "database/Type_PublishSubscribeStd.h"
#include "service/http/RequeteHttpThreadSecondaire.h"

namespace tessaron {

class TBaseXi;
class TGestionnaireInvocateursMultiples;
class TServiceRequeteHttpThreadSecondaireBaseXi;

// Keeps the base-bound requests of a feature: told of each one's creation
// and destruction.
class IDetenteurRequetesHttpBaseXi {
 public:
  virtual ~IDetenteurRequetesHttpBaseXi() = default;
  virtual void RequeteCreee(TServiceRequeteHttpThreadSecondaireBaseXi* ARequete) = 0;
  virtual void RequeteDetruite(TServiceRequeteHttpThreadSecondaireBaseXi* ARequete) = 0;
};

// Subscribes to the open/close notifications of bases on AGestionnaire (the
// application's multicast manager) for its whole life; the base is
// forgotten when it is closed (cNotifApresFermeture).
class TServiceRequeteHttpThreadSecondaireBaseXi : public TServiceRequeteHttpThreadSecondaire {
 public:
  TS_CLASSE(TServiceRequeteHttpThreadSecondaireBaseXi, TServiceRequeteHttpThreadSecondaire)
  TServiceRequeteHttpThreadSecondaireBaseXi(TBaseXi* ABase,
                                            TGestionnaireInvocateursMultiples* AGestionnaire,
                                            IDetenteurRequetesHttpBaseXi* ADetenteur = nullptr);
  ~TServiceRequeteHttpThreadSecondaireBaseXi() override;

  TBaseXi* GetBase() const { return FBase; }
  virtual void SetBase(TBaseXi* ABase) { FBase = ABase; }

 private:
  void SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation);

  TBaseXi* FBase;
  TGestionnaireInvocateursMultiples* FGestionnaire;
  IDetenteurRequetesHttpBaseXi* FDetenteur;
};

}  // namespace tessaron

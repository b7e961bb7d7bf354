// The network parameters of the data server in the settings file: the
// element "ParametresConnexionServeur" (VERSION 1) with its five children
// "DeconnexionClientsTcpMorts", "ActivationUDP", "PortUDP", "PortTCP" and
// "AdresseEcoute", each holding its value as text, and the receiving guard's
// "OctetsEnAttenteMax", "DelaiTramePartielle", "DelaiTramePartielleLogue" and
// "DelaiIdentification" (seconds), written only when they are not the
// defaults.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"
#include "protocol/ParametresConnexionServeur.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

class TStockageParametresConnexionServeur : public TObjetInterfacable,
                                            public virtual IStockageParametresConnexionServeur {
 public:
  TS_CLASSE(TStockageParametresConnexionServeur, TObjetInterfacable)
  TS_INTERFACES(IStockageParametresConnexionServeur)
  explicit TStockageParametresConnexionServeur(IPtr<IPersistanceParametresApplicatif> AParametres);

  void Charger(TypeParametresConnexionServeur& AServeur) override;
  void Sauver(const TypeParametresConnexionServeur& AServeur) override;

 private:
  IPtr<IPersistanceParametresApplicatif> FParametres;
};

// The object registered in the service locator; nil when none.
IPtr<IStockageParametresConnexionServeur> GetStockageParametresConnexionServeur();

}  // namespace tessaron

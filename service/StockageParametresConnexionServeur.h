// The network parameters of the data server in the settings file: the
// element "ParametresConnexionServeur" (VERSION 1) with its five children
// "DeconnexionClientsTcpMorts", "ActivationUDP", "PortUDP", "PortTCP" and
// "AdresseEcoute", each holding its value as text.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"
#include "service/PersistanceParametresApplicatif.h"

namespace tessaron {

// The network server's values that the element holds.
struct TypeParametresConnexionServeur {
  bool DeconnexionClientsTcpMorts = false;
  bool ActivationUDP = true;
  UString PortUDP;
  UString PortTCP;
  UString AdresseEcoute;
  bool operator==(const TypeParametresConnexionServeur&) const = default;
};

struct IStockageParametresConnexionServeur : public virtual IInterface {
  TS_INTERFACE(IStockageParametresConnexionServeur, "{BEC5A417-8DAE-4EAB-A8CE-B08970416D00}");
  // Reads the element into AServeur: an absent element or child leaves the
  // value as it is; "DeconnexionClientsTcpMorts" is true only for exactly
  // "true", "ActivationUDP" false only for exactly "false"; an empty port or
  // address leaves the value.
  virtual void Charger(TypeParametresConnexionServeur& AServeur) = 0;
  // Replaces the element by one holding AServeur's values and saves the
  // file; EWriteError when the file could not be written.
  virtual void Sauver(const TypeParametresConnexionServeur& AServeur) = 0;
};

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

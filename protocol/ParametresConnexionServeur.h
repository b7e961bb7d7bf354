// The data server's network parameters as the settings file keeps them, and
// the interface of their storage (service/StockageParametresConnexionServeur.h
// stores them in the settings file).
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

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

}  // namespace tessaron

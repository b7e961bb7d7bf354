// The data server's network parameters as the settings file keeps them, and
// the interface of their storage (service/administration/StockageParametresConnexionServeur.h
// stores them in the settings file).
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

// The default budget of bytes held by the receive queues of a server: the
// largest frame (200 MB) twice and a half.
inline constexpr uint64_t KOctetsEnAttenteMaxDefaut = 512ull * 1024 * 1024;

// What received bytes may cost the server: the bytes held across its
// connections, and (in seconds, 0: none) how long a frame may take to
// arrive whole before login (where the largest is 16 KB) and once logged
// (up to 200 MB, over slow links too), and a new connection to send its
// host record.
struct TypeGardeReception {
  uint64_t OctetsEnAttenteMax = KOctetsEnAttenteMaxDefaut;
  uint32_t DelaiTramePartielle = 30;
  uint32_t DelaiIdentification = 30;
  uint32_t DelaiTramePartielleLogue = 600;
  bool operator==(const TypeGardeReception&) const = default;
};

// The network server's values that the element holds.
struct TypeParametresConnexionServeur {
  bool DeconnexionClientsTcpMorts = false;
  bool ActivationUDP = true;
  UString PortUDP;
  UString PortTCP;
  UString AdresseEcoute;
  TypeGardeReception Garde;
  bool operator==(const TypeParametresConnexionServeur&) const = default;
};

struct IStockageParametresConnexionServeur : public virtual IInterface {
  TS_INTERFACE(IStockageParametresConnexionServeur, "{BEC5A417-8DAE-4EAB-A8CE-B08970416D00}");
  // Reads the element into AServeur: an absent element or child leaves the
  // value as it is; "DeconnexionClientsTcpMorts" is true only for exactly
  // "true", "ActivationUDP" false only for exactly "false"; an empty port or
  // address leaves the value. The receiving guard's children
  // ("OctetsEnAttenteMax", "DelaiTramePartielle", "DelaiTramePartielleLogue",
  // "DelaiIdentification") are
  // unsigned decimal numbers: any other text raises EConvertError naming the
  // child, after every other value was read.
  virtual void Charger(TypeParametresConnexionServeur& AServeur) = 0;
  // Replaces the element by one holding AServeur's values and saves the
  // file; EWriteError when the file could not be written.
  virtual void Sauver(const TypeParametresConnexionServeur& AServeur) = 0;
};

}  // namespace tessaron

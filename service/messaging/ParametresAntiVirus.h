// The connection settings of the outside antivirus scan engine (reached over
// ICAP): whether it is queried, its host name, its IPv4 address and its TCP
// port, and the text by which the server names itself to it. They live in
// the element "SymantecScanEngine" (VERSION 1) of the server's main settings
// file, children "InterrogerServeur" ("Activé"/"Désactivé"), "NomServeur",
// "AdresseIpServeur" (dotted decimal) and "PortIpServeur" (decimal), and are
// cached once read. Main thread only (reached through the service locator).
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

// The ICAP port, written without ":" in the address-and-port text.
inline constexpr uint16_t KPortIcapParDefaut = 1344;

struct TypeParametresSse {
  bool FInterrogerServeur = false;
  UString FNomServeur;
  std::array<uint8_t, 4> FAdresseIpServeur{};  // network order
  uint16_t FPortTcpServeur = KPortIcapParDefaut;
  UString FTypeDeClient;

  // "Activé" or "Désactivé"; any other text raises the state error.
  UString GetInterrogerServeurTexte() const;
  void SetInterrogerServeurTexte(UStringView ATexte);
  // Stores the name; when the platform resolves it (IPv4), the address
  // becomes its first address, otherwise the address is left.
  void SetNomServeur(UStringView ANom);
  UString GetAdresseIpTexte() const;
  // A dotted IPv4 address of the ANSI code page; 255.255.255.255 and any
  // other text raise the address error.
  void SetAdresseIpTexte(UStringView ATexte);
  UString GetPortTexte() const;
  // A decimal number from 0 to 65,535, otherwise the port error.
  void SetPortTexte(UStringView ATexte);
  // The address, with ":" and the port unless it is 1344.
  UString GetAdresseEtPortTexte() const;
  // The host name, the address and port, or "name (address:port)".
  UString GetLibelleServeur() const;

  friend bool operator==(const TypeParametresSse&, const TypeParametresSse&) = default;
};

// Not queried, no host name, 0.0.0.0, port 1344.
inline const TypeParametresSse C_ParametresSseParDefaut{};

struct IStockageParametresSse : public virtual IInterface {
  TS_INTERFACE(IStockageParametresSse, "{442D5633-5EAA-496E-8C79-700159F4B0C5}");
  // The settings, read on first use. A stored value that is not valid raises
  // its setter's error; nothing is cached then.
  virtual TypeParametresSse GetParametresSse() = 0;
  // Stores them and saves the settings file (its save errors go on).
  virtual void SetParametresSse(const TypeParametresSse& AParametres) = 0;
};

class TParametresAntiVirus : public TObjetInterfacable, public virtual IStockageParametresSse {
 public:
  TS_CLASSE(TParametresAntiVirus, TObjetInterfacable)
  TS_INTERFACES(IStockageParametresSse)
  TParametresAntiVirus(IPtr<IPersistanceParametresApplicatif> AParametres, UString ATypeDeClient);

  TypeParametresSse GetParametresSse() override;
  void SetParametresSse(const TypeParametresSse& AParametres) override;

 private:
  IPtr<IPersistanceParametresApplicatif> FParametres;
  UString FTypeDeClient;
  bool FLu = false;
  TypeParametresSse FCache;
};

// The object registered in the service locator; nil when none.
IPtr<IStockageParametresSse> GetStockageParametresSse();

}  // namespace tessaron

// Ranges of IPv4 addresses that a request handler accepts, and their text
// form ("10.0.0.1-10.0.0.255;192.168.1.10;"). An end that does not parse is
// left empty and a range with an empty end contains nothing. Membership
// compares addresses as unsigned 32-bit numbers in host order.
#pragma once

#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "service/http/CvIPAddress.h"

namespace tessaron {

class TPlageAdressesIp {
 public:
  TPlageAdressesIp() = default;
  // Both ends copies of AAdresse; true when it is set.
  bool Initialiser(const TIPAddress* AAdresse);
  // Copies of both; true when both are set.
  bool Initialiser(const TIPAddress* ADebut, const TIPAddress* AFin);
  // "a-b" (start before the first "-") or "a"; spaces ignored. True when
  // both ends parse.
  bool Initialiser(UStringView ATexte);
  // Two double quotes when an end is missing, "a" when both are equal,
  // else "a-b".
  UString EnChaine() const;
  bool Contient(const TIPAddress* AAdresse) const;

  const TIPAddress* Debut() const { return FDebut.get(); }
  const TIPAddress* Fin() const { return FFin.get(); }

 private:
  std::unique_ptr<TIPAddress> FDebut;
  std::unique_ptr<TIPAddress> FFin;
};

class TPlagesAdressesIp {
 public:
  void Vider() { FPlages.clear(); }
  // Takes the range over.
  void Ajouter(std::unique_ptr<TPlageAdressesIp> APlage) { FPlages.push_back(std::move(APlage)); }
  // Empties the list, then one range per ";"-separated piece (a piece that
  // does not parse is added empty). True when every piece parsed.
  bool Initialiser(UStringView ATexte);
  // Every range's text followed by ";".
  UString EnChaine() const;
  bool Contient(const TIPAddress* AAdresse) const;
  size_t Nombre() const { return FPlages.size(); }
  const TPlageAdressesIp& Plage(size_t AIndice) const { return *FPlages.at(AIndice); }

 private:
  std::vector<std::unique_ptr<TPlageAdressesIp>> FPlages;
};

}  // namespace tessaron

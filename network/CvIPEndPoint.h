// An IPv4 end point: an address and a port. On the wire: the 32-bit address
// as it lies in memory (the first number of the dotted form first) and, for
// the IPv4 family only, the port as 16 bits in network byte order.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "service/http/CvIPAddress.h"

namespace tessaron {

class TIPEndPoint {
 public:
  TIPEndPoint() : FAdresse(std::make_unique<TIPAddress>(uint32_t{0})) {}
  // The address is copied.
  TIPEndPoint(const TIPAddress& AAdresse, uint16_t APort)
      : FAdresse(std::make_unique<TIPAddress>(AAdresse)), FPort(APort) {}
  // AAdresse in network byte order (TIPAddress's).
  TIPEndPoint(uint32_t AAdresse, uint16_t APort)
      : FAdresse(std::make_unique<TIPAddress>(AAdresse)), FPort(APort) {}
  TIPEndPoint(const TIPEndPoint& A) : TIPEndPoint(*A.FAdresse, A.FPort) {}
  TIPEndPoint& operator=(const TIPEndPoint& A) {
    FAdresse = std::make_unique<TIPAddress>(*A.FAdresse);
    FPort = A.FPort;
    return *this;
  }

  const TIPAddress& Adresse() const { return *FAdresse; }
  uint16_t Port() const { return FPort; }
  // Family 2, the port in network byte order, the address.
  sockaddr_in EnSockAddr() const;
  // "a.b.c.d:port".
  UString ToString() const;

  void Serialiser(std::vector<uint8_t>& ASortie) const;
  // False, nothing changed, when ATaille is too short.
  bool Deserialiser(const uint8_t* AOctets, size_t ATaille, size_t& ALus);

 private:
  std::unique_ptr<TIPAddress> FAdresse;
  uint16_t FPort = 0;
};

}  // namespace tessaron

/*
 * Converts an IPv4 end point to the socket API's structure, to text, and to and from its wire
 * bytes, with Deserialiser reading back what Serialiser appends.
 */
#include "network/CvIPEndPoint.h"

#include <arpa/inet.h>

#include <cstring>
#include <string>

namespace tessaron {

sockaddr_in TIPEndPoint::EnSockAddr() const {
  sockaddr_in r{};
  r.sin_family = AF_INET;
  r.sin_port = htons(FPort);
  r.sin_addr.s_addr = FAdresse->Address();
  return r;
}

UString TIPEndPoint::ToString() const {
  return FAdresse->ToString() + u":" + U(std::to_string(FPort));
}

void TIPEndPoint::Serialiser(std::vector<uint8_t>& ASortie) const {
  const uint32_t a = FAdresse->Address();
  const auto* o = reinterpret_cast<const uint8_t*>(&a);
  ASortie.insert(ASortie.end(), o, o + 4);
  if (FAdresse->AddressFamily() == AF_INET) {
    // High byte first whatever the host's byte order: port 8080 (0x1F90) goes out as 0x1F, then
    // 0x90.
    ASortie.push_back(static_cast<uint8_t>(FPort >> 8));
    ASortie.push_back(static_cast<uint8_t>(FPort & 0xFF));
  }
}

bool TIPEndPoint::Deserialiser(const uint8_t* AOctets, size_t ATaille, size_t& ALus) {
  if (ATaille < 4) return false;
  uint32_t a = 0;
  std::memcpy(&a, AOctets, 4);
  auto LAdresse = std::make_unique<TIPAddress>(a);
  size_t n = 4;
  uint16_t LPort = 0;
  if (LAdresse->AddressFamily() == AF_INET) {
    if (ATaille < 6) return false;
    LPort = static_cast<uint16_t>((AOctets[4] << 8) | AOctets[5]);
    n = 6;
  }
  // Members change only after the length checks, so a short buffer leaves the end point and ALus
  // untouched.
  FAdresse = std::move(LAdresse);
  FPort = LPort;
  ALus = n;
  return true;
}

}  // namespace tessaron

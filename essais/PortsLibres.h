// A loopback port for a server a test starts.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <random>

namespace tessaron::essai {

// A loopback port of type AType (SOCK_STREAM, SOCK_DGRAM) that nothing holds
// now, 0 when none is found. It is taken below the system's ephemeral range
// (ip_local_port_range): a port the kernel gave for the asking lies inside
// it, where any outgoing connection of a test running alongside may take it
// before the server binds it.
inline uint16_t PortBoucleLibre(int AType) {
  uint32_t LPremierEphemere = 32768;
  std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> LPremierEphemere;
  const uint32_t LFin = LPremierEphemere > 1024 ? LPremierEphemere : 32768;
  const uint32_t LDebut = LFin > 20000 ? 20000 : 1024;
  static thread_local std::mt19937 LAlea{std::random_device{}()};
  std::uniform_int_distribution<uint32_t> LTirage(LDebut, LFin - 1);
  for (int i = 0; i < 200; ++i) {
    const int s = ::socket(AF_INET, AType, 0);
    if (s < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(LTirage(LAlea)));
    const bool LLibre = ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    if (LLibre) return ntohs(a.sin_port);
  }
  return 0;
}

}  // namespace tessaron::essai

#include "network/BufferDynamique.h"

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace tessaron {

void TBufferDynamique::Put(const void* ABuf, size_t ACount) {
  if (ACount == 0) return;
  const auto* p = static_cast<const uint8_t*>(ABuf);
  FMorceaux.emplace_back(p, p + ACount);
  FNonLus += ACount;
}

void TBufferDynamique::Put(std::vector<uint8_t>&& AOctets) {
  if (AOctets.empty()) return;
  FNonLus += AOctets.size();
  FMorceaux.push_back(std::move(AOctets));
}

bool TBufferDynamique::Get(void* ABuf, size_t ACount) {
  if (ACount > FNonLus) return false;
  auto* d = static_cast<uint8_t*>(ABuf);
  size_t LReste = ACount;
  while (LReste > 0) {
    const std::vector<uint8_t>& m = FMorceaux[FPremier];
    const size_t n = std::min(LReste, m.size() - FSrc);
    if (d) {
      std::memcpy(d, m.data() + FSrc, n);
      d += n;
    }
    FSrc += n;
    LReste -= n;
    if (FSrc == m.size()) {
      ++FPremier;
      FSrc = 0;
    }
  }
  FNonLus -= ACount;
  return true;
}

bool TBufferDynamique::LireSocket(int ASocket) {
  int LAttente = 0;
  if (ioctl(ASocket, FIONREAD, &LAttente) != 0 || LAttente <= 0) return false;
  std::vector<uint8_t> m(static_cast<size_t>(LAttente));
  const ssize_t n = recv(ASocket, m.data(), m.size(), MSG_DONTWAIT);
  if (n > 0) {
    m.resize(static_cast<size_t>(n));
    FNonLus += m.size();
    FMorceaux.push_back(std::move(m));
  }
  return true;
}

size_t TBufferDynamique::EcrireSocket(int ASocket) {
  size_t LEnvoyes = 0;
  uint8_t LMorceau[1024];
  while (FNonLus > 0) {
    const size_t n = std::min(FNonLus, sizeof LMorceau);
    Sauver();
    Get(LMorceau, n);
    const ssize_t e = send(ASocket, LMorceau, n, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (e == static_cast<ssize_t>(n)) {
      ReInitSauvegarde();
      LEnvoyes += n;
      continue;
    }
    Restaurer();
    if (e > 0) {
      Get(nullptr, static_cast<size_t>(e));
      ReInitSauvegarde();
      LEnvoyes += static_cast<size_t>(e);
    }
    break;
  }
  return LEnvoyes;
}

void TBufferDynamique::Sauver() {
  FSauve = true;
  FSauvePremier = FPremier;
  FSauveSrc = FSrc;
  FSauveNonLus = FNonLus;
}

void TBufferDynamique::Restaurer() {
  if (!FSauve) return;
  FPremier = FSauvePremier;
  FSrc = FSauveSrc;
  FNonLus = FSauveNonLus;
  FSauve = false;
}

void TBufferDynamique::ReInitSauvegarde() {
  FMorceaux.erase(FMorceaux.begin(), FMorceaux.begin() + static_cast<std::ptrdiff_t>(FPremier));
  FPremier = 0;
  FSauve = false;
}

void TBufferDynamique::Clear() {
  FMorceaux.clear();
  FPremier = 0;
  FSrc = 0;
  FNonLus = 0;
  FSauve = false;
}

bool TBufferDynamique::Check() const {
  size_t LNonLus = 0;
  for (size_t k = FPremier; k < FMorceaux.size(); ++k) LNonLus += FMorceaux[k].size();
  if (FPremier < FMorceaux.size()) {
    if (FSrc >= FMorceaux[FPremier].size()) return false;
    LNonLus -= FSrc;
  } else if (FSrc != 0) {
    return false;
  }
  if (FSauve && (FSauvePremier > FPremier || (FSauvePremier == FPremier && FSauveSrc > FSrc)))
    return false;
  return LNonLus == FNonLus;
}

TBufferDynamique::~TBufferDynamique() {
  if (FCompteur) *FCompteur -= FComptes;
}

void TBufferDynamique::NoterAttente(const std::shared_ptr<uint64_t>& ACompteur,
                                    TInstant AMaintenant, bool ATrameConsommee) {
  if (FCompteur) *FCompteur -= FComptes;
  FCompteur = ACompteur;
  FComptes = FNonLus;
  if (FCompteur) *FCompteur += FComptes;
  if (FNonLus == 0)
    FDebutAttente = KInstantJamais;
  else if (FDebutAttente == KInstantJamais || ATrameConsommee)
    FDebutAttente = AMaintenant;
}

void TBufferDynamique::ReleaseRef() {
  if (--FRefCount == 0) delete this;
}

}  // namespace tessaron

#include "network/BufferDynamique.h"

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace tessaron {

namespace {
// Released chunks whose room a queue keeps, and the largest room kept: a
// request's frames are a few hundred bytes, three or so at a time.
constexpr size_t KMorceauxLibresGardes = 4;
constexpr size_t KCapaciteLibreGardee = 4096;
}  // namespace

std::vector<uint8_t> TBufferDynamique::Emprunter(size_t ATaille) {
  std::vector<uint8_t> r;
  if (!FLibres.empty()) {
    r = std::move(FLibres.back());
    FLibres.pop_back();
  }
  r.resize(ATaille);
  return r;
}

void TBufferDynamique::Rendre(std::vector<uint8_t>&& AOctets) {
  if (FLibres.size() >= KMorceauxLibresGardes || AOctets.capacity() == 0 ||
      AOctets.capacity() > KCapaciteLibreGardee)
    return;
  AOctets.clear();
  FLibres.push_back(std::move(AOctets));
}

void TBufferDynamique::Put(const void* ABuf, size_t ACount) {
  if (ACount == 0) return;
  std::vector<uint8_t> m = Emprunter(ACount);
  std::memcpy(m.data(), ABuf, ACount);
  FMorceaux.push_back(std::move(m));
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
  for (size_t k = 0; k < FPremier && FLibres.size() < KMorceauxLibresGardes; ++k)
    Rendre(std::move(FMorceaux[k]));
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

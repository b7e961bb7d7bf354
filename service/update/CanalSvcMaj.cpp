// The update service's channel: socket and peer checks over the named-pipe
// end points.
#include "service/update/CanalSvcMaj.h"

#include <pwd.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/noyau/SystemeFichiers.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/pipes/PointDAttacheTubesNommes.h"
#include "service/update/TypesSvcMaj.h"

namespace tessaron {

namespace {

// Empty until DefinirCompteServiceMaj is called. The reference lets the setter and the getter
// share one value, without a lock.
std::optional<uid_t>& CanalSvcMajCompte() {
  static std::optional<uid_t> LCompte;
  return LCompte;
}

// Admits a listener running as root or as the update service's account.
class TServeursAdmisSvcMaj : public TObjetInterfacable, public virtual IDroitsWindows {
 public:
  TS_CLASSE(TServeursAdmisSvcMaj, TObjetInterfacable)
  TS_INTERFACES(IDroitsWindows)
  TServeursAdmisSvcMaj() : TObjetInterfacable(true) {}
  const TypeAttributsSecurite* AttributsSecurite() override { return &FAttributs; }
  const UString& DescripteurSecurite() override { return FDescripteur; }
  // The group plays no part: only the account of the listening process decides.
  bool Autorise(uid_t AUtilisateur, gid_t) override { return ArretPourMajAutorise(AUtilisateur); }

 private:
  TypeAttributsSecurite FAttributs;
  UString FDescripteur;
};

class TPointDAttacheClientSvcMaj final : public TPointDAttacheClientTubeNomme {
 public:
  TS_CLASSE(TPointDAttacheClientSvcMaj, TPointDAttacheClientTubeNomme)
  explicit TPointDAttacheClientSvcMaj(UStringView ANomTube)
      : TPointDAttacheClientTubeNomme(ANomTube, PIPE_READMODE_MESSAGE, 0xC0000000u,
                                      Nouveau<TServeursAdmisSvcMaj>()),
        FChemin(CheminSocketTube(ANomTube)) {}

  uint32_t Ouvrir() override {
    // The socket file is checked before connecting, and the base class then applies
    // TServeursAdmisSvcMaj to the process at the other end. Both are needed, since a socket's
    // owner and its listener can be different accounts.
    if (const uint32_t e = VerifierSocketServiceMaj(FChemin); e != 0) return e;
    return TPointDAttacheClientTubeNomme::Ouvrir();
  }

 private:
  const std::string FChemin;
};

}  // namespace

void DefinirCompteServiceMaj(std::optional<uid_t> ACompte) {
  CanalSvcMajCompte() = ACompte;
}

std::optional<uid_t> CompteServiceMaj() {
  return CanalSvcMajCompte();
}

std::optional<uid_t> CompteServiceMajDepuisTexte(UStringView ACompte) {
  const std::string LCompte = VersUtf8(ACompte);
  if (LCompte.empty()) return std::nullopt;
  // Text made of digits is always taken as a uid and not looked up as a name. Checking the digits
  // first also keeps out the signs and spaces that strtoull would accept.
  if (std::all_of(LCompte.begin(), LCompte.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // strtoull reports overflow only through errno, which must be cleared first. With a 32-bit
    // uid_t, "1000" gives 1000 and "4294967295" gives none.
    errno = 0;
    char* LFin = nullptr;
    const unsigned long long v = std::strtoull(LCompte.c_str(), &LFin, 10);
    // uid -1 names nobody.
    if (errno != 0 || v >= static_cast<unsigned long long>(static_cast<uid_t>(-1)))
      return std::nullopt;
    return static_cast<uid_t>(v);
  }
  passwd LEntree{};
  passwd* LTrouve = nullptr;
  std::vector<char> LTampon(16384);
  // An unknown name returns 0 with LTrouve left null, so both results must be tested.
  if (::getpwnam_r(LCompte.c_str(), &LEntree, LTampon.data(), LTampon.size(), &LTrouve) != 0 ||
      !LTrouve)
    return std::nullopt;
  return LTrouve->pw_uid;
}

std::optional<uid_t> LireCompteServiceMaj(const TNoeudXML& ARacine) {
  if (!ARacine) return std::nullopt;
  const TNoeudXML LElement = ChercherElementParTag(ARacine, KElementServiceMaj);
  if (!LElement || !LElement.AAttribut(u"Compte")) return std::nullopt;
  return CompteServiceMajDepuisTexte(LElement.Attribut(u"Compte"));
}

uint32_t VerifierSocketServiceMaj(const std::string& AChemin) {
  struct stat e {};
  // The link itself is examined: a symbolic link to a valid socket is not a socket and ends in
  // EACCES.
  if (SystemeFichiers().EtatLien(AChemin, &e) != 0)
    return errno != 0 ? static_cast<uint32_t>(errno) : EIO;
  // All three conditions must hold. For an admitted owner, a socket of mode 0755 passes and one of
  // mode 0757 is refused for its write bit for others.
  if (!S_ISSOCK(e.st_mode) || !ArretPourMajAutorise(e.st_uid) || (e.st_mode & S_IWOTH) != 0)
    return EACCES;
  return 0;
}

IPtr<IPointDAttacheCanauxCommunication> CreerPointDAttacheClientSvcMaj(UStringView ANomTube) {
  return Nouveau<TPointDAttacheClientSvcMaj>(ANomTube);
}

}  // namespace tessaron

// The administrators group and the peer credentials of Unix-domain sockets.
#include "service/application/Administrateurs.h"

#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/systeme/MagasinCles.h"

namespace tessaron {

namespace {

constexpr char16_t KCleSecuriteAdministrateurs[] = u"Software\\Tessaron\\Securite";
constexpr char16_t KValeurGroupeAdministrateurs[] = u"GroupeAdministrateurs";
constexpr char KGroupeAdministrateursParDefaut[] = "tessaron-admin";

// The account's entry; false when it has none.
bool LireCompteAdministrateur(uid_t AUtilisateur, std::string& ANom, gid_t& AGroupe) {
  std::vector<char> LTampon(4096);
  for (;;) {
    passwd LCompte{};
    passwd* LResultat = nullptr;
    int e = ::getpwuid_r(AUtilisateur, &LCompte, LTampon.data(), LTampon.size(), &LResultat);
    if (e == ERANGE && LTampon.size() < (1u << 20)) {
      LTampon.resize(LTampon.size() * 2);
      continue;
    }
    if (e != 0 || !LResultat) return false;
    ANom = LCompte.pw_name ? LCompte.pw_name : "";
    AGroupe = LCompte.pw_gid;
    return true;
  }
}

// Calls AVoir with the group's entry; false when the group does not exist.
template <class F>
bool LireGroupeAdministrateurs(const char* ANom, gid_t AGid, F&& AVoir) {
  std::vector<char> LTampon(4096);
  for (;;) {
    group LGroupe{};
    group* LResultat = nullptr;
    int e = ANom ? ::getgrnam_r(ANom, &LGroupe, LTampon.data(), LTampon.size(), &LResultat)
                 : ::getgrgid_r(AGid, &LGroupe, LTampon.data(), LTampon.size(), &LResultat);
    if (e == ERANGE && LTampon.size() < (1u << 20)) {
      LTampon.resize(LTampon.size() * 2);
      continue;
    }
    if (e != 0 || !LResultat) return false;
    AVoir(LGroupe);
    return true;
  }
}

}  // namespace

std::string NomCompte(uid_t AUtilisateur) {
  std::string LNom;
  gid_t LGroupe = 0;
  if (LireCompteAdministrateur(AUtilisateur, LNom, LGroupe) && !LNom.empty()) return LNom;
  return std::to_string(AUtilisateur);
}

std::string NomGroupeAdministrateurs() {
  try {
    TValeurRegistre LValeur;
    if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleSecuriteAdministrateurs,
                                 KValeurGroupeAdministrateurs, LValeur) &&
        LValeur.Type == rdString && !LValeur.Chaine.empty())
      return VersUtf8(LValeur.Chaine);
  } catch (const Exception&) {
    // An unreadable key store keeps the default: the group is no secret.
  }
  return KGroupeAdministrateursParDefaut;
}

bool GidGroupeAdministrateurs(gid_t& AGroupe) {
  const std::string LNom = NomGroupeAdministrateurs();
  return LireGroupeAdministrateurs(LNom.c_str(), 0,
                                   [&AGroupe](const group& g) { AGroupe = g.gr_gid; });
}

bool EstMembreGroupe(uid_t AUtilisateur, gid_t AGroupe, gid_t AGroupeCherche) {
  if (AGroupe == AGroupeCherche) return true;
  std::string LCompte;
  gid_t LPrincipal = 0;
  if (!LireCompteAdministrateur(AUtilisateur, LCompte, LPrincipal)) return false;
  if (LPrincipal == AGroupeCherche) return true;
  bool LMembre = false;
  LireGroupeAdministrateurs(nullptr, AGroupeCherche, [&](const group& g) {
    for (char** m = g.gr_mem; m && *m; ++m)
      if (LCompte == *m) LMembre = true;
  });
  return LMembre;
}

bool EstMembreAdministrateurs(uid_t AUtilisateur, gid_t AGroupe) {
  if (AUtilisateur == 0) return true;
  gid_t LGid = 0;
  if (!LireGroupeAdministrateurs(NomGroupeAdministrateurs().c_str(), 0,
                                 [&](const group& g) { LGid = g.gr_gid; }))
    return false;
  return EstMembreGroupe(AUtilisateur, AGroupe, LGid);
}

bool EstMembreAdministrateurs() {
  if (EstMembreAdministrateurs(::geteuid(), ::getegid())) return true;
  gid_t LGid = 0;
  if (!LireGroupeAdministrateurs(NomGroupeAdministrateurs().c_str(), 0,
                                 [&](const group& g) { LGid = g.gr_gid; }))
    return false;
  const int n = ::getgroups(0, nullptr);
  if (n <= 0) return false;
  std::vector<gid_t> LGroupes(static_cast<size_t>(n));
  const int m = ::getgroups(n, LGroupes.data());
  for (int i = 0; i < m; ++i)
    if (LGroupes[static_cast<size_t>(i)] == LGid) return true;
  return false;
}

bool LireIdentitePair(int ASocket, TypeIdentitePair& AIdentite) {
  ucred LCredits{};
  socklen_t LTaille = sizeof(LCredits);
  if (::getsockopt(ASocket, SOL_SOCKET, SO_PEERCRED, &LCredits, &LTaille) != 0) return false;
  if (LTaille != sizeof(LCredits) || LCredits.pid == 0) {
    // Not connected: the kernel answers with no process.
    errno = ENOTCONN;
    return false;
  }
  AIdentite.Processus = LCredits.pid;
  AIdentite.Utilisateur = LCredits.uid;
  AIdentite.Groupe = LCredits.gid;
  return true;
}

}  // namespace tessaron

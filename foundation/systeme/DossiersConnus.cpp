#include "foundation/systeme/DossiersConnus.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tessaron {

namespace {

// An environment variable holding an absolute path, without trailing "/".
std::string CheminEnvironnement(const char* ANom) {
  const char* LValeur = std::getenv(ANom);
  if (!LValeur || LValeur[0] != '/') return {};
  std::string s = LValeur;
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string Maison() {
  std::string s = CheminEnvironnement("HOME");
  if (!s.empty()) return s;
  struct passwd LEntree;
  struct passwd* LResultat = nullptr;
  char LTampon[4096];
  if (::getpwuid_r(::getuid(), &LEntree, LTampon, sizeof LTampon, &LResultat) == 0 && LResultat &&
      LResultat->pw_dir)
    return LResultat->pw_dir;
  return "/";
}

}  // namespace

UString RepertoireUtilisateur() { return DepuisUtf8(Maison()); }

UString RepertoireRacineDonnees() {
  std::string s = CheminEnvironnement("TESSARON_HOME");
  if (!s.empty()) return DepuisUtf8(s);
  s = CheminEnvironnement("XDG_DATA_HOME");
  if (s.empty()) s = Maison() + "/.local/share";
  return DepuisUtf8(s + "/tessaron");
}

UString RepertoireConfigurationUtilisateur() {
  std::string s = CheminEnvironnement("XDG_CONFIG_HOME");
  if (s.empty()) s = Maison() + "/.config";
  return DepuisUtf8(s + "/tessaron");
}

}  // namespace tessaron

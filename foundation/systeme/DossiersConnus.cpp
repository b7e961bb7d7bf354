/*
 * Derives the home, data and configuration folders from the environment, with fallbacks, and turns
 * paths into root-relative or absolute form. The path functions ask for the data root again at
 * each call and bring both it and the path to one textual form before comparing them. The disk is
 * not consulted about the paths: they need not exist, and a symbolic link counts as an ordinary
 * name.
 */
#include "foundation/systeme/DossiersConnus.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tessaron {

namespace {

// An environment variable holding an absolute path, without trailing "/".
std::string CheminEnvironnement(const char* ANom) {
  const char* LValeur = std::getenv(ANom);
  // A relative value counts as unset, so the callers go on to their next fallback.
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
  // pw_dir points into LTampon, so it has to become a std::string before this frame ends. A failed
  // call or an absent entry leads to "/".
  if (::getpwuid_r(::getuid(), &LEntree, LTampon, sizeof LTampon, &LResultat) == 0 && LResultat &&
      LResultat->pw_dir)
    return LResultat->pw_dir;
  return "/";
}

// An absolute path with "." and ".." parts and doubled "/" resolved by its
// text alone (no link followed); no trailing "/" but for the root.
UString CheminNormalise(const UString& AChemin) {
  std::vector<UString> LParties;
  for (size_t d = 0; d <= AChemin.size();) {
    size_t f = AChemin.find(u'/', d);
    if (f == UString::npos) f = AChemin.size();
    UString LPartie = AChemin.substr(d, f - d);
    // ".." drops the part before it and has no effect at the root: "/a/../../b" gives "/b".
    if (LPartie == u"..") {
      if (!LParties.empty()) LParties.pop_back();
    } else if (!LPartie.empty() && LPartie != u".") {
      LParties.push_back(std::move(LPartie));
    }
    d = f + 1;
  }
  UString r;
  for (const UString& p : LParties) r += u"/" + p;
  return r.empty() ? UString(u"/") : r;
}

}  // namespace

UString CheminRelatifRacineDonnees(const UString& AChemin) {
  if (AChemin.empty() || AChemin.front() != u'/') return AChemin;
  const UString LRacine = CheminNormalise(RepertoireRacineDonnees());
  const UString LChemin = CheminNormalise(AChemin);
  // The added "/" makes the match stop at a whole folder name: with the root "/d/tessaron",
  // "/d/tessaron2/x" is returned unchanged. So is the root itself.
  if (LRacine == u"/" || !LChemin.starts_with(LRacine + u"/")) return AChemin;
  return LChemin.substr(LRacine.size() + 1);
}

UString CheminDepuisRacineDonnees(const UString& AChemin) {
  if (AChemin.empty()) return AChemin;
  if (AChemin.front() == u'/') return CheminNormalise(AChemin);
  return CheminNormalise(RepertoireRacineDonnees() + u"/" + AChemin);
}

bool EstDansRacineDonnees(const UString& AChemin) {
  if (AChemin.empty() || AChemin.front() != u'/') return false;
  const UString LRacine = CheminNormalise(RepertoireRacineDonnees());
  const UString LChemin = CheminNormalise(AChemin);
  // A root of "/" needs its own case, since the prefix would otherwise be "//", which no
  // normalised path starts with.
  return LChemin == LRacine || LRacine == u"/" || LChemin.starts_with(LRacine + u"/");
}

UString RepertoireUtilisateur() {
  return DepuisUtf8(Maison());
}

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

#include "foundation/systeme/CheminsPrive.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unicode/uchar.h>

#include <cerrno>
#include <cmath>
#include <vector>

namespace tessaron::chemins {

std::string Natif(UStringView AChemin) {
  if (AChemin.starts_with(u"\\\\?\\UNC\\")) {
    UString s = u"\\\\" + UString(AChemin.substr(8));
    return Natif(s);
  }
  if (AChemin.starts_with(u"\\\\?\\")) AChemin.remove_prefix(4);
  std::string s = VersUtf8(AChemin);
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

bool MemeNomSansCasse(std::string_view a, std::string_view b) {
  if (a == b) return true;
  bool LAscii = true;
  for (unsigned char c : a) LAscii &= c < 0x80;
  for (unsigned char c : b) LAscii &= c < 0x80;
  if (LAscii) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      char x = a[i], y = b[i];
      if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
      if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
      if (x != y) return false;
    }
    return true;
  }
  return MemeNomSansCasse(UStringView(DepuisUtf8(a)), UStringView(DepuisUtf8(b)));
}

bool MemeNomSansCasse(UStringView ua, UStringView ub) {
  size_t i = 0, j = 0;
  while (i < ua.size() && j < ub.size()) {
    UChar32 ca, cb;
    U16_NEXT(ua.data(), i, ua.size(), ca);
    U16_NEXT(ub.data(), j, ub.size(), cb);
    if (ca != cb && u_toupper(ca) != u_toupper(cb)) return false;
  }
  return i == ua.size() && j == ub.size();
}

namespace {

bool Existe(const std::string& s) {
  struct stat e;
  return ::lstat(s.c_str(), &e) == 0;
}

// The entry of ADossier whose name equals ANom without regard to case.
bool ChercherEntree(const std::string& ADossier, const std::string& ANom, std::string& ATrouve) {
  DIR* d = ::opendir(ADossier.c_str());
  if (!d) return false;
  bool LTrouve = false;
  while (struct dirent* e = ::readdir(d)) {
    std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    if (MemeNomSansCasse(n, ANom)) {
      ATrouve = n;
      LTrouve = true;
      break;
    }
  }
  ::closedir(d);
  return LTrouve;
}

}  // namespace

std::string ResoudreCasse(const std::string& AChemin) {
  if (AChemin.empty() || Existe(AChemin)) return AChemin;
  std::string LResultat;  // empty or ending with "/" before each component
  bool LDansExistant = true;
  size_t p = 0;
  while (p < AChemin.size()) {
    if (AChemin[p] == '/') {
      LResultat += '/';
      ++p;
      continue;
    }
    size_t q = AChemin.find('/', p);
    if (q == std::string::npos) q = AChemin.size();
    std::string LPartie = AChemin.substr(p, q - p);
    if (LDansExistant && LPartie != "." && LPartie != ".." && !Existe(LResultat + LPartie)) {
      std::string LTrouve;
      if (ChercherEntree(LResultat.empty() ? "." : LResultat, LPartie, LTrouve))
        LPartie = LTrouve;
      else
        LDansExistant = false;
    }
    LResultat += LPartie;
    p = q;
  }
  return LResultat;
}

std::string Systeme(UStringView AChemin) { return ResoudreCasse(Natif(AChemin)); }

bool EtatSysteme(UStringView AChemin, struct stat& AEtat) {
  if (AChemin.empty()) return false;
  std::string n = Natif(AChemin);
  if (::stat(n.c_str(), &AEtat) == 0) return true;
  if (errno != ENOENT && errno != ENOTDIR) return false;
  std::string r = ResoudreCasse(n);
  return r != n && ::stat(r.c_str(), &AEtat) == 0;
}

bool CreerDossiers(const std::string& AChemin, mode_t AMode) {
  if (AChemin.empty()) return false;
  struct stat e;
  if (::stat(AChemin.c_str(), &e) == 0) {
    if (S_ISDIR(e.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  size_t p = AChemin.find_last_of('/', AChemin.size() > 1 && AChemin.back() == '/'
                                          ? AChemin.size() - 2
                                          : std::string::npos);
  if (p != std::string::npos && p > 0) CreerDossiers(AChemin.substr(0, p), AMode);
  if (::mkdir(AChemin.c_str(), AMode) == 0) return true;
  if (errno != EEXIST) return false;
  if (::stat(AChemin.c_str(), &e) == 0 && S_ISDIR(e.st_mode)) return true;
  errno = ENOTDIR;
  return false;
}

namespace {
constexpr double KJoursAvant1970 = 25569.0;  // 30/12/1899 -> 01/01/1970
}

double VersDateTimeLocal(const struct timespec& AInstant) {
  struct tm t;
  time_t s = AInstant.tv_sec;
  if (!::localtime_r(&s, &t)) return 0;
  // Seconds east of UTC at that instant, so that the local calendar day counts.
  double LLocal = double(s) + double(t.tm_gmtoff) + double(AInstant.tv_nsec) / 1e9;
  return KJoursAvant1970 + LLocal / 86400.0;
}

THeureLocale MaintenantLocal() {
  struct timespec LInstant;
  ::clock_gettime(CLOCK_REALTIME, &LInstant);
  THeureLocale r{};
  ::localtime_r(&LInstant.tv_sec, &r.Champs);
  r.Millisecondes = static_cast<int>(LInstant.tv_nsec / 1000000);
  return r;
}

namespace {

bool EstLettre(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
bool EstCaractereNom(char16_t c) { return EstLettre(c) || (c >= u'0' && c <= u'9') || c == u'_'; }
bool EstMajuscule(char16_t c) { return u_isupper(c); }

UString MinusculeMot(UStringView s) {
  UString r;
  for (char16_t c : s) r += static_cast<char16_t>(u_tolower(c));
  return r;
}

}  // namespace

bool EstNomDeSecret(UStringView ANom) {
  static const UStringView KMots[] = {u"password", u"passwd", u"pwd",    u"mdp",   u"secret",
                                      u"jeton",    u"token",  u"cle",    u"clé",   u"clef",
                                      u"key",      u"motdepasse"};
  // Words of the name: split at "_", digits and lower-to-upper changes.
  std::vector<UString> LMots;
  UString LMot;
  for (size_t i = 0; i < ANom.size(); ++i) {
    char16_t c = ANom[i];
    bool LCoupe = c == u'_' || (c >= u'0' && c <= u'9');
    if (LCoupe) {
      if (!LMot.empty()) LMots.push_back(MinusculeMot(LMot));
      LMot.clear();
      continue;
    }
    // "ACleSession" -> A, Cle, Session: a capital starts a word after a small
    // letter, or before a small letter after another capital.
    bool LSuiviMinuscule = i + 1 < ANom.size() && u_islower(ANom[i + 1]);
    if (!LMot.empty() && EstMajuscule(c) && (!EstMajuscule(LMot.back()) || LSuiviMinuscule)) {
      LMots.push_back(MinusculeMot(LMot));
      LMot.clear();
    }
    LMot += c;
  }
  if (!LMot.empty()) LMots.push_back(MinusculeMot(LMot));
  for (size_t i = 0; i < LMots.size(); ++i) {
    for (UStringView m : KMots)
      if (LMots[i] == m) return true;
    if (LMots[i] == u"mot" && i + 2 < LMots.size() && LMots[i + 1] == u"de" && LMots[i + 2] == u"passe")
      return true;
  }
  return false;
}

UString MasquerSecrets(UStringView ALigne) {
  UString r;
  size_t i = 0;
  const size_t n = ALigne.size();
  while (i < n) {
    if (!EstLettre(ALigne[i]) || (i > 0 && EstCaractereNom(ALigne[i - 1]))) {
      r += ALigne[i++];
      continue;
    }
    size_t LFinNom = i;
    while (LFinNom < n && EstCaractereNom(ALigne[LFinNom])) ++LFinNom;
    r += ALigne.substr(i, LFinNom - i);
    size_t j = LFinNom;
    while (j < n && ALigne[j] == u' ') ++j;
    if (j >= n || (ALigne[j] != u'=' && ALigne[j] != u':') ||
        !EstNomDeSecret(ALigne.substr(i, LFinNom - i))) {
      i = LFinNom;
      continue;
    }
    ++j;
    while (j < n && ALigne[j] == u' ') ++j;
    r += ALigne.substr(LFinNom, j - LFinNom);
    size_t LFinValeur = j;
    if (j < n && (ALigne[j] == u'"' || ALigne[j] == u'\'')) {
      size_t q = ALigne.find(ALigne[j], j + 1);
      LFinValeur = q == UStringView::npos ? n : q + 1;
      r += ALigne[j];
      r += u"********";
      if (q != UStringView::npos) r += ALigne[j];
    } else {
      while (LFinValeur < n && !u_isspace(ALigne[LFinValeur]) &&
             UStringView(u",;&)]}").find(ALigne[LFinValeur]) == UStringView::npos)
        ++LFinValeur;
      if (LFinValeur > j) r += u"********";
    }
    i = LFinValeur;
  }
  return r;
}

}  // namespace tessaron::chemins

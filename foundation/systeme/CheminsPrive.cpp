#include "foundation/systeme/CheminsPrive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <vector>

#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/SystemeFichiers.h"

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
  return SystemeFichiers().EtatLien(s, &e) == 0;
}

// The entry of ADossier whose name equals ANom without regard to case.
bool ChercherEntree(const std::string& ADossier, const std::string& ANom, std::string& ATrouve) {
  TDescripteurFichier d(SystemeFichiers().Ouvrir(ADossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::vector<TEntreeDossier> LEntrees;
  if (!d.Valide() || SystemeFichiers().ListerDossier(d.Get(), LEntrees) != 0) return false;
  for (const TEntreeDossier& e : LEntrees) {
    if (MemeNomSansCasse(std::string_view(e.Nom), std::string_view(ANom))) {
      ATrouve = e.Nom;
      return true;
    }
  }
  return false;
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
  if (SystemeFichiers().EtatChemin(n, &AEtat) == 0) return true;
  if (errno != ENOENT && errno != ENOTDIR) return false;
  std::string r = ResoudreCasse(n);
  return r != n && SystemeFichiers().EtatChemin(r, &AEtat) == 0;
}

bool CreerDossiers(const std::string& AChemin, mode_t AMode) {
  if (AChemin.empty()) return false;
  struct stat e;
  if (SystemeFichiers().EtatChemin(AChemin, &e) == 0) {
    if (S_ISDIR(e.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  size_t p = AChemin.find_last_of('/', AChemin.size() > 1 && AChemin.back() == '/'
                                          ? AChemin.size() - 2
                                          : std::string::npos);
  if (p != std::string::npos && p > 0) CreerDossiers(AChemin.substr(0, p), AMode);
  if (SystemeFichiers().CreerDossier(AChemin, AMode) == 0) return true;
  if (errno != EEXIST) return false;
  if (SystemeFichiers().EtatChemin(AChemin, &e) == 0 && S_ISDIR(e.st_mode)) return true;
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
  const struct timespec LInstant = InstantMural();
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
bool EstBlancMasquage(char16_t c) { return c == u' ' || c == u'\t'; }
bool EstFinLigneMasquage(char16_t c) { return c == u'\r' || c == u'\n'; }

UString MinusculeMot(UStringView s) {
  UString r;
  for (char16_t c : s) r += static_cast<char16_t>(u_tolower(c));
  return r;
}

// How far the value of a name is masked: not at all, to the end of its
// field, or to the end of the line (authorisation headers, whose values hold
// spaces and separators of their own).
enum class TypePorteeSecret { Aucune, Champ, Ligne };

TypePorteeSecret PorteeSecret(UStringView ANom) {
  static const UStringView KMots[] = {u"password", u"passwd", u"pass",  u"passphrase", u"pwd",
                                      u"mdp",      u"secret", u"jeton", u"token",      u"cle",
                                      u"clé",      u"clef",   u"key",   u"motdepasse"};
  // Words of the name: split at anything but a letter and at lower-to-upper changes.
  std::vector<UString> LMots;
  UString LMot;
  for (size_t i = 0; i < ANom.size(); ++i) {
    char16_t c = ANom[i];
    if (!u_isalpha(c)) {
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
  TypePorteeSecret r = TypePorteeSecret::Aucune;
  for (size_t i = 0; i < LMots.size(); ++i) {
    if (LMots[i] == u"authorization") return TypePorteeSecret::Ligne;
    for (UStringView m : KMots)
      if (LMots[i] == m) r = TypePorteeSecret::Champ;
    if (LMots[i] == u"mot" && i + 2 < LMots.size() && LMots[i + 1] == u"de" && LMots[i + 2] == u"passe")
      r = TypePorteeSecret::Champ;
  }
  return r;
}

// ALigne holds AMot (lower-case ASCII) at APos, whatever the case.
bool MotEnMasquage(UStringView ALigne, size_t APos, std::u16string_view AMot) {
  if (APos > ALigne.size() || ALigne.size() - APos < AMot.size()) return false;
  for (size_t k = 0; k < AMot.size(); ++k) {
    char16_t c = ALigne[APos + k];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    if (c != AMot[k]) return false;
  }
  return true;
}

// The end of the name that starts at ADebut, whose first word ends at
// AFinMot: past "mot de passe" (words apart by spaces or one "-") when the
// name is that phrase, else AFinMot.
size_t FinNomMasquage(UStringView ALigne, size_t ADebut, size_t AFinMot) {
  const size_t n = ALigne.size();
  if (AFinMot - ADebut != 3 || !MotEnMasquage(ALigne, ADebut, u"mot")) return AFinMot;
  size_t p = AFinMot;
  for (std::u16string_view m : {std::u16string_view(u"de"), std::u16string_view(u"passe")}) {
    size_t q = p;
    if (q < n && ALigne[q] == u'-')
      ++q;
    else
      while (q < n && ALigne[q] == u' ') ++q;
    if (q == p || !MotEnMasquage(ALigne, q, m)) return AFinMot;
    p = q + m.size();
  }
  return p < n && EstCaractereNom(ALigne[p]) ? AFinMot : p;
}

// A field starts at APos: a name (with a letter: "12:30" is not one), then
// "=" or ":".
bool DebutChampMasquage(UStringView ALigne, size_t APos) {
  const size_t n = ALigne.size();
  size_t q = APos;
  bool LLettre = false;
  for (; q < n && EstCaractereNom(ALigne[q]); ++q) LLettre |= EstLettre(ALigne[q]);
  if (!LLettre) return false;
  q = FinNomMasquage(ALigne, APos, q);
  while (q < n && EstBlancMasquage(ALigne[q])) ++q;
  return q < n && (ALigne[q] == u'=' || ALigne[q] == u':');
}

// An XML tag starts at APos: "<" or "</", a name, then a ">" on the line
// before any other "<" ("a<b" is not one).
bool DebutBaliseMasquage(UStringView ALigne, size_t APos) {
  const size_t n = ALigne.size();
  size_t q = APos + 1;
  if (q < n && ALigne[q] == u'/') ++q;
  if (q >= n || !EstLettre(ALigne[q])) return false;
  for (; q < n && !EstFinLigneMasquage(ALigne[q]); ++q) {
    if (ALigne[q] == u'>') return true;
    if (ALigne[q] == u'<') return false;
  }
  return false;
}

constexpr UStringView KMasqueSecret = u"********";

}  // namespace

bool EstNomDeSecret(UStringView ANom) { return PorteeSecret(ANom) != TypePorteeSecret::Aucune; }

UString MasquerSecrets(UStringView ALigne) {
  UString r;
  r.reserve(ALigne.size());
  const size_t n = ALigne.size();
  bool LBaliseSecrete = false;  // in the start tag of an element that holds a secret
  size_t i = 0;
  while (i < n) {
    const char16_t c = ALigne[i];
    if (LBaliseSecrete && (c == u'>' || c == u'<')) {
      LBaliseSecrete = false;
      if (c == u'>' && ALigne[i - 1] != u'/') {
        // The element's text, up to the next tag, unless only blanks.
        r += c;
        ++i;
        size_t k = std::min(ALigne.find(u'<', i), n);
        bool LBlanc = true;
        for (size_t p = i; p < k && LBlanc; ++p) LBlanc = u_isspace(ALigne[p]);
        if (!LBlanc) {
          r += KMasqueSecret;
          i = k;
        }
        continue;
      }
    }
    // A name starts with any of its characters ("_password", "2Cle").
    if (!EstCaractereNom(c) || (i > 0 && EstCaractereNom(ALigne[i - 1]))) {
      r += c;
      ++i;
      continue;
    }
    const size_t LDebut = i;
    size_t LFinNom = i;
    while (LFinNom < n && EstCaractereNom(ALigne[LFinNom])) ++LFinNom;
    LFinNom = FinNomMasquage(ALigne, LDebut, LFinNom);
    const UStringView LNom = ALigne.substr(LDebut, LFinNom - LDebut);
    r += LNom;
    i = LFinNom;
    const char16_t LAvant = LDebut > 0 ? ALigne[LDebut - 1] : u'\0';
    if (LAvant == u'<' && (LFinNom == n || ALigne[LFinNom] == u'>' || ALigne[LFinNom] == u'/' ||
                           u_isspace(ALigne[LFinNom]))) {
      LBaliseSecrete = EstNomDeSecret(LNom);
      continue;
    }
    // name, the closing quote of a quoted name, "=" or ":" between blanks.
    size_t j = LFinNom;
    if ((LAvant == u'"' || LAvant == u'\'') && j < n && ALigne[j] == LAvant) ++j;
    while (j < n && EstBlancMasquage(ALigne[j])) ++j;
    if (j >= n || (ALigne[j] != u'=' && ALigne[j] != u':')) continue;
    const TypePorteeSecret LPortee = PorteeSecret(LNom);
    if (LPortee == TypePorteeSecret::Aucune) continue;
    ++j;
    while (j < n && EstBlancMasquage(ALigne[j])) ++j;
    r += ALigne.substr(LFinNom, j - LFinNom);
    i = j;
    if (j < n && (ALigne[j] == u'"' || ALigne[j] == u'\'')) {
      // A quoted value, to its closing quote (not one after a backslash),
      // else to the end of the line.
      const char16_t q = ALigne[j];
      size_t k = j + 1;
      while (k < n && ALigne[k] != q && !EstFinLigneMasquage(ALigne[k]))
        k += ALigne[k] == u'\\' && k + 1 < n && !EstFinLigneMasquage(ALigne[k + 1]) ? 2 : 1;
      r += q;
      r += KMasqueSecret;
      const bool LFermee = k < n && ALigne[k] == q;
      if (LFermee) r += q;
      i = LFermee ? k + 1 : k;
      continue;
    }
    // An unquoted value, to the end of the line or of its field: a separator,
    // an XML tag, or blanks before another "name=" or "name:".
    size_t k = j;
    while (k < n && !EstFinLigneMasquage(ALigne[k])) {
      if (LPortee == TypePorteeSecret::Champ) {
        if (UStringView(u",;&)]}").find(ALigne[k]) != UStringView::npos) break;
        if (ALigne[k] == u'<' && DebutBaliseMasquage(ALigne, k)) break;
        if (EstBlancMasquage(ALigne[k])) {
          size_t m = k;
          while (m < n && EstBlancMasquage(ALigne[m])) ++m;
          if (m == n || EstFinLigneMasquage(ALigne[m]) || DebutChampMasquage(ALigne, m)) break;
          k = m;
          continue;
        }
      }
      ++k;
    }
    while (k > j && EstBlancMasquage(ALigne[k - 1])) --k;
    if (k > j) {
      r += KMasqueSecret;
      i = k;
    }
  }
  return r;
}

}  // namespace tessaron::chemins

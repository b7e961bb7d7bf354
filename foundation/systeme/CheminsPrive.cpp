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

std::string Systeme(UStringView AChemin) {
  return ResoudreCasse(Natif(AChemin));
}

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
  size_t p = AChemin.find_last_of(
      '/', AChemin.size() > 1 && AChemin.back() == '/' ? AChemin.size() - 2 : std::string::npos);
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
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
bool EstCaractereNom(char16_t c) {
  return EstLettre(c) || (c >= u'0' && c <= u'9') || c == u'_';
}
bool EstMajuscule(char16_t c) {
  return u_isupper(c);
}
bool EstBlancMasquage(char16_t c) {
  return c == u' ' || c == u'\t';
}
bool EstFinLigneMasquage(char16_t c) {
  return c == u'\r' || c == u'\n';
}

UString MinusculeMot(UStringView s) {
  UString r;
  for (char16_t c : s) r += static_cast<char16_t>(u_tolower(c));
  return r;
}

// How far the value of a name is masked: not at all, to the end of its
// field, or to the end of the line (authorisation and cookie headers, whose
// values hold spaces and separators of their own).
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
    if (LMots[i] == u"authorization" || LMots[i] == u"cookie") return TypePorteeSecret::Ligne;
    for (UStringView m : KMots)
      if (LMots[i] == m) r = TypePorteeSecret::Champ;
    if (LMots[i] == u"mot" && i + 2 < LMots.size() && LMots[i + 1] == u"de" &&
        LMots[i + 2] == u"passe")
      r = TypePorteeSecret::Champ;
  }
  return r;
}

int ValeurHexa(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// A trace line as the masking reads it: each percent escape ("%3D", "%3d",
// "%253D" encoded twice, a UTF-8 sequence "%C3%A9") is one character, and
// "+" a blank, of the level of encoding it was written at (0 for the
// characters as written), each with its span in the line. A name, its "="
// and its value are found the same at every level; a value ends only at a
// separator, a blank or a line end of its own level or below, so that "%26"
// ends the value of "password%3D..." but not that of "password=...".
class TLigneMasquage {
 public:
  explicit TLigneMasquage(UStringView ALigne) : FLigne(ALigne) {
    FCars.reserve(ALigne.size());
    for (size_t i = 0; i < ALigne.size();) {
      size_t q = i;
      uint8_t LNiveau = 0;
      const int v = Echappement(q, LNiveau);
      if (v < 0) {
        FCars.push_back(
            {ALigne[i] == u'+' ? u' ' : ALigne[i], static_cast<uint8_t>(ALigne[i] == u'+'), i});
        ++i;
        continue;
      }
      FCars.push_back({SuiteUtf8(v, q, LNiveau), LNiveau, i});
      i = q;
    }
  }

  size_t size() const { return FCars.size(); }
  char16_t operator[](size_t i) const { return FCars[i].c; }
  uint8_t Niveau(size_t i) const { return FCars[i].Niveau; }
  // The characters [ADebut, AFin) as written in the line.
  UStringView Brut(size_t ADebut, size_t AFin) const {
    const size_t d = ADebut < FCars.size() ? FCars[ADebut].Debut : FLigne.size();
    const size_t f = AFin < FCars.size() ? FCars[AFin].Debut : FLigne.size();
    return FLigne.substr(d, f - d);
  }
  // The characters [ADebut, AFin) decoded.
  UString Texte(size_t ADebut, size_t AFin) const {
    UString r;
    for (size_t k = ADebut; k < AFin; ++k) r += FCars[k].c;
    return r;
  }
  // The first AC from ADepuis (any level), else size().
  size_t Chercher(char16_t AC, size_t ADepuis) const {
    while (ADepuis < FCars.size() && FCars[ADepuis].c != AC) ++ADepuis;
    return ADepuis;
  }

 private:
  struct TCar {
    char16_t c;
    uint8_t Niveau;
    size_t Debut;
  };

  // The byte of the escape at AP ("%" and two hex digits, "%25" taking the
  // next two digits to the next level), AP past it; -1 when none starts there.
  int Echappement(size_t& AP, uint8_t& ANiveau) const {
    auto Hexa = [this](size_t p) {
      if (p + 1 >= FLigne.size()) return -1;
      const int a = ValeurHexa(FLigne[p]), b = ValeurHexa(FLigne[p + 1]);
      return a < 0 || b < 0 ? -1 : a * 16 + b;
    };
    if (AP >= FLigne.size() || FLigne[AP] != u'%') return -1;
    int v = Hexa(AP + 1);
    if (v < 0) return -1;
    size_t q = AP + 3;
    uint8_t n = 1;
    for (int w; v == '%' && n < 255 && (w = Hexa(q)) >= 0; q += 2, ++n) v = w;
    AP = q;
    ANiveau = n;
    return v;
  }

  // The character whose UTF-8 sequence starts with the byte APremier: its
  // continuation bytes are the escapes of the same level from AP (AP moves
  // past them); the byte alone (as Latin-1) when they are not there.
  char16_t SuiteUtf8(int APremier, size_t& AP, uint8_t ANiveau) const {
    const int LSuite = APremier >= 0xC2 && APremier <= 0xDF   ? 1
                       : APremier >= 0xE0 && APremier <= 0xEF ? 2
                                                              : 0;
    if (LSuite == 0) return static_cast<char16_t>(APremier);
    uint32_t LCode = static_cast<uint32_t>(APremier) & (LSuite == 1 ? 0x1F : 0x0F);
    size_t q = AP;
    for (int k = 0; k < LSuite; ++k) {
      uint8_t LNiveau = 0;
      const int v = Echappement(q, LNiveau);
      if (v < 0x80 || v > 0xBF || LNiveau != ANiveau) return static_cast<char16_t>(APremier);
      LCode = (LCode << 6) | static_cast<uint32_t>(v & 0x3F);
    }
    if (LSuite == 2 && (LCode < 0x800 || (LCode >= 0xD800 && LCode <= 0xDFFF)))
      return static_cast<char16_t>(APremier);
    AP = q;
    return static_cast<char16_t>(LCode);
  }

  UStringView FLigne;
  std::vector<TCar> FCars;
};

// ALigne holds AMot (lower-case ASCII) at APos, whatever the case.
bool MotEnMasquage(const TLigneMasquage& ALigne, size_t APos, std::u16string_view AMot) {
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
size_t FinNomMasquage(const TLigneMasquage& ALigne, size_t ADebut, size_t AFinMot) {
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
bool DebutChampMasquage(const TLigneMasquage& ALigne, size_t APos) {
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
bool DebutBaliseMasquage(const TLigneMasquage& ALigne, size_t APos) {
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

bool EstNomDeSecret(UStringView ANom) {
  return PorteeSecret(ANom) != TypePorteeSecret::Aucune;
}

UString MasquerSecrets(UStringView ALigne) {
  const TLigneMasquage LLigne(ALigne);
  UString r;
  r.reserve(ALigne.size());
  const size_t n = LLigne.size();
  // Character k is of level ANiveau or below (it then delimits a value of that level).
  auto AuPlus = [&LLigne](size_t k, uint8_t ANiveau) { return LLigne.Niveau(k) <= ANiveau; };
  bool LBaliseSecrete = false;  // in the start tag of an element that holds a secret
  size_t i = 0;
  while (i < n) {
    const char16_t c = LLigne[i];
    if (LBaliseSecrete && (c == u'>' || c == u'<')) {
      LBaliseSecrete = false;
      if (c == u'>' && LLigne[i - 1] != u'/') {
        // The element's text, up to the next tag, unless only blanks.
        r += LLigne.Brut(i, i + 1);
        ++i;
        const size_t k = LLigne.Chercher(u'<', i);
        bool LBlanc = true;
        for (size_t p = i; p < k && LBlanc; ++p) LBlanc = u_isspace(LLigne[p]);
        if (!LBlanc) {
          r += KMasqueSecret;
          i = k;
        }
        continue;
      }
    }
    // A name starts with any of its characters ("_password", "2Cle").
    if (!EstCaractereNom(c) || (i > 0 && EstCaractereNom(LLigne[i - 1]))) {
      r += LLigne.Brut(i, i + 1);
      ++i;
      continue;
    }
    const size_t LDebut = i;
    size_t LFinNom = i;
    while (LFinNom < n && EstCaractereNom(LLigne[LFinNom])) ++LFinNom;
    LFinNom = FinNomMasquage(LLigne, LDebut, LFinNom);
    const UString LNom = LLigne.Texte(LDebut, LFinNom);
    r += LLigne.Brut(LDebut, LFinNom);
    i = LFinNom;
    const char16_t LAvant = LDebut > 0 ? LLigne[LDebut - 1] : u'\0';
    if (LAvant == u'<' && (LFinNom == n || LLigne[LFinNom] == u'>' || LLigne[LFinNom] == u'/' ||
                           u_isspace(LLigne[LFinNom]))) {
      LBaliseSecrete = EstNomDeSecret(LNom);
      continue;
    }
    // name, the closing quote of a quoted name, "=" or ":" between blanks.
    size_t j = LFinNom;
    if ((LAvant == u'"' || LAvant == u'\'') && j < n && LLigne[j] == LAvant) ++j;
    while (j < n && EstBlancMasquage(LLigne[j])) ++j;
    if (j >= n || (LLigne[j] != u'=' && LLigne[j] != u':')) continue;
    const TypePorteeSecret LPortee = PorteeSecret(LNom);
    if (LPortee == TypePorteeSecret::Aucune) continue;
    const uint8_t LNiveau = LLigne.Niveau(j);
    ++j;
    while (j < n && EstBlancMasquage(LLigne[j])) ++j;
    r += LLigne.Brut(LFinNom, j);
    i = j;
    if (j < n && (LLigne[j] == u'"' || LLigne[j] == u'\'')) {
      // A quoted value, to its closing quote of the same level (not one
      // after a backslash), else to the end of the line.
      const char16_t q = LLigne[j];
      const uint8_t LNiveauGuillemet = LLigne.Niveau(j);
      auto Fin = [&](size_t k) {
        return EstFinLigneMasquage(LLigne[k]) && AuPlus(k, LNiveauGuillemet);
      };
      size_t k = j + 1;
      while (k < n && !(LLigne[k] == q && LLigne.Niveau(k) == LNiveauGuillemet) && !Fin(k))
        k += LLigne[k] == u'\\' && LLigne.Niveau(k) == LNiveauGuillemet && k + 1 < n && !Fin(k + 1)
                 ? 2
                 : 1;
      r += LLigne.Brut(j, j + 1);
      r += KMasqueSecret;
      const bool LFermee = k < n && LLigne[k] == q;
      if (LFermee) r += LLigne.Brut(k, k + 1);
      i = LFermee ? k + 1 : k;
      continue;
    }
    // An unquoted value, to the end of the line or of its field: a separator,
    // an XML tag, or blanks before another "name=" or "name:", each of the
    // value's level or below.
    auto Fin = [&](size_t k) { return EstFinLigneMasquage(LLigne[k]) && AuPlus(k, LNiveau); };
    auto Blanc = [&](size_t k) { return EstBlancMasquage(LLigne[k]) && AuPlus(k, LNiveau); };
    size_t k = j;
    while (k < n && !Fin(k)) {
      if (LPortee == TypePorteeSecret::Champ && AuPlus(k, LNiveau)) {
        if (UStringView(u",;&)]}").find(LLigne[k]) != UStringView::npos) break;
        if (LLigne[k] == u'<' && DebutBaliseMasquage(LLigne, k)) break;
        if (Blanc(k)) {
          size_t m = k;
          while (m < n && Blanc(m)) ++m;
          if (m == n || Fin(m) || DebutChampMasquage(LLigne, m)) break;
          k = m;
          continue;
        }
      }
      ++k;
    }
    while (k > j && EstBlancMasquage(LLigne[k - 1])) --k;
    if (k > j) {
      r += KMasqueSecret;
      i = k;
    }
  }
  return r;
}

}  // namespace tessaron::chemins

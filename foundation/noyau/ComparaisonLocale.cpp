// French collation over ICU: four collators (case and diacritics significant
// or not), built once and shared by every thread (ICU collators are safe for
// concurrent comparisons once configured), and the sort keys that give the
// same order.
#include "foundation/noyau/ComparaisonLocale.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tessaron {

namespace {

class TCollateurs {
 public:
  TCollateurs() {
    for (int i = 0; i < 4; ++i) {
      UErrorCode e = U_ZERO_ERROR;
      FCollateurs[i] = ucol_open("fr_FR", &e);
      if (U_FAILURE(e) || !FCollateurs[i]) {
        e = U_ZERO_ERROR;
        FCollateurs[i] = ucol_open("", &e);
      }
      const bool LSansCasse = i & 1, LSansAccents = i & 2;
      UColAttributeValue LForce = LSansAccents ? UCOL_PRIMARY
                                  : LSansCasse ? UCOL_SECONDARY
                                               : UCOL_TERTIARY;
      e = U_ZERO_ERROR;
      ucol_setAttribute(FCollateurs[i], UCOL_STRENGTH, LForce, &e);
      // Diacritics ignored but case significant: the case level keeps "a" and
      // "A" apart while "e" and "é" become equal.
      if (LSansAccents && !LSansCasse) ucol_setAttribute(FCollateurs[i], UCOL_CASE_LEVEL, UCOL_ON, &e);
    }
  }
  const UCollator* Pour(uint32_t AFlags) const {
    int i = ((AFlags & NORM_IGNORECASE) ? 1 : 0) | ((AFlags & NORM_IGNORENONSPACE) ? 2 : 0);
    return FCollateurs[i];
  }

 private:
  UCollator* FCollateurs[4] = {};
};

// Built on first use and kept for the whole process (comparisons may still run
// while static objects are destroyed at exit).
const TCollateurs& Collateurs() {
  static const TCollateurs* LCollateurs = new TCollateurs;
  return *LCollateurs;
}

bool EstIgnoreEnTriMots(char16_t c) { return c == u'-' || c == u'\''; }

bool ContientIgnores(UStringView s) {
  for (char16_t c : s)
    if (EstIgnoreEnTriMots(c)) return true;
  return false;
}

// The text without its hyphens and apostrophes, in a buffer on the stack for
// texts of usual length.
class TTexteFiltre {
 public:
  explicit TTexteFiltre(UStringView s) {
    char16_t* p = FLocal;
    if (s.size() > std::size(FLocal)) {
      FTas = std::make_unique<char16_t[]>(s.size());
      p = FTas.get();
    }
    size_t n = 0;
    for (char16_t c : s)
      if (!EstIgnoreEnTriMots(c)) p[n++] = c;
    FVue = UStringView(p, n);
  }
  UStringView Vue() const { return FVue; }

 private:
  char16_t FLocal[256];
  std::unique_ptr<char16_t[]> FTas;
  UStringView FVue;
};

int Comparer(const UCollator* c, UStringView A, UStringView B) {
  UCollationResult r = ucol_strcoll(c, A.empty() ? u"" : A.data(), static_cast<int32_t>(A.size()),
                                    B.empty() ? u"" : B.data(), static_cast<int32_t>(B.size()));
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

// Appends the collator's sort key of the text with its zero byte (alone when
// the collator fails).
void AjouterCleCollateur(const UCollator* c, UStringView s, std::string& AOctets) {
  const size_t LDebut = AOctets.size();
  const UChar* LTexte = s.empty() ? u"" : s.data();
  const int32_t LLongueur = static_cast<int32_t>(s.size());
  // Room for usual keys at once; the collator gives the exact length otherwise.
  int32_t LPlace = static_cast<int32_t>(std::min<size_t>(s.size() * 3 + 16, 1 << 20));
  AOctets.resize(LDebut + static_cast<size_t>(LPlace));
  int32_t n = ucol_getSortKey(c, LTexte, LLongueur, reinterpret_cast<uint8_t*>(AOctets.data() + LDebut), LPlace);
  if (n > LPlace) {
    LPlace = n;
    AOctets.resize(LDebut + static_cast<size_t>(LPlace));
    n = ucol_getSortKey(c, LTexte, LLongueur, reinterpret_cast<uint8_t*>(AOctets.data() + LDebut), LPlace);
  }
  if (n <= 0 || n > LPlace) {
    AOctets.resize(LDebut);
    AOctets.push_back('\0');
    return;
  }
  AOctets.resize(LDebut + static_cast<size_t>(n));
}

int SigneComparaison(int r) { return (r > 0) - (r < 0); }

}  // namespace

int ComparerSelonLocale(UStringView A, UStringView B, uint32_t AFlags) {
  const UCollator* c = Collateurs().Pour(AFlags);
  if (!(AFlags & SORT_STRINGSORT) && (ContientIgnores(A) || ContientIgnores(B))) {
    // Word sort: hyphens and apostrophes only decide between texts that are
    // otherwise equal.
    TTexteFiltre LA(A), LB(B);
    int r = Comparer(c, LA.Vue(), LB.Vue());
    if (r != 0) return r;
  }
  return Comparer(c, A, B);
}

int ComparerSansAccentsNiCasse(UStringView A, UStringView B) {
  return ComparerSelonLocale(A, B, NORM_IGNORECASE | NORM_IGNORENONSPACE);
}

bool AjouterCleTriSansTexteEntier(UStringView ATexte, uint32_t AFlags, std::string& AOctets) {
  const UCollator* c = Collateurs().Pour(AFlags);
  const bool LFiltre = !(AFlags & SORT_STRINGSORT) && ContientIgnores(ATexte);
  AjouterCleCollateur(c, LFiltre ? TTexteFiltre(ATexte).Vue() : ATexte, AOctets);
  AOctets.push_back('\0');
  return LFiltre;
}

void AjouterCleTri(UStringView ATexte, uint32_t AFlags, std::string& AOctets) {
  if (!AjouterCleTriSansTexteEntier(ATexte, AFlags, AOctets)) return;
  // The empty second part gives way to the whole text's key.
  AOctets.pop_back();
  AjouterCleCollateur(Collateurs().Pour(AFlags), ATexte, AOctets);
}

int ComparerTextesEntiers(UStringView A, UStringView B, uint32_t AFlags) {
  return Comparer(Collateurs().Pour(AFlags), A, B);
}

int ComparerClesTri(const char* A, const char* B) {
  // strcmp orders as unsigned bytes, the order of sort keys.
  const int r = std::strcmp(A, B);
  if (r != 0) return SigneComparaison(r);
  // Equal first parts: the whole texts decide; a text without second part is
  // its own whole text.
  const char* LSecondA = A + std::strlen(A) + 1;
  const char* LSecondB = B + std::strlen(B) + 1;
  return SigneComparaison(std::strcmp(*LSecondA ? LSecondA : A, *LSecondB ? LSecondB : B));
}

const char* FinCleTri(const char* ACle) {
  const char* LSecond = ACle + std::strlen(ACle) + 1;
  return LSecond + std::strlen(LSecond) + 1;
}

UString MinusculesLocale(UStringView ATexte) {
  if (ATexte.empty()) return UString();
  UString LResultat(ATexte.size() + 8, u'\0');
  UErrorCode LErreur = U_ZERO_ERROR;
  int32_t LLongueur =
      u_strToLower(LResultat.data(), static_cast<int32_t>(LResultat.size()), ATexte.data(),
                   static_cast<int32_t>(ATexte.size()), "fr", &LErreur);
  if (LErreur == U_BUFFER_OVERFLOW_ERROR) {
    LResultat.assign(static_cast<size_t>(LLongueur), u'\0');
    LErreur = U_ZERO_ERROR;
    LLongueur = u_strToLower(LResultat.data(), LLongueur, ATexte.data(),
                             static_cast<int32_t>(ATexte.size()), "fr", &LErreur);
  }
  if (U_FAILURE(LErreur)) return UString(ATexte);
  LResultat.resize(static_cast<size_t>(LLongueur));
  return LResultat;
}

}  // namespace tessaron

#include "foundation/noyau/CasseAscii.h"

#include <algorithm>

namespace tessaron {

namespace {

char16_t MinusculeAscii(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

char16_t MajusculeAscii(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

}  // namespace

UString MinusculesAscii(UStringView ATexte) {
  UString r(ATexte);
  for (char16_t& c : r) c = MinusculeAscii(c);
  return r;
}

UString MajusculesAscii(UStringView ATexte) {
  UString r(ATexte);
  for (char16_t& c : r) c = MajusculeAscii(c);
  return r;
}

bool EgalAsciiSansCasse(UStringView A, UStringView B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i)
    if (MajusculeAscii(A[i]) != MajusculeAscii(B[i])) return false;
  return true;
}

// An ASCII letter's upper case is one ASCII letter, so an ASCII difference in
// the common prefix, or a longer text after it, settles the answer; the first
// other character hands the whole comparison to the locale.
bool EgalMajusculesLocale(UStringView A, UStringView B) {
  const size_t n = std::min(A.size(), B.size());
  for (size_t i = 0; i < n; ++i) {
    if (A[i] >= 0x80 || B[i] >= 0x80) return MajusculesLocale(A) == MajusculesLocale(B);
    if (MajusculeAscii(A[i]) != MajusculeAscii(B[i])) return false;
  }
  if (A.size() == B.size()) return true;
  const UStringView LReste = (A.size() > n ? A : B).substr(n);
  if (std::any_of(LReste.begin(), LReste.end(), [](char16_t c) { return c >= 0x80; }))
    return MajusculesLocale(A) == MajusculesLocale(B);
  return false;
}

}  // namespace tessaron

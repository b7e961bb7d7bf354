#include "foundation/noyau/CasseAscii.h"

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

}  // namespace tessaron

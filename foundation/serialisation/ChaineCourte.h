// Short strings: texts of a fixed capacity N held in place in a record (a
// 16-bit length, then N UTF-16 units whose unused ones are zero), so that a
// record holding one is a block of fixed size that can be copied, compared
// and sent as bytes. Laid out raw a short string is 2 + 2N bytes; through a
// formatter it is an ordinary string. The ANSI form (TShortString<N>) is a
// length byte then N bytes of code page 1252.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

TS_RESOURCESTRING(
    RS_ChaineCourteTropLongue,
    u"Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d");
TS_RESOURCESTRING(RS_ChaineCourteAnsiTropLongue,
                  u"Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que "
                  u"TypeChaineCourte%1:dAnsi");

// The text of ALongueur characters; ERangeError (RS_ChaineCourteTropLongue)
// when the length exceeds the capacity.
UString VersTexte(uint16_t ALongueur, const char16_t* ACaracteres, size_t ACapacite);
// Keeps the first min(ACapacite, length) characters and zeroes the others.
void DepuisTexte(uint16_t& ALongueur, char16_t* ACaracteres, size_t ACapacite, UStringView ATexte);
// The ANSI form laid out at AChaine (length byte first); ERangeError
// (RS_ChaineCourteAnsiTropLongue) when its length exceeds the capacity.
UString VersTexteAnsi(const uint8_t* AChaine, size_t ACapacite);
// The text in code page 1252, at most ACapacite bytes, the others zeroed.
void DepuisTexteAnsi(uint8_t* AChaine, size_t ACapacite, UStringView ATexte);
// Case-insensitive comparison by the locale: negative, zero or positive.
int ComparerTextesChainesCourtes(UStringView A, UStringView B);

template <size_t N>
struct TChaineCourte {
  static_assert(N >= 1 && N <= 65535, "capacity of a short string");
  static constexpr size_t CapaciteCourte = N;

  uint16_t FLongueur = 0;
  std::array<char16_t, N> FCaracteres{};

  TChaineCourte() = default;
  TChaineCourte(UStringView ATexte) {
    DepuisTexte(FLongueur, FCaracteres.data(), N, ATexte);
  }                                                                              // NOLINT
  TChaineCourte(const char16_t* ATexte) : TChaineCourte(UStringView(ATexte)) {}  // NOLINT
  TChaineCourte(const UString& ATexte) : TChaineCourte(UStringView(ATexte)) {}   // NOLINT

  UString Texte() const { return VersTexte(FLongueur, FCaracteres.data(), N); }
  operator UString() const { return Texte(); }  // NOLINT

  static TChaineCourte DepuisChaineFixeAnsi(const TShortString<255>& AChaine) {
    return TChaineCourte(AChaine.Texte());
  }

  // Every byte of the two records, unused characters included.
  friend bool operator==(const TChaineCourte&, const TChaineCourte&) = default;
  // The text, case significant.
  friend bool operator==(const TChaineCourte& A, UStringView B) { return A.Texte() == B; }
  friend bool operator==(const TChaineCourte& A, const char16_t* B) { return A.Texte() == B; }
  friend bool operator==(const TChaineCourte& A, const UString& B) { return A.Texte() == B; }
  friend UString operator+(const TChaineCourte& A, UStringView B) { return A.Texte() + UString(B); }
  friend UString operator+(UStringView A, const TChaineCourte& B) { return UString(A) + B.Texte(); }
};

using TypeChaineCourte60 = TChaineCourte<60>;
using TypeChaineCourte128 = TChaineCourte<128>;
using TypeChaineCourte200 = TChaineCourte<200>;
using TypeChaineCourte255 = TChaineCourte<255>;

static_assert(sizeof(TypeChaineCourte60) == 122 && sizeof(TypeChaineCourte128) == 258 &&
              sizeof(TypeChaineCourte200) == 402 && sizeof(TypeChaineCourte255) == 512);

TS_DECRIRE_RECORD(TypeChaineCourte60, (FLongueur, FCaracteres))
TS_DECRIRE_RECORD(TypeChaineCourte128, (FLongueur, FCaracteres))
TS_DECRIRE_RECORD(TypeChaineCourte200, (FLongueur, FCaracteres))
TS_DECRIRE_RECORD(TypeChaineCourte255, (FLongueur, FCaracteres))

template <size_t N>
UString VersTexte(const TChaineCourte<N>& AChaine) {
  return AChaine.Texte();
}
template <size_t N>
void DepuisTexte(TChaineCourte<N>& AChaine, UStringView ATexte) {
  DepuisTexte(AChaine.FLongueur, AChaine.FCaracteres.data(), N, ATexte);
}
template <size_t N>
UString VersTexteAnsi(const TShortString<N>& AChaine) {
  return VersTexteAnsi(&AChaine.Longueur, N);
}
template <size_t N>
void DepuisTexteAnsi(TShortString<N>& AChaine, UStringView ATexte) {
  DepuisTexteAnsi(&AChaine.Longueur, N, ATexte);
}
template <size_t N>
int ComparerChaineCourte(const TChaineCourte<N>& A, const TChaineCourte<N>& B) {
  return ComparerTextesChainesCourtes(A.Texte(), B.Texte());
}

}  // namespace tessaron

// Encrypted passwords and logins.
#include "database/MotDePasseChiffre.h"

#include "database/ChiffrementCorva.h"
#include "database/Ressources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

namespace {

UString EnClair(const std::vector<uint8_t>& AOctets) {
  return DepuisUtf8(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
}

int ComparerChiffres(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B,
                     uint32_t AFlags) {
  // Identical containers are equal without being decrypted, so even an invalid container equals
  // its own copy. Different containers prove nothing, since each encryption takes a fresh salt:
  // the clear texts must then be compared.
  if (&A == &B || A == B) return 0;
  return ComparerSelonLocale(EnClair(TChiffrementCorva::DechiffrerOuErreur(A)),
                             EnClair(TChiffrementCorva::DechiffrerOuErreur(B)), AFlags);
}

// Accepts both cases, although AjouterHexa writes upper case only: 'b' and 'B' both give 11.
int ValeurHexa(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  throw EConvertError(Charger(RS_ValeurHexadecimaleIncorrecte));
}

void AjouterHexa(UString& ATexte, uint8_t AOctet) {
  static constexpr char16_t KChiffres[] = u"0123456789ABCDEF";
  ATexte += KChiffres[AOctet >> 4];
  ATexte += KChiffres[AOctet & 15];
}

}  // namespace

template <uint32_t M, size_t T>
void TValeurChiffree<M, T>::SetEnClair(UStringView AClair) {
  // Kept in a local because the span below only points into it.
  const std::string LUtf8 = VersUtf8(Rogner(AClair));
  FValeurChiffree = TChiffrementCorva::Chiffrer(
      std::span(reinterpret_cast<const uint8_t*>(LUtf8.data()), LUtf8.size()));
  FModeComparaison = M;
}

template <uint32_t M, size_t T>
UString TValeurChiffree<M, T>::GetEnClair() const {
  return EnClair(TChiffrementCorva::DechiffrerOuErreur(FValeurChiffree));
}

template <uint32_t M, size_t T>
bool TValeurChiffree<M, T>::TryGetEnClair(UString& AClair) const {
  std::vector<uint8_t> LOctets;
  // On failure AClair is left untouched.
  if (!TChiffrementCorva::Dechiffrer(FValeurChiffree, LOctets)) return false;
  AClair = EnClair(LOctets);
  return true;
}

template <uint32_t M, size_t T>
UString TValeurChiffree<M, T>::GetEnClairNormalise() const {
  return NormaliserPourComparaison(GetEnClair(), static_cast<int>(FModeComparaison));
}

template <uint32_t M, size_t T>
UString TValeurChiffree<M, T>::VersChaine() const {
  UString r;
  r.reserve(2 * FValeurChiffree.size() + 8);
  for (uint8_t b : FValeurChiffree) AjouterHexa(r, b);
  // Shifting makes the order of the mode bytes independent of the machine. A container 0A FF with
  // mode 1 gives "0AFF01000000".
  for (int i = 0; i < 4; ++i) AjouterHexa(r, static_cast<uint8_t>(FModeComparaison >> (8 * i)));
  return r;
}

template <uint32_t M, size_t T>
TValeurChiffree<M, T> TValeurChiffree<M, T>::DepuisChaine(UStringView AChaine) {
  // Whole bytes, and the 8 digits of the mode at the end.
  if (AChaine.size() < 8 || AChaine.size() % 2 != 0)
    throw EConvertError(Charger(RS_ValeurHexadecimaleIncorrecte));
  TValeurChiffree r;
  // Twelve characters leave (12 - 8) / 2 = 2 container bytes; exactly 8 give an empty container.
  // Only the hexadecimal form is checked here: a damaged container shows up when it is decrypted.
  const size_t LTailleConteneur = (AChaine.size() - 8) / 2;
  r.FValeurChiffree.resize(LTailleConteneur);
  for (size_t i = 0; i < LTailleConteneur; ++i)
    r.FValeurChiffree[i] =
        static_cast<uint8_t>(ValeurHexa(AChaine[2 * i]) * 16 + ValeurHexa(AChaine[2 * i + 1]));
  const UStringView LMode = AChaine.substr(AChaine.size() - 8);
  // Must start at 0, since the loop below adds each byte with an or.
  r.FModeComparaison = 0;
  for (int i = 0; i < 4; ++i)
    r.FModeComparaison |=
        static_cast<uint32_t>(ValeurHexa(LMode[2 * i]) * 16 + ValeurHexa(LMode[2 * i + 1]))
        << (8 * i);
  return r;
}

template <uint32_t M, size_t T>
TValeurChiffree<M, T> TValeurChiffree<M, T>::DepuisAncienneForme(const TypeAncienneForme& AForme) {
  TValeurChiffree r;
  r.SetEnClair(TChiffrementCorva::DecoderAncienneForme(AForme));
  // Must follow SetEnClair, which sets the mode to M and would undo it; for passwords M is 0.
  r.FModeComparaison = 1;
  return r;
}

template <uint32_t M, size_t T>
int TValeurChiffree<M, T>::Comparer(const TValeurChiffree& AAutre) const {
  // The looser rule wins: a password of mode 0 against a converted one of mode 1 is compared with
  // case ignored.
  return ComparerChiffres(FValeurChiffree, AAutre.FValeurChiffree,
                          FModeComparaison | AAutre.FModeComparaison);
}

template <uint32_t M, size_t T>
int TValeurChiffree<M, T>::ComparerPourIndex(const TValeurChiffree& A, const TValeurChiffree& B,
                                             uint32_t AFlags) {
  // The stored modes are left out, so that one rule orders all the keys of an index.
  return ComparerChiffres(A.FValeurChiffree, B.FValeurChiffree, AFlags);
}

template <uint32_t M, size_t T>
bool TValeurChiffree<M, T>::MemeValeurQue(UStringView AClair) const {
  // AClair is trimmed as SetEnClair trims, otherwise a blank typed at either end would make equal
  // texts differ.
  return ComparerSelonLocale(GetEnClair(), Rogner(AClair), FModeComparaison) == 0;
}

// The template bodies are visible in this source only, so another pair of parameters needs its own
// instantiation here and its extern line in the header.
template struct TValeurChiffree<0, 28>;
template struct TValeurChiffree<1, 68>;

}  // namespace tessaron

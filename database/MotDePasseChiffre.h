// Encrypted passwords and logins: the only form in which a record of any base
// holds a password or a login, and from which the keys of encrypted
// client/server connections are built.
//
// A value is a container of the system's cipher (ChiffrementCorva.h) and a
// comparison mode, a set of the locale comparison flags: 0 exact, 1 case
// ignored, 3 case and diacritics ignored. Values set from clear text get mode
// 0 (passwords) or 1 (logins); values converted from the older fixed forms
// get mode 1. Their text form is the container in upper-case hexadecimal, then
// the 4 bytes of the mode, least significant first ("01000000" for mode 1).
//
// Clear texts are never traced or shown: traces and dumps use
// VersChainePourTrace, which masks the value.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// The older fixed forms: a salt, then 12 (passwords) or 32 (logins) UTF-16
// characters under the keystream.
using TypeMotDePasseChiffreV1 = std::array<uint8_t, 28>;
using TypeLoginChiffreV1 = std::array<uint8_t, 68>;

template <uint32_t AModeEnClair, size_t ATailleAncienne>
struct TValeurChiffree {
  using TypeAncienneForme = std::array<uint8_t, ATailleAncienne>;

  std::vector<uint8_t> FValeurChiffree;  // empty only in a zero-initialised record
  uint32_t FModeComparaison = 0;

  // Stores the text, trimmed of blanks and control characters at both ends,
  // encrypted under a fresh salt, with the mode of clear texts.
  void SetEnClair(UStringView AClair);
  // The clear text. Raises Exception "Erreur de déchiffrement." when the
  // container is not valid.
  UString GetEnClair() const;
  // The clear text, or false when the container is not valid.
  bool TryGetEnClair(UString& AClair) const;
  // The clear text prepared for keys: mode 1 lower case, mode 3 lower case
  // passed through US-ASCII with best fit (diacritics dropped), else as is.
  UString GetEnClairNormalise() const;

  UString VersChaine() const;
  // EConvertError "Valeur héxadécimale incorrecte" on a text that is not one.
  static TValeurChiffree DepuisChaine(UStringView AChaine);
  // The older fixed form decoded, trimmed and encrypted again, with mode 1.
  static TValeurChiffree DepuisAncienneForme(const TypeAncienneForme& AForme);

  // -1, 0 or 1 under the modes of both values joined. Raises "Erreur de
  // déchiffrement." when a container that must be read is not valid.
  int Comparer(const TValeurChiffree& AAutre) const;
  // The same comparison under AFlags (table indexes).
  static int ComparerPourIndex(const TValeurChiffree& A, const TValeurChiffree& B, uint32_t AFlags);
  bool MemeValeurQue(const TValeurChiffree& AAutre) const { return Comparer(AAutre) == 0; }
  // The clear text equals AClair trimmed, under this value's mode.
  bool MemeValeurQue(UStringView AClair) const;

  // What traces and dumps show of the value.
  static UString VersChainePourTrace() { return u"********"; }
};

using TypeMotDePasseChiffre = TValeurChiffree<0, 28>;
using TypeLoginChiffre = TValeurChiffree<1, 68>;

TS_DECRIRE_RECORD(TypeMotDePasseChiffre, (FValeurChiffree, FModeComparaison))
TS_DECRIRE_RECORD(TypeLoginChiffre, (FValeurChiffree, FModeComparaison))

extern template struct TValeurChiffree<0, 28>;
extern template struct TValeurChiffree<1, 68>;

}  // namespace tessaron

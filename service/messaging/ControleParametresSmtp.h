// The check of incomplete SMTP parameters, shared by the messaging profiles
// (the record TypeParametresSmtp and its SontIncomplets) and their callers.
// An encrypted login or password is decrypted only to see whether it is
// empty; the clear text is wiped before the answer and never kept.
#pragma once

#include <cstdint>
#include <cstring>

#include "database/MotDePasseChiffre.h"

namespace tessaron {

namespace detail {
// Wipes a clear text so that no copy of a secret stays in freed memory.
inline void EffacerTexteClair(UString& ATexte) {
  if (!ATexte.empty()) {
    volatile char16_t* p = ATexte.data();
    for (size_t i = 0; i < ATexte.size(); ++i) p[i] = 0;
  }
  ATexte.clear();
}
}  // namespace detail

// True when the value holds no text, or cannot be decrypted (an unusable
// secret counts as a missing one).
template <uint32_t AMode, size_t ATaille>
bool ChiffreVide(const TValeurChiffree<AMode, ATaille>& AValeur) {
  if (AValeur.FValeurChiffree.empty()) return true;
  UString LClair;
  const bool LVide = !AValeur.TryGetEnClair(LClair) || LClair.empty();
  detail::EffacerTexteClair(LClair);
  return LVide;
}

// The SMTP parameters AParametres (fields named as in TypeParametresSmtp)
// cannot be used to send: not confirmed, no server, port 0, no sender name
// or address, a copy kept without its address, or authentication without a
// login or a password. The reply address, the blind copy, the TLS choices
// and the time-out are not looked at.
template <class TParametres>
bool ParametresSmtpIncomplets(const TParametres& AParametres) {
  if (!AParametres.Confirmes || AParametres.NomServeur.empty() || AParametres.PortTcpServeur == 0 ||
      AParametres.NomExpediteur.empty() || AParametres.AdresseExpediteur.empty())
    return true;
  if (AParametres.ConserverUneCopie && AParametres.AdresseDesCopies.empty()) return true;
  return AParametres.AvecAuthentification &&
         (ChiffreVide(AParametres.Identifiant) || ChiffreVide(AParametres.MotDePasse));
}

}  // namespace tessaron

// The cryptography of the console's login.
#include "service/AuthentificationAS.h"

#include <chrono>
#include <cstring>

#include "foundation/noyau/OutilsChaine.h"
#include "foundation/systeme/Horloge.h"
#include "foundation/systeme/Chiffrement.h"

namespace tessaron {

namespace {

// Holds the login secrets for the whole process, issues and checks short-lived encrypted
// challenges, and encrypts data under a key given as text or as a GUID. A challenge carries a
// marker, the time of issue and random filler; the object that issued it must also check it, since
// it does so with its own cipher. The key texts are built from the login and password with the
// same shared secrets, so both ends need identical secrets to understand each other.
TypeSecretsAuthentificationAS SecretsParDefautAS() {
  TypeSecretsAuthentificationAS s;
  s.CleFixe = TGUID::Depuis("{6A1F3C92-5B7E-4D08-9E2A-C41B7D35F086}");
  s.Marqueur = 0x54534144u;
  return s;
}

// Created on first use, which avoids depending on the initialisation order of statics in other
// files. Reader and setter share this one object.
TypeSecretsAuthentificationAS& SecretsModifiablesAS() {
  static TypeSecretsAuthentificationAS s = SecretsParDefautAS();
  return s;
}

// Least significant byte first on any machine: 0x01020304 is written as 04 03 02 01.
void EcrireMot32AS(uint8_t* AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets[i] = static_cast<uint8_t>(AValeur >> (8 * i));
}

uint32_t LireMot32AS(const uint8_t* AOctets) {
  uint32_t v = 0;
  // The cast comes before the shift because a byte would otherwise be promoted to int, and 0x80
  // shifted by 24 does not fit in a signed 32-bit value.
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(AOctets[i]) << (8 * i);
  return v;
}

bool DechiffrerAvecAS(TChiffreurAES128& AChiffreur, const std::vector<uint8_t>& AChiffre,
                      std::vector<uint8_t>& AClair) {
  // Cleared first, so that every failure leaves the caller with an empty result.
  AClair.clear();
  // CBC output is made of whole 16-byte blocks; an empty or 17-byte input is refused before
  // reaching the cipher.
  if (AChiffre.empty() || AChiffre.size() % 16 != 0) return false;
  std::vector<uint8_t> LTampon(AChiffre.size());
  size_t LTaille = 0;
  if (!AChiffreur.TryDechiffrer(AChiffre.data(), LTampon.data(), LTampon.size(), LTaille)) return false;
  LTampon.resize(LTaille);
  AClair = std::move(LTampon);
  return true;
}

}  // namespace

const TypeSecretsAuthentificationAS& SecretsAuthentificationAS() { return SecretsModifiablesAS(); }

// Takes effect at once for the whole process. Changing Marqueur makes challenges already issued
// fail EstValide.
void DefinirSecretsAuthentificationAS(const TypeSecretsAuthentificationAS& ASecrets) {
  SecretsModifiablesAS() = ASecrets;
}

// Cut to 32 bits, the count wraps to 0 after about 49.7 days, so ticks may only be compared by
// unsigned subtraction.
uint32_t TicksMillisecondes() {
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(HorlogeCourante().Maintenant()).count());
}

TDefisAuthentificationAS::TDefisAuthentificationAS(std::function<uint32_t()> AHorloge)
    : FChiffreur(std::make_unique<TChiffreurAES128>(CRYPT_MODE_CBC)), FHorloge(std::move(AHorloge)) {}

TDefisAuthentificationAS::~TDefisAuthentificationAS() = default;

std::vector<uint8_t> TDefisAuthentificationAS::Nouveau() {
  uint8_t LClair[KTailleDefiClair];
  EcrireMot32AS(LClair, SecretsAuthentificationAS().Marqueur);
  EcrireMot32AS(LClair + 4, Maintenant());
  // Random filler from byte 8 on, 16 bytes at a time. The min shortens the last copy: for a
  // 32-byte challenge the copies would be 16 bytes at 8, then 8 bytes at 24.
  for (size_t i = 8; i < KTailleDefiClair; i += 16) {
    const auto a = TChiffreurAES128::GenererVecteurInitialisation().Octets();
    std::memcpy(LClair + i, a.data(), std::min<size_t>(16, KTailleDefiClair - i));
  }
  return FChiffreur->Chiffrer(LClair, sizeof LClair);
}

bool TDefisAuthentificationAS::EstValide(const std::vector<uint8_t>& ADefi) const {
  if (ADefi.size() != TChiffreurAES128::TailleAvecPadding(KTailleDefiClair)) return false;
  std::vector<uint8_t> LClair;
  if (!DechiffrerAvecAS(*FChiffreur, ADefi, LClair) || LClair.size() != KTailleDefiClair) return false;
  if (LireMot32AS(LClair.data()) != SecretsAuthentificationAS().Marqueur) return false;
  // Unsigned subtraction stays right across the wrap: issued at 0xFFFFFFF0 and checked at 0x10,
  // the age is 0x20, or 32 ms.
  return Maintenant() - LireMot32AS(LClair.data() + 4) <= KDureeValiditeDefiMs;
}

UString NormaliserSelonMode(const UString& ATexte, uint32_t AMode) {
  return NormaliserPourComparaison(ATexte, static_cast<int>(AMode));
}

UString TexteCleLogin1(const UString& ALogin) {
  const char16_t m = SecretsAuthentificationAS().CaractereMarqueur;
  return UString(1, m) + NormaliserPourComparaison(ALogin, 3) + UString(1, m);
}

// Both parts must already be normalised by the caller, whereas TexteCleLogin1 normalises the login
// itself. Any difference in the text gives another key.
UString TexteCleLogin2(const UString& ALoginNormalise, const UString& AMotDePasseNormalise) {
  const TypeSecretsAuthentificationAS& s = SecretsAuthentificationAS();
  return UString(1, s.CaractereMarqueur) + ALoginNormalise + UString(1, s.Separateur) + AMotDePasseNormalise +
         UString(1, s.CaractereMarqueur);
}

std::vector<uint8_t> ChiffrerAS(const UString& ACleTexte, const std::vector<uint8_t>& AClair) {
  TChiffreurAES128 c(UStringView(ACleTexte), CRYPT_MODE_CBC);
  return c.Chiffrer(AClair);
}

std::vector<uint8_t> ChiffrerAS(const TGUID& ACle, const std::vector<uint8_t>& AClair) {
  TChiffreurAES128 c(ACle, CRYPT_MODE_CBC);
  return c.Chiffrer(AClair);
}

bool DechiffrerAS(const UString& ACleTexte, const std::vector<uint8_t>& AChiffre, std::vector<uint8_t>& AClair) {
  TChiffreurAES128 c(UStringView(ACleTexte), CRYPT_MODE_CBC);
  return DechiffrerAvecAS(c, AChiffre, AClair);
}

bool DechiffrerAS(const TGUID& ACle, const std::vector<uint8_t>& AChiffre, std::vector<uint8_t>& AClair) {
  TChiffreurAES128 c(ACle, CRYPT_MODE_CBC);
  return DechiffrerAvecAS(c, AChiffre, AClair);
}

bool MemesOctetsAS(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B) {
  if (A.size() != B.size()) return false;
  uint8_t d = 0;
  // Differences are accumulated without leaving early, so the time taken does not reveal where the
  // first one lies. Two empty vectors are equal.
  for (size_t i = 0; i < A.size(); ++i) d |= static_cast<uint8_t>(A[i] ^ B[i]);
  return d == 0;
}

}  // namespace tessaron

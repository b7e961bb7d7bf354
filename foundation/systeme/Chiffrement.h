// AES with 128-bit keys in CBC mode. A padded call (Chiffrer, TryDechiffrer,
// Dechiffrer) is a whole message: it starts from the initialisation vector
// and adds or removes PKCS #7 padding. The calls without padding
// (ChiffrerPaddingMaison, DechiffrerPaddingMaison) continue one chain across
// calls, as if their blocks formed one message, until the vector is set again
// or a padded call ends the chain. A cipher is used by one thread at a time.
//
// The key given as a text is the MD5 digest of its UTF-8 bytes and the
// default vector is 16 zero bytes: stored files and peers depend on both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Guid.h"

namespace tessaron {

// An encryption failure: with a code, the message names the library's error.
class EExceptionChiffrement : public Exception {
 public:
  explicit EExceptionChiffrement(uint32_t ACode = 0);
  const char16_t* NomClasse() const noexcept override { return u"EExceptionChiffrement"; }
  uint32_t Code() const { return FCode; }

 private:
  uint32_t FCode;
};

// The platform's cipher mode of CBC, the only one in use.
inline constexpr uint32_t CRYPT_MODE_CBC = 1;

class TChiffreurAES128 {
 public:
  // The 16 bytes of the GUID in memory order.
  TChiffreurAES128(const TGUID& ACle, uint32_t AMode);
  // The MD5 digest of the text's UTF-8 bytes.
  TChiffreurAES128(UStringView ACle, uint32_t AMode);
  // A new random key.
  explicit TChiffreurAES128(uint32_t AMode);
  ~TChiffreurAES128();
  TChiffreurAES128(const TChiffreurAES128&) = delete;
  TChiffreurAES128& operator=(const TChiffreurAES128&) = delete;

  TGUID Cle() const;
  uint32_t Mode() const { return CRYPT_MODE_CBC; }
  // 16 zero bytes until one is given.
  TGUID VecteurInitialisation() const;
  void SetVecteurInitialisation(const TGUID& AVecteur);

  // 16 random bytes from the library's generator.
  static TGUID GenererVecteurInitialisation();
  // n rounded up to a multiple of 16 with at least one byte of padding
  // (0 -> 16, 15 -> 16, 16 -> 32).
  static size_t TailleAvecPadding(size_t ATailleSansPadding) {
    return (ATailleSansPadding | 15) + 1;
  }
  // n rounded up to a multiple of 16 (0 -> 0).
  static size_t TailleAvecPaddingMaison(size_t ATailleSansPadding) {
    return (ATailleSansPadding + 15) & ~size_t(15);
  }

  // Encrypts ATailleAChiffrer bytes into AChiffre, which must hold exactly
  // TailleAvecPadding of them (else EExceptionChiffrement, before writing);
  // AChiffre may be AAChiffrer itself (encrypted in place).
  void Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer, void* AChiffre,
                size_t ATailleChiffre);
  std::vector<uint8_t> Chiffrer(const void* ADonnees, size_t ATailleDonnees);
  std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& ATableau);
  // The UTF-8 bytes of the text.
  std::vector<uint8_t> Chiffrer(UStringView AChaine);

  // Copies ATailleBuffers bytes of ADechiffrer into ADechiffre and decrypts
  // them there; ATailleDechiffre receives the clear size. False, without
  // raising, on a size that is not a positive multiple of 16 or bad padding.
  bool TryDechiffrer(const void* ADechiffrer, void* ADechiffre, size_t ATailleBuffers,
                     size_t& ATailleDechiffre);
  // Raise EExceptionChiffrement when TryDechiffrer fails.
  std::vector<uint8_t> Dechiffrer(const void* ADonnees, size_t ATailleDonnees);
  std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& ATableau);

  // In place, without padding; the size must be a multiple of 16 (else
  // EExceptionChiffrement).
  void ChiffrerPaddingMaison(void* ADonnees, size_t ATailleDonnees);
  void DechiffrerPaddingMaison(void* ADonnees, size_t ATailleDonnees);

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FCle;
};

}  // namespace tessaron

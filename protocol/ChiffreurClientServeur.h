// The client/server cipher: turns clear bytes into a self-describing
// encrypted block and back, for the encrypted frames of a connection (key: the
// session key text) and for the identification of a person (key: derived from
// the person's credentials). A block is the 16-byte initialisation vector, the
// MD5 digest of the clear bytes, the block size and the clear size (signed
// 32-bit, little-endian), then the AES-128-CBC cipher text with PKCS #7
// padding. Decryption succeeds only when the sizes and the digest agree.
//
// The key texts built from credentials are never kept: they are wiped once
// the encryptor is built. A cipher is used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TChiffreurAES128;

class TChiffreurClientServeur {
 public:
  // Header of a block: vector, digest, block size, clear size.
  static constexpr int32_t TailleEntete = 40;

  // The key text as given (a connection's session key).
  explicit TChiffreurClientServeur(UStringView ACle);
  // "$" + login + ":" + extended login + "$", normalised as comparison mode 3.
  TChiffreurClientServeur(const TypeLoginChiffre& ALogin, const TypeLoginChiffre& ALoginEtendu);
  // "$" + login + "-" + password + ":" + extended login + "-" + extended
  // password + "$", each normalised by its own comparison mode.
  TChiffreurClientServeur(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                          const TypeLoginChiffre& ALoginEtendu,
                          const TypeMotDePasseChiffre& AMotDePasseEtendu);
  ~TChiffreurClientServeur();
  TChiffreurClientServeur(const TChiffreurClientServeur&) = delete;
  TChiffreurClientServeur& operator=(const TChiffreurClientServeur&) = delete;

  // The block size for n clear bytes: ((n | 15) + 1) + 40. Raises
  // EExceptionChiffrement for a negative size or one too large for a block.
  static int32_t TailleApresChiffrement(int32_t ATailleDonneesEnClair);
  // The clear size stored in a block, once checked: at least 40 bytes given,
  // the stored block size equal to the given size, and that size the one of
  // the stored clear size. Raises EExceptionChiffrement otherwise.
  static int32_t TailleApresDechiffrement(const void* ADonneesChiffrees,
                                          int32_t ATailleDonneesChiffrees);

  // Writes the block of ATailleAChiffrer clear bytes into AChiffre, which
  // holds ATailleChiffre bytes; ATailleChiffre must be
  // TailleApresChiffrement(ATailleAChiffrer), else EExceptionChiffrement.
  void Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer, int32_t ATailleChiffre,
                void* AChiffre);
  std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& AAChiffrer);

  // Decrypts the block into ADechiffre (ATailleDechiffre bytes). Raises
  // EExceptionChiffrement when ATailleDechiffre is not the block's clear size
  // (TailleApresDechiffrement). False, without raising and with ADechiffre
  // untouched, for a wrong key, a damaged cipher text or a digest mismatch.
  bool TryDechiffrer(const void* AADechiffrer, int32_t ATailleADechiffrer, int32_t ATailleDechiffre,
                     void* ADechiffre);
  // TryDechiffrer, raising EExceptionChiffrement where it answers false.
  void Dechiffrer(const void* AADechiffrer, int32_t ATailleADechiffrer, int32_t ATailleDechiffre,
                  void* ADechiffre);
  std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& AADechiffrer);

 private:
  void Initialiser(UString& ACle);

  std::unique_ptr<TChiffreurAES128> FChiffreur;
};

}  // namespace tessaron

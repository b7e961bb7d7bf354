// The system's own reversible cipher of passwords and logins.
//
// A container is a 4-byte random salt, then 16 x k bytes (k at least 1): the
// clear bytes followed by n padding bytes of value n (1 to 16), XORed 16 bits
// at a time (little-endian) with a keystream keyed by the salt. The same
// operation encrypts and decrypts. The keystream generator's starting values
// are a built-in key: they are a setting of the key store (machine hive, key
// "Software\Corvalis\ChiffrementCorva", integer values "R0" to "R3", "K1",
// "K2" and "TailleTable"), each defaulting to the value every peer uses.
//
// The cipher is keyed by the salt stored beside it: anybody who holds a
// container and the settings can read the clear text. Containers are never
// written to traces; neither are the clear bytes. Thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/systeme/MagasinCles.h"

namespace tessaron {

// The starting values of the keystream generator.
struct TConstantesFluxCle {
  uint16_t R0, R1, R2, R3, K1, K2;
  uint32_t TailleTable;  // 1 to 65536 words
};

// Where the settings live, and their defaults.
inline constexpr const char16_t* KCleReglagesChiffrement = u"Software\\Corvalis\\ChiffrementCorva";
inline constexpr TConstantesFluxCle KConstantesFluxCleParDefaut = {0x6B2D, 0x9E37, 0x3C4F, 0xD1A5,
                                                                   0x0F1D, 0x7A83, 64};

class TChiffrementCorva : public TClasseNonInstanciable {
 public:
  // The constants under AChemin of the hive ARacine; each missing value keeps
  // its default. ERangeError (RS_ReglageChiffrementInvalide) for a value out
  // of its range; ERegistryException for a hive that cannot be read.
  static TConstantesFluxCle LireConstantes(HKEY ARacine, UStringView AChemin);
  // The constants in use: read from the machine hive on first use.
  static TConstantesFluxCle Constantes();
  // Replaces the constants in use (the settings were changed).
  static void DefinirConstantes(const TConstantesFluxCle& AConstantes);

  // The container of AClair under a fresh salt.
  static std::vector<uint8_t> Chiffrer(std::span<const uint8_t> AClair);
  // The clear bytes; false, and AClair empty, when the container is not
  // valid (size not 4 + 16 x k, padding byte outside 1..16 or not repeated).
  static bool Dechiffrer(std::span<const uint8_t> AConteneur, std::vector<uint8_t>& AClair);
  // As Dechiffrer; raises Exception "Erreur de déchiffrement." when invalid.
  static std::vector<uint8_t> DechiffrerOuErreur(std::span<const uint8_t> AConteneur);
  // XORs ACompte bytes of ASource with the keystream keyed by ACle into
  // ADestination (which may be ASource). ERangeError "La mémoire tampon de
  // chiffrement doit être de taille paire" for an odd count.
  static void AppliquerFluxCle(const void* ASource, void* ADestination, size_t ACompte,
                               std::span<const uint8_t> ACle);
  // The text of an older fixed form: a 4-byte salt, then UTF-16 characters
  // under the keystream, without padding, ending at the first NUL character
  // or at the end of the form.
  static UString DecoderAncienneForme(std::span<const uint8_t> AForme);
};

}  // namespace tessaron

// RSA encryption with a public key, as the encrypted export container wraps
// its content key for each recipient: fixed-width unsigned numbers of 32-bit
// words (least significant first), their modular exponentiation, and the
// PKCS #1 v1.5 (type 2) padding whose random bytes come from the secure
// generator. No key generation, decryption or signature.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_DonneeAChiffrerTropGrande, u"Donnée à chiffrer trop grande");
TS_RESOURCESTRING(RS_ModuloRsaInvalide,
                  u"La clé publique RSA est invalide : son modulo ne fait pas %d bits.");

// 2048 bits, least significant word first.
using TypeEntierRsa2048 = std::array<uint32_t, 64>;

// AResultat = ABase ^ AExposant mod AModulo, every number of ANbMots words
// (AResultat may not overlap the others). The base need not be reduced; a
// zero exponent gives 1. Raises Exception (RS_ModuloRsaInvalide) for a zero
// modulus.
void ExponentiationModulaire(const uint32_t* ABase, const uint32_t* AExposant,
                             const uint32_t* AModulo, size_t ANbMots, uint32_t* AResultat);

// Encrypts AMessage for (AExposant, AModulo) of ANbMots words into the
// k = 4 x ANbMots bytes of AResultat, most significant first. Raises
// Exception "Donnée à chiffrer trop grande" when k - 11 bytes are exceeded,
// Exception (RS_ModuloRsaInvalide) when the modulus does not fill its top
// byte (the padded block would not be below it), and EExceptionChiffrement
// when the generator fails.
void ChiffrerRsaPkcs1(std::span<const uint8_t> AMessage, const uint32_t* AExposant,
                      const uint32_t* AModulo, size_t ANbMots, uint8_t* AResultat);

// k bytes, most significant first, to ANbMots words and back.
void OctetsVersEntier(const uint8_t* AOctets, size_t ANbMots, uint32_t* AEntier);
void EntierVersOctets(const uint32_t* AEntier, size_t ANbMots, uint8_t* AOctets);

}  // namespace tessaron

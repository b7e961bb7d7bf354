// The process's cryptographic provider (OpenSSL's default provider): digests
// MD5, SHA-1 and SHA-256 of buffers, texts and streams, their upper-case
// hexadecimal forms, and platform errors raised as exceptions whose message
// carries the error code in eight hexadecimal digits and its text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Guid.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

// Digest algorithms (the platform's identifiers).
using ALG_ID = uint32_t;
inline constexpr ALG_ID CALG_MD5 = 0x00008003;
inline constexpr ALG_ID CALG_SHA1 = 0x00008004;
inline constexpr ALG_ID CALG_SHA_256 = 0x0000800C;

inline constexpr size_t TailleEmpreinteMD5 = 16;
inline constexpr size_t TailleEmpreinteSHA1 = 20;
inline constexpr size_t TailleEmpreinteSHA256 = 32;

// An MD5 digest: its 16 bytes, in digest order, as the memory of a GUID.
struct TypeEmpreinteMD5 {
  TGUID Valeur;
  std::array<uint8_t, 16> Octets() const { return Valeur.Octets(); }
  friend bool operator==(const TypeEmpreinteMD5&, const TypeEmpreinteMD5&) = default;
};
using TypeEmpreinteSHA1 = std::array<uint8_t, TailleEmpreinteSHA1>;
using TypeEmpreinteSHA256 = std::array<uint8_t, TailleEmpreinteSHA256>;

class TSingletonCryptographieMS : public TClasseFinalisable {
 public:
  using THandleContexte = uintptr_t;
  // Acquires the provider once (checking that it offers every algorithm the
  // system uses); raises Exception "Le fournisseur cryptographique ... n'a pas
  // pu être chargé." when it cannot.
  static void Initialiser();
  // Initialiser, then the handle (never 0).
  static THandleContexte GetContexte();
  // Program end: releases the context; the handle is 0 again.
  static void Finaliser();
};

// The digest of the bytes into AEmpreinte, which holds ATailleAttendue bytes.
// Raises Exception "La valeur de hachage n'a pas la taille attendue" (before
// writing) when the algorithm's size differs, and the hashing failure
// "Échec de l'opération de hachage (0x...) : ..." when the library fails.
void CalculerEmpreinte(ALG_ID AAlgorithme, const void* AOctets, size_t ATaille, void* AEmpreinte,
                       size_t ATailleAttendue);
void CalculerEmpreinteOctets(ALG_ID AAlgorithme, const std::vector<uint8_t>& AOctets,
                             void* AEmpreinte, size_t ATailleAttendue);
// Over the text's UTF-8 bytes, without byte order mark.
void CalculerEmpreinteTexte(ALG_ID AAlgorithme, UStringView ATexte, void* AEmpreinte,
                            size_t ATailleAttendue);
// Over the whole stream. A memory stream is hashed in place; any other stream
// is read from 0 in blocks of 16,384 bytes and its position put back, also
// after an error.
void CalculerEmpreinteFlux(ALG_ID AAlgorithme, TStream& AFlux, void* AEmpreinte,
                           size_t ATailleAttendue);

TypeEmpreinteMD5 CalculerMD5(const void* AOctets, size_t ATaille);
TypeEmpreinteMD5 CalculerMD5Octets(const std::vector<uint8_t>& AOctets);
TypeEmpreinteMD5 CalculerMD5Texte(UStringView ATexte);
TypeEmpreinteMD5 CalculerMD5Flux(TStream& AFlux);
TypeEmpreinteSHA256 CalculerSHA256(const void* AOctets, size_t ATaille);
TypeEmpreinteSHA256 CalculerSHA256Texte(UStringView ATexte);
TypeEmpreinteSHA256 CalculerSHA256Flux(TStream& AFlux);

// Two characters per byte, high nibble first, digits "0123456789ABCDEF".
UString OctetsEnHexa(const void* AOctets, size_t ANombre);
UString OctetsEnHexa16(const void* AOctets);
UString OctetsEnHexa16(const TypeEmpreinteMD5& AEmpreinte);
UString OctetsEnHexa16(const TGUID& AGuid);  // its bytes in memory order
UString OctetsEnHexa32(const void* AOctets);
UString OctetsEnHexa32(const TypeEmpreinteSHA256& AEmpreinte);
// True, and the bytes written, when ATexte has exactly 2 x ANombre characters,
// all upper-case hexadecimal digits; bytes written before a bad digit stay.
bool TryHexaEnOctets(UStringView ATexte, void* AOctets, size_t ANombre);
// TryHexaEnOctets, raising EConvertError "Valeur héxadécimale incorrecte".
void HexaEnOctets(UStringView ATexte, void* AOctets, size_t ANombre);
void HexaEnOctets32(UStringView ATexte, TypeEmpreinteSHA256& AOctets);
void HexaEnOctets20(UStringView ATexte, TypeEmpreinteSHA1& AOctets);
bool EmpreintesSHA256Egales(const TypeEmpreinteSHA256& A, const TypeEmpreinteSHA256& B);

// A new exception (not raised) whose message is AFormat filled with the code
// (argument 0, written "0x%0:.8x" by the formats in use) and the system's text
// for it (argument 1).
Exception CreerExceptionSysteme(UStringView AFormat, uint32_t ACode);
Exception CreerExceptionSysteme(const TChaineRessource& AFormat, uint32_t ACode);
// CreerExceptionSysteme with the calling thread's last system error (errno).
Exception CreerExceptionDerniereErreur(UStringView AFormat);
Exception CreerExceptionDerniereErreur(const TChaineRessource& AFormat);

}  // namespace tessaron

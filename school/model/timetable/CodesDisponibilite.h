// The packed codes and buffers of the availability computation. A code is a
// 32-bit value: its low 24 bits hold a number, bits 24 to 30 a kind part,
// and bit 28, inside the kind part, a flag. The buffers are byte vectors;
// a range outside one is refused, nothing written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

TS_DECLARER_EXCEPTION(EExceptionPlageTampon, Exception);
TS_RESOURCESTRING(RS_PlageTamponInvalide,
                  u"Plage hors du tampon : %d octets à %d, tampon de %d octets");

inline constexpr uint32_t KMasqueNumeroCode = 0x00FFFFFFu;
inline constexpr uint32_t KMasqueGenreCode = 0x7F000000u;
inline constexpr uint32_t KDrapeauCode = 0x10000000u;

// AValeur1 | AValeur2, plus the flag bit when ADrapeau.
void CoderAvecDrapeau(uint32_t AValeur1, bool ADrapeau, uint32_t AValeur2, uint32_t& ACode);
// The kind part (the flag bit left in it), the flag and the number; returns
// the flag.
bool DecoderCode(uint32_t ACode, uint32_t& AGenre, bool& ADrapeau, uint32_t& ANumero);
void SeparerCode(uint32_t ACode, uint32_t& ANumero, uint32_t& AGenre);
// ANumero | AGenre.
void CombinerCode(uint32_t ANumero, uint32_t AGenre, uint32_t& ACode);
// Keeps the kind part and puts ANumero, masked to 24 bits, below it.
void RemplacerNumero(uint32_t& ACode, uint32_t ANumero);
void Incrementer(uint32_t& ACompteur);

// A buffer of ATaille zero bytes.
std::vector<uint8_t> AllouerTamponZero(size_t ATaille);
// Frees the buffer's memory.
void LibererTampon(std::vector<uint8_t>& ATampon);
// Zeroes ATaille bytes from AOffset; raises EExceptionPlageTampon when the
// range leaves the buffer (nothing written). Nothing for an empty range.
void MettreAZeroPlage(std::vector<uint8_t>& ATampon, size_t AOffset, size_t ATaille);

}  // namespace tessaron

// The packed codes and buffers of the availability computation.
#include "school/model/timetable/CodesDisponibilite.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace tessaron {

// Kind, flag and number share one 32-bit code, joined by OR and split again by masks, without any
// shift. Nothing is masked on the way in here, so each value must already sit in its own bits:
// overlapping ones would merge.
void CoderAvecDrapeau(uint32_t AValeur1, bool ADrapeau, uint32_t AValeur2, uint32_t& ACode) {
  ACode = AValeur1 | AValeur2 | (ADrapeau ? KDrapeauCode : 0u);
}

bool DecoderCode(uint32_t ACode, uint32_t& AGenre, bool& ADrapeau, uint32_t& ANumero) {
  AGenre = ACode & KMasqueGenreCode;
  ADrapeau = (ACode & KDrapeauCode) != 0;
  ANumero = ACode & KMasqueNumeroCode;
  return ADrapeau;
}

void SeparerCode(uint32_t ACode, uint32_t& ANumero, uint32_t& AGenre) {
  ANumero = ACode & KMasqueNumeroCode;
  AGenre = ACode & KMasqueGenreCode;
}

void CombinerCode(uint32_t ANumero, uint32_t AGenre, uint32_t& ACode) {
  ACode = ANumero | AGenre;
}

void RemplacerNumero(uint32_t& ACode, uint32_t ANumero) {
  // The assert goes away under NDEBUG; the mask then cuts the excess, so 0x1000005 becomes 5.
  assert((ANumero & ~KMasqueNumeroCode) == 0 && "number beyond 24 bits");
  ACode = (ACode & KMasqueGenreCode) | (ANumero & KMasqueNumeroCode);
}

void Incrementer(uint32_t& ACompteur) {
  ++ACompteur;
}

std::vector<uint8_t> AllouerTamponZero(size_t ATaille) {
  return std::vector<uint8_t>(ATaille, 0);
}

void LibererTampon(std::vector<uint8_t>& ATampon) {
  // Swapping with an empty temporary gives the memory back, where clear() would keep the capacity.
  std::vector<uint8_t>().swap(ATampon);
}

void MettreAZeroPlage(std::vector<uint8_t>& ATampon, size_t AOffset, size_t ATaille) {
  if (ATaille == 0) return;
  // Testing the offset first keeps the subtraction from wrapping. With 10 bytes, offset 8 and size
  // 3, 3 > 2 throws.
  if (AOffset > ATampon.size() || ATaille > ATampon.size() - AOffset)
    throw EExceptionPlageTampon(Format(
        RS_PlageTamponInvalide, {int64_t(ATaille), int64_t(AOffset), int64_t(ATampon.size())}));
  const std::span<uint8_t> LPlage = std::span<uint8_t>(ATampon).subspan(AOffset, ATaille);
  std::fill(LPlage.begin(), LPlage.end(), uint8_t(0));
}

}  // namespace tessaron

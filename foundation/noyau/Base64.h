// Base64 of the standard alphabet with "=" padding, in one line or cut into
// lines of 76 characters ended by CR LF (a full last line is ended too), as
// the exported containers write it; and its reading back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

std::string EncoderBase64(const void* AOctets, size_t ATaille);
// Lines of 76 characters, each full one followed by CR LF.
std::string EncoderBase64Lignes(const void* AOctets, size_t ATaille);
inline std::string EncoderBase64Lignes(const std::vector<uint8_t>& AOctets) {
  return EncoderBase64Lignes(AOctets.data(), AOctets.size());
}
// The bytes of a Base64 text; CR, LF, blanks and tabs are skipped. Nothing
// when a character is outside the alphabet, the padding is misplaced or the
// length is not a multiple of four.
std::optional<std::vector<uint8_t>> DecoderBase64(std::string_view ATexte);

}  // namespace tessaron

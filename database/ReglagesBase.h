// The key store's key of the base settings (machine hive): encryption of
// tables, mode of new files, retries, size limit of a whole read.
#pragma once

namespace tessaron {

inline constexpr const char16_t* CKeyReglagesBase = u"Software\\Tessaron\\Base";

}  // namespace tessaron

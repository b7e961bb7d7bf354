// A whole number typed by the user: ASCII digits with an optional sign,
// nothing else, within the type's range.
#pragma once

#include <charconv>
#include <string>
#include <system_error>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

template <class TEntier>
bool LireEntierStrict(UStringView ATexte, TEntier& AValeur) {
  std::string ascii;
  for (char16_t c : ATexte) {
    if (c > 0x7F) return false;
    ascii.push_back(char(c));
  }
  const char* debut = ascii.data();
  const char* fin = debut + ascii.size();
  if (debut != fin && *debut == '+') ++debut;
  if (debut == fin) return false;
  const auto [p, erreur] = std::from_chars(debut, fin, AValeur);
  return erreur == std::errc{} && p == fin;
}

}  // namespace tessaron

// TypeVersion: a version number as a list of numbers from 0 to 255, most
// significant first, compared number by number (a list that is a prefix of
// another is the smaller one: 1.2 < 1.2.0), with its text, binary and XML forms.
#pragma once

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "foundation/serialisation/InfoType.h"

namespace pugi {
class xml_node;
}

namespace tessaron {

struct IFormatter;

struct TypeVersion {
  std::vector<uint8_t> Numeros;

  TypeVersion() = default;
  explicit TypeVersion(std::vector<uint8_t> ANumeros) : Numeros(std::move(ANumeros)) {}
  TypeVersion(std::initializer_list<uint8_t> ANumeros) : Numeros(ANumeros) {}
  // A copy cut, or extended with zeros, to ANombre numbers.
  TypeVersion(const TypeVersion& AVersion, int ANombre);
  TypeVersion(const TypeVersion&) = default;
  TypeVersion(TypeVersion&&) noexcept = default;
  TypeVersion& operator=(const TypeVersion&) = default;
  TypeVersion& operator=(TypeVersion&&) noexcept = default;

  // The numbers from APremier in decimal joined by ASeparateur; empty when
  // APremier is past the end.
  UString EnChaine(UStringView ASeparateur = u".", int APremier = 0) const;
  // The first number, 0 for the empty version.
  uint8_t VersionMajeure() const { return Numeros.empty() ? 0 : Numeros.front(); }
  bool EstVide() const { return Numeros.empty(); }

  // -1, 0 or 1.
  static int ComparerNumeros(const TypeVersion& A, const TypeVersion& B);
  static int Comparer(const TypeVersion& A, const TypeVersion& B) { return ComparerNumeros(A, B); }
  friend bool operator==(const TypeVersion& A, const TypeVersion& B) {
    return A.Numeros == B.Numeros;
  }
  friend std::strong_ordering operator<=>(const TypeVersion& A, const TypeVersion& B) {
    return ComparerNumeros(A, B) <=> 0;
  }

  // The count as a signed 32-bit integer, then each number as an unsigned
  // 32-bit integer. Reading raises ERangeError on a negative count and
  // EConvertError on a number above 255.
  void Serialiser(IFormatter* AFormatter) const;
  void Deserialiser(IFormatter* AFormatter);

  // Replaces the child element "TypeVersion" of ANoeud by a new one holding
  // one element "Numero" per number (in decimal); returns the new element.
  pugi::xml_node SerialiserDansXml(pugi::xml_node ANoeud) const;
  // Reads the "Numero" elements of the child "TypeVersion" (empty version
  // without it). Raises EConvertError on a text that is not a number from 0
  // to 255.
  void DeserialiserDepuisXml(pugi::xml_node ANoeud);
};

TS_DECRIRE_RECORD(TypeVersion, (Numeros))

}  // namespace tessaron

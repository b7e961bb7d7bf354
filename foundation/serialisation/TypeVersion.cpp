// Version numbers.
#include "foundation/serialisation/TypeVersion.h"

#include <algorithm>
#include <pugixml.hpp>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/Ressources.h"
#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

// Resizes, compares and converts version numbers held as a vector of bytes. The text, binary and
// XML forms all walk that vector in order, so the position of a number is its significance in each
// of them. The binary reader clears the version first and fills it in place, while the XML reader
// fills a local vector and replaces the version once the whole list is accepted.
TypeVersion::TypeVersion(const TypeVersion& AVersion, int ANombre) : Numeros(AVersion.Numeros) {
  Numeros.resize(static_cast<size_t>(std::max(ANombre, 0)), 0);
}

UString TypeVersion::EnChaine(UStringView ASeparateur, int APremier) const {
  UString r;
  // A negative APremier counts as 0; for 1.2.3, an APremier of 1 gives "2.3".
  for (size_t i = static_cast<size_t>(std::max(APremier, 0)); i < Numeros.size(); ++i) {
    if (!r.empty()) r += ASeparateur;
    r += U(std::to_string(Numeros[i]));
  }
  return r;
}

int TypeVersion::ComparerNumeros(const TypeVersion& A, const TypeVersion& B) {
  size_t n = std::min(A.Numeros.size(), B.Numeros.size());
  // The first difference decides, by value and not as text: 1.10 is above 1.9 because 10 > 9 at
  // index 1.
  for (size_t i = 0; i < n; ++i)
    if (A.Numeros[i] != B.Numeros[i]) return A.Numeros[i] < B.Numeros[i] ? -1 : 1;
  if (A.Numeros.size() == B.Numeros.size()) return 0;
  return A.Numeros.size() < B.Numeros.size() ? -1 : 1;
}

void TypeVersion::Serialiser(IFormatter* AFormatter) const {
  AFormatter->EcrireLongInt(static_cast<int32_t>(Numeros.size()));
  for (uint8_t n : Numeros) AFormatter->EcrireLongWord(n);
}

void TypeVersion::Deserialiser(IFormatter* AFormatter) {
  Numeros.clear();
  int32_t LNombre = 0;
  // A count that cannot be read is no error here: the version is simply left empty.
  if (AFormatter->LireLongInt(LNombre) < 0) return;
  if (LNombre < 0) throw ERangeError(Charger(RS_ErreurIntervalle));
  // Read one by one: a count from a corrupt stream ends at its end, without
  // allocating for it first.
  for (int32_t i = 0; i < LNombre; ++i) {
    uint32_t v = 0;
    if (AFormatter->LireLongWord(v) < 0) {
      // A list cut short gives the empty version, not the numbers read so far, which would pass
      // for a shorter version.
      Numeros.clear();
      return;
    }
    // Checked before the cast, which would turn 256 into 0.
    if (v > 255) throw EConvertError(Format(RS_NumeroVersionInvalide, {U(std::to_string(v))}));
    Numeros.push_back(static_cast<uint8_t>(v));
  }
}

pugi::xml_node TypeVersion::SerialiserDansXml(pugi::xml_node ANoeud) const {
  // Without this a second write would leave two elements, and the reader, which takes the first,
  // would get the old numbers.
  ANoeud.remove_child("TypeVersion");
  pugi::xml_node LVersion = ANoeud.append_child("TypeVersion");
  for (uint8_t n : Numeros) LVersion.append_child("Numero").text().set(std::to_string(n).c_str());
  return LVersion;
}

void TypeVersion::DeserialiserDepuisXml(pugi::xml_node ANoeud) {
  std::vector<uint8_t> LNumeros;
  // A missing "TypeVersion" gives a null node without children, so the loop does not run and the
  // version ends empty.
  for (pugi::xml_node n : ANoeud.child("TypeVersion").children("Numero")) {
    UString LTexte = DepuisUtf8(n.text().get());
    int32_t v = 0;
    if (!detail::LireEntier(LTexte, v)) throw EConvertError(Format(RS_EntierInvalide, {LTexte}));
    if (v < 0 || v > 255) throw EConvertError(Format(RS_NumeroVersionInvalide, {LTexte}));
    LNumeros.push_back(static_cast<uint8_t>(v));
  }
  // Done after the loop, so that an exception on a bad number leaves the previous version
  // untouched.
  Numeros = std::move(LNumeros);
}

}  // namespace tessaron

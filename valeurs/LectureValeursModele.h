// Binary reading and writing of the school model's small values as base files
// hold them: enumerations as one ordinal byte, the unavailable places as 45
// unsigned words, and the mappings of unsigned keys to numbers or week sets
// as a count followed by (key, value) pairs in ascending key order.
//
// Each reader returns the bytes read, or -1 on a short read of a formatter
// that is not strict; outside data that no writer makes (an ordinal outside
// its enumeration, a count that is negative or beyond the bytes that remain,
// keys that do not ascend) raises EReadError. A failed read leaves its target
// unchanged.
#pragma once

#include <algorithm>
#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/Serialisation.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnumeresModele.h"
#include "valeurs/MappingsModele.h"

namespace tessaron {

template <class T>
int32_t EcrireEnumere(IFormatterTypesSimples* AFormateur, T AValeur) {
  static_assert(std::is_enum_v<T> && sizeof(T) == 1);
  return AFormateur->EcrireByte(uint8_t(AValeur));
}

template <class T>
int32_t LireEnumere(IFormatterTypesSimples* AFormateur, T& AValeur) {
  static_assert(std::is_enum_v<T> && sizeof(T) == 1);
  uint8_t b = 0;
  int32_t n = AFormateur->LireByte(b);
  if (n == -1) return -1;
  bool LConnu = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
      [&](auto d) { LConnu = LConnu || uint8_t(d.value) == b; });
  if (!LConnu) throw EReadError(Charger(RS_ErreurLectureFlux));
  AValeur = T(b);
  return n;
}

inline int32_t EcrireIndisponibiliteRencontre(IFormatterTypesSimples* AFormateur,
                                              const TypeIndisponibiliteRencontre& AValeur) {
  int32_t t = 0;
  for (uint32_t m : AValeur.Mots) {
    int32_t n = AFormateur->EcrireCardinal(m);
    if (n == -1) return -1;
    t += n;
  }
  return t;
}
inline int32_t LireIndisponibiliteRencontre(IFormatterTypesSimples* AFormateur,
                                            TypeIndisponibiliteRencontre& AValeur) {
  TypeIndisponibiliteRencontre r;
  int32_t t = 0;
  for (uint32_t& m : r.Mots) {
    int32_t n = AFormateur->LireCardinal(m);
    if (n == -1) return -1;
    t += n;
  }
  AValeur = r;
  return t;
}

namespace detail {
inline int32_t EcrireValeurMapping(IFormatterTypesSimples* F, uint32_t v) {
  return F->EcrireCardinal(v);
}
inline int32_t EcrireValeurMapping(IFormatterTypesSimples* F, int32_t v) {
  return F->EcrireInteger(v);
}
inline int32_t EcrireValeurMapping(IFormatterTypesSimples* F, const TypeDomaine& v) {
  return F->EcrireInt64(int64_t(v.ValeurBrute()));
}
inline int32_t LireValeurMapping(IFormatterTypesSimples* F, uint32_t& v) {
  return F->LireCardinal(v);
}
inline int32_t LireValeurMapping(IFormatterTypesSimples* F, int32_t& v) {
  return F->LireInteger(v);
}
inline int32_t LireValeurMapping(IFormatterTypesSimples* F, TypeDomaine& v) {
  int64_t x = 0;
  int32_t n = F->LireInt64(x);
  if (n != -1) v = TypeDomaine::DepuisValeur(uint64_t(x));
  return n;
}
}  // namespace detail

// Count, then each (key, value) pair in key order.
template <class M>
int32_t EcrireMapping(IFormatterTypesSimples* AFormateur, const M& AMapping) {
  int32_t t = AFormateur->EcrireInteger(AMapping.Count());
  if (t == -1) return -1;
  for (int32_t i = 0; i < AMapping.Count(); ++i) {
    int32_t a = AFormateur->EcrireCardinal(AMapping.KeyOfIndex(i, false));
    int32_t b =
        a == -1 ? -1 : detail::EcrireValeurMapping(AFormateur, AMapping.ValueOfIndex(i, false));
    if (b == -1) return -1;
    t += a + b;
  }
  return t;
}

// Reads the pairs into AMapping, emptied first but keeping its index choice.
template <class M>
int32_t LireMapping(IFormatterTypesSimples* AFormateur, M& AMapping) {
  using V = std::remove_cvref_t<decltype(AMapping.GetValue(0))>;
  int32_t LCount = 0;
  int32_t t = AFormateur->LireInteger(LCount);
  if (t == -1) return -1;
  const int64_t LTaillePaire = 4 + int64_t(sizeof(V));
  if (LCount < 0 || LCount * LTaillePaire > AFormateur->GetFlux()->Restant())
    throw EReadError(Charger(RS_ErreurLectureFlux));
  std::vector<std::pair<uint32_t, V>> LPaires(static_cast<size_t>(LCount));
  for (auto& [k, v] : LPaires) {
    int32_t a = AFormateur->LireCardinal(k);
    int32_t b = a == -1 ? -1 : detail::LireValeurMapping(AFormateur, v);
    if (b == -1) return -1;
    t += a + b;
  }
  for (size_t i = 1; i < LPaires.size(); ++i)
    if (LPaires[i - 1].first >= LPaires[i].first) throw EReadError(Charger(RS_ErreurLectureFlux));
  M r;
  r.Init(AMapping.AvecLookupInverse);
  for (const auto& [k, v] : LPaires) r.SetValue(k, v);
  AMapping = r;
  return t;
}

}  // namespace tessaron

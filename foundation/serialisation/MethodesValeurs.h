// Value methods: for each simple value type of the typed parameters and of the
// serialisable arrays, the class-level operations that every typed container
// reuses: empty a value, tell whether it is null, compare two values under a
// mode, write and read it with a formatter, and declare the meta-information
// of the type.
//
// Comparisons answer -1, 0 or 1; mode 1 inverts the answer (descending
// order), every other mode leaves it. Arrays are written as an Integer count,
// then each item; a count read from a stream is checked before anything is
// allocated for it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/objets/MetaInfo.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

using TByteDynArray = std::vector<uint8_t>;
using TIntegerDynArray = std::vector<int32_t>;

// The answer of a comparison under a mode: inverted when AMode is 1.
inline int AppliquerModeComparaison(int AComparaison, int32_t AMode) {
  return AMode == 1 ? -AComparaison : AComparaison;
}

class TCustomMethodes : public TClasseNonInstanciable {};

// Declares a value-methods class over TValeur. Vider resets a value to the
// empty one (ALiberer: the value owns what it holds); Deserialiser returns the
// value read; DeclarerMetaInfo answers the type's meta-information, registered
// under its GUID, its main name and its aliases.
#define TS_METHODES_VALEUR(TNom, TValeur)                                                     \
  class TNom : public TCustomMethodes {                                                       \
   public:                                                                                    \
    using TypeValeur = TValeur;                                                               \
    static void Vider(TValeur& AValeur, bool ALiberer);                                       \
    static bool EstValeurNulle(const TValeur& AValeur);                                       \
    static int Comparer(const TValeur& AValeur1, const TValeur& AValeur2, int32_t AMode,      \
                        IInterface* AParam);                                                  \
    static void Serialiser(const TValeur& AValeur, IFormatter* AFormateur,                    \
                           TCustomFormatSerialisation* AFormat);                              \
    static TValeur Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat); \
    static IPtr<IMetaInfo> DeclarerMetaInfo();                                                \
  }

// The order and the nullness of each kind of value, for TMethodesValeur.
namespace outils_methodes {

template <class T>
int Ordre(const T& A, const T& B) {
  if (A < B) return -1;
  if (B < A) return 1;
  return 0;
}
inline int Ordre(const TDateTime& A, const TDateTime& B) {
  return Ordre(A.Valeur, B.Valeur);
}
// Without case, in the French locale.
int Ordre(const UString& A, const UString& B);
// Items pairwise from the first; a prefix sorts before the longer array.
template <class T>
int Ordre(const std::vector<T>& A, const std::vector<T>& B) {
  const size_t n = std::min(A.size(), B.size());
  for (size_t i = 0; i < n; ++i)
    if (int c = Ordre(A[i], B[i])) return c;
  return Ordre(A.size(), B.size());
}

template <class T>
bool EstNulle(const T&) {
  return false;
}
inline bool EstNulle(double AValeur) {
  return std::isnan(AValeur);
}
inline bool EstNulle(const TDateTime& AValeur) {
  return std::isnan(AValeur.Valeur);
}
inline bool EstNulle(const UString& AValeur) {
  return AValeur.empty();
}
template <class T>
bool EstNulle(const std::vector<T>& AValeur) {
  return AValeur.empty();
}

template <class T>
inline constexpr bool EstTableau = false;
template <class T>
inline constexpr bool EstTableau<std::vector<T>> = true;

// The count of an array being read: 0 at the end of the stream, and for a
// negative count of a lenient formatter (a strict one raises EReadError).
int32_t LireNombreItems(IFormatter* AFormateur);

// Arrays read item by item grow with what the stream really holds, so that a
// count that the stream cannot satisfy fails on its first missing item
// instead of allocating the whole count.
inline constexpr int32_t KReserveMax = 4096;

template <class T, class FLire>
std::vector<T> LireTableau(IFormatter* AFormateur, FLire ALireItem) {
  std::vector<T> r;
  const int32_t LNombre = LireNombreItems(AFormateur);
  r.reserve(static_cast<size_t>(std::min(LNombre, KReserveMax)));
  for (int32_t i = 0; i < LNombre; ++i) {
    T v{};
    if (ALireItem(v) == -1) break;
    r.push_back(v);
  }
  return r;
}

}  // namespace outils_methodes

// The value methods of T, written and read by the formatter's members AEcrire
// and ALire (an array: its Integer count, then each item by them). A value is
// emptied to T{} (a text or an array cleared); a real or a date is null when
// NaN, a text or an array when empty, other values never.
template <class T, auto AEcrire, auto ALire>
class TMethodesValeur : public TCustomMethodes {
 public:
  using TypeValeur = T;

  static void Vider(T& AValeur, bool) {
    if constexpr (requires(T & v) { v.clear(); })
      AValeur.clear();
    else
      AValeur = T{};
  }
  static bool EstValeurNulle(const T& AValeur) { return outils_methodes::EstNulle(AValeur); }
  static int Comparer(const T& AValeur1, const T& AValeur2, int32_t AMode, IInterface*) {
    return AppliquerModeComparaison(outils_methodes::Ordre(AValeur1, AValeur2), AMode);
  }
  static void Serialiser(const T& AValeur, IFormatter* AFormateur, TCustomFormatSerialisation*) {
    if constexpr (outils_methodes::EstTableau<T>) {
      AFormateur->EcrireInteger(static_cast<int32_t>(AValeur.size()));
      for (const auto& LItem : AValeur) (AFormateur->*AEcrire)(LItem);
    } else {
      (AFormateur->*AEcrire)(AValeur);
    }
  }
  static T Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation*) {
    if constexpr (outils_methodes::EstTableau<T>) {
      return outils_methodes::LireTableau<typename T::value_type>(
          AFormateur, [AFormateur](typename T::value_type& v) { return (AFormateur->*ALire)(v); });
    } else {
      T v{};
      (AFormateur->*ALire)(v);
      return v;
    }
  }
};

// Declares TNom, the value methods of TValeur written and read by the
// formatter's members Ecrire<AMembre> and Lire<AMembre>, whose meta-information
// is registered under AGuid, the main name ANom and the aliases that follow.
#define TS_METHODES_FORMATEUR(TNom, TValeur, AMembre, AGuid, ANom, ...)                  \
  class TNom : public TMethodesValeur<TValeur, &IFormatter::Ecrire##AMembre,             \
                                      &IFormatter::Lire##AMembre> {                      \
   public:                                                                               \
    static IPtr<IMetaInfo> DeclarerMetaInfo() {                                          \
      return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis(AGuid), ANom, {__VA_ARGS__}); \
    }                                                                                    \
  }

// Empty false, never null, false < true, 1 byte.
TS_METHODES_FORMATEUR(TMethodesBooleen, bool, Booleen, "{D5381AE6-CC50-4DE4-A078-91796D74706F}",
                      u"BOOLEAN");
// Empty array, null when empty, unsigned items.
TS_METHODES_FORMATEUR(TMethodesByteArray, TByteDynArray, Byte,
                      "{CF6E2D22-3BF4-4CC6-8AF9-BBE5E0682370}", u"TBYTEDYNARRAY", u"TBYTES");
// Empty 0, never null, unsigned order, 4 bytes.
TS_METHODES_FORMATEUR(TMethodesCardinal, uint32_t, Cardinal,
                      "{D4B4E294-DF27-413D-9616-D75D69765B60}", u"CARDINAL", u"LONGWORD",
                      u"LONGCARD", u"UINT32");
// Empty 0.0, null when NaN, float order, 8 bytes.
TS_METHODES_FORMATEUR(TMethodesDateTime, TDateTime, DateHeure,
                      "{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}", u"TDateTime");
// Empty 0, never null, signed order, 8 bytes.
TS_METHODES_FORMATEUR(TMethodesInt64, int64_t, Int64, "{D15B85B0-D6DE-4430-BC7C-300B6B69116C}",
                      u"INT64");
// Empty 0, never null, signed order, 4 bytes.
TS_METHODES_FORMATEUR(TMethodesInteger, int32_t, Integer, "{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}",
                      u"INTEGER", u"LONGINT");
// Empty array, null when empty, signed items.
TS_METHODES_FORMATEUR(TMethodesIntegerArray, TIntegerDynArray, Integer,
                      "{E60715E5-D9CB-49C8-804A-4D3EEBEE38BE}", u"TINTEGERDYNARRAY");
// Empty 0.0, null when NaN, float order, 8 bytes.
TS_METHODES_FORMATEUR(TMethodesReal, double, Double, "{D7216D02-09B3-4B38-9C83-F7435A77B025}",
                      u"REAL", u"DOUBLE");
// Empty text, null when empty, compared without case in the French locale;
// the formatter's string.
TS_METHODES_FORMATEUR(TMethodesString, UString, String, "{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}",
                      u"STRING");

}  // namespace tessaron

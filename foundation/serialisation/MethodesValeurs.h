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
#define TS_METHODES_VALEUR(TNom, TValeur)                                                  \
  class TNom : public TCustomMethodes {                                                    \
   public:                                                                                 \
    using TypeValeur = TValeur;                                                            \
    static void Vider(TValeur& AValeur, bool ALiberer);                                    \
    static bool EstValeurNulle(const TValeur& AValeur);                                    \
    static int Comparer(const TValeur& AValeur1, const TValeur& AValeur2, int32_t AMode,   \
                        IInterface* AParam);                                               \
    static void Serialiser(const TValeur& AValeur, IFormatter* AFormateur,                 \
                           TCustomFormatSerialisation* AFormat);                           \
    static TValeur Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat); \
    static IPtr<IMetaInfo> DeclarerMetaInfo();                                             \
  }

// Empty false, never null, false < true, 1 byte; "BOOLEAN".
TS_METHODES_VALEUR(TMethodesBooleen, bool);
// Empty array, null when empty, unsigned items; "TBYTEDYNARRAY", "TBYTES".
TS_METHODES_VALEUR(TMethodesByteArray, TByteDynArray);
// Empty 0, never null, unsigned order, 4 bytes; "CARDINAL", "LONGWORD", "LONGCARD", "UINT32".
TS_METHODES_VALEUR(TMethodesCardinal, uint32_t);
// Empty 0.0, null when NaN, float order, 8 bytes; "TDateTime".
TS_METHODES_VALEUR(TMethodesDateTime, TDateTime);
// Empty 0, never null, signed order, 8 bytes; "INT64".
TS_METHODES_VALEUR(TMethodesInt64, int64_t);
// Empty 0, never null, signed order, 4 bytes; "INTEGER", "LONGINT".
TS_METHODES_VALEUR(TMethodesInteger, int32_t);
// Empty array, null when empty, signed items; "TINTEGERDYNARRAY".
TS_METHODES_VALEUR(TMethodesIntegerArray, TIntegerDynArray);
// Empty 0.0, null when NaN, float order, 8 bytes; "REAL", "DOUBLE".
TS_METHODES_VALEUR(TMethodesReal, double);
// Empty text, null when empty, compared without case in the French locale;
// the formatter's string; "STRING".
TS_METHODES_VALEUR(TMethodesString, UString);

}  // namespace tessaron

// Field descriptions, routine choice per type, record comparers and the
// debug string stream.
#include "database/InfosChamps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "database/Ressources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/ChaineCourte.h"
#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

namespace {

// Copies the value out with memcpy instead of dereferencing a cast pointer, so the address needs
// no alignment for T and no T object has to live there. T must be trivially copyable, and
// sizeof(T) bytes must be readable at p.
template <class T>
T Lire(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

// Compares rather than subtracts, because a difference can overflow: with int32_t, -2147483648
// against 1 gives -1 here, while a - b would not fit the type.
template <class T>
int Signe(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Reals in a total order, so that an index over them stays sorted: NaN comes
// after every number and equals any NaN.
template <class T>
int SigneReel(T a, T b) {
  // NaN answers false to every "<", so Signe alone would call it equal to all numbers and break
  // the sort. With a = NaN and b = 1 the result is 1, with the two swapped it is -1, and with two
  // NaN it is 0.
  const bool na = std::isnan(a), nb = std::isnan(b);
  if (na || nb) return na == nb ? 0 : (na ? 1 : -1);
  return Signe(a, b);
}

// A date whose month can be computed without overflow (NaN is not).
bool EstDateCalculable(double ADate) {
  return std::fabs(ADate) < 1e12;
}

// Year * 12 + month of a date (days since 30/12/1899, the date part taken
// toward zero as the original does).
int64_t MoisDe(double ADate) {
  // The fraction is dropped toward zero, so a negative date with a time stays on its own day:
  // -1.25 gives day -1, not day -2.
  int64_t z = static_cast<int64_t>(std::trunc(ADate)) - 25569;  // days since 1970-01-01
  // Moves the origin to 1 March of year 0. Years then start in March and the leap day falls at the
  // end of the year, which lets one linear formula find the month.
  z += 719468;
  // An era is 400 years, or 146097 days. Integer division truncates toward zero, so a negative z
  // is shifted first to get the floor; doe then stays within 0 to 146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Example for 01/01/1970, date 25569: z = 719468, era = 4, doe = 135080, yoe = 369, doy = 306,
  // mp = 10, m = 1. The year 1969 is then raised to 1970, and the result is 1970 * 12 + 1 = 23641.
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  // January and February belong to the March-based year that began before them, so the calendar
  // year is one higher.
  if (m <= 2) ++y;
  return y * 12 + m;
}

// The text of a short string in a buffer on the stack.
struct TVueShortString {
  // The first byte holds the length and the characters follow it. A byte cannot exceed 255, so
  // FCaracteres has room for every length. Only the first FLongueur entries are set, and Vue()
  // points into this object, which must outlive the view.
  explicit TVueShortString(const void* AAdresse) {
    const auto* p = static_cast<const uint8_t*>(AAdresse);
    FLongueur = p[0];
    for (size_t k = 0; k < FLongueur; ++k) FCaracteres[k] = Cp1252VersCaractere(p[k + 1]);
  }
  UStringView Vue() const { return UStringView(FCaracteres, FLongueur); }
  char16_t FCaracteres[255];
  size_t FLongueur;
};

}  // namespace

// ---------------------------------------------------------------------------
// Comparison routines

int TBaseComparer::ComparerAnsiChar(const void* A, const void* B) {
  // Read as unsigned, so the characters from 0x80 up come after the ASCII ones.
  return Signe(Lire<uint8_t>(A), Lire<uint8_t>(B));
}
int TBaseComparer::ComparerBoolean(const void* A, const void* B) {
  return Signe(Lire<uint8_t>(A), Lire<uint8_t>(B));
}
int TBaseComparer::ComparerByte(const void* A, const void* B) {
  return Signe(Lire<uint8_t>(A), Lire<uint8_t>(B));
}
int TBaseComparer::ComparerChar(const void* A, const void* B) {
  return Signe(Lire<uint16_t>(A), Lire<uint16_t>(B));
}
int TBaseComparer::ComparerWord(const void* A, const void* B) {
  return Signe(Lire<uint16_t>(A), Lire<uint16_t>(B));
}
int TBaseComparer::ComparerCardinal(const void* A, const void* B) {
  return Signe(Lire<uint32_t>(A), Lire<uint32_t>(B));
}
int TBaseComparer::ComparerInteger(const void* A, const void* B) {
  return Signe(Lire<int32_t>(A), Lire<int32_t>(B));
}
int TBaseComparer::ComparerLongInt(const void* A, const void* B) {
  return Signe(Lire<int32_t>(A), Lire<int32_t>(B));
}
int TBaseComparer::ComparerShortInt(const void* A, const void* B) {
  return Signe(Lire<int8_t>(A), Lire<int8_t>(B));
}
int TBaseComparer::ComparerSmallInt(const void* A, const void* B) {
  return Signe(Lire<int16_t>(A), Lire<int16_t>(B));
}
int TBaseComparer::ComparerInt64(const void* A, const void* B) {
  return Signe(Lire<int64_t>(A), Lire<int64_t>(B));
}
// Orders by the address of the object, not by its contents. The order therefore holds within one
// run only and means nothing once stored. Comparing as uintptr_t gives a defined order between
// unrelated objects, with null as zero.
int TBaseComparer::ComparerTObject(const void* A, const void* B) {
  return Signe(Lire<uintptr_t>(A), Lire<uintptr_t>(B));
}
int TBaseComparer::ComparerDouble(const void* A, const void* B) {
  return SigneReel(Lire<double>(A), Lire<double>(B));
}
int TBaseComparer::ComparerDate(const void* A, const void* B) {
  return SigneReel(Lire<double>(A), Lire<double>(B));
}
int TBaseComparer::ComparerReal(const void* A, const void* B) {
  // Identical bits settle the common case at once, the same NaN included. Different bits can still
  // compare equal, as 0.0 and -0.0 do, so SigneReel decides the rest.
  if (std::memcmp(A, B, sizeof(double)) == 0) return 0;
  return SigneReel(Lire<double>(A), Lire<double>(B));
}
int TBaseComparer::ComparerSingle(const void* A, const void* B) {
  if (std::memcmp(A, B, sizeof(float)) == 0) return 0;
  return SigneReel(Lire<float>(A), Lire<float>(B));
}
int TBaseComparer::ComparerExtended(const void* A, const void* B) {
  return SigneReel(Lire<Extended>(A), Lire<Extended>(B));
}
// Two dates of the same month count as equal: 25569 (01/01/1970) and 25599 (31/01/1970) both give
// month 23641, hence 0. The values are read as whole doubles, with the time of day ignored.
int TBaseComparer::ComparerMois(const void* A, const void* B) {
  const double a = Lire<double>(A), b = Lire<double>(B);
  // Months are monotone in the date, so dates too far out for a month are
  // ordered by their value in the same order.
  if (!EstDateCalculable(a) || !EstDateCalculable(b)) return SigneReel(a, b);
  return Signe(MoisDe(a), MoisDe(b));
}
int TBaseComparer::ComparerString(const void* A, const void* B) {
  const auto& a = *static_cast<const UString*>(A);
  const auto& b = *static_cast<const UString*>(B);
  // Equal texts skip the locale comparison, which costs more. The reverse does not hold: two
  // different texts may still get 0 from the locale.
  if (a == b) return 0;
  return ComparerSelonLocale(a, b, 0);
}
// Same path as ComparerString, but with the case ignored. This is the comparer that
// ComparateurParGenre gives to UString, so an index on such a field treats texts differing only in
// case as the same key.
int TBaseComparer::ComparerTexte(const void* A, const void* B) {
  const auto& a = *static_cast<const UString*>(A);
  const auto& b = *static_cast<const UString*>(B);
  if (a == b) return 0;
  return ComparerSelonLocale(a, b, NORM_IGNORECASE);
}
// Both texts are decoded from code page 1252 into stack buffers first, so nothing is allocated
// here for the conversion. The views passed on are valid only while a and b live.
int TBaseComparer::ComparerShortString(const void* A, const void* B) {
  TVueShortString a(A), b(B);
  return ComparerSelonLocale(a.Vue(), b.Vue(), 0);
}
int TBaseComparer::ComparerShortTexte(const void* A, const void* B) {
  TVueShortString a(A), b(B);
  return ComparerSelonLocale(a.Vue(), b.Vue(), NORM_IGNORECASE);
}
int TBaseComparer::ComparerTGUID(const void* A, const void* B) {
  auto a = static_cast<const TGUID*>(A)->Octets();
  auto b = static_cast<const TGUID*>(B)->Octets();
  int r = std::memcmp(a.data(), b.data(), 16);
  // memcmp promises only the sign of its result, so it is brought down to -1, 0 or 1.
  return (r > 0) - (r < 0);
}
// Length comes before content: {9} sorts before {1, 2}. This is a cheap total order, not a
// lexicographic one. The addresses must point to std::vector<uint8_t> objects.
int TBaseComparer::ComparerBlob(const void* A, const void* B) {
  const auto& a = *static_cast<const std::vector<uint8_t>*>(A);
  const auto& b = *static_cast<const std::vector<uint8_t>*>(B);
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Both are empty at this point, and data() of an empty vector may be null, which memcmp must not
  // be given even for zero bytes.
  if (a.empty()) return 0;
  int r = std::memcmp(a.data(), b.data(), a.size());
  return (r > 0) - (r < 0);
}

// ---------------------------------------------------------------------------
// Serialisation routines

namespace {
// Shared body of the simple types: writes the value at AAdresse, or reads one into it. The mode
// has two branches only, so anything other than mSerialise is a read.
template <class T, class FE, class FL>
void Serialiser(TypeModeSerialisation AMode, void* AAdresse, FE AEcrire, FL ALire) {
  if (AMode == mSerialise) {
    AEcrire(Lire<T>(AAdresse));
  } else {
    // The read goes into a zeroed local and is copied out afterwards, so an exception from the
    // reader leaves the destination as it was.
    T v{};
    ALire(v);
    std::memcpy(AAdresse, &v, sizeof(T));
  }
}
}  // namespace

// Each use defines one member function that binds a C++ type to its pair of formatter methods. The
// type given must be the one really stored in the field, since it fixes how many bytes are read or
// overwritten at AAdresse.
#define TS_SERIALISEUR(ANom, T, AEcrire, ALire)                                             \
  void TBaseSerialiseur::ANom(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter) { \
    Serialiser<T>(                                                                          \
        AMode, AAdresse, [&](T v) { AFormatter->AEcrire(v); },                              \
        [&](T& v) { AFormatter->ALire(v); });                                               \
  }

TS_SERIALISEUR(SerialiserChar, char16_t, EcrireCaractere, LireCaractere)
TS_SERIALISEUR(SerialiserShortInt, int8_t, EcrireShortInt, LireShortInt)
TS_SERIALISEUR(SerialiserSmallInt, int16_t, EcrireSmallInt, LireSmallInt)
TS_SERIALISEUR(SerialiserLongInt, int32_t, EcrireLongInt, LireLongInt)
TS_SERIALISEUR(SerialiserInt64, int64_t, EcrireInt64, LireInt64)
TS_SERIALISEUR(SerialiserInteger, int32_t, EcrireInteger, LireInteger)
TS_SERIALISEUR(SerialiserByte, uint8_t, EcrireByte, LireByte)
TS_SERIALISEUR(SerialiserWord, uint16_t, EcrireWord, LireWord)
TS_SERIALISEUR(SerialiserLongWord, uint32_t, EcrireLongWord, LireLongWord)
TS_SERIALISEUR(SerialiserCardinal, uint32_t, EcrireCardinal, LireCardinal)
TS_SERIALISEUR(SerialiserSingle, float, EcrireSingle, LireSingle)
TS_SERIALISEUR(SerialiserDouble, double, EcrireDouble, LireDouble)
TS_SERIALISEUR(SerialiserExtended, Extended, EcrireExtended, LireExtended)
TS_SERIALISEUR(SerialiserReal, double, EcrireReal, LireReal)
#undef TS_SERIALISEUR

void TBaseSerialiseur::SerialiserBool(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter) {
  auto* b = static_cast<bool*>(AAdresse);
  if (AMode == mSerialise) {
    AFormatter->EcrireBooleen(*b);
  } else {
    bool v = false;
    AFormatter->LireBooleen(v);
    *b = v;
  }
}

void TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation AMode, void* AAdresse,
                                           F* AFormatter) {
  auto* d = static_cast<TDateTime*>(AAdresse);
  if (AMode == mSerialise) {
    AFormatter->EcrireDateHeure(*d);
  } else {
    TDateTime v;
    AFormatter->LireDateHeure(v);
    *d = v;
  }
}

void TBaseSerialiseur::SerialiserString(TypeModeSerialisation AMode, void* AAdresse,
                                        F* AFormatter) {
  auto* s = static_cast<UString*>(AAdresse);
  if (AMode == mSerialise) {
    AFormatter->EcrireString(*s);
  } else {
    // Unlike the simple types, the text is read straight into the destination, which is emptied
    // first so that nothing of the old value can remain.
    s->clear();
    AFormatter->LireString(*s);
  }
}

namespace {
// The capacity N is a template argument because a TSerialiseurValeur receives only a mode, an
// address and a formatter, with no place for the size of the string.
template <size_t N>
void SerialiserShortStringN(TypeModeSerialisation AMode, void* AAdresse,
                            IFormatterTypesSimples* AFormatter) {
  if (AMode == mSerialise) {
    AFormatter->EcrireString(TexteShortString(AAdresse));
  } else {
    UString s;
    AFormatter->LireString(s);
    EcrireShortString(AAdresse, N, s);
  }
}

// The short-string routine of each capacity: a read never writes past the
// string's own bytes.
template <size_t... I>
constexpr std::array<TSerialiseurValeur, sizeof...(I)> TableShortString(std::index_sequence<I...>) {
  return {{&SerialiserShortStringN < I == 0 ? 1 : I > ...}};
}
constexpr auto LSerialiseursShortString = TableShortString(std::make_index_sequence<256>());
}  // namespace

// Assumes the full capacity of 255, so the destination of a read must have 256 bytes.
// SerialiseurParGenre uses the table by capacity instead.
void TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation AMode, void* AAdresse,
                                             F* AFormatter) {
  SerialiserShortStringN<255>(AMode, AAdresse, AFormatter);
}

void TBaseSerialiseur::SerialiserTClass(TypeModeSerialisation AMode, void* AAdresse,
                                        F* AFormatter) {
  auto* c = static_cast<const TClasse**>(AAdresse);
  if (AMode == mSerialise) {
    AFormatter->EcrireClasse(*c);
  } else {
    const TClasse* v = nullptr;
    AFormatter->LireClasse(v);
    *c = v;
  }
}

void TBaseSerialiseur::SerialiserGUID(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter) {
  auto* g = static_cast<TGUID*>(AAdresse);
  if (AMode == mSerialise) {
    AFormatter->EcrireGuid(*g);
  } else {
    TGUID v;
    AFormatter->LireGuid(v);
    *g = v;
  }
}

// By default a text cannot be turned back into a value: false tells the caller that nothing was
// written. Classes that can do it override this and return true.
bool TStringReprDecl::FromStrinRepr(void*, const UString&) const {
  return false;
}

// ---------------------------------------------------------------------------
// Routine registry

namespace {

class TStringReprMasque : public TStringReprDecl {
 public:
  void ToStringRepr(const void*, UString& ATexte) const override { ATexte = TexteValeurMasquee; }
};
// One shared instance without state. The registry keeps only raw pointers to representations, so
// the object has static storage.
const TStringReprMasque LReprMasque;

// The routines of one type, used both for what was declared and for what was finally chosen. A
// null pointer means "none given", which lets ChoisirRoutines go on to its next source.
struct TRoutines {
  TComparateurValeur Comparateur = nullptr;
  TSerialiseurValeur Serialiseur = nullptr;
  const TStringReprDecl* Repr = nullptr;
  bool Masque = false;
};

// Short strings: compared by their texts without regard to case, written
// through a formatter as ordinary strings (read back cut to the capacity).
template <size_t N>
int ComparerValeursChaineCourte(const void* A, const void* B) {
  return ComparerChaineCourte(*static_cast<const TChaineCourte<N>*>(A),
                              *static_cast<const TChaineCourte<N>*>(B));
}

template <size_t N>
void SerialiserChaineCourte(TypeModeSerialisation AMode, void* AAdresse,
                            IFormatterTypesSimples* AFormatter) {
  auto* c = static_cast<TChaineCourte<N>*>(AAdresse);
  if (AMode == mSerialise) {
    AFormatter->EcrireString(c->Texte());
  } else {
    UString s;
    AFormatter->LireString(s);
    DepuisTexte(*c, s);
  }
}

template <size_t N>
class TStringReprChaineCourte : public TStringReprDecl {
 public:
  void ToStringRepr(const void* AAdresse, UString& ATexte) const override {
    ATexte = static_cast<const TChaineCourte<N>*>(AAdresse)->Texte();
  }
  bool FromStrinRepr(void* AAdresse, const UString& ATexte) const override {
    DepuisTexte(*static_cast<TChaineCourte<N>*>(AAdresse), ATexte);
    return true;
  }
};

template <size_t N>
TRoutines RoutinesChaineCourte() {
  // One instance per capacity, built on first use. Its address is handed out in r.Repr, so it must
  // not be a plain local.
  static const TStringReprChaineCourte<N> LRepr;
  TRoutines r;
  r.Comparateur = &ComparerValeursChaineCourte<N>;
  r.Serialiseur = &SerialiserChaineCourte<N>;
  r.Repr = &LRepr;
  return r;
}

class TRegistreRoutines {
 public:
  static TRegistreRoutines& Instance() {
    // Allocated and never deleted, so it can be used during static initialisation in other units
    // and still be there while static objects are destroyed.
    static TRegistreRoutines* LInstance = new TRegistreRoutines;  // lives for the process
    return *LInstance;
  }
  // Guards the three maps. It is not recursive, so code that runs while it is held must not call
  // RoutinesDe, Declarer or EstChampDeclareMasque.
  std::mutex FMutex;
  // FDeclarations holds what callers asked for and FChoix the finished choice built from it.
  // FChoix is only a cache: an entry can be dropped and will be computed again.
  std::unordered_map<const TInfoType*, TRoutines> FDeclarations;
  std::unordered_map<const TInfoType*, TRoutines> FChoix;
  // Per record type: the names of its masked fields.
  std::unordered_map<const TInfoType*, std::vector<UString>> FChampsMasques;
};

// Last resort for a type with no registered or declared comparer. The width and the sign must
// match the value in memory, as each routine reads a fixed number of bytes. Null means that the
// kind has no order here, and ComparateursDe then refuses the field for an index.
TComparateurValeur ComparateurParGenre(const TInfoType* t) {
  switch (t->Genre) {
    case tkInteger:
      switch (t->TailleCpp) {
        case 1:
          return t->Ordinal == otSByte ? &TBaseComparer::ComparerShortInt
                                       : &TBaseComparer::ComparerByte;
        case 2:
          return t->Ordinal == otSWord ? &TBaseComparer::ComparerSmallInt
                                       : &TBaseComparer::ComparerWord;
        case 4:
          return t->Ordinal == otULong ? &TBaseComparer::ComparerCardinal
                                       : &TBaseComparer::ComparerInteger;
        default:
          return nullptr;
      }
    case tkChar:
    case tkWChar:
      return t->TailleCpp == 1 ? &TBaseComparer::ComparerAnsiChar : &TBaseComparer::ComparerChar;
    case tkEnumeration:
      // By the width the value has in this program's memory.
      switch (t->TailleCpp) {
        case 1:
          return &TBaseComparer::ComparerByte;
        case 2:
          return &TBaseComparer::ComparerWord;
        case 4:
          return &TBaseComparer::ComparerCardinal;
        default:
          return nullptr;
      }
    case tkSet:
      // Only a set held in a single byte is compared, by its bit pattern taken as a number. Wider
      // sets get no comparer.
      return t->TailleCpp == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case tkFloat:
      switch (t->Reel) {
        case ftSingle:
          return &TBaseComparer::ComparerSingle;
        case ftExtended:
          return &TBaseComparer::ComparerExtended;
        default:
          return &TBaseComparer::ComparerReal;
      }
    case tkString:
      return &TBaseComparer::ComparerShortTexte;
    case tkClass:
      return &TBaseComparer::ComparerTObject;
    case tkUString:
      return &TBaseComparer::ComparerTexte;
    default:
      return nullptr;
  }
}

// Counterpart of ComparateurParGenre for reading and writing. Kinds not listed, among them
// enumerations, sets, records and 64-bit integers, give null unless a serialiser was declared for
// the type.
TSerialiseurValeur SerialiseurParGenre(const TInfoType* t) {
  switch (t->Genre) {
    case tkInteger:
      switch (t->TailleCpp) {
        case 1:
          return &TBaseSerialiseur::SerialiserByte;
        case 2:
          return &TBaseSerialiseur::SerialiserWord;
        case 4:
          return &TBaseSerialiseur::SerialiserInteger;
        default:
          return nullptr;
      }
    case tkChar:
    case tkWChar:
      return &TBaseSerialiseur::SerialiserChar;
    case tkFloat:
      switch (t->Reel) {
        case ftSingle:
          return &TBaseSerialiseur::SerialiserSingle;
        case ftExtended:
          return &TBaseSerialiseur::SerialiserExtended;
        default:
          return &TBaseSerialiseur::SerialiserReal;
      }
    case tkString:
      // Max is the declared capacity and picks the routine that cuts a text to it. The mask keeps
      // the index within the 256 entries of the table.
      return LSerialiseursShortString[static_cast<size_t>(t->Max) & 0xFF];
    case tkUString:
      return &TBaseSerialiseur::SerialiserString;
    default:
      return nullptr;
  }
}

// Settles each routine on its own, in the order built-in choice, declaration, kind. A type may
// thus take its comparer from one source and its serialiser from another: UString has a built-in
// serialiser, but its comparer comes from a declaration or from its kind. Called with the registry
// locked, so it works on its arguments alone.
TRoutines ChoisirRoutines(const TInfoType* t, const TRoutines* ADeclarees) {
  TRoutines r;
  // Types registered at start.
  if (t == InfoType<uint32_t>()) {
    r.Comparateur = &TBaseComparer::ComparerCardinal;
    r.Serialiseur = &TBaseSerialiseur::SerialiserCardinal;
  } else if (t == InfoType<TDateTime>()) {
    r.Comparateur = &TBaseComparer::ComparerDate;
    r.Serialiseur = &TBaseSerialiseur::SerialiserTDateTime;
  } else if (t == InfoType<bool>()) {
    r.Comparateur = &TBaseComparer::ComparerBoolean;
    r.Serialiseur = &TBaseSerialiseur::SerialiserBool;
  } else if (t == InfoType<int32_t>()) {
    r.Comparateur = &TBaseComparer::ComparerInteger;
    r.Serialiseur = &TBaseSerialiseur::SerialiserInteger;
  } else if (t == InfoType<double>()) {
    r.Comparateur = &TBaseComparer::ComparerReal;
    r.Serialiseur = &TBaseSerialiseur::SerialiserReal;
  } else if (t == InfoType<uint16_t>()) {
    r.Comparateur = &TBaseComparer::ComparerWord;
    r.Serialiseur = &TBaseSerialiseur::SerialiserWord;
  } else if (t == InfoType<char16_t>()) {
    r.Comparateur = &TBaseComparer::ComparerChar;
    r.Serialiseur = &TBaseSerialiseur::SerialiserChar;
  } else if (t == InfoType<int64_t>()) {
    r.Comparateur = &TBaseComparer::ComparerInt64;
  } else if (t == InfoType<TGUID>()) {
    r.Comparateur = &TBaseComparer::ComparerTGUID;
  } else if (t == InfoType<UString>()) {
    r.Serialiseur = &TBaseSerialiseur::SerialiserString;
  } else if (t == InfoType<TypeChaineCourte60>()) {
    r = RoutinesChaineCourte<60>();
  } else if (t == InfoType<TypeChaineCourte128>()) {
    r = RoutinesChaineCourte<128>();
  } else if (t == InfoType<TypeChaineCourte200>()) {
    r = RoutinesChaineCourte<200>();
  } else if (t == InfoType<TypeChaineCourte255>()) {
    r = RoutinesChaineCourte<255>();
  }
  // Then the type's declarations, then its kind.
  if (!r.Comparateur && ADeclarees) r.Comparateur = ADeclarees->Comparateur;
  // A declared comparer is therefore used only where the list above set none: declaring one for
  // int32_t changes nothing.
  if (!r.Comparateur) r.Comparateur = ComparateurParGenre(t);
  if (!r.Serialiseur && ADeclarees) r.Serialiseur = ADeclarees->Serialiseur;
  if (!r.Serialiseur) r.Serialiseur = SerialiseurParGenre(t);
  if (ADeclarees) {
    // The representation follows the opposite rule to the comparer and the serialiser: a declared
    // one replaces that of the built-in short strings.
    if (ADeclarees->Repr) r.Repr = ADeclarees->Repr;
    r.Masque = ADeclarees->Masque;
  }
  // Comes last because it needs the final representation: a masked type that already has one keeps
  // it. The Masque flag stays set in both cases, and StrContenuChamp tests that flag first.
  if (r.Masque && !r.Repr) r.Repr = &LReprMasque;
  return r;
}

// Returns a copy, so the caller holds no lock and no reference into the map. The choice is stored
// even when all its routines are null, and a type with nothing to offer is not worked out again.
TRoutines RoutinesDe(const TInfoType* t) {
  auto& LRegistre = TRegistreRoutines::Instance();
  std::lock_guard LVerrou(LRegistre.FMutex);
  auto it = LRegistre.FChoix.find(t);
  if (it != LRegistre.FChoix.end()) return it->second;
  auto d = LRegistre.FDeclarations.find(t);
  // A null pointer stands for "nothing declared", and ChoisirRoutines tests for it.
  TRoutines r = ChoisirRoutines(t, d == LRegistre.FDeclarations.end() ? nullptr : &d->second);
  LRegistre.FChoix.emplace(t, r);
  return r;
}

// Changes one part of a type's declaration and leaves the parts set earlier, since operator[]
// creates an empty entry only when there is none. AModifier runs under the lock and must not use
// the registry.
template <class F>
void Declarer(const TInfoType* t, F AModifier) {
  auto& LRegistre = TRegistreRoutines::Instance();
  std::lock_guard LVerrou(LRegistre.FMutex);
  AModifier(LRegistre.FDeclarations[t]);
  // Drops the cached choice so that the next RoutinesDe sees the change. A TInfoChamp copies its
  // routines when it is built and TInfosChamps::De keeps its descriptions, so declarations have to
  // be made before the description of a record that uses the type.
  LRegistre.FChoix.erase(t);
}

}  // namespace

void DeclarerDefaultComparer(const TInfoType* AType, TComparateurValeur AComparateur) {
  Declarer(AType, [&](TRoutines& r) { r.Comparateur = AComparateur; });
}
void DeclarerDefaultSerializer(const TInfoType* AType, TSerialiseurValeur ASerialiseur) {
  Declarer(AType, [&](TRoutines& r) { r.Serialiseur = ASerialiseur; });
}
// Only the pointer is kept, so ARepr must stay alive as long as routines or field descriptions may
// refer to it.
void DeclarerDefaultStringRepr(const TInfoType* AType, const TStringReprDecl* ARepr) {
  Declarer(AType, [&](TRoutines& r) { r.Repr = ARepr; });
}
void DeclarerTypeMasque(const TInfoType* AType) {
  Declarer(AType, [&](TRoutines& r) { r.Masque = true; });
}
// Names add up over several calls, and a repeated one has no effect, as only membership is tested.
// They must match the described names exactly, case included, and be those of the record's direct
// fields, not dotted paths.
void DeclarerChampsMasques(const TInfoType* ARecord, std::initializer_list<UStringView> AChamps) {
  auto& LRegistre = TRegistreRoutines::Instance();
  std::lock_guard LVerrou(LRegistre.FMutex);
  auto& n = LRegistre.FChampsMasques[ARecord];
  for (UStringView c : AChamps) n.emplace_back(c);
}

namespace {

bool EstChampDeclareMasque(const TInfoType* ARecord, const UString& ANom) {
  auto& LRegistre = TRegistreRoutines::Instance();
  std::lock_guard LVerrou(LRegistre.FMutex);
  auto it = LRegistre.FChampsMasques.find(ARecord);
  return it != LRegistre.FChampsMasques.end() &&
         std::find(it->second.begin(), it->second.end(), ANom) != it->second.end();
}

}  // namespace

// ---------------------------------------------------------------------------
// Values by description

bool ValeursEgales(const TInfoType* t, const void* A, const void* B) {
  if (!t) return true;
  switch (t->Genre) {
    case tkUString:
      return *static_cast<const UString*>(A) == *static_cast<const UString*>(B);
    case tkString: {
      const auto* a = static_cast<const uint8_t*>(A);
      const auto* b = static_cast<const uint8_t*>(B);
      // Compares the length byte, then only the characters in use. The bytes after the text may
      // hold remains of an earlier value and must not count.
      return a[0] == b[0] && std::memcmp(a + 1, b + 1, a[0]) == 0;
    }
    case tkFloat:
      // The value's own bytes (an extended real has 10).
      return std::memcmp(A, B, t->Reel == ftExtended ? 10 : t->TailleCpp) == 0;
    case tkRecord:
      // Goes field by field rather than over the whole block, because padding bytes are undefined
      // and strings or dynamic arrays hold their content elsewhere.
      for (const auto& c : t->Champs)
        if (!ValeursEgales(c.Type, static_cast<const char*>(A) + c.OffsetCpp,
                           static_cast<const char*>(B) + c.OffsetCpp))
          return false;
      return true;
    case tkArray: {
      const size_t p = t->TypeElement->TailleCpp;
      for (size_t k = 0; k < t->NombreElements; ++k)
        if (!ValeursEgales(t->TypeElement, static_cast<const char*>(A) + k * p,
                           static_cast<const char*>(B) + k * p))
          return false;
      return true;
    }
    case tkDynArray: {
      size_t n = t->TableauDynamique.Taille(A);
      // The sizes must agree before the loop, which uses n as the bound for both arrays.
      if (n != t->TableauDynamique.Taille(B)) return false;
      auto* a = const_cast<void*>(A);
      auto* b = const_cast<void*>(B);
      for (size_t k = 0; k < n; ++k)
        if (!ValeursEgales(t->TypeElement, t->TableauDynamique.Element(a, k),
                           t->TableauDynamique.Element(b, k)))
          return false;
      return true;
    }
    case tkInterface:
    case tkClass:
      // Identity, not content: two objects with the same data are different.
      return Lire<const void*>(A) == Lire<const void*>(B);
    default:
      return std::memcmp(A, B, t->TailleCpp) == 0;
  }
}

// Builds the text from the type description alone, recursing into records and arrays. Declared
// representations are not consulted; StrContenuChamp tries those before coming here. Kinds with no
// case give an empty text.
UString TexteValeur(const TInfoType* t, const void* AValeur) {
  if (!t) return UString();
  switch (t->Genre) {
    case tkInteger:
    case tkInt64:
      return U(std::to_string(t->LireOrdinal(AValeur)));
    case tkEnumeration: {
      int64_t v = t->LireOrdinal(AValeur);
      // A value outside the known names, or with an empty name, falls through to its number, so
      // damaged or newer data still prints.
      if (v >= 0 && static_cast<size_t>(v) < t->NomsEnumeration.size() &&
          !t->NomsEnumeration[static_cast<size_t>(v)].empty())
        return t->NomsEnumeration[static_cast<size_t>(v)];
      return U(std::to_string(v));
    }
    case tkChar:
    case tkWChar:
      return UString(1, static_cast<char16_t>(t->LireOrdinal(AValeur)));
    case tkFloat:
      switch (t->Reel) {
        case ftSingle:
          return FloatToStrGeneral(Lire<float>(AValeur));
        case ftExtended:
          // Formatted through double, so digits beyond the precision of a double are lost in the
          // text.
          return FloatToStrGeneral(static_cast<double>(Lire<Extended>(AValeur)));
        default:
          return FloatToStrGeneral(Lire<double>(AValeur));
      }
    case tkUString:
      return *static_cast<const UString*>(AValeur);
    case tkString:
      return TexteShortString(AValeur);
    case tkSet: {
      UString r = u"[";
      const auto* o = static_cast<const uint8_t*>(AValeur);
      bool LPremier = true;
      for (int64_t v = t->Min; v <= t->Max; ++v) {
        // The set's storage begins at the byte that contains Min, not at bit 0 of Min itself. With
        // Min = 10, the value 17 is in byte 17/8 - 10/8 = 1, at bit 17 % 8 = 1.
        size_t k = static_cast<size_t>(v / 8 - t->Min / 8);
        if (!((o[k] >> (v % 8)) & 1)) continue;
        if (!LPremier) r += u",";
        LPremier = false;
        if (t->TypeBase && static_cast<size_t>(v) < t->TypeBase->NomsEnumeration.size())
          r += t->TypeBase->NomsEnumeration[static_cast<size_t>(v)];
        else
          r += U(std::to_string(v));
      }
      return r + u"]";
    }
    case tkRecord: {
      UString r = u"(";
      for (size_t k = 0; k < t->Champs.size(); ++k) {
        if (k) r += u"; ";
        const auto& c = t->Champs[k];
        // A masked field prints masked inside a record printed whole too.
        if (EstChampDeclareMasque(t, c.Nom) || (c.Type && RoutinesDe(c.Type).Masque))
          r += TexteValeurMasquee;
        else
          r += TexteValeur(c.Type, static_cast<const char*>(AValeur) + c.OffsetCpp);
      }
      return r + u")";
    }
    case tkArray: {
      UString r = u"[";
      for (size_t k = 0; k < t->NombreElements; ++k) {
        if (k) r += u", ";
        r += TexteValeur(t->TypeElement,
                         static_cast<const char*>(AValeur) + k * t->TypeElement->TailleCpp);
      }
      return r + u"]";
    }
    case tkDynArray: {
      UString r = u"[";
      auto* a = const_cast<void*>(AValeur);
      size_t n = t->TableauDynamique.Taille(a);
      for (size_t k = 0; k < n; ++k) {
        if (k) r += u", ";
        r += TexteValeur(t->TypeElement, t->TableauDynamique.Element(a, k));
      }
      return r + u"]";
    }
    case tkClass: {
      // The value is a class reference, and its name is printed; a null one prints as nil.
      const auto* c = Lire<const TClasse*>(AValeur);
      return c ? UString(c->Nom) : UString(u"nil");
    }
    case tkInterface:
      return Lire<const void*>(AValeur) ? UString(u"(") + t->Nom + u")" : u"nil";
    default:
      return UString();
  }
}

// ---------------------------------------------------------------------------
// TDebugStream

void TDebugStream::Ecrire(UStringView ATexte) {
  std::string s = VersUtf8(ATexte);
  uint32_t n = static_cast<uint32_t>(s.size());
  uint8_t LCompte[4] = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
  WriteBuffer(LCompte, 4);
  if (n) WriteBuffer(s.data(), n);
}

// Reads back the blocks that Ecrire produces. Damaged or cut input raises no error here: decoding
// stops at the first block that does not fit, and the texts before it are returned.
std::vector<UString> TDebugStream::Decoder(const uint8_t* AOctets, size_t ASize) {
  std::vector<UString> r;
  size_t p = 0;
  // p never passes ASize, because each advance follows a check of the bytes left. The unsigned
  // subtraction therefore cannot wrap around.
  while (ASize - p >= 4) {
    int32_t n =
        static_cast<int32_t>(uint32_t(AOctets[p]) | uint32_t(AOctets[p + 1]) << 8 |
                             uint32_t(AOctets[p + 2]) << 16 | uint32_t(AOctets[p + 3]) << 24);
    p += 4;
    // Compared with the bytes left rather than as p + n against ASize, so a huge count cannot
    // overflow the sum.
    if (n < 0 || static_cast<size_t>(n) > ASize - p) break;
    r.push_back(
        DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets + p), size_t(n))));
    p += static_cast<size_t>(n);
  }
  return r;
}

// ---------------------------------------------------------------------------
// TInfoChamp

TInfoChamp::TInfoChamp(const TInfoChamp* AParent, const TInfoType* AType, size_t AOffset,
                       uint32_t AOffset32, UString ANom)
    : FNomChamp(std::move(ANom)),
      FParent(AParent),
      FOffset(AOffset),
      FOffset32(AOffset32),
      FSize(AType ? static_cast<int32_t>(AType->Taille32) : -1),
      FTypeInfo(AType),
      FTypeKind(AType ? AType->Genre : tkUnknown) {
  // Without a type the field stays listed with size -1, kind tkUnknown and no routines.
  if (!AType) return;
  TRoutines r = RoutinesDe(AType);
  FComparateur = r.Comparateur;
  FSerialiseur = r.Serialiseur;
  FStringRepr = r.Repr;
  FMasque = r.Masque;
}

// A mask covers all that lies below it: when a record field is masked, its nested fields and array
// elements are masked through their parents.
bool TInfoChamp::EstMasque() const {
  for (const TInfoChamp* c = this; c; c = c->FParent)
    if (c->FMasque) return true;
  return false;
}

// The mask is tested before the value is touched, so neither a representation nor TexteValeur ever
// sees a masked field. A declared representation comes next, and the general text last.
void TInfoChamp::StrContenuChamp(const void* AEnregistrement, UString& ATexte) const {
  try {
    if (EstMasque()) {
      ATexte = TexteValeurMasquee;
      return;
    }
    const void* v = Adresse(AEnregistrement);
    if (FStringRepr) {
      FStringRepr->ToStringRepr(v, ATexte);
      return;
    }
    ATexte = TexteValeur(FTypeInfo, v);
  } catch (...) {
    ATexte = Charger(RS_StrContenuChampInvalide);
  }
}

// Starts at the parent, so the field's own representation does not count. Garde uses it to leave
// out parts already shown by an enclosing field.
bool TInfoChamp::Parent_Has_Repr() const {
  for (const TInfoChamp* c = FParent; c; c = c->FParent)
    if (c->FStringRepr) return true;
  return false;
}

// Prints FOffset32, the offset in the 32-bit layout, and not the offset used to reach the value in
// memory.
UString TInfoChamp::ToString() const {
  return FNomChamp + u" @" + U(std::to_string(FOffset32)) + u" : " + NomGenreType(FTypeKind);
}

// ---------------------------------------------------------------------------
// TInfosChamps

namespace {

// The order of the name index, its own: shorter keys first, then by their
// bytes; a look-up compares lengths before it reads a text.
bool CleAvant(UStringView A, UStringView B) {
  // The order is not alphabetical, and need not be: the sort in the constructor and the search in
  // GetInfoChamp only have to use the same one.
  if (A.size() != B.size()) return A.size() < B.size();
  return std::memcmp(A.data(), B.data(), A.size() * sizeof(char16_t)) < 0;
}

bool CleEgale(UStringView A, UStringView B) {
  return A.size() == B.size() && std::memcmp(A.data(), B.data(), A.size() * sizeof(char16_t)) == 0;
}

// ANom lower-cased into ACle (room for its length) when it is all ASCII, as
// MinusculesLocale lower-cases such a text; false for any other text.
bool CleAscii(UStringView ANom, char16_t* ACle) {
  const char16_t* p = ANom.data();
  const char16_t* const LFin = p + ANom.size();
  for (; p != LFin; ++p, ++ACle) {
    const char16_t c = *p;
    if (c >= 0x80) return false;
    *ACle = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
  }
  return true;
}

}  // namespace

// Adds the direct fields, and Ajouter goes down into the nested ones. A null type or one that is
// not a record gives an empty description. The name index is sorted once, after the last addition,
// and GetInfoChamp depends on that.
TInfosChamps::TInfosChamps(const TInfoType* ATypeEnregistrement) : FType(ATypeEnregistrement) {
  if (FType && FType->Genre == tkRecord)
    for (const auto& c : FType->Champs)
      Ajouter(nullptr, c.Type, c.OffsetCpp, c.Offset32, c.Nom, EstChampDeclareMasque(FType, c.Nom));
  std::sort(FChampsParNom.begin(), FChampsParNom.end(),
            [](const auto& a, const auto& b) { return CleAvant(a.first, b.first); });
}

const TInfosChamps& TInfosChamps::De(const TInfoType* ATypeEnregistrement) {
  // A table asks for its type's description once per field and index it
  // declares: the last answer of the thread comes first. Descriptions live
  // for the process, so the pointer stays good.
  thread_local const TInfoType* LDernierType = nullptr;
  thread_local const TInfosChamps* LDerniere = nullptr;
  // LDerniere is tested as well, because LDernierType starts as null and would otherwise match a
  // call made with a null type before there is an answer.
  if (LDerniere && LDernierType == ATypeEnregistrement) return *LDerniere;
  static std::mutex* LMutex = new std::mutex;  // lives for the process
  static auto* LCache = new std::unordered_map<const TInfoType*, std::unique_ptr<TInfosChamps>>;
  // Held while the description is built, and building takes the registry's mutex. The locks are
  // thus taken in the order cache, then registry, so De must not be called with the registry
  // locked.
  std::lock_guard LVerrou(*LMutex);
  auto& r = (*LCache)[ATypeEnregistrement];
  // If building throws, the entry stays null and the next call tries again. The map holds
  // pointers, so a rehash does not move the descriptions already handed out.
  if (!r) r = std::make_unique<TInfosChamps>(ATypeEnregistrement);
  LDernierType = ATypeEnregistrement;
  LDerniere = r.get();
  return *r;
}

// Adds a field and then everything beneath it, so FListe has each parent just before its
// descendants. Offsets add up from the start of the outer record, in both layouts. A record field
// Adr with a field Ville gives "Adr" and "Adr.Ville".
void TInfosChamps::Ajouter(const TInfoChamp* AParent, const TInfoType* AType, size_t AOffset,
                           uint32_t AOffset32, const UString& ANom, bool AMasque) {
  auto LChamp = std::make_unique<TInfoChamp>(AParent, AType, AOffset, AOffset32, ANom);
  // The children keep this pointer as their parent. It stays valid when FChamps grows, because the
  // vector moves the unique_ptr and not the field it owns.
  TInfoChamp* c = LChamp.get();
  if (AMasque) c->FMasque = true;
  FChamps.push_back(std::move(LChamp));
  FListe.push_back(c);
  FChampsParNom.emplace_back(MinusculesLocale(ANom), c);
  if (!AType) return;
  if (AType->Genre == tkRecord) {
    for (const auto& f : AType->Champs)
      Ajouter(c, f.Type, AOffset + f.OffsetCpp, AOffset32 + f.Offset32, ANom + u"." + f.Nom,
              EstChampDeclareMasque(AType, f.Nom));
  } else if (AType->Genre == tkArray && AType->TypeElement &&
             AType->TypeElement->Genre != tkArray) {
    const TInfoType* e = AType->TypeElement;
    // The labels are completed before any element is added, as the next loop uses them for the
    // names and GetChamps later reads them to expand "[*]".
    for (size_t k = 0; k < AType->NombreElements; ++k) {
      if (AType->TypeIndice && k < AType->TypeIndice->NomsEnumeration.size())
        c->FValeursEnum.push_back(AType->TypeIndice->NomsEnumeration[k]);
      else
        c->FValeursEnum.push_back(U(std::to_string(k)));
    }
    for (size_t k = 0; k < AType->NombreElements; ++k)
      Ajouter(c, e, AOffset + k * e->TailleCpp, AOffset32 + static_cast<uint32_t>(k) * e->Taille32,
              ANom + u"[" + c->FValeursEnum[k] + u"]", false);
  } else if (AType->Genre == tkDynArray && !c->FComparateur && AType->TypeElement &&
             AType->TypeElement->Genre == tkInteger && AType->TypeElement->TailleCpp == 1) {
    // Dynamic arrays get no comparer by kind, so unless one was declared, an array of bytes takes
    // this one and can then serve in an index. It is set on this field only, not in the registry.
    c->FComparateur = &TBaseComparer::ComparerBlob;
  }
}

// The look-up ignores case, since the index keys are lower-cased. It returns null for an unknown
// name. LCle refers either to LTampon or to LCleLocale, both of which live until the end of the
// method.
const TInfoChamp* TInfosChamps::GetInfoChamp(UStringView ANom) const {
  // Described names are ASCII: their key is made on the stack, without the
  // string that MinusculesLocale would allocate (the same key for them).
  char16_t LTampon[96];
  UString LCleLocale;
  UStringView LCle;
  if (ANom.size() <= std::size(LTampon) && CleAscii(ANom, LTampon)) {
    LCle = UStringView(LTampon, ANom.size());
  } else {
    LCleLocale = MinusculesLocale(ANom);
    LCle = LCleLocale;
  }
  const auto* LNoms = FChampsParNom.data();
  size_t LDebut = 0, LFin = FChampsParNom.size();
  const size_t LNombre = LFin;
  // Narrows down to the first key that is not before LCle. That is only the place where the name
  // would be, so equality is checked afterwards.
  while (LDebut < LFin) {
    const size_t m = LDebut + (LFin - LDebut) / 2;
    if (CleAvant(LNoms[m].first, LCle))
      LDebut = m + 1;
    else
      LFin = m;
  }
  // LDebut equals LNombre when every key comes before LCle, or when there are no fields, and there
  // is then no entry to read.
  if (LDebut < LNombre && CleEgale(LNoms[LDebut].first, LCle)) return LNoms[LDebut].second;
  return nullptr;
}

// "Lignes[*].Prix" gives the field Prix of each element of Lignes, in index order. A plain name
// gives one entry, which is null when the field is unknown, and entries of an expanded name can be
// null too. An unknown array gives an empty list.
std::vector<const TInfoChamp*> TInfosChamps::GetChamps(UStringView ANom) const {
  size_t p = ANom.find(u"[*]");
  if (p == UStringView::npos) return {GetInfoChamp(ANom)};
  std::vector<const TInfoChamp*> r;
  const TInfoChamp* LTableau = GetInfoChamp(ANom.substr(0, p));
  if (!LTableau) return r;
  for (const UString& v : LTableau->ValeursEnum()) {
    UString LNom(ANom.substr(0, p));
    LNom += u"[" + v + u"]";
    LNom += ANom.substr(p + 3);
    r.push_back(GetInfoChamp(LNom));
  }
  return r;
}

std::vector<UString> TInfosChamps::StrContenu(const void* AEnregistrement, bool AAvecNoms) const {
  std::vector<UString> r;
  r.reserve(FListe.size());
  for (const TInfoChamp* c : FListe) {
    UString v;
    c->StrContenuChamp(AEnregistrement, v);
    r.push_back(AAvecNoms ? c->NomChamp() + u":" + v : v);
  }
  return r;
}

// FListe holds parents as well as their nested fields, so one changed value can appear several
// times: a change in "Adr.Ville" lists "Adr" as well.
std::vector<const TInfoChamp*> TInfosChamps::CompareContenus(const void* A, const void* B) const {
  std::vector<const TInfoChamp*> r;
  for (const TInfoChamp* c : FListe)
    if (!ValeursEgales(c->TypeInfo(), c->Adresse(A), c->Adresse(B))) r.push_back(c);
  return r;
}

// Avoids printing the same data twice. Unless AFiltre is mfRaw, a field under a parent with a
// representation is left out, and so is a record without one, whose fields are printed instead.
// The three Ajouter methods below share this test, so the same filter gives names and contents in
// matching positions.
bool TInfosChamps::Garde(const TInfoChamp& c, TypeModeFiltreChamps AFiltre) {
  if (AFiltre == mfRaw) return true;
  if (c.Parent_Has_Repr()) return false;
  if (c.TypeKind() == tkRecord && !c.StringRepr()) return false;
  return true;
}

void TInfosChamps::AjouterNomsChamps(TDebugStream& AFlux, TypeModeFiltreChamps AFiltre) const {
  for (const TInfoChamp* c : FListe)
    if (Garde(*c, AFiltre)) AFlux.Ecrire(c->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* AEnregistrement, TDebugStream& AFlux,
                                     TypeModeFiltreChamps AFiltre) const {
  for (const TInfoChamp* c : FListe) {
    if (!Garde(*c, AFiltre)) continue;
    UString v;
    c->StrContenuChamp(AEnregistrement, v);
    AFlux.Ecrire(v);
  }
}

// Writes one mark for each field that AjouterStrContenu would write, so a record that does not
// exist still lines up with one that does.
void TInfosChamps::AjouterContenuInexistant(TDebugStream& AFlux,
                                            TypeModeFiltreChamps AFiltre) const {
  for (const TInfoChamp* c : FListe)
    if (Garde(*c, AFiltre)) AFlux.Ecrire(u"<>");
}

UString TInfosChamps::ToString() const {
  UString r;
  for (const TInfoChamp* c : FListe) r += c->ToString() + u"; ";
  return r;
}

// ---------------------------------------------------------------------------
// TComparateurChamps

UString TypeComparateur::ToString() const {
  if (!FField) return u"(nil)";
  return (FInverse ? UString(u"!") : UString()) + FField->NomChamp();
}

namespace {

// The comparers of the names ANoms ("!" first reverses one) in AInfos.
template <class TNoms>
std::vector<TypeComparateur> ComparateursDe(const TNoms& ANoms, const TInfosChamps& AInfos) {
  std::vector<TypeComparateur> LListe;
  LListe.reserve(ANoms.size());
  for (UStringView LNom : ANoms) {
    TypeComparateur c;
    // The emptiness test must come first, as an empty view has no character 0. "!Nom" gives a
    // reversed comparer on Nom, and the name in an error message is then without the "!".
    if (!LNom.empty() && LNom[0] == u'!') {
      c.FInverse = true;
      LNom.remove_prefix(1);
    }
    c.FField = AInfos.GetInfoChamp(LNom);
    if (!c.FField) throw EExceptionErreurCreationIndex(Format(RS_ErreurCreationIndexChamp, {LNom}));
    c.FComparateur = c.FField->Comparateur();
    // A field without an order cannot be part of a key, so it is refused here, before any record
    // is compared.
    if (!c.FComparateur)
      throw EExceptionErreurCreationIndex(Format(RS_ErreurCreationIndexComparateur, {LNom}));
    c.FOffset = c.FField->Offset();
    LListe.push_back(c);
  }
  return LListe;
}

}  // namespace

// The old list is cleared before the new one is built. If a name is refused, the exception leaves
// an empty comparer with FNbChamps at 0, and the two never disagree.
void TComparateurChamps::CreerDepuisChamps(const std::vector<UString>& ANoms,
                                           const TInfosChamps& AInfos) {
  FComparateurs.clear();
  FNbChamps = 0;
  FComparateurs = ComparateursDe(ANoms, AInfos);
  FNbChamps = static_cast<int32_t>(FComparateurs.size());
}

void TComparateurChamps::CreerDepuisChamps(std::span<const UStringView> ANoms,
                                           const TInfosChamps& AInfos) {
  FComparateurs.clear();
  FNbChamps = 0;
  FComparateurs = ComparateursDe(ANoms, AInfos);
  FNbChamps = static_cast<int32_t>(FComparateurs.size());
}

// Unlike creation by name, this accepts null fields and fields without a comparer. They keep their
// positions in the list, and the comparison methods below deal with them. FInverse is not set
// here.
void TComparateurChamps::CreerDepuisInfosChamps(const std::vector<const TInfoChamp*>& AChamps) {
  FComparateurs.clear();
  for (const TInfoChamp* f : AChamps) {
    TypeComparateur c;
    c.FField = f;
    if (f) {
      c.FOffset = f->Offset();
      c.FComparateur = f->Comparateur();
    }
    FComparateurs.push_back(c);
  }
  FNbChamps = static_cast<int32_t>(FComparateurs.size());
}

// Returns the fields that differ, in list order. A field with a comparer follows its rules, so a
// text changed only in case can count as unchanged; a field without one is checked by
// ValeursEgales. Null fields are passed over.
std::vector<const TInfoChamp*> TComparateurChamps::CompareContenus(const void* A,
                                                                   const void* B) const {
  std::vector<const TInfoChamp*> r;
  for (const auto& c : FComparateurs) {
    if (c.FComparateur) {
      if (c.AppliquerComparateur(A, B) != 0) r.push_back(c.FField);
    } else if (c.FField &&
               !ValeursEgales(c.FField->TypeInfo(), c.FField->Adresse(A), c.FField->Adresse(B))) {
      r.push_back(c.FField);
    }
  }
  return r;
}

// Looks only at fields that have a comparer. The others are ignored, not reported, so an empty
// result does not prove that they are equal.
std::vector<const TInfoChamp*> TComparateurChamps::CompareContenusGaranti(const void* A,
                                                                          const void* B) const {
  std::vector<const TInfoChamp*> r;
  for (const auto& c : FComparateurs)
    if (c.FComparateur && c.AppliquerComparateur(A, B) != 0) r.push_back(c.FField);
  return r;
}

std::vector<const TInfoChamp*> TComparateurChamps::GetChamps() const {
  std::vector<const TInfoChamp*> r;
  r.reserve(FComparateurs.size());
  for (const auto& c : FComparateurs) r.push_back(c.FField);
  return r;
}

UString TComparateurChamps::ToString() const {
  UString r = u"[";
  for (size_t k = 0; k < FComparateurs.size(); ++k) {
    if (k) r += u", ";
    r += FComparateurs[k].ToString();
  }
  return r + u"]";
}

}  // namespace tessaron

// Run-time type descriptions: what serialisation by type, field access by name
// and the record tables need to know of a value's type. They are built once
// per type from Boost.Describe annotations (TS_DECRIRE_RECORD,
// TS_DECRIRE_ENUM) and from the scalar types below; nothing else hand-writes
// field lists.
//
// Two sizes are carried: TailleCpp, the size of the value in this program's
// memory, used to reach it; Taille32, its size in the original 32-bit layout,
// which stored and wire forms depend on.
#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

// Kinds of types, as the original's run-time type information names them.
enum TypeGenreType : uint8_t {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray,
  tkUString
};
const char16_t* NomGenreType(TypeGenreType AGenre);

// Width and sign of ordinal kinds.
enum TypeOrdinal : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
// Real kinds.
enum TypeReel : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

struct TInfoType;
// What the code generated for a service interface gives the run time
// (ConcentrateurDInterface.h).
struct TInterfaceInvocable;

// Life of a value in this program's memory, for holders that keep a value of a
// type known only by its description.
struct TOperationsValeur {
  void (*Construire)(void* AValeur) = nullptr;  // the empty value, in place
  void (*Detruire)(void* AValeur) = nullptr;
  void (*Copier)(const void* ASource, void* ADestination) = nullptr;  // assignment
  // Interfaces and object references: the reference held, as IInterface
  // (uncounted; nil for none). Storing one (counted for interfaces) answers
  // false, and changes nothing, when the object lacks the interface or is not
  // of the class.
  IInterface* (*LireReference)(const void* AValeur) = nullptr;
  bool (*EcrireReference)(void* AValeur, IInterface* AReference) = nullptr;
};

struct TInfoChampType {
  UString Nom;
  const TInfoType* Type;
  size_t OffsetCpp;   // offset of the field in this program's record
  uint32_t Offset32;  // offset in the original 32-bit layout
};

// Access to a dynamic array (std::vector) through its description.
struct TOperationsTableauDynamique {
  size_t (*Taille)(const void* ATableau);
  void (*Redimensionner)(void* ATableau, size_t ATaille);
  void* (*Element)(void* ATableau, size_t AIndice);
};

struct TInfoType {
  TypeGenreType Genre = tkUnknown;
  UString Nom;
  size_t TailleCpp = 0;
  uint32_t Taille32 = 0;
  uint32_t Alignement32 = 1;
  // Ordinals (integers, characters, enumerations, the set's base type).
  TypeOrdinal Ordinal = otSLong;
  int64_t Min = 0;
  int64_t Max = 0;
  std::vector<UString> NomsEnumeration;  // by ordinal, for enumerations
  // Reals.
  TypeReel Reel = ftDouble;
  // Sets: the base type (Min..Max of the ordinals).
  const TInfoType* TypeBase = nullptr;
  // Records.
  std::vector<TInfoChampType> Champs;
  // Static and dynamic arrays.
  const TInfoType* TypeElement = nullptr;
  size_t NombreElements = 0;  // static arrays
  // Static arrays indexed by an enumeration (TTableauEnum): the enumeration,
  // whose value names name the elements; none for an index range from 0.
  const TInfoType* TypeIndice = nullptr;
  TOperationsTableauDynamique TableauDynamique{};
  // Class references, object references (their class) and interfaces.
  const TClasse* Classe = nullptr;
  TGUID GuidInterface{};
  // Interfaces declared as services: their generated code and methods.
  const TInterfaceInvocable* Invocable = nullptr;
  // Method-pointer types: a new multi-invoker of the type.
  IInterface* (*CreerInvocateurMultiple)() = nullptr;
  // Construction, destruction and copy of a value in this program's memory.
  TOperationsValeur Operations;

  // The ordinal stored at AValeur (enumerations and integers up to 32 bits),
  // read by the C++ width of the value.
  int64_t LireOrdinal(const void* AValeur) const;
  void EcrireOrdinal(void* AValeur, int64_t AOrdinal) const;
  // Index of the enumeration value named ANom (case-insensitive), -1 if none.
  int IndiceEnumeration(UStringView ANom) const;
};

// A set of an enumeration (or small ordinal) over Min..Max, kept in the
// original byte layout: byte k holds values (Min div 8 + k) * 8 .. + 7.
template <class E, int AMin, int AMax>
class TEnsemble {
 public:
  using TypeElement = E;
  static constexpr int Min = AMin;
  static constexpr int Max = AMax;
  static constexpr size_t NombreOctets = size_t(AMax / 8 - AMin / 8 + 1);

  constexpr TEnsemble() = default;
  constexpr TEnsemble(std::initializer_list<E> AValeurs) {
    for (E v : AValeurs) Inclure(v);
  }
  constexpr bool Contient(E AValeur) const {
    int v = static_cast<int>(AValeur);
    if (v < AMin || v > AMax) return false;
    return (FOctets[Octet(v)] >> (v % 8)) & 1;
  }
  constexpr void Inclure(E AValeur) {
    int v = static_cast<int>(AValeur);
    if (v >= AMin && v <= AMax) FOctets[Octet(v)] |= uint8_t(1u << (v % 8));
  }
  constexpr void Exclure(E AValeur) {
    int v = static_cast<int>(AValeur);
    if (v >= AMin && v <= AMax) FOctets[Octet(v)] &= uint8_t(~(1u << (v % 8)));
  }
  constexpr bool EstVide() const {
    for (auto b : FOctets)
      if (b) return false;
    return true;
  }
  constexpr TEnsemble operator+(const TEnsemble& b) const {
    TEnsemble r;
    for (size_t i = 0; i < NombreOctets; ++i) r.FOctets[i] = FOctets[i] | b.FOctets[i];
    return r;
  }
  constexpr TEnsemble operator*(const TEnsemble& b) const {
    TEnsemble r;
    for (size_t i = 0; i < NombreOctets; ++i) r.FOctets[i] = FOctets[i] & b.FOctets[i];
    return r;
  }
  constexpr TEnsemble operator-(const TEnsemble& b) const {
    TEnsemble r;
    for (size_t i = 0; i < NombreOctets; ++i) r.FOctets[i] = FOctets[i] & uint8_t(~b.FOctets[i]);
    return r;
  }
  friend constexpr bool operator==(const TEnsemble&, const TEnsemble&) = default;

  uint8_t* Octets() { return FOctets.data(); }
  const uint8_t* Octets() const { return FOctets.data(); }

 private:
  static constexpr size_t Octet(int v) { return size_t(v / 8 - AMin / 8); }
  std::array<uint8_t, NombreOctets> FOctets{};
};

// Number of values of a described enumeration: its highest ordinal + 1.
template <class E>
constexpr size_t NombreValeursEnum() {
  size_t n = 0;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) {
    if (static_cast<size_t>(D.value) + 1 > n) n = static_cast<size_t>(D.value) + 1;
  });
  return n;
}

// A static array indexed by a described enumeration (array[TypeE] of T): its
// elements are named after the enumeration's values ("arr[CE_Vert]") in the
// field descriptions of records. Laid out as a plain array of T.
template <class E, class T>
struct TTableauEnum {
  using TypeIndice = E;
  using value_type = T;
  static constexpr size_t Nombre = NombreValeursEnum<E>();
  std::array<T, Nombre> Elements{};

  T& operator[](E AIndice) { return Elements[static_cast<size_t>(AIndice)]; }
  const T& operator[](E AIndice) const { return Elements[static_cast<size_t>(AIndice)]; }
  static constexpr size_t size() { return Nombre; }
  T* begin() { return Elements.data(); }
  T* end() { return Elements.data() + Nombre; }
  const T* begin() const { return Elements.data(); }
  const T* end() const { return Elements.data() + Nombre; }
  friend bool operator==(const TTableauEnum&, const TTableauEnum&) = default;
};

// A short string of the original (string[N]): a length byte followed by N
// bytes of code page 1252, held in place in a record.
template <size_t N>
struct TShortString {
  static_assert(N >= 1 && N <= 255, "string[1..255]");
  static constexpr size_t Capacite = N;
  uint8_t Longueur = 0;
  std::array<uint8_t, N> Octets{};

  UString Texte() const;
  // Keeps at most N characters; characters outside code page 1252 become
  // their best fit.
  void SetTexte(UStringView ATexte);
  friend bool operator==(const TShortString&, const TShortString&) = default;
};

// Text of the short string laid out at AAdresse (length byte first).
UString TexteShortString(const void* AAdresse);
// Writes ATexte as a short string of ACapacite bytes at most at AAdresse.
void EcrireShortString(void* AAdresse, size_t ACapacite, UStringView ATexte);

template <size_t N>
UString TShortString<N>::Texte() const {
  return TexteShortString(this);
}
template <size_t N>
void TShortString<N>::SetTexte(UStringView ATexte) {
  EcrireShortString(this, N, ATexte);
}

template <class T>
struct EstIPtr : std::false_type {};
template <class I>
struct EstIPtr<IPtr<I>> : std::true_type {};

template <class T>
struct EstEnsemble : std::false_type {};
template <class E, int A, int B>
struct EstEnsemble<TEnsemble<E, A, B>> : std::true_type {};

// Declares a described record: Boost.Describe members plus its original name.
// Use at namespace scope, after the struct:
//   TS_DECRIRE_RECORD(TypeCouple, (A, B))
#define TS_DECRIRE_RECORD(TNom, Membres)        \
  BOOST_DESCRIBE_STRUCT(TNom, (), Membres)      \
  inline const char16_t* NomTypeDecrit(TNom*) { \
    return u## #TNom;                           \
  }

// Declares a described enumeration with its original name.
#define TS_DECRIRE_ENUM(ENom, ...)              \
  BOOST_DESCRIBE_ENUM(ENom, __VA_ARGS__)        \
  inline const char16_t* NomTypeDecrit(ENom*) { \
    return u## #ENom;                           \
  }

BOOST_DESCRIBE_STRUCT(TGUID, (), (D1, D2, D3, D4))
inline const char16_t* NomTypeDecrit(TGUID*) {
  return u"TGUID";
}

namespace detail {
template <class T>
const TInfoType* ConstruireInfoType();
}

// The description of T, built once.
template <class T>
const TInfoType* InfoType() {
  static const TInfoType* LInfo = detail::ConstruireInfoType<T>();
  return LInfo;
}

namespace detail {

template <class T>
concept PointeurObjet = std::is_pointer_v<T> && requires {
  std::remove_pointer_t<T>::ClasseStatique();
} && std::is_base_of_v<IInterface, std::remove_pointer_t<T>>;

template <class T>
TOperationsValeur OperationsValeurDe() {
  TOperationsValeur o;
  if constexpr (std::is_default_constructible_v<T>) o.Construire = [](void* p) { new (p) T(); };
  o.Detruire = [](void* p) { static_cast<T*>(p)->~T(); };
  if constexpr (std::is_copy_assignable_v<T>)
    o.Copier = [](const void* s, void* d) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
  if constexpr (EstIPtr<T>::value) {
    using I = typename T::TypeInterface;
    o.LireReference = [](const void* p) -> IInterface* {
      return Identite(static_cast<const T*>(p)->get());
    };
    o.EcrireReference = [](void* p, IInterface* r) {
      if (!r) {
        *static_cast<T*>(p) = nullptr;
        return true;
      }
      auto q = Supports<I>(r);
      if (!q) return false;
      *static_cast<T*>(p) = std::move(q);
      return true;
    };
  } else if constexpr (PointeurObjet<T>) {
    o.LireReference = [](const void* p) -> IInterface* {
      return Identite(*static_cast<const T*>(p));
    };
    o.EcrireReference = [](void* p, IInterface* r) {
      T q = r ? dynamic_cast<T>(r) : nullptr;
      if (r && !q) return false;
      *static_cast<T*>(p) = q;
      return true;
    };
  }
  return o;
}

void CalculerDispositionRecord32(TInfoType& AInfo);

// What a record's or an enumeration's description takes from its
// annotations, as a table that out-of-line code reads: a described member or
// value adds a row of the table, not code, to the units that describe it.
struct TChampDecrit {
  const char* Nom;
  const TInfoType* (*Type)();  // the field type's description, asked in the fields' order
  size_t OffsetCpp;
};
struct TValeurDecrite {
  int64_t Valeur;  // >= 0
  const char* Nom;
};
void AjouterChampsDecrits(TInfoType& AInfo, const TChampDecrit* AChamps, size_t ANombre);
// Names the values and sets the range, sizes and width of an enumeration.
void DecrireEnumeration(TInfoType& AInfo, const TValeurDecrite* AValeurs, size_t ANombre);

template <class T, template <class...> class L, class... D>
void RemplirChamps(TInfoType& AInfo, L<D...>) {
  if constexpr (sizeof...(D) > 0) {
    // One value of T, for the fields' offsets.
    const std::unique_ptr<const T> LModele(new const T{});
    const auto* LDebut = reinterpret_cast<const unsigned char*>(LModele.get());
    const TChampDecrit LChamps[] = {
        {D::name, &InfoType<std::remove_cvref_t<decltype(LModele.get()->*D::pointer)>>,
         static_cast<size_t>(reinterpret_cast<const unsigned char*>(&(LModele.get()->*D::pointer)) -
                             LDebut)}...};
    AjouterChampsDecrits(AInfo, LChamps, sizeof...(D));
  }
}

template <template <class...> class L, class... D>
void RemplirValeurs(TInfoType& AInfo, L<D...>) {
  if constexpr (sizeof...(D) > 0) {
    static constexpr TValeurDecrite LValeurs[] = {{static_cast<int64_t>(D::value), D::name}...};
    DecrireEnumeration(AInfo, LValeurs, sizeof...(D));
  } else {
    DecrireEnumeration(AInfo, nullptr, 0);
  }
}
// A new description of a scalar type the original knows by name.
TInfoType* InfoTypeScalaire(TypeGenreType AGenre, const char16_t* ANom, size_t ATaille,
                            uint32_t ATaille32, TypeOrdinal AOrdinal, int64_t AMin, int64_t AMax,
                            TypeReel AReel);

template <class T>
const char16_t* NomDecrit() {
  return NomTypeDecrit(static_cast<T*>(nullptr));
}

// Fills i, a new description holding only the C++ size of T, when T is not
// a scalar type (enumerations, short strings, references, sets, arrays,
// records).
template <class T>
void RemplirDescription(TInfoType* i);

// A new description of T, which lives for the process.
template <class T>
TInfoType* ConstruireDescription() {
  if constexpr (std::is_same_v<T, bool>) {
    return InfoTypeScalaire(tkEnumeration, u"Boolean", 1, 1, otUByte, 0, 1, ftDouble);
  } else if constexpr (std::is_same_v<T, int8_t>) {
    return InfoTypeScalaire(tkInteger, u"ShortInt", 1, 1, otSByte, -128, 127, ftDouble);
  } else if constexpr (std::is_same_v<T, uint8_t>) {
    return InfoTypeScalaire(tkInteger, u"Byte", 1, 1, otUByte, 0, 255, ftDouble);
  } else if constexpr (std::is_same_v<T, int16_t>) {
    return InfoTypeScalaire(tkInteger, u"SmallInt", 2, 2, otSWord, -32768, 32767, ftDouble);
  } else if constexpr (std::is_same_v<T, uint16_t>) {
    return InfoTypeScalaire(tkInteger, u"Word", 2, 2, otUWord, 0, 65535, ftDouble);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return InfoTypeScalaire(tkInteger, u"Integer", 4, 4, otSLong, INT32_MIN, INT32_MAX, ftDouble);
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    return InfoTypeScalaire(tkInteger, u"Cardinal", 4, 4, otULong, 0, UINT32_MAX, ftDouble);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return InfoTypeScalaire(tkInt64, u"Int64", 8, 8, otSLong, INT64_MIN, INT64_MAX, ftDouble);
  } else if constexpr (std::is_same_v<T, char16_t>) {
    return InfoTypeScalaire(tkWChar, u"Char", 2, 2, otUWord, 0, 65535, ftDouble);
  } else if constexpr (std::is_same_v<T, float>) {
    return InfoTypeScalaire(tkFloat, u"Single", 4, 4, otSLong, 0, 0, ftSingle);
  } else if constexpr (std::is_same_v<T, double>) {
    return InfoTypeScalaire(tkFloat, u"Double", 8, 8, otSLong, 0, 0, ftDouble);
  } else if constexpr (std::is_same_v<T, TDateTime>) {
    return InfoTypeScalaire(tkFloat, u"TDateTime", sizeof(TDateTime), 8, otSLong, 0, 0, ftDouble);
  } else if constexpr (std::is_same_v<T, Extended>) {
    return InfoTypeScalaire(tkFloat, u"Extended", sizeof(Extended), 10, otSLong, 0, 0, ftExtended);
  } else if constexpr (std::is_same_v<T, UString>) {
    return InfoTypeScalaire(tkUString, u"string", sizeof(UString), 4, otSLong, 0, 0, ftDouble);
  } else {
    auto* i = new TInfoType;
    i->TailleCpp = sizeof(T);
    RemplirDescription<T>(i);
    return i;
  }
}

template <class T>
const TInfoType* ConstruireInfoType() {
  TInfoType* i = ConstruireDescription<T>();
  i->Operations = OperationsValeurDe<T>();
  return i;
}

template <class T>
void RemplirDescription(TInfoType* i) {
  if constexpr (std::is_enum_v<T>) {
    i->Genre = tkEnumeration;
    i->Nom = NomDecrit<T>();
    RemplirValeurs(*i, boost::describe::describe_enumerators<T>{});
  } else if constexpr (requires {
                         T::Capacite;
                         T().Longueur;
                         T().Texte();
                       }) {
    static_assert(sizeof(T) == T::Capacite + 1, "TShortString laid out as the original");
    i->Genre = tkString;
    i->Nom = u"ShortString";
    i->Max = static_cast<int64_t>(T::Capacite);
    i->Taille32 = static_cast<uint32_t>(T::Capacite + 1);
    i->Alignement32 = 1;
  } else if constexpr (std::is_same_v<T, const TClasse*>) {
    i->Genre = tkClass;
    i->Nom = u"TClass";
    i->Taille32 = 4;
    i->Alignement32 = 4;
  } else if constexpr (EstIPtr<T>::value) {
    using I = typename T::TypeInterface;
    i->Genre = tkInterface;
    i->Nom = I::NomInterface;
    i->GuidInterface = I::IID;
    i->Taille32 = 4;
    i->Alignement32 = 4;
    // Service interfaces declare their generated code beside the interface.
    if constexpr (requires(I * p) { InterfaceInvocableDe(p); })
      i->Invocable = &InterfaceInvocableDe(static_cast<I*>(nullptr));
  } else if constexpr (PointeurObjet<T>) {
    i->Genre = tkClass;
    i->Classe = &std::remove_pointer_t<T>::ClasseStatique();
    i->Nom = i->Classe->Nom;
    i->Taille32 = 4;
    i->Alignement32 = 4;
  } else if constexpr (requires { T::EstPtrMethode; }) {
    i->Genre = tkMethod;
    i->Nom = u"procedure of object";
    i->Taille32 = 8;
    i->Alignement32 = 4;
    i->CreerInvocateurMultiple = &T::CreerInvocateurMultiple;
  } else if constexpr (EstEnsemble<T>::value) {
    i->Genre = tkSet;
    using E = typename T::TypeElement;
    if constexpr (std::is_enum_v<E>) {
      i->TypeBase = InfoType<E>();
      i->Nom = u"set of " + i->TypeBase->Nom;
    } else {
      i->Nom = u"set";
    }
    i->Min = T::Min;
    i->Max = T::Max;
    i->Taille32 = static_cast<uint32_t>(T::NombreOctets == 3 ? 4 : T::NombreOctets);
    i->Alignement32 = 1;
  } else if constexpr (requires {
                         typename T::value_type;
                         T().resize(0);
                         T().data();
                       }) {
    using E = typename T::value_type;
    i->Genre = tkDynArray;
    i->Nom = u"array of " + InfoType<E>()->Nom;
    i->TypeElement = InfoType<E>();
    i->Taille32 = 4;
    i->Alignement32 = 4;
    i->TableauDynamique.Taille = [](const void* t) { return static_cast<const T*>(t)->size(); };
    i->TableauDynamique.Redimensionner = [](void* t, size_t n) {
      auto* v = static_cast<T*>(t);
      if (n < v->size())
        v->resize(n);
      else
        v->resize(n);
    };
    i->TableauDynamique.Element = [](void* t, size_t k) -> void* {
      return &(*static_cast<T*>(t))[k];
    };
  } else if constexpr (requires {
                         typename T::TypeIndice;
                         T::Nombre;
                       }) {
    using E = typename T::value_type;
    static_assert(sizeof(T) == sizeof(E) * T::Nombre, "TTableauEnum laid out as a plain array");
    i->Genre = tkArray;
    i->Nom = u"array";
    i->TypeElement = InfoType<E>();
    i->TypeIndice = InfoType<typename T::TypeIndice>();
    i->NombreElements = T::Nombre;
    i->Taille32 = static_cast<uint32_t>(i->NombreElements * i->TypeElement->Taille32);
    i->Alignement32 = i->TypeElement->Alignement32;
  } else if constexpr (requires {
                         std::tuple_size<T>::value;
                         typename T::value_type;
                       }) {
    using E = typename T::value_type;
    i->Genre = tkArray;
    i->Nom = u"array";
    i->TypeElement = InfoType<E>();
    i->NombreElements = std::tuple_size<T>::value;
    i->Taille32 = static_cast<uint32_t>(i->NombreElements * i->TypeElement->Taille32);
    i->Alignement32 = i->TypeElement->Alignement32;
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    i->Genre = tkRecord;
    i->Nom = NomDecrit<T>();
    RemplirChamps<T>(*i, boost::describe::describe_members<T, boost::describe::mod_public>{});
    CalculerDispositionRecord32(*i);
  } else {
    static_assert(sizeof(T) == 0, "type sans description");
  }
}

}  // namespace detail

}  // namespace tessaron

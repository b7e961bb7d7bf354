// Field access by type description: the fields of a record type, found by
// name ("a.b", "arr[v]", "arr[*]"), compared, serialised and printed.
//
// TInfosChamps lists every field of a record type (nested records and static
// arrays unfolded) with its offset and the routines chosen once per type:
// comparison (TBaseComparer), serialisation (TBaseSerialiseur) and text
// (TStringReprDecl). TComparateurChamps compares two records by a list of
// field names ("!" reverses one), the comparison of every index declared by
// names. TDebugStream is the string stream of the diagnostic dumps.
//
// Types choose their routines by declaration (TS_DEFAULT_COMPARER,
// TS_DEFAULT_SERIALIZER, TS_DEFAULT_STRINGREPR), and TS_CHAMP_MASQUE makes the
// dumps print a type (and every field inside it) masked, as password and
// login containers must be; TS_CHAMPS_MASQUES does so for named fields of one
// record type.
//
// Descriptions are built once per record type for the process and never
// change; they may be read from any thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

struct IFormatterTypesSimples;

TS_DECLARER_EXCEPTION(EExceptionErreurCreationIndex, Exception);

enum TypeModeSerialisation : uint8_t { mSerialise, mDeserialise };
enum TypeModeFiltreChamps : uint8_t { mfRaw, mfStd };

// Compares the values at A and B: -1, 0 or 1.
using TComparateurValeur = int (*)(const void* A, const void* B);
// Writes (mSerialise) or reads (mDeserialise) the value at AAdresse.
using TSerialiseurValeur = void (*)(TypeModeSerialisation AMode, void* AAdresse,
                                    IFormatterTypesSimples* AFormatter);

// Text conversion of a type, declared with TS_DEFAULT_STRINGREPR.
class TStringReprDecl {
 public:
  virtual ~TStringReprDecl() = default;
  virtual void ToStringRepr(const void* AAdresse, UString& ATexte) const = 0;
  // Reads the value back from its text; false when the type cannot.
  virtual bool FromStrinRepr(void* AAdresse, const UString& ATexte) const;
};

// The comparison routines.
class TBaseComparer : public TClasseNonInstanciable {
 public:
  static int ComparerAnsiChar(const void* A, const void* B);
  static int ComparerBoolean(const void* A, const void* B);
  static int ComparerByte(const void* A, const void* B);
  static int ComparerChar(const void* A, const void* B);
  static int ComparerWord(const void* A, const void* B);
  static int ComparerCardinal(const void* A, const void* B);
  static int ComparerInteger(const void* A, const void* B);
  static int ComparerLongInt(const void* A, const void* B);
  static int ComparerShortInt(const void* A, const void* B);
  static int ComparerSmallInt(const void* A, const void* B);
  static int ComparerInt64(const void* A, const void* B);
  static int ComparerTObject(const void* A, const void* B);
  static int ComparerDouble(const void* A, const void* B);
  static int ComparerDate(const void* A, const void* B);
  // Identical bytes compare equal, otherwise numerically.
  static int ComparerReal(const void* A, const void* B);
  static int ComparerSingle(const void* A, const void* B);
  static int ComparerExtended(const void* A, const void* B);
  // Two dates by year * 12 + month.
  static int ComparerMois(const void* A, const void* B);
  // French collation, case significant.
  static int ComparerString(const void* A, const void* B);
  // French collation without regard to case.
  static int ComparerTexte(const void* A, const void* B);
  static int ComparerShortString(const void* A, const void* B);
  static int ComparerShortTexte(const void* A, const void* B);
  static int ComparerTGUID(const void* A, const void* B);
  // Byte arrays (std::vector<uint8_t>): shorter is lower, then byte by byte.
  static int ComparerBlob(const void* A, const void* B);
};

// The serialisation routines.
class TBaseSerialiseur : public TClasseNonInstanciable {
 public:
  using F = IFormatterTypesSimples;
  static void SerialiserBool(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserChar(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserShortInt(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserSmallInt(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserLongInt(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserInt64(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserInteger(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserByte(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserWord(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserLongWord(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserCardinal(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserSingle(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserDouble(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserExtended(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserReal(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserTDateTime(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserString(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  // Through a Unicode string; read, it keeps the string's capacity at most.
  static void SerialiserShortString(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserTClass(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
  static void SerialiserGUID(TypeModeSerialisation AMode, void* AAdresse, F* AFormatter);
};

// Declaration attributes of a type (called at start, before descriptions of
// records holding the type are built).
void DeclarerDefaultComparer(const TInfoType* AType, TComparateurValeur AComparateur);
void DeclarerDefaultSerializer(const TInfoType* AType, TSerialiseurValeur ASerialiseur);
void DeclarerDefaultStringRepr(const TInfoType* AType, const TStringReprDecl* ARepr);
// The dumps and texts of records print values of this type masked.
void DeclarerTypeMasque(const TInfoType* AType);
// The dumps and texts of records of type ARecord print these fields of it
// (and everything inside them) masked: personal data held in plain types.
void DeclarerChampsMasques(const TInfoType* ARecord, std::initializer_list<UStringView> AChamps);

// The text that stands for a masked value.
inline constexpr char16_t TexteValeurMasquee[] = u"********";

namespace detail {
struct TDeclarationType {
  template <class F>
  explicit TDeclarationType(F AFonction) {
    AFonction();
  }
};
}  // namespace detail

#define TS_CONCAT_DECL2(a, b) a##b
#define TS_CONCAT_DECL(a, b) TS_CONCAT_DECL2(a, b)
// At namespace scope, in a source file: declaration attributes of TType.
#define TS_DEFAULT_COMPARER(TType, ARoutine)                                                 \
  static const ::tessaron::detail::TDeclarationType TS_CONCAT_DECL(LDeclComparer, __LINE__)( \
      [] { ::tessaron::DeclarerDefaultComparer(::tessaron::InfoType<TType>(), ARoutine); })
#define TS_DEFAULT_SERIALIZER(TType, ARoutine)                                                 \
  static const ::tessaron::detail::TDeclarationType TS_CONCAT_DECL(LDeclSerializer, __LINE__)( \
      [] { ::tessaron::DeclarerDefaultSerializer(::tessaron::InfoType<TType>(), ARoutine); })
#define TS_DEFAULT_STRINGREPR(TType, ADecl)                                              \
  static const ::tessaron::detail::TDeclarationType TS_CONCAT_DECL(LDeclRepr, __LINE__)( \
      [] { ::tessaron::DeclarerDefaultStringRepr(::tessaron::InfoType<TType>(), ADecl); })
#define TS_CHAMP_MASQUE(TType)                                                             \
  static const ::tessaron::detail::TDeclarationType TS_CONCAT_DECL(LDeclMasque, __LINE__)( \
      [] { ::tessaron::DeclarerTypeMasque(::tessaron::InfoType<TType>()); })
// TS_CHAMPS_MASQUES(TypeX, u"Champ1", u"Champ2"): fields of TypeX masked.
#define TS_CHAMPS_MASQUES(TType, ...)                                                  \
  static const ::tessaron::detail::TDeclarationType TS_CONCAT_DECL(LDeclChampsMasques, \
                                                                   __COUNTER__)(       \
      [] { ::tessaron::DeclarerChampsMasques(::tessaron::InfoType<TType>(), {__VA_ARGS__}); })

// The string stream of diagnostic dumps: each string is a 32-bit byte count
// followed by its UTF-8 bytes.
class TDebugStream : public TMemoryStream {
 public:
  void Ecrire(UStringView ATexte);
  // The strings of ASize bytes from the start; a negative count, or a count
  // beyond the bytes left, ends the reading.
  static std::vector<UString> Decoder(const uint8_t* AOctets, size_t ASize);
};

// Description of one field of a record type.
class TInfoChamp {
 public:
  TInfoChamp(const TInfoChamp* AParent, const TInfoType* AType, size_t AOffset, uint32_t AOffset32,
             UString ANom);

  const UString& NomChamp() const { return FNomChamp; }
  const TInfoChamp* Parent() const { return FParent; }
  // Offset from the start of the record in this program's memory.
  size_t Offset() const { return FOffset; }
  // Offset and size in the original 32-bit layout (-1 for an undescribed type).
  uint32_t Offset32() const { return FOffset32; }
  int32_t Size() const { return FSize; }
  const TInfoType* TypeInfo() const { return FTypeInfo; }
  TypeGenreType TypeKind() const { return FTypeKind; }
  TComparateurValeur Comparateur() const { return FComparateur; }
  TSerialiseurValeur Serialiseur() const { return FSerialiseur; }
  const TStringReprDecl* StringRepr() const { return FStringRepr; }
  // For a static array: the texts of its index values.
  const std::vector<UString>& ValeursEnum() const { return FValeursEnum; }
  // The value of the type is masked, or that of an enclosing field.
  bool EstMasque() const;

  const void* Adresse(const void* AEnregistrement) const {
    return static_cast<const char*>(AEnregistrement) + FOffset;
  }
  void* Adresse(void* AEnregistrement) const {
    return static_cast<char*>(AEnregistrement) + FOffset;
  }

  // Text of the field's value in the record; never raises.
  void StrContenuChamp(const void* AEnregistrement, UString& ATexte) const;
  // An enclosing field has a text conversion.
  bool Parent_Has_Repr() const;
  // "name @offset : kind".
  UString ToString() const;

 private:
  friend class TInfosChamps;
  UString FNomChamp;
  const TInfoChamp* FParent;
  size_t FOffset;
  uint32_t FOffset32;
  int32_t FSize;
  const TInfoType* FTypeInfo;
  TypeGenreType FTypeKind;
  TComparateurValeur FComparateur = nullptr;
  TSerialiseurValeur FSerialiseur = nullptr;
  const TStringReprDecl* FStringRepr = nullptr;
  bool FMasque = false;
  std::vector<UString> FValeursEnum;
};

// Description of every field of a record type.
class TInfosChamps {
 public:
  explicit TInfosChamps(const TInfoType* ATypeEnregistrement);
  TInfosChamps(const TInfosChamps&) = delete;
  TInfosChamps& operator=(const TInfosChamps&) = delete;

  // The description shared by the whole process for a record type.
  static const TInfosChamps& De(const TInfoType* ATypeEnregistrement);

  const TInfoType* TypeEnregistrement() const { return FType; }
  // The field of that name (without regard to case), or none.
  const TInfoChamp* GetInfoChamp(UStringView ANom) const;
  // "arr[*]..." gives one entry per index value of arr (none for an element
  // without description); another name gives a list of one, possibly none.
  std::vector<const TInfoChamp*> GetChamps(UStringView ANom) const;
  const std::vector<const TInfoChamp*>& GetListeChamps() const { return FListe; }
  // One text per field: "name:value", or the value alone.
  std::vector<UString> StrContenu(const void* AEnregistrement, bool AAvecNoms) const;
  // The fields whose values differ.
  std::vector<const TInfoChamp*> CompareContenus(const void* A, const void* B) const;
  void AjouterNomsChamps(TDebugStream& AFlux, TypeModeFiltreChamps AFiltre) const;
  void AjouterStrContenu(const void* AEnregistrement, TDebugStream& AFlux,
                         TypeModeFiltreChamps AFiltre) const;
  void AjouterContenuInexistant(TDebugStream& AFlux, TypeModeFiltreChamps AFiltre) const;
  UString ToString() const;

 private:
  void Ajouter(const TInfoChamp* AParent, const TInfoType* AType, size_t AOffset,
               uint32_t AOffset32, const UString& ANom, bool AMasque);
  static bool Garde(const TInfoChamp& AChamp, TypeModeFiltreChamps AFiltre);

  const TInfoType* FType;
  std::vector<std::unique_ptr<TInfoChamp>> FChamps;
  std::vector<const TInfoChamp*> FListe;
  std::vector<std::pair<UString, const TInfoChamp*>> FChampsParNom;  // sorted lower-case names
};

// One key field of a record comparer.
struct TypeComparateur {
  const TInfoChamp* FField = nullptr;
  size_t FOffset = 0;
  TComparateurValeur FComparateur = nullptr;
  bool FInverse = false;

  int AppliquerComparateur(const void* A, const void* B) const {
    int r =
        FComparateur(static_cast<const char*>(A) + FOffset, static_cast<const char*>(B) + FOffset);
    return FInverse ? -r : r;
  }
  // The field name, "!" first when reversed; "(nil)" without field.
  UString ToString() const;
};

// Comparison of records by a list of fields.
class TComparateurChamps {
 public:
  TComparateurChamps() = default;

  // One entry per name, in order; "!" before a name reverses the field.
  // Raises EExceptionErreurCreationIndex (leaving no field) for a name
  // without description or a field without comparison routine.
  void CreerDepuisChamps(const std::vector<UString>& ANoms, const TInfosChamps& AInfos);
  // The same from names that the caller keeps alive for the call.
  void CreerDepuisChamps(std::span<const UStringView> ANoms, const TInfosChamps& AInfos);
  // One entry per description, never reversed; none gives an entry without
  // routine, which compares equal.
  void CreerDepuisInfosChamps(const std::vector<const TInfoChamp*>& AChamps);

  // The first nonzero comparison of the first ANiveau fields (all when 0 or
  // less).
  int ComparerArticles(const void* A, const void* B, int ANiveau) const {
    int n = (ANiveau <= 0 || ANiveau > FNbChamps) ? FNbChamps : ANiveau;
    for (int k = 0; k < n; ++k) {
      const TypeComparateur& c = FComparateurs[static_cast<size_t>(k)];
      if (!c.FComparateur) continue;
      int r = c.AppliquerComparateur(A, B);
      if (r != 0) return r;
    }
    return 0;
  }
  // Comparison function form (context = the comparer).
  static int Comparer(const void* AContexte, const void* A, const void* B, int ANiveau) {
    return static_cast<const TComparateurChamps*>(AContexte)->ComparerArticles(A, B, ANiveau);
  }
  // The fields that compare unequal; the Garanti form skips fields without
  // routine, the other compares them by value.
  std::vector<const TInfoChamp*> CompareContenus(const void* A, const void* B) const;
  std::vector<const TInfoChamp*> CompareContenusGaranti(const void* A, const void* B) const;
  std::vector<const TInfoChamp*> GetChamps() const;
  const std::vector<TypeComparateur>& Comparateurs() const { return FComparateurs; }
  int32_t NbChamps() const { return FNbChamps; }
  // "[a, !b]".
  UString ToString() const;

 private:
  std::vector<TypeComparateur> FComparateurs;
  int32_t FNbChamps = 0;
};

// Values of a described type: equality (field by field, strings and arrays
// by content) and a text.
bool ValeursEgales(const TInfoType* AType, const void* A, const void* B);
UString TexteValeur(const TInfoType* AType, const void* AValeur);

}  // namespace tessaron

// Binary formatters and the serialisable stream.
#include "foundation/serialisation/BinaryFormatter.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

#include "foundation/noyau/CopieOctets.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/Ressources.h"

namespace tessaron {

namespace {

// Little-endian bytes of an integer or a real.
template <class T>
void VersOctets(T AValeur, uint8_t* AOctets) {
  std::memcpy(AOctets, &AValeur, sizeof(T));
  if constexpr (std::endian::native == std::endian::big) std::reverse(AOctets, AOctets + sizeof(T));
}

template <class T>
T DepuisOctets(const uint8_t* AOctets) {
  T v;
  if constexpr (std::endian::native == std::endian::big) {
    uint8_t b[sizeof(T)];
    std::reverse_copy(AOctets, AOctets + sizeof(T), b);
    std::memcpy(&v, b, sizeof(T));
  } else {
    std::memcpy(&v, AOctets, sizeof(T));
  }
  return v;
}

// The x87 80-bit extended format, packed and unpacked by arithmetic so that it
// does not depend on how this platform holds a long double: the 64-bit
// mantissa with its explicit integer bit, then the sign and the 15-bit biased
// exponent.
constexpr int KBiaisExtended = 16383;

void PackerExtended(Extended AValeur, uint8_t* AOctets) {
  uint64_t LMantisse = 0;
  uint16_t LExposant = 0;
  bool LNegatif = std::signbit(AValeur);
  Extended x = std::fabs(AValeur);
  if (std::isnan(AValeur)) {
    LExposant = 0x7FFF;
    LMantisse = 0xC000000000000000ull;
  } else if (std::isinf(AValeur)) {
    LExposant = 0x7FFF;
    LMantisse = 0x8000000000000000ull;
  } else if (x != 0) {
    int e = 0;
    Extended m = std::frexp(x, &e);  // x = m * 2^e, m in [0.5, 1)
    int LBiaise = e - 1 + KBiaisExtended;
    if (LBiaise >= 0x7FFF) {  // beyond the format: infinity
      LExposant = 0x7FFF;
      LMantisse = 0x8000000000000000ull;
    } else if (LBiaise <= 0) {  // denormal: exponent field 0, scale 2^-16445
      LMantisse = static_cast<uint64_t>(std::ldexp(x, KBiaisExtended - 1 + 63));
    } else {
      LExposant = static_cast<uint16_t>(LBiaise);
      LMantisse = static_cast<uint64_t>(std::ldexp(m, 64));
    }
  }
  if (LNegatif) LExposant |= 0x8000;
  VersOctets(LMantisse, AOctets);
  VersOctets(LExposant, AOctets + 8);
}

Extended DepaquerExtended(const uint8_t* AOctets) {
  auto LMantisse = DepuisOctets<uint64_t>(AOctets);
  auto LMot = DepuisOctets<uint16_t>(AOctets + 8);
  bool LNegatif = (LMot & 0x8000) != 0;
  int LExposant = LMot & 0x7FFF;
  Extended v;
  if (LExposant == 0x7FFF) {
    v = (LMantisse << 1) == 0 ? std::numeric_limits<Extended>::infinity()
                              : std::numeric_limits<Extended>::quiet_NaN();
  } else if (LExposant == 0) {
    v = std::ldexp(static_cast<Extended>(LMantisse), 1 - KBiaisExtended - 63);
  } else {
    v = std::ldexp(static_cast<Extended>(LMantisse), LExposant - KBiaisExtended - 63);
  }
  return LNegatif ? -v : v;
}

void Encoder(const UString& ATexte, TypeEncodage AEncodage, std::string& ASortie) {
  switch (AEncodage) {
    case ENC_UTF8: {
      bool LAscii = std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c < 0x80; });
      if (LAscii)
        ASortie.assign(ATexte.begin(), ATexte.end());
      else
        ASortie = VersUtf8(ATexte);
      break;
    }
    case ENC_UTF16LE:
      ASortie.resize(ATexte.size() * 2);
      for (size_t i = 0; i < ATexte.size(); ++i)
        VersOctets<uint16_t>(ATexte[i], reinterpret_cast<uint8_t*>(ASortie.data()) + 2 * i);
      break;
    case ENC_ANSI:
      ASortie.resize(ATexte.size());
      for (size_t i = 0; i < ATexte.size(); ++i)
        ASortie[i] = static_cast<char>(CaractereVersCp1252(ATexte[i]));
      break;
  }
}

// Eight bytes, and eight UTF-16 characters, as the compiler's vector types
// (each group below is then one load, one widening and one store).
using TypeHuitOctets = uint8_t __attribute__((vector_size(8)));
using TypeHuitCaracteres = uint16_t __attribute__((vector_size(16)));

// Widens bytes to UTF-16 characters, eight at a time (the last group
// overlapping the one before it); false when a byte is not ASCII, the
// target then holding the bytes widened as they were.
inline bool ElargirAsciiBinaire(const uint8_t* AOctets, size_t ACompte, char16_t* ASortie) {
  TypeHuitOctets LBits = {};  // every byte ORed into its lane
  auto Groupe = [&](size_t i) {
    TypeHuitOctets LOctets;
    std::memcpy(&LOctets, AOctets + i, sizeof LOctets);
    LBits |= LOctets;
    auto LLarges = __builtin_convertvector(LOctets, TypeHuitCaracteres);
    std::memcpy(ASortie + i, &LLarges, sizeof LLarges);
  };
  if (ACompte < 8) {
    for (size_t i = 0; i < ACompte; ++i) {
      LBits[0] |= AOctets[i];
      ASortie[i] = AOctets[i];
    }
  } else {
    size_t i = 0;
    for (; i + 8 <= ACompte; i += 8) Groupe(i);
    if (i < ACompte) Groupe(ACompte - 8);
  }
  uint64_t LMot;
  std::memcpy(&LMot, &LBits, sizeof LMot);
  return (LMot & 0x8080808080808080ull) == 0;
}

void Decoder(const uint8_t* AOctets, size_t ACompte, TypeEncodage AEncodage, UString& ATexte) {
  switch (AEncodage) {
    case ENC_UTF8: {
      // Widened in place (the text keeps its storage); when a byte was not
      // ASCII, decoded from the first such byte on, the ASCII head kept.
      ATexte.resize(ACompte);
      if (ElargirAsciiBinaire(AOctets, ACompte, ATexte.data())) break;
      const size_t LTete = static_cast<size_t>(
          std::find_if(AOctets, AOctets + ACompte, [](uint8_t o) { return o >= 0x80; }) - AOctets);
      const size_t n = DecoderUtf8(
          std::string_view(reinterpret_cast<const char*>(AOctets) + LTete, ACompte - LTete),
          ATexte.data() + LTete);
      ATexte.resize(LTete + n);
      break;
    }
    case ENC_UTF16LE:
      ATexte.resize(ACompte / 2);
      for (size_t i = 0; i < ATexte.size(); ++i)
        ATexte[i] = DepuisOctets<uint16_t>(AOctets + 2 * i);
      break;
    case ENC_ANSI:
      ATexte.resize(ACompte);
      for (size_t i = 0; i < ACompte; ++i) ATexte[i] = Cp1252VersCaractere(AOctets[i]);
      break;
  }
}

// The longest text (in UTF-16 units) encoded on the stack when it is not
// ASCII.
constexpr int32_t KTexteCourtUtf8 = 256;

// One byte per character into ACible; false (ACible written all the same)
// when a character is not ASCII. Without an early exit, so that the loop is
// vectorised: texts are short.
bool CopierAsciiBinaire(const UString& ATexte, uint8_t* ACible) {
  const char16_t* s = ATexte.data();
  const size_t n = ATexte.size();
  char16_t LBits = 0;
  for (size_t i = 0; i < n; ++i) {
    LBits |= s[i];
    ACible[i] = static_cast<uint8_t>(s[i]);
  }
  return LBits < 0x80;
}

// ATexte in UTF-8 into ACible (3 bytes a character at most), as EcrireUtf8
// writes it; returns the bytes written. Runs of ASCII go four characters a
// step, their low bytes packed (the build's level does not vectorise).
size_t EcrireUtf8Rapide(const UString& ATexte, uint8_t* ACible) {
  const char16_t* s = ATexte.data();
  const size_t n = ATexte.size();
  uint8_t* o = ACible;
  size_t i = 0;
  while (i < n) {
    if constexpr (std::endian::native == std::endian::little) {
      if (i + 4 <= n) {
        uint64_t v;
        std::memcpy(&v, s + i, 8);
        if ((v & 0xFF80FF80FF80FF80ull) == 0) {
          const auto b = static_cast<uint32_t>((v & 0xFFu) | ((v >> 8) & 0xFF00u) |
                                               ((v >> 16) & 0xFF0000u) | ((v >> 24) & 0xFF000000u));
          std::memcpy(o, &b, 4);
          o += 4;
          i += 4;
          continue;
        }
      }
    }
    const char16_t c = s[i];
    if (c < 0x80) {
      *o++ = static_cast<uint8_t>(c);
      ++i;
      continue;
    }
    if (c < 0x800) {
      // The accented letters of the texts: two bytes, inline.
      o[0] = static_cast<uint8_t>(0xC0 | (c >> 6));
      o[1] = static_cast<uint8_t>(0x80 | (c & 0x3F));
      o += 2;
      ++i;
      continue;
    }
    // One character, or the two units of a surrogate pair.
    const size_t k =
        s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF
            ? 2
            : 1;
    o += EcrireUtf8(UStringView(s + i, k), reinterpret_cast<char*>(o));
    i += k;
  }
  return static_cast<size_t>(o - ACible);
}

// The bytes of one element of a dynamic array whose stored form is its own
// memory form (integers and reals of their stored width, little-endian
// host), so that the array may be copied as one block; 0 for other types.
size_t LargeurEnBlocBinaire(const TInfoType* AType) {
  if constexpr (std::endian::native != std::endian::little) return 0;
  size_t LLargeur = 0;
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkWChar:
      switch (AType->Ordinal) {
        case otSByte:
        case otUByte:
          LLargeur = 1;
          break;
        case otSWord:
        case otUWord:
          LLargeur = 2;
          break;
        default:
          LLargeur = 4;
          break;
      }
      break;
    case tkInt64:
      LLargeur = 8;
      break;
    case tkFloat:
      if (AType->Reel == ftSingle)
        LLargeur = 4;
      else if (AType->Reel == ftDouble)
        LLargeur = 8;
      break;
    default:
      break;
  }
  return AType->TailleCpp == LLargeur ? LLargeur : 0;
}

// The fewest bytes one value of the type takes in a binary formatter: bounds
// the element count of a dynamic array by the bytes that remain.
int64_t TailleMinimaleSurFlux(const TInfoType* AType) {
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkWChar:
      switch (AType->Ordinal) {
        case otSByte:
        case otUByte:
          return 1;
        case otSWord:
        case otUWord:
          return 2;
        default:
          return 4;
      }
    case tkEnumeration:
      return 4;
    case tkFloat:
      switch (AType->Reel) {
        case ftSingle:
          return 4;
        case ftExtended:
          return 10;
        case ftDouble:
          return 8;
        default:
          return 1;
      }
    case tkInt64:
      return 8;
    case tkSet:
      return AType->Max / 8 - AType->Min / 8 + 1;
    case tkUString:
    case tkDynArray:
    case tkClass:
      return 4;
    default:
      return 1;
  }
}

// Counts whose bytes stay under this size are not checked against the
// stream's remaining bytes: their short read fails the same way, and a file
// stream need not be asked its size for every small string.
constexpr int64_t KSeuilVerificationRestant = 4096;

}  // namespace

// ---------------------------------------------------------------------------

TBinaryFormatter::TBinaryFormatter(TypeEncodage AEncodage, bool APossedeFlux, TStream* AFlux)
    : TCustomFormateur(AEncodage, APossedeFlux, AFlux),
      FMemoire(dynamic_cast<TMemoryStream*>(FFlux)) {}

int32_t TBinaryFormatter::EchecLecture() {
  if (FStrict) throw EReadError(Charger(RS_ErreurLectureFlux));
  return -1;
}

int32_t TBinaryFormatter::EchecEcriture() {
  if (FStrict) throw EWriteError(Charger(RS_ErreurEcritureFlux));
  return -1;
}

bool TBinaryFormatter::CompteLuPlausible(int64_t ACompte, int64_t ATailleElement) {
  int64_t LOctets = ACompte * std::max<int64_t>(ATailleElement, 1);
  bool LPlausible = ACompte >= 0 && LOctets <= KTailleMaxTrame;
  if (LPlausible && LOctets > KSeuilVerificationRestant)
    LPlausible = LOctets <= GetFlux()->Restant();
  if (LPlausible) return true;
  EchecLecture();
  // Non-strict: as a short read would, the rest of the stream is consumed.
  GetFlux()->Seek(0, soEnd);
  return false;
}

TBinaryFormatter::TMargeEcriture::TMargeEcriture(TBinaryFormatter* AFormateur, int64_t ACompte,
                                                 int64_t APas)
    : FPas(APas) {
  TMemoryStream* m = AFormateur ? AFormateur->FMemoire : nullptr;
  if (!m || ACompte <= 0 || m->GetPosition() != m->GetSize()) return;
  FMemoire = m;
  FTaille = m->Octets().size();
  m->Octets().resize(FTaille + static_cast<size_t>(ACompte));
}

void TBinaryFormatter::TMargeEcriture::Prolonger(int64_t ACompte) {
  if (!FMemoire || ACompte <= 0) return;
  const int64_t LPosition = FMemoire->GetPosition();
  if (LPosition < static_cast<int64_t>(FTaille) || FMemoire->GetSize() - LPosition >= ACompte)
    return;
  FMemoire->Octets().resize(static_cast<size_t>(LPosition + std::max(ACompte, FPas)));
}

TBinaryFormatter::TMargeEcriture::~TMargeEcriture() {
  if (!FMemoire) return;
  // Writes went forward from the former end: the position is past the last.
  const size_t LFin = std::max(FTaille, static_cast<size_t>(FMemoire->GetPosition()));
  if (FMemoire->Octets().size() > LFin) FMemoire->Octets().resize(LFin);
}

int32_t TBinaryFormatter::EcrireBrut(const void* AAdresse, int32_t ACompte) {
  if (ACompte <= 0) return 0;
  if (FMemoire) {
    CopierOctets(FMemoire->Reserver(ACompte), AAdresse, static_cast<size_t>(ACompte));
    return ACompte;
  }
  if (GetFlux()->Write(AAdresse, ACompte) != ACompte) return EchecEcriture();
  return ACompte;
}

int32_t TBinaryFormatter::LireBrut(void* AAdresse, int32_t ACompte) {
  if (ACompte <= 0) return 0;
  if (FMemoire) {
    if (const uint8_t* p = FMemoire->Consommer(ACompte)) {
      std::memcpy(AAdresse, p, static_cast<size_t>(ACompte));
      return ACompte;
    }
  }
  // A short read consumes what remains, as the stream's Read does.
  if (GetFlux()->Read(AAdresse, ACompte) != ACompte) return EchecLecture();
  return ACompte;
}

int32_t TBinaryFormatter::EcrireScalaire(const void* AOctets, int32_t ACompte) {
  if (!FMemoire) return EcrireOctets(AOctets, ACompte);
  std::memcpy(FMemoire->Reserver(ACompte), AOctets, static_cast<size_t>(ACompte));
  return ACompte;
}

int32_t TBinaryFormatter::LireScalaire(void* AOctets, int32_t ACompte) {
  if (FMemoire) {
    if (const uint8_t* p = FMemoire->Consommer(ACompte)) {
      std::memcpy(AOctets, p, static_cast<size_t>(ACompte));
      return ACompte;
    }
  }
  return LireOctets(AOctets, ACompte);
}

int32_t TBinaryFormatter::EcrireFlux(TStream* ASource) {
  int64_t LTaille = ASource->GetSize();
  if (LTaille > INT32_MAX) return EchecEcriture();
  uint8_t LCompte[4];
  VersOctets(static_cast<int32_t>(LTaille), LCompte);
  if (EcrireBrut(LCompte, 4) == -1) return -1;
  if (LTaille == 0) return 4;
  if (auto* LMemoire = dynamic_cast<TMemoryStream*>(ASource)) {
    if (EcrireBrut(LMemoire->Memory(), static_cast<int32_t>(LTaille)) == -1) return -1;
    return static_cast<int32_t>(4 + LTaille);
  }
  ASource->SetPosition(0);
  std::vector<uint8_t> LTampon(static_cast<size_t>(std::min<int64_t>(LTaille, 65536)));
  for (int64_t LReste = LTaille; LReste > 0;) {
    auto n = static_cast<int32_t>(std::min<int64_t>(LReste, static_cast<int64_t>(LTampon.size())));
    ASource->ReadBuffer(LTampon.data(), n);
    if (EcrireBrut(LTampon.data(), n) == -1) return -1;
    LReste -= n;
  }
  return static_cast<int32_t>(4 + LTaille);
}

int32_t TBinaryFormatter::LireFlux(TStream* ACible) {
  uint8_t b[4];
  if (LireBrut(b, 4) == -1) return -1;
  auto LCompte = DepuisOctets<int32_t>(b);
  if (LCompte <= 0) return 4;
  if (!CompteLuPlausible(LCompte, 1)) return -1;
  if (auto* LMemoire = dynamic_cast<TMemoryStream*>(ACible)) {
    int64_t LPosition = LMemoire->GetPosition();
    auto& LOctets = LMemoire->Octets();
    if (static_cast<int64_t>(LOctets.size()) < LPosition + LCompte)
      LOctets.resize(static_cast<size_t>(LPosition + LCompte));
    if (LireBrut(LOctets.data() + LPosition, LCompte) == -1) return -1;
    LMemoire->Seek(LPosition + LCompte, soBeginning);
    return 4 + LCompte;
  }
  std::vector<uint8_t> LTampon(static_cast<size_t>(std::min<int32_t>(LCompte, 65536)));
  for (int32_t LReste = LCompte; LReste > 0;) {
    int32_t n = std::min<int32_t>(LReste, static_cast<int32_t>(LTampon.size()));
    if (LireBrut(LTampon.data(), n) == -1) return -1;
    ACible->WriteBuffer(LTampon.data(), n);
    LReste -= n;
  }
  return 4 + LCompte;
}

namespace {
// A scalar read through LireOctets, apart from the in-place path so that the
// latter needs no stack frame.
template <class T>
[[gnu::noinline]] int32_t LireScalaireParOctets(TBinaryFormatter& AFormateur, T& AValeur) {
  uint8_t b[sizeof(T)];
  int32_t n = AFormateur.LireOctets(b, sizeof b);
  if (n != -1) AValeur = DepuisOctets<T>(b);
  return n;
}
}  // namespace

// Scalars: their little-endian bytes, in place in a memory stream, else
// through EcrireOctets / LireOctets, so that TBinaryFormatterWithSize wraps
// each of them.
template <class T>
int32_t TBinaryFormatter::EcrireScalaireLent(T AValeur) {
  uint8_t b[sizeof(T)];
  VersOctets(AValeur, b);
  return EcrireScalaire(b, sizeof b);
}

template <class T>
int32_t TBinaryFormatter::LireScalaireLent(T& AValeur) {
  if (FMemoire) {
    if (const uint8_t* p = FMemoire->Consommer(sizeof(T))) {
      AValeur = DepuisOctets<T>(p);
      return sizeof(T);
    }
  }
  return LireScalaireParOctets(*this, AValeur);
}

template int32_t TBinaryFormatter::EcrireScalaireLent(int32_t);
template int32_t TBinaryFormatter::EcrireScalaireLent(int64_t);
template int32_t TBinaryFormatter::EcrireScalaireLent(uint32_t);
template int32_t TBinaryFormatter::EcrireScalaireLent(double);
template int32_t TBinaryFormatter::LireScalaireLent(int32_t&);
template int32_t TBinaryFormatter::LireScalaireLent(int64_t&);
template int32_t TBinaryFormatter::LireScalaireLent(uint32_t&);
template int32_t TBinaryFormatter::LireScalaireLent(double&);

#define TS_SCALAIRE_BINAIRE(Nom, Type)                  \
  int32_t TBinaryFormatter::Ecrire##Nom(Type AValeur) { \
    return EcrireScalaireLent(AValeur);                 \
  }                                                     \
  int32_t TBinaryFormatter::Lire##Nom(Type& AValeur) {  \
    return LireScalaireLent(AValeur);                   \
  }
TS_SCALAIRE_BINAIRE(Caractere, char16_t)
TS_SCALAIRE_BINAIRE(ShortInt, int8_t)
TS_SCALAIRE_BINAIRE(SmallInt, int16_t)
TS_SCALAIRE_BINAIRE(Byte, uint8_t)
TS_SCALAIRE_BINAIRE(Word, uint16_t)
TS_SCALAIRE_BINAIRE(Single, float)
#undef TS_SCALAIRE_BINAIRE

int32_t TBinaryFormatter::EcrireBooleen(bool AValeur) {
  uint8_t b = AValeur ? 1 : 0;
  return EcrireScalaire(&b, 1);
}

int32_t TBinaryFormatter::LireBooleen(bool& AValeur) {
  uint8_t b = 0;
  int32_t n = LireScalaire(&b, 1);
  if (n != -1) AValeur = b != 0;
  return n;
}

int32_t TBinaryFormatter::EcrireExtended(Extended AValeur) {
  uint8_t b[10];
  PackerExtended(AValeur, b);
  return EcrireScalaire(b, sizeof b);
}

int32_t TBinaryFormatter::LireExtended(Extended& AValeur) {
  uint8_t b[10];
  int32_t n = LireScalaire(b, sizeof b);
  if (n != -1) AValeur = DepaquerExtended(b);
  return n;
}

int32_t TBinaryFormatter::EcrireDateHeure(TDateTime AValeur) {
  return EcrireDouble(AValeur.Valeur);
}

int32_t TBinaryFormatter::LireDateHeure(TDateTime& AValeur) {
  return LireDouble(AValeur.Valeur);
}

int32_t TBinaryFormatter::EcrireUtf8EnPlace(const UString& ATexte, uint8_t* ACible) {
  const size_t n = EcrireUtf8Rapide(ATexte, ACible + 4);
  VersOctets(static_cast<int32_t>(n), ACible);
  return 4 + static_cast<int32_t>(n);
}

int32_t TBinaryFormatter::EcrireString(const UString& AValeur) {
  if (FMemoire && FEncodage == ENC_UTF8 && AValeur.size() <= static_cast<size_t>(INT32_MAX / 3)) {
    // ASCII: one byte per character, copied straight into the stream in the
    // same pass that checks it.
    auto LCompte = static_cast<int32_t>(AValeur.size());
    const size_t LTailleAvant = FMemoire->Octets().size();
    if (static_cast<int64_t>(LTailleAvant) - FMemoire->GetPosition() >= 4 + 3 * int64_t{LCompte}) {
      // Room for the longest encoding (in a table's margin, mostly): one
      // pass in place, only the text's own bytes written.
      uint8_t* p = FMemoire->Memory() + FMemoire->GetPosition();
      const size_t n = EcrireUtf8Rapide(AValeur, p + 4);
      VersOctets(static_cast<int32_t>(n), p);
      FMemoire->Reserver(4 + int64_t(n));
      return 4 + static_cast<int32_t>(n);
    }
    uint8_t* p = FMemoire->Reserver(4 + int64_t{LCompte});
    if (CopierAsciiBinaire(AValeur, p + 4)) {
      VersOctets(LCompte, p);
      return 4 + LCompte;
    }
    const int64_t LPosition = p - FMemoire->Memory();
    if (LCompte <= KTexteCourtUtf8) {
      // A usual text is encoded on the stack, then the stream grows by
      // what its bytes take beyond the characters' count (more, as one
      // character at least is not ASCII), the text's length written last.
      char LOctets[3 * KTexteCourtUtf8];
      const auto n = static_cast<int32_t>(EcrireUtf8(AValeur, LOctets));
      FMemoire->Reserver(n - LCompte);
      uint8_t* LTexte = FMemoire->Memory() + LPosition + 4;
      std::memcpy(LTexte, LOctets, static_cast<size_t>(n));
      VersOctets(n, LTexte - 4);
      return 4 + n;
    }
    // Otherwise up to three bytes per character, encoded in place over the
    // bytes just copied (the text takes at least as many); the stream is then
    // cut back to the text's end where it grew past it.
    FMemoire->Reserver(int64_t{2} * LCompte);
    uint8_t* LTexte = FMemoire->Memory() + LPosition + 4;
    const auto n = static_cast<int32_t>(EcrireUtf8(AValeur, reinterpret_cast<char*>(LTexte)));
    VersOctets(n, LTexte - 4);
    const size_t LFin = static_cast<size_t>(LPosition) + 4 + static_cast<size_t>(n);
    if (FMemoire->Octets().size() > std::max(LTailleAvant, LFin))
      FMemoire->Octets().resize(std::max(LTailleAvant, LFin));
    FMemoire->Seek(static_cast<int64_t>(LFin), soBeginning);
    return 4 + n;
  }
  Encoder(AValeur, FEncodage, FTampon);
  if (FTampon.size() > static_cast<size_t>(INT32_MAX)) return EchecEcriture();
  auto LCompte = static_cast<int32_t>(FTampon.size());
  uint8_t b[4];
  VersOctets(LCompte, b);
  if (EcrireBrut(b, 4) == -1) return -1;
  if (EcrireBrut(FTampon.data(), LCompte) == -1) return -1;
  return 4 + LCompte;
}

int32_t TBinaryFormatter::LireString(UString& AValeur) {
  uint8_t b[4];
  if (LireBrut(b, 4) == -1) return -1;
  auto LCompte = DepuisOctets<int32_t>(b);
  if (LCompte <= 0) {
    AValeur.clear();
    return 4;
  }
  if (!CompteLuPlausible(LCompte, 1)) return -1;
  // In place in a memory stream, else read aside.
  const uint8_t* p = FMemoire ? FMemoire->Consommer(LCompte) : nullptr;
  if (!p) {
    FTampon.resize(static_cast<size_t>(LCompte));
    if (LireBrut(FTampon.data(), LCompte) == -1) return -1;
    p = reinterpret_cast<const uint8_t*>(FTampon.data());
  }
  Decoder(p, static_cast<size_t>(LCompte), FEncodage, AValeur);
  return 4 + LCompte;
}

int32_t TBinaryFormatter::EcrireGuid(const TGUID& AValeur) {
  auto b = AValeur.Octets();
  return EcrireScalaire(b.data(), 16);
}

int32_t TBinaryFormatter::LireGuid(TGUID& AValeur) {
  uint8_t b[16];
  int32_t n = LireScalaire(b, 16);
  if (n != -1) AValeur = TGUID::DepuisOctets(b);
  return n;
}

int32_t TBinaryFormatter::EcrireValeur(const void* AAdresse, const TInfoType* AType) {
  switch (AType->Genre) {
    case tkEnumeration: {
      int64_t v = 0;
      if (AType->TailleCpp == 1 || AType->TailleCpp == 2 || AType->TailleCpp == 4)
        v = AType->LireOrdinal(AAdresse);
      if (FStrict && (v < AType->Min || v > AType->Max))
        throw ERangeError(Charger(RS_ErreurEcritureFlux));
      return EcrireCardinal(static_cast<uint32_t>(v));
    }
    case tkSet: {
      const int LMin = static_cast<int>(AType->Min), LMax = static_cast<int>(AType->Max);
      const int32_t LCompte = LMax / 8 - LMin / 8 + 1;
      const auto* LOctets = static_cast<const uint8_t*>(AAdresse);
      const uint8_t LMasqueBas = static_cast<uint8_t>((1u << (LMin % 8)) - 1);
      const uint8_t LMasqueHaut = static_cast<uint8_t>(~((2u << (LMax % 8)) - 1));
      if (FStrict && ((LOctets[0] & LMasqueBas) || (LOctets[LCompte - 1] & LMasqueHaut)))
        throw ERangeError(Charger(RS_ErreurEcritureFlux));
      return EcrireOctets(LOctets, LCompte);
    }
    case tkDynArray: {
      if (!AType->TypeElement) throw Exception(Format(RS_TableauSansInfoType, {AType->Nom}));
      auto* LTableau = const_cast<void*>(AAdresse);
      size_t LNombre = AType->TableauDynamique.Taille(AAdresse);
      if (LNombre > static_cast<size_t>(INT32_MAX)) return EchecEcriture();
      int32_t LTotal = EcrireInteger(static_cast<int32_t>(LNombre));
      if (LTotal == -1) return -1;
      if (EcrireTableauEnBloc(AAdresse, AType, LTotal)) return LTotal;
      for (size_t k = 0; k < LNombre; ++k) {
        int32_t n = EcrireValeur(AType->TableauDynamique.Element(LTableau, k), AType->TypeElement);
        if (n == -1) return -1;
        LTotal += n;
      }
      return LTotal;
    }
    default:
      return TCustomFormateur::EcrireValeur(AAdresse, AType);
  }
}

int32_t TBinaryFormatter::LireValeur(void* AAdresse, const TInfoType* AType) {
  switch (AType->Genre) {
    case tkEnumeration: {
      uint32_t v = 0;
      int32_t n = LireCardinal(v);
      if (n > 0) {
        if (v < AType->Min || v > AType->Max) throw ERangeError(Charger(RS_ErreurLectureFlux));
        if (AType->TailleCpp == 1 || AType->TailleCpp == 2 || AType->TailleCpp == 4)
          AType->EcrireOrdinal(AAdresse, v);
      }
      return n;
    }
    case tkSet: {
      const int LMin = static_cast<int>(AType->Min), LMax = static_cast<int>(AType->Max);
      const int32_t LCompte = LMax / 8 - LMin / 8 + 1;
      // Read aside, so that a refused set leaves the target as it was.
      uint8_t LCourt[32] = {};
      std::vector<uint8_t> LLong;
      uint8_t* LOctets = LCourt;
      if (LCompte > 32) {
        LLong.resize(static_cast<size_t>(LCompte));
        LOctets = LLong.data();
      }
      int32_t n = LireOctets(LOctets, LCompte);
      if (n > 0) {
        const uint8_t LMasqueBas = static_cast<uint8_t>((1u << (LMin % 8)) - 1);
        const uint8_t LMasqueHaut = static_cast<uint8_t>(~((2u << (LMax % 8)) - 1));
        if ((LOctets[0] & LMasqueBas) || (LOctets[LCompte - 1] & LMasqueHaut))
          throw ERangeError(Charger(RS_ErreurLectureFlux));
        std::memcpy(AAdresse, LOctets, static_cast<size_t>(LCompte));
      }
      return n;
    }
    case tkDynArray: {
      if (!AType->TypeElement) throw Exception(Format(RS_TableauSansInfoType, {AType->Nom}));
      int32_t LNombre = 0;
      int32_t LTotal = LireInteger(LNombre);
      if (LTotal == -1) return -1;
      if (!CompteLuPlausible(LNombre, TailleMinimaleSurFlux(AType->TypeElement))) return -1;
      AType->TableauDynamique.Redimensionner(AAdresse, static_cast<size_t>(LNombre));
      if (LireTableauEnBloc(AAdresse, AType, LNombre, LTotal)) return LTotal;
      for (int32_t k = 0; k < LNombre; ++k) {
        int32_t n = LireValeur(AType->TableauDynamique.Element(AAdresse, static_cast<size_t>(k)),
                               AType->TypeElement);
        if (n == -1) return -1;
        LTotal += n;
      }
      return LTotal;
    }
    default:
      return TCustomFormateur::LireValeur(AAdresse, AType);
  }
}

bool TBinaryFormatter::EcrireTableauEnBloc(const void* AAdresse, const TInfoType* AType,
                                           int32_t& ATotal) {
  size_t LLargeur = LargeurEnBlocBinaire(AType->TypeElement);
  size_t LNombre = AType->TableauDynamique.Taille(AAdresse);
  if (!FMemoire || LLargeur == 0 || LNombre == 0 ||
      LNombre * LLargeur > static_cast<size_t>(INT32_MAX))
    return false;
  auto LOctets = static_cast<int64_t>(LNombre * LLargeur);
  std::memcpy(FMemoire->Reserver(LOctets),
              AType->TableauDynamique.Element(const_cast<void*>(AAdresse), 0),
              static_cast<size_t>(LOctets));
  ATotal += static_cast<int32_t>(LOctets);
  return true;
}

bool TBinaryFormatter::LireTableauEnBloc(void* AAdresse, const TInfoType* AType, int32_t ANombre,
                                         int32_t& ATotal) {
  size_t LLargeur = LargeurEnBlocBinaire(AType->TypeElement);
  if (!FMemoire || LLargeur == 0 || ANombre <= 0) return false;
  // CompteLuPlausible bounded the count by the frame: the product fits.
  auto LOctets = static_cast<int64_t>(static_cast<size_t>(ANombre) * LLargeur);
  // Too few bytes left: element by element, so that a short read fails where
  // it would.
  const uint8_t* p = FMemoire->Consommer(LOctets);
  if (!p) return false;
  std::memcpy(AType->TableauDynamique.Element(AAdresse, 0), p, static_cast<size_t>(LOctets));
  ATotal += static_cast<int32_t>(LOctets);
  return true;
}

// ---------------------------------------------------------------------------

TBinaryFormatterWithSize::TBinaryFormatterWithSize(TypeEncodage AEncodage, bool APossedeFlux,
                                                   TStream* AFlux)
    : TBinaryFormatter(AEncodage, APossedeFlux, AFlux) {
  DesactiverEnveloppes();
  CouperAccesDirect();
}

TMemoryStream* TBinaryFormatterWithSize::Tampon(int32_t ANiveau) {
  while (static_cast<int32_t>(FTampons.size()) <= ANiveau)
    FTampons.push_back(std::make_unique<TMemoryStream>());
  return FTampons[static_cast<size_t>(ANiveau)].get();
}

TStream* TBinaryFormatterWithSize::GetFlux() {
  return FProfondeur > 0 ? FTampons[static_cast<size_t>(FProfondeur - 1)].get() : FFlux;
}

int32_t TBinaryFormatterWithSize::EcrireOctets(const void* AAdresse, int32_t ACompte) {
  uint8_t b[4];
  VersOctets(ACompte, b);
  if (EcrireBrut(b, 4) == -1) return -1;
  if (EcrireBrut(AAdresse, ACompte) == -1) return -1;
  return 4 + ACompte;
}

int32_t TBinaryFormatterWithSize::LireOctets(void* AAdresse, int32_t ACompte) {
  uint8_t b[4];
  if (LireBrut(b, 4) == -1) return -1;
  auto LLongueur = DepuisOctets<int32_t>(b);
  if (LLongueur == ACompte) {
    if (LireBrut(AAdresse, ACompte) == -1) return -1;
    return 4 + ACompte;
  }
  EchecLecture();
  // Non-strict: the stored value is skipped, within what the stream holds.
  if (LLongueur > 0) {
    TStream* LFlux = GetFlux();
    LFlux->Seek(std::min<int64_t>(LLongueur, std::max<int64_t>(LFlux->Restant(), 0)), soCurrent);
  }
  return -1;
}

int32_t TBinaryFormatterWithSize::DebutElementEcriture(const UString&) {
  Tampon(FProfondeur)->Clear();
  ++FProfondeur;
  return 0;
}

int32_t TBinaryFormatterWithSize::FinElementEcriture() {
  if (FProfondeur == 0) return -1;
  --FProfondeur;
  return EcrireFlux(Tampon(FProfondeur));
}

int32_t TBinaryFormatterWithSize::DebutElementLecture(const UString&) {
  TMemoryStream* LTampon = Tampon(FProfondeur);
  LTampon->Clear();
  int32_t n = LireFlux(LTampon);
  if (n == -1) return -1;
  LTampon->SetPosition(0);
  ++FProfondeur;
  return n;
}

int32_t TBinaryFormatterWithSize::FinElementLecture() {
  if (FProfondeur == 0) return -1;
  --FProfondeur;
  return 0;
}

IPtr<IFormatter> CreerFormateurBinaireAvecTaille(TypeEncodage AEncodage, TStream* AFlux,
                                                 bool APossedeFlux) {
  return Nouveau<TBinaryFormatterWithSize>(AEncodage, APossedeFlux, AFlux);
}

// ---------------------------------------------------------------------------

namespace {
IInterface* FabriquerFluxSerialisable(bool) {
  return static_cast<IFSTout*>(new TFluxSerialisable);
}
}  // namespace

const TClasse& TFluxSerialisable::ClasseStatique() {
  static const TClasse LFlux{u"TStream", nullptr, nullptr, nullptr};
  static const TClasse LClasse{u"TFluxSerialisable", &LFlux, &FabriquerFluxSerialisable,
                               &TFluxSerialisable::DeclarerInstanciateursClasse};
  return LClasse;
}

void TFluxSerialisable::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  auto LBinaire = As<IBinaryFormatter>(AFormatter);
  int64_t LPosition = GetPosition();
  LBinaire->EcrireFlux(this);
  SetPosition(LPosition);
  AFormatter->EcrireInt64(LPosition);
}

void TFluxSerialisable::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  auto LBinaire = As<IBinaryFormatter>(AFormatter);
  LBinaire->LireFlux(this);
  int64_t LPosition = 0;
  if (AFormatter->LireInt64(LPosition) == -1) return;
  // A position outside the content read would let a later write grow the
  // stream to any size.
  if (LPosition < 0 || LPosition > GetSize()) throw EReadError(Charger(RS_ErreurLectureFlux));
  SetPosition(LPosition);
}

IPtr<IMetaInfoClasse> TFluxSerialisable::GetMetaInfoClasse() {
  return TObjetSerialisable::DeclarerMetaInfoClasse(Classe());
}

IPtr<IMetaInfoClasse> TFluxSerialisable::DeclarerMetaInfoClasse() {
  return TObjetSerialisable::DeclarerMetaInfoClasse(ClasseStatique());
}

void TFluxSerialisable::DeclarerInstanciateursClasse(const TClasse& AClasse,
                                                     IInterface* AMetaInfo) {
  As<IMetaInfo>(AMetaInfo)->AjouterInterface(IInstanciateur::IID,
                                             Nouveau<TInstanciateurFluxSerialisable>(&AClasse));
}

IInterface* TInstanciateurFluxSerialisable::Instancier() {
  return FClasse->Fabrique ? FClasse->Fabrique(false) : nullptr;
}

TS_DECLARER_CLASSE_SERIALISABLE(TFluxSerialisable);

}  // namespace tessaron

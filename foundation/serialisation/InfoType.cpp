// Run-time type descriptions: scalar descriptions, ordinals and the original
// 32-bit record layout.
#include "foundation/serialisation/InfoType.h"

#include <cstring>

#include "foundation/noyau/Encodage.h"

namespace tessaron {

// The names are indexed by the enumeration's value, so they must keep the order of TypeGenreType.
// A new kind after tkUString needs a name here and a new bound.
const char16_t* NomGenreType(TypeGenreType AGenre) {
  static const char16_t* const LNoms[] = {
      u"tkUnknown",   u"tkInteger", u"tkChar",     u"tkEnumeration", u"tkFloat",
      u"tkString",    u"tkSet",     u"tkClass",    u"tkMethod",      u"tkWChar",
      u"tkLString",   u"tkWString", u"tkVariant",  u"tkArray",       u"tkRecord",
      u"tkInterface", u"tkInt64",   u"tkDynArray", u"tkUString"};
  return AGenre <= tkUString ? LNoms[AGenre] : u"tkUnknown";
}

// The width comes from TailleCpp and the sign from Ordinal: byte 0xFF reads as -1 for otSByte and
// as 255 otherwise. memcpy lets the value sit at any address, aligned or not. Widths other than 1,
// 2, 4 and 8 read as 0.
int64_t TInfoType::LireOrdinal(const void* AValeur) const {
  switch (TailleCpp) {
    case 1: {
      uint8_t v;
      std::memcpy(&v, AValeur, 1);
      return Ordinal == otSByte ? int64_t(int8_t(v)) : int64_t(v);
    }
    case 2: {
      uint16_t v;
      std::memcpy(&v, AValeur, 2);
      return Ordinal == otSWord ? int64_t(int16_t(v)) : int64_t(v);
    }
    case 4: {
      uint32_t v;
      std::memcpy(&v, AValeur, 4);
      return Ordinal == otSLong ? int64_t(int32_t(v)) : int64_t(v);
    }
    case 8: {
      int64_t v;
      std::memcpy(&v, AValeur, 8);
      return v;
    }
    default:
      return 0;
  }
}

// Only the low bytes are kept, with no check against Min and Max: 300 written to one byte stores
// 44. Negative values need no case of their own, since -1 becomes 0xFF and LireOrdinal restores
// the sign.
void TInfoType::EcrireOrdinal(void* AValeur, int64_t AOrdinal) const {
  switch (TailleCpp) {
    case 1: {
      auto v = static_cast<uint8_t>(AOrdinal);
      std::memcpy(AValeur, &v, 1);
      break;
    }
    case 2: {
      auto v = static_cast<uint16_t>(AOrdinal);
      std::memcpy(AValeur, &v, 2);
      break;
    }
    case 4: {
      auto v = static_cast<uint32_t>(AOrdinal);
      std::memcpy(AValeur, &v, 4);
      break;
    }
    case 8:
      std::memcpy(AValeur, &AOrdinal, 8);
      break;
    default:
      break;
  }
}

// The position found is also the ordinal, because DecrireEnumeration files each name under its
// value.
int TInfoType::IndiceEnumeration(UStringView ANom) const {
  UString LCherche = MajusculesLocale(ANom);
  for (size_t k = 0; k < NomsEnumeration.size(); ++k)
    if (MajusculesLocale(NomsEnumeration[k]) == LCherche) return static_cast<int>(k);
  return -1;
}

// The length byte is taken as it stands, so that many bytes must be readable after it.
UString TexteShortString(const void* AAdresse) {
  const auto* p = static_cast<const uint8_t*>(AAdresse);
  UString r(p[0], u'\0');
  for (size_t k = 0; k < r.size(); ++k) r[k] = Cp1252VersCaractere(p[k + 1]);
  return r;
}

// ACapacite must not exceed 255, as the length has to fit in one byte. Longer text is cut, and
// bytes beyond the new length keep their former content.
void EcrireShortString(void* AAdresse, size_t ACapacite, UStringView ATexte) {
  auto* p = static_cast<uint8_t*>(AAdresse);
  size_t n = ATexte.size() < ACapacite ? ATexte.size() : ACapacite;
  p[0] = static_cast<uint8_t>(n);
  for (size_t k = 0; k < n; ++k) p[k + 1] = CaractereVersCp1252(ATexte[k]);
}

namespace detail {

TInfoType* InfoTypeScalaire(TypeGenreType AGenre, const char16_t* ANom, size_t ATaille,
                            uint32_t ATaille32, TypeOrdinal AOrdinal, int64_t AMin, int64_t AMax,
                            TypeReel AReel) {
  auto* i = new TInfoType;  // lives for the process
  i->Genre = AGenre;
  i->Nom = ANom;
  i->TailleCpp = ATaille;
  i->Taille32 = ATaille32;
  // Sizes of 8 and more align on 8, so the 10-byte Extended does too; sizes 1 and 2 align on
  // themselves.
  i->Alignement32 = ATaille32 >= 8 ? 8 : (ATaille32 >= 4 ? 4 : ATaille32);
  i->Ordinal = AOrdinal;
  i->Min = AMin;
  i->Max = AMax;
  i->Reel = AReel;
  // Boolean is described as a scalar and does not pass through DecrireEnumeration, so its names
  // are set here, False at ordinal 0.
  if (AGenre == tkEnumeration && std::u16string_view(ANom) == u"Boolean")
    i->NomsEnumeration = {u"False", u"True"};
  return i;
}

void AjouterChampsDecrits(TInfoType& AInfo, const TChampDecrit* AChamps, size_t ANombre) {
  AInfo.Champs.reserve(AInfo.Champs.size() + ANombre);
  // Calling Type() obtains the field's description, with its 32-bit size and alignment. Offset32
  // stays 0 until CalculerDispositionRecord32 runs, which must come after this.
  for (size_t k = 0; k < ANombre; ++k)
    AInfo.Champs.push_back(
        {DepuisUtf8(AChamps[k].Nom), AChamps[k].Type(), AChamps[k].OffsetCpp, 0});
}

// Names are placed by value, not by declaration order: values 0 and 2 give three slots, the middle
// one empty. Values must not be negative, since they serve as indexes. Without values, Max stays
// -1 and the range is empty.
void DecrireEnumeration(TInfoType& AInfo, const TValeurDecrite* AValeurs, size_t ANombre) {
  int64_t LMax = -1;
  for (size_t k = 0; k < ANombre; ++k) {
    const int64_t v = AValeurs[k].Valeur;
    if (v >= static_cast<int64_t>(AInfo.NomsEnumeration.size()))
      AInfo.NomsEnumeration.resize(static_cast<size_t>(v + 1));
    AInfo.NomsEnumeration[static_cast<size_t>(v)] = DepuisUtf8(AValeurs[k].Nom);
    if (v > LMax) LMax = v;
  }
  AInfo.Min = 0;
  AInfo.Max = LMax;
  // The original stores an enumeration in the fewest bytes that hold it.
  AInfo.Taille32 = LMax < 256 ? 1 : (LMax < 65536 ? 2 : 4);
  // A highest value of 300 gives 2 bytes, otUWord and an alignment of 2.
  AInfo.Ordinal = AInfo.Taille32 == 1 ? otUByte : (AInfo.Taille32 == 2 ? otUWord : otULong);
  AInfo.Alignement32 = AInfo.Taille32;
}

// Fields aligned to their natural alignment (at most 8), the record to its
// largest field alignment, as the original's default record alignment does.
void CalculerDispositionRecord32(TInfoType& AInfo) {
  // Byte, Integer and Word fields land at offsets 0, 4 and 8. They end at 10, and the record is
  // rounded up to 12 with alignment 4, so that consecutive records stay aligned in an array.
  uint32_t LOffset = 0;
  uint32_t LAlignement = 1;
  for (auto& c : AInfo.Champs) {
    // An alignment of 0 counts as 1, because the rounding below divides by it.
    uint32_t a = c.Type->Alignement32 ? c.Type->Alignement32 : 1;
    if (a > 8) a = 8;
    LOffset = (LOffset + a - 1) / a * a;
    c.Offset32 = LOffset;
    LOffset += c.Type->Taille32;
    if (a > LAlignement) LAlignement = a;
  }
  AInfo.Alignement32 = LAlignement;
  AInfo.Taille32 = (LOffset + LAlignement - 1) / LAlignement * LAlignement;
}

}  // namespace detail
}  // namespace tessaron

// Stored tables: each stored record crosses the formatter through a plan of
// its fields built once per table (typed calls and the stored layout for the
// binary formatters), encrypted record by record when the table is.
#include "database/CustomNetTable.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cstring>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "foundation/noyau/CopieOctets.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CvRegistry.h"

namespace tessaron {

const TGUID CCleTablesChiffreesDefaut = TGUID::Depuis("{5A3C9E21-7B44-4D0F-9A61-2E8C03B5D7F4}");
const TGUID CVecteurTablesChiffreesDefaut = TGUID::Depuis("{C1E6047D-2F9B-4A38-B5D2-6E0F91A4C837}");

namespace {
TGUID GuidReglage(TRegistry& ARegistre, UStringView ANom, const TGUID& ADefaut) {
  if (!ARegistre.ValueExists(ANom)) return ADefaut;
  TGUID r;
  return TGUID::EssayerDepuisTexte(ARegistre.ReadString(ANom), r) ? r : ADefaut;
}

// Whether the formatter's own EcrireValeur/LireValeur store a value of this
// conversion as the stored record does.
bool SelonFormateur(TypeConversionChamp AConversion) {
  switch (AConversion) {
    case TypeConversionChamp::Entier32:
    case TypeConversionChamp::Cardinal32:
    case TypeConversionChamp::Entier64:
    case TypeConversionChamp::Reel64:
    case TypeConversionChamp::Chaine:
    case TypeConversionChamp::Valeur:
      return true;
    default:
      return false;
  }
}

size_t OctetsEnsemble(const TInfoType* AType);

// Whether a field of the plan is stored as its own first c.Taille bytes in
// memory, which the binary formatter in place copies as they are: ordinals
// and sets whose stored bytes are their memory's low bytes, raw records, and
// the short integers and characters that EcrireValeur writes as their bytes.
bool StockeCommeSesOctets(const TChampStocke& c) {
  if constexpr (std::endian::native != std::endian::little) return false;
  switch (c.Conversion) {
    case TypeConversionChamp::Ordinal:
      return c.Taille <= c.Type->TailleCpp;
    case TypeConversionChamp::Ensemble:
      return c.Taille == OctetsEnsemble(c.Type);
    case TypeConversionChamp::Brut:
      return true;
    case TypeConversionChamp::Valeur:
      if (c.Type->Genre != tkInteger && c.Type->Genre != tkChar && c.Type->Genre != tkWChar)
        return false;
      switch (c.Type->Ordinal) {
        case otSByte:
        case otUByte:
          return c.Type->TailleCpp == 1 && c.Taille == 1;
        case otSWord:
        case otUWord:
          return c.Type->TailleCpp == 2 && c.Taille == 2;
        default:
          return false;
      }
    default:
      return false;
  }
}

// Appends a field to the plan.
void AjouterChamp(TPlanChamps& APlan, size_t AOffset, const TInfoType* AType,
                  TypeConversionChamp AConversion, uint32_t ATaille,
                  std::shared_ptr<const TPlanChamps> AElement = nullptr) {
  TChampStocke c{AOffset, AType, AConversion, ATaille, std::move(AElement), false, 0, 0};
  c.EnOctets = StockeCommeSesOctets(c);
  APlan.push_back(std::move(c));
}

// Whether a field's stored bytes are its first Taille bytes in memory.
bool OctetsDeLaMemoire(const TChampStocke& c) {
  if constexpr (std::endian::native != std::endian::little) return false;
  switch (c.Conversion) {
    case TypeConversionChamp::Entier32:
    case TypeConversionChamp::Cardinal32:
    case TypeConversionChamp::Entier64:
    case TypeConversionChamp::Reel64:
      return c.Taille == c.Type->TailleCpp;
    default:
      return c.EnOctets;
  }
}

// The runs of the plan's fields whose stored bytes follow one another in
// memory (MarquerBlocs: on the plan, once complete).
void MarquerBlocs(TPlanChamps& APlan) {
  for (size_t i = 0; i < APlan.size();) {
    size_t j = i + 1;
    if (OctetsDeLaMemoire(APlan[i]))
      while (j < APlan.size() && OctetsDeLaMemoire(APlan[j]) &&
             APlan[j - 1].Offset + APlan[j - 1].Taille == APlan[j].Offset)
        ++j;
    if (j - i >= 2) {
      APlan[i].Suivants = static_cast<uint32_t>(j - i - 1);
      APlan[i].Bloc =
          static_cast<uint32_t>(APlan[j - 1].Offset + APlan[j - 1].Taille - APlan[i].Offset);
    }
    i = j;
  }
}

// The stored fields of AType at AOffset, nested records and static arrays
// flattened in declaration and index order.
void AjouterChampsStockes(TPlanChamps& APlan, size_t AOffset, const TInfoType* AType) {
  switch (AType->Genre) {
    case tkRecord:
      if (AType->Nom == u"TGUID") {
        AjouterChamp(APlan, AOffset, AType, TypeConversionChamp::Guid, 16);
        return;
      }
      if (AType->Nom == u"TypeQuantiteViolation" && AType->TailleCpp == AType->Taille32) {
        AjouterChamp(APlan, AOffset, AType, TypeConversionChamp::Brut, AType->Taille32);
        return;
      }
      for (const auto& c : AType->Champs)
        AjouterChampsStockes(APlan, AOffset + c.OffsetCpp, c.Type);
      return;
    case tkArray:
      for (size_t k = 0; k < AType->NombreElements; ++k)
        AjouterChampsStockes(APlan, AOffset + k * AType->TypeElement->TailleCpp,
                             AType->TypeElement);
      return;
    case tkEnumeration:
      if (AType->Taille32 > 4) break;
      AjouterChamp(APlan, AOffset, AType, TypeConversionChamp::Ordinal, AType->Taille32);
      return;
    case tkSet:
      if (AType->Taille32 > 32) break;
      AjouterChamp(APlan, AOffset, AType, TypeConversionChamp::Ensemble, AType->Taille32);
      return;
    case tkDynArray: {
      if (!AType->TypeElement) break;
      auto LElement = std::make_shared<TPlanChamps>();
      AjouterChampsStockes(*LElement, 0, AType->TypeElement);
      MarquerBlocs(*LElement);
      // Arrays of plain values: the formatter's own form is the stored one
      // and reads them in blocks.
      if (LElement->size() == 1 && (*LElement)[0].Type == AType->TypeElement &&
          SelonFormateur((*LElement)[0].Conversion))
        break;
      AjouterChamp(APlan, AOffset, AType, TypeConversionChamp::TableauDynamique, 4,
                   std::move(LElement));
      return;
    }
    default:
      break;
  }
  TypeConversionChamp LConversion = TypeConversionChamp::Valeur;
  if (AType->Genre == tkInteger && AType->TailleCpp == 4 && AType->Ordinal == otSLong)
    LConversion = TypeConversionChamp::Entier32;
  else if (AType->Genre == tkInteger && AType->TailleCpp == 4 && AType->Ordinal == otULong)
    LConversion = TypeConversionChamp::Cardinal32;
  else if (AType->Genre == tkInt64)
    LConversion = TypeConversionChamp::Entier64;
  else if (AType->Genre == tkFloat && AType->Reel == ftDouble)
    LConversion = TypeConversionChamp::Reel64;
  else if (AType->Genre == tkUString)
    LConversion = TypeConversionChamp::Chaine;
  AjouterChamp(APlan, AOffset, AType, LConversion, AType->Taille32);
}

// Whether every field of the plan, in its dynamic arrays' elements too, is
// written by a typed operation rather than by EcrireValeur.
bool PlanType(const TPlanChamps& APlan) {
  return std::all_of(APlan.begin(), APlan.end(), [](const TChampStocke& c) {
    if (c.Conversion == TypeConversionChamp::Valeur) return false;
    return c.Conversion != TypeConversionChamp::TableauDynamique ||
           (c.Element && PlanType(*c.Element));
  });
}

// The fewest bytes a value of the plan takes in a stream.
int64_t TailleMinimaleStockee(const TPlanChamps& APlan) {
  int64_t n = 0;
  for (const TChampStocke& c : APlan) n += std::max<int64_t>(c.Taille, 1);
  return n;
}

// Masks of the bits outside Min..Max in the first and last byte of a set.
uint8_t MasqueBasEnsemble(const TInfoType* AType) {
  return static_cast<uint8_t>((1u << (AType->Min % 8)) - 1);
}
uint8_t MasqueHautEnsemble(const TInfoType* AType) {
  return static_cast<uint8_t>(~((2u << (AType->Max % 8)) - 1));
}
// Bytes of a set in memory: from the byte of Min div 8 to that of Max div 8.
size_t OctetsEnsemble(const TInfoType* AType) {
  return static_cast<size_t>(AType->Max / 8 - AType->Min / 8 + 1);
}

// Every field of the plan in ABuffer cleared: numbers, sets and raw records
// to zero, strings and arrays emptied, whatever the type's own initial values.
void ViderSelonPlan(const TPlanChamps& APlan, void* ABuffer) {
  for (const TChampStocke& c : APlan) {
    void* p = static_cast<char*>(ABuffer) + c.Offset;
    switch (c.Type->Genre) {
      case tkUString:
        static_cast<UString*>(p)->clear();
        break;
      case tkDynArray:
        c.Type->TableauDynamique.Redimensionner(p, 0);
        break;
      case tkInteger:
      case tkChar:
      case tkWChar:
      case tkEnumeration:
      case tkFloat:
      case tkInt64:
      case tkSet:
      case tkString:
      case tkRecord:  // TGUID and the raw records only
        std::memset(p, 0, c.Type->TailleCpp);
        break;
      default:
        break;
    }
  }
}

// F: IFormatter, or TBinaryFormatter whose scalars are then called without
// dispatch.
template <class F>
int32_t LirePlan(const TPlanChamps& APlan, F* AFormatter, void* ABuffer, bool ADirect);
template <class F>
int32_t EcrirePlan(const TPlanChamps& APlan, F* AFormatter, const void* ABuffer, bool ADirect);

// A dynamic array whose elements follow the element plan: Int32 count, then
// each element. A count that is negative, whose elements would take more
// memory than four times the stream's size or, in the stored layout, that
// the rest of the stream cannot hold is refused before anything is reserved.
template <class F>
int32_t LireTableauDynamique(const TChampStocke& c, F* AFormatter, void* p, bool ADirect) {
  int32_t LNombre = 0;
  int32_t LTotal = AFormatter->LireInteger(LNombre);
  if (LTotal < 0) return -1;
  if (LNombre < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
  if (TStream* LFlux = AFormatter->GetFlux()) {
    // Memory as the original layout counts it (Taille32), never above a
    // small multiple of the stored bytes.
    const int64_t LMemoire = int64_t(LNombre) * std::max<int64_t>(c.Type->TypeElement->Taille32, 1);
    if (LMemoire > 4 * LFlux->GetSize() ||
        (ADirect && int64_t(LNombre) * TailleMinimaleStockee(*c.Element) > LFlux->Restant()))
      throw EReadError(Charger(RS_ErreurLectureFlux));
  }
  c.Type->TableauDynamique.Redimensionner(p, static_cast<size_t>(LNombre));
  for (int32_t k = 0; k < LNombre; ++k) {
    const int32_t n =
        LirePlan(*c.Element, AFormatter,
                 c.Type->TableauDynamique.Element(p, static_cast<size_t>(k)), ADirect);
    if (n < 0) return -1;
    LTotal += n;
  }
  return LTotal;
}

template <class F>
int32_t EcrireTableauDynamique(const TChampStocke& c, F* AFormatter, const void* p, bool ADirect) {
  const size_t LNombre = c.Type->TableauDynamique.Taille(p);
  if (LNombre > static_cast<size_t>(INT32_MAX)) return -1;
  int32_t LTotal = AFormatter->EcrireInteger(static_cast<int32_t>(LNombre));
  if (LTotal < 0) return -1;
  auto* LTableau = const_cast<void*>(p);
  for (size_t k = 0; k < LNombre; ++k) {
    const int32_t n =
        EcrirePlan(*c.Element, AFormatter, c.Type->TableauDynamique.Element(LTableau, k), ADirect);
    if (n < 0) return -1;
    LTotal += n;
  }
  return LTotal;
}

// The ordinal of a stored ordinal field from its bytes (little-endian),
// whether it is one of the type's values.
bool OrdinalLu(const TChampStocke& c, const uint8_t* AOctets, uint32_t& AValeur) {
  AValeur = 0;
  for (uint32_t k = 0; k < c.Taille; ++k) AValeur |= uint32_t(AOctets[k]) << (8 * k);
  return !(AValeur < c.Type->Min || AValeur > c.Type->Max);
}

// Whether the stored bytes of a set hold only elements of its range.
bool EnsembleValide(const TChampStocke& c, const uint8_t* AOctets) {
  const size_t LOctets = OctetsEnsemble(c.Type);
  return !((AOctets[0] & MasqueBasEnsemble(c.Type)) ||
           (AOctets[LOctets - 1] & MasqueHautEnsemble(c.Type)));
}

// The run of fields from APlan[i] stored as their memory's bytes, read from
// the memory stream at once: 0, nothing read, when the stream does not hold
// the run whole or an ordinal or a set of it would be refused (the fields then
// go one by one and stop where they always did), else the bytes read. The
// fields get what the reads one by one give them.
int32_t LireBloc(const TPlanChamps& APlan, size_t i, TMemoryStream& AFlux, void* ABuffer) {
  const TChampStocke& c = APlan[i];
  if (AFlux.Restant() < int64_t{c.Bloc}) return 0;
  const uint8_t* LSource = AFlux.Memory() + AFlux.GetPosition();
  // Ordinals narrower in the stream than in memory get their high bytes set
  // as a field read alone does; only the last field of a run can be one.
  bool LOrdinalsEtroits = false;
  for (size_t k = i; k <= i + c.Suivants; ++k) {
    const TChampStocke& f = APlan[k];
    const uint8_t* o = LSource + (f.Offset - c.Offset);
    uint32_t v;
    if (f.Conversion == TypeConversionChamp::Ordinal) {
      if (!OrdinalLu(f, o, v)) return 0;
      LOrdinalsEtroits |= f.Taille < f.Type->TailleCpp;
    } else if (f.Conversion == TypeConversionChamp::Ensemble && !EnsembleValide(f, o)) {
      return 0;
    }
  }
  std::memcpy(static_cast<char*>(ABuffer) + c.Offset, AFlux.Consommer(c.Bloc), c.Bloc);
  if (LOrdinalsEtroits) {
    for (size_t k = i; k <= i + c.Suivants; ++k) {
      const TChampStocke& f = APlan[k];
      if (f.Conversion != TypeConversionChamp::Ordinal || f.Taille >= f.Type->TailleCpp) continue;
      uint32_t v;
      OrdinalLu(f, LSource + (f.Offset - c.Offset), v);
      f.Type->EcrireOrdinal(static_cast<char*>(ABuffer) + f.Offset, v);
    }
  }
  return static_cast<int32_t>(c.Bloc);
}

// Field by field in the plan's order; -1 when a field fails, else the bytes
// read. A formatter without direct calls gets scalars, enumerations and sets
// through LireValeur. Out-of-range ordinals and set bits raise ERangeError.
template <class F>
int32_t LirePlan(const TPlanChamps& APlan, F* AFormatter, void* ABuffer, bool ADirect) {
  int32_t LTotal = 0;
  [[maybe_unused]] TMemoryStream* LMemoire = nullptr;
  if constexpr (std::is_same_v<F, TBinaryFormatter>) {
    // A binary formatter in place reads its memory stream (GetFlux()).
    if (ADirect && AFormatter->EcritEnPlace())
      LMemoire = static_cast<TMemoryStream*>(AFormatter->GetFlux());
  }
  for (size_t i = 0; i < APlan.size(); ++i) {
    const TChampStocke& c = APlan[i];
    void* p = static_cast<char*>(ABuffer) + c.Offset;
    if constexpr (std::is_same_v<F, TBinaryFormatter>) {
      if (LMemoire && c.Suivants) {
        if (const int32_t n = LireBloc(APlan, i, *LMemoire, ABuffer); n > 0) {
          i += c.Suivants;
          LTotal += n;
          continue;
        }
      }
    }
    int32_t n;
    TypeConversionChamp LConversion = c.Conversion;
    if (!ADirect && (SelonFormateur(LConversion) || LConversion == TypeConversionChamp::Ordinal ||
                     LConversion == TypeConversionChamp::Ensemble))
      LConversion = TypeConversionChamp::Valeur;
    switch (LConversion) {
      case TypeConversionChamp::Entier32: {
        int32_t v = 0;
        n = AFormatter->LireLongInt(v);
        if (n != -1) std::memcpy(p, &v, 4);
        break;
      }
      case TypeConversionChamp::Cardinal32: {
        uint32_t v = 0;
        n = AFormatter->LireLongWord(v);
        if (n != -1) std::memcpy(p, &v, 4);
        break;
      }
      case TypeConversionChamp::Entier64:
        n = AFormatter->LireInt64(*static_cast<int64_t*>(p));
        break;
      case TypeConversionChamp::Reel64:
        n = AFormatter->LireDouble(*static_cast<double*>(p));
        break;
      case TypeConversionChamp::Chaine: {
        auto* LTexte = static_cast<UString*>(p);
        LTexte->clear();
        n = AFormatter->LireString(*LTexte);
        break;
      }
      case TypeConversionChamp::Ordinal: {
        uint8_t o[4] = {};
        n = AFormatter->LireOctets(o, static_cast<int32_t>(c.Taille));
        if (n < 0) break;
        uint32_t v = 0;
        for (uint32_t k = 0; k < c.Taille; ++k) v |= uint32_t(o[k]) << (8 * k);
        if (v < c.Type->Min || v > c.Type->Max) throw ERangeError(Charger(RS_ErreurLectureFlux));
        c.Type->EcrireOrdinal(p, v);
        break;
      }
      case TypeConversionChamp::Ensemble: {
        // Read aside: a refused set leaves the field as it was. The byte
        // that pads a 3-byte set to 4 holds no element.
        uint8_t o[32] = {};
        n = AFormatter->LireOctets(o, static_cast<int32_t>(c.Taille));
        if (n < 0) break;
        const size_t LOctets = OctetsEnsemble(c.Type);
        if ((o[0] & MasqueBasEnsemble(c.Type)) || (o[LOctets - 1] & MasqueHautEnsemble(c.Type)))
          throw ERangeError(Charger(RS_ErreurLectureFlux));
        std::memcpy(p, o, LOctets);
        break;
      }
      case TypeConversionChamp::Guid:
        n = AFormatter->LireGuid(*static_cast<TGUID*>(p));
        break;
      case TypeConversionChamp::Brut:
        n = AFormatter->LireOctets(p, static_cast<int32_t>(c.Taille));
        break;
      case TypeConversionChamp::TableauDynamique:
        n = LireTableauDynamique(c, AFormatter, p, ADirect);
        break;
      default:
        n = AFormatter->LireValeur(p, c.Type);
    }
    if (n < 0) return -1;
    LTotal += n;
  }
  return LTotal;
}

// One field of a plan at p: the bytes written, or -1.
template <class F>
[[gnu::always_inline]] inline int32_t EcrireChamp(const TChampStocke& c, F* AFormatter,
                                                  const void* p, bool ADirect) {
  if constexpr (std::is_same_v<F, TBinaryFormatter>) {
    // Straight into the memory stream: the same bytes as through the typed
    // calls, which copy them there too (a subclass that wraps raw values
    // writes elsewhere than in place).
    if (ADirect && c.EnOctets && AFormatter->EcritEnPlace())
      return AFormatter->EcrireBrut(p, static_cast<int32_t>(c.Taille));
  }
  int32_t n;
  TypeConversionChamp LConversion = c.Conversion;
  if (!ADirect && (SelonFormateur(LConversion) || LConversion == TypeConversionChamp::Ordinal ||
                   LConversion == TypeConversionChamp::Ensemble))
    LConversion = TypeConversionChamp::Valeur;
  switch (LConversion) {
    case TypeConversionChamp::Entier32: {
      int32_t v;
      std::memcpy(&v, p, 4);
      n = AFormatter->EcrireLongInt(v);
      break;
    }
    case TypeConversionChamp::Cardinal32: {
      uint32_t v;
      std::memcpy(&v, p, 4);
      n = AFormatter->EcrireLongWord(v);
      break;
    }
    case TypeConversionChamp::Entier64:
      n = AFormatter->EcrireInt64(*static_cast<const int64_t*>(p));
      break;
    case TypeConversionChamp::Reel64:
      n = AFormatter->EcrireDouble(*static_cast<const double*>(p));
      break;
    case TypeConversionChamp::Chaine:
      n = AFormatter->EcrireString(*static_cast<const UString*>(p));
      break;
    case TypeConversionChamp::Ordinal: {
      const auto v = static_cast<uint32_t>(c.Type->LireOrdinal(p));
      const uint8_t o[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
      n = AFormatter->EcrireOctets(o, static_cast<int32_t>(c.Taille));
      break;
    }
    case TypeConversionChamp::Ensemble: {
      uint8_t o[32] = {};
      std::memcpy(o, p, OctetsEnsemble(c.Type));
      n = AFormatter->EcrireOctets(o, static_cast<int32_t>(c.Taille));
      break;
    }
    case TypeConversionChamp::Guid:
      n = AFormatter->EcrireGuid(*static_cast<const TGUID*>(p));
      break;
    case TypeConversionChamp::Brut:
      n = AFormatter->EcrireOctets(p, static_cast<int32_t>(c.Taille));
      break;
    case TypeConversionChamp::TableauDynamique:
      n = EcrireTableauDynamique(c, AFormatter, p, ADirect);
      break;
    default:
      n = AFormatter->EcrireValeur(p, c.Type);
  }
  return n;
}

// One field of a plan, or a run of them, as EcrireEnPlace takes it: the
// field, where its value is, and the run's bytes and the fields after the
// first that it takes (Suivants 0: the field alone).
struct TEntreeEnPlace {
  const TChampStocke* Champ;
  const char* Adresse;
  uint32_t Bloc;
  uint32_t Suivants;
};

// The fields of a plan (AEntree(i), i below ANombre) written straight into
// the memory stream of a binary formatter in place, in one pass: runs of
// plain bytes copied and UTF-8 texts encoded where the stream has room, the
// others, and those that lack room, through the formatter. The same bytes
// as field by field: the bytes written, or -1. With KBlocs, an entry's Bloc
// alone tells the bytes it copies (a single field's too), as the plan of a
// write from the articles marks them.
template <bool KBlocs, class FEntree>
int32_t EcrireEnPlace(size_t ANombre, TBinaryFormatter* AFormatter, FEntree&& AEntree) {
  const bool LUtf8 = AFormatter->EcritUtf8();
  int64_t LRestant;
  uint8_t* LDebut = AFormatter->PlaceEnPlace(LRestant);
  uint8_t* p = LDebut;
  int32_t LTotal = 0;
  for (size_t i = 0; i < ANombre; ++i) {
    const TEntreeEnPlace e = AEntree(i);
    const TChampStocke& c = *e.Champ;
    if (KBlocs ? e.Bloc != 0 : e.Suivants || OctetsDeLaMemoire(c)) {
      const uint32_t n = KBlocs || e.Suivants ? e.Bloc : c.Taille;
      // Runs take two fields, and a field stored as its bytes takes one at
      // least: the stream is never written at a null place.
      assert(n > 0);
      if (int64_t{n} <= LRestant) {
        CopierOctets(p, e.Adresse, n);
        p += n;
        LRestant -= n;
        i += e.Suivants;
        continue;
      }
    } else if (c.Conversion == TypeConversionChamp::Chaine && LUtf8) {
      const auto& LTexte = *reinterpret_cast<const UString*>(e.Adresse);
      if (LRestant >= 4 && LTexte.size() <= size_t(LRestant - 4) / 3) {
        const int32_t n = TBinaryFormatter::EcrireUtf8EnPlace(LTexte, p);
        p += n;
        LRestant -= n;
        continue;
      }
    }
    // Through the formatter, after what was put in place.
    AFormatter->AvancerEnPlace(p - LDebut);
    LTotal += static_cast<int32_t>(p - LDebut);
    const int32_t n = e.Suivants ? AFormatter->EcrireBrut(e.Adresse, static_cast<int32_t>(e.Bloc))
                                 : EcrireChamp(c, AFormatter, e.Adresse, true);
    if (n < 0) return -1;
    LTotal += n;
    i += e.Suivants;
    p = LDebut = AFormatter->PlaceEnPlace(LRestant);
  }
  AFormatter->AvancerEnPlace(p - LDebut);
  return LTotal + static_cast<int32_t>(p - LDebut);
}

template <class F>
int32_t EcrirePlan(const TPlanChamps& APlan, F* AFormatter, const void* ABuffer, bool ADirect) {
  if constexpr (std::is_same_v<F, TBinaryFormatter>) {
    if (ADirect && AFormatter->EcritEnPlace())
      return EcrireEnPlace<false>(APlan.size(), AFormatter, [&](size_t i) {
        const TChampStocke& c = APlan[i];
        return TEntreeEnPlace{&c, static_cast<const char*>(ABuffer) + c.Offset, c.Bloc, c.Suivants};
      });
  }
  int32_t LTotal = 0;
  // Walked by pointers: the writes through the formatter would make the
  // plan's size be read again at every field.
  const TChampStocke* const LFin = APlan.data() + APlan.size();
  for (const TChampStocke* i = APlan.data(); i < LFin; ++i) {
    const int32_t n =
        EcrireChamp(*i, AFormatter, static_cast<const char*>(ABuffer) + i->Offset, ADirect);
    if (n < 0) return -1;
    LTotal += n;
  }
  return LTotal;
}

// A record written from the article's record AMemoire and the converted
// stored record ABuffer by the plan of a write from the articles (each field
// from the one its entry says): the bytes written, or -1.
template <class P>
int32_t EcrirePlanDepuisArticle(const P& APlan, TBinaryFormatter* AFormatter, const void* AMemoire,
                                const void* ABuffer, bool ADirect) {
  if (ADirect && AFormatter->EcritEnPlace())
    return EcrireEnPlace<true>(APlan.size(), AFormatter, [&](size_t i) {
      const auto& c = APlan[i];
      return TEntreeEnPlace{c.Champ,
                            static_cast<const char*>(c.Article ? AMemoire : ABuffer) + c.Offset,
                            c.Bloc, c.Suivants};
    });
  int32_t LTotal = 0;
  const auto* const LFin = APlan.data() + APlan.size();
  for (const auto* i = APlan.data(); i < LFin; ++i) {
    const char* p = static_cast<const char*>(i->Article ? AMemoire : ABuffer) + i->Offset;
    const int32_t n = EcrireChamp(*i->Champ, AFormatter, p, ADirect);
    if (n < 0) return -1;
    LTotal += n;
  }
  return LTotal;
}

// The fields of ABuffer that a write from the articles converts set back to
// their value in AVierge, the cleared record, and the plain bytes it copies
// from AMemoire, the article's record, taken there.
template <class R>
void RemettreAZero(const R& AChamps, const void* AVierge, const void* AMemoire, void* ABuffer) {
  const char* LVierge = static_cast<const char*>(AVierge);
  const char* LMemoire = static_cast<const char*>(AMemoire);
  char* LBuffer = static_cast<char*>(ABuffer);
  for (const auto& c : AChamps)
    if (c.Octets)
      CopierOctets(LBuffer + c.Offset, (c.Article ? LMemoire : LVierge) + c.Source, c.Octets);
    else if (c.Chaine)
      reinterpret_cast<UString*>(LBuffer + c.Offset)->clear();
    else
      c.Type->Operations.Copier(LVierge + c.Offset, LBuffer + c.Offset);
}

}  // namespace

void CleChiffrementTables(TGUID& ACle, TGUID& AVecteur) {
  ACle = CCleTablesChiffreesDefaut;
  AVecteur = CVecteurTablesChiffreesDefaut;
  try {
    TRegistry LRegistre(HKEY_LOCAL_MACHINE);
    if (!LRegistre.OpenKeyReadOnly(CKeyReglagesBase)) return;
    ACle = GuidReglage(LRegistre, u"CleTablesChiffrees", ACle);
    AVecteur = GuidReglage(LRegistre, u"VecteurTablesChiffrees", AVecteur);
  } catch (const Exception&) {
    // An unreadable key store leaves the built-in values.
  }
}

TCustomNetTable::~TCustomNetTable() {
  for (void* r : {FBuffer, FVierge}) {
    if (!r) continue;
    FSerialisateur->DetruireEnregistrement(r);
    ::operator delete(r, std::align_val_t(FSerialisateur->AlignementEnregistrement));
  }
}

void TCustomNetTable::AfterConstruction() {
  TCustomNetDonnee::AfterConstruction();
  EstCrypte(FCrypte);
  CreerSerialisateur(FCrypte, FSerialisateur);
  AjouterChampsStockes(FPlan, 0, FSerialisateur->TypeInfo);
  MarquerBlocs(FPlan);
  FPlanType = PlanType(FPlan);
  FBuffer = ::operator new(FSerialisateur->TailleEnregistrement,
                           std::align_val_t(FSerialisateur->AlignementEnregistrement));
  FSerialisateur->ConstruireEnregistrement(FBuffer);
  FVierge = ::operator new(FSerialisateur->TailleEnregistrement,
                           std::align_val_t(FSerialisateur->AlignementEnregistrement));
  FSerialisateur->ConstruireEnregistrement(FVierge);
  ViderSelonPlan(FPlan, FVierge);
  if (FCrypte) {
    FFluxCrypte = std::make_unique<TMemoryStream>();
    FFormateurCrypte = Nouveau<TBinaryFormatter>(ENC_UTF8, false, FFluxCrypte.get());
    TGUID LCle, LVecteur;
    CleChiffrementTables(LCle, LVecteur);
    FChiffreur = std::make_unique<TChiffreurAES128>(LCle, CRYPT_MODE_CBC);
    FChiffreur->SetVecteurInitialisation(LVecteur);
  }
}

void TCustomNetTable::ConvertirEcriture(const void* AMemoire, void* ABuffer, IPtr<IErreur>& AErreur,
                                        uint32_t ANumero, int32_t AAction) {
  // Assigned a cleared record's value: the buffer's strings keep their
  // blocks, and a field the conversion leaves is written as zero or empty.
  FSerialisateur->Copier(FVierge, ABuffer);
  ConvertirEnStockage(AMemoire, ABuffer, AErreur, ANumero, AAction);
}

int32_t TCustomNetTable::GetTailleEnregistrement() const {
  return static_cast<int32_t>(FSerialisateur->TailleEnregistrement32);
}

struct TCustomNetTable::TMargeEnregistrements {
  TMargeEnregistrements(TBinaryFormatter* AFormateur, int64_t ACompte)
      : Marge(AFormateur, ACompte, std::min(2 * ACompte, TBinaryFormatter::TMargeEcriture::KPas)) {}
  TBinaryFormatter::TMargeEcriture Marge;
};

TCustomNetTable::TFormateurDesEnregistrements::TFormateurDesEnregistrements(TCustomNetTable& ATable,
                                                                            IFormatter* AFormatter,
                                                                            int64_t ANombreEcrits)
    : FTable(ATable),
      FAncien(ATable.FFormateurCourant),
      FAncienDirect(ATable.FFormateurCourantDirect),
      FAncienBinaire(ATable.FFormateurCourantBinaire),
      FAncienneMarge(ATable.FMargeCourante) {
  // One cross-cast a table (its walk of the formatter's bases is long):
  // AccepteAppelsDirects's answer for a formatter other than the current.
  TBinaryFormatter* LBinaire = dynamic_cast<TBinaryFormatter*>(AFormatter);
  FTable.FFormateurCourantDirect =
      AFormatter == FTable.FFormateurCourant ? FTable.FFormateurCourantDirect : LBinaire != nullptr;
  FTable.FFormateurCourantBinaire = LBinaire;
  FTable.FFormateurCourant = AFormatter;
  // Encrypted records go through the table's own stream first. The room
  // taken is cleared memory: a small table takes, at once and by step, about
  // what its records need at least (the hundreds of small tables of a base
  // took 64 KiB each).
  if (ANombreEcrits > 0 && FTable.FFormateurCourantBinaire && !FTable.FCrypte) {
    const int64_t LMinimum =
        ANombreEcrits * (4 + std::max<int64_t>(FTable.TailleMinimaleEnregistrement(), 1));
    FMarge = std::make_unique<TMargeEnregistrements>(
        FTable.FFormateurCourantBinaire,
        std::min(LMinimum, TBinaryFormatter::TMargeEcriture::KPas));
  }
  FTable.FMargeCourante = FMarge.get();
}

TCustomNetTable::TFormateurDesEnregistrements::~TFormateurDesEnregistrements() {
  FTable.FFormateurCourant = FAncien;
  FTable.FFormateurCourantDirect = FAncienDirect;
  FTable.FFormateurCourantBinaire = FAncienBinaire;
  FTable.FMargeCourante = FAncienneMarge;
}

TCustomNetTable::TTrancheEcriture::TTrancheEcriture(const TCustomNetTable& ATable,
                                                    TypeEncodage AEncodage, int64_t ANombre,
                                                    std::vector<uint8_t> AOctets)
    : FTable(ATable), FFlux(std::make_unique<TMemoryStream>(std::move(AOctets))) {
  FFlux->Clear();
  FFormateur = Nouveau<TBinaryFormatter>(AEncodage, false, FFlux.get());
  const TDescriptionEnregistrement& d = *FTable.FSerialisateur;
  FBuffer = ::operator new(d.TailleEnregistrement, std::align_val_t(d.AlignementEnregistrement));
  try {
    d.ConstruireEnregistrement(FBuffer);
  } catch (...) {
    ::operator delete(FBuffer, std::align_val_t(d.AlignementEnregistrement));
    throw;
  }
  try {
    // Cleared as the table's own record, which a write from the articles
    // may not reset between records.
    d.Copier(FTable.FVierge, FBuffer);
  } catch (...) {
    d.DetruireEnregistrement(FBuffer);
    ::operator delete(FBuffer, std::align_val_t(d.AlignementEnregistrement));
    throw;
  }
  const int64_t LMinimum =
      ANombre * (4 + std::max<int64_t>(FTable.TailleMinimaleEnregistrement(), 1));
  FFlux->Octets().reserve(static_cast<size_t>(std::max<int64_t>(LMinimum, 0)));
  FMarge = std::make_unique<TMargeEnregistrements>(
      FFormateur.get(), std::min(LMinimum, TBinaryFormatter::TMargeEcriture::KPas));
}

TCustomNetTable::TTrancheEcriture::~TTrancheEcriture() {
  FMarge.reset();
  const TDescriptionEnregistrement& d = *FTable.FSerialisateur;
  d.DetruireEnregistrement(FBuffer);
  ::operator delete(FBuffer, std::align_val_t(d.AlignementEnregistrement));
}

void TCustomNetTable::TTrancheEcriture::EcrireEnregistrement(const void* ABuffer) {
  if (FMarge) FMarge->Marge.Prolonger(int64_t{FOctetsDernierEcrit} + 16);
  const int32_t n = EcrirePlan(FTable.FPlan, FFormateur.get(), ABuffer, true);
  if (n < 0) throw EExceptionEcritureFichier(Nouveau<TErreur>(FTable.GetNom()));
  FOctetsDernierEcrit = n;
}

void TCustomNetTable::TTrancheEcriture::ConvertirDepuisArticle(const void* AMemoire,
                                                               uint32_t ANumero,
                                                               IPtr<IErreur>& AErreur) {
  // The fields taken from the article keep the cleared value they were
  // built with: nothing writes them here.
  RemettreAZero(FTable.FRemisAZero, FTable.FVierge, AMemoire, FBuffer);
  const_cast<TCustomNetTable&>(FTable).ConvertirEnStockageSansCopies(AMemoire, FBuffer, AErreur,
                                                                     ANumero, 1);
}

void TCustomNetTable::TTrancheEcriture::EcrireDepuisArticle(const void* AMemoire) {
  if (FMarge) FMarge->Marge.Prolonger(int64_t{FOctetsDernierEcrit} + 16);
  const int32_t n =
      EcrirePlanDepuisArticle(FTable.FPlanArticle, FFormateur.get(), AMemoire, FBuffer, true);
  if (n < 0) throw EExceptionEcritureFichier(Nouveau<TErreur>(FTable.GetNom()));
  FOctetsDernierEcrit = n;
}

const std::vector<uint8_t>& TCustomNetTable::TTrancheEcriture::Terminer() {
  // The margin's room past the last record goes with it.
  FMarge.reset();
  return FFlux->Octets();
}

std::vector<uint8_t> TCustomNetTable::TTrancheEcriture::Rendre() {
  FMarge.reset();
  std::vector<uint8_t> r = std::move(FFlux->Octets());
  FFlux->Clear();
  return r;
}

bool TCustomNetTable::EcriturePossibleParTranches(IFormatter* AFormatter, size_t ANombre) const {
  return ANombre > 0 && ConversionEcritureParTranches() && !FCrypte && FPlanType &&
         AFormatter == FFormateurCourant && FFormateurCourantDirect && FFormateurCourantBinaire &&
         FFormateurCourantBinaire->EcritEnPlace();
}

void TCustomNetTable::PreparerEcritureDepuisArticle() {
  FPlanArticle.clear();
  FRemisAZero.clear();
  const std::vector<TCopieEcriture> LCopies = CopiesEcritureDepuisArticle();
  if (LCopies.empty()) return;
  bool LAuMoinsUn = false, LPossible = true;
  // Plain bytes in a row, from the same record, at once.
  const auto Octets = [&](const TChampStocke& c, bool AArticle, size_t ASource) {
    if (!FRemisAZero.empty()) {
      TChampRemisAZero& p = FRemisAZero.back();
      if (p.Octets && p.Article == AArticle && p.Offset + p.Octets == c.Offset &&
          p.Source + p.Octets == ASource) {
        p.Octets += c.Type->TailleCpp;
        return;
      }
    }
    FRemisAZero.push_back({c.Type, c.Offset, c.Type->TailleCpp, false, AArticle, ASource});
  };
  for (const TChampStocke& c : FPlan) {
    TChampDepuisArticle d{&c, c.Offset, false};
    for (const TCopieEcriture& k : LCopies)
      if (c.Offset >= k.OffsetStocke && c.Offset + c.Type->TailleCpp <= k.OffsetStocke + k.Taille) {
        d = {&c, k.OffsetArticle + (c.Offset - k.OffsetStocke), true};
        LAuMoinsUn = true;
        break;
      }
    // A copied field of plain bytes is copied into the stored record with
    // the others of its run there, and written with them.
    if (d.Article && OctetsDeLaMemoire(c)) {
      Octets(c, true, d.Offset);
      d = {&c, c.Offset, false};
      FPlanArticle.push_back(d);
      continue;
    }
    FPlanArticle.push_back(d);
    if (d.Article) continue;
    switch (c.Conversion) {
      case TypeConversionChamp::Entier32:
      case TypeConversionChamp::Cardinal32:
      case TypeConversionChamp::Entier64:
      case TypeConversionChamp::Reel64:
      case TypeConversionChamp::Ordinal:
      case TypeConversionChamp::Ensemble:
      case TypeConversionChamp::Guid:
      case TypeConversionChamp::Brut:
        Octets(c, false, c.Offset);
        break;
      case TypeConversionChamp::Chaine:
        // The cleared record's text is empty.
        FRemisAZero.push_back({c.Type, c.Offset, 0, true, false, 0});
        break;
      default:
        // Reset by its type's copy, which it must have.
        LPossible = LPossible && c.Type->Operations.Copier;
        FRemisAZero.push_back({c.Type, c.Offset, 0, false, false, 0});
    }
  }
  if (!LAuMoinsUn || !LPossible) {
    FPlanArticle.clear();
    FRemisAZero.clear();
    return;
  }
  if (ConversionSansCopiesReecriteEntiere()) {
    // Only the copies of plain bytes from the article are made at each
    // record; the rest of the record stays cleared or is written whole.
    std::erase_if(FRemisAZero, [](const TChampRemisAZero& c) { return !c.Article; });
    FSerialisateur->Copier(FVierge, FBuffer);
  }
  // Runs as MarquerBlocs makes them, over fields taken from the same record.
  for (size_t i = 0; i < FPlanArticle.size();) {
    size_t j = i + 1;
    if (OctetsDeLaMemoire(*FPlanArticle[i].Champ))
      while (j < FPlanArticle.size() && OctetsDeLaMemoire(*FPlanArticle[j].Champ) &&
             FPlanArticle[j].Article == FPlanArticle[i].Article &&
             FPlanArticle[j - 1].Offset + FPlanArticle[j - 1].Champ->Taille ==
                 FPlanArticle[j].Offset)
        ++j;
    if (j - i >= 2) {
      FPlanArticle[i].Suivants = static_cast<uint32_t>(j - i - 1);
      FPlanArticle[i].Bloc = static_cast<uint32_t>(
          FPlanArticle[j - 1].Offset + FPlanArticle[j - 1].Champ->Taille - FPlanArticle[i].Offset);
    } else if (OctetsDeLaMemoire(*FPlanArticle[i].Champ)) {
      FPlanArticle[i].Bloc = FPlanArticle[i].Champ->Taille;
    }
    i = j;
  }
}

bool TCustomNetTable::PreparerEcritureCouranteDepuisArticle(IFormatter* AFormatter) {
  if (AFormatter != FFormateurCourant || (!FCrypte && !FFormateurCourantBinaire)) return false;
  PreparerEcritureDepuisArticle();
  return !FPlanArticle.empty();
}

void TCustomNetTable::ConvertirEcritureDepuisArticle(const void* AMemoire, IPtr<IErreur>& AErreur,
                                                     uint32_t ANumero) {
  RemettreAZero(FRemisAZero, FVierge, AMemoire, FBuffer);
  ConvertirEnStockageSansCopies(AMemoire, FBuffer, AErreur, ANumero, 1);
}

void TCustomNetTable::EcrireEnregistrementDepuisArticle(const void* AMemoire) {
  EcrireEnregistrementPar(FFormateurCourant, [&](IFormatter*, bool ACrypte) {
    return ACrypte ? EcrirePlanDepuisArticle(FPlanArticle, FFormateurCrypte.get(), AMemoire,
                                             FBuffer, true)
                   : EcrirePlanDepuisArticle(FPlanArticle, FFormateurCourantBinaire, AMemoire,
                                             FBuffer, FFormateurCourantDirect);
  });
}

bool TCustomNetTable::AccepteAppelsDirects(IFormatter* AFormatter) const {
  if (AFormatter == FFormateurCourant) return FFormateurCourantDirect;
  // The binary formatters leave integers, reals and strings to the typed
  // operations that the plan calls (LireValeur of TCustomFormateur).
  return dynamic_cast<TBinaryFormatter*>(AFormatter) != nullptr;
}

int64_t TCustomNetTable::TailleMinimaleEnregistrement() const {
  return TailleMinimaleStockee(FPlan);
}

bool TCustomNetTable::EnregistrementsMesurables() const {
  if (FCrypte) return false;
  for (const TChampStocke& c : FPlan) {
    switch (c.Conversion) {
      case TypeConversionChamp::Entier32:
      case TypeConversionChamp::Cardinal32:
      case TypeConversionChamp::Entier64:
      case TypeConversionChamp::Reel64:
      case TypeConversionChamp::Chaine:
      case TypeConversionChamp::Ordinal:
      case TypeConversionChamp::Ensemble:
      case TypeConversionChamp::Guid:
      case TypeConversionChamp::Brut:
        break;
      default:
        return false;
    }
  }
  return true;
}

int64_t TCustomNetTable::MesurerEnregistrement(const uint8_t* AOctets, int64_t ARestant) const {
  int64_t p = 0;
  for (const TChampStocke& c : FPlan) {
    int64_t n;
    switch (c.Conversion) {
      case TypeConversionChamp::Entier32:
      case TypeConversionChamp::Cardinal32:
        n = 4;
        break;
      case TypeConversionChamp::Entier64:
      case TypeConversionChamp::Reel64:
        n = 8;
        break;
      case TypeConversionChamp::Guid:
        n = 16;
        break;
      case TypeConversionChamp::Ordinal:
      case TypeConversionChamp::Ensemble:
      case TypeConversionChamp::Brut:
        n = c.Taille;
        break;
      case TypeConversionChamp::Chaine: {
        if (ARestant - p < 4) return -1;
        const uint8_t* b = AOctets + p;
        const auto LCompte =
            static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24);
        n = 4 + std::max<int64_t>(LCompte, 0);
        break;
      }
      default:
        return -1;
    }
    if (n > ARestant - p) return -1;
    p += n;
  }
  return p;
}

int32_t TCustomNetTable::LireEnregistrementSeul(TBinaryFormatter* AFormatter, void* ABuffer) const {
  return LirePlan(FPlan, AFormatter, ABuffer, true);
}

int32_t TCustomNetTable::LireSelonPlan(IFormatter* AFormatter, void* ABuffer, bool ADirect) const {
  if (FFormateurCourantBinaire && AFormatter == FFormateurCourant)
    return LirePlan(FPlan, FFormateurCourantBinaire, ABuffer, ADirect);
  return LirePlan(FPlan, AFormatter, ABuffer, ADirect);
}

int32_t TCustomNetTable::EcrireSelonPlan(IFormatter* AFormatter, const void* ABuffer,
                                         bool ADirect) const {
  if (FFormateurCourantBinaire && AFormatter == FFormateurCourant)
    return EcrirePlan(FPlan, FFormateurCourantBinaire, ABuffer, ADirect);
  return EcrirePlan(FPlan, AFormatter, ABuffer, ADirect);
}

void TCustomNetTable::LireEnregistrement(IFormatter* AFormatter, void* ABuffer) {
  if (!FCrypte) {
    if (LireSelonPlan(AFormatter, ABuffer, AccepteAppelsDirects(AFormatter)) < 0)
      throw EExceptionLectureFichier(Nouveau<TErreur>(GetNom()));
    return;
  }
  struct TVidage {
    TMemoryStream* f;
    ~TVidage() { f->Clear(); }
  } LVidage{FFluxCrypte.get()};
  int32_t LLongueur = 0;
  if (AFormatter->LireInteger(LLongueur) < 0 || LLongueur <= 0 || LLongueur % 16 != 0)
    throw EExceptionLectureFichier(Nouveau<TErreur>(GetNom()));
  // Read by blocks: a length beyond the stream's end fails without first
  // reserving what it claims.
  std::vector<uint8_t> LChiffre;
  for (int32_t LReste = LLongueur; LReste > 0;) {
    const int32_t LBloc = LReste < 65536 ? LReste : 65536;
    const size_t LDebut = LChiffre.size();
    LChiffre.resize(LDebut + static_cast<size_t>(LBloc));
    if (AFormatter->LireOctets(LChiffre.data() + LDebut, LBloc) != LBloc)
      throw EExceptionLectureFichier(Nouveau<TErreur>(GetNom()));
    LReste -= LBloc;
  }
  try {
    FFluxCrypte->Octets() = FChiffreur->Dechiffrer(LChiffre);
  } catch (const EExceptionChiffrement& e) {
    throw EExceptionLectureFichier(Nouveau<TErreur>(GetNom() + u" : " + e.Message()));
  }
  FFluxCrypte->Seek(0, soBeginning);
  FFormateurCrypte->SetEncodage(AFormatter->GetEncodage());
  if (LirePlan(FPlan, FFormateurCrypte.get(), ABuffer, true) < 0)
    throw EExceptionLectureFichier(Nouveau<TErreur>(GetNom()));
}

void TCustomNetTable::EcrireEnregistrement(IFormatter* AFormatter, const void* ABuffer) {
  EcrireEnregistrementPar(AFormatter, [&](IFormatter* f, bool ACrypte) {
    return ACrypte ? EcrirePlan(FPlan, FFormateurCrypte.get(), ABuffer, true)
                   : EcrireSelonPlan(f, ABuffer, AccepteAppelsDirects(f));
  });
}

template <class FEcrire>
void TCustomNetTable::EcrireEnregistrementPar(IFormatter* AFormatter, FEcrire&& AEcrire) {
  if (!FCrypte) {
    // In a table written to memory, the record takes its room at once, as
    // much as the last one took: in the table's margin, else in its own.
    const int64_t LPlace = int64_t{FOctetsDernierEcrit} + 16;
    const bool LCourant = AFormatter == FFormateurCourant;
    std::optional<TBinaryFormatter::TMargeEcriture> LMarge;
    if (LCourant && FMargeCourante)
      FMargeCourante->Marge.Prolonger(LPlace);
    else
      LMarge.emplace(LCourant ? FFormateurCourantBinaire : nullptr, LPlace);
    const int32_t n = AEcrire(AFormatter, false);
    if (n < 0) throw EExceptionEcritureFichier(Nouveau<TErreur>(GetNom()));
    FOctetsDernierEcrit = n;
    return;
  }
  struct TVidage {
    TMemoryStream* f;
    ~TVidage() { f->Clear(); }
  } LVidage{FFluxCrypte.get()};
  FFormateurCrypte->SetEncodage(AFormatter->GetEncodage());
  int32_t n;
  {
    // The clear record takes its room at once, twice what the last took:
    // its texts are then encoded in place.
    const TBinaryFormatter::TMargeEcriture LMarge(FFormateurCrypte.get(),
                                                  2 * int64_t{FOctetsDernierEcrit} + 64);
    n = AEcrire(FFormateurCrypte.get(), true);
  }
  if (n < 0) throw EExceptionEcritureFichier(Nouveau<TErreur>(GetNom()));
  FOctetsDernierEcrit = n;
  // Encrypted in place, padding included.
  std::vector<uint8_t>& LOctets = FFluxCrypte->Octets();
  const size_t LClair = LOctets.size();
  LOctets.resize(TChiffreurAES128::TailleAvecPadding(LClair));
  FChiffreur->Chiffrer(LOctets.data(), LClair, LOctets.data(), LOctets.size());
  const auto LLongueur = static_cast<int32_t>(LOctets.size());
  if (AFormatter->EcrireInteger(LLongueur) < 0 ||
      AFormatter->EcrireOctets(LOctets.data(), LLongueur) != LLongueur)
    throw EExceptionEcritureFichier(Nouveau<TErreur>(GetNom()));
}

}  // namespace tessaron

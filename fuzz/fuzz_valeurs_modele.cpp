// Fuzz target: the school model's small values read by the binary formatters
// from bytes of outside, as base files bring them: enumeration ordinals, the
// unavailable places of a meeting and the mappings of unsigned keys to
// numbers and week sets. A read may fail with the system's exceptions and
// then leaves its target unchanged; a value read is written back and read
// again unchanged.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "valeurs/LectureValeursModele.h"

using namespace tessaron;

namespace {

IPtr<TBinaryFormatter> FormateurFuzzValeurs(bool AAvecTaille, TMemoryStream& AFlux) {
  if (AAvecTaille) return Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, &AFlux);
  return Nouveau<TBinaryFormatter>(ENC_UTF8, false, &AFlux);
}

// Reads a T starting from AInitiale; a refused read keeps AInitiale; a value
// read survives a write and a second read.
template <class T, class FLire, class FEcrire, class FEgal>
void EssayerFuzzValeurs(bool AAvecTaille, TMemoryStream& AFlux, const T& AInitiale, FLire ALire,
                        FEcrire AEcrire, FEgal AEgal) {
  IPtr<TBinaryFormatter> LFormateur = FormateurFuzzValeurs(AAvecTaille, AFlux);
  T LValeur = AInitiale;
  try {
    if (ALire(LFormateur.get(), LValeur) == -1) return;
  } catch (const Exception&) {
    if (!AEgal(LValeur, AInitiale)) std::abort();
    return;
  }
  TMemoryStream LCopie;
  IPtr<TBinaryFormatter> LEcrivain = FormateurFuzzValeurs(AAvecTaille, LCopie);
  if (AEcrire(LEcrivain.get(), LValeur) == -1) std::abort();
  LCopie.SetPosition(0);
  IPtr<TBinaryFormatter> LRelecteur = FormateurFuzzValeurs(AAvecTaille, LCopie);
  T LRelue = AInitiale;
  if (ALire(LRelecteur.get(), LRelue) == -1 || !AEgal(LRelue, LValeur)) std::abort();
}

template <class E>
void EnumereFuzz(bool AAvecTaille, TMemoryStream& AFlux) {
  EssayerFuzzValeurs<E>(
      AAvecTaille, AFlux, E{}, [](IFormatter* f, E& e) { return LireEnumere(f, e); },
      [](IFormatter* f, E e) { return EcrireEnumere(f, e); }, [](E a, E b) { return a == b; });
}

template <class M>
bool MappingsEgaux(const M& a, const M& b) {
  if (a.Count() != b.Count()) return false;
  for (int32_t i = 0; i < a.Count(); ++i)
    if (a.KeyOfIndex(i, false) != b.KeyOfIndex(i, false) ||
        !(a.ValueOfIndex(i, false) == b.ValueOfIndex(i, false)))
      return false;
  return true;
}

template <class M>
void MappingFuzz(bool AAvecTaille, TMemoryStream& AFlux, bool AInverse) {
  M LInitiale;
  LInitiale.Init(AInverse);
  LInitiale.SetValue(7, {});
  EssayerFuzzValeurs<M>(
      AAvecTaille, AFlux, LInitiale, [](IFormatter* f, M& m) { return LireMapping(f, m); },
      [](IFormatter* f, const M& m) { return EcrireMapping(f, m); },
      [](const M& a, const M& b) { return MappingsEgaux(a, b); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  // The first byte chooses the value (bits 1..3) and the formatter (bit 0).
  const bool LAvecTaille = AOctets[0] & 1;
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  switch ((AOctets[0] >> 1) % 7) {
    case 0:
      EnumereFuzz<TypeOrigineCreationLettreType>(LAvecTaille, LFlux);
      break;
    case 1:
      EnumereFuzz<TypeCategorieMessage>(LAvecTaille, LFlux);
      break;
    case 2:
      EnumereFuzz<TypeGenreNotation>(LAvecTaille, LFlux);
      break;
    case 3:
      EssayerFuzzValeurs<TypeIndisponibiliteRencontre>(
          LAvecTaille, LFlux, TypeIndisponibiliteRencontre{},
          [](IFormatter* f, TypeIndisponibiliteRencontre& v) {
            return LireIndisponibiliteRencontre(f, v);
          },
          [](IFormatter* f, const TypeIndisponibiliteRencontre& v) {
            return EcrireIndisponibiliteRencontre(f, v);
          },
          [](const TypeIndisponibiliteRencontre& a, const TypeIndisponibiliteRencontre& b) {
            return a == b;
          });
      break;
    case 4:
      MappingFuzz<MappingCardinalCardinal>(LAvecTaille, LFlux, true);
      break;
    case 5:
      MappingFuzz<MappingCardinalInteger>(LAvecTaille, LFlux, false);
      break;
    default:
      MappingFuzz<MappingCardinalDomaine>(LAvecTaille, LFlux, false);
      break;
  }
  return 0;
}

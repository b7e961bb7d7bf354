// Fuzz target: the lists and sorted sets of the school model (references,
// intervals, date-times, week sets, numbered week sets) read by the binary
// formatters from bytes of outside, as base files and clients bring them. A
// read may fail with the system's exceptions and then leaves its target
// unchanged; a value read is a well-formed container (a set strictly
// ascending) that is written back and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "valeurs/ListesModele.h"

using namespace tessaron;

namespace {

IPtr<TBinaryFormatter> FormateurFuzzListes(bool AAvecTaille, TMemoryStream& AFlux) {
  if (AAvecTaille) return Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, &AFlux);
  return Nouveau<TBinaryFormatter>(ENC_UTF8, false, &AFlux);
}

template <class C>
bool EnsembleStrictementCroissant(const C&) {
  return true;
}
template <class T, class O>
bool EnsembleStrictementCroissant(const TypeEnsemble<T, O>& AEnsemble) {
  for (int32_t i = 1; i < AEnsemble.Count(); ++i)
    if (!O::Inferieur(AEnsemble.GetVal(i - 1), AEnsemble.GetVal(i))) return false;
  return true;
}

// Reads a container of kind C; a value read is checked, written and read back.
template <class C, class FLire, class FEcrire>
void EssayerFuzzListes(bool AAvecTaille, TMemoryStream& AFlux, FLire ALire, FEcrire AEcrire) {
  IPtr<TBinaryFormatter> LFormateur = FormateurFuzzListes(AAvecTaille, AFlux);
  C LValeur;
  try {
    if (ALire(LFormateur.get(), LValeur) == -1) return;
  } catch (const Exception&) {
    if (LValeur.Count() != 0) std::abort();  // a refused read keeps nothing
    return;
  }
  if (!EnsembleStrictementCroissant(LValeur)) std::abort();
  TMemoryStream LCopie;
  IPtr<TBinaryFormatter> LEcrivain = FormateurFuzzListes(AAvecTaille, LCopie);
  if (AEcrire(LEcrivain.get(), LValeur) == -1) std::abort();
  LCopie.SetPosition(0);
  IPtr<TBinaryFormatter> LRelecteur = FormateurFuzzListes(AAvecTaille, LCopie);
  C LRelue;
  if (ALire(LRelecteur.get(), LRelue) == -1 || LRelue.Count() != LValeur.Count()) std::abort();
  for (int32_t i = 0; i < LValeur.Count(); ++i) {
    // Date-times compare by their bits, so that NaN equals itself.
    if (std::memcmp(&LRelue.GetVal(i), &LValeur.GetVal(i), sizeof(LValeur.GetVal(i))) != 0 &&
        !(LRelue.GetVal(i) == LValeur.GetVal(i)))
      std::abort();
  }
}

template <class C>
void LireListeFuzz(bool AAvecTaille, TMemoryStream& AFlux) {
  EssayerFuzzListes<C>(
      AAvecTaille, AFlux, [](IFormatter* f, C& c) { return LireListe(f, c); },
      [](IFormatter* f, const C& c) { return EcrireListe(f, c); });
}
template <class C>
void LireEnsembleFuzz(bool AAvecTaille, TMemoryStream& AFlux) {
  EssayerFuzzListes<C>(
      AAvecTaille, AFlux, [](IFormatter* f, C& c) { return LireEnsemble(f, c); },
      [](IFormatter* f, const C& c) { return EcrireEnsemble(f, c); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  // The first byte chooses the container (bits 1..3) and the formatter (bit 0).
  const bool LAvecTaille = AOctets[0] & 1;
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  switch ((AOctets[0] >> 1) % 6) {
    case 0:
      LireEnsembleFuzz<TypeEnsembleGenreRessourceEtNumero>(LAvecTaille, LFlux);
      break;
    case 1:
      LireListeFuzz<TypeListeGenreRessourceEtNumero>(LAvecTaille, LFlux);
      break;
    case 2:
      LireEnsembleFuzz<TypeEnsembleDateTime>(LAvecTaille, LFlux);
      break;
    case 3:
      LireListeFuzz<TypeListeIntervalDatetime>(LAvecTaille, LFlux);
      break;
    case 4:
      LireListeFuzz<TypeListeDomaine>(LAvecTaille, LFlux);
      break;
    default:
      LireListeFuzz<TypeListeCardinalDomaine>(LAvecTaille, LFlux);
      break;
  }
  return 0;
}

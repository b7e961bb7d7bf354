// Named streams and their collection.
#include "school/exchange/FluxImportExport.h"

#include "foundation/noyau/CasseAscii.h"

namespace tessaron {

// Holds named streams twice, in a list for order and index and in a dictionary keyed by the
// lower-cased name for lookup; Ajouter fills both together, so a flow found in one is in the
// other.
TFluxImportExport::TFluxImportExport(UString ANom, TStream* AStream, bool AProprietaire,
                                     double ADate, UString ADescription)
    : TObjetInterfacable(true),
      FProprietaire(AProprietaire),
      FStream(AStream),
      FNom(std::move(ANom)),
      FDate(ADate),
      FDescription(std::move(ADescription)) {}

TFluxImportExport::~TFluxImportExport() {
  if (FProprietaire) delete FStream;
}

UString TCollectionFluxImportExport::Cle(UStringView ANom) {
  return MinusculesAscii(ANom);
}

IPtr<IFluxImportExport> TCollectionFluxImportExport::GetFlux(int32_t AIndice) {
  if (AIndice < 0 || size_t(AIndice) >= FListe.size()) return nullptr;
  return FListe[size_t(AIndice)];
}

IPtr<IFluxImportExport> TCollectionFluxImportExport::Chercher(UStringView ANom) {
  auto it = FDictionnaire.find(Cle(ANom));
  return it == FDictionnaire.end() ? nullptr : it->second;
}

bool TCollectionFluxImportExport::Ajouter(const IPtr<IFluxImportExport>& AFlux) {
  if (!AFlux) return false;
  // The dictionary comes first: emplace refuses a key already taken, so "Notes.xml" after
  // "NOTES.XML" returns false before the list is touched.
  if (!FDictionnaire.emplace(Cle(AFlux->GetNom()), AFlux).second) return false;
  FListe.push_back(AFlux);
  return true;
}

}  // namespace tessaron

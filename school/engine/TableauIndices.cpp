/*
 * Implements a growable array of 32-bit numbers that can be used as a sorted set or as a plain
 * list. Inserer keeps ascending order and refuses duplicates, and Chercher relies on that order;
 * Ajouter and Concatener append without sorting, after which ChercherSequentiel is the search that
 * still holds. Positions given by the searches start at 1, while GetElement0 counts from 0.
 * Storage grows through Reserver, and reading from a stream rebuilds the array from a count
 * followed by its items.
 */
#include "school/engine/TableauIndices.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(TTableauIndices);

// The step has to be positive: Inserer and Ajouter grow a full array by FPas, and a step of zero
// would add no room.
TTableauIndices::TTableauIndices(bool ALibererSurDerniereReference, int32_t APas)
    : TObjetSerialisable(ALibererSurDerniereReference), FPas(APas > 0 ? APas : KPasLecture) {}

TTableauIndices::~TTableauIndices() {
  Vider();
}

uint32_t TTableauIndices::GetElement0(int32_t APosition) const {
  assert(APosition >= 0 && APosition < FNombre && "position within the array");
  return FElements[size_t(APosition)];
}

void TTableauIndices::Vider() {
  FElements.reset();
  FCapacite = 0;
  FNombre = 0;
}

void TTableauIndices::Reserver(int32_t ACapacite) {
  // Capacity only grows here; Vider is what gives the storage back.
  if (ACapacite <= FCapacite) return;
  auto nouveau = std::make_unique<uint32_t[]>(size_t(ACapacite));
  if (FNombre) std::memcpy(nouveau.get(), FElements.get(), size_t(FNombre) * sizeof(uint32_t));
  FElements = std::move(nouveau);
  FCapacite = ACapacite;
}

int32_t TTableauIndices::ChercherPosition(uint32_t x) const {
  // Bisects over positions from 1, with 0 and FNombre + 1 as bounds that are not read. The result
  // is the first position whose element is at least x, or FNombre + 1. In 3, 7, 9, searching 7
  // gives 2 and searching 10 gives 4.
  int32_t lo = 0, hi = FNombre + 1;
  while (lo + 1 < hi) {
    const int32_t mid = (lo + hi) / 2;
    if (FElements[size_t(mid - 1)] >= x)
      hi = mid;
    else
      lo = mid;
  }
  return hi;
}

bool TTableauIndices::Chercher(uint32_t x, int32_t& APosition) const {
  if (FNombre == 0) {
    APosition = 1;
    return false;
  }
  APosition = ChercherPosition(x);
  return APosition <= FNombre && FElements[size_t(APosition - 1)] == x;
}

bool TTableauIndices::ChercherSequentiel(uint32_t x, int32_t& APosition) const {
  for (int32_t i = 0; i < FNombre; ++i)
    if (FElements[size_t(i)] == x) {
      APosition = i + 1;
      return true;
    }
  // APosition is left unchanged on failure, unlike in Chercher, which gives the insertion place.
  return false;
}

bool TTableauIndices::Inserer(uint32_t x) {
  int32_t p;
  if (Chercher(x, p)) return false;
  if (FNombre == FCapacite) Reserver(FCapacite + FPas);
  // The pointer is taken after Reserver, which may have replaced the buffer.
  uint32_t* e = FElements.get();
  // Opens a gap at position p. Inserting 7 into 3, 9 gives p = 2, so one element moves from index
  // 1 to index 2 and 7 goes to index 1.
  std::memmove(e + p, e + p - 1, size_t(FNombre - (p - 1)) * sizeof(uint32_t));
  e[p - 1] = x;
  ++FNombre;
  return true;
}

bool TTableauIndices::Ajouter(uint32_t x) {
  if (FNombre == FCapacite) Reserver(FCapacite + FPas);
  FElements[size_t(FNombre++)] = x;
  return true;
}

void TTableauIndices::Copier(const TTableauIndices& ASource) {
  // Without this test, copying onto itself would empty the source first.
  if (&ASource == this) return;
  Vider();
  Reserver(ASource.FCapacite);
  if (ASource.FNombre)
    std::memcpy(FElements.get(), ASource.FElements.get(), size_t(ASource.FNombre) * 4);
  FNombre = ASource.FNombre;
}

void TTableauIndices::Concatener(const TTableauIndices& ASource) {
  if (FCapacite == 0) return Copier(ASource);
  if (ASource.FNombre == 0) return;
  // A copy of the source's count: the source may be this array.
  const int32_t n = ASource.FNombre;
  int32_t capacite = FCapacite;
  while (capacite < FNombre + n) capacite += FPas;
  Reserver(capacite);
  std::memmove(FElements.get() + FNombre, ASource.FElements.get(), size_t(n) * 4);
  FNombre += n;
}

void TTableauIndices::Dedoublonner() {
  IPtr<TTableauIndices> vus = Nouveau<TTableauIndices>(true, KPasLecture);
  for (int32_t i = 0; i < FNombre; ++i) {
    int32_t p;
    // The list of values seen is in order of arrival, not sorted, hence the sequential search.
    // First occurrences keep their order: 5, 2, 5 becomes 5, 2. The time grows with the square of
    // the count.
    if (!vus->ChercherSequentiel(FElements[size_t(i)], p)) vus->Ajouter(FElements[size_t(i)]);
  }
  Copier(*vus);
}

void TTableauIndices::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  AFormatter->EcrireInteger(FNombre);
  for (int32_t i = 0; i < FNombre; ++i) AFormatter->EcrireCardinal(FElements[size_t(i)]);
}

void TTableauIndices::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  Vider();
  if (FPas <= 0) FPas = KPasLecture;
  int32_t n = 0;
  // A count that cannot be read leaves the array empty without an exception.
  if (AFormatter->LireInteger(n) == -1) return;
  // The count comes from outside: 4 bytes per item must be left.
  int64_t restant = INT64_MAX;
  if (TStream* flux = AFormatter->GetFlux()) restant = flux->Restant();
  // Checked before reserving, so a wrong count cannot cause a huge allocation; the product is in
  // 64 bits so it cannot overflow.
  if (n < 0 || n > KNombreMaxLecture || int64_t(n) * 4 > restant)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  // Rounds up to a multiple of the step: with a step of 8, 10 items reserve 16 places and 0 items
  // reserve none.
  const int32_t capacite = (n + FPas - 1) / FPas * FPas;
  try {
    Reserver(capacite);
    for (; FNombre < n; ++FNombre)
      if (AFormatter->LireCardinal(FElements[size_t(FNombre)]) == -1)
        throw EReadError(Charger(RS_ErreurLectureFlux));
  } catch (...) {
    Vider();  // nothing half-read is kept
    throw;
  }
}

void TTableauIndices::DeclarerInstanciateursClasse(const TClasse& AClasse, IInterface* AMetaInfo) {
  auto meta = As<IMetaInfo>(AMetaInfo);
  meta->AjouterInterface(IInstanciateur::IID, Nouveau<TInstanciateurTableauIndices>(&AClasse));
  meta->AjouterInterface(IInstanciateurObjetSerialisable::IID,
                         Nouveau<TInstanciateurTableauIndices>(&AClasse));
}

IInterface* TInstanciateurTableauIndices::InstancierObjetSerialisable(
    bool ALibererSurDerniereReference) {
  auto* p = new TTableauIndices(ALibererSurDerniereReference, TTableauIndices::KPasLecture);
  detail::TerminerCreation(p);
  return static_cast<IInterface*>(static_cast<TObjetSerialisable*>(p));
}

}  // namespace tessaron

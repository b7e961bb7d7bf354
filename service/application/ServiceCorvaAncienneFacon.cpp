// Main-loop services over a data store, and their two list forms.
#include "service/application/ServiceCorvaAncienneFacon.h"

#include <algorithm>

#include "foundation/noyau/Exceptions.h"

namespace tessaron {

// Runs a service's pass over a data store and gives the two list forms their add, remove and
// search operations. A pass cleans the store, lets the subclass compute a result and sends it to
// the subscribers unless it is nil. The list forms keep no list of their own: each operation
// fetches it again from the store, whose concrete data type is checked at that moment. The store
// may be borrowed or owned, and the code reads it through the same raw pointer either way.
TServiceCorvaAncienneFacon::TServiceCorvaAncienneFacon(TStockageDonnees* AStockage)
    : TServiceCorvaNonReentrant(true),
      FStockage(AStockage),
      FSurResultat(Nouveau<TObjInvocateurMultiplePtrMethode<IInterface*>>()) {}

TServiceCorvaAncienneFacon::TServiceCorvaAncienneFacon(std::unique_ptr<TStockageDonnees> AStockage)
    : TServiceCorvaAncienneFacon(AStockage.get()) {
  // The delegated constructor has already kept the raw pointer. Moving the owner does not move the
  // store, so that pointer stays valid.
  FStockagePossede = std::move(AStockage);
}

TServiceCorvaAncienneFacon::~TServiceCorvaAncienneFacon() {
  TServiceCorvaNonReentrant::SetServiceActif(false);
}

bool TServiceCorvaAncienneFacon::Invoquer() {
  // Cleaning comes before Traiter so that the pass does not work on entries left by ended threads.
  if (FStockage) FStockage->Nettoyer();
  IPtr<IInterface> LResultat;
  Traiter(LResultat);
  if (LResultat) Diffuser(LResultat);
  return true;
}

void TServiceCorvaAncienneFacon::Diffuser(const IPtr<IInterface>& AResultat) {
  FSurResultat->GetInvocateur()(AResultat.get());
}

// ---------------------------------------------------------------------------

TListeObjets& TServiceObjets::Liste() const {
  if (!Stockage()) throw EInvalidOperation(u"TServiceObjets : aucun stockage");
  // The cast also gives null when the store returns no data, so that case ends in the same error
  // as a wrong type.
  auto* LListe = dynamic_cast<TListeObjets*>(Stockage()->GetDonnees());
  if (!LListe) ErreurInterfaceNonSupportee(u"TListeObjets");
  return *LListe;
}

bool TServiceObjets::Ajouter(TObjetInterfacable* AObjet) {
  auto& LElements = Liste().Elements;
  // Objects are compared by address, and the list does not keep them alive: an object has to be
  // taken out with Enlever before it is freed.
  if (std::find(LElements.begin(), LElements.end(), AObjet) != LElements.end()) return false;
  LElements.push_back(AObjet);
  return true;
}

bool TServiceObjets::Enlever(TObjetInterfacable* AObjet) {
  auto& LElements = Liste().Elements;
  auto it = std::find(LElements.begin(), LElements.end(), AObjet);
  if (it == LElements.end()) return false;
  LElements.erase(it);
  return true;
}

int32_t TServiceObjets::Chercher(TObjetInterfacable* AObjet) {
  auto& LElements = Liste().Elements;
  auto it = std::find(LElements.begin(), LElements.end(), AObjet);
  // The third element gives 2. The position holds only until an earlier element is removed.
  return it == LElements.end() ? -1 : static_cast<int32_t>(it - LElements.begin());
}

// ---------------------------------------------------------------------------

TServiceInterfaces::TServiceInterfaces(TStockageDonnees* AStockage)
    : TServiceCorvaAncienneFacon(AStockage) {
  // The store receives this, so it is made here, once the base is built, and not in the
  // initialiser list.
  if (!AStockage) SetStockage(std::make_unique<TStockageInterfaces>(this));
}

TListeInterfaces& TServiceInterfaces::Liste() const {
  auto* LListe = dynamic_cast<TListeInterfaces*>(Stockage()->GetDonnees());
  if (!LListe) ErreurInterfaceNonSupportee(u"TListeInterfaces");
  return *LListe;
}

bool TServiceInterfaces::Ajouter(const IPtr<IInterface>& AInterface) {
  auto& LElements = Liste().Elements;
  if (std::find(LElements.begin(), LElements.end(), AInterface) != LElements.end()) return false;
  LElements.push_back(AInterface);
  return true;
}

bool TServiceInterfaces::Enlever(const IPtr<IInterface>& AInterface) {
  auto& LElements = Liste().Elements;
  auto it = std::find(LElements.begin(), LElements.end(), AInterface);
  if (it == LElements.end()) return false;
  LElements.erase(it);
  return true;
}

}  // namespace tessaron

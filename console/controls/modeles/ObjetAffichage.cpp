// Display objects and their activation (ObjetAffichage.h).
#include "console/controls/modeles/ObjetAffichage.h"

#include <vector>

#include "console/controls/modeles/CollectionAffichage.h"

namespace tessaron {

TObjetAffichage::TObjetAffichage(UString AID) : FID(std::move(AID)) {}

// Defined here because the header only forward-declares TCollectionAffichage, and the unique_ptr
// needs the complete type to delete it.
TObjetAffichage::~TObjetAffichage() = default;

void TObjetAffichage::DefinirLibelles(const TChaineRessource* ALibelle,
                                      const TChaineRessource* ALibelleCourt,
                                      const TChaineRessource* AAide) {
  if (ALibelle) {
    // The address of the resource is kept beside the loaded text, not a copy of the resource.
    FRessourceLibelle = ALibelle;
    FLibelle = Charger(*ALibelle);
  }
  if (ALibelleCourt) {
    FRessourceLibelleCourt = ALibelleCourt;
    FLibelleCourt = Charger(*ALibelleCourt);
  }
  if (AAide) {
    FRessourceAide = AAide;
    FAide = Charger(*AAide);
  }
}

TCollectionAffichage& TObjetAffichage::CreerSousCollection() {
  if (!FSousCollection) FSousCollection = std::make_unique<TCollectionAffichage>(this);
  return *FSousCollection;
}

bool TObjetAffichage::EstCourant() const {
  return FCollection && FCollection->ObjetAffichageCourant() == this;
}

bool TObjetAffichage::EstAccessible() const {
  for (const TObjetAffichage* o = this; o; o = o->Parent())
    if (!o->FActif || !o->FVisible) return false;
  return true;
}

TObjetAffichage* TObjetAffichage::Parent() const {
  return FCollection ? FCollection->Owner() : nullptr;
}

void TObjetAffichage::Desactiver(bool AInteractif) {
  if (OnDesactivation) OnDesactivation(this, AInteractif);
  // The child stays recorded as current in its collection, which is how Activer can later come
  // back to the same sub-page.
  if (FSousCollection && FSousCollection->ObjetAffichageCourant())
    FSousCollection->ObjetAffichageCourant()->Desactiver(AInteractif);
}

bool TObjetAffichage::Activer(bool AAvecParents, bool AInteractif) {
  // The path, deepest first: the chain of current objects below this one,
  // this one, then (with parents) its parents up to the top.
  std::vector<TObjetAffichage*> LChemin;
  for (TCollectionAffichage* c = FSousCollection.get(); c && c->ObjetAffichageCourant();
       c = c->ObjetAffichageCourant()->SousCollection())
    LChemin.insert(LChemin.begin(), c->ObjetAffichageCourant());
  // With current child C below this object P, whose parent is R, the list is C, P, R; both loops
  // below run it backwards, so R comes first.
  LChemin.push_back(this);
  if (AAvecParents)
    for (TObjetAffichage* p = Parent(); p; p = p->Parent()) LChemin.push_back(p);

  // Everyone is asked before anything changes, so a refusal can return without having to restore a
  // previous state.
  for (auto it = LChemin.rbegin(); it != LChemin.rend(); ++it) {
    if (!(*it)->OnDemandeActivation) continue;
    bool LAccepter = true;
    (*it)->OnDemandeActivation(*it, AInteractif, LAccepter);
    if (!LAccepter) return false;
  }
  for (auto it = LChemin.rbegin(); it != LChemin.rend(); ++it) {
    TObjetAffichage* LObjet = *it;
    TCollectionAffichage* LCollection = LObjet->FCollection;
    // An object outside any collection was asked above, but has no current slot to take and gets
    // no OnActivation.
    if (!LCollection) continue;
    if (LCollection->ObjetAffichageCourant())
      LCollection->ObjetAffichageCourant()->Desactiver(AInteractif);
    // The collection is updated before OnActivation runs, so the handler is called with the new
    // object already in place.
    LCollection->SetObjetAffichageCourant(LObjet);
    if (LObjet->OnActivation) LObjet->OnActivation(LObjet, AInteractif, LObjet == this);
  }
  return true;
}

// Climbs one level per call. Under a hidden or inactive parent the siblings are passed over, since
// they could not be reached, and the search goes on among the parent's own siblings. At the top,
// or with AMemeCollection, only this collection is searched and the result may be null.
TObjetAffichage* TObjetAffichage::Remplacant(bool AMemeCollection) const {
  const auto LPremierAutre = [this]() -> TObjetAffichage* {
    if (!FCollection) return nullptr;
    for (int i = 0; i < FCollection->Nombre(); ++i) {
      TObjetAffichage* o = FCollection->GetItemFromIndex(i);
      if (o != this && o->FActif && o->FVisible) return o;
    }
    return nullptr;
  };
  TObjetAffichage* LParent = Parent();
  if (!LParent || AMemeCollection) return LPremierAutre();
  if (LParent->EstAccessible())
    if (TObjetAffichage* o = LPremierAutre()) return o;
  return LParent->Remplacant(false);
}

// Only the flag is written: no event is raised and the current object stays as it is.
void TSetupObjetAffichage::SetActif(TObjetAffichage* AObjetAffichage, bool AActif) {
  if (AObjetAffichage) AObjetAffichage->FActif = AActif;
}

void TSetupObjetAffichage::SetVisible(TObjetAffichage* AObjetAffichage, bool AVisible) {
  if (AObjetAffichage) AObjetAffichage->FVisible = AVisible;
}

}  // namespace tessaron

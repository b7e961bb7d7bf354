// Display collections: adding, finding, addresses and Update
// (CollectionAffichage.h).
#include "console/controls/modeles/CollectionAffichage.h"

#include "foundation/noyau/Chaine.h"

namespace tessaron {

TCollectionAffichage::TCollectionAffichage(TObjetAffichage* AOwner) : FOwner(AOwner) {}

TCollectionAffichage::~TCollectionAffichage() {
  // Cleared before the objects go, so the pointer never refers to a freed one.
  FObjetAffichageCourant = nullptr;
  FList.clear();
}

int TCollectionAffichage::Ajouter(std::unique_ptr<TObjetAffichage>& AObjetAffichage) {
  if (!AObjetAffichage || GetItemFromID(AObjetAffichage->ID())) return -1;
  AObjetAffichage->FCollection = this;
  FList.push_back(std::move(AObjetAffichage));
  return Nombre() - 1;
}

TObjetAffichage* TCollectionAffichage::GetItemFromIndex(int AIndex) const {
  if (AIndex < 0 || AIndex >= Nombre()) return nullptr;
  return FList[AIndex].get();
}

TObjetAffichage* TCollectionAffichage::GetItemFromID(UStringView AID) const {
  // The key is converted once, but each identifier compared is converted again on every search.
  const UString LCle = MajusculesLocale(AID);
  for (const auto& o : FList)
    if (MajusculesLocale(o->ID()) == LCle) return o.get();
  return nullptr;
}

int TCollectionAffichage::NombreVisibles() const {
  int n = 0;
  for (const auto& o : FList) n += o->Visible() ? 1 : 0;
  return n;
}

std::vector<UString> TCollectionAffichage::SplitAdresse(UStringView AAdresse) {
  std::vector<UString> LParties;
  size_t i = 0;
  while (i < AAdresse.size()) {
    if (AAdresse[i] == u'.') {
      ++i;
      continue;
    }
    // When no dot follows, find gives npos and the minimum cuts at the end of the text; "a..b."
    // yields "a" and "b".
    const size_t LFin = std::min(AAdresse.find(u'.', i), AAdresse.size());
    LParties.emplace_back(AAdresse.substr(i, LFin - i));
    i = LFin;
  }
  return LParties;
}

void TCollectionAffichage::Update(void* AContexte,
                                  TypeChangementsUpdateCollectionAffichage& AChangements) {
  AChangements = {};
  for (const auto& LPropriete : FList) {
    TObjetAffichage* o = LPropriete.get();
    const bool LAvantVisible = o->Visible();
    // The texts are copied because OnMiseAJour receives the object and can change them; they are
    // compared after the call.
    const UString LAvantLibelle = o->Libelle();
    const UString LAvantLibelleCourt = o->LibelleCourt();
    const UString LAvantAide = o->Aide();
    // Visible unless the handler says otherwise, so a hidden object without a handler is shown
    // again.
    bool LVisible = true;
    if (o->OnMiseAJour) o->OnMiseAJour(AContexte, o, LVisible);
    if (o->Libelle() != LAvantLibelle || o->LibelleCourt() != LAvantLibelleCourt ||
        o->Aide() != LAvantAide)
      AChangements.Inclure(CUCA_Libelles);
    TCollectionAffichage* LSous = o->SousCollection();
    // An empty sub-collection does not hide its owner, and the children of a hidden or inactive
    // object are not re-evaluated.
    if (LSous && LVisible && o->Actif() && LSous->Nombre() > 0) {
      TypeChangementsUpdateCollectionAffichage LChangementsSous;
      LSous->Update(AContexte, LChangementsSous);
      AChangements.Inclure(LChangementsSous);
      // The children decide last: if all three of three are hidden, the owner is hidden even
      // though its handler left it visible.
      LVisible = LSous->NombreVisibles() > 0;
    }
    if (LVisible != LAvantVisible) {
      AChangements.Inclure(CUCA_Structure);
      TSetupObjetAffichage::SetVisible(o, LVisible);
    }
  }
  // Done after the loop, once the visibility of every object here is settled; the current object
  // stays when Remplacant gives none.
  TObjetAffichage* LCourant = FObjetAffichageCourant;
  if (AChangements.Contient(CUCA_Structure) && LCourant &&
      (!LCourant->Visible() || !LCourant->Actif()))
    if (TObjetAffichage* LRemplacant = LCourant->Remplacant(true))
      FObjetAffichageCourant = LRemplacant;
}

}  // namespace tessaron

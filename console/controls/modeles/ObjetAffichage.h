// Display objects: the pages and sub-pages of the console's navigation tabs.
// A display object has an identifier (unique within its collection without
// regard to case), three captions, a visibility and an active state that only
// a collection's Update changes, a sub-collection of child pages when it is a
// parent page, and four events. Activation walks the tree of collections:
// every page on the path is asked first, then the old chain of current pages
// is deactivated and the new one activated, top-down. The console's server
// pages subclass TObjetAffichage for their colours and menu picture.
// Toolkit-free: the tab control (CvControleCollectionAffichage.h) shows it.
#pragma once

#include <functional>
#include <memory>

#include "console/controls/modeles/Couleurs.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

class TBitmap;
class TCollectionAffichage;
class TObjetAffichage;

// Decides an object's visibility at each Update: AVisible comes in true and
// may be cleared; the texts of the object may change too.
using TSurMiseAJourObjetAffichage =
    std::function<void(void* AContexte, TObjetAffichage* AObjetAffichage, bool& AVisible)>;
// After the object became current; ACible for the object asked to activate.
using TSurActivationObjetAffichage =
    std::function<void(TObjetAffichage* AObjetAffichage, bool AInteractif, bool ACible)>;
// Before an activation; a false answer stops it, nothing changed.
using TSurDemandeActivationObjetAffichage =
    std::function<void(TObjetAffichage* AObjetAffichage, bool AInteractif, bool& AAccepter)>;
// When the object stops being current.
using TSurDesactivationObjetAffichage =
    std::function<void(TObjetAffichage* AObjetAffichage, bool AInteractif)>;

class TObjetAffichage {
 public:
  // Visible and active, outside any collection, no sub-collection.
  explicit TObjetAffichage(UString AID);
  virtual ~TObjetAffichage();
  TObjetAffichage(const TObjetAffichage&) = delete;
  TObjetAffichage& operator=(const TObjetAffichage&) = delete;

  TCollectionAffichage* Collection() const { return FCollection; }
  const UString& ID() const { return FID; }
  const UString& Libelle() const { return FLibelle; }
  const UString& LibelleCourt() const { return FLibelleCourt; }
  const UString& Aide() const { return FAide; }
  void SetLibelle(UString AValeur) { FLibelle = std::move(AValeur); }
  void SetLibelleCourt(UString AValeur) { FLibelleCourt = std::move(AValeur); }
  void SetAide(UString AValeur) { FAide = std::move(AValeur); }
  bool Visible() const { return FVisible; }
  bool Actif() const { return FActif; }

  // Stores the three resource strings and loads their texts; a null one
  // leaves its text unchanged.
  void DefinirLibelles(const TChaineRessource* ALibelle, const TChaineRessource* ALibelleCourt,
                       const TChaineRessource* AAide);

  // The child pages, or none. Owned: freed with the object.
  TCollectionAffichage* SousCollection() const { return FSousCollection.get(); }
  // The sub-collection, made (owned by this object) when there is none.
  TCollectionAffichage& CreerSousCollection();

  // The object is its collection's current object (false without one).
  bool EstCourant() const;
  // Active and visible, and so is every parent up to the top.
  bool EstAccessible() const;
  // The display object owning this object's collection, or none.
  TObjetAffichage* Parent() const;

  // Makes the object current, with its parents up to the top when
  // AAvecParents: asks every object of the path (top-down), then deactivates
  // the old current objects and activates the new ones. False when one
  // answered no: nothing changed.
  bool Activer(bool AAvecParents, bool AInteractif);
  // The object to make current when this one disappears: the first other
  // active visible object of its collection; without one (and unless
  // AMemeCollection), its parent's replacement. None when there is none.
  TObjetAffichage* Remplacant(bool AMemeCollection) const;

  // Colours of the object's tab and drop-down menu, and its picture in a
  // parent's menu (none; not owned by the caller).
  virtual TColor CouleurSelection() const { return 255; }
  virtual TColor CouleurFondMenu() const { return clBtnFace; }
  virtual TColor CouleurSurbrillanceMenu() const { return clHighlight; }
  virtual TColor CouleurBordMenu() const { return 0; }
  virtual TBitmap* ImageMenu() const { return nullptr; }

  TSurMiseAJourObjetAffichage OnMiseAJour;
  TSurActivationObjetAffichage OnActivation;
  TSurDemandeActivationObjetAffichage OnDemandeActivation;
  TSurDesactivationObjetAffichage OnDesactivation;

 private:
  friend class TCollectionAffichage;
  friend class TSetupObjetAffichage;

  // Raises OnDesactivation, then deactivates the current child, recursively.
  void Desactiver(bool AInteractif);

  TCollectionAffichage* FCollection = nullptr;
  UString FID;
  UString FLibelle;
  const TChaineRessource* FRessourceLibelle = nullptr;
  UString FLibelleCourt;
  const TChaineRessource* FRessourceLibelleCourt = nullptr;
  UString FAide;
  const TChaineRessource* FRessourceAide = nullptr;
  bool FVisible = true;
  bool FActif = true;
  std::unique_ptr<TCollectionAffichage> FSousCollection;
};

// The only writer of Visible and Actif (a collection's Update).
class TSetupObjetAffichage {
 public:
  TSetupObjetAffichage() = delete;
  static void SetActif(TObjetAffichage* AObjetAffichage, bool AActif);
  static void SetVisible(TObjetAffichage* AObjetAffichage, bool AVisible);
};

}  // namespace tessaron

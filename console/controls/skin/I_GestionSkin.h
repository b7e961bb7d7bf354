// The skin manager as the controls see it: IGestionSkin, registered in the
// service locator by the application (ImplGestionSkin.h implements it), and
// GestionSkin, the accessor the controls call. Skins are numbered from 0:
// skin 1 is the default of dialogs, messages and of the forms the manager
// creates. Main thread only. No toolkit header.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "console/controls/modeles/JeuxCouleurs.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"

class QObject;
class QWidget;

namespace tessaron {

class TBitmap;
class TCvbsSkinData;

// A skin or colour-set number the list does not hold: "Argument hors limites".
TS_DECLARER_EXCEPTION(EArgumentOutOfRangeException, EArgumentException);

// A component class as a value: its constructor given the owner (the
// toolkit parent, nil for none). ClasseComposant<T>() for a class T whose
// constructor takes its parent.
using TClasseComposant = std::function<QWidget*(QWidget* AProprietaire)>;
template <class T>
TClasseComposant ClasseComposant() {
  return [](QWidget* AProprietaire) -> QWidget* { return new T(AProprietaire); };
}

// The colours of a skinned pop-up menu that the manager sets.
struct TCouleursMenuSkin {
  bool Degrade = false;
  TColor Color = 0;
  TColor BarColor = 0;
  TColor SelectedColor = 0;
  TColor SeparatorColor = 0;
  TColor SelectedBorderColor = 0;
  bool operator==(const TCouleursMenuSkin&) const = default;
};

struct IGestionSkin : public virtual IInterface {
  TS_INTERFACE(IGestionSkin, "{963E875E-9014-4F46-8E76-BC030FBE1F9A}");
  // A new skin data read from the resource "SKIN_COMMUN", skin effects
  // off; the caller owns it. EResNotFound or EReadError (nothing kept) when
  // the resource is missing or damaged.
  virtual std::unique_ptr<TCvbsSkinData> CreerSkinData() = 0;
  // Every skin, in number order, loads its named images again.
  virtual void RechargerImages() = 0;
  // The skin of that number, nil for an empty slot (the manager keeps it);
  // EArgumentOutOfRangeException beyond the list.
  virtual TCvbsSkinData* GetSkinData(int32_t ANumero) = 0;
  // A component of class AClasse owned by AProprietaire, given skin
  // ANumeroSkin (as AppliquerSkin; a component left without owner is freed
  // when that fails).
  virtual QWidget* CreerFicheSkinnee(const TClasseComposant& AClasse, QWidget* AProprietaire,
                                     int32_t ANumeroSkin) = 0;
  // A form of class AClasse without owner, the application's main form
  // when it is the first (FichePrincipale), given skin 1; freed (AFiche nil)
  // when that fails.
  virtual void CreerFicheApplication(const TClasseComposant& AClasse, QWidget*& AFiche) = 0;
  // Skin ANumeroSkin on AObjet, which must be skinnable (EInvalidCast).
  virtual void AppliquerSkin(QObject* AObjet, int32_t ANumeroSkin) = 0;
  // The menu's colours from skin ANumeroSkin's set; nothing for an empty
  // slot.
  virtual void AppliquerCouleursMenu(TCouleursMenuSkin& AMenu, int32_t ANumeroSkin) = 0;
  // The same as AppliquerCouleursMenu.
  virtual void AppliquerCouleursMenuVariante(TCouleursMenuSkin& AMenu, int32_t ANumeroSkin) = 0;
  // The named image of skin ANumeroSkin (the skin keeps it); nil for an
  // empty slot or an unknown name.
  virtual TBitmap* GetImage(UStringView ANom, int32_t ANumeroSkin) = 0;
  // The set in force of skin ANumeroSkin.
  virtual void GetJeuCouleursSkin(int32_t ANumeroSkin, TJeuxCouleurs& AJeu) = 0;
  // Skin 1.
  virtual TCvbsSkinData* GetSkinDataDefaut() = 0;
  // The set last given to that skin number by SetJeuCouleursSkin;
  // EListError for a number never given.
  virtual void GetJeuCouleursDemande(int32_t ANumeroSkin, TJeuxCouleurs& AJeu) = 0;
  // Records AJeu for the number and recolours the skin's pictures and
  // named images to it (controls take the new colours when skin data is
  // applied to them again). The skin must exist.
  virtual void SetJeuCouleursSkin(int32_t ANumeroSkin, const TJeuxCouleurs& AJeu) = 0;
  // The picture ANom recoloured from "Olive" to skin ANumeroSkin's set;
  // the caller owns it.
  virtual std::unique_ptr<TBitmap> CreerBitmapRecolore(UStringView ANom, int32_t ANumeroSkin,
                                                       bool AChangeSeulementCouleursDuJeu) = 0;
  // Adds the ten title-bar images to ASkinData, as drawn.
  virtual void AjouterImagesBandeauTitre(TCvbsSkinData& ASkinData) = 0;
  // Always 22.
  virtual int32_t GetNombreJeuxCouleurs() = 0;
  // The name of the set at that position of the list sorted by name;
  // empty at or beyond the count.
  virtual void GetNomJeuCouleurs(int32_t APosition, UString& ANom) = 0;
  // The first set whose name equals ANom ignoring case; false (AJeu an
  // empty set) when none.
  virtual bool ChercherJeuCouleurs(UStringView ANom, TJeuxCouleurs& AJeu) = 0;
  // The set at that position of the sorted list; "Souris" at or beyond
  // the count.
  virtual void GetJeuCouleurs(int32_t APosition, TJeuxCouleurs& AJeu) = 0;
};

// The skin manager registered in the service locator; nil when none is, or
// outside the main thread.
IPtr<IGestionSkin> GestionSkin();

}  // namespace tessaron

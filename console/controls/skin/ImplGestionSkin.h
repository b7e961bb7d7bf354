// The skin manager: owns the console's skins (numbered from 0, a slot may be
// empty), builds each from the resource "SKIN_COMMUN", gives it a colour set
// among the twenty-two (sorted by name once, when the manager is built) and
// hands skins, sets and skinned images to controls and forms. Subclasses
// build their skins in InitialiserSkins, which runs once the manager is
// fully constructed (Nouveau<T>). TGestionSkinOutils is the manager of the
// tools run: skin 0 "Caramel", skin 1 "Souris". Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/I_GestionSkin.h"
#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

// The change of the windows' colour set: the manager, when subscribed to a
// hub, gives the set to skin 1.
using TJeuCouleursFenetreChangeEvent = TPtrMethode<TJeuxCouleurs>;

// The application's main form: the first form made by CreerFicheApplication
// (nil until then, or once it is freed).
QWidget* FichePrincipale();

class TGestionSkin : public TObjetInterfacable, public virtual IGestionSkin {
 public:
  TS_CLASSE(TGestionSkin, TObjetInterfacable)
  TS_INTERFACES(IGestionSkin)
  // AHub (nil for none, the console's case): the skin manager listens there
  // for TJeuCouleursFenetreChangeEvent until it is freed; AHub outlives it.
  explicit TGestionSkin(TGestionnaireInvocateursMultiples* AHub = nullptr);
  // InitialiserSkins, then the subscription to the hub.
  void AfterConstruction() override;

  std::unique_ptr<TCvbsSkinData> CreerSkinData() override;
  void RechargerImages() override;
  TCvbsSkinData* GetSkinData(int32_t ANumero) override;
  QWidget* CreerFicheSkinnee(const TClasseComposant& AClasse, QWidget* AProprietaire,
                             int32_t ANumeroSkin) override;
  void CreerFicheApplication(const TClasseComposant& AClasse, QWidget*& AFiche) override;
  void AppliquerSkin(QObject* AObjet, int32_t ANumeroSkin) override;
  void AppliquerCouleursMenu(TCouleursMenuSkin& AMenu, int32_t ANumeroSkin) override;
  void AppliquerCouleursMenuVariante(TCouleursMenuSkin& AMenu, int32_t ANumeroSkin) override;
  TBitmap* GetImage(UStringView ANom, int32_t ANumeroSkin) override;
  void GetJeuCouleursSkin(int32_t ANumeroSkin, TJeuxCouleurs& AJeu) override;
  TCvbsSkinData* GetSkinDataDefaut() override;
  void GetJeuCouleursDemande(int32_t ANumeroSkin, TJeuxCouleurs& AJeu) override;
  void SetJeuCouleursSkin(int32_t ANumeroSkin, const TJeuxCouleurs& AJeu) override;
  std::unique_ptr<TBitmap> CreerBitmapRecolore(UStringView ANom, int32_t ANumeroSkin,
                                               bool AChangeSeulementCouleursDuJeu) override;
  void AjouterImagesBandeauTitre(TCvbsSkinData& ASkinData) override;
  int32_t GetNombreJeuxCouleurs() override;
  void GetNomJeuCouleurs(int32_t APosition, UString& ANom) override;
  bool ChercherJeuCouleurs(UStringView ANom, TJeuxCouleurs& AJeu) override;
  void GetJeuCouleurs(int32_t APosition, TJeuxCouleurs& AJeu) override;

  // Installs ASkinData as skin ANumero: the title-bar images added, "Olive"
  // given as its first set (the set its pictures are drawn in), the list
  // grown with empty slots when needed; the skin that held the number is
  // freed (controls must not use it any longer). EArgumentException for no
  // skin data.
  void SetSkin(int32_t ANumero, std::unique_ptr<TCvbsSkinData> ASkinData);
  // The number of slots.
  int32_t NombreSkins() const { return static_cast<int32_t>(FSkins.size()); }

  // The ten title-bar images, in the order they are added.
  static const std::vector<UString>& NomsImagesBandeauTitre();

 protected:
  ~TGestionSkin() override;
  // Builds the skins; nothing here.
  virtual void InitialiserSkins() {}

 private:
  // The skin of that number; EArgumentOutOfRangeException beyond the list or
  // for an empty slot.
  TCvbsSkinData& SkinExistant(int32_t ANumero);
  void SurJeuCouleursFenetreChange(TJeuxCouleurs AJeu);

  std::vector<std::unique_ptr<TCvbsSkinData>> FSkins;
  std::vector<TJeuxCouleurs> FJeuxCouleurs;  // sorted by name
  std::map<int32_t, TJeuxCouleurs> FJeuxDemandes;
  TGestionnaireInvocateursMultiples* FHub;
};

class TGestionSkinOutils : public TGestionSkin {
 public:
  TS_CLASSE(TGestionSkinOutils, TGestionSkin)
  using TGestionSkin::TGestionSkin;

 protected:
  // Skins 0 and 1 from the resource, then "Caramel" for 0 and "Souris" for 1.
  void InitialiserSkins() override;
};

}  // namespace tessaron

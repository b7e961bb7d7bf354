// The console's wait screens: the wait screen base with its controls made
// skinnable (a skinned button, the endless gauge, the progress bar), its
// rounded outline, and the creation functions that return it as
// IProgression. Main thread only.
#pragma once

#include "console/controls/formes/CvArrondi.h"
#include "console/controls/messages/CvMerePatience.h"
#include "console/controls/skin/CvSkinnableDelegue.h"

namespace tessaron {

class TCvCustomPatienceSkinnable : public TCvMerePatience,
                                   public TSkinnableDelegue,
                                   public TArrondissableParDelegation {
 public:
  // Without arguments: "Traitement en cours...", [CvPOInfinie], no skin.
  explicit TCvCustomPatienceSkinnable(QWidget* AOwner = nullptr);
  TCvCustomPatienceSkinnable(QWidget* AOwner, TCvPatienceOptions AOptions,
                             TCvbsSkinData* ASkinData);
  TCvCustomPatienceSkinnable(QWidget* AOwner, UStringView ACaption, TCvPatienceOptions AOptions,
                             TCvbsSkinData* ASkinData);

  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);

 protected:
  TCvJaugeProgression* CreerBarreProgression(QWidget* AParent,
                                             TCvPatienceOptions AOptions) override;
  TCvGaugeInfinie* CreerGaugeInfinie(QWidget* AParent) override;
  TCvbsSkinButton* CreerBoutonInterrompre(QWidget* AParent) override;
  void PreparerForme() override;
  // The base's initialisation, then the skin data given to the skinnable
  // object.
  void Initialiser(UStringView ACaption, TCvPatienceOptions AOptions) override;
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

  TCvbsSkinData* FSkinDataInitiale;

 private:
  TColor FColor = 0;
  TRegionArrondi FRegion;
};

// The wait screen the console shows: on each skin data, the colour becomes
// the set's CouleurLight and the border its CouleurFoncee.
class TCvSkinPatience : public TCvCustomPatienceSkinnable {
 public:
  using TCvCustomPatienceSkinnable::TCvCustomPatienceSkinnable;

 protected:
  void Initialiser(UStringView ACaption, TCvPatienceOptions AOptions) override;

 private:
  void InitSkinData(TCvbsSkinData* ASkinData);
};

// A new hidden wait screen (TCvSkinPatience); shown by Afficher, freed with
// the last reference.
IPtr<IProgression> CreerPatience(QWidget* AOwner, UStringView ACaption, TCvPatienceOptions AOptions,
                                 TCvbsSkinData* ASkinData);
// The same titled "Traitement en cours...".
IPtr<IProgression> CreerPatience(QWidget* AOwner, TCvPatienceOptions AOptions,
                                 TCvbsSkinData* ASkinData);

}  // namespace tessaron

// The skinned rounded form: the form's colour and border from the skin's
// colour set, the dialog title as its title (active while the window is and
// while the application is, this form having focus),
// and the title's caption and buttons as the form's properties. Main thread
// only.
#pragma once

#include "console/controls/formes/CvFormArrondie.h"
#include "console/controls/skin/CvSkinnableDelegue.h"

namespace tessaron {

class TCvSkinPanelTitreDlg;
class TGraphic;

class TCvSkinFormArrondie : public TCvCustomFormArrondie, public TSkinnableDelegue {
 public:
  explicit TCvSkinFormArrondie(QWidget* AOwner = nullptr);

  TCvSkinPanelTitreDlg* TitreDlg() const;
  UString Caption() const;
  void SetCaption(UStringView AValeur);
  bool Aide() const;
  void SetAide(bool AValeur);
  bool Fermer() const;
  void SetFermer(bool AValeur);
  bool Maximiser() const;
  void SetMaximiser(bool AValeur);
  bool Configuration() const;
  void SetConfiguration(bool AValeur);
  void SetImage(const TGraphic* AGraphique);
  // The help hint from the help service (empty without it).
  void SetIdentifiantAideTitre(UStringView AValeur);

  // After the form's own skin handling.
  TEventInitSkinData OnPostInitSkinData;

  TCvCustomPanelTitre* CreerBarreDeTitre() override;

 protected:
  void InitialiserFiche() override;
  bool ExigeBuilder() const override;
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void changeEvent(QEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;

 private:
  void InitSkinData(TCvbsSkinData* ASkinData);
  // The dialog title's Active, repainted at once when it changes.
  void SuivreActivation(bool AActive);
};

}  // namespace tessaron

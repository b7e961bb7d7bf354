// The frame of the message boxes with choices: up to four texts (a bold
// message title, the message, a bold question title, the question), a list
// of named choices (check boxes, radio buttons or buttons, each indented by
// a level) and an optional check box at the bottom. Its width is fixed
// (Largeur), its height follows the content between HauteurMin and
// HauteurMax; taller content shows a vertical scroll bar that moves the
// texts up. The frame owns the choices' controls. Create it with
// CreerComposant. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "console/controls/dessin/Evenements.h"
#include "console/controls/formes/CvFrame.h"
#include "foundation/noyau/Chaine.h"

class QLabel;

namespace tessaron {

class TCvbsSkinScrollBar;
class TCvSkinCheckBox;

class TFrameNCheckBox : public TCvFrame {
 public:
  static constexpr int32_t KLargeurAscenseur = 19;

  explicit TFrameNCheckBox(QWidget* AOwner = nullptr);
  ~TFrameNCheckBox() override;

  // Each setter stores a different text, applies the texts and lays the
  // frame out again; TexteCheckBoxBas also sets the bottom box's font to 9.
  const UString& TitreMessage() const { return FTitreMessage; }
  void SetTitreMessage(UStringView AValeur);
  const UString& TexteMessage() const { return FTexteMessage; }
  void SetTexteMessage(UStringView AValeur);
  const UString& TitreQuestion() const { return FTitreQuestion; }
  void SetTitreQuestion(UStringView AValeur);
  const UString& TexteQuestion() const { return FTexteQuestion; }
  void SetTexteQuestion(UStringView AValeur);
  const UString& TexteCheckBoxBas() const { return FTexteCheckBoxBas; }
  void SetTexteCheckBoxBas(UStringView AValeur);

  // Pixels; 418, 118 and 418 at creation. A different value lays the
  // frame out again.
  int32_t Largeur() const { return FLargeur; }
  void SetLargeur(int32_t AValeur);
  int32_t HauteurMin() const { return FHauteurMin; }
  void SetHauteurMin(int32_t AValeur);
  int32_t HauteurMax() const { return FHauteurMax; }
  void SetHauteurMax(int32_t AValeur);

  // Adds AControle (a TCvSkinCheckBox, TCvSkinRadioButton or TCvbsSkinButton,
  // owned from now on) named ANom (ATexte when empty) at APosition (appended
  // when negative or beyond the count), indented by ANiveau x 8, then
  // stacks the choices and lays the frame out.
  void AjouterChoix(QWidget* AControle, UStringView ATexte, int32_t ANiveau, UStringView ANom,
                    int32_t APosition, bool AChecked, TNotifyEvent AOnClick);
  // Frees the first choice named ANom; the others keep their places until
  // the next addition. Nothing for an unknown name.
  void SupprimerChoix(UStringView ANom);
  // The control of the first choice named ANom, nil when none.
  QWidget* GetChoixCBRB(UStringView ANom) const;
  // The visible choices, and the name of the AIeme-th counted from 1 in
  // list order (empty for 0 or beyond).
  uint32_t NbChoixVisibles() const;
  UString GetNomIemeChoixVisible(uint32_t AIeme) const;

  // The parts, for the boxes and for tests.
  TCvbsSkinScrollBar* ScrollBar() const { return FScrollBar; }
  QWidget* PanelMessages() const { return FPanelMessages; }
  QLabel* LabelTitreMessage() const { return FLabelTitreMessage; }
  QLabel* LabelMessage() const { return FLabelMessage; }
  QLabel* LabelTitreQuestion() const { return FLabelTitreQuestion; }
  QLabel* LabelMessageQuestion() const { return FLabelMessageQuestion; }
  QWidget* PanelCheckBox() const { return FPanelCheckBox; }
  TCvSkinCheckBox* CheckBoxBas() const { return FCheckBoxBas; }

 protected:
  // Makes the parts, then lays them out.
  bool InitialiserDepuisRessource() override;

 private:
  struct TChoix;
  void MiseEnPageLargeur();
  void AppliquerTextes();
  void EmpilerChoix();
  void MiseEnPageVerticale();
  void ScrollBarChange(int32_t APosition);
  int32_t IndiceChoix(UStringView ANom) const;

  UString FTitreMessage, FTexteMessage, FTitreQuestion, FTexteQuestion, FTexteCheckBoxBas;
  int32_t FLargeur = 418;
  int32_t FHauteurMin = 118;
  int32_t FHauteurMax = 418;
  TCvbsSkinScrollBar* FScrollBar = nullptr;
  QWidget* FPanelMessages = nullptr;
  QLabel* FLabelTitreMessage = nullptr;
  QLabel* FLabelMessage = nullptr;
  QLabel* FLabelTitreQuestion = nullptr;
  QLabel* FLabelMessageQuestion = nullptr;
  QWidget* FPanelCheckBox = nullptr;
  TCvSkinCheckBox* FCheckBoxBas = nullptr;
  // Made with the first choice, freed when empty.
  std::unique_ptr<std::vector<TChoix>> FChoix;
};

}  // namespace tessaron

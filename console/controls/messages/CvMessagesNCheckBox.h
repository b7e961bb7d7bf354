// Message boxes with choices: the boxes whose content is the frame
// TFrameNCheckBox (texts, named check boxes, radio buttons or buttons, a
// bottom check box), driven through INCheckBoxable. Four box classes (the
// skinned dialog box, the confirmation, the information and the mascot box)
// forward the interface to a delegate, TCvCustomNCheckBox, which reaches the
// frame and sizes the box to it after each change of content or size.
// Create the boxes with CreerComposant. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "console/controls/messages/CvMessages.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TFrameNCheckBox;

struct INCheckBoxable : public virtual IInterface {
  TS_INTERFACE(INCheckBoxable, "{AD9A1CDA-A97F-4F4F-8E42-B47B917A2C1F}");
  virtual UString GetTexteMessage() = 0;
  virtual UString GetTexteQuestion() = 0;
  virtual UString GetTexteCheckBoxBas() = 0;
  virtual UString GetTitreMessage() = 0;
  virtual UString GetTitreQuestion() = 0;
  virtual void SetTexteMessage(UStringView AValeur) = 0;
  virtual void SetTexteQuestion(UStringView AValeur) = 0;
  virtual void SetTexteCheckBoxBas(UStringView AValeur) = 0;
  virtual void SetTitreMessage(UStringView AValeur) = 0;
  virtual void SetTitreQuestion(UStringView AValeur) = 0;
  virtual bool GetCheckBoxBasChecked() = 0;
  virtual void SetCheckBoxBasChecked(bool AValeur) = 0;
  virtual bool GetCheckBoxChecked(UStringView ANom) = 0;
  virtual bool GetCheckBoxEnabled(UStringView ANom) = 0;
  virtual uint32_t GetCheckBoxGroupe(UStringView ANom) = 0;
  virtual TNotifyEvent GetCheckBoxOnClick(UStringView ANom) = 0;
  virtual void SetCheckBoxChecked(UStringView ANom, bool AValeur) = 0;
  virtual void SetCheckBoxEnabled(UStringView ANom, bool AValeur) = 0;
  virtual void SetCheckBoxGroupe(UStringView ANom, uint32_t AValeur) = 0;
  virtual void SetCheckBoxOnClick(UStringView ANom, TNotifyEvent AValeur) = 0;
  virtual uint32_t GetNbCheckBox() = 0;
  virtual UString GetNomIemeCheckBoxVisible(uint32_t AIeme) = 0;
  virtual void SetHauteurMin(int32_t AValeur) = 0;
  virtual int32_t GetHauteurMin() = 0;
  virtual void SetHauteurMax(int32_t AValeur) = 0;
  virtual int32_t GetHauteurMax() = 0;
  virtual void SetLargeur(int32_t AValeur) = 0;
  virtual int32_t GetLargeur() = 0;
  virtual void AjouterUneCheckBox(UStringView ATexte, int32_t ANiveau, UStringView ANom,
                                  int32_t APosition, bool AChecked, TNotifyEvent AOnClick) = 0;
  virtual void AjouterUnRadioButton(UStringView ATexte, int32_t ANiveau, UStringView ANom,
                                    int32_t APosition, bool AChecked, TNotifyEvent AOnClick) = 0;
  virtual void AjouterUnBouton(UStringView ATitre, UStringView ANom, int32_t APosition,
                               TNotifyEvent AOnClick) = 0;
  virtual void SupprimerUneCkeckBox(UStringView ANom) = 0;
  virtual void SupprimerUnRadioButton(UStringView ANom) = 0;
};

// What a box with a TFrameNCheckBox does with it. Every operation on a box
// without such a frame is ignored: setters do nothing, getters answer an
// empty string, false, 0 or a nil event. Choices are found by name (the
// first of that name); the checked and click operations address check boxes
// and radio buttons.
class TCvCustomNCheckBox {
 public:
  explicit TCvCustomNCheckBox(TCvCustomBoiteDeDialogue* AParent) : FParent(AParent) {}
  ~TCvCustomNCheckBox() { FParent = nullptr; }
  TCvCustomNCheckBox(const TCvCustomNCheckBox&) = delete;
  TCvCustomNCheckBox& operator=(const TCvCustomNCheckBox&) = delete;

  UString TitreMessage() const;
  void SetTitreMessage(UStringView AValeur);
  UString TexteMessage() const;
  void SetTexteMessage(UStringView AValeur);
  UString TitreQuestion() const;
  void SetTitreQuestion(UStringView AValeur);
  UString TexteQuestion() const;
  void SetTexteQuestion(UStringView AValeur);
  UString TexteCheckBoxBas() const;
  void SetTexteCheckBoxBas(UStringView AValeur);
  bool CheckBoxBasChecked() const;
  void SetCheckBoxBasChecked(bool AValeur);
  int32_t HauteurMin() const;
  void SetHauteurMin(int32_t AValeur);
  int32_t HauteurMax() const;
  void SetHauteurMax(int32_t AValeur);
  int32_t Largeur() const;
  void SetLargeur(int32_t AValeur);

  bool GetCheckBoxChecked(UStringView ANom) const;
  void SetCheckBoxChecked(UStringView ANom, bool AValeur);
  bool GetCheckBoxEnabled(UStringView ANom) const;
  void SetCheckBoxEnabled(UStringView ANom, bool AValeur);
  // A radio button's GroupeIndex; 0 and nothing for any other choice.
  uint32_t GetCheckBoxGroupe(UStringView ANom) const;
  void SetCheckBoxGroupe(UStringView ANom, uint32_t AValeur);
  TNotifyEvent GetCheckBoxOnClick(UStringView ANom) const;
  void SetCheckBoxOnClick(UStringView ANom, TNotifyEvent AValeur);
  // The visible choices of any kind, and the AIeme-th one's name (from 1).
  uint32_t NbCheckBox() const;
  UString GetNomIemeCheckBoxVisible(uint32_t AIeme) const;

  // A skinned check box or radio button, word-wrapped, not in the skin's
  // font; a skinned button at level 0, not checked.
  void AjouterUneCheckBox(UStringView ATexte, int32_t ANiveau, UStringView ANom, int32_t APosition,
                          bool AChecked, TNotifyEvent AOnClick);
  void AjouterUnRadioButton(UStringView ATexte, int32_t ANiveau, UStringView ANom,
                            int32_t APosition, bool AChecked, TNotifyEvent AOnClick);
  void AjouterUnBouton(UStringView ATitre, UStringView ANom, int32_t APosition,
                       TNotifyEvent AOnClick);
  // Both remove the named choice, whatever its kind.
  void SupprimerUneCkeckBox(UStringView ANom);
  void SupprimerUnRadioButton(UStringView ANom);

  // The box's frame when it is a TFrameNCheckBox, else nil.
  TFrameNCheckBox* Cadre() const;

 private:
  // The box sized to its frame.
  void Tailler();

  TCvCustomBoiteDeDialogue* FParent;
};

// INCheckBoxable forwarded to the delegate, for the four box classes.
template <class TBase>
class TBoiteNCheckBox : public TBase, public INCheckBoxable {
 public:
  using TBase::TBase;

  TCvCustomNCheckBox& NCheckBox() { return FNCheckBox; }

  UString GetTexteMessage() override { return FNCheckBox.TexteMessage(); }
  UString GetTexteQuestion() override { return FNCheckBox.TexteQuestion(); }
  UString GetTexteCheckBoxBas() override { return FNCheckBox.TexteCheckBoxBas(); }
  UString GetTitreMessage() override { return FNCheckBox.TitreMessage(); }
  UString GetTitreQuestion() override { return FNCheckBox.TitreQuestion(); }
  void SetTexteMessage(UStringView v) override { FNCheckBox.SetTexteMessage(v); }
  void SetTexteQuestion(UStringView v) override { FNCheckBox.SetTexteQuestion(v); }
  void SetTexteCheckBoxBas(UStringView v) override { FNCheckBox.SetTexteCheckBoxBas(v); }
  void SetTitreMessage(UStringView v) override { FNCheckBox.SetTitreMessage(v); }
  void SetTitreQuestion(UStringView v) override { FNCheckBox.SetTitreQuestion(v); }
  bool GetCheckBoxBasChecked() override { return FNCheckBox.CheckBoxBasChecked(); }
  void SetCheckBoxBasChecked(bool v) override { FNCheckBox.SetCheckBoxBasChecked(v); }
  bool GetCheckBoxChecked(UStringView n) override { return FNCheckBox.GetCheckBoxChecked(n); }
  bool GetCheckBoxEnabled(UStringView n) override { return FNCheckBox.GetCheckBoxEnabled(n); }
  uint32_t GetCheckBoxGroupe(UStringView n) override { return FNCheckBox.GetCheckBoxGroupe(n); }
  TNotifyEvent GetCheckBoxOnClick(UStringView n) override {
    return FNCheckBox.GetCheckBoxOnClick(n);
  }
  void SetCheckBoxChecked(UStringView n, bool v) override { FNCheckBox.SetCheckBoxChecked(n, v); }
  void SetCheckBoxEnabled(UStringView n, bool v) override { FNCheckBox.SetCheckBoxEnabled(n, v); }
  void SetCheckBoxGroupe(UStringView n, uint32_t v) override { FNCheckBox.SetCheckBoxGroupe(n, v); }
  void SetCheckBoxOnClick(UStringView n, TNotifyEvent v) override {
    FNCheckBox.SetCheckBoxOnClick(n, std::move(v));
  }
  uint32_t GetNbCheckBox() override { return FNCheckBox.NbCheckBox(); }
  UString GetNomIemeCheckBoxVisible(uint32_t i) override {
    return FNCheckBox.GetNomIemeCheckBoxVisible(i);
  }
  void SetHauteurMin(int32_t v) override { FNCheckBox.SetHauteurMin(v); }
  int32_t GetHauteurMin() override { return FNCheckBox.HauteurMin(); }
  void SetHauteurMax(int32_t v) override { FNCheckBox.SetHauteurMax(v); }
  int32_t GetHauteurMax() override { return FNCheckBox.HauteurMax(); }
  void SetLargeur(int32_t v) override { FNCheckBox.SetLargeur(v); }
  int32_t GetLargeur() override { return FNCheckBox.Largeur(); }
  void AjouterUneCheckBox(UStringView t, int32_t niv, UStringView n, int32_t p, bool c,
                          TNotifyEvent e) override {
    FNCheckBox.AjouterUneCheckBox(t, niv, n, p, c, std::move(e));
  }
  void AjouterUnRadioButton(UStringView t, int32_t niv, UStringView n, int32_t p, bool c,
                            TNotifyEvent e) override {
    FNCheckBox.AjouterUnRadioButton(t, niv, n, p, c, std::move(e));
  }
  void AjouterUnBouton(UStringView t, UStringView n, int32_t p, TNotifyEvent e) override {
    FNCheckBox.AjouterUnBouton(t, n, p, std::move(e));
  }
  void SupprimerUneCkeckBox(UStringView n) override { FNCheckBox.SupprimerUneCkeckBox(n); }
  void SupprimerUnRadioButton(UStringView n) override { FNCheckBox.SupprimerUnRadioButton(n); }

 protected:
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override {
    if (AGuid == INCheckBoxable::IID) {
      *ASortie = static_cast<INCheckBoxable*>(this);
      return true;
    }
    return TBase::ChercherInterface(AGuid, ASortie);
  }

 private:
  TCvCustomNCheckBox FNCheckBox{this};
};

// The caption of the confirmation and information boxes with choices:
// ATitre, followed by " - " and the application's name only when the
// application information is registered.
UString CaptionNCheckBox(UStringView ATitre);

// The skinned dialog box with the frame.
class TCvSkinBoiteDeDialogueNCheckBox : public TBoiteNCheckBox<TCvCustomSkinBoiteDeDialogue> {
 public:
  // No buttons, nothing else.
  explicit TCvSkinBoiteDeDialogueNCheckBox(QWidget* AOwner = nullptr);
  TCvSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, TCvBDBoutons ABoutons, UStringView ACaption,
                                  TCvbsSkinData* ASkinData);
  // AImage (may be nil) is copied into the title at the creation steps.
  TCvSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, TCvBDBoutons ABoutons, UStringView ACaption,
                                  const TGraphic* AImage, TCvbsSkinData* ASkinData);

 protected:
  void Initialiser() override;

 private:
  const TGraphic* FImage = nullptr;
};

// The confirmation box with the frame; [CvBYes, CvBNo] unless given.
class TCvConfirmationNCheckBox : public TBoiteNCheckBox<TCvcustomConfirmation> {
 public:
  explicit TCvConfirmationNCheckBox(QWidget* AOwner = nullptr);
  TCvConfirmationNCheckBox(QWidget* AOwner, TCvBDBoutons ABoutons, TCvbsSkinData* ASkinData);

 protected:
  void Initialiser() override;
};

// The information box with the frame: the given buttons plus "&Fermer", no
// close button in the title.
class TCvInformationNCheckBox : public TBoiteNCheckBox<TCvCustomInformation> {
 public:
  explicit TCvInformationNCheckBox(QWidget* AOwner = nullptr);
  TCvInformationNCheckBox(QWidget* AOwner, TCvbsSkinData* ASkinData);
  TCvInformationNCheckBox(QWidget* AOwner, TCvBDBoutons ABoutons, TCvbsSkinData* ASkinData);

 protected:
  void Initialiser() override;

 private:
  TCvBDBoutons FBoutonsDonnes;
};

// The mascot box with the frame: "&Fermer", the title's close button.
class TCvZorbelinNCheckBox : public TBoiteNCheckBox<TCvZorbelin> {
 public:
  explicit TCvZorbelinNCheckBox(QWidget* AOwner = nullptr);
  TCvZorbelinNCheckBox(QWidget* AOwner, TCvbsSkinData* ASkinData, UStringView ACaption);
};

}  // namespace tessaron

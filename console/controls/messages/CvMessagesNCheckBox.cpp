/*
 * Applies content operations on a box to the frame it currently holds, and builds the boxes that
 * carry such a frame. A call passes from the box to its delegate, which looks the frame up afresh
 * through Cadre() and keeps no copy of texts or states. Operations that change texts, dimensions
 * or the set of choices then refit the box to the frame. The box constructors pass the frame's
 * class to their base, and the Initialiser overrides finish the set-up after the base's own. A
 * value set before the box has its frame is dropped silently, not kept for later.
 */
#include "console/controls/messages/CvMessagesNCheckBox.h"

#include <utility>

#include "console/controls/messages/CvSkinCadreNCheckBox.h"
#include "console/controls/saisies/CvCheckBox.h"
#include "console/controls/saisies/CvRadioButton.h"
#include "console/controls/saisies/CvSkinCheckBox.h"
#include "console/controls/saisies/CvSkinRadioButton.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "foundation/serialisation/InformationApplication.h"

namespace tessaron {

// --- The delegate -----------------------------------------------------------

TFrameNCheckBox* TCvCustomNCheckBox::Cadre() const {
  // The cast also filters: a box holding another kind of frame gives nil, just like a box holding
  // none, so callers need a single test.
  return FParent ? dynamic_cast<TFrameNCheckBox*>(FParent->Cadre()) : nullptr;
}

// Reads the frame's size as it stands now, so it must run after the frame has taken the change.
// The client area is set, not the outer size, so title and borders come on top of the frame's
// dimensions.
void TCvCustomNCheckBox::Tailler() {
  TFrameNCheckBox* c = Cadre();
  if (c == nullptr) return;
  FParent->SetClientWidth(c->width());
  FParent->SetClientHeight(c->height());
}

namespace {
// Nil for a missing frame, for an unknown name and for a choice that is neither check box nor
// radio button. Callers therefore cannot tell these cases apart.
TCvCustomCBRB* CBRB(const TFrameNCheckBox* ACadre, UStringView ANom) {
  return ACadre ? dynamic_cast<TCvCustomCBRB*>(ACadre->GetChoixCBRB(ANom)) : nullptr;
}
}  // namespace

// Nom serves both as the getter's name and as the suffix of the setter, on the delegate and on the
// frame alike, so the frame must offer the same pair: TitreMessage gives TitreMessage() and
// SetTitreMessage(). The setter refits the box even when the value is unchanged.
#define TS_TEXTE_NCB(Nom)                                  \
  UString TCvCustomNCheckBox::Nom() const {                \
    const TFrameNCheckBox* c = Cadre();                    \
    return c ? c->Nom() : UString();                       \
  }                                                        \
  void TCvCustomNCheckBox::Set##Nom(UStringView AValeur) { \
    if (TFrameNCheckBox* c = Cadre()) {                    \
      c->Set##Nom(AValeur);                                \
      Tailler();                                           \
    }                                                      \
  }
TS_TEXTE_NCB(TitreMessage)
TS_TEXTE_NCB(TexteMessage)
TS_TEXTE_NCB(TitreQuestion)
TS_TEXTE_NCB(TexteQuestion)
TS_TEXTE_NCB(TexteCheckBoxBas)
#undef TS_TEXTE_NCB

#define TS_TAILLE_NCB(Nom)                             \
  int32_t TCvCustomNCheckBox::Nom() const {            \
    const TFrameNCheckBox* c = Cadre();                \
    return c ? c->Nom() : 0;                           \
  }                                                    \
  void TCvCustomNCheckBox::Set##Nom(int32_t AValeur) { \
    if (TFrameNCheckBox* c = Cadre()) {                \
      c->Set##Nom(AValeur);                            \
      Tailler();                                       \
    }                                                  \
  }
TS_TAILLE_NCB(HauteurMin)
TS_TAILLE_NCB(HauteurMax)
TS_TAILLE_NCB(Largeur)
#undef TS_TAILLE_NCB

bool TCvCustomNCheckBox::CheckBoxBasChecked() const {
  const TFrameNCheckBox* c = Cadre();
  // The bottom check box has its own accessor on the frame and is not looked up by name among the
  // choices.
  return c && c->CheckBoxBas()->Checked();
}

void TCvCustomNCheckBox::SetCheckBoxBasChecked(bool AValeur) {
  if (TFrameNCheckBox* c = Cadre()) c->CheckBoxBas()->SetChecked(AValeur);
}

bool TCvCustomNCheckBox::GetCheckBoxChecked(UStringView ANom) const {
  const TCvCustomCBRB* b = CBRB(Cadre(), ANom);
  return b && b->Checked();
}

void TCvCustomNCheckBox::SetCheckBoxChecked(UStringView ANom, bool AValeur) {
  if (TCvCustomCBRB* b = CBRB(Cadre(), ANom)) b->SetChecked(AValeur);
}

bool TCvCustomNCheckBox::GetCheckBoxEnabled(UStringView ANom) const {
  const TFrameNCheckBox* c = Cadre();
  // Looked up as a plain widget and not through CBRB, so buttons can be read and enabled too. Qt's
  // isEnabled is also false while a parent widget is disabled, so a choice just enabled can still
  // read false.
  const QWidget* w = c ? c->GetChoixCBRB(ANom) : nullptr;
  return w && w->isEnabled();
}

void TCvCustomNCheckBox::SetCheckBoxEnabled(UStringView ANom, bool AValeur) {
  const TFrameNCheckBox* c = Cadre();
  if (QWidget* w = c ? c->GetChoixCBRB(ANom) : nullptr) w->setEnabled(AValeur);
}

uint32_t TCvCustomNCheckBox::GetCheckBoxGroupe(UStringView ANom) const {
  const auto* r = dynamic_cast<const TCvCustomRadioButton*>(CBRB(Cadre(), ANom));
  // 0 is also the answer for a missing choice or a check box, so it does not prove that a radio
  // button is in group 0. The signed index is reinterpreted: -1 reads as 4294967295, and the
  // setter's cast turns that back into -1.
  return r ? static_cast<uint32_t>(r->GroupeIndex()) : 0;
}

void TCvCustomNCheckBox::SetCheckBoxGroupe(UStringView ANom, uint32_t AValeur) {
  if (auto* r = dynamic_cast<TCvCustomRadioButton*>(CBRB(Cadre(), ANom)))
    r->SetGroupeIndex(static_cast<int32_t>(AValeur));
}

TNotifyEvent TCvCustomNCheckBox::GetCheckBoxOnClick(UStringView ANom) const {
  const TCvCustomCBRB* b = CBRB(Cadre(), ANom);
  return b ? b->OnClick : TNotifyEvent();
}

void TCvCustomNCheckBox::SetCheckBoxOnClick(UStringView ANom, TNotifyEvent AValeur) {
  // Replaces the previous handler; an empty event removes it. Without a matching choice the given
  // handler is discarded.
  if (TCvCustomCBRB* b = CBRB(Cadre(), ANom)) b->OnClick = std::move(AValeur);
}

uint32_t TCvCustomNCheckBox::NbCheckBox() const {
  const TFrameNCheckBox* c = Cadre();
  return c ? c->NbChoixVisibles() : 0;
}

UString TCvCustomNCheckBox::GetNomIemeCheckBoxVisible(uint32_t AIeme) const {
  const TFrameNCheckBox* c = Cadre();
  return c ? c->GetNomIemeChoixVisible(AIeme) : UString();
}

namespace {
// The widget is created without a parent and handed straight to AjouterChoix. Wrapping and font
// are set beforehand, so they already apply when the frame receives the text.
template <class T>
T* NouveauChoix() {
  auto* b = new T();
  b->SetWordWrap(true);
  b->SetUseSkinFont(false);
  return b;
}
}  // namespace

void TCvCustomNCheckBox::AjouterUneCheckBox(UStringView ATexte, int32_t ANiveau, UStringView ANom,
                                            int32_t APosition, bool AChecked,
                                            TNotifyEvent AOnClick) {
  TFrameNCheckBox* c = Cadre();
  // Tested before the widget is made, so that nothing is allocated when there is no frame to
  // receive it.
  if (c == nullptr) return;
  c->AjouterChoix(NouveauChoix<TCvSkinCheckBox>(), ATexte, ANiveau, ANom, APosition, AChecked,
                  std::move(AOnClick));
  Tailler();
}

void TCvCustomNCheckBox::AjouterUnRadioButton(UStringView ATexte, int32_t ANiveau, UStringView ANom,
                                              int32_t APosition, bool AChecked,
                                              TNotifyEvent AOnClick) {
  TFrameNCheckBox* c = Cadre();
  if (c == nullptr) return;
  c->AjouterChoix(NouveauChoix<TCvSkinRadioButton>(), ATexte, ANiveau, ANom, APosition, AChecked,
                  std::move(AOnClick));
  Tailler();
}

// The click handler has to be given here: the later click operations go through CBRB, which does
// not reach plain buttons.
void TCvCustomNCheckBox::AjouterUnBouton(UStringView ATitre, UStringView ANom, int32_t APosition,
                                         TNotifyEvent AOnClick) {
  TFrameNCheckBox* c = Cadre();
  if (c == nullptr) return;
  auto* b = new TCvbsSkinButton();
  b->SetGroupeAlignement(static_cast<TLeftRight>(0));
  c->AjouterChoix(b, ATitre, 0, ANom, APosition, false, std::move(AOnClick));
  Tailler();
}

void TCvCustomNCheckBox::SupprimerUneCkeckBox(UStringView ANom) {
  TFrameNCheckBox* c = Cadre();
  if (c == nullptr) return;
  // The box is refitted afterwards even if no choice had this name.
  c->SupprimerChoix(ANom);
  Tailler();
}

void TCvCustomNCheckBox::SupprimerUnRadioButton(UStringView ANom) {
  SupprimerUneCkeckBox(ANom);
}

// --- The boxes ----------------------------------------------------------------

UString CaptionNCheckBox(UStringView ATitre) {
  UString LCaption(ATitre);
  // NomApplicationMessages falls back to the program's file name when nothing is registered; this
  // test keeps that fallback out of the caption, leaving ATitre alone.
  if (GetInformationApplication()) LCaption += u" - " + NomApplicationMessages();
  return LCaption;
}

TCvSkinBoiteDeDialogueNCheckBox::TCvSkinBoiteDeDialogueNCheckBox(QWidget* AOwner)
    : TCvSkinBoiteDeDialogueNCheckBox(AOwner, TCvBDBoutons{}, u"", nullptr, nullptr) {}

TCvSkinBoiteDeDialogueNCheckBox::TCvSkinBoiteDeDialogueNCheckBox(QWidget* AOwner,
                                                                 TCvBDBoutons ABoutons,
                                                                 UStringView ACaption,
                                                                 TCvbsSkinData* ASkinData)
    : TCvSkinBoiteDeDialogueNCheckBox(AOwner, ABoutons, ACaption, nullptr, ASkinData) {}

// AImage is only borrowed until Initialiser runs, so the caller must keep it alive through the
// creation steps.
TCvSkinBoiteDeDialogueNCheckBox::TCvSkinBoiteDeDialogueNCheckBox(QWidget* AOwner,
                                                                 TCvBDBoutons ABoutons,
                                                                 UStringView ACaption,
                                                                 const TGraphic* AImage,
                                                                 TCvbsSkinData* ASkinData)
    : TBoiteNCheckBox(AOwner, ABoutons, ACaption, &ClasseCadre<TFrameNCheckBox>(), ASkinData),
      FImage(AImage) {}

void TCvSkinBoiteDeDialogueNCheckBox::Initialiser() {
  TBoiteNCheckBox::Initialiser();
  if (FImage) SetImage(FImage);
  // The caller may free its image after creation, so the pointer is not kept.
  FImage = nullptr;
}

TCvConfirmationNCheckBox::TCvConfirmationNCheckBox(QWidget* AOwner)
    : TCvConfirmationNCheckBox(AOwner, TCvBDBoutons{CvBYes, CvBNo}, nullptr) {}

TCvConfirmationNCheckBox::TCvConfirmationNCheckBox(QWidget* AOwner, TCvBDBoutons ABoutons,
                                                   TCvbsSkinData* ASkinData)
    : TBoiteNCheckBox(AOwner, ABoutons, &ClasseCadre<TFrameNCheckBox>(), ASkinData) {}

void TCvConfirmationNCheckBox::Initialiser() {
  TBoiteNCheckBox::Initialiser();
  // Must follow the base initialisation, since it replaces the caption given by the base class,
  // which carries an application name in every case. Without registered information, "Confirmation
  // - " and the program's name becomes just "Confirmation".
  SetCaption(CaptionNCheckBox(Charger(SCvMessagesConfirmation)));
}

TCvInformationNCheckBox::TCvInformationNCheckBox(QWidget* AOwner)
    : TCvInformationNCheckBox(AOwner, TCvBDBoutons{}, nullptr) {}

TCvInformationNCheckBox::TCvInformationNCheckBox(QWidget* AOwner, TCvbsSkinData* ASkinData)
    : TCvInformationNCheckBox(AOwner, TCvBDBoutons{}, ASkinData) {}

// The base constructor takes no buttons, so the given ones wait in FBoutonsDonnes until
// Initialiser.
TCvInformationNCheckBox::TCvInformationNCheckBox(QWidget* AOwner, TCvBDBoutons ABoutons,
                                                 TCvbsSkinData* ASkinData)
    : TBoiteNCheckBox(AOwner, &ClasseCadre<TFrameNCheckBox>(), ASkinData),
      FBoutonsDonnes(ABoutons) {}

void TCvInformationNCheckBox::Initialiser() {
  TBoiteNCheckBox::Initialiser();
  // Built on the message initialisation: no close button in the title.
  SetBoutonFermerTitre(false);
  TCvBDBoutons LBoutons = FBoutonsDonnes;
  LBoutons.Inclure(CvBFermer);
  // The bar is rebuilt only when the set differs from the base's. With no buttons given, the union
  // is [CvBFermer], which the box already has, and nothing moves; with [CvBYes] it becomes
  // [CvBYes, CvBFermer], so the buttons are replaced and the bar is laid out again.
  if (!(LBoutons == Boutons())) {
    SetBoutons(LBoutons);
    MettreEnPageBarre();
  }
  SetCaption(CaptionNCheckBox(Charger(SCvMessagesInformation)));
}

TCvZorbelinNCheckBox::TCvZorbelinNCheckBox(QWidget* AOwner)
    : TCvZorbelinNCheckBox(AOwner, nullptr, u"") {}

// Skin and caption come in the opposite order to the base constructor's. With no Initialiser
// override here, the caption does not go through CaptionNCheckBox.
TCvZorbelinNCheckBox::TCvZorbelinNCheckBox(QWidget* AOwner, TCvbsSkinData* ASkinData,
                                           UStringView ACaption)
    : TBoiteNCheckBox(AOwner, ACaption, &ClasseCadre<TFrameNCheckBox>(), ASkinData) {}

}  // namespace tessaron

// The console's simple-message handler (CvGestionMessageSimpleSkin.h).
#include "console/controls/messages/CvGestionMessageSimpleSkin.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CvControle.h"
#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/formes/CvFrame.h"
#include "console/controls/messages/CvDelai.h"
#include "console/controls/messages/CvMessages.h"
#include "console/controls/messages/CvMessagesNCheckBox.h"
#include "console/controls/skin/I_GestionSkin.h"

namespace tessaron {

// Turns a simple message, given as a kind number, a mask of buttons, a text and a title, into one
// of the console's boxes and returns the answer of its last button. Both public methods get the
// skin and the buttons, create the box for the kind, fill it and hand it to a function that shows
// it. A message with a control takes another path, where the control is lent to the box and put
// back afterwards. Boxes have no parent and are followed through QPointer, since one may be
// destroyed while it shows.
TCvBDBoutons BoutonsMessageSimple(uint16_t ABoutons) {
  struct TBit {
    int Bit;
    TCvBDBouton Bouton;
  };
  // Bits without an entry here, such as 5, add no button; bit 3 is handled apart because its
  // button depends on the whole mask.
  static constexpr TBit KBits[] = {{0, CvBYes},   {1, CvBNo},       {2, CvBCancel},
                                   {4, CvBRetry}, {6, CvBYesToAll}, {7, CvBNoToAll}};
  TCvBDBoutons LBoutons;
  for (const TBit& b : KBits)
    if (ABoutons & (1u << b.Bit)) LBoutons.Inclure(b.Bouton);
  // 12 is bits 2 and 3 alone: the table has added CvBCancel and this adds CvBOK. Any other mask
  // with bit 3, such as 8, gets CvBFermer.
  if (ABoutons & (1u << 3)) LBoutons.Inclure(ABoutons == 12 ? CvBOK : CvBFermer);
  return LBoutons;
}

// The answer when nothing is shown: mrOk for kinds 3 and 4, mrYes for the others.
int32_t ReponseMessageSimpleNonAffiche(int32_t AGenre) {
  return (AGenre == 3 || AGenre == 4) ? mrOk : mrYes;
}

namespace {

TFont PoliceMessageSimple(bool AGras) {
  TFont f;
  f.Name = u"Arial";
  f.SetSize(9);
  if (AGras) f.Style = TFontStyles{fsBold};
  return f;
}

// The lines of ATexte, each ended by CR LF, CR or LF.
std::vector<UStringView> LignesMessageSimple(UStringView ATexte) {
  // The views point into ATexte, which must outlive them.
  std::vector<UStringView> LLignes;
  size_t LDebut = 0;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] != u'\r' && ATexte[i] != u'\n') continue;
    LLignes.push_back(ATexte.substr(LDebut, i - LDebut));
    // CR LF counts as one end of line: "a", CR LF, "b" gives two lines, not three.
    if (ATexte[i] == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
    LDebut = i + 1;
  }
  // What follows the last end of line is also a line, even when empty, so the result holds at
  // least one entry.
  LLignes.push_back(ATexte.substr(LDebut));
  return LLignes;
}

TCvbsSkinData* SkinMessageSimple() {
  IPtr<IGestionSkin> LGestion = GestionSkin();
  // Nil without a skin manager; the boxes are then created with no skin data. The pointer does not
  // own the skin.
  return LGestion ? LGestion->GetSkinData(1) : nullptr;
}

// The box of a kind for an embedded control, parentless, its content a
// plain frame.
TCvCustomBoiteDeDialogue* CreerBoiteAvecControle(int32_t AGenre, TCvBDBoutons ABoutons,
                                                 const UString& ATitre, TCvbsSkinData* ASkin) {
  // Kinds 0 and 3 use neither the buttons nor the title, kind 1 uses the buttons only, and kind 4
  // the title only.
  const TClasseCadre* LCadre = &ClasseCadre<TCvFrame>();
  switch (AGenre) {
    case 0:
    case 3:
      return CreerComposant<TCvInformation>(nullptr, LCadre, ASkin);
    case 1:
      return CreerComposant<TCvConfirmation>(nullptr, ABoutons, LCadre, ASkin);
    case 4:
      return CreerComposant<TCvZorbelin>(nullptr, UStringView(ATitre), LCadre, ASkin);
    default:
      return CreerComposant<TCvSkinBoiteDeDialogue>(nullptr, ABoutons, UStringView(ATitre), LCadre,
                                                    ASkin);
  }
}

// The box with choices of a kind, parentless, with a delay when
// AAvecDelai; ACaption is the mascot's and the skinned dialog's caption.
template <bool AAvecDelai>
TCvCustomBoiteDeDialogue* CreerBoiteNCheckBox(int32_t AGenre, TCvBDBoutons ABoutons,
                                              UStringView ACaption, TCvbsSkinData* ASkin) {
  // T appears in no argument, so each call has to name it through operator(). The delay is chosen
  // at compile time by wrapping the same class in TCvAvecDelai.
  auto Creer = [&]<class T>(auto&&... AArgs) -> TCvCustomBoiteDeDialogue* {
    if constexpr (AAvecDelai)
      return CreerComposant<TCvAvecDelai<T>>(nullptr, AArgs...);
    else
      return CreerComposant<T>(nullptr, AArgs...);
  };
  switch (AGenre) {
    case 0:
    case 3:
      return Creer.template operator()<TCvInformationNCheckBox>(ASkin);
    case 1:
      return Creer.template operator()<TCvConfirmationNCheckBox>(ABoutons, ASkin);
    case 4:
      return Creer.template operator()<TCvZorbelinNCheckBox>(ASkin, ACaption);
    default:
      return Creer.template operator()<TCvSkinBoiteDeDialogueNCheckBox>(ABoutons, ACaption, ASkin);
  }
}

// The message put in a box with choices: ALargeur first when above 0, the
// title for kinds 0, 1 and 3, the text for every kind.
void RemplirNCheckBox(TCvCustomBoiteDeDialogue* ABoite, int32_t AGenre, const UString& AMessage,
                      const UString& ATitre, int32_t ALargeur) {
  // The box's static type does not lead to IInterface, so the dynamic_cast looks for it from the
  // real object; a box without INCheckBoxable is left unfilled.
  IPtr<INCheckBoxable> LBoite =
      Supports<INCheckBoxable>(dynamic_cast<IInterface*>(static_cast<QWidget*>(ABoite)));
  if (!LBoite) return;
  if (ALargeur > 0) LBoite->SetLargeur(ALargeur);
  // The other kinds received their caption at creation.
  if (AGenre == 0 || AGenre == 1 || AGenre == 3) LBoite->SetTitreMessage(ATitre);
  LBoite->SetTexteMessage(AMessage);
}

// AControle inside ABoite's frame while the box shows (waited for), then
// back to its parent and alignment; the box's answer.
int32_t AfficherAvecControle(TCvCustomBoiteDeDialogue* ABoite, QWidget* AControle) {
  // The parent may be destroyed while the box waits; the pointer is then null and the control ends
  // up without a parent.
  QPointer<QWidget> LParent = AControle->parentWidget();
  const TAlign LAlign = GetAlign(AControle);
  const QRect LGeometrie = AControle->geometry();
  // Asked relative to the parent, so a control that is merely inside a hidden window is not
  // recorded as hidden itself.
  const bool LVisible = AControle->isVisibleTo(AControle->parentWidget());
  // The box takes the control's size before alClient makes the control fill the frame.
  ABoite->SetClientHeight(AControle->height());
  ABoite->SetClientWidth(AControle->width());
  QWidget* LCadre = ABoite->Cadre() ? static_cast<QWidget*>(ABoite->Cadre()) : ABoite;
  AControle->setParent(LCadre);
  SetAlign(AControle, alClient);
  // Qt hides a widget when its parent changes, so it must be shown again.
  AControle->show();
  QPointer<TCvCustomBoiteDeDialogue> LBoite(ABoite);
  // Waited for whatever the flag: the control must still be inside when the
  // box shows.
  ABoite->Afficher(true);
  const int32_t LReponse =
      LBoite ? TCvCustomBoiteDeDialogue::ResultatBouton(LBoite->DernierBouton()) : 0;
  // Alignment is removed first so that it does not act on the control while its parent and
  // geometry are restored; it comes back once they are in place.
  SetAlign(AControle, alNone);
  AControle->setParent(LParent);
  AControle->setGeometry(LGeometrie);
  SetAlign(AControle, LAlign);
  // Last, because the change of parent has hidden the control again.
  AControle->setVisible(LVisible);
  return LReponse;
}

// ABoite shown (waited for when AAttendre), its answer; then freed unless
// it frees itself once closed (an information box queued without waiting).
int32_t AfficherEtLiberer(TCvCustomBoiteDeDialogue* ABoite, bool AAttendre) {
  QPointer<TCvCustomBoiteDeDialogue> LBoite(ABoite);
  ABoite->Afficher(AAttendre);
  // A box destroyed while showing has no answer left to read: 0.
  if (!LBoite) return 0;
  const int32_t LReponse = TCvCustomBoiteDeDialogue::ResultatBouton(LBoite->DernierBouton());
  auto* LMessage = dynamic_cast<TCvCustomMessage*>(LBoite.data());
  // The answer has been read before this point. Deleting a box that frees itself at closing would
  // destroy it while it is still queued or shown.
  if (!(LMessage && LMessage->LibererALaFermeture())) delete LBoite.data();
  return LReponse;
}

}  // namespace

int32_t LargeurAjusteeMessageSimple(UStringView AMessage, UStringView ATitre) {
  const TFont LPolice = PoliceMessageSimple(false);
  // 300 is the least width. Each line counts for its text + 30: a text of 250 gives 280 and leaves
  // 300, one of 400 gives 430. The title is measured in bold.
  int32_t LLargeur = 300;
  for (UStringView l : LignesMessageSimple(AMessage))
    LLargeur = std::max(LLargeur, TCvRetaillageObjet::LargeurTexteSelonPolice(LPolice, l) + 30);
  LLargeur =
      std::max(LLargeur,
               TCvRetaillageObjet::LargeurTexteSelonPolice(PoliceMessageSimple(true), ATitre) + 30);
  return LLargeur;
}

TGestionMessageSimpleSkin::TGestionMessageSimpleSkin(bool AEstInteractif)
    : TObjetInterfacable(true), FEstInteractif(AEstInteractif) {}

int32_t TGestionMessageSimpleSkin::AfficherMessageSimple(bool AAfficher, const UString& AMessage,
                                                         const UString& ATitre, int32_t AGenre,
                                                         uint16_t ABoutons, void* AControle,
                                                         bool AAjusterLargeur, bool AAttendre) {
  const int32_t LReponse = ReponseMessageSimpleNonAffiche(AGenre);
  if (!AAfficher) return LReponse;
  TCvbsSkinData* LSkin = SkinMessageSimple();
  const TCvBDBoutons LBoutons = BoutonsMessageSimple(ABoutons);
  // With a control, the message text, the width adjustment and AAttendre are not used: the box is
  // waited for in every case.
  if (auto* LControle = static_cast<QWidget*>(AControle)) {
    TCvCustomBoiteDeDialogue* LBoite = CreerBoiteAvecControle(AGenre, LBoutons, ATitre, LSkin);
    QPointer<TCvCustomBoiteDeDialogue> p(LBoite);
    const int32_t r = AfficherAvecControle(LBoite, LControle);
    // The control is back with its former parent by now, so it is not deleted along with the box.
    delete p.data();
    return r;
  }
  // Kind 4 takes the message as its caption here, the others their title.
  TCvCustomBoiteDeDialogue* LBoite =
      CreerBoiteNCheckBox<false>(AGenre, LBoutons, AGenre == 4 ? AMessage : ATitre, LSkin);
  // 0 means no imposed width: RemplirNCheckBox sets only a width above 0.
  RemplirNCheckBox(LBoite, AGenre, AMessage, ATitre,
                   AAjusterLargeur ? LargeurAjusteeMessageSimple(AMessage, ATitre) : 0);
  return AfficherEtLiberer(LBoite, AAttendre);
}

int32_t TGestionMessageSimpleSkin::AfficherMessageTemporise(const UString& AMessage,
                                                            const UString& ATitre, int32_t ADelai,
                                                            int32_t AGenre, int32_t ABoutons,
                                                            int32_t AAttendre) {
  TCvbsSkinData* LSkin = SkinMessageSimple();
  const TCvBDBoutons LBoutons = BoutonsMessageSimple(static_cast<uint16_t>(ABoutons));
  TCvCustomBoiteDeDialogue* LBoite = CreerBoiteNCheckBox<true>(AGenre, LBoutons, ATitre, LSkin);
  // 0 keeps the delay the box was created with. It is set before the box is shown.
  if (ADelai != 0)
    if (IPtr<IDelai> d = Supports<IDelai>(dynamic_cast<IInterface*>(static_cast<QWidget*>(LBoite))))
      d->SetDelai(static_cast<uint32_t>(ADelai));
  RemplirNCheckBox(LBoite, AGenre, AMessage, ATitre, 0);
  return AfficherEtLiberer(LBoite, AAttendre != 0);
}

}  // namespace tessaron

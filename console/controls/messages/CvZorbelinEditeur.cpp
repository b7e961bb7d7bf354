/*
 * Puts an editor frame inside the mascot box and lets the caption be typed in place while the page
 * is designed. AfterConstruction sets the frame's kind, mode and page name once the base class has
 * done its own construction. SetMode creates or removes a line edit over the title panel; while
 * that edit exists its text is the caption, so Caption reads it first and SetCaption writes both
 * it and the title.
 */
#include "console/controls/messages/CvZorbelinEditeur.h"

#include <QLineEdit>
#include <QResizeEvent>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/formes/CvPanelTitre.h"

namespace tessaron {

TCvZorbelinEditeur::TCvZorbelinEditeur(QWidget* AOwner, UStringView ANomRtf,
                                       TCvbsSkinData* ASkinData, TCvModeEditeur AMode)
    : TCvCustomZorbelin(AOwner, UStringView(), &ClasseCadre<TCvSkinCadreEditeur>(), ASkinData),
      FNomRtf(ANomRtf),
      FMode(AMode) {}

TCvZorbelinEditeur::~TCvZorbelinEditeur() = default;

void TCvZorbelinEditeur::AfterConstruction() {
  TCvCustomZorbelin::AfterConstruction();
  if (TCvSkinCadreEditeur* c = CadreEditeur()) c->SetTypeEditeur(CvAide);
  SetMode(FMode);
  if (TCvSkinCadreEditeur* c = CadreEditeur(); c && !FNomRtf.empty()) c->SetFichierRTF(FNomRtf);
}

TCvSkinCadreEditeur* TCvZorbelinEditeur::CadreEditeur() const {
  return dynamic_cast<TCvSkinCadreEditeur*>(Cadre());
}

void TCvZorbelinEditeur::SetMode(TCvModeEditeur AMode) {
  FMode = AMode;
  if (TCvSkinCadreEditeur* c = CadreEditeur()) c->SetMode(AMode);
  TCvCustomPanelTitre* LTitre = Titre();
  if (!LTitre) return;
  if (AMode == CvMConception) {
    if (!FEditionTitre) {
      FEditionTitre = new QLineEdit(LTitre->parentWidget());
      FEditionTitre->setFrame(false);
      FEditionTitre->setFont(LTitre->font());
      FEditionTitre->setPalette(LTitre->palette());
      // The base class is named outright: FEditionTitre is already set, so this class's own
      // Caption would return the new edit's empty text.
      FEditionTitre->setText(VersQString(TCvCustomZorbelin::Caption()));
      PlacerEdition();
      FEditionTitre->show();
      FEditionTitre->raise();
    }
  } else if (FEditionTitre) {
    // The typed text must reach the title before the edit is deleted, or it would be lost.
    TCvCustomZorbelin::SetCaption(DepuisQString(FEditionTitre->text()));
    delete FEditionTitre;
    FEditionTitre = nullptr;
    LTitre->show();
  }
}

UString TCvZorbelinEditeur::Caption() const {
  return FEditionTitre ? DepuisQString(FEditionTitre->text()) : TCvCustomZorbelin::Caption();
}

void TCvZorbelinEditeur::SetCaption(UStringView AValeur) {
  if (FEditionTitre) FEditionTitre->setText(VersQString(AValeur));
  TCvCustomZorbelin::SetCaption(AValeur);
}

void TCvZorbelinEditeur::resizeEvent(QResizeEvent* AEvenement) {
  TCvCustomZorbelin::resizeEvent(AEvenement);
  PlacerEdition();
}

void TCvZorbelinEditeur::PlacerEdition() {
  TCvCustomPanelTitre* LTitre = Titre();
  if (!FEditionTitre || !LTitre) return;
  const QRect r = LTitre->geometry();
  FEditionTitre->setMaximumWidth(r.width() - 32);
  // A title panel of 300 x 22 at (0, 0) gives an edit of 268 x 20 at (24, 2), leaving 8 pixels
  // free on the right.
  FEditionTitre->setGeometry(r.left() + 24, r.top() + 2, r.width() - 32, r.height() - 2);
}

}  // namespace tessaron

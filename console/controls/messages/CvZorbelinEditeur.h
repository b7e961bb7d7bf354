// The mascot's help box showing a page: the mascot box with the editor frame
// (kind CvAide) as content and "&Fermer". While designing, an edit laid
// over the title panel edits the caption. Main thread only.
#pragma once

#include "console/controls/messages/CvMessages.h"
#include "console/controls/messages/CvSkinCadreEditeur.h"

class QLineEdit;

namespace tessaron {

class TCvZorbelinEditeur : public TCvCustomZorbelin {
 public:
  // ANomRtf (may be empty) is the frame's FichierRTF; ASkinData not owned.
  TCvZorbelinEditeur(QWidget* AOwner, UStringView ANomRtf, TCvbsSkinData* ASkinData,
                     TCvModeEditeur AMode);
  ~TCvZorbelinEditeur() override;
  void AfterConstruction() override;

  TCvSkinCadreEditeur* CadreEditeur() const;
  TCvModeEditeur Mode() const { return FMode; }
  // The frame's mode; designing makes the title's edit (once), viewing puts
  // its text back into the title and frees it.
  void SetMode(TCvModeEditeur AMode);
  // From the edit while designing, else from the title.
  UString Caption() const;
  void SetCaption(UStringView AValeur);
  // The designing edit, nil while viewing.
  QLineEdit* EditionTitre() const { return FEditionTitre; }

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void PlacerEdition();
  UString FNomRtf;
  TCvModeEditeur FMode;
  QLineEdit* FEditionTitre = nullptr;
};

}  // namespace tessaron

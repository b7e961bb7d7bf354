// The memo input form: a small resizable skinned window in which the user
// types or reads a multi-line text (a description, a comment) and validates
// it. Return validates, Shift+Return breaks the line. SaisirMemo makes the
// form for one call, shows it modally and hands the text back; the form's
// last size is remembered for the run (539 x 155 at start). Main thread
// only.
#pragma once

#include <cstdint>
#include <memory>

#include "console/controls/dessin/Evenements.h"
#include "console/controls/formes/CvSkinFormArrondie.h"
#include "foundation/noyau/Chaine.h"

class QLabel;

namespace tessaron {

class TCustomLabel;
class TCvbsSkinButton;
class TCvbsSkinScrollBar;
class TCvPngImage;
class TCvSkinMemo;

class TFicheMemo : public TCvSkinFormArrondie {
 public:
  // Create it with CreerComposant (its builder makes the controls).
  explicit TFicheMemo(QWidget* AOwner = nullptr);
  ~TFicheMemo() override;

  // The bottom bar: the hint, the resize grip and the two buttons.
  QWidget* PanelBoutons() const;
  TCustomLabel* LabelRetourALaLigne() const;
  QLabel* ImageResize() const;
  // Closes the form with mrCancel.
  TCvbsSkinButton* BtnAnnule() const;
  // Closes the form with mrOk.
  TCvbsSkinButton* BtnValider() const;
  QWidget* PanelTitreEtMemo() const;
  QWidget* PanelTitre() const;
  TCustomLabel* LabelMemo() const;
  TCvSkinMemo* MemoTexte() const;
  TCvbsSkinScrollBar* SkinScrollBarMemo() const;
  // The resize grip's picture, "RetaillageFenetre" (owned by the form).
  const TCvPngImage& ImageRetaillage() const;

  // The characters the user may type or paste in the memo in all (0: no
  // limit); text set by code is not held to it.
  int32_t MaxLength() const;
  void SetMaxLength(int32_t AValeur);
  // The hint: AInformation, a line break, then "Pour insérer un retour à la
  // ligne taper Maj. + Entrée"; the hint alone when AInformation is empty.
  // The bar grows to hold it.
  void SetInformation(UStringView AInformation);
  // The placement rule applied when the form is shown, after its size
  // (RestaurerPlacement's: 0 where it stands, 6 centred on the main form).
  int32_t Position() const { return FPosition; }
  void SetPosition(int32_t AValeur) { FPosition = AValeur; }

  // The memo's key down (AKey a VK_ code): Return without Shift clicks
  // BtnValider, nothing when it is disabled, and the memo does not take it
  // (AKey := 0).
  void MemoTexteKeyDown(QObject* Sender, uint16_t& AKey, TShiftState AShift);
  // Always allows (AResize true); ANewHeight is raised so that the memo keeps
  // 40 pixels, ANewWidth so that the hint fits in the bar. The form holds
  // these as its minimum size while shown.
  void FormCanResize(QObject* Sender, int32_t& ANewWidth, int32_t& ANewHeight, bool& AResize);

 protected:
  bool InitialiserDepuisRessource() override;
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  struct TControles;
  class TPanelMemo;
  class TMemoTexte;
  void FormCreate();
  void FormShow();
  void FormHide();
  // The bar's height after the hint's, the buttons from its right edge.
  void DisposerBarre();
  // FormCanResize's limits as the form's minimum size.
  void AppliquerTailleMin();

  std::unique_ptr<TControles> F;
  int32_t FPosition = 0;
};

// The size the next memo form opens at: the last one's when it was hidden,
// 539 x 155 before any.
int32_t LargeurFicheMemo();
int32_t HauteurFicheMemo();
// Back to 539 x 155, as at program start.
void OublierTailleFicheMemo();

// Asks for a text in a memo form made by the skin manager
// (CreerFicheApplication; a plain one without manager) and freed at the end:
// ACaption the form's caption, ALabel the memo's title, placed at (ALeft,
// ATop) unless both are 0 (then centred on the main form), AMaxLength the
// characters the user may enter (0: no limit). The memo and "Valider" are
// enabled only when AEditable. AInformation (when not empty) goes before the
// line-break hint. True, ATexte written (line breaks as "\n"), when the form
// closed with "Valider"; false, ATexte unchanged, otherwise.
bool SaisirMemo(UStringView ACaption, UStringView ALabel, int32_t ALeft, int32_t ATop,
                int32_t AMaxLength, UString& ATexte, bool AEditable, UStringView AInformation = {});

}  // namespace tessaron

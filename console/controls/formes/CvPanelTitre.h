// Title panels: the band at the top of the console's forms and dialogs. An
// icon at the left, the title in an ellipsis label, small image buttons at
// the right (close, full screen, maximise/restore, configuration, help, pin,
// contact, photo, assistant, the course toggle, and buttons added by name).
// The panel lays itself out, wraps or shortens the title and grows or
// shrinks to fit it, telling its owner (SurHauteurChange); it shows bubble
// hints for its buttons as the owner forwards the mouse (SurvolerPoint, then
// the show and hide ticks). TCvPanelTitre publishes the colours. Main thread
// only.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/Evenements.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/formes/CvPanelArrondi.h"
#include "console/controls/formes/CvTransmetteurActivation.h"

class QTimer;

namespace tessaron {

class TCvFlatBoutonImage;
class TCvHint;
class TCvHintProprietes;

// A label painting its caption word-wrapped with an ellipsis on what does
// not fit, on a clear background, in its own font. Mouse events go to its
// parent.
class TEllipsisLabel : public QWidget {
 public:
  explicit TEllipsisLabel(QWidget* AParent = nullptr);

  const UString& Caption() const { return FCaption; }
  void SetCaption(UStringView ACaption);
  TFont& Font() { return FFont; }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AValeur) { FWordWrap = AValeur; }
  // While set, the height follows the text (wrapped at the width with
  // WordWrap, one line otherwise); the width is the owner's.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValeur);
  // Recomputes the height when AutoSize.
  void AjusterHauteur();
  // The caption's width in the label's font.
  int32_t LargeurTexte() const;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  UString FCaption;
  TFont FFont;
  bool FWordWrap = false;
  bool FAutoSize = false;
};

// The panel, its old and new heights.
using TChangementHauteurTitreEvent =
    std::function<void(QObject* APanel, int32_t AAncienne, int32_t ANouvelle)>;

enum TVerticalAlignment : uint8_t { taAlignTop, taAlignBottom, taVerticalCenter };

// The panel's own buttons, in the order they are laid out from the right.
enum TBoutonTitre : uint8_t {
  btFermer,
  btPleinEcran,
  btMaximiser,
  btRestaurer,
  btConfiguration,
  btAide,
  btPunaise,
  btContact,
  btPhoto,
  btAssistant,
  btBasculeCours,
  btNombre
};

class TCvCustomPanelTitre : public TCvCustomPanelArrondi, public ITransmetteurActivable {
 public:
  // No button, top alignment, "Arial" 8 bold white on CouleurFoncee of
  // "Souris", the gradient on (red to green).
  explicit TCvCustomPanelTitre(QWidget* AParent = nullptr);
  ~TCvCustomPanelTitre() override;

  // ITransmetteurActivable.
  TNotifyEvent GetSurActivation() override;
  void SetSurActivation(TNotifyEvent AValeur) override;
  void MAJActivationDesDescandants(bool AActivation) override;
  // The widget's enabled flag, then passed down.
  void SetEnabled(bool AValeur);

  // The button (nil when absent).
  TCvFlatBoutonImage* Bouton(TBoutonTitre AQuel) const { return FBoutons[AQuel]; }
  bool BoutonFermer() const { return FBoutons[btFermer] != nullptr; }
  void SetBoutonFermer(bool AValeur) { SetBoutonSimple(btFermer, AValeur); }
  bool BoutonAide() const { return FBoutons[btAide] != nullptr; }
  void SetBoutonAide(bool AValeur) { SetBoutonSimple(btAide, AValeur); }
  bool BoutonConfiguration() const { return FBoutons[btConfiguration] != nullptr; }
  void SetBoutonConfiguration(bool AValeur) { SetBoutonSimple(btConfiguration, AValeur); }
  bool BoutonPleinEcran() const { return FBoutons[btPleinEcran] != nullptr; }
  void SetBoutonPleinEcran(bool AValeur) { SetBoutonSimple(btPleinEcran, AValeur); }
  bool BoutonPunaise() const { return FBoutons[btPunaise] != nullptr; }
  void SetBoutonPunaise(bool AValeur) { SetBoutonSimple(btPunaise, AValeur); }
  bool BoutonPhoto() const { return FBoutons[btPhoto] != nullptr; }
  void SetBoutonPhoto(bool AValeur) { SetBoutonSimple(btPhoto, AValeur); }
  bool BoutonAssistant() const { return FBoutons[btAssistant] != nullptr; }
  void SetBoutonAssistant(bool AValeur) { SetBoutonSimple(btAssistant, AValeur); }
  bool BoutonContact() const { return FBoutons[btContact] != nullptr; }
  void SetBoutonContact(bool AValeur) { SetBoutonSimple(btContact, AValeur); }
  // Both buttons, maximise shown and restore hidden.
  bool BoutonMaximiser() const { return FBoutons[btMaximiser] && FBoutons[btRestaurer]; }
  void SetBoutonMaximiser(bool AValeur);
  // Shows the maximise button (true) or the restore button (false).
  void AfficherBoutonMaximiser(bool AMaximiser);
  bool BasculeCours() const { return FBoutons[btBasculeCours] != nullptr; }
  void SetBasculeCours(bool AValeur);
  bool AfficherCoursSelection() const { return FAfficherCoursSelection; }
  void SetAfficherCoursSelection(bool AValeur);
  bool BoutonConfigurationEnabled() const;
  void SetBoutonConfigurationEnabled(bool AValeur);

  // An extra button of that name at APosition (appended when negative or
  // beyond the count); the caller sets its image, hint and click.
  TCvFlatBoutonImage* AjouterBouton(int32_t APosition, UStringView ANom);
  // Frees the extra button of that name; nothing for an unknown name.
  void SupprimerBouton(UStringView ANom);
  TCvFlatBoutonImage* BoutonPersonnel(UStringView ANom) const;

  UString Caption() const;
  void SetCaption(UStringView AValeur);
  TEllipsisLabel* Label() const { return FLabel; }
  // The icon's picture; the icon (18 x 18 at the left) follows it.
  TPicture& Image() { return FImage; }
  void SetImage(const TGraphic* AGraphique);
  QWidget* Icone() const { return FIcone; }
  TColor ImageTransparentColor() const { return FImageTransparentColor; }
  void SetImageTransparentColor(TColor AValeur);

  const UString& IdentifiantAide() const { return FIdentifiantAide; }
  // The help hint from the help service (empty without it).
  void SetIdentifiantAide(UStringView AValeur);
  const UString& HintBoutonAide() const { return FHintBoutonAide; }
  void SetHintBoutonAide(UStringView AValeur);

  bool VertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AValeur);
  TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
  void SetVerticalAlignment(TVerticalAlignment AValeur);
  bool Degrade() const { return FDegrade; }
  void SetDegrade(bool AValeur);
  TColor CouleurDebutDegrade() const { return FCouleurDebutDegrade; }
  void SetCouleurDebutDegrade(TColor AValeur);
  TColor CouleurFinDegrade() const { return FCouleurFinDegrade; }
  void SetCouleurFinDegrade(TColor AValeur);
  QObject* Information = nullptr;

  // The font scaled, the label's with it.
  void ChangerEchelle(int32_t AM, int32_t AD) override;
  // A title read from a stored form never shows the gradient.
  void Loaded() override;

  // The layout: buttons from the right, icon, label, height.
  virtual void ArrangerTitre();
  // The enabled first-level child at (AX, AY), nil when none.
  QWidget* ControleSousPoint(int32_t AX, int32_t AY) const;
  // The owner forwards a mouse move (panel coordinates); true when it
  // should repaint the title.
  bool SurvolerPoint(int32_t AX, int32_t AY);
  // The timers' ticks (the timers call them; tests too). The show tick
  // looks under the cursor where it is then, as PositionCurseur gives it.
  void TickAffichageBulle();
  void TickMasquageBulle();
  bool MinuterieAffichageActive() const;
  bool MinuterieMasquageActive() const;
  // The bubble shown, nil when none.
  TCvHint* Bulle() const;

  TNotifyEvent OnPleinEcranClick, OnMaximiserClick, OnAssistantClick, OnFermerClick,
      OnConfigurationClick, OnAideClick, OnPhotoClick, OnPunaiseClick, OnContactClick,
      OnBasculeCoursClick;
  TChangementHauteurTitreEvent SurHauteurChange;
  // The cursor's position on the screen; unset, the toolkit's cursor.
  std::function<QPoint()> PositionCurseur;
  // The panel's own mouse, the label's included (it lets the mouse through);
  // the events then go on to the owner, which moves the window.
  TMouseEvent OnMouseDown;
  TNotifyEvent OnClick, OnDblClick;

 protected:
  // The button's picture (by name from the resources); the skinned panels
  // take it from the skin.
  virtual void ChargerImageBouton(TBoutonTitre AQuel);
  void resizeEvent(QResizeEvent* AEvenement) override;
  void moveEvent(QMoveEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;

 private:
  void SetBoutonSimple(TBoutonTitre AQuel, bool AValeur);
  TCvFlatBoutonImage* CreerBouton(TBoutonTitre AQuel);
  void LibererBouton(TBoutonTitre AQuel);
  void ClicBouton(TBoutonTitre AQuel);
  void ReconstruireIcone();
  void OublierControleSouris();
  void LibererBulle();

  std::unique_ptr<TCvTransmetteurActivation> FTransmetteur;
  TPicture FImage;
  QWidget* FIcone = nullptr;
  TColor FImageTransparentColor = 0xFF00FF;
  TEllipsisLabel* FLabel = nullptr;
  TCvFlatBoutonImage* FBoutons[btNombre] = {};
  bool FAfficherCoursSelection = true;
  std::vector<std::pair<UString, TCvFlatBoutonImage*>> FBoutonsPerso;
  UString FIdentifiantAide;
  UString FHintBoutonAide;
  bool FVertAutoSize = true;
  TVerticalAlignment FVerticalAlignment = taAlignTop;
  bool FDegrade = true;
  TColor FCouleurDebutDegrade = 255;
  TColor FCouleurFinDegrade = 32768;
  bool FArrangement = false;
  bool FPressionGauche = false;  // a left press here, waiting for its release

  QWidget* FControleSouris = nullptr;
  QMetaObject::Connection FSuiviControleSouris;
  QPoint FDernierPoint;
  QPointer<QWidget> FBulle;  // a TCvHint, child of the control it describes
  std::unique_ptr<TCvHintProprietes> FProprietesHint;
  QTimer* FMinuterieAffichage = nullptr;
  QTimer* FMinuterieMasquage = nullptr;
};

// The published panel (Color, Arrondi, gradient colours).
class TCvPanelTitre : public TCvCustomPanelTitre {
 public:
  using TCvCustomPanelTitre::TCvCustomPanelTitre;
};

}  // namespace tessaron

// Message boxes: the dialog boxes through which the console tells and asks
// the user things, with a message look (white rounded content, coloured
// title, title icon). The information box (green title, "&Fermer") waits in
// the queue of pending messages while another message box is showing, and
// the main loop shows it when idle; the confirmation box ("&Oui", "&Non",
// red title) and the mascot box (yellow title, the mascot as icon) show at
// once. The message's text lives in a frame given by class. Create the boxes
// with CreerComposant. Main thread only.
#pragma once

#include <QPointer>
#include <deque>
#include <vector>

#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "foundation/noyau/ChainesRessources.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {

TS_RESOURCESTRING(SCvMessagesInformation, u"Information");
TS_RESOURCESTRING(SCvMessagesConfirmation, u"Confirmation");

// The title colours of the kinds (0x00BBGGRR).
inline constexpr TColor KCouleurTitreInformation = 0x99CC99;
inline constexpr TColor KCouleurTitreConfirmation = 0x9999CC;
inline constexpr TColor KCouleurTitreZorbelin = 0x77E4FC;

// The application's name in message captions: the registered application
// information's product name, a blank and its version text; without one, the
// running program's file name without folder and extension.
UString NomApplicationMessages();

class TCvCustomMessage : public TCvCustomBoiteDeDialogue {
 public:
  // The plain box of the dialog box base: not queued, no message look.
  explicit TCvCustomMessage(QWidget* AOwner = nullptr);
  ~TCvCustomMessage() override;

  // Whether the box goes through the queue of pending messages.
  bool EnFile() const { return FEnFile; }
  // Arrondi (the base's) is published read-only: writing it changes nothing.
  void SetArrondi(TCvCustomArrondi*) {}

  // Not queued: shown modally at once. Queued without AAttendre: put in the
  // queue and returns at once; the idle pass shows it and it frees itself
  // when closed. Queued with AAttendre: waits (the loop sleeping) until no
  // message box is showing, then shows it. In every case the queued boxes
  // are shown afterwards, oldest first. The caller reads ResultatBouton
  // (DernierBouton) and, unless it let the box free itself, frees it.
  void Afficher(bool AAttendre) override;

  // Whether the box frees itself once closed (queued without waiting).
  bool LibererALaFermeture() const { return FLibererALaFermeture; }

 protected:
  // The message initialisation: the dialog box's with these arguments and
  // no image, then the message look, the title picture and the size to the
  // content (in Initialiser).
  TCvCustomMessage(QWidget* AOwner, TCvBDBoutons ABoutons, UStringView ACaption,
                   const TClasseCadre* AClasseCadre, TCvbsSkinData* ASkinData);

  void Initialiser() override;
  // The message look: title, content panel, border, colours; not queued.
  virtual void AppliquerStyle();
  // The title's picture (none here).
  virtual void ChargerImageTitre() {}
  // When shown: the default button gets the focus.
  virtual void SurAffichage();
  // [CvBFermer] alone: CvBFermer; else CvBYes when present; else nothing.
  virtual void FocaliserBoutonParDefaut();
  void SetEnFile(bool AValeur) { FEnFile = AValeur; }
  void showEvent(QShowEvent* AEvenement) override;

 private:
  friend class TPileMessagesEnAttente;
  // Each later skin: box colour CouleurLight of the skin's set, border
  // CouleurFoncee of "Souris", buttons placed again.
  void SurSkinMessage(TCvbsSkinData* ASkinData);

  bool FInitialisationMessage = false;
  bool FEnFile = false;
  bool FLibererALaFermeture = false;
};

// Boxes with the single button "&Fermer" and the title's close button.
class TCvMessagesInformations : public TCvCustomMessage {
 public:
  using TCvCustomMessage::TCvCustomMessage;

 protected:
  // The information initialisation: the message initialisation with
  // [CvBFermer].
  TCvMessagesInformations(QWidget* AOwner, UStringView ACaption, const TClasseCadre* AClasseCadre,
                          TCvbsSkinData* ASkinData);
  void Initialiser() override;
  // Always "&Fermer".
  void FocaliserBoutonParDefaut() override;
};

// The information box: green title, the information icon, queued.
class TCvCustomInformation : public TCvMessagesInformations {
 public:
  // Captioned "Information - " and the application's name.
  explicit TCvCustomInformation(QWidget* AOwner);
  TCvCustomInformation(QWidget* AOwner, const TClasseCadre* AClasseCadre, TCvbsSkinData* ASkinData);

 protected:
  void AppliquerStyle() override;
  void ChargerImageTitre() override;
};

class TCvInformation : public TCvCustomInformation {
 public:
  using TCvCustomInformation::TCvCustomInformation;
};

// The mascot box: yellow title, the mascot's fourth 18 x 18 picture as icon.
class TCvCustomZorbelin : public TCvMessagesInformations {
 public:
  // No caption, frame nor skin.
  explicit TCvCustomZorbelin(QWidget* AOwner);
  TCvCustomZorbelin(QWidget* AOwner, UStringView ACaption, const TClasseCadre* AClasseCadre,
                    TCvbsSkinData* ASkinData);

 protected:
  void AppliquerStyle() override;
  void ChargerImageTitre() override;
};

class TCvZorbelin : public TCvCustomZorbelin {
 public:
  using TCvCustomZorbelin::TCvCustomZorbelin;
};

// The confirmation box: red title, the confirmation icon, "&Oui" and "&Non"
// unless other buttons are given.
class TCvcustomConfirmation : public TCvCustomMessage {
 public:
  // Captioned "Confirmation - " and the application's name.
  explicit TCvcustomConfirmation(QWidget* AOwner);
  TCvcustomConfirmation(QWidget* AOwner, TCvBDBoutons ABoutons, const TClasseCadre* AClasseCadre,
                        TCvbsSkinData* ASkinData);

 protected:
  void AppliquerStyle() override;
  void ChargerImageTitre() override;
};

class TCvConfirmation : public TCvcustomConfirmation {
 public:
  using TCvcustomConfirmation::TCvcustomConfirmation;
};

// The queue of pending message boxes: a main-loop service of the idle
// trigger, first priority, that shows the queued boxes first in first out.
// It neither owns the boxes it queues nor those it lists as showing; a box
// freed meanwhile is skipped.
class TPileMessagesEnAttente : public TServiceCorvaNonReentrant {
 public:
  TS_CLASSE(TPileMessagesEnAttente, TServiceCorvaNonReentrant)
  TPileMessagesEnAttente() : TServiceCorvaNonReentrant(true) {}
  // Registers with the main-loop services (dsiIdle, psiEnPremier), active.
  void AfterConstruction() override;

  // The idle pass: shows the queued boxes unless a message box of the shown
  // list is visible; true.
  bool Invoquer() override;

  void Empiler(TCvCustomMessage* AMessage);
  // Shows ABoite modally, on the shown list meanwhile.
  void AfficherModal(TCvCustomMessage* ABoite);
  // Until the queue is empty: the oldest box shown modally (freed after
  // when it frees itself on close).
  void AfficherEnAttente();
  // Until no box of the shown list is visible, the loop sleeping; a visible
  // box that has its modal result already is hidden.
  void AttendreAucunMessageVisible();
  // The boxes queued, and being shown, in order.
  size_t NombreEnAttente() const { return FFile.size(); }
  size_t NombreAffiches() const { return FAffiches.size(); }

  // Unregisters from the main-loop services (the last reference then goes).
  void Desinscrire();

 private:
  bool AucunMessageVisible();

  std::deque<QPointer<TCvCustomMessage>> FFile;
  std::vector<QPointer<TCvCustomMessage>> FAffiches;
};

// The process-wide queue of pending messages.
class TSingletonPileMessagesEnAttente : public TClasseFinalisable {
 public:
  // Made on first use (its finaliser then registered).
  static TPileMessagesEnAttente& GetPile();
  // Whether it was made.
  static bool Existe();
  // Unregisters it and frees it; the next use makes another.
  static void Finaliser();
};

}  // namespace tessaron

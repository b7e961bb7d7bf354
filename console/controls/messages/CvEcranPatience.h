// The wait screen with a trace: a resizable rounded form with a text line,
// an optional gauge with its percentage, an optional trace of what is being
// done, and a button that interrupts the work or, once it is over, closes
// the screen. The console shows the outcome of a long operation in it and
// waits until the user closes it. Main thread only.
#pragma once

#include <memory>

#include "console/controls/formes/CvSkinFormArrondie.h"
#include "console/controls/messages/CvFenetresDesactivees.h"

namespace tessaron {

class TCvPanelArrondi;
class TCvbsSkinButton;
class TCvJaugeProgression;
class TCvbsSkinData;
class TCvSkinMemo;
class TCvbsSkinScrollBar;

class TFichePatience : public TCvSkinFormArrondie {
 public:
  explicit TFichePatience(QWidget* AOwner = nullptr);
  ~TFichePatience() override;

  // The trace gets ATexte before it (newest first) or after it; the caller
  // supplies the line ends. The trace repaints at once.
  void AjouterTrace(UStringView ATexte);
  // The work is over: the button, enabled, becomes "&Fermer", the trace ends
  // with "Fin de traitement"; then the toolkit's events run in a nested loop
  // that sleeps until the user presses the button or the screen is hidden.
  void AttendreFermeture();

  UString Trace() const { return FTrace; }
  // The button was pressed or the screen hidden.
  bool Stop() const { return FStop; }
  // The button closes instead of interrupting.
  bool Termine() const { return FTermine; }
  bool PlusRecentEnPremier() const { return FPlusRecentEnPremier; }

  TCvPanelArrondi* PanelPere() const { return FPanelPere; }
  TCvPanelArrondi* PanelTexte() const { return FPanelTexte; }
  TCvPanelArrondi* PanelBouton() const { return FPanelBouton; }
  TCvPanelArrondi* PanelGauge() const { return FPanelGauge; }
  TCvPanelArrondi* PanelPourcent() const { return FPanelPourcent; }
  TCvPanelArrondi* PanelTrace() const { return FPanelTrace; }
  TCvbsSkinButton* BtnInterrompre() const { return FBtnInterrompre; }
  TCvJaugeProgression* ProgressBar() const { return FProgressBar; }
  TCvSkinMemo* Memo1() const { return FMemo; }
  TCvbsSkinScrollBar* CvbsSkinScrollBar1() const { return FBarreTrace; }

 protected:
  bool InitialiserDepuisRessource() override;
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;

 private:
  friend std::unique_ptr<TFichePatience> CreerFichePatience(TCvbsSkinData*, UStringView,
                                                            UStringView, bool, bool, bool, bool);
  void FormCreate();
  void InterrompreClick();
  // The client size from the visible parts and the text's width.
  void Dimensionner();

  TCvPanelArrondi* FPanelPere = nullptr;
  TCvPanelArrondi* FPanelTexte = nullptr;
  TCvPanelArrondi* FPanelBouton = nullptr;
  TCvPanelArrondi* FPanelGauge = nullptr;
  TCvPanelArrondi* FPanelPourcent = nullptr;
  TCvPanelArrondi* FPanelTrace = nullptr;
  TCvbsSkinButton* FBtnInterrompre = nullptr;
  TCvJaugeProgression* FProgressBar = nullptr;
  TCvSkinMemo* FMemo = nullptr;
  TCvbsSkinScrollBar* FBarreTrace = nullptr;
  TFenetresDesactivees FFenetres;
  UString FTrace;
  bool FPlusRecentEnPremier = false;
  bool FTermine = false;
  bool FStop = false;
};

// A new hidden screen with ASkinData, the title ACaption and the text
// ATexte: the gauge shown when AGaugeVisible, the button enabled when
// AInterruptible (else it reads "&Fermer" and the screen counts as
// finished), the trace shown when ATraceVisible, newest first when
// APlusRecentEnPremier. The caller shows, uses and frees it.
std::unique_ptr<TFichePatience> CreerFichePatience(TCvbsSkinData* ASkinData, UStringView ACaption,
                                                   UStringView ATexte, bool AGaugeVisible,
                                                   bool AInterruptible, bool ATraceVisible,
                                                   bool APlusRecentEnPremier);

}  // namespace tessaron

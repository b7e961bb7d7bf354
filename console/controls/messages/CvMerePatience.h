// The wait screen's base: a small borderless window with a picture, a title,
// an optional second line, a progress bar or an endless gauge, the text
// "Veuillez patienter." and optionally an "&Interrompre" button, that
// disables the application's other windows while shown. The caller drives
// it through IProgression and it frees itself (deleteLater) when the last
// reference to it is released. It refreshes its display at most every
// 250 ms of the current clock (foundation/systeme/Horloge.h), then lets the
// toolkit handle its pending events once (no wait) when it can be
// interrupted. The user can neither close it nor escape it. The controls are
// made by the derived class. Main thread only.
#pragma once

#include <QWidget>
#include <cstdint>

#include "console/controls/dessin/CvForme.h"
#include "console/controls/messages/CvFenetresDesactivees.h"
#include "console/controls/messages/I_RequeteFenetreDesactivable.h"
#include "foundation/serialisation/TypesGraphiques.h"
#include "foundation/systeme/CvPatience.h"
#include "foundation/systeme/Horloge.h"

class QLabel;

namespace tessaron {

class TCvbsSkinData;
class TCvGaugeInfinie;
class TCvbsSkinButton;

// The wait screen's progress bar: a framed bar filled in CvCouleur up to the
// value, with the progress text or the percentage written over it.
class TCvJaugeProgression : public QWidget {
 public:
  explicit TCvJaugeProgression(QWidget* AParent = nullptr);

  uint32_t MinValue() const { return FMin; }
  void SetMinValue(uint32_t AValeur);
  uint32_t MaxValue() const { return FMax; }
  void SetMaxValue(uint32_t AValeur);
  uint32_t Value() const { return FValeur; }
  void SetValue(uint32_t AValeur);
  bool ShowProgressText() const { return FAvecTexte; }
  void SetShowProgressText(bool AValeur);
  bool ShowPercent() const { return FAvecPourcentage; }
  void SetShowPercent(bool AValeur);
  const UString& ProgressText() const { return FTexte; }
  void SetProgressText(UStringView AValeur);
  TColor CvCouleur() const { return FCouleur; }
  void SetCvCouleur(TColor AValeur);
  // What is written over the bar: the percentage, else the progress text,
  // else nothing.
  UString TexteAffiche() const;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  uint32_t FMin = 0;
  uint32_t FMax = 100;
  uint32_t FValeur = 0;
  bool FAvecTexte = false;
  bool FAvecPourcentage = false;
  UString FTexte;
  TColor FCouleur = 0x33FF33;
};

class TCvMerePatience : public TCvForme,
                        public virtual IProgression,
                        public virtual IRequeteFenetreDesactivable {
 public:
  TCvMerePatience(QWidget* AOwner, UStringView ACaption, TCvPatienceOptions AOptions);
  ~TCvMerePatience() override;

  // Initialises the screen (Initialiser).
  void AfterConstruction() override;

  // IInterface: counted; the last release hides the screen and frees it
  // once the toolkit's events run (deleteLater).
  HRESULT QueryInterface(const TGUID& AGuid, void** AObjet) override;
  int32_t _AddRef() override;
  int32_t _Release() override;

  bool EstInterruptible() override;

  bool EstInterrompu() override { return FInterrompu; }
  void SetChangeTitre(const UString& ATitre) override;
  void SetTexteInfoProgression(const UString& ATexte) override;
  uint32_t GetValeur() override { return FValeur; }
  void SetValeur(uint32_t AValeur) override;
  uint32_t GetValeurMin() override { return FValeurMin; }
  void SetValeurMin(uint32_t AValeur) override;
  uint32_t GetValeurMax() override { return FValeurMax; }
  void SetValeurMax(uint32_t AValeur) override;
  // Adds (subtracts when counting down) ADelta, saturating at the type's
  // bounds, then brings the value into [ValeurMin, ValeurMax].
  void Progresser(uint32_t ADelta) override;
  void SetOptions(TCvPatienceOptions AOptions) override;
  TCvPatienceOptions GetOptions() override { return FOptions; }
  bool EstVisible() override { return isVisible(); }
  void Afficher() override;
  void Masquer() override;

  UString Caption() const;
  void SetCaption(UStringView AValeur);
  UString TexteInfoProgression() const;
  // The platform's properties kept for stored forms: always "Inutilisé",
  // writes ignored.
  static UString ProprieteInutilisee();

  // The client area (inside BorderWidth).
  int32_t ClientWidth() const;
  int32_t ClientHeight() const;
  void SetClientSize(int32_t ALargeur, int32_t AHauteur);
  static constexpr int32_t KBorderWidth = 8;

  QLabel* LabelTitre() const { return FLabelTitre; }
  QLabel* LabelInfo() const { return FLabelInfo; }
  QLabel* LabelPatienter() const { return FLabelPatienter; }
  QLabel* Image() const { return FImage; }
  TCvJaugeProgression* BarreProgression() const { return FBarre; }
  TCvGaugeInfinie* GaugeInfinie() const { return FGauge; }
  TCvbsSkinButton* BoutonInterrompre() const { return FBouton; }

 protected:
  // The controls, made by the derived class, children of AParent.
  virtual TCvJaugeProgression* CreerBarreProgression(QWidget* AParent,
                                                     TCvPatienceOptions AOptions) = 0;
  virtual TCvGaugeInfinie* CreerGaugeInfinie(QWidget* AParent) = 0;
  virtual TCvbsSkinButton* CreerBoutonInterrompre(QWidget* AParent) = 0;
  // The shape and the colours.
  virtual void PreparerForme() = 0;
  // Builds the screen with its caption and options.
  virtual void Initialiser(UStringView ACaption, TCvPatienceOptions AOptions);
  virtual void AppliquerOptions();
  // Sets the bar from the values (each when it differs) and its text.
  virtual void RafraichirAffichageProgression();
  // Places the controls in the client area.
  virtual void Arranger();
  // The screen's size from its controls.
  void Dimensionner();
  // Refreshes the display when more than 250 ms passed since the last
  // refresh, then handles the pending events when interruptible or forced.
  void RafraichirSiNecessaire();
  void RafraichirMaintenant();

  QWidget* Client() const { return FClient; }
  UString FCaptionInitiale;
  TCvPatienceOptions FOptionsInitiales;

  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void closeEvent(QCloseEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  // Answers the interfaces beyond the base's; false when it has none.
  virtual bool ChercherInterface(const TGUID& AGuid, void** ASortie);

 private:
  int32_t FCompteur = 0;
  IHorloge& FHorloge;
  QWidget* FClient = nullptr;
  QLabel* FLabelTitre = nullptr;
  QLabel* FLabelInfo = nullptr;
  QLabel* FLabelPatienter = nullptr;
  QLabel* FImage = nullptr;
  TCvJaugeProgression* FBarre = nullptr;
  TCvGaugeInfinie* FGauge = nullptr;
  TCvbsSkinButton* FBouton = nullptr;
  TCvPatienceOptions FOptions;
  TFenetresDesactivees FFenetres;
  bool FInterrompu = false;
  uint32_t FValeurMin = 0;
  uint32_t FValeurMax = 100;
  uint32_t FValeur = 0;
  TInstant FDernierRafraichissement{0};
};

}  // namespace tessaron

// The skinned list's two bars: the vertical one carries the action buttons
// and the accumulation levels above its scroll bar, the horizontal one the
// selection and row counters left of its scroll bar. Their scroll bars work
// in pixels of the inner list's rows and columns (modeles/ListeSkinGeometrie.h)
// and drive it through its scroll actions. Main thread only.
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "console/controls/modeles/ListeSkinGeometrie.h"
#include "console/controls/skin/CvbsSkinCtrls.h"

class QLabel;

namespace tessaron {

class TCvSkinListe;
class TCvFlatBoutonImage;

class TCvAscenseurListe : public QWidget {
 public:
  TCvAscenseurListe(TCvSkinListe& AListe, bool AVerticale, QWidget* AParent);
  ~TCvAscenseurListe() override;

  TCvbsSkinScrollBar* Ascenseur() const { return FAscenseur; }
  bool Verticale() const { return FVerticale; }
  // Extra buttons laid out after the fixed ones (the list adds none).
  std::vector<TCvFlatBoutonImage*>& BoutonsSupplementaires() { return FSupplementaires; }
  // The mouse is down on the scroll bar (its position then follows the thumb).
  bool SourisEnfoncee() const { return FSourisEnfoncee; }
  // Range, page and position from the inner list (not while the mouse is down).
  void Synchroniser();
  virtual void Disposer() = 0;
  // The scroll bar's actions: line and page steps, thumb moves.
  void Action(int AAction);

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

  TCvSkinListe& FListe;
  TCvbsSkinScrollBar* FAscenseur;
  std::vector<TCvFlatBoutonImage*> FSupplementaires;

 private:
  void Pouce(int APosition);
  bool FVerticale;
  bool FSourisEnfoncee = false;
  bool FSynchro = false;
};

// The horizontal bar and its counters (50 and 20 wide, centred).
class TCvAscenseurHListe : public TCvAscenseurListe {
 public:
  TCvAscenseurHListe(TCvSkinListe& AListe, QWidget* AParent);
  QLabel* Extraction() const { return FExtraction; }
  QLabel* Selection() const { return FSelection; }
  void Disposer() override;
  // Shown when its scroll bar or a counter is.
  bool Utile() const;

 private:
  QLabel* FExtraction;
  QLabel* FSelection;
};

// The vertical bar's buttons, created on demand.
enum TBoutonListe : uint8_t {
  blCle,
  blCrayon,
  blPlus,
  blPoubelle,
  blDeploiement,
  blStat,
  blCopier
};

class TCvAscenseurVListe : public TCvAscenseurListe {
 public:
  TCvAscenseurVListe(TCvSkinListe& AListe, QWidget* AParent);
  // The button, nil when absent.
  TCvFlatBoutonImage* Bouton(TBoutonListe AGenre) const { return FBoutons[AGenre]; }
  void SetBouton(TBoutonListe AGenre, bool AAvec);
  // The level button at position i (0 to 4), the one without accumulation.
  TCvFlatBoutonImage* Niveau(int32_t APosition) const { return FNiveaux[size_t(APosition)]; }
  TCvFlatBoutonImage* SansCumul() const { return FSansCumul; }
  // Rebuilds the level buttons for the list's levels.
  void ReconstruireNiveaux();
  // The buttons' pictures again, for the list's skin.
  void RecolorerImages();
  void Disposer() override;
  bool Utile() const;

 private:
  TCvFlatBoutonImage* CreerBouton(const char16_t* AImage);
  void Habiller(TCvFlatBoutonImage* ABouton, const char16_t* AImage);
  std::array<TCvFlatBoutonImage*, 7> FBoutons{};
  std::array<TCvFlatBoutonImage*, KNiveauxMax> FNiveaux{};
  TCvFlatBoutonImage* FSansCumul = nullptr;
};

}  // namespace tessaron

// The Caps Lock warning shown beside password inputs: a warning icon and the
// red text "La touche Verr. Maj. est active", visible only while Caps Lock is
// on and its key is not held. It reads the keyboard twice a second (a timer
// whose tick tests call) through a replaceable reader; the platform's
// reader knows the state on X11 only (XKB over the toolkit's connection):
// elsewhere (offscreen, Wayland) the state is unknown and the label stays
// hidden. It sizes itself to its content when painted. Main thread only.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/saisies/CvCheckBox.h"

class QTimer;

namespace tessaron {

class TBitmap;
class TCvPngImage;

struct TEtatVerrMaj {
  bool Verrouille = false;  // Caps Lock is on
  bool Tenu = false;        // its key is held down now
};

class ILecteurVerrMaj {
 public:
  virtual ~ILecteurVerrMaj() = default;
  // The keyboard's state now, none when it cannot be known.
  virtual std::optional<TEtatVerrMaj> Lire() = 0;
};

// The running platform's reader: the XKB state of the core keyboard on
// X11, unknown elsewhere.
std::unique_ptr<ILecteurVerrMaj> LecteurVerrMajSysteme();

class TCvLabelVerrMaj : public QWidget {
 public:
  static constexpr int KIntervalleMs = 500;

  // "Arial" 8 red, the parent's colour, the icon "AttentionPetit"; the
  // visibility read once, then the timer started. ALecteur nil: the
  // platform's reader.
  explicit TCvLabelVerrMaj(QWidget* AParent = nullptr,
                           std::unique_ptr<ILecteurVerrMaj> ALecteur = nullptr);
  ~TCvLabelVerrMaj() override;

  // The timer's tick: visible when Caps Lock is on and not held.
  void MAJVisibilite();
  QTimer& Minuterie() { return *FMinuterie; }
  void SetLecteur(std::unique_ptr<ILecteurVerrMaj> ALecteur);

  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& AFont);
  TColor Color() const { return FColor; }
  // Setting it stops taking the parent's background.
  void SetColor(TColor AValeur);
  TBiDiMode BiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode AValeur);
  const TCvPngImage& Icone() const { return *FIcone; }

  // Sizes the label to its content (height max(text, icon), width icon +
  // text + 2), then draws it on ABitmap of that size.
  void PeindreDans(TBitmap& ABitmap);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  std::unique_ptr<ILecteurVerrMaj> FLecteur;
  std::unique_ptr<TCvPngImage> FIcone;
  QTimer* FMinuterie;
  TFont FFont;
  TColor FColor = clBtnFace;
  bool FParentColor = true;
  TBiDiMode FBiDiMode = bdLeftToRight;
};

}  // namespace tessaron

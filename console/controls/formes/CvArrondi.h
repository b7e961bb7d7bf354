// Rounded outlines: the radius, the rounded corners, an optional border whose
// colour follows the enabled state, and the region of the control. Each
// rounded control owns one TCvCustomArrondi and answers IArrondissable by
// forwarding to it. Radius and corners may be taken from the nearest
// ancestor that has them, and are passed down to the descendants that take
// them from their parent. The region is the control's rectangle whatever the
// radius (no mask): corners are a look of the skin pictures, not a clip.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "console/controls/modeles/Geometrie.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/TypesGraphiques.h"

class QWidget;

namespace tessaron {

class TCanvas;
class TCvCouleurActive;

enum TCoinsArrondisKind : uint8_t { akHautGauche, akBasGauche, akHautDroit, akBasDroit };
using TCoinsArrondis = TEnsemble<TCoinsArrondisKind, akHautGauche, akBasDroit>;

// A region as the outline keeps it: absent, or a rectangle.
using TRegionArrondi = std::optional<TRect>;

struct IArrondissable : public virtual IInterface {
  TS_INTERFACE(IArrondissable, "{0DFAF31E-B697-40A4-917B-A68180A263B6}");
  virtual int32_t GetRayonCourbure() = 0;
  virtual void SetRayonCourbure(int32_t ARayonCourbure) = 0;
  virtual bool GetParentRayonCourbure() = 0;
  virtual void SetParentRayonCourbure(bool AValeur) = 0;
  virtual TCoinsArrondis GetCoinsArrondis() = 0;
  virtual void SetCoinsArrondis(TCoinsArrondis ACoinsArrondis) = 0;
  virtual bool GetParentCoinsArrondis() = 0;
  virtual void SetParentCoinsArrondis(bool AValeur) = 0;
  virtual bool GetBordure() = 0;
  virtual void SetBordure(bool AValeur) = 0;
  virtual uint32_t GetLargeurBordure() = 0;
  virtual void SetLargeurBordure(uint32_t AValeur) = 0;
  virtual TCvCouleurActive* GetCouleurBordure() = 0;
  virtual void SetCouleurBordure(TCvCouleurActive* ACouleur) = 0;
  virtual bool GetMAJRegion() = 0;
  virtual void SetMAJRegion(bool AValeur) = 0;
  // The region of ARect computed again when needed (as outline: installed as
  // the control's region) and the border framed on ACanvas.
  virtual void AppliquerArrondis(bool APourContour, TCanvas* ACanvas, TRegionArrondi& Aregion,
                                 const TRect& ARect, bool APaint) = 0;
  // Repaints the control, frame included.
  virtual void InvalidateNC() = 0;
};

// The IArrondissable of a control, nil when it has none.
IPtr<IArrondissable> ArrondissableDe(QWidget* AControle);

class TCvCustomArrondi {
 public:
  // The defaults: radius 8, corners akBasGauche, akHautDroit, akBasDroit,
  // both taken from the parent, no border, width 2, both border colours
  // CouleurMoyen1 of "Souris", region to compute. AParent: the control
  // served, not owned.
  explicit TCvCustomArrondi(QWidget* AParent);
  ~TCvCustomArrondi();
  TCvCustomArrondi(const TCvCustomArrondi&) = delete;
  TCvCustomArrondi& operator=(const TCvCustomArrondi&) = delete;

  int32_t RayonCourbure() const { return FRayonCourbure; }
  // A radius other than the nearest rounded ancestor's cuts the link to it
  // (outside loading); passed down to the descendants that take it from
  // their parent.
  void SetRayonCourbure(int32_t ARayonCourbure);
  bool ParentRayonCourbure() const { return FParentRayonCourbure; }
  // True: takes the nearest rounded ancestor's radius now (outside loading).
  void SetParentRayonCourbure(bool AValeur);
  TCoinsArrondis CoinsArrondis() const { return FCoinsArrondis; }
  void SetCoinsArrondis(TCoinsArrondis ACoinsArrondis);
  bool ParentCoinsArrondis() const { return FParentCoinsArrondis; }
  void SetParentCoinsArrondis(bool AValeur);
  bool Bordure() const { return FBordure; }
  void SetBordure(bool AValeur);
  uint32_t LargeurBordure() const { return FLargeurBordure; }
  void SetLargeurBordure(uint32_t AValeur);
  // The colours are changed on the object itself; the setter only repaints.
  TCvCouleurActive* CouleurBordure() const { return FCouleurBordure.get(); }
  void SetCouleurBordure(TCvCouleurActive* ACouleur);
  bool MAJRegion() const { return FMAJregion; }
  void SetMAJRegion(bool AValeur) { FMAJregion = AValeur; }

  void InvalidateNC();
  void AppliquerArrondis(bool APourContour, TCanvas* ACanvas, TRegionArrondi& Aregion,
                         const TRect& ARect, bool APaint);
  // The region of ARect: the rectangle itself, whatever the radius and corners.
  static void CalculerRegion(TRegionArrondi& Aregion, const TRect& ARect, int32_t ARayonCourbure,
                             TCoinsArrondis ACoinsArrondis);

  QWidget* Parent() const { return FParent; }

 private:
  bool EnChargement() const;
  void Invalider();
  void FrameRegion(TCanvas* ACanvas, const TRect& ARegion);

  int32_t FRayonCourbure = 8;
  TCoinsArrondis FCoinsArrondis{akBasGauche, akHautDroit, akBasDroit};
  bool FBordure = false;
  uint32_t FLargeurBordure = 2;
  std::unique_ptr<TCvCouleurActive> FCouleurBordure;
  bool FParentRayonCourbure = true;
  bool FParentCoinsArrondis = true;
  bool FMAJregion = true;
  QWidget* FParent;
};

// IArrondissable forwarded to a control's TCvCustomArrondi, for a control
// that also derives from TComposantInterfacable (CvSkinnable.h) and answers
// the interface in its ChercherInterface.
class TArrondissableParDelegation : public virtual IArrondissable {
 public:
  explicit TArrondissableParDelegation(QWidget* AControl) : FArrondi(AControl) {}

  int32_t GetRayonCourbure() override { return FArrondi.RayonCourbure(); }
  void SetRayonCourbure(int32_t ARayonCourbure) override {
    FArrondi.SetRayonCourbure(ARayonCourbure);
  }
  bool GetParentRayonCourbure() override { return FArrondi.ParentRayonCourbure(); }
  void SetParentRayonCourbure(bool AValeur) override { FArrondi.SetParentRayonCourbure(AValeur); }
  TCoinsArrondis GetCoinsArrondis() override { return FArrondi.CoinsArrondis(); }
  void SetCoinsArrondis(TCoinsArrondis ACoinsArrondis) override {
    FArrondi.SetCoinsArrondis(ACoinsArrondis);
  }
  bool GetParentCoinsArrondis() override { return FArrondi.ParentCoinsArrondis(); }
  void SetParentCoinsArrondis(bool AValeur) override { FArrondi.SetParentCoinsArrondis(AValeur); }
  bool GetBordure() override { return FArrondi.Bordure(); }
  void SetBordure(bool AValeur) override { FArrondi.SetBordure(AValeur); }
  uint32_t GetLargeurBordure() override { return FArrondi.LargeurBordure(); }
  void SetLargeurBordure(uint32_t AValeur) override { FArrondi.SetLargeurBordure(AValeur); }
  TCvCouleurActive* GetCouleurBordure() override { return FArrondi.CouleurBordure(); }
  void SetCouleurBordure(TCvCouleurActive* ACouleur) override {
    FArrondi.SetCouleurBordure(ACouleur);
  }
  bool GetMAJRegion() override { return FArrondi.MAJRegion(); }
  void SetMAJRegion(bool AValeur) override { FArrondi.SetMAJRegion(AValeur); }
  void AppliquerArrondis(bool APourContour, TCanvas* ACanvas, TRegionArrondi& Aregion,
                         const TRect& ARect, bool APaint) override {
    FArrondi.AppliquerArrondis(APourContour, ACanvas, Aregion, ARect, APaint);
  }
  void InvalidateNC() override { FArrondi.InvalidateNC(); }

  // The rounded-shape object (the published Arrondi), edited in place.
  TCvCustomArrondi& Arrondi() { return FArrondi; }

 protected:
  ~TArrondissableParDelegation() override = default;

 private:
  TCvCustomArrondi FArrondi;
};

}  // namespace tessaron

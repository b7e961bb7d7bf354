// The geometry of rounded forms and of the ghost window, without any toolkit:
// the hit codes of a point of a rounded form, its border width and its scale
// on a small screen, the screen a point belongs to, the ghost's placement and
// its outline.
#pragma once

#include <cstdint>
#include <vector>

#include "console/controls/modeles/Geometrie.h"

namespace tessaron {

// The platform's hit codes that rounded forms answer.
inline constexpr int32_t HTNOWHERE = 0;
inline constexpr int32_t HTCLIENT = 1;
inline constexpr int32_t HTLEFT = 10;
inline constexpr int32_t HTRIGHT = 11;
inline constexpr int32_t HTTOP = 12;
inline constexpr int32_t HTBOTTOM = 15;
inline constexpr int32_t HTBOTTOMRIGHT = 17;
inline constexpr int32_t HTBORDER = 18;  // a title button
inline constexpr int32_t HTOBJECT = 19;  // the rest of the title: drags

// What the hit test of a rounded form looks at. Points are in client
// coordinates: the client area starts below the title (title height + 4).
struct TZoneFormeArrondie {
  TPoint Point;
  int32_t Largeur = 0;  // the form's width and height
  int32_t Hauteur = 0;
  bool AvecTitre = true;
  int32_t HauteurTitre = 0;
  TRect RectTitre;              // where the title sits, client coordinates
  bool SurBoutonTitre = false;  // the title's control there is a visible title button
  bool Resizeable = false;
  TRect Poignee;  // the size grip, client coordinates
  int32_t ReponseBase = HTCLIENT;
};

// The hit code: HTBORDER over a title button, HTOBJECT elsewhere on the
// title; when Resizeable, the grip, then 7 pixels or less from the bottom,
// then from the right, then under 8 from the top and from the left, each
// overriding the title; ReponseBase when nothing applies.
int32_t TesterZoneFormeArrondie(const TZoneFormeArrondie& AZone);

// The border width of a rounded form asked AValeur: at least the shape's
// border width plus its radius x 0.3 (halves to even); AValeur without shape.
int32_t LargeurBordureFormeArrondie(int32_t AValeur, bool AAvecForme, int32_t ALargeurBordForme,
                                    int32_t ARayon);

// The percentage a form of AForme shows at on a work area of ATravail:
// min(work width x 100 div width, work height x 100 div height); 100 when it
// fits (or when a side is empty).
int32_t EchelleFormeSelonZoneTravail(const TRect& ATravail, int32_t ALargeur, int32_t AHauteur);

// The screen that holds APoint, else the closest one; -1 without screens.
int32_t EcranLePlusProche(const std::vector<TRect>& AEcrans, const TPoint& APoint);

// What places a ghost window.
struct TPlacementFantome {
  TRect Zone;  // the monitor (rounded) or the virtual screen (plain)
  TPoint Point;
  int32_t Largeur = 0;  // the window's size before placing
  int32_t Hauteur = 0;
  // The caption's widest line (rounded) or its width (plain).
  int32_t LargeurTexte = 0;
  bool FormeArrondie = false;
  bool AvecPointe = false;
  bool SansCadre = false;
  bool Ajuster = false;
};

struct TPositionFantome {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  bool PointeADroite = false;
};

// Margins of 3 pixels; the rounded ghost's width is the text + 26, the
// plain one's the text + 10. With Ajuster, a rounded ghost passing the right
// edge puts its pointer on the right and moves left by its width; then it is
// pushed inside the edges. PointeADroite is false unless flipped.
TPositionFantome PositionnerFantomeCalcul(const TPlacementFantome& APlacement);

// The ghost's outline: a rounded rectangle with corner ellipses Coin x
// Coin, and with the pointer a triangle joined to it.
struct TContourFantome {
  TRect Arrondi;
  int32_t Coin = 0;
  bool AvecTriangle = false;
  TPoint Triangle[3];
};

// For a window of AW x AH: the corner is 16, or the smaller side when one
// is under 16.
TContourFantome ContourFantome(int32_t AW, int32_t AH, bool AFormeArrondie, bool AAvecPointe,
                               bool APointeADroite);

}  // namespace tessaron

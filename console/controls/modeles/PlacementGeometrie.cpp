#include "console/controls/modeles/PlacementGeometrie.h"

#include <algorithm>

namespace tessaron {

namespace {

// Raised to at least the virtual screen's left and top.
TPoint RemonterSurEcranVirtuel(TPoint APoint, const TRect& AVirtuel) {
  return {std::max(APoint.X, AVirtuel.Left), std::max(APoint.Y, AVirtuel.Top)};
}

TPoint CentrerSur(const TRect& ACadre, const TRect& AForme) {
  // C++ integer division truncates toward zero, as the rule wants.
  return {ACadre.Left + (ACadre.Width() - AForme.Width()) / 2,
          ACadre.Top + (ACadre.Height() - AForme.Height()) / 2};
}

}  // namespace

std::optional<TPoint> CalculerPlacement(int32_t APosition, const TRect& AForme,
                                        const TEcransPlacement& AEcrans,
                                        const std::optional<TRect>& AMain,
                                        const std::optional<TRect>& AProprietaire) {
  switch (APosition) {
    case 1:
    case 2:
    case 3:
      return TPoint{0, 0};
    case 4: {
      // The primary screen's size only: its own offset is not added.
      const TPoint p{(AEcrans.Principal.Width() - AForme.Width()) / 2,
                     (AEcrans.Principal.Height() - AForme.Height()) / 2};
      return RemonterSurEcranVirtuel(p, AEcrans.Virtuel);
    }
    case 5:
      return TPoint{(AEcrans.Virtuel.Width() - AForme.Width()) / 2,
                    (AEcrans.Virtuel.Height() - AForme.Height()) / 2};
    case 6:
    case 7: {
      const std::optional<TRect>& cadre = (APosition == 7 && AProprietaire) ? AProprietaire : AMain;
      if (!cadre) return CalculerPlacement(4, AForme, AEcrans, std::nullopt);
      return RemonterSurEcranVirtuel(CentrerSur(*cadre, AForme), AEcrans.Virtuel);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace tessaron

// The skinned standard controls' rules that need no toolkit: the width of a
// combo box's drop-down list, which items of an edit's context menu are
// enabled, and whether a numeric edit's text lies outside its bounds. Any
// thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// The drop-down list's width (ListBoxWidth) of a combo box ALargeurCombo
// wide whose widest item measures ALargeurTexteMax: that width + 20, or 0
// (the combo's own width) when the combo is at least that wide; otherwise
// plus ALargeurBarre when the list shows a scroll bar (fewer visible rows
// than items), never more than three times the combo's width.
int32_t LargeurListeCombo(int32_t ALargeurTexteMax, int32_t ALargeurCombo, bool AAvecBarre,
                          int32_t ALargeurBarre);

// The edit's context menu, in order.
enum TypeElementMenuEdition : uint8_t {
  meAnnuler,
  meSeparateur1,
  meCouper,
  meCopier,
  meColler,
  meSupprimer,
  meSeparateur2,
  meSelectionnerTout
};
inline constexpr size_t KNombreElementsMenuEdition = 8;

// The captions of the items, "-" for a separator.
const std::array<UStringView, KNombreElementsMenuEdition>& LegendesMenuEdition();

// What the edit is when its menu opens.
struct TEtatEdition {
  bool PeutAnnuler = false;
  bool LectureSeule = false;
  bool PressePapiersTexte = false;  // the clipboard holds text
  int32_t DebutSelection = 0;
  int32_t LongueurSelection = 0;
  int32_t LongueurTexte = 0;
};

// Which items are enabled (separators always are).
std::array<bool, KNombreElementsMenuEdition> ElementsMenuEditionActifs(const TEtatEdition& AEtat);

// The number a numeric edit's text reads as: a real (AReel) or an integer,
// with either "." or "," as the decimal separator; none when it does not read.
std::optional<double> LireNombreSaisi(UStringView ATexte, bool AReel);

// Whether AValeur lies outside [AMin, AMax].
inline bool HorsBornes(double AValeur, double AMin, double AMax) {
  return AValeur < AMin || AValeur > AMax;
}

}  // namespace tessaron

// The rules of the calendars service that read no table: the colour of a
// period cut out of another, the labels of the two halves of a cut, and the
// name of a new calendar of a model. The service
// (ImplServiceSco_Calendrier.cpp) gathers what they read.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypesGraphiques.h"
#include "school/model/structure/Type_ModeleCalendrier.h"

namespace tessaron {

// The period colours, numbered from 1.
inline constexpr std::array<TColor, 16> CPaletteCouleursPeriodes{
    0xFFCCFF, 0xFFFFCC, 0x00FF00, 0xCC66FF, 0xFF9933, 0x0066CC, 0xFFFF00, 0x996600,
    0x99CCFF, 0x008080, 0x800000, 0x330099, 0x33CC99, 0xFF0099, 0x999966, 0x77AABB};

// The colour of a new period: among palette colours 7 to 16, the one the
// fewest of ACouleursPeriodes (the calendar's periods) bear, neither of the
// colours of the periods holding the week before and the week after the new
// weeks (AVoisines), the lowest number on ties; 0 when none qualifies.
TColor CouleurNouvellePeriode(std::span<const TColor> ACouleursPeriodes,
                              std::span<const TColor> AVoisines);

// A half of a cut: the label gets "A" (first half) or "B" when it ends with
// a digit, else "1" or "2", and loses its leading "_"; an abbreviation "E"
// gets the same suffix, any other becomes the new label's last two
// characters (the whole label when shorter).
void SuffixerLibelle(UString& ALibelle, UString& AAbreviation, bool ASeconde);

// The name of a new calendar of AModele: the model's text; a custom one
// takes "1", or "2" when a calendar is named with "1" already (ANomPris).
UString NomNouveauCalendrier(TypeModeleCalendrier AModele,
                             const std::function<bool(const UString&)>& ANomPris);

}  // namespace tessaron

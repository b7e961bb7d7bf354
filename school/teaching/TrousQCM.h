// The blanks of a cloze statement in the embedded-answers syntax of
// questionnaire files: a blank runs from a "{" to the next "}"; inside,
// answers are separated by "~", "=" or a weight of "100%" marks a right one,
// "#" starts an answer's feedback. Three readings: the choices of each blank,
// the right answer of each blank, and the statement with each blank replaced.
// Statements come from outside files: every reading is linear and bounded by
// the text. Values only; any thread.
#pragma once

#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// The choices of every blank that holds "MULTICHOICE:" (or else
// "SHORTANSWER:"), one list per blank in statement order, each blank's
// choices from the last to the first, weights dropped, empty ones left out.
std::vector<std::vector<UString>> ChoixDesTrous(UStringView AEnonce);

// The right answer of each blank that has one, in statement order (when a
// blank has several, its last).
std::vector<UString> BonnesReponsesDesTrous(UStringView AEnonce);

// Each blank that has a right answer replaced: with APattern holding
// " ¤%d¤ ", APattern with the blank's number (from 1); with another
// APattern, APattern with "%s" replaced by the right answer; without one,
// the right answer. Blanks without a right answer stay as they are.
UString RemplacerTrous(UStringView AEnonce, UStringView APattern = {});

// The marker of blank ANumero (from 1): " ¤n¤ ".
UString MarqueurTrou(int ANumero);

}  // namespace tessaron

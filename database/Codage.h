// Random texts drawn from character classes, and the check of a text against
// rules (length, classes present, repetitions, forbidden texts). Used for the
// session keys of the server's authentication answers and for generated logins
// and passwords. Every draw goes through the replaceable random source
// (database/SourceAleatoire.h), so texts are unpredictable and each character
// is uniform over what it is drawn from.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypePwdChar : uint8_t { tcNum, tcLet, tcMin, tcMaj, tcSpe };
using TypesPwdChar = TEnsemble<TypePwdChar, tcNum, tcSpe>;
// One maximum (draws) or minimum (checks) per class; -1: no limit.
using TypeOccurences = std::array<int32_t, 5>;
inline constexpr TypeOccurences KOccurencesSansLimite = {-1, -1, -1, -1, -1};

TS_RESOURCESTRING(RS_CodageReserveTropPetite,
                  u"Impossible de tirer %d caractères distincts parmi %d possibles");

class TCustomCodage {
 public:
  // The characters a class is drawn from (no 0, 1, i, l or o).
  static UStringView CaracteresTirage(TypePwdChar AClasse);
  // The characters a class is recognised by in checks; empty for tcSpe,
  // which holds every character of no other class.
  static UStringView CaracteresVerification(TypePwdChar AClasse);

  // ANombreCaracteres characters. Without obligatory classes, each drawn
  // uniformly from the texts of the possible classes joined in class order
  // (with ASansRepetition a drawn character is not drawn again); raises
  // EArgumentException when that pool cannot give the length asked. With
  // obligatory classes, each character comes from a class drawn among the
  // usable ones (obligatory or possible) within AOccurencesMax; the last
  // positions go to the obligatory classes not drawn yet, in class order.
  // The text ends early when no obligatory class can be drawn any more.
  static UString GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition,
                                 TypesPwdChar APossibles, TypesPwdChar AObligatoires,
                                 const TypeOccurences& AOccurencesMax);
  static UString GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition,
                                 TypesPwdChar APossibles, TypesPwdChar AObligatoires);

  // True when the text breaks none of the rules; each error says which rule
  // it broke: a repeated character (checked with ASansRepetition), fewer than
  // ANbCaracteresMin characters, an obligatory class missing or a class with
  // fewer characters than its AOccurencesMin (both counted only when some
  // class is obligatory), the text equal to a forbidden one ignoring case.
  static bool VerifierString(UStringView AString, int32_t ANbCaracteresMin, bool ASansRepetition,
                             TypesPwdChar AObligatoires,
                             const std::vector<UString>& AChainesInterdites,
                             const TypeOccurences& AOccurencesMin, TypesPwdChar& AErrTypesManquants,
                             bool& AErrTropCourt, bool& AErrRepetitions, bool& AErrChaines);
};

}  // namespace tessaron

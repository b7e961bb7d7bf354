// The console's help pages and long messages as text resources, read without
// any toolkit: one object in the textual stored-form format, of which only
// this subset is read:
//
//   object Aide: TCvTraductionEditeur
//     Titre = 'Les cong'#233's'
//     TypeCourant = CvAide
//     Header.LargeurPage = 8000
//     Header.HauteurPage = 4000
//     TexteRiche = '<p>Une page</p>' +
//       '<p>suite</p>'
//     Aide.Possible = True
//     Aide.Boutons = [CvBFermer]
//   end
//
// Strings are quoted runs ('' a quote) and "#n" codes (decimal, one UTF-16
// unit), joined on one line, a "+" at the end of a line continuing on the
// next. Sizes are in twips. The five possibilities are named Aucun, Boite,
// Information, Confirmation, Aide (the kinds' order); their buttons are the
// dialog box's kinds by name. Anything else (an unknown property, a nested
// object, a value out of range, text past the limits) refuses the page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// The kinds of box around a page, by ordinal (TCvTypeEditeur's order).
inline constexpr int32_t KNombreTypesEditeur = 5;
// The dialog box's button kinds, by ordinal (TCvBDBouton's order).
inline constexpr int32_t KNombreBoutonsPage = 16;

struct TPossibilitePage {
  bool Possible = false;
  uint16_t Boutons = 0;  // bit n: the button kind of ordinal n
  bool operator==(const TPossibilitePage&) const = default;
};

struct TPageAide {
  UString Titre;
  int32_t TypeCourant = 4;  // CvAide
  int32_t LargeurPage = 0;  // twips; 0: not given
  int32_t HauteurPage = 0;
  UString TexteRiche;  // HTML
  // Given only when the page names it.
  std::array<std::optional<TPossibilitePage>, KNombreTypesEditeur> Possibilites;
};

// Limits of a page's text and of its values.
inline constexpr size_t KTailleMaxPageAide = 1 << 20;
inline constexpr int32_t KTailleMaxPageTwips = 1440 * 100;

// The page of AText (UTF-8, a byte-order mark skipped); nullopt when the
// text is not a page as above.
std::optional<TPageAide> LirePageAide(std::string_view AText);

// The title as the help buttons' hints read it, without reading the page:
// after the first line break followed by "  Titre = '", one leading space
// skipped, the characters up to the next quote; then "#" starts decimal
// codes ("#" ends one and starts the next, a quote reopens the text, a line
// break ends the codes and the title), a line break ends the title. Anything
// else after a quote, a non-digit or a value beyond 65535 in a code, an
// empty code, an unclosed quote or no such line gives an empty title.
UString TitrePageAide(std::string_view AText);

// The kind's name ("CvAucun" ... "CvAide") and the button kind's name
// ("CvBAucun" ... "CvBSuppression"), empty beyond them.
std::string_view NomTypeEditeur(int32_t AType);
std::string_view NomBoutonPage(int32_t ABouton);

}  // namespace tessaron

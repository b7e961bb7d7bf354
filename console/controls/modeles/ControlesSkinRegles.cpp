/*
 * Computes the rules of the skinned controls from plain values, without keeping state between
 * calls. The edit menu's captions and its enabled flags are two arrays sharing the index of
 * TypeElementMenuEdition, so a change to that order must reach both. Numeric text is first reduced
 * to a strict ASCII form and only then converted, which keeps the result independent of the
 * locale.
 */
#include "console/controls/modeles/ControlesSkinRegles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace tessaron {

int32_t LargeurListeCombo(int32_t ALargeurTexteMax, int32_t ALargeurCombo, bool AAvecBarre,
                          int32_t ALargeurBarre) {
  const int32_t w = ALargeurTexteMax + 20;
  // The combo's own width (0) is the platform's list, its bar inside: a
  // bar's width alone would make a list of that width.
  if (ALargeurCombo >= w) return 0;
  // Text 100, combo 80 and bar 17 give min(137, 240) = 137; with a combo of 30 the limit of 90
  // wins.
  return std::min(AAvecBarre ? w + ALargeurBarre : w, 3 * ALargeurCombo);
}

const std::array<UStringView, KNombreElementsMenuEdition>& LegendesMenuEdition() {
  static const std::array<UStringView, KNombreElementsMenuEdition> LLegendes{
      u"Annuler", u"-",         u"Couper", u"Copier",
      u"Coller",  u"Supprimer", u"-",      u"S\u00e9lectionner tout"};
  return LLegendes;
}

std::array<bool, KNombreElementsMenuEdition> ElementsMenuEditionActifs(const TEtatEdition& e) {
  const bool LSelection = e.LongueurSelection > 0;
  // An empty text with no selection also counts as fully selected (0 == 0), so "select all" is
  // disabled there.
  const bool LToutSelectionne = e.DebutSelection == 0 && e.LongueurSelection == e.LongueurTexte;
  std::array<bool, KNombreElementsMenuEdition> a{};
  a[meAnnuler] = e.PeutAnnuler;
  a[meSeparateur1] = true;
  a[meCouper] = LSelection && !e.LectureSeule;
  a[meCopier] = LSelection;
  a[meColler] = e.PressePapiersTexte && !e.LectureSeule;
  a[meSupprimer] = LSelection && !e.LectureSeule;
  a[meSeparateur2] = true;
  a[meSelectionnerTout] = !LToutSelectionne;
  return a;
}

std::optional<double> LireNombreSaisi(UStringView ATexte, bool AReel) {
  // Digits, one leading sign and (for a real) one separator, nothing else.
  std::string LAscii;
  bool LSeparateur = false;
  bool LChiffre = false;
  size_t i = 0;
  while (i < ATexte.size() && ATexte[i] == u' ') ++i;
  size_t LFin = ATexte.size();
  while (LFin > i && ATexte[LFin - 1] == u' ') --LFin;
  for (size_t k = i; k < LFin; ++k) {
    const char16_t c = ATexte[k];
    if (c >= u'0' && c <= u'9') {
      LAscii.push_back(static_cast<char>(c));
      LChiffre = true;
    } else if ((c == u'-' || c == u'+') && k == i) {
      LAscii.push_back(static_cast<char>(c));
    } else if ((c == u'.' || c == u',') && AReel && !LSeparateur) {
      LAscii.push_back('.');
      LSeparateur = true;
    } else {
      return std::nullopt;
    }
  }
  // Rejects an empty text, a lone sign and a lone separator.
  if (!LChiffre) return std::nullopt;
  if (LAscii.size() > 64) return std::nullopt;
  // from_chars takes no "+" and ignores the locale.
  const char* LDebut = LAscii.data();
  if (*LDebut == '+') ++LDebut;
  double v = 0;
  const auto [LFinLue, LErreur] = std::from_chars(LDebut, LAscii.data() + LAscii.size(), v);
  // The whole text must be consumed, and the value must be finite.
  if (LErreur != std::errc() || LFinLue != LAscii.data() + LAscii.size() || !std::isfinite(v))
    return std::nullopt;
  // An integer must also fit in 32 signed bits: 2147483648 is refused.
  if (!AReel && (v < -2147483648.0 || v > 2147483647.0)) return std::nullopt;
  return v;
}

}  // namespace tessaron

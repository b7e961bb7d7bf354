// The skinned controls' rules without a toolkit: the combo box's list
// width, the edit menu's enabled items, the numeric edit's reading.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/controls/modeles/ControlesSkinRegles.h"

namespace tessaron {
namespace {

TEST(LargeurListeCombo, LargeurDuPlusLongPlusVingtBorneeATroisFoisLeCombo) {
  struct Cas {
    int32_t Texte, Combo;
    bool Barre;
    int32_t Attendu;
  };
  const Cas LCas[] = {
      {400, 100, false, 300},                        // capped at three times the combo
      {50, 100, false, 0},                           // the combo is wide enough: its own width
      {80, 100, false, 0},                           // exactly wide enough
      {81, 100, false, 101},  {81, 100, true, 117},  // the bar's 16 added
      {280, 100, true, 300},                         // the bar's width is capped with the rest
      {50, 100, true, 0},                            // the combo's own list keeps its bar inside
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(LargeurListeCombo(c.Texte, c.Combo, c.Barre, 16), c.Attendu)
        << c.Texte << " " << c.Combo << " " << c.Barre;
}

// The captions of the enabled items, separators left out.
std::vector<UString> ActifsMenuEdition(const TEtatEdition& AEtat) {
  std::vector<UString> r;
  const auto LActifs = ElementsMenuEditionActifs(AEtat);
  for (size_t i = 0; i < KNombreElementsMenuEdition; ++i)
    if (LActifs[i] && LegendesMenuEdition()[i] != u"-") r.emplace_back(LegendesMenuEdition()[i]);
  return r;
}

TEST(MenuEdition, LesElementsActifsSuiventLEtatDeLEdit) {
  EXPECT_EQ(LegendesMenuEdition()[meSelectionnerTout], u"S\u00e9lectionner tout");
  struct Cas {
    const char* Nom;
    TEtatEdition Etat;
    std::vector<UString> Attendus;
  };
  const std::vector<Cas> LCas = {
      {"lecture seule, sélection partielle",
       {false, true, true, 2, 3, 10},
       {u"Copier", u"S\u00e9lectionner tout"}},
      {"modifiable, sélection partielle",
       {true, false, true, 2, 3, 10},
       {u"Annuler", u"Couper", u"Copier", u"Coller", u"Supprimer", u"S\u00e9lectionner tout"}},
      {"tout sélectionné", {false, false, false, 0, 10, 10}, {u"Couper", u"Copier", u"Supprimer"}},
      {"sélection jusqu'au bout sans le début",
       {false, false, false, 1, 9, 10},
       {u"Couper", u"Copier", u"Supprimer", u"S\u00e9lectionner tout"}},
      {"sans sélection, presse-papiers vide",
       {false, false, false, 4, 0, 10},
       {u"S\u00e9lectionner tout"}},
      {"texte vide", {false, false, true, 0, 0, 0}, {u"Coller"}},
  };
  for (const Cas& c : LCas) EXPECT_EQ(ActifsMenuEdition(c.Etat), c.Attendus) << c.Nom;
}

TEST(NombreSaisi, LesDeuxSeparateursEtRienDAutre) {
  struct Cas {
    const char16_t* Texte;
    bool Reel;
    std::optional<double> Attendu;
  };
  const Cas LCas[] = {
      {u"12", false, 12},  {u"-7", false, -7},          {u" 7 ", false, 7},
      {u"1,5", true, 1.5}, {u"1.5", true, 1.5},         {u"+2", true, 2},
      {u"1,5", false, {}}, {u"1,5,1", true, {}},        {u"", false, {}},
      {u"-", false, {}},   {u"abc", true, {}},          {u"1e5", true, {}},
      {u"7-", false, {}},  {u"99999999999", false, {}}, {u"99999999999", true, 99999999999.0},
  };
  for (const Cas& c : LCas) {
    const std::u16string t(c.Texte);
    EXPECT_EQ(LireNombreSaisi(t, c.Reel), c.Attendu)
        << std::string(t.begin(), t.end()) << " " << c.Reel;
  }
}

}  // namespace
}  // namespace tessaron

// The skinned list's rules that need no toolkit: where its parts go, the
// layout of its two bars, the bars' ranges and positions in pixels of the
// inner list's rows and columns, the thumb turned back into a top row, the
// width the list needs, the free zone, the cell-hint test and the
// accumulation levels. The widget (console/controls/listes/CvSkinListe.h) applies
// them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "console/controls/modeles/Geometrie.h"

namespace tessaron {

class TKiVListeModele;

// Sizes fixed by the skinned list's looks.
inline constexpr int32_t KEpaisseurBarreListe = 17;
inline constexpr int32_t KHauteurBarreTri = 13;
inline constexpr int32_t KCoteNiveau = 15;
inline constexpr int32_t KNiveauxMax = 5;
inline constexpr int32_t KEchelleInterne = 32767;

// Where the skinned list's parts go in its client area.
struct TDispositionListeSkin {
  std::optional<TRect> BarreTri;
  std::optional<TRect> BarreVerticale;
  std::optional<TRect> BarreHorizontale;
  TRect Liste;
  bool CoinArrondi = false;  // bottom-right corner, only with both bars
};

TDispositionListeSkin DisposerListeSkin(int32_t ALargeur, int32_t AHauteur, bool ABarreTri,
                                        bool ABarreVerticale, bool ABarreHorizontale);

// What the vertical bar shows, top-down.
struct TContenuBarreV {
  bool Cle = false;
  bool Crayon = false;
  bool Plus = false;
  bool Poubelle = false;
  bool Deploiement = false;
  bool Stat = false;
  bool SansCumul = false;
  int32_t NombreNiveaux = 0;
  int32_t Supplementaires = 0;
  bool Copier = false;
  bool Ascenseur = true;
};

// The vertical bar's layout; absent elements have no rectangle.
// Niveaux[i] is the button of position i (caption NombreNiveaux − i).
struct TDispositionBarreV {
  std::optional<TRect> Cle, Crayon, Plus, Poubelle, Deploiement, Stat, SansCumul, Copier;
  std::array<std::optional<TRect>, KNiveauxMax> Niveaux;
  std::vector<TRect> Supplementaires;
  std::optional<TRect> Ascenseur;
  bool Visible = false;  // the bar shows: scroll bar, a button or a level
};

TDispositionBarreV DisposerBarreV(int32_t ALargeur, int32_t AHauteur,
                                  const TContenuBarreV& AContenu);

struct TContenuBarreH {
  std::optional<int32_t> LargeurSelection;   // the selection counter when shown
  std::optional<int32_t> LargeurExtraction;  // the extraction counter when shown
  int32_t Supplementaires = 0;
  bool Ascenseur = true;
};

struct TDispositionBarreH {
  std::optional<TRect> Selection, Extraction, Ascenseur;
  std::vector<TRect> Supplementaires;
  bool Visible = false;  // the scroll bar or a counter shows
};

TDispositionBarreH DisposerBarreH(int32_t ALargeur, int32_t AHauteur,
                                  const TContenuBarreH& AContenu);

// A skinned scroll bar's state: range Min..Max, page, position; enabled
// only when Max − 1 >= Page.
struct TEtatAscenseur {
  int32_t Min = 1;
  int32_t Max = 1;
  int32_t Page = 1;
  int32_t Position = 1;
  bool Actif() const { return Max - 1 >= Page; }
  // The last position the thumb can take.
  int32_t PositionMax() const { return Max - Page + 1; }
};

// Both bars from the inner list's sizes, top-left and client area. With one
// column the horizontal position is the list's pixel offset.
TEtatAscenseur AscenseurVertical(const TKiVListeModele& AListe);
TEtatAscenseur AscenseurHorizontal(const TKiVListeModele& AListe);

// A bar position on the inner list's 0 to 32,767 scale; none when the page
// covers the whole range.
std::optional<int32_t> PositionInterne(const TEtatAscenseur& AEtat, int32_t APosition);

// The top row (left column) for a thumb position: the first data row
// (scrolling column) whose running sum from 1 reaches it, the one after
// at the last position.
int32_t LigneSousPouce(const TKiVListeModele& AListe, int32_t APosition);
int32_t ColonneSousPouce(const TKiVListeModele& AListe, int32_t APosition);

// The width that shows every column: 1 + the widths with a line between
// columns + the vertical bar's width (1 without) + 4 with a single border.
int32_t LargeurTotaleListe(const TKiVListeModele& AListe, std::optional<int32_t> ABarreVerticale);

// The empty area under the last row, in the inner list's client.
TRect RectangleZoneLibreListe(const TKiVListeModele& AListe);

// The free zone's panel (in the inner list's coordinates) when it shows:
// visible, a caption, the first data row at the top, and an empty area at
// least the text's height + 4 high. The label takes the panel less 2 a side.
std::optional<TRect> PanneauZoneLibre(const TKiVListeModele& AListe, bool AVisible,
                                      bool AAvecLibelle, int32_t AHauteurTexte);

// A cell hint shows only a text that does not fit: column width − 4 below
// the text's width + the extra width.
inline bool HintNecessaire(int32_t ALargeurColonne, int32_t ALargeurTexte, int32_t ALargeurSup) {
  return ALargeurColonne - 4 < ALargeurTexte + ALargeurSup;
}

// The accumulation levels of the vertical bar: NombreNiveaux (0 to 5), the
// button without accumulation and NiveauCourant.
class TNiveauxListe {
 public:
  int32_t NombreNiveaux() const { return FNombre; }
  int32_t NiveauCourant() const { return FCourant; }
  bool SansCumul() const { return FSansCumul; }
  // Outside 0 to 5 or unchanged: false. With 0 the button without
  // accumulation goes too and NiveauCourant becomes 0 (no button could
  // report another level); with n > 0 NiveauCourant becomes 1.
  bool SetNombreNiveaux(int32_t AValeur);
  // Accepted when 0 <= v <= NombreNiveaux, different, and 0 only with the
  // button without accumulation.
  bool SetNiveauCourant(int32_t AValeur);
  // Ignored (false) while there are no levels.
  bool SetSansCumul(bool AValeur);
  // The click of the level button at position ATag (5: without accumulation).
  bool Clic(int32_t ATag) { return SetNiveauCourant(ATag == KNiveauxMax ? 0 : FNombre - ATag); }
  // The caption of the level button at position i.
  int32_t Libelle(int32_t APosition) const { return FNombre - APosition; }

 private:
  int32_t FNombre = 0;
  int32_t FCourant = 0;
  bool FSansCumul = false;
};

}  // namespace tessaron

/*
 * Computes the skinned list's layout and scroll values, and holds the state of its accumulation
 * levels. The Disposer functions only turn sizes into rectangles. AscenseurVertical and
 * AscenseurHorizontal measure the list model and let Etat build the bar's state; LigneSousPouce
 * and ColonneSousPouce rebuild that state to go from a thumb position back to an entry, so both
 * directions must use the same first entry, end and line thickness. TNiveauxListe alone keeps
 * state, and its setters return true only when something changed.
 */
#include "console/controls/modeles/ListeSkinGeometrie.h"

#include <algorithm>

#include "console/controls/modeles/VclListeModele.h"

namespace tessaron {

TDispositionListeSkin DisposerListeSkin(int32_t ALargeur, int32_t AHauteur, bool ABarreTri,
                                        bool ABarreVerticale, bool ABarreHorizontale) {
  TDispositionListeSkin d;
  const int32_t e = KEpaisseurBarreListe;
  if (ABarreTri) d.BarreTri = Bounds(1, 1, ALargeur - 2, KHauteurBarreTri);
  // The sort bar covers rows 1 to 13, so the vertical bar starts at 14 and the list one pixel
  // lower, at 15.
  const int32_t LHaut = ABarreTri ? 14 : 0;
  if (ABarreVerticale)
    d.BarreVerticale = TRect{ALargeur - e, LHaut, ALargeur, AHauteur - (ABarreHorizontale ? e : 0)};
  if (ABarreHorizontale)
    d.BarreHorizontale = TRect{0, AHauteur - e, ALargeur - (ABarreVerticale ? e : 0), AHauteur};
  const int32_t y = ABarreTri ? 15 : 1;
  // With a bar, the list ends exactly where the bar begins; without one, a pixel is left free. At
  // 200 x 100 with both bars and no sort bar, the list runs from (1, 1) to (183, 83).
  d.Liste = Bounds(1, y, ALargeur - (ABarreVerticale ? e + 1 : 2),
                   AHauteur - y - (ABarreHorizontale ? e : 1));
  d.CoinArrondi = ABarreVerticale && ABarreHorizontale;
  return d;
}

TDispositionBarreV DisposerBarreV(int32_t ALargeur, int32_t AHauteur, const TContenuBarreV& c) {
  TDispositionBarreV d;
  const int32_t s = ALargeur - 2;
  int32_t y = 1;
  // An absent element leaves y alone, so the next one takes its place. In a bar 17 wide, the key
  // spans 1 to 16 and the next button starts at 1 + 15 + 5 = 21.
  auto Placer = [&](bool APresent, std::optional<TRect>& ARect, int32_t ACote, int32_t AAvance) {
    if (!APresent) return;
    ARect = Bounds(1, y, ACote, ACote);
    y += ACote + AAvance;
  };
  Placer(c.Cle, d.Cle, s, 5);
  Placer(c.Crayon, d.Crayon, s, 4);
  Placer(c.Plus, d.Plus, s, 4);
  Placer(c.Poubelle, d.Poubelle, s, 4);
  Placer(c.Deploiement, d.Deploiement, s, 4);
  Placer(c.Stat, d.Stat, s, 4);
  // Niveaux has KNiveauxMax slots; the clamp keeps the loop below within them.
  const int32_t LNiveaux = std::clamp(c.NombreNiveaux, 0, KNiveauxMax);
  const bool LSansCumul = c.SansCumul && LNiveaux > 0;
  Placer(LSansCumul, d.SansCumul, KCoteNiveau, 1);
  // Runs from the highest position down, so captions read 1, 2, 3 from the top: with three levels,
  // position 2 has caption 1 and is placed first.
  for (int32_t i = LNiveaux - 1; i >= 0; --i) Placer(true, d.Niveaux[size_t(i)], KCoteNiveau, 1);
  // Added to the 1 already left after the last level, this gives the group the same gap of 4 as
  // the buttons.
  if (LSansCumul || LNiveaux > 0) y += 3;
  for (int32_t i = 0; i < c.Supplementaires; ++i) {
    d.Supplementaires.push_back(Bounds(1, y, s, s));
    y += s + 1;
  }
  Placer(c.Copier, d.Copier, s, 4);
  // The scroll bar takes what remains; y - 1 makes it start at 0 when nothing stands above it.
  if (c.Ascenseur) d.Ascenseur = TRect{0, y - 1, ALargeur - 1, AHauteur - 1};
  d.Visible = c.Ascenseur || c.Cle || c.Crayon || c.Plus || c.Poubelle || c.Deploiement || c.Stat ||
              LNiveaux > 0 || c.Supplementaires > 0 || c.Copier;
  return d;
}

TDispositionBarreH DisposerBarreH(int32_t ALargeur, int32_t AHauteur, const TContenuBarreH& c) {
  TDispositionBarreH d;
  const int32_t h = AHauteur - 2;
  int32_t x = 1;
  if (c.LargeurSelection) {
    d.Selection = Bounds(x, 1, *c.LargeurSelection, h);
    x += *c.LargeurSelection + 2;
  }
  if (c.LargeurExtraction) {
    d.Extraction = Bounds(x, 1, *c.LargeurExtraction, h);
    x += *c.LargeurExtraction + 1;
  }
  for (int32_t i = 0; i < c.Supplementaires; ++i) {
    d.Supplementaires.push_back(Bounds(x, 1, h, h));
    x += h + 1;
  }
  if (c.Ascenseur) d.Ascenseur = TRect{x - 1, 0, ALargeur - 1, AHauteur - 1};
  // Tests whether a counter is present, not its width, so one of width 0 still shows the bar;
  // extra buttons alone do not.
  d.Visible = c.Ascenseur || c.LargeurSelection || c.LargeurExtraction;
  return d;
}

namespace {

// Saturates, since a plain cast of a very long list's pixel total would wrap.
int32_t Borne(int64_t AValeur) {
  return int32_t(std::clamp<int64_t>(AValeur, INT32_MIN, INT32_MAX));
}

TEtatAscenseur Etat(int64_t AEtendue, int64_t AVue, int64_t ADefile) {
  TEtatAscenseur e;
  // Max comes first because Page is held between 1 and Max, which keeps PositionMax at 1 or more.
  // An extent of 1000, a view of 300 and 200 scrolled give Max 1000, Page 300, Position 201 and
  // PositionMax 701.
  e.Max = Borne(std::max<int64_t>(1, AEtendue));
  e.Page = Borne(std::max<int64_t>(1, std::min<int64_t>(e.Max, AVue)));
  e.Position = Borne(1 + ADefile);
  return e;
}

// The first entry from APremier whose running sum from 1 reaches APosition;
// the one after at the thumb's last position.
int32_t EntreeSousPouce(const TTaillesListe& ATailles, int32_t APremier, int32_t AFin,
                        int32_t ALigne, const TEtatAscenseur& AEtat, int32_t APosition) {
  // Without scrolling entries there is nothing to look up, and the clamp at the end would get a
  // lower bound above its upper one.
  if (AFin <= APremier) return APremier;
  int32_t i =
      APosition <= 1 ? APremier : ATailles.IndiceA(APremier, int64_t(APosition) - 2, ALigne, AFin);
  // The step may pass the last entry; the clamp brings it back, AFin being excluded.
  if (APosition >= AEtat.PositionMax()) ++i;
  return std::clamp(i, APremier, AFin - 1);
}

}  // namespace

TEtatAscenseur AscenseurVertical(const TKiVListeModele& l) {
  const TGeometrieListe g = l.CalculerGeometrie();
  return Etat(l.Hauteurs().Etendue(l.FixedRows(), l.RowCount(), g.LigneH),
              int64_t(l.HauteurClient()) - g.LimiteFixeY,
              l.Hauteurs().Etendue(l.FixedRows(), l.TopLeft().Y, g.LigneH));
}

TEtatAscenseur AscenseurHorizontal(const TKiVListeModele& l) {
  const TGeometrieListe g = l.CalculerGeometrie();
  const int32_t LFin = l.ColCount() - l.RightFixedCols();
  TEtatAscenseur e = Etat(l.Largeurs().Etendue(l.FixedCols(), LFin, g.LigneV),
                          int64_t(l.LargeurClient()) - g.LimiteFixeX,
                          l.Largeurs().Etendue(l.FixedCols(), l.TopLeft().X, g.LigneV));
  // A single column never changes the left column, so the sum of columns passed would not show how
  // far it is shifted.
  if (l.ColCount() == 1) e.Position = l.DecalageHorizontal();
  return e;
}

std::optional<int32_t> PositionInterne(const TEtatAscenseur& AEtat, int32_t APosition) {
  const int64_t LCourse = int64_t(AEtat.Max) - AEtat.Page;
  // Also prevents a division by zero below.
  if (LCourse <= 0) return std::nullopt;
  // Positions start at 1, so the last one overshoots and needs the clamp: with Max 1000 and Page
  // 300, position 701 gives 32813, brought to 32767.
  return int32_t(
      std::clamp<int64_t>(int64_t(APosition) * KEchelleInterne / LCourse, 0, KEchelleInterne));
}

int32_t LigneSousPouce(const TKiVListeModele& l, int32_t APosition) {
  return EntreeSousPouce(l.Hauteurs(), l.FixedRows(), l.RowCount(), l.CalculerGeometrie().LigneH,
                         AscenseurVertical(l), APosition);
}

int32_t ColonneSousPouce(const TKiVListeModele& l, int32_t APosition) {
  return EntreeSousPouce(l.Largeurs(), l.FixedCols(), l.ColCount() - l.RightFixedCols(),
                         l.CalculerGeometrie().LigneV, AscenseurHorizontal(l), APosition);
}

int32_t LargeurTotaleListe(const TKiVListeModele& l, std::optional<int32_t> ABarreVerticale) {
  const int32_t n = l.ColCount();
  // Widths are summed without lines, then n - 1 lines are added; max avoids a negative count with
  // no columns. Three columns of 100, lines of 1, a bar of 17 and a single border need 1 + 302 +
  // 17 + 4 = 324.
  const int64_t LColonnes =
      l.Largeurs().Etendue(0, n, 0) + int64_t(std::max(n - 1, 0)) * l.ListLineWidth();
  return Borne(1 + LColonnes + ABarreVerticale.value_or(1) + (l.BorderStyle() == bsSingle ? 4 : 0));
}

TRect RectangleZoneLibreListe(const TKiVListeModele& l) {
  const int32_t LLigne = l.ListLineWidth();
  return TRect{LLigne, l.CalculerGeometrie().BasCellules + LLigne, l.LargeurClient(),
               l.HauteurClient()};
}

std::optional<TRect> PanneauZoneLibre(const TKiVListeModele& l, bool AVisible, bool AAvecLibelle,
                                      int32_t AHauteurTexte) {
  if (!AVisible || !AAvecLibelle || l.TopLeft().Y != l.FixedRows()) return std::nullopt;
  const TRect r = RectangleZoneLibreListe(l);
  // Rows reaching past the client's bottom make the height negative, which this test turns down
  // too.
  if (r.Height() < AHauteurTexte + 4 || r.Width() <= 0) return std::nullopt;
  return r;
}

bool TNiveauxListe::SetNombreNiveaux(int32_t AValeur) {
  if (AValeur < 0 || AValeur > KNiveauxMax || AValeur == FNombre) return false;
  // Must precede SetNiveauCourant, which checks against FNombre.
  FNombre = AValeur;
  if (AValeur == 0) {
    // Both fields are reset directly: once the flag is false, SetNiveauCourant(0) would refuse.
    FSansCumul = false;
    FCourant = 0;
  } else {
    SetNiveauCourant(1);
  }
  return true;
}

bool TNiveauxListe::SetNiveauCourant(int32_t AValeur) {
  if (AValeur < 0 || AValeur > FNombre || AValeur == FCourant || (AValeur == 0 && !FSansCumul))
    return false;
  FCourant = AValeur;
  return true;
}

bool TNiveauxListe::SetSansCumul(bool AValeur) {
  if (AValeur && FNombre == 0) return false;
  if (FSansCumul == AValeur) return false;
  FSansCumul = AValeur;
  // Level 0 is valid only with its button, so removing the button while it is current moves to
  // level 1.
  if (!AValeur && FCourant == 0 && FNombre > 0) FCourant = 1;
  return true;
}

}  // namespace tessaron

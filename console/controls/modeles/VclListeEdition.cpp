// The list grid's in-place edition: the walk of a creation over the edition
// order, the walk of a modification from cell to cell, and the default
// next-cell offsets. The columns run the inputs themselves.
#include <algorithm>

#include "console/controls/modeles/VclListeColonnes.h"

namespace tessaron {

namespace {

// The keys of TypeToucheDeValidation (console/controls/listes/I_Saisies.h).
enum : uint8_t {
  // The position in this list is the value, from 0 for KAucune to 11 for KDroite. An input hands
  // back its key as a bare byte, so inserting or reordering an entry changes what the later bytes
  // mean.
  KAucune,
  KRetour,
  KTabAvant,
  KTabArriere,
  KHaut,
  KBas,
  KDebut,
  KFin,
  KPageHaut,
  KPageBas,
  KGauche,
  KDroite
};

// In a creation X counts positions of the edition order and Y stays 0; in a modification X and Y
// count grid columns and rows. {0, 0} asks for the same cell again, so in a creation KTabArriere
// reopens the input it came from.
TListCoord DecalageParDefaut(bool ACreation, uint8_t ATouche) {
  if (ACreation)
    return ATouche == KRetour || ATouche == KTabAvant ? TListCoord{1, 0} : TListCoord{0, 0};
  switch (ATouche) {
    case KRetour:
    case KBas:
    case KPageBas:
      return {0, 1};
    case KHaut:
    case KPageHaut:
      return {0, -1};
    case KTabArriere:
    case KDebut:
    case KGauche:
      return {-1, 0};
    case KTabAvant:
    case KFin:
    case KDroite:
      return {1, 0};
    default:
      return {0, 0};
  }
}

// Runs AFin on every way out of its scope.
template <class F>
struct TALaSortie {
  F Fin;
  ~TALaSortie() { Fin(); }
};
// TALaSortie is an aggregate without a constructor; this guide lets F be deduced from the lambda
// in braces.
template <class F>
TALaSortie(F) -> TALaSortie<F>;

}  // namespace

// Each Valeur of this chain must point to a TInfoColonne, since the cast is unchecked.
int32_t TKiVColonnesModele::GetNumColParRangEdition(int32_t APosition) const {
  TMaillon* m = MaillonA(APosition, FOrdreEdition.get());
  return m ? static_cast<TInfoColonne*>(m->Valeur)->Numero : -1;
}

void TKiVColonnesModele::AppliquerEdition(TInfoColonne& AColonne, int32_t ACol, int32_t ARow,
                                          bool& AContinuerEdition, uint8_t& AToucheFinale) {
  AColonne.AppliquerProcedureEdition(ACol, ARow, AToucheFinale, AContinuerEdition);
}

void TKiVColonnesModele::ContinuerEdition(TListCoord ACellule, uint8_t AToucheFinale,
                                          TListCoord& AOffset) {
  // The walks pass AOffset in as {0, 0}, so a handler that leaves it untouched has the same cell
  // asked again.
  if (SurContinuerEdition)
    SurContinuerEdition(*this, ACellule, AToucheFinale, AOffset);
  else
    AOffset = DecalageParDefaut(ModeInteraction() & ModeListeCreation, AToucheFinale);
}

void TKiVColonnesModele::TerminerEdition() {
  if (SurTerminerEdition) SurTerminerEdition(*this);
}

// Without a handler the answer is true: creations follow one another until an input clears its
// continue flag or no input could be opened.
bool TKiVColonnesModele::TerminerCreation() {
  return SurTerminerCreation ? SurTerminerCreation(*this) : true;
}

// QuitterModeEdition is the counterpart: it clears the mode and swaps the same two options back.
void TKiVColonnesModele::EntrerModeEdition(uint8_t AMode) {
  SetModeInteraction(AMode);
  TListOptions o = Options();
  o.Inclure(goEditing);
  o.Exclure(goRangeSelect);
  SetOptions(o);
}

void TKiVColonnesModele::SaisirCellule(TInfoColonne& AColonne, int32_t ACol, int32_t ARow,
                                       bool ACreation, bool& AContinuer, uint8_t& ATouche) {
  DeplacerCourant(ACol, ARow, true);
  // The creation row is a fixed row, so MontrerCellule clamps it to the first data row; the gain
  // is mostly horizontal, bringing ACol into view.
  if (ACreation) MontrerCellule({ACol, ARow});
  AvantSaisieCellule(ACol, ARow, ACreation);
  SetEditionEnCours(true);
  if (!ACreation) SuspendreHints();
  // Whatever the input does, the flag and the hints come back.
  TALaSortie LRetour{[&] {
    SetEditionEnCours(false);
    if (!ACreation) RestaurerHints();
  }};
  AppliquerEdition(AColonne, ACol, ARow, AContinuer, ATouche);
}

void TKiVColonnesModele::DemarrerCreation(TListCoord ACellule) {
  if (!RequeteCreation(ACellule)) {
    Clic();
    return;
  }
  // With nothing to walk over, the mode is entered and left on, and Clic gives the hand to the
  // owner of the list.
  if (ColCount() == 0 || NombreColonnes() == 0) {
    DeselectionnerTout();
    EntrerModeEdition(ModeListeCreation);
    if (ColCount() > 0) DeplacerCourant(ACellule.X, ACellule.Y, true);
    Clic();
    return;
  }
  // SaisirCellule moves the current cell at each input, so the starting one is kept for the end of
  // each creation.
  const TListCoord LMemo = Courant();
  const int32_t LLigne = FixedRows() - 1;
  EntrerModeEdition(ModeListeCreation);
  // Declared before the loop, it runs after TerminerEdition, whose handler therefore still finds
  // the creation mode set.
  TALaSortie LFin{[this] {
    QuitterModeEdition();
    Invalider();
  }};
  bool LContinuer = true;
  for (;;) {
    DeselectionnerTout();
    LContinuer = true;
    uint8_t LTouche = KRetour;
    bool LEditee = false;
    int32_t p = 1;
    // Example with three columns, the second hidden: Tab on position 1 gives 2, which is passed as
    // if by Return, then 3 is entered and Tab gives 4. That ends the walk with LContinuer still
    // true, so TerminerCreation is asked.
    while (LContinuer && p >= 1 && p <= NombreColonnes()) {
      TInfoColonne* c = Colonne(GetNumColParRangEdition(p));
      if (!c) break;
      const int32_t LCol = RangAffiche(c->Numero) - 1;
      const bool LSaisie = LCol >= 0 && c->EditableAvecProcedureEdition();
      if (LSaisie) {
        SaisirCellule(*c, LCol, LLigne, true, LContinuer, LTouche);
        LEditee = true;
      }
      if (!LContinuer) break;
      TListCoord LOffset{0, 0};
      ContinuerEdition({LCol, LLigne}, LSaisie ? LTouche : uint8_t(KRetour), LOffset);
      // A passed column that does not move on would be passed for ever.
      if (!LSaisie && LOffset.X == 0) break;
      p += LOffset.X;
    }
    // The remembered cell again, clamped into the grid.
    if (ColCount() > 0 && RowCount() > 0) {
      const TListCoord c{std::clamp(LMemo.X, 0, ColCount() - 1),
                         std::clamp(LMemo.Y, 0, RowCount() - 1)};
      DeplacerCourant(c.X, c.Y, true);
      MontrerCellule(c);
    }
    // LEditee keeps a walk that opened no input from starting over without end when
    // TerminerCreation answers true.
    if (!LEditee || !LContinuer || !TerminerCreation()) break;
  }
  TerminerEdition();
}

// ACol itself is tested first. ASens must not be 0, or the loop would stay on one column.
int32_t TKiVColonnesModele::ColonneEditableDepuis(int32_t ACol, int32_t ASens) const {
  for (int32_t c = ACol; c >= 0 && c < ColCount(); c += ASens) {
    TInfoColonne* i = ColonneAffichee(c + 1);
    if (i && i->EditableAvecProcedureEdition()) return c;
  }
  return -1;
}

void TKiVColonnesModele::DemarrerModification(TListCoord ACellule) {
  if (!RequeteModification(ACellule)) return;
  if (SurModification) SurModification(*this);
  if (ColCount() == 0 || NombreColonnes() == 0) {
    EntrerModeEdition(ModeListeModification);
    TypeEnsembleCardinal s;
    // Selections hold data row numbers from 1: with 2 fixed rows, grid row 5 is number 4.
    s.Add(uint32_t(ACellule.Y - FixedRows() + 1));
    DefinirSelection(s);
    if (ColCount() > 0) DeplacerCourant(ACellule.X, ACellule.Y, true);
    MontrerSelection();
    NotifierSelection();
    return;
  }
  EntrerModeEdition(ModeListeModification);
  TALaSortie LFin{[this] { QuitterModeEdition(); }};
  uint8_t LTouche = KRetour;
  TListCoord LCellule = ACellule;
  TInfoColonne* c = ColonneAffichee(LCellule.X + 1);
  // A first cell that cannot be edited opens no input: the mode is left again and TerminerEdition
  // is not called.
  bool LSuite = c && c->EditableAvecProcedureEdition();
  while (LSuite) {
    bool LContinuer = true;
    SaisirCellule(*c, LCellule.X, LCellule.Y, false, LContinuer, LTouche);
    LSuite = false;
    TListCoord LNouvelle = LCellule;
    if (LContinuer) {
      TListCoord LOffset{0, 0};
      ContinuerEdition(LCellule, LTouche, LOffset);
      // A handler may return any offset, so the sum is made in 64 bits before the range test.
      // There is no wrapping: leaving the data cells ends the edition.
      const int64_t x = int64_t(LCellule.X) + LOffset.X;
      const int64_t y = int64_t(LCellule.Y) + LOffset.Y;
      if (x >= 0 && x < ColCount() && y >= FixedRows() && y < RowCount()) {
        LNouvelle = {int32_t(x), int32_t(y)};
        // A single step sideways slides on to the next editable column in that direction. Any
        // other offset must land on an editable column, or the edition ends.
        if (LOffset.X == 1 || LOffset.X == -1)
          LNouvelle.X = ColonneEditableDepuis(LNouvelle.X, LOffset.X);
        c = LNouvelle.X >= 0 ? ColonneAffichee(LNouvelle.X + 1) : nullptr;
        LSuite = c && c->EditableAvecProcedureEdition();
      }
    }
    // The selection and the current cell follow to the new row before its input opens.
    if (LSuite) {
      LCellule = LNouvelle;
      TypeEnsembleCardinal s;
      s.Add(uint32_t(LCellule.Y - FixedRows() + 1));
      DefinirSelection(s);
      DeplacerCourant(LCellule.X, LCellule.Y, true);
      MontrerSelection();
      NotifierSelection();
    } else {
      TerminerEdition();
    }
  }
}

// The grid has already moved its widths by now; with descriptions present, their order is what
// remains to be moved.
void TKiVColonnesModele::ColumnMoved(int32_t ADe, int32_t AVers) {
  if (NombreColonnes() == 0) {
    TKiVListeModele::ColumnMoved(ADe, AVers);
    return;
  }
  DeplacerColonneAffichee(ADe, AVers);
}

}  // namespace tessaron

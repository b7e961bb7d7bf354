// Column descriptions that bring ready-made drawing routines: a page's
// column overrides DessinerCellule, DessinerCelluleTitre and the others and
// calls these with its texts. TCvInfoColonneClientGraphique draws titles and
// text cells on the list's drawing canvas; TCvInfoColonneSkinnee takes the
// colour of non-editable cells from the skinned list that shows it. Main
// thread only; no toolkit header.
#pragma once

#include <cstdint>

#include "console/controls/listes/I_Saisies.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/modeles/VclListeColonnes.h"

namespace tessaron {

class TCvbsSkinData;

// The parameters of one cell drawing, kept together.
struct TypeInfosCellule {
  int32_t Col = 0;
  int32_t Row = 0;
  TRect Rect{};
  TListKiVDrawState State;
};

// The parameters of one cell's in-place input.
struct TypeInfosEdition {
  int32_t Col = 0;
  int32_t Row = 0;
  TypeToucheDeValidation ToucheFinale = tvAucune;
  bool ContinuerEdition = false;
  bool Trier = false;
};

void InitialiserParametresCellule(TypeInfosCellule& AInfosCellule, int32_t ACol, int32_t ARow,
                                  const TRect& ARect, TListKiVDrawState AState);

// The skinned list that owns a list grid (the grid's parent widget), as its
// columns see it. The skinned list implements it.
class IListeSkinneeProprietaire {
 public:
  // The skin data of the skinned list, nil while it has none.
  virtual TCvbsSkinData* SkinDataListe() = 0;

 protected:
  ~IListeSkinneeProprietaire() = default;
};

// The skinned list that owns AListe when AListe is in skinned mode and its
// parent is one; nil otherwise (and for nil).
IListeSkinneeProprietaire* ListeSkinneeProprietaire(TKiVStringList* AListe);

// The colour set of the skinned list that owns AListe: its skin's set when
// AListe is in skinned mode inside a skinned list that has skin data;
// otherwise "Souris".
void JeuCouleursListe(TKiVStringList* AListe, TJeuxCouleurs& AJeu);

class TCvInfoColonneClientGraphique : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;

  // The colour of non-editable cells: clGray here.
  virtual TColor CouleurNonEditable() const;

  // The following draw on the list's drawing canvas (CanevasDessin); nothing
  // without a list or outside a paint.

  // AfficherTitreEnCouleurSurFondEnCouleur in the canvas's current brush
  // and font colours.
  void AfficherTitre(const TRect& ARect, UStringView AChaine);
  // Bold font in ACouleurTexte on ACouleurFond: the rectangle filled, a
  // non-empty text centred and word-wrapped, embossed when the list is
  // disabled.
  void AfficherTitreEnCouleurSurFondEnCouleur(const TRect& ARect, UStringView AChaine,
                                              TColor ACouleurFond, TColor ACouleurTexte);
  // The cell filled and AChaine written 2 pixels from the left, right and
  // top with AFormat (DT_ flags); the brush takes CouleurNonEditable first
  // when ACouleurNonEditable and the cell is not selected.
  void AfficherChaine(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                      uint32_t AFormat, UStringView AChaine);
};

class TCvInfoColonneSkinnee : public TCvInfoColonneClientGraphique {
 public:
  using TCvInfoColonneClientGraphique::TCvInfoColonneClientGraphique;

  // In a skinned list with skin data: the skin's CouleurLegere; in one
  // without: clGray; outside a skinned list: clWhite.
  TColor CouleurNonEditable() const override;
};

}  // namespace tessaron

// The skin's colour sets: twenty-two named sets of eight tints, seven of
// which take part in recolouring. Four have fixed roles: "Souris" is the
// default set (skin 1, the controls' default border colours), "Olive" the
// design set in which every skin picture is drawn, "Caramel" the set of the
// tools run's skin 0, "Violette" that of dialog boxes without skin. Names
// are resource strings ("Dauphin" excepted), loaded when a set is built.
// The skin manager keeps the sorted list.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

class TBitmapChangeColor;

// The seven colours of a set that take part in recolouring, in this order.
enum TypeEnumFlagCouleurs : uint8_t {
  fcLight,
  fcLegere,
  fcClaire,
  fcMoyen1,
  fcMoyen2,
  fcFoncee,
  fcSombre
};

struct TJeuxCouleurs {
  TColor CouleurLight = 0;    // lightest tint (backgrounds of frames and inputs)
  TColor CouleurLegere = 0;   // very light tint
  TColor CouleurLegere2 = 0;  // second very light tint; no part in recolouring
  TColor CouleurClaire = 0;   // light tint (menu backgrounds)
  TColor CouleurMoyen1 = 0;   // middle tint (borders)
  TColor CouleurMoyen2 = 0;   // darker middle tint
  TColor CouleurFoncee = 0;   // dark tint (selection, separators)
  TColor CouleurSombre = 0;   // darkest tint
  UString Nom;

  // One of the seven recoloured colours.
  TColor Couleur(TypeEnumFlagCouleurs AFlag) const;
  // All seven recoloured colours are 0: no set given.
  bool SansCouleurs() const;

  bool operator==(const TJeuxCouleurs&) const = default;
};

inline constexpr int32_t KNombreJeuxCouleurs = 22;

// The set of declaration number ANumero (0 "Souris" ... 21 "Azur"), its name
// loaded now; raises ERangeError outside 0..21.
TJeuxCouleurs JeuCouleursDeclare(int32_t ANumero);

// The declaration numbers in the order the skin manager adds the sets to
// its list before sorting it.
inline constexpr std::array<int32_t, KNombreJeuxCouleurs> KOrdreAjoutJeuxCouleurs{
    0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 6, 19, 2, 20, 21};

// The sets of fixed roles.
TJeuxCouleurs JeuCouleursSouris();
TJeuxCouleurs JeuCouleursOlive();
TJeuxCouleurs JeuCouleursCaramel();
// The dialog boxes' set before any skin.
TJeuxCouleurs JeuCouleursViolette();

// The order of the seven pairs given to the recolouring engine.
inline constexpr std::array<TypeEnumFlagCouleurs, 7> KOrdrePairesRecoloration{
    fcSombre, fcFoncee, fcMoyen2, fcMoyen1, fcClaire, fcLegere, fcLight};

// Prepares AMoteur to recolour from ASource to ACible: the seven pairs in
// KOrdrePairesRecoloration; greys are recoloured too when the target's
// CouleurSombre is a grey, left alone otherwise.
void PreparerRecoloration(TBitmapChangeColor& AMoteur, const TJeuxCouleurs& ASource,
                          const TJeuxCouleurs& ACible);

// Orders sets by Nom: the French collation, case-sensitive.
class TComparerJeuxCouleurs {
 public:
  // -1, 0 or 1.
  int32_t Compare(const TJeuxCouleurs& A, const TJeuxCouleurs& B) const;
  bool operator()(const TJeuxCouleurs& A, const TJeuxCouleurs& B) const {
    return Compare(A, B) < 0;
  }
};

}  // namespace tessaron

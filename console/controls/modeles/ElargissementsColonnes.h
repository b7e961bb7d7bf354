// TTableElargissementsColonnes: how an owner spreads spare width over chosen
// columns of a list, each by its coefficient and up to its maximum. The
// entries with a maximum stand first, by ascending Maximum / Coeff, so that
// the space the capped columns cannot take goes to the later ones. No
// toolkit: it widens the columns of the list's model by name.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

class TKiVColonnesModele;

TS_RESOURCESTRING(
    SElargissementNegatif,
    u"Elargissement de la colonne '%s' : coefficient et maximum ne peuvent être négatifs");

class TTableElargissementsColonnes {
 public:
  struct TypeElargissementColonne {
    UString Nom;
    int32_t Coeff = 0;
    int32_t Maximum = 0;  // 0: none
    double Priorite = 0;  // Maximum / Coeff, +infinity without a maximum
  };

  // Adds the column ANomColonne with its share and its cap (0: none);
  // nothing when ACoefficient is 0. A negative coefficient or maximum raises
  // EArgumentException and adds nothing.
  void DefinirElargissement(const UString& ANomColonne, int32_t ACoefficient, int32_t AMaximum);

  // Gives up to AEspaceDisponible pixels to the table's columns shown in
  // AListe, each R x Coeff div S (R the space left, S the coefficients left),
  // capped at its maximum, in table order. Returns the space given: 0, with
  // nothing changed, when no table column is shown or there is no space.
  int32_t Elargir(TKiVColonnesModele& AListe, int32_t AEspaceDisponible) const;

  int32_t Count() const { return int32_t(FColonnes.size()); }
  const TypeElargissementColonne& Colonne(int32_t AIndice) const {
    return FColonnes[size_t(AIndice)];
  }

 private:
  std::vector<TypeElargissementColonne> FColonnes;
};

}  // namespace tessaron

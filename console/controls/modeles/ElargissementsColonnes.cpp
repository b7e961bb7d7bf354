/*
 * Spreads spare width over a list's visible columns in proportion to their coefficients.
 * DefinirElargissement keeps the table sorted, and Elargir relies on that order: columns that
 * reach their cap early are served first, and what they leave is shared among the rest.
 */
#include "console/controls/modeles/ElargissementsColonnes.h"

#include <algorithm>
#include <limits>

#include "console/controls/modeles/VclListeColonnes.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

namespace {
// The table grows by this many entries at a time.
constexpr size_t KPasCroissance = 5;
}  // namespace

void TTableElargissementsColonnes::DefinirElargissement(const UString& ANomColonne,
                                                        int32_t ACoefficient, int32_t AMaximum) {
  // Leaving here also keeps a zero coefficient out of the division below.
  if (ACoefficient == 0) return;
  if (ACoefficient < 0 || AMaximum < 0)
    throw EArgumentException(Format(SElargissementNegatif, {ANomColonne}));
  TypeElargissementColonne e{ANomColonne, ACoefficient, AMaximum,
                             AMaximum == 0 ? std::numeric_limits<double>::infinity()
                                           : double(AMaximum) / double(ACoefficient)};
  if (FColonnes.size() == FColonnes.capacity())
    FColonnes.reserve(FColonnes.size() + KPasCroissance);
  // Capped entries before the first whose priority is not smaller; the
  // others at the end.
  auto LPlace = AMaximum == 0
                    ? FColonnes.end()
                    : std::find_if(FColonnes.begin(), FColonnes.end(),
                                   [&](const auto& c) { return c.Priorite >= e.Priorite; });
  // With priorities 10 and 30 present, maximum 40 over coefficient 2 gives 20 and lands between
  // them; an equal priority goes before the older entry.
  FColonnes.insert(LPlace, std::move(e));
}

int32_t TTableElargissementsColonnes::Elargir(TKiVColonnesModele& AListe,
                                              int32_t AEspaceDisponible) const {
  if (AEspaceDisponible <= 0) return 0;
  int64_t S = 0;
  for (const auto& c : FColonnes)
    if (AListe.GetColVisibleParNom(c.Nom)) S += c.Coeff;
  if (S == 0) return 0;
  int64_t R = AEspaceDisponible;
  for (const auto& c : FColonnes) {
    if (!AListe.GetColVisibleParNom(c.Nom)) continue;
    // Space 100 with coefficients 1 (maximum 10), 1 and 2 gives 10, then 90 x 1 / 3 = 30, then 60
    // x 2 / 2 = 60. The last visible column's coefficient equals S, so without a cap it takes the
    // rounding remainder too.
    int64_t d = R * c.Coeff / S;
    if (c.Maximum > 0) d = std::min<int64_t>(d, c.Maximum);
    const int64_t LLargeur = int64_t(AListe.GetLargeurColParNom(c.Nom)) + d;
    AListe.SetLargeurColParNom(
        c.Nom, int32_t(std::min<int64_t>(LLargeur, std::numeric_limits<int32_t>::max())));
    R -= d;
    S -= c.Coeff;
  }
  return int32_t(AEspaceDisponible - R);
}

}  // namespace tessaron

// The half-board control sheets: for one date (unique), per meal the
// numbers registered, expected absent, to prepare and served, and whether
// the meal is locked (its absences can no longer be changed).
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/life/Type_EleveScolarite.h"

namespace tessaron {

// Per meal of the day, midday first, evening second.
using TypeVerrouilleRepas = std::array<bool, 2>;
using TypeNombreRepas = std::array<uint32_t, 2>;
struct TypeControleDemiPension {
  uint32_t Ident = 0;
  TDateTime Date;
  TDateTime Heure;
  TypeVerrouilleRepas Verrouille{};
  TypeNombreRepas NombreInscrits{};
  TypeNombreRepas NombreAbsentsPrevus{};
  TypeNombreRepas NombreRepasAPreparer{};
  TypeNombreRepas NombreRepasAPreparerSup{};
  TypeNombreRepas NombreRepasServis{};
  TypeNombreRepas NombreRepasServisSup{};
};
TS_DECRIRE_RECORD(TypeControleDemiPension,
                  (Ident, Date, Heure, Verrouille, NombreInscrits, NombreAbsentsPrevus,
                   NombreRepasAPreparer, NombreRepasAPreparerSup, NombreRepasServis,
                   NombreRepasServisSup))

class TXiControleDemiPension : public TXiSco<TypeControleDemiPension> {
 public:
  TS_CLASSE(TXiControleDemiPension, TXiSco<TypeControleDemiPension>)
  TXiControleDemiPension() { FIndexDate = CreerIndex(true, {u"Date"}); }

  // The control of that exact date; 0 when none.
  uint32_t TrouverParDate(TDateTime ADate) {
    TypeControleDemiPension LCle;
    LCle.Date = ADate;
    return FIndexDate->Chercher(&LCle, 0);
  }
  // The date's control exists and locks that meal.
  bool EstVerrouille(TypeGenreRepasEleve ARepas, TDateTime ADate) {
    const TypeControleDemiPension* r = TrouverArticle(TrouverParDate(ADate));
    return r && r->Verrouille[static_cast<size_t>(ARepas)];
  }
  // ANumero the date's control (0 when none); true when it has meals to
  // prepare or pupils registered for that meal.
  bool EstRenseigne(TypeGenreRepasEleve ARepas, TDateTime ADate, uint32_t& ANumero) {
    ANumero = TrouverParDate(ADate);
    const TypeControleDemiPension* r = TrouverArticle(ANumero);
    const auto i = static_cast<size_t>(ARepas);
    return r && (r->NombreRepasAPreparer[i] != 0 || r->NombreInscrits[i] != 0);
  }

 protected:
  ~TXiControleDemiPension() override = default;

 private:
  TIndexComparaison_* FIndexDate;
};

}  // namespace tessaron

// The families that users sort the elements of the base into: a family
// names the kinds of elements it applies to. Index 1 (Nom) is unique,
// whatever the case.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/settings/Type_GenreFamille.h"

namespace tessaron {

// The kinds of records that a family of records may group.
using TypeGenresFamille = TEnsemble<TypeGenreFamille, FAM_Aucun, FAM_Cours>;
struct TypeFamille {
  uint32_t Ident = 0;
  UString Nom;
  TypeGenresFamille GenresFamille;
};
TS_DECRIRE_RECORD(TypeFamille, (Ident, Nom, GenresFamille))

class TXiFamille : public TXiSco<TypeFamille> {
 public:
  TS_CLASSE(TXiFamille, TXiSco<TypeFamille>)
  TXiFamille() { FIndexNom = CreerIndex(true, {u"Nom"}); }

  TIndexComparaison_* IndexNom() const { return FIndexNom; }

 protected:
  ~TXiFamille() override = default;

 private:
  TIndexComparaison_* FIndexNom;
};

}  // namespace tessaron

// The reasons for which a pupil does not pay the mutual contribution: a
// label, unique among them (case ignored).
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRaisonNonCotisationMutuelle {
  uint32_t Ident = 0;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeRaisonNonCotisationMutuelle, (Ident, Libelle))

class TXiRaisonNonCotisationMutuelle_Base : public TXiSco<TypeRaisonNonCotisationMutuelle> {
 public:
  TS_CLASSE(TXiRaisonNonCotisationMutuelle_Base, TXiSco<TypeRaisonNonCotisationMutuelle>)
  TXiRaisonNonCotisationMutuelle_Base() { FIndexLibelle = CreerIndex(true, {u"Libelle"}); }

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }

 protected:
  ~TXiRaisonNonCotisationMutuelle_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
};

class TXiRaisonNonCotisationMutuelle : public TXiRaisonNonCotisationMutuelle_Base {
 public:
  TS_CLASSE(TXiRaisonNonCotisationMutuelle, TXiRaisonNonCotisationMutuelle_Base)
  TXiRaisonNonCotisationMutuelle() = default;

 protected:
  ~TXiRaisonNonCotisationMutuelle() override = default;
};

}  // namespace tessaron

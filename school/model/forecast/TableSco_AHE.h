// The AHE entries: a code and labels, each entry of the school's or of the
// academy's kind. One entry per code and label.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/forecast/Type_GenreAHE.h"

namespace tessaron {

struct TypeAHE {
  uint32_t Ident = 0;
  UString Code;
  UString Libelle;
  UString LibelleLong;
  TypeGenreAHE Genre = Etablissement;
  bool DepuisGEP = false;
};
TS_DECRIRE_RECORD(TypeAHE, (Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP))

class TXiAHE_Base : public TXiSco<TypeAHE> {
 public:
  TS_CLASSE(TXiAHE_Base, TXiSco<TypeAHE>)
  TXiAHE_Base();

  TIndexComparaison_* IndexCodeLibelle() const { return FIndexCodeLibelle; }
  TIndexComparaison_* IndexLibelleGenre() const { return FIndexLibelleGenre; }

 protected:
  ~TXiAHE_Base() override = default;

 private:
  TIndexComparaison_* FIndexCodeLibelle;
  TIndexComparaison_* FIndexLibelleGenre;
};

class TXiAHE : public TXiAHE_Base {
 public:
  TS_CLASSE(TXiAHE, TXiAHE_Base)
  TXiAHE() = default;

 protected:
  ~TXiAHE() override = default;
};

}  // namespace tessaron

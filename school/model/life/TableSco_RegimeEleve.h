// The boarding regimes of pupils: a long label, unique among them (case
// ignored), a short label, the meals of the day the regime includes, whether
// it is a boarding regime, and the code of the national pupil database
// (index 2, not unique). A new base holds three regimes, made by the
// initial-rows step as ordinary rows: users may rename or delete them.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/life/Type_EleveScolarite.h"

namespace tessaron {

struct TypeRegimeEleve {
  uint32_t Ident = 0;
  UString LibelleCourt;
  UString LibelleLong;  // unique
  TypeRepasEleve GenreRegime{};
  bool Internat = false;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeRegimeEleve,
                  (Ident, LibelleCourt, LibelleLong, GenreRegime, Internat, CodeSconet))

class TXiRegimeEleve_Base : public TXiSco<TypeRegimeEleve> {
 public:
  TS_CLASSE(TXiRegimeEleve_Base, TXiSco<TypeRegimeEleve>)
  TXiRegimeEleve_Base() {
    FIndexLibelleLong = CreerIndex(true, {u"LibelleLong"});
    FIndexCodeSconet = CreerIndex(false, {u"CodeSconet"});
  }

  TIndexComparaison_* IndexLibelleLong() const { return FIndexLibelleLong; }
  TIndexComparaison_* IndexCodeSconet() const { return FIndexCodeSconet; }

 protected:
  ~TXiRegimeEleve_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelleLong;
  TIndexComparaison_* FIndexCodeSconet;
};

class TXiRegimeEleve : public TXiRegimeEleve_Base {
 public:
  TS_CLASSE(TXiRegimeEleve, TXiRegimeEleve_Base)
  TXiRegimeEleve() = default;

  // The regime exists and includes that meal.
  bool ComprendRepas(uint32_t ANumeroRegime, TypeGenreRepasEleve ARepas) const {
    const TypeRegimeEleve* r = TrouverArticle(ANumeroRegime);
    return r && r->GenreRegime.Contient(ARepas);
  }

 protected:
  ~TXiRegimeEleve() override = default;
};

}  // namespace tessaron

// The staff assignments: which resources (classes, groups, class parts and
// the like) a member of the non-teaching staff is attached to.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

struct TypeRelationPersonnelRessource {
  uint32_t Ident = 0;
  uint32_t NumeroPersonnel = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;
};
TS_DECRIRE_RECORD(TypeRelationPersonnelRessource,
                  (Ident, NumeroPersonnel, GenreRessource, NumeroRessource))

class TXiRelationPersonnelRessource_Base : public TXiSco<TypeRelationPersonnelRessource> {
 public:
  TS_CLASSE(TXiRelationPersonnelRessource_Base, TXiSco<TypeRelationPersonnelRessource>)
  // APersonnels: the staff (none: not checked).
  explicit TXiRelationPersonnelRessource_Base(TXiClientServeur_* APersonnels);
  // The staff member, and the resource by its kind through the base's
  // tables of TypeGenreRessource; never none.
  void DeclarerReferencements() override;

  // (NumeroPersonnel, GenreRessource, NumeroRessource), unique.
  TIndexComparaison_* IndexPersonnelRessource() const { return FIndexPersonnelRessource; }
  // (NumeroPersonnel, GenreRessource).
  TIndexComparaison_* IndexPersonnelGenre() const { return FIndexPersonnelGenre; }
  // (NumeroPersonnel).
  TIndexComparaison_* IndexPersonnel() const { return FIndexPersonnel; }
  // (NumeroRessource, GenreRessource).
  TIndexComparaison_* IndexRessource() const { return FIndexRessource; }

 protected:
  ~TXiRelationPersonnelRessource_Base() override = default;

 private:
  TXiClientServeur_* FPersonnels;
  TIndexComparaison_* FIndexPersonnelRessource;
  TIndexComparaison_* FIndexPersonnelGenre;
  TIndexComparaison_* FIndexPersonnel;
  TIndexComparaison_* FIndexRessource;
};

class TXiRelationPersonnelRessource : public TXiRelationPersonnelRessource_Base {
 public:
  TS_CLASSE(TXiRelationPersonnelRessource, TXiRelationPersonnelRessource_Base)
  // The tables of the kinds come from the base's association.
  TXiRelationPersonnelRessource(TXiClientServeur_* AClasses, TXiClientServeur_* AGroupes,
                                TXiClientServeur_* AParties, TXiClientServeur_* APersonnels);

  // 0 when none.
  uint32_t ChercherRelationPersonnelRessource(uint32_t APersonnel, TypeGenreRessource AGenre,
                                              uint32_t ARessource);
  std::vector<uint32_t> ListerRelationsDePersonnel(uint32_t APersonnel);
  std::vector<uint32_t> ListerRelationsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  // Increasing resource numbers, each once.
  std::vector<uint32_t> EnsembleRessourcesDePersonnel(uint32_t APersonnel,
                                                      TypeGenreRessource AGenre);

 protected:
  ~TXiRelationPersonnelRessource() override = default;
};

}  // namespace tessaron

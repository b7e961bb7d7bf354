// The priorities of resources for a group of rooms: which classes, groups,
// class parts or teachers should be given the rooms of a group first. A
// priority names a group of rooms other than the empty room, and an existing
// row of the table of its resource's kind.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Salle.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

struct TypePrioriteRessourceGroupeDeSalles {
  uint32_t Ident = 0;
  uint32_t NumeroGroupeDeSalles = 0;
  uint32_t NumeroRessource = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t PrioriteRessource = 0;
};
TS_DECRIRE_RECORD(TypePrioriteRessourceGroupeDeSalles,
                  (Ident, NumeroGroupeDeSalles, NumeroRessource, GenreRessource, PrioriteRessource))

class TXiPrioriteRessourceGroupeDeSalles_Base : public TXiSco<TypePrioriteRessourceGroupeDeSalles> {
 public:
  TS_CLASSE(TXiPrioriteRessourceGroupeDeSalles_Base, TXiSco<TypePrioriteRessourceGroupeDeSalles>)
  explicit TXiPrioriteRessourceGroupeDeSalles_Base(TXiSalle* ASalles);
  // The group of rooms, and the resource by its kind through the base's
  // tables of TypeGenreRessource; never none.
  void DeclarerReferencements() override;
  // The empty room as a group.
  void DeclarerValeursInterdites() override;

  // (NumeroGroupeDeSalles, GenreRessource, NumeroRessource), unique.
  TIndexComparaison_* IndexGroupeRessource() const { return FIndexGroupeRessource; }
  // (NumeroGroupeDeSalles, GenreRessource, PrioriteRessource).
  TIndexComparaison_* IndexGroupePriorite() const { return FIndexGroupePriorite; }
  // (GenreRessource, NumeroRessource).
  TIndexComparaison_* IndexRessource() const { return FIndexRessource; }

 protected:
  ~TXiPrioriteRessourceGroupeDeSalles_Base() override = default;

 private:
  TXiSalle* FSalles;
  TIndexComparaison_* FIndexGroupeRessource;
  TIndexComparaison_* FIndexGroupePriorite;
  TIndexComparaison_* FIndexRessource;
};

class TXiPrioriteRessourceGroupeDeSalles : public TXiPrioriteRessourceGroupeDeSalles_Base {
 public:
  TS_CLASSE(TXiPrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles_Base)
  // The tables of the kinds come from the base's association.
  TXiPrioriteRessourceGroupeDeSalles(TXiClientServeur_* AClasses, TXiClientServeur_* AGroupes,
                                     TXiClientServeur_* AParties, TXiClientServeur_* AProfesseurs,
                                     TXiSalle* ASalles);

  // No group of rooms nor resource; a class.
  void ValeursParDefaut(TypePrioriteRessourceGroupeDeSalles& AEnregistrement) override;

  std::vector<uint32_t> ListerPrioritesDeRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  // By kind, then priority.
  std::vector<uint32_t> ListerPrioritesDuGroupeDeSalles(uint32_t AGroupeDeSalles);

 protected:
  ~TXiPrioriteRessourceGroupeDeSalles() override = default;
};

}  // namespace tessaron

// The availabilities of teachers, classes, rooms and courses: wishes, soft
// and hard unavailabilities and priorities over a span of places (both ends
// included) in some weeks. A lookup "on D" keeps the rows whose weeks meet D.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TXiCours;

enum TypeGenreDisponibilite : uint8_t {
  GD_Voeu,
  GD_IndisponibiliteSouple,
  GD_IndisponibiliteDure,
  GD_Priorite1,
  GD_Priorite2
};
TS_DECRIRE_ENUM(TypeGenreDisponibilite, GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure,
                GD_Priorite1, GD_Priorite2)

struct TypeDisponibilite {
  uint32_t Ident = 0;
  TypeGenreArticleDispo GenreArticle = TypeGenreArticleDispo::GA_Professeur;
  uint32_t NumeroArticle = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  TypeGenreDisponibilite GenreDisponibilite = GD_Voeu;
  TypeDomaine DomaineDisponibilite;
};
TS_DECRIRE_RECORD(TypeDisponibilite, (Ident, GenreArticle, NumeroArticle, PlaceDebut, PlaceFin,
                                      GenreDisponibilite, DomaineDisponibilite))

class TXiDisponibilite_Base : public TXiSco<TypeDisponibilite> {
 public:
  TS_CLASSE(TXiDisponibilite_Base, TXiSco<TypeDisponibilite>)
  // The reference goes through the base's association of kinds to tables;
  // the tables are only kept.
  TXiDisponibilite_Base(TXiClientServeur_* AClasses, TXiCours* ACours,
                        TXiClientServeur_* AProfesseurs, TXiClientServeur_* ASalles);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexArticle() const { return FIndexArticle; }

 protected:
  ~TXiDisponibilite_Base() override = default;

 private:
  // Kept as given; references are checked through the base's kind map.
  [[maybe_unused]] TXiClientServeur_* FClasses;
  [[maybe_unused]] TXiCours* FCours;
  [[maybe_unused]] TXiClientServeur_* FProfesseurs;
  [[maybe_unused]] TXiClientServeur_* FSalles;
  TIndexComparaison_* FIndexArticle;
};

class TXiDisponibilite : public TXiDisponibilite_Base {
 public:
  TS_CLASSE(TXiDisponibilite, TXiDisponibilite_Base)
  using TXiDisponibilite_Base::TXiDisponibilite_Base;

  // In index order.
  std::vector<uint32_t> ListerDisponibilitesDArticle(uint32_t AArticle,
                                                     TypeGenreArticleDispo AGenre);
  std::vector<uint32_t> ListerDisponibilitesDeGenreArticle(TypeGenreArticleDispo AGenre);
  std::vector<uint32_t> ListerDisponibilitesDArticleSurDomaine(uint32_t AArticle,
                                                               TypeGenreArticleDispo AGenre,
                                                               const TypeDomaine& ADomaine);
  std::vector<uint32_t> ListerDisponibilitesDeGenreSurDomaine(
      uint32_t AArticle, TypeGenreArticleDispo AGenre, const TypeDomaine& ADomaine,
      TypeGenreDisponibilite AGenreDisponibilite);
  // The availability exists and covers the place.
  bool CouvrePlace(uint32_t ADisponibilite, uint32_t APlace) const;
  // A hard unavailability of the row, on ADomaine, covers the place.
  bool EstIndisponibleDur(uint32_t AArticle, TypeGenreArticleDispo AGenre,
                          const TypeDomaine& ADomaine, uint32_t APlace);

 protected:
  ~TXiDisponibilite() override = default;
};

}  // namespace tessaron

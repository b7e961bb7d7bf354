// The pupil memberships: a pupil belongs to a class, a group or a class part
// over a closed period of dates, from DateDebut to DateFin; a membership
// without end ends at the date without end, 2^63. A membership meets a
// period (S, E) when DateDebut <= E and DateFin >= S. The lookups of a
// period start their walk at the end date S, so that the memberships ended
// before it cost nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// The end of a membership without end: 2^63 as a real.
inline constexpr double CDateSansFin = 9223372036854775808.0;

struct TypeRelationRessourceEleve {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeRelationRessourceEleve,
                  (Ident, GenreRessource, NumeroRessource, NumeroEleve, DateDebut, DateFin))

class TXiRelationRessourceEleve_Base : public TXiSco<TypeRelationRessourceEleve> {
 public:
  TS_CLASSE(TXiRelationRessourceEleve_Base, TXiSco<TypeRelationRessourceEleve>)
  // AEleves: the pupils (none: not checked).
  explicit TXiRelationRessourceEleve_Base(TXiClientServeur_* AEleves);
  // The pupil, and the resource by its kind through the base's tables of
  // TypeGenreRessource; never none.
  void DeclarerReferencements() override;

  // (GenreRessource, NumeroRessource, NumeroEleve, DateFin), unique.
  TIndexComparaison_* IndexRessourceEleve() const { return FIndexRessourceEleve; }
  // (NumeroEleve, GenreRessource, NumeroRessource, DateFin).
  TIndexComparaison_* IndexEleveRessource() const { return FIndexEleveRessource; }
  // (GenreRessource, NumeroEleve).
  TIndexComparaison_* IndexGenreEleve() const { return FIndexGenreEleve; }
  // (GenreRessource, NumeroRessource, DateFin, NumeroEleve).
  TIndexComparaison_* IndexRessourceFin() const { return FIndexRessourceFin; }
  // (NumeroEleve, GenreRessource, DateFin, NumeroRessource).
  TIndexComparaison_* IndexEleveFin() const { return FIndexEleveFin; }

 protected:
  ~TXiRelationRessourceEleve_Base() override = default;

 private:
  TXiClientServeur_* FEleves;
  TIndexComparaison_* FIndexRessourceEleve;
  TIndexComparaison_* FIndexEleveRessource;
  TIndexComparaison_* FIndexGenreEleve;
  TIndexComparaison_* FIndexRessourceFin;
  TIndexComparaison_* FIndexEleveFin;
};

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
 public:
  TS_CLASSE(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)
  // The tables of the kinds come from the base's association.
  TXiRelationRessourceEleve(TXiClientServeur_* AClasses, TXiClientServeur_* AEleves,
                            TXiClientServeur_* AGroupes, TXiClientServeur_* AParties);

  // A class, without end.
  void ValeursParDefaut(TypeRelationRessourceEleve& AEnregistrement) override;

  // The membership meets the period (S, E), bounds included.
  static bool RencontrePeriode(const TypeRelationRessourceEleve& AEnregistrement, TDateTime ADebut,
                               TDateTime AFin);

  // Lists of rows in their index's order.
  std::vector<uint32_t> ListerRelationsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  std::vector<uint32_t> ListerRelationsDeRessourceSurPeriode(uint32_t ARessource,
                                                             TypeGenreRessource AGenre,
                                                             TDateTime ADebut, TDateTime AFin);
  std::vector<uint32_t> ListerRelationsDEleveParGenre(TypeGenreRessource AGenre, uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsDEleveSurPeriode(uint32_t AEleve, TypeGenreRessource AGenre,
                                                        TDateTime ADebut, TDateTime AFin);
  std::vector<uint32_t> ListerRelationsDEleveSurPeriode(TypeGenreRessource AGenre, uint32_t AEleve,
                                                        TDateTime ADebut, TDateTime AFin) {
    return ListerRelationsDEleveSurPeriode(AEleve, AGenre, ADebut, AFin);
  }
  std::vector<uint32_t> ListerRelationsDeGenreSurPeriode(TypeGenreRessource AGenre,
                                                         TDateTime ADebut, TDateTime AFin);
  std::vector<uint32_t> ListerRelationsEleveRessourceSurPeriode(uint32_t AEleve,
                                                                TypeGenreRessource AGenre,
                                                                TDateTime ADebut, TDateTime AFin,
                                                                uint32_t ARessource);
  // Sets: increasing numbers, each once.
  std::vector<uint32_t> EnsembleElevesDeRessourceSurPeriode(uint32_t ARessource,
                                                            TypeGenreRessource AGenre,
                                                            TDateTime ADebut, TDateTime AFin);
  std::vector<uint32_t> EnsembleElevesDeRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  std::vector<uint32_t> EnsembleRessourcesDEleveSurPeriode(TypeGenreRessource AGenre,
                                                           uint32_t AEleve, TDateTime ADebut,
                                                           TDateTime AFin);
  // The memberships of that kind that start after they end (equal dates
  // are coherent).
  std::vector<uint32_t> ListerRelationsIncoherentes(TypeGenreRessource AGenre);

 protected:
  ~TXiRelationRessourceEleve() override = default;

 private:
  // The rows of the index whose first ANiveauEgal fields equal the key's,
  // from the first not below the key's first ANiveauDepart fields, that
  // meet the period, in index order.
  std::vector<uint32_t> ListerSurPeriode(TIndexComparaison_* AIndex,
                                         const TypeRelationRessourceEleve& ACle, int ANiveauEgal,
                                         int ANiveauDepart, TDateTime ADebut, TDateTime AFin);
};

}  // namespace tessaron

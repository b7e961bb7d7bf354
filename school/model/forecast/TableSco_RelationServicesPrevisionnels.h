// The link of a son forecast service to its father service; a son has at
// most one father row. The walks over sons visit each service once, so that
// looping links end.
#pragma once

#include <cstdint>

#include "foundation/noyau/Ensembles.h"
#include "school/model/core/TableSco.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/Type_GenreDureePrev.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeRelationServicesPrevisionnels {
  uint32_t Ident = 0;
  uint32_t NumeroServicePere = 0;
  uint32_t NumeroServiceFils = 0;
};
TS_DECRIRE_RECORD(TypeRelationServicesPrevisionnels, (Ident, NumeroServicePere, NumeroServiceFils))

class TXiRelationServicesPrevisionnels_Base : public TXiSco<TypeRelationServicesPrevisionnels> {
 public:
  TS_CLASSE(TXiRelationServicesPrevisionnels_Base, TXiSco<TypeRelationServicesPrevisionnels>)
  // The services (none: not checked).
  explicit TXiRelationServicesPrevisionnels_Base(TXiServicePrevisionnel* AServices);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexPereFils() const { return FIndexPereFils; }
  // NumeroServiceFils, unique.
  TIndexComparaison_* IndexFils() const { return FIndexFils; }
  TXiServicePrevisionnel* Services() const { return FServices; }

 protected:
  ~TXiRelationServicesPrevisionnels_Base() override = default;

 private:
  TXiServicePrevisionnel* FServices;
  TIndexComparaison_* FIndexPereFils;
  TIndexComparaison_* FIndexFils;
};

class TXiRelationServicesPrevisionnels : public TXiRelationServicesPrevisionnels_Base {
 public:
  TS_CLASSE(TXiRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels_Base)
  explicit TXiRelationServicesPrevisionnels(TXiServicePrevisionnel* AServices)
      : TXiRelationServicesPrevisionnels_Base(AServices) {}

  // The son's row; 0 when none.
  uint32_t ChercherRelationDuFils(uint32_t AFils);
  // The son's father; 0 when none.
  uint32_t GetPere(uint32_t AFils);
  // The sons of AServicePere, with theirs when ARecursif; each service once,
  // AServicePere itself only when a loop comes back to it.
  TypeEnsembleCardinal EnsembleFils(uint32_t AServicePere, bool ARecursif);
  // The sum of the durations of that kind of the father's existing sons that
  // are not fathers; zero unless AServicePere is a father and not a
  // regroupement.
  TypeDuree SommeDureesFils(uint32_t AServicePere, TypeGenreDureePrev AGenre);
  // The first son (by number) that exists, was not created by hand and has
  // a duration of that kind above zero; false (AFils 0) when none, or
  // unless AServicePere is a father and not a regroupement.
  bool PremierFilsAvecDuree(uint32_t AServicePere, TypeGenreDureePrev AGenre, uint32_t& AFils);
  // No son created by hand; false unless AServicePere is a father and not a
  // regroupement.
  bool AucunFilsManuel(uint32_t AServicePere);

 protected:
  ~TXiRelationServicesPrevisionnels() override = default;

 private:
  // The father's son rows' NumeroServiceFils, in index order.
  std::vector<uint32_t> FilsDirects(uint32_t AServicePere);
  // AServicePere is a father service and not a regroupement.
  bool EstPereSimple(uint32_t AServicePere) const;
};

}  // namespace tessaron

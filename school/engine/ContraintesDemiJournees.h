// The guarantees of a resource's week, over the cousins of each evaluated
// resource: guaranteed free days and half-days of a teacher
// (TContraintePlagesHorairesGaranties), the most mornings and afternoons
// worked (TContrainteMaxDemiJourneesTravaillees) and days that start late or
// end early (TContrainteJoursEcourtesGarantis).
//
// Appliquer records where each cousin keeps the resource busy, per day and
// week; Finaliser forbids the start places that would break a guarantee.
// Its rules depend on a week only through that week's occupation, so they
// run once per distinct occupation and act on the weeks sharing it (64-bit
// week words); the in-the-way weeks of a start are taken out at each forbid.
// The relaxable side carries the excess (FPLG, FDJT, FJEG) current at each
// forbid. Nothing is allocated per evaluation.
//
// The guarantees come from the resource-constraints query of the base.
// Places, limits and durations are unsigned: every difference is computed
// where it cannot wrap. Caller's thread only.
#pragma once

#include <array>
#include <cstdint>

#include "school/engine/ContraintesCours.h"
#include "school/engine/TypesEvaluation.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TMasqueCours;
class TTableauDomaine;
struct TypeContraintesRessource;

// Zones of a day in TContrainteRepartitionDemiJournees.
enum TypeZoneDemiJournee : uint8_t { zdMatin, zdSoir, zdJournee, zdDemiPension };
inline constexpr int32_t KNombreZonesDemiJournee = 4;

// The seam to the relaxed place values: the potential violation of the
// violable side attached to every start that would cover ADebut..AFin in
// the week. Plain place values have none to attach and ignore it.
void ViolationDelocalisee(TValeursPlaces& AValeursPlaces, int32_t ASemaine, uint32_t ADebut,
                          uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                          const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                          TypeGenreDiagnostic AGenreDiagno);

// The half-day occupation of the cousins: per day, the weeks in which one
// occupies the morning, the afternoon, any place, the lunch break.
class TContrainteRepartitionDemiJournees : public TContrainteIndirecteCours {
 public:
  TContrainteRepartitionDemiJournees(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                     TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                     TContrainte* AContrainteMere = nullptr)
      : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // The inherited one; occupation and cousins' weeks emptied.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The cousin's weeks in the zones of its day; its in-the-way weeks kept.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // Between Initialiser and Finaliser.
  const TypeDomaine& Occupation(uint32_t AJour, TypeZoneDemiJournee AZone) const {
    return FOccupation[AJour][AZone];
  }
  const TypeDomaine& DomaineOuCousins() const { return FDomaineOuCousins; }

 protected:
  // The resource-constraints record of the evaluated resource.
  void LireContraintes(TypeContraintesRessource& AContraintes) const;

  TypeDomaine FDomaineOuCousins;
  std::array<std::array<TypeDomaine, KNombreZonesDemiJournee>, 7> FOccupation{};
};

class TContraintePlagesHorairesGaranties : public TContrainteRepartitionDemiJournees {
 public:
  using TContrainteRepartitionDemiJournees::TContrainteRepartitionDemiJournees;

  // The inherited test, a teacher with free days or half-days guaranteed.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  uint32_t FJoursLibresGarantis = 0;
  uint32_t FDemiJoursLibresGarantis = 0;
};

class TContrainteMaxDemiJourneesTravaillees : public TContrainteRepartitionDemiJournees {
 public:
  using TContrainteRepartitionDemiJournees::TContrainteRepartitionDemiJournees;

  // The inherited test, a teacher, class or part, with half-day work or a
  // maximum other than 8.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  bool FTravailEnDemiJournee = false;
  uint8_t FMaxMatins = 8;
  uint8_t FMaxSoirs = 8;
};

class TContrainteJoursEcourtesGarantis : public TContrainteIndirecteCours {
 public:
  TContrainteJoursEcourtesGarantis(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                   TContrainte* AContrainteMere = nullptr)
      : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // The inherited test, a teacher, class or part with shortened days
  // guaranteed (a count of days and of places, early or late).
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // The early part of a day is its places below LimiteAuPlusTot, the late
  // part those from LimiteAuPlusTard on (at most PlacesParJour, never
  // wrapped); the counts start at minus the working days.
  int32_t InitNbreDeJoursHorsLimiteAuPlusTot() const { return FInitNbreDeJoursHorsLimiteAuPlusTot; }
  uint32_t PlaceDansJourLimiteAuPlusTot() const { return FPlaceDansJourLimiteAuPlusTot; }
  int32_t InitNbreDeJoursHorsLimiteAuPlusTard() const {
    return FInitNbreDeJoursHorsLimiteAuPlusTard;
  }
  uint32_t PlaceDansJourLimiteAuPlusTard() const { return FPlaceDansJourLimiteAuPlusTard; }
  // Part 0 (early), 1 (late) of a day: the weeks a cousin occupies it.
  const TypeDomaine& Occupation(uint32_t AJour, int32_t APartie) const {
    return FOccupation[AJour][size_t(APartie)];
  }
  const TypeDomaine& DomaineOuCousins() const { return FDomaineOuCousins; }

 private:
  int32_t FInitNbreDeJoursHorsLimiteAuPlusTot = 0;
  uint32_t FPlaceDansJourLimiteAuPlusTot = 0;
  int32_t FInitNbreDeJoursHorsLimiteAuPlusTard = 0;
  uint32_t FPlaceDansJourLimiteAuPlusTard = 0;
  TypeDomaine FDomaineOuCousins;
  std::array<std::array<TypeDomaine, 2>, 7> FOccupation{};
};

}  // namespace tessaron

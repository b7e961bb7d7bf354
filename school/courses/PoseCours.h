// The pose of a course in the weekly grid: the one recursive routine that
// every change of a grid place ends in (placing, moving, changing the
// duration or period, taking a course off the grid, posing a son inside its
// father), with its entry wrappers, the making of room and the depose of the
// courses in the way. It writes through the base's low-level writer
// (IServiceCoursBasNiveau), splits and locks compaction through the course
// facade (IServiceCours), keeps the lunch occupation cache and the
// violations of the course right, and keeps or drops the weekly
// arrangements through the substitute facade (IServiceSubstitut) when one is
// registered.
//
// Each level of the recursion takes and releases its own locks (make-room
// cancellations, compaction) through scope guards, also when something
// raises; the depth is bounded. Everything runs in the caller's
// transaction, on the thread that holds the base.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "school/engine/QuantitesViolation.h"
#include "school/interfaces/core/ServiceSco_CoursTypes.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/timetable/ResultatPlacement.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXi;
class TBaseXiSco;
class IValeursAssouplies;

// The pose flags: internal, never stored.
enum TypeDrapeauPoseCours : uint8_t {
  dpReorganiserFilsVolatiles,
  dpConserverPlace,
  dpRespecterPropFixe,
  dpAlternanceFils,
  dpAlternance,
  dpConserverTousAmenagements,
  dpConserverAnnulations,
  dpConserverMemos,
  dpConserverSubstituts,
  dpEtudeAnnulationsGrossiere,
  dpFairePlaceVerrouilles,
  dpFairePlaceHistoriques,
  dpDeposeAvantRepose
};
using TypeDrapeauxPoseCours = TEnsemble<TypeDrapeauPoseCours, 0, 15>;

// The flags that the public options give, from the one table of
// correspondences: Placer's, PoserFils's (only the make-room options act),
// Deposer's.
TypeDrapeauxPoseCours DrapeauxDePlacement(const TypeOptionsPlacementCours& AOptions);
TypeDrapeauxPoseCours DrapeauxDePoseFils(const TypeOptionsPlacementCours& AOptions);
TypeDrapeauxPoseCours DrapeauxDeDepose(const TypeOptionsDeposeCours& AOptions);

// What the pose asks of the arrangements of the volatile son courses of a
// father. The engine side registers the real one in the base (which frees
// it); the default computes nothing and limits nothing.
class TDispositionsFilsVolatiles : public TObjetInterfacable {
 public:
  TS_CLASSE(TDispositionsFilsVolatiles, TObjetInterfacable)
  // Registered in ABase once created (none: not registered). Create it with
  // CreerNonCompte.
  explicit TDispositionsFilsVolatiles(TBaseXi* ABase);
  void AfterConstruction() override;

  // The best arrangements of APere's volatile sons by place and fortnight
  // into ADispositions (NumeroPere set); false when none is computed. The
  // base is left as it was.
  virtual bool CalculerMeilleuresDispositionsFils(
      uint32_t APere, TypeMeilleureDispositionsFilsVolatiles& ADispositions);
  // The sons of APere have more arrangements than the calculator allows.
  virtual bool TropDAgencements(uint32_t APere);

 protected:
  ~TDispositionsFilsVolatiles() override = default;

 private:
  TBaseXi* FBase;
};

// The registered one; a default one when none is.
TDispositionsFilsVolatiles* GetDispositionsFilsVolatiles(const TBaseXi* ABase);

class TPoseCours {
 public:
  // The base is not owned. Past this depth a pose raises EErreurAnormale
  // (a father, its sons, each with a depose before the re-pose).
  static constexpr int32_t KProfondeurMax = 6;

  explicit TPoseCours(TBaseXiSco* ABase);
  ~TPoseCours();
  TPoseCours(const TPoseCours&) = delete;
  TPoseCours& operator=(const TPoseCours&) = delete;

  // --- Entry wrappers: each clears the result and hands down one fresh
  // best arrangement.
  // Placer: state Pose for a real place (Impose kept with cConserverVerrou),
  // the current state otherwise.
  void PoserCoursAvecOptions(const TypeDateEffet& ADateEffet, uint32_t ACours,
                             TypeResultatPlacement& AResultat,
                             const TypeOptionsPlacementCours& AOptions,
                             const TypeDomaine& ADomaineProteges, uint32_t ADuree,
                             const TypeDomaine& ADomaine, TypeGenrePeriode APeriode,
                             uint32_t APlace);
  // PoserFils: the son keeps its state (its father's).
  void PoserCoursFils(const TypeDateEffet& ADateEffet, uint32_t AFils,
                      TypeResultatPlacement& AResultat, const TypeOptionsPlacementCours& AOptions,
                      const TypeDomaine& ADomaine, uint32_t ADuree, TypeGenrePeriode APeriode,
                      uint32_t APlaceRelative);
  // Deposer: state APoser, no place; the refusals and the obstacles met.
  TypeRefus DeposerCoursAvecOptions(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                    const TypeOptionsDeposeCours& AOptions,
                                    const TypeDomaine& ADomaine,
                                    const TypeDomaine& ADomaineProteges,
                                    TypeObstaclesSuperposition& AObstacles);
  // A course in the way of another deposed over ADomaine: a son through the
  // pose, any other through the facade's Deposer.
  void RedeposerCours(const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeDomaine& ADomaine,
                      bool AExtraire);

  // Relaxed values for the violations; none: the pose makes its own. Not
  // owned.
  void SetValeursViolations(IValeursAssouplies* AValeurs) { FValeursExternes = AValeurs; }

  // The pose itself, public for the tests of its steps.
  struct TypeArgumentsPose {
    TypeDateEffet DateEffet;
    uint32_t Cours = 0;
    uint32_t PlaceReference = 0;  // the grid's places per week from a wrapper
    TypeDrapeauxPoseCours Drapeaux;
    TypeDomaine Proteges;
    uint32_t Duree = 0;  // 0: the course's
    TypeDomaine Domaine;
    TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
    uint32_t Place = 0;
    bool Extrait = false;
    TypeEtatCours Etat = TypeEtatCours::APoser;
  };
  void PoserCoursCourant(const TypeArgumentsPose& AArguments, TypeResultatPlacement& AResultat,
                         TypeMeilleureDispositionsFilsVolatiles& ADispositions);
  // True when room was made or nothing was in the way.
  bool FairePlaceCoursCourant(const TypeDateEffet& ADateEffet, uint32_t ACours,
                              TypeDrapeauxPoseCours ADrapeaux, const TypeDomaine& ADomaine,
                              TypeGenrePeriode APeriode, uint32_t ADuree, uint32_t APlace,
                              TypeResultatPlacement& AResultat,
                              TypeMeilleureDispositionsFilsVolatiles& ADispositions);
  // The arrangement for the father at APlace.
  void DisposerLesFilsDeLaMeilleureFacon(uint32_t APere, uint32_t APlace, TypeGenrePeriode APeriode,
                                         TypeMeilleureDispositionsFilsVolatiles& ADispositions);
  void DeposerCoursGenant(const TypeDateEffet& ADateEffet, uint32_t AGenant, uint32_t ACoursPose,
                          const TypeDomaine& ADomaine, TypeDrapeauxPoseCours ADrapeaux);

  // Pose steps entered so far (tests).
  int32_t NombrePoses() const { return FNombrePoses; }

 private:
  class TNiveau;
  class TPoseEnCours;
  void AppliquerPoseCours(const TypeArgumentsPose& AArguments, TypeDrapeauxPoseCours ADrapeaux,
                          bool APlacement, TypeResultatPlacement& AResultat,
                          TypeMeilleureDispositionsFilsVolatiles& ADispositions);
  void EcrirePoseCours(uint32_t ACours, TypeCours& ARecord, const TypeArgumentsPose& AArguments,
                       TypeDrapeauxPoseCours ADrapeaux, uint32_t APlace, TypeGenrePeriode APeriode,
                       uint32_t ADuree, const TypeDomaine& ADomaineCours);
  void MajViolations(uint32_t ACours, const TypeDomaine& ADomaine, TypeDrapeauxPoseCours ADrapeaux,
                     uint32_t APlaceGardee);
  void RedisposerFilsVolatiles(const TypeDateEffet& ADateEffet, uint32_t APere,
                               const TypeCours& ARecord, const TypeDomaine& ADomaine,
                               uint32_t APlace, TypeGenrePeriode APeriode,
                               TypeResultatPlacement& AResultat,
                               TypeMeilleureDispositionsFilsVolatiles& ADispositions);
  TypeObstaclesSuperposition ChercherGenantsFairePlace(const TypeDateEffet& ADateEffet,
                                                       uint32_t ACours, const TypeCours& ARecord,
                                                       TypeDrapeauxPoseCours ADrapeaux,
                                                       const TypeObstaclesSuperposition& AArret,
                                                       TypePlaceEtDuree& ACherche,
                                                       std::vector<uint32_t>& AGenants);
  void LibererPlaceDuGenant(const TypeDateEffet& ADateEffet, uint32_t ACours,
                            const TypeCours& ARecord, uint32_t APlace, uint32_t AGenant,
                            const TypeDomaine& ADomaine, TypeDrapeauxPoseCours ADrapeaux);
  bool RetenirGenantsRestants(const std::vector<uint32_t>& AGenants, const TypeDomaine& ADomaine,
                              TypeResultatPlacement& AResultat);
  void ReorganiserFils(uint32_t APere, uint32_t APlace, TypeGenrePeriode APeriode,
                       TypeMeilleureDispositionsFilsVolatiles& ADispositions);
  // The weeks of the calendar periods of ACalendrier that meet ADomaine.
  TypeDomaine PeriodesRecouvrantes(const TypeDomaine& ADomaine, uint32_t ACalendrier) const;
  TypeDomaine DomaineFrequence(TypeGenrePeriode APeriode) const;
  TypeCours Lire(uint32_t ACours) const;
  uint32_t PasDePlace() const;

  TBaseXiSco* FBase;
  IValeursAssouplies* FValeursExternes = nullptr;
  std::unique_ptr<IValeursAssouplies> FValeursPropres;
  int32_t FProfondeur = 0;
  int32_t FNombrePoses = 0;
};

}  // namespace tessaron

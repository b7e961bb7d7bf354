// The grading and competence queries that the school patchers ask and whose
// rules belong to the grading subsystem: the services table's reduction and
// attached services, the grading services of a pupil, the competence
// queries of classes and pupils, and the levels marked for the brevet. The
// grading subsystem implements the interface and registers it in the base's
// list of service proxies under its GUID; until one is registered, the
// patchers that need it report that they are not available.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TBaseXi;

struct IRequetesNotationPatcheurs : public virtual IInterface {
  TS_INTERFACE(IRequetesNotationPatcheurs, "{030E821D-729F-4FB0-A5EE-FAFA161E2698}");
  // Reduces a set of grading services to those that must be deleted
  // themselves (a service whose attached services are all in the set goes).
  virtual void ReduireServices(std::vector<uint32_t>& AServices) = 0;
  // The services attached to AService in the services table.
  virtual void ServicesRattaches(uint32_t AService, std::vector<uint32_t>& AServices) = 0;
  // The grading services of a pupil between two dates.
  virtual void ServicesNotationDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                      std::vector<uint32_t>& AServices) = 0;
  // The stage-pillar relations of a class.
  virtual void RelationsPalierPilierDeClasse(uint32_t AClasse,
                                             std::vector<uint32_t>& ARelations) = 0;
  // The grading services through which a pupil is assessed on a pillar.
  virtual void ServicesDElevePourPilier(uint32_t AEleve, uint32_t APilier,
                                        std::vector<uint32_t>& AServices) = 0;
  // A pupil's pupil-pillar relations at a stage, in the queries' order.
  virtual void RelationsPilierDEleveAuPalier(uint32_t AEleve, uint32_t APalier,
                                             std::vector<uint32_t>& ARelations) = 0;
  // The sub-items of a pillar at a stage.
  virtual void SousItemsDePilierAuPalier(uint32_t APilier, uint32_t APalier,
                                         std::vector<uint32_t>& ASousItems) = 0;
  // The level is one the levels table marks for the brevet.
  virtual bool NiveauAvecBrevet(uint32_t ANiveau) = 0;
};

// The base's queries as registered in its list of service proxies; nil when
// the base holds no list or none is registered.
IPtr<IRequetesNotationPatcheurs> RequetesNotationPatcheurs(const TBaseXi* ABase);

}  // namespace tessaron

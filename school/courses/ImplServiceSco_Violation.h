// The least local service of the forced violations: the seven writes of the
// violation and violation-course tables. A relation's father
// (FNumeroCoursPere) and its slave's father (FNumeroPereDeCompliceEsclave)
// are filled in from the course table when left at 0. A write the table
// refuses raises; so does a change or deletion of an absent article. No
// transaction of its own: the writes belong to the caller's. Main thread
// only.
#pragma once

#include <cstdint>

#include "school/interfaces/timetable/ServiceSco_Violation.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

class TServiceViolation : public TServiceNebrix, public virtual IServiceViolation {
 public:
  TS_CLASSE(TServiceViolation, TServiceNebrix)
  TS_INTERFACES(IServiceViolation)
  TServiceViolation(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase);

  void CreerSurModele(const TypeViolation& AModele, uint32_t& ANumero) override;
  void CreerRelationCoursSurModele(const TypeRelationViolationCours& AModele,
                                   uint32_t& ANumero) override;
  void ModifierSurModele(uint32_t ANumero, const TypeViolation& AModele) override;
  void ModifierRelationCoursSurModele(uint32_t ANumero,
                                      const TypeRelationViolationCours& AModele) override;
  void Supprimer(uint32_t ANumero) override;
  void SupprimerRelationCours(uint32_t ANumero) override;
  void ToutSupprimer() override;

 protected:
  void DeclarerProxies() override;
  TBaseXiSco* Base() const { return FBase; }

 private:
  void CompleterPeres(TypeRelationViolationCours& ARelation) const;

  TBaseXiSco* FBase;
};

}  // namespace tessaron

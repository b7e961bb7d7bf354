// The service of the forced violations: the writes of the violation and
// violation-course tables. A relation's father (FNumeroCoursPere) and its
// accomplice's father (FNumeroPereDeCompliceEsclave) are read from the
// course table whatever the caller gave, a course that is no article
// refused; a violation's deletion takes its relations first. The deletions
// of a violation and of both tables run in one transaction each; the other
// writes belong to the caller's. A number that is no article raises before
// any change. Main thread only.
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

  void CreerSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) override;
  void CreerRelationCoursSurModele(TypeRelationViolationCours& ARelation,
                                   uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) override;
  void ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                      TypeRelationViolationCours& ARelation) override;
  void SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) override;
  void Supprimer(uint32_t ANumeroViolation) override;
  void ToutSupprimer() override;

 protected:
  void DeclarerProxies() override;
  TBaseXiSco* Base() const { return FBase; }

 private:
  // The table's check of the record's references, then the fathers read
  // from the courses.
  void ControlerEtCompleterPeres(TypeRelationViolationCours& ARelation) const;

  TBaseXiSco* FBase;
};

}  // namespace tessaron

// The week frequencies service of a base (IServiceGestionFrequences): the
// three week sets of the year (H, QZ1, QZ2) replaced and carried into the
// availabilities, the courses, the weekly calendar, the cancellations and
// the substitutes, in one transaction; or recomputed after the complete
// holiday weeks changed (FrequencesFeries.h), then replaced. The services it
// carries the change to are found at each call. Main thread only.
#pragma once

#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/model/settings/ParametresAnnee.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TServiceGestionFrequences : public TServiceNebrix,
                                  public virtual TNonApplicable_IServiceGestionFrequences {
 public:
  TS_CLASSE(TServiceGestionFrequences, TServiceNebrix)
  TS_INTERFACES(IServiceGestionFrequences)
  TServiceGestionFrequences(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                            TBaseXiSco* ABase);

  // EArgumentInvalide unless three sets are given.
  void AffecterDomainesFrequences(const std::vector<TypeDomaine>& ADomaineFrequences,
                                  bool ASupprimerCoursAdomaineCoursVide,
                                  bool& ACoursDepositionnes) override;
  void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine& AAnciennes,
                                                      const TypeDomaine& ANouvelles,
                                                      bool ARepercussion, bool ADeposer,
                                                      bool& ACoursDeposes) override;

 protected:
  void DeclarerProxies() override;

 private:
  // What a replacement carries the new sets to, inside its transaction.
  void Appliquer(const TypeDomainesFrequences& AAnciens, const TypeDomainesFrequences& ANouveaux,
                 bool ASupprimerCoursAdomaineCoursVide, bool& ACoursDepositionnes);

  TBaseXiSco* FBase;
};

}  // namespace tessaron

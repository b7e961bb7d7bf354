// The appraisal queries: a pupil's appraisals and yearly appraisals over a
// grading service and, when asked, its related services; whether a
// service's tree holds any. Reads its tables only.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"

namespace tessaron {

class TXiAppreciation;
class TXiAppreciationAnnuelle;
class TXiBulletin;
class TXiRelationPeriodeNotationClasse;
class TXiService;

class TRequetesAppreciation : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesAppreciation, TRequetesXi)
  // The layouts and class-period relations are kept, not read.
  TRequetesAppreciation(TXiAppreciation* AAppreciations, TXiService* AServices,
                        TXiAppreciationAnnuelle* AAnnuelles, TXiBulletin* ABulletins,
                        TXiRelationPeriodeNotationClasse* ARelations)
      : FAppreciations(AAppreciations),
        FServices(AServices),
        FAnnuelles(AAnnuelles),
        FBulletins(ABulletins),
        FRelations(ARelations) {}

  TypeEnsembleCardinal AppreciationsDeLEleveSurService(uint32_t AEleve, uint32_t AService,
                                                       bool AAvecApparentes);
  TypeEnsembleCardinal AppreciationsAnnuellesDeLEleveSurService(uint32_t AEleve, uint32_t AService,
                                                                bool AAvecApparentes);
  // The service exists and its root, or a sub-service or child of the
  // root, has an appraisal or a yearly appraisal.
  bool ServiceAAppreciations(uint32_t AService);

 protected:
  ~TRequetesAppreciation() override = default;

 private:
  // The service and, with AAvecApparentes, its related services.
  TypeEnsembleCardinal ServicesVus(uint32_t AService, bool AAvecApparentes);

  TXiAppreciation* FAppreciations;
  TXiService* FServices;
  TXiAppreciationAnnuelle* FAnnuelles;
  [[maybe_unused]] TXiBulletin* FBulletins;
  [[maybe_unused]] TXiRelationPeriodeNotationClasse* FRelations;
};

}  // namespace tessaron

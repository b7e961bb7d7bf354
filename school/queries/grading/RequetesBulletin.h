// The report-card queries: the layout a pupil's card uses in a grading
// period (that of the class retained for the year), and the classes and
// pupils a layout covers in a period. Reads its tables only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/queries/life/RequetesStage.h"

namespace tessaron {

class TXiBulletin;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
class TRequetesEleve;

class TRequetesBulletin : public TRequetesBulletinsEleves {
 public:
  TS_CLASSE(TRequetesBulletin, TRequetesBulletinsEleves)
  TRequetesBulletin(TXiBulletin* ABulletins, TXiPeriodeNotation* APeriodes,
                    TXiRelationPeriodeNotationClasse* ARelations, TRequetesEleve* AEleves)
      : FBulletins(ABulletins), FPeriodes(APeriodes), FRelations(ARelations), FEleves(AEleves) {}

  // 0 when the pupil has no class for the year or the class no layout in
  // the period (a predefined period of another rhythm included).
  uint32_t BulletinDeLEleve(uint32_t AEleve, uint32_t APeriode);
  // The classes whose relation to the period uses the layout.
  TypeEnsembleCardinal ClassesDuBulletin(uint32_t APeriode, uint32_t ABulletin);
  // The pupils of those classes between the period's dates.
  TypeEnsembleCardinal ElevesDuBulletin(uint32_t ABulletin, uint32_t APeriode);

  uint32_t BulletinDEleve(uint32_t AEleve, uint32_t APeriode) override {
    return BulletinDeLEleve(AEleve, APeriode);
  }
  std::vector<uint32_t> ElevesDeBulletin(uint32_t ABulletin, uint32_t APeriode) override;

 protected:
  ~TRequetesBulletin() override = default;

 private:
  TXiBulletin* FBulletins;
  TXiPeriodeNotation* FPeriodes;
  TXiRelationPeriodeNotationClasse* FRelations;
  TRequetesEleve* FEleves;
};

}  // namespace tessaron

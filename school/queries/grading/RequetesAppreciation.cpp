// The appraisal queries.
#include "school/queries/grading/RequetesAppreciation.h"

#include <algorithm>
#include <vector>

#include "school/model/grading/TablesScoBulletins.h"

namespace tessaron {

TypeEnsembleCardinal TRequetesAppreciation::ServicesVus(uint32_t AService, bool AAvecApparentes) {
  TypeEnsembleCardinal r;
  if (AAvecApparentes && FServices) FServices->EnsembleServicesApparentes(AService, r);
  // Added after the related services and outside the condition, so the service itself is in the
  // set even when there is no service table or no relative was asked for.
  r.Add(AService);
  return r;
}

// Gathers the pupil's appraisals service by service into one set. Without related services the
// loop runs once, on AService; without an appraisal table the result is empty.
TypeEnsembleCardinal TRequetesAppreciation::AppreciationsDeLEleveSurService(uint32_t AEleve,
                                                                            uint32_t AService,
                                                                            bool AAvecApparentes) {
  TypeEnsembleCardinal r;
  if (!FAppreciations) return r;
  for (uint32_t s : ServicesVus(AService, AAvecApparentes))
    r.AddNotSorted(FAppreciations->AppreciationsDeLEleveEtService(AEleve, s));
  return r;
}

TypeEnsembleCardinal TRequetesAppreciation::AppreciationsAnnuellesDeLEleveSurService(
    uint32_t AEleve, uint32_t AService, bool AAvecApparentes) {
  TypeEnsembleCardinal r;
  // Depends on the yearly table alone: the result is empty without it, even if ordinary appraisals
  // exist.
  if (!FAnnuelles) return r;
  for (uint32_t s : ServicesVus(AService, AAvecApparentes))
    r.AddNotSorted(FAnnuelles->AppreciationsAnnuellesDeLEleveEtService(AEleve, s));
  return r;
}

bool TRequetesAppreciation::ServiceAAppreciations(uint32_t AService) {
  if (!FServices || !FServices->ArticleExiste(AService)) return false;
  // The search starts from the root, so asking about a child also covers its siblings: for service
  // 12 under root 10, an appraisal on 10 itself is enough.
  const uint32_t LRacine = FServices->GetNumeroServiceRacine(AService);
  std::vector<uint32_t> LServices = FServices->ListerSousServicesEtFils(LRacine);
  LServices.push_back(LRacine);
  std::sort(LServices.begin(), LServices.end());
  // Either table may be null, and the other still decides. Zero numbers are skipped, and a number
  // listed twice is merely tested again.
  for (uint32_t s : LServices)
    if (s != 0 && ((FAppreciations && !FAppreciations->AppreciationsDeService(s).empty()) ||
                   (FAnnuelles && !FAnnuelles->AppreciationsAnnuellesDeService(s).empty())))
      return true;
  return false;
}

}  // namespace tessaron

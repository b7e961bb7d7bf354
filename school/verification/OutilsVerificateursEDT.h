// What the verifiers of the timetable's reference data share: the free
// name of a record whose text key is not trimmed, the forced deletion of a
// resource, and the guard that puts back a lock lifted for a repair.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/model/core/Type_ForcagesSuppression.h"

namespace tessaron {

inline UString NumeroTexte(uint32_t ANumero) {
  return U(std::to_string(ANumero));
}

inline UString Rogne(UStringView ATexte) {
  return UString(Rogner(ATexte));
}

// The name a repair gives a record whose key was not trimmed. From the
// trimmed name, while APrise answers true, "_1" to "_<AMax>" (format "_%d")
// is appended: to the trimmed name, or with AAccumuler to the last
// candidate ("6A" -> "6A_1" -> "6A_1_2"). When every candidate is taken,
// the last one, or with AAuDela the suffix AMax + 1 untested.
struct TOptionsNomLibre {
  int Max = 99;
  bool Accumuler = false;
  bool AuDela = false;
};
inline UString NomLibre(const UString& ARogne, const std::function<bool(const UString&)>& APrise,
                        TOptionsNomLibre AOptions = {}) {
  UString LCandidat = ARogne;
  if (!APrise(LCandidat)) return LCandidat;
  for (int i = 1; i <= AOptions.Max; ++i) {
    const UString LSuffixe = U("_" + std::to_string(i));
    LCandidat = (AOptions.Accumuler ? LCandidat : ARogne) + LSuffixe;
    if (!APrise(LCandidat)) return LCandidat;
  }
  if (AOptions.AuDela) return ARogne + U("_" + std::to_string(AOptions.Max + 1));
  return LCandidat;
}

// Every kind of blocking data forced: the trim rules' second attempt takes
// the marks, evaluations and internships with the record.
inline TypesForcageDonneesBloquantesSR TousForcagesSR() {
  return TypesForcageDonneesBloquantesSR({FDBSR_Notes, FDBSR_Appreciations, FDBSR_Evaluations,
                                          FDBSR_Historiques, FDBSR_EvaluationsHistoriques,
                                          FDBSR_Exercices, FDBSR_PartitionSystem});
}

// Runs ARestaurer on every exit of the scope, also when a repair raises;
// a failure of the restoring itself is not allowed to mask the first one.
class TGardeRestauration {
 public:
  explicit TGardeRestauration(std::function<void()> ARestaurer)
      : FRestaurer(std::move(ARestaurer)) {}
  ~TGardeRestauration() {
    try {
      if (FRestaurer) FRestaurer();
    } catch (const Exception&) {
    }
  }
  TGardeRestauration(const TGardeRestauration&) = delete;
  TGardeRestauration& operator=(const TGardeRestauration&) = delete;

 private:
  std::function<void()> FRestaurer;
};

}  // namespace tessaron

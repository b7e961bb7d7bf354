// What the units of the stored forms of the rooms, sites, forecast services,
// precisions and pupil memberships share: the usual since-versions, the
// reference of a stored field and the dropping of the article being read.
#pragma once

#include <array>

#include "school/forms/core/NetXiScoType.h"

namespace tessaron {

const TypeVersion KVersion20RES{20, 0, 0, 0};
const TypeVersion KVersion24RES{24, 0, 0, 0};
const TypeVersion KVersion22RES{22};

inline TReferenceStockee ReferenceRES(const char16_t* AIdent, const char16_t* ANumero,
                                      const TClasse& ACible, bool AObligatoire = true) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

// Drops the article being read (silently, as the reader does).
inline void AbandonnerArticleRES(IPtr<IErreur>& AErreur, const UString& AMessage = {}) {
  AErreur = Nouveau<TErreurAbandonLectureArticle>(AMessage);
}

// The since-versions by product: PCV_NEBRIX, PCV_KIV, PCV_MALVERO, others.
using TDepuisRES = std::array<TypeVersion, 4>;
const TDepuisRES KDepuis20Malvero20RES{KVersion20RES, TypeVersion(), KVersion20RES, TypeVersion()};

}  // namespace tessaron

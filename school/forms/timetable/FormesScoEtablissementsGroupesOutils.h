// Helpers shared by the units of the stored forms of establishments, groups,
// class parts and their neighbours (FormesScoEtablissementsGroupes*.cpp):
// checked stored ordinals and the calls of services whose failure an
// initial-record creator swallows.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <utility>

#include "database/NetXi.h"
#include "database/XiCS.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"

namespace tessaron::formes_eg {

// "%s : valeur hors limites %d".
UString TexteValeurHorsLimites(const char16_t* AChamp, int64_t AValeur);

// The stored ordinal AValeur into the enumeration AChamp; out of range: an
// error of the article and AChamp unchanged (its initial value).
template <class E>
void OrdinalVersEnum(TNetXi& AForme, int64_t AValeur, E& AChamp, const char16_t* ANom,
                     IPtr<IErreur>& AErreur) {
  const TInfoType* t = InfoType<E>();
  if (AValeur < t->Min || AValeur > t->Max) {
    AForme.ErreurConversionLecture(AErreur, TexteValeurHorsLimites(ANom, AValeur));
    return;
  }
  AChamp = static_cast<E>(AValeur);
}

// Runs AAppel; an exception is traced (table, key, message) and swallowed.
template <class F>
void AppelSansEchec(const TCustomXi* ATable, int64_t ACle, F&& AAppel) {
  try {
    std::forward<F>(AAppel)();
  } catch (...) {
    TracerEchecArticleInitial(ATable, ACle, MessageDe(std::current_exception(), u"?"));
  }
}

// The first article of ATable whose record satisfies APredicat; 0 when none.
template <class T, class P>
uint32_t PremierArticle(TXiClientServeur<T>* ATable, P&& APredicat) {
  if (!ATable) return 0;
  for (int32_t i = 1; i <= ATable->NbArticles(); ++i) {
    const uint32_t n = ATable->NumeroDeRang(i);
    if (const T* r = ATable->TrouverArticle(n); r && APredicat(*r)) return n;
  }
  return 0;
}

// The since-versions of a table stored from 20.0.0.0 in NEBRIX, from AKIV in
// KIV and AMALVERO in MALVERO (the empty version: always), AQT for the
// other products.
inline std::array<TypeVersion, 4> Depuis(TypeVersion AKIV, TypeVersion AMALVERO,
                                         TypeVersion AQT = TypeVersion()) {
  return {TypeVersion{20, 0, 0, 0}, std::move(AKIV), std::move(AMALVERO), std::move(AQT)};
}

// The creator of a declaration (TDeclarationTableStockee::Createur).
template <class TGestionnaire>
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaire(TBaseXi* ABase) {
  return Nouveau<TGestionnaire>(ABase);
}

}  // namespace tessaron::formes_eg

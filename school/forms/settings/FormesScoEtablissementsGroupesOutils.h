// Helpers shared by the units of the stored forms of the base's information,
// establishments, groups, class parts, teachers' functions and grades, and
// course tags (FormesScoInformationBase, FormesScoEtablissementsPartitions,
// FormesScoFonctionsGrades, FormesScoEtiquettesRemplacements): checked stored
// ordinals, the calls of services whose failure an initial-record creator
// swallows, the look-up of a predefined article by its label and the
// declaration shapes of their forms.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "database/NetXi.h"
#include "database/ServiceBaseXi.h"
#include "database/XiCS.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"

namespace tessaron {

namespace formes_eg {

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

// The service of interface I, or none: an absent proxy is no failure here
// (asked of the list first, not raised: the predefined articles ask once each).
template <class I>
IPtr<I> ServiceOuRien(const TBaseXi* ABase) {
  try {
    return ServiceRecense<I>(ABase);
  } catch (const Exception&) {
    return nullptr;
  }
}

}  // namespace formes_eg

// An older layout: read only.
#define TS_FORME_SCO_EG(NomForme, T, TNet)                                                  \
  class NomForme : public TNetXiScoTypeAncien<T, TNet> {                                    \
   public:                                                                                  \
    TS_CLASSE(NomForme, TNetXiSco)                                                          \
    using TFormeStockeeAncienne::TFormeStockeeAncienne;                                     \
                                                                                            \
   protected:                                                                               \
    void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;                \
    void ApresConversionDepuisNet(const TNet& AStocke, T& AMemoire, IPtr<IErreur>& AErreur, \
                                  int32_t AMode) override;                                  \
  };
// A current layout whose conversions are the generic ones.
#define TS_FORME_SCO_EG_SIMPLE(NomForme, T, TNet)                            \
  class NomForme : public TNetXiScoType<T, TNet> {                           \
   public:                                                                   \
    TS_CLASSE(NomForme, TNetXiSco)                                           \
    using TFormeStockeeGenerique::TFormeStockeeGenerique;                    \
                                                                             \
   protected:                                                                \
    void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override; \
  };
// A current layout with conversions of its own.
#define TS_FORME_SCO_EG_ECRITURE(NomForme, T, TNet)                                         \
  class NomForme : public TNetXiScoType<T, TNet> {                                          \
   public:                                                                                  \
    TS_CLASSE(NomForme, TNetXiSco)                                                          \
    using TFormeStockeeGenerique::TFormeStockeeGenerique;                                   \
                                                                                            \
   protected:                                                                               \
    void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;                \
    void ApresConversionDepuisNet(const TNet& AStocke, T& AMemoire, IPtr<IErreur>& AErreur, \
                                  int32_t AMode) override;                                  \
    void ApresConversionVersNet(const T& AMemoire, TNet& AStocke, IPtr<IErreur>& AErreur,   \
                                uint32_t ANumero, int32_t AMode) override;                  \
  };

namespace formes_eg {

// Kinds of establishment and grades: by origin; else the user article of the
// same label, which takes the origin even in a search-only read (as the
// product always did: a read that must not create still claims it); else
// created through the service, then given the origin.
template <class T, class TOrigine, class TCreer>
uint32_t TrouverOuReprendreParLibelle(TXiClientServeur<T>* t, TOrigine o, const UString& ALibelle,
                                      bool ARechercheSeule, TCreer&& ACreer) {
  if (!t) return 0;
  uint32_t n = PremierArticle(t, [o](const T& r) { return r.OrigineCreation == o; });
  if (n != 0) return n;
  n = PremierArticle(
      t, [&](const T& r) { return r.OrigineCreation == TOrigine{} && r.Libelle == ALibelle; });
  AppelSansEchec(t, static_cast<int64_t>(o), [&] {
    if (n == 0 && !ARechercheSeule) ACreer(n);
    T r;
    if (n == 0 || !t->Lire(n, r)) return;
    r.OrigineCreation = o;
    t->Modifier(n, r);
  });
  return t->ArticleExiste(n) ? n : 0;
}

inline TDeclarationTableStockee DeclarationOrigineLibelle(const char16_t* ANom,
                                                          const TClasse& AClasse,
                                                          TNetBase::TConstructeurNetXi AForme) {
  TDeclarationTableStockee r;
  r.Nom = ANom;
  r.ClasseTable = &AClasse;
  r.FormeCourante = AForme;
  r.Depuis = Depuis(TypeVersion(), TypeVersion{12, 0, 0, 0});
  return r;
}

}  // namespace formes_eg

}  // namespace tessaron

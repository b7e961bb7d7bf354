// A plain table of the tests' own, used by the stored-table and command tests,
// the command-stream fuzz target and the stored-table benchmark:
// - TypeArticleEssai: an Ident, a name and a value;
// - TXiArticlesEssai: its client/server table, with no index nor reference;
// - TNetXiArticlesEssai ("ARTICLE"): its stored table, whose stored record is
//   the memory record, that records no change.
#pragma once

#include "database/NetXi.h"
#include "database/Xi.h"

namespace tessaron::essai {

struct TypeArticleEssai {
  uint32_t Ident = 0;
  UString Nom;
  int32_t Valeur = 0;
};
TS_DECRIRE_RECORD(TypeArticleEssai, (Ident, Nom, Valeur))

class TXiArticlesEssai : public TXiClientServeur<TypeArticleEssai> {
 public:
  TS_CLASSE(TXiArticlesEssai, TXiClientServeur<TypeArticleEssai>)
};

class TNetXiArticlesEssai : public TNetXi {
 public:
  TS_CLASSE(TNetXiArticlesEssai, TNetXi)
  explicit TNetXiArticlesEssai(TXiClientServeur_* ATable)
      : TNetXi(nullptr, 0, nullptr, nullptr, u"ARTICLE", ATable) {}
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<TypeArticleEssai>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<TypeArticleEssai*>(AMemoire) = *static_cast<const TypeArticleEssai*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    *static_cast<TypeArticleEssai*>(AStocke) = *static_cast<const TypeArticleEssai*>(AMemoire);
  }
  void EnregistrerModification(int32_t, uint32_t) override {}
};

}  // namespace tessaron::essai

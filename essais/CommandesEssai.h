// A command of the tests' own and a stored table that applies it, used by
// the command tests and the command-stream fuzz target, over the articles of
// ArticlesEssai.h:
// - TCommandeArticleEssai, short type name "XA": the stored name of its
//   target, the kind of change (one byte), the article as the target's
//   stored record;
// - TNetXiCommandeEssai ("ARTICLE"): applies such commands as received
//   modifications.
#pragma once

#include <concepts>

#include "database/CommandeModification.h"
#include "essais/ArticlesEssai.h"

namespace tessaron::essai {

// A change of one article: its kind (0 creation, 1 modification, 2 deletion)
// and the article, written as its stored record by the target table.
class TCommandeArticleEssai : public TCommandeModification {
 public:
  TS_CLASSE(TCommandeArticleEssai, TCommandeModification)
  template <std::same_as<bool> B>
  explicit TCommandeArticleEssai(B ALiberer) : TCommandeModification(ALiberer) {}
  TCommandeArticleEssai(TCustomNetDonnee* ACible, uint8_t AAction, TypeArticleEssai AArticle)
      : TCommandeModification(ACible, {ACS_EcritureDansFichier, ACS_DiffusionClient}),
        Action(AAction),
        Article(std::move(AArticle)) {}
  static IPtr<IMetaInfo> DeclarerAlias() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{6C0E3D52-8F41-4B7A-9E25-3A1D7C9B0F64}"),
                                           u"XA");
  }
  void EcrireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override {
    TCommandeModification::EcrireContenuCommande(AFormatter, AFormat);
    AFormatter->EcrireByte(Action);
    dynamic_cast<TNetXi&>(*GetCible()).EcrireArticleVers(AFormatter, &Article);
  }
  void LireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override {
    TCommandeModification::LireContenuCommande(AFormatter, AFormat);
    AFormatter->LireByte(Action);
    dynamic_cast<TNetXi&>(*GetCible()).LireArticleDepuis(AFormatter, &Article);
  }
  uint8_t Action = 0;
  TypeArticleEssai Article;
};
TS_DECLARER_COMMANDE_MODIFICATION(TCommandeArticleEssai);

// Applies the article commands aimed at it; the result of each is the error
// of the application, which the reader of commands does not examine.
class TNetXiCommandeEssai : public TNetXiArticlesEssai {
 public:
  TS_CLASSE(TNetXiCommandeEssai, TNetXiArticlesEssai)
  using TNetXiArticlesEssai::TNetXiArticlesEssai;
  void ExecuterCommande(TCommandeModification* ACommande, IPtr<IResultat>& AResultat) override {
    auto* c = dynamic_cast<TCommandeArticleEssai*>(ACommande);
    if (!c) return;
    IPtr<IErreur> e;
    AppliquerModification(&c->Article, c->Action, e, c->Article.Ident);
    AResultat = e;
    ++Executees;
    if (e) ++Refusees;
  }
  int Executees = 0;
  int Refusees = 0;
};

}  // namespace tessaron::essai

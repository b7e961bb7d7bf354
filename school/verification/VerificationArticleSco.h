// The article checks of the school base: the base class that keeps the
// school base, and the two correction patterns the table checks share:
// deleting the article, or modifying a copy of it once (a second attempt,
// or a modification the check declines, deletes it).
#pragma once

#include <cstdint>

#include "database/VerificateurTable.h"

namespace tessaron {

class TBaseXiSco;

class TVerificationArticleSco : public TVerificationArticle {
 public:
  TS_CLASSE(TVerificationArticleSco, TVerificationArticle)
  void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) override;
  // The verified base as the school base (none for another kind of base).
  TBaseXiSco* BaseSco() const { return FBaseSco; }
  // How the corrections delete the article: the table's checked deletion
  // by default; a table whose records carry cascades deletes through its
  // service. The text of what was done.
  virtual UString SupprimerArticle(uint32_t ANumeroArticle) {
    return SuppressionArticle(ANumeroArticle);
  }

 protected:
  TBaseXiSco* FBaseSco = nullptr;
};

// Deletes the article and skips the later checks on it.
class TVerificationArticleScoCorrectionSuppression : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificationArticleScoCorrectionSuppression, TVerificationArticleSco)
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override;
};

// At the first attempt, writes back the copy CorrigerArticleNumero changed
// and tests again; at a later one, or when it answers false, deletes the
// article and skips the later checks on it.
class TVerificationArticleScoCorrectionModificationAvecNumero : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificationArticleScoCorrectionModificationAvecNumero, TVerificationArticleSco)
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override;
  // Changes AArticle (a copy of the article) in place; false to delete.
  virtual bool CorrigerArticleNumero(void* AArticle, uint32_t ANumeroArticle) = 0;
};

class TVerificationArticleScoCorrectionModification
    : public TVerificationArticleScoCorrectionModificationAvecNumero {
 public:
  TS_CLASSE(TVerificationArticleScoCorrectionModification,
            TVerificationArticleScoCorrectionModificationAvecNumero)
  // CorrigerArticle, then true.
  bool CorrigerArticleNumero(void* AArticle, uint32_t ANumeroArticle) override;
  virtual void CorrigerArticle(void* AArticle) = 0;
};

}  // namespace tessaron

#include "school/verification/VerificationArticleSco.h"

#include "database/XiCS.h"
#include "school/base/BaseXiSco.h"

namespace tessaron {

namespace {

void SupprimerEtArreter(TVerificationArticleSco& AVerification, uint32_t ANumeroArticle,
                        TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) {
  AErreur = Nouveau<TErreur>(AVerification.SupprimerArticle(ANumeroArticle));
  AOptions.SetInterrompu(true);
}

}  // namespace

void TVerificationArticleSco::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
  TVerificationArticle::Init(ABaseXi, AXi);
  FBaseSco = dynamic_cast<TBaseXiSco*>(ABaseXi);
}

void TVerificationArticleScoCorrectionSuppression::Corriger(uint32_t ANumeroArticle,
                                                            TOptionsVerificationArticle& AOptions,
                                                            IPtr<IErreur>& AErreur) {
  SupprimerEtArreter(*this, ANumeroArticle, AOptions, AErreur);
}

void TVerificationArticleScoCorrectionModificationAvecNumero::Corriger(
    uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) {
  TCustomXi::TBufferTmp LArticle(FXiObj);
  FXiObj->LireArticle(ANumeroArticle, LArticle.Get());
  if (AOptions.NbCorrections == 1 && CorrigerArticleNumero(LArticle.Get(), ANumeroArticle)) {
    AErreur = Nouveau<TErreur>(ModificationArticle(ANumeroArticle, LArticle.Get()));
    AOptions.Continuer = true;
    return;
  }
  SupprimerEtArreter(*this, ANumeroArticle, AOptions, AErreur);
}

bool TVerificationArticleScoCorrectionModification::CorrigerArticleNumero(void* AArticle,
                                                                          uint32_t) {
  CorrigerArticle(AArticle);
  return true;
}

}  // namespace tessaron

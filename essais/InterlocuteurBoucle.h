// Two interlocutors of one process joined back to back: a request sent by one
// is handled by the other at once (tests and benchmarks).
#pragma once

#include <memory>

#include "invocation/InterlocuteurDistant.h"

namespace tessaron {

class TInterlocuteurBoucle : public TInterlocuteurDistant {
 public:
  explicit TInterlocuteurBoucle(uint32_t ATypeDeClient) : TInterlocuteurDistant(ATypeDeClient) {
    FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
    FGestInvocateursCS = std::make_unique<TGestionnaireInvocateursMultiplesCS>();
  }
  // AAutre is not counted: the pair is freed together.
  void Relier(TInterlocuteurBoucle* AAutre) { FAutre = AAutre; }
  void EnvoyerEtAttendre(TypeOctets&& ARequete, uint32_t, TypeOctets& AReponse,
                         bool AAsynchrone) override {
    TypeOctets LReponse;
    FAutre->TraiterRequete(std::move(ARequete), LReponse);
    if (!AAsynchrone) AReponse = std::move(LReponse);
  }

 private:
  TInterlocuteurBoucle* FAutre = nullptr;
};

}  // namespace tessaron

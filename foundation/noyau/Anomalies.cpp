// The handler of anomalies.
#include "foundation/noyau/Anomalies.h"

#include <atomic>
#include <cstdio>

namespace tessaron {

namespace {

void VersErreurStandard(const UString& ATexte) {
  std::string LTexte = VersUtf8(ATexte);
  std::fprintf(stderr, "%s\n", LTexte.c_str());
}

std::atomic<TGestionnaireAnomalie> GGestionnaire{&VersErreurStandard};

}  // namespace

TGestionnaireAnomalie InstallerGestionnaireAnomalie(TGestionnaireAnomalie AGestionnaire) {
  TGestionnaireAnomalie LPrecedent =
      GGestionnaire.exchange(AGestionnaire ? AGestionnaire : &VersErreurStandard);
  return LPrecedent == &VersErreurStandard ? nullptr : LPrecedent;
}

void SignalerAnomalie(const UString& ATexte) {
  try {
    GGestionnaire.load()(ATexte);
  } catch (...) {
    // A failing handler must not turn a survived anomaly into a failure.
  }
}

}  // namespace tessaron

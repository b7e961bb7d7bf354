// The activation errors that checks below the data server raise by name
// (protocol/ControleEtatApplication.h): each class raised as itself.
#include "network/ErreursActivationDesactivationServeur.h"
#include "protocol/ControleEtatApplication.h"

namespace tessaron {

namespace {

template <class E>
[[noreturn]] void LeverErreurActivationDe(const UString& ATitre, const UString& AMessage) {
  throw E(ATitre, AMessage);
}

template <class E>
bool EnregistrerLeveurDe() {
  return EnregistrerLeveurErreurActivation(E::ClasseStatique().Nom, &LeverErreurActivationDe<E>);
}

[[maybe_unused]] const bool KLeveursErreursActivationEnregistres =
    EnregistrerLeveurDe<EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage>() &&
    EnregistrerLeveurDe<EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule>() &&
    EnregistrerLeveurDe<EErreurMiseEnServiceEmplacementArchivageEnLectureSeule>() &&
    EnregistrerLeveurDe<EErreurMiseEnServiceBaseNonChargee>() &&
    EnregistrerLeveurDe<EErreurMiseEnServiceFichierInaccessible>() &&
    EnregistrerLeveurDe<EErreurMiseEnServiceBaseNonSauvee>();

}  // namespace

}  // namespace tessaron

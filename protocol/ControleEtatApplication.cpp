/*
 * Names the application-state events and relays activation refusals by error class name. Code
 * above registers a raising function per class; LeverErreurActivation looks one up and calls it,
 * so a check needs no knowledge of the concrete exception type.
 */
#include "protocol/ControleEtatApplication.h"

#include <map>

namespace tessaron {

namespace {
std::map<UString, TLeveurErreurActivation>& LeveursErreursActivation() {
  static std::map<UString, TLeveurErreurActivation> LLeveurs;
  return LLeveurs;
}
}  // namespace

const char16_t* NomEvenementEtatApplication(TypeRaccourciEvenementEtatApplication AEvenement) {
  switch (AEvenement) {
    case ECA_Tous:
      return u"ECA_Tous";
    case ECA_PurgeRepertoireSauvegarde:
      return u"ECA_PurgeRepertoireSauvegarde";
    case ECA_EchecArchivage:
      return u"ECA_EchecArchivage";
    case ECA_EchecSauvegarde:
      return u"ECA_EchecSauvegarde";
  }
  return u"";
}

bool EnregistrerLeveurErreurActivation(const char16_t* ANomClasse,
                                       TLeveurErreurActivation ALeveur) {
  // Registering the same name again replaces the earlier raiser.
  LeveursErreursActivation()[UString(ANomClasse)] = ALeveur;
  return true;
}

void LeverErreurActivation(const char16_t* ANomClasse, const UString& ATitre,
                           const UString& AMessage) {
  const auto& LLeveurs = LeveursErreursActivation();
  auto it = LLeveurs.find(UString(ANomClasse));
  // A missing or null raiser, or one that returns without throwing, falls through to the generic
  // throw.
  if (it != LLeveurs.end() && it->second) it->second(ATitre, AMessage);
  throw EErreurActivationNonDeclaree(ANomClasse, ATitre, AMessage);
}

}  // namespace tessaron

// The import of the publishers' quiz files that the installation of a
// school base's initial quizzes runs: the quiz model's Moodle import.
#include "school/forms/grading/FormesScoQCMServices.h"
#include "school/teaching/ImportQCM.h"

namespace tessaron {

namespace {

[[maybe_unused]] const bool GImportateurQCMInscrit = [] {
  EnregistrerFabriqueImportateurQCM([](TBaseXiSco* ABase) -> TImportateurQCM {
    return [ABase](const UString& AFichier, TypeGenreProprietaireQuestionnaire AGenre,
                   const UString& ANomInstallation, uint32_t AAuteur, uint32_t AProprietaire) {
      return ImporterFichierInstallationQCM(ABase, AFichier, AGenre, ANomInstallation, AAuteur,
                                            AProprietaire);
    };
  });
  return true;
}();

}  // namespace

}  // namespace tessaron

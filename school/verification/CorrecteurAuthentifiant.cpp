/*
 * Finds the declared login kind of the corrector's field and has the declaration's function assign
 * a fresh login, turning success or an exception into the reported result.
 */
#include "school/verification/CorrecteurAuthentifiant.h"

#include "database/Ressources.h"
#include "foundation/noyau/Exceptions.h"
#include "school/verification/Ressources.h"

namespace tessaron {

void TCorrecteurAuthentifiantInitial::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  for (const TChampAuthentifiant& c : FDeclaration.Champs) {
    if (FNomChamp != c.Champ) continue;
    try {
      FDeclaration.Affecter(FBaseXi, ANumeroArticle, c.Genre);
      AErreur = GenererErreurCorrection(Charger(RS_VerifModificationEffectuee), ANumeroArticle);
    } catch (const Exception&) {
      AErreur =
          GenererErreurCorrection(Charger(RS_VerifModificationArticleImpossible), ANumeroArticle);
    }
    // Only the first matching declaration is applied, so a field gets one attempt.
    return;
  }
}

}  // namespace tessaron

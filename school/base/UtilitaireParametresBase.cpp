// The check of the base of origin named by an identity card.
#include "foundation/noyau/ComparaisonLocale.h"
#include "school/base/CarteIdentiteSco.h"
#include "school/base/UtilitaireParametresBase.h"

namespace tessaron {

bool VerifierNomBaseOriginal(const UString& AStrCarteIdentite, const UString& ANomBase) {
  if (AStrCarteIdentite.empty() || ANomBase.empty()) return true;
  auto LCarte = Nouveau<TCarteIdentiteBaseSco>();
  LCarte->LireDepuisTexte(AStrCarteIdentite);
  return LCarte->NOMBASEORIGINAL.empty() ||
         ComparerSelonLocale(LCarte->NOMBASEORIGINAL, ANomBase, NORM_IGNORECASE) == 0;
}

}  // namespace tessaron

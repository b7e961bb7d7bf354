#include "foundation/systeme/Registre.h"

#include "foundation/noyau/Format.h"
#include "foundation/systeme/MagasinCles.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

namespace {
constexpr int32_t ERROR_FILE_NOT_FOUND = 2;
}

int32_t TRegistre::LireEntier(UStringView ANom, int32_t ADefaut, int32_t) {
  FEnErreur = false;
  FMessageErreur.clear();
  try {
    if (!TMagasinCles::CleExiste(HKEY_CURRENT_USER, FRacine)) {
      FEnErreur = true;
      FMessageErreur = Format(RS_OuvertureCleRegistre, {FRacine, ERROR_FILE_NOT_FOUND});
      return ADefaut;
    }
    TValeurRegistre v;
    if (!TMagasinCles::LireValeur(HKEY_CURRENT_USER, FRacine, ANom, v) || v.Type != rdInteger) {
      FEnErreur = true;
      FMessageErreur = Format(RS_CleRegistreIntrouvable, {UString(ANom), FRacine});
      return ADefaut;
    }
    return static_cast<int32_t>(v.Entier);
  } catch (const Exception& e) {
    FEnErreur = true;
    FMessageErreur = e.Message();
    return ADefaut;
  }
}

}  // namespace tessaron

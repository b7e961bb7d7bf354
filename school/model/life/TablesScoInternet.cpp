#include "school/model/life/TablesScoInternet.h"

#include <cmath>

namespace tessaron {

TXiStatsPageInternet::TXiStatsPageInternet() {
  FIndexJour = CreerIndex(false, {u"Onglet", u"Espace", u"Date"});
}

uint32_t TXiStatsPageInternet::ChercherParJour(uint8_t AOnglet, TypeGenreEspace AEspace,
                                               TDateTime ADate) {
  TypeStatsPageInternet LCle;
  LCle.Onglet = AOnglet;
  LCle.Espace = AEspace;
  LCle.Date = std::trunc(ADate.Valeur);
  return FIndexJour->Chercher(&LCle, 0);
}

}  // namespace tessaron

// The closed half-days.
#include "school/model/life/TableSco_DemiJourneeFermeeDEP.h"

#include <algorithm>

namespace tessaron {

// Walks the date index from ADebut until a date passes AFin or the ranks run out, then sorts the
// numbers found, because the index yields them by date.
std::vector<uint32_t> TXiDemiJourneeFermeeDEP::ListerEntreDates(TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> LListe;
  TypeDemiJourneeFermeeDEP LCle;
  LCle.Date = ADebut;
  bool LTrouve = false;
  for (int32_t i = FIndex->ChercherPosition(&LCle, 1, LTrouve);; ++i) {
    const uint32_t n = FIndex->NumeroDeRang(i);
    if (n == 0) break;
    const double d = Article(n).Date.Valeur;
    if (d > AFin.Valeur) break;
    if (d >= ADebut.Valeur) LListe.push_back(n);
  }
  std::sort(LListe.begin(), LListe.end());
  return LListe;
}

}  // namespace tessaron

// The calendars table.
#include "school/model/structure/TableSco_Calendrier.h"

#include <limits>

namespace tessaron {

// Indexes the calendars by model and by position, and answers the queries on order from the index
// on Rang. Positions count from 1 along that index, while GetRang reads the field stored in the
// row, so the two can differ when the Rang values have gaps.
TXiCalendrier_Base::TXiCalendrier_Base() {
  FIndexModele =
      CreerIndexDeclare({u"ModeleCalendrier"}, &TXiCalendrier_Base::FiltreIndexModeleCalendrier);
  FIndexModeleLibelle = CreerIndex(false, {u"ModeleCalendrier", u"Libelle"});
  FIndexRang = CreerIndex(true, {u"Rang"});
}

TXiCalendrier::TXiCalendrier() = default;

TypeModeIndexation TXiCalendrier::FiltreIndexModeleCalendrier(
    const TypeCalendrier& AEnregistrement) const {
  return AEnregistrement.ModeleCalendrier == TypeModeleCalendrier::Personnalise ? modeNonIndexe
                                                                                : modeUnique;
}

uint32_t TXiCalendrier::GetPremierCalendrier() {
  return IndexRang()->NumeroDeRang(1);
}

uint32_t TXiCalendrier::GetAutreCalendrier(uint32_t ANumero) {
  TIndexComparaison_* LIndex = IndexRang();
  const int32_t LNombre = LIndex->NbNumeros();
  // At most one entry equals ANumero, so the loop ends by the second: with the order 7, 3, 9,
  // excluding 7 gives 3 and excluding 9 gives 7.
  for (int32_t k = 1; k <= LNombre; ++k)
    if (const uint32_t n = LIndex->NumeroDeRang(k); n != ANumero) return n;
  return 0;
}

uint32_t TXiCalendrier::GetRang(uint32_t ANumero) const {
  const TypeCalendrier* r = TrouverArticle(ANumero);
  return r ? r->Rang : 0;
}

uint32_t TXiCalendrier::GetNumeroALaPosition(uint32_t APosition) {
  // A larger value would not fit the signed rank that the cast below produces.
  if (APosition == 0 || APosition > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
    return 0;
  // With Rang values 2, 5 and 9, position 2 gives the calendar whose Rang is 5.
  return IndexRang()->NumeroDeRang(static_cast<int32_t>(APosition));
}

uint32_t TXiCalendrier::GetCalendrierDuModele(TypeModeleCalendrier AModele) {
  TypeCalendrier LCle;
  LCle.ModeleCalendrier = AModele;
  // IndexModele leaves custom calendars out, so this index is used; two custom calendars give 0, a
  // single one is returned.
  const std::vector<uint32_t> LNumeros = IndexModeleLibelle()->ChercherNumeros(&LCle, 1);
  return LNumeros.size() == 1 ? LNumeros.front() : 0;
}

}  // namespace tessaron

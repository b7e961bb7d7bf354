// The publications of timetables.
#include "school/model/timetable/TableSco_Publication.h"

namespace tessaron {

TXiPublication_Base::TXiPublication_Base(TXiClientServeur_* ACalendriers)
    : FCalendriers(ACalendriers) {
  FIndexPublication = CreerIndex(
      true, {u"GenrePublication", u"GenreRessourceEx", u"NumeroRessource", u"NumeroCalendrier"});
  FIndexRessource = CreerIndex(false, {u"NumeroRessource", u"GenreRessourceEx"});
  FIndexCalendrier = CreerIndex(false, {u"NumeroCalendrier"});
}

void TXiPublication_Base::DeclarerReferencements() {
  TXiSco<TypePublication>::DeclarerReferencements();
  DeclarerReference({u"NumeroCalendrier"}, FCalendriers, true);
  DeclarerReferenceParGenre(InfoType<TypeGenreRessourceEx>(), false, false, u"GenreRessourceEx",
                            {u"NumeroRessource"});
}

TXiPublication::TXiPublication(TXiClientServeur_* ACalendriers, TXiClientServeur_* /*AClasses*/,
                               TXiClientServeur_* /*AEleves*/, TXiClientServeur_* /*AGroupes*/,
                               TXiClientServeur_* /*AParties*/, TXiClientServeur_* /*APersonnels*/,
                               TXiClientServeur_* /*AProfesseurs*/,
                               TXiClientServeur_* /*AResponsables*/, TXiClientServeur_* /*ASalles*/)
    : TXiPublication_Base(ACalendriers) {}

std::vector<uint32_t> TXiPublication::ListerPublications(uint32_t ANumeroRessource,
                                                         TypeGenreRessourceEx AGenre) {
  TypePublication LCle;
  LCle.NumeroRessource = ANumeroRessource;
  LCle.GenreRessourceEx = AGenre;
  return IndexRessource()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiPublication::ListerParCalendrier(uint32_t ANumeroCalendrier) {
  TypePublication LCle;
  LCle.NumeroCalendrier = ANumeroCalendrier;
  return IndexCalendrier()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron

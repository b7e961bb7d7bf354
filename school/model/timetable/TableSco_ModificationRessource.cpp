// The modifications of resources.
#include "school/model/timetable/TableSco_ModificationRessource.h"

namespace tessaron {

// Stores and finds the rows of change times of each resource, through one unique index on resource
// kind, resource number and modification kind. The searches fill a blank record as a key and say
// how much of it to compare.
TXiModificationRessource_Base::TXiModificationRessource_Base() {
  FIndexRessource =
      CreerIndex(true, {u"GenreRessourceEx", u"NumeroRessource", u"GenreModification"});
}

void TXiModificationRessource_Base::DeclarerReferencements() {
  TXiSco<TypeModificationRessource>::DeclarerReferencements();
  // A number alone is ambiguous, since a teacher and a room may both be 12; the kind field selects
  // the table in which the number is looked up.
  DeclarerReferenceParGenre(InfoType<TypeGenreRessourceEx>(), false, false, u"GenreRessourceEx",
                            {u"NumeroRessource"});
}

TXiModificationRessource::TXiModificationRessource(
    TXiClientServeur_* /*AClasses*/, TXiClientServeur_* /*AEleves*/,
    TXiClientServeur_* /*AGroupes*/, TXiClientServeur_* /*AParties*/,
    TXiClientServeur_* /*APersonnels*/, TXiClientServeur_* /*AProfesseurs*/,
    TXiClientServeur_* /*AResponsables*/, TXiClientServeur_* /*ASalles*/) {}

uint32_t TXiModificationRessource::ChercherModification(
    TypeGenreRessourceEx AGenre, uint32_t ARessource,
    TypeGenreModificationRessource AModification) {
  TypeModificationRessource LCle;
  LCle.GenreRessourceEx = AGenre;
  LCle.NumeroRessource = ARessource;
  LCle.GenreModification = AModification;
  // Here 0 asks for the whole key, whereas ChercherNumeros below takes a count of leading fields.
  return IndexRessource()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiModificationRessource::ListerModificationsDeRessource(
    uint32_t ARessource, TypeGenreRessourceEx AGenre) {
  TypeModificationRessource LCle;
  LCle.GenreRessourceEx = AGenre;
  LCle.NumeroRessource = ARessource;
  // With 2 fields compared, the key's default GenreModification plays no part: the gmrKiv and
  // gmrKivActualise rows both come back, so at most two numbers.
  return IndexRessource()->ChercherNumeros(&LCle, 2);
}

TypeGenreRessourceEx TXiModificationRessource::GenreRessourceEx(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return ProfesseurEx;
    case TypeGenreRessource::Groupe:
      return GroupeEx;
    case TypeGenreRessource::Classe:
      return ClasseEx;
    case TypeGenreRessource::PartieDivision:
      return PartieEx;
    case TypeGenreRessource::Salle:
      return SalleEx;
  }
  // Reached by a value outside the five cases; the result is then a kind without a table.
  return InvalideEx;
}

}  // namespace tessaron

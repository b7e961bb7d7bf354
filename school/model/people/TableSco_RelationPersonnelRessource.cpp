// The staff assignments.
#include "school/model/people/TableSco_RelationPersonnelRessource.h"

#include <algorithm>

namespace tessaron {

// Records which resources a staff member is attached to, a resource being named by its kind and
// number together. The base class creates four indexes, and each lookup of the final class fills a
// key and searches the index that begins with the fields it knows. Two listings return relation
// numbers, while EnsembleRessourcesDePersonnel goes on to read the rows and returns resource
// numbers.
TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base(
    TXiClientServeur_* APersonnels)
    : FPersonnels(APersonnels) {
  FIndexPersonnelRessource =
      CreerIndex(true, {u"NumeroPersonnel", u"GenreRessource", u"NumeroRessource"});
  FIndexPersonnelGenre = CreerIndex(false, {u"NumeroPersonnel", u"GenreRessource"});
  FIndexPersonnel = CreerIndex(false, {u"NumeroPersonnel"});
  FIndexRessource = CreerIndex(false, {u"NumeroRessource", u"GenreRessource"});
}

void TXiRelationPersonnelRessource_Base::DeclarerReferencements() {
  TXiSco<TypeRelationPersonnelRessource>::DeclarerReferencements();
  if (FPersonnels) DeclarerReference({u"NumeroPersonnel"}, FPersonnels, false);
  // NumeroRessource alone does not say which table it points into: class 5 and group 5 are
  // different resources, so GenreRessource has to choose the table.
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, false, u"GenreRessource",
                            {u"NumeroRessource"});
}

TXiRelationPersonnelRessource::TXiRelationPersonnelRessource(TXiClientServeur_* /*AClasses*/,
                                                             TXiClientServeur_* /*AGroupes*/,
                                                             TXiClientServeur_* /*AParties*/,
                                                             TXiClientServeur_* APersonnels)
    : TXiRelationPersonnelRessource_Base(APersonnels) {}

uint32_t TXiRelationPersonnelRessource::ChercherRelationPersonnelRessource(
    uint32_t APersonnel, TypeGenreRessource AGenre, uint32_t ARessource) {
  TypeRelationPersonnelRessource LCle;
  LCle.NumeroPersonnel = APersonnel;
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  return IndexPersonnelRessource()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationPersonnelRessource::ListerRelationsDePersonnel(
    uint32_t APersonnel) {
  TypeRelationPersonnelRessource LCle;
  LCle.NumeroPersonnel = APersonnel;
  // This index holds only NumeroPersonnel, so the default Professeur left in the key plays no part
  // and relations of every kind come back.
  return IndexPersonnel()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationPersonnelRessource::ListerRelationsDeRessource(
    uint32_t ARessource, TypeGenreRessource AGenre) {
  TypeRelationPersonnelRessource LCle;
  LCle.NumeroRessource = ARessource;
  LCle.GenreRessource = AGenre;
  return IndexRessource()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiRelationPersonnelRessource::EnsembleRessourcesDePersonnel(
    uint32_t APersonnel, TypeGenreRessource AGenre) {
  TypeRelationPersonnelRessource LCle;
  LCle.NumeroPersonnel = APersonnel;
  LCle.GenreRessource = AGenre;
  std::vector<uint32_t> r;
  for (const uint32_t n : IndexPersonnelGenre()->ChercherNumeros(&LCle, 0))
    r.push_back(Article(n).NumeroRessource);
  // std::unique drops only neighbouring duplicates, so the sort must come first: 8, 3, 8 becomes
  // 3, 8, 8 and then 3, 8.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

}  // namespace tessaron

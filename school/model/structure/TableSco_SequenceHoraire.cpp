// The sequence display codes table.
#include "school/model/structure/TableSco_SequenceHoraire.h"

namespace tessaron {

// Finds the display code of a sequence through the unique index on its number, and copies one row
// or all of them out to the caller.
uint32_t TXiSequenceHoraire::ChercherSequenceHoraire(uint32_t ASequence) {
  TypeSequenceHoraire LCle;
  LCle.Sequence = ASequence;
  return IndexSequence()->Chercher(&LCle, 0);
}

bool TXiSequenceHoraire::LireSequenceHoraire(uint32_t ASequence,
                                             TypeSequenceHoraire& AEnregistrement) {
  // A failed search gives 0, which must find no article for the answer to be false.
  if (const TypeSequenceHoraire* r = TrouverArticle(ChercherSequenceHoraire(ASequence))) {
    AEnregistrement = *r;
    return true;
  }
  AEnregistrement = TypeSequenceHoraire();
  return false;
}

void TXiSequenceHoraire::TableauSequencesHoraires(std::vector<TypeSequenceHoraire>& ASequences) {
  // Whatever the caller left in the vector is dropped, so it can be reused between calls.
  ASequences.clear();
  for (uint32_t n : IndexSequence()->ListeNumeros())
    if (const TypeSequenceHoraire* r = TrouverArticle(n)) ASequences.push_back(*r);
}

}  // namespace tessaron

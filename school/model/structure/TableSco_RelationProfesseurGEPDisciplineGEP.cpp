// The national disciplines of the staging staff.
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"

namespace tessaron {

// Indexes the rows that give a person a discipline with a duration, and finds them from the
// person, the discipline or the pair. The constructor creates one index for each kind of search,
// and each search fills a blank key and compares only the fields it has set. The index chosen also
// decides the order of the rows returned.
TXiRelationProfesseurGEPDisciplineGEP_Base::TXiRelationProfesseurGEPDisciplineGEP_Base(
    TXiClientServeur_* ADisciplinesGEP, TXiClientServeur_* AProfesseursGEP)
    : FDisciplinesGEP(ADisciplinesGEP), FProfesseursGEP(AProfesseursGEP) {
  FIndexProfesseurDiscipline = CreerIndex(true, {u"NumeroProfesseurGEP", u"NumeroDisciplineGEP"});
  FIndexDisciplineProfesseur = CreerIndex(false, {u"NumeroDisciplineGEP", u"NumeroProfesseurGEP"});
  // The exclamation mark reverses the order of the field, which puts the largest duration first
  // within a person.
  FIndexProfesseurApport = CreerIndex(false, {u"NumeroProfesseurGEP", u"!ApportHoraire"});
}

void TXiRelationProfesseurGEPDisciplineGEP_Base::DeclarerReferencements() {
  TXiSco<TypeRelationProfesseurGEPDisciplineGEP>::DeclarerReferencements();
  // Both references are passed false, as each row is identified by this pair of numbers.
  if (FDisciplinesGEP) DeclarerReference({u"NumeroDisciplineGEP"}, FDisciplinesGEP, false);
  if (FProfesseursGEP) DeclarerReference({u"NumeroProfesseurGEP"}, FProfesseursGEP, false);
}

uint32_t TXiRelationProfesseurGEPDisciplineGEP::GetNumeroRelation(uint32_t AProfesseurGEP,
                                                                  uint32_t ADisciplineGEP) {
  TypeRelationProfesseurGEPDisciplineGEP LCle;
  LCle.NumeroProfesseurGEP = AProfesseurGEP;
  LCle.NumeroDisciplineGEP = ADisciplineGEP;
  return IndexProfesseurDiscipline()->Chercher(&LCle, 2);
}

TCardinalDynArray TXiRelationProfesseurGEPDisciplineGEP::ListerParDiscipline(
    uint32_t ADisciplineGEP) {
  TypeRelationProfesseurGEPDisciplineGEP LCle;
  LCle.NumeroDisciplineGEP = ADisciplineGEP;
  return IndexDisciplineProfesseur()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationProfesseurGEPDisciplineGEP::ListerParProfesseurGEP(
    uint32_t AProfesseurGEP) {
  TypeRelationProfesseurGEPDisciplineGEP LCle;
  LCle.NumeroProfesseurGEP = AProfesseurGEP;
  // The index by pair could also find these rows, but would return them by discipline number. Here
  // a person with 3 hours in one discipline and 15 in another gets the 15-hour row first.
  return IndexProfesseurApport()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron

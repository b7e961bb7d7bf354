// The inspector-discipline relations.
#include "school/model/people/TableSco_RelationInspecteurDiscipline.h"

namespace tessaron {

// Keeps a table of inspector-discipline pairs that can be read from either end. The constructor
// creates two indexes over the same two fields in opposite orders, and each listing fills one
// field of a blank key and searches the index that begins with it. A reference is declared only
// for a table that was passed in.
TXiRelationInspecteurDiscipline_Base::TXiRelationInspecteurDiscipline_Base(
    TXiDiscipline* ADisciplines, TXiInspecteurPedagogique* AInspecteurs)
    : TXiSco<TypeRelationInspecteurDiscipline>(0),
      FDisciplines(ADisciplines),
      FInspecteurs(AInspecteurs) {
  FIndexInspecteurDiscipline = CreerIndex(true, {u"NumeroInspecteur", u"NumeroDiscipline"});
  FIndexDisciplineInspecteur = CreerIndex(false, {u"NumeroDiscipline", u"NumeroInspecteur"});
}

void TXiRelationInspecteurDiscipline_Base::DeclarerReferencements() {
  TXiSco<TypeRelationInspecteurDiscipline>::DeclarerReferencements();
  if (FDisciplines) DeclarerReference({u"NumeroDiscipline"}, FDisciplines, false);
  if (FInspecteurs) DeclarerReference({u"NumeroInspecteur"}, FInspecteurs, false);
}

std::vector<uint32_t> TXiRelationInspecteurDiscipline_Base::ListerRelationsDInspecteur(
    uint32_t AInspecteur) {
  TypeRelationInspecteurDiscipline LCle;
  LCle.NumeroInspecteur = AInspecteur;
  // The 1 limits the match to NumeroInspecteur, so the zero left in NumeroDiscipline filters
  // nothing out.
  return FIndexInspecteurDiscipline->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationInspecteurDiscipline_Base::ListerRelationsDeDiscipline(
    uint32_t ADiscipline) {
  TypeRelationInspecteurDiscipline LCle;
  LCle.NumeroDiscipline = ADiscipline;
  return FIndexDisciplineInspecteur->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron

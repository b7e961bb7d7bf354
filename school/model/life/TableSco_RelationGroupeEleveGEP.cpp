// The groups of the pupil copies.
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"

namespace tessaron {

// Keeps the membership of pupil copies in group copies, searchable from both sides. The index led
// by the pupil copy enforces one link per pair, while the one led by the group copy gives the
// members of a group in pupil copy order. List methods return relation numbers, except the last,
// which turns those of a group into pupil copy numbers.
TXiRelationGroupeEleveGEP_Base::TXiRelationGroupeEleveGEP_Base(TXiClientServeur_* AElevesGEP,
                                                               TXiClientServeur_* AGroupesGEP)
    : FElevesGEP(AElevesGEP), FGroupesGEP(AGroupesGEP) {
  FIndexEleveGroupe = CreerIndex(true, {u"NumeroEleveGEP", u"NumeroGroupeGEP"});
  // The uniqueness of the pair rests on the first index; this one supplies the reverse order.
  FIndexGroupeEleve = CreerIndex(false, {u"NumeroGroupeGEP", u"NumeroEleveGEP"});
}

void TXiRelationGroupeEleveGEP_Base::DeclarerReferencements() {
  TXiSco<TypeRelationGroupeEleveGEP>::DeclarerReferencements();
  if (FElevesGEP) DeclarerReference({u"NumeroEleveGEP"}, FElevesGEP, false);
  if (FGroupesGEP) DeclarerReference({u"NumeroGroupeGEP"}, FGroupesGEP, false);
}

TXiRelationGroupeEleveGEP::TXiRelationGroupeEleveGEP(TXiClientServeur_* AElevesGEP,
                                                     TXiClientServeur_* AGroupesGEP)
    : TXiRelationGroupeEleveGEP_Base(AElevesGEP, AGroupesGEP) {}

TCardinalDynArray TXiRelationGroupeEleveGEP::ListerParEleveGEP(uint32_t AEleveGEP) {
  TypeRelationGroupeEleveGEP LCle;
  LCle.NumeroEleveGEP = AEleveGEP;
  return FIndexEleveGroupe->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationGroupeEleveGEP::ListerParGroupeGEP(uint32_t AGroupeGEP) {
  TypeRelationGroupeEleveGEP LCle;
  LCle.NumeroGroupeGEP = AGroupeGEP;
  return FIndexGroupeEleve->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationGroupeEleveGEP::ListerElevesGEPDeGroupe(uint32_t AGroupeGEP) {
  TCardinalDynArray r;
  // The rows come back by NumeroEleveGEP, so members 8 and 3 are listed as 3, 8, without repeats.
  for (uint32_t n : ListerParGroupeGEP(AGroupeGEP)) r.push_back(Article(n).NumeroEleveGEP);
  return r;
}

}  // namespace tessaron

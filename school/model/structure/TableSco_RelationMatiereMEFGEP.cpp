// The national durations of a subject in a national MEF.
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"

namespace tessaron {

// Indexes the rows that join a national subject to a national MEF and finds them by subject, by
// MEF, by both, or by both with an election mode. The base constructor creates two indexes, and
// the searches set the leading fields of a key and pass how many to compare. The list methods
// return several row numbers, while GetNumeroRelation returns a single one.
TXiRelationMatiereMEFGEP_Base::TXiRelationMatiereMEFGEP_Base(TXiClientServeur_* AMatieresGEP,
                                                             TXiClientServeur_* AMEFGEP)
    : FMatieresGEP(AMatieresGEP), FMEFGEP(AMEFGEP) {
  // The field order serves three searches: subject alone, subject with MEF, and all three fields.
  FIndexMatiereMEFModalite =
      CreerIndex(true, {u"NumeroMatiereGEP", u"NumeroMEFGEP", u"ModaliteDElection"});
  // NumeroMEFGEP comes second in the index above, so a search by MEF alone needs an index of its
  // own.
  FIndexMEF = CreerIndex(false, {u"NumeroMEFGEP"});
}

void TXiRelationMatiereMEFGEP_Base::DeclarerReferencements() {
  TXiSco<TypeRelationMatiereMEFGEP>::DeclarerReferencements();
  if (FMatieresGEP) DeclarerReference({u"NumeroMatiereGEP"}, FMatieresGEP, false);
  if (FMEFGEP) DeclarerReference({u"NumeroMEFGEP"}, FMEFGEP, false);
}

TCardinalDynArray TXiRelationMatiereMEFGEP::ListerParMatiereGEP(uint32_t AMatiereGEP) {
  TypeRelationMatiereMEFGEP LCle;
  LCle.NumeroMatiereGEP = AMatiereGEP;
  return IndexMatiereMEFModalite()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationMatiereMEFGEP::ListerParMEFGEP(uint32_t AMEFGEP) {
  TypeRelationMatiereMEFGEP LCle;
  LCle.NumeroMEFGEP = AMEFGEP;
  return IndexMEF()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationMatiereMEFGEP::ListerParMatiereEtMEF(uint32_t AMatiereGEP,
                                                                  uint32_t AMEFGEP) {
  TypeRelationMatiereMEFGEP LCle;
  LCle.NumeroMatiereGEP = AMatiereGEP;
  LCle.NumeroMEFGEP = AMEFGEP;
  // The count must stay 2: with 3, the key's default SansModalite would be compared too and rows
  // of other election modes would be lost.
  return IndexMatiereMEFModalite()->ChercherNumeros(&LCle, 2);
}

uint32_t TXiRelationMatiereMEFGEP::GetNumeroRelation(uint32_t AMatiereGEP, uint32_t AMEFGEP,
                                                     TypeModaliteDElection AModalite) {
  TypeRelationMatiereMEFGEP LCle;
  LCle.NumeroMatiereGEP = AMatiereGEP;
  LCle.NumeroMEFGEP = AMEFGEP;
  LCle.ModaliteDElection = AModalite;
  // With the whole unique key compared, at most one row can match.
  return IndexMatiereMEFModalite()->Chercher(&LCle, 3);
}

}  // namespace tessaron

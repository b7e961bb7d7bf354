// The relations of classes with grading periods.
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"

namespace tessaron {

TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base() {
  FIndexClassePeriode = CreerIndex(true, {u"NumeroClasse", u"NumeroPeriodeNotation"});
  FIndexPeriodeClasse = CreerIndex(false, {u"NumeroPeriodeNotation", u"NumeroClasse"});
  FIndexPeriodeBulletin = CreerIndex(false, {u"NumeroPeriodeNotation", u"NumeroBulletin"});
  FIndexBulletinPeriode = CreerIndex(false, {u"NumeroBulletin", u"NumeroPeriodeNotation"});
}

uint32_t TXiRelationPeriodeNotationClasse_Base::ChercherRelation(uint32_t AClasse, uint32_t APeriode) {
  TypeRelationPeriodeNotationClasse LCle;
  LCle.NumeroClasse = AClasse;
  LCle.NumeroPeriodeNotation = APeriode;
  return FIndexClassePeriode->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationPeriodeNotationClasse_Base::ListerRelationsDuBulletin(
    uint32_t ABulletin) {
  TypeRelationPeriodeNotationClasse LCle;
  LCle.NumeroBulletin = ABulletin;
  return FIndexBulletinPeriode->ChercherNumeros(&LCle, 1);
}

void TXiRelationPeriodeNotationClasse::ValeursParDefaut(TypeRelationPeriodeNotationClasse& AEnregistrement) {
  TXiRelationPeriodeNotationClasse_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.Coefficient = KCoefficientNoteUn;
  AEnregistrement.Arrondi = 0;
  AEnregistrement.BulletinPublie = true;
  AEnregistrement.RelevePublie = true;
  AEnregistrement.NumeroBulletin = FBulletins ? FBulletins->NumeroBulletinStandard() : 0;
}

}  // namespace tessaron

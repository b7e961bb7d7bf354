// The links between pupil copies and responsible copies.
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"

#include "database/InfosChamps.h"

namespace tessaron {

namespace {

// Rank - 1 as an unsigned number turns 0 into the largest value and keeps
// the order of the others.
int ComparerRangsLegaux(const void* A, const void* B) {
  const uint32_t a = static_cast<const TypeRangLegalGEP*>(A)->Valeur - 1u;
  const uint32_t b = static_cast<const TypeRangLegalGEP*>(B)->Valeur - 1u;
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

TS_DEFAULT_COMPARER(TypeRangLegalGEP, &ComparerRangsLegaux);

// --- TXiRelationEleveGEPResponsableGEP_Base

TXiRelationEleveGEPResponsableGEP_Base::TXiRelationEleveGEPResponsableGEP_Base(
    TXiClientServeur_* AElevesGEP, TXiClientServeur_* ALiensParente,
    TXiClientServeur_* AResponsablesGEP)
    : FElevesGEP(AElevesGEP), FLiensParente(ALiensParente), FResponsablesGEP(AResponsablesGEP) {
  FIndexEleveResponsable = CreerIndex(true, {u"NumeroEleveGEP", u"NumeroResponsableGEP"});
  FIndexResponsableEleve = CreerIndex(false, {u"NumeroResponsableGEP", u"NumeroEleveGEP"});
  FIndexEleveRangLegal = CreerIndex(false, {u"NumeroEleveGEP", u"ResponsableLegal"});
  FIndexLienParente = CreerIndex(false, {u"NumeroLienParente"});
}

void TXiRelationEleveGEPResponsableGEP_Base::DeclarerReferencements() {
  TXiSco<TypeRelationEleveGEPResponsableGEP>::DeclarerReferencements();
  if (FElevesGEP) DeclarerReference({u"NumeroEleveGEP"}, FElevesGEP, true);
  if (FLiensParente) DeclarerReference({u"NumeroLienParente"}, FLiensParente, true);
  if (FResponsablesGEP) DeclarerReference({u"NumeroResponsableGEP"}, FResponsablesGEP, true);
}

// --- TXiRelationEleveGEPResponsableGEP

TXiRelationEleveGEPResponsableGEP::TXiRelationEleveGEPResponsableGEP(
    TXiClientServeur_* AElevesGEP, TXiClientServeur_* ALiensParente,
    TXiClientServeur_* AResponsablesGEP)
    : TXiRelationEleveGEPResponsableGEP_Base(AElevesGEP, ALiensParente, AResponsablesGEP) {}

TCardinalDynArray TXiRelationEleveGEPResponsableGEP::ListerParEleveGEP(uint32_t AEleveGEP) {
  TypeRelationEleveGEPResponsableGEP LCle;
  LCle.NumeroEleveGEP = AEleveGEP;
  return FIndexEleveRangLegal->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationEleveGEPResponsableGEP::ListerParResponsableGEP(
    uint32_t AResponsableGEP) {
  TypeRelationEleveGEPResponsableGEP LCle;
  LCle.NumeroResponsableGEP = AResponsableGEP;
  return FIndexResponsableEleve->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationEleveGEPResponsableGEP::ListerElevesGEPDeResponsableGEP(
    uint32_t AResponsableGEP) {
  TCardinalDynArray r;
  for (uint32_t n : ListerParResponsableGEP(AResponsableGEP))
    r.push_back(Article(n).NumeroEleveGEP);
  return r;
}

TCardinalDynArray TXiRelationEleveGEPResponsableGEP::ListerParLienParente(uint32_t ALienParente) {
  TypeRelationEleveGEPResponsableGEP LCle;
  LCle.NumeroLienParente = ALienParente;
  return FIndexLienParente->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron

// The relations of classes with grading periods.
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"

namespace tessaron {

// Keeps the class and period relations behind four indexes and answers lookups by class, period
// and layout. A lookup fills a blank key record and searches an index that starts with the fields
// it filled. ChercherRelation serves the flag, layout and date getters, and its 0 means no
// relation. The derived class adds references, defaults and the checks that need the period and
// class tables, which may be null.
TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base() {
  FIndexClassePeriode = CreerIndex(true, {u"NumeroClasse", u"NumeroPeriodeNotation"});
  FIndexPeriodeClasse = CreerIndex(false, {u"NumeroPeriodeNotation", u"NumeroClasse"});
  FIndexPeriodeBulletin = CreerIndex(false, {u"NumeroPeriodeNotation", u"NumeroBulletin"});
  FIndexBulletinPeriode = CreerIndex(false, {u"NumeroBulletin", u"NumeroPeriodeNotation"});
}

uint32_t TXiRelationPeriodeNotationClasse_Base::ChercherRelation(uint32_t AClasse,
                                                                 uint32_t APeriode) {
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

std::vector<uint32_t> TXiRelationPeriodeNotationClasse_Base::ListerRelationsDeLaClasse(
    uint32_t AClasse) {
  TypeRelationPeriodeNotationClasse LCle;
  LCle.NumeroClasse = AClasse;
  return FIndexClassePeriode->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationClasse_Base::ListerRelationsDeLaPeriode(
    uint32_t APeriode) {
  TypeRelationPeriodeNotationClasse LCle;
  LCle.NumeroPeriodeNotation = APeriode;
  return FIndexPeriodeBulletin->ChercherNumeros(&LCle, 1);
}

// The arguments are period then class, the reverse of ChercherRelation; both are uint32_t, so the
// compiler accepts a swapped call.
bool TXiRelationPeriodeNotationClasse_Base::EstNoteCloturee(uint32_t APeriode, uint32_t AClasse) {
  const uint32_t r = ChercherRelation(AClasse, APeriode);
  // Testing r first keeps Article from being asked for relation 0.
  return r && Article(r).NoteCloturee;
}

bool TXiRelationPeriodeNotationClasse_Base::EstAppCloturee(uint32_t APeriode, uint32_t AClasse) {
  const uint32_t r = ChercherRelation(AClasse, APeriode);
  return r && Article(r).AppCloturee;
}

void TXiRelationPeriodeNotationClasse::DeclarerReferencements() {
  TXiRelationPeriodeNotationClasse_Base::DeclarerReferencements();
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, false);
  if (FPeriodes) DeclarerReference({u"NumeroPeriodeNotation"}, FPeriodes, true);
}

uint32_t TXiRelationPeriodeNotationClasse::GetNumeroBulletin(uint32_t AClasse, uint32_t APeriode) {
  const uint32_t r = ChercherRelation(AClasse, APeriode);
  if (!r) return 0;
  // The rhythms are compared only when both tables are given and the period is predefined;
  // otherwise the relation's layout is returned as it stands.
  if (FPeriodes && FClasses && FPeriodes->EstPeriodeStd(APeriode) &&
      FPeriodes->GetGenreNotation(APeriode) != FClasses->GetGenreNotation(AClasse))
    return 0;
  return Article(r).NumeroBulletin;
}

TDateTime TXiRelationPeriodeNotationClasse::GetDateConseilSaisie(uint32_t AClasse,
                                                                 uint32_t APeriode) {
  const uint32_t r = ChercherRelation(AClasse, APeriode);
  // Without the periods' table no period can be recognised as predefined, so the answer is 0 even
  // if the relation holds a date.
  if (!r || !FPeriodes || !FPeriodes->EstPeriodeStd(APeriode)) return 0.0;
  const double d = Article(r).DateConseilSaisie.Valeur;
  // A negative stored value also comes out as 0.0.
  return d > 0 ? d : 0.0;
}

void TXiRelationPeriodeNotationClasse::ValeursParDefaut(
    TypeRelationPeriodeNotationClasse& AEnregistrement) {
  // The base runs first, so the values set below are the ones that remain.
  TXiRelationPeriodeNotationClasse_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.Coefficient = KCoefficientNoteUn;
  AEnregistrement.Arrondi = 0;
  AEnregistrement.BulletinPublie = true;
  AEnregistrement.RelevePublie = true;
  AEnregistrement.NumeroBulletin = FBulletins ? FBulletins->NumeroBulletinStandard() : 0;
}

}  // namespace tessaron

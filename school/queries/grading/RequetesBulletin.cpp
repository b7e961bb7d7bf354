// The report-card queries.
#include "school/queries/grading/RequetesBulletin.h"

#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

// Goes through the pupil's class, since the layout is held by the class-period relation. A pupil
// without a class gets 0, as does a missing table.
uint32_t TRequetesBulletin::BulletinDeLEleve(uint32_t AEleve, uint32_t APeriode) {
  if (!FEleves || !FRelations) return 0;
  const uint32_t LClasse = FEleves->ClasseDEleveSurAnnee(AEleve);
  return LClasse != 0 ? FRelations->GetNumeroBulletin(LClasse, APeriode) : 0;
}

TypeEnsembleCardinal TRequetesBulletin::ClassesDuBulletin(uint32_t APeriode, uint32_t ABulletin) {
  TypeEnsembleCardinal r;
  if (!FRelations) return r;
  // The relations listed for a layout can belong to several periods, hence the test: if class 7
  // uses it in period 1 and class 8 in period 2, period 1 gives only class 7.
  for (uint32_t n : FRelations->ListerRelationsDuBulletin(ABulletin)) {
    const TypeRelationPeriodeNotationClasse& x = FRelations->Article(n);
    if (x.NumeroPeriodeNotation == APeriode) r.Add(x.NumeroClasse);
  }
  return r;
}

TypeEnsembleCardinal TRequetesBulletin::ElevesDuBulletin(uint32_t ABulletin, uint32_t APeriode) {
  TypeEnsembleCardinal r;
  if (!FEleves) return r;
  // ClassesDuBulletin takes the period first, the reverse of this method; both are uint32_t, so
  // the compiler would not catch a swap.
  for (uint32_t k : ClassesDuBulletin(APeriode, ABulletin)) {
    // Declared inside the loop so that each class starts from an empty list.
    TypeTableauNumeros LEleves;
    FEleves->ElevesDeClasseSurPeriodeNotation(k, APeriode, LEleves);
    r.AddNotSorted(LEleves);
  }
  return r;
}

std::vector<uint32_t> TRequetesBulletin::ElevesDeBulletin(uint32_t ABulletin, uint32_t APeriode) {
  std::vector<uint32_t> r;
  for (uint32_t e : ElevesDuBulletin(ABulletin, APeriode)) r.push_back(e);
  return r;
}

}  // namespace tessaron

// The internship sessions' query object.
#include "school/queries/life/RequetesSessionDeStage.h"

namespace tessaron {

// Gives an empty list without the dates table or for session 0. The order of the result is the one
// ListerParSession delivers; nothing is sorted here.
TIntervalDatetimeDynArray TRequetesSessionDeStage::IntervallesDeSession(uint32_t ASession) {
  TIntervalDatetimeDynArray r;
  if (!FDates || ASession == 0) return r;
  // Without year settings the bound is 0, so ranges with a positive end are kept.
  const double LPremiere = FAnnee ? FAnnee->GetPremiereDate().Valeur : 0;
  for (uint32_t n : FDates->ListerParSession(ASession)) {
    const TypeDatesSession& d = FDates->Article(n);
    // The test is strict: with a first date of 100, a range ending at 100 is dropped and one from
    // 95 to 105 is kept whole, not clipped.
    if (d.DateFin.Valeur > LPremiere) r.push_back(CreerIntervalDateTime(d.DateDebut, d.DateFin));
  }
  return r;
}

// Ranks run from 1 to NbArticles inclusive. The first range that AGarder accepts settles the
// session, hence the break.
template <class FGarder>
TypeEnsembleCardinal TRequetesSessionDeStage::SessionsAvecIntervalle(FGarder AGarder) {
  TypeEnsembleCardinal r;
  if (!FSessions) return r;
  for (int32_t i = 1; i <= FSessions->NbArticles(); ++i) {
    const uint32_t s = FSessions->NumeroDeRang(i);
    for (const TypeIntervalDateTime& d : IntervallesDeSession(s))
      if (AGarder(d)) {
        r.Add(s);
        break;
      }
  }
  return r;
}

TypeEnsembleCardinal TRequetesSessionDeStage::SessionsDebutantAvant(TDateTime ADate) {
  return SessionsAvecIntervalle(
      [&](const TypeIntervalDateTime& d) { return d.DateDebut.Valeur < ADate.Valeur; });
}

TypeEnsembleCardinal TRequetesSessionDeStage::SessionsFinissantApres(TDateTime ADate) {
  return SessionsAvecIntervalle(
      [&](const TypeIntervalDateTime& d) { return d.DateFin.Valeur > ADate.Valeur; });
}

}  // namespace tessaron

// The query object of the week domains of the year.
#include "school/queries/core/RequetesDomaines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "database/IndexXi.h"
#include "school/queries/core/ListesEnPlace.h"

namespace tessaron {

namespace {

// Days a school year spans at most: 52 weeks.
constexpr int64_t KJoursDomainesAnnee = int64_t(KDerniereSemaineDomaine) * 7;

// The whole number nearest to a difference of dates, held within a range far
// wider than a year so that absurd dates cannot overflow.
int64_t JoursArrondisDomaines(double AJours) {
  // NaN passes through clamp unchanged and llround has no defined result for it, so it is answered
  // as 0 first.
  if (std::isnan(AJours)) return 0;
  return std::llround(std::clamp(AJours, -1e9, 1e9));
}

// Weeks 1 to 52: the answer given for "the full year", and the set from which RecalculerQuinzaines
// subtracts the weeks without worked day.
TypeDomaine DomaineCompletDomaines() {
  TypeDomaine r;
  r.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  return r;
}

}  // namespace

TRequetesDomaines::TRequetesDomaines(
    TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodes,
    TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsAlternance,
    TXiJourFerie* AJoursFeries, TParametresAnnee* AAnnee, TParametresGrille* AGrille,
    TParametresConfiguration* AConfiguration)
    : FCalendriers(ACalendriers),
      FPeriodes(APeriodes),
      FRelationsAlternance(ARelationsAlternance),
      FJoursFeries(AJoursFeries),
      FAnnee(AAnnee),
      FGrille(AGrille),
      FConfiguration(AConfiguration) {}

// --- Weeks without worked day

void TRequetesDomaines::GetDomaineSemainesChomees(TypeDomaine& ADomaine) {
  // The cache rests on the year's dates, the grid's worked days and the holidays. Nothing in this
  // class watches them, so whoever changes one must call InvaliderDomaineSemainesChomees or
  // RecalculerDomaineSemainesChomees.
  if (!FDomaineSemainesChomeesValide) {
    CalculerDomaineSemainesChomees(FAnnee->GetPremiereDate(), FAnnee->GetDateDebutPremiereSemaine(),
                                   FAnnee->GetDerniereDate(), FAnnee->GetDateFinDerniereSemaine(),
                                   FDomaineSemainesChomees);
    FDomaineSemainesChomeesValide = true;
  }
  ADomaine = FDomaineSemainesChomees;
}

bool TRequetesDomaines::InvaliderDomaineSemainesChomees() {
  const bool r = FDomaineSemainesChomeesValide;
  FDomaineSemainesChomeesValide = false;
  return r;
}

// The old weeks must be copied before the flag drops, because GetDomaineSemainesChomees then
// overwrites the cached domain.
void TRequetesDomaines::RecalculerDomaineSemainesChomees(TypeDomaine& AAnciennes,
                                                         TypeDomaine& ANouvelles) {
  AAnciennes = FDomaineSemainesChomeesValide ? FDomaineSemainesChomees : TypeDomaine();
  FDomaineSemainesChomeesValide = false;
  GetDomaineSemainesChomees(ANouvelles);
}

// Gives each week a mask of its worked days, clears the days outside the year's dates and the
// holidays, then keeps the weeks whose mask is 0. The dates are parameters and the cache is not
// touched, so other dates can be tried freely.
void TRequetesDomaines::CalculerDomaineSemainesChomees(TDateTime APremiereDate,
                                                       TDateTime ADateDebutPremiereSemaine,
                                                       TDateTime ADerniereDate,
                                                       TDateTime ADateFinDerniereSemaine,
                                                       TypeDomaine& ADomaine) const {
  // Day offsets count from this date: offset k is bit k % 7 of week index k / 7. Grid day index 0
  // must therefore be the weekday of this date.
  const double S = ADateDebutPremiereSemaine.Valeur;
  // The worked days of each week 0..51, one bit per day index.
  std::array<uint8_t, KDerniereSemaineDomaine> LJours{};
  TypeJoursOuvres LOuvres{};
  FGrille->GetJoursOuvresTableau(LOuvres);
  uint8_t LSemaineType = 0;
  // With days 0 to 4 worked the mask is 31 (binary 11111).
  for (size_t i = 0; i < LOuvres.size(); ++i)
    if (LOuvres[i]) LSemaineType |= uint8_t(1u << i);
  // The end date is inclusive, hence the + 1: an offset of 251 days gives 251 / 7 + 1 = 36 weeks.
  // Weeks 37 to 52 then keep mask 0 and come out as weeks without worked day.
  const int64_t LNombreSemaines = JoursArrondisDomaines(ADateFinDerniereSemaine.Valeur - S) / 7 + 1;
  for (int64_t w = 0; w < std::min<int64_t>(LNombreSemaines, KDerniereSemaineDomaine); ++w)
    LJours[size_t(w)] = LSemaineType;

  // Clears the days at offsets ADebut..AFin from the first week's first day;
  // a day before it (negative offset) or after week 52 is skipped.
  auto Effacer = [&LJours](int64_t ADebut, int64_t AFin) {
    // Both clamps keep k / 7 within the 52 entries of the array. Offset 10 clears bit 3 of entry
    // 1, the fourth day of week 2. A range whose end precedes its start clears nothing.
    ADebut = std::max<int64_t>(ADebut, 0);
    AFin = std::min<int64_t>(AFin, KJoursDomainesAnnee - 1);
    for (int64_t k = ADebut; k <= AFin; ++k) LJours[size_t(k / 7)] &= uint8_t(~(1u << (k % 7)));
  };
  // When the year starts on the first day of its first week, this range is 0 to -1 and stays
  // empty.
  Effacer(0, JoursArrondisDomaines(APremiereDate.Valeur - S) - 1);
  Effacer(JoursArrondisDomaines(ADerniereDate.Valeur - S) + 1,
          JoursArrondisDomaines(ADateFinDerniereSemaine.Valeur - S));
  // Both ends of a holiday are inclusive, so a one-day holiday with equal dates clears one bit.
  for (uint32_t n : *FJoursFeries) {
    const TypeJourFerie& r = FJoursFeries->Article(n);
    Effacer(JoursArrondisDomaines(r.DateDebut.Valeur - S),
            JoursArrondisDomaines(r.DateFin.Valeur - S));
  }

  ADomaine.Vider();
  for (int32_t j = KPremiereSemaineDomaine; j <= KDerniereSemaineDomaine; ++j)
    if (LJours[size_t(j - 1)] == 0) ADomaine.AjouterSemaine(j);
}

int32_t TRequetesDomaines::NombreSemainesNonChomees(const TypeDomaine& ADomaine) {
  // Goes through the cache, so the first call may compute it; the subtraction leaves ADomaine
  // itself unchanged.
  return (ADomaine - DomaineSemainesChomees()).NombreSemaines();
}

// --- Periods of calendars

TypeEnsembleCardinal TRequetesDomaines::PeriodesDuCalendrier(uint32_t ACalendrier) {
  TypeEnsembleCardinal r;
  // The numbers come straight from the relations and are not checked against the period table,
  // which is why callers test ArticleExiste before using them.
  for (uint32_t n : FRelationsAlternance->ListerRelationsDeCalendrier(ACalendrier))
    r.Add(FRelationsAlternance->Article(n).NumeroPeriodeCalendrier);
  return r;
}

// Adds up the whole domains of the periods that share a week with ADomaine, then widens to weeks 1
// to 52 if the school year is covered. AResultat is emptied before ADomaine is read, so they must
// be distinct objects.
void TRequetesDomaines::DomainePeriodesRecouvrantes(const TypeDomaine& ADomaine,
                                                    uint32_t ACalendrier, TypeDomaine& AResultat) {
  AResultat.Vider();
  if (ADomaine.EstVide()) return;
  const uint32_t LInitiale = FPeriodes->NumeroAnneeComplete();
  const bool LInitialeExiste = LInitiale != 0 && FPeriodes->ArticleExiste(LInitiale);
  // The periods read in place (PeriodesDuCalendrier's, increasing): the
  // overlap analysis asks this for every father it studies.
  TTamponNumeros LPeriodes;
  if (ACalendrier != 0) {
    TypeRelationAlternancePeriodeCalendrierCalendrier LCle;
    LCle.NumeroCalendrier = ACalendrier;
    ChercherNumerosEnPlace(*FRelationsAlternance->IndexCalendrier(), &LCle, 1, *LPeriodes);
    // The buffer is reused: each relation number is overwritten by the number of the period it
    // links.
    for (uint32_t& n : *LPeriodes) n = FRelationsAlternance->Article(n).NumeroPeriodeCalendrier;
    std::sort(LPeriodes->begin(), LPeriodes->end());
    // unique removes only neighbouring duplicates, so the sort must come first. The size test
    // below needs this: two relations to the same period must count as one period.
    LPeriodes->erase(std::unique(LPeriodes->begin(), LPeriodes->end()), LPeriodes->end());
  } else {
    for (uint32_t n : *FPeriodes) LPeriodes->push_back(n);
  }
  // This answer does not look at whether the single period meets ADomaine; a non-empty ADomaine is
  // enough.
  if (LPeriodes->size() == 1 && LInitialeExiste) {
    AResultat = DomaineCompletDomaines();
    return;
  }
  for (uint32_t n : *LPeriodes) {
    // The full-year period is kept out of the union, which then rests on the other periods alone.
    if (n == LInitiale) continue;
    const TypePeriodeCalendrier* r = FPeriodes->TrouverArticle(n);
    // A period that meets ADomaine brings all its weeks: with ADomaine = {5}, a period of weeks 1
    // to 10 adds the ten weeks. A linked period absent from the table adds none.
    if (r && !r->DomainePeriode.EstDisjoint(ADomaine)) AResultat.AjouterDomaine(r->DomainePeriode);
  }
  if (FAnnee->GetDomaineAnneeScolaire() <= AResultat) AResultat = DomaineCompletDomaines();
}

void TRequetesDomaines::DomaineOuvertCalendrier(uint32_t ACalendrier, const TypeDomaine& ADomaine,
                                                bool ASansClotures, TypeDomaine& AResultat) {
  DomainePeriodesRecouvrantes(ADomaine, ACalendrier, AResultat);
  if (!ASansClotures) return;
  if (ACalendrier != 0) {
    AResultat.EnleverDomaine(DomaineCloturesDeCalendrier(ACalendrier));
    return;
  }
  // Without calendar: the weeks closed in every calendar of the base.
  bool LPremier = true;
  TypeDomaine LCommunes;
  for (uint32_t n : *FCalendriers) {
    const TypeDomaine d = DomaineClotures(FCalendriers->GetRang(n));
    // The first calendar must be copied, since intersecting from an empty domain would stay empty.
    // Closures {1,2,3} and {2,3,4} leave {2,3}, and one calendar without closure leaves nothing to
    // remove. Without calendars LCommunes stays empty.
    if (LPremier)
      LCommunes = d;
    else
      LCommunes.Intersecter(d);
    LPremier = false;
  }
  AResultat.EnleverDomaine(LCommunes);
}

// --- Fortnight and closed periods

bool TRequetesDomaines::EstPeriodeDeQuinzaine(uint32_t APeriode) {
  const TypePeriodeCalendrier* r = FPeriodes->TrouverArticle(APeriode);
  if (!r) return false;
  const TypeDomaine d = r->DomainePeriode;
  // Inclusion is tested against each kind separately: with A = {1,3} and B = {2,4}, a period {1,3}
  // qualifies and {1,2} does not.
  return d <= FAnnee->GetDomaineFrequence(1) || d <= FAnnee->GetDomaineFrequence(2);
}

bool TRequetesDomaines::PeriodesDeQuinzaine(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier) {
  // The result is replaced, not added to, whatever the caller passed in.
  APeriodes = TypeEnsembleCardinal();
  if (ACalendrier != 0) {
    for (uint32_t n : PeriodesDuCalendrier(ACalendrier))
      if (FPeriodes->ArticleExiste(n) && EstPeriodeDeQuinzaine(n)) APeriodes.Add(n);
  } else {
    for (uint32_t n : *FPeriodes)
      if (EstPeriodeDeQuinzaine(n)) APeriodes.Add(n);
  }
  return APeriodes.Count() > 0;
}

void TRequetesDomaines::DomainePeriodesDeQuinzaine(uint32_t ACalendrier, TypeDomaine& AResultat) {
  // The union of PeriodesDeQuinzaine's weeks, the calendar's relations read
  // in place (the engine asks this for every evaluated son of an A/B father).
  AResultat.Vider();
  if (ACalendrier == 0) {
    for (uint32_t n : *FPeriodes)
      if (EstPeriodeDeQuinzaine(n)) AResultat.AjouterDomaine(FPeriodes->Article(n).DomainePeriode);
    return;
  }
  TypeRelationAlternancePeriodeCalendrierCalendrier LCle;
  LCle.NumeroCalendrier = ACalendrier;
  TTamponNumeros LRelations;
  ChercherNumerosEnPlace(*FRelationsAlternance->IndexCalendrier(), &LCle, 1, *LRelations);
  // No sort or removal of duplicates is needed here, because adding the same period's weeks twice
  // leaves the union unchanged.
  for (uint32_t r : *LRelations) {
    const uint32_t n = FRelationsAlternance->Article(r).NumeroPeriodeCalendrier;
    if (FPeriodes->ArticleExiste(n) && EstPeriodeDeQuinzaine(n))
      AResultat.AjouterDomaine(FPeriodes->Article(n).DomainePeriode);
  }
}

bool TRequetesDomaines::EstPeriodeChomee(uint32_t APeriode) {
  const TypePeriodeCalendrier* r = FPeriodes->TrouverArticle(APeriode);
  // An absent period answers false before the cache is consulted; otherwise this call may compute
  // it.
  return r && r->DomainePeriode <= DomaineSemainesChomees();
}

bool TRequetesDomaines::PeriodesChomees(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier) {
  APeriodes = TypeEnsembleCardinal();
  if (ACalendrier != 0) {
    for (uint32_t n : PeriodesDuCalendrier(ACalendrier))
      if (FPeriodes->ArticleExiste(n) && EstPeriodeChomee(n)) APeriodes.Add(n);
  } else {
    for (uint32_t n : *FPeriodes)
      if (EstPeriodeChomee(n)) APeriodes.Add(n);
  }
  return APeriodes.Count() > 0;
}

// --- Week A and week B after a move of the year

void TRequetesDomaines::RecalculerQuinzaines(int32_t ADecalage, const TypeDomaine& AChomees,
                                             const TypeDomaine& AH, const TypeDomaine& AA,
                                             const TypeDomaine& AB, const TypeDomaine& AModeleA,
                                             const TypeDomaine& AModeleB, TypeDomaine& ANouveauA,
                                             TypeDomaine& ANouveauB) {
  // The new domains are emptied before the other parameters are read, so neither may be one of the
  // input domains. Three steps then fill them: weeks added at the start, weeks added at the end,
  // and existing weeks moved.
  ANouveauA.Vider();
  ANouveauB.Vider();
  // AChomees is in the numbering after the move, since W is tested with new week numbers
  // throughout.
  const TypeDomaine W = DomaineCompletDomaines() - AChomees;
  const int64_t L = AH.DerniereSemaine();
  const int64_t LDerniereW = W.DerniereSemaine();
  const int64_t s = ADecalage;

  // Walks weeks ADebut..AFin of W, alternating the kinds from the first one.
  auto Alterner = [&](int64_t ADebut, int64_t AFin, bool APremierA, bool AVersA, bool AVersB) {
    // The kind flips only on weeks of W, so a week without worked day does not use up a turn: W =
    // {1,2,4} starting with A gives A, B, A. A kind whose flag is off still takes its turn but is
    // not written.
    bool LKindA = APremierA;
    for (int64_t v = std::max<int64_t>(ADebut, 1); v <= AFin; ++v) {
      if (!W.Contient(int32_t(v))) continue;
      if (LKindA && AVersA) ANouveauA.AjouterSemaine(int32_t(v));
      if (!LKindA && AVersB) ANouveauB.AjouterSemaine(int32_t(v));
      LKindA = !LKindA;
    }
  };

  // New weeks at the start.
  if (s <= 0) {
    // First week of each kind, 0 standing for none. They decide t, the kind that opens the
    // existing weeks: 1 for A, 2 for B.
    const int32_t fa = int32_t(AA.PremiereSemaine());
    const int32_t fb = int32_t(AB.PremiereSemaine());
    const int64_t LAbs = -s;
    int64_t t;
    if (fa && fb)
      t = fa < fb ? 1 : 2;
    else if (fa)
      t = 1;
    else if (fb)
      t = 2;
    else
      t = (LAbs % 2) + 1;
    // The start is filled only if the model holds the first week of the opening kind, or if that
    // kind's model is empty while the other model equals its current domain.
    const bool LLance = t == 1 ? ((AModeleA.EstVide() && AModeleB == AB) || AModeleA.Contient(fa))
                               : ((AModeleB.EstVide() && AModeleA == AA) || AModeleB.Contient(fb));
    if (LLance) {
      // Old week 1 lands on week LAbs + 1, so that week is also filled when AH lacks week 1. The
      // parity test makes the alternation run into the existing weeks: with n = 3, t = 1 and weeks
      // 1 to 3 in W, it starts with B and gives B, A, B before the existing A.
      const int64_t n = LAbs + (AH.Contient(1) ? 0 : 1);
      Alterner(1, std::min<int64_t>(n, KDerniereSemaineDomaine), n % 2 == t - 1,
               fa == 0 || AModeleA.Contient(fa), fb == 0 || AModeleB.Contient(fb));
    }
  }

  // New weeks at the end.
  if (LDerniereW >= L) {
    const int32_t la = int32_t(AA.DerniereSemaine());
    const int32_t lb = int32_t(AB.DerniereSemaine());
    // The new weeks open with the kind opposite to the last existing one: a last week A calls for
    // B.
    const bool LPremierB = (la && lb && la >= lb) || (la && !lb);
    const bool LLance = LPremierB
                            ? ((AModeleA.EstVide() && AModeleB == AB) || AModeleA.Contient(la))
                            : ((AModeleB.EstVide() && AModeleA == AA) || AModeleB.Contient(lb));
    if (LLance)
      Alterner(std::max<int64_t>(0, L - s) + 1,
               std::min<int64_t>(LDerniereW, KDerniereSemaineDomaine), !LPremierB,
               la == 0 || AModeleA.Contient(la), lb == 0 || AModeleB.Contient(lb));
  }

  // The existing weeks move.
  for (int64_t b = 1; b <= L; ++b) {
    // A positive shift moves weeks earlier: with s = 2, week 5 becomes 3 and week 2 becomes 0 and
    // is dropped. A week landing outside W is dropped too. Membership is read from the model
    // domains, not from AA and AB.
    const int64_t n = b - s;
    if (n < KPremiereSemaineDomaine || n > KDerniereSemaineDomaine || n > L - s ||
        !W.Contient(int32_t(n)))
      continue;
    if (AModeleA.Contient(int32_t(b))) ANouveauA.AjouterSemaine(int32_t(n));
    if (AModeleB.Contient(int32_t(b))) ANouveauB.AjouterSemaine(int32_t(n));
  }
}

// --- Closed weeks

TypeDomaine TRequetesDomaines::DomaineClotures(uint32_t ARang) const {
  // find is used rather than [], which would insert an entry for each rank merely read.
  const auto i = FDomainesClotures.find(ARang);
  return i == FDomainesClotures.end() ? TypeDomaine() : i->second;
}

void TRequetesDomaines::SetDomaineClotures(uint32_t ARang, const TypeDomaine& ADomaine) {
  // An empty domain is stored as no entry, which DomaineClotures reads back as empty.
  if (ADomaine.EstVide())
    FDomainesClotures.erase(ARang);
  else
    FDomainesClotures[ARang] = ADomaine;
}

TypeDomaine TRequetesDomaines::DomaineCloturesDeCalendrier(uint32_t ACalendrier) const {
  // Closures belong to the rank, so calendars holding the same rank share them.
  return DomaineClotures(ACalendrier != 0 ? FCalendriers->GetRang(ACalendrier) : 0);
}

}  // namespace tessaron

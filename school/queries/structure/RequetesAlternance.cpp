// The query object over the alternations.
#include "school/queries/structure/RequetesAlternance.h"

#include <bit>

#include "valeurs/EnumeresModele.h"

namespace tessaron {

namespace {

// Picks the alternation that suits a course by comparing sets of place frequencies, and lists the
// weeks of the calendar periods a course meets. For the choice, the course is turned into a wanted
// set, the alternations over the given weeks are fetched, those outside its calendar are dropped,
// and the rest are scored by the frequencies they share with it. Results are computed afresh from
// the tables on each call, with nothing cached between calls.
TypeChoixFrequencePlace ChoixDeFrequenceAlternance(TypeFrequencePlace AFrequence) {
  TypeChoixFrequencePlace r;
  r.Inclure(static_cast<uint8_t>(AFrequence));
  return r;
}

// Counts the bits of the first byte of the set, so the result covers frequencies whose rank is
// below 8.
int32_t NombreFrequencesAlternance(const TypeChoixFrequencePlace& AChoix) {
  return std::popcount(static_cast<unsigned>(AChoix.Octets()[0]));
}

// The place frequencies a course asks of its alternation.
TypeChoixFrequencePlace FrequencesVouluesAlternance(const TypeCours& ACours) {
  // An imposed or placed course, or one of period SemaineAB, wants the single frequency derived
  // from its period.
  if (ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose ||
      ACours.Periode == TypeGenrePeriode::SemaineAB)
    return ChoixDeFrequenceAlternance(FrequencePlaceDeGenrePeriode(ACours.Periode));
  TypeChoixFrequencePlace r;
  // Otherwise the set is built from fortnight halves: SemaineQ with S1 and S2 wants both QZ1 and
  // QZ2, and SemaineA wants QZ1 alone. A period matching neither test leaves the set empty.
  const bool LQuinzaine = ACours.Periode == TypeGenrePeriode::SemaineQ;
  if ((LQuinzaine && ACours.ChoixSemaine.Contient(TypeSemaineFrequence::S1)) ||
      ACours.Periode == TypeGenrePeriode::SemaineA)
    r = r + CChoixFrequenceQZ1;
  if ((LQuinzaine && ACours.ChoixSemaine.Contient(TypeSemaineFrequence::S2)) ||
      ACours.Periode == TypeGenrePeriode::SemaineB)
    r = r + CChoixFrequenceQZ2;
  return r;
}

}  // namespace

TRequetesAlternance::TRequetesAlternance(
    TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiCours* ACours,
    TXiPeriodeCalendrier* APeriodes, TXiRelationAlternancePeriodeCalendrierCalendrier* ARelations)
    : FAlternances(AAlternances),
      FCalendriers(ACalendriers),
      FCours(ACours),
      FPeriodes(APeriodes),
      FRelations(ARelations) {}

bool TRequetesAlternance::EstAlternanceDuCalendrier(uint32_t AAlternance, uint32_t ACalendrier) {
  TypeRelationAlternancePeriodeCalendrierCalendrier LCle;
  LCle.NumeroAlternance = AAlternance;
  LCle.NumeroCalendrier = ACalendrier;
  // The 2 corresponds to the two key fields filled above, alternation and calendar.
  return FRelations->IndexAlternance()->Chercher(&LCle, 2) != 0;
}

std::vector<uint32_t> TRequetesAlternance::AlternancesDuDomaine(const TypeDomaine& ADomaine) {
  TypeAlternance LCle;
  LCle.DomaineAlternance = ADomaine;
  return FAlternances->IndexDomaineCode()->ChercherNumeros(&LCle, 1);
}

uint32_t TRequetesAlternance::AlternanceDuCoursSurDomaine(const TypeCours& ACours,
                                                          const TypeDomaine& ADomaine) {
  uint32_t r = FAlternances->GetNumeroStd(OCA_Pre_H);
  if (ADomaine.Valeur() != TypeDomaine::Masque && ACours.Periode != TypeGenrePeriode::SemaineAB)
    return r;
  const TypeChoixFrequencePlace LVoulues = FrequencesVouluesAlternance(ACours);
  int32_t LMeilleurScore = 0;
  // Starts very high so that the first candidate passes the tie test even with a score of 0.
  int32_t LMeilleurNombre = 2147483646;
  for (uint32_t n : AlternancesDuDomaine(ADomaine)) {
    // Tested before the equality below, so an exact match from another calendar cannot be
    // returned.
    if (!EstAlternanceDuCalendrier(n, ACours.NumeroCalendrier)) continue;
    const TypeChoixFrequencePlace LChoix = FAlternances->Article(n).ChoixFrequence;
    if (LChoix == LVoulues) return n;
    const int32_t LScore = NombreFrequencesAlternance(LChoix * LVoulues);
    const int32_t LNombre = NombreFrequencesAlternance(LChoix);
    // If two frequencies are wanted, a candidate sharing one out of three loses to one sharing its
    // sole frequency. The strict comparisons keep the earlier candidate on a full tie.
    if (LScore > LMeilleurScore || (LScore == LMeilleurScore && LNombre < LMeilleurNombre)) {
      LMeilleurScore = LScore;
      LMeilleurNombre = LNombre;
      // A candidate sharing nothing may update the best values but leaves the predefined
      // alternation as the answer.
      if (LScore != 0) r = n;
    }
  }
  return r;
}

uint32_t TRequetesAlternance::AlternanceDuCours(const TypeCours& ACours) {
  return AlternanceDuCoursSurDomaine(ACours, ACours.DomainePotentiel);
}

uint32_t TRequetesAlternance::NumerateurAlternanceHebdomadaire(const TypeDomaine& ADomaine,
                                                               uint32_t ACalendrier) {
  for (uint32_t n : AlternancesDuDomaine(ADomaine)) {
    const TypeAlternance& a = FAlternances->Article(n);
    // Equality is required, so a set holding the weekly frequency plus another one does not
    // qualify.
    if (a.ChoixFrequence == CChoixFrequenceH && EstAlternanceDuCalendrier(n, ACalendrier))
      return a.Numerateur;
  }
  return 0;
}

void TRequetesAlternance::DomainesPeriodesDuCours(uint32_t ANumeroCours, uint32_t AOptions,
                                                  const TypeDomaine& AFiltre,
                                                  TDomaineDynArray& ADomaines) {
  // Cleared before the course is looked up, so an absent course does not leave the caller's
  // previous content.
  ADomaines.clear();
  const TypeCours* c = FCours->TrouverArticle(ANumeroCours);
  if (!c) return;
  const bool LFiltree = (AOptions & KOptionPeriodesFiltrees) != 0;
  const uint32_t LAnnee = FPeriodes->NumeroAnneeComplete();
  for (uint32_t p : FRelations->PeriodesDuCalendrier(c->NumeroCalendrier, 0)) {
    const TypePeriodeCalendrier* r = FPeriodes->TrouverArticle(p);
    if (!r || r->DomainePeriode.EstDisjoint(c->DomainePotentiel)) continue;
    // The count is that of the whole table: with three periods stored, the full-year one is
    // skipped when filtering, even if it is the calendar's sole period.
    if (LFiltree &&
        (r->DomainePeriode.EstDisjoint(AFiltre) || (p == LAnnee && FPeriodes->NbArticles() != 1)))
      continue;
    // Adds the period's entire weeks, not their intersection with the course or the filter.
    ADomaines.push_back(r->DomainePeriode);
  }
}

}  // namespace tessaron

/*
 * Answers questions about meeting sessions by joining the session, meeting, period and responsible
 * tables with the pupil and absence queries. A session's calendar period gives its weeks and helps
 * settle its class choice; both then decide which pupil query lists a class. The questions about
 * responsibles go from the pupil's or the session's meetings to the people attached to them. No
 * result is cached, so each call reads the tables as they stand and no order of calls is needed.
 */
#include "school/queries/timetable/RequetesRencontres.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "school/model/life/TableSco_RelationClasseSessionRencontre.h"
#include "school/model/life/TableSco_RelationRencontreResponsable.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"

namespace tessaron {

TRequetesRencontres::TRequetesRencontres(TXiRelationEleveResponsable* AResponsables,
                                         TXiRencontre* ARencontres, TXiSessionRencontre* ASessions,
                                         TXiRelationRencontreResponsable* AResponsablesRencontres,
                                         TXiPeriodeCalendrier* APeriodes,
                                         TXiRelationClasseSessionRencontre* AClassesSessions,
                                         TRequetesEleve* AEleves,
                                         TRequetesAbsenceRessource* AAbsences)
    : FResponsables(AResponsables),
      FRencontres(ARencontres),
      FSessions(ASessions),
      FResponsablesRencontres(AResponsablesRencontres),
      FPeriodes(APeriodes),
      FClassesSessions(AClassesSessions),
      FEleves(AEleves),
      FAbsences(AAbsences) {}

// Guards the direct Article reads of the methods below, which take a session number from the
// caller.
bool TRequetesRencontres::EstSession(uint32_t ASession) const {
  return ASession != 0 && FSessions->ArticleExiste(ASession);
}

// An empty domain also stands for "no answer", and ListerElevesDeClassePourSession relies on that
// to stop early.
TypeDomaine TRequetesRencontres::DomaineDeLaSession(uint32_t ASession) {
  if (!EstSession(ASession)) return {};
  const uint32_t p = FSessions->Article(ASession).NumeroPeriodeCalendrier;
  if (p == 0 || !FPeriodes->ArticleExiste(p)) return {};
  return FPeriodes->Article(p).DomainePeriode;
}

TypeGenreChoixClasseRencontre TRequetesRencontres::ChoixClasseEffectif(uint32_t ASession,
                                                                       bool AResoudre) {
  if (!EstSession(ASession)) return GCCR_SelonContexte;
  const TypeSessionRencontre& s = FSessions->Article(ASession);
  // A choice fixed on the session is returned as it is; the period matters just for
  // GCCR_SelonContexte.
  if (!AResoudre || s.ChoixClasseRencontre != GCCR_SelonContexte) return s.ChoixClasseRencontre;
  // If the whole year is period 1, a session on period 4 gives GCCR_Toutes and one on period 1
  // GCCR_ALaDateRencontre. An empty period table skips the comparison and also gives the latter.
  if (FPeriodes->NbArticles() > 0 && s.NumeroPeriodeCalendrier != FPeriodes->NumeroAnneeComplete())
    return GCCR_Toutes;
  return GCCR_ALaDateRencontre;
}

std::vector<uint32_t> TRequetesRencontres::ListerElevesDeClassePourSession(uint32_t AClasse,
                                                                           uint32_t ASession) {
  std::vector<uint32_t> r;
  if (!EstSession(ASession)) return r;
  const TypeGenreChoixClasseRencontre c = ChoixClasseEffectif(ASession, true);
  const TypeDomaine D = DomaineDeLaSession(ASession);
  // Without weeks there is nobody to list, so the pupil queries are not asked.
  if (D.EstVide()) return r;
  if (c == GCCR_Toutes)
    FEleves->ElevesDeClasseSurDomaine(AClasse, D, r);
  else
    FEleves->ElevesDeClassePrincipaleSurDomaine(AClasse, D, FSessions->Article(ASession).Jour, r);
  // Sorting must come first, because unique removes adjacent repeats only.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

std::vector<uint32_t> TRequetesRencontres::ListerSessionsAVenirDEleve(uint32_t AEleve) {
  std::vector<uint32_t> r;
  // Both days are cut to whole numbers, so a session of today stays whatever the hour: at 45000.6,
  // one at 45000.4 is kept and one at 44999.9 is skipped.
  const double LAujourdhui = std::floor(double(AujourdhuiModele()));
  // Ranks run from 1 to NbArticles inclusive.
  for (int32_t i = 1; i <= FSessions->NbArticles(); ++i) {
    const uint32_t s = FSessions->NumeroDeRang(i);
    const TDateTime LJour = FSessions->Article(s).Jour;
    if (LAujourdhui > std::floor(double(LJour))) continue;
    // The class is taken at the session's day, not today's, so a pupil who changes class is
    // matched with the later one.
    const uint32_t c = FEleves->PremiereClasseDEleveALaDate(AEleve, LJour);
    // A pupil without a class that day is not looked up among the invited classes, but a meeting
    // alone still brings the session in.
    if ((c != 0 && FClassesSessions->ClasseDansSession(c, s)) ||
        !FRencontres->ListerParEleveEtSession(AEleve, s).empty())
      r.push_back(s);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// Shared by the two methods below, which differ only in the test on the number of responsibles.
template <class FCompte>
bool TRequetesRencontres::RencontreAvecResponsables(uint32_t AEleve, uint32_t ASession,
                                                    FCompte ACompte) {
  if (!FResponsables->ADeuxResponsablesLegaux(AEleve)) return false;
  for (uint32_t m : FRencontres->ListerParEleveEtSession(AEleve, ASession))
    if (ACompte(FResponsablesRencontres->ListerResponsablesDeRencontre(m).size())) return true;
  return false;
}

bool TRequetesRencontres::RencontresAvecPlusieursResponsables(uint32_t AEleve, uint32_t ASession) {
  return RencontreAvecResponsables(AEleve, ASession, [](size_t n) { return n > 1; });
}

bool TRequetesRencontres::RencontresAvecUnSeulResponsable(uint32_t AEleve, uint32_t ASession) {
  // A meeting without responsibles passes neither test, while a session with one meeting of each
  // sort makes both methods true.
  return RencontreAvecResponsables(AEleve, ASession, [](size_t n) { return n == 1; });
}

bool TRequetesRencontres::ResponsableARencontresPourAutresEnfants(uint32_t AResponsable,
                                                                  uint32_t AEleve,
                                                                  uint32_t ASession) {
  // The other children are gathered once, so each meeting of the session costs one set lookup.
  std::unordered_set<uint32_t> LEnfants;
  for (uint32_t e : FResponsables->ListerElevesSousResponsabiliteLegale(AResponsable))
    if (e != AEleve) LEnfants.insert(e);
  if (LEnfants.empty()) return false;
  for (uint32_t m : FRencontres->ListerParSession(ASession))
    if (LEnfants.contains(FRencontres->Article(m).NumeroEleve)) return true;
  return false;
}

bool TRequetesRencontres::ProfesseurAbsentPourSession(uint32_t AProfesseur, uint32_t ASession) {
  if (!EstSession(ASession)) return false;
  const TypeSessionRencontre& s = FSessions->Article(ASession);
  // The flag is tested first: a session that keeps absent teachers never asks the absence query.
  return s.SansProfesseurAbsent &&
         FAbsences->RessourceAbsenteLeJour(TypeGenreRessource::Professeur, AProfesseur, s.Jour);
}

}  // namespace tessaron

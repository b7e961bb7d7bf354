// The query object of the parent-teacher meetings: the weeks a session
// covers, the pupils of an invited class a session concerns, the sessions to
// come of a pupil, whether a pupil's responsibles meet the teachers together
// or apart, whether a responsible meets teachers about other children, and
// whether an absent teacher is left out of a session. It changes nothing;
// lists come in increasing number, without repeats.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TRequetesAbsenceRessource;
class TRequetesEleve;
class TXiPeriodeCalendrier;
class TXiRelationClasseSessionRencontre;
class TXiRelationEleveResponsable;
class TXiRelationRencontreResponsable;
class TXiRencontre;

class TRequetesRencontres : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesRencontres, TRequetesXi)
  // References kept as given, none owned.
  TRequetesRencontres(TXiRelationEleveResponsable* AResponsables, TXiRencontre* ARencontres,
                      TXiSessionRencontre* ASessions,
                      TXiRelationRencontreResponsable* AResponsablesRencontres,
                      TXiPeriodeCalendrier* APeriodes,
                      TXiRelationClasseSessionRencontre* AClassesSessions, TRequetesEleve* AEleves,
                      TRequetesAbsenceRessource* AAbsences);

  // The weeks of the session's calendar period; empty when either is missing.
  TypeDomaine DomaineDeLaSession(uint32_t ASession);
  // The session's class choice; with AResoudre, GCCR_SelonContexte becomes
  // GCCR_Toutes on a period other than the whole year, else
  // GCCR_ALaDateRencontre. GCCR_SelonContexte for a missing session.
  TypeGenreChoixClasseRencontre ChoixClasseEffectif(uint32_t ASession, bool AResoudre);
  // The pupils of the class the session concerns over its weeks: those whose
  // class at the session's day is this one, or all its pupils of the weeks,
  // as the effective choice says.
  std::vector<uint32_t> ListerElevesDeClassePourSession(uint32_t AClasse, uint32_t ASession);
  // The sessions from today on whose invited classes hold the pupil's first
  // class at their day, or in which the pupil has a meeting.
  std::vector<uint32_t> ListerSessionsAVenirDEleve(uint32_t AEleve);
  // For a pupil with exactly two legal responsibles: a meeting of the session
  // attended by more than one responsible / by exactly one.
  bool RencontresAvecPlusieursResponsables(uint32_t AEleve, uint32_t ASession);
  bool RencontresAvecUnSeulResponsable(uint32_t AEleve, uint32_t ASession);
  // Whether the session holds a meeting about another child under the
  // responsible's legal responsibility than AEleve.
  bool ResponsableARencontresPourAutresEnfants(uint32_t AResponsable, uint32_t AEleve,
                                               uint32_t ASession);
  // The session leaves out absent teachers and the teacher is absent all
  // of its day.
  bool ProfesseurAbsentPourSession(uint32_t AProfesseur, uint32_t ASession);

 protected:
  ~TRequetesRencontres() override = default;

 private:
  bool EstSession(uint32_t ASession) const;
  // The first meeting of the pupil in the session whose responsibles'
  // count passes ACompte; false without two legal responsibles.
  template <class FCompte>
  bool RencontreAvecResponsables(uint32_t AEleve, uint32_t ASession, FCompte ACompte);

  TXiRelationEleveResponsable* FResponsables;
  TXiRencontre* FRencontres;
  TXiSessionRencontre* FSessions;
  TXiRelationRencontreResponsable* FResponsablesRencontres;
  TXiPeriodeCalendrier* FPeriodes;
  TXiRelationClasseSessionRencontre* FClassesSessions;
  TRequetesEleve* FEleves;
  TRequetesAbsenceRessource* FAbsences;
};

}  // namespace tessaron

// The move of the school year's dates over a whole base: the new dates
// stored, then the courses, their arrangements and the dated records
// carried over, in one transaction of the base opened before the first
// change. A failure anywhere leaves the base as it was: what a rollback
// does not give back (the compaction and make-room locks, the violations
// switched off) is held by guards that restore it on every exit, and the
// failure entry of the journal of base operations is written once the
// transaction is rolled back, in a transaction of its own.
//
// The arrangements of the courses, council, meeting and internship
// sessions, pupils' and resources' absences, lateness, punishments, text
// books, tests, evaluations, meal, boarding and infirmary records,
// dispensations and homework follow the new dates through their services.
// A year disjoint from the old one carries the courses to its numbering
// and purges the old year's school life, in the same transaction. Main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/settings/Type_PartiesAvecDatesDEleve.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;
class TXiClientServeur_;

struct TArgumentsDeplacementAnnee {
  TDateTime PremiereDate;
  TDateTime DerniereDate;
  bool ForcerAnneeScolaire = false;
  // Only the dates, the grading dates, holidays, dispensations, homework
  // and the year's label (a base being built).
  bool PourConstructionBaseExemple = false;
  bool SupprimerCoursDeDomaineVide = false;
  // Kept as the clients send it: True writes the success entry.
  bool SansNotificationInformation = false;
};

void DeplacerAnnee(TBaseXiSco* ABase, const TArgumentsDeplacementAnnee& AArguments,
                   std::vector<TypePartiesAvecDatesDEleve>& AElevesEnErreur);

// The latest day not after ADate that is weekday APremierJour (1 = Sunday).
TDateTime DebutSemaineDe(TDateTime ADate, uint32_t APremierJour);

// The last date for a year starting at APremiere: the current one when it
// is not asked to move, not before APremiere and the year's last week ends
// within 52 weeks of the new week 1; otherwise 364 days from that week 1.
TDateTime DerniereDateAvecPremiere(TDateTime APremiere, TDateTime ADerniereActuelle,
                                   TDateTime AFinDerniereSemaine, bool AAffecterDerniereDate,
                                   uint32_t APremierJour);

// After a course's weeks changed: its substitutes lose the weeks it left,
// its cancellations are recomputed and its memos corrected.
void ActualiserArrangementsDuCours(TBaseXiSco* ABase, uint32_t ACours);

// The placed courses to review after the A and B weeks changed from
// AAnciens to ANouveaux (H, A, B): those of a calendar period that changed
// are tried again on their weeks in a nested level rolled back, and the
// ones that could not stand at their place again are deleted (with the
// flag) or unplaced; the number of them.
int32_t TraiterCoursSurModificationFrequences(TBaseXiSco* ABase,
                                              const std::vector<TypeDomaine>& AAnciens,
                                              const std::vector<TypeDomaine>& ANouveaux,
                                              bool ASupprimerCoursDeDomaineVide);

// The pupils' memberships carried over to the moved year, one pupil at a
// time (ADisjoint, F0, F1, L0, L1): the parts that could not follow. The
// pupils' layer, above this one, gives it at start-up; without it a base
// with pupils refuses the move.
using TRattachementEleveAnnee = std::vector<TypePartieAvecDates> (*)(TBaseXiSco* ABase,
                                                                     uint32_t AEleve,
                                                                     bool ADisjoint, TDateTime AF0,
                                                                     TDateTime AF1, TDateTime AL0,
                                                                     TDateTime AL1);
void DefinirRattachementEleveAnnee(TRattachementEleveAnnee ARattachement);

TXiClientServeur_* TableEleves(TBaseXiSco* ABase);
TXiClientServeur_* TablePartiesDeClasse(TBaseXiSco* ABase);

}  // namespace tessaron

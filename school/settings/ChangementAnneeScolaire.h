// The change of school year over a whole base: its steps in their order,
// each a row naming the call it makes and the option it passes, and the
// dates and week sets of the new year that the steps compute.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/interfaces/settings/TypesChangementAnneeScolaire.h"
#include "school/model/settings/Type_PartiesAvecDatesDEleve.h"
#include "service/base/ResultatOperationTableau.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;

namespace changement_annee {
struct TChangement;
}

// One step of the change: the call it makes ("Interface.Operation", or the
// change's own operation), the option of its batch call (-1: none).
struct TEtapeChangementAnnee {
  int32_t Etape = 0;
  const char16_t* Appel = u"";
  int32_t Option = -1;
  void (*Executer)(changement_annee::TChangement&) = nullptr;
};

// The rows in the order they run, steps 3 to 52; the transaction opens
// before the first, the make-room lock is taken by step 7's row and given
// back after the last or on a failure.
const std::vector<TEtapeChangementAnnee>& EtapesChangementAnneeScolaire();

// The last date when it is forced: the day before the same weekday 52 weeks
// after the start of DateDebut's week (APremierJour: 1 = Sunday).
TDateTime DerniereDateForcee(TDateTime ADateDebut, uint32_t APremierJour);

// The new every-week, week A and week B sets from the new year's weeks:
// H its weeks among 1 to 52, their run alternately to A and B.
std::vector<TypeDomaine> DomainesFrequencesNouvelleAnnee(const TypeDomaine& ASemainesAnnee);

// The refusals before anything runs: an inverted year, or one longer than
// 52 weeks, with the messages of the year's parameters service.
void ControlerChangementAnneeScolaire(TBaseXiSco* ABase, const TypeChangementAnneeScolaire& A);

// The change itself: in one transaction of the base, or nothing changed
// and one failure entry in the journal of base operations.
void ChangerAnneeScolaire(TBaseXiSco* ABase, const TypeChangementAnneeScolaire& AParametres,
                          std::vector<TypePartiesAvecDatesDEleve>& AElevesEnErreur);

// The school-life and grading data alone, the year, councils, meetings,
// courses, calendars and groups untouched, in one transaction of the base
// (a caller's joined): the change's deletions with AOption (the averages'
// fathers under option 1), its letters, messages, grading services and web
// data. A failure that reaches it rolls all of it back.
void PurgerLesDonneesMALVERO(TBaseXiSco* ABase, const TypeChangementAnneeScolaire& AParametres,
                             TypeOptionOperationTableau AOption);

// Every substitute, cancellation and memo of the courses deleted under the
// make-room lock; a substitute or cancellation refused is left.
void SupprimerAmenagementsDesCours(TBaseXiSco* ABase);

}  // namespace tessaron

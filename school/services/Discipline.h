// What the discipline services (lateness, punishments, sanctions) share:
// the teacher a record may name, the range of the year's places, whether a
// pupil's family can receive an SMS, and the yearly purge's cut-off and its
// failures written to the exception journal. Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

class TBaseXiSco;
class TXiClientServeur_;

// The teacher a record takes when the call names ANumeroProfesseur: a
// teacher's connection names itself alone (0 standing for itself), any
// other name raising EArgumentInvalide; an administrator, the server's own
// work and a cascade name anyone. The teacher, when not 0, must exist.
uint32_t ProfesseurDisciplineAutorise(TBaseXiSco* ABase, uint32_t ANumeroProfesseur);

// The last absolute place of the year's last date.
int64_t DernierePlaceDeLAnnee(TBaseXiSco* ABase);
// EArgumentInvalide unless 0 <= APlace (signed) <= the year's last place.
void ControlerPlaceDansLAnnee(TBaseXiSco* ABase, uint32_t APlace);
// EArgumentInvalide unless ADate's day lies from the year's first date to
// its last.
void ControlerDateDansLAnnee(TBaseXiSco* ABase, TDateTime ADate);

// A responsible of the pupil who receives the pupil's news, allows SMS and
// has a mobile number.
bool FamilleJoignableParSMS(TBaseXiSco* ABase, uint32_t AEleve);

// The first absolute place of the same calendar day one year before the
// model's today (29 February gives 28 February): the purges take what lies
// strictly before it. Negative when that day lies before week 1.
int32_t PlaceLimitePurge(TBaseXiSco* ABase);
// The same day as a date.
TDateTime DateLimitePurge();

// Each element AResultat reports as failed, by its Ident in ATable, written
// to the exception journal under AContexte ("IService….Method").
void JournaliserEchecsPurge(TXiClientServeur_* ATable, const IPtr<IResultat>& AResultat,
                            const UString& AContexte);

}  // namespace tessaron

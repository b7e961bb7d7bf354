// The grid of a new base as the files information service carries it: the
// worked days as bits (bit 0 the first day of the week), then the values of
// TypeParametresGrilleNouvelleBase.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "school/model/settings/ParametresGrille.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeGrilleNouvelleBaseTransmise {
  uint8_t JoursOuvres = 0;
  uint32_t PremierJourSemaine = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t SequencesParJour = 0;
  TypeDuree DureeSequence;
};
TS_DECRIRE_RECORD(TypeGrilleNouvelleBaseTransmise,
                  (JoursOuvres, PremierJourSemaine, PlacesParSequence, SequencesParJour,
                   DureeSequence))

TypeGrilleNouvelleBaseTransmise GrilleTransmise(const TypeParametresGrilleNouvelleBase& AGrille);
TypeParametresGrilleNouvelleBase GrilleRecue(const TypeGrilleNouvelleBaseTransmise& AGrille);

}  // namespace tessaron

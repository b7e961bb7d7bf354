// The request of the conversion of a base to a new weekly grid and the
// refusals of the conversion that reach the remote caller.
#pragma once

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/Resultat.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/ParametresSelonPays.h"
#include "valeurs/Duree.h"

namespace tessaron {

// The new grid asked for.
struct TypeParametresGrilleConversion {
  // By day index from the new first day of the week.
  TypeJoursOuvres JoursOuvres{};
  // 1 = Sunday .. 7 = Saturday.
  uint32_t PremierJourSemaine = 2;
  uint32_t PlacesParSequence = 1;
  // Sequences added (positive) or removed (negative) at the start and at
  // the end of the day.
  int32_t SequencesDebut = 0;
  int32_t SequencesFin = 0;
  TypeDuree DureeSequence;
  // Every old duration is scaled by it before it is expressed in new places.
  double RapportPourConversionDuree = 1;
  TypeDemiJoursLibres JoursLibres{};
};
TS_DECRIRE_RECORD(TypeParametresGrilleConversion,
                  (JoursOuvres, PremierJourSemaine, PlacesParSequence, SequencesDebut, SequencesFin,
                   DureeSequence, RapportPourConversionDuree, JoursLibres))

TS_RESOURCESTRING(RS_ConvSequencesParJour,
                  u"La nouvelle grille doit avoir au moins une séquence par jour (%d)");
TS_RESOURCESTRING(RS_ConvPlacesParSequence,
                  u"La nouvelle grille doit avoir au moins une place par séquence");
TS_RESOURCESTRING(RS_ConvDureePlace,
                  u"Une place de la nouvelle grille doit durer au moins une minute");
TS_RESOURCESTRING(RS_ConvJourneeTropLongue,
                  u"La journée de la nouvelle grille dépasse vingt-quatre heures");
TS_RESOURCESTRING(RS_ConvAucunJourOuvre, u"La nouvelle grille n'a aucun jour ouvré");
TS_RESOURCESTRING(RS_ConvPremierJourSemaine, u"Premier jour de la semaine incorrect (%d)");
TS_RESOURCESTRING(RS_ConvRapportDuree,
                  u"Le rapport de conversion des durées doit être un nombre positif");

// A new grid that cannot hold a base, with what is wrong with it.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurGrilleConversion, EExceptionSerialisable);
// A change of the first weekday refused: a normal course's weeks do not
// conform to its calendar. No message.
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionCoursNonAnuelSurChgtPremJour, EExceptionSerialisable);

}  // namespace tessaron

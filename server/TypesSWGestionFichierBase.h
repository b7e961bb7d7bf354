// The records of the SOAP base-file port types, in their wire field order and
// names: those of the base-file administration (school/files) and those of
// the school product line's operations. The declarations name them through
// the "Type…SW" aliases (a name of the form T<Capital> reads as an object
// there).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoType.h"
#include "school/files/CatalogueFichiersBase.h"
#include "web/ValeursSoapDecrites.h"

namespace tessaron {

struct TAnneeScolaire {
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TAnneeScolaire, (DateDebut, DateFin))

// One flag per day of the week, seven.
using TArrayOfBoolean = std::vector<TypeBooleenSoap>;

struct TParametresGrilleHoraire {
  TArrayOfBoolean JoursOuvres;
  uint32_t PremierJourSemaine = 0;
  uint32_t NbSequencesParJour = 0;
  uint32_t NbPlacesParSequence = 0;
  uint32_t DureeSequence = 0;  // minutes
};
TS_DECRIRE_RECORD(TParametresGrilleHoraire, (JoursOuvres, PremierJourSemaine, NbSequencesParJour,
                                             NbPlacesParSequence, DureeSequence))

using TypeContexteNouvelleBaseSW = TContexteNouvelleBase;
using TypeInfosEnregistrerSousSW = TInfosEnregistrerSous;
using TypeInfosRenommerSW = TInfosRenommer;
using TypeAnneeScolaireSW = TAnneeScolaire;
using TypeParametresGrilleHoraireSW = TParametresGrilleHoraire;

}  // namespace tessaron

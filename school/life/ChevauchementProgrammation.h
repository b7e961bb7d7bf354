// How a detention's occurrence entered on the grid resolves against one
// occurrence of the same punishment that it overlaps: a pure function of
// the two slots (times of day compared to the millisecond, durations in
// whole minutes).
#pragma once

#include <cstdint>

#include "school/queries/life/RequetesPunition.h"

namespace tessaron {

enum class TypeChevauchementProgrammation : uint8_t {
  Identique,   // same start, same end: the occurrence goes
  Interieure,  // the entry inside: cut in two
  Englobante,  // the entry covers it: it goes, the entry is created
  AvantDebut,  // starts before, ends at or before its end: extended back
  ApresDebut,  // starts after, ends at or after its end: shortened
  MemeDebut    // same start, another end
};

struct TypeResolutionChevauchement {
  TypeChevauchementProgrammation Cas = TypeChevauchementProgrammation::Identique;
  bool Retirer = false;  // the occurrence goes (SupprimerSousCondition)
  bool Creer = false;    // the entry is to be created
  // A multi-session punishment is needed (the entry cuts the occurrence).
  bool ExigeMultiSeances = false;
  // The occurrence's new stored place (0: unchanged) and length in minutes
  // (-1: unchanged).
  uint32_t PlaceExecution = 0;
  int32_t Minutes = -1;
  // The rest after the entry: its stored place (0: none) and length.
  uint32_t PlaceReste = 0;
  int32_t MinutesReste = 0;
};

// ANouvelle: the entry; AExistante: the occurrence; APlacesParJour: the
// grid's places a day (a rest starting past the day is not made).
TypeResolutionChevauchement ResoudreChevauchement(const TypeInfosProgrammationRetenue& ANouvelle,
                                                  const TypeInfosProgrammationRetenue& AExistante,
                                                  uint32_t APlacesParJour);

}  // namespace tessaron

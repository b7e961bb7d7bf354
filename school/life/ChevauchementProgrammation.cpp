/*
 * Compares the start and end times of an entry and an occurrence, and the order of the two pairs
 * picks the case. Each case fills in only the fields that change; the others keep their defaults
 * of 0, -1 and false. Nothing is written to the base: the result only describes what is to be
 * done.
 */
#include "school/life/ChevauchementProgrammation.h"

#include "school/life/SaisieProgrammationRetenue.h"

namespace tessaron {

TypeResolutionChevauchement ResoudreChevauchement(const TypeInfosProgrammationRetenue& N,
                                                  const TypeInfosProgrammationRetenue& O,
                                                  uint32_t APlacesParJour) {
  using enum TypeChevauchementProgrammation;
  const int ds = CompareTime(N.HoraireDebut, O.HoraireDebut);
  const int df = CompareTime(N.HoraireFin, O.HoraireFin);
  const bool LResteDansLaJournee = N.PlaceFin + 1 <= APlacesParJour;
  TypeResolutionChevauchement r;
  if (ds == 0 && df == 0) {
    r.Cas = Identique;
    r.Retirer = true;
  } else if (ds > 0 && df < 0) {
    r.Cas = Interieure;
    r.ExigeMultiSeances = true;
    r.Minutes = MinutesBetween(N.HoraireDebut, O.HoraireDebut);
    if (LResteDansLaJournee) {
      // A stored place is one above PlaceFin's numbering, as 0 means none: after an entry ending
      // at place 9 the next place is 10, stored as 11. With an occurrence 8:00-10:00 and an entry
      // 8:30-9:00, Minutes is 30 and MinutesReste 60.
      r.PlaceReste = N.PlaceFin + 2;
      r.MinutesReste = MinutesBetween(O.HoraireFin, N.HoraireFin);
    }
  } else if (ds < 0 && df > 0) {
    r.Cas = Englobante;
    r.Retirer = true;
    r.Creer = true;
  } else if (ds < 0) {
    r.Cas = AvantDebut;
    r.PlaceExecution = N.PlaceDebut + 1;
    r.Minutes = MinutesBetween(O.HoraireFin, N.HoraireDebut);
  } else if (ds > 0) {
    r.Cas = ApresDebut;
    r.Minutes = MinutesBetween(N.HoraireDebut, O.HoraireDebut);
  } else {
    r.Cas = MemeDebut;
    if (O.Duree.ComparerAvec(N.Duree) <= 0) {
      r.Retirer = true;
    } else if (LResteDansLaJournee) {
      r.PlaceExecution = N.PlaceFin + 2;
      r.Minutes = MinutesBetween(O.HoraireFin, N.HoraireFin);
    }
  }
  return r;
}

}  // namespace tessaron

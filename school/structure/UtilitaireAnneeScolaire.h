// The week-set shifter of a change of the school year's dates: a set of
// weeks numbered from the old year's week 1 renumbered from the new one's,
// kept within the new year, optionally stretched over the weeks the new year
// adds at either end. A pure value: it reads no base. Used by the
// operations that move courses, arrangements and calendar periods when the
// year's dates move.
#pragma once

#include <cstdint>

#include "valeurs/Domaine.h"

namespace tessaron {

class TUtilitaireAnneeScolaire {
 public:
  // AAncienNbSemaines: the old year's last week; ADecalage: the shift (new
  // week = old week - ADecalage, negative when the year starts earlier);
  // ANouvelleDerniereSemaine: the old-numbering week that becomes the last.
  // APourDecalage false: nothing is shifted.
  TUtilitaireAnneeScolaire(bool APourDecalage, int32_t AAncienNbSemaines, int32_t ADecalage,
                           int32_t ANouvelleDerniereSemaine);

  // Shifts ADomaine into the new year. The whole set (weeks 1 to 52) is never
  // shifted; the whole old year becomes the whole new one. ACompleterDomaine:
  // a set that began (ended) with the old year also covers the weeks the new
  // year adds before (after) it. AAnneeCompleteSiAnneeScolaire: a result
  // covering the whole new year becomes weeks 1 to 52. False when the set
  // lies wholly outside the new year: it is then emptied.
  bool DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleterDomaine,
                                bool AAnneeCompleteSiAnneeScolaire) const;

 private:
  bool FDecaler;
  int32_t FAncienNbSemaines;
  int32_t FNouvellePremiereSemaine;
  int32_t FNouvelleDerniereSemaine;
  int32_t FDecalage;
};

}  // namespace tessaron

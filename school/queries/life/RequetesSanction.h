// The query object of sanctions: the sanctions that exclude a pupil on the
// half-days between two absolute places (one a day, the genres tried in a
// fixed order: establishment, definitive, other, class, boarding, lunch),
// and the earlier suspended sanctions that a temporary exclusion brings
// into force. It only reads.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/queries/life/SourceCoursDEleve.h"

namespace tessaron {

class TParametresGrille;
class TRequetesEmploiDuTemps;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCours;
class TXiMatiere;

class TRequetesSanction : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesSanction, TRequetesXi)
  // None owned; all outlive the query. The courses, subjects, pupils'
  // courses, substitutes and timetable are kept and not read.
  TRequetesSanction(TXiSanction* ASanctions, TParametresGrille* AGrille, TRequetesPlaces* APlaces,
                    TXiRelationSanctionSanctionsPrecedentes* APrecedentes,
                    TXiNatureSanction* ANatures, TXiCours* ACours, TXiMatiere* AMatieres,
                    ISourceCoursDEleve* ACoursDEleve, TRequetesSubstituts* ASubstituts,
                    TRequetesEmploiDuTemps* AEmploiDuTemps);

  // Ascending; of the genres of AGenres (every exclusion when empty); the
  // walk stops at the first with APremiereSeulement.
  std::vector<uint32_t> ListerSanctionsDEleveSurPlaces(uint32_t AEleve, int32_t APlace1,
                                                       int32_t APlace2, TypeGenresSanction AGenres,
                                                       bool APremiereSeulement) const;
  // 0 when none.
  uint32_t PremiereSanctionDEleveSurPlaces(uint32_t AEleve, int32_t APlace1, int32_t APlace2,
                                           TypeGenresSanction AGenres) const;
  bool EstExcluDeLEtablissement(uint32_t AEleve, int32_t APlace1, int32_t APlace2) const;
  bool EstExcluDeLaClasse(uint32_t AEleve, int32_t APlace1, int32_t APlace2) const;
  // The earlier sanctions of the pupil, of the genre of temporary exclusion
  // ASanction, whose suspension still runs at its start and that no link
  // records yet, with the sum of their suspended days; failing those (or
  // with AEnregistreesSeulement) the earlier sanctions linked to it.
  void SanctionsPrecedentesAvecSursis(uint32_t ASanction, double& ATotalSursis,
                                      std::vector<uint32_t>& ASanctions,
                                      bool AEnregistreesSeulement) const;

 protected:
  ~TRequetesSanction() override = default;

 private:
  TypeDemiJournee DemiJourneeDePlace(int32_t APlace) const;

  TXiSanction* FSanctions;
  TParametresGrille* FGrille;
  TRequetesPlaces* FPlaces;
  TXiRelationSanctionSanctionsPrecedentes* FPrecedentes;
  TXiNatureSanction* FNatures;
  TXiCours* FCours;
  TXiMatiere* FMatieres;
  ISourceCoursDEleve* FCoursDEleve;
  TRequetesSubstituts* FSubstituts;
  TRequetesEmploiDuTemps* FEmploiDuTemps;
};

}  // namespace tessaron

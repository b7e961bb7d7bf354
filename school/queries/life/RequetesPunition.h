// The query object of punishments: the date, place and timetable of an
// execution (a postponement moves date and place, never the length), the
// executions of a period, of a pupil or a nature, and the exclusions from a
// course that cover a place of the grid. The exclusions are the
// punishments of the predefined exclusion nature only, found once per call.
// It only reads.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/queries/life/SourceCoursDEleve.h"
#include "valeurs/Duree.h"

namespace tessaron {

class TParametresGrille;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCours;
class TXiLibelleHoraire;
class TXiMatiere;
class TXiProfesseur;

// No place: all bits set.
inline constexpr uint32_t KPlaceAucune = 0xFFFFFFFFu;

// The timetable of one execution.
struct TypeInfosProgrammationRetenue {
  TDateTime Date;           // whole day
  uint32_t PlaceDebut = 0;  // in the day from 0; KPlaceAucune for none
  TypeDuree Duree;
  TDateTime HoraireDebut;
  TDateTime HoraireFin;     // at most 23:59:59.059
  uint32_t PlaceFin = 0;    // last place of the day covered
  bool HorsGrille = false;  // reaches beyond the day's last place
};

// 23:59:59.059, where an execution's end stops.
inline constexpr double KHoraireFinMaximal = (86399.0 + 0.059) / 86400.0;

class TRequetesPunition : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesPunition, TRequetesXi)
  // None owned; all outlive the query. ASubstituts is kept and not read.
  TRequetesPunition(TXiPunition* APunitions, TXiProgrammationPunition* AProgrammations,
                    TXiReportPunition* AReports, TXiCours* ACours, TXiNaturePunition* ANatures,
                    TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs,
                    TXiLibelleHoraire* ALibellesHoraires, TParametresGrille* AGrille,
                    ISourceCoursDEleve* ACoursDEleve, TRequetesPlaces* APlaces,
                    TRequetesSubstituts* ASubstituts);

  // --- Date and place of an execution.
  // 0 when the execution or its postponement cannot be read.
  TDateTime DateDuReport(uint32_t AProgrammation) const;
  TDateTime DateDeProgrammation(uint32_t AProgrammation, bool AAvecReport) const;
  // In the day from 0; -1 for none.
  int32_t PlaceDeProgrammation(uint32_t AProgrammation, bool AAvecReport) const;
  // Empty for a punishment that is not programmable, and unless AForcer for
  // an execution not dated; without a place, the date and length only. On a
  // grid whose places last under a minute, PlaceFin stays at PlaceDebut.
  void GetInfosProgrammationRetenue(uint32_t AProgrammation, bool AForcer,
                                    TypeInfosProgrammationRetenue& AInfos) const;

  // --- Executions of a period (whole days from ADebut to AFin), as sets.
  // The executions dated in the period that are not postponed (of a genre of
  // AGenres, every genre when empty), and those postponed into the period
  // (any genre; 0 for a postponement whose execution is gone).
  std::vector<uint32_t> ListerProgrammationsEntreDates(TypeGenresPunition AGenres, TDateTime ADebut,
                                                       TDateTime AFin) const;
  // Those of the pupil's punishments (no 0).
  std::vector<uint32_t> ListerProgrammationsDEleveEntreDates(uint32_t AEleve,
                                                             TypeGenresPunition AGenres,
                                                             TDateTime ADebut,
                                                             TDateTime AFin) const;
  // The pupil's programmable executions of that day whose times meet
  // AHeureDebut..AHeureFin (times of day compared).
  std::vector<uint32_t> ListerProgrammationsChevauchant(uint32_t AEleve, TDateTime ADate,
                                                        TDateTime AHeureDebut,
                                                        TDateTime AHeureFin) const;
  std::vector<uint32_t> ListerProgrammationsSelonProgrammable(bool AProgrammable) const;
  std::vector<uint32_t> ListerProgrammationsDeNature(uint32_t ANature) const;

  // Minutes; an exclusion's places times the places' length in whole
  // minutes. 0 for a missing punishment.
  uint32_t DureePunitionEnMinutes(uint32_t APunition) const;

  // --- Exclusions (absolute places).
  // The pupil's earliest exclusion starting within the course's places in
  // week ASemaine; 0 when an argument is 0 or none.
  uint32_t ExclusionDuCours(uint32_t AEleve, uint32_t ACours, int32_t ASemaine) const;
  // The pupil's exclusion at the place: that of his course there, else the
  // one starting there, else one of that day covering it. ACouvre: the place
  // lies within the places it covers.
  uint32_t ExclusionDEleveAPlace(uint32_t AEleve, int32_t APlace, bool& ACouvre) const;
  bool ExisteExclusionAPlace(const std::vector<uint32_t>& AEleves, int32_t APlace,
                             bool ACouvrantSeulement) const;
  // The pupil's course at the place, with its subject for him that week and
  // its first real teacher for him (lowest number); 0 when none.
  void InfosCoursDExclusion(uint32_t AEleve, int32_t APlace, uint32_t& ACours,
                            uint32_t& AProfesseur, uint32_t& AMatiere) const;
  // The places from APlace to the end of that course; 1 without one.
  uint32_t DureeExclusionParDefaut(uint32_t AEleve, int32_t APlace, uint32_t& ACours,
                                   uint32_t& AProfesseur, uint32_t& AMatiere) const;

  TXiPunition* Punitions() const { return FPunitions; }
  TXiProgrammationPunition* Programmations() const { return FProgrammations; }

 protected:
  ~TRequetesPunition() override = default;

 private:
  bool CouvrePlace(const TypePunition& AExclusion, int32_t APlace) const;
  uint32_t ExclusionDuCoursDeNature(uint32_t AEleve, uint32_t ACours, int32_t ASemaine,
                                    uint32_t ANature) const;
  uint32_t ExclusionDEleveAPlaceDeNature(uint32_t AEleve, int32_t APlace, bool& ACouvre,
                                         uint32_t ANature) const;

  TXiPunition* FPunitions;
  TXiProgrammationPunition* FProgrammations;
  TXiReportPunition* FReports;
  TXiCours* FCours;
  TXiNaturePunition* FNatures;
  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TXiLibelleHoraire* FLibellesHoraires;
  TParametresGrille* FGrille;
  ISourceCoursDEleve* FCoursDEleve;
  TRequetesPlaces* FPlaces;
  TRequetesSubstituts* FSubstituts;
};

}  // namespace tessaron

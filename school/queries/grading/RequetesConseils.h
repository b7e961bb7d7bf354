// The query object that ties class councils to the timetable. Built here:
// the weeks in which a course is hindered by councils (a teacher or room of
// the course sitting as mandatory resource in a council placed at the
// course's time), and whether a council occupies some places of its
// session, with the conversion of a course's places into its session's
// places that both rest on. It only reads.
//
// A session has its own grid: DureeParJour places a day, PlacesParSequence
// places for each sequence of the timetable's grid, the session's day
// starting at the timetable's place PlaceRelativeAEdT; its places run over
// the working days from DateDebut to DateFin, day after day.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "database/BaseXi.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TParametresGrille;
class TRequetesPlaces;
class TXiConseilDeClasse;
class TXiCours;
class TXiRelationCoursRessource;
class TXiSessionConseil;

class TRequetesConseils : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesConseils, TRequetesXi)
  // References kept as given, none owned; all outlive the query.
  TRequetesConseils(TXiConseilDeClasse* AConseils, TXiSessionConseil* ASessions, TXiCours* ACours,
                    TXiRelationCoursRessource* ARelationsCours, TParametresGrille* AGrille,
                    TRequetesPlaces* APlaces);

  // One placement of a course in a session: one week.
  struct TPlacementSession {
    uint32_t Place = 0;
    uint32_t Duree = 0;
    int32_t Semaine = 0;
    friend bool operator==(const TPlacementSession&, const TPlacementSession&) = default;
  };
  // [APlace, APlace + ADuree) of the timetable's day turned into the
  // session's day: false when they do not meet (nothing changed).
  bool ConvertirPlaceDansJour(uint32_t ASession, uint32_t& APlace, uint32_t& ADuree) const;
  // The course at APlace (a place of the timetable's week) for ADuree over
  // ASemaines, in the session's places: one per week whose day lies in the
  // session and is worked. None for a missing session.
  std::vector<TPlacementSession> PlacementsDansSession(uint32_t ASession, uint32_t APlace,
                                                       uint32_t ADuree,
                                                       const TypeDomaine& ASemaines) const;
  // The council's course is placed and meets the session places
  // [APlace, APlace + ADuree - 1].
  bool ConseilOccupePlaces(uint32_t APlace, uint32_t ADuree, uint32_t AConseil) const;
  // The weeks of ADomaine in which the course (normal or a substitute) is
  // hindered by councils, and per council the weeks it hinders; only the
  // councils of ASessions when not empty.
  void DomaineGeneParConseils(uint32_t ACours, const TypeDomaine& ADomaine, TypeDomaine& AResultat,
                              std::map<uint32_t, TypeDomaine>& AParConseil,
                              std::span<const uint32_t> ASessions = {}) const;

 protected:
  ~TRequetesConseils() override = default;

 private:
  // The councils of ASession in which the resource sits as mandatory
  // resource, in the order of its relations.
  std::vector<uint32_t> ConseilsObligatoiresDansSession(uint32_t ASession, TypeGenreRessource AGenre,
                                                        uint32_t ARessource) const;

  TXiConseilDeClasse* FConseils;
  TXiSessionConseil* FSessions;
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCours;
  TParametresGrille* FGrille;
  TRequetesPlaces* FPlaces;
};

}  // namespace tessaron

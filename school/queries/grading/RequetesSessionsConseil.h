// The queries of council sessions: a session's weeks, the conversion of the
// timetable's places into a session's own grid, the councils placed outside
// new dates, and the weeks in which council sessions cancel a course. It
// only reads.
//
// A session's day counts DureeParJour places and begins at the timetable
// place PlaceRelativeAEdT of a timetable day; it runs at PlacesParSequence
// session places per sequence of the timetable's grid. Its days are the
// worked days of the weekly grid from DateDebut (day 0) on. Place
// arithmetic is signed 64-bit, divisions truncating toward zero.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"

namespace tessaron {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDeRessource;
class TRequetesPlaces;
class TXiConseilDeClasse;
class TXiCours;
class TXiCoursGenantSession;
class TXiRelationCoursRessource;
class TXiSessionConseil;
struct TypeCours;

// One placement of a course in a session: one week.
struct TPlacementSession {
  uint32_t Place = 0;
  uint32_t Duree = 0;
  int32_t Semaine = 0;
  friend bool operator==(const TPlacementSession&, const TPlacementSession&) = default;
};

class TRequetesSessionsConseil : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesSessionsConseil, TRequetesXi)
  // None owned; all outlive the query.
  TRequetesSessionsConseil(TXiSessionConseil* ASessions, TXiConseilDeClasse* AConseils,
                           TXiCours* ACours, TXiCoursGenantSession* ACoursGenants,
                           TXiRelationCoursRessource* ARelationsCours, TParametresGrille* AGrille,
                           TParametresAnnee* AAnnee, TRequetesPlaces* APlaces,
                           TRequetesCoursDeRessource* ACoursDeRessource);

  // The weeks from the session's first to its last day; empty for a
  // missing session.
  TypeDomaine DomaineDeSession(uint32_t ASession) const;
  // P is a whole number (1 or more) of the grid's sequences.
  bool EstMultipleSequence(int64_t AParSequence) const;
  // A grid places, less K sequences, in session places at P per sequence.
  int64_t ConvertirPlacesEnPlacesSession(int64_t A, int64_t AParSequence, int64_t K) const;
  // [APlace, APlace + ADuree) of the timetable's day turned into the
  // session's day: false when they do not meet (nothing changed).
  bool ConvertirPlaceDansJour(uint32_t ASession, uint32_t& APlace, uint32_t& ADuree) const;
  // The course at APlace (a place of the timetable's week) for ADuree over
  // ASemaines, in the session's places: one per week whose day lies in the
  // session and is worked. None for a missing session.
  std::vector<TPlacementSession> PlacementsDansSession(uint32_t ASession, uint32_t APlace,
                                                       uint32_t ADuree,
                                                       const TypeDomaine& ASemaines) const;
  // The same for a course record, at its real place over its weeks.
  std::vector<TPlacementSession> PlacementsDuCours(uint32_t ASession,
                                                   const TypeCours& ACours) const;
  // APlace and ADuree in the single week ASemaine: true, converted, when
  // that makes exactly one session placement.
  bool ConvertirPlacementSemaine(uint32_t ASession, int32_t ASemaine, uint32_t& APlace,
                                 uint32_t& ADuree) const;
  // The date of the session's day of index AJour (0: DateDebut); 0 for a
  // missing session.
  TDateTime DateDuJour(uint32_t ASession, int64_t AJour) const;
  // The councils of the session whose course is placed, with a day before
  // APremiere or after ADerniere: all in AListe with ATous; else the locked
  // ones in AImposes, the others in AListe.
  void ConseilsHorsPlageDates(TDateTime APremiere, TDateTime ADerniere, uint32_t ASession,
                              bool ATous, std::vector<uint32_t>& AListe,
                              std::vector<uint32_t>& AImposes) const;
  // The weeks in which the course is cancelled by the sessions that list it
  // as cancelled while they last.
  TypeDomaine DomaineAnnuleParSessions(uint32_t ACours) const;
  // A resource of a council of the session takes part in the course at one
  // of its session placements; APlacements gets those placements.
  bool CoursGeneParSession(uint32_t ACours, uint32_t ASession,
                           std::vector<TPlacementSession>& APlacements) const;
  // The grid's sequence over the session's places per sequence; ADuree is
  // left as it is for a missing session or none per sequence.
  void DureePlaceSession(uint32_t ASession, TypeDuree& ADuree) const;

  TXiSessionConseil* Sessions() const { return FSessions; }
  TParametresGrille* Grille() const { return FGrille; }

 protected:
  ~TRequetesSessionsConseil() override = default;

 private:
  TXiSessionConseil* FSessions;
  TXiConseilDeClasse* FConseils;
  TXiCours* FCours;
  TXiCoursGenantSession* FCoursGenants;
  TXiRelationCoursRessource* FRelationsCours;
  TParametresGrille* FGrille;
  TParametresAnnee* FAnnee;
  TRequetesPlaces* FPlaces;
  TRequetesCoursDeRessource* FCoursDeRessource;
};

// Participants' unavailabilities as sets of session places.
class TXiIndisponibiliteParticipantConseil;
enum TypeParticipantConseil : uint8_t;

class TRequetesIndisponibiliteParticipantConseil : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesIndisponibiliteParticipantConseil, TRequetesXi)
  explicit TRequetesIndisponibiliteParticipantConseil(
      TXiIndisponibiliteParticipantConseil* AIndisponibilites);

  // Sets bits PlaceDebut..PlaceFin of each of the participant's
  // unavailabilities in the session (bit i: bit i mod 32 of word i div 32);
  // bits beyond the set's words are not written.
  void AjouterPlacesIndisponibles(uint32_t ASession, TypeParticipantConseil AGenre,
                                  std::vector<uint32_t>& AEnsemble, uint32_t AParticipant) const;

 protected:
  ~TRequetesIndisponibiliteParticipantConseil() override = default;

 private:
  TXiIndisponibiliteParticipantConseil* FIndisponibilites;
};

// The display of session times.
class TXiHoraireSession;

class TRequetesVisuHoraireSession : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesVisuHoraireSession, TRequetesXi)
  explicit TRequetesVisuHoraireSession(TXiHoraireSession* AHoraires);

  // "hh:nn"; empty for a missing record or a time of 0.
  UString TexteHoraire(uint32_t AHoraire) const;

 protected:
  ~TRequetesVisuHoraireSession() override = default;

 private:
  TXiHoraireSession* FHoraires;
};

}  // namespace tessaron

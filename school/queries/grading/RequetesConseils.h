// The query object that ties class councils to the timetable: the weeks in
// which a course is hindered by councils (a teacher or room of the course
// sitting as mandatory resource in a council placed at the course's time),
// whether a council occupies some places of its session, when a council is
// held and whether it is past, the councils of a class, who presides a
// council, and the dates of councils for grading periods. It only reads.
//
// It gives the substitutes' queries the weeks that councils take from a
// course: those of the sessions that cancel it, and those of the councils
// that hinder it, less the weeks of the councils that keep it.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/grading/Type_GenreConvocationConseil.h"
#include "school/queries/grading/RequetesSessionsConseil.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TXiConvocationConseil;
class TXiHoraireSession;
class TXiPeriodeNotation;
class TXiPersonnel;
class TXiRelationClassePP;
class TXiRelationConseilCoursMaintenu;
class TXiRelationPeriodeNotationClasse;

class TRequetesConseils : public TRequetesXi, public ISemainesConseils {
 public:
  TS_CLASSE(TRequetesConseils, TRequetesXi)
  // The tables and queries read; none owned, all outlive the query.
  struct TTables {
    TXiConseilDeClasse* Conseils = nullptr;
    TXiSessionConseil* Sessions = nullptr;
    TXiHoraireSession* Horaires = nullptr;
    TXiCours* Cours = nullptr;
    TXiRelationCoursRessource* RelationsCours = nullptr;
    TXiConvocationConseil* Convocations = nullptr;
    TXiPersonnel* Personnels = nullptr;
    TXiRelationPeriodeNotationClasse* PeriodesClasses = nullptr;
    TXiPeriodeNotation* Periodes = nullptr;
    TXiRelationConseilCoursMaintenu* CoursMaintenus = nullptr;
    TXiCoursGenantSession* CoursGenants = nullptr;
    TXiRelationClassePP* ProfsPrincipaux = nullptr;
    TParametresGrille* Grille = nullptr;
    TRequetesSessionsConseil* SessionsConseil = nullptr;
  };
  explicit TRequetesConseils(const TTables& ATables);

  using TPlacementSession = tessaron::TPlacementSession;
  bool ConvertirPlaceDansJour(uint32_t ASession, uint32_t& APlace, uint32_t& ADuree) const;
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
  // A teacher or room of the course sits as mandatory resource in a council
  // of the session at one of the course's session placements; false for a
  // council course and for a status beyond the historical one.
  bool CoursGeneParConseil(uint32_t ACours, uint32_t ASession) const;
  // The councils of the session in which the resource sits (only as
  // mandatory resource when asked), in the order of its relations.
  std::vector<uint32_t> ConseilsDeRessourceDansSession(uint32_t ASession, TypeGenreRessource AGenre,
                                                       bool AObligatoiresSeuls,
                                                       uint32_t ARessource) const;
  // The relations of the resource that put it on a council course of the
  // session (only mandatory ones when asked), in walk order, and the
  // councils beside them.
  void ConseilsEtRelationsDeRessourceDansSession(TypeGenreRessource AGenre, uint32_t ARessource,
                                                 bool AObligatoiresSeuls, uint32_t ASession,
                                                 std::vector<uint32_t>& AConseils,
                                                 std::vector<uint32_t>& ARelations) const;
  std::vector<uint32_t> RelationsDeRessourceDansSession(uint32_t ASession,
                                                        TypeGenreRessource AGenre,
                                                        uint32_t ARessource) const;
  // The councils of the session to which the person is convoked under one
  // of the kinds (bit i: kind i), only by mandatory convocations when asked.
  std::vector<uint32_t> ConseilsDuConvoqueDansSession(uint32_t ASession, uint32_t AGenres,
                                                      bool AObligatoiresSeuls,
                                                      uint32_t APersonne) const;
  // The person's convocations of the kind in every session ending on or
  // after ADate, increasing.
  std::vector<uint32_t> ConvocationsDuConvoqueDepuis(TypeGenreConvocationConseil AGenre,
                                                     uint32_t APersonne, TDateTime ADate) const;
  // The placement's weeks meet the session's and its day reaches the
  // session's start in the timetable's day.
  bool CoursChevaucheSession(const TypePlaceEtDuree& APlacement, uint32_t ASession) const;
  // The sessions of the base for which CoursChevaucheSession holds,
  // increasing.
  std::vector<uint32_t> SessionsChevauchantCours(const TypePlaceEtDuree& APlacement) const;
  // One of the placement's session placements meets a council of the
  // session in which the resource sits (as mandatory resource when asked).
  bool RessourceEnConseilPendantCours(uint32_t ASession, TypeGenreRessource AGenre,
                                      bool AObligatoiresSeuls, const TypePlaceEtDuree& APlacement,
                                      uint32_t ARessource) const;
  // The same over every session the placement overlaps.
  bool RessourceEnConseilPendantCoursToutesSessions(TypeGenreRessource AGenre, uint32_t ARessource,
                                                    bool AObligatoiresSeuls,
                                                    const TypePlaceEtDuree& APlacement) const;
  // The courses listed as hindering the council's session that have a
  // session placement in it and share a teacher, else a room, with the
  // council's course over the session's weeks, in the session's order:
  // those whose labels the council's changes review.
  std::vector<uint32_t> CoursGenantsEtiquetesDuConseil(uint32_t AConseil) const;

  // --- When a council is held; 0 when its course is not placed.
  TDateTime DateDuConseil(uint32_t AConseil) const;
  TDateTime HeureDebutConseil(uint32_t AConseil) const;
  TDateTime HeureFinConseil(uint32_t AConseil) const;
  TDateTime DebutDuConseil(uint32_t AConseil) const;
  // The council or its session is missing, today is after the session's
  // last day, or the council has started.
  bool EstConseilPasse(uint32_t AConseil) const;

  // --- Classes and periods.
  // The councils carried by council courses that have the class, increasing.
  std::vector<uint32_t> ConseilsDeLaClasse(uint32_t AClasse) const;
  std::vector<uint32_t> ConseilsAVenirDeLaClasse(uint32_t AClasse) const;
  // The day of the class's council when the period has exactly one session
  // and the class exactly one council in it; else 0.
  TDateTime DateConseilSessionPeriode(uint32_t APeriode, uint32_t AClasse) const;
  // That, or for a predefined period the date entered on the class's
  // relation with it when positive; else 0.
  TDateTime DateConseilPourPeriode(uint32_t APeriode, uint32_t AClasse) const;

  // The classes of the council's course, increasing; their union over the
  // session's councils.
  std::vector<uint32_t> ClassesDuConseil(uint32_t AConseil) const;
  std::vector<uint32_t> ClassesDesConseilsDeSession(uint32_t ASession) const;
  // The teacher is head teacher of one of the course's (council's) classes.
  bool EstProfesseurPrincipalDuCours(uint32_t AProfesseur, uint32_t ACours) const;
  bool EstProfesseurPrincipalDuConseil(uint32_t AProfesseur, uint32_t AConseil) const;

  // --- Presidents.
  // A mandatory president convocation of the person exists and the person
  // may preside; AConvocation gets it.
  bool EstPresident(uint32_t APersonnel, uint32_t AConseil, uint32_t& AConvocation) const;
  // The first president convocation that makes a president; 0 when none.
  uint32_t PresidentDuConseil(uint32_t AConseil, uint32_t& AConvocation) const;
  // The president, or convoked as other staff.
  bool EstConvoquePersonnel(uint32_t APersonnel, uint32_t AConseil) const;

  // --- The weeks that councils take from a course.
  void SemainesSessionsConseil(uint32_t ACours, TypeDomaine& ASemaines) override;
  void SemainesConseilsDeClasse(uint32_t ACours, const TypeDomaine& ADomaine,
                                TypeDomaine& ASemaines) override;

 protected:
  ~TRequetesConseils() override = default;

 private:
  const TypeCours* CoursPlaceDuConseil(uint32_t AConseil) const;

  TTables F;
};

}  // namespace tessaron

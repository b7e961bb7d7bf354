// The query object of timetable lessons: whether a course is, in a week, a
// teaching lesson that the textbook, homework and grading features may
// attach to; the weeks in which a resource's courses really take place; the
// next lesson of the same teaching after a lesson; and the weekly teaching
// volume of a subject grading service, from the timetable. It holds no
// state and changes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/queries/timetable/RequetesCoursDEleve.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"
#include "valeurs/EnsemblesRessources.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesEleve;
class TRequetesGAEV;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCours;
class TXiGroupe;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationGroupeComposante;
class TXiService;

// What a lesson is asked for (EstSeanceDeCours): codes 1 to 4, each with
// its own rules.
inline constexpr int32_t KUsageSeance1 = 1;
inline constexpr int32_t KUsageSeanceCahierDeTextes = 2;
inline constexpr int32_t KUsageSeance3 = 3;
inline constexpr int32_t KUsageSeanceNotation = 4;

// The cancellations of public holidays and historical copies (384), and
// every cause (1023).
inline constexpr TypeCausesAnnulationCours KCausesJoursFeries{cacJourFerie, cacHistorique};
inline constexpr TypeCausesAnnulationCours KToutesCausesAnnulation{
    cacAbsence,         cacManuelle,
    cacPourFairePlace,  cacTemporaire,
    cacSubstitut,       cacSessionConseil,
    cacConseilDeClasse, cacJourFerie,
    cacHistorique,      cacMalveroSuperposition};
// Normal and historical courses (33); every status but class councils (61).
inline constexpr TypeStatutsCours KStatutsNormalHistorique{TypeStatutCours::EnseignementNormal,
                                                           TypeStatutCours::EnseignementHistorique};
inline constexpr TypeStatutsCours KStatutsHorsConseil{
    TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
    TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementPermanence,
    TypeStatutCours::EnseignementHistorique};

class TRequetesEmploiDuTemps : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesEmploiDuTemps, TRequetesXi)
  // None owned; all outlive the query. AGroupes, AGrille, ACoursDEleve and
  // AEleve are kept and not read.
  TRequetesEmploiDuTemps(TXiCours* ACours, TXiRelationCoursRessource* ARelationsCours,
                         TXiGroupe* AGroupes, TXiPartieDeClasse* AParties, TXiService* AServices,
                         TXiMatiere* AMatieres, TXiRelationGroupeComposante* AComposantes,
                         TParametresAnnee* AAnnee, TRequetesCoursDeRessource* ACoursDeRessource,
                         TRequetesPlaces* APlaces, TRequetesSubstituts* ASubstituts,
                         TRequetesCours* ARequetesCours, TRequetesCoursDEleve* ACoursDEleve,
                         TRequetesEleve* AEleve, TRequetesGAEV* AGAEV, TParametresGrille* AGrille);

  // --- Lessons.
  // The course is a teaching lesson in the week for that usage; with
  // AVerifierAnnulations, a normal course must not be cancelled for a
  // public holiday that week.
  bool EstSeanceDeCours(uint32_t ACours, int32_t ASemaine, bool AVerifierAnnulations,
                        int32_t AUsage);
  // The weeks of ADomaine in which the course takes place, less those it
  // loses to ACauses.
  void DomaineEffectifHorsAnnulations(uint32_t ACours, const TypeDomaine& ADomaine,
                                      TypeDomaine& AResultat, TypeCausesAnnulationCours ACauses);
  // For each placed course of the resource (and, with ALiees, of its
  // contents) whose status is in AStatuts, the weeks of ADomaine in which it
  // takes place less those lost to ACauses. A group answers through groups
  // only, another kind through the other kinds.
  void DomainesCoursDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                TypeCoursEtDomaines& ACours, bool ALiees, bool AGroupeDeSalles,
                                TypeCausesAnnulationCours ACauses, const TypeDomaine& ADomaine,
                                TypeStatutsCours AStatuts);
  // The courses of that map, increasing.
  void CoursDeRessourceSurDomaine(TypeGenreRessource AGenre, uint32_t ARessource,
                                  std::vector<uint32_t>& ACours, bool ALiees, bool AGroupeDeSalles,
                                  TypeCausesAnnulationCours ACauses, const TypeDomaine& ADomaine,
                                  TypeStatutsCours AStatuts);

  // --- Service volumes.
  // The weekly volume of a subject service of a class or a group: the
  // courses of its subject taught by its teachers (normal ones, else
  // historical ones); a fortnightly course counts half, in whole minutes.
  // Zero for another service.
  void VolumeHoraireService(uint32_t AService, TypeDuree& AVolume);

  // --- Next lesson.
  // The date of the next lesson of the same teaching (same teacher, subject
  // and public) after course ACours of week ASemaine; 0 when none. With
  // AProfesseur, only that teacher's courses. Between two candidates at the
  // same place the lower course number wins.
  TDateTime ProchainCours(uint32_t AProfesseur, int32_t ASemaine, int32_t& ASemaineTrouvee,
                          uint32_t& ACoursTrouve, bool AJoursFeriesSeuls, bool AMemeJour,
                          uint32_t ACours);
  TDateTime DateProchainCours(uint32_t AProfesseur, int32_t ASemaine, bool AJoursFeriesSeuls,
                              bool AMemeJour, uint32_t ACours);
  // The weeks in which the courses teach what course ACours teaches in
  // ASemaine (AProfesseur: only through that teacher); weeks before
  // ADepuisSemaine are left out.
  void CoursDeMemeEnseignement(uint32_t ACours, int32_t ASemaine, uint32_t AProfesseur,
                               TypeCoursEtDomaines& ACandidats, int32_t ADepuisSemaine = 1);
  // The public of S is that of S0 (whose classes, with the classes of its
  // parts, are AClasses0).
  bool EstMemePublic(const TypeEnsemblesRessources& AS0, const TypeEnsembleCardinal& AClasses0,
                     const TypeEnsemblesRessources& AS);

 protected:
  ~TRequetesEmploiDuTemps() override = default;

 private:
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCours;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
  TXiService* FServices;
  TXiMatiere* FMatieres;
  TXiRelationGroupeComposante* FComposantes;
  TParametresAnnee* FAnnee;
  TRequetesCoursDeRessource* FCoursDeRessource;
  TRequetesPlaces* FPlaces;
  TRequetesSubstituts* FSubstituts;
  TRequetesCours* FRequetesCours;
  TRequetesCoursDEleve* FCoursDEleve;
  TRequetesEleve* FEleve;
  TRequetesGAEV* FGAEV;
  TParametresGrille* FGrille;
};

}  // namespace tessaron

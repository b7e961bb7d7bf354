// The grading services the timetable's courses call for (the fictitious
// services: one per subject, class or group, and set of teachers, with the
// weeks and the hours taught), computed and cached per course; and whether
// the group of a grading service may go with it. Main thread only, inside
// the caller's transaction.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/model/grading/TableSco_Service.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"
#include "valeurs/Type_RessourceEx.h"

namespace tessaron {

class TBaseXiSco;
class TPublisher;

struct TypeInfosServiceFictif {
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroClasse = 0;  // the one whole class; 0 for a group
  uint32_t NumeroGroupe = 0;  // the one group; 0 for a class
  uint32_t RangGroupeFictif = 0;
  UString NomGroupeFictif;
  TypeEnsembleCardinal Professeurs;
  TypeEnsembleCardinal Classes;  // the group's class components
  TypeEnsembleCardinal Parties;  // the group's class-part components
  // Classes plus the class of each part.
  TypeEnsembleCardinal ComposantesClasseDuGroupe;
  TypeDomaine Domaine;
  TypeDuree HeuresEnseignees;
};

// Course number to its fictitious services, in the order computed.
using TInfosCoursServicesFictifs = std::map<uint32_t, std::vector<TypeInfosServiceFictif>>;

// The week sets over which the course's resources stay the same, in
// ascending order of their first week; empty for a course without resources.
std::vector<TypeDomaine> DomainesRessourcesDuCours(TBaseXiSco* ABase, uint32_t ACours);
// A course's weekly hours: its length in places times the grid's place.
TypeDuree HeuresHebdomadairesDuCours(TBaseXiSco* ABase, uint32_t ACours);
// The weekly hours of the courses that call for the service (subject,
// class or group, teacher), over the weeks they are taught.
TypeDuree VolumeHoraireDuService(TBaseXiSco* ABase, uint32_t AService);

class TCacheCoursPourServicesInactifs {
 public:
  // With AModeSimulation, results and invalidations are kept between calls
  // (and a missing-groups step would run undone). AAbonnementBaseXi asks
  // for the base's notifications, only with AModeSimulation.
  TCacheCoursPourServicesInactifs(TBaseXiSco* ABaseXi, bool AModeSimulation, bool AAbonnementBaseXi,
                                  bool ACreerGroupesManquants, bool ATraiterCoursGAEV);
  // Unsubscribes when subscribed.
  ~TCacheCoursPourServicesInactifs();
  TCacheCoursPourServicesInactifs(const TCacheCoursPourServicesInactifs&) = delete;
  TCacheCoursPourServicesInactifs& operator=(const TCacheCoursPourServicesInactifs&) = delete;

  // AInfosCours emptied, then a copy of the fictitious services of each
  // existing course of ANumerosCours that has some.
  void GetInfosCoursDeCours(std::span<const uint32_t> ANumerosCours,
                            TInfosCoursServicesFictifs& AInfosCours);
  // The same for the courses of teachers, classes or subjects; any other
  // kind or an empty selection only empties AInfosCours.
  void GetInfosCoursDeSelection(TypeGenreRessourceEx AGenreSelection,
                                std::span<const uint32_t> ASelection,
                                TInfosCoursServicesFictifs& AInfosCours);
  // The courses stale, and every cached course sharing a group or a
  // fictitious group name with one of them.
  void MarquerCoursInvalides(std::span<const uint32_t> ANumerosCours);
  bool Abonne() const { return FAbonne; }

 private:
  // The courses' and the course resources' notifications.
  void GererAbonnements(bool AAbonner);
  static void SurCours(void* AContexte, TPublisher*, std::span<const UString> AMots,
                       void* AArgument);
  static void SurRelationCoursRessource(void* AContexte, TPublisher*,
                                        std::span<const UString> AMots, void* AArgument);

  void Calculer(const std::vector<uint32_t>& ACours);
  void CalculerCours(uint32_t ACours);
  bool EstCoursGAEV(uint32_t ACours);

  TBaseXiSco* FBaseXi;
  bool FAbonnementBaseXi;
  bool FModeSimulation;
  bool FTraiterCoursGAEV;
  bool FCreerGroupesManquants;
  bool FAvecCache;
  std::set<uint32_t> FCacheCours;
  TInfosCoursServicesFictifs FCacheInfosCours;
  std::set<uint32_t> FInvaliderCours;
  bool FAbonne = false;
};

// The same through ACache, kept by a caller that weighs many services (it
// must treat the courses of variable membership, as the plain form does).
TypeDuree VolumeHoraireDuService(TBaseXiSco* ABase, uint32_t AService,
                                 TCacheCoursPourServicesInactifs& ACache);

class TUtilitaireServicesInactifs {
 public:
  // The service exists, is a subject service of a group without class, its
  // group was made by a distribution of pupils, the services of the group
  // less this one's sons are this one alone, and the record form holds.
  static bool LeGroupeDuServicePeutEtreSupprime(TBaseXiSco* ABaseXi, uint32_t ANumeroService);
  // A subject service of a group (not a class part) whose group was made
  // by a distribution, is no variable-membership group, and is named by no
  // table other than its components, the course resources, the resource
  // changes and, unless AVerifierTableService, the grading services.
  static bool LeGroupeDuServicePeutEtreSupprime(TBaseXiSco* ABaseXi, const TypeService& AService,
                                                bool AVerifierTableService);
};

}  // namespace tessaron

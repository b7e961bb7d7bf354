// The query object of one course against the grid, the year and the
// calendars: the date of its lesson in a week, its duration and week counts,
// the weeks it can use, the weeks a date of effect or a span of dates leaves
// it, its classes and sites, and the checks that the course services and the
// placement engine run before they change a course (co-teaching, permutation
// of sons, agreement with a calendar). It reads and writes nothing else.
//
// The checks that read their course with the failing read (the diagnostics,
// ADesSemainesPartielles, DomainesConformesAuCalendrier and the father of
// DomaineQuinzaineIncomplete) raise EExceptionArticleInexistant on an absent
// course; the operations said to do so answer empty, zero or false for one.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

class TParametresAnnee;
class TParametresGrille;
class TRequetesAlternance;
class TRequetesDomaines;
class TRequetesPlaces;
class TXiAlternance;
class TXiCalendrier;
class TXiClasse;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiPeriodeCalendrier;
class TXiProfesseur;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiRelationCoursRessource;
class TXiSalle;

// The flags of DiagnosticCoEnseignement.
inline constexpr uint32_t KCoEnsMoinsDeDeuxProfesseurs = 1;
inline constexpr uint32_t KCoEnsCoursPere = 2;
inline constexpr uint32_t KCoEnsCoursFils = 4;
inline constexpr uint32_t KCoEnsRepartition = 8;
inline constexpr uint32_t KCoEnsSemainesPartielles = 16;
inline constexpr uint32_t KCoEnsMatiereDeProfesseur = 32;
inline constexpr uint32_t KCoEnsStatut = 64;

class TRequetesCours : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesCours, TRequetesXi)
  // References kept as given, none owned.
  TRequetesCours(TXiAlternance* AAlternances, TXiProfesseur* AProfesseurs, TXiClasse* AClasses,
                 TXiPartieDeClasse* APartiesDeClasse, TXiSalle* ASalles,
                 TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsAlternance,
                 TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodes,
                 TXiRelationCoursRessource* ARelationsCours, TXiCours* ACours,
                 TXiMatiere* AMatieres, TParametresGrille* AGrille, TParametresAnnee* AAnnee,
                 TRequetesAlternance* ARequetesAlternance, TRequetesDomaines* ARequetesDomaines,
                 TRequetesPlaces* ARequetesPlaces);

  // --- Dates, durations and week counts.
  // The date (with AAvecHeure, the date and time) of the start, or with AFin
  // of the last slot, of the course's lesson in week ASemaine; 0 for a week
  // below 1, an absent course or a week outside its DomaineCours.
  TDateTime DateDeCoursDansSemaine(uint32_t ACours, int32_t ASemaine, bool AFin, bool AAvecHeure);
  TypeDuree DureeDuCours(const TypeCours& ACours) const;
  // Zero for an absent course.
  TypeDuree DureeDuCoursNumero(uint32_t ACours) const;
  // A placed course: its worked weeks of DomaineCours within ADomaine;
  // otherwise NombreSemainesPotentiellesCours.
  int32_t NombreSemainesCours(const TypeCours& ACours, const TypeDomaine& ADomaine);
  // The worked weeks of DomainePotentiel within ADomaine, halved (rounded
  // up) unless the course is every week.
  int32_t NombreSemainesPotentiellesCours(const TypeCours& ACours, const TypeDomaine& ADomaine);

  // --- Weeks of a course.
  // The weeks the course can use within ADomaine (all its potential weeks
  // with AEntierSiNonFractionnable for a course that cannot be split),
  // less with ASansClotures the closed weeks of its calendar, widened to
  // the calendar periods they meet. Substitute, cancelled, standby and
  // historical courses keep DomainePotentiel within ADomaine.
  void DomaineOuvertCours(const TypeCours& ACours, const TypeDomaine& ADomaine,
                          bool AEntierSiNonFractionnable, bool ASansClotures,
                          TypeDomaine& AResultat);
  // Empty for an absent course.
  void DomaineOuvertCoursNumero(uint32_t ACours, const TypeDomaine& ADomaine,
                                bool AEntierSiNonFractionnable, bool ASansClotures,
                                TypeDomaine& AResultat);
  // The weeks in which the working day of rank ARangJour lies within the
  // date of effect: every week for one covering the year; empty when a
  // bound has no working day in the year's weeks.
  void DomaineDeDateEffet(const TypeDateEffet& ADateEffet, int32_t ARangJour,
                          TypeDomaine& AResultat);
  // DomaineDeDateEffet for the day of week place APlace, within the
  // course's DomainePotentiel (empty for an absent course).
  void DomaineDeDateEffetCoursAPlace(uint32_t ACours, uint32_t APlace,
                                     const TypeDateEffet& ADateEffet, TypeDomaine& AResultat);
  // At the course's real place when placed, at place 0 otherwise.
  void DomaineDeDateEffetCours(uint32_t ACours, const TypeDateEffet& ADateEffet,
                               TypeDomaine& AResultat);
  // The weeks of DomaineCours whose lesson falls between ADebut and AFin.
  void DomaineCoursEntreDates(uint32_t ACours, TypeDomaine& AResultat, TDateTime ADebut,
                              TDateTime AFin);
  // The union of DomaineCoursEntreDates over the intervals.
  void DomaineCoursDansIntervalles(uint32_t ACours,
                                   const std::vector<TypeIntervalDateTime>& AIntervalles,
                                   TypeDomaine& AResultat);
  // For a son of an every-week father: the father's fortnight weeks within
  // ADomaine when a week-A son finds no week A there, or a week-B son no
  // week B; empty otherwise. Raises when the course or its father is absent.
  void DomaineQuinzaineIncomplete(uint32_t ACours, const TypeDomaine& ADomaine,
                                  TypeDomaine& AResultat);
  // The weeks of ADomaine grouped by the resources present in them, period
  // by period of the course's calendar; one domain (ADomaine within
  // DomainePotentiel) for a course that is not normal or a base without
  // calendar; none for an absent course.
  void DomainesParEnsembleDeRessources(uint32_t ACours, const TypeDomaine& ADomaine,
                                       std::vector<TypeDomaine>& ADomaines);
  // A normal or historical course whose potential weeks meet ADomaine and
  // reach outside it (worked weeks only for a normal course).
  bool DepasseDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine);

  // --- Resources and checks.
  // The classes of the course over ADomaine, directly or through a class
  // part; increasing, each once.
  void ClassesDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                      std::vector<uint32_t>& AClasses);
  bool CoursAvecClasseDeEtablissement(uint32_t ACours, uint32_t AEtablissement);
  // A class the course reaches over the year belongs to the establishment.
  bool EstCoursDeLEtablissement(uint32_t ACours, uint32_t AEtablissement) {
    return CoursAvecClasseDeEtablissement(ACours, AEtablissement);
  }
  // One of the teacher's relations over the year, whatever the course's
  // status or kinship, is with a course of the establishment.
  bool EstProfesseurDeLEtablissement(uint32_t AProfesseur, uint32_t AEtablissement);
  // False for the reserved teachers; otherwise one of the teacher's courses
  // (class councils aside) has a class of the establishment.
  bool ProfesseurAvecClasseDeEtablissement(uint32_t AProfesseur, uint32_t AEtablissement);
  // The sites of the course's rooms over its potential weeks within
  // ADomaine, and with AAvecSiteCours the course's own; increasing, each
  // once; empty for an absent course.
  void SitesDuCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecSiteCours,
                    std::vector<uint32_t>& ASites);
  // The course's site, or without one the lowest of its rooms' sites; 0
  // for an absent course or none. APlusieurs: SitesDuCours holds several.
  uint32_t SiteDuCours(uint32_t ACours, const TypeDomaine& ADomaine, bool& APlusieurs);
  bool EstPeriodeDuCalendrierDuCours(uint32_t ACours, uint32_t APeriode);
  // A son has over ADomaine a class part that is not an automatic split.
  bool FilsAvecPartieHorsDedoublement(uint32_t ACours, const TypeDomaine& ADomaine);
  // A father whose sons all have its length and, as real period, its period.
  bool FilsConformesAuPere(uint32_t ACours);
  // The KCoEns... flags that keep the course from being co-taught.
  uint32_t DiagnosticCoEnseignement(uint32_t ACours, const TypeDomaine& ADomaine);
  bool EstCoEnseignementPossible(uint32_t ACours, const TypeDomaine& ADomaine) {
    return DiagnosticCoEnseignement(ACours, ADomaine) == 0;
  }
  // The course (its family for a son or a father) has potential weeks
  // other than ADomaine, or a relation (a room only with AAvecSalles) over
  // part of them only.
  bool ADesSemainesPartielles(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecSalles);
  // 0 when the sons of the father course can be permuted; 1 not a father,
  // 2 too few teachers, 3 a son unlike its father, 4 potential weeks other
  // than ADomaine, 5 closed weeks among them.
  int32_t DiagnosticPermutationCours(uint32_t ACours, const TypeDomaine& ADomaine);
  // The course (its whole family) and its relations keep whole periods of
  // calendar ACalendrier (all 52 weeks without calendar); always true for a
  // course that is not normal.
  bool DomainesConformesAuCalendrier(uint32_t ACours, uint32_t ACalendrier);

 protected:
  ~TRequetesCours() override = default;

 private:
  bool DomaineConformeAuCalendrier(const TypeDomaine& ADomaine, uint32_t ACalendrier);
  bool CoursConformeAuCalendrier(uint32_t ACours, const TypeCours& AEnregistrement,
                                 uint32_t ACalendrier);
  bool SemainesPartiellesDuCours(uint32_t ACours, const TypeCours& AEnregistrement,
                                 const TypeDomaine& ADomaine, bool AAvecSalles);
  int32_t NombreProfesseurs(uint32_t ACours, const TypeDomaine& ADomaine);

  // Kept for the operations still to come; read by none yet.
  [[maybe_unused]] TXiAlternance* FAlternances;
  TXiProfesseur* FProfesseurs;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiSalle* FSalles;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FRelationsAlternance;
  TXiCalendrier* FCalendriers;
  TXiPeriodeCalendrier* FPeriodes;
  TXiRelationCoursRessource* FRelationsCours;
  TXiCours* FCours;
  TXiMatiere* FMatieres;
  TParametresGrille* FGrille;
  TParametresAnnee* FAnnee;
  [[maybe_unused]] TRequetesAlternance* FRequetesAlternance;
  TRequetesDomaines* FRequetesDomaines;
  TRequetesPlaces* FRequetesPlaces;
};

}  // namespace tessaron

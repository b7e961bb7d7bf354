// The query object of a pupil's courses: a pupil has no course of his own
// and attends those of his classes, class parts and groups on the weeks he
// belongs to them. It answers the pupil's courses between dates or places,
// his course at a place, whether he attends a course at a date or in a
// week, the pupils of a course, and the resources and subject through which
// he follows a course. It only reads.
//
// CoursDEleve reads the pupil's memberships once per call and then tests
// each candidate course week by week against them.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/life/SourceCoursDEleve.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnsemblesRessources.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TParametresGrille;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCours;
class TXiRelationCoursRessource;
class TXiSalle;

// A set of placement states, one byte, bit n for value n.
using TypeEtatsCours = TEnsemble<TypeEtatCours, 0, 3>;

// A resource of the pupil in a course, with the weeks he follows it there.
struct TypeRessourceEleveDansCours {
  TypeGenreRessource Genre = TypeGenreRessource::Classe;
  uint32_t Numero = 0;
  TypeDomaine Semaines;
};
// In the order found: classes, then class parts, each by increasing number.
using TypeRessourcesEleveDansCours = std::vector<TypeRessourceEleveDansCours>;

class TRequetesCoursDEleve : public TRequetesXi, public ISourceCoursDEleve {
 public:
  TS_CLASSE(TRequetesCoursDEleve, TRequetesXi)
  // None owned; all outlive the query. AParties, ARelationsEleves and
  // ASalles are kept and not read.
  TRequetesCoursDEleve(TParametresAnnee* AAnnee, TParametresGrille* AGrille, TXiCours* ACours,
                       TXiPartieDeClasse* AParties, TXiRelationCoursRessource* ARelationsCours,
                       TXiRelationRessourceEleve* ARelationsEleves, TXiSalle* ASalles,
                       TRequetesCours* ARequetesCours, TRequetesCoursDeRessource* ACoursDeRessource,
                       TRequetesEleve* AEleve, TRequetesPlaces* APlaces,
                       TRequetesSubstituts* ASubstituts);

  // --- Courses of a pupil.
  // The courses of the pupil's classes and class parts over his weeks
  // there, of a status of AStatuts, a kinship outside AParentesExclues and
  // a state of AEtats. An unplaced course (EnEchec, APoser) is kept; a
  // placed one when he attends one of its sessions between ADebut and AFin
  // (weeks of the two dates). Increasing.
  void CoursDEleve(uint32_t AEleve, TypeStatutsCours AStatuts, TDateTime ADebut, TDateTime AFin,
                   TypeParentesCours AParentesExclues, TypeEtatsCours AEtats, TypeModeGAEV AMode,
                   std::vector<uint32_t>& ACours);
  // The pupil holds, at the date, a group, class or class part that the
  // course has in the date's week.
  bool EstEleveDansCoursALaDate(uint32_t AEleve, uint32_t ACours, TDateTime ADate,
                                TypeModeGAEV AMode);
  // The same at the date of the course's session in that week.
  bool EstEleveDansCoursSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine,
                                TypeModeGAEV AMode);

  // --- Sessions between places (absolute places of the grid).
  // The weeks of the placed course whose slot meets the places from
  // APremiere to ADerniere, not cancelled for ACauses (none tested for an
  // empty set) and, with AVerifierEleve, attended by the pupil. False when
  // there is none.
  bool SemainesDuCoursEntrePlaces(uint32_t AEleve, uint32_t ACours, int32_t APremiere,
                                  int32_t ADerniere, TypeCausesAnnulationCours ACauses,
                                  bool AVerifierEleve, TypeModeGAEV AMode, TypeDomaine& ASemaines);
  // The pupil's placed courses (fathers aside) attended between the places,
  // with their weeks.
  void CoursDEleveEntrePlaces(uint32_t AEleve, int32_t APremiere, int32_t ADerniere,
                              TypeStatutsCours AStatuts, TypeCausesAnnulationCours ACauses,
                              TypeModeGAEV AMode, TypeCoursEtDomaines& ACours) override;
  // The school-life form: the placed courses of normal, replacement,
  // study-hall or historical status (fathers aside) that the pupil attends
  // between the places of the two date-times, not cancelled in their week
  // for ACauses; increasing.
  void CoursDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                             TypeCausesAnnulationCours ACauses,
                             std::vector<uint32_t>& ACours) override;
  // The course has a cancellation for one of ACauses in a week of ADomaine.
  bool CoursAnnuleSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                             TypeCausesAnnulationCours ACauses) override;
  // The pupil's course at the place; 0 on a place that is not worked or
  // without one. Of several, the lowest not cancelled that week (for any
  // cause), else the lowest.
  uint32_t CoursDEleveAPlace(uint32_t AEleve, int32_t APlace) override;
  // The pupil's placed courses with a session between the places.
  void CoursDEleveAvecSeanceEntrePlaces(uint32_t AEleve, int32_t APremiere, int32_t ADerniere,
                                        TypeCausesAnnulationCours ACauses,
                                        TypeStatutsCours AStatuts,
                                        TypeParentesCours AParentesExclues, TypeModeGAEV AMode,
                                        std::vector<uint32_t>& ACours);

  // --- Sessions between dates (dates and times).
  // The placed courses of ACours with a session from ADebut to AFin, not
  // cancelled for ACauses; in the order given.
  void CoursAvecSeanceEntreDates(const std::vector<uint32_t>& ACours, TDateTime ADebut,
                                 TDateTime AFin, TypeCausesAnnulationCours ACauses,
                                 std::vector<uint32_t>& AResultat);
  void CoursDEleveAvecSeanceEntreDates(uint32_t AEleve, TypeCausesAnnulationCours ACauses,
                                       TDateTime ADebut, TDateTime AFin, TypeStatutsCours AStatuts,
                                       TypeParentesCours AParentesExclues, TypeModeGAEV AMode,
                                       std::vector<uint32_t>& ACours);

  // --- Pupils of a course and the pupil's place in a course.
  // The pupils of the course's classes and class parts while they take part
  // in it between the dates; increasing.
  void ElevesDuCours(uint32_t ACours, TypeModeGAEV AMode, TDateTime ADebut, TDateTime AFin,
                     TypeTableauNumeros& AEleves);
  // The pupil's classes and class parts in the course over ADomaine, with
  // their weeks. AChevauchement: he is in two of them at once. False (and
  // empty) with AUneSeule for a second one, with AStrict for an overlap.
  bool RessourcesDeLEleveDansLeCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                     uint32_t AEleve, const TypeDomaine& ADomaine,
                                     TypeRessourcesEleveDansCours& ARessources, TypeModeGAEV AMode,
                                     bool AUneSeule, bool AStrict, bool& AChevauchement);
  // The same resources spread by kind (the sets are emptied first).
  void RessourcesDeLEleveDansLeCoursParGenre(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                             uint32_t AEleve, const TypeDomaine& ADomaine,
                                             TypeEnsemblesRessources& AEnsembles,
                                             TypeModeGAEV AMode);
  bool RessourcesDeLEleveDansLeCoursStrict(uint32_t ACours, uint32_t AEleve,
                                           const TypeDomaine& ADomaine, TypeModeGAEV AMode,
                                           TypeRessourcesEleveDansCours& ARessources,
                                           bool& AChevauchement);
  // The subject the pupil follows in the course: that of his resources
  // there, the course's own when they differ; 0 when he has none.
  uint32_t MatiereDeLEleveDansLeCours(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                      TypeModeGAEV AMode) override;
  // The resources of kind AGenreCible that the course has where the pupil's
  // classes and parts take part (TRequetesCoursDeRessource::
  // RessourcesDuCoursPourRessource); the sets are emptied first unless
  // AGarder.
  void RessourcesDuCoursViaLEleve(TypeGenreRessource AGenreCible, bool AAvecComposantes,
                                  uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                  bool AGarder, TypeModeGAEV AMode,
                                  TypeEnsemblesRessources& AEnsembles) override;

 protected:
  ~TRequetesCoursDEleve() override = default;

 private:
  class TAppartenancesEleve;

  bool EstPlace(uint32_t ACours) const;
  // The window of week ASemaine between the two places (week places,
  // both included); false when the week has none.
  bool FenetreSemaine(int32_t ASemaine, int32_t ASemaine1, int32_t ASemaine2, int32_t APremiere,
                      int32_t ADerniere, uint32_t& ADebut, uint32_t& AFin) const;
  // The pupil's membership intervals of the resource over the dates, as
  // an overlap counts them under AMode.
  void IntervallesPourChevauchement(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                    TDateTime ADebut, TDateTime AFin, TypeModeGAEV AMode,
                                    TIntervalDatetimeDynArray& AIntervalles);

  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  TXiCours* FCours;
  TXiPartieDeClasse* FParties;
  TXiRelationCoursRessource* FRelationsCours;
  TXiRelationRessourceEleve* FRelationsEleves;
  TXiSalle* FSalles;
  TRequetesCours* FRequetesCours;
  TRequetesCoursDeRessource* FCoursDeRessource;
  TRequetesEleve* FEleve;
  TRequetesPlaces* FPlaces;
  TRequetesSubstituts* FSubstituts;
};

}  // namespace tessaron

// The query object over the absences of resources: the absences of a
// resource and of the resources linked to it, whether a resource is absent
// over a span of places or on a day, which absences hit a course in which
// weeks, the resources an absence touches, its weeks and worked bounds, the
// half-days a teacher is absent, how two absences of one resource combine,
// and the teachers who accompany an absent group, class or class part.
//
// It holds no state and changes nothing: every answer follows the current
// tables and parameters. An absent absence answers empty, zero or false.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/Type_OrigineCreationMotifAbsenceRessource.h"
#include "valeurs/AssociationCardinalDomaine.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnsemblesRessources.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TParametresAnnee;
class TParametresGrille;
class TRequetesPlaces;
class TRequetesRessource;
class TXiCours;
class TXiJourFerie;
class TXiMotifAbsenceRessource;
class TXiPartieDeClasse;
class TXiRelationAbsenceRessourceProf;
class TXiRelationCoursRessource;

// The options of AbsencesDeRessource.
inline constexpr uint32_t KAbsAvecClasseDePartie = 1;  // a class part brings its class
inline constexpr uint32_t KAbsAvecComposantesEtParties =
    2;  // a group its components, a class its parts

// The modes of FusionnerAbsences.
inline constexpr int32_t KFusionAucune = 0;
inline constexpr int32_t KFusionFusion = 1;
inline constexpr int32_t KFusionCoupure = 2;

class TRequetesAbsenceRessource : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesAbsenceRessource, TRequetesXi)
  // References kept as given, none owned; all outlive the query. The
  // resources linked to a resource are those of ARessources.
  TRequetesAbsenceRessource(TXiAbsenceRessource* AAbsences, TXiMotifAbsenceRessource* AMotifs,
                            TParametresGrille* AGrille, TParametresAnnee* AAnnee,
                            TXiJourFerie* AJoursFeries,
                            TXiRelationAbsenceRessourceProf* AAccompagnateurs,
                            TRequetesPlaces* APlaces, TRequetesRessource* ARessources,
                            TXiCours* ACours, TXiRelationCoursRessource* ARelationsCours,
                            TXiPartieDeClasse* APartiesDeClasse);

  // --- Absences of a resource.
  // The absences of the resource and of those the options link to it
  // (KAbs...), sorted by (kind, resource, PlaceDebut, motif) for AOrdre 1,
  // else by (kind, resource, motif, PlaceDebut). The list is emptied first.
  void AbsencesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, int32_t AOrdre,
                           uint32_t AOptions, std::vector<uint32_t>& AAbsences);
  // One absence of the resource (of its class too for a class part with
  // AAvecClasseDePartie) covers [APremiere, ADerniere].
  bool AbsenceCouvrePlaces(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APremiere,
                           uint32_t ADerniere, bool AAvecClasseDePartie);
  // Absent at every place of the day, or from a place of the day until
  // beyond the first place of the next day.
  bool EstAbsentLeJour(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADate);
  // Absent at every place of the day by the absences that meet it (an
  // absence running on into the next day counts only for this day's
  // places); false on a day that is not worked.
  bool RessourceAbsenteLeJour(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADate);

  // --- Absences meeting courses.
  // An absence of the resource meets the places of APlace in one of its
  // weeks; with AAssociation (may be null), the weeks of each absence hit.
  bool AbsencesSurPlaces(TypeGenreRessource AGenre, uint32_t ARessource,
                         TAssociationCardinalDomaine* AAssociation, const TypePlaceEtDuree& APlace);
  // An absence of one of the course's resources (the sons' for a father)
  // meets the course at APlace; AAssociation as above.
  bool CoursConcernesParAbsence(uint32_t ACours, const TypePlaceEtDuree& APlace,
                                TAssociationCardinalDomaine* AAssociation);
  // The resources the absence touches, by kind (emptied first).
  void RessourcesConcerneesParAbsence(uint32_t AAbsence, TypeEnsemblesRessources& AEnsembles);

  // --- Weeks, bounds and days.
  // The first and last places of the absence on worked days, as week places
  // and weeks; false when there is none or the absence is absent.
  bool BornesAbsenceEnSemaines(uint32_t AAbsence, uint32_t& APremierePlace,
                               int32_t& APremiereSemaine, uint32_t& ADernierePlace,
                               int32_t& ADerniereSemaine);
  // The weeks from the date of PlaceDebut to that of PlaceFin; empty when
  // the absence is absent.
  void DomaineDAbsence(uint32_t AAbsence, TypeDomaine& ADomaine);
  // The days (counted from the first day of week 1) with an absent morning
  // and with an absent afternoon, over the teacher's absences, worked days
  // of the year's weeks only (emptied first).
  void DemiJourneesDAbsenceDeProfesseur(uint32_t AProfesseur, TypeEnsembleCardinal& AMatins,
                                        TypeEnsembleCardinal& AApresMidis);
  // The absolute place of the week place in that week, moved forward to the
  // first place of the next worked day (backward to the last place of the
  // previous one) when it is not worked.
  int32_t PlaceAbsolueDebutOuvree(uint32_t APlace, int32_t ASemaine);
  int32_t PlaceAbsolueFinOuvree(uint32_t APlace, int32_t ASemaine);

  // --- Combining two absences of one resource.
  // True when A and B touch or overlap and combine; AMode KFusionFusion
  // (APremier holds the merge) or KFusionCoupure (APremier the earlier one
  // cut before the later one, ASecond the later one).
  bool FusionnerAbsences(uint32_t AAbsenceA, uint32_t AAbsenceB, TypeAbsenceRessource& ASecond,
                         TypeAbsenceRessource& APremier, int32_t& AMode, bool AMemeMotifRequis);
  bool SontAbsencesFusionnables(uint32_t AAbsenceA, uint32_t AAbsenceB);
  // The status of the absence's motive for its kind; SMAucun when absent.
  TypeStatutMotif StatutMotifDAbsence(uint32_t AAbsence);

  // --- Accompaniment.
  // The teacher absence T accompanies the group, class or class part
  // absence X.
  bool EstAbsenceDAccompagnement(uint32_t AAbsenceProf, uint32_t AAbsence);
  // The teachers related to X whose own absence accompanies X (emptied
  // first).
  void ProfesseursAccompagnateurs(uint32_t AAbsence, TypeEnsembleCardinal& AProfesseurs);
  // The teacher absences that accompany X and no other absence, of teachers
  // not in AExclus, by PlaceDebut (emptied first).
  void AbsencesDAccompagnementSeules(uint32_t AAbsence, const std::vector<uint32_t>& AExclus,
                                     std::vector<uint32_t>& AAbsences);
  // The teacher's relations to group, class or class part absences meeting
  // [APremiere, ADerniere] for which the teacher has no accompanying
  // absence (emptied first).
  void RelationsAccompagnementSansAbsence(uint32_t APremiere, uint32_t ADerniere,
                                          std::vector<uint32_t>& ARelations, uint32_t AProfesseur);

  TXiAbsenceRessource* Absences() const { return FAbsences; }
  TRequetesPlaces* Places() const { return FPlaces; }

 protected:
  ~TRequetesAbsenceRessource() override = default;

 private:
  bool AccompagneSeule(uint32_t AAbsenceProf, uint32_t AAbsence);
  bool AAbsenceAccompagnante(uint32_t AProfesseur, uint32_t AAbsence,
                             const TypeAbsenceRessource& AEnreg);

  TXiAbsenceRessource* FAbsences;
  TXiMotifAbsenceRessource* FMotifs;
  TParametresGrille* FGrille;
  TParametresAnnee* FAnnee;
  TXiJourFerie* FJoursFeries;
  TXiRelationAbsenceRessourceProf* FAccompagnateurs;
  TRequetesPlaces* FPlaces;
  TRequetesRessource* FRessources;
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCours;
  TXiPartieDeClasse* FPartiesDeClasse;
};

}  // namespace tessaron

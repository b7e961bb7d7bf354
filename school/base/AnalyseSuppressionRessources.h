// The analysis of resources before their deletion: which of the requested
// subjects, classes, class parts, partitions, groups, teachers or rooms may
// go, what stands in the way (pupils, marks, appraisals, evaluations,
// history, quizzes, parts of system partitions, courses of blocking
// categories), and which courses go with them or stay without them. The
// analyses only read the base; the deleting services decide from the
// deletable list what they refuse. The purge of automatic groups, class
// parts and partitions is built on them.
//
// Every list of the result is a sorted set of record numbers. The analyses
// keep no state between calls and raise nothing of their own: a number that
// names no article comes back deletable.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/noyau/Ensembles.h"
#include "school/model/core/Type_ForcagesSuppression.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;

// The bits of the two masks: the pupils test (blocking mask only), then
// for each course category the kept class and the deleted class. Bits 0 to
// 8 and 18 to 31 are not read.
inline constexpr uint32_t KBitTestEleves = 0x200;
inline constexpr uint32_t KBitCoursNormauxConserves = 0x400;
inline constexpr uint32_t KBitCoursNormauxSupprimes = 0x800;
inline constexpr uint32_t KBitCoursRemplacementConserves = 0x1000;
inline constexpr uint32_t KBitCoursRemplacementSupprimes = 0x2000;
inline constexpr uint32_t KBitCoursHistoriquesConserves = 0x4000;
inline constexpr uint32_t KBitCoursHistoriquesSupprimes = 0x8000;
inline constexpr uint32_t KBitConseilsConserves = 0x10000;
inline constexpr uint32_t KBitConseilsSupprimes = 0x20000;

// The blocking masks of the purge: of groups (the normal, replacement and
// historic courses of both classes), of class parts and partitions (pupils
// and every category); and those it uses under NouvelleSuppressionRessource.
inline constexpr uint32_t KMasquePurgeGroupes = 0xFC00;
inline constexpr uint32_t KMasquePurgeParties = 0x3FFFF;
inline constexpr uint32_t KMasquePurgePartitions = 0x3FFFF;
inline constexpr uint32_t KMasquePurgeGroupesNouvelle = 0x3FCFF;
inline constexpr uint32_t KMasquePurgePartiesNouvelle = 0x3FFFF;
inline constexpr uint32_t KMasquePurgePartitionsNouvelle = 0x3FEFF;

struct TypeReglagesAnalyseSuppression {
  // The kinds of data not looked at: they neither block nor are listed.
  TypesForcageDonneesBloquantesSR DonneesBloquantesAForcer;
  // A course of these statuses goes with the resource.
  TypeEnsembleStatut ForcerSuppressionCoursDeStatut;
  // A category of MasqueIgnorer is skipped; one of MasqueBloquant makes its
  // resources not deletable.
  uint32_t MasqueIgnorer = 0;
  uint32_t MasqueBloquant = 0;
  // False: a resource's examination stops at its first blocking datum (the
  // detail lists are partial); the deletable list is exact either way.
  bool ToutCollecter = false;
};

struct TypeResultatAnalyseSuppression {
  TypeEnsembleCardinal RessourcesSupprimables;
  // Those that their table refuses to delete (its reserved articles).
  TypeEnsembleCardinal RessourcesProtegees;
  // Assessments holding a mark.
  TypeEnsembleCardinal DevoirsNotes;
  // Appraisals of rank 0; of ranks 1, 2, 3 and 9.
  TypeEnsembleCardinal AppreciationsRang0;
  TypeEnsembleCardinal AppreciationsRangs;
  TypeEnsembleCardinal AppreciationsAnnuelles;
  // Evaluations holding a pupil's result.
  TypeEnsembleCardinal Evaluations;
  TypeEnsembleCardinal Historiques;
  TypeEnsembleCardinal EvaluationsHistoriques;
  TypeEnsembleCardinal Exercices;
  // Class parts of a system partition.
  TypeEnsembleCardinal PartiesSysteme;
  // Courses going with the resource, by status; for councils, the class
  // council records of the courses.
  TypeEnsembleCardinal CoursNormauxSupprimes;
  TypeEnsembleCardinal CoursRemplacementSupprimes;
  TypeEnsembleCardinal CoursHistoriquesSupprimes;
  TypeEnsembleCardinal ConseilsSupprimes;
  // Courses staying without the resource.
  TypeEnsembleCardinal CoursNormauxConserves;
  TypeEnsembleCardinal CoursRemplacementConserves;
  TypeEnsembleCardinal CoursHistoriquesConserves;
  TypeEnsembleCardinal ConseilsConserves;
  // Teachers only: co-taught simple normal courses left with fewer than two
  // teachers.
  TypeEnsembleCardinal CoursCoEnseignementPerdu;

  void Vider();
  // The six lists of normal, replacement and historic courses.
  void AjouterSixListesCours(const TypeResultatAnalyseSuppression& AAutre);
};

// Each analysis empties AResultat first and fills the lists of its kind:
// the council lists only for classes (ConseilsSupprimes), teachers and rooms;
// marks neither for partitions nor rooms; CoursCoEnseignementPerdu only for
// teachers.
void AnalyserSuppressionMatieres(TBaseXiSco& ABase, std::span<const uint32_t> AMatieres,
                                 TypeResultatAnalyseSuppression& AResultat,
                                 const TypeReglagesAnalyseSuppression& AReglages);
void AnalyserSuppressionClasses(TBaseXiSco& ABase, std::span<const uint32_t> AClasses,
                                TypeResultatAnalyseSuppression& AResultat,
                                const TypeReglagesAnalyseSuppression& AReglages);
// With ATousOuRien and not collecting, the first part found not deletable
// empties the deletable list and ends the analysis.
void AnalyserSuppressionPartiesDeClasse(TBaseXiSco& ABase, std::span<const uint32_t> AParties,
                                        TypeResultatAnalyseSuppression& AResultat,
                                        const TypeReglagesAnalyseSuppression& AReglages,
                                        bool ATousOuRien);
void AnalyserSuppressionPartitions(TBaseXiSco& ABase, std::span<const uint32_t> APartitions,
                                   TypeResultatAnalyseSuppression& AResultat,
                                   const TypeReglagesAnalyseSuppression& AReglages);
// With ANomsSeulement the courses are not looked at.
void AnalyserSuppressionGroupes(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                                TypeResultatAnalyseSuppression& AResultat,
                                const TypeReglagesAnalyseSuppression& AReglages,
                                bool ANomsSeulement);
void AnalyserSuppressionProfesseurs(TBaseXiSco& ABase, std::span<const uint32_t> AProfesseurs,
                                    TypeResultatAnalyseSuppression& AResultat,
                                    const TypeReglagesAnalyseSuppression& AReglages);
// DonneesBloquantesAForcer is not read.
void AnalyserSuppressionSalles(TBaseXiSco& ABase, std::span<const uint32_t> ASalles,
                               TypeResultatAnalyseSuppression& AResultat,
                               const TypeReglagesAnalyseSuppression& AReglages);

// The short entries of the callers.
// Class parts with ATousOuRien false.
void AnalyserSuppressionPartiesDeClasse(TBaseXiSco& ABase, std::span<const uint32_t> AParties,
                                        TypeResultatAnalyseSuppression& AResultat,
                                        const TypeReglagesAnalyseSuppression& AReglages);
// Groups with ANomsSeulement false.
void AnalyserSuppressionGroupes(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                                TypeResultatAnalyseSuppression& AResultat,
                                const TypeReglagesAnalyseSuppression& AReglages);
// The removal of groups' names only: nothing ignored, no forced status,
// collecting, the courses not looked at.
void AnalyserSuppressionNomsDeGroupes(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                                      TypeResultatAnalyseSuppression& AResultat,
                                      uint32_t AMasqueBloquant,
                                      TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer);
// The purge's entries: nothing ignored, not collecting; the deletable ones.
TypeEnsembleCardinal PartiesDeClasseSupprimables(
    TBaseXiSco& ABase, std::span<const uint32_t> AParties, uint32_t AMasqueBloquant,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer);
TypeEnsembleCardinal PartitionsSupprimables(
    TBaseXiSco& ABase, std::span<const uint32_t> APartitions, uint32_t AMasqueBloquant,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer);
TypeEnsembleCardinal GroupesSupprimables(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                                         uint32_t AMasqueBloquant,
                                         TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                         TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer);

// The course classification of resources of kind AGenre (not subjects):
// fills the deletable list, the eight course lists and, for teachers,
// CoursCoEnseignementPerdu. DonneesBloquantesAForcer is not read.
void ClasserCoursDesRessources(TBaseXiSco& ABase, TypeGenreRessource AGenre,
                               std::span<const uint32_t> ARessources,
                               TypeResultatAnalyseSuppression& AResultat,
                               const TypeReglagesAnalyseSuppression& AReglages);
// The same for subjects: the deletable list and the six course lists.
void ClasserCoursDesMatieres(TBaseXiSco& ABase, std::span<const uint32_t> AMatieres,
                             TypeResultatAnalyseSuppression& AResultat,
                             const TypeReglagesAnalyseSuppression& AReglages);

// A pupil's result is recorded on one of the evaluation's entries.
bool EvaluationAvecResultats(TBaseXiSco& ABase, uint32_t AEvaluation);

// Deletes, through the services of groups, class parts and partitions, the
// automatic ones that the analysis finds deletable. A step whose service is
// absent or fails is traced and journalled, and the next step runs.
void PurgerStructuresAutomatiques(TBaseXiSco& ABase);

}  // namespace tessaron

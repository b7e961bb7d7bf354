// Look-ups of the grading, competence and report tables that the analyses
// before a resource's deletion read: the assessments with marks, the
// evaluations with pupil results, the teachers of a grading service and
// whether it is shared, a pupil's marks and results in a group over an
// interval, and the classes of a class council.
//
// They only read. A number that names no row gives nothing (no data, no
// teacher, false), so that a damaged base or a table it lacks blocks
// nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Listes.h"
#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

class TBaseXiSco;

namespace notation {

// The assessments of the service holding at least one pupil's mark, in
// increasing number.
std::vector<uint32_t> DevoirsAvecNotesDuService(TBaseXiSco& ABase, uint32_t AService);
bool DevoirANotes(TBaseXiSco& ABase, uint32_t ADevoir);

// At least one pupil's result is recorded on one of the evaluation's entries.
bool EvaluationAvecResultats(TBaseXiSco& ABase, uint32_t AEvaluation);

// Co-taught (its own flag, its father's for a sub-subject service), or a
// sub-subject service derived from co-teaching.
bool EstServicePartage(TBaseXiSco& ABase, uint32_t AService);

// The service's teacher, its father service's for a sub-subject service and
// the teachers of its co-teaching group; emptied first.
void ProfesseursDuService(TBaseXiSco& ABase, uint32_t AService, TypeEnsembleCardinal& AProfesseurs);

// The assessments of a service of AGroupe dated within [ADebut, AFin] (by
// day; an undated one is within) in which the pupil has a mark.
void DevoirsNotesDeLEleve(TBaseXiSco& ABase, uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                          TDateTime AFin, TypeEnsembleCardinal& ADevoirs);
// The competence evaluations of AGroupe (as their resource, or through
// their service) validated within [ADebut, AFin] in which the pupil has a
// result.
void EvaluationsDeLEleve(TBaseXiSco& ABase, uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                         TDateTime AFin, TypeEnsembleCardinal& AEvaluations);

// The validation date of an evaluation; 0 when absent.
TDateTime DateValidationEvaluation(TBaseXiSco& ABase, uint32_t AEvaluation);

// The classes of the class council held by the council course.
void ClassesDuConseil(TBaseXiSco& ABase, uint32_t ACoursConseil, TypeEnsembleCardinal& AClasses);

// ADate is within the days of [ADebut, AFin]; a date 0 is within any.
bool DateDansJours(TDateTime ADate, TDateTime ADebut, TDateTime AFin);

}  // namespace notation
}  // namespace tessaron

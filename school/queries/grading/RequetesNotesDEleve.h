// The marks and evaluations of one pupil in the assessments of a class or a
// group between two dates: what the membership changes check before the
// pupil leaves a resource. A mark counts in a class through its
// assessment's grading service of that class alone (no group), in a group
// through a service of the group; an evaluation through its own resource.
// Each lookup starts from the pupil's own rows (indexed by pupil).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TXiNoteDEleve;
class TXiDevoir;
class TXiService;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiEvaluation;
class TXiNiveauDAcquisition;

struct TNoteOuEvaluationDEleve {
  uint32_t Numero = 0;  // the mark or the pupil's evaluation row
  TDateTime Date;
  // An absence grade (absent, not graded), an evaluation at the predefined
  // level "absent".
  bool Absente = false;
};

struct TTablesNotesDEleve {
  TXiNoteDEleve* Notes = nullptr;
  TXiDevoir* Devoirs = nullptr;
  TXiService* Services = nullptr;
  TXiRelationEvaluationEleve* EvaluationsEleves = nullptr;
  TXiRelationEvaluationSousItem* EntreesEvaluations = nullptr;
  TXiEvaluation* Evaluations = nullptr;
  TXiNiveauDAcquisition* Niveaux = nullptr;
};

// Dated from ADebut to AFin, both included, in the order of the pupil's rows.
std::vector<TNoteOuEvaluationDEleve> NotesDEleveDansRessource(const TTablesNotesDEleve& ATables,
                                                              uint32_t AEleve,
                                                              TypeGenreRessource AGenre,
                                                              uint32_t ARessource, TDateTime ADebut,
                                                              TDateTime AFin);
std::vector<TNoteOuEvaluationDEleve> EvaluationsDEleveDansRessource(
    const TTablesNotesDEleve& ATables, uint32_t AEleve, TypeGenreRessource AGenre,
    uint32_t ARessource, TDateTime ADebut, TDateTime AFin);

}  // namespace tessaron

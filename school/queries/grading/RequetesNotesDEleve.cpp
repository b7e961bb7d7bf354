/*
 * Lists a pupil's grades and evaluations in one resource between two dates. Both functions walk
 * the pupil's own entries, test the date, then follow the links to the record that names the
 * resource: the assessment's service for a grade, the evaluation itself for the other. An entry
 * whose link leads nowhere is left out. Each result carries the entry's number, its date and
 * whether it stands for an absence.
 */
#include "school/queries/grading/RequetesNotesDEleve.h"

#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {

namespace {

// A service with both a class and a group belongs to the group alone: class 5 with group 9 matches
// group 9, not class 5. Kinds other than these two match nothing.
bool ServiceDeRessourceNotes(const TypeService& AService, TypeGenreRessource AGenre,
                             uint32_t ARessource) {
  if (AGenre == TypeGenreRessource::Classe)
    return AService.NumeroClasse == ARessource && AService.NumeroGroupe == 0;
  if (AGenre == TypeGenreRessource::Groupe) return AService.NumeroGroupe == ARessource;
  return false;
}

// Both bounds are included, and an end before the start matches nothing.
bool DansPeriodeNotes(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
  return ADebut.Valeur <= ADate.Valeur && ADate.Valeur <= AFin.Valeur;
}

}  // namespace

std::vector<TNoteOuEvaluationDEleve> NotesDEleveDansRessource(const TTablesNotesDEleve& ATables,
                                                              uint32_t AEleve,
                                                              TypeGenreRessource AGenre,
                                                              uint32_t ARessource, TDateTime ADebut,
                                                              TDateTime AFin) {
  std::vector<TNoteOuEvaluationDEleve> r;
  for (uint32_t n : ATables.Notes->NotesDeLEleve(AEleve)) {
    const TypeNoteDEleve& x = ATables.Notes->Article(n);
    const TypeDevoir* d = ATables.Devoirs->TrouverArticle(x.NumeroDevoir);
    if (!d || !DansPeriodeNotes(d->DateDevoir, ADebut, AFin)) continue;
    const TypeService* s = ATables.Services->TrouverArticle(d->NumeroService);
    if (!s || !ServiceDeRessourceNotes(*s, AGenre, ARessource)) continue;
    r.push_back({n, d->DateDevoir, note::EstNoteDAbsence(x.Note)});
  }
  return r;
}

std::vector<TNoteOuEvaluationDEleve> EvaluationsDEleveDansRessource(
    const TTablesNotesDEleve& ATables, uint32_t AEleve, TypeGenreRessource AGenre,
    uint32_t ARessource, TDateTime ADebut, TDateTime AFin) {
  std::vector<TNoteOuEvaluationDEleve> r;
  for (uint32_t n : ATables.EvaluationsEleves->ListerRelationsDeLEleve(AEleve)) {
    const TypeRelationEvaluationEleve& x = ATables.EvaluationsEleves->Article(n);
    if (!DansPeriodeNotes(x.DateEvaluation, ADebut, AFin)) continue;
    const TypeRelationEvaluationSousItem* i =
        ATables.EntreesEvaluations->TrouverArticle(x.NumeroRelationEvaluationSousItem);
    // The entry's kind is checked before its evaluation number is followed, so entries of another
    // kind are never looked up as evaluations.
    if (!i || i->GenreEvaluation != tGE_Evaluation) continue;
    const TypeEvaluation* e = ATables.Evaluations->TrouverArticle(i->NumeroEvaluation);
    if (!e || e->GenreRessource != AGenre || e->NumeroRessource != ARessource) continue;
    const TypeNiveauDAcquisition* v = ATables.Niveaux->TrouverArticle(x.NumeroNiveauDAcquisition);
    // An evaluation whose level is not found stays in the list, marked as not absent.
    r.push_back({n, x.DateEvaluation, v && v->OrigineCreation == OCNDA_Absent});
  }
  return r;
}

}  // namespace tessaron

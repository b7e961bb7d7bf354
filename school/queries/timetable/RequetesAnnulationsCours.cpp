// The query object over course cancellations.
#include "school/queries/timetable/RequetesAnnulationsCours.h"

#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"

namespace tessaron {

// Answers two questions about cancellations from the current tables: in which weeks a recorded
// cancellation still holds, and whether an absence leaves a course without the resources it needs.
// The object keeps the pointers it is given and owns none, so the tables and the absence query
// must outlive it.
TRequetesAnnulationsCours::TRequetesAnnulationsCours(TXiAnnulationCours* AAnnulations,
                                                     TXiCours* ACours,
                                                     TXiRelationCoursRessource* ARelationsCours,
                                                     TRequetesAbsenceRessource* AAbsences)
    : FAnnulations(AAnnulations),
      FCours(ACours),
      FRelationsCours(ARelationsCours),
      FAbsences(AAbsences) {}

// The result is emptied first, so an unknown cancellation or course yields no weeks.
void TRequetesAnnulationsCours::DomaineValideDAnnulation(uint32_t AAnnulation,
                                                         TypeDomaine& ADomaine) {
  ADomaine.Vider();
  const TypeAnnulationCours* a = FAnnulations->TrouverArticle(AAnnulation);
  if (!a) return;
  const TypeCours* c = FCours->TrouverArticle(a->NumeroCours);
  if (!c) return;
  // A cacHistorique cancellation is measured against DomainePotentiel, any other cause against
  // DomaineCours.
  const TypeDomaine W =
      a->GenreCauseAnnulation == cacHistorique ? c->DomainePotentiel : c->DomaineCours;
  ADomaine = a->DomaineAnnulation * W;
  if (a->GenreCauseAnnulation == cacAbsence) {
    // Only the weeks of the absence's dates remain.
    TypeDomaine LAbsence;
    // If the absence no longer exists its domain is empty, and so is the result.
    FAbsences->DomaineDAbsence(a->NumeroCauseAnnulation, LAbsence);
    ADomaine.Intersecter(LAbsence);
  }
}

// Compares the course's resources over ADomaine before and after removing those the absence
// touches; an unknown course or absence gives false.
bool TRequetesAnnulationsCours::AbsenceAnnuleCours(uint32_t ACours, uint32_t AAbsence,
                                                   const TypeDomaine& ADomaine) {
  if (!FCours->TrouverArticle(ACours)) return false;
  const TypeAbsenceRessource* x = FAbsences->Absences()->TrouverArticle(AAbsence);
  if (!x) return false;
  TypeEnsemblesRessources A, R;
  FRelationsCours->EnsemblesRessourcesDuCoursSurDomaine(ACours, ADomaine, A);
  FAbsences->RessourcesConcerneesParAbsence(AAbsence, R);
  // Work on a copy, since A is still needed for the counts before removal.
  TypeEnsemblesRessources B = A;
  RetirerEnsemblesParGenreRessource(B, R);
  if (x->GenreRessource == TypeGenreRessource::Classe ||
      x->GenreRessource == TypeGenreRessource::PartieDivision) {
    // Classes and class parts are counted together: with one class and one part, an absence
    // touching only the class leaves 2 then 1, so false.
    const int32_t LAvant =
        A[TypeGenreRessource::Classe].Count() + A[TypeGenreRessource::PartieDivision].Count();
    const int32_t LApres =
        B[TypeGenreRessource::Classe].Count() + B[TypeGenreRessource::PartieDivision].Count();
    return LApres == 0 && LAvant > 0;
  }
  // Without the second test, a course that had no resource of this kind would count as cancelled.
  return B[x->GenreRessource].Count() == 0 && A[x->GenreRessource].Count() > 0;
}

}  // namespace tessaron

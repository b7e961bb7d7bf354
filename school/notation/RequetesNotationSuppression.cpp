// Grading look-ups of the analyses before deletion
// (RequetesNotationSuppression.h).
#include "school/notation/RequetesNotationSuppression.h"

#include <algorithm>
#include <cmath>

#include "school/base/AnalyseSuppressionRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"

namespace tessaron::notation {

bool DevoirANotes(TBaseXiSco& ABase, uint32_t ADevoir) {
  return !ABase.XiNoteDEleve()->NotesDuDevoir(ADevoir).empty();
}

// The result is sorted here, so its increasing order does not depend on how the service's
// assessments are walked.
std::vector<uint32_t> DevoirsAvecNotesDuService(TBaseXiSco& ABase, uint32_t AService) {
  std::vector<uint32_t> r;
  for (uint32_t d : ABase.XiDevoir()->DevoirsDuService(AService))
    if (!ABase.XiNoteDEleve()->NotesDuDevoir(d).empty()) r.push_back(d);
  std::sort(r.begin(), r.end());
  return r;
}

bool EvaluationAvecResultats(TBaseXiSco& ABase, uint32_t AEvaluation) {
  // The qualified name selects the function of the enclosing namespace; unqualified, the name
  // would also designate this very function.
  return tessaron::EvaluationAvecResultats(ABase, AEvaluation);
}

bool EstServicePartage(TBaseXiSco& ABase, uint32_t AService) {
  TXiService* t = ABase.XiService();
  const TypeService* s = t->TrouverArticle(AService);
  if (!s) return false;
  // EstIssuDeCoEnseignement counts only on a sub-subject service; on another kind, the co-teaching
  // test alone decides.
  return t->EstEnCoEnseignement(AService) ||
         (s->GenreService == GS_SousMatiere && s->EstIssuDeCoEnseignement);
}

void ProfesseursDuService(TBaseXiSco& ABase, uint32_t AService,
                          TypeEnsembleCardinal& AProfesseurs) {
  // Emptied before the service is looked up, so that an unknown number gives an empty set and not
  // the caller's previous content.
  AProfesseurs.Clear();
  TXiService* t = ABase.XiService();
  const TypeService* s = t->TrouverArticle(AService);
  if (!s) return;
  t->EnsembleProfesseursDuService(AService, AProfesseurs);
  // Only the father's own NumeroProfesseur is added, one level up. A father that cannot be found
  // adds nothing.
  if (s->GenreService == GS_SousMatiere) {
    if (const TypeService* p = t->TrouverArticle(t->ServiceDIdent(s->IdentServicePere)))
      if (p->NumeroProfesseur) AProfesseurs.Add(p->NumeroProfesseur);
  }
  // 0 means no teacher; left in the set, it would pass for one.
  AProfesseurs.Remove(uint32_t(0));
}

// Whole days are compared and the time is dropped by rounding down. With bounds 100.9 and 102.0,
// the dates 100.25 and 102.99 are within and 103.0 is not.
bool DateDansJours(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
  if (double(ADate) == 0) return true;
  const double j = std::floor(double(ADate));
  return j >= std::floor(double(ADebut)) && j <= std::floor(double(AFin));
}

void DevoirsNotesDeLEleve(TBaseXiSco& ABase, uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                          TDateTime AFin, TypeEnsembleCardinal& ADevoirs) {
  ADevoirs.Clear();
  for (uint32_t n : ABase.XiNoteDEleve()->NotesDeLEleve(AEleve)) {
    const uint32_t LDevoir = ABase.XiNoteDEleve()->Article(n).NumeroDevoir;
    const TypeDevoir* d = ABase.XiDevoir()->TrouverArticle(LDevoir);
    // A mark whose assessment or service has no row is skipped, and the remaining marks are still
    // read.
    if (!d) continue;
    const TypeService* s = ABase.XiService()->TrouverArticle(d->NumeroService);
    if (!s || s->NumeroGroupe != AGroupe) continue;
    if (DateDansJours(d->DateDevoir, ADebut, AFin)) ADevoirs.Add(LDevoir);
  }
}

void EvaluationsDeLEleve(TBaseXiSco& ABase, uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                         TDateTime AFin, TypeEnsembleCardinal& AEvaluations) {
  AEvaluations.Clear();
  TXiEvaluation* LEvaluations = ABase.XiEvaluation();
  TXiRelationEvaluationEleve* LResultats = ABase.XiRelationEvaluationEleve();
  for (uint32_t LResultat : LResultats->ListerRelationsDeLEleve(AEleve)) {
    TypeGenreEvaluation LGenre = tGE_Evaluation;
    uint32_t LEvaluation = 0;
    // A result hangs on an entry of an evaluation, so the evaluation is reached through that
    // entry. LGenre is tested only after a successful look-up, since its starting value would pass
    // the test.
    if (!ABase.XiRelationEvaluationSousItem()->GetEvaluation(
            LResultats->Article(LResultat).NumeroRelationEvaluationSousItem, LGenre, LEvaluation) ||
        LGenre != tGE_Evaluation)
      continue;
    TypeGenreRessource LGenreRessource = TypeGenreRessource::Classe;
    uint32_t LRessource = 0;
    // The kind is tested with the number, because a class may bear the same number as the group.
    if (LEvaluations->GetRessourceEvaluee(LEvaluation, LGenreRessource, LRessource) &&
        LGenreRessource == TypeGenreRessource::Groupe && LRessource == AGroupe &&
        DateDansJours(LEvaluations->GetDateValidation(LEvaluation), ADebut, AFin))
      AEvaluations.Add(LEvaluation);
  }
}

TDateTime DateValidationEvaluation(TBaseXiSco& ABase, uint32_t AEvaluation) {
  return ABase.XiEvaluation()->GetDateValidation(AEvaluation);
}

void ClassesDuConseil(TBaseXiSco& ABase, uint32_t ACoursConseil, TypeEnsembleCardinal& AClasses) {
  TypeDomaine LAnnee;
  // The domain spans every week from the first to the last, so a class attached to the council for
  // a single week is included.
  LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  ABase.XiRelationCoursRessource()->EnsembleRessourcesDuCours(
      ACoursConseil, TypeGenreRessource::Classe, LAnnee, AClasses);
}

}  // namespace tessaron::notation

/*
 * Moves authorship of grading records between a teacher and a historical teacher. An author is a
 * kind plus a number, so a hand-over rewrites both and keeps the record. Creation and renaming
 * first move the averages history, then share RendreEvaluations, which moves the evaluations and
 * deletes the emptied historical teacher. Deletion goes the other way: it sorts the teacher's
 * records by date, makes a historical teacher if something needs one, then reassigns or deletes
 * each group. The functions open no transaction of their own, so a caller must hold one for the
 * steps to stand or fall together.
 */
#include "school/people/PassationProfesseurHistorique.h"

#include <cmath>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_EvaluationHistorique.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_ProfesseurHistorique.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveSousItem.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/structure/EtapesSuppression.h"

namespace tessaron {

namespace {

using TArticles = std::vector<uint32_t>;

// Both kind and number are compared because the number alone does not identify an author: teacher
// 12 and historical teacher 12 are two different people. The numbers are gathered into a vector
// first, so callers can modify the records while looping without disturbing the search.
TArticles EvaluationsHistoriquesDe(TBaseXiSco* B, TypeGenreIndividuAuteur AGenre,
                                   uint32_t AAuteur) {
  return LignesDont(B->XiEvaluationHistorique(), [&](const TypeEvaluationHistorique& r) {
    return r.GenreIndividu == AGenre && r.NumeroIndividu == AAuteur;
  });
}

// Steps shared by the creation and the renaming: what AHistorique authored
// goes to AProfesseur, then AHistorique goes.
void RendreEvaluations(TBaseXiSco* B, uint32_t AProfesseur, uint32_t AHistorique) {
  IPtr<IServiceEvaluationHistorique> LEvaluations = ServiceRequis<IServiceEvaluationHistorique>(B);
  for (uint32_t n : EvaluationsHistoriquesDe(B, GIA_ProfesseurHistorique, AHistorique)) {
    // Works on a copy, so kind and number reach the table together through the service and no
    // record is seen with one changed and the other not.
    TypeEvaluationHistorique e = B->XiEvaluationHistorique()->Article(n);
    e.GenreIndividu = GIA_Professeur;
    e.NumeroIndividu = AProfesseur;
    LEvaluations->ModifierSurModele(n, e);
  }
  const TArticles LCompetences = B->XiRelationEleveCompetence()->ListerRelationsDeLIndividu(
      AHistorique, GIA_ProfesseurHistorique);
  if (!LCompetences.empty())
    ServiceRequis<IServiceRelationEleveCompetence>(B)->ModifierIndividuTableau(
        LCompetences, GIA_Professeur, AProfesseur, OOT_ContinuerSiErreur);
  const TArticles LSousItems = B->XiRelationEleveSousItem()->ListerRelationsDeLIndividu(
      AHistorique, GIA_ProfesseurHistorique);
  if (!LSousItems.empty())
    ServiceRequis<IServiceRelationEleveSousItem>(B)->ModifierIndividuTableau(
        LSousItems, GIA_Professeur, AProfesseur, OOT_ContinuerSiErreur);
  // Must come last: the lists above are found through AHistorique's number, and their records name
  // it as author until they are moved.
  ServiceRequis<IServiceProfesseurHistorique>(B)->Supprimer(AHistorique);
}

// Both end days count. The time of day is dropped before comparing: with a last day of 45000, a
// date of 45000.75 becomes 45000 and is inside, whereas unfloored it would fall outside. The two
// bounds must already be whole days.
bool DansLAnnee(TDateTime ADate, double APremier, double ADernier) {
  const double j = std::floor(ADate.Valeur);
  return j >= APremier && j <= ADernier;
}

}  // namespace

uint32_t ChercherProfesseurHistoriqueHomonyme(TBaseXiSco* ABase, UStringView ANom,
                                              UStringView APrenom) {
  return ABase->XiProfesseurHistorique()->ChercherProfesseurHistorique(ANom, APrenom, true);
}

// Moves each history record without looking for one under the same key, which relies on
// AProfesseur being new and holding no history yet. RestaurerHistoriqueAuRenommage makes that
// check for a teacher who may have some.
void PasserHistoriqueALaCreation(TBaseXiSco* ABase, uint32_t AProfesseur, uint32_t AHistorique) {
  IPtr<IServiceHistorique> h = ServiceRequis<IServiceHistorique>(ABase);
  for (uint32_t n :
       ABase->XiHistorique()->HistoriquesDeProfesseur(AHistorique, PH_ProfesseurHistorique))
    h->ModifierNumeroProfesseur(n, PH_Professeur, AProfesseur);
  RendreEvaluations(ABase, AProfesseur, AHistorique);
}

void RestaurerHistoriqueAuRenommage(TBaseXiSco* ABase, uint32_t AProfesseur, UStringView ANom,
                                    UStringView APrenom) {
  const uint32_t LHistorique = ChercherProfesseurHistoriqueHomonyme(ABase, ANom, APrenom);
  if (LHistorique == 0) return;
  TXiHistorique* t = ABase->XiHistorique();
  IPtr<IServiceHistorique> h = ServiceRequis<IServiceHistorique>(ABase);
  for (uint32_t n : t->HistoriquesDeProfesseur(LHistorique, PH_ProfesseurHistorique)) {
    // A father deleted earlier took its children with it.
    if (!t->ArticleExiste(n)) continue;
    // A copy, since the record may be deleted below. Its fields form the search key, with the
    // author replaced by AProfesseur.
    const TypeHistorique r = t->Article(n);
    // A non-zero result means the teacher already has a record with the same year, level, pupil,
    // subject and class, so moving n would give two records under one key. If teacher 7 has such a
    // record, n is deleted; if the search gives 0, n becomes his.
    if (t->ChercherHistorique(r.Annee, r.NumeroNiveau, r.GenreEleveHistorique, r.NumeroEleve,
                              r.NumeroMetaMatiere, r.NumeroMatiere, PH_Professeur, AProfesseur,
                              r.GenreClasseHistorique, r.NumeroClasse) != 0)
      h->Supprimer(n);
    else
      h->ModifierNumeroProfesseur(n, PH_Professeur, AProfesseur);
  }
  RendreEvaluations(ABase, AProfesseur, LHistorique);
}

uint32_t PasserHistoriqueALaSuppression(TBaseXiSco* ABase, uint32_t AProfesseur) {
  TBaseXiSco* B = ABase;
  // Floored here because DansLAnnee floors just the date it tests, not its bounds.
  const double LPremier = std::floor(B->ParametresAnnee()->GetPremiereDate().Valeur);
  const double LDernier = std::floor(B->ParametresAnnee()->GetDerniereDate().Valeur);
  TArticles LCompetencesAnnee, LCompetencesAnciennes, LSousItemsAnnee, LSousItemsAnciens;
  // The conditional expression yields one of the two vectors itself, not a copy, so push_back
  // fills the right list. The sorting is finished before any record changes author, as these lists
  // are found through the teacher's number.
  for (uint32_t n :
       B->XiRelationEleveCompetence()->ListerRelationsDeLIndividu(AProfesseur, GIA_Professeur))
    (DansLAnnee(B->XiRelationEleveCompetence()->Article(n).DateEvaluation, LPremier, LDernier)
         ? LCompetencesAnnee
         : LCompetencesAnciennes)
        .push_back(n);
  for (uint32_t n :
       B->XiRelationEleveSousItem()->ListerRelationsDeLIndividu(AProfesseur, GIA_Professeur))
    (DansLAnnee(B->XiRelationEleveSousItem()->Article(n).Date, LPremier, LDernier)
         ? LSousItemsAnnee
         : LSousItemsAnciens)
        .push_back(n);
  const TArticles LEvaluationsHistoriques =
      EvaluationsHistoriquesDe(B, GIA_Professeur, AProfesseur);
  const TArticles LHistoriques =
      B->XiHistorique()->HistoriquesDeProfesseur(AProfesseur, PH_Professeur);

  uint32_t LHistorique = 0;
  // This year's records do not count here, as they never go to a historical teacher. A teacher
  // with three evaluations from this year and nothing else creates none, and the function returns
  // 0.
  if (!LCompetencesAnciennes.empty() || !LSousItemsAnciens.empty() ||
      !LEvaluationsHistoriques.empty() || !LHistoriques.empty()) {
    // The name and civility are read from the teacher's record, so this function has to run while
    // that record still exists.
    const TypeProfesseur& p = B->XiProfesseur()->Article(AProfesseur);
    ServiceRequis<IServiceProfesseurHistorique>(B)->Creer(p.Nom, p.Prenom, p.NumeroCivilite,
                                                          LHistorique);
  }
  IPtr<IServiceRelationEleveCompetence> c = ServiceRequis<IServiceRelationEleveCompetence>(B);
  // A non-empty list here made the condition above true, so LHistorique has been through Creer.
  // The same holds for the other groups given to GIA_ProfesseurHistorique.
  if (!LCompetencesAnciennes.empty())
    c->ModifierIndividuTableau(LCompetencesAnciennes, GIA_ProfesseurHistorique, LHistorique,
                               OOT_ContinuerSiErreur);
  if (!LCompetencesAnnee.empty())
    c->ModifierIndividuTableau(LCompetencesAnnee, GIA_Administratif, 0, OOT_ContinuerSiErreur);
  IPtr<IServiceRelationEleveSousItem> s = ServiceRequis<IServiceRelationEleveSousItem>(B);
  if (!LSousItemsAnciens.empty())
    s->ModifierIndividuTableau(LSousItemsAnciens, GIA_ProfesseurHistorique, LHistorique,
                               OOT_ContinuerSiErreur);
  if (!LSousItemsAnnee.empty())
    s->ModifierIndividuTableau(LSousItemsAnnee, GIA_Administratif, 0, OOT_ContinuerSiErreur);
  const TArticles LEvaluations =
      B->XiEvaluation()->ListerEvaluationsDeLIndividu(GIA_Professeur, AProfesseur);
  if (!LEvaluations.empty())
    ServiceRequis<IServiceEvaluation>(B)->SupprimerTableau(LEvaluations, OOT_ContinuerSiErreur);
  // This call takes the number before the kind, the reverse of ModifierIndividuTableau above.
  if (!LEvaluationsHistoriques.empty())
    ServiceRequis<IServiceEvaluationHistorique>(B)->ModifierNumeroIndividuTableau(
        LEvaluationsHistoriques, LHistorique, GIA_ProfesseurHistorique, OOT_ContinuerSiErreur);
  IPtr<IServiceHistorique> h = ServiceRequis<IServiceHistorique>(B);
  // One call per record, with no array option: an exception at one record ends the loop and leaves
  // the function.
  for (uint32_t n : LHistoriques)
    h->ModifierNumeroProfesseur(n, PH_ProfesseurHistorique, LHistorique);
  return LHistorique;
}

}  // namespace tessaron

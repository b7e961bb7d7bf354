// The display query of courses.
#include "school/queries/timetable/RequetesVisuCours.h"

#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesCours.h"

namespace tessaron {

// Each case returns, so the last line is reached just by a value that matches no case. ATexte is
// overwritten on every path, whatever it held before.
void TRequetesVisuCours::LibelleStatutCours(TypeStatutCours AStatut, UString& ATexte) {
  switch (AStatut) {
    case TypeStatutCours::EnseignementNormal:
      ATexte = Charger(RS_StatutCoursEnseignement);
      return;
    case TypeStatutCours::ConseilDeClasse:
      ATexte = Charger(RS_StatutCoursConseil);
      return;
    case TypeStatutCours::EnseignementRemplacement:
      ATexte = Charger(RS_StatutCoursRemplacement);
      return;
    case TypeStatutCours::EnseignementAnnule:
      ATexte = Charger(RS_StatutCoursAnnule);
      return;
    case TypeStatutCours::EnseignementPermanence:
      ATexte = Charger(RS_StatutCoursPermanence);
      return;
    case TypeStatutCours::EnseignementHistorique:
      ATexte = Charger(RS_StatutCoursHistorique);
      return;
  }
  ATexte = Charger(RS_StatutCoursInconnu);
}

int32_t TRequetesVisuCours::NatureCoursPere(uint32_t ACours) {
  // All three references are tested up front, so a real father course also gets 0 when one of them
  // is missing.
  if (!FCours || !FRelationsCours || !FRequetesCours) return 0;
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c || c->Parente != TypeParenteCours::CoursPere) return 0;

  // One teacher relation with an empty NomGroupe is enough to leave answer 3. A father course
  // without a teacher relation keeps the flag false and so gets 3 as well.
  bool LProfesseurSansGroupe = false;
  for (uint32_t r :
       FRelationsCours->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Professeur))
    if (FRelationsCours->Article(r).NomGroupe.empty()) {
      LProfesseurSansGroupe = true;
      break;
    }
  if (!LProfesseurSansGroupe) return 3;

  TypeEnsembleCardinal LGroupes, LClasses, LParties;
  FRelationsCours->RessourcesDuCoursDeGenre(ACours, TypeGenreRessource::Groupe, LGroupes);
  FRelationsCours->RessourcesDuCoursDeGenre(ACours, TypeGenreRessource::Classe, LClasses);
  FRelationsCours->RessourcesDuCoursDeGenre(ACours, TypeGenreRessource::PartieDivision, LParties);
  // Class parts decide just when there is neither group nor class: two parts alone give 2, no
  // resource of the three kinds gives 1.
  if (LGroupes.Count() == 0 && LClasses.Count() == 0) return LParties.Count() == 0 ? 1 : 2;
  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  // Here a group or a class is present, so LParties no longer counts and the sons decide, over the
  // whole range of weeks.
  return FRequetesCours->FilsAvecPartieHorsDedoublement(ACours, LAnnee) ? 1 : 2;
}

}  // namespace tessaron

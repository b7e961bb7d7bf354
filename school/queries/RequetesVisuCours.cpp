// The display query of courses.
#include "school/queries/RequetesVisuCours.h"

namespace tessaron {

// Turns a course status into its resource-string label, each matching case assigning ATexte and
// returning at once.
void TRequetesVisuCours::LibelleStatutCours(TypeStatutCours AStatut, UString& ATexte) {
  switch (AStatut) {
    case TypeStatutCours::EnseignementNormal: ATexte = Charger(RS_StatutCoursEnseignement); return;
    case TypeStatutCours::ConseilDeClasse: ATexte = Charger(RS_StatutCoursConseil); return;
    case TypeStatutCours::EnseignementRemplacement: ATexte = Charger(RS_StatutCoursRemplacement); return;
    case TypeStatutCours::EnseignementAnnule: ATexte = Charger(RS_StatutCoursAnnule); return;
    case TypeStatutCours::EnseignementPermanence: ATexte = Charger(RS_StatutCoursPermanence); return;
    case TypeStatutCours::EnseignementHistorique: ATexte = Charger(RS_StatutCoursHistorique); return;
  }
  // Only a value outside the six cases gets here, such as a number cast to the enum, so ATexte is
  // assigned on every path.
  ATexte = Charger(RS_StatutCoursInconnu);
}

}  // namespace tessaron

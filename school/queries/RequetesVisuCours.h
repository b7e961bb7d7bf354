// The display query of courses: the label of a course status.
#pragma once

#include "database/BaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/model/TableSco_Cours.h"
#include "school/model/Type_Cours.h"

namespace tessaron {

TS_RESOURCESTRING(RS_StatutCoursEnseignement, u"Enseignement");
TS_RESOURCESTRING(RS_StatutCoursConseil, u"Conseil");
TS_RESOURCESTRING(RS_StatutCoursRemplacement, u"Remplacement");
TS_RESOURCESTRING(RS_StatutCoursAnnule, u"Annulé");
TS_RESOURCESTRING(RS_StatutCoursPermanence, u"Permanence");
TS_RESOURCESTRING(RS_StatutCoursHistorique, u"Historique");
TS_RESOURCESTRING(RS_StatutCoursInconnu, u"??");

class TRequetesVisuCours : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuCours, TRequetesVisu)
  explicit TRequetesVisuCours(TXiCours* ACours) : FCours(ACours) {}

  // "Enseignement" ... "Historique" in the order of the statuses; "??"
  // otherwise.
  static void LibelleStatutCours(TypeStatutCours AStatut, UString& ATexte);

  TXiCours* Cours() const { return FCours; }

 protected:
  ~TRequetesVisuCours() override = default;

 private:
  TXiCours* FCours;
};

}  // namespace tessaron

// The display query of courses: the label of a course status and the nature
// of a father course (how its sons split its public).
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

TS_RESOURCESTRING(RS_StatutCoursEnseignement, u"Enseignement");
TS_RESOURCESTRING(RS_StatutCoursConseil, u"Conseil");
TS_RESOURCESTRING(RS_StatutCoursRemplacement, u"Remplacement");
TS_RESOURCESTRING(RS_StatutCoursAnnule, u"Annulé");
TS_RESOURCESTRING(RS_StatutCoursPermanence, u"Permanence");
TS_RESOURCESTRING(RS_StatutCoursHistorique, u"Historique");
TS_RESOURCESTRING(RS_StatutCoursInconnu, u"??");

class TRequetesCours;
class TXiRelationCoursRessource;

class TRequetesVisuCours : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuCours, TRequetesVisu)
  // None owned; all outlive the query. Without the relations or the course
  // queries, NatureCoursPere answers 0.
  explicit TRequetesVisuCours(TXiCours* ACours,
                              TXiRelationCoursRessource* ARelationsCours = nullptr,
                              TRequetesCours* ARequetesCours = nullptr)
      : FCours(ACours), FRelationsCours(ARelationsCours), FRequetesCours(ARequetesCours) {}

  // "Enseignement" ... "Historique" in the order of the statuses; "??"
  // otherwise.
  static void LibelleStatutCours(TypeStatutCours AStatut, UString& ATexte);

  // 0: not a father course (or absent); 3: none of its teacher relations
  // lacks a group name; else, by its resources over every week: 1 without
  // group, class or class part, or with a group or class when a son has a
  // class part that is not an automatic split; 2 otherwise.
  int32_t NatureCoursPere(uint32_t ACours);

  TXiCours* Cours() const { return FCours; }

 protected:
  ~TRequetesVisuCours() override = default;

 private:
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCours;
  TRequetesCours* FRequetesCours;
};

}  // namespace tessaron

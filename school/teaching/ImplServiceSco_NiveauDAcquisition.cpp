// The acquisition levels (IServiceNiveauDAcquisition): creation; the
// whole-record change writes even a level no longer modifiable; the field
// setters are refused on such a level (ModifierModifiable included, so it
// stays so); the deletion, allowed on any level, clears the level from the
// brevet records and pupil-pillar records and deletes the results given at
// it, each cascade going on past its failed elements. The other levels keep
// their orders. Rights: AdministrateurOuSuperviseur. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/interfaces/grading/ServiceSco_NiveauDAcquisition.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveElementPilier.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveSousItem.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationEleve.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {

namespace service_niveau_d_acquisition {

constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveauDAcquisition>;

// Every record that names the level, in the cascade's order: the brevet
// records and pupil-pillar records lose it, the results at it go. A
// missing service (a later subsystem's) raises and the deletion is rolled
// back rather than leave records naming a deleted level.
void DetacherNiveau(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t n = AAppel.Numero;
  constexpr TypeOptionOperationTableau c = OOT_ContinuerSiErreur;
  if (const auto l = B->XiInfosBrevetEleve()->ListerInfosDuNiveauDAcquisitionSocle(n); !l.empty())
    ServiceRequis<IServiceInfosBrevetEleve>(B)->ModifierNiveauDAcquisitionSocleTableau(l, 0, c);
  if (const auto l = B->XiRelationEleveCompetence()->ListerRelationsDuNiveauDAcquisition(n);
      !l.empty())
    ServiceRequis<IServiceRelationEleveCompetence>(B)->SupprimerTableau(l, true, c);
  if (const auto l = B->XiRelationEleveElementPilier()->ListerRelationsDuNiveauDAcquisition(n);
      !l.empty())
    ServiceRequis<IServiceRelationEleveElementPilier>(B)->SupprimerTableau(l, c);
  if (const auto l = B->XiRelationElevePilierDeCompetence()->ListerRelationsDuNiveauDAcquisition(n);
      !l.empty())
    ServiceRequis<IServiceRelationElevePilierDeCompetence>(B)->ModifierNiveauDAcquisitionTableau(
        l, 0, c);
  if (const auto l = B->XiRelationEleveSousItem()->ListerRelationsDuNiveauDAcquisition(n);
      !l.empty())
    ServiceRequis<IServiceRelationEleveSousItem>(B)->SupprimerTableau(l, true, c);
  if (const auto l = B->XiRelationEvaluationEleve()->ListerRelationsDuNiveauDAcquisition(n);
      !l.empty())
    ServiceRequis<IServiceRelationEvaluationEleve>(B)->SupprimerTableau(l, c);
}

}  // namespace service_niveau_d_acquisition

const TDeclarationService& DeclarationServiceNiveauDAcquisition() {
  using enum TypeOperationDeclaree;
  using namespace service_niveau_d_acquisition;
  static const TDeclarationService d{
      .Nom = u"TServiceNiveauDAcquisition",
      .Interface = IServiceNiveauDAcquisition::IID,
      .Table = &Niveaux,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierAbreviation", .Genre = Modification},
                     {.Methode = u"ModifierOrdre", .Genre = Modification},
                     {.Methode = u"ModifierCouleur", .Genre = Modification},
                     {.Methode = u"ModifierActifPour", .Genre = Modification},
                     {.Methode = u"ModifierModifiable", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &DetacherNiveau},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &DetacherNiveau}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceNiveauDAcquisition);

}  // namespace tessaron

// The levels service of a base (IServiceNiveau), called by the clients, by
// the initial-record creator of the levels table (the ten predefined
// levels of a new base) and by the import of the orientations file. Only
// the label's setter and the deletion refuse the predefined levels; the
// other setters and the whole-record Modifier check existence alone. A
// deletion first detaches (level 0) or deletes, through their services and
// in this order, what names the level: classes, groups, level-meta-subject
// relations, orientation-level relations, level-grading period relations,
// annual appreciations, history records, teacher-meta-subject relations,
// forecast courses, MEF, quizzes, PRV structures, teacher-level relations,
// forecast classes, historic evaluations and progressions (with their
// external files); a service is needed only when something names the
// level, else "Service non recensé" undoes the deletion. Rights are
// checked at dispatch. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_ClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"
#include "school/interfaces/grading/ServiceSco_AppreciationAnnuelle.h"
#include "school/interfaces/grading/ServiceSco_EvaluationHistorique.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_Progression.h"
#include "school/interfaces/grading/ServiceSco_QCM.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauPeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationNiveau.h"
#include "school/interfaces/people/ServiceSco_RelationProfNiveau.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_MEF.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

namespace service_niveau {

// What names the level, in the order the deletion treats it; each call
// under OOT_AnnulerSiErreur, so the first refusal ends the deletion.
void LibererNiveau(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t N = AAppel.Numero;
  constexpr auto A = OOT_AnnulerSiErreur;
  auto Pour = [&](TXiClientServeur_* t, auto&& AAppeler) {
    const std::vector<uint32_t> l = ArticlesDontChampVaut(t, u"NumeroNiveau", N);
    if (!l.empty()) AAppeler(l);
  };
  auto Chacun = [](const std::vector<uint32_t>& l, auto&& f) {
    for (uint32_t n : l) f(n);
  };
  Pour(B->XiClasse(), [&](const auto& l) {
    ServiceRequis<IServiceClasse>(B)->ModifierNiveauTableau(l, 0, false, A);
  });
  Pour(B->XiGroupe(),
       [&](const auto& l) { ServiceRequis<IServiceGroupe>(B)->ModifierNiveauTableau(l, 0, A); });
  Pour(B->XiRelationNiveauMetaMatiere(), [&](const auto& l) {
    Chacun(l,
           [&](uint32_t n) { ServiceRequis<IServiceRelationNiveauMetaMatiere>(B)->Supprimer(n); });
  });
  Pour(B->XiRelationOrientationNiveau(), [&](const auto& l) {
    ServiceRequis<IServiceRelationOrientationNiveau>(B)->SupprimerTableau(l, A);
  });
  Pour(B->XiRelationNiveauPeriodeNotation(), [&](const auto& l) {
    Chacun(l, [&](uint32_t n) {
      ServiceRequis<IServiceRelationNiveauPeriodeNotation>(B)->Supprimer(n);
    });
  });
  Pour(B->XiAppreciationAnnuelle(), [&](const auto& l) {
    Chacun(l, [&](uint32_t n) { ServiceRequis<IServiceAppreciationAnnuelle>(B)->Supprimer(n); });
  });
  Pour(B->XiHistorique(), [&](const auto& l) {
    Chacun(l, [&](uint32_t n) { ServiceRequis<IServiceHistorique>(B)->Supprimer(n); });
  });
  Pour(B->XiRelationProfMetaMatiere(), [&](const auto& l) {
    Chacun(l, [&](uint32_t n) { ServiceRequis<IServiceRelationProfMetaMatiere>(B)->Supprimer(n); });
  });
  Pour(B->XiCoursPrevisionnel(), [&](const auto& l) {
    ServiceRequis<IServiceCoursPrevisionnel>(B)->ModifierNiveauTableau(l, 0, A);
  });
  Pour(B->XiMEF(),
       [&](const auto& l) { ServiceRequis<IServiceMEF>(B)->ModifierNiveauTableau(l, 0, A); });
  Pour(B->XiQCM(), [&](const auto& l) { ServiceRequis<IServiceQCM>(B)->ModifierNiveaux(l, 0, A); });
  Pour(B->XiStructurePRV(), [&](const auto& l) {
    ServiceRequis<IServiceStructurePRV>(B)->ModifierNiveauTableau(l, 0, A);
  });
  Pour(B->XiRelationProfNiveau(), [&](const auto& l) {
    ServiceRequis<IServiceRelationProfNiveau>(B)->SupprimerTableau(l, A);
  });
  Pour(B->XiClassePrev(), [&](const auto& l) {
    ServiceRequis<IServiceClassePrev>(B)->ModifierNiveauTableau(l, 0, A);
  });
  Pour(B->XiEvaluationHistorique(), [&](const auto& l) {
    ServiceRequis<IServiceEvaluationHistorique>(B)->SupprimerTableau(l, A);
  });
  // The progressions go with their external files.
  Pour(B->XiProgression(),
       [&](const auto& l) { ServiceRequis<IServiceProgression>(B)->SupprimerTableau(l, true, A); });
}

constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;

}  // namespace service_niveau

const TDeclarationService& DeclarationServiceNiveau() {
  using enum TypeOperationDeclaree;
  using namespace service_niveau;
  static const TDeclarationService d{
      .Nom = u"TServiceNiveau",
      .Interface = IServiceNiveau::IID,
      .Table = &Niveaux,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierTexteInformatif",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierPublierTexteInformatif",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererNiveau},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &LibererNiveau}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceNiveau);

}  // namespace tessaron

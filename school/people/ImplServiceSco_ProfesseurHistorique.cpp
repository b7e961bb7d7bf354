// The historical teachers of a base (IServiceProfesseurHistorique): frozen
// copies of deleted teachers, made by the teacher service's hand-over. A
// deletion first lets the pupils' competence and sub-item evaluations the
// historical teacher authored go to the administrative author and deletes
// his historical evaluations, all in one level. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_EvaluationHistorique.h"
#include "school/interfaces/grading/ServiceSco_ProfesseurHistorique.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveSousItem.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/structure/EtapesSuppression.h"

namespace tessaron {

namespace service_professeur_historique {

constexpr auto& ProfesseursHistoriques = TableSco<&TBaseXiSco::XiProfesseurHistorique>;
constexpr auto& Civilites = TableSco<&TBaseXiSco::XiCivilite>;

// Deletion hook, run for each historical teacher while his line still exists, so nothing is left
// naming a deleted number. An empty list skips its service call.
void LibererCeQuIlAEcrit(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t h = a.Numero;
  // An author is a pair, kind and number, and both are needed to find his lines. For h = 7, a
  // relation holding (GIA_ProfesseurHistorique, 7) becomes (GIA_Administratif, 0), while one
  // holding number 7 under another kind is left alone.
  const std::vector<uint32_t> LCompetences =
      B->XiRelationEleveCompetence()->ListerRelationsDeLIndividu(h, GIA_ProfesseurHistorique);
  if (!LCompetences.empty())
    ServiceRequis<IServiceRelationEleveCompetence>(B)->ModifierIndividuTableau(
        LCompetences, GIA_Administratif, 0, OOT_ContinuerSiErreur);
  const std::vector<uint32_t> LSousItems =
      B->XiRelationEleveSousItem()->ListerRelationsDeLIndividu(h, GIA_ProfesseurHistorique);
  if (!LSousItems.empty())
    ServiceRequis<IServiceRelationEleveSousItem>(B)->ModifierIndividuTableau(
        LSousItems, GIA_Administratif, 0, OOT_ContinuerSiErreur);
  // These evaluations are deleted, not reassigned. Their numbers are gathered first, so the table
  // is not changed while it is being scanned.
  const std::vector<uint32_t> LEvaluations =
      LignesDont(B->XiEvaluationHistorique(), [h](const TypeEvaluationHistorique& r) {
        // The kind is compared as well as the number, since NumeroIndividu alone does not say
        // which sort of person is meant.
        return r.GenreIndividu == GIA_ProfesseurHistorique && r.NumeroIndividu == h;
      });
  if (!LEvaluations.empty())
    ServiceRequis<IServiceEvaluationHistorique>(B)->SupprimerTableau(LEvaluations,
                                                                     OOT_ContinuerSiErreur);
}

}  // namespace service_professeur_historique

// Only creation and deletion are declared, with no setter and no methods of its own, which is how
// the copies stay frozen. Both forms of deletion name the same hook; a new way to delete must name
// it too, or evaluations would keep pointing at the missing teacher.
const TDeclarationService& DeclarationServiceProfesseurHistorique() {
  using enum TypeOperationDeclaree;
  using namespace service_professeur_historique;
  // Creation accepts civility 0, meaning none, or the number of an existing one; any other number
  // is refused. The declaration is built once, on the first call, and shared afterwards.
  static const TDeclarationService d{
      .Nom = u"TServiceProfesseurHistorique",
      .Interface = IServiceProfesseurHistorique::IID,
      .Table = &ProfesseursHistoriques,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererCeQuIlAEcrit},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &LibererCeQuIlAEcrit}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroCivilite",
                 .Table = &Civilites,
                 .Controle = TypeControleLien::ZeroOuExistant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceProfesseurHistorique);

}  // namespace tessaron

// The report book's items (IServiceItemLivretScolaire): creation, and
// deletion after the item's evaluations, each through its service; the
// other items keep their ranks.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_EvaluationLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_ItemLivretScolaire.h"
#include "school/model/grading/TablesScoLivretScolaire.h"

namespace tessaron {

namespace service_item_livret {

// Declares the creation and deletion of items as data, with one hand-written step,
// SupprimerLesEvaluations, hooked in before the deletion. A creation has its teaching number
// checked against Enseignements.
constexpr auto& Items = TableSco<&TBaseXiSco::XiItemLivretScolaire>;
constexpr auto& Enseignements = TableSco<&TBaseXiSco::XiEnseignementLivretScolaire>;

// Runs as the deletion's Avant step, while the item still exists and AAppel.Numero can still be
// used to find its evaluations. With evaluations 40 and 41, both are deleted in that order before
// the item itself. A refusal thrown by either is not caught here, so the loop stops there.
void SupprimerLesEvaluations(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  // The numbers are held in a local list, so the deletions below do not disturb the iteration.
  const std::vector<uint32_t> LEvaluations =
      B->XiEvaluationLivretScolaire()->ListerEvaluationsDeLItem(AAppel.Numero);
  if (LEvaluations.empty()) return;
  IPtr<IServiceEvaluationLivretScolaire> s = ServiceRequis<IServiceEvaluationLivretScolaire>(B);
  for (uint32_t v : LEvaluations) s->Supprimer(v);
}

}  // namespace service_item_livret

const TDeclarationService& DeclarationServiceItemLivretScolaire() {
  using enum TypeOperationDeclaree;
  using namespace service_item_livret;
  // Built once, on the first call; the returned reference stays valid afterwards.
  static const TDeclarationService d{
      .Nom = u"TServiceItemLivretScolaire",
      .Interface = IServiceItemLivretScolaire::IID,
      .Table = &Items,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &SupprimerLesEvaluations}},
      .Liens = {{u"Creer", u"ANumeroEnseignementLivretScolaire", &Enseignements}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceItemLivretScolaire);

}  // namespace tessaron

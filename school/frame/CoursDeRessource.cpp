// The course side of a resource's deletion (CoursDeRessource.h).
#include "school/frame/CoursDeRessource.h"

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "invocation/Ressources.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

namespace {

// A function-local static is built on first use, so registering at start-up does not depend on the
// order in which source files are initialised. It stays empty until
// DefinirRetraitRessourceDesCours fills it.
TRetraitRessourceDesCours& Retrait() {
  static TRetraitRessourceDesCours LRetrait;
  return LRetrait;
}

}  // namespace

void SupprimerCoursListes(TBaseXiSco* ABase, const TypeDateEffet& ADate,
                          const TypeOptionsSuppressionCours& AOptions,
                          std::span<const uint32_t> ANormaux,
                          std::span<const uint32_t> AHistoriques,
                          std::span<const uint32_t> ASubstituts) {
  const TypeDomaine LToutes = TypeDomaine::DepuisValeur(TypeDomaine::Masque);
  TXiCours* c = ABase->XiCours();
  // Each service is requested only when its list has something to delete, so an empty list does
  // not need that service registered.
  if (!ANormaux.empty()) ServiceRequis<IServiceCours>(ABase)->Supprimer(ADate, ANormaux, AOptions);
  // Existence is tested at each turn, just before the call, because an earlier deletion of the
  // batch may have taken the course with it.
  for (uint32_t h : AHistoriques)
    if (c->ArticleExiste(h))
      ServiceRequis<IServiceCoursHistorique>(ABase)->Supprimer(h, LToutes, 0, false);
  for (uint32_t s : ASubstituts)
    if (c->ArticleExiste(s))
      ServiceRequis<IServiceSubstitut>(ABase)->EnleverDomaineSubstitutMemeVerrouille(s, LToutes, 0);
}

void SupprimerCoursDeLAnalyse(TBaseXiSco* ABase, const TypeResultatAnalyseSuppression& AAnalyse,
                              const TypeOptionsSuppressionCours& AOptions) {
  // Named locals keep what GetItems returns alive for the whole call below, which only receives
  // spans.
  const auto LNormaux = AAnalyse.CoursNormauxSupprimes.GetItems();
  const auto LHistoriques = AAnalyse.CoursHistoriquesSupprimes.GetItems();
  const auto LSubstituts = AAnalyse.CoursRemplacementSupprimes.GetItems();
  SupprimerCoursListes(ABase, TypeDateEffet{}, AOptions, LNormaux, LHistoriques, LSubstituts);
}

void DefinirRetraitRessourceDesCours(TRetraitRessourceDesCours ARetrait) {
  Retrait() = std::move(ARetrait);
}

void RetirerRessourceDesCours(TBaseXiSco* ABase, const TRetraitRessource& ARetrait) {
  // A registered routine replaces everything below, including the deletion of the listed courses,
  // so it has to do that part itself.
  if (Retrait()) {
    Retrait()(ABase, ARetrait);
    return;
  }
  SupprimerCoursListes(ABase, TypeDateEffet{},
                       TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                                   cSupprimerAussiSurDomaineCloture},
                       ARetrait.Normaux, ARetrait.Historiques, ARetrait.Substituts);
  // Checked after the deletions, since the listed courses may have been the only ones using the
  // resource. The exception then relies on the caller's transaction to undo what was already
  // deleted. Genre is part of the search because a number alone does not identify a resource.
  if (!ABase->XiRelationCoursRessource()
           ->ListerRelationsParRessource(ARetrait.Ressource, ARetrait.Genre)
           .empty())
    throw Exception(Format(RS_ServiceNonRecense, {IServiceCours::IID.VersTexte()}));
}

}  // namespace tessaron

/*
 * Builds the course services of a base in one fixed sequence, placing each on the caller's list.
 * Most are constructed directly through Nouveau, while placement, parentage, substitutes and
 * complex courses go through their own creation functions. The three parameters are handed on
 * unchanged to every construction, and no result is returned, so the list is the way to reach what
 * was built.
 */
#include "school/courses/ServicesCoursBase.h"

#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/ImplServiceSco_Alternance.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/base/ImplServiceSco_GestionImportation.h"
#include "school/base/ImplServiceSco_ParametresCalculateur.h"
#include "school/courses/APICoursNormal.h"
#include "school/courses/APIRencontre.h"
#include "school/courses/APISubstitut.h"
#include "school/courses/ImplServiceSco_AnnulationCours.h"
#include "school/courses/ImplServiceSco_ContrainteMatiereClasse.h"
#include "school/courses/ImplServiceSco_CoursComplexe.h"
#include "school/courses/ImplServiceSco_CoursDirect.h"
#include "school/courses/ImplServiceSco_CoursHistorique.h"
#include "school/courses/ImplServiceSco_ModificationRessource.h"
#include "school/courses/ImplServiceSco_ParenteCoursDirect.h"
#include "school/courses/ImplServiceSco_PlacementCours_Direct.h"
#include "school/courses/ImplServiceSco_RelationsCours.h"
#include "school/courses/ImplServiceSco_RessourceCoursDirect.h"
#include "school/courses/ImplServiceSco_SaisiePrecision.h"
#include "school/courses/ImplServiceSco_SubstitutDirect.h"
#include "school/courses/ImplServiceSco_Violation.h"

namespace tessaron {

// Nothing here checks whether the services already exist, so a second call on the same list would
// build a second set. The pointers are passed on untested, and each constructor or creation
// function has to cope with a null stored base.
void CreerServicesCoursBase(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABaseXi, TNetBase* ANetBase) {
  // Import management, the engine's settings and the low-level writer.
  Nouveau<TServiceGestionImportation>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceParametresCalculateur>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceCoursLocal>(AListe, ANetBase, ABaseXi);
  // The services of the tables, by name.
  Nouveau<TServiceAnnulationCours>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceAnnulationCoursDirect>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceInfosDemandeRemplacement>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceModificationRessource>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceRelationConseilCoursMaintenu>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceRelationCoursEtiquette>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceRelationCoursSubstitut>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceSaisiePrecision>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceViolation>(AListe, ANetBase, ABaseXi);
  // The course services and facades.
  CreerServicePlacementCours(AListe, ABaseXi, ANetBase);
  Nouveau<TAPICoursNormal>(AListe, ANetBase, ABaseXi, 0);
  Nouveau<TAPICoursHistorique>(AListe, ANetBase, ABaseXi);
  Nouveau<TAPIHabillageCours>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceCoursDirect>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceRessourceCoursDirect>(AListe, ANetBase, ABaseXi);
  // The creation functions take the base before the stored base, the reverse of the order given to
  // Nouveau; keep this in mind when moving a service from one form to the other.
  CreerServiceParenteCours(AListe, ABaseXi, ANetBase);
  CreerServiceSubstitutDirect(AListe, ABaseXi, ANetBase);
  CreerFacadeSubstitut(AListe, ABaseXi, ANetBase);
  CreerServiceCoursComplexe(AListe, ABaseXi, ANetBase);
  Nouveau<TServiceAlternance>(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceContrainteMatiereClasse>(AListe, ANetBase, ABaseXi);
  Nouveau<TAPIRencontre>(AListe, ANetBase, ABaseXi);
}

}  // namespace tessaron

// The sub-service links of the subject-MEF relations: a mother and one of
// its daughters. Creating a link makes the mother its own mother and the
// daughter point to it; deleting one makes the daughter its own mother
// again (the mother is left as it is). Each runs in a level of its own;
// arrays count no success. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationRelationsMatiereMEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"

namespace tessaron {

namespace relation_relations_matiere_mef {

constexpr auto& Liens = TableSco<&TBaseXiSco::XiRelationRelationsMatiereMEF>;
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationMatiereMEF>;

void ApresCreation(TAppelDeclare& a) {
  const auto* l = static_cast<const TypeRelationRelationsMatiereMEF*>(a.Enregistrement);
  IPtr<IServiceRelationMatiereMEF> s = ServiceRequis<IServiceRelationMatiereMEF>(a.Base);
  s->ModifierRelationMere(l->NumeroRelationMere, l->NumeroRelationMere);
  s->ModifierRelationMere(l->NumeroRelationFille, l->NumeroRelationMere);
}

void ApresSuppression(TAppelDeclare& a) {
  const uint32_t F =
      static_cast<const TypeRelationRelationsMatiereMEF*>(a.Enregistrement)->NumeroRelationFille;
  if (!a.Base->XiRelationMatiereMEF()->ArticleExiste(F)) return;
  ServiceRequis<IServiceRelationMatiereMEF>(a.Base)->ModifierRelationMere(F, F);
}

}  // namespace relation_relations_matiere_mef

const TDeclarationService& DeclarationServiceRelationRelationsMatiereMEF() {
  using enum TypeOperationDeclaree;
  using namespace relation_relations_matiere_mef;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationRelationsMatiereMEF",
      .Interface = IServiceRelationRelationsMatiereMEF::IID,
      .Table = &Liens,
      .Operations = {{.Methode = u"Creer", .Genre = Creation, .Apres = &ApresCreation},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Apres = &ApresSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Apres = &ApresSuppression}},
      .Liens = {{u"Creer", u"ANumeroRelationMere", &Relations},
                {u"Creer", u"ANumeroRelationFille", &Relations}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationRelationsMatiereMEF);

}  // namespace tessaron

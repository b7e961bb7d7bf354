// The links of the PRV structures to the subject-MEF relations they serve:
// creation, the two setters (the new structure or relation must exist), the
// detachment (a structure that this link alone serves goes through its
// service, the link with it; otherwise the link alone), deletion. Arrays
// count no success. No transaction of its own. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"

namespace tessaron {

namespace relation_structure_matiere_mef {

constexpr auto& Liens = TableSco<&TBaseXiSco::XiRelationStructureMatiereMEF>;
constexpr auto& Structures = TableSco<&TBaseXiSco::XiStructurePRV>;
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationMatiereMEF>;

void Detacher(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeRelationStructureMatiereMEF l;
  B->XiRelationStructureMatiereMEF()->LireExistant(a.Numero, l);
  if (B->XiRelationStructureMatiereMEF()->ListerParStructure(l.NumeroStructure).size() == 1)
    ServiceRequis<IServiceStructurePRV>(B)->Supprimer(l.NumeroStructure);
  else
    ServiceRequis<IServiceRelationStructureMatiereMEF>(B)->Supprimer(a.Numero);
}

}  // namespace relation_structure_matiere_mef

const TDeclarationService& DeclarationServiceRelationStructureMatiereMEF() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_structure_matiere_mef;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationStructureMatiereMEF",
      .Interface = IServiceRelationStructureMatiereMEF::IID,
      .Table = &Liens,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ANumeroRelation", u"NumeroRelationMatiereMEF"}}},
                     {.Methode = u"DetacherStructure",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &Detacher},
                     {.Methode = u"ModifierStructure",
                      .Genre = Modification,
                      .Champ = u"NumeroStructure",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierRelationMatiereMEF",
                      .Genre = Modification,
                      .Champ = u"NumeroRelationMatiereMEF",
                      .ControlerParDefaut = false},
                     {.Methode = u"DetacherStructuresTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Remplacer = &Detacher},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroStructure", &Structures},
                {u"Creer", u"ANumeroRelation", &Relations},
                {u"ModifierStructure", u"ANumeroStructure", &Structures, Existant},
                {u"ModifierRelationMatiereMEF", u"ANumeroRelationMatiereMEF", &Relations,
                 Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationStructureMatiereMEF);

}  // namespace tessaron

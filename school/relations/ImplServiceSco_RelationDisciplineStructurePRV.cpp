// The disciplines given to the classes and groups of the PRV structures:
// creation, the discipline's setter (the service checks no discipline),
// deletion; arrays count no success. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_Discipline.h"

namespace tessaron {

namespace relation_discipline_structure_prv {

// Declares a service wholly as data: it has no hook and no method of its own, so its behaviour is
// what the frame does with the entries below. Each entry gives an operation's kind and options,
// and the links tie number parameters to the tables of structures and disciplines.
constexpr auto& Lignes = TableSco<&TBaseXiSco::XiRelationDisciplineStructurePRV>;
constexpr auto& Structures = TableSco<&TBaseXiSco::XiStructurePRV>;
constexpr auto& Disciplines = TableSco<&TBaseXiSco::XiDiscipline>;

}  // namespace relation_discipline_structure_prv

const TDeclarationService& DeclarationServiceRelationDisciplineStructurePRV() {
  using enum TypeOperationDeclaree;
  using namespace relation_discipline_structure_prv;
  // The single and the array change write the same field, NumeroDiscipline; the array forms add
  // Tableau and SansSucces. Creer is the one operation that leaves ControlerParDefaut at its
  // default, and the links leave Controle at its own. A link names its method as text: rename one
  // and the other must follow.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationDisciplineStructurePRV",
      .Interface = IServiceRelationDisciplineStructurePRV::IID,
      .Table = &Lignes,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierDiscipline",
                      .Genre = Modification,
                      .Champ = u"NumeroDiscipline",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierDisciplineTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroDiscipline",
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroStructure", &Structures},
                {u"Creer", u"ANumeroDiscipline", &Disciplines},
                {u"ModifierDiscipline", u"ANumeroDiscipline", &Disciplines},
                {u"ModifierDisciplineTableau", u"ANumeroDiscipline", &Disciplines}},
  };
  // The reference stays valid after the return because the declaration is static, built once on
  // the first call.
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationDisciplineStructurePRV);

}  // namespace tessaron

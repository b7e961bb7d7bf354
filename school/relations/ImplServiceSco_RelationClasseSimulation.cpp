// The classes of a simulation: a link created (the simulation required,
// the class 0 or an article, a class 0 then refused by the table's
// reference) and deleted. Rights are checked at dispatch. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationClasseSimulation.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationClasseSimulation() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Classes = &TableSco<&TBaseXiSco::XiClasse>;
  auto Simulations = &TableSco<&TBaseXiSco::XiSimulation>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationClasseSimulation",
      .Interface = IServiceRelationClasseSimulation::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationClasseSimulation>,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ANumeroCLasse", u"NumeroClasse"}}},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{u"Creer", u"ANumeroCLasse", Classes, ZeroOuExistant},
                {u"Creer", u"ANumeroSimulation", Simulations, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationClasseSimulation);

}  // namespace tessaron

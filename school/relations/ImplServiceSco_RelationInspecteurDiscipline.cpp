// The inspector-discipline relations (IServiceRelationInspecteurDiscipline):
// made one by one (no check beyond the table's, which refuses a second
// relation of one inspector and discipline) or for an inspector checked
// first and an array of disciplines (the result lists disciplines,
// successes counted); deleted when deletable, one by one or by array.
// Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationInspecteurDiscipline.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_RelationInspecteurDiscipline.h"
#include "school/model/structure/TableSco_Discipline.h"

namespace tessaron {

namespace relation_inspecteur_discipline {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationInspecteurDiscipline>;
constexpr auto& Inspecteurs = TableSco<&TBaseXiSco::XiInspecteurPedagogique>;
constexpr auto& Disciplines = TableSco<&TBaseXiSco::XiDiscipline>;

}  // namespace relation_inspecteur_discipline

const TDeclarationService& DeclarationServiceRelationInspecteurDiscipline() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_inspecteur_discipline;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationInspecteurDiscipline",
      .Interface = IServiceRelationInspecteurDiscipline::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"CreerTableau",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ATableauDisciplines", u"NumeroDiscipline"}},
                      .Tableau = true,
                      .TableResultat = &Disciplines},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroInspecteur", &Inspecteurs},
                {u"Creer", u"ANumeroDiscipline", &Disciplines},
                {u"CreerTableau", u"ANumeroInspecteur", &Inspecteurs, Existant},
                {u"CreerTableau", u"ATableauDisciplines.Elements", &Disciplines}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationInspecteurDiscipline);

}  // namespace tessaron

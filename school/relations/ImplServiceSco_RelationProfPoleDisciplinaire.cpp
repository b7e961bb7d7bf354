// The teacher-pole relations (IServiceRelationProfPoleDisciplinaire): made
// by the pole's teachers (no check beyond the table's, which refuses a
// second relation of one teacher and pole), deleted one by one or by array
// (successes not counted). Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationProfPoleDisciplinaire.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfPoleDisciplinaire.h"

namespace tessaron {

namespace relation_prof_pole {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationProfPoleDisciplinaire>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Poles = TableSco<&TBaseXiSco::XiPoleDisciplinaire>;

}  // namespace relation_prof_pole

const TDeclarationService& DeclarationServiceRelationProfPoleDisciplinaire() {
  using enum TypeOperationDeclaree;
  using namespace relation_prof_pole;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProfPoleDisciplinaire",
      .Interface = IServiceRelationProfPoleDisciplinaire::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroProf", &Professeurs}, {u"Creer", u"ANumeroPole", &Poles}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProfPoleDisciplinaire);

}  // namespace tessaron

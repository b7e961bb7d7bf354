// The service of the pairings of professions with situations, the two lists
// that describe a responsible: creation from the two numbers, both required,
// deletion and the array deletion. Nothing beyond the frame.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationProfessionSituation.h"
#include "school/model/people/TableSco_RelationProfessionSituation.h"

namespace tessaron {

namespace relation_profession_situation {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationProfessionSituation>;
constexpr auto& Professions = TableSco<&TBaseXiSco::XiProfession>;
constexpr auto& Situations = TableSco<&TBaseXiSco::XiSituation>;

}  // namespace relation_profession_situation

const TDeclarationService& DeclarationServiceRelationProfessionSituation() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_profession_situation;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProfessionSituation",
      .Interface = IServiceRelationProfessionSituation::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroSituation", &Situations, Existant},
                {u"Creer", u"ANumeroProfession", &Professions, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProfessionSituation);

}  // namespace tessaron

// The MEFs of the timetable's classes: creation from a record or from the
// two numbers, deletion; the array counts no success. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMEF.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_RelationClasseMEF.h"

namespace tessaron {

namespace relation_classe_mef {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationClasseMEF>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& MEFs = TableSco<&TBaseXiSco::XiMEF>;

}  // namespace relation_classe_mef

const TDeclarationService& DeclarationServiceRelationClasseMEF() {
  using enum TypeOperationDeclaree;
  using namespace relation_classe_mef;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationClasseMEF",
      .Interface = IServiceRelationClasseMEF::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroClasse", &Classes}, {u"Creer", u"ANumeroMEF", &MEFs}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationClasseMEF);

}  // namespace tessaron

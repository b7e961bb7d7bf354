// The yearly appraisals (IServiceAppreciationAnnuelle): one per pupil,
// level, subject group and grading service; the pupil and the level
// required.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_AppreciationAnnuelle.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

namespace service_appreciation_annuelle {

constexpr auto& AppreciationsAnnuelles = TableSco<&TBaseXiSco::XiAppreciationAnnuelle>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& MetaMatieres = TableSco<&TBaseXiSco::XiMetaMatiere>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
constexpr auto& Services = TableSco<&TBaseXiSco::XiService>;

}  // namespace service_appreciation_annuelle

const TDeclarationService& DeclarationServiceAppreciationAnnuelle() {
  using namespace service_appreciation_annuelle;
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  static const TDeclarationService d{
      .Nom = u"TServiceAppreciationAnnuelle",
      .Interface = IServiceAppreciationAnnuelle::IID,
      .Table = &AppreciationsAnnuelles,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves, Existant},
                {u"Creer", u"ANumeroMetaMatiere", &MetaMatieres, ZeroOuExistant},
                {u"Creer", u"ANumeroNiveau", &Niveaux, Existant},
                {u"Creer", u"ANumeroService", &Services, ZeroOuExistant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAppreciationAnnuelle);

}  // namespace tessaron

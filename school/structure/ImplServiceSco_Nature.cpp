// The natures of the year's outcome service of a base (IServiceNature),
// called by the clients, the initial-record creator of the natures and the
// import of the orientations file. Modifier writes the whole record
// without check; the predefined natures cannot be deleted. A deletion
// first takes the nature off the orientation-level relations through their
// service. Rights are checked at dispatch. Main thread only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Nature.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationNiveau.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/life/TablesScoOrientation.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_nature {

constexpr auto& Natures = TableSco<&TBaseXiSco::XiNature>;

// The predefined natures stay; the relations lose the others.
void Detacher(TAppelDeclare& a) {
  if (static_cast<const TypeNature*>(a.Enregistrement)->OrigineCreation !=
      TypeOrigineCreationNature::OCN_Utilisateur)
    throw EResultat(Nouveau<TResultatBaseArticleParDefaut>());
  IPtr<IServiceRelationOrientationNiveau> s;
  for (uint32_t r :
       ArticlesDontChampVaut(a.Base->XiRelationOrientationNiveau(), u"NumeroNature", a.Numero)) {
    if (!s) s = ServiceRequis<IServiceRelationOrientationNiveau>(a.Base);
    s->ModifierNature(r, 0);
  }
}

}  // namespace service_nature

const TDeclarationService& DeclarationServiceNature() {
  using enum TypeOperationDeclaree;
  using namespace service_nature;
  static const TDeclarationService d{
      .Nom = u"TServiceNature",
      .Interface = IServiceNature::IID,
      .Table = &Natures,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &Detacher},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &Detacher}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceNature);

}  // namespace tessaron

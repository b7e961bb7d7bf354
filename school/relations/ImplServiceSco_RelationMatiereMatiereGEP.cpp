// The links of the base's subjects with the national subjects: creation,
// the national subject dropped while the link stays (a modifiable link;
// code and registration number kept) and its array, deletion and the array
// deletion; both arrays count their successes. No transaction of its own:
// its writes belong to the caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace relation_matiere_matiere_gep {

void DeferencerGEP(TAppelDeclare& a) {
  TXiRelationMatiereMatiereGEP* t = a.Base->XiRelationMatiereMatiereGEP();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeRelationMatiereMatiereGEP r;
  t->LireExistant(a.Numero, r);
  r.NumeroMatiereGEP = 0;
  t->Modifier(a.Numero, r);
}

}  // namespace relation_matiere_matiere_gep

const TDeclarationService& DeclarationServiceRelationMatiereMatiereGEP() {
  using enum TypeOperationDeclaree;
  using namespace relation_matiere_matiere_gep;
  auto Matieres = &TableSco<&TBaseXiSco::XiMatiere>;
  auto MatieresGEP = &TableSco<&TBaseXiSco::XiMatiereGEP>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationMatiereMatiereGEP",
      .Interface = IServiceRelationMatiereMatiereGEP::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationMatiereMatiereGEP>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"DeferencerGEP",
                      .Genre = Modification,
                      .Remplacer = &DeferencerGEP},
                     {.Methode = u"DeferencerGEPTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .Remplacer = &DeferencerGEP},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroMatiere", Matieres},
                {u"Creer", u"ANumeroMatiereGEP", MatieresGEP}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationMatiereMatiereGEP);

}  // namespace tessaron

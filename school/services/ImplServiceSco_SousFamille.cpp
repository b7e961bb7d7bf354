// The sub-families of the families that group resources
// (IServiceSousFamille). A deletion first deletes the family relations that
// place elements in the sub-family through their service (needed only when
// such rows exist, else "Service non recensé" undoes the deletion), in the
// deletion's level; the array form counts no success. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/settings/ServiceSco_SousFamille.h"
#include "school/model/settings/TableSco_Famille.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/settings/TableSco_SousFamille.h"

namespace tessaron {

namespace service_sous_famille {

void SupprimerRelations(TAppelDeclare& a) {
  if (auto l = a.Base->XiRelationFamille()->ListerParSousFamille(a.Numero); !l.empty())
    ServiceRequis<IServiceRelationFamille>(a.Base)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

}  // namespace service_sous_famille

const TDeclarationService& DeclarationServiceSousFamille() {
  using enum TypeOperationDeclaree;
  using namespace service_sous_famille;
  static const TDeclarationService d{
      .Nom = u"TServiceSousFamille",
      .Interface = IServiceSousFamille::IID,
      .Table = [](TBaseXiSco* b) -> TXiClientServeur_* { return b->XiSousFamille(); },
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNom",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerRelations},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerRelations}},
      .Liens = {{u"Creer", u"ANumeroFamille",
                 [](TBaseXiSco* b) -> TXiClientServeur_* { return b->XiFamille(); }}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSousFamille);

}  // namespace tessaron

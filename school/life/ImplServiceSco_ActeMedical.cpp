// The medical acts' service of a base (IServiceActeMedical). Deleting an act
// takes it off every visit that recorded it. The label is unique.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_ActeMedical.h"
#include "school/interfaces/life/ServiceSco_RelationActeMedicalPassageInfirmerie.h"
#include "school/model/life/TablesScoInfirmerie.h"

namespace tessaron {

namespace service_acte_medical {

constexpr auto& Actes = TableSco<&TBaseXiSco::XiActeMedical>;

void RetirerDesPassages(TAppelDeclare& a) {
  IPtr<IServiceRelationActeMedicalPassageInfirmerie> s =
      ServiceRequis<IServiceRelationActeMedicalPassageInfirmerie>(a.Base);
  for (uint32_t r : a.Base->XiRelationActeMedicalPassageInfirmerie()->ListerParActe(a.Numero))
    s->SupprimerActeMedicalPassageInfirmerie(r);
}

}  // namespace service_acte_medical

const TDeclarationService& DeclarationServiceActeMedical() {
  using enum TypeOperationDeclaree;
  using namespace service_acte_medical;
  static const TDeclarationService d{
      .Nom = u"TServiceActeMedical",
      .Interface = IServiceActeMedical::IID,
      .Table = &Actes,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &RetirerDesPassages},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &RetirerDesPassages}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"AActeMedical",
                 .Table = &Actes,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceActeMedical);

}  // namespace tessaron

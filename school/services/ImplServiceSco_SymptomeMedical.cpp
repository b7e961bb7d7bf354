// The medical symptoms an infirmary visit records (IServiceSymptomeMedical).
// The table refuses the change and deletion of a predefined symptom. A
// deletion first deletes the symptom's visit links one by one through
// their service, in the deletion's level. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationSymptomeMedicalPassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_SymptomeMedical.h"
#include "school/model/life/TablesScoInfirmerie.h"

namespace tessaron {

namespace service_symptome_medical {

void SupprimerLiensVisites(TAppelDeclare& a) {
  for (uint32_t r :
       a.Base->XiRelationSymptomeMedicalPassageInfirmerie()->ListerParSymptome(a.Numero))
    ServiceRequis<IServiceRelationSymptomeMedicalPassageInfirmerie>(a.Base)
        ->SupprimerSymptomeMedicalPassageInfirmerie(r);
}

}  // namespace service_symptome_medical

const TDeclarationService& DeclarationServiceSymptomeMedical() {
  using enum TypeOperationDeclaree;
  using namespace service_symptome_medical;
  static const TDeclarationService d{
      .Nom = u"TServiceSymptomeMedical",
      .Interface = IServiceSymptomeMedical::IID,
      .Table = [](TBaseXiSco* b) -> TXiClientServeur_* { return b->XiSymptomeMedical(); },
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &SupprimerLiensVisites},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerLiensVisites}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSymptomeMedical);

}  // namespace tessaron

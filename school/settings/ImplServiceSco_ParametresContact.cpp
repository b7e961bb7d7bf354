// The establishment's dialling code service.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/settings/ServiceSco_ParametresContact.h"
#include "school/model/settings/ParametresContact.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_contact {

using I = IServiceParametresContact;
using J = IParametresContactRW;
using R = TReglagesParametres<I, J>;

// Asked for, the stored numbers carrying the current code take the new one
// first (their service's result not examined).
void RecrireNumeros(TAppelParametres& AAppel) {
  // Argument 1 is the flag and argument 0 the new code; the index and type given to Argument must
  // follow the parameters of ModifierIndicatifTelephonique.
  if (!AAppel.Argument<bool>(1)) return;
  // This must run before the setter: the set still holds the old code here, and after
  // SetIndicatifTelephonique there would be no old code left to search for. Going from 33 to 44,
  // the call receives 33, then 44.
  ServiceRequis<IServiceCoordonnees>(AAppel.Base)
      ->MettreAJourIndicatifsTelephonique(AAppel.JeuDe<J>().GetIndicatifTelephonique(),
                                          AAppel.Argument<UString>(0), OOT_AnnulerSiErreur);
}

const TDeclarationServiceParametres& Declaration() {
  static const TDeclarationServiceParametres d{
      u"TServiceParametresContact",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresContact>,
      {
          EnTransaction(
              Avant(R::Code(u"ModifierIndicatifTelephonique", &I::ModifierIndicatifTelephonique,
                            [](TAppelParametres&, J& j, const UString& AIndicatif, bool) {
                              // The unnamed bool has already been used by RecrireNumeros;
                              // EnTransaction around both keeps the rewritten numbers and the new
                              // code together.
                              j.SetIndicatifTelephonique(AIndicatif);
                            }),
                    &RecrireNumeros)),
      }};
  return d;
}

}  // namespace parametres_contact

const TDeclarationServiceParametres& DeclarationServiceParametresContact() {
  return parametres_contact::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresContact);

}  // namespace tessaron

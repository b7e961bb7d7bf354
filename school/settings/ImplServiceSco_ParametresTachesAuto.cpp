// The scheduled exports' settings service: each export record assembled from
// the arguments; the identifier-based export checked first.
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ExceptionsParametres.h"
#include "school/interfaces/settings/ServiceSco_ParametresTachesAuto.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/queries/structure/RequetesEtablissement.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_taches_auto {

using I = IServiceParametresTachesAuto;
using J = TParametresTachesAuto;
using R = TReglagesParametres<I, J>;

void ExportationMalVero(TAppelParametres&, J& AJeu, bool AClientServeur, bool AActiver,
                        uint8_t ATypeModif, bool AExportOnSave, bool AExportPourTousEtabs,
                        uint32_t AHeureExport, bool AHeureFixe, double APeriodeExport,
                        bool AExport2012) {
  // AClientServeur travels beside the record, not in it. The braces fill the record by position,
  // so the eight values must stay in the order of its fields: swapping two of the bool flags would
  // compile and store the wrong ones. The period arrives as a double and is turned into TypeDuree
  // here.
  AJeu.SetParametresExportAutoMalVero(
      AClientServeur, {AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs, AHeureExport,
                       AHeureFixe, TypeDuree(APeriodeExport), AExport2012});
}

void ExportationSocleEnt(TAppelParametres&, J& AJeu, bool AClientServeur, bool AActiver,
                         uint8_t ATypeModif, bool AExportOnSave, bool AExportPourTousEtabs,
                         uint32_t AHeureExport, bool AHeureFixe, double APeriodeExport) {
  // Same pattern with seven values: this export takes no AExport2012.
  AJeu.SetParametresExportAutoSocleEnt(
      AClientServeur, {AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs, AHeureExport,
                       AHeureFixe, TypeDuree(APeriodeExport)});
}

// Checked against the main establishment's national number (empty without
// one): refused with what is wrong, nothing written.
void ControlerInfoExport(TAppelParametres& AAppel) {
  // Argument 0 is the call's export record. Verifier answers a text: an empty one lets the call go
  // on, any other becomes the exception's message.
  const UString LMessage = AAppel.Argument<TypeInfoExportCasIdProduit>(0).Verifier(
      AAppel.Base->RequetesEtablissementBase()->RNEPrincipal());
  // The throw is what stops the write: this check is attached with Avant, ahead of the setter, so
  // returning normally would let the record be stored.
  if (!LMessage.empty()) throw EErreurInfoExportCasIdProduit(LMessage);
}

const TDeclarationServiceParametres& Declaration() {
  // J is the class TParametresTachesAuto itself here. Only the ModifierInfoExportCasIdProduit
  // entry carries a check; the other three write without one. The empty braces after the entries
  // fill a position so that true reaches SansNetBase.
  static const TDeclarationServiceParametres d{
      u"TServiceParametresTachesAuto",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresTachesAuto>,
      {
          R::Code(u"ModifierExportationMalVero", &I::ModifierExportationMalVero,
                  &ExportationMalVero),
          R::Code(u"ModifierExportationSocleEnt", &I::ModifierExportationSocleEnt,
                  &ExportationSocleEnt),
          Avant(R::Reglage(u"ModifierInfoExportCasIdProduit", &I::ModifierInfoExportCasIdProduit,
                           &J::SetInfoExportCasIdProduit),
                &ControlerInfoExport),
          R::Reglage(u"ModifierParametresExportAutoICAL", &I::ModifierParametresExportAutoICAL,
                     &J::SetParametresExportAutoICal),
      },
      {},
      /*SansNetBase=*/true};
  return d;
}

}  // namespace parametres_taches_auto

const TDeclarationServiceParametres& DeclarationServiceParametresTachesAuto() {
  return parametres_taches_auto::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresTachesAuto);

}  // namespace tessaron

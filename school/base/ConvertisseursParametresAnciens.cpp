// The converters of older parameter layouts.
#include "school/base/ConvertisseursParametresAnciens.h"

#include "database/NetBase.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ServiceSco_Eleve.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ElevesSupprimesConfigurationAvant24,
                  u"%d élève(s) supprimé(s) : la base provient d'une version sans gestion des élèves");

namespace {

// The base's service of interface I; "Service non recensé %s" when absent.
template <class I>
IPtr<I> ServiceParametresAnciens(const TBaseXiSco* ABase) {
  IPtr<I> s = Service<I>(ABase);
  if (!s) throw Exception(Format(RS_ServiceNonRecense, {I::IID.VersTexte()}));
  return s;
}

}  // namespace

void TConvertisseurParametresConfigurationAvant24::Convertir(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FDrapeau || !FBaseXiSco) return;
  const int32_t LAvant = FBaseXiSco->XiEleve()->NbArticles();
  if (LAvant == 0) return;
  IPtr<IResultat> r =
      ServiceParametresAnciens<IServiceEleve>(FBaseXiSco)->SupprimerTous(true, true, OOT_AnnulerSiErreur);
  if (IPtr<IErreur> e = Supports<IErreur>(r)) {
    AErreur = e;
    return;
  }
  const int32_t LSupprimes = LAvant - FBaseXiSco->XiEleve()->NbArticles();
  AErreur = Nouveau<TErreur>(Format(RS_ElevesSupprimesConfigurationAvant24, {LSupprimes}));
}

void TConvertisseurParametresConfigurationAvant24_0_5::Convertir(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!FBase || FBase->GetProduitProgramme() != PCV_MALVERO) return;
  // The rights profiles and users groups take these settings once their
  // services can set them.
}

}  // namespace tessaron

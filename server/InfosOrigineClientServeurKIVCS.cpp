/*
 * Registers an origin record in a base under its class key once construction ends, and finds it
 * again by that same key, so both calls must use the same ClasseStatique.
 */
#include "server/InfosOrigineClientServeurKIVCS.h"

#include "database/BaseXi.h"

namespace tessaron {

TInfosOrigineClientServeurKiVCS::TInfosOrigineClientServeurKiVCS(TBaseXi* ABase,
                                                                 IPtr<IDroitsInstallation> ADroits)
    : TObjetInterfacable(false), FBase(ABase), FDroits(std::move(ADroits)) {}

void TInfosOrigineClientServeurKiVCS::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (FBase) FBase->AjouterObjetDeClasse(ClasseStatique(), this);
}

void TInfosOrigineClientServeurKiVCS::GetInfos(TypeInfosOrigineClientServeur& AInfos) const {
  // Wipes whatever the caller left in AInfos, so with nil rights the number and the export flag
  // keep their default values.
  AInfos = TypeInfosOrigineClientServeur();
  AInfos.FOrigineClientServeur = true;
  if (!FDroits) return;
  AInfos.FNumeroClient = FDroits->GetNumeroClient();
  AInfos.FAvecExportSTS = FDroits->GetDroit(CDroitExportSTS);
}

TInfosOrigineClientServeur* GetInfosOrigineClientServeur(const TBaseXi* ABase) {
  return ABase ? dynamic_cast<TInfosOrigineClientServeurKiVCS*>(
                     ABase->GetObjetDeClasse(TInfosOrigineClientServeurKiVCS::ClasseStatique()))
               : nullptr;
}

}  // namespace tessaron

// The least of the data server module (ModuleServeurDonnees.h).
#include "service/ModuleServeurDonnees.h"

#include "database/BaseXi.h"
#include "database/NetBase.h"

namespace tessaron {

// --- TCvServeurDonnees

TCvServeurDonnees::TCvServeurDonnees(UString ANomApplication, TypeProduitCorvalis AProduit, UString APortTcp,
                                     UString APortUdp, uint16_t AProduitsCompatibles)
    : FNomApplication(std::move(ANomApplication)),
      FProduit(AProduit),
      FPortTcp(std::move(APortTcp)),
      FPortUdp(std::move(APortUdp)),
      FProduitsCompatibles(AProduitsCompatibles),
      FBlackListage(Nouveau<TBlackListage>()),
      FLimitationPresence(Nouveau<TLimitationPresence>()) {}

void TCvServeurDonnees::SetTcpActif(bool AActif) {
  if (FTcpActif == AActif) return;
  FTcpActif = AActif;
  const TEvenement& e = AActif ? OnActivationTcp : OnDesactivationTcp;
  if (e) e();
}

int32_t TCvServeurDonnees::IdentifierLoginChiffre(const uint8_t* ABloc, int32_t ATaille, TypeModeDeLogin AGenre,
                                                  const TypeLoginChiffre& ALoginInvite,
                                                  TypeSortiesLoginChiffre& ASorties) {
  if (!OnIdentificationBaseScolaire) return 0;
  return OnIdentificationBaseScolaire(ABloc, ATaille, AGenre, ALoginInvite, ASorties);
}

// --- TParametreSecuriteClientServeur

TParametreSecuriteClientServeur::TParametreSecuriteClientServeur(IInterface* AParametres, int32_t AOption)
    : TObjetInterfacable(true), FParametres(AParametres), FOption(AOption) {}

// --- TModuleServeurDonnees

TModuleServeurDonnees::TModuleServeurDonnees(IInterface* AParametres,
                                             TGestionnaireInvocateursMultiples* AGestionnaireInvocateurs,
                                             UString ANomApplication, TypeProduitCorvalis AProduit, UString APortTcp,
                                             UString APortUdp, uint16_t AProduitsCompatibles)
    : FParametres(AParametres),
      FGestionnaireInvocateurs(AGestionnaireInvocateurs),
      FServeur(std::move(ANomApplication), AProduit, std::move(APortTcp), std::move(APortUdp), AProduitsCompatibles),
      FInfosBasePubliee(Nouveau<TImplInfosBasePublieeServeur>()) {}

TModuleServeurDonnees::~TModuleServeurDonnees() = default;

void TModuleServeurDonnees::SetNetBase(TNetBase* ANetBase) {
  FNetBase = ANetBase;
  FInfosBasePubliee->SetEtatCharge(ANetBase != nullptr);
  SetBaseXi(ANetBase ? ANetBase->GetBaseXi() : nullptr);
}

}  // namespace tessaron

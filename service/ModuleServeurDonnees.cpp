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

void TCvServeurDonnees::AjouterClientConnecte(const TypeInfosConnexion& AInfos, const TypeVersion& AVersion) {
  FClientsConnectes[AInfos.IdentConnexion] = {AInfos, AVersion};
  NotifierChangementTableConnexions(GCTC_Creation, {AInfos});
}

void TCvServeurDonnees::SupprimerClientConnecte(int32_t AIdentConnexion) {
  auto i = FClientsConnectes.find(AIdentConnexion);
  if (i == FClientsConnectes.end()) return;
  const TypeInfosConnexion LInfos = i->second.Infos;
  FClientsConnectes.erase(i);
  NotifierChangementTableConnexions(GCTC_Suppression, {LInfos});
}

bool TCvServeurDonnees::TrouverClientConnecte(int32_t AIdentConnexion, TypeVersion& AVersion) const {
  auto i = FClientsConnectes.find(AIdentConnexion);
  if (i == FClientsConnectes.end()) return false;
  AVersion = i->second.Version;
  return true;
}

int32_t TCvServeurDonnees::AbonnerChangementTableConnexions(TChangementTableConnexions AAbonne) {
  FAbonnesConnexions.emplace_back(++FDernierAbonne, std::move(AAbonne));
  return FDernierAbonne;
}

void TCvServeurDonnees::DesabonnerChangementTableConnexions(int32_t ANumero) {
  std::erase_if(FAbonnesConnexions, [&](const auto& a) { return a.first == ANumero; });
}

void TCvServeurDonnees::NotifierChangementTableConnexions(TypeGenreChangementTableCommunication AGenre,
                                                          const TypeTableauInfosConnexions& AInfos) {
  // A subscriber may unsubscribe while it is told.
  const auto LAbonnes = FAbonnesConnexions;
  for (const auto& [n, f] : LAbonnes)
    if (f) f(FIdentServeurDonnees, AGenre, AInfos);
}

// --- Security settings factory

namespace {
TFabriqueParametresSecurite& MsdFabriqueParametresSecurite() {
  static TFabriqueParametresSecurite f;
  return f;
}
}  // namespace

void SetFabriqueParametresSecurite(TFabriqueParametresSecurite AFabrique) {
  MsdFabriqueParametresSecurite() = std::move(AFabrique);
}

const TFabriqueParametresSecurite& GetFabriqueParametresSecurite() { return MsdFabriqueParametresSecurite(); }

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

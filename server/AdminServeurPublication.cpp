// The publication administration and its SOAP adapter (AdminServeurPublication.h).
#include "server/AdminServeurPublication.h"

#include "database/BaseXiUTI.h"
#include "database/OptionsCommunProduits.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "network/ErreursActivationDesactivationServeur.h"
#include "network/I_Serveur.h"
#include "protocol/ParametresConnexionServeur.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {

TS_RESOURCESTRING(RS_PubMiseEnService, u"Mise en service de la base courante");
TS_RESOURCESTRING(RS_PubDemandeMotDePasseSPR, u"Demande du mot de passe SPR");
TS_RESOURCESTRING(RS_PubEchecMiseEnService,
                  u"Échec lors de la mise en service de la base courante (%s)");
TS_RESOURCESTRING(RS_PubArretMiseEnService, u"Arrêt de la mise en service");
TS_RESOURCESTRING(RS_PubEchecArretMiseEnService,
                  u"Échec lors de l'arrêt de la mise en service (%s)");
TS_RESOURCESTRING(RS_PubDeconnexionUtilisateur, u"Déconnexion de l'utilisateur %s");
TS_RESOURCESTRING(RS_PubEchecDeconnexionUtilisateur,
                  u"Echec lors de la déconnexion de l'utilisateur %s");
TS_RESOURCESTRING(RS_PubAdministrationAbsente, u"Administration de la publication indisponible");

namespace {

using TInvocateurQueryActivationPub =
    IInvocateurMultiple<TPtrMethode<const TypeContexteActivation&>>;

TInvocateurQueryActivationPub* QueryActivationPub(const IPtr<IServeur>& AServeur,
                                                  IPtr<IInterface>& ATenu) {
  TGestionnaireInvocateursMultiples* g = AServeur ? AServeur->GetGestionnaireEvenements() : nullptr;
  ATenu = g ? g->GetInvocateurMultiple(InfoType<TEvenementQueryActivation>()) : IPtr<IInterface>();
  return dynamic_cast<TInvocateurQueryActivationPub*>(ATenu.get());
}

IPtr<IAdministrationGestionPublication> AdministrationPublication() {
  IPtr<IAdministrationGestionPublication> a =
      GetExtensionTypee<IAdministrationGestionPublication>();
  if (!a) throw EInvalidOperation(Charger(RS_PubAdministrationAbsente));
  return a;
}

void JournaliserPub(const UString& ACategorie, int32_t AStatut, const UString& ATexte) {
  if (IPtr<IAdminJournalEvenement> j = GetExtensionTypee<IAdminJournalEvenement>())
    j->AjouterEvenement(ACategorie, AStatut, ATexte);
}

}  // namespace

// --- TAdminServeurPublication.

TAdminServeurPublication::TAdminServeurPublication(
    IPtr<IInformationApplication> AInformation, IPtr<IServeur> AServeur,
    IPtr<IStockageParametresConnexionServeur> AStockage, IPtr<IAdminJournalEvenement> AJournal,
    IPtr<IGestionBaseDemarrageServeur> ABaseDemarrage, TEstServiceInstalle AEstService,
    bool AControler)
    : TObjetInterfacable(true),
      FInformation(std::move(AInformation)),
      FServeur(std::move(AServeur)),
      FStockage(std::move(AStockage)),
      FJournal(std::move(AJournal)),
      FBaseDemarrage(std::move(ABaseDemarrage)),
      FEstService(AEstService ? std::move(AEstService)
                              : TEstServiceInstalle(&TSingletonServiceNTCorva::EstInstalle)),
      FControle(AControler) {
  if (!FServeur) throw EInvalidOperation(u"TAdminServeurPublication : aucun serveur de données");
  if (FControle) Abonner(true);
}

TAdminServeurPublication::~TAdminServeurPublication() {
  try {
    if (FControle) Abonner(false);
  } catch (...) {
  }
}

void TAdminServeurPublication::Abonner(bool AAbonner) {
  IPtr<IInterface> LTenu;
  TInvocateurQueryActivationPub* i = QueryActivationPub(FServeur, LTenu);
  if (!i) return;
  const auto LAbonne = PtrMethode<&TAdminServeurPublication::ControlerSuperUtilisateur>(this);
  if (AAbonner)
    i->Abonner(LAbonne);
  else
    i->Desabonner(LAbonne);
}

void TAdminServeurPublication::ControlerSuperUtilisateur(const TypeContexteActivation&) {
  if (!MotDePasseSuperUtilisateurValide())
    throw EErreurMiseEnServiceMdPAdminNonValide(UString(), Charger(RS_MotDePasseSPRObligatoire));
}

void TAdminServeurPublication::Journaliser(const UString& ACategorie, int32_t AStatut,
                                           const UString& ATexte) {
  if (FJournal) FJournal->AjouterEvenement(ACategorie, AStatut, ATexte);
}

void TAdminServeurPublication::MettreEnService(const TypeContexteActivation& AContexte) {
  try {
    FServeur->Activer(AContexte);
  } catch (const EErreurMiseEnServiceMdPAdminNonValide&) {
    Journaliser(u"HIST", 0, Charger(RS_PubDemandeMotDePasseSPR));
    throw;
  } catch (const Exception& e) {
    Journaliser(u"HIST", 2, Format(RS_PubEchecMiseEnService, {e.Message()}));
    throw;
  }
  Journaliser(u"HIST", 0, Charger(RS_PubMiseEnService));
}

void TAdminServeurPublication::MettreEnServiceDepuisConsole(
    const TypeContexteActivation& AContexte) {
  if (!FControle) {
    try {
      ControlerSuperUtilisateur(AContexte);
    } catch (const EErreurMiseEnServiceMdPAdminNonValide&) {
      Journaliser(u"HIST", 0, Charger(RS_PubDemandeMotDePasseSPR));
      throw;
    }
  }
  MettreEnService(AContexte);
}

void TAdminServeurPublication::ArreterMiseEnService(const TypeContexteDesactivation& AContexte) {
  try {
    FServeur->Desactiver(AContexte, false);
  } catch (const EErreurArretMiseEnServiceClientsConnectes&) {
    throw;
  } catch (const Exception& e) {
    Journaliser(u"HIST", 2, Format(RS_PubEchecArretMiseEnService, {e.Message()}));
    throw;
  }
  Journaliser(u"HIST", 0, Charger(RS_PubArretMiseEnService));
}

void TAdminServeurPublication::Sauver() {
  if (!FStockage) return;
  TypeParametresConnexionServeur p;
  try {
    FStockage->Charger(p);
  } catch (const EConvertError&) {
    // A wrong guard number: the values read are kept, the others are the defaults.
  }
  p.DeconnexionClientsTcpMorts = FServeur->GetDeconnecterClientsMorts();
  p.ActivationUDP = FServeur->GetAvecUdp();
  p.PortUDP = FServeur->GetPortUdp();
  p.PortTCP = FServeur->GetPortTcp();
  p.AdresseEcoute = FServeur->GetAdresseLocaleTcp();
  FStockage->Sauver(p);
}

void TAdminServeurPublication::InitialiserParametres() {
  FServeur->ReinitialiserPorts();
  Sauver();
}

void TAdminServeurPublication::DeconnecterClient(uint32_t AIdentConnexion) {
  FServeur->DeconnecterClient(static_cast<int32_t>(AIdentConnexion),
                              MDA_DeconnexionParAdministrateur);
}

bool TAdminServeurPublication::GetActiverUDP() {
  return FServeur->GetAvecUdp();
}

void TAdminServeurPublication::SetActiverUDP(bool AValeur) {
  FServeur->SetAvecUdp(AValeur);
  Sauver();
}

void TAdminServeurPublication::GetPortUDP(UString& APort) {
  APort = FServeur->GetPortUdp();
}

void TAdminServeurPublication::SetPortUDP(const UString& APort) {
  FServeur->SetPortUdp(APort);
  Sauver();
}

void TAdminServeurPublication::GetPortTCP(UString& APort) {
  APort = FServeur->GetPortTcp();
}

void TAdminServeurPublication::SetPortTCP(const UString& APort) {
  FServeur->SetPortTcp(APort);
  Sauver();
}

void TAdminServeurPublication::SetAdresseEcoute(const UString& AAdresse) {
  FServeur->SetAdresseLocaleTcp(AAdresse);
  Sauver();
}

void TAdminServeurPublication::GetAdresseEcoute(UString& AAdresse) {
  AAdresse = FServeur->GetAdresseLocaleTcp();
}

bool TAdminServeurPublication::GetRechargerDerniereBase() {
  return FBaseDemarrage && FBaseDemarrage->GetChargementBase();
}

void TAdminServeurPublication::SetRechargerDerniereBase(bool AValeur) {
  if (!AValeur && FEstService())
    throw EExceptionGestionPublication(
        Format(RS_ChargementBaseObligatoireService,
               {FInformation ? FInformation->GetNomApplication() : UString()}));
  if (FBaseDemarrage) FBaseDemarrage->SetChargementBase(AValeur);
}

// --- TAdminServeurPublicationSco.

bool MotDePasseSPRSuffisant(const UString& AMotDePasse, bool AAutoriserVide) {
  return AAutoriserVide || AMotDePasse.size() > 7;
}

TAdminServeurPublicationSco::TAdminServeurPublicationSco(
    IPtr<IInformationApplication> AInformation, IPtr<IServeur> AServeur,
    IPtr<IStockageParametresConnexionServeur> AStockage, IPtr<IAdminJournalEvenement> AJournal,
    IPtr<IGestionBaseDemarrageServeur> ABaseDemarrage, TEstServiceInstalle AEstService,
    TSourceBaseUtilisateurs ABaseUtilisateurs, bool AControler)
    : TAdminServeurPublication(std::move(AInformation), std::move(AServeur), std::move(AStockage),
                               std::move(AJournal), std::move(ABaseDemarrage),
                               std::move(AEstService), AControler),
      FBaseUtilisateurs(ABaseUtilisateurs
                            ? std::move(ABaseUtilisateurs)
                            : TSourceBaseUtilisateurs([] { return GetBaseUtilisateurs(); })) {}

bool TAdminServeurPublicationSco::MotDePasseSuperUtilisateurValide() {
  if (OptionsCommunProduits().autoriser_mdpSPR_vide) return true;
  TBaseXiUTI* LBase = FBaseUtilisateurs();
  if (!LBase) return false;
  TXiUtilisateur* LUtilisateurs = LBase->Utilisateurs();
  const TypeUtilisateur* r =
      LUtilisateurs ? LUtilisateurs->TrouverArticle(LUtilisateurs->NumeroSuperviseur()) : nullptr;
  UString LClair;
  return r && r->MotDePasse.TryGetEnClair(LClair) && MotDePasseSPRSuffisant(LClair, false);
}

IPtr<IServiceServeurDonnees> GetServiceServeurDonnees(TBaseXiUTI* ABase) {
  TListeProxiesServicesInvocables* l = ABase ? ABase->ListeProxies() : nullptr;
  if (!l || !l->ProxyRecense(IServiceServeurDonnees::IID)) return nullptr;
  return l->GetService<IServiceServeurDonnees>();
}

// --- TAuxSWPublicationServeur.

void TAuxSWPublicationServeur::ArreterMiseEnService(bool AForcerArret) {
  TypeContexteDesactivation LContexte;
  LContexte.Init({}, MDA_ArretFonctionServeur, !AForcerArret);
  try {
    AdministrationPublication()->ArreterMiseEnService(LContexte);
  } catch (const EErreurArretMiseEnServiceClientsConnectes& e) {
    throw REDesactivationImpossibleClientsConnectes(e.Message());
  }
}

void TAuxSWPublicationServeur::MettreEnService() {
  TypeContexteActivation LContexte;
  LContexte.Init({}, true, true);
  try {
    IPtr<IAdministrationGestionPublication> LAdministration = AdministrationPublication();
    if (auto* a = dynamic_cast<TAdminServeurPublication*>(LAdministration.get()))
      a->MettreEnServiceDepuisConsole(LContexte);
    else
      LAdministration->MettreEnService(LContexte);
  } catch (const EErreurMiseEnServiceMdPAdminNonValide& e) {
    throw REMiseEnServiceImpossibleMdpSPRNonValide(e.Message());
  }
}

TInfosPublication TAuxSWPublicationServeur::GetParametresPublication() {
  IPtr<IAdministrationGestionPublication> a = AdministrationPublication();
  TInfosPublication r;
  r.ActiverUdp = a->GetActiverUDP();
  a->GetPortUDP(r.PortUdp);
  a->GetPortTCP(r.PortTcp);
  r.RechargerDerniereBase = a->GetRechargerDerniereBase();
  return r;
}

void TAuxSWPublicationServeur::SetParametresPublication(const TInfosPublication& AInfos) {
  IPtr<IAdministrationGestionPublication> a = AdministrationPublication();
  if (a->GetActiverUDP() != AInfos.ActiverUdp) a->SetActiverUDP(AInfos.ActiverUdp);
  UString LPort;
  a->GetPortUDP(LPort);
  if (LPort != AInfos.PortUdp) a->SetPortUDP(AInfos.PortUdp);
  a->GetPortTCP(LPort);
  if (LPort != AInfos.PortTcp) a->SetPortTCP(AInfos.PortTcp);
  if (a->GetRechargerDerniereBase() != AInfos.RechargerDerniereBase)
    a->SetRechargerDerniereBase(AInfos.RechargerDerniereBase);
}

void TAuxSWPublicationServeur::DeconnecterClient(const TInfosDeconnexionClient& AInfos) {
  try {
    AdministrationPublication()->DeconnecterClient(AInfos.IdentClient);
    JournaliserPub(u"HIST", 0, Format(RS_PubDeconnexionUtilisateur, {AInfos.StrUtilisateur}));
  } catch (const Exception& e) {
    JournaliserPub(u"HIST", 2, Format(RS_PubEchecDeconnexionUtilisateur, {AInfos.StrUtilisateur}));
    JournaliserPub(u"TRACE", 2, e.Message());
    throw;
  }
}

void TAuxSWPublicationServeur::InitialiserParametres() {
  AdministrationPublication()->InitialiserParametres();
}

}  // namespace tessaron

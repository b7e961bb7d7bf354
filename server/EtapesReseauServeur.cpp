// The network server's steps of the server's start-up: the data-server
// module with its network server (its bond, host record, presence answers,
// table of orders and exclusive-mode authorisations) and its pilot, the
// stream transfers and their handlers, the connections' rights, the
// interlocutors, the server's identity in the users base; the module freed
// at the end.
#include <memory>

#include "database/BaseXiUTI.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/TraceSimple.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/ProxyServiceInvocable.h"
#include "network/CommunicationUdp.h"
#include "network/CoucheSocket.h"
#include "network/CvServeur.h"
#include "network/CvServeurDonnees.h"
#include "network/EnvoiHost.h"
#include "network/LiaisonModuleServeurDonnees.h"
#include "protocol/ModuleServeurDonnees.h"
#include "protocol/TransfertFlux.h"
#include "school/files/FluxNetBase.h"
#include "school/files/FluxNetBaseServices.h"
#include "school/files/ModuleScoServeurDonnees.h"
#include "school/files/OrdresBaseTests.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "server/EtapesServeur.h"
#include "server/GestionsFluxFichiers.h"
#include "server/ImplServiceBasePubliee.h"
#include "server/OrdreNotificationChangementKIV.h"
#include "service/administration/ListeProxiesServicesApplicatifServeur.h"
#include "service/administration/ServiceASUtilisateurs.h"
#include "service/base/GestionUtilisateurConnecte.h"
#include "service/hosting/IntfServiceEtatServeur.h"

namespace tessaron {

namespace {

// The module's network server put in and out of service.
class TAppServeurPiloteReseau : public TPiloteServeurDonnees {
 public:
  explicit TAppServeurPiloteReseau(TRiruzuzeridErizediRaz& AApplication)
      : FApplication(AApplication) {}
  bool EstActif() override {
    TCvServeur* s = FApplication.ServeurReseau();
    return s && s->EstActif();
  }
  // No protocol restriction, no check of the base's location or backup.
  void Activer() override {
    TCvServeur* s = FApplication.ServeurReseau();
    if (!s) LeverNonDisponible(u"Activer");
    TypeContexteActivation c;
    c.Init({}, false, false);
    s->Activer(c, false);
  }
  // A stop tells the clients and skips the connected-clients check (which
  // would refuse while clients are connected); a silent deactivation keeps it.
  void Desactiver(bool AArretFonction) override {
    TCvServeur* s = FApplication.ServeurReseau();
    if (!s) return;
    TypeContexteDesactivation d;
    d.Init({}, AArretFonction ? MDA_ArretFonctionServeur : MDA_Silencieux, !AArretFonction);
    s->Desactiver(d, false);
  }

 private:
  TRiruzuzeridErizediRaz& FApplication;
};

// The rights the base's stream handlers ask of a connection, as the network
// server established them at its login, and whether the user of the request
// running administers, as the dispatch grants "AdministrateurOuSuperviseur"
// (the course services' forcing arguments); none once that server is gone.
class TDroitsConnexionServeur : public TObjetInterfacable,
                                public virtual IDroitsConnexion,
                                public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TDroitsConnexionServeur, TObjetInterfacable)
  TS_INTERFACES(IDroitsConnexion, IDroitsRequeteCours)
  explicit TDroitsConnexionServeur(std::function<TCvServeur*()> AServeur)
      : TObjetInterfacable(true), FServeur(std::move(AServeur)) {}
  bool DetientModeExclusif(int32_t AIdentConnexion) override {
    TCvServeur* s = FServeur();
    return s && s->DetientModeExclusifConnecte(AIdentConnexion);
  }
  bool EstAdministrateur(int32_t AIdentConnexion) override {
    TCvServeur* s = FServeur();
    return s && s->EstAdministrateurConnecte(AIdentConnexion);
  }
  bool RequeteAdministrateur() override {
    TCvServeur* s = FServeur();
    IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
    if (!s || !g || !s->AutorisationInvocation()) return false;
    TypeContexteUtilisateurConnecte x;
    g->GetTout(x);
    return s->AutorisationInvocation()->DroitAccorde(x, g.get(), KDroitAdministrateurOuSuperviseur);
  }

 private:
  std::function<TCvServeur*()> FServeur;
};

// The module's blacklist refuses the clients of this server.
void LierListeNoire(TModuleScoServeurDonnees& AModule, TCvServeur& AServeur) {
  if (auto* l = dynamic_cast<TLiaisonModuleServeurDonnees*>(AModule.Serveur().Transport().get()))
    l->BlackListage()->SetServeur(IPtr<IServeur>(&AServeur));
}

// The host record names the published base (none once the module is gone).
void NommerBasePubliee(TRiruzuzeridErizediRaz& AApplication, TCvServeur& AServeur) {
  AServeur.OnRemplirInfosHostServeur = [&AApplication](int32_t c, TEnvoiHostServeur& h) {
    if (TModuleScoServeurDonnees* m = AApplication.Module())
      m->RemplirInfosHostServeur(c, h.FNomFichier, h.FIdentifiantBase);
  };
}

// The network server's own reports of a registered secondary server to the
// users base, made as the server itself (no connection behind them): in
// service once its connection is admitted to service, running without
// connection once that connection leaves service or closes. A report the
// record's state refuses (a launch already recorded) changes nothing; it is
// traced, never raised into the network loop.
template <class F>
void RapporterServeurSecondaire(TCvServeur& AServeur, const char16_t* ARapport, F AAppel) {
  TBaseXiUTI* b = AServeur.BaseUtilisateurs();
  TListeProxiesServicesInvocables* l = b ? b->ListeProxies() : nullptr;
  if (!l || !l->ProxyRecense(IServiceEtatServeurSecondaire::IID)) return;
  TContexteUtilisateurConnecteSauve LSauve;
  try {
    if (LSauve.Gestion()) LSauve.Gestion()->DefinirSuperUtilisateur();
    AAppel(*l->GetService<IServiceEtatServeurSecondaire>());
  } catch (const Exception& e) {
    TTraceSimple::Tracer(KTraceReseau, UString(ARapport) + u" : " + e.Message(), 1);
  }
}

void RapporterEtatsServeursSecondaires(TCvServeur& AServeur) {
  AServeur.OnServeurSecondaireLance = [&AServeur](uint32_t n, int32_t c, const UString& h) {
    RapporterServeurSecondaire(
        AServeur, u"ServeurSecondaireLance",
        [&](IServiceEtatServeurSecondaire& s) { s.ServeurSecondaireLance(n, c, h); });
  };
  AServeur.OnServeurSecondaireEnService = [&AServeur](uint32_t n, int32_t c) {
    RapporterServeurSecondaire(
        AServeur, u"ServeurSecondaireEnService",
        [&](IServiceEtatServeurSecondaire& s) { s.ServeurSecondaireEnService(n, c); });
  };
}

// A server listening on loopback only answers presence requests there too.
void LimiterPresenceBoucleLocale(TCvServeur& AServeur) {
  const UString LAdresse = AServeur.GetAdresseLocaleTcp();
  if (AServeur.CommunicationUdp() && LAdresse.starts_with(u"127."))
    AServeur.CommunicationUdp()->SetAdresseLocal(LAdresse);
}

}  // namespace

// The module and its network server, then what ties the server to the
// module and to the application; without a network server (the transport
// was not called) the module stands alone.
IPtr<IInterface> TEtapesServeur::CreerModuleServeurDonnees(TRiruzuzeridErizediRaz& A) {
  TCvServeurDonnees* LServeur = FabriquerModuleServeurDonnees(A);
  A.FServeurReseau = LServeur;
  if (!LServeur) return nullptr;
  LierListeNoire(*A.FModule, *LServeur);
  NommerBasePubliee(A, *LServeur);
  LimiterPresenceBoucleLocale(*LServeur);
  RapporterEtatsServeursSecondaires(*LServeur);
  LServeur->SetTableOrdres(TableOrdresServeur());
  TransmettreAutorisationsOrdre(A);
  if (!A.FPilote) A.FPilote = std::make_unique<TAppServeurPiloteReseau>(A);
  return IPtr<IInterface>(static_cast<IServeurDonnees*>(LServeur));
}

std::shared_ptr<const TTableOrdres> TEtapesServeur::TableOrdresServeur() {
  auto t = std::make_shared<TTableOrdres>();
  DeclarerOrdresReseauServeur(*t);
  DeclarerCommandesTransfertFlux(*t);
  t->DeclarerOrdre(TCommandeTestConnexion::ClasseStatique().Nom, KDroitOrdreLogue);
  t->DeclarerOrdre(TOrdreNotificationChangementKIV::ClasseStatique().Nom, KDroitOrdreLogue);
  DeclarerOrdresBaseTests(*t, LireModeOrdresBaseTests());
  return t;
}

// The bond is installed for this module only: removed once the module is
// made, or failed.
TCvServeurDonnees* TEtapesServeur::FabriquerModuleServeurDonnees(TRiruzuzeridErizediRaz& A) {
  TCvServeurDonnees* LServeur = nullptr;
  SetLiaisonTransportServeurDonnees(
      LiaisonTransportServeurDonnees([&LServeur](TClassBlackListageClientServeur* ABlackListage,
                                                 TClassLimitationDemandeDePresence* ALimitation) {
        auto s = Nouveau<TCvServeurDonnees>(
            ABlackListage, CreerCoucheSocketBoucle(),
            std::make_unique<TCommunicationUdpServeur>(CreerCoucheDatagrammeAsio(), ABlackListage,
                                                       ALimitation));
        LServeur = s.get();
        return IPtr<TCvServeur>(s);
      }));
  try {
    A.FModule = std::make_unique<TModuleScoServeurDonnees>(
        A.FParametres.get(), &A.GestionnaireEvenements(), u"KIV", PCV_KIV, u"49500", u"55200", 2);
  } catch (...) {
    SetLiaisonTransportServeurDonnees(nullptr);
    throw;
  }
  SetLiaisonTransportServeurDonnees(nullptr);
  return LServeur;
}

// The module's exclusive-mode rule gets the authorisations the server
// itself declares for the order (its declarations, or the called method's
// information), which the server hands the gate; never the sender's.
void TEtapesServeur::TransmettreAutorisationsOrdre(TRiruzuzeridErizediRaz& A) {
  TVueServeurDonnees& v = A.FModule->Serveur();
  v.OnTraitementOrdreReseauAutorise = [&A, LRegle = v.OnTraitementOrdreReseauAutorise](
                                          int32_t c, const UString& o, int32_t a, int32_t i) {
    A.FAutorisationsOrdreEnCours = static_cast<uint32_t>(a);
    return !LRegle || LRegle(c, o, a, i);
  };
  A.FModule->SetSourceAutorisations(
      [&A](int32_t, const UString&, int32_t) { return A.FAutorisationsOrdreEnCours; });
}

IPtr<IInterface> TEtapesServeur::CreerGestionnaireTransfertFlux(TRiruzuzeridErizediRaz& A) {
  if (!A.FModule) return nullptr;
  return Nouveau<TGestionnaireTransfertFluxServeur>(A.FModule->Serveur());
}

IPtr<IInterface> TEtapesServeur::CreerDroitsConnexion(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TDroitsConnexionServeur>([&A] { return A.FServeurReseau; });
}

// The handlers of the streams this version carries: the base's download and
// upload.
IPtr<IInterface> TEtapesServeur::AjouterGestionsFluxBase(TRiruzuzeridErizediRaz&) {
  auto* g = dynamic_cast<TGestionnaireTransfertFluxServeur*>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionnaireTransfertFluxServeur::IID).get());
  if (!g) return nullptr;
  g->AjouterGestionFlux(Nouveau<TGestionProductionFluxNetBase>());
  g->AjouterGestionFlux(Nouveau<TGestionExploitationFluxNetBaseSco>());
  AjouterGestionsFluxFichiers(*g);
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::RecenserInterlocuteurs(TRiruzuzeridErizediRaz& A) {
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  if (!g || !A.FServeurReseau) return nullptr;
  // Interlocutors 1 and 8 publish the application's own services, born with
  // the proxy-management service; 2 and 4 publish none.
  RecenserInterlocuteursServeur(A.FServeurReseau, *g,
                                std::make_unique<TListeProxiesServicesApplicatifServeur>(),
                                std::make_unique<TListeProxiesServicesApplicatifServeur>());
  // Interlocutor 1 carries the published base's list; its own list tells
  // the clients that list's identifier.
  IPtr<IInterlocuteur> LPublication;
  if (g->ChercherInterlocuteur(KIdentInterlocuteurCommandesModification, LPublication) &&
      LPublication)
    CreerServiceBasePublieeDonnees(LPublication->GetListeProxies());
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::DefinirIdentiteServeur(TRiruzuzeridErizediRaz& A) {
  if (!A.FServeurReseau) return nullptr;
  TXiServeurDonnees* t = GetTableServeursDonnees();
  if (A.FModule) A.FModule->SetServeursDonnees(t);
  // A users base that names no data server is given this one, so that the
  // users' groups decide their rights.
  uint32_t LNumero = 0;
  if (TBaseXiUTI* b = t ? GetBaseUtilisateurs() : nullptr) {
    try {
      LNumero = NommerServeurDonneesUTI(b);
    } catch (const std::exception& e) {
      AppServeurJournalAdmin(Format(RS_AppServeurIdentiteNonNommee, {MessageDe(e)}), 2);
      LNumero = ServeurDonneesCourantUTI(b);
    }
  }
  A.FServeurReseau->SetServeurDonneesCourant(LNumero);
  return nullptr;
}

void TEtapesServeur::LibererModuleServeurDonnees(TRiruzuzeridErizediRaz& A) {
  if (A.FServeurReseau) {
    try {
      TypeContexteDesactivation d;
      d.Init({}, MDA_ArretFonctionServeur, false);
      A.FServeurReseau->Desactiver(d, true);
    } catch (...) {
    }
    A.FServeurReseau->DetacherBlackListage();
    if (auto* l =
            dynamic_cast<TLiaisonModuleServeurDonnees*>(A.FModule->Serveur().Transport().get()))
      l->BlackListage()->SetServeur(nullptr);
  }
  // The real pilot works on the server freed below.
  if (dynamic_cast<TAppServeurPiloteReseau*>(A.FPilote.get())) A.FPilote.reset();
  A.FServeurReseau = nullptr;
  A.FModule.reset();
}

}  // namespace tessaron

// The console's model of the servers of this machine: the list file read
// through TPersistanceInfosServeursAdministres, the states and commands of
// the service manager, and one administration channel per logged-in server.
#include "console/shell/ServeursConsole.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <map>
#include <thread>
#include <utility>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/EffacementSecret.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Logger.h"
#include "foundation/noyau/Storage.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"
#include "foundation/systeme/TraceSimple.h"
#include "service/administration/ConsoleAdministration.h"
#include "service/application/Administrateurs.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/ParametresServicesNT.h"
#include "service/application/ServiceControlManager.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {

TS_RESOURCESTRING(RS_RaisonArretNormale, u"Arrêt normal");
TS_RESOURCESTRING(RS_RaisonArretMiseAJour, u"Arrêté pour une mise à jour");
TS_RESOURCESTRING(RS_RaisonArretTropInstances, u"Arrêté : trop d'instances lancées");
TS_RESOURCESTRING(RS_RaisonArretMemeInstance,
                  u"Arrêté : l'instance est déjà servie par un autre serveur");
TS_RESOURCESTRING(RS_RaisonArretInattendu, u"Arrêt inattendu du processus");
TS_RESOURCESTRING(RS_RaisonArretCode, u"Arrêté avec le code %d");
TS_RESOURCESTRING(RS_RaisonArretPendantDemarrage,
                  u"arrêté pendant son démarrage, sans code d'erreur");
TS_RESOURCESTRING(RS_ServeurConsoleInconnu, u"Serveur inconnu : %s");
TS_RESOURCESTRING(RS_ServeurConsoleNonInstalle, u"Le serveur %s n'est pas installé comme service");
TS_RESOURCESTRING(RS_ServeurConsoleDejaInstalle, u"Le serveur %s est déjà installé comme service");
TS_RESOURCESTRING(RS_ServeurConsoleNonConnecte, u"La console n'est pas connectée au serveur %s");
TS_RESOURCESTRING(RS_ServeurConsoleNonDemarre, u"Le serveur %s n'a pas démarré (%s)");
TS_RESOURCESTRING(RS_ServeurConsoleNonArrete, u"Le serveur %s ne s'est pas arrêté (%s)");
TS_RESOURCESTRING(
    RS_ServeurConsoleAdministrateurRequis,
    u"Installer ou désinstaller un serveur est réservé aux administrateurs de ce poste");
TS_RESOURCESTRING(RS_ServeurConsoleInstallationImpossible,
                  u"Installation du serveur %s impossible : %s");
TS_RESOURCESTRING(RS_ServeurConsoleDesinstallationImpossible,
                  u"Désinstallation du serveur %s impossible : %s");
TS_RESOURCESTRING(
    RS_ServeurConsoleEntreeIncoherente,
    u"L'entrée du serveur %s ne nomme pas son instance (identifiant attendu : %s, inscrit : %s)");
TS_RESOURCESTRING(RS_ServeurConsoleEnMarche, u"Le serveur %s est en marche : arrêtez-le d'abord");

UString LibelleRaisonArret(uint32_t ACodeSortieWin32, uint32_t ACodeSortieSpecifique) {
  switch (ACodeSortieSpecifique) {
    case 1000:
      return Charger(RS_RaisonArretMiseAJour);
    case 1001:
      return Charger(RS_RaisonArretTropInstances);
    case 1002:
      return Charger(RS_RaisonArretMemeInstance);
    case 0:
      break;
    default:
      return Format(RS_RaisonArretCode, {static_cast<int32_t>(ACodeSortieSpecifique)});
  }
  if (ACodeSortieWin32 == 1067) return Charger(RS_RaisonArretInattendu);
  if (ACodeSortieWin32 != 0)
    return Format(RS_RaisonArretCode, {static_cast<int32_t>(ACodeSortieWin32)});
  return Charger(RS_RaisonArretNormale);
}

namespace {

constexpr std::chrono::milliseconds KDelaiConnexion{10000};
// The manager's own waits are bounded (the wait hints); this only guards the
// loop against a manager that never answers.
constexpr std::chrono::minutes KDelaiCommandeManager{5};
// How long a starting or stopping server is watched, and how often.
constexpr std::chrono::seconds KDureeSurveillance{120};
constexpr uint32_t KPeriodeSurveillanceMs = 250;

bool EtatEnAttente(uint32_t e) {
  return e == SERVICE_START_PENDING || e == SERVICE_STOP_PENDING || e == SERVICE_CONTINUE_PENDING ||
         e == SERVICE_PAUSE_PENDING;
}

// A sink of the trace "Console": whole lines, written when that trace exists
// and is on.
class TStockageTraceConsole : public TTextStorage {
 public:
  void clear() override { FLigne.clear(); }
  void ad(UStringView AStr) override { FLigne += AStr; }
  void ad_() override { FLigne += u' '; }
  void adln() override {
    TTraceSimple::Tracer(u"Console", FLigne, 1);
    FLigne.clear();
  }

 private:
  UString FLigne;
};

// The console's debug log: its file and the trace.
class TStockageDebugConsole : public TDualStorage {
 public:
  explicit TStockageDebugConsole(const UString& AFichier)
      : TDualStorage(&FFichier, &FTrace), FFichier(AFichier, fmCreate) {}

 private:
  TFileStorage FFichier;
  TStockageTraceConsole FTrace;
};

// Runs AAppel (a manager call whose waits sleep) on a thread of its own while
// the main loop runs; returns its result or raises what it raised.
bool PendantLaBoucle(const std::function<bool()>& AAppel) {
  TBoucleMessages& LBoucle = TBoucleMessages::Principale();
  std::atomic<bool> LFini{false};
  bool LResultat = false;
  std::exception_ptr LErreur;
  std::thread LFil([&] {
    try {
      LResultat = AAppel();
    } catch (...) {
      LErreur = std::current_exception();
    }
    LFini = true;
    LBoucle.Poster([] {});
  });
  PomperBoucleJusqua([&] { return LFini.load(); }, KDelaiCommandeManager);
  LFil.join();
  if (LErreur) std::rethrow_exception(LErreur);
  return LResultat;
}

}  // namespace

struct TServeursConsole::TImpl {
  TServeursConsole& Proprietaire;
  IPtr<IInformationApplication> Information;
  std::vector<TypeServeurConsole> Serveurs;
  // By identifier in lower case.
  std::map<UString, std::unique_ptr<TConnexionConsoleAdministration>> Connexions;
  std::unique_ptr<TEcouteAnnoncesServeurs> Ecoute;
  // Servers watched until their state settles (0) or reaches the one given.
  struct TSurveillance {
    UString Ident;  // as the manager names it
    uint32_t Voulu = 0;
    TInstant Echeance;
    // A start the manager left pending: its failure is reported once it
    // settles.
    bool Demarrage = false;
  };
  std::map<UString, TSurveillance> Surveilles;
  TBoucleMessages::TIdTimer Timer = 0;
  TBoucleMessages* BoucleTimer = nullptr;
  std::unique_ptr<TLogger> Journal;

  TImpl(TServeursConsole& AProprietaire, IPtr<IInformationApplication> AInformation)
      : Proprietaire(AProprietaire), Information(std::move(AInformation)) {
    try {
      Journal = std::make_unique<TLogger>(std::make_unique<TStockageDebugConsole>(
          RepertoireComposant(UString(KIdComposantConsole)) + u"DebugConsole.txt"));
    } catch (const Exception&) {
      // No debug log where its file cannot be written; the console works on.
    }
  }

  ~TImpl() {
    if (Timer != 0) BoucleTimer->LibererTimer(Timer);
    Ecoute.reset();
    Connexions.clear();
  }

  void Tracer(const UString& ATexte) {
    if (!Journal) return;
    try {
      Journal->adln(ATexte);
    } catch (const Exception&) {
      Journal.reset();
    }
  }

  static UString Cle(const UString& AIdent) { return MinusculesAscii(AIdent); }

  TypeServeurConsole* Trouver(const UString& AIdent) {
    for (TypeServeurConsole& s : Serveurs)
      if (EgalAsciiSansCasse(s.Infos.IdentifiantServiceWindows, AIdent)) return &s;
    return nullptr;
  }

  TypeServeurConsole& Exiger(const UString& AIdent) {
    if (TypeServeurConsole* s = Trouver(AIdent)) return *s;
    throw Exception(Format(RS_ServeurConsoleInconnu, {AIdent}));
  }

  TConnexionConsoleAdministration& Connexion(const UString& AIdent) {
    const auto c = Connexions.find(Cle(AIdent));
    if (c == Connexions.end() || !c->second->Connectee()) {
      const TypeServeurConsole* s = Trouver(AIdent);
      throw Exception(
          Format(RS_ServeurConsoleNonConnecte, {s ? NomServeurAdministre(s->Infos) : AIdent}));
    }
    return *c->second;
  }

  // The state of a server the manager does not know: running while its
  // administration pipe answers.
  static uint32_t EtatHorsGestionnaire(const TypeInfosServeurAdministre& AInfos) {
    return !AInfos.NomTubeNomme.empty() && ServeurEcouteSurTube(AInfos.NomTubeNomme)
               ? SERVICE_RUNNING
               : 0;
  }

  // The manager's state, else the one outside it.
  static uint32_t EtatActuel(const TypeInfosServeurAdministre& AInfos) {
    const uint32_t LEtat =
        TServiceControlManager::EtatDuServiceNT(AInfos.IdentifiantServiceWindows);
    return LEtat != 0 ? LEtat : EtatHorsGestionnaire(AInfos);
  }

  static void LireEtat(TypeServeurConsole& s) {
    TypeInfosServiceNT i;
    s.Installe = TServiceControlManager::GetInfosServiceNT(s.Infos.IdentifiantServiceWindows, i);
    if (!s.Installe) i.Etat = EtatHorsGestionnaire(s.Infos);
    s.HorsGestionnaire = !s.Installe && i.Etat != 0;
    s.Etat = i.Etat;
    s.ModeDemarrage = s.Installe ? i.ModeDemarrage : MODE_DEMARRAGE_INCONNU;
    s.LibelleEtat = i.LibelleEtat();
    s.LibelleModeDemarrage = s.Installe ? i.LibelleModeDemarrage() : UString();
    s.RaisonArret.clear();
    TypeStatutServiceNT LStatut;
    if (s.Etat == SERVICE_STOPPED &&
        TServiceControlManager::DernierStatutServiceNT(s.Infos.IdentifiantServiceWindows, LStatut))
      // A last status that does not say stopped: the server never reported its end.
      s.RaisonArret =
          LStatut.EtatCourant == SERVICE_STOPPED
              ? LibelleRaisonArret(LStatut.CodeSortieWin32, LStatut.CodeSortieSpecifique)
              : LibelleRaisonArret(1067, 0);
    // A server that failed to start: what it said first.
    if (s.Etat == SERVICE_STOPPED && LStatut.CodeSortieWin32 == KErreurSpecifiqueService)
      if (const UString LSortie =
              TServiceControlManager::DerniereSortieServiceNT(s.Infos.IdentifiantServiceWindows);
          !LSortie.empty())
        s.RaisonArret = LSortie + u" ; " + s.RaisonArret;
  }

  void Relire() {
    std::vector<TypeServeurConsole> LNouveaux;
    for (TypeInfosServeurAdministre& i :
         ListeServeursAdministres(Information.get()).GetInfosServeursAdministres()) {
      TypeServeurConsole s;
      s.Infos = std::move(i);
      LireEtat(s);
      const auto c = Connexions.find(Cle(s.Infos.IdentifiantServiceWindows));
      s.Connecte = c != Connexions.end() && c->second->Connectee();
      if (EtatEnAttente(s.Etat)) Surveiller(s.Infos.IdentifiantServiceWindows, 0, false);
      LNouveaux.push_back(std::move(s));
    }
    // A server gone from the list takes its channel with it.
    std::erase_if(Connexions, [&](const auto& c) {
      return std::none_of(LNouveaux.begin(), LNouveaux.end(), [&](const TypeServeurConsole& s) {
        return Cle(s.Infos.IdentifiantServiceWindows) == c.first;
      });
    });
    Serveurs = std::move(LNouveaux);
  }

  void Changement() {
    if (Proprietaire.SurChangement) std::function<void()>(Proprietaire.SurChangement)();
  }

  void Rafraichir() {
    Relire();
    Changement();
  }

  // AVoulu 0: until the state settles. A server already watched keeps its
  // watch unless ARemplacer.
  void Surveiller(const UString& AIdent, uint32_t AVoulu, bool ARemplacer,
                  bool ADemarrage = false) {
    const TSurveillance LSurveillance{
        AIdent, AVoulu, HorlogeReelle().Maintenant() + KDureeSurveillance, ADemarrage};
    if (ARemplacer)
      Surveilles[Cle(AIdent)] = LSurveillance;
    else
      Surveilles.try_emplace(Cle(AIdent), LSurveillance);
    if (Timer != 0) return;
    BoucleTimer = &TBoucleMessages::Principale();
    Timer = BoucleTimer->CreerTimer(KPeriodeSurveillanceMs, [this] { Surveillance(); });
  }

  // A tick: the watched servers' states read again; the list is refreshed
  // when one changed.
  void Surveillance() {
    bool LChange = false;
    std::vector<UString> LEchecs;
    const TInstant LMaintenant = HorlogeReelle().Maintenant();
    for (auto s = Surveilles.begin(); s != Surveilles.end();) {
      const TypeServeurConsole* LAffiche = Trouver(s->second.Ident);
      const uint32_t LEtat = LAffiche ? EtatActuel(LAffiche->Infos) : 0;
      if (LAffiche == nullptr || LAffiche->Etat != LEtat) LChange = true;
      // A server outside the manager that stopped has no state left.
      const bool LAtteint =
          s->second.Voulu == 0
              ? !EtatEnAttente(LEtat)
              : LEtat == s->second.Voulu || (LEtat == 0 && s->second.Voulu == SERVICE_STOPPED);
      if (LAtteint && s->second.Demarrage && LEtat != SERVICE_RUNNING)
        LEchecs.push_back(s->second.Ident);
      if (LAffiche == nullptr || LAtteint || LMaintenant > s->second.Echeance)
        s = Surveilles.erase(s);
      else
        ++s;
    }
    if (Surveilles.empty() && Timer != 0) {
      BoucleTimer->LibererTimer(Timer);
      Timer = 0;
    }
    if (LChange || !LEchecs.empty()) Rafraichir();
    for (const UString& LIdent : LEchecs) SignalerEchecDemarrage(LIdent);
  }

  // Why the start of AIdent failed, in the message the console shows:
  // "Le serveur … n'a pas démarré (…)", the server's last words first.
  UString MessageEchecDemarrage(const UString& AIdent, uint32_t ACode) {
    const TypeServeurConsole* s = Trouver(AIdent);
    const UString LNom = s ? NomServeurAdministre(s->Infos) : AIdent;
    UString LCause = s && !s->RaisonArret.empty() ? s->RaisonArret
                     : ACode != 0                 ? LibelleRaisonArret(0, ACode)
                     : s                          ? s->LibelleEtat
                                                  : UString();
    // A start that failed is never a normal stop.
    if (LCause.empty() || LCause == Charger(RS_RaisonArretNormale))
      LCause = Charger(RS_RaisonArretPendantDemarrage);
    // What the server said before it ended names the cause.
    if (const UString LSortie = TServiceControlManager::DerniereSortieServiceNT(AIdent);
        !LSortie.empty() && LCause.find(LSortie) == UString::npos)
      LCause = LSortie + u" ; " + LCause;
    Tracer(u"Échec du démarrage de " + AIdent + u" : " + LCause);
    return Format(RS_ServeurConsoleNonDemarre, {LNom, LCause});
  }

  // A start left pending by the manager ended without the server running.
  void SignalerEchecDemarrage(const UString& AIdent) {
    const UString LMessage = MessageEchecDemarrage(AIdent, 0);
    if (auto LSur = Proprietaire.SurEchecDemarrage) LSur(AIdent, LMessage);
  }

  // The server closed the channel (it stopped) or the channel failed.
  void Perte(const UString& ACle) {
    const auto c = Connexions.find(ACle);
    if (c == Connexions.end()) return;
    Tracer(u"Connexion perdue : " + ACle);
    Connexions.erase(c);
    Relire();
    // A server that died drops its channel before its supervisor records
    // the end: the state is followed until it says stopped.
    for (const TypeServeurConsole& s : Serveurs)
      if (Cle(s.Infos.IdentifiantServiceWindows) == ACle && s.Etat != 0 &&
          s.Etat != SERVICE_STOPPED)
        Surveiller(s.Infos.IdentifiantServiceWindows, SERVICE_STOPPED, false);
    Changement();
  }

  // A manager command on a thread of its own; its final state and code.
  bool ChangerEtat(const UString& AIdent, uint32_t& AEtat, uint32_t& ACode) {
    return PendantLaBoucle(
        [&] { return TServiceControlManager::ChangerEtatServiceNT(AIdent, AEtat, ACode); });
  }
};

TServeursConsole::TServeursConsole(const IPtr<IInformationApplication>& AInformation)
    : FImpl(std::make_unique<TImpl>(*this, AInformation)) {}

TServeursConsole::~TServeursConsole() = default;

void TServeursConsole::Rafraichir() {
  FImpl->Rafraichir();
}

const std::vector<TypeServeurConsole>& TServeursConsole::Serveurs() const {
  return FImpl->Serveurs;
}

const TypeServeurConsole* TServeursConsole::Serveur(const UString& AIdent) const {
  return FImpl->Trouver(AIdent);
}

void TServeursConsole::EcouterAnnonces() {
  if (FImpl->Ecoute) return;
  TImpl* LImpl = FImpl.get();
  FImpl->Ecoute = std::make_unique<TEcouteAnnoncesServeurs>(
      TubeAnnoncesConsole(FImpl->Information.get()), [LImpl] {
        LImpl->Tracer(u"Annonce d'un serveur");
        LImpl->Rafraichir();
      });
}

bool TServeursConsole::EstAdministrateur() {
  return EstMembreAdministrateurs();
}

void TServeursConsole::Demarrer(const UString& AIdent) {
  const UString LIdent = FImpl->Exiger(AIdent).Infos.IdentifiantServiceWindows;
  const UString LNom = NomServeurAdministre(FImpl->Exiger(AIdent).Infos);
  if (!FImpl->Exiger(AIdent).Installe)
    throw Exception(Format(RS_ServeurConsoleNonInstalle, {LNom}));
  FImpl->Tracer(u"Démarrage de " + LIdent);
  uint32_t LEtat = SERVICE_RUNNING, LCode = 0;
  const bool LOk = FImpl->ChangerEtat(LIdent, LEtat, LCode);
  // The manager waits as long as the server's last report asks; a server
  // still starting then is no failure yet: it is followed until it settles,
  // and a failure then is reported by SurEchecDemarrage.
  if (!LOk && EtatEnAttente(LEtat)) FImpl->Surveiller(LIdent, 0, true, true);
  FImpl->Rafraichir();
  if (LOk || EtatEnAttente(LEtat)) return;
  throw Exception(FImpl->MessageEchecDemarrage(LIdent, LCode));
}

void TServeursConsole::Arreter(const UString& AIdent) {
  const UString LIdent = FImpl->Exiger(AIdent).Infos.IdentifiantServiceWindows;
  const UString LNom = NomServeurAdministre(FImpl->Exiger(AIdent).Infos);
  if (!FImpl->Exiger(AIdent).Installe)
    throw Exception(Format(RS_ServeurConsoleNonInstalle, {LNom}));
  FImpl->Tracer(u"Arrêt de " + LIdent);
  FImpl->Connexions.erase(TImpl::Cle(LIdent));
  uint32_t LEtat = SERVICE_STOPPED, LCode = 0;
  const bool LOk = FImpl->ChangerEtat(LIdent, LEtat, LCode);
  if (!LOk && EtatEnAttente(LEtat)) FImpl->Surveiller(LIdent, SERVICE_STOPPED, true);
  FImpl->Rafraichir();
  if (LOk || EtatEnAttente(LEtat)) return;
  const TypeServeurConsole* s = FImpl->Trouver(LIdent);
  throw Exception(Format(RS_ServeurConsoleNonArrete, {LNom, s ? s->LibelleEtat : UString()}));
}

void TServeursConsole::Installer(const UString& AIdent) {
  const TypeInfosServeurAdministre LInfos = FImpl->Exiger(AIdent).Infos;
  const UString& LIdent = LInfos.IdentifiantServiceWindows;
  const UString LNom = NomServeurAdministre(LInfos);
  if (!EstAdministrateur()) throw Exception(Charger(RS_ServeurConsoleAdministrateurRequis));
  if (TServiceControlManager::ServiceNTEstInstalle(LIdent))
    throw Exception(Format(RS_ServeurConsoleDejaInstalle, {LNom}));
  // The instance as its server installs itself: the service of the instance
  // named in the entry, the entry's program and version.
  IPtr<IParametresServicesNT> LParametres = Nouveau<TParametresServicesNTMultiServeurInfosXFCG>(
      Nouveau<TInformationApplicationKIV>(PCV_KIV, LInfos.Version, KGenreServeur), u"Tessaron",
      u"KIV Serveur", LInfos.GUID, Charger(RS_DescriptionServiceKiV), LInfos.CheminCompletExe,
      UString(), u"KIV");
  if (LInfos.GUID.empty() || !EgalAsciiSansCasse(LParametres->GetIdentifiant(), LIdent))
    throw Exception(
        Format(RS_ServeurConsoleEntreeIncoherente, {LNom, LParametres->GetIdentifiant(), LIdent}));
  FImpl->Tracer(u"Installation de " + LIdent);
  if (!TServiceControlManager::InstallerServiceNT(
          LIdent, LParametres->GetTitre(), LParametres->GetDescription(), LInfos.CheminCompletExe,
          DecouperLigneDeCommande(LParametres->GetParametresLigneDeCommande()),
          LParametres->GetGroupe(), LParametres->GetDependances())) {
    const UString LCause = DepuisUtf8(std::strerror(errno));
    FImpl->Rafraichir();
    throw Exception(Format(RS_ServeurConsoleInstallationImpossible, {LNom, LCause}));
  }
  FImpl->Rafraichir();
}

void TServeursConsole::Desinstaller(const UString& AIdent) {
  const UString LIdent = FImpl->Exiger(AIdent).Infos.IdentifiantServiceWindows;
  const UString LNom = NomServeurAdministre(FImpl->Exiger(AIdent).Infos);
  if (!EstAdministrateur()) throw Exception(Charger(RS_ServeurConsoleAdministrateurRequis));
  const uint32_t LEtat = TServiceControlManager::EtatDuServiceNT(LIdent);
  if (LEtat == 0) throw Exception(Format(RS_ServeurConsoleNonInstalle, {LNom}));
  if (LEtat != SERVICE_STOPPED) throw Exception(Format(RS_ServeurConsoleEnMarche, {LNom}));
  FImpl->Tracer(u"Désinstallation de " + LIdent);
  if (!TServiceControlManager::DesinstallerServiceNT(LIdent)) {
    const UString LCause = DepuisUtf8(std::strerror(errno));
    FImpl->Rafraichir();
    throw Exception(Format(RS_ServeurConsoleDesinstallationImpossible, {LNom, LCause}));
  }
  FImpl->Rafraichir();
}

void TServeursConsole::Connecter(const UString& AIdent, UString& AMotDePasse) {
  struct TEffacement {
    UString& Secret;
    ~TEffacement() { EffacerSecret(Secret); }
  } LEffacement{AMotDePasse};
  const TypeInfosServeurAdministre LInfos = FImpl->Exiger(AIdent).Infos;
  const UString LCle = TImpl::Cle(LInfos.IdentifiantServiceWindows);
  FImpl->Connexions.erase(LCle);
  FImpl->Tracer(u"Connexion à " + LInfos.IdentifiantServiceWindows);
  std::unique_ptr<TConnexionConsoleAdministration> LConnexion;
  try {
    LConnexion = std::make_unique<TConnexionConsoleAdministration>(LInfos.NomTubeNomme, AMotDePasse,
                                                                   KDelaiConnexion);
  } catch (const Exception& e) {
    FImpl->Tracer(u"Échec de la connexion à " + LInfos.IdentifiantServiceWindows + u" : " +
                  e.Message());
    FImpl->Rafraichir();
    throw Exception(e.Message());
  }
  TImpl* LImpl = FImpl.get();
  LConnexion->SetSurPerte([LImpl, LCle] { LImpl->Perte(LCle); });
  FImpl->Connexions[LCle] = std::move(LConnexion);
  FImpl->Tracer(u"Connecté à " + LInfos.IdentifiantServiceWindows);
  FImpl->Rafraichir();
}

void TServeursConsole::Deconnecter(const UString& AIdent) {
  if (FImpl->Connexions.erase(TImpl::Cle(AIdent)) == 0) return;
  FImpl->Tracer(u"Déconnexion de " + AIdent);
  FImpl->Rafraichir();
}

void TServeursConsole::GetLibelles(const UString& AIdent, UString& ANom, UString& ADescriptif) {
  FImpl->Connexion(AIdent).Administration()->GetLibelles(ANom, ADescriptif);
}

void TServeursConsole::AffecterLibelles(const UString& AIdent, const UString& ANom,
                                        const UString& ADescriptif) {
  FImpl->Connexion(AIdent).Administration()->AffecterLibelles(ANom, ADescriptif);
  FImpl->Tracer(u"Libellés de " + AIdent + u" changés");
  // The server records its new labels in the list.
  FImpl->Rafraichir();
}

UString TServeursConsole::GetJournal(const UString& AIdent,
                                     const std::vector<UString>& ACategories) {
  return FImpl->Connexion(AIdent).Administration()->GetJournal(ACategories, 0);
}

void TServeursConsole::Stopper(const UString& AIdent) {
  const UString LIdent = FImpl->Exiger(AIdent).Infos.IdentifiantServiceWindows;
  FImpl->Connexion(LIdent).Administration()->StopperApplication();
  FImpl->Tracer(u"Arrêt demandé à " + LIdent);
  FImpl->Connexions.erase(TImpl::Cle(LIdent));
  // Its state is followed until it has stopped.
  FImpl->Surveiller(LIdent, SERVICE_STOPPED, true);
  FImpl->Rafraichir();
}

}  // namespace tessaron

// The update-service client (ClientSvcMaj.h).
#include "service/update/ClientSvcMaj.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>

#include "database/DisqueVolumeInformations.h"
#include "database/OptionsCommunProduits.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/XMLUtils.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "protocol/EtatModeExclusif.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/ParametresServicesNT.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/application/ServiceCorva.h"
#include "service/application/ServiceNTCorva.h"
#include "service/http/SessionWinHttp.h"
#include "service/pipes/InterlocuteurServiceCommunication.h"
#include "service/pipes/TimeoutInterlocuteurServiceCommunication.h"
#include "service/update/CanalSvcMaj.h"
#include "service/update/LancementADistance.h"
#include "service/update/RessourcesSvcMaj.h"

namespace tessaron {

namespace {

// The proxies of the services offered to the update service: every method
// with the fixed key, offered to the update service's type alone.
IPtr<IProxyServiceInvocable> ProxyOffertSvcMaj(IPtr<IInfoServiceInvocable> AInfo) {
  for (int32_t i = 0; i < AInfo->GetNombreMethodes(); ++i)
    AInfo->GetInfoMethodeDIndice(i)->FAutorisationsSpeciales |= KAutorisationCleFixe;
  return Nouveau<TProxyGeneriqueServiceInvocable>(AInfo, false, KTypeDeClientServiceMaj);
}

// An empty string means the link could not be read; the caller passes it on as it is.
UString LienExecutableSvcMaj() {
  std::string LChemin;
  return SystemeFichiers().LireLien("/proc/self/exe", LChemin) ? DepuisUtf8(LChemin) : UString();
}

UString RepertoireCourantSvcMaj() {
  // getcwd fills a buffer of fixed size, so the string is then cut at the first null character.
  // Without that, the result would carry PATH_MAX characters, mostly nulls.
  std::string LChemin(PATH_MAX, '\0');
  if (::getcwd(LChemin.data(), LChemin.size()) == nullptr) return {};
  LChemin.resize(std::char_traits<char>::length(LChemin.c_str()));
  return DepuisUtf8(LChemin);
}

// The folder of a path (up to its last separator, included).
UString DossierDeSvcMaj(const UString& AChemin) {
  // Both separators count, because the path may be a UNC one: "/opt/a/b" gives "/opt/a/", and a
  // bare file name gives an empty folder.
  const size_t p = AChemin.find_last_of(u"/\\");
  return p == UString::npos ? UString() : AChemin.substr(0, p + 1);
}

}  // namespace

// ---------------------------------------------------------------------------
// Companions: each holds its client uncounted; the client lets them go
// before it goes.

class TAbonneSvcMaj : public TObjetInterfacable,
                      public virtual IAbonneInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TAbonneSvcMaj, TObjetInterfacable)
  TS_INTERFACES(IAbonneInterlocuteurServiceCommunication)
  explicit TAbonneSvcMaj(TClientBasNiveauSvcMaj* AClient)
      : TObjetInterfacable(true), FClient(AClient) {}
  // Called by Fermer. The channel may still hold this subscriber after the client has gone, and
  // every callback that uses FClient tests it for that reason.
  void Oublier() { FClient = nullptr; }
  void SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur) override {
    if (FClient) FClient->SurConnexion(AInterlocuteur);
  }
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override {
    if (FClient) FClient->SurDeconnexion();
  }
  void SurTrace(const UString&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const UString&) override {}
  void SurDebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>& i, int32_t n) override {
    // The client may have been built without a timeout object; the wait is then simply not
    // reported.
    if (FClient && FClient->Timeout()) FClient->Timeout()->DebutAttenteAppelSynchrone(i, n);
  }
  void SurFinAttenteAppelSynchrone(const IPtr<IInterlocuteur>& i, int32_t n) override {
    if (FClient && FClient->Timeout()) FClient->Timeout()->FinAttenteAppelSynchrone(i, n);
  }

 private:
  TClientBasNiveauSvcMaj* FClient;
};

// The connection wait: ends on PretAServir (through the client) or when the
// channel stops.
class TParamAppelSynchroneAttenteSvcMaj : public TObjetInterfacable,
                                          public virtual IParamAppelSynchroneServiceCommunication,
                                          public virtual IAbonneServiceCommunication {
 public:
  TS_CLASSE(TParamAppelSynchroneAttenteSvcMaj, TObjetInterfacable)
  TS_INTERFACES(IParamAppelSynchroneServiceCommunication, IAbonneServiceCommunication)
  explicit TParamAppelSynchroneAttenteSvcMaj(TClientBasNiveauSvcMaj* AClient)
      : TObjetInterfacable(true), FClient(AClient) {}

  // The flag belongs to the waiting call. It is given to the client as well, so that either side
  // can end the wait: the client when the service is ready, this object when the channel stops.
  void DeclPtrAttenteTerminee(bool* APtr) override {
    FPtr = APtr;
    FClient->DeclPtrAttenteTerminee(APtr);
  }
  // The flag goes out of use when the wait ends. Both copies are cleared so that a late
  // PretAServir or SurArret does not write through a dead pointer.
  void AttenteTerminee() override {
    FPtr = nullptr;
    FClient->DeclPtrAttenteTerminee(nullptr);
  }
  void SurDemarrage() override {}
  void SurOuvertureCanal(int64_t) override {}
  void SurFermetureCanal(int64_t) override {}
  void SurEnvoiDonnees(int64_t, int32_t) override {}
  void SurReceptionDonnees(int64_t, std::vector<uint8_t>&) override {}
  void SurDiffusionParametre(int64_t, const IPtr<IInterface>&) override {}
  void SurTrace(const UString&) override {}
  void SurErreur(int64_t, const UString&) override {}
  // A channel that stops will bring no PretAServir, so the wait ends now instead of running to its
  // full delay.
  void SurArret() override {
    if (FPtr) *FPtr = true;
  }

 private:
  TClientBasNiveauSvcMaj* FClient;
  bool* FPtr = nullptr;
};

class TAbonneReinitWinhttpClientSvcMaj : public TObjetInterfacable,
                                         public virtual IAbonneReinitWinhttp {
 public:
  TS_CLASSE(TAbonneReinitWinhttpClientSvcMaj, TObjetInterfacable)
  TS_INTERFACES(IAbonneReinitWinhttp)
  explicit TAbonneReinitWinhttpClientSvcMaj(TClientBasNiveauSvcMaj* AClient)
      : TObjetInterfacable(true), FClient(AClient) {}
  // The WinHTTP session holds its subscribers on its own, so the link to the client is cut before
  // unsubscribing.
  void Oublier() { FClient = nullptr; }
  void SurReinitParamWinhttp() override {
    if (FClient) FClient->ValiderParametresWinhttp();
  }

 private:
  TClientBasNiveauSvcMaj* FClient;
};

// Opens the channel again once 30 s have passed since the last attempt (the
// first counts from the creation). A timer of the main loop wakes it every
// tenth of that delay, so that a server with nothing else to do still
// retries.
class TServiceReconnexionServeurSvcMaj : public TServiceCorvaNonReentrant {
 public:
  TS_CLASSE(TServiceReconnexionServeurSvcMaj, TServiceCorvaNonReentrant)
  explicit TServiceReconnexionServeurSvcMaj(
      IPtr<IInterlocuteurLocalServiceCommunication> AInterlocuteur)
      : TServiceCorvaNonReentrant(true),
        FInterlocuteur(std::move(AInterlocuteur)),
        FDernier(TickCountBoucle()),
        FBoucle(&TBoucleMessages::Principale()),
        FReveil(FBoucle->CreerTimer(KDelaiReconnexionSvcMaj / 10, [] {})) {}
  // Before the main loop goes.
  void LibererReveil() {
    if (FReveil != 0) FBoucle->LibererTimer(FReveil);
    FReveil = 0;
  }
  // Runs with the idle services. It only starts the channel and does not wait for the connection,
  // so the loop is not held up. The result is true on every path.
  bool Invoquer() override {
    const uint32_t LMaintenant = TickCountBoucle();
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFF00 to
    // 0x00000100 it gives 512. Exactly the delay is still too early; only more than the delay
    // triggers an attempt.
    if (static_cast<uint32_t>(LMaintenant - FDernier) <= KDelaiReconnexionSvcMaj) return true;
    // The date is set before the attempt and even when the channel is already active, so a channel
    // that drops soon after is retried only after a full delay.
    FDernier = LMaintenant;
    if (!FInterlocuteur->GetServiceActif()) FInterlocuteur->Demarrer();
    return true;
  }

 private:
  IPtr<IInterlocuteurLocalServiceCommunication> FInterlocuteur;
  uint32_t FDernier;
  TBoucleMessages* FBoucle;
  // Initialised from FBoucle, and therefore declared after it. The timer's callback is empty:
  // waking the loop is enough to make the idle services run.
  TBoucleMessages::TIdTimer FReveil;
};

namespace {

// What the update service calls to inform the program. Each call passes straight to the client,
// held uncounted, which is why Fermer empties the proxy list.
class TNotifClientSvcMaj : public TServiceInvocable, public virtual INotifClientSvcMaj {
 public:
  TS_CLASSE(TNotifClientSvcMaj, TServiceInvocable)
  TS_INTERFACES(INotifClientSvcMaj)
  TNotifClientSvcMaj(TListeProxiesServicesInvocables* AListe, TClientBasNiveauSvcMaj* AClient)
      : TServiceInvocable(AListe), FClient(AClient) {}
  void PretAServir() override { FClient->SurPretAServir(); }
  void NouvelleVersionDisponible(const TypeVersion& AVersion) override {
    FClient->SurNouvelleVersionDisponible(AVersion);
  }
  void ProgressionTelechargement(int32_t ATelecharge, int32_t ATailleTotale) override {
    FClient->SurProgressionTelechargement(ATelecharge, ATailleTotale);
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(ProxyOffertSvcMaj(InfoServiceInvocable<INotifClientSvcMaj>()));
  }

 private:
  TClientBasNiveauSvcMaj* FClient;
};

// What the update service asks of the program: its description, whether it may stop, and the stop
// itself. A refusal travels back as false with the reason in ARaisonRefus.
class TServiceClientSvcMaj : public TServiceInvocable, public virtual IServiceClientSvcMaj {
 public:
  TS_CLASSE(TServiceClientSvcMaj, TServiceInvocable)
  TS_INTERFACES(IServiceClientSvcMaj)
  TServiceClientSvcMaj(TListeProxiesServicesInvocables* AListe, TClientBasNiveauSvcMaj* AClient)
      : TServiceInvocable(AListe), FClient(AClient) {}
  TypeInfoMajSvcMaj GetInfoMaj() override { return FClient->GetInfoMaj(); }
  bool ArretPossiblePourMaj(UString& ARaisonRefus) override {
    return FClient->ArretPossiblePourMaj(ARaisonRefus);
  }
  void ArretPourMaj(bool& ARelancer) override { FClient->ArretPourMaj(ARelancer); }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(ProxyOffertSvcMaj(InfoServiceInvocable<IServiceClientSvcMaj>()));
  }

 private:
  TClientBasNiveauSvcMaj* FClient;
};

}  // namespace

// ---------------------------------------------------------------------------

UString CodeProduitSvcMaj(uint8_t AProduit) {
  switch (AProduit) {
    case PCV_NEBRIX:
      return u"NEBRIX";
    case PCV_KIV:
      return u"KIV";
    case PCV_MALVERO:
      return u"MALVERO";
    case PCV_QT:
      return u"QT";
    case PCV_BASEUTILISATEUR:
      return u"BASEUTILISATEUR";
    case PCV_CSTEST:
      return u"CSTEST";
    case PCV_OUTIL:
      return u"OUTIL";
    default:
      return {};
  }
}

// The genre is the index in the table: 2 gives "serveur". Values below 0 or above 6 give an empty
// string, so a genre added elsewhere needs its entry here and the bound of 7 raised.
UString CodeGenreApplicationSvcMaj(int32_t AGenre) {
  static constexpr const char16_t* KGenres[] = {
      u"monoposte", u"client", u"serveur", u"relais", u"net", u"controleur", u"serviceweb"};
  return AGenre >= 0 && AGenre < 7 ? UString(KGenres[AGenre]) : UString();
}

TClientBasNiveauSvcMaj::TClientBasNiveauSvcMaj(
    IPtr<IInformationApplication> AInformation, bool ADemarrer,
    const TypeParamClientSvcMaj& ADefaut, IPtr<TTimeoutInterlocuteurServiceCommunication> ATimeout,
    IPtr<IPointDAttacheCanauxCommunication> APointDAttache)
    : TObjetInterfacable(true),
      FInformation(std::move(AInformation)),
      FTimeout(std::move(ATimeout)) {
  // The order matters: ConstruireInfoMaj reads both the parameters, for the effective options, and
  // FIdProcessus.
  LireParametres(ADefaut);
  FIdProcessus = static_cast<uint32_t>(::getpid());
  // Either switch marks a start made by the update service. ArretPourMaj then asks for no restart,
  // and the automatic installation skips its conditions.
  FLanceParServiceMaj =
      TLigneDeCommande::ParametrePresent(u"maj") || TLigneDeCommande::ParametrePresent(u"testmaj");
  ConstruireInfoMaj();
  if (!APointDAttache) APointDAttache = CreerPointDAttacheClientSvcMaj();
  CreerInterlocuteurLocalServiceCommunication(0, std::move(APointDAttache), KTypeDeClientMiseAJour,
                                              FInterlocuteur);
  FAbonneSvcMaj = Nouveau<TAbonneSvcMaj>(this);
  FInterlocuteur->GetAbonnes()->Abonner(
      IPtr<IAbonneInterlocuteurServiceCommunication>(FAbonneSvcMaj));
  TListeProxiesServicesInvocables* LListe = As<IInterlocuteur>(FInterlocuteur)->GetListeProxies();
  // The returned pointers are dropped on purpose: the services are reached through LListe. They
  // are registered before the channel can start, so the update service finds them as soon as it
  // connects.
  Nouveau<TNotifClientSvcMaj>(LListe, this);
  Nouveau<TServiceClientSvcMaj>(LListe, this);
  FAbonneReinitWinhttp = Nouveau<TAbonneReinitWinhttpClientSvcMaj>(this);
  TSingletonSessionWinHttp::AbonnerPourReinit(IPtr<IAbonneReinitWinhttp>(FAbonneReinitWinhttp));
  if (ADemarrer) Demarrer();
}

TClientBasNiveauSvcMaj::~TClientBasNiveauSvcMaj() {
  try {
    Fermer();
  } catch (const Exception&) {
    // Letting go of the channel reports nothing worth raising from here.
  }
}

// Undoes the constructor and Demarrer. It may be called by the owner and again by the destructor:
// FFerme, set first, makes the second call do nothing and also stops Demarrer and a new wait.
void TClientBasNiveauSvcMaj::Fermer() {
  if (FFerme) return;
  FFerme = true;
  if (FAbonneReinitWinhttp) {
    FAbonneReinitWinhttp->Oublier();
    TSingletonSessionWinHttp::DesabonnerPourReinit(
        IPtr<IAbonneReinitWinhttp>(FAbonneReinitWinhttp));
  }
  // The reconnection service goes before the channel is stopped, otherwise it could open again a
  // channel that is being closed. Its timer is released while the main loop still exists.
  if (FReconnexion) {
    TServicesApplication::Enlever(IPtr<IServiceCorva>(FReconnexion));
    FReconnexion->SetServiceActif(false);
    FReconnexion->LibererReveil();
    FReconnexion = nullptr;
  }
  // Cleared before the channel is stopped, so that anything run during the closing gets the "not
  // connected" exception from ServiceServeur() rather than a call on a dying channel.
  FConnecte = false;
  FServiceServeur = nullptr;
  if (FInterlocuteur) {
    FInterlocuteur->SetServiceActif(false);
    // The subscriber is cut off only once the channel is inactive, then removed from the list.
    FAbonneSvcMaj->Oublier();
    FInterlocuteur->GetAbonnes()->Desabonner(
        IPtr<IAbonneInterlocuteurServiceCommunication>(FAbonneSvcMaj));
    // The offered services hold this client uncounted.
    As<IInterlocuteur>(FInterlocuteur)->GetListeProxies()->Vider();
  }
  FAbonnes.clear();
}

// Takes the saved settings when they can be read, and otherwise settles on starting values and
// saves them, so that the next start finds them in the file.
void TClientBasNiveauSvcMaj::LireParametres(const TypeParamClientSvcMaj& ADefaut) {
  FParam = ADefaut;
  const UString LDossier =
      FInformation->GetRepertoire(0, 4, UString(), KOptionRepertoireCreer | KOptionRepertoirePays);
  FFichierParametres = Nouveau<TPersistanceParametresApplicatif>(LDossier);
  const TNoeudXML LRacine = FFichierParametres->GetRacine();
  try {
    if (LRacine && FParam.DeserialiserDepuisXml(LRacine)) return;
  } catch (const EConvertError&) {
    // An unreadable element is replaced by the defaults below.
  }
  // Turns off both forms of automatic update: the one made by the service and the one made when
  // the program starts.
  auto LSansMajAutomatique = [this] {
    FParam.OptionsMaj.Exclure(osmMajAutomatique);
    FParam.MajDemarrage = false;
  };
  // Automatic updating stays on only if the products' common options allow it and, for a program
  // first started from a remote disk, if its original folder can really be written. The write test
  // is reached only in that remote case.
  if (!OptionsCommunProduits().ActiverMajAutomatiqueParDefaut) {
    LSansMajAutomatique();
  } else if (TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant() &&
             !TFile::DroitReelDEcrireDansRepertoire(
                 DossierDeSvcMaj(TSingletonLancementADistance::ExeOriginalDistant()))) {
    LSansMajAutomatique();
  }
  EnregistrerParametres();
}

void TClientBasNiveauSvcMaj::EnregistrerParametres() {
  const TNoeudXML LRacine = FFichierParametres->GetRacine();
  // Without a root element nothing is saved, and the settings hold for this run only.
  if (!LRacine) return;
  FParam.SerialiserDansXml(LRacine);
  FFichierParametres->Enregistrer();
}

// Gathers what the update service needs to recognise this program, replace it and start it again.
void TClientBasNiveauSvcMaj::ConstruireInfoMaj() {
  FInfoMaj.IdProcessus = FIdProcessus;
  FInfoMaj.NomProduit = CodeProduitSvcMaj(FInformation->GetProduit());
  FInfoMaj.NomComposant = CodeGenreApplicationSvcMaj(FInformation->GetGenreApplication());
  FInfoMaj.PaysDistrib = FInformation->GetCodePays();
  FInfoMaj.NomCommercial = FInformation->GetLibelleVersionApplication(4, nullptr, 10);
  // A program started from a remote disk reports its original path and command line, since those
  // name the copy to update and not the one now running.
  if (TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant()) {
    FInfoMaj.NomExecutable = TSingletonLancementADistance::ExeOriginalDistant();
    FInfoMaj.LigneDeCommande = TSingletonLancementADistance::LigneDeCommandeOriginale();
  } else {
    FInfoMaj.NomExecutable = LienExecutableSvcMaj();
    UString LLigne;
    // Index 0 is the program itself and the bound is included, so two parameters give three pieces
    // separated by single spaces.
    for (int32_t i = 0; i <= TLigneDeCommande::ParamCount(); ++i) {
      if (i > 0) LLigne += u' ';
      LLigne += TLigneDeCommande::ParamStr(i);
    }
    FInfoMaj.LigneDeCommande = LLigne;
  }
  FInfoMaj.CheminDemarrage = RepertoireCourantSvcMaj();
  FInfoMaj.NomServiceNT.clear();
  if (TSingletonServiceNTCorva::EstLance())
    if (IPtr<IParametresServicesNT> p = GetExtensionTypee<IParametresServicesNT>())
      FInfoMaj.NomServiceNT = p->GetNomService();
  FInfoMaj.Version = FInformation->GetVersion();
  RecalculerOptionsEffectives();
}

// Derives what the service is told from the saved settings, and reports whether it changed.
// Without osmMajAutomatique the options are sent empty and the hour as 0: a saved hour of 3 stays
// in FParam but is not announced.
bool TClientBasNiveauSvcMaj::RecalculerOptionsEffectives() {
  TypeOptionsSvcMaj LOptions;
  int32_t LHeure = 0;
  if (FParam.OptionsMaj.Contient(osmMajAutomatique)) {
    LOptions = FParam.OptionsMaj;
    LHeure = FParam.HeureMaj;
  }
  bool LChange = false;
  if (!(LOptions == FInfoMaj.OptionsMaj)) {
    FInfoMaj.OptionsMaj = LOptions;
    LChange = true;
  }
  if (LHeure != FInfoMaj.HeureMaj) {
    FInfoMaj.HeureMaj = LHeure;
    LChange = true;
  }
  return LChange;
}

void TClientBasNiveauSvcMaj::SetParam(const TypeParamClientSvcMaj& AParam) {
  FParam = AParam;
  EnregistrerParametres();
  // The recalculation stands first in the condition so that it runs even when disconnected;
  // FInfoMaj is then already right when the service asks for it through GetInfoMaj. A change with
  // no visible effect sends nothing.
  if (RecalculerOptionsEffectives() && FConnecte && FServiceServeur)
    FServiceServeur->ChangerOptionsMaj(FIdProcessus, FInfoMaj.OptionsMaj, FInfoMaj.HeureMaj);
}

// Every request to the service passes through here, so a call made without a connection raises
// EAbort before anything is sent. Both tests are needed: the proxy may be there before the service
// has said it is ready.
IServiceServeurSvcMaj& TClientBasNiveauSvcMaj::ServiceServeur() {
  if (!FConnecte || !FServiceServeur) throw EAbort(Charger(RS_SvcMajConnexionNonEtablie));
  return *FServiceServeur;
}

void TClientBasNiveauSvcMaj::ChercherDerniereVersionEx(bool AForcerInterrogation,
                                                       TypeVersion& AVersion) {
  ServiceServeur().ChercherDerniereVersionEx(FIdProcessus, AForcerInterrogation, AVersion);
}

bool TClientBasNiveauSvcMaj::VersionDisponible(const TypeVersion& AVersion) {
  return ServiceServeur().VersionDisponible(FIdProcessus, AVersion);
}

void TClientBasNiveauSvcMaj::TelechargerVersion(const TypeVersion& AVersion) {
  ServiceServeur().TelechargerVersion(FIdProcessus, AVersion);
}

int32_t TClientBasNiveauSvcMaj::NombreAutresClientsDeMemeExecutable() {
  return ServiceServeur().NombreAutresClientsDeMemeExecutable(FIdProcessus);
}

void TClientBasNiveauSvcMaj::InstallerVersion(const TypeVersion& AVersion) {
  ServiceServeur().InstallerVersion(FIdProcessus, AVersion);
}

bool TClientBasNiveauSvcMaj::ServiceTelechargementAccessible() {
  return ServiceServeur().ServiceTelechargementAccessible();
}

bool TClientBasNiveauSvcMaj::DroitDEcrireDans(const UString& ACheminUnc) {
  return ServiceServeur().DroitDEcrireDans(ACheminUnc);
}

UString TClientBasNiveauSvcMaj::GetJournal(const std::vector<UString>& ACategories,
                                           int32_t AIndiceJournal) {
  return ServiceServeur().GetJournal(ACategories, AIndiceJournal);
}

bool TClientBasNiveauSvcMaj::InstallerVersionAEchoue(const TypeVersion& AVersion,
                                                     int32_t AIntervalle) {
  return ServiceServeur().InstallerVersionAEchoue(FIdProcessus, AVersion, AIntervalle);
}

void TClientBasNiveauSvcMaj::ValiderParametresWinhttp() {
  // Unlike the requests above, this notice is dropped in silence when there is no connection,
  // because it comes from a WinHTTP event and not from a caller who could handle an exception.
  if (FConnecte && FServiceServeur) FServiceServeur->ValiderParametresWinhttp();
}

void TClientBasNiveauSvcMaj::Demarrer() {
  if (FFerme) return;
  // A second call reuses the reconnection service already registered. It stays in place whether or
  // not the wait below succeeds, so a service that starts later is still found.
  if (!FReconnexion) {
    FReconnexion = Nouveau<TServiceReconnexionServeurSvcMaj>(FInterlocuteur);
    TServicesApplication::Ajouter(IPtr<IServiceCorva>(FReconnexion), dsiIdle, psiIndifferent, true);
  }
  AttendreConnexionServiceMaj();
}

// Starts the channel if needed and waits until the service is ready, the channel stops or the
// delay runs out. The outcome is not returned: callers learn it from EstConnecte or from the
// exception of ServiceServeur().
void TClientBasNiveauSvcMaj::AttendreConnexionServiceMaj() {
  if (EstConnecte() || FFerme) return;
  // Messages are handled during the wait and may release the last outside reference; this one
  // keeps the client alive until the method returns.
  IPtr<TClientBasNiveauSvcMaj> LGarde(this);
  auto LParam = Nouveau<TParamAppelSynchroneAttenteSvcMaj>(this);
  IPtr<IAbonneServiceCommunication> LAbonne(LParam);
  // Subscribed before the start, so that a channel that fails at once still ends the wait through
  // SurArret. LDesabonner removes the subscription on every way out, exceptions included.
  FInterlocuteur->AbonnerServiceCommunication(LAbonne);
  struct TDesabonner {
    IInterlocuteurLocalServiceCommunication* i;
    IPtr<IAbonneServiceCommunication> a;
    ~TDesabonner() { i->DesabonnerServiceCommunication(a); }
  } LDesabonner{FInterlocuteur.get(), LAbonne};
  if (!FInterlocuteur->GetServiceActif()) FInterlocuteur->Demarrer();
  FInterlocuteur->Attendre(LParam.get(), KDelaiAttenteConnexionSvcMaj, false);
}

void TClientBasNiveauSvcMaj::Abonner(const IPtr<IAbonneClientBasNiveauSvcMaj>& AAbonne) {
  // A null subscriber or one already present is ignored, so each is notified once.
  if (AAbonne && std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) == FAbonnes.end())
    FAbonnes.push_back(AAbonne);
}

void TClientBasNiveauSvcMaj::Desabonner(const IPtr<IAbonneClientBasNiveauSvcMaj>& AAbonne) {
  std::erase(FAbonnes, AAbonne);
}

TypeInfoMajSvcMaj TClientBasNiveauSvcMaj::GetInfoMaj() {
  // Recalculated at each request, so the answer follows the current settings.
  RecalculerOptionsEffectives();
  return FInfoMaj;
}

bool TClientBasNiveauSvcMaj::ArretPossiblePourMaj(UString& ARaisonRefus) {
  ARaisonRefus.clear();
  return SurArretPossiblePourMaj(ARaisonRefus);
}

// The default agrees to stop. A derived class that has a reason to refuse fills ARaisonRefus and
// returns false.
bool TClientBasNiveauSvcMaj::SurArretPossiblePourMaj(UString& ARaisonRefus) {
  ARaisonRefus.clear();
  return true;
}

// Ends the program at the service's request. The quit is posted and the state set before the
// subscribers are told, so a subscriber already sees the client as disconnected and stopping.
void TClientBasNiveauSvcMaj::ArretPourMaj(bool& ARelancer) {
  IPtr<TClientBasNiveauSvcMaj> LGarde(this);
  // If the update service started this program itself, it is not asked to start it again
  // afterwards.
  ARelancer = !FLanceParServiceMaj;
  FConnecte = false;
  FArretDemande = true;
  TBoucleMessages::Principale().Quitter();
  // The loop runs on a copy, because a subscriber may unsubscribe, and so change FAbonnes, while
  // it is being notified.
  for (const auto& a : std::vector(FAbonnes)) a->SurArretPourMaj();
}

// The service may say it is ready before this side has its proxies (both
// sides fetch them at once): the wait ends once both are there.
void TClientBasNiveauSvcMaj::SurPretAServir() {
  // If the proxy is not there yet, only FConnecte is recorded, and SurConnexion ends the wait when
  // it arrives. In the other order the wait ends here.
  FConnecte = true;
  if (FServiceServeur && FPtrAttenteTerminee) *FPtrAttenteTerminee = true;
}

void TClientBasNiveauSvcMaj::SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur) {
  // A null far end leaves no proxy, which counts as not connected even if FConnecte is already
  // set.
  FServiceServeur = AInterlocuteur
                        ? AInterlocuteur->GetListeProxies()->GetService<IServiceServeurSvcMaj>()
                        : nullptr;
  if (FConnecte && FServiceServeur && FPtrAttenteTerminee) *FPtrAttenteTerminee = true;
}

// Both conditions of ServiceServeur() are withdrawn, so a later connection must again bring the
// proxy and the ready signal.
void TClientBasNiveauSvcMaj::SurDeconnexion() {
  FConnecte = false;
  FServiceServeur = nullptr;
}

TClientBasNiveauSvcMajNonGraphique::TClientBasNiveauSvcMajNonGraphique(
    IPtr<IInformationApplication> AInformation, bool ADemarrer,
    const TypeParamClientSvcMaj& ADefaut, IPtr<IPointDAttacheCanauxCommunication> APointDAttache)
    : TClientBasNiveauSvcMaj(std::move(AInformation), ADemarrer, ADefaut,
                             Nouveau<TTimeoutInterlocuteurServiceCommunication>(KDelaiAppelSvcMaj),
                             std::move(APointDAttache)) {}

bool TClientBasNiveauSvcMajNonGraphiqueAvecBase::SurArretPossiblePourMaj(UString& ARaisonRefus) {
  IPtr<IConsultationEtatModeExclusif> e = GetExtensionTypee<IConsultationEtatModeExclusif>();
  // A program without the exclusive-mode extension has nothing to refuse for and follows the base
  // class.
  if (e && e->ModeExclusifEnCours()) {
    ARaisonRefus = Charger(RS_SvcMajServeurModeExclusif);
    return false;
  }
  return TClientBasNiveauSvcMajNonGraphique::SurArretPossiblePourMaj(ARaisonRefus);
}

// ---------------------------------------------------------------------------

void TClientSvcMaj::LireJournalEvenements(const std::vector<UString>& ACategories,
                                          int32_t AIndiceJournal, TDocumentXML& ADocument) {
  // Loaded into a local document first: if the request or the parsing throws, the caller's
  // document keeps its former content.
  TDocumentXML LDocument;
  LDocument.ChargerTexte(FClient->GetJournal(ACategories, AIndiceJournal));
  ADocument = std::move(LDocument);
}

void TClientSvcMajNonGraphique::Installer(const TypeVersion& AVersion, bool ADisponible) {
  // The download comes first when the service does not yet hold the version. If it throws, the
  // installation is not attempted.
  if (!ADisponible) FClient->TelechargerVersion(AVersion);
  FClient->InstallerVersion(AVersion);
}

// Asks for the latest version, remembers it and installs it if it is newer. A manual request
// forces a new query of the server; an automatic one does not.
void TClientSvcMajNonGraphique::ChercherEtInstallerDerniereVersion(bool AAutomatique) {
  try {
    const TypeVersion LActuelle = FClient->GetInfosApplication()->GetVersion();
    TypeVersion LMeilleure;
    FClient->ChercherDerniereVersionEx(!AAutomatique, LMeilleure);
    FClient->SetMeilleureVersion(LMeilleure);
    // Only a strictly newer version goes on: from 5.2, a best version of 5.2 or 5.1 ends here.
    if (!(LActuelle < LMeilleure)) return;
    // A start by the service or a manual request installs at once. Otherwise the start-up update
    // must be enabled and this version must not have failed within the interval; the service is
    // asked about failures only when the answer matters.
    const bool LInstaller =
        FClient->EstLanceParServiceMaj() || !AAutomatique ||
        (FClient->GetParam().MajDemarrage &&
         !FClient->InstallerVersionAEchoue(LMeilleure, KIntervalleEchecInstallationSvcMaj));
    if (LInstaller) Installer(LMeilleure, FClient->VersionDisponible(LMeilleure));
  } catch (const Exception&) {
    // An automatic check must not disturb the program's start, so its errors stop here. A manual
    // request passes them to the caller.
    if (!AAutomatique) throw;
  }
}

void TClientSvcMajNonGraphique::InstallerVersionChoisie(const TypeVersion& AVersion,
                                                        bool ASeulementSiDisponible,
                                                        bool AAutomatique) {
  // The choice is remembered even when it is not newer and nothing gets installed.
  FClient->SetMeilleureVersion(AVersion);
  if (!(FClient->GetInfosApplication()->GetVersion() < AVersion)) return;
  try {
    const bool LDisponible = FClient->VersionDisponible(AVersion);
    // ASeulementSiDisponible counts only in the automatic branch below; here a version not yet
    // downloaded is fetched by Installer.
    if (FClient->EstLanceParServiceMaj() || !AAutomatique) {
      Installer(AVersion, LDisponible);
    } else if (FClient->GetParam().MajDemarrage && (LDisponible || !ASeulementSiDisponible) &&
               !FClient->InstallerVersionAEchoue(AVersion, KIntervalleEchecInstallationSvcMaj)) {
      Installer(AVersion, LDisponible);
    }
  } catch (const Exception&) {
    if (!AAutomatique) throw;
  }
}

void TClientSvcMajNonGraphique::MettreAJourSelonParametres() {
  if (FClient->GetParam().OptionsMaj.Contient(osmDerniereVersion))
    ChercherEtInstallerDerniereVersion(false);
  else
    InstallerVersionChoisie(FClient->GetMeilleureVersion(), true, false);
}

// Returns true when the program should end now because the update has asked it to stop.
bool TClientSvcMajNonGraphiquePrincipal::VerifierMiseAJour(bool AAutomatique) {
  ChercherEtInstallerDerniereVersion(AAutomatique);
  // The quit message may still wait in the queue.
  auto* c = dynamic_cast<TClientBasNiveauSvcMaj*>(FClient.get());
  // ArretPourMaj sets its flag at once, while the loop notes the end only when it handles the quit
  // message, so either sign is enough. Another implementation of the client interface gives a null
  // cast and leaves the loop's answer alone.
  return TBoucleMessages::Principale().EstTermine() || (c && c->ArretDemande());
}

}  // namespace tessaron

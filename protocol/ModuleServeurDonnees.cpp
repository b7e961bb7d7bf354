// The data server module (ModuleServeurDonnees.h).
#include "protocol/ModuleServeurDonnees.h"

#include "database/BaseXi.h"
#include "database/InterfacesNetBase.h"
#include "database/NetBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/Resultat.h"
#include "protocol/ControleEtatApplication.h"

namespace tessaron {

// --- TVueServeurDonnees

TVueServeurDonnees::TVueServeurDonnees(UString ANomApplication, TypeProduitCorvalis AProduit,
                                       UString APortTcp, UString APortUdp,
                                       uint16_t AProduitsCompatibles)
    : FNomApplication(std::move(ANomApplication)),
      FProduit(AProduit),
      FPortTcp(std::move(APortTcp)),
      FPortUdp(std::move(APortUdp)),
      FProduitsCompatibles(AProduitsCompatibles),
      FBlackListage(Nouveau<TBlackListage>()),
      FLimitationPresence(Nouveau<TLimitationPresence>()) {}

TVueServeurDonnees::~TVueServeurDonnees() {
  // The transport may still call back into this object while it goes.
  IPtr<IInterface> LTransport = std::move(FTransport);
  // The member is moved to a local before the release, so a callback made while the transport goes
  // no longer reaches it through Transport().
  LTransport = nullptr;
  // Assigned directly rather than through SetBaseDeDonnees, so OnChangementBaseDeDonnees is not
  // raised by an object being destroyed.
  FBaseDeDonnees = nullptr;
}

void TVueServeurDonnees::SetBaseDeDonnees(IPtr<IBaseDeDonnees> ABase) {
  // Identity of the object decides, not its content: handing over the same base again raises
  // nothing. The new base is in place before the event, so its handler can read it with
  // GetBaseDeDonnees.
  if (FBaseDeDonnees.get() == ABase.get()) return;
  FBaseDeDonnees = std::move(ABase);
  if (OnChangementBaseDeDonnees) OnChangementBaseDeDonnees();
}

void TVueServeurDonnees::SetTcpActif(bool AActif) {
  if (FTcpActif == AActif) return;
  // Changed before the handler runs, so EstActif already answers for the new state inside it; a
  // nested call with the same value stops at the test above.
  FTcpActif = AActif;
  const TEvenement& e = AActif ? OnActivationTcp : OnDesactivationTcp;
  if (e) e();
}

void TVueServeurDonnees::Desactiver(bool AForcer) {
  // A set handler takes over completely: the activity flags are not touched here, and AForcer has
  // a meaning only for it.
  if (OnDesactiver) {
    OnDesactiver(AForcer);
    return;
  }
  SetTcpActif(false);
  SetUdpActif(false);
}

int32_t TVueServeurDonnees::IdentifierLoginChiffre(const uint8_t* ABloc, int32_t ATaille,
                                                   TypeModeDeLogin AGenre,
                                                   const TypeLoginChiffre& ALoginInvite,
                                                   TypeSortiesLoginChiffre& ASorties) {
  if (!OnIdentificationBaseScolaire) return 0;
  return OnIdentificationBaseScolaire(ABloc, ATaille, AGenre, ALoginInvite, ASorties);
}

void TVueServeurDonnees::AjouterClientConnecte(const TypeInfosConnexion& AInfos,
                                               const TypeVersion& AVersion) {
  // An identity already in the table has its record and version replaced, and GCTC_Creation is
  // notified again.
  FClientsConnectes[AInfos.IdentConnexion] = {AInfos, AVersion};
  NotifierChangementTableConnexions(GCTC_Creation, {AInfos});
}

void TVueServeurDonnees::SupprimerClientConnecte(int32_t AIdentConnexion) {
  auto i = FClientsConnectes.find(AIdentConnexion);
  if (i == FClientsConnectes.end()) return;
  // Copied because the erase destroys the entry. Subscribers are told after it, so
  // TrouverClientConnecte no longer finds the connection while they handle the suppression.
  const TypeInfosConnexion LInfos = i->second.Infos;
  FClientsConnectes.erase(i);
  NotifierChangementTableConnexions(GCTC_Suppression, {LInfos});
}

bool TVueServeurDonnees::TrouverClientConnecte(int32_t AIdentConnexion,
                                               TypeVersion& AVersion) const {
  auto i = FClientsConnectes.find(AIdentConnexion);
  // AVersion keeps the caller's value when the connection is unknown.
  if (i == FClientsConnectes.end()) return false;
  AVersion = i->second.Version;
  return true;
}

int32_t TVueServeurDonnees::AbonnerChangementTableConnexions(TChangementTableConnexions AAbonne) {
  // The number is incremented before use, so the first subscriber gets 1 and 0 can serve a caller
  // as "not subscribed".
  FAbonnesConnexions.emplace_back(++FDernierAbonne, std::move(AAbonne));
  return FDernierAbonne;
}

void TVueServeurDonnees::DesabonnerChangementTableConnexions(int32_t ANumero) {
  // An unknown number removes nothing, so unsubscribing twice does no harm.
  std::erase_if(FAbonnesConnexions, [&](const auto& a) { return a.first == ANumero; });
}

void TVueServeurDonnees::NotifierChangementTableConnexions(
    TypeGenreChangementTableCommunication AGenre, const TypeTableauInfosConnexions& AInfos) {
  // A subscriber may unsubscribe while it is told.
  const auto LAbonnes = FAbonnesConnexions;
  // The loop runs over the copy: a subscriber removed during the round is still called in it, and
  // one added waits for the next change. What a subscriber captures must therefore outlive the
  // round.
  for (const auto& [n, f] : LAbonnes)
    if (f) f(FIdentServeurDonnees, AGenre, AInfos);
}

// --- Security settings factory

namespace {
// Held in a function-local static, built at the first call, so it can be set from another unit's
// static initialisation whatever the order.
TFabriqueParametresSecurite& MsdFabriqueParametresSecurite() {
  static TFabriqueParametresSecurite f;
  return f;
}
}  // namespace

void SetFabriqueParametresSecurite(TFabriqueParametresSecurite AFabrique) {
  MsdFabriqueParametresSecurite() = std::move(AFabrique);
}

// The reference is to the shared slot itself: a later SetFabriqueParametresSecurite changes what a
// kept reference calls.
const TFabriqueParametresSecurite& GetFabriqueParametresSecurite() {
  return MsdFabriqueParametresSecurite();
}

// --- Transport binder

namespace {
TLiaisonTransportServeurDonnees& MsdLiaisonTransport() {
  static TLiaisonTransportServeurDonnees f;
  return f;
}

TS_RESOURCESTRING(RS_MsdPasDeBaseChargee, u"Pas de base chargée");
TS_RESOURCESTRING(RS_MsdFichierInaccessible, u"Impossible d'accéder au fichier de la base ouverte");
TS_RESOURCESTRING(RS_MsdEchecEnregistrement,
                  u"Echec de l'enregistrement de la base avant mise en service");

// These texts are lookup keys for LeverErreurActivation. Each must equal the name its raiser is
// registered under, otherwise the refusal leaves as EErreurActivationNonDeclaree.
constexpr const char16_t* KMsdBaseNonChargee = u"EErreurMiseEnServiceBaseNonChargee";
constexpr const char16_t* KMsdFichierInaccessible = u"EErreurMiseEnServiceFichierInaccessible";
constexpr const char16_t* KMsdBaseNonSauvee = u"EErreurMiseEnServiceBaseNonSauvee";
}  // namespace

void SetLiaisonTransportServeurDonnees(TLiaisonTransportServeurDonnees ALiaison) {
  MsdLiaisonTransport() = std::move(ALiaison);
}

// --- TModuleServeurDonnees

TModuleServeurDonnees::TModuleServeurDonnees(
    IInterface* AParametres, TGestionnaireInvocateursMultiples* AGestionnaireInvocateurs,
    UString ANomApplication, TypeProduitCorvalis AProduit, UString APortTcp, UString APortUdp,
    uint16_t AProduitsCompatibles)
    : FParametres(AParametres),
      FGestionnaireInvocateurs(AGestionnaireInvocateurs),
      FServeur(std::move(ANomApplication), AProduit, std::move(APortTcp), std::move(APortUdp),
               AProduitsCompatibles),
      FInfosBasePubliee(Nouveau<TImplInfosBasePublieeServeurNetBase>(AGestionnaireInvocateurs)) {
  // Done before any handler is hooked: if the locator refuses the registration, the constructor
  // ends here and the transport binder has not run.
  TSingletonDictionnaireExtensions::AjouterExtension(IInfosBasePublieeServeur::IID,
                                                     IPtr<IInterface>(FInfosBasePubliee));
  // The handlers capture this, which is why the destructor clears them. ControlerMiseEnService and
  // SurChangementActivation are virtual and resolved at each call, so a derived module's overrides
  // are used once its own construction has begun.
  FServeur.OnQueryActivation = [this] { ControlerMiseEnService(); };
  FServeur.OnChangementActivation = [this](bool AAvant, bool AActive) {
    SurChangementActivation(AAvant, AActive);
  };
  FServeur.OnTraitementOrdreReseauAutorise = [this](int32_t c, const UString& o, int32_t a,
                                                    int32_t i) {
    return TraitementOrdreReseauAutorise(c, o, a, i);
  };
  FServeur.OnRemplirInfosHostServeur = [this](int32_t c, UString& f, UString& i) {
    RemplirInfosHostServeur(c, f, i);
  };
  FServeur.OnErreurSocket = [this](bool e, bool& f, int& c) { SurErreurSocket(e, f, c); };
  LireParametresConnexion();
  // Runs last so that the binder finds the stored ports, address and limits already in FServeur.
  // The derived module is not constructed yet: a virtual handler raised during the binding would
  // run this class's version.
  if (const TLiaisonTransportServeurDonnees& l = MsdLiaisonTransport()) l(FServeur);
}

void TModuleServeurDonnees::LireParametresConnexion() {
  auto LStockage = GetExtensionTypee<IStockageParametresConnexionServeur>();
  if (!LStockage) return;
  TypeParametresConnexionServeur p;
  // The record starts from the values in force, so a setting that the store leaves alone is
  // written back unchanged below.
  p.DeconnexionClientsTcpMorts = FServeur.DeconnecterClientsMorts();
  p.ActivationUDP = FServeur.AvecUdp();
  p.PortUDP = FServeur.PortUdp();
  p.PortTCP = FServeur.PortTcp();
  p.AdresseEcoute = FServeur.AdresseEcoute();
  p.Garde = FServeur.GardeReception();
  try {
    LStockage->Charger(p);
  } catch (const EConvertError& e) {
    // A wrong number: the values read still apply.
    IPtr<IJournauxEvenements> j;
    if (JournauxEvenementsDisponibles(j) && j)
      j->AjouterEvenement(u"Serveur", u"Erreur", 2, e.Message(), u"TModuleServeurDonnees");
  } catch (const Exception& e) {
    IPtr<IJournauxEvenements> j;
    if (JournauxEvenementsDisponibles(j) && j)
      j->AjouterEvenement(u"Serveur", u"Erreur", 2, e.Message(), u"TModuleServeurDonnees");
    // Since Charger filled only the local record, leaving here keeps every previous value of the
    // data server.
    return;
  }
  FServeur.SetDeconnecterClientsMorts(p.DeconnexionClientsTcpMorts);
  FServeur.SetAvecUdp(p.ActivationUDP);
  FServeur.SetPortUdp(p.PortUDP);
  FServeur.SetPortTcp(p.PortTCP);
  FServeur.SetAdresseEcoute(p.AdresseEcoute);
  FServeur.SetGardeReception(p.Garde);
}

TModuleServeurDonnees::~TModuleServeurDonnees() {
  // The transport goes first, while the handlers and members it may call back still exist. The
  // derived part is already destroyed at this point, so virtual handlers resolve to this class.
  FServeur.SetTransport(nullptr);
  FServeur.SetBaseDeDonnees(nullptr);
  // The entry is removed only if it is this module's own object; another one registered under the
  // same GUID stays.
  if (TSingletonDictionnaireExtensions::GetExtension(IInfosBasePublieeServeur::IID).get() ==
      static_cast<IInterface*>(FInfosBasePubliee.get()))
    TSingletonDictionnaireExtensions::SupprimerExtension(IInfosBasePublieeServeur::IID);
  FServeur.OnQueryActivation = nullptr;
  FServeur.OnChangementActivation = nullptr;
  FServeur.OnTraitementOrdreReseauAutorise = nullptr;
  FServeur.OnRemplirInfosHostServeur = nullptr;
  FServeur.OnErreurSocket = nullptr;
}

void TModuleServeurDonnees::SetNetBase(TNetBase* ANetBase) {
  // The pointer is replaced before the state is announced, so a subscriber calling GetNetBase gets
  // the new base. The name and identifier are not published here: they come with the base's
  // events, through SurEvenementNetBase.
  FNetBase = ANetBase;
  FInfosBasePubliee->SetEtatCharge(ANetBase != nullptr);
  SetBaseXi(ANetBase ? ANetBase->GetBaseXi() : nullptr);
}

void TModuleServeurDonnees::ControlerMiseEnService() {
  // The published flag is not enough alone, since SetNetBase raises it for any non-null base;
  // EstChargee is asked as well. LeverErreurActivation does not return, so FNetBase is known to be
  // non-null for the file test that follows.
  if (!FInfosBasePubliee->GetEtatCharge() || !FNetBase || !FNetBase->EstChargee())
    LeverErreurActivation(KMsdBaseNonChargee, {}, Charger(RS_MsdPasDeBaseChargee));
  if (!FNetBase->FichierAccessible())
    LeverErreurActivation(KMsdFichierInaccessible, {}, Charger(RS_MsdFichierInaccessible));
}

void TModuleServeurDonnees::SurChangementActivation(bool AAvant, bool AActive) {
  // Of the four combinations only "before, becoming active" has work to do; the calls after the
  // change and those of a deactivation return at once.
  if (!AAvant || !AActive) return;
  // Only a forced activation gets here without a base: it is refused as the
  // query would have refused it.
  if (!FNetBase || !FNetBase->EstChargee())
    LeverErreurActivation(KMsdBaseNonChargee, {}, Charger(RS_MsdPasDeBaseChargee));
  // The base's own tracker of unsaved changes when it has one, else its
  // open work session.
  bool LASauver = false;
  if (auto s = Supports<ISuiviSauvegardeBase>(FNetBase))
    LASauver = s->ModificationsNonSauvees();
  else
    LASauver = FNetBase->EstModifiee();
  // Either condition forces a write even without unsaved changes: GetVersion() 12 against
  // GetVersionEcrite() 11 is enough.
  LASauver = LASauver || FNetBase->GetVersion() != FNetBase->GetVersionEcrite() ||
             FNetBase->AEtat(EtatsNetBase::CommandesLues);
  if (!LASauver) return;
  // The write reports its own failure (events, journal); the activation
  // stops with the refusal's text.
  bool LEchec = false;
  try {
    IPtr<IErreur> e;
    FNetBase->EnregistrerBase({}, e, 1, nullptr);
  } catch (const Exception&) {
    LEchec = true;
  }
  // Raised once the catch block has ended, with the fixed text; the text of the caught exception
  // is not carried over.
  if (LEchec) LeverErreurActivation(KMsdBaseNonSauvee, {}, Charger(RS_MsdEchecEnregistrement));
}

bool TModuleServeurDonnees::TraitementOrdreReseauAutorise(int32_t AIdentConnexion,
                                                          const UString& ANomOrdre,
                                                          int32_t /*AAutorisations*/,
                                                          int32_t AIdentifiantInterlocuteur) {
  // Without a source the value is 0, which lacks bit 1, so the rule below lets the order through
  // even during an exclusive mode.
  const uint32_t LAutorisations =
      FSourceAutorisations
          ? FSourceAutorisations(AIdentConnexion, ANomOrdre, AIdentifiantInterlocuteur)
          : 0;
  return AutoriseSelonModeExclusif(AIdentConnexion, LAutorisations);
}

bool TModuleServeurDonnees::AutoriseSelonModeExclusif(int32_t AIdentConnexion,
                                                      uint32_t AAutorisations) {
  // Bit 1 makes an order subject to the mode. While it is in force, 5 (1+4) admits every
  // connection but the holder, 9 (1+8) the holder alone, 13 everyone and 1 nobody; 12 lacks bit 1
  // and is always allowed.
  if ((AAutorisations & 1) == 0) return true;
  auto e = GetExtensionTypee<IConsultationEtatModeExclusif>();
  // With no state registered in the locator, no mode is taken to be in force.
  if (!e || !e->ModeExclusifEnCours()) return true;
  return e->DetientModeExclusif(AIdentConnexion) ? (AAutorisations & 8) != 0
                                                 : (AAutorisations & 4) != 0;
}

void TModuleServeurDonnees::SurErreurSocket(bool AErreurEnvoi, bool& AFermerSocket, int& ACode) {
  // A failed send leaves the socket open; the other errors ask for its closing. Clearing the code
  // marks the error as handled in both cases.
  AFermerSocket = !AErreurEnvoi;
  ACode = 0;
}

void TModuleServeurDonnees::RemplirInfosHostServeur(int32_t /*AIdentConnexion*/,
                                                    UString& ANomFichier,
                                                    UString& AIdentifiantBase) {
  ANomFichier = NomFichierDeNomBase(FInfosBasePubliee->GetNomBase());
  AIdentifiantBase = FInfosBasePubliee->GetIdentifiantBase();
}

void TModuleServeurDonnees::SurEvenementListeBases(bool AAjout, TNetBase* ANetBase) {
  FServeur.SetBaseDeDonnees(AAjout && ANetBase ? IPtr<IBaseDeDonnees>(ANetBase)
                                               : IPtr<IBaseDeDonnees>());
  // An addition only hands the base to the data server; the module starts following it at its
  // evt_ChargementBaseChange event, or through SetNetBase.
  if (AAjout) return;
  // The list frees a removed base without unloading it first: nothing of it
  // may stay followed or published.
  FInfosBasePubliee->SetEtatCharge(false);
  // Only the address is compared, and the derived module is told to drop its loaded base only when
  // the removed base is the one followed.
  if (FNetBase && FNetBase == ANetBase) {
    FNetBase = nullptr;
    SetBaseXi(nullptr);
  }
}

void TModuleServeurDonnees::SurEvenementNetBase(TNetBase* ANetBase,
                                                TypeEvenementNetBase AEvenement) {
  // The published information is updated first, so its subscribers are told before SetBaseXi hands
  // over the new loaded base.
  FInfosBasePubliee->SurEvenementNetBase(ANetBase, AEvenement);
  if (AEvenement != evt_ChargementBaseChange) return;
  // An unloaded base is followed as nil, so GetNetBase gives a base here only once it is loaded. A
  // null base on this event also clears the pointer, although the published information ignores
  // it; ControlerMiseEnService then refuses on the pointer.
  FNetBase = ANetBase && ANetBase->EstChargee() ? ANetBase : nullptr;
  SetBaseXi(FNetBase ? FNetBase->GetBaseXi() : nullptr);
}

}  // namespace tessaron

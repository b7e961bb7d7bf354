// The remote-administration manager of a server.
#include "service/administration/ImplGestionAdministrationADistance.h"

#include <algorithm>

#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/XMLUtils.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/NotifAS_MiseAJour.h"
#include "service/administration/ImplServiceAdministrationApplicatifServeur.h"
#include "service/administration/InterfaceSignalementServeursAdministrables.h"
#include "service/administration/PersistanceInfosServeursAdministres.h"
#include "service/administration/ServiceASUtilisateurs.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/RessourcesApplications.h"
#include "service/application/ServiceControlManager.h"
#include "service/application/ServiceNTCorva.h"
#include "service/base/ServiceASGestionUtilisateurs.h"
#include "service/pipes/PointDAttacheTubesNommes.h"
#include "service/pipes/TimeoutInterlocuteurServiceCommunication.h"

namespace tessaron {

namespace {

constexpr UStringView KTagAdministrationADistance = u"PARAMETRESADMINISTRATIONADISTANCE";
constexpr uint32_t KTypeClientAnnonceAdministration = 2048;
// Handed to the timeout object of each announcement, which is told when a synchronous call starts
// and ends its wait.
constexpr uint32_t KDelaiAnnonceMs = 30000;
// The client type of the invoker that sends the notifications to the consoles.
constexpr uint32_t KTypeClientInvocateurNotificationsConsoles = 256;

// Trims both ends: for "  Paris " the first kept index is 2 and the last 6, so 5 characters are
// copied. Blank text gives an empty result, and that case must leave first, as npos would make
// substr throw.
UString TexteSansBlancs(const UString& ATexte) {
  const size_t d = ATexte.find_first_not_of(u" \t\r\n");
  if (d == UString::npos) return {};
  return ATexte.substr(d, ATexte.find_last_not_of(u" \t\r\n") - d + 1);
}

// The reference made by As ends with this statement; the raw list pointer stays usable because the
// caller still holds AInterlocuteur.
TListeProxiesServicesInvocables* ListeDe(
    const IPtr<IInterlocuteurLocalServiceCommunication>& AInterlocuteur) {
  return As<IInterlocuteur>(AInterlocuteur)->GetListeProxies();
}

// Calls AAppel on the broadcast entry of interface I of the consoles; nothing
// once the manager or its interlocutor is gone. A console that cannot be
// reached does not fail the server's operation that notifies.
template <class I, class F>
void DiffuserAuxConsolesAdministration(TGestionAdministrationADistance* AGestion, F&& AAppel) {
  if (!AGestion) return;
  TGestionnaireInvocateursMultiplesCS* LGestionnaire = AGestion->GestionnaireMulticast();
  if (!LGestionnaire) return;
  try {
    AAppel(*LGestionnaire->GetInvocateurMultipleType<I>()->GetInvocateur());
  } catch (const Exception&) {
  }
}

// Relays the server's progress to the consoles.
class TAbonneNotificationsProgression : public TObjetInterfacable,
                                        public virtual INotificationsProgression {
 public:
  TS_CLASSE(TAbonneNotificationsProgression, TObjetInterfacable)
  TS_INTERFACES(INotificationsProgression)
  explicit TAbonneNotificationsProgression(TGestionAdministrationADistance* AGestion)
      : TObjetInterfacable(true), FGestion(AGestion) {}
  // The notifier may keep this counted object longer than the manager lives; once FGestion is
  // null, each relay method returns without doing anything.
  void Oublier() { FGestion = nullptr; }
  using TObjetInterfacable::Liberer;

  // Like the relays below, passes its arguments unchanged to the same method on the consoles.
  // Capturing by reference is enough because Diffuser calls the lambda before it returns.
  void Instancier(const TGUID& AIdentifiant, const UString& ACaption,
                  const TypeOptionsCvPatience& AOptions) override {
    Diffuser([&](INotificationsProgression& n) { n.Instancier(AIdentifiant, ACaption, AOptions); });
  }
  // This overload would hide the base class's own Liberer, hence the using declaration above.
  void Liberer(const TGUID& AIdentifiant) override {
    Diffuser([&](INotificationsProgression& n) { n.Liberer(AIdentifiant); });
  }
  void Afficher(const TGUID& AIdentifiant) override {
    Diffuser([&](INotificationsProgression& n) { n.Afficher(AIdentifiant); });
  }
  void Masquer(const TGUID& AIdentifiant) override {
    Diffuser([&](INotificationsProgression& n) { n.Masquer(AIdentifiant); });
  }
  void SetChangeTitre(const TGUID& AIdentifiant, const UString& ATexte) override {
    Diffuser([&](INotificationsProgression& n) { n.SetChangeTitre(AIdentifiant, ATexte); });
  }
  void SetTexteInfo(const TGUID& AIdentifiant, const UString& ATexte) override {
    Diffuser([&](INotificationsProgression& n) { n.SetTexteInfo(AIdentifiant, ATexte); });
  }
  void SetValeur(const TGUID& AIdentifiant, uint32_t AValeur) override {
    Diffuser([&](INotificationsProgression& n) { n.SetValeur(AIdentifiant, AValeur); });
  }
  void SetValeurMin(const TGUID& AIdentifiant, uint32_t AValeurMin) override {
    Diffuser([&](INotificationsProgression& n) { n.SetValeurMin(AIdentifiant, AValeurMin); });
  }
  void SetValeurMax(const TGUID& AIdentifiant, uint32_t AValeurMax) override {
    Diffuser([&](INotificationsProgression& n) { n.SetValeurMax(AIdentifiant, AValeurMax); });
  }
  void Progresser(const TGUID& AIdentifiant, uint32_t AVariation) override {
    Diffuser([&](INotificationsProgression& n) { n.Progresser(AIdentifiant, AVariation); });
  }
  void SetOptions(const TGUID& AIdentifiant, const TypeOptionsCvPatience& AOptions) override {
    Diffuser([&](INotificationsProgression& n) { n.SetOptions(AIdentifiant, AOptions); });
  }

 private:
  // Fixes the interface type once for all the relays and passes on FGestion, null included, which
  // DiffuserAuxConsolesAdministration accepts.
  template <class F>
  void Diffuser(F&& AAppel) {
    DiffuserAuxConsolesAdministration<INotificationsProgression>(FGestion, AAppel);
  }
  TGestionAdministrationADistance*
      FGestion;  // uncounted: it unsubscribes this object before it goes
};

// Relays the server's messages for the administrators to the consoles.
class TAbonneNotificationsMessageServeur : public TObjetInterfacable,
                                           public virtual INotificationMessagesServeur {
 public:
  TS_CLASSE(TAbonneNotificationsMessageServeur, TObjetInterfacable)
  TS_INTERFACES(INotificationMessagesServeur)
  explicit TAbonneNotificationsMessageServeur(TGestionAdministrationADistance* AGestion)
      : TObjetInterfacable(true), FGestion(AGestion) {}
  void Oublier() { FGestion = nullptr; }
  void SurAjoutMessage(const UString& AMessage, const UString& ATitre) override {
    DiffuserAuxConsolesAdministration<INotificationMessagesServeur>(
        FGestion, [&](INotificationMessagesServeur& n) { n.SurAjoutMessage(AMessage, ATitre); });
  }

 private:
  // Uncounted, as the manager holds this subscriber: a counted pointer back would form a cycle and
  // keep the manager's destructor from running. Oublier clears it from that destructor.
  TGestionAdministrationADistance* FGestion;
};

// Hands the update service's stop to the manager.
class TAbonneClientBasNiveauSvcMajAdminADistance : public TObjetInterfacable,
                                                   public virtual IAbonneClientBasNiveauSvcMaj {
 public:
  TS_CLASSE(TAbonneClientBasNiveauSvcMajAdminADistance, TObjetInterfacable)
  TS_INTERFACES(IAbonneClientBasNiveauSvcMaj)
  explicit TAbonneClientBasNiveauSvcMajAdminADistance(TGestionAdministrationADistance* AGestion)
      : TObjetInterfacable(true), FGestion(AGestion) {}
  void Oublier() { FGestion = nullptr; }
  void SurArretPourMaj() override {
    if (!FGestion) return;
    // Holds the manager for the length of the call, in case the stop releases the last other
    // reference to it.
    IPtr<TGestionAdministrationADistance> LGarde(FGestion);
    FGestion->ArretPourMiseAJour();
  }

 private:
  // Cleared by the manager's destructor before it unsubscribes this object, so a late stop from
  // the update service is ignored.
  TGestionAdministrationADistance* FGestion;
};

// One announcement: connects to the console's pipe, calls it once, and goes.
class TAnnonceConsoleAdministration : public TObjetInterfacable,
                                      public virtual IAbonneInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TAnnonceConsoleAdministration, TObjetInterfacable)
  TS_INTERFACES(IAbonneInterlocuteurServiceCommunication)
  TAnnonceConsoleAdministration(IPtr<IInterlocuteurLocalServiceCommunication> AInterlocuteur,
                                std::function<void(IInterface*)> ASurFin)
      : TObjetInterfacable(true),
        FInterlocuteur(std::move(AInterlocuteur)),
        FDelai(Nouveau<TTimeoutInterlocuteurServiceCommunication>(KDelaiAnnonceMs)),
        FSurFin(std::move(ASurFin)) {}

  void SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur) override {
    // Fermer unsubscribes this object and has the manager erase its entry, which may drop the last
    // references while this method is still running.
    IPtr<TAnnonceConsoleAdministration> LGarde(this);
    try {
      // A console that offers no such service gets no call, and the channel is closed just the
      // same.
      if (auto LService =
              AInterlocuteur->GetListeProxies()->GetService<IServiceSignalerServeurAdministrable>())
        LService->SignalerDemarrageServeur();
    } catch (const Exception&) {
      // A console that fails its answer is left like an absent one.
    }
    // Reached after success, failure or a missing service: an announcement is a single attempt
    // with no retry.
    Fermer();
  }
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override {}
  void SurTrace(const UString&) override {}
  // A console that is absent or fails ends here, so its entry does not stay in the manager's
  // FAnnonces.
  void SurErreur(const IPtr<IInterlocuteur>&, const UString&) override {
    IPtr<TAnnonceConsoleAdministration> LGarde(this);
    Fermer();
  }
  // The two wait events go to the timeout object, which needs them in pairs to measure the call to
  // the console.
  void SurDebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>& i, int32_t n) override {
    FDelai->DebutAttenteAppelSynchrone(i, n);
  }
  void SurFinAttenteAppelSynchrone(const IPtr<IInterlocuteur>& i, int32_t n) override {
    FDelai->FinAttenteAppelSynchrone(i, n);
  }

  void Fermer() {
    if (!FInterlocuteur) return;
    // Moved out before anything else, so a nested call, such as an error raised while the channel
    // is deactivated, stops at the null test above. The local variable keeps the interlocutor
    // alive to the end.
    IPtr<IInterlocuteurLocalServiceCommunication> LInterlocuteur = std::move(FInterlocuteur);
    // Unsubscribed before the deactivation, so closing the channel sends no further event to this
    // object.
    LInterlocuteur->GetAbonnes()->Desabonner(IPtr<IAbonneInterlocuteurServiceCommunication>(this));
    try {
      LInterlocuteur->SetServiceActif(false);
    } catch (const Exception&) {
    }
    // Last, because the callback erases the manager's reference to this object; callers hold one
    // of their own across Fermer. The exchange makes it run once.
    if (FSurFin) std::exchange(FSurFin, nullptr)(this);
  }

 private:
  IPtr<IInterlocuteurLocalServiceCommunication> FInterlocuteur;
  IPtr<TTimeoutInterlocuteurServiceCommunication> FDelai;
  std::function<void(IInterface*)> FSurFin;
};

}  // namespace

// After the fixed prefix come naming texts 1, 2 and 3, then the service identifier: "a", "b", "c"
// and "S" end the name in a\b\c\S. Services with different identifiers thus get different pipes.
// Consoles find the name in the list, where EnregistrerDansListe records it.
UString NomTubeAdministration(IInformationApplication* AInformation,
                              IParametresServicesNT* AParametres) {
  return u"\\\\.\\pipe\\Corvalis\\" + AInformation->GetTexteNommage(1) + u"\\" +
         AInformation->GetTexteNommage(2) + u"\\" + AInformation->GetTexteNommage(3) + u"\\" +
         AParametres->GetIdentifiant();
}

// The version is an argument and not read from AInformation, because Lancer also addresses the
// console of the version that was recorded before.
UString NomTubeAnnonce(IInformationApplication* AInformation, const UString& AIdComposant,
                       const TypeVersion& AVersion) {
  return NomTubeSignalement(AInformation->GetTexteNommage(1), AIdComposant,
                            AInformation->GetTexteNommage(3), AVersion) +
         u"\\Declaration";
}

TGestionAdministrationADistance::TGestionAdministrationADistance(
    IPtr<IInformationApplication> AInformation, UString AIdComposant,
    IPtr<IParametresServicesNT> AParametresServicesNT,
    IPtr<IPersistanceParametresApplicatif> AParametresApplicatif,
    IPtr<IContexteExecution> AContexte, IPtr<IClientBasNiveauSvcMaj> AClientSvcMaj,
    IPtr<INotifieurMessagesServeur> ANotifieurMessagesServeur,
    IPtr<INotifieurProgression> ANotifieurProgression)
    : TObjetInterfacable(true),
      FInformation(std::move(AInformation)),
      FIdComposant(std::move(AIdComposant)),
      FParametresServicesNT(std::move(AParametresServicesNT)),
      FParametresApplicatif(std::move(AParametresApplicatif)),
      FContexte(std::move(AContexte)),
      FClientSvcMaj(std::move(AClientSvcMaj)),
      FNotifieurMessagesServeur(std::move(ANotifieurMessagesServeur)),
      FNotifieurProgression(std::move(ANotifieurProgression)) {
  // Each of the three sources is optional: when one is null, its relay is not created and the
  // destructor skips it. The subscribers get a plain pointer to this manager, so the destructor
  // has to make them forget it.
  if (FClientSvcMaj) {
    FAbonneClientSvcMaj = Nouveau<TAbonneClientBasNiveauSvcMajAdminADistance>(this);
    FClientSvcMaj->Abonner(FAbonneClientSvcMaj);
  }
  if (FNotifieurProgression) {
    FAbonneProgression = Nouveau<TAbonneNotificationsProgression>(this);
    FNotifieurProgression->GetNotification()->Abonner(FAbonneProgression);
  }
  if (FNotifieurMessagesServeur) {
    FAbonneMessagesServeur = Nouveau<TAbonneNotificationsMessageServeur>(this);
    FNotifieurMessagesServeur->GetNotification()->Abonner(FAbonneMessagesServeur);
  }
  // Computed once and kept, so the pipe opened here and the name written to the list cannot
  // differ.
  FNomTube = NomTubeAdministration(FInformation.get(), FParametresServicesNT.get());
  // The owner and the administrators group only, whatever a descriptor would allow.
  auto LPoint = Nouveau<TPointDAttacheServeurTubesNommes>(FNomTube, u"", 50, 0x10000, 0x10000,
                                                          PIPE_UNLIMITED_INSTANCES, 0, 0x40080003);
  CreerInterlocuteurLocalServiceCommunication(0, LPoint, KTypeClientAnnonceAdministration,
                                              FInterlocuteur);
  // The product name is the default; LireLibelles replaces it only if a name was stored. The
  // service description comes last because it is composed from both labels.
  FNom = FInformation->GetNomProduit();
  LireLibelles();
  MettreAJourDescriptionServiceNT();
}

// The services and the notification proxies go onto the interlocutor that the constructor created.
// It is still inactive at this point, as activation belongs to Lancer, so a console that connects
// finds them all declared.
void TGestionAdministrationADistance::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  DeclarerServices(ListeDe(FInterlocuteur));
  DeclarerNotifications(Nouveau<TNetInvocateurService>(As<IInterlocuteur>(FInterlocuteur),
                                                       KTypeClientInvocateurNotificationsConsoles,
                                                       KIdentifiantGestionnaireMulticast));
}

// Takes things down in dependency order: the sources of notifications first, then the pending
// announcements, then the pipe and its services, and last the update client. The members used by
// the callbacks are still alive while this body runs.
TGestionAdministrationADistance::~TGestionAdministrationADistance() {
  if (FNotifieurProgression)
    FNotifieurProgression->GetNotification()->Desabonner(FAbonneProgression);
  if (FNotifieurMessagesServeur)
    FNotifieurMessagesServeur->GetNotification()->Desabonner(FAbonneMessagesServeur);
  // A dynamic_cast of a null pointer gives null, so a relay that was never created is skipped here
  // without a test of its own.
  if (auto* a = dynamic_cast<TAbonneNotificationsProgression*>(FAbonneProgression.get()))
    a->Oublier();
  if (auto* a = dynamic_cast<TAbonneNotificationsMessageServeur*>(FAbonneMessagesServeur.get()))
    a->Oublier();
  // Walks a copy: each Fermer calls back into this manager and erases its entry from FAnnonces,
  // which would invalidate an iteration over the original. The copy also keeps each announcement
  // alive until its Fermer returns.
  for (auto& a : std::vector<IPtr<IInterface>>(FAnnonces))
    if (auto* LAnnonce = dynamic_cast<TAnnonceConsoleAdministration*>(a.get())) LAnnonce->Fermer();
  try {
    // The channel is stopped before its services are removed. An exception must not leave a
    // destructor, so a failed stop is swallowed and the release goes on.
    FInterlocuteur->SetServiceActif(false);
  } catch (const Exception&) {
  }
  ListeDe(FInterlocuteur)->Vider();
  // The notification proxies hold the invoker, which holds the interlocutor.
  GestionnaireMulticast()->ViderListeProxies();
  // From here on GestionnaireMulticast returns null, so it must come after the call above that
  // uses the result.
  FInterlocuteur = nullptr;
  // Forgotten before it is unsubscribed: if Desabonner fails below, the subscriber may stay with
  // the update client but no longer points at this manager.
  if (auto* a =
          dynamic_cast<TAbonneClientBasNiveauSvcMajAdminADistance*>(FAbonneClientSvcMaj.get()))
    a->Oublier();
  if (FClientSvcMaj) {
    try {
      FClientSvcMaj->Desabonner(FAbonneClientSvcMaj);
    } catch (const Exception&) {
    }
  }
}

// Null once the destructor has released the interlocutor; DiffuserAuxConsolesAdministration relies
// on this to drop late notifications.
TGestionnaireInvocateursMultiplesCS* TGestionAdministrationADistance::GestionnaireMulticast() {
  return FInterlocuteur ? As<IInterlocuteur>(FInterlocuteur)->GetGestionnaireInvocateursMultiples()
                        : nullptr;
}

// Declares the three kinds of notification broadcast to the consoles: update, progress and
// messages. A new kind passed to DiffuserAuxConsolesAdministration needs its declaration here as
// well. Called while FInterlocuteur is set, as the manager pointer is not tested.
void TGestionAdministrationADistance::DeclarerNotifications(
    const IPtr<IInvocateurService>& AInvocateur) {
  TGestionnaireInvocateursMultiplesCS* LGestionnaire = GestionnaireMulticast();
  TDeclProxyNotification::Declarer<TImplNotifieurCSMiseAJour>(LGestionnaire, AInvocateur);
  TDeclProxyNotification::Declarer<TImplNotifieurCSProgression>(LGestionnaire, AInvocateur);
  TDeclProxyNotification::Declarer<TImplNotifieurCSMessagesServeur>(LGestionnaire, AInvocateur);
}

// The consoles are told while the channel is still up, and only then is the stop reason signalled.
// An Exception from the broadcast is swallowed, so an unreachable console does not hold back the
// stop.
void TGestionAdministrationADistance::ArretPourMiseAJour() {
  DiffuserAuxConsolesAdministration<INotifieurCSMiseAJour>(
      this, [](INotifieurCSMiseAJour& n) { n.SurArretPourMiseAJour(); });
  TSingletonServiceNTCorva::SignalerRaisonArret(TypeRaisonArretServiceNT::RA_MiseAJour);
}

// The created objects are not kept here: each receives AListe, the list through which the channel
// serves them. The first two also get this manager, the two for users a null in its place.
void TGestionAdministrationADistance::DeclarerServices(TListeProxiesServicesInvocables* AListe) {
  Nouveau<TServiceAdministrationApplicatifServeurAS>(AListe, this);
  Nouveau<TServiceASAuthentification>(AListe, this);
  Nouveau<TServiceASGestionUtilisateurs>(AListe, nullptr);
  Nouveau<TServiceASUtilisateurs>(AListe, nullptr);
}

// AEtapes is a set of bits, and the chosen steps run in this fixed order: listen, record,
// announce. A console reads the list when it is told of a server, so recording has to come before
// announcing.
void TGestionAdministrationADistance::Lancer(uint8_t AEtapes) {
  try {
    if (AEtapes & KLancerActiver) FInterlocuteur->SetServiceActif(true);
    // Kept in a member so that a later call with only the announcing step still knows the version
    // recorded before.
    if (AEtapes & KLancerEnregistrer) FVersionPrecedente = EnregistrerDansListe();
    if (AEtapes & KLancerSignaler) {
      // The announcement pipe's name depends on the version. If the list held 1.2 and this server
      // is 1.3, the console of 1.2 is told first, then that of 1.3; with no earlier version, only
      // the second call is made.
      if (!FVersionPrecedente.EstVide())
        SignalerConsole(NomTubeAnnonce(FInformation.get(), FIdComposant, FVersionPrecedente));
      SignalerConsole(NomTubeAnnonce(FInformation.get(), FIdComposant, FInformation->GetVersion()));
    }
  } catch (const Exception& e) {
    // A failure is journalled and not raised, so the server carries on without remote
    // administration. The steps after the failing one are skipped.
    if (IPtr<IJournauxEvenements> LJournaux = GetJournauxEvenements())
      LJournaux->AjouterEvenement(u"Application", Charger(RS_EchecLancementAdministrationADistance),
                                  2, e.Message(), u"");
  }
}

// Writes this server's entry and returns the version that AjouterInfosServeur reports through
// LAncienne, empty if it sets none. Lancer uses it to reach the earlier console.
TypeVersion TGestionAdministrationADistance::EnregistrerDansListe() {
  TypeInfosServeurAdministre LInfos;
  LInfos.NomTubeNomme = FNomTube;
  LInfos.Nom = FNom;
  LInfos.Descriptif = FDescriptif;
  LInfos.IdentifiantServiceWindows = FParametresServicesNT->GetIdentifiant();
  LInfos.CheminCompletExe = TLigneDeCommande::ParamStr(0);
  LInfos.Version = FInformation->GetVersion();
  // Without an execution context the entry is recorded with an empty instance name.
  LInfos.GUID = FContexte ? FContexte->GetNomInstance() : UString();
  // Same folder and lock name as the console's ListeServeursAdministres; a change to these
  // arguments has to be made on both sides, and in MettreAJourVersionInstallation.
  TPersistanceInfosServeursAdministres LListe(
      RepertoireComposant(FIdComposant),
      NomVerrouServeursAdministres(FInformation->GetTexteNommage(1), FIdComposant, LInfos.Version,
                                   FInformation->GetTexteNommage(3)));
  TypeVersion LAncienne;
  LListe.AjouterInfosServeur(LInfos, LAncienne);
  LListe.MettreAJourVersionInstallation(TLigneDeCommande::ParamStr(0), LInfos.Version);
  return LAncienne;
}

// Each announcement has its own client end point and interlocutor, owned by the
// TAnnonceConsoleAdministration object. FAnnonces keeps that object alive after this method
// returns, until its Fermer removes it.
void TGestionAdministrationADistance::SignalerConsole(const UString& ANomTube) {
  // The console must be root, this process's user or an administrator.
  auto LPoint = Nouveau<TPointDAttacheClientTubeNomme>(ANomTube, 0, 0xC0000000u);
  IPtr<IInterlocuteurLocalServiceCommunication> LInterlocuteur;
  CreerInterlocuteurLocalServiceCommunication(0, LPoint, KTypeClientAnnonceAdministration,
                                              LInterlocuteur);
  auto LAnnonce =
      Nouveau<TAnnonceConsoleAdministration>(LInterlocuteur, [this](IInterface* AFinie) {
        // Finds the entry by address. Capturing this is sound because the destructor closes the
        // remaining announcements, and so uses up their callbacks, before FAnnonces goes.
        std::erase_if(FAnnonces, [&](const IPtr<IInterface>& a) { return a.get() == AFinie; });
      });
  // Stored before the start: if Demarrer fails or finishes at once, the closing callback already
  // has an entry to remove.
  FAnnonces.push_back(
      IPtr<IInterface>(static_cast<IAbonneInterlocuteurServiceCommunication*>(LAnnonce.get())));
  LInterlocuteur->GetAbonnes()->Abonner(IPtr<IAbonneInterlocuteurServiceCommunication>(LAnnonce));
  try {
    LInterlocuteur->Demarrer();
  } catch (const Exception&) {
    // Closes through the normal path, which also removes the entry. If an error event closed the
    // announcement earlier, this second call returns at once.
    LAnnonce->Fermer();
  }
}

// The new labels go to three places: the settings, the service description and the list the
// consoles read. The version returned by the last step is dropped, so FVersionPrecedente keeps
// what Lancer found. Exceptions reach the caller here, unlike in Lancer.
void TGestionAdministrationADistance::AffecterLibelles(const UString& ANom,
                                                       const UString& ADescriptif) {
  FNom = ANom;
  FDescriptif = ADescriptif;
  EnregistrerLibelles();
  MettreAJourDescriptionServiceNT();
  EnregistrerDansListe();
}

// Refreshes the version recorded for this executable's path without writing the server's entry
// again, so name, description and pipe stay as recorded.
void TGestionAdministrationADistance::MettreAJourVersionInstallation() {
  const TypeVersion LVersion = FInformation->GetVersion();
  TPersistanceInfosServeursAdministres LListe(
      RepertoireComposant(FIdComposant),
      NomVerrouServeursAdministres(FInformation->GetTexteNommage(1), FIdComposant, LVersion,
                                   FInformation->GetTexteNommage(3)));
  LListe.MettreAJourVersionInstallation(TLigneDeCommande::ParamStr(0), LVersion);
}

// Whatever is missing, be it the settings, the element or one of its children, leaves the field as
// it was: FNom then stays the product name and FDescriptif empty.
void TGestionAdministrationADistance::LireLibelles() {
  if (!FParametresApplicatif) return;
  TNoeudXML LElement;
  int32_t LVersion = 0;
  bool LConfiguration = false;
  if (!FParametresApplicatif->ChercherElement(KTagAdministrationADistance, LElement, LVersion,
                                              LConfiguration))
    return;
  if (TNoeudXML n = ChercherElementParTag(LElement, u"NOM")) FNom = LireTexteNoeud(n);
  if (TNoeudXML d = ChercherElementParTag(LElement, u"DESCRIPTIF")) FDescriptif = LireTexteNoeud(d);
}

// Writes the two tags that LireLibelles looks for, so the pairs must change together. Without
// settings the labels last only as long as this object.
void TGestionAdministrationADistance::EnregistrerLibelles() {
  if (!FParametresApplicatif) return;
  TNoeudXML LElement;
  FParametresApplicatif->GetElement(KTagAdministrationADistance, 1, LElement, true);
  AjouterElementXml(LElement, u"NOM", FNom);
  AjouterElementXml(LElement, u"DESCRIPTIF", FDescriptif);
  // Adding the children changes only the element; this call makes the settings save it.
  FParametresApplicatif->Enregistrer();
}

// With the description "Server", the name " Paris " and the text "Test", the result is "Server
// (Paris - Test)". With the name alone it is "Server (Paris)", and with neither, plain "Server".
void TGestionAdministrationADistance::MettreAJourDescriptionServiceNT() {
  const UString LIdentifiant = FParametresServicesNT->GetIdentifiant();
  // A server that is not installed as a service has no description to change.
  if (!TServiceControlManager::ServiceNTEstInstalle(LIdentifiant)) return;
  const UString LNom = TexteSansBlancs(FNom), LDescriptif = TexteSansBlancs(FDescriptif);
  UString LLibelle = LNom;
  // The dash is added only between two texts that are both present, so a single label never
  // carries a stray separator.
  if (!LNom.empty() && !LDescriptif.empty()) LLibelle += u" - ";
  LLibelle += LDescriptif;
  if (!LLibelle.empty()) LLibelle = u" (" + LLibelle + u")";
  // Starts from the description in the parameters, not from the one installed, so repeated calls
  // replace the bracketed part and do not pile up.
  TServiceControlManager::ChangerDescriptionServiceNT(
      LIdentifiant, FParametresServicesNT->GetDescription() + LLibelle);
}

// Looks the manager up by its interface at each call and caches nothing here, so callers need no
// pointer to the concrete class.
IPtr<IGestionAdministrationADistance> GetGestionAdministrationADistance() {
  return GetExtensionTypee<IGestionAdministrationADistance>();
}

}  // namespace tessaron

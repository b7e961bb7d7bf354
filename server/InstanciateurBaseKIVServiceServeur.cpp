/*
 * Builds a school base as a pair, the in-memory base and the stored base over it, equips both,
 * then keeps the stored base's publication in step with its loading. Instancier runs CreerNetBase,
 * InstancierObjets and ApresCreationNetBase in that order, and a derived class extends the last
 * two by calling the inherited step first. InstancierObjets also subscribes SurEvenementNetBase,
 * which takes over once the pair is built: it withdraws a base that is unloaded and, on a reload,
 * calls the same virtual ApresCreationNetBase to refill the emptied proxies. The event manager
 * given by GestionnaireEvenements is shared by the stored base and many of the objects attached to
 * it.
 */
#include "server/InstanciateurBaseKIVServiceServeur.h"

#include <memory>

#include "database/NetInvocateurNotifications.h"
#include "database/OptionsLibrairies.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/Interlocuteur.h"
#include "invocation/InvocateurMultipleCS.h"
#include "network/I_Serveur.h"
#include "protocol/ControleEtatApplication.h"
#include "protocol/ModuleServeurDonnees.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompactageNetBase.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/DebugNetBase.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/engine/CachesCalculSco.h"
#include "school/files/DernieresBasesOuvertes.h"
#include "school/files/GestionSqueletteNetBase.h"
#include "school/files/GestionnaireResultatVerrouillageFichier.h"
#include "school/files/NetBaseClientServeurSco.h"
#include "school/files/NetBaseSco.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/people/DroitsConnexion.h"
#include "school/settings/ImplNotifSco_AnneeGrille.h"
#include "school/settings/ImplNotifSco_DateEffet.h"
#include "school/tasks/JournalisationOperationAbsence.h"
#include "school/verification/VerificateurBaseSco.h"
#include "server/CompteurVerrouillageServeur.h"
#include "server/ControleEmplacementBase.h"
#include "server/ControleurAccesBaseKIV.h"
#include "server/ImplTachesAutoNebrix.h"
#include "server/InfosOrigineClientServeurKIVCS.h"
#include "server/NotifiantNetBasePourGestionDernieresBasesOuvertes.h"
#include "server/ProxiesServicesLocauxServeurSco.h"
#include "server/SessionDeTravailCP.h"
#include "server/SynchroVoviVevSco.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/Verifiables.h"
#include "service/base/AbonneurTraitement.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

namespace {

// Publishes a base through an interlocutor: its proxies and its
// serialisation context.
class TCiblePublicationInterlocuteurIBS : public TObjetInterfacable,
                                          public virtual ICiblePublicationBase {
 public:
  TS_CLASSE(TCiblePublicationInterlocuteurIBS, TObjetInterfacable)
  TS_INTERFACES(ICiblePublicationBase)
  explicit TCiblePublicationInterlocuteurIBS(IPtr<IInterlocuteur> AInterlocuteur)
      : TObjetInterfacable(true), FInterlocuteur(std::move(AInterlocuteur)) {}
  // A null list is ignored here and in RendreListeProxies, so a base without proxies can be
  // published and withdrawn through the same calls.
  void RecevoirListeProxies(TListeProxiesServicesInvocables* AListe) override {
    if (AListe) FInterlocuteur->RecenserListeProxies(AListe);
  }
  void RendreListeProxies(TListeProxiesServicesInvocables* AListe) override {
    if (AListe) FInterlocuteur->RetirerListeProxies(AListe);
  }
  void SetContexteSerialisation(const IPtr<IContexteSerialisation>& AContexte) override {
    FInterlocuteur->SetContexteSerialisation(AContexte);
  }

 private:
  // Counted reference: the interlocutor lives at least as long as this target.
  IPtr<IInterlocuteur> FInterlocuteur;
};

}  // namespace

// --- TInstanciateurBaseScoServeur.

TInstanciateurBaseScoServeur::TInstanciateurBaseScoServeur(
    uint8_t AOptions, TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : TCustomInstanciateurBaseNebrix(true),
      FOptions(AOptions),
      FGestionnaireEvenements(AGestionnaireEvenements) {}

// The registry is switched off whatever the options; only the returned verifier depends on them.
// Options 5 give a verifier (5 & 2 is 0), options 6 give nil.
IPtr<IInterface> TInstanciateurBaseScoServeur::CreerVerifiable(TBaseXi* ABase) {
  if (auto s = TSingletonVerifiables::Service()) s->SetServiceActif(false);
  return AvecVerification() ? CreerVerificateurBaseSco(ABase) : nullptr;
}

// The manager given to the constructor wins. Otherwise the application is looked up at each call
// and nothing is cached, so an application created after this object is still found; the result is
// null while there is none.
TGestionnaireInvocateursMultiples* TInstanciateurBaseScoServeur::GestionnaireEvenements() const {
  if (FGestionnaireEvenements) return FGestionnaireEvenements;
  TApplicationCorva* LApplication = TInstanceApplicationCorva::Instance();
  return LApplication ? &LApplication->GestionnaireEvenements() : nullptr;
}

void TInstanciateurBaseScoServeur::Instancier(uint32_t ANumeroBase, TBaseXi*& ABaseXi,
                                              IPtr<TNetBase>& ANetBase) {
  // Cleared first and set again only at the very end, so a caller that catches the exception finds
  // two nulls and never a half-equipped pair.
  ABaseXi = nullptr;
  ANetBase = nullptr;
  // Not reference-counted: until it is handed to ABaseXi, nothing but the catch block below frees
  // it.
  auto* LSco = CreerNonCompte<TBaseXiSco>();
  IPtr<TNetBase> LNet;
  try {
    LNet = CreerNetBase(ANumeroBase, LSco);
    InstancierObjets(LSco, LNet.get());
    ApresCreationNetBase(LNet.get());
  } catch (...) {
    // The stored base was built over LSco, so its reference is dropped before LSco is destroyed.
    LNet = nullptr;
    LSco->Detruire();
    throw;
  }
  ANetBase = std::move(LNet);
  ABaseXi = LSco;
}

IPtr<TNetBase> TInstanciateurBaseScoServeur::CreerNetBase(uint32_t ANumeroBase,
                                                          TBaseXiSco* ABaseXi) {
  // The served base: its version gate, hook, history and rollback records.
  return Nouveau<TNetBaseClientServeurSco>(
      ANumeroBase, ABaseXi, 0u, IPtr<IPersonnalisationNetBase>(this), GestionnaireEvenements(), 0);
}

void TInstanciateurBaseScoServeur::InstancierObjets(TBaseXiSco* ABaseXi, TNetBase* ANetBase) {
  // The handler is bound to this object, which must therefore outlive the subscription;
  // SurEvenementNetBase removes it on evt_DestructionBase with the same method and object.
  if (TGestionnaireInvocateursMultiples* g = ANetBase->GetGestionnaireInvocateurs())
    g->GetInvocateurMultipleType<TEvenementNetBase>()->Abonner(
        TEvenementNetBase::De<&TInstanciateurBaseScoServeur::SurEvenementNetBase>(this));
  // Changes of the served base become commands of its file (while in service).
  ANetBase->SetSuiviModifications(true);
  ANetBase->SetGestionResultatVerrouillage(
      Nouveau<TGestionnaireResultatVerrouillageFichierServeur>());
  ANetBase->SetCompactage(Nouveau<TCompactageNetBase>());
  // The trace needs both the debug flag and the library option: with options 4 and affichageTrace
  // false, the debug object is still created but receives false.
  ANetBase->SetDebug(
      Nouveau<TDebugNetBase>((FOptions & 4) != 0 && OptionsLibrairies().netbase.affichageTrace));
  // The engine's objects of the served base, rebuilt at every read; the
  // query caches follow the changes of the tables.
  CreerNonCompte<TScoCachesCalcul>(ABaseXi, true)->AbonnerEvenementsNetBase(ANetBase);
  if (auto* LFichiers = ABaseXi->XiFichierExterne())
    LFichiers->SetInstanciateur(Nouveau<TInstanciateurConfigurationFichierExterneSCO>(ABaseXi));
  ANetBase->SetGestionSquelette(Nouveau<TGestionSqueletteNetBase>(
      ANetBase, Nouveau<TDecoupeurDonneesBrutesStandard>(
                    TDecoupeurDonneesBrutesStandard::KTailleBlocServeur)));
  // The pointer is not kept, as with the other objects created over ABaseXi here: the in-memory
  // base frees what is registered in it, last first, so moving one of these lines also changes the
  // order of destruction.
  CreerNonCompte<TGestionChangementsModeExclusifSurBasePublieeSCO>(
      ABaseXi, GestionnaireEvenements(), ANetBase);
  // A stored base that is not transactional simply gets no network notifier.
  if (auto* LTrans = dynamic_cast<TNetBaseTrans*>(ANetBase))
    LTrans->CreerNotifiantReseau(CAutorisationsNotifiantBaseServeur);
  // The compaction counter and the cancellations counter follow the
  // connections of the network server.
  CreerNonCompte<TCompteursVerrouillagesNebrix>(
      ABaseXi,
      std::make_unique<TGestionCompteurVerrouillageServeur>(ExtensionServeur(),
                                                            GestionnaireEvenements()),
      std::make_unique<TGestionCompteurVerrouillageServeur>(ExtensionServeur(),
                                                            GestionnaireEvenements()));
  // FSonde is read at this moment, so SetSondeDisque has an effect only on bases instantiated
  // after it.
  CreerNonCompte<TControleEmplacementBase>(GetExtensionTypee<IControleurEtatApplication>(),
                                           ANetBase, FSonde);
  CreerNonCompte<TNotifiantNetBasePourGestionDernieresBasesOuvertes>(
      ANetBase, GetExtensionTypee<IGestionDernieresBasesOuvertes>());
  // The base's side of the Live@edu account exchanges (registered in it).
  CreerNonCompte<TGestionSynchroVoviVevSco>(ABaseXi);
  CreerNonCompte<TJournalisationOperationAbsenceSco>(
      ABaseXi, GetExtensionTypee<IConsultationEtatModeExclusif>(), GestionnaireEvenements(),
      ANetBase);
  // The application-wide announcements meant for the clients of every base.
  CreerNonCompte<TRelaisDateEffetBase>(ABaseXi, ANetBase, GestionnaireEvenements());
  // The connections' rights follow the teachers and their profiles.
  CreerNonCompte<TSuiviProfilsDroits>(ABaseXi);
}

namespace {

// The rights of the connections let go of a base that closes; they read
// the base in service again at their next question.
void OublierBaseDansLesDroits() {
  // Does nothing when the current rights object is absent or of another class.
  if (auto* d = dynamic_cast<TDroitsConnexions*>(GetDroitDeKIV().get())) d->OublierBase();
}

}  // namespace

void TInstanciateurBaseScoServeur::SurEvenementNetBase(TNetBase* ABase,
                                                       TypeEvenementNetBase AEvenement) {
  if (!ABase) return;
  // The base is going away: the rights let go of it, then the subscription made in
  // InstancierObjets is removed. Nothing is withdrawn from publication in this branch.
  if (AEvenement == evt_DestructionBase) {
    OublierBaseDansLesDroits();
    if (TGestionnaireInvocateursMultiples* g = ABase->GetGestionnaireInvocateurs())
      g->GetInvocateurMultipleType<TEvenementNetBase>()->Desabonner(
          TEvenementNetBase::De<&TInstanciateurBaseScoServeur::SurEvenementNetBase>(this));
    return;
  }
  if (AEvenement != evt_ChargementBaseChange) return;
  // The same event announces loading and unloading; the state of the base tells which one took
  // place.
  if (!ABase->EstChargee()) {
    OublierBaseDansLesDroits();
    DepublierSiPubliee(ABase);
    return;
  }
  // Closing the base emptied its proxies: loaded again, it is completed again.
  TListeProxiesServicesInvocables* LListe = ABase->GetListeProxies();
  // After a first load the list filled during Instancier is normally still there and is kept. The
  // completion comes before the publication below, so that the target receives the refilled list.
  if (!LListe || LListe->Nombre() == 0) ApresCreationNetBase(ABase);
  // Base 0 is published at each load; a base numbered 3, for example, is completed in the same way
  // but not published here.
  if (ABase->GetNumeroBase() == 0) PublierApresLecture(ABase);
}

void TInstanciateurBaseScoServeur::ApresCreationNetBase(TNetBase* ANetBase) {
  DeclarerProxiesNotification(ANetBase ? dynamic_cast<TBaseXiSco*>(ANetBase->GetBaseXi()) : nullptr,
                              ANetBase);
}

void TInstanciateurBaseScoServeur::DeclarerProxiesNotification(TBaseXiSco* ABaseXi,
                                                               TNetBase* ANetBase) {
  // Also covers a null stored base, for which ApresCreationNetBase passes a null in-memory base.
  if (!ABaseXi || !ABaseXi->GestionnaireInvocateurs()) return;
  TGestionnaireInvocateursMultiplesCS* g = ABaseXi->GestionnaireInvocateurs();
  // Emptying first makes the method repeatable without duplicate proxies. It precedes the
  // transactional test, so a base that fails that test ends with an empty list, not with its
  // former one.
  g->ViderListeProxies();
  auto* LTrans = dynamic_cast<TNetBaseTrans*>(ANetBase);
  if (!LTrans) return;
  // One invoker serves all the declarations below.
  const IPtr<IInvocateurService> LInvocateur(
      Nouveau<TNetInvocateurNotifications>(LTrans, KIdentifiantNotificationsBaseSco));
  // The declarers of the other notification interfaces join here, in their
  // order, as those interfaces are declared.
  TDeclProxyNotification::Declarer<TImplNotifieurCSDateEffet>(g, LInvocateur);
  TDeclProxyNotification::Declarer<TImplNotifieurCSAnnee>(g, LInvocateur);
  TDeclProxyNotification::Declarer<TImplNotifieurCSGrille>(g, LInvocateur);
}

IPtr<IInterlocuteur> TInstanciateurBaseScoServeur::GetInterlocuteurPublication() {
  IPtr<IInterlocuteur> LInterlocuteur;
  if (IPtr<IGestionnaireInterlocuteurs> LGestionnaire = GetGestionnaireInterlocuteurs())
    LGestionnaire->ChercherInterlocuteur(CInterlocuteurPublication, LInterlocuteur);
  return LInterlocuteur;
}

// A new target is made at each call over the interlocutor registered at that moment.
IPtr<ICiblePublicationBase> TInstanciateurBaseScoServeur::GetCiblePublication() {
  IPtr<IInterlocuteur> LInterlocuteur = GetInterlocuteurPublication();
  if (!LInterlocuteur) return nullptr;
  return Nouveau<TCiblePublicationInterlocuteurIBS>(std::move(LInterlocuteur));
}

void TInstanciateurBaseScoServeur::GetModesOuvertureParDefaut(TNetBase*,
                                                              TypeModesOuverture& AModes) {
  // Replaces whatever modes the caller had put in the set.
  AModes = {GOF_LectureEcritureExclusive};
}

void TInstanciateurBaseScoServeur::CreerSessionDeTravail(
    TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase*, IPtr<ISessionDeTravail>& ASession,
    IControleBase* AControle) {
  ASession = Nouveau<TSessionDeTravailCPServeur>(AGestionnaire, AControle);
}

// --- TInstanciateurBaseServeur.

void TInstanciateurBaseServeur::InstancierObjets(TBaseXiSco* ABaseXi, TNetBase* ANetBase) {
  // The inherited objects come first, so those registered below are freed before them.
  TInstanciateurBaseScoServeur::InstancierObjets(ABaseXi, ANetBase);
  // The default CreerBaseUtilisateur returns null: the base then has neither a user object nor the
  // access check after reading.
  if (TBaseUtilisateur* LUtilisateurs = CreerBaseUtilisateur(ABaseXi, ANetBase->GetNumeroBase())) {
    // Filed under the class TBaseUtilisateur even when the object is of a derived class, so a
    // search by the general class finds it.
    ABaseXi->AjouterObjetDeClasse(TBaseUtilisateur::ClasseStatique(), LUtilisateurs);
    ANetBase->SetControleursPostLecture({Nouveau<TControleurAccesBaseKIV>()});
  }
  CreerTachesAuto(ANetBase, ABaseXi);
  CreerNonCompte<TAbonneurTraitement>(ABaseXi, nullptr, cRoleServeur, GestionnaireEvenements(),
                                      ANetBase);
  CreerNonCompte<TInfosOrigineClientServeurKiVCS>(ABaseXi,
                                                  GetExtensionTypee<IDroitsInstallation>());
}

void TInstanciateurBaseServeur::ApresCreationNetBase(TNetBase* ANetBase) {
  TInstanciateurBaseScoServeur::ApresCreationNetBase(ANetBase);
  auto* LSco = ANetBase ? dynamic_cast<TBaseXiSco*>(ANetBase->GetBaseXi()) : nullptr;
  if (!LSco) return;
  // Held by the unique_ptr until the base takes it, so an exception before that point frees the
  // list.
  auto LListe = std::make_unique<TProxiesServicesLocauxServeurSco>(LSco, ANetBase);
  if (TXiFichierExterne* t = LSco->XiFichierExterne())
    Nouveau<TServiceFichierExterne>(LListe.get(), LSco, t, ANetBase);
  // The target must never keep a list the base is about to free.
  const bool LPubliee = GetNetBasePubliee() == ANetBase;
  // LPubliee is read beforehand because this call changes the published base. On a reload after a
  // close, SurEvenementNetBase has already withdrawn the base, so both Publier calls are skipped
  // and publication follows from there.
  if (LPubliee) Publier(nullptr);
  // Ownership passes to the stored base; release keeps the unique_ptr from freeing the list a
  // second time.
  ANetBase->SetListeProxies(LListe.release());
  if (LPubliee) Publier(ANetBase);
}

// --- TInstanciateurBaseKIVServiceServeur.

void TInstanciateurBaseKIVServiceServeur::CreerTachesAuto(TNetBase* ANetBase, TBaseXiSco* ABaseXi) {
  CreerTachesAutoServeur(ANetBase, ABaseXi, GestionnaireEvenements());
}

TBaseUtilisateur* TInstanciateurBaseKIVServiceServeur::CreerBaseUtilisateur(TBaseXiSco*,
                                                                            uint32_t ANumeroBase) {
  return CreerNonCompte<TBaseUtilisateurDeBaseKIV>(ANumeroBase);
}

// No event manager is passed, so the running application's is used. The default options 0 give a
// verifier and no debug trace; 6 (2 + 4) gives no verifier, and a trace if the library option
// allows it.
IPtr<IInstanciateurBase> CreerInstanciateurBaseServeurKIV(uint8_t AOptions) {
  return Nouveau<TInstanciateurBaseKIVServiceServeur>(AOptions);
}

}  // namespace tessaron

// The server's base instanciators: they build each school base the server
// opens (the in-memory base and its stored base) and equip it with the
// server-side objects a served base needs, in a fixed order. In order of
// derivation:
// - TInstanciateurBaseScoServeur: the stored base's switches, its lock and
//   skeleton managers, its counters, the location check, the last-opened
//   notifier, the absence journal, the relay of the application's
//   announcements to the base's clients; the notification proxies; exclusive
//   open mode; the base of number 0 published while loaded, through the
//   broadcast interlocutor (1).
// - TInstanciateurBaseServeur: the user object and its access check, the
//   automatic tasks, the processing relay, the origin of changes; the
//   server's local service proxies.
// - TInstanciateurBaseKIVServiceServeur: the timetable server's tasks and
//   the base's users-base slot; the one the application uses
//   (CreerInstanciateurBaseServeurKIV).
//
// Objects registered in the in-memory base's dictionary are freed by it, last
// registered first; the others belong to the stored base or let go of it on
// evt_DestructionBase. Main thread only.
#pragma once

#include <cstdint>

#include "school/files/InstanciateurBase.h"

namespace tessaron {

class ISondeDisque;
class TBaseUtilisateur;
class TBaseXiSco;
class TGestionnaireInvocateursMultiples;
struct IInterlocuteur;

// The flags of the server's instanciators.
inline constexpr uint8_t COptionInstanciateurOptionBase = 1;  // the stored base's option 1
inline constexpr uint8_t COptionInstanciateurSansVerification = 2;
inline constexpr uint8_t COptionInstanciateurAvecDebug = 4;
// The special authorisations of the commands a served base broadcasts.
inline constexpr int32_t CAutorisationsNotifiantBaseServeur = 129;
// The interlocutor through which the served base is published.
inline constexpr uint32_t CInterlocuteurPublication = 1;

class TInstanciateurBaseScoServeur : public TCustomInstanciateurBaseNebrix {
 public:
  TS_CLASSE(TInstanciateurBaseScoServeur, TCustomInstanciateurBaseNebrix)
  // AOptions: the COptionInstanciateur flags. AGestionnaireEvenements: the
  // application's event manager (not owned; nil: the running application's).
  explicit TInstanciateurBaseScoServeur(
      uint8_t AOptions, TGestionnaireInvocateursMultiples* AGestionnaireEvenements = nullptr);

  // A TBaseXiSco of number ANumeroBase and its stored base (CreerNetBase),
  // equipped (InstancierObjets, then ApresCreationNetBase). A failing step
  // frees both and raises.
  void Instancier(uint32_t ANumeroBase, TBaseXi*& ABaseXi, IPtr<TNetBase>& ANetBase) final;
  // Completes the stored base: its notification proxies, declared afresh.
  virtual void ApresCreationNetBase(TNetBase* ANetBase);

  // The interlocutor registered under CInterlocuteurPublication; nil when
  // none is.
  IPtr<IInterlocuteur> GetInterlocuteurPublication();
  // False with COptionInstanciateurSansVerification.
  bool AvecVerification() const { return (FOptions & COptionInstanciateurSansVerification) == 0; }
  uint8_t Options() const { return FOptions; }

  // GOF_LectureEcritureExclusive alone: no other process nor auxiliary open.
  void GetModesOuvertureParDefaut(TNetBase* ABase, TypeModesOuverture& AModes) override;
  // The school base's whole-base verifier (CreerVerificateurBaseSco), none
  // with COptionInstanciateurSansVerification; the registry of verifiables
  // made inactive, so that no base is verified on idle.
  IPtr<IInterface> CreerVerifiable(TBaseXi* ABase) override;
  // A TSessionDeTravailCPServeur over the stored base's IControleBase.
  void CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase* ABase,
                             IPtr<ISessionDeTravail>& ASession, IControleBase* AControle) override;

  // The probe of disks given to the location checks (not owned; nil: the
  // machine's).
  void SetSondeDisque(ISondeDisque* ASonde) { FSonde = ASonde; }

  // Empties the base's client/server proxy list, then declares the
  // notification proxies of the base over one notification invoker of the
  // stored base (client type 10); none without a transactional stored base.
  void DeclarerProxiesNotification(TBaseXiSco* ABaseXi, TNetBase* ANetBase);

 protected:
  // The side that serves the published base: the publication interlocutor.
  IPtr<ICiblePublicationBase> GetCiblePublication() override;
  // The school stored base over ABaseXi, of this personalisation, notifying
  // the application's event manager.
  virtual IPtr<TNetBase> CreerNetBase(uint32_t ANumeroBase, TBaseXiSco* ABaseXi);
  // The steps after the creation of the two bases.
  virtual void InstancierObjets(TBaseXiSco* ABaseXi, TNetBase* ANetBase);
  TGestionnaireInvocateursMultiples* GestionnaireEvenements() const;

 private:
  // A base loaded again after a close is completed again; the base of
  // number 0 is published while it is loaded.
  void SurEvenementNetBase(TNetBase* ABase, TypeEvenementNetBase AEvenement);

  uint8_t FOptions;
  TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
  ISondeDisque* FSonde = nullptr;
};

class TInstanciateurBaseServeur : public TInstanciateurBaseScoServeur {
 public:
  TS_CLASSE(TInstanciateurBaseServeur, TInstanciateurBaseScoServeur)
  using TInstanciateurBaseScoServeur::TInstanciateurBaseScoServeur;

  // The inherited completion, then the server's local service proxies,
  // attached to the stored base (withdrawn and published again when the
  // base is the published one).
  void ApresCreationNetBase(TNetBase* ANetBase) override;

 protected:
  void InstancierObjets(TBaseXiSco* ABaseXi, TNetBase* ANetBase) override;
  // The automatic tasks of the base (registered in it).
  virtual void CreerTachesAuto(TNetBase* ANetBase, TBaseXiSco* ABaseXi) = 0;
  // The users-base slot of the base of number ANumeroBase (filed in the
  // base's dictionary by the caller, which then checks its access after
  // each read); none here.
  virtual TBaseUtilisateur* CreerBaseUtilisateur(TBaseXiSco* /*ABaseXi*/,
                                                 uint32_t /*ANumeroBase*/) {
    return nullptr;
  }
};

class TInstanciateurBaseKIVServiceServeur : public TInstanciateurBaseServeur {
 public:
  TS_CLASSE(TInstanciateurBaseKIVServiceServeur, TInstanciateurBaseServeur)
  using TInstanciateurBaseServeur::TInstanciateurBaseServeur;

 protected:
  // The timetable server's container (CreerTachesAutoServeur).
  void CreerTachesAuto(TNetBase* ANetBase, TBaseXiSco* ABaseXi) override;
  // The server's base slot (TBaseUtilisateurDeBaseKIV) at the base's number:
  // the base runs as the supervisor.
  TBaseUtilisateur* CreerBaseUtilisateur(TBaseXiSco* ABaseXi, uint32_t ANumeroBase) override;
};

// The instanciator of the bases the server opens.
IPtr<IInstanciateurBase> CreerInstanciateurBaseServeurKIV(uint8_t AOptions = 0);

}  // namespace tessaron

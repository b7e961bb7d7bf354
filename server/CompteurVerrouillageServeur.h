// The reactions of a base in service to the client connections and to the
// server's exclusive mode.
//
// TGestionCompteurVerrouillageServeur is a lock counter that remembers how
// much of its value each client connection contributed: the part of a
// connection that goes away is taken back, and every client part is taken
// back when the server enters exclusive mode, so that a client can never
// leave a base locked. The base's instanciator makes two of them (the
// compaction counter and the cancellations counter) for each base.
//
// TGestionChangementsModeExclusifSurBasePubliee stops the rebuilding of the
// base's skeleton after each write while the server is in exclusive mode and
// rebuilds it when the mode ends; its school form also resynchronises the
// copies of user groups when the holder left without validating.
//
// Main thread only: network events, exclusive-mode events and transactions
// all arrive there.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "protocol/ModuleServeurDonnees.h"
#include "school/base/CompteursVerrouillages.h"

namespace tessaron {

class TBaseXi;
class TGestionnaireInvocateursMultiples;
class TNetBase;
struct IServeur;
enum TypeEvenementNetBase : uint8_t;

class TGestionCompteurVerrouillageServeur : public TGestionCompteurVerrouillage {
 public:
  // Follows the connected clients of AServeur (held until this counter is
  // freed; nil or without event manager: no connection is followed) and the
  // exclusive-mode changes of the application's AGestionnaireEvenements
  // (may be nil).
  TGestionCompteurVerrouillageServeur(IPtr<IServeur> AServeur,
                                      TGestionnaireInvocateursMultiples* AGestionnaireEvenements);
  ~TGestionCompteurVerrouillageServeur() override;

  // A connection's decrease is bounded by its contribution (none for a
  // connection not followed).
  int32_t DeltaAdmis(int32_t ADelta, uint32_t AIdConnexion) const override;
  // A followed connection's contribution moves with the counter, never below
  // zero; a connection that is not followed is not recorded.
  void EnregistrerOrigine(int32_t ADelta, uint32_t AIdConnexion) override;
  // The counter to 0; every followed connection stays followed with 0.
  void Reinitialiser() override;
  // Saves the counter and the contributions for the transaction level.
  std::unique_ptr<TInfosTransactionSupplementaire> CreateInfosRollback() override;

  // The connected-clients event of the network server: a new connection is
  // followed from 0, a connection that leaves takes back its contribution.
  void SurChangementsClientsConnectes(uint32_t AIdentServeurDonnees,
                                      TypeGenreChangementTableCommunication AGenre,
                                      const TypeTableauInfosConnexions& AConnexions);
  // The application's exclusive-mode event: entering the server-wide mode
  // (with an exclusive-mode state registered) takes back every client part.
  void SurChangementModeExclusif(bool AModeExclusif, int32_t AGenreProcess, int32_t AIdentConnexion,
                                 bool AValidees, uint8_t AAction, int32_t AIdentClient,
                                 uint32_t AIdentUtilisateur);

  // The contribution of AIdConnexion; none when the connection is not followed.
  std::optional<int32_t> Contribution(uint32_t AIdConnexion) const;
  const std::unordered_map<uint32_t, int32_t>& Origines() const { return FOriginesVerrous; }

 private:
  friend class TInfosRollbackCompteurVerrouillageServeur;
  void Abonner(bool AAbonner);
  // Lowers the counter by every contribution, which all become 0.
  void RetirerContributions();

  IPtr<IServeur> FServeur;
  TGestionnaireInvocateursMultiples* FGestionnaireEvenementsCS;
  TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
  std::unordered_map<uint32_t, int32_t> FOriginesVerrous;
};

class TInfosRollbackCompteurVerrouillageServeur : public TInfosRollbackCompteurVerrouillageSimple {
 public:
  // The counter is not owned.
  explicit TInfosRollbackCompteurVerrouillageServeur(
      TGestionCompteurVerrouillageServeur* ACompteur);
  // The counter and the contributions as they were saved, for the
  // connections still followed; a connection that left meanwhile takes its
  // saved part back, one that came meanwhile is followed from 0.
  void Rollback(bool AEtaitSimulation) override;

 private:
  TGestionCompteurVerrouillageServeur* FCompteurServeur;
  std::vector<std::pair<uint32_t, int32_t>> FOrigines;
};

class TGestionChangementsModeExclusifSurBasePubliee : public TObjetInterfacable {
 public:
  TS_CLASSE(TGestionChangementsModeExclusifSurBasePubliee, TObjetInterfacable)
  // Follows the exclusive-mode changes of AGestionnaireEvenements (may be
  // nil) and the events of ANetBase. Registered in ABaseXi, which frees it
  // (AfterConstruction): made with CreerNonCompte.
  TGestionChangementsModeExclusifSurBasePubliee(
      TBaseXi* ABaseXi, TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
      TNetBase* ANetBase);
  void AfterConstruction() override;

  // A server-wide change while the stored base lives: the skeleton is rebuilt
  // after each write only outside exclusive mode (rebuilt at once when the
  // mode ends), then ApresChangementModeExclusif.
  void SurChangementModeExclusif(bool AModeExclusif, int32_t AGenreProcess, int32_t AIdentConnexion,
                                 bool AValidees, uint8_t AAction, int32_t AIdentClient,
                                 uint32_t AIdentUtilisateur);
  TNetBase* NetBase() const { return FNetBase; }

 protected:
  ~TGestionChangementsModeExclusifSurBasePubliee() override;
  // After a server-wide change; AModificationsValidees as the registered
  // exclusive-mode state tells (false without one). Nothing here.
  virtual void ApresChangementModeExclusif(bool AModeExclusif, bool AModificationsValidees);

  TBaseXi* FBaseXi;
  TNetBase* FNetBase;
  TGestionnaireInvocateursMultiples* FGestionnaireEvenements;

 private:
  void SuivreNetBase(bool ASuivre);
  void SurEvenementNetBase(TNetBase* ABase, TypeEvenementNetBase AEvenement);
};

class TGestionChangementsModeExclusifSurBasePublieeSCO
    : public TGestionChangementsModeExclusifSurBasePubliee {
 public:
  TS_CLASSE(TGestionChangementsModeExclusifSurBasePublieeSCO,
            TGestionChangementsModeExclusifSurBasePubliee)
  using TGestionChangementsModeExclusifSurBasePubliee::
      TGestionChangementsModeExclusifSurBasePubliee;

 protected:
  // Leaving without validated modifications: the copies of user groups (and
  // of users) are synchronised again; a failure is journalled, never raised.
  void ApresChangementModeExclusif(bool AModeExclusif, bool AModificationsValidees) override;
};

}  // namespace tessaron

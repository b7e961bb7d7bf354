// Processing events: the start and the end of a long processing on a base,
// broadcast to the user interface of every client through the base's
// multicast manager, with true when the processing was started by the
// connected user.
//
// A TAbonneurTraitement turns what it hears into these events, by role: on
// the server, the base's publisher event "MONO" ("ON" starts, any other word
// ends); on a client, the client's events before and after the execution of
// each request, nested requests giving one start and one end. While the
// connected user holds the exclusive mode (kind 2), a client acts as the
// server. Nothing is broadcast while the base is being read.
#pragma once

#include <cstdint>

#include "foundation/services/InvocateurMultiple.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "service/base/EvenementChangementModeExclusif.h"

namespace tessaron {

class TBaseXi;
class TNetBase;
class TPublisher;

enum TypeRoleTraitement : uint8_t { cRoleServeur, cRoleClient, cRoleInactif };

// Argument: the processing was started by the connected user.
struct TypeProcDebutTraitement : TPtrMethode<bool> {
  using TPtrMethode<bool>::TPtrMethode;
};
struct TypeProcFinTraitement : TPtrMethode<bool> {
  using TPtrMethode<bool>::TPtrMethode;
};
using IInvocateurMultipleTraitement = IInvocateurMultiple<TPtrMethode<bool>>;
IPtr<IInvocateurMultipleTraitement> GetInvocateurDebutTraitement(
    TGestionnaireInvocateursMultiples& AGestionnaire);
IPtr<IInvocateurMultipleTraitement> GetInvocateurFinTraitement(
    TGestionnaireInvocateursMultiples& AGestionnaire);

class TAbonneurTraitement : public TObjetInterfacable {
 public:
  TS_CLASSE(TAbonneurTraitement, TObjetInterfacable)
  // Created uncounted (CreerNonCompte): the base records it as the object of
  // its class and frees it. AGestionnaireEvenementsClient: the client's
  // event manager (nil on the server); AGestionnaireEvenementsApplication:
  // the application's, for the exclusive mode (nil: not followed); ANetBase:
  // the stored form, whose reading state silences the events (nil: never).
  TAbonneurTraitement(
      TBaseXi* ABaseXi, TGestionnaireInvocateursMultiples* AGestionnaireEvenementsClient,
      TypeRoleTraitement ARole,
      TGestionnaireInvocateursMultiples* AGestionnaireEvenementsApplication = nullptr,
      TNetBase* ANetBase = nullptr);

  void AbonnerDebutTraitement(const TPtrMethode<bool>& AOnDebut);
  void DesabonnerDebutTraitement(const TPtrMethode<bool>& AOnDebut);
  void AbonnerFinTraitement(const TPtrMethode<bool>& AOnFin);
  void DesabonnerFinTraitement(const TPtrMethode<bool>& AOnFin);

  TypeRoleTraitement RoleHabituel() const { return FRoleHabituel; }
  TypeRoleTraitement Role() const { return FRole; }
  int32_t Imbrication() const { return FImbrication; }

 protected:
  ~TAbonneurTraitement() override;

 private:
  void AppliquerRole(TypeRoleTraitement ARole);
  void RetirerRole();
  bool BaseEnLecture() const;
  void Diffuser(bool ADebut, bool AParUtilisateur);
  void SurAvantExecution(uint32_t ANumeroUtilisateur);
  void SurApresExecution(uint32_t ANumeroUtilisateur);
  void SurChangementModeExclusif(bool AModeExclusif, int32_t AGenre, int32_t AIdentConnexion,
                                 bool AValidees, uint8_t AAction, int32_t AIdentClient,
                                 uint32_t ANumeroUtilisateur);
  static void SurEvenementMono(void* AContexte, TPublisher*, std::span<const UString> AMots, void*);

  TBaseXi* FBaseXi;
  TNetBase* FNetBase;
  int32_t FImbrication = 0;
  TypeRoleTraitement FRoleHabituel;
  TypeRoleTraitement FRole = cRoleInactif;
  TGestionnaireInvocateursMultiples* FGestionnaireEvenementsClient;
  TGestionnaireInvocateursMultiples* FGestionnaireEvenementsApplication;
};

// The number of the user connected through this process (0 when none is known).
uint32_t NumeroUtilisateurConnecte();

// The execution of one request on a client: broadcasts the event before it
// at once and the event after it when the guard goes, whatever the request
// raised, so that an interrupted processing still ends.
class TGardeExecutionRequete {
 public:
  TGardeExecutionRequete(TGestionnaireInvocateursMultiples& AGestionnaire,
                         uint32_t ANumeroUtilisateur);
  // Never raises: a subscriber's exception is dropped.
  ~TGardeExecutionRequete();
  TGardeExecutionRequete(const TGardeExecutionRequete&) = delete;
  TGardeExecutionRequete& operator=(const TGardeExecutionRequete&) = delete;

 private:
  TGestionnaireInvocateursMultiples& FGestionnaire;
  uint32_t FNumeroUtilisateur;
};

}  // namespace tessaron

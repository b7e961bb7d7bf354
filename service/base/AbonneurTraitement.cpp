/*
 * Turns signals that depend on the role into the start and end events of a processing, sent
 * through the multicast manager of the base itself. The constructor applies the usual role, which
 * selects the source heard: the publisher's MONO event or the events around each client request.
 * Both sources drive one nesting counter, which decides when a client's requests give a start or
 * an end. A change of the connected user's exclusive mode swaps the source during the object's
 * life, and the destructor withdraws what is still subscribed. The guard at the end raises the
 * request events that the client role listens to.
 */
#include "service/base/AbonneurTraitement.h"

#include "database/BaseXi.h"
#include "database/NetBase.h"
#include "database/NetXi.h"
#include "invocation/InvocateurMultipleCS.h"

namespace tessaron {

namespace {

// The kind of the exclusive-mode change that concerns a client's own user.
constexpr int32_t KGenreModeExclusifUtilisateur = 2;

// Start and end have the same signature, TPtrMethode<bool>, so only the type information of
// TEvenement tells their two invokers apart in the manager. The cast brings both to one common
// interface and gives nil for an object that does not implement it.
template <class TEvenement>
IPtr<IInvocateurMultipleTraitement> InvocateurTraitementDe(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  auto LInvocateur = AGestionnaire.GetInvocateurMultiple(InfoType<TEvenement>());
  return IPtr<IInvocateurMultipleTraitement>(
      dynamic_cast<IInvocateurMultipleTraitement*>(LInvocateur.get()));
}

}  // namespace

IPtr<IInvocateurMultipleTraitement> GetInvocateurDebutTraitement(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  return InvocateurTraitementDe<TypeProcDebutTraitement>(AGestionnaire);
}

IPtr<IInvocateurMultipleTraitement> GetInvocateurFinTraitement(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  return InvocateurTraitementDe<TypeProcFinTraitement>(AGestionnaire);
}

uint32_t NumeroUtilisateurConnecte() {
  auto LGestion = GetGestionUtilisateurConnecte();
  return LGestion ? LGestion->GetNumeroUtilisateurConnecte() : 0;
}

// ---------------------------------------------------------------------------

TAbonneurTraitement::TAbonneurTraitement(
    TBaseXi* ABaseXi, TGestionnaireInvocateursMultiples* AGestionnaireEvenementsClient,
    TypeRoleTraitement ARole, TGestionnaireInvocateursMultiples* AGestionnaireEvenementsApplication,
    TNetBase* ANetBase)
    : TObjetInterfacable(false),
      FBaseXi(ABaseXi),
      FNetBase(ANetBase),
      FRoleHabituel(ARole),
      FGestionnaireEvenementsClient(AGestionnaireEvenementsClient),
      FGestionnaireEvenementsApplication(AGestionnaireEvenementsApplication) {
  // Subscribed whatever the role, because this event is what changes the role later. With a nil
  // application manager the role set below stays in force for good.
  if (FGestionnaireEvenementsApplication)
    GetInvocateurChangementModeExclusif(*FGestionnaireEvenementsApplication)
        ->Abonner(PtrMethode<&TAbonneurTraitement::SurChangementModeExclusif>(this));
  // FRole is still cRoleInactif here, so the withdrawal that AppliquerRole begins with has nothing
  // to undo.
  AppliquerRole(ARole);
  // Last: from here on the base frees this object.
  FBaseXi->AjouterObjetDeClasse(Classe(), this);
}

// The subscriptions were made with this object's address, so they must not outlive it.
// Exclusive-mode changes are cut off first, since one handled after RetirerRole would subscribe a
// role again. The base's publisher and the client's manager must still exist, as RetirerRole calls
// them.
TAbonneurTraitement::~TAbonneurTraitement() {
  if (FGestionnaireEvenementsApplication)
    GetInvocateurChangementModeExclusif(*FGestionnaireEvenementsApplication)
        ->Desabonner(PtrMethode<&TAbonneurTraitement::SurChangementModeExclusif>(this));
  RetirerRole();
}

void TAbonneurTraitement::AbonnerDebutTraitement(const TPtrMethode<bool>& AOnDebut) {
  GetInvocateurDebutTraitement(*FBaseXi->GestionnaireInvocateurs())->Abonner(AOnDebut);
}

void TAbonneurTraitement::DesabonnerDebutTraitement(const TPtrMethode<bool>& AOnDebut) {
  GetInvocateurDebutTraitement(*FBaseXi->GestionnaireInvocateurs())->Desabonner(AOnDebut);
}

void TAbonneurTraitement::AbonnerFinTraitement(const TPtrMethode<bool>& AOnFin) {
  GetInvocateurFinTraitement(*FBaseXi->GestionnaireInvocateurs())->Abonner(AOnFin);
}

void TAbonneurTraitement::DesabonnerFinTraitement(const TPtrMethode<bool>& AOnFin) {
  GetInvocateurFinTraitement(*FBaseXi->GestionnaireInvocateurs())->Desabonner(AOnFin);
}

// Goes by FRole, the role in force, and not by the usual role. Each case must undo exactly what
// the same case of AppliquerRole subscribes; ending as cRoleInactif makes a second call do
// nothing.
void TAbonneurTraitement::RetirerRole() {
  switch (FRole) {
    case cRoleServeur:
      FBaseXi->Publisher()->Desabonner({u"MONO"}, &SurEvenementMono, this);
      break;
    case cRoleClient:
      if (FGestionnaireEvenementsClient) {
        GetInvocateurAvantExecutionRequete(*FGestionnaireEvenementsClient)
            ->Desabonner(PtrMethode<&TAbonneurTraitement::SurAvantExecution>(this));
        GetInvocateurApresExecutionRequete(*FGestionnaireEvenementsClient)
            ->Desabonner(PtrMethode<&TAbonneurTraitement::SurApresExecution>(this));
      }
      break;
    case cRoleInactif:
      break;
  }
  FRole = cRoleInactif;
}

// Withdrawing first keeps at most one source subscribed, so applying the same role twice does not
// double the events. A client without an event manager subscribes to nothing, yet Role() still
// answers cRoleClient.
void TAbonneurTraitement::AppliquerRole(TypeRoleTraitement ARole) {
  RetirerRole();
  switch (ARole) {
    case cRoleServeur:
      FBaseXi->Publisher()->Abonner({u"MONO"}, &SurEvenementMono, this);
      break;
    case cRoleClient:
      if (FGestionnaireEvenementsClient) {
        GetInvocateurAvantExecutionRequete(*FGestionnaireEvenementsClient)
            ->Abonner(PtrMethode<&TAbonneurTraitement::SurAvantExecution>(this));
        GetInvocateurApresExecutionRequete(*FGestionnaireEvenementsClient)
            ->Abonner(PtrMethode<&TAbonneurTraitement::SurApresExecution>(this));
      }
      break;
    case cRoleInactif:
      break;
  }
  FRole = ARole;
}

bool TAbonneurTraitement::BaseEnLecture() const {
  return FNetBase && FNetBase->AEtat(CEtatLectureEnCours);
}

void TAbonneurTraitement::Diffuser(bool ADebut, bool AParUtilisateur) {
  auto& LGestionnaire = *FBaseXi->GestionnaireInvocateurs();
  auto LInvocateur = ADebut ? GetInvocateurDebutTraitement(LGestionnaire)
                            : GetInvocateurFinTraitement(LGestionnaire);
  LInvocateur->GetInvocateur()(AParUtilisateur);
}

// Static because the publisher takes a plain function and a context pointer; the context is the
// object passed as this when subscribing.
void TAbonneurTraitement::SurEvenementMono(void* AContexte, TPublisher*,
                                           std::span<const UString> AMots, void*) {
  auto* LMoi = static_cast<TAbonneurTraitement*>(AContexte);
  if (LMoi->BaseEnLecture()) return;
  // The counter is set here, not incremented: a second ON broadcasts another start and leaves it
  // at 1. An empty word list counts as an end. The argument is true both times, as the event
  // carries no user number to compare.
  if (!AMots.empty() && AMots[0] == u"ON") {
    LMoi->FImbrication = 1;
    LMoi->Diffuser(true, true);
  } else {
    LMoi->FImbrication = 0;
    LMoi->Diffuser(false, true);
  }
}

// Only the outermost request is broadcast. For A containing B the counter goes 0 to 1 at A
// (start), 1 to 2 at B, 2 to 1 after B, then 1 to 0 after A (end). While the base is being read, a
// request is neither broadcast nor counted.
void TAbonneurTraitement::SurAvantExecution(uint32_t ANumeroUtilisateur) {
  if (BaseEnLecture()) return;
  if (FImbrication++ == 0) Diffuser(true, ANumeroUtilisateur == NumeroUtilisateurConnecte());
}

void TAbonneurTraitement::SurApresExecution(uint32_t ANumeroUtilisateur) {
  // An end without a counted start is ignored, which keeps the counter from going below 0.
  if (BaseEnLecture() || FImbrication == 0) return;
  // The comparison sees the value before the decrement, so 1 means that the last open request has
  // just ended.
  if (FImbrication-- == 1) Diffuser(false, ANumeroUtilisateur == NumeroUtilisateurConnecte());
}

void TAbonneurTraitement::SurChangementModeExclusif(bool AModeExclusif, int32_t AGenre, int32_t,
                                                    bool, uint8_t, int32_t,
                                                    uint32_t ANumeroUtilisateur) {
  if (AGenre != KGenreModeExclusifUtilisateur ||
      ANumeroUtilisateur != NumeroUtilisateurConnecte() || BaseEnLecture())
    return;
  // Leaving the exclusive mode returns to the role given at construction: a client goes client,
  // server, client, and an inactive object listens to MONO only in between.
  AppliquerRole(AModeExclusif ? cRoleServeur : FRoleHabituel);
}

// ---------------------------------------------------------------------------

TGardeExecutionRequete::TGardeExecutionRequete(TGestionnaireInvocateursMultiples& AGestionnaire,
                                               uint32_t ANumeroUtilisateur)
    : FGestionnaire(AGestionnaire), FNumeroUtilisateur(ANumeroUtilisateur) {
  GetInvocateurAvantExecutionRequete(FGestionnaire)->GetInvocateur()(FNumeroUtilisateur);
}

// A destructor that lets an exception out ends the program, and this one may run while the
// request's own exception is unwinding; hence the catch of everything. The stored number gives
// both events the same user.
TGardeExecutionRequete::~TGardeExecutionRequete() {
  try {
    GetInvocateurApresExecutionRequete(FGestionnaire)->GetInvocateur()(FNumeroUtilisateur);
  } catch (...) {
  }
}

}  // namespace tessaron

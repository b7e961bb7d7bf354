// The server's lock counters and the exclusive-mode handler of a published
// base (CompteurVerrouillageServeur.h).
#include "server/CompteurVerrouillageServeur.h"

#include <algorithm>

#include "database/BaseXi.h"
#include "database/InterfacesNetBase.h"
#include "database/NetBase.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "network/I_Serveur.h"
#include "network/TypesCommIp.h"
#include "school/interfaces/people/ServicesCopiesUtilisateurs.h"
#include "service/base/EvenementChangementModeExclusif.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_CvsEchecSynchroCopiesGroupes,
                  u"Synchronisation des copies de groupes d'utilisateurs impossible : %s");

// The event carries the process kind as a plain integer, hence the cast. Both exclusive-mode
// handlers filter with this test, so a change announced by another kind of process has no effect
// on them.
bool CvsChangementServeur(int32_t AGenreProcess) {
  return AGenreProcess == static_cast<int32_t>(GP_Serveur);
}

// The manager finds the invoker by the event's type information and returns it as a bare
// interface, so its real type must be recovered by a cast. The result is null when there is no
// invoker or it has another type; Abonner then skips that subscription.
IPtr<IInvocateurMultiple<TEvenementChangementsClientsConnectes::TypeBase>> CvsInvocateurClients(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  IPtr<IInterface> i =
      AGestionnaire.GetInvocateurMultiple(InfoType<TEvenementChangementsClientsConnectes>());
  return IPtr<IInvocateurMultiple<TEvenementChangementsClientsConnectes::TypeBase>>(
      dynamic_cast<IInvocateurMultiple<TEvenementChangementsClientsConnectes::TypeBase>*>(i.get()));
}

}  // namespace

// --- TGestionCompteurVerrouillageServeur

TGestionCompteurVerrouillageServeur::TGestionCompteurVerrouillageServeur(
    IPtr<IServeur> AServeur, TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : FServeur(std::move(AServeur)),
      FGestionnaireEvenementsCS(FServeur ? FServeur->GetGestionnaireEvenements() : nullptr),
      FGestionnaireEvenements(AGestionnaireEvenements) {
  // Members are initialised in declaration order: FServeur already holds the server when its event
  // manager is read, whereas AServeur has been moved from by then.
  Abonner(true);
}

TGestionCompteurVerrouillageServeur::~TGestionCompteurVerrouillageServeur() {
  // Runs before the members are destroyed, so FServeur still holds the server whose event manager
  // is kept as a raw pointer.
  Abonner(false);
}

// One method serves both directions, so that whatever the constructor subscribes the destructor
// unsubscribes with the same method and object. Either source may be missing without affecting the
// other.
void TGestionCompteurVerrouillageServeur::Abonner(bool AAbonner) {
  if (FGestionnaireEvenementsCS) {
    if (auto i = CvsInvocateurClients(*FGestionnaireEvenementsCS)) {
      const auto m =
          PtrMethode<&TGestionCompteurVerrouillageServeur::SurChangementsClientsConnectes>(this);
      AAbonner ? i->Abonner(m) : i->Desabonner(m);
    }
  }
  if (FGestionnaireEvenements) {
    auto i = GetInvocateurChangementModeExclusif(*FGestionnaireEvenements);
    const auto m =
        PtrMethode<&TGestionCompteurVerrouillageServeur::SurChangementModeExclusif>(this);
    AAbonner ? i->Abonner(m) : i->Desabonner(m);
  }
}

int32_t TGestionCompteurVerrouillageServeur::DeltaAdmis(int32_t ADelta,
                                                        uint32_t AIdConnexion) const {
  // Increases, and changes with connection 0, pass unbounded. Otherwise, with a contribution of 3,
  // a delta of -5 becomes -3 and -2 stays -2; a connection not followed has a part of 0, so its
  // decrease becomes 0.
  if (ADelta >= 0 || AIdConnexion == 0) return ADelta;
  auto i = FOriginesVerrous.find(AIdConnexion);
  const int32_t LPart = i == FOriginesVerrous.end() ? 0 : i->second;
  return std::max(ADelta, -LPart);
}

void TGestionCompteurVerrouillageServeur::EnregistrerOrigine(int32_t ADelta,
                                                             uint32_t AIdConnexion) {
  auto i = FOriginesVerrous.find(AIdConnexion);
  if (i == FOriginesVerrous.end()) return;
  // Added in 64 bits, since two int32_t values could overflow before the clamp. A part of 2 with a
  // delta of -5 gives -3, stored as 0.
  const int64_t LSomme = static_cast<int64_t>(i->second) + ADelta;
  i->second = static_cast<int32_t>(std::clamp<int64_t>(LSomme, 0, INT32_MAX));
}

void TGestionCompteurVerrouillageServeur::Reinitialiser() {
  TGestionCompteurVerrouillage::Reinitialiser();
  // The connections stay followed: a lock taken after the reset must still
  // be taken back when its connection leaves.
  for (auto& [c, v] : FOriginesVerrous) v = 0;
}

std::unique_ptr<TInfosTransactionSupplementaire>
TGestionCompteurVerrouillageServeur::CreateInfosRollback() {
  // The object copies the contributions when it is made, so later changes to the live map do not
  // alter what Rollback restores.
  return std::make_unique<TInfosRollbackCompteurVerrouillageServeur>(this);
}

void TGestionCompteurVerrouillageServeur::SurChangementsClientsConnectes(
    uint32_t, TypeGenreChangementTableCommunication AGenre,
    const TypeTableauInfosConnexions& AConnexions) {
  switch (AGenre) {
    case GCTC_Creation:
      // Assigned rather than inserted if absent: an identifier used again by a new connection must
      // not inherit an old part.
      for (const TypeInfosConnexion& c : AConnexions)
        FOriginesVerrous[static_cast<uint32_t>(c.IdentConnexion)] = 0;
      break;
    case GCTC_Modification:
      // try_emplace keeps the part of a connection already followed and only starts following one
      // that was not.
      for (const TypeInfosConnexion& c : AConnexions)
        FOriginesVerrous.try_emplace(static_cast<uint32_t>(c.IdentConnexion), 0);
      break;
    case GCTC_Suppression:
      for (const TypeInfosConnexion& c : AConnexions) {
        auto i = FOriginesVerrous.find(static_cast<uint32_t>(c.IdentConnexion));
        if (i == FOriginesVerrous.end()) continue;
        // Copied out first because erase invalidates i. With the counter at 5 and a part of 2, the
        // departure leaves 3.
        const int32_t LPart = i->second;
        FOriginesVerrous.erase(i);
        IncCompteur(-LPart, 0);
      }
      break;
    default:
      break;
  }
}

// Leaving the mode changes nothing here: parts withdrawn on entry are not given back when it ends.
void TGestionCompteurVerrouillageServeur::SurChangementModeExclusif(bool AModeExclusif,
                                                                    int32_t AGenreProcess, int32_t,
                                                                    bool, uint8_t, int32_t,
                                                                    uint32_t) {
  if (!AModeExclusif || !CvsChangementServeur(AGenreProcess)) return;
  if (!GetExtensionTypee<IConsultationEtatModeExclusif>()) return;
  RetirerContributions();
}

// With parts of 2 and 3 and the counter at 6, the counter ends at 1, the share no followed
// connection accounts for. Each part must return to 0, or a later departure or a second entry into
// the mode would subtract it again.
void TGestionCompteurVerrouillageServeur::RetirerContributions() {
  for (auto& [c, v] : FOriginesVerrous) {
    IncCompteur(-v, 0);
    v = 0;
  }
}

// An empty result differs from 0, which means a followed connection that currently contributes
// nothing.
std::optional<int32_t> TGestionCompteurVerrouillageServeur::Contribution(
    uint32_t AIdConnexion) const {
  auto i = FOriginesVerrous.find(AIdConnexion);
  if (i == FOriginesVerrous.end()) return std::nullopt;
  return i->second;
}

// --- TInfosRollbackCompteurVerrouillageServeur

TInfosRollbackCompteurVerrouillageServeur::TInfosRollbackCompteurVerrouillageServeur(
    TGestionCompteurVerrouillageServeur* ACompteur)
    : TInfosRollbackCompteurVerrouillageSimple(ACompteur),
      FCompteurServeur(ACompteur),
      FOrigines(ACompteur->FOriginesVerrous.begin(), ACompteur->FOriginesVerrous.end()) {
  FNom = u"TInfosRollbackCompteurVerrouillageServeur";
}

// The inherited rollback must come first, as it restores a counter that still includes the parts
// of departed connections. Saved at 5 with parts of 2 and 3, if the second connection has left,
// the counter returns to 5, the first gets 2 back, and 3 is subtracted, leaving 2.
void TInfosRollbackCompteurVerrouillageServeur::Rollback(bool AEtaitSimulation) {
  TInfosRollbackCompteurVerrouillageSimple::Rollback(AEtaitSimulation);
  // The connections followed now are those still connected: each gets back
  // its saved part (0 when it came during the transaction); the saved part
  // of a connection that left meanwhile is taken back from the counter.
  auto& LActuelles = FCompteurServeur->FOriginesVerrous;
  for (auto& [c, v] : LActuelles) v = 0;
  // Summed in 64 bits and capped at INT32_MAX, so the total fits the type and can be negated
  // without overflow.
  int32_t LPartsDesPartis = 0;
  for (const auto& [c, v] : FOrigines) {
    auto i = LActuelles.find(c);
    if (i != LActuelles.end())
      i->second = v;
    else
      LPartsDesPartis = static_cast<int32_t>(
          std::min<int64_t>(static_cast<int64_t>(LPartsDesPartis) + v, INT32_MAX));
  }
  if (LPartsDesPartis > 0) FCompteurServeur->IncCompteur(-LPartsDesPartis, 0);
}

// --- TGestionChangementsModeExclusifSurBasePubliee

TGestionChangementsModeExclusifSurBasePubliee::TGestionChangementsModeExclusifSurBasePubliee(
    TBaseXi* ABaseXi, TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
    TNetBase* ANetBase)
    : TObjetInterfacable(false),
      FBaseXi(ABaseXi),
      FNetBase(ANetBase),
      FGestionnaireEvenements(AGestionnaireEvenements) {
  if (FGestionnaireEvenements)
    GetInvocateurChangementModeExclusif(*FGestionnaireEvenements)
        ->Abonner(
            PtrMethode<&TGestionChangementsModeExclusifSurBasePubliee::SurChangementModeExclusif>(
                this));
  SuivreNetBase(true);
}

void TGestionChangementsModeExclusifSurBasePubliee::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  // Last: from here on the base frees this object.
  if (FBaseXi) FBaseXi->AjouterObjetDeClasse(Classe(), this);
}

TGestionChangementsModeExclusifSurBasePubliee::~TGestionChangementsModeExclusifSurBasePubliee() {
  if (FGestionnaireEvenements)
    GetInvocateurChangementModeExclusif(*FGestionnaireEvenements)
        ->Desabonner(
            PtrMethode<&TGestionChangementsModeExclusifSurBasePubliee::SurChangementModeExclusif>(
                this));
  // Freed before its stored base: no call may reach this object afterwards.
  SuivreNetBase(false);
}

// Returns at once when FNetBase is null, which lets the destructor call it even after
// SurEvenementNetBase has already let the stored base go.
void TGestionChangementsModeExclusifSurBasePubliee::SuivreNetBase(bool ASuivre) {
  if (!FNetBase) return;
  TGestionnaireInvocateursMultiples* g = FNetBase->GetGestionnaireInvocateurs();
  if (!g) return;
  auto LInvocateur = g->GetInvocateurMultipleType<TEvenementNetBase>();
  const auto LAbonne =
      TEvenementNetBase::De<&TGestionChangementsModeExclusifSurBasePubliee::SurEvenementNetBase>(
          this);
  if (ASuivre)
    LInvocateur->Abonner(LAbonne);
  else
    LInvocateur->Desabonner(LAbonne);
}

void TGestionChangementsModeExclusifSurBasePubliee::SurEvenementNetBase(
    TNetBase* ABase, TypeEvenementNetBase AEvenement) {
  // Both the event and the base must match: the destruction of another base leaves this link
  // intact.
  if (AEvenement != evt_DestructionBase || ABase != FNetBase) return;
  // Unsubscribes before clearing the pointer, because SuivreNetBase reaches the event manager
  // through FNetBase.
  SuivreNetBase(false);
  FNetBase = nullptr;
}

void TGestionChangementsModeExclusifSurBasePubliee::SurChangementModeExclusif(
    bool AModeExclusif, int32_t AGenreProcess, int32_t, bool, uint8_t, int32_t, uint32_t) {
  // Once the stored base is destroyed, the whole reaction stops, including the call to
  // ApresChangementModeExclusif.
  if (!CvsChangementServeur(AGenreProcess) || !FNetBase) return;
  // The flag is inverted: entering the mode passes false, leaving it passes true. This comes
  // before ApresChangementModeExclusif, so the skeleton is active again when the derived class
  // does its work. A base without IControleBase skips only this step.
  if (auto c = Supports<IControleBase>(FNetBase)) c->SetSqueletteActif(!AModeExclusif);
  auto LEtat = GetExtensionTypee<IConsultationEtatModeExclusif>();
  // With no registered state, a departure counts as not validated, which makes the school form
  // synchronise.
  ApresChangementModeExclusif(AModeExclusif, LEtat && LEtat->ModificationsValidees());
}

void TGestionChangementsModeExclusifSurBasePubliee::ApresChangementModeExclusif(bool, bool) {}

// --- TGestionChangementsModeExclusifSurBasePublieeSCO

void TGestionChangementsModeExclusifSurBasePublieeSCO::ApresChangementModeExclusif(
    bool AModeExclusif, bool AModificationsValidees) {
  // Only false with false goes on: entering the mode, or leaving it with validated modifications,
  // needs no synchronisation.
  if (AModeExclusif || AModificationsValidees) return;
  try {
    // A missing service is not an error: the synchronisation is simply skipped.
    if (auto s = Service<IServiceCopieGroupeUtilisateur>(FBaseXi)) s->Synchroniser(true);
  } catch (const std::exception& e) {
    if (auto j = GetAdminJournalEvenement())
      j->AjouterEvenement(u"TRACE", 2, Format(RS_CvsEchecSynchroCopiesGroupes, {MessageDe(e)}));
  }
}

}  // namespace tessaron

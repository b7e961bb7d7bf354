/*
 * Keeps one running flag and notifies the subscribers only when it flips, so a repeated start or
 * end announces nothing.
 */
#include "database/NetSessionDeTravail.h"

namespace tessaron {

TNetSessionDeTravail::TNetSessionDeTravail(TGestionnaireInvocateursMultiples* AGestionnaire,
                                           IPtr<IInterface> AInterface)
    : TObjetInterfacable(true), FGestionnaire(AGestionnaire), FInterface(std::move(AInterface)) {}

TNetSessionDeTravail::~TNetSessionDeTravail() {
  FGestionnaire = nullptr;
}

void TNetSessionDeTravail::Notifier() {
  if (!FGestionnaire) return;
  auto LInvocateur = FGestionnaire->GetInvocateurMultipleType<TSessionDeTravailChangeEvent>();
  LInvocateur->GetInvocateur()(static_cast<ISessionDeTravail*>(this));
}

void TNetSessionDeTravail::DebuterSession() {
  // PeutDebuter answers false in this class, so the flag rises only in a descendant that overrides
  // it.
  if (FEnCours || !PeutDebuter()) return;
  FEnCours = true;
  Notifier();
}

void TNetSessionDeTravail::TerminerSession() {
  if (!FEnCours) return;
  // Cleared before notifying, so that a subscriber calling EstEnCours already reads false.
  FEnCours = false;
  Notifier();
}

}  // namespace tessaron

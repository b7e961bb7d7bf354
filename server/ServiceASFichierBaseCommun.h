// What the two base-file administration services share (private to them):
// the journal, the checks of the console's file names and the proxy that
// publishes a service to the consoles.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "foundation/objets/AdminJournal.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"

namespace tessaron::administration_fichier_base {

// Category "HIST"; nothing without journal.
void Journaliser(IAdminJournalEvenement* AJournal, int32_t AStatut, const UString& AMessage);
// Raises for a file name that is not an absolute path on the server.
void VerifierCheminAbsolu(const UString& ANomFichier);
// Raises, with a message that says why, when the file is not an absolute
// path or cannot be found by the service's account.
void VerifierExistenceFichier(const UString& ANomFichier);
// A generic proxy of AInfo offered to the consoles (synchronous, client
// types 128), the methods AAvantConnexion served before the login (special
// authorisation 256: the channel's fixed key).
IPtr<IProxyServiceInvocable> ProxyConsoles(const IPtr<IInfoServiceInvocable>& AInfo,
                                           std::initializer_list<const char16_t*> AAvantConnexion);

}  // namespace tessaron::administration_fichier_base

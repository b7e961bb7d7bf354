// The delivery of a Live@edu sign-on answer: the URL or the error goes, as a
// TCommandeEnvoiUrlConnexionVoviVev, to the one connection that asked, and
// only while it is still logged as the same user (a connection closed, or
// reused by another user, gets nothing). Main thread only.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TCvServeur;
class TDataDemandeUrlConnexionClientLourd;

// True when the answer was handed to the connection; false, nothing sent,
// otherwise.
bool EnvoyerReponseConnexionVoviVev(TCvServeur* AServeur,
                                    const TDataDemandeUrlConnexionClientLourd& ADemande,
                                    const UString& AUrl, const UString& AErreur);

}  // namespace tessaron

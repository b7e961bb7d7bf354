// Where the exports of a base's establishments may send personal data: a
// folder inside the export root the server was given, or an https address
// (plain http only to this machine). Every destination a client or a
// setting gives goes through these checks before it is stored. The root is
// set at start-up, before any base is served; main thread only.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// The folder every export folder must lie in; empty: none configured, so
// no folder is accepted.
void DefinirRacineExport(UString ARacine);
const UString& RacineExport();

// The folder checked and made canonical: empty stays empty; a relative name
// is taken below the root; an absolute one must be the root or below it.
// Raises EArgumentInvalide when no root is configured, or when the folder,
// through "..", a link or its own name, lies outside the root.
UString DossierExportVerifie(UStringView ADossier);

// Raises EArgumentInvalide unless AAdresse is empty, an https address with
// a host, or an http address of this machine (localhost, 127.x.x.x, [::1]).
void VerifierAdresseExport(UStringView AAdresse);

// An export address rather than a folder: it begins with a scheme
// ("http://", "https://", any case).
bool EstAdresseExport(UStringView ADestination);

}  // namespace tessaron

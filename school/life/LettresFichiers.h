// What the letter templates and the sent letters share of their files: the
// file name a client gives, one plain name (EstLibelleDocumentValide's
// rule) checked before anything is written; the stream a write needs; the
// file-name part of a stored relative name.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TFluxSerialisable;

// Raises EArgumentInvalide (not naming it) when it is no plain name.
void ControlerNomFichierLettre(UStringView ANomFichier);
// Raises EResultat carrying TResultatBaseContexteIncorrect for no stream.
void ExigerFlux(const TFluxSerialisable* AFlux);
// ANom with every character a plain name refuses ("/", "\\", ":", control
// characters) made "_": a label made the start of a file name.
UString NomSimpleDe(UStringView ANom);
// What follows the last "\", "/" or ":".
UString NomSansDossier(UStringView ANom);

}  // namespace tessaron

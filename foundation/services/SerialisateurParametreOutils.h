// Helpers shared by the sources of the parameter descriptions and serialisers
// (InfoParametreServiceInvocable.cpp, SerialisateursValeurs.cpp,
// SerialisateursTableaux.cpp); not for other callers.
#pragma once

#include <cstdint>

#include "foundation/serialisation/Serialisation.h"
#include "foundation/services/InfoParametreServiceInvocable.h"
#include "foundation/services/SerialisateurParametreBase.h"

namespace tessaron::outils_serialisateurs {

// A count read from a stream must be plausible before anything is allocated:
// not negative, its values not above four times the stream's size, and not
// more elements (of at least one byte each) than the stream still holds.
// Raises EReadError otherwise.
void VerifierCompte(IFormatter* AFormateur, int64_t ANombre, int64_t ATailleMemoire,
                    int64_t ATailleMinimale);

// A size read from a stream (of a value, or a count of elements in place); 0
// at the end of the stream, EReadError when negative or above a frame's size.
int32_t TailleLue(IFormatter* AFormateur);

// The serialiser object behind an interface, nil when it is none of ours.
TSerialisateurParametre* Objet(const IPtr<ISerialisateurParametre>& ASerialisateur);

}  // namespace tessaron::outils_serialisateurs

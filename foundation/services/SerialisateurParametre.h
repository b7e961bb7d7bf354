// Parameter descriptions and parameter serialisers: how one parameter of a
// service method is found in a call, held while the call is marshalled, and
// written to and read from a formatter.
//
// This header gathers the descriptions (InfoParametreServiceInvocable.h), the
// serialisers' base (SerialisateurParametreBase.h), the serialisers of single
// values (SerialisateursValeurs.h) and of arrays (SerialisateursTableaux.h),
// and declares the default serialiser of a type and the comparison of a
// parameter description read from another process with this program's own.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "foundation/services/InfoParametreServiceInvocable.h"
#include "foundation/services/SerialisateurParametreBase.h"
#include "foundation/services/SerialisateursTableaux.h"
#include "foundation/services/SerialisateursValeurs.h"

namespace tessaron {

// The default serialiser of a type, bound to it; nil for kinds without one.
IPtr<ISerialisateurParametre> CreerSerialisateurParametre(const TInfoType* AType);

// Serialisers read from another process, each with the description of this
// program whose serialiser it is to replace.
using TypeSerialisateursAdoptes =
    std::vector<std::pair<TInfoParametreServiceInvocable*, IPtr<ISerialisateurParametre>>>;

// Compares ARecue, a parameter description read from another process, with
// ALocale, this program's own description of the same parameter (AParametres:
// the parameters of its method): name, frame offset, modes, flags and
// serialiser, down the fields of records and the elements of arrays. Where a
// received serialiser is written otherwise than the local one, it may take
// its place when it agrees to (TSerialisateurParametre::LierALaPlaceDe): it is
// then added to AAdoptes, for the caller to set once the whole description
// matches. False when the two differ in anything else.
bool ComparerParametreRecu(TInfoParametreServiceInvocable& ALocale,
                           const TInfoParametreServiceInvocable& ARecue,
                           const TypeListeInfoParametresServiceInvocable& AParametres,
                           TypeSerialisateursAdoptes& AAdoptes);

}  // namespace tessaron

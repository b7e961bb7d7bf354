// Parameter descriptions and parameter serialisers: how one parameter of a
// service method is found in a call, held while the call is marshalled, and
// written to and read from a formatter.
//
// This header gathers the descriptions (InfoParametreServiceInvocable.h), the
// serialisers' base (SerialisateurParametreBase.h), the serialisers of single
// values (SerialisateursValeurs.h) and of arrays (SerialisateursTableaux.h),
// and declares the default serialiser of a type.
#pragma once

#include <memory>

#include "foundation/serialisation/InfoType.h"
#include "foundation/services/InfoParametreServiceInvocable.h"
#include "foundation/services/SerialisateurParametreBase.h"
#include "foundation/services/SerialisateursTableaux.h"
#include "foundation/services/SerialisateursValeurs.h"

namespace tessaron {

// The default serialiser of a type, bound to it; nil for kinds without one.
IPtr<ISerialisateurParametre> CreerSerialisateurParametre(const TInfoType* AType);

}  // namespace tessaron

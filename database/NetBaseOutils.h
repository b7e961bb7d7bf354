// Helpers shared by the sources of the stored base (NetBase.cpp,
// NetBaseLecture.cpp, NetBaseFichiers.cpp); not for other callers.
#pragma once

#include <cstddef>
#include <exception>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron::outils_netbase {

// The first ANombre numbers of a version (fewer when it has fewer).
TypeVersion Premiers(const TypeVersion& AVersion, size_t ANombre);

// An error of the message given.
IPtr<IErreur> ErreurTexte(const UString& AMessage);

// The result of an exception as an error: the result itself when it is one,
// else an error of the exception's message holding the result.
IPtr<IErreur> ErreurDe(const Exception& AException);

// Within a handler: the error of the exception being handled, ErreurDe for
// an Exception, an error of its text for another std::exception. Any other
// exception goes on from here.
IPtr<IErreur> ErreurDeExceptionCourante();

// Within a handler: ErreurDeExceptionCourante, but any other exception is
// kept in AEtrangere (the answer then nil), for the caller to raise as it is
// once it has cleaned up.
IPtr<IErreur> ErreurOuEtrangere(std::exception_ptr& AEtrangere);

// Whether AErreur is ARapport or one of the results below it (false when
// either is nil): an exception often carries an error already reported.
bool DansRapport(const IPtr<IErreur>& ARapport, const IPtr<IErreur>& AErreur);

}  // namespace tessaron::outils_netbase

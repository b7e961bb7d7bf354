// The binary formatter of remote calls (UTF-8 texts, strict reads) over a
// memory stream, with the serialisation context of the interlocutor; freed
// at the end of its scope. TFormateurInvocationReutilisable is the same
// formatter kept with its own stream from one call to the next.
#pragma once

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {

class TFormateurInvocation {
 public:
  TFormateurInvocation(TMemoryStream& AFlux, const IPtr<IContexteSerialisation>& AContexte);
  TFormateurInvocation(const TFormateurInvocation&) = delete;
  TFormateurInvocation& operator=(const TFormateurInvocation&) = delete;
  operator IFormatter*() const { return FFormateur.get(); }
  TBinaryFormatter* operator->() const { return FFormateur.get(); }

 private:
  IPtr<TBinaryFormatter> FFormateur;
};

class TFormateurInvocationReutilisable {
 public:
  TFormateurInvocationReutilisable();
  TFormateurInvocationReutilisable(const TFormateurInvocationReutilisable&) = delete;
  TFormateurInvocationReutilisable& operator=(const TFormateurInvocationReutilisable&) = delete;
  // The formatter at the start of its stream, with the context of this call
  // (nil: none).
  IFormatter* Preparer(const IPtr<IContexteSerialisation>& AContexte);
  TMemoryStream& Flux() { return FFlux; }

 private:
  TMemoryStream FFlux;
  IPtr<TBinaryFormatter> FFormateur;
};

}  // namespace tessaron

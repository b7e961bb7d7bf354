// The binary formatter of remote calls (UTF-8 texts, strict reads) over a
// memory stream, with the serialisation context of the interlocutor; freed
// at the end of its scope.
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

}  // namespace tessaron

#include "invocation/FormateurInvocation.h"

namespace tessaron {

TFormateurInvocation::TFormateurInvocation(TMemoryStream& AFlux, const IPtr<IContexteSerialisation>& AContexte)
    : FFormateur(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &AFlux)) {
  AFlux.SetPosition(0);
  if (AContexte) FFormateur->SetContexte(IPtr<IInterface>(static_cast<IInterface*>(AContexte.get())));
}

}  // namespace tessaron

/*
 * Binds a binary formatter to a memory stream and rewinds that stream to 0 before use, over the
 * caller's stream or over one kept between calls.
 */
#include "invocation/FormateurInvocation.h"

namespace tessaron {

TFormateurInvocation::TFormateurInvocation(TMemoryStream& AFlux,
                                           const IPtr<IContexteSerialisation>& AContexte)
    : FFormateur(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &AFlux)) {
  AFlux.SetPosition(0);
  if (AContexte)
    FFormateur->SetContexte(IPtr<IInterface>(static_cast<IInterface*>(AContexte.get())));
}

TFormateurInvocationReutilisable::TFormateurInvocationReutilisable()
    : FFormateur(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &FFlux)) {}

IFormatter* TFormateurInvocationReutilisable::Preparer(
    const IPtr<IContexteSerialisation>& AContexte) {
  FFlux.SetPosition(0);
  // Set even when nil: the formatter outlives the call and would otherwise keep the previous
  // caller's context.
  FFormateur->SetContexte(AContexte ? IPtr<IInterface>(static_cast<IInterface*>(AContexte.get()))
                                    : nullptr);
  return FFormateur.get();
}

}  // namespace tessaron

// What the services of the association tables share: their proxy (the
// generic one over their interface's description, with the serialisers of
// their article parameters), and the loop of their operations on arrays of
// articles (the single operation run on each element in order, each failure,
// an Exception, handed to the array result under the caller's policy, which
// raises at once under OOT_AnnulerSiErreur; anything else raised goes up
// unchanged).
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "foundation/noyau/Guid.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

class TXiClientServeur_;

// The client types the generic proxies of the association services serve.
inline constexpr uint32_t KTypesDeClientServicesAssociation = 10;

// The generic proxy, not asynchronous, over the description of the
// interface AGuid, once ADeclarer has declared the serialisers of its
// parameters on that description; raises EInvalidOperation for an
// interface without generated code.
IPtr<TProxyServiceInvocable> CreerProxyServiceAssociation(
    const TGUID& AGuid, const std::function<void(IInfoServiceInvocable*)>& ADeclarer);

// AResultat: a new partial-array result (CreerResultat*TableauPartielle),
// listing articles of ATable. Answers the result when the policy returns it
// (OOT_ContinuerSiErreurRetourSucces, or some element left a result), nil
// otherwise. Without ACompterSucces (the loop's second form) the result
// reports no success, whatever passed.
template <class F>
IPtr<IResultat> ExecuterSurTableau(const IPtr<IResultat>& AResultat, TXiClientServeur_* ATable,
                                   std::span<const uint32_t> AElements,
                                   TypeOptionOperationTableau AOption, F&& AOperation,
                                   bool ACompterSucces = true) {
  IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(AResultat);
  e->SetTable(ATable);
  // An element an earlier one deleted is still named by its Ident.
  e->RetenirIdents(AElements);
  const bool LContinuer = AOption != OOT_AnnulerSiErreur;
  for (uint32_t n : AElements) {
    try {
      AOperation(n);
    } catch (const Exception& x) {
      e->AjouterException(x, n, LContinuer);
      continue;
    }
    if (ACompterSucces) e->IncrementerSucces();
  }
  IPtr<IResultat> r;
  e->GetResultatSelonOption(r, AOption);
  return r;
}

}  // namespace tessaron

/*
 * Sends a call that arrives as bytes to the proxy registered under its service GUID, and carries a
 * proxy's identity through a formatter. The list's lookups go through GetProxy, which raises on an
 * unknown GUID, so callers never receive a nil proxy from it. InvoquerViaProxy builds on that
 * lookup and brackets the call with the optional annex data manager.
 */
#include "invocation/ProxyServiceInvocable.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "invocation/ErreurApresValidation.h"
#include "invocation/Ressources.h"

namespace tessaron {

TProxyServiceInvocable::TProxyServiceInvocable(const TGUID& AGuidService, bool AAsynchronePossible,
                                               uint32_t ATypesDeClient)
    : TObjetSerialisable(true),
      FGuidService(AGuidService),
      FTypesDeClient(ATypesDeClient),
      FAsynchronePossible(AAsynchronePossible) {}

// The client type mask, the service and the invoker are not written, so a proxy read into an empty
// object keeps the default mask.
void TProxyServiceInvocable::Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation*) {
  AFormateur->EcrireGuid(FGuidService);
  AFormateur->EcrireBooleen(FAsynchronePossible);
}

// Must read in the exact order Serialiser writes.
void TProxyServiceInvocable::Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation*) {
  AFormateur->LireGuid(FGuidService);
  AFormateur->LireBooleen(FAsynchronePossible);
}

void TProxyServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur,
                                                 TCustomFormatSerialisation*) {
  AFormateur->DebutElementEcriture(u"Classe");
  AFormateur->EcrireString(ClassName());
  AFormateur->FinElementEcriture();
  AFormateur->DebutElementEcriture(u"Service");
  AFormateur->EcrireGuid(FGuidService);
  AFormateur->FinElementEcriture();
  AFormateur->DebutElementEcriture(u"AsynchronePossible");
  AFormateur->EcrireBooleen(FAsynchronePossible);
  AFormateur->FinElementEcriture();
}

// ---------------------------------------------------------------------------

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables()
    : FIdentifiantReseau(NouveauGUID()) {}

// A nil proxy is ignored here, as there is no GUID to file it under.
void TListeProxiesServicesInvocables::AjouterProxy(const IPtr<IProxyServiceInvocable>& AProxy) {
  if (AProxy) SetProxy(AProxy->GetGuidService(), AProxy);
}

// ACle is not compared with the proxy's own GUID; lookups use ACle alone.
void TListeProxiesServicesInvocables::SetProxy(const TGUID& ACle,
                                               const IPtr<IProxyServiceInvocable>& AProxy) {
  if (AProxy)
    FProxies[ACle] = AProxy;
  else
    FProxies.erase(ACle);
}

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& AGuidService) const {
  return FProxies.contains(AGuidService);
}

IPtr<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(
    const TGUID& AGuidService) const {
  auto it = FProxies.find(AGuidService);
  if (it == FProxies.end())
    throw Exception(Format(RS_ServiceNonRecense, {AGuidService.VersTexte()}));
  return it->second;
}

IPtr<IInterface> TListeProxiesServicesInvocables::ServiceOuProxy(const TGUID& AGuid) const {
  IPtr<IProxyServiceInvocable> LProxy = GetProxy(AGuid);
  IPtr<IInterface> LService = LProxy->GetService();
  // With no service behind it, the proxy itself is returned, so GetService<I> can query it for the
  // interface.
  if (!LService) LService = IPtr<IInterface>(static_cast<IInterface*>(LProxy.get()));
  return LService;
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(uint32_t ATypeDeClient) const {
  TypeTableauProxies r;
  // A mask of 2080 (2048 + 32) matches type 32 but not 128; type 0 matches nothing. The map is
  // unordered, so callers can't rely on the order of the result.
  for (const auto& [LGuid, LProxy] : FProxies)
    if ((LProxy->GetTypesDeClient() & ATypeDeClient) != 0) r.push_back(LProxy);
  return r;
}

void TListeProxiesServicesInvocables::InvoquerViaProxy(
    const TGUID& AGuidService, int32_t AIndiceMethode, TypeOctets& AReponse,
    const TypeOctets& ADonneesAnnexes, const TypeOctets& AParametres,
    const IPtr<IContexteSerialisation>& AContexte) {
  // Looked up before the annex context is opened: an unknown GUID raises with nothing to close.
  IPtr<IProxyServiceInvocable> LProxy = GetProxy(AGuidService);
  // This local reference ensures that the manager that opened the context also closes it, even if
  // the member is replaced during the call.
  IPtr<IGestionDonneesAnnexes> LGestion = FGestionDonneesAnnexes;
  IPtr<IInterface> LContexteAnnexe;
  // Outside the try: if opening raises, no close is attempted.
  if (LGestion) LGestion->OuvrirDonneesAnnexes(ADonneesAnnexes, LContexteAnnexe);
  try {
    LProxy->Invoquer(AIndiceMethode, AContexte, AReponse, AParametres);
  } catch (const IErreurApresValidation&) {
    // The work done before the error stands.
    if (LGestion) LGestion->FermerDonneesAnnexes(LContexteAnnexe, true);
    throw;
  } catch (...) {
    if (LGestion) LGestion->FermerDonneesAnnexes(LContexteAnnexe, false);
    throw;
  }
  // Also outside the try, so a close that raises here isn't followed by a second one with false.
  if (LGestion) LGestion->FermerDonneesAnnexes(LContexteAnnexe, true);
}

}  // namespace tessaron

// The generic proxy: driven by the description of its interface.
//
// Serving side, it decodes the parameters of a call with the description,
// calls the service through the interface's generated dispatch and encodes
// the out parameters and the result, from the last parameter to the first.
// Calling side, a query for its service GUID gives an implementation of the
// interface (a concentrator) whose calls are encoded, sent through the
// proxy's invoker and decoded back into the caller's arguments.
//
// A proxy received from another process carries that process's description
// of the interface. Calls are marshalled with this program's own description,
// and a received description that differs from it is refused, but for the
// serialisers that the serving process's services set on parameters in place
// of the default ones (article numbers, records of a table): read back bound
// to this process's objects, they replace the default serialisers. A proxy of
// an interface this program does not know keeps no calling side (the query
// for its GUID fails).
//
// The holders, frame, formatter and buffers of a call are kept by the proxy
// for the next call of the same method on the same side (one set per call in
// progress), so that calls in the steady state allocate nothing.
#pragma once

#include <memory>

#include "foundation/services/ConcentrateurDInterface.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

class TProxyGeneriqueServiceInvocable;
class TEspacesAppelProxy;

// The calling side of a generic proxy; its references are counted on the proxy.
class TConcentrateurServiceInvocable : public TConcentrateurDInterface {
 public:
  TS_CLASSE(TConcentrateurServiceInvocable, TConcentrateurDInterface)
  explicit TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* AProprietaire);
  int32_t _AddRef() override;
  int32_t _Release() override;
  void Invoquer(int32_t AIndice, TCadreAppel& ACadre) override;

 private:
  TProxyGeneriqueServiceInvocable* FProprietaire;  // uncounted: it owns this object
};

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable,
                                        public virtual IAvecInfoServiceInvocable {
 public:
  TS_CLASSE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)
  // Empty, to be read from a formatter.
  explicit TProxyGeneriqueServiceInvocable(bool ALiberer = true);
  // The GUID is the description's.
  TProxyGeneriqueServiceInvocable(const IPtr<IInfoServiceInvocable>& AInfo,
                                  bool AAsynchronePossible, uint32_t ATypesDeClient);

  IPtr<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfo; }
  // Own interfaces first, then the service interface (calling side).
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;

  // The base's fields, then the description.
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // Reads the same; the description read must match this program's
  // description of the interface (EInvalidOperation otherwise), which then
  // takes its special authorisations and its services' serialisers.
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // Strict: an in-out parameter counts as output.
  bool AucunParametreEnSortie() override;
  // Indexes 0 to 2 and those past the interface's methods are refused.
  void Invoquer(int32_t AIndiceMethode, const IPtr<IContexteSerialisation>& AContexte,
                TypeOctets& AReponse, const TypeOctets& AParametres) override;

  // The service, with its implementation of the interface found once.
  void SetService(const IPtr<IInterface>& AService) override;

  // Calling side: a call of method AIndice with the arguments of ACadre.
  void InvoquerADistance(int32_t AIndice, TCadreAppel& ACadre);
  // The calling side as IInterface (counted on the proxy); nil when none.
  IPtr<IInterface> InterfaceAppelante();
  ~TProxyGeneriqueServiceInvocable() override;

 private:
  void DefinirInfo(const IPtr<IInfoServiceInvocable>& AInfo);
  // Finds the service's implementation of the interface again: after a
  // change of the service or of the description.
  void ConvertirService() { FServiceConverti = FConcentrateur->InterfaceDe(FService.get()); }
  IPtr<IInfoServiceInvocable> FInfo;
  // FService as the described interface (nil: found at each call); valid
  // while FService holds the same object, which it keeps alive.
  void* FServiceConverti = nullptr;
  TConcentrateurServiceInvocable* FConcentrateur;  // owned
  std::unique_ptr<TEspacesAppelProxy> FEspaces;    // of FInfo's methods
};

// Compares ARecue, a description read from another process, with ACompilee,
// this program's description of the same interface: raises EInvalidOperation
// when they differ in their methods (names, frame sizes, result register,
// interface offset) or their parameters (ComparerParametreRecu); otherwise
// ACompilee takes the received serialisers that may replace its own and the
// methods' special authorisations.
void AdopterDescriptionRecue(IInfoServiceInvocable* ARecue, IInfoServiceInvocable* ACompilee);

}  // namespace tessaron

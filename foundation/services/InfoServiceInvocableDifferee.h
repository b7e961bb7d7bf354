// A service description made at its first use: a base makes every declared
// service at its opening, and a client or a test uses few of them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "foundation/services/InfoServiceInvocable.h"

namespace tessaron {

// The description of a declared service interface, made at its first use:
// that of TInfoServiceInvocableAuto, then AFinir's adjustments (a service's
// serialisers and authorisations), which it holds until then. A base makes
// every declared service at its opening, and a client or a test uses few.
// Its GUID, name and number of methods are known at once. Raises
// EInvalidOperation at once for an interface without generated code; an
// access whose adjustments raise raises, and the next access tries again.
// Made once, whichever thread asks first; the adjustments may use the
// description.
class TInfoServiceInvocableDifferee : public TInfoServiceInvocable {
 public:
  TS_CLASSE(TInfoServiceInvocableDifferee, TInfoServiceInvocable)
  TInfoServiceInvocableDifferee(const TInfoType* AInterface,
                                std::function<void(IInfoServiceInvocable*)> AFinir);

  TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t AIndice) override;
  TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(const UString& ANom) override;
  int32_t GetNombreMethodes() override { return FNombreMethodes; }
  bool AppelAsynchronePossible(bool AStrict) override;
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // Whether the description is made.
  bool Faite() const { return FFaite.load(std::memory_order_acquire); }

 private:
  void Faire();
  const TInfoType* FInterface;
  int32_t FNombreMethodes;
  std::function<void(IInfoServiceInvocable*)> FFinir;
  std::atomic<bool> FFaite{false};
  bool FEnCours = false;  // the adjustments run
  std::recursive_mutex FVerrou;
};

}  // namespace tessaron

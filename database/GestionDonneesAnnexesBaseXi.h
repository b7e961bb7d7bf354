// The annex data of a base's remote calls. On the serving side every call
// runs in one transaction of the base, opened before the call and validated
// when it returns (rolled back when it raises): a failing call leaves no
// change. The caller marks a call made inside a transaction of its own with
// the annex "SIMULATION": the serving side runs it in a simulation, always
// rolled back. Any other annex is refused before the call runs.
//
// Serialisable: the proxy-management service sends it to a client, whose
// copy binds to the base of the reading's context ("BaseXi"), or to none.
// Main thread only.
#pragma once

#include <concepts>

#include "foundation/serialisation/Serialisation.h"
#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

class TBaseXi;

// The annex of a call made inside a transaction: the ASCII text, 10 bytes.
inline constexpr char KDonneesAnnexesSimulation[] = "SIMULATION";

class TGestionDonneesAnnexesBaseXi : public TObjetSerialisable,
                                     public virtual IGestionDonneesAnnexes {
 public:
  TS_CLASSE(TGestionDonneesAnnexesBaseXi, TObjetSerialisable)
  TS_INTERFACES(IGestionDonneesAnnexes)
  // The virtual constructor (a copy being read).
  template <std::same_as<bool> B>
  explicit TGestionDonneesAnnexesBaseXi(B) : TGestionDonneesAnnexesBaseXi(nullptr) {}
  // ABase is not owned.
  explicit TGestionDonneesAnnexesBaseXi(TBaseXi* ABase) : TObjetSerialisable(true), FBase(ABase) {}

  // "SIMULATION" while a transaction is open on the base; empty otherwise.
  void ProduireDonneesAnnexes(TypeOctets& ADonnees) override;
  // Opens the call's transaction (AContexte): kind 0 for empty annex data,
  // a simulation for "SIMULATION"; raises "Le serveur a reçu des données
  // dans un format inconnu" for anything else, opening nothing.
  void OuvrirDonneesAnnexes(const TypeOctets& ADonnees, IPtr<IInterface>& AContexte) override;
  // Validates the call's transaction when the call succeeded outside a
  // simulation; rolls it back otherwise.
  void FermerDonneesAnnexes(const IPtr<IInterface>& AContexte, bool ASucces) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  TBaseXi* Base() const { return FBase; }

 private:
  TBaseXi* FBase;
};

}  // namespace tessaron

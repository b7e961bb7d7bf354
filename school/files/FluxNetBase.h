// The two stream handlers that carry the school base itself between the
// server and its desktop clients (see protocol/TransfertFlux.h):
// - TGestionProductionFluxNetBase produces the base a client downloads: the
//   minimal stream that the base's skeleton manager builds against the
//   client's fingerprints, or the complete stream (the base file, whole or
//   without some stored tables); it keeps statistics since start-up;
// - TGestionExploitationFluxNetBaseSco puts in service a base that a client
//   sends back, with its external files, keeping the server's archiving and
//   backup parameters, and writes it.
// Also the three descriptions of these transfers and the texts of durations
// and rates of the statistics.
//
// An upload replaces the base in service: it is read only for a connection
// that holds the exclusive mode or the administrator right (IDroitsConnexion);
// a base that cannot be read without error disconnects the client, is read
// again from its own file and fails the end of the transfer.
//
// Main thread only, inside the transfer orders.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/TransfertFlux.h"

namespace tessaron {

class TNetBase;

// Request of a download. Wire form after SansCompression: Integer n, n bytes
// (when n > 0), Integer m, m strings.
class TInfosProductionFluxNetBase : public TInfosFlux {
 public:
  TS_CLASSE(TInfosProductionFluxNetBase, TInfosFlux)
  explicit TInfosProductionFluxNetBase(bool ALibererSurDerniereReference,
                                       bool ASansCompression = false)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Raises EReadError for a negative count or one that the remaining bytes
  // cannot hold.
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // "Transfert de la base en cours..."
  UString GetMessageTransfert() override;

  // The client's fingerprint message; empty asks for the complete base.
  std::vector<uint8_t> Empreintes;
  // The stored tables to leave out.
  std::vector<UString> NetDonneesAFiltrer;
};

// What a download produced. Wire form: string, one byte.
class TInfosFluxNetBaseProduit : public TInfosFlux {
 public:
  TS_CLASSE(TInfosFluxNetBaseProduit, TInfosFlux)
  explicit TInfosFluxNetBaseProduit(bool ALibererSurDerniereReference,
                                    bool ASansCompression = false)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  // The full path of the base file on the server.
  UString NomBase;
  bool FluxMinimal = false;
};

// Description of an upload. Wire form: Integer m, m strings, one byte.
class TInfosExploitationFluxNetBase : public TInfosFlux {
 public:
  TS_CLASSE(TInfosExploitationFluxNetBase, TInfosFlux)
  explicit TInfosExploitationFluxNetBase(bool ALibererSurDerniereReference,
                                         bool ASansCompression = false)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Raises EReadError for a negative count or one that the remaining bytes
  // cannot hold.
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // "Transfert de la base en cours..."
  UString GetMessageTransfert() override;

  // Carried for the client; the server does not read it.
  std::vector<UString> ListeNoms;
  // The base is followed by the block of its external files.
  bool AvecFichiersExternes = false;
};

// A duration in days as the statistics show it: "2 j., 3 h.", "12 h.",
// "1 h., 5 m.", "1 m., 30 s.", "4,250 s.".
UString FormaterDuree(TDateTime ADuree);
// The size text of ADuree's mean rate, followed by "/s" ("1,50 Ko/s").
UString FormaterVitesse(TDateTime ADuree, int64_t AOctets);

// The counters of the production handler since start-up.
struct TypeStatistiquesFluxNetBase {
  int32_t NbTransferts = 0;
  int32_t NbDemandesTransfertsPartiels = 0;
  int32_t NbTransfertsPartiels = 0;
  int32_t NbEchecsTransfertsPartiels = 0;
  int32_t NbTransfertsPartielsPeuEfficaces = 0;
  int64_t TailleMaxTransfertsComplets = 0;
  int64_t TailleTotaleTransfertsComplets = 0;
  int64_t TailleMaxTransfertsPartiels = 0;
  int64_t TailleTotaleTransfertsPartiels = 0;
  TDateTime DureeTransfertLePlusLong;
  int64_t TailleTransfertLePlusLong = 0;
  TDateTime DureeTotaleTransferts;
  int64_t TailleTotaleTransferts = 0;
};

class TGestionProductionFluxNetBase : public TGestionFlux, public virtual IStatistiquesFlux {
 public:
  TS_CLASSE(TGestionProductionFluxNetBase, TGestionFlux)
  TS_INTERFACES(IGestionFlux, IStatistiquesFlux)

  bool PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  // Writes the minimal or the complete stream of the base in service (rank
  // 0) into AFlux, and its description (TInfosFluxNetBaseProduit) into
  // AInfosProduit. A minimal stream that cannot be made gives the complete
  // one; a complete stream that cannot be written raises, as does the
  // absence of a base.
  void Produire(TInfosFlux* ARequete, TStream* AFlux, IPtr<TInfosFlux>& AInfosProduit) override;
  // Tells the data server that the connection loaded the published base.
  void ApresProduction(int32_t AIdentClient, TInfosFlux* ARequete) override;
  void SignalerFinTransfert(int32_t AIdentClient, TInfosFlux* ARequete, int64_t AOctets,
                            TDateTime ADuree) override;
  void EcrireStatistiques(const TNoeudXML& AElement) override;

  const TypeStatistiquesFluxNetBase& Statistiques() const { return FStatistiques; }
  // The data folder under which the traces of minimal streams go
  // ("Journaux/FabricationFluxMinimal"); the application's by default.
  void SetRepertoireDonnees(const UString& ARepertoire) { FRepertoireDonnees = ARepertoire; }

 private:
  UString RepertoireTraces() const;

  TypeStatistiquesFluxNetBase FStatistiques;
  UString FRepertoireDonnees;
};

class TGestionExploitationFluxNetBase : public TGestionFlux {
 public:
  TS_CLASSE(TGestionExploitationFluxNetBase, TGestionFlux)

  bool PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  // Reads the base AFlux holds into the base of the current rank, then its
  // external files when the description announces them. Refuses, before
  // reading anything, a connection without the right. A base that cannot
  // be read, or whose read collects errors, disconnects the client (signal
  // 2), is read again from its own file and raises. Answers nil.
  IPtr<TInfosFlux> Exploiter(int32_t AIdentClient, TInfosFlux* AInfosProduit,
                             TStream* AFlux) override;
  // Sets the exclusive-mode state's flag of validated modifications.
  void ApresExploitation(int32_t AIdentClient, TInfosFlux* AInfosProduit) override;

 protected:
  // Raises unless AIdentClient may replace the base in service.
  static void VerifierDroits(int32_t AIdentClient);
};

class TGestionExploitationFluxNetBaseSco : public TGestionExploitationFluxNetBase {
 public:
  TS_CLASSE(TGestionExploitationFluxNetBaseSco, TGestionExploitationFluxNetBase)
  // The inherited reading, the server's archiving and backup parameters
  // given back to the new base, the base written to its file and its
  // skeleton rebuilt. Nil without base.
  IPtr<TInfosFlux> Exploiter(int32_t AIdentClient, TInfosFlux* AInfosProduit,
                             TStream* AFlux) override;
};

struct IResultat;

namespace flux_net_base {
// Whether the report of a base read from a stream holds an error other than
// the corrections of the patchers (which every read reports).
bool ContientErreurs(const IPtr<IResultat>& AResultat);
}  // namespace flux_net_base

}  // namespace tessaron

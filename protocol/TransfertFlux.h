// Stream transfers between clients and the server.
//
// Clients move large byte streams in pieces: a download (TF_Production) is
// produced whole into memory at its first order, zlib-compressed unless its
// description says SansCompression, then read by the client at positions of
// its choice; an upload (TF_Exploitation) is written by the client in pieces
// into a private temporary file and handed, inflated, to its handler when the
// client ends it. The kind of stream is its description (a TInfosFlux
// descendant); the handlers (IGestionFlux, appended in order to the manager)
// produce and exploit them. Five orders carry the client's requests.
//
// Every count and size of the orders comes from a client: a piece is at most
// KTailleMaxPieceFlux bytes, an upload at most the manager's upload maximum
// (announced and inflated), and positions stay within the stream; a transfer
// answers only the connection that opened it. A refused order changes no
// transfer and no file.
//
// The manager (TGestionnaireTransfertFluxServeur) is registered in the
// service locator; it and the orders run on the server's main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/serialisation/TypeVersion.h"
#include "protocol/ModuleServeurDonnees.h"
#include "protocol/OrdreReseau.h"

namespace tessaron {

class TNoeudXML;

enum TypeTraitementFlux : uint8_t { TF_Production, TF_Exploitation };

// The largest piece that one order moves.
inline constexpr uint32_t KTailleMaxPieceFlux = 32 * 1024 * 1024;

// The description of one stream; each kind of stream has its descendant.
// Serialised form: SansCompression (one byte), then the descendant's fields.
class TInfosFlux : public TObjetSerialisable {
 public:
  TS_CLASSE(TInfosFlux, TObjetSerialisable)
  explicit TInfosFlux(bool ALibererSurDerniereReference, bool ASansCompression = false)
      : TObjetSerialisable(ALibererSurDerniereReference), SansCompression(ASansCompression) {}

  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // "Initialisation du transfert ...", "Transfert en cours..."
  virtual UString GetMessageInitialisation();
  virtual UString GetMessageTransfert();

  // False: the stream travels zlib-compressed.
  bool SansCompression = false;
};

// A handler of one kind of stream.
struct IGestionFlux : public virtual IInterface {
  TS_INTERFACE(IGestionFlux, "{4F2A9C61-3B7E-4D15-8A0C-E6B2D9F41A73}");
  virtual UString GetNom() = 0;
  virtual bool PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux ATraitement) = 0;
  // The end of a transfer: the request of a download (nil for an upload),
  // the bytes asked or sent in pieces and the time since the stream was ready.
  virtual void SignalerFinTransfert(int32_t AIdentClient, TInfosFlux* ARequete, int64_t AOctets,
                                    TDateTime ADuree) = 0;
  // Writes the stream that the request describes and describes it.
  virtual void Produire(TInfosFlux* ARequete, TStream* AFlux, IPtr<TInfosFlux>& AInfosProduit) = 0;
  virtual void ApresProduction(int32_t AIdentClient, TInfosFlux* ARequete) = 0;
  // Reads an uploaded stream; the description of the result (nil for none).
  virtual IPtr<TInfosFlux> Exploiter(int32_t AIdentClient, TInfosFlux* AInfosProduit,
                                     TStream* AFlux) = 0;
  virtual void ApresExploitation(int32_t AIdentClient, TInfosFlux* AInfosProduit) = 0;
};

// The base of handlers: PeutTraiter to give, the rest does nothing.
class TGestionFlux : public TObjetInterfacable, public virtual IGestionFlux {
 public:
  TS_CLASSE(TGestionFlux, TObjetInterfacable)
  TS_INTERFACES(IGestionFlux)
  TGestionFlux() : TObjetInterfacable(true) {}
  UString GetNom() override { return ClassName(); }
  void SignalerFinTransfert(int32_t, TInfosFlux*, int64_t, TDateTime) override {}
  void Produire(TInfosFlux*, TStream*, IPtr<TInfosFlux>&) override {}
  void ApresProduction(int32_t, TInfosFlux*) override {}
  IPtr<TInfosFlux> Exploiter(int32_t, TInfosFlux*, TStream*) override { return nullptr; }
  void ApresExploitation(int32_t, TInfosFlux*) override {}
};

// Implemented by handlers that keep statistics.
struct IStatistiquesFlux : public virtual IInterface {
  TS_INTERFACE(IStatistiquesFlux, "{9D3E5B27-C841-4F6A-B0D2-71A8E3C5F946}");
  virtual void EcrireStatistiques(const TNoeudXML& AElement) = 0;
};

// One transfer, for monitoring.
struct TypeInfosTransfert {
  UString NomClasse;  // the handler's
  int32_t IdentClient = 0;
  UString VersionClient;  // numbers joined by "."
  TypeTraitementFlux Sens = TF_Production;
  TDateTime DateDebut;  // creation
  int64_t TailleTotale = 0;
  int64_t Position = 0;
};
using TypeTableauInfosTransferts = std::vector<TypeInfosTransfert>;

// Every operation raises Exception with the system's message on failure,
// which the order sends back to its client.
struct IGestionnaireTransfertFluxServeur : public virtual IInterface {
  TS_INTERFACE(IGestionnaireTransfertFluxServeur, "{FDBEB8D4-81BA-421D-B91F-C1B9A3273B45}");
  // Opens a download: "GestionFlux non trouvé", "Client non trouvé", or the
  // handler's failure (nothing registered then). The produced description
  // stays the transfer's.
  virtual uint32_t DemanderInfosFlux(int32_t AIdentClient, const IPtr<TInfosFlux>& AInfos,
                                     IPtr<TInfosFlux>& AInfosProduit, int64_t& ATaille) = 0;
  // Reads ACompte bytes at APosition of a download of AIdentClient into
  // ATampon; the count read (fewer at the end). An unknown number, or a
  // transfer of another connection, raises; so does ACompte above
  // KTailleMaxPieceFlux.
  virtual int32_t DemanderFlux(int32_t AIdentClient, uint32_t ANumero, uint32_t APosition,
                               uint8_t* ATampon, uint32_t ACompte) = 0;
  // Opens an upload of ATaille bytes (at most GetTailleMaxReception()).
  virtual uint32_t EnvoyerInfosFlux(int32_t AIdentClient, const IPtr<TInfosFlux>& AInfos,
                                    int64_t ATaille) = 0;
  // Writes ACompte bytes at APosition of an upload of AIdentClient; the end
  // must lie within its announced size.
  virtual int32_t EnvoyerFlux(int32_t AIdentClient, uint32_t ANumero, uint32_t APosition,
                              const uint8_t* AOctets, uint32_t ACompte) = 0;
  // Ends a transfer of AIdentClient: exploited and reported when complete,
  // freed in every case. Nil for an unknown number or another connection's.
  virtual IPtr<TInfosFlux> TerminerTransfert(int32_t AIdentClient, uint32_t ANumero,
                                             bool AComplet) = 0;
  // Ends every transfer of the connection without exploitation.
  virtual void AnnulerTransfertsClient(int32_t AIdentClient) = 0;
  virtual int32_t GetNombreTransferts() = 0;
  // The child "StatistiquesTransfertsFlux", one child per handler keeping
  // statistics.
  virtual void EcrireStatistiques(const TNoeudXML& AElement) = 0;
  // The transfers created strictly before ALimite.
  virtual int32_t GetInfosTransferts(TypeTableauInfosTransferts& AInfos, TDateTime ALimite) = 0;
  virtual int64_t GetTailleTotaleFlux() = 0;
};

class TGestionnaireTransfertFluxServeur : public TObjetInterfacable,
                                          public virtual IGestionnaireTransfertFluxServeur {
 public:
  TS_CLASSE(TGestionnaireTransfertFluxServeur, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireTransfertFluxServeur)
  using THorlogeFlux = std::function<TDateTime()>;

  // Subscribes to the connection-table events of AServeur (not owned; it
  // outlives the manager). The upload maximum is the largest base file
  // (TailleMaxFichierBase), below 4 GiB.
  explicit TGestionnaireTransfertFluxServeur(TVueServeurDonnees& AServeur);
  // Unsubscribes and frees every transfer without exploitation.
  ~TGestionnaireTransfertFluxServeur() override;

  void AjouterGestionFlux(const IPtr<IGestionFlux>& AGestion);
  // The time of creations and durations (local date and time by default).
  void SetHorloge(THorlogeFlux AHorloge) { FHorloge = std::move(AHorloge); }
  // The folder of the files of uploads; empty (the default) for the
  // private temporary folder.
  void SetDossierReception(const UString& ADossier) { FDossierReception = ADossier; }
  int64_t GetTailleMaxReception() const { return FTailleMaxReception; }
  void SetTailleMaxReception(int64_t ATaille) { FTailleMaxReception = ATaille; }

  uint32_t DemanderInfosFlux(int32_t AIdentClient, const IPtr<TInfosFlux>& AInfos,
                             IPtr<TInfosFlux>& AInfosProduit, int64_t& ATaille) override;
  int32_t DemanderFlux(int32_t AIdentClient, uint32_t ANumero, uint32_t APosition, uint8_t* ATampon,
                       uint32_t ACompte) override;
  uint32_t EnvoyerInfosFlux(int32_t AIdentClient, const IPtr<TInfosFlux>& AInfos,
                            int64_t ATaille) override;
  int32_t EnvoyerFlux(int32_t AIdentClient, uint32_t ANumero, uint32_t APosition,
                      const uint8_t* AOctets, uint32_t ACompte) override;
  IPtr<TInfosFlux> TerminerTransfert(int32_t AIdentClient, uint32_t ANumero,
                                     bool AComplet) override;
  void AnnulerTransfertsClient(int32_t AIdentClient) override;
  int32_t GetNombreTransferts() override { return static_cast<int32_t>(FTransferts.size()); }
  void EcrireStatistiques(const TNoeudXML& AElement) override;
  int32_t GetInfosTransferts(TypeTableauInfosTransferts& AInfos, TDateTime ALimite) override;
  int64_t GetTailleTotaleFlux() override;

  class TTransfert;
  class TEnvoi;
  class TReception;

 private:
  IPtr<IGestionFlux> TrouverGestionFlux(TInfosFlux* AInfos, TypeTraitementFlux ATraitement);
  TypeVersion VersionClient(int32_t AIdentClient);
  // The transfer ANumero of AIdentClient; raises for none.
  TTransfert& Transfert(int32_t AIdentClient, uint32_t ANumero);
  uint32_t Enregistrer(std::unique_ptr<TTransfert> ATransfert);
  IPtr<TInfosFlux> Terminer(uint32_t ANumero, bool AComplet);
  void SurChangementTableConnexions(uint32_t, TypeGenreChangementTableCommunication AGenre,
                                    const TypeTableauInfosConnexions& AInfos);

  TVueServeurDonnees& FServeur;
  int32_t FAbonnement = 0;
  std::vector<IPtr<IGestionFlux>> FGestionsFlux;
  uint32_t FDernierNumero = 0;
  std::map<uint32_t, std::unique_ptr<TTransfert>> FTransferts;
  THorlogeFlux FHorloge;
  int64_t FTailleMaxReception;
  UString FDossierReception;
};

// The manager from the service locator: raises Exception "Impossible de
// retrouver l'extension "IGestionnaireTransfertFluxServeur"" when absent.
IPtr<IGestionnaireTransfertFluxServeur> ExtensionGestionnaireTransfertFluxServeur();
bool EssayerExtensionGestionnaireTransfertFluxServeur(
    IPtr<IGestionnaireTransfertFluxServeur>& AGestionnaire);

// Declares the five orders to the data server's table of orders, for any
// logged connection: each kind of stream asks its own rights of the
// connection (their classes are declared to the object formatter at
// start-up).
void DeclarerCommandesTransfertFlux(TTableOrdres& ATable);

// --- The five orders. Each fails with "Erreur interne : Pas de gestionnaire
// de transfert de flux" when no manager is registered.

// Request: the description. Answer: NumeroTransfert, Taille, InfosFluxProduit.
class TCommandeDemanderInfosFlux : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeDemanderInfosFlux, TCommandeReseau)
  explicit TCommandeDemanderInfosFlux(bool ALibererSurDerniereReference)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  void SerialiserParametres(IFormatter* AFormateur) override;
  // Raises EReadError for anything but a stream description.
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;

  IPtr<TInfosFlux> InfosFlux;
  uint32_t NumeroTransfert = 0;
  int64_t Taille = 0;
  IPtr<TInfosFlux> InfosFluxProduit;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

// Request: NumeroTransfert, Position, Nombre. Answer: Nombre, then that many
// bytes (zeros after the end of the stream).
class TCommandeDemanderFlux : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeDemanderFlux, TCommandeReseau)
  explicit TCommandeDemanderFlux(bool ALibererSurDerniereReference)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  // Raises EReadError for a count that the remaining bytes cannot hold.
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;

  uint32_t NumeroTransfert = 0;
  uint32_t Position = 0;
  uint32_t Nombre = 0;
  std::vector<uint8_t> Octets;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

// Request: the description, then the size of the stream. Answer: NumeroTransfert.
class TCommandeEnvoyerInfosFlux : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeEnvoyerInfosFlux, TCommandeReseau)
  explicit TCommandeEnvoyerInfosFlux(bool ALibererSurDerniereReference)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  void SerialiserParametres(IFormatter* AFormateur) override;
  // Raises EReadError for anything but a stream description.
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;

  IPtr<TInfosFlux> InfosFlux;
  int64_t Taille = 0;
  uint32_t NumeroTransfert = 0;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

// Request: NumeroTransfert, Position, Nombre, then that many bytes.
class TCommandeEnvoyerFlux : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeEnvoyerFlux, TCommandeReseau)
  explicit TCommandeEnvoyerFlux(bool ALibererSurDerniereReference)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  void SerialiserParametres(IFormatter* AFormateur) override;
  // Raises EReadError for a count that the remaining bytes cannot hold.
  void DeserialiserParametres(IFormatter* AFormateur) override;

  uint32_t NumeroTransfert = 0;
  uint32_t Position = 0;
  std::vector<uint8_t> Octets;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

// Request: NumeroTransfert, TransfertComplet. Answer: InfosFluxExploite (may be nil).
class TCommandeSignalerTransfertFluxTermine : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeSignalerTransfertFluxTermine, TCommandeReseau)
  explicit TCommandeSignalerTransfertFluxTermine(bool ALibererSurDerniereReference)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;

  uint32_t NumeroTransfert = 0;
  bool TransfertComplet = true;
  IPtr<TInfosFlux> InfosFluxExploite;

 protected:
  // Ends the transfer with the carried TransfertComplet: an abandoned
  // transfer is never exploited.
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

}  // namespace tessaron

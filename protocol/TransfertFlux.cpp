// Stream transfers between clients and the server (TransfertFlux.h).
#include "protocol/TransfertFlux.h"

#include <fcntl.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "database/FichierNetBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_InitialisationTransfertFlux, u"Initialisation du transfert ...");
TS_RESOURCESTRING(RS_TransfertFluxEnCours, u"Transfert en cours...");
// Raised by the network orders when no manager extension is registered;
// RS_ExtensionGestionnaireTransfertFlux reports the same absence to callers of the direct
// accessor.
TS_RESOURCESTRING(RS_PasDeGestionnaireTransfertFlux,
                  u"Erreur interne : Pas de gestionnaire de transfert de flux");
TS_RESOURCESTRING(RS_GestionFluxNonTrouve, u"GestionFlux non trouvé");
TS_RESOURCESTRING(RS_ClientFluxNonTrouve, u"Client non trouvé");
TS_RESOURCESTRING(RS_ExtensionGestionnaireTransfertFlux,
                  u"Impossible de retrouver l'extension \"IGestionnaireTransfertFluxServeur\"");
TS_RESOURCESTRING(RS_TransfertFluxInconnu, u"Transfert de flux %d inconnu");
TS_RESOURCESTRING(RS_PieceFluxTropGrande,
                  u"Demande de %d octets de flux refusée : au plus %d octets par pièce");
TS_RESOURCESTRING(RS_TailleFluxRefusee, u"Taille de flux refusée : %d octets (au plus %d)");
// EnvoyerFlux fills the three placeholders in this order: piece size, position, announced size. A
// translation has to keep that order, since the arguments are passed by position.
TS_RESOURCESTRING(
    RS_PieceFluxHorsTaille,
    u"Pièce de flux refusée : %d octets en position %d dépassent la taille annoncée (%d octets)");
TS_RESOURCESTRING(RS_FluxDecompresseTropGrand, u"Le flux reçu décompressé dépasse %d octets");
TS_RESOURCESTRING(RS_FluxCompresseInvalide, u"Le flux reçu n'est pas un flux compressé valide");
TS_RESOURCESTRING(RS_FluxProduitTropGrand,
                  u"Le flux produit (%d octets) dépasse la taille d'un transfert (4 Go)");
TS_RESOURCESTRING(RS_FichierReceptionFlux, u"Impossible de créer le fichier de réception du flux");

// The local date and time as days since 30/12/1899.
TDateTime MaintenantTransfertFlux() {
  // localtime_r gives the local calendar fields and timegm reads them back as if they were UTC, so
  // the zone's offset stays in the result. 25569 is the number of days from 30/12/1899 to
  // 01/01/1970. At 12:00 UTC on that day in a UTC+1 zone, the fields say 13:00, timegm gives 46800
  // and the result is 25569.5417.
  const std::time_t t = SecondesMurales();
  std::tm l{};
  localtime_r(&t, &l);
  return 25569.0 + static_cast<double>(timegm(&l)) / 86400.0;
}

// The formatter's read calls report failure by a negative result; this turns it into an exception,
// so the deserialisers below can read field after field without testing each one.
void LireOuEchecFlux(int32_t AResultat) {
  if (AResultat < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
}

// A description read from a client: a stream description or nil; any
// other object is refused.
IPtr<TInfosFlux> LireInfosFlux(IFormatter* AFormateur, bool ANilPermis) {
  // Three cases: a stream description is returned, an object of another class raises even when nil
  // is allowed, and nil raises unless ANilPermis. The local o holds the object until the returned
  // pointer has been built from the raw one.
  IPtr<IInterface> o = AFormateur->LireInterface(TFSTout::Instance());
  auto* i = dynamic_cast<TInfosFlux*>(o.get());
  if (!i && (o || !ANilPermis)) throw EReadError(Charger(RS_ErreurLectureFlux));
  return IPtr<TInfosFlux>(i);
}

// Writes through zlib (zlib format, default level, 15-bit window) into a
// target stream; Terminer flushes the last bytes.
class TFluxCompressionFlux : public TStream {
 public:
  // The target is kept by reference and has to outlive this object. The caller must call Terminer
  // after its last write: the destructor frees zlib's state but writes nothing, so the compressed
  // stream would otherwise lack its end.
  explicit TFluxCompressionFlux(TStream& ACible) : FCible(ACible) {
    if (deflateInit2(&FZ, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      throw EWriteError(Charger(RS_ErreurEcritureFlux));
  }
  ~TFluxCompressionFlux() override { deflateEnd(&FZ); }
  int64_t Read(void*, int64_t) override { throw EReadError(Charger(RS_ErreurLectureFlux)); }
  int64_t Write(const void* ATampon, int64_t ACompte) override {
    const auto* p = static_cast<const uint8_t*>(ATampon);
    // zlib counts its input in a 32-bit uInt while ACompte is 64-bit, so the input goes in slices
    // of at most 1 GiB: 2.5 GiB goes as 1, 1 and 0.5 GiB. Pousser takes the whole slice before it
    // returns, which is why p can advance by n.
    for (int64_t LReste = ACompte; LReste > 0;) {
      const uInt n = static_cast<uInt>(std::min<int64_t>(LReste, 1 << 30));
      FZ.next_in = const_cast<Bytef*>(p);
      FZ.avail_in = n;
      Pousser(Z_NO_FLUSH);
      p += n;
      LReste -= n;
    }
    // The position counts the bytes given by the handler before compression, not those that
    // reached the target.
    FPosition += ACompte;
    return ACompte;
  }
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override {
    // Compressed output cannot be revisited, so a zero offset from the current position or the end
    // is accepted, which lets a caller ask for the position. Any other move raises.
    if (ADecalage != 0 || AOrigine == soBeginning)
      throw EStreamError(Charger(RS_ErreurEcritureFlux));
    return FPosition;
  }
  int64_t GetSize() override { return FPosition; }
  void SetSize(int64_t) override { throw EStreamError(Charger(RS_ErreurEcritureFlux)); }
  void Terminer() {
    // No input is left at this point; Z_FINISH makes zlib emit what it still buffers, then the
    // checksum that closes the stream.
    FZ.next_in = nullptr;
    FZ.avail_in = 0;
    Pousser(Z_FINISH);
  }

 private:
  // Runs deflate until it has nothing more to give for this flush mode, handing each filled part
  // of the buffer to the target.
  void Pousser(int AVidage) {
    uint8_t LSortie[65536];
    int r = Z_OK;
    do {
      FZ.next_out = LSortie;
      FZ.avail_out = sizeof(LSortie);
      r = deflate(&FZ, AVidage);
      // Z_BUF_ERROR is deliberately not treated as a failure. When the output fills the 65536
      // bytes exactly, the loop runs again, and that call may find nothing to do and report it;
      // zero bytes are written and the loop ends.
      if (r == Z_STREAM_ERROR) throw EWriteError(Charger(RS_ErreurEcritureFlux));
      FCible.WriteBuffer(LSortie, static_cast<int64_t>(sizeof(LSortie) - FZ.avail_out));
    } while (FZ.avail_out == 0 || (AVidage == Z_FINISH && r != Z_STREAM_END));
  }

  TStream& FCible;
  z_stream FZ{};
  int64_t FPosition = 0;
};

// Reads the inflated bytes of a source stream (zlib format, 15-bit window),
// at most AMaximum of them: more raises. Its size is that bound, not the
// size of what it holds.
class TFluxDecompressionFlux : public TStream {
 public:
  // The source is read from its current position and has to outlive this object. AMaximum bounds
  // the inflated bytes, because a small compressed stream can expand to a very large one.
  TFluxDecompressionFlux(TStream& ASource, int64_t AMaximum)
      : FSource(ASource), FMaximum(AMaximum) {
    if (inflateInit2(&FZ, 15) != Z_OK) throw EReadError(Charger(RS_FluxCompresseInvalide));
  }
  ~TFluxDecompressionFlux() override { inflateEnd(&FZ); }
  // Fills the caller's buffer across as many source reads and inflate calls as needed. A result
  // shorter than ACompte therefore means the end of the compressed stream, and later calls return
  // 0.
  int64_t Read(void* ATampon, int64_t ACompte) override {
    auto* p = static_cast<uint8_t*>(ATampon);
    int64_t LLus = 0;
    while (LLus < ACompte && !FFini) {
      if (FZ.avail_in == 0) {
        FZ.next_in = FEntree;
        FZ.avail_in = static_cast<uInt>(FSource.Read(FEntree, sizeof(FEntree)));
        // The source ran out before zlib saw the end marker: the stream is truncated, and raising
        // keeps a handler from taking the partial data for a complete stream.
        if (FZ.avail_in == 0) throw EReadError(Charger(RS_FluxCompresseInvalide));
      }
      // avail_out is 32-bit like avail_in, so a single inflate call is offered at most 1 GiB of
      // room.
      const int64_t n = std::min<int64_t>(ACompte - LLus, 1 << 30);
      FZ.next_out = p + LLus;
      FZ.avail_out = static_cast<uInt>(n);
      const int r = inflate(&FZ, Z_NO_FLUSH);
      if (r != Z_OK && r != Z_STREAM_END) throw EReadError(Charger(RS_FluxCompresseInvalide));
      const int64_t LProduits = n - FZ.avail_out;
      LLus += LProduits;
      FPosition += LProduits;
      // The check follows each inflate call, and reaching the bound exactly is accepted. With a
      // maximum of 100, a stream of 100 bytes passes, while one of 101 raises as soon as its last
      // byte comes out.
      if (FPosition > FMaximum) throw EReadError(Format(RS_FluxDecompresseTropGrand, {FMaximum}));
      // Once the end marker is seen, bytes left in the source are not decoded.
      if (r == Z_STREAM_END) FFini = true;
    }
    return LLus;
  }
  int64_t Write(const void*, int64_t) override {
    throw EWriteError(Charger(RS_ErreurEcritureFlux));
  }
  // Reading goes forward once: rewinding raises. The end is answered with the bound, as in
  // GetSize, so a handler has to read until a short result rather than rely on the size.
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override {
    if (AOrigine == soCurrent && ADecalage == 0) return FPosition;
    if (AOrigine == soEnd && ADecalage == 0) return FMaximum;
    throw EStreamError(Charger(RS_ErreurLectureFlux));
  }
  int64_t GetSize() override { return FMaximum; }
  void SetSize(int64_t) override { throw EStreamError(Charger(RS_ErreurEcritureFlux)); }

 private:
  TStream& FSource;
  int64_t FMaximum;
  z_stream FZ{};
  uint8_t FEntree[65536];
  int64_t FPosition = 0;
  bool FFini = false;
};

}  // namespace

// --- TInfosFlux

TS_DECLARER_CLASSE_SERIALISABLE(TInfosFlux);

// The serialised form is this single boolean; Deserialiser has to read the same fields in the same
// order.
void TInfosFlux::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  AFormatter->EcrireBooleen(SansCompression);
}

void TInfosFlux::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  LireOuEchecFlux(AFormatter->LireBooleen(SansCompression));
}

UString TInfosFlux::GetMessageInitialisation() {
  return Charger(RS_InitialisationTransfertFlux);
}
UString TInfosFlux::GetMessageTransfert() {
  return Charger(RS_TransfertFluxEnCours);
}

// --- Transfers

class TGestionnaireTransfertFluxServeur::TTransfert {
 public:
  TTransfert(TypeTraitementFlux ATraitement, int32_t AIdentClient, TypeVersion AVersion,
             IPtr<IGestionFlux> AGestion, TDateTime ADate)
      : FTraitement(ATraitement),
        FIdentClient(AIdentClient),
        FVersionClient(std::move(AVersion)),
        FGestionFlux(std::move(AGestion)),
        FDateCreation(ADate) {}
  virtual ~TTransfert() = default;

  // Starts the clock of the transfer. Uploads call this when they are registered; downloads set
  // FDebutTransfert themselves in ProduireFlux, once the stream is ready.
  virtual void Produire(TDateTime AMaintenant) { FDebutTransfert = AMaintenant; }
  // Reports the end to the handler with the byte count and the elapsed time in days: 0.5 is twelve
  // hours. FInfosProductionFlux is null for an upload, so the handler receives a null description
  // there.
  virtual void Exploiter(TDateTime AMaintenant) {
    FGestionFlux->SignalerFinTransfert(FIdentClient, FInfosProductionFlux.get(), FNbOctetsTansferes,
                                       AMaintenant - FDebutTransfert);
  }
  void OctetsTransferes(int64_t ANombre) { FNbOctetsTansferes += ANombre; }
  virtual TStream& Flux() = 0;

  TypeTraitementFlux FTraitement;
  int32_t FIdentClient;
  TypeVersion FVersionClient;
  // The request of a download, kept because the handler needs it again at the end of the transfer.
  IPtr<TInfosFlux> FInfosProductionFlux;
  // For a download, the description filled in by the handler during production; for an upload, the
  // one sent by the client.
  IPtr<TInfosFlux> FInfosFluxProduit;
  // What the handler returns from an upload's exploitation. It stays null for a download.
  IPtr<TInfosFlux> FInfosFluxExploite;
  IPtr<IGestionFlux> FGestionFlux;
  bool FTransfertComplet = false;
  // Set when the transfer is created and compared with the limit in GetInfosTransferts, whereas
  // FDebutTransfert serves to measure the duration.
  TDateTime FDateCreation;
  TDateTime FDebutTransfert;
  int64_t FNbOctetsTansferes = 0;
};

// A download: its stream is produced whole into memory.
class TGestionnaireTransfertFluxServeur::TEnvoi : public TTransfert {
 public:
  using TTransfert::TTransfert;
  // The handler writes the stream, compressed unless the request says not.
  void ProduireFlux(THorlogeFlux& AHorloge) {
    // FInfosProductionFlux has to be set before this call, as it is dereferenced at once.
    TInfosFlux* r = FInfosProductionFlux.get();
    if (r->SansCompression) {
      FGestionFlux->Produire(r, &FFlux, FInfosFluxProduit);
    } else {
      TFluxCompressionFlux LCompression(FFlux);
      FGestionFlux->Produire(r, &LCompression, FInfosFluxProduit);
      // The compressor still holds bytes at this point; without this call the size checked below,
      // and later announced to the client, would be that of an incomplete stream.
      LCompression.Terminer();
    }
    // Positions travel on 32 bits: the rest could never be read.
    if (FFlux.GetSize() > 0xFFFFFFFFll)
      throw Exception(Format(RS_FluxProduitTropGrand, {FFlux.GetSize()}));
    FGestionFlux->ApresProduction(FIdentClient, r);
    // Taken after production, so the duration reported at the end covers the sending and not the
    // time the handler took to build the stream.
    FDebutTransfert = AHorloge();
  }
  TStream& Flux() override { return FFlux; }

  TMemoryStream FFlux;
};

// An upload: its stream is a private temporary file, created exclusively
// and deleted with the transfer.
class TGestionnaireTransfertFluxServeur::TReception : public TTransfert {
 public:
  TReception(int32_t AIdentClient, TypeVersion AVersion, IPtr<IGestionFlux> AGestion,
             TDateTime ADate, int64_t ATailleAnnoncee, int64_t ATailleMax, const UString& ADossier)
      : TTransfert(TF_Exploitation, AIdentClient, std::move(AVersion), std::move(AGestion), ADate),
        FTailleAnnoncee(ATailleAnnoncee),
        FTailleMax(ATailleMax) {
    const UString LNom = TFile::NomFichierTemporaire(ADossier, u"flx");
    if (LNom.empty()) throw EWriteError(Charger(RS_FichierReceptionFlux));
    FNomFichier = TPath::VersNatif(LNom);
    try {
      // If opening fails, the constructor throws and this class's destructor does not run, so the
      // file has to be deleted in the catch block.
      FFlux = std::make_unique<TFileStream>(FNomFichier, fmOpenReadWrite);
    } catch (...) {
      SystemeFichiers().Supprimer(FNomFichier);
      throw;
    }
  }
  ~TReception() override {
    // The stream is closed before its file is deleted. This runs for completed, cancelled and
    // failed transfers alike, so no path has to remove the file itself.
    FFlux.reset();
    SystemeFichiers().Supprimer(FNomFichier);
  }
  // The steps run in a fixed order: signal the end, flush to disk, rewind, exploit, then call
  // ApresExploitation. An exception in one of them skips the rest, so ApresExploitation is reached
  // only after a successful exploitation.
  void Exploiter(TDateTime AMaintenant) override {
    TTransfert::Exploiter(AMaintenant);
    if (!FInfosFluxProduit) return;
    if (SystemeFichiers().Synchroniser(FFlux->Descripteur()) != 0)
      throw EWriteError(Charger(RS_ErreurEcritureFlux));
    // The last piece written left the position elsewhere; the handler has to read from the first
    // byte.
    FFlux->SetPosition(0);
    if (FInfosFluxProduit->SansCompression) {
      FInfosFluxExploite =
          FGestionFlux->Exploiter(FIdentClient, FInfosFluxProduit.get(), FFlux.get());
    } else {
      // The announced size covers the bytes as sent, possibly compressed, so it says nothing about
      // the inflated size. That one is limited by the server's reception maximum instead.
      TFluxDecompressionFlux LDecompression(*FFlux, FTailleMax);
      FInfosFluxExploite =
          FGestionFlux->Exploiter(FIdentClient, FInfosFluxProduit.get(), &LDecompression);
    }
    FGestionFlux->ApresExploitation(FIdentClient, FInfosFluxProduit.get());
  }
  TStream& Flux() override { return *FFlux; }

  int64_t FTailleAnnoncee;
  int64_t FTailleMax;

 private:
  std::string FNomFichier;
  std::unique_ptr<TFileStream> FFlux;
};

// --- TGestionnaireTransfertFluxServeur

TGestionnaireTransfertFluxServeur::TGestionnaireTransfertFluxServeur(TVueServeurDonnees& AServeur)
    : TObjetInterfacable(true),
      FServeur(AServeur),
      FHorloge(MaintenantTransfertFlux),
      FTailleMaxReception(std::min<int64_t>(TailleMaxFichierBase(), 0xFFFFFFFFll)) {
  // The callback captures this, so the subscription must not outlive the manager; the destructor
  // ends it.
  FAbonnement = FServeur.AbonnerChangementTableConnexions(
      [this](uint32_t AIdent, TypeGenreChangementTableCommunication AGenre,
             const TypeTableauInfosConnexions& AInfos) {
        SurChangementTableConnexions(AIdent, AGenre, AInfos);
      });
}

TGestionnaireTransfertFluxServeur::~TGestionnaireTransfertFluxServeur() {
  // Unsubscribing comes first, so that the table's changes no longer lead into lists being
  // emptied. Clearing the transfers then destroys them, which deletes the temporary files of
  // unfinished uploads.
  FServeur.DesabonnerChangementTableConnexions(FAbonnement);
  FGestionsFlux.clear();
  FTransferts.clear();
}

void TGestionnaireTransfertFluxServeur::AjouterGestionFlux(const IPtr<IGestionFlux>& AGestion) {
  FGestionsFlux.push_back(AGestion);
}

IPtr<IGestionFlux> TGestionnaireTransfertFluxServeur::TrouverGestionFlux(
    TInfosFlux* AInfos, TypeTraitementFlux ATraitement) {
  // Handlers are asked in the order they were added and the first that accepts wins, so a broad
  // handler added early hides a narrower one added later.
  for (const auto& g : FGestionsFlux)
    if (g->PeutTraiter(AInfos, ATraitement)) return g;
  return nullptr;
}

TypeVersion TGestionnaireTransfertFluxServeur::VersionClient(int32_t AIdentClient) {
  TypeVersion v;
  // Besides giving the version, this refuses a transfer for a connection that is no longer known.
  if (!FServeur.TrouverClientConnecte(AIdentClient, v))
    throw Exception(Charger(RS_ClientFluxNonTrouve));
  return v;
}

TGestionnaireTransfertFluxServeur::TTransfert& TGestionnaireTransfertFluxServeur::Transfert(
    int32_t AIdentClient, uint32_t ANumero) {
  auto i = FTransferts.find(ANumero);
  // Another connection's transfer is answered as an unknown one.
  if (i == FTransferts.end() || i->second->FIdentClient != AIdentClient)
    throw Exception(Format(RS_TransfertFluxInconnu, {ANumero}));
  return *i->second;
}

uint32_t TGestionnaireTransfertFluxServeur::Enregistrer(std::unique_ptr<TTransfert> ATransfert) {
  const uint32_t n = ++FDernierNumero;
  // Producing a download leaves the position at the end of its stream; a new transfer has to be
  // listed at position 0.
  ATransfert->Flux().SetPosition(0);
  FTransferts.emplace(n, std::move(ATransfert));
  return n;
}

uint32_t TGestionnaireTransfertFluxServeur::DemanderInfosFlux(int32_t AIdentClient,
                                                              const IPtr<TInfosFlux>& AInfos,
                                                              IPtr<TInfosFlux>& AInfosProduit,
                                                              int64_t& ATaille) {
  // A null description takes the same path as one that no handler accepts: both raise the error
  // below.
  IPtr<IGestionFlux> g = AInfos ? TrouverGestionFlux(AInfos.get(), TF_Production) : nullptr;
  if (!g) throw Exception(Charger(RS_GestionFluxNonTrouve));
  auto t = std::make_unique<TEnvoi>(TF_Production, AIdentClient, VersionClient(AIdentClient), g,
                                    FHorloge());
  // The request is set before ProduireFlux, which reads it. The transfer is registered last, so a
  // production that throws leaves no entry behind.
  t->FInfosProductionFlux = AInfos;
  t->ProduireFlux(FHorloge);
  AInfosProduit = t->FInfosFluxProduit;
  ATaille = t->FFlux.GetSize();
  return Enregistrer(std::move(t));
}

int32_t TGestionnaireTransfertFluxServeur::DemanderFlux(int32_t AIdentClient, uint32_t ANumero,
                                                        uint32_t APosition, uint8_t* ATampon,
                                                        uint32_t ACompte) {
  if (ACompte > KTailleMaxPieceFlux)
    throw Exception(Format(RS_PieceFluxTropGrande, {ACompte, KTailleMaxPieceFlux}));
  TTransfert& t = Transfert(AIdentClient, ANumero);
  TStream& f = t.Flux();
  // Each request carries its own position, so pieces may be asked again or out of order without
  // any state kept between calls.
  f.SetPosition(APosition);
  t.OctetsTransferes(ACompte);
  // The result can be less than ACompte near the end: with a 100-byte stream, asking 20 bytes at
  // position 90 gives 10.
  return static_cast<int32_t>(f.Read(ATampon, ACompte));
}

uint32_t TGestionnaireTransfertFluxServeur::EnvoyerInfosFlux(int32_t AIdentClient,
                                                             const IPtr<TInfosFlux>& AInfos,
                                                             int64_t ATaille) {
  // Checked before a handler is sought or a file created. Zero is accepted, for an empty stream,
  // and so is the maximum itself.
  if (ATaille < 0 || ATaille > FTailleMaxReception)
    throw Exception(Format(RS_TailleFluxRefusee, {ATaille, FTailleMaxReception}));
  IPtr<IGestionFlux> g = AInfos ? TrouverGestionFlux(AInfos.get(), TF_Exploitation) : nullptr;
  if (!g) throw Exception(Charger(RS_GestionFluxNonTrouve));
  const TDateTime LMaintenant = FHorloge();
  // VersionClient is evaluated before the constructor runs, so an unknown client raises before a
  // temporary file exists.
  auto t = std::make_unique<TReception>(AIdentClient, VersionClient(AIdentClient), g, LMaintenant,
                                        ATaille, FTailleMaxReception, FDossierReception);
  t->FInfosFluxProduit = AInfos;
  t->Produire(LMaintenant);
  return Enregistrer(std::move(t));
}

int32_t TGestionnaireTransfertFluxServeur::EnvoyerFlux(int32_t AIdentClient, uint32_t ANumero,
                                                       uint32_t APosition, const uint8_t* AOctets,
                                                       uint32_t ACompte) {
  if (ACompte > KTailleMaxPieceFlux)
    throw Exception(Format(RS_PieceFluxTropGrande, {ACompte, KTailleMaxPieceFlux}));
  TTransfert& t = Transfert(AIdentClient, ANumero);
  // A number belonging to a download is answered like an unknown one, so a client cannot write
  // into a stream produced for reading.
  auto* r = dynamic_cast<TReception*>(&t);
  if (!r) throw Exception(Format(RS_TransfertFluxInconnu, {ANumero}));
  // The sum is made on 64 bits: position 4294967295 plus 2 bytes would wrap to 1 on 32 bits and
  // pass the test. A piece ending exactly at the announced size is accepted.
  if (static_cast<int64_t>(APosition) + ACompte > r->FTailleAnnoncee)
    throw Exception(Format(RS_PieceFluxHorsTaille, {ACompte, APosition, r->FTailleAnnoncee}));
  TStream& f = t.Flux();
  f.SetPosition(APosition);
  f.WriteBuffer(AOctets, ACompte);
  t.OctetsTransferes(ACompte);
  return static_cast<int32_t>(ACompte);
}

IPtr<TInfosFlux> TGestionnaireTransfertFluxServeur::TerminerTransfert(int32_t AIdentClient,
                                                                      uint32_t ANumero,
                                                                      bool AComplet) {
  auto i = FTransferts.find(ANumero);
  // Unlike Transfert, an unknown number or another client's gives null instead of raising, so
  // signalling the end of a transfer already gone is harmless.
  if (i == FTransferts.end() || i->second->FIdentClient != AIdentClient) return nullptr;
  return Terminer(ANumero, AComplet);
}

IPtr<TInfosFlux> TGestionnaireTransfertFluxServeur::Terminer(uint32_t ANumero, bool AComplet) {
  auto i = FTransferts.find(ANumero);
  if (i == FTransferts.end()) return nullptr;
  // The transfer is freed however its exploitation ends.
  std::unique_ptr<TTransfert> t = std::move(i->second);
  // The entry leaves the table before the handler is called, so the table never shows a transfer
  // whose pointer was moved out, and a second end signal for this number finds nothing.
  FTransferts.erase(i);
  t->FTransfertComplet = AComplet;
  // An incomplete transfer is dropped without telling its handler; destroying t frees the memory
  // or the temporary file.
  if (!AComplet) return nullptr;
  t->Exploiter(FHorloge());
  return std::exchange(t->FInfosFluxExploite, nullptr);
}

void TGestionnaireTransfertFluxServeur::AnnulerTransfertsClient(int32_t AIdentClient) {
  // The numbers are gathered first because Terminer erases from FTransferts, which would
  // invalidate the iterator of a loop running over it.
  std::vector<uint32_t> LNumeros;
  for (const auto& [n, t] : FTransferts)
    if (t->FIdentClient == AIdentClient) LNumeros.push_back(n);
  for (uint32_t n : LNumeros) Terminer(n, false);
}

void TGestionnaireTransfertFluxServeur::SurChangementTableConnexions(
    uint32_t, TypeGenreChangementTableCommunication AGenre,
    const TypeTableauInfosConnexions& AInfos) {
  // Only removed connections matter here: their unfinished transfers can no longer be ended by
  // their client, and would otherwise keep memory or files.
  if (AGenre != GCTC_Suppression) return;
  for (const TypeInfosConnexion& c : AInfos) AnnulerTransfertsClient(c.IdentConnexion);
}

void TGestionnaireTransfertFluxServeur::EcrireStatistiques(const TNoeudXML& AElement) {
  const TNoeudXML LStatistiques = AjouterElementXml(AElement, u"StatistiquesTransfertsFlux", u"");
  // Statistics are optional for a handler: those without the interface are skipped and get no
  // element.
  for (const auto& g : FGestionsFlux)
    if (auto s = Supports<IStatistiquesFlux>(g))
      s->EcrireStatistiques(AjouterElementXml(LStatistiques, g->GetNom(), u""));
}

int32_t TGestionnaireTransfertFluxServeur::GetInfosTransferts(TypeTableauInfosTransferts& AInfos,
                                                              TDateTime ALimite) {
  AInfos.clear();
  for (const auto& [n, t] : FTransferts) {
    // Keeps the transfers created strictly before ALimite; one created exactly at the limit is
    // left out.
    if (!(t->FDateCreation < ALimite)) continue;
    TypeInfosTransfert i;
    i.NomClasse = t->FGestionFlux->GetNom();
    i.IdentClient = t->FIdentClient;
    i.VersionClient = t->FVersionClient.EnChaine(u".");
    i.Sens = t->FTraitement;
    i.DateDebut = t->FDateCreation;
    // For an upload this is the current size of the file, which grows as pieces arrive; for a
    // download it is the size as sent, after any compression.
    i.TailleTotale = t->Flux().GetSize();
    i.Position = t->Flux().GetPosition();
    AInfos.push_back(std::move(i));
  }
  return static_cast<int32_t>(AInfos.size());
}

int64_t TGestionnaireTransfertFluxServeur::GetTailleTotaleFlux() {
  int64_t r = 0;
  // Adds the downloads held in memory and the uploads held on disk.
  for (const auto& [n, t] : FTransferts) r += t->Flux().GetSize();
  return r;
}

// --- Accessors

IPtr<IGestionnaireTransfertFluxServeur> ExtensionGestionnaireTransfertFluxServeur() {
  IPtr<IGestionnaireTransfertFluxServeur> g;
  if (!EssayerExtensionGestionnaireTransfertFluxServeur(g))
    throw Exception(Charger(RS_ExtensionGestionnaireTransfertFlux));
  return g;
}

bool EssayerExtensionGestionnaireTransfertFluxServeur(
    IPtr<IGestionnaireTransfertFluxServeur>& AGestionnaire) {
  // The output is overwritten in both cases, and is null when the extension is absent or lacks the
  // interface.
  AGestionnaire = Supports<IGestionnaireTransfertFluxServeur>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionnaireTransfertFluxServeur::IID));
  return AGestionnaire != nullptr;
}

namespace {

IPtr<IGestionnaireTransfertFluxServeur> GestionnaireDesOrdresFlux() {
  IPtr<IGestionnaireTransfertFluxServeur> g;
  if (!EssayerExtensionGestionnaireTransfertFluxServeur(g))
    throw Exception(Charger(RS_PasDeGestionnaireTransfertFlux));
  return g;
}

}  // namespace

// --- Orders

void DeclarerCommandesTransfertFlux(TTableOrdres& ATable) {
  // The five orders are declared under their class names, all with the same right.
  for (const TClasse* c :
       {&TCommandeDemanderInfosFlux::ClasseStatique(), &TCommandeDemanderFlux::ClasseStatique(),
        &TCommandeEnvoyerInfosFlux::ClasseStatique(), &TCommandeEnvoyerFlux::ClasseStatique(),
        &TCommandeSignalerTransfertFluxTermine::ClasseStatique()})
    ATable.DeclarerOrdre(c->Nom, KDroitOrdreLogue);
}

TS_DECLARER_CLASSE_SERIALISABLE(TCommandeDemanderInfosFlux);
TS_DECLARER_CLASSE_SERIALISABLE(TCommandeDemanderFlux);
TS_DECLARER_CLASSE_SERIALISABLE(TCommandeEnvoyerInfosFlux);
TS_DECLARER_CLASSE_SERIALISABLE(TCommandeEnvoyerFlux);
TS_DECLARER_CLASSE_SERIALISABLE(TCommandeSignalerTransfertFluxTermine);

void TCommandeDemanderInfosFlux::SerialiserParametres(IFormatter* AFormateur) {
  AFormateur->EcrireObjet(InfosFlux.get(), TFSTout::Instance());
}

void TCommandeDemanderInfosFlux::DeserialiserParametres(IFormatter* AFormateur) {
  // A request without a description is refused while it is being read, before the order executes.
  InfosFlux = LireInfosFlux(AFormateur, false);
}

void TCommandeDemanderInfosFlux::SerialiserReponse(IFormatter* AFormateur,
                                                   TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::SerialiserReponse(AFormateur, AContexte);
  // Number, size, description: DeserialiserReponse reads them in this order after the base class's
  // part, so both have to change together.
  AFormateur->EcrireLongWord(NumeroTransfert);
  AFormateur->EcrireInt64(Taille);
  AFormateur->EcrireObjet(InfosFluxProduit.get(), TFSTout::Instance());
}

void TCommandeDemanderInfosFlux::DeserialiserReponse(IFormatter* AFormateur,
                                                     TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::DeserialiserReponse(AFormateur, AContexte);
  LireOuEchecFlux(AFormateur->LireLongWord(NumeroTransfert));
  LireOuEchecFlux(AFormateur->LireInt64(Taille));
  // Nil is allowed here because a handler may leave the produced description unset.
  InfosFluxProduit = LireInfosFlux(AFormateur, true);
}

void TCommandeDemanderInfosFlux::DoExecuter(IPtr<IResultat>&) {
  auto g = GestionnaireDesOrdresFlux();
  // The client's identity comes from the connection that carries the order, not from a parameter,
  // so a client cannot name another one's transfers.
  NumeroTransfert = g->DemanderInfosFlux(IdentConnexion(), InfosFlux, InfosFluxProduit, Taille);
}

void TCommandeDemanderFlux::SerialiserParametres(IFormatter* AFormateur) {
  AFormateur->EcrireLongWord(NumeroTransfert);
  AFormateur->EcrireLongWord(Position);
  AFormateur->EcrireLongWord(Nombre);
}

void TCommandeDemanderFlux::DeserialiserParametres(IFormatter* AFormateur) {
  LireOuEchecFlux(AFormateur->LireLongWord(NumeroTransfert));
  LireOuEchecFlux(AFormateur->LireLongWord(Position));
  LireOuEchecFlux(AFormateur->LireLongWord(Nombre));
}

void TCommandeDemanderFlux::SerialiserReponse(IFormatter* AFormateur,
                                              TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::SerialiserReponse(AFormateur, AContexte);
  AFormateur->EcrireLongWord(static_cast<uint32_t>(Octets.size()));
  AFormateur->EcrireOctets(Octets.data(), static_cast<int32_t>(Octets.size()));
}

void TCommandeDemanderFlux::DeserialiserReponse(IFormatter* AFormateur,
                                                TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::DeserialiserReponse(AFormateur, AContexte);
  uint32_t n = 0;
  LireOuEchecFlux(AFormateur->LireLongWord(n));
  TStream* f = AFormateur->GetFlux();
  // The length is checked against the piece limit and the bytes left in the stream before the
  // buffer is allocated. A length of 1000 with 10 bytes remaining raises without reserving
  // anything.
  if (n > KTailleMaxPieceFlux || (f && static_cast<int64_t>(n) > f->Restant()))
    throw EReadError(Charger(RS_ErreurLectureFlux));
  Octets.assign(n, 0);
  LireOuEchecFlux(AFormateur->LireOctets(Octets.data(), static_cast<int32_t>(n)));
  // The requested count is replaced by the number of bytes actually received.
  Nombre = n;
}

void TCommandeDemanderFlux::DoExecuter(IPtr<IResultat>&) {
  auto g = GestionnaireDesOrdresFlux();
  // The manager makes the same test, but only after the buffer below would have been allocated
  // with the client's count.
  if (Nombre > KTailleMaxPieceFlux)
    throw Exception(Format(RS_PieceFluxTropGrande, {Nombre, KTailleMaxPieceFlux}));
  // Always Nombre bytes: zeros after the end of the stream.
  std::vector<uint8_t> LOctets(Nombre, 0);
  g->DemanderFlux(IdentConnexion(), NumeroTransfert, Position, LOctets.data(), Nombre);
  // Assigned only once the read has succeeded, so a failed order does not put a buffer of zeros in
  // its answer.
  Octets = std::move(LOctets);
}

void TCommandeEnvoyerInfosFlux::SerialiserParametres(IFormatter* AFormateur) {
  AFormateur->EcrireObjet(InfosFlux.get(), TFSTout::Instance());
  AFormateur->EcrireInt64(Taille);
}

void TCommandeEnvoyerInfosFlux::DeserialiserParametres(IFormatter* AFormateur) {
  InfosFlux = LireInfosFlux(AFormateur, false);
  LireOuEchecFlux(AFormateur->LireInt64(Taille));
}

void TCommandeEnvoyerInfosFlux::SerialiserReponse(IFormatter* AFormateur,
                                                  TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::SerialiserReponse(AFormateur, AContexte);
  AFormateur->EcrireLongWord(NumeroTransfert);
}

void TCommandeEnvoyerInfosFlux::DeserialiserReponse(IFormatter* AFormateur,
                                                    TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::DeserialiserReponse(AFormateur, AContexte);
  LireOuEchecFlux(AFormateur->LireLongWord(NumeroTransfert));
}

void TCommandeEnvoyerInfosFlux::DoExecuter(IPtr<IResultat>&) {
  auto g = GestionnaireDesOrdresFlux();
  NumeroTransfert = g->EnvoyerInfosFlux(IdentConnexion(), InfosFlux, Taille);
}

void TCommandeEnvoyerFlux::SerialiserParametres(IFormatter* AFormateur) {
  AFormateur->EcrireLongWord(NumeroTransfert);
  AFormateur->EcrireLongWord(Position);
  AFormateur->EcrireLongWord(static_cast<uint32_t>(Octets.size()));
  AFormateur->EcrireOctets(Octets.data(), static_cast<int32_t>(Octets.size()));
}

void TCommandeEnvoyerFlux::DeserialiserParametres(IFormatter* AFormateur) {
  uint32_t n = 0;
  LireOuEchecFlux(AFormateur->LireLongWord(NumeroTransfert));
  LireOuEchecFlux(AFormateur->LireLongWord(Position));
  LireOuEchecFlux(AFormateur->LireLongWord(n));
  TStream* f = AFormateur->GetFlux();
  // Same guard as for a received answer: the length comes from the sender and is checked before it
  // sizes the buffer.
  if (n > KTailleMaxPieceFlux || (f && static_cast<int64_t>(n) > f->Restant()))
    throw EReadError(Charger(RS_ErreurLectureFlux));
  Octets.assign(n, 0);
  LireOuEchecFlux(AFormateur->LireOctets(Octets.data(), static_cast<int32_t>(n)));
}

void TCommandeEnvoyerFlux::DoExecuter(IPtr<IResultat>&) {
  auto g = GestionnaireDesOrdresFlux();
  g->EnvoyerFlux(IdentConnexion(), NumeroTransfert, Position, Octets.data(),
                 static_cast<uint32_t>(Octets.size()));
}

void TCommandeSignalerTransfertFluxTermine::SerialiserParametres(IFormatter* AFormateur) {
  AFormateur->EcrireLongWord(NumeroTransfert);
  AFormateur->EcrireBooleen(TransfertComplet);
}

void TCommandeSignalerTransfertFluxTermine::DeserialiserParametres(IFormatter* AFormateur) {
  LireOuEchecFlux(AFormateur->LireLongWord(NumeroTransfert));
  LireOuEchecFlux(AFormateur->LireBooleen(TransfertComplet));
}

void TCommandeSignalerTransfertFluxTermine::SerialiserReponse(
    IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::SerialiserReponse(AFormateur, AContexte);
  AFormateur->EcrireObjet(InfosFluxExploite.get(), TFSTout::Instance());
}

void TCommandeSignalerTransfertFluxTermine::DeserialiserReponse(
    IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::DeserialiserReponse(AFormateur, AContexte);
  InfosFluxExploite = LireInfosFlux(AFormateur, true);
}

void TCommandeSignalerTransfertFluxTermine::DoExecuter(IPtr<IResultat>&) {
  auto g = GestionnaireDesOrdresFlux();
  // The result is null for an incomplete transfer, a download or an unknown number, which is why
  // the reader of the answer accepts nil.
  InfosFluxExploite = g->TerminerTransfert(IdentConnexion(), NumeroTransfert, TransfertComplet);
}

}  // namespace tessaron

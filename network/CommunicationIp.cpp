/*
 * Turns orders into network frames and received bytes back into orders. Sending joins the
 * parameters into a block, compresses it behind a six-byte frame header in ConstruireTrameDans and
 * passes it to EnvoyerTrame; an encrypted frame wraps a whole plain one. Receiving loops in
 * TraiterDonneesRecues: DecoderTrame takes a frame off the queue, DecoderCorps decrypts and
 * inflates it, and TraiterOrdreReseau checks the size and calls the handler registered through
 * DefinirOrdreReseau. Working buffers and zlib streams belong to the thread and are reused from
 * frame to frame. A malformed header refuses the connection, while a malformed body costs only its
 * own frame.
 */
#include "network/CommunicationIp.h"

#include <arpa/inet.h>
#include <zlib.h>

#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "foundation/noyau/Format.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/TraceSimple.h"
#include "network/BlackListageClientServeur.h"
#include "network/BufferDynamique.h"
#include "network/SommeAdler.h"
#include "network/TamponDuFil.h"
#include "protocol/ChiffreurClientServeur.h"
#include "service/http/CvIPAddress.h"

namespace tessaron {

namespace {

// The storage of the thread's last decoded block, taken by the next frame's
// decoding: an order's block is made once rather than once per frame. A
// frame decoded while another's block is in use makes its own.
std::vector<uint8_t>& ReserveBlocs() {
  thread_local std::vector<uint8_t> LReserve;
  return LReserve;
}
void RendreBloc(std::vector<uint8_t>&& ABloc) {
  // A larger block is left to its owner and freed with it, so one big order does not keep its
  // memory attached to the thread.
  constexpr size_t KCapaciteGardee = 16384;
  std::vector<uint8_t>& r = ReserveBlocs();
  // A capacity of 0 means the reserve was lent out and has not been refilled. The old bytes move
  // along with the storage, and DecompresserBloc clears them before use.
  if (r.capacity() == 0 && ABloc.capacity() <= KCapaciteGardee) r = std::move(ABloc);
}

TS_RESOURCESTRING(RS_VersionNonSupportee, u"Version %d non supportée");
TS_RESOURCESTRING(RS_FormatInconnu, u"Format %d inconnu");
TS_RESOURCESTRING(RS_TailleErronee, u"Taille erronée !");
TS_RESOURCESTRING(RS_ExceptionDecodage, u"Exception (%s) pendant le décodége de l'ordre");
TS_RESOURCESTRING(RS_HeartBitAvecParametres, u"Heart bit avec paramètres (taille paramètres = %d)");
TS_RESOURCESTRING(RS_TailleOrdreErronee,
                  u"Taille erronée (%d hors de [%d,%d])pour ordre %s (0x%x)");
TS_RESOURCESTRING(RS_OrdreNonTrouve, u"Ordre réseau (0x%x) non trouvé");
TS_RESOURCESTRING(RS_TraceTraiterOrdre,
                  u"TCommunicationIp(%x, %s/#%d).TraiterOrdreReseau (Ordre : %s(%x)) !");
TS_RESOURCESTRING(RS_TraceEchecEmission, u"TCommunicationIp.EnvoyerOrdre : ordre %x non émis (%s)");
TS_RESOURCESTRING(RS_TraceNomMachine,
                  u"TCommunicationIp.EnvoyerHost : nom de la machine inconnu (%s)");
TS_RESOURCESTRING(RS_TailleHorsEtat,
                  u"Taille de trame %d refusée : au plus %d dans l'état de la connexion");
TS_RESOURCESTRING(RS_CorpsIndechiffrable, u"Corps de trame de %d octets indéchiffrable");
TS_RESOURCESTRING(RS_CorpsNonDecompresse, u"Corps de trame de %d octets non décompressable");
TS_RESOURCESTRING(RS_BlocTropGrand,
                  u"Bloc d'ordre refusé : plus de %d octets une fois décompressé");
TS_RESOURCESTRING(RS_BlocCourt, u"Bloc d'ordre de %d octets, plus court que son en-tête");
TS_RESOURCESTRING(RS_EnteteBlocErronee,
                  u"En-tête de bloc d'ordre erroné (%d octets de paramètres annoncés)");
TS_RESOURCESTRING(RS_AttenteEpuisee,
                  u"Trame partielle refusée : %d octets en attente sur l'ensemble des "
                  u"connexions, au plus %d");
TS_RESOURCESTRING(RS_JournalFermeture, u"Connexion de %s fermée : %s");

constexpr const char16_t* KEvenementEchangeDonnees = u"EchangeDonnées";
constexpr int32_t KNiveauTraceReseau = 1;
// Order code 3 is tolerated unregistered.
constexpr uint32_t KOrdreTolere = 3;

void EcrireU32(uint8_t* p, uint32_t v) {
  // Lowest byte first whatever the machine: 0x01020304 is written 04 03 02 01.
  for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}
uint32_t LireU32(const uint8_t* p) {
  // The bytes are widened to unsigned before the shifts; as plain int, a top byte of 0x80 or more
  // would be shifted into the sign bit.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void AjouterU32(std::vector<uint8_t>& v, uint32_t x) {
  uint8_t o[4];
  EcrireU32(o, x);
  v.insert(v.end(), o, o + 4);
}

// The network trace, opened by the first frame layer of the process in its
// data folder. A process without one (a tool, a fuzz target) has no network
// trace: it would otherwise write into whatever folder it was started from.
void OuvrirTraceReseau() {
  // The trace is found by name, so objects built later in the process reuse the first one.
  if (TTraceSimple::TrouverTrace(KTraceReseau)) return;
  UString LRepertoire;
  if (IPtr<IInformationApplication> i = GetInformationApplication())
    LRepertoire = i->GetRepertoireDonnees();
  if (LRepertoire.empty()) return;
  auto* t = new TTraceSimple(KTraceReseau,
                             TPath::Make(TPath::Make(LRepertoire, u"Debug"), u".Reseau.traces"),
                             true, 1, false);  // in the list of traces until program end
  t->Activer(NiveauTraceRegistre(KTraceReseau));
}

// Whether the network trace writes lines of its level. Traces are made and
// destroyed on the main thread, where the frames are handled.
bool TraceReseauActive() {
  // The name is built once because this runs for each known order. The trace itself is looked up
  // every time, as it may have been destroyed since.
  static const UString LNom = KTraceReseau;
  const TTraceSimple* t = TTraceSimple::TrouverTrace(LNom);
  return t && t->Niveau() >= KNiveauTraceReseau;
}

// How a block failed: Flux, the zlib stream is broken, cut short or had no inflater; Capacite, too
// many bytes came out; Court, the stream ended before the block's header; Entete, the announced
// parameter length is impossible or differs from what came out. DecoderCorps words its message
// from this.
enum class TypeEchecBloc : uint8_t { Aucun, Flux, Capacite, Court, Entete };

// The inflate stream of the thread, reset for each frame: its state and
// window are made once per thread rather than once per frame.
class TDecompresseurTrames {
 public:
  // FPret records whether the initialisation worked, so neither the destructor nor Flux touches a
  // stream that was never set up.
  TDecompresseurTrames() { FPret = inflateInit(&F) == Z_OK; }
  ~TDecompresseurTrames() {
    if (FPret) inflateEnd(&F);
  }
  TDecompresseurTrames(const TDecompresseurTrames&) = delete;
  TDecompresseurTrames& operator=(const TDecompresseurTrames&) = delete;
  // The stream ready for a new frame; nil when zlib could not make one.
  z_stream* Flux() { return FPret && inflateReset(&F) == Z_OK ? &F : nullptr; }

 private:
  // Zeroed because zlib reads the allocator fields during initialisation; null ones select its
  // default allocator.
  z_stream F{};
  bool FPret = false;
};

// Inflates AEntree, an order block, into ASortie, at most ACapacite bytes.
// The block's header is checked as soon as its bytes are out: a parameter
// length below 0, beyond the capacity, or that the stream goes past stops
// the inflating there.
// The inflater's output piece: a block of at most this many bytes is out in one.
constexpr size_t KTailleMorceau = 16384;

// The bytes of AEntree when it is a zlib stream of one stored block (as
// StockerBloc writes them: the fastest level's header) whose Adler-32 holds
// and that the inflater would give in one piece: exactly what inflating it
// gives, without the inflater. Nil for any other stream, left to inflate.
const uint8_t* BlocStocke(const uint8_t* AEntree, size_t ATaille, size_t& ALongueur) {
  // Eleven bytes is the smallest such stream: two of zlib header, five of stored block header, no
  // data and four of checksum. The third byte, 0x01, marks a stored block that is also the last
  // one.
  if (ATaille < 11 || AEntree[0] != 0x78 || AEntree[1] != 0x01 || AEntree[2] != 0x01)
    return nullptr;
  // The length is followed by its complement, both lowest byte first. For 300 bytes they read 2C
  // 01 then D3 FE, and the exclusive or of the two values gives 0xFFFF.
  const size_t n = size_t(AEntree[3]) | size_t(AEntree[4]) << 8;
  const size_t LComplement = size_t(AEntree[5]) | size_t(AEntree[6]) << 8;
  // The whole stream must lie inside the input before its data and checksum are read. Bytes after
  // the checksum are tolerated, as on the inflating path, which also stops at the end of the
  // stream.
  if ((n ^ LComplement) != 0xFFFF || n > KTailleMorceau || 7 + n + 4 > ATaille) return nullptr;
  const uint8_t* LDonnees = AEntree + 7;
  const uint8_t* s = LDonnees + n;
  // The zlib checksum has its highest byte first, unlike the lengths above and the integers of the
  // frames.
  const uLong LSomme = uLong(s[0]) << 24 | uLong(s[1]) << 16 | uLong(s[2]) << 8 | uLong(s[3]);
  if (SommeAdler32(LDonnees, n) != LSomme) return nullptr;
  ALongueur = n;
  return LDonnees;
}

// Judges the inflated bytes so far of ASortie against the block's header
// once it is out (ALongueurAnnoncee and AAttendu then set) and ACapacite.
TypeEchecBloc JugerMorceau(const std::vector<uint8_t>& ASortie, uint32_t ACapacite,
                           int64_t& ALongueurAnnoncee, size_t& AAttendu) {
  // AAttendu doubles as the "header read" mark: once set it is at least the header's size, so the
  // length is read a single time.
  if (AAttendu == 0 && ASortie.size() >= KTailleEnteteBlocOrdre) {
    // Offset 11 follows the version, a zero byte, four bytes of order code and five of exchange
    // information. Read as signed, a length of 0x80000000 or more turns negative and is refused
    // just below.
    ALongueurAnnoncee = static_cast<int32_t>(LireU32(ASortie.data() + 11));
    // The sum is made on 64 bits so that it cannot wrap. The capacity covers the header too: with
    // 1000 bytes allowed and a header of 15, parameters may take 985.
    if (ALongueurAnnoncee < 0 || uint64_t(ALongueurAnnoncee) + KTailleEnteteBlocOrdre > ACapacite)
      return TypeEchecBloc::Entete;
    AAttendu = KTailleEnteteBlocOrdre + static_cast<size_t>(ALongueurAnnoncee);
  }
  // Tested before the capacity, so a block that goes past both its announced length and the
  // capacity is reported as Entete.
  if (AAttendu != 0 && ASortie.size() > AAttendu) return TypeEchecBloc::Entete;
  if (ASortie.size() > ACapacite) return TypeEchecBloc::Capacite;
  return TypeEchecBloc::Aucun;
}

TypeEchecBloc DecompresserBloc(const uint8_t* AEntree, size_t ATailleEntree, uint32_t ACapacite,
                               std::vector<uint8_t>& ASortie, int64_t& ALongueurAnnoncee) {
  ASortie.clear();
  // Stays at -1 when the header never comes out, which tells "nothing announced" from a length of
  // 0.
  ALongueurAnnoncee = -1;
  size_t LAttendu = 0;  // the whole block once its header is out
  // Short blocks travel stored: their bytes are judged as the one piece the
  // inflater would give.
  size_t LStockes = 0;
  if (const uint8_t* LDonnees = BlocStocke(AEntree, ATailleEntree, LStockes)) {
    ASortie.assign(LDonnees, LDonnees + LStockes);
    const TypeEchecBloc LEchec = JugerMorceau(ASortie, ACapacite, ALongueurAnnoncee, LAttendu);
    if (LEchec != TypeEchecBloc::Aucun) return LEchec;
    if (LAttendu == 0) return TypeEchecBloc::Court;
    // JugerMorceau stops only a block that is too long. One that ends before its announced length
    // has to be caught by this comparison.
    return ASortie.size() != LAttendu ? TypeEchecBloc::Entete : TypeEchecBloc::Aucun;
  }
  thread_local TDecompresseurTrames LDecompresseur;
  z_stream* LFlux = LDecompresseur.Flux();
  if (!LFlux) return TypeEchecBloc::Flux;
  z_stream& z = *LFlux;
  // zlib declares its input pointer without const, but inflate only reads from it.
  z.next_in = const_cast<Bytef*>(AEntree);
  z.avail_in = static_cast<uInt>(ATailleEntree);
  TypeEchecBloc LEchec = TypeEchecBloc::Aucun;
  int r = Z_OK;
  uint8_t LMorceau[KTailleMorceau];
  // Inflates by pieces of 16384 bytes and judges after each one. A block of 40000 bytes comes out
  // as 16384, 16384 and 7232. A small body that expands enormously is thus stopped with at most
  // one piece too many in memory.
  while (r == Z_OK) {
    z.next_out = LMorceau;
    z.avail_out = sizeof LMorceau;
    r = inflate(&z, Z_NO_FLUSH);
    if (r != Z_OK && r != Z_STREAM_END) break;
    const size_t n = sizeof LMorceau - z.avail_out;
    // One piece may pass the capacity: the header is judged first.
    ASortie.insert(ASortie.end(), LMorceau, LMorceau + n);
    LEchec = JugerMorceau(ASortie, ACapacite, ALongueurAnnoncee, LAttendu);
    if (LEchec != TypeEchecBloc::Aucun) break;
    if (r == Z_OK && n == 0 && z.avail_in == 0) break;  // truncated
  }
  // The verdict comes before the state of the stream: an inflating stopped on purpose has not
  // reached Z_STREAM_END and would otherwise be reported as a broken stream.
  if (LEchec != TypeEchecBloc::Aucun) return LEchec;
  if (r != Z_STREAM_END) return TypeEchecBloc::Flux;
  if (LAttendu == 0) return TypeEchecBloc::Court;
  // The stream is whole, but it gave fewer bytes than the header announced.
  if (ASortie.size() != LAttendu) return TypeEchecBloc::Entete;
  return TypeEchecBloc::Aucun;
}

// The deflate stream of the thread, reset for each frame: the compressor's
// state (a quarter of a megabyte) is made once per thread rather than once per
// frame. The bytes are those compress2 writes at the default level.
class TCompresseurTrames {
 public:
  // As in the inflating class, FPret keeps the later calls away from a stream that could not be
  // initialised.
  TCompresseurTrames() { FPret = deflateInit(&F, Z_DEFAULT_COMPRESSION) == Z_OK; }
  ~TCompresseurTrames() {
    if (FPret) deflateEnd(&F);
  }
  TCompresseurTrames(const TCompresseurTrames&) = delete;
  TCompresseurTrames& operator=(const TCompresseurTrames&) = delete;
  // Deflates AEntree whole into ASortie, which holds ATaille bytes; ATaille
  // receives the size written.
  bool Compresser(const std::vector<uint8_t>& AEntree, uint8_t* ASortie, uLongf& ATaille) {
    if (!FPret || deflateReset(&F) != Z_OK) return false;
    F.next_in = const_cast<Bytef*>(AEntree.data());
    F.avail_in = static_cast<uInt>(AEntree.size());
    F.next_out = ASortie;
    // ATaille comes in as the room available. The single deflate call with Z_FINISH must fit
    // everything into it; if it does not, the result is other than Z_STREAM_END and false is
    // returned. The next reset discards that unfinished state.
    F.avail_out = static_cast<uInt>(ATaille);
    const int r = deflate(&F, Z_FINISH);
    ATaille = F.total_out;
    return r == Z_STREAM_END;
  }

 private:
  z_stream F{};
  bool FPret = false;
};

// Blocks of at most this many bytes leave as one stored block of a zlib
// stream: deflating a short block costs several microseconds of the sending
// thread (the block's trees alone), more than the bytes it would save cost to
// send, and any inflater reads a stored block. Longer blocks are deflated.
constexpr size_t KTailleMaxBlocStocke = 512;
// The zlib header (deflate, 32 KB window, no dictionary, fastest level), the
// stored block's header (last block, then LEN and NLEN) and the Adler-32.
constexpr size_t KSurcoutBlocStocke = 2 + 5 + 4;

// Writes AEntree as a zlib stream of one stored block at ASortie, which holds
// AEntree.size() + KSurcoutBlocStocke bytes at least; returns the size written.
size_t StockerBloc(const std::vector<uint8_t>& AEntree, uint8_t* ASortie) {
  // The length field has 16 bits, so a longer block would be cut without notice. CompresserBloc
  // sends only blocks of at most 512 bytes here.
  const auto n = static_cast<uint16_t>(AEntree.size());
  const auto LComplement = static_cast<uint16_t>(~n);
  uint8_t* p = ASortie;
  *p++ = 0x78;
  *p++ = 0x01;
  *p++ = 0x01;
  *p++ = static_cast<uint8_t>(n);
  *p++ = static_cast<uint8_t>(n >> 8);
  *p++ = static_cast<uint8_t>(LComplement);
  *p++ = static_cast<uint8_t>(LComplement >> 8);
  // An empty vector may give a null pointer, which memcpy must not receive even for zero bytes.
  if (n != 0) std::memcpy(p, AEntree.data(), n);
  p += n;
  const uint32_t LSomme = SommeAdler32(AEntree.data(), n);
  // Highest byte first, as the zlib format wants it and as BlocStocke reads it back.
  for (int k = 3; k >= 0; --k) *p++ = static_cast<uint8_t>(LSomme >> (8 * k));
  return static_cast<size_t>(p - ASortie);
}

// Chooses by size: up to 512 bytes the block is stored, beyond that it is deflated with the
// thread's stream. A block of 512 bytes gives 523, and 513 is the first size to be deflated.
// ATaille comes in as the room at ASortie and leaves as the size written.
bool CompresserBloc(const std::vector<uint8_t>& AEntree, uint8_t* ASortie, uLongf& ATaille) {
  static_assert(KTailleMaxBlocStocke <= 65535, "one stored block holds 65535 bytes at most");
  if (AEntree.size() <= KTailleMaxBlocStocke) {
    if (ATaille < AEntree.size() + KSurcoutBlocStocke) return false;
    ATaille = StockerBloc(AEntree, ASortie);
    return true;
  }
  // The stream of TCompresseurTrames counts in uInt, where such sizes would be cut by the casts.
  // compress2 takes uLong sizes and uses a stream of its own.
  if (AEntree.size() > std::numeric_limits<uInt>::max() ||
      ATaille > std::numeric_limits<uInt>::max()) {
    return compress2(ASortie, &ATaille, AEntree.data(), static_cast<uLong>(AEntree.size()),
                     Z_DEFAULT_COMPRESSION) == Z_OK;
  }
  thread_local TCompresseurTrames LCompresseur;
  return LCompresseur.Compresser(AEntree, ASortie, ATaille);
}

// Gives the address without its port, or an empty text if the conversion fails.
UString AdresseEnTexte(const sockaddr_in& AAdresse) {
  char t[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &AAdresse.sin_addr, t, sizeof t);
  return DepuisUtf8(t);
}

}  // namespace

// --- Table of orders.

void TXiOrdreReseau::Ajouter(TypeOrdreReseau AOrdre) {
  // Each order has its own allocation, so the pointer kept in FParCode stays valid when FOrdres
  // grows and moves its elements.
  FOrdres.push_back(std::make_unique<TypeOrdreReseau>(std::move(AOrdre)));
  FParCode.emplace(FOrdres.back()->OrdreID, FOrdres.back().get());
}

const TypeOrdreReseau* TXiOrdreReseau::Trouver(uint32_t AOrdreID) const {
  auto it = FParCode.find(AOrdreID);
  return it == FParCode.end() ? nullptr : it->second;
}

// --- TCommunicationIp.

TCommunicationIp::TCommunicationIp(TBlackListageClientServeur* ABlackListage)
    : FBlackListageClientServeur(ABlackListage) {
  OuvrirTraceReseau();
  // The handler captures this, so the table must not outlive the object. The two size bounds are
  // the ones EmettreHost applies before sending.
  DefinirOrdreReseau(
      CM_ENVOYER_HOST, u"CM_ENVOYER_HOST", KTailleMinEnvoiHost, KTailleMaxEnvoiHost,
      [this](const sockaddr_in& a, const TypeInfosEchange& i, uint32_t o, const uint8_t* p,
             uint32_t t) { return TraiterEnvoiHost(a, i, o, p, t); });
  // Exactly 16 bytes, the size of the record SignalerArretImminent sends; any other size is
  // reported and never reaches the handler.
  DefinirOrdreReseau(
      CM_DECONNEXION, u"CM_DECONNEXION", 16, 16,
      [this](const sockaddr_in& a, const TypeInfosEchange& i, uint32_t o, const uint8_t* p,
             uint32_t t) { return TraiterDeconnexion(a, i, o, p, t); });
}

TCommunicationIp::~TCommunicationIp() = default;

void TCommunicationIp::DefinirOrdreReseau(uint32_t AOrdreID, UString ANom, int64_t ATailleMin,
                                          int64_t ATailleMax, TypeTraitementOrdre ATraitement) {
  const auto LBorner = [](int64_t v) {
    // As a maximum, -1 becomes 0xFFFFFFFF and is lowered to KTailleMaxCorpsTrame. A minimum that
    // lets every size through is 0.
    const uint32_t u = static_cast<uint32_t>(v);  // -1: no bound
    return u < KTailleMaxCorpsTrame ? u : KTailleMaxCorpsTrame;
  };
  FTableOrdreReseau.Ajouter({AOrdreID, std::move(ANom), LBorner(ATailleMin), LBorner(ATailleMax),
                             std::move(ATraitement)});
}

UString TCommunicationIp::StrOrdreReseau(uint32_t aOrdreId) const {
  if (const TypeOrdreReseau* o = FTableOrdreReseau.Trouver(aOrdreId)) return o->Nom;
  return Format(u"%x", {static_cast<int64_t>(aOrdreId)});
}

bool TCommunicationIp::ProduitCompatible(uint32_t aGenreProduit) const {
  // Zero, the product not being stated, is accepted from anyone.
  if (aGenreProduit == 0 || aGenreProduit == FGenreProduit) return true;
  // Bit n of the mask stands for product n: 0x24 accepts 2 and 5. The bound is tested first,
  // because shifting by the width of the type or more is undefined.
  return aGenreProduit <= 15 && (FProduitsCompatibles >> aGenreProduit & 1) != 0;
}

// --- Sending.

std::vector<uint8_t> TCommunicationIp::ConstruireTrame(uint32_t aOrdreID, uint8_t aVersion,
                                                       const TypeInfosEchange& aInfosEchange,
                                                       const std::vector<uint8_t>& aParametres) {
  std::vector<uint8_t> LTrame;
  ConstruireTrameDans(aOrdreID, aVersion, aInfosEchange, aParametres, LTrame);
  return LTrame;
}

void TCommunicationIp::ConstruireTrameDans(uint32_t aOrdreID, uint8_t aVersion,
                                           const TypeInfosEchange& aInfosEchange,
                                           const std::vector<uint8_t>& aParametres,
                                           std::vector<uint8_t>& ATrame) {
  // The receiver reads the parameter length as a signed 32-bit value, so parameters and header
  // together must stay within that range. ATrame is still untouched at this point.
  if (aParametres.size() > std::numeric_limits<int32_t>::max() - KTailleEnteteBlocOrdre)
    throw ERangeError(Charger(RS_TailleErronee));
  thread_local std::vector<uint8_t> LReserveBloc;
  TTamponDuFil LTamponBloc(LReserveBloc);
  std::vector<uint8_t>& LBloc = *LTamponBloc;
  // Room for the whole block is taken at once. The appends below count on LBloc starting empty, as
  // the receiver finds the fields by fixed offsets.
  LBloc.reserve(KTailleEnteteBlocOrdre + aParametres.size());
  // Version 0 is sent as 1. DecoderCorps reads neither this byte nor the zero after it and starts
  // at the order code, offset 2.
  LBloc.push_back(aVersion == 0 ? 1 : aVersion);
  LBloc.push_back(0);
  AjouterU32(LBloc, aOrdreID);
  uint8_t i[KTailleInfosEchange];
  EcrireInfosEchange(aInfosEchange, i);
  LBloc.insert(LBloc.end(), i, i + KTailleInfosEchange);
  // This length lands at offset 11 and the parameters at 15. JugerMorceau reads it from there, so
  // a field added or resized above breaks both sides.
  AjouterU32(LBloc, static_cast<uint32_t>(aParametres.size()));
  LBloc.insert(LBloc.end(), aParametres.begin(), aParametres.end());

  // The frame first gets the worst-case size, so compression writes straight behind the header
  // without another copy, and is cut down afterwards. With 100 bytes of parameters the block has
  // 115, its stored form 126 and the frame 132.
  uLongf n = compressBound(static_cast<uLong>(LBloc.size()));
  ATrame.resize(KTailleEnteteTrame + n);
  // On return n is the real compressed size. A body above KTailleMaxCorpsTrame would be refused by
  // the receiver, so it is not built. After this throw ATrame holds an unfinished frame that must
  // not be sent.
  if (!CompresserBloc(LBloc, ATrame.data() + KTailleEnteteTrame, n) || n > KTailleMaxCorpsTrame)
    throw ERangeError(Charger(RS_TailleErronee));
  ATrame.resize(KTailleEnteteTrame + n);
  ATrame[0] = 1;
  ATrame[1] = GFD_Zippees;
  // The length counts the compressed body only, without the six bytes of the frame header.
  EcrireU32(ATrame.data() + 2, static_cast<uint32_t>(n));
}

std::vector<uint8_t> TCommunicationIp::AdapterTrameAuFormat(const std::vector<uint8_t>& ATrame,
                                                            const TypeFormatFluxDonnees& AFormat) {
  // Other formats get the frame back as it is. The cipher is built from the key at each call; a
  // caller that already holds one can go through ChiffrerTrame directly.
  if (AFormat.Genre != GFD_Cryptees) return ATrame;
  TChiffreurClientServeur c(AFormat.Cle.Texte());
  return ChiffrerTrame(ATrame, c);
}

std::vector<uint8_t> TCommunicationIp::ChiffrerTrame(const std::vector<uint8_t>& ATrame,
                                                     TChiffreurClientServeur& AChiffreur) {
  std::vector<uint8_t> r;
  ChiffrerTrameDans(ATrame, AChiffreur, r);
  return r;
}

void TCommunicationIp::ChiffrerTrameDans(const std::vector<uint8_t>& ATrame,
                                         TChiffreurClientServeur& AChiffreur,
                                         std::vector<uint8_t>& ASortie) {
  // ASortie must be another vector than ATrame, because this resize would change the source before
  // it is encrypted.
  ASortie.resize(TailleTrameChiffree(ATrame.size()));
  ChiffrerTrameVers(ATrame.data(), ATrame.size(), AChiffreur, ASortie.data());
}

// The room ChiffrerTrameVers needs at its destination for a plain frame of ATaille bytes, new
// header included. The size goes through int32_t, so it must fit there.
size_t TCommunicationIp::TailleTrameChiffree(size_t ATaille) {
  return KTailleEnteteTrame + static_cast<size_t>(TChiffreurClientServeur::TailleApresChiffrement(
                                  static_cast<int32_t>(ATaille)));
}

// The whole plain frame, its own header included, becomes the body of a new frame. That inner
// header matters: DecoderCorps takes the real length from it, since the encrypted size may differ.
// ASortie must have TailleTrameChiffree(ATaille) bytes of room.
void TCommunicationIp::ChiffrerTrameVers(const uint8_t* ATrame, size_t ATaille,
                                         TChiffreurClientServeur& AChiffreur, uint8_t* ASortie) {
  const size_t LTaille = TailleTrameChiffree(ATaille);
  const auto n = static_cast<int32_t>(LTaille - KTailleEnteteTrame);
  ASortie[0] = 1;
  ASortie[1] = GFD_Cryptees;
  EcrireU32(ASortie + 2, static_cast<uint32_t>(n));
  AChiffreur.Chiffrer(ATrame, static_cast<int32_t>(ATaille), n, ASortie + KTailleEnteteTrame);
}

void TCommunicationIp::EmettreBloc(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID,
                                   uint8_t aVersion, const std::vector<uint8_t>& aParametres) {
  thread_local std::vector<uint8_t> LReserveTrame;
  TTamponDuFil LTampon(LReserveTrame);
  std::vector<uint8_t>& LTrame = *LTampon;
  try {
    // A failure while building is traced and ends here, so the EnvoyerOrdre callers get no sign
    // that the order did not leave.
    ConstruireTrameDans(aOrdreID, aVersion, aInfosEchange, aParametres, LTrame);
  } catch (const std::exception& e) {
    // Nothing is sent; the content never reaches the trace.
    TTraceSimple::FormatterEtTracer(KTraceReseau, Charger(RS_TraceEchecEmission),
                                    {static_cast<int64_t>(aOrdreID), MessageDe(e)},
                                    KNiveauTraceReseau);
    return;
  }
  // Outside the try block, so an exception raised while sending does reach the caller.
  EnvoyerTrame(aInfosEchange, LTrame);
}

void TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID,
                                    uint8_t aVersion) {
  EmettreBloc(aInfosEchange, aOrdreID, aVersion, {});
}

void TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID,
                                    uint8_t aVersion, std::vector<std::vector<uint8_t>>& aBuffer) {
  size_t n = 0;
  for (const auto& m : aBuffer) n += m.size();
  std::vector<uint8_t> p;
  p.reserve(n);
  // The pieces are joined from last to first: A, B, C leave as C, B, A. A caller therefore adds
  // the part to be read first at the end.
  for (auto it = aBuffer.rbegin(); it != aBuffer.rend(); ++it)
    p.insert(p.end(), it->begin(), it->end());
  // Emptied before the sending, so the caller's pieces are gone even if the frame cannot be built.
  aBuffer.clear();
  EmettreBloc(aInfosEchange, aOrdreID, aVersion, p);
}

void TCommunicationIp::EnvoyerOrdreRecord(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID,
                                          uint8_t AVersion, uint32_t ATaille, const void* ABuffer) {
  const auto* o = static_cast<const uint8_t*>(ABuffer);
  EmettreBloc(AInfosEchange, AOrdreID, AVersion, std::vector<uint8_t>(o, o + ATaille));
}

void TCommunicationIp::EnvoyerOrdreReseau(const TypeInfosEchange& aInfosEchange,
                                          const TypeChaineCourte128& ANomOrdre,
                                          int32_t AAutorisations, int32_t AIdentifiantInterlocuteur,
                                          std::vector<uint8_t>& aBuffer) {
  std::vector<uint8_t> p;
  // Room for two leading bytes, the exchange information, the fixed-size name, three 32-bit values
  // (12 bytes) and the data. The exchange information travels twice, here and in the block's
  // header.
  p.reserve(2 + KTailleInfosEchange + sizeof ANomOrdre + 12 + aBuffer.size());
  p.push_back(1);
  p.push_back(0);
  uint8_t i[KTailleInfosEchange];
  EcrireInfosEchange(aInfosEchange, i);
  p.insert(p.end(), i, i + KTailleInfosEchange);
  // The name goes out as it lies in memory, at its full fixed size whatever its length, so the
  // layout of TypeChaineCourte128 is part of the wire format.
  const auto* n = reinterpret_cast<const uint8_t*>(&ANomOrdre);
  p.insert(p.end(), n, n + sizeof ANomOrdre);
  AjouterU32(p, static_cast<uint32_t>(AAutorisations));
  AjouterU32(p, static_cast<uint32_t>(AIdentifiantInterlocuteur));
  // The size is taken here because aBuffer is emptied just after its bytes are copied.
  AjouterU32(p, static_cast<uint32_t>(aBuffer.size()));
  p.insert(p.end(), aBuffer.begin(), aBuffer.end());
  aBuffer.clear();
  EmettreBloc(aInfosEchange, CM_ENVOYER_OrdreReseau, 1, p);
}

// The answer is shorter than the request: the name, the data size and the data, without leading
// bytes, exchange information or authorisations. aBuffer must hold aTailleBuffer readable bytes.
void TCommunicationIp::RepondreOrdreReseau(const TypeInfosEchange& aInfosEchange,
                                           const TypeChaineCourte128& ANomOrdre,
                                           uint32_t aTailleBuffer, const void* aBuffer) {
  thread_local std::vector<uint8_t> LReserve;
  TTamponDuFil LTampon(LReserve);
  std::vector<uint8_t>& p = *LTampon;
  p.reserve(sizeof ANomOrdre + 4 + aTailleBuffer);
  const auto* n = reinterpret_cast<const uint8_t*>(&ANomOrdre);
  p.insert(p.end(), n, n + sizeof ANomOrdre);
  AjouterU32(p, aTailleBuffer);
  const auto* o = static_cast<const uint8_t*>(aBuffer);
  p.insert(p.end(), o, o + aTailleBuffer);
  EmettreBloc(aInfosEchange, CM_REPONDRE_OrdreReseau, 1, p);
}

void TCommunicationIp::SignalerArretImminent(const TypeInfosEchange& aInfosEchange,
                                             TypeModeDeconnexionApplicatif aMode, double aParam) {
  // Byte 0 holds the mode and bytes 8 to 15 the parameter. The zero fill gives bytes 1 to 7 a
  // fixed value instead of whatever was on the stack.
  uint8_t p[16] = {};
  p[0] = aMode;
  std::memcpy(p + 8, &aParam, 8);  // little-endian IEEE double
  EnvoyerOrdreRecord(aInfosEchange, CM_DECONNEXION, 1, sizeof p, p);
}

// --- Host exchange.

namespace {

// The machine's name with its domain; the record's own name is kept when the
// system cannot tell it.
void NommerMachineHost(UString& AHost) {
  try {
    AHost = NomCompletMachine();
  } catch (const Exception& e) {
    TTraceSimple::FormatterEtTracer(KTraceReseau, Charger(RS_TraceNomMachine), {e.Message()},
                                    KNiveauTraceReseau);
  }
}

}  // namespace

// Every host sending ends here, so a record of the wrong size gives false and sends nothing. True
// means only that the order was handed on: EmettreBloc keeps a building failure to itself.
bool TCommunicationIp::EmettreHost(const TypeInfosEchange& aInfosEchange,
                                   const std::vector<uint8_t>& aOctets) {
  if (aOctets.size() < KTailleMinEnvoiHost || aOctets.size() > KTailleMaxEnvoiHost) return false;
  EnvoyerOrdreRecord(aInfosEchange, CM_ENVOYER_HOST, 1, static_cast<uint32_t>(aOctets.size()),
                     aOctets.data());
  return true;
}

bool TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& aInfosEchange,
                                         TypeVersionHostClient aVersion) {
  TEnvoiHostClient LHost;
  // The callback fills the record first. The machine name and local addresses set afterwards
  // replace its own, except that its name stays when the system cannot give one.
  if (OnRemplirInfosHostClient) OnRemplirInfosHostClient(this, aInfosEchange.IdentConnexion, LHost);
  NommerMachineHost(LHost.FHost);
  LHost.FAdressesIpLocales = ListerAdressesIpLocalesNumeriques();
  return EnvoyerHostClient(aInfosEchange, aVersion, LHost);
}

bool TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& aInfosEchange,
                                         TypeVersionHostClient aVersion,
                                         const TEnvoiHostClient& aHost) {
  return EmettreHost(aInfosEchange, aHost.Serialiser(aVersion));
}

bool TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& aInfosEchange,
                                         const std::vector<uint8_t>& aOctets) {
  return EmettreHost(aInfosEchange, aOctets);
}

bool TCommunicationIp::EnvoyerHostServeur(const TypeInfosEchange& aInfosEchange,
                                          TypeVersionHostServeur aVersion) {
  TEnvoiHostServeur LHost;
  // The callback runs first here too: product and process kind are overwritten below with this
  // object's values, so a callback cannot change them.
  if (OnRemplirInfosHostServeur)
    OnRemplirInfosHostServeur(this, aInfosEchange.IdentConnexion, LHost);
  NommerMachineHost(LHost.FHost);
  LHost.FGenreProduit = static_cast<TypeProduitCorvalis>(FGenreProduit);
  LHost.FGenreProcess = FGenreApplication;
  return EnvoyerHostServeur(aInfosEchange, aVersion, LHost);
}

bool TCommunicationIp::EnvoyerHostServeur(const TypeInfosEchange& aInfosEchange,
                                          TypeVersionHostServeur aVersion,
                                          const TEnvoiHostServeur& aHost) {
  return EmettreHost(aInfosEchange, aHost.Serialiser(aVersion));
}

bool TCommunicationIp::EnvoyerHostServeur(const TypeInfosEchange& aInfosEchange,
                                          const std::vector<uint8_t>& aOctets) {
  return EmettreHost(aInfosEchange, aOctets);
}

// Without a callback the host is accepted; with one, its answer decides.
bool TCommunicationIp::ReceptionHostClient(int32_t aIdentConnexion, const TEnvoiHostClient& aHost) {
  return !OnReceptionHostClient || OnReceptionHostClient(this, aIdentConnexion, aHost);
}

bool TCommunicationIp::ReceptionHostServeur(int32_t aIdentConnexion, const sockaddr_in& aAdresse,
                                            const TEnvoiHostServeur& aHost) {
  return !OnReceptionHostServeur || OnReceptionHostServeur(this, aIdentConnexion, aAdresse, aHost);
}

// --- Receiving.

void TCommunicationIp::TraiterDonneesRecues(TBufferDynamique& AQueue, const sockaddr_in& AAdresse,
                                            const TypeFormatFluxDonnees& AFormatReception,
                                            const UString& AIdentMachine, int32_t AConnexion) {
  bool LConsommee = false;
  // FActif is tested again before each frame, because the handler of the previous one may have
  // deactivated the communication.
  while (FActif) {
    TOrdreDecode o;
    UString LRaison;
    // Asked per frame: the handler of the frame before may have closed the
    // connection.
    TChiffreurClientServeur* LDechiffreur = AFormatReception.Genre == GFD_Cryptees
                                                ? DechiffreurConnexion(AConnexion, AFormatReception)
                                                : nullptr;
    // The limits are asked again for each frame, so an order that has just changed the
    // connection's state already counts for the next one.
    const TypeIssueDecodage LIssue =
        DecoderTrame(AQueue, AAdresse, AFormatReception, AIdentMachine, LimitesTrame(AConnexion), o,
                     &LRaison, LDechiffreur);
    if (LIssue == TypeIssueDecodage::EnteteRefusee) {
      // DecoderTrame has emptied the queue, so its waiting bytes are noted anew before
      // ConnexionRefusee is called.
      AQueue.NoterAttente(FOctetsEnAttente, {}, true);
      ConnexionRefusee(AConnexion, AAdresse, LRaison);
      return;
    }
    // The start of a frame stays in the queue, to be read again from its header when more bytes
    // arrive.
    if (LIssue == TypeIssueDecodage::Incomplete) break;
    LConsommee = true;
    // The identifier written by the sender goes through IdentExpediteur, together with the
    // connection the bytes came on, before any handler sees it.
    o.InfosEchange.IdentConnexion = IdentExpediteur(AConnexion, o.InfosEchange.IdentConnexion);
    const bool LSuite = TraiterOrdreReseau(AAdresse, AIdentMachine, o);
    // The storage goes back even when the handler asks to stop. This ends the life of the pointer
    // the handler received, so a handler must copy what it keeps.
    RendreBloc(std::move(o.Parametres));
    // Frames still queued are left there, and the accounting below still runs.
    if (!LSuite) break;
  }
  // What the queue holds beyond what it held already counts against the
  // budget; a queue that only shrinks or stays is never refused.
  const uint64_t LAvant = AQueue.OctetsComptes();
  const uint64_t LApres = AQueue.GetSize();
  const uint64_t LAutres = *FOctetsEnAttente - LAvant;
  // Example: the queue counted 1000 bytes and now holds 5000, while the others hold 59000. The
  // total of 64000 is refused under a limit of 62000. Had this queue shrunk to 800, it would pass
  // even with the total above the limit.
  if (LApres > LAvant && LAutres + LApres > FGardeReception.OctetsEnAttenteMax) {
    AQueue.Clear();
    AQueue.NoterAttente(FOctetsEnAttente, {}, true);
    ConnexionRefusee(AConnexion, AAdresse,
                     Format(RS_AttenteEpuisee, {int64_t(LAutres + LApres),
                                                int64_t(FGardeReception.OctetsEnAttenteMax)}));
    return;
  }
  // Notes what is left waiting, with the current time and whether this call took at least one
  // frame.
  AQueue.NoterAttente(FOctetsEnAttente, HorlogeCourante().Maintenant(), LConsommee);
}

// Decrypts if needed, inflates, then splits the block into code, exchange information and
// parameters. A false result has two forms: with AEchec empty the frame is dropped in silence,
// with a text DecoderTrame reports it. ADechiffreur may be null.
bool TCommunicationIp::DecoderCorps(std::vector<uint8_t>& ACorps, uint8_t AFormat,
                                    const TypeFormatFluxDonnees& AFormatReception,
                                    uint32_t ATailleMaxBloc, TChiffreurClientServeur* ADechiffreur,
                                    TOrdreDecode& AOrdre, UString& AEchec) const {
  AEchec.clear();
  // An empty body holds nothing to decode: a null order, as it costs nothing.
  if (ACorps.empty()) return false;
  // Plain bodies only where the connection receives plain frames, encrypted
  // ones only where it receives encrypted frames.
  const bool LChiffree = AFormatReception.Genre == GFD_Cryptees;
  // Refuses when exactly one of the two sides is encrypted. AEchec is still empty, so such a frame
  // is not reported as malformed.
  if ((AFormat == GFD_Cryptees) != LChiffree) return false;
  const auto LTailleCorps = static_cast<int64_t>(ACorps.size());
  // The zlib stream of the order's block: the body itself, or in the clear
  // bytes of an encrypted body, the body of the whole frame they hold.
  const uint8_t* LFlux = ACorps.data();
  size_t LTailleFlux = ACorps.size();
  // Declared outside the encrypted branch because LFlux may point into this buffer until
  // DecompresserBloc has read it.
  thread_local std::vector<uint8_t> LReserveClair;
  TTamponDuFil LTamponClair(LReserveClair);
  if (LChiffree) {
    const int32_t n = TChiffreurClientServeur::TailleApresDechiffrement(
        ACorps.data(), static_cast<int32_t>(ACorps.size()));
    std::vector<uint8_t>& LClair = *LTamponClair;
    LClair.resize(static_cast<size_t>(n));
    std::unique_ptr<TChiffreurClientServeur> LPropre;
    // Without a decipherer from the connection, one is made from the format's key for this frame
    // alone, and LPropre frees it on leaving the branch.
    if (!ADechiffreur) {
      LPropre = std::make_unique<TChiffreurClientServeur>(AFormatReception.Cle.Texte());
      ADechiffreur = LPropre.get();
    }
    bool LClairLu = ADechiffreur->TryDechiffrer(ACorps.data(), static_cast<int32_t>(ACorps.size()),
                                                n, LClair.data());
    // A whole format-1 frame whose length the clear bytes hold.
    int32_t LLongueur = -1;
    // The size test comes first so that the subtraction below cannot wrap. Clear bytes after the
    // announced length are allowed: out of 64 clear bytes, the inner body may take up to 58.
    if (LClairLu && LClair.size() >= KTailleEnteteTrame) {
      LLongueur = static_cast<int32_t>(LireU32(LClair.data() + 2));
      LClairLu =
          LLongueur >= 0 && static_cast<size_t>(LLongueur) <= LClair.size() - KTailleEnteteTrame;
    } else {
      LClairLu = false;
    }
    // A failed decryption and a length that does not fit give the same message, so the reason does
    // not tell which one occurred.
    if (!LClairLu) {
      AEchec = Format(RS_CorpsIndechiffrable, {LTailleCorps});
      return false;
    }
    LFlux = LClair.data() + KTailleEnteteTrame;
    LTailleFlux = static_cast<size_t>(LLongueur);
  }
  // The block leaves with the order; the frames' loop gives its storage back.
  std::vector<uint8_t> LBloc = std::exchange(ReserveBlocs(), {});
  int64_t LAnnoncee = -1;
  // Every failure sets AEchec and is therefore reported. The sizes quoted for a broken stream are
  // those of the body as received, before decryption.
  switch (DecompresserBloc(LFlux, LTailleFlux, ATailleMaxBloc, LBloc, LAnnoncee)) {
    case TypeEchecBloc::Aucun:
      break;
    case TypeEchecBloc::Flux:
      AEchec = Format(RS_CorpsNonDecompresse, {LTailleCorps});
      return false;
    case TypeEchecBloc::Capacite:
      AEchec = Format(RS_BlocTropGrand, {int64_t(ATailleMaxBloc)});
      return false;
    case TypeEchecBloc::Court:
      AEchec = Format(RS_BlocCourt, {int64_t(LBloc.size())});
      return false;
    case TypeEchecBloc::Entete:
      AEchec = Format(RS_EnteteBlocErronee, {LAnnoncee});
      return false;
  }
  // Success means at least a full header came out, so these fixed offsets are inside the block.
  AOrdre.OrdreID = LireU32(LBloc.data() + 2);
  AOrdre.InfosEchange = LireInfosEchange(LBloc.data() + 6);
  // The block's own buffer, without its header, rather than a copy.
  LBloc.erase(LBloc.begin(), LBloc.begin() + KTailleEnteteBlocOrdre);
  // Holds exactly the announced number of parameter bytes, which DecompresserBloc has compared
  // with the inflated size.
  AOrdre.Parametres = std::move(LBloc);
  return true;
}

// Decodes one frame under the general limits rather than those of a connection's state. False
// covers both an incomplete frame and a refused header; true may come with a null order, when the
// body was not usable.
bool TCommunicationIp::DecoderTrameOrdre(TBufferDynamique& AQueue, const sockaddr_in& AAdresse,
                                         const TypeFormatFluxDonnees& AFormatReception,
                                         const UString& AIdentMachine, TOrdreDecode& AOrdre,
                                         TChiffreurClientServeur* ADechiffreur) {
  return DecoderTrame(AQueue, AAdresse, AFormatReception, AIdentMachine,
                      {KTailleMaxCorpsTrame, FTailleMaxBlocOrdre}, AOrdre, nullptr,
                      ADechiffreur) == TypeIssueDecodage::Decodee;
}

// Reads the header in steps and judges each one as soon as it is there. Incomplete leaves the
// queue as it was, Decodee has consumed one frame, and EnteteRefusee has emptied the queue.
TypeIssueDecodage TCommunicationIp::DecoderTrame(TBufferDynamique& AQueue,
                                                 const sockaddr_in& AAdresse,
                                                 const TypeFormatFluxDonnees& AFormatReception,
                                                 const UString& AIdentMachine,
                                                 const TypeLimitesTrame& ALimites,
                                                 TOrdreDecode& AOrdre, UString* ARaison,
                                                 TChiffreurClientServeur* ADechiffreur) {
  AOrdre = TOrdreDecode();
  UString LRaison;
  try {
    // Marks the start of the frame. Each Incomplete exit goes back to it, so the next call reads
    // the header again from its first byte.
    AQueue.Sauver();
    uint8_t LEntete[KTailleEnteteTrame];
    if (!AQueue.Get(LEntete, 1)) {
      AQueue.Restaurer();
      return TypeIssueDecodage::Incomplete;
    }
    if (LEntete[0] != 1) {
      // Decided on the first byte alone, without waiting for the rest of a header.
      LRaison = Format(RS_VersionNonSupportee, {int64_t(LEntete[0])});
    } else if (!AQueue.Get(LEntete + 1, 1)) {
      AQueue.Restaurer();
      return TypeIssueDecodage::Incomplete;
    } else if (LEntete[1] > GFD_Cryptees) {
      LRaison = Format(RS_FormatInconnu, {int64_t(LEntete[1])});
    } else if (!AQueue.Get(LEntete + 2, 4)) {
      AQueue.Restaurer();
      return TypeIssueDecodage::Incomplete;
    } else {
      const auto LLongueur = static_cast<int32_t>(LireU32(LEntete + 2));
      if (LLongueur < 0 || static_cast<uint32_t>(LLongueur) > KTailleMaxCorpsTrame)
        throw ERangeError(Charger(RS_TailleErronee));
      // Checked before waiting for the body: a length beyond what the connection's state allows is
      // refused on its header, instead of letting that many bytes pile up first.
      if (static_cast<uint32_t>(LLongueur) > ALimites.TailleMaxCorps) {
        LRaison = Format(RS_TailleHorsEtat, {int64_t(LLongueur), int64_t(ALimites.TailleMaxCorps)});
      } else if (AQueue.GetSize() < static_cast<size_t>(LLongueur)) {
        // With 100 bytes announced and 40 arrived, the header goes back to the queue as well and
        // the whole frame is tried again later.
        AQueue.Restaurer();
        return TypeIssueDecodage::Incomplete;
      } else {
        thread_local std::vector<uint8_t> LReserveCorps;
        TTamponDuFil LTamponCorps(LReserveCorps);
        std::vector<uint8_t>& LCorps = *LTamponCorps;
        LCorps.resize(static_cast<size_t>(LLongueur));
        AQueue.Get(LCorps.data(), LCorps.size());
        // Dropping the mark makes the reading final. As the header gave the frame's length, the
        // next one starts at the right place even if this body is unusable.
        AQueue.ReInitSauvegarde();
        // Consumed: a body that does not give an order is a null order,
        // reported unless it is only of the other format.
        UString LEchec;
        if (!DecoderCorps(LCorps, LEntete[1], AFormatReception, ALimites.TailleMaxBloc,
                          ADechiffreur, AOrdre, LEchec)) {
          // An empty order has code 0, which TraiterOrdreReseau passes over like a heart beat, so
          // the loop goes on with the next frame.
          AOrdre = TOrdreDecode();
          if (!LEchec.empty()) SignalerMauvaisFormat(AAdresse, AIdentMachine, LEchec);
        }
        return TypeIssueDecodage::Decodee;
      }
    }
  } catch (const std::bad_alloc&) {
    // A lack of memory says nothing about the sender, so it goes up to the caller without being
    // reported as a bad format.
    AQueue.Clear();
    AOrdre = TOrdreDecode();
    throw;
  } catch (const Exception& e) {
    LRaison = Format(RS_ExceptionDecodage, {e.Message()});
  }
  // All header refusals meet here. With a wrong header the start of the next frame cannot be
  // known, so everything queued is dropped.
  AQueue.Clear();
  AOrdre = TOrdreDecode();
  SignalerMauvaisFormat(AAdresse, AIdentMachine, LRaison);
  if (ARaison) *ARaison = LRaison;
  return TypeIssueDecodage::EnteteRefusee;
}

bool TCommunicationIp::TraiterOrdreReseau(const sockaddr_in& AAdresse, const UString& AIdentMachine,
                                          TOrdreDecode& AOrdre) {
  // Called for each decoded order, before its code or size is checked, so it also sees heart beats
  // and unknown codes.
  AvantTraitementOrdre(AAdresse, AOrdre.InfosEchange, AOrdre.OrdreID);
  const auto LTaille = static_cast<uint32_t>(AOrdre.Parametres.size());
  // Code 0 has no handler to run. Unexpected parameters are reported, but the frames that follow
  // are still handled.
  if (AOrdre.OrdreID == 0) {
    if (LTaille > 0)
      SignalerMauvaisFormat(AAdresse, AIdentMachine,
                            Format(RS_HeartBitAvecParametres, {int64_t(LTaille)}));
    return true;
  }
  const TypeOrdreReseau* o = FTableOrdreReseau.Trouver(AOrdre.OrdreID);
  if (!o) {
    // An unknown code is reported without stopping the loop, as the frame itself was well formed.
    if (AOrdre.OrdreID != KOrdreTolere)
      SignalerMauvaisFormat(AAdresse, AIdentMachine,
                            Format(RS_OrdreNonTrouve, {int64_t(AOrdre.OrdreID)}));
    return true;
  }
  // The line's text is made only for a trace that writes it.
  if (TraceReseauActive())
    TTraceSimple::FormatterEtTracer(
        KTraceReseau, Charger(RS_TraceTraiterOrdre),
        {static_cast<int64_t>(reinterpret_cast<uintptr_t>(this)), NomProtocole(),
         int64_t(AOrdre.InfosEchange.IdentConnexion), o->Nom, int64_t(AOrdre.OrdreID)},
        KNiveauTraceReseau);
  // Both bounds are included. A handler can therefore read TailleMin bytes without checking; a
  // CM_DECONNEXION of 15 bytes stops here.
  if (LTaille < o->TailleMin || LTaille > o->TailleMax) {
    SignalerMauvaisFormat(
        AAdresse, AIdentMachine,
        Format(RS_TailleOrdreErronee, {int64_t(LTaille), int64_t(o->TailleMin),
                                       int64_t(o->TailleMax), o->Nom, int64_t(o->OrdreID)}));
    return true;
  }
  if (!o->TraitementOrdre) return true;
  try {
    // The handler's result decides whether the loop reads another frame in this call. The
    // parameter pointer is valid only until the handler returns.
    return o->TraitementOrdre(AAdresse, AOrdre.InfosEchange, AOrdre.OrdreID,
                              AOrdre.Parametres.data(), LTaille);
  } catch (const Exception&) {
    // An Exception from a handler stops this pass over the queue, as a false result would.
    // Exceptions of other types go up to the caller.
    return false;
  }
}

void TCommunicationIp::SignalerMauvaisFormat(const sockaddr_in& AAdresse,
                                             const UString& AIdentMachine, const UString& ARaison) {
  // The blacklist and the callback are independent and both optional, so either may be told
  // without the other.
  if (FBlackListageClientServeur)
    FBlackListageClientServeur->EnregistrerResultatEvenement(
        KEvenementEchangeDonnees, AdresseEnTexte(AAdresse), AIdentMachine, true, ARaison);
  if (SurMauvaisFormatEchangeDonnees)
    SurMauvaisFormatEchangeDonnees(AAdresse, AIdentMachine, ARaison);
}

void TCommunicationIp::JournaliserFermeture(const sockaddr_in& AAdresse, const UString& ARaison) {
  IPtr<IJournauxEvenements> j;
  // Without an event journal the closing is simply not recorded.
  if (!JournauxEvenementsDisponibles(j) || !j) return;
  j->AjouterEvenement(u"Sécurité", u"Informations", 1,
                      Format(RS_JournalFermeture, {AdresseEnTexte(AAdresse), ARaison}),
                      u"TCommunicationIp");
}

// --- Activation.

bool TCommunicationIp::Activer(bool aForcer) {
  // False here means "nothing done": the communication is already active. Callers must not take it
  // for an inactive state.
  if (FActif) return false;
  // The callback may refuse the activation; aForcer skips the question.
  if (!aForcer && SurRequeteActivation && !SurRequeteActivation(this)) return FActif;
  FActif = ActiverCommunication();
  // Runs only after a successful start, when FActif is already true.
  if (FActif && SurActivation) SurActivation(this);
  return FActif;
}

bool TCommunicationIp::Desactiver(TypeModeDeconnexionApplicatif aMode, bool aForcer) {
  if (!FActif) return false;
  if (!aForcer && SurRequeteDesactivation && !SurRequeteDesactivation(this)) return false;
  // DesactiverCommunication answers true once stopped, the opposite sense of FActif, hence the
  // negation. On failure the object stays active and SurDesactivation is not called.
  FActif = !DesactiverCommunication(aMode);
  if (!FActif && SurDesactivation) SurDesactivation(this);
  return !FActif;
}

bool TCommunicationIp::ActiverCommunication() {
  FActif = true;
  Tracer(u"TCommunicationIp.ActiverCommunication " + NomProtocole());
  return true;
}

bool TCommunicationIp::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  // The notice goes out while FActif is still true, so the connected peers are told before the
  // stop. MDA_Aucun stops without telling them.
  if (aMode != MDA_Aucun) SignalerArretImminent(AToutLeMondeConnecte(), aMode, 0);
  FActif = false;
  Tracer(u"TCommunicationIp.DesactiverCommunication " + NomProtocole());
  return true;
}

void TCommunicationIp::Tracer(const UString& ATexte) const {
  TTraceSimple::Tracer(KTraceReseau, ATexte, KNiveauTraceReseau);
}

}  // namespace tessaron

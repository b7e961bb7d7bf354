/*
 * Holds the connected clients in memory and finds them by identifier, socket, address, user,
 * parent, relay or data server. Each record of TXiClientConnecte sits once in FRecords under an
 * increasing number; ordered sets of keys and two hashed shortcuts lead to that number. Inserer,
 * Ecrire and Supprimer keep them in step through Indexer and Desindexer, so a field that feeds a
 * key must change through Ecrire. TXiClientPresent does the same on a smaller scale with two maps.
 * Nothing here takes a lock, so calls on one table must not overlap.
 */
#include "network/ClientsConnectes.h"

#include <arpa/inet.h>

#include <cstring>

#include "database/InfosChamps.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "network/BufferDynamique.h"

namespace tessaron {

// The data of the challenge exchange never shows in dumps or traces.
TS_CHAMP_MASQUE(TypeChallenge);
TS_CHAMP_MASQUE(TypeMasqueCryptage);

namespace {

TS_RESOURCESTRING(RS_ConnecteEnModification, u"Connecté en modification");
TS_RESOURCESTRING(RS_ConnecteEnConsultation, u"Connecté en consultation");
TS_RESOURCESTRING(RS_ConnexionEnCours, u"Connexion en cours");
TS_RESOURCESTRING(RS_DemandeModification, u"Demande de connexion en modification");
TS_RESOURCESTRING(RS_DemandeModificationRestreinte,
                  u"Demande de connexion en modification restreinte");
TS_RESOURCESTRING(RS_DemandeConsultation, u"Demande de connexion en consultation");
TS_RESOURCESTRING(RS_DemandeAutomatique, u"Connexion automatique en cours");
TS_RESOURCESTRING(RS_IdentDejaPresent, u"Connexion #%d déjà présente");
TS_RESOURCESTRING(RS_NumeroInconnu, u"Client connecté n° %d inconnu");
TS_RESOURCESTRING(RS_AdresseDejaPresente, u"Adresse déjà présente");

// Signed identifiers kept in order as unsigned words.
uint64_t CcMot(int64_t AValeur) {
  // Flipping the sign bit makes unsigned order match signed order: -1 becomes 0x7FFFFFFFFFFFFFFF,
  // 0 becomes 0x8000000000000000 and 1 the word after it. Without it, negative identifiers would
  // sort after the positive ones.
  return static_cast<uint64_t>(AValeur) ^ (uint64_t(1) << 63);
}

// Reads eight bytes with the first one most significant, so comparing two words gives the same
// order as comparing their bytes from the left. Starts 0 and 8 cover the 16 bytes of a CleAdresse;
// ADebut must not exceed 8.
uint64_t CcMotAdresse(const std::array<uint8_t, 16>& A, size_t ADebut) {
  uint64_t r = 0;
  for (size_t k = 0; k < 8; ++k) r = r << 8 | A[ADebut + k];
  return r;
}

// The longest IPv4 text, 15 characters, fits with its terminator. The buffer starts zeroed, so a
// failed conversion gives an empty text. The port is left out.
UString CcAdresseEnTexte(const sockaddr_in& AAdresse) {
  char t[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &AAdresse.sin_addr, t, sizeof t);
  return DepuisUtf8(t);
}

}  // namespace

UString StrStatutConnexion(TypeStatutConnection AStatut) {
  switch (AStatut) {
    case AutoriseModif:
    case AutoriseModifRestreinte:
      return Charger(RS_ConnecteEnModification);
    case AutoriseConsult:
      return Charger(RS_ConnecteEnConsultation);
    case NonAutorise:
    case DemandeInvite:
    case DemandeAdmin:
      return Charger(RS_ConnexionEnCours);
    case DemandeModif:
      return Charger(RS_DemandeModification);
    case DemandeModifRestreinte:
      return Charger(RS_DemandeModificationRestreinte);
    case DemandeConsult:
      return Charger(RS_DemandeConsultation);
    case DemandeAutomatique:
      return Charger(RS_DemandeAutomatique);
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a new state
  // without a case ends here with an empty text.
  return {};
}

// Kind and state are written as their enumeration numbers, for example "statut 6" for NonAutorise,
// so reordering TypeStatutConnection changes what a trace line means.
UString DecrireClientConnecte(const TypeClientIP& AClient) {
  return Format(u"#%d (parent #%d, %s, %s, genre %d, statut %d)",
                {int64_t(AClient.IdentConnexion), int64_t(AClient.IdentConnexionParent),
                 CcAdresseEnTexte(AClient.Adresse), AClient.Host, int64_t(AClient.GenreClient),
                 int64_t(AClient.Statut)});
}

static_assert(sizeof(TypeInfosConnexion) == 16, "the summary of a connection is 16 bytes");

// The values are matched to the fields of TypeInfosConnexion by position, so their order here must
// follow its declaration.
TypeInfosConnexion InfosConnexionDe(const TypeClientIP& AClient) {
  return {AClient.IdentConnexion, AClient.GenreClient, AClient.IdentServeurDonnees,
          AClient.IdentServeurSecondaire};
}

// Copies family, port and address into a zeroed structure, so leftovers in the caller's padding
// cannot make equal addresses differ. The port counts: two clients behind one IP address with
// different ports have different keys.
std::array<uint8_t, 16> CleAdresse(const sockaddr_in& AAdresse) {
  sockaddr_in a{};
  a.sin_family = AAdresse.sin_family;
  a.sin_port = AAdresse.sin_port;
  a.sin_addr = AAdresse.sin_addr;
  std::array<uint8_t, 16> r{};
  static_assert(sizeof a == 16);
  std::memcpy(r.data(), &a, 16);
  return r;
}

// The two Sauf kinds answer exactly like their plain forms: no identifier is compared here, so the
// exclusion itself is not applied by this function.
bool EstDestinataire(const TypeClientIP& AClient, TypeGenreEchange AGenre) {
  switch (AGenre) {
    case GE_TousConnectes:
    case GE_TousConnectesSauf:
      return true;
    case GE_TousLogues:
    case GE_TousLoguesSauf:
      return EstLogue(AClient.Statut);
    case GE_TousLoguesAvecBasePublieeDemandee:
      return EstLogue(AClient.Statut) && AClient.GenreBaseDemandee == GBD_BasePubliee;
    // Kinds without a case match no record, so a new broadcast kind needs its own case here.
    default:
      return false;
  }
}

// --- TXiClientConnecte.

TXiClientConnecte::~TXiClientConnecte() {
  // Gives back the queue references the remaining records still hold. The indexes need no care, as
  // they disappear with the table.
  for (auto& [n, c] : FRecords)
    for (TBufferDynamique* b : c.BuffersCommunication)
      if (b) b->ReleaseRef();
}

// The record number closes every index key, so records that share the first two words, such as two
// clients of one user, keep separate entries. Among equal words the lowest number, the oldest
// insertion, comes first.
TXiClientConnecte::TCle TXiClientConnecte::Cle(TypeIndex AIndex, const TypeClientIP& c,
                                               int32_t ANumero) {
  switch (AIndex) {
    case ICC_IdentConnexion:
      return {CcMot(c.IdentConnexion), 0, ANumero};
    case ICC_Utilisateur:
      return {c.GenreUtilisateur, c.IdentUtilisateur, ANumero};
    case ICC_Socket:
      // The connection identifier as second word decides which record answers for a shared socket:
      // with connections 7 and 9 on one socket, 7 comes first whatever their insertion order.
      return {c.SocketClient, CcMot(c.IdentConnexion), ANumero};
    case ICC_IdentConnexionServeur:
      return {c.IdentConnexionServeur, 0, ANumero};
    case ICC_Parent:
      return {CcMot(c.IdentConnexionParent), CcMot(c.IdentConnexion), ANumero};
    case ICC_Adresse: {
      const auto a = CleAdresse(c.Adresse);
      return {CcMotAdresse(a, 0), CcMotAdresse(a, 8), ANumero};
    }
    case ICC_GenreServeurDonnees:
      return {c.GenreClient, c.IdentServeurDonnees, ANumero};
    // ICC_Nombre is the number of indexes, not an index; the loops over the indexes stop before
    // it.
    case ICC_Nombre:
      break;
  }
  return {};
}

// The record must already be in FRecords: Renvoi stores its address, which would be null
// otherwise.
void TXiClientConnecte::Indexer(int32_t ANumero, const TypeClientIP& AClient) {
  for (size_t k = 0; k < ICC_Nombre; ++k)
    FIndex[k].insert(Cle(static_cast<TypeIndex>(k), AClient, ANumero));
  FNumerosParIdent[AClient.IdentConnexion] = Renvoi(ANumero);
  // Comes after the key insertions, because it reads the socket index to choose the socket's first
  // record.
  NoterPremierDeSocket(AClient.SocketClient);
}

// Rebuilds the keys from AClient to erase them, so AClient must still hold the values that were
// indexed. Called after a change, it would miss the old keys and leave them in the sets.
void TXiClientConnecte::Desindexer(int32_t ANumero, const TypeClientIP& AClient) {
  for (size_t k = 0; k < ICC_Nombre; ++k)
    FIndex[k].erase(Cle(static_cast<TypeIndex>(k), AClient, ANumero));
  auto it = FNumerosParIdent.find(AClient.IdentConnexion);
  // The entry goes only if it still leads to this record, so another record's entry under the same
  // identifier is left alone.
  if (it != FNumerosParIdent.end() && it->second.Numero == ANumero) FNumerosParIdent.erase(it);
  NoterPremierDeSocket(AClient.SocketClient);
}

// Recomputes the shortcut from the ordered index, so it must run after each change there. With
// connections 7 and 9 on a socket, removing 7 makes 9 the first, and removing 9 then erases the
// entry.
void TXiClientConnecte::NoterPremierDeSocket(uint64_t ASocket) {
  int32_t n = 0;
  if (Premier(ICC_Socket, ASocket, n))
    FPremierParSocket[ASocket] = Renvoi(n);
  else
    FPremierParSocket.erase(ASocket);
}

bool TXiClientConnecte::NumeroDIdent(int32_t AIdent, int32_t& ANumero) const {
  auto it = FNumerosParIdent.find(AIdent);
  if (it == FNumerosParIdent.end()) return false;
  ANumero = it->second.Numero;
  return true;
}

bool TXiClientConnecte::PremierDeSocket(uint64_t ASocket, int32_t& ANumero) const {
  auto it = FPremierParSocket.find(ASocket);
  if (it == FPremierParSocket.end()) return false;
  ANumero = it->second.Numero;
  return true;
}

bool TXiClientConnecte::Premier(TypeIndex AIndex, uint64_t A1, int32_t& ANumero) const {
  const auto& i = FIndex[AIndex];
  // Zero and INT32_MIN form the smallest key that can start with A1, so lower_bound lands on the
  // first such key, or on a larger first word when there is none.
  auto it = i.lower_bound({A1, 0, INT32_MIN});
  if (it == i.end() || std::get<0>(*it) != A1) return false;
  ANumero = std::get<2>(*it);
  return true;
}

bool TXiClientConnecte::Premier(TypeIndex AIndex, uint64_t A1, uint64_t A2,
                                int32_t& ANumero) const {
  const auto& i = FIndex[AIndex];
  auto it = i.lower_bound({A1, A2, INT32_MIN});
  if (it == i.end() || std::get<0>(*it) != A1 || std::get<1>(*it) != A2) return false;
  ANumero = std::get<2>(*it);
  return true;
}

// The duplicate check comes before a number is taken, so a refusal changes nothing. Numbers start
// at 1, which leaves 0 to mean "none" in the lookups. Unlike Ecrire, no AddRef is made here.
int32_t TXiClientConnecte::Inserer(const TypeClientIP& AClient) {
  int32_t n = 0;
  if (NumeroDIdent(AClient.IdentConnexion, n))
    throw EListError(Format(RS_IdentDejaPresent, {int64_t(AClient.IdentConnexion)}));
  n = FProchainNumero++;
  FRecords.emplace(n, AClient);
  Indexer(n, AClient);
  return n;
}

bool TXiClientConnecte::Lire(int32_t ANumero, TypeClientIP& AClient) const {
  auto it = FRecords.find(ANumero);
  if (it == FRecords.end()) {
    AClient = TypeClientIP();
    return false;
  }
  // The copy carries the queue pointers without references of its own; whoever keeps one beyond
  // the life of the record needs its own AddRef.
  AClient = it->second;
  return true;
}

void TXiClientConnecte::Ecrire(int32_t ANumero, const TypeClientIP& AClient) {
  auto it = FRecords.find(ANumero);
  // Both refusals come before the first change, so a throw leaves record, indexes and reference
  // counts as they were.
  if (it == FRecords.end()) throw EListError(Format(RS_NumeroInconnu, {int64_t(ANumero)}));
  int32_t LAutre = 0;
  if (NumeroDIdent(AClient.IdentConnexion, LAutre) && LAutre != ANumero)
    throw EListError(Format(RS_IdentDejaPresent, {int64_t(AClient.IdentConnexion)}));
  // The record's queue references follow the record.
  for (size_t k = 0; k < 2; ++k) {
    TBufferDynamique* a = it->second.BuffersCommunication[k];
    TBufferDynamique* b = AClient.BuffersCommunication[k];
    // A copy from a lookup normally brings back the same pointers, and the counts stay as they
    // are. A replaced queue gains a reference for the table, and the old one loses the table's.
    if (a == b) continue;
    if (b) b->AddRef();
    if (a) a->ReleaseRef();
  }
  // The old record is unindexed before it is overwritten, as its fields give the keys to erase. If
  // the socket moves from 5 to 8, this call refreshes the shortcut of 5 and Indexer that of 8. The
  // assignment keeps the record's address, so stored pointers stay valid.
  Desindexer(ANumero, it->second);
  it->second = AClient;
  Indexer(ANumero, AClient);
}

void TXiClientConnecte::Supprimer(int32_t ANumero) {
  auto it = FRecords.find(ANumero);
  if (it == FRecords.end()) return;
  Desindexer(ANumero, it->second);
  // Copied because the erase destroys the record. The references are released last, once no index
  // or shortcut leads to it.
  const auto LBuffers = it->second.BuffersCommunication;
  FRecords.erase(it);
  for (TBufferDynamique* b : LBuffers)
    if (b) b->ReleaseRef();
}

// Ascending by signed identifier, thanks to CcMot. The result is a separate list, so a caller may
// delete records while walking it, provided it expects numbers that have gone.
std::vector<int32_t> TXiClientConnecte::NumerosParIdent() const {
  std::vector<int32_t> r;
  r.reserve(FRecords.size());
  for (const TCle& c : FIndex[ICC_IdentConnexion]) r.push_back(std::get<2>(c));
  return r;
}

bool TXiClientConnecte::Copier(int32_t ANumero, int32_t& ASortie, TypeClientIP& AClient) const {
  // The number is given even if the read fails; the callers take it from an index, whose entries
  // have a record.
  ASortie = ANumero;
  return Lire(ANumero, AClient);
}

const TypeClientIP* TXiClientConnecte::Consulter(int32_t ANumero) const {
  auto it = FRecords.find(ANumero);
  return it == FRecords.end() ? nullptr : &it->second;
}

const TypeClientIP* TXiClientConnecte::ConsulterDIdent(int32_t AIdent, int32_t& ANumero) const {
  ANumero = 0;
  auto it = FNumerosParIdent.find(AIdent);
  if (it == FNumerosParIdent.end()) return nullptr;
  ANumero = it->second.Numero;
  return it->second.Record;
}

const TypeClientIP* TXiClientConnecte::ConsulterDeSocket(TIdSocket ASocket,
                                                         int32_t& ANumero) const {
  ANumero = 0;
  // Socket 0 is the default of a record without a socket. Such records are indexed under 0 as
  // well, and without this test one of them would be returned.
  if (ASocket == 0) return nullptr;
  auto it = FPremierParSocket.find(ASocket);
  if (it == FPremierParSocket.end()) return nullptr;
  ANumero = it->second.Numero;
  return it->second.Record;
}

const TypeClientIP* TXiClientConnecte::ConsulterParent(int32_t AIdent, int32_t& ANumero) const {
  // A root is its own parent. From 12 with parent 9, itself under root 7, the loop reads 12, 9 and
  // 7 and returns 7. With three records it allows four rounds, one more than the longest chain
  // without a loop.
  int32_t LIdent = AIdent;
  // A chain longer than the table loops.
  for (size_t k = 0; k <= FRecords.size(); ++k) {
    const TypeClientIP* c = ConsulterDIdent(LIdent, ANumero);
    if (!c) return nullptr;
    if (c->EstRacine()) return c;
    LIdent = c->IdentConnexionParent;
  }
  ANumero = 0;
  return nullptr;
}

void TXiClientConnecte::SetCompteurActivite(int32_t ANumero, int32_t ACompteur) {
  auto it = FRecords.find(ANumero);
  if (it != FRecords.end()) it->second.CompteurActivite = ACompteur;
}

bool TXiClientConnecte::TrouverDIdent(int32_t AIdent, int32_t& ANumero,
                                      TypeClientIP& AClient) const {
  int32_t n = 0;
  ANumero = 0;
  if (!NumeroDIdent(AIdent, n)) {
    AClient = TypeClientIP();
    return false;
  }
  return Copier(n, ANumero, AClient);
}

bool TXiClientConnecte::TrouverDAdresse(const sockaddr_in& AAdresse, int32_t& ANumero,
                                        TypeClientIP& AClient) const {
  const auto a = CleAdresse(AAdresse);
  int32_t n = 0;
  ANumero = 0;
  // The table accepts several records with one address and port; the one with the lowest number is
  // returned.
  if (!Premier(ICC_Adresse, CcMotAdresse(a, 0), CcMotAdresse(a, 8), n)) {
    AClient = TypeClientIP();
    return false;
  }
  return Copier(n, ANumero, AClient);
}

bool TXiClientConnecte::TrouverDeSocket(TIdSocket ASocket, int32_t& ANumero,
                                        TypeClientIP& AClient) const {
  int32_t n = 0;
  ANumero = 0;
  if (ASocket == 0 || !PremierDeSocket(ASocket, n)) {
    AClient = TypeClientIP();
    return false;
  }
  return Copier(n, ANumero, AClient);
}

bool TXiClientConnecte::TrouverDeGenreProcessEtServeurDonnees(TypeGenreProcess AGenre,
                                                              uint32_t AIdentServeurDonnees,
                                                              TypeClientIP& AClient,
                                                              int32_t& ANumero) const {
  int32_t n = 0;
  ANumero = 0;
  if (!Premier(ICC_GenreServeurDonnees, AGenre, AIdentServeurDonnees, n)) {
    AClient = TypeClientIP();
    return false;
  }
  return Copier(n, ANumero, AClient);
}

bool TXiClientConnecte::TrouverAuRelais(uint32_t AIdentConnexionServeur, int32_t& ANumero,
                                        TypeClientIP& AClient) const {
  int32_t n = 0;
  ANumero = 0;
  // Zero is searched like any other value here, unlike in TrouverDeSocket. It is also the field's
  // default, so it matches the first record where the field was not set.
  if (!Premier(ICC_IdentConnexionServeur, AIdentConnexionServeur, n)) {
    AClient = TypeClientIP();
    return false;
  }
  return Copier(n, ANumero, AClient);
}

bool TXiClientConnecte::TrouverDUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                            TypeStatutsConnexion AStatuts) const {
  // A user may have several connections, so the walk covers each key with this kind and identifier
  // until a state in AStatuts turns up.
  const auto& i = FIndex[ICC_Utilisateur];
  for (auto it = i.lower_bound({AGenreUtilisateur, AIdentUtilisateur, INT32_MIN});
       it != i.end() && std::get<0>(*it) == AGenreUtilisateur &&
       std::get<1>(*it) == AIdentUtilisateur;
       ++it)
    if (AStatuts.Contient(FRecords.at(std::get<2>(*it)).Statut)) return true;
  return false;
}

bool TXiClientConnecte::TrouverParent(int32_t AIdent, int32_t& ANumero,
                                      TypeClientIP& AClient) const {
  int32_t LIdent = AIdent;
  // A chain longer than the table loops.
  for (size_t k = 0; k <= FRecords.size(); ++k) {
    if (!TrouverDIdent(LIdent, ANumero, AClient)) return false;
    if (AClient.EstRacine()) return true;
    LIdent = AClient.IdentConnexionParent;
  }
  // When the rounds run out, the outputs hold the last record of the loop and are cleared. For a
  // missing link, TrouverDIdent has already cleared them.
  ANumero = 0;
  AClient = TypeClientIP();
  return false;
}

std::vector<int32_t> TXiClientConnecte::Enfants(int32_t AIdent) const {
  std::vector<int32_t> r;
  const auto& i = FIndex[ICC_Parent];
  for (auto it = i.lower_bound({CcMot(AIdent), 0, INT32_MIN});
       it != i.end() && std::get<0>(*it) == CcMot(AIdent); ++it) {
    const int32_t LIdent = FRecords.at(std::get<2>(*it)).IdentConnexion;
    // A root is indexed under itself, hence this test. With root 7 and connections 9 and 12 under
    // it, the result is 9, 12. Connections under 9 are not included.
    if (LIdent != AIdent) r.push_back(LIdent);
  }
  return r;
}

bool TXiClientConnecte::TraitementLongEnCours() const {
  for (const auto& [n, c] : FRecords)
    if (c.TraitementLongEnCours && EstLogue(c.Statut)) return true;
  return false;
}

TypeGenreProcess TXiClientConnecte::GetGenreProcess(int32_t AIdent) const {
  int32_t n = 0;
  const TypeClientIP* c = ConsulterDIdent(AIdent, n);
  // GP_Inconnu is also the default kind of a record, so the answer does not tell an unknown
  // identifier from a client whose kind is not set yet.
  return c ? c->GenreClient : GP_Inconnu;
}

// --- TXiClientPresent.

void TXiClientPresent::Inserer(const TypeClientIP& AClient) {
  // Both uniqueness checks come before both insertions, so a refusal leaves the two maps in step.
  const auto a = CleAdresse(AClient.Adresse);
  if (FRecords.count(AClient.IdentConnexion))
    throw EListError(Format(RS_IdentDejaPresent, {int64_t(AClient.IdentConnexion)}));
  if (FParAdresse.count(a)) throw EListError(Charger(RS_AdresseDejaPresente));
  FRecords.emplace(AClient.IdentConnexion, AClient);
  FParAdresse.emplace(a, AClient.IdentConnexion);
}

bool TXiClientPresent::TrouverDAdresse(const sockaddr_in& AAdresse, TypeClientIP& AClient) const {
  auto it = FParAdresse.find(CleAdresse(AAdresse));
  if (it == FParAdresse.end()) {
    AClient = TypeClientIP();
    return false;
  }
  // at() relies on the two maps changing together: an address entry whose record had gone would
  // make it throw.
  AClient = FRecords.at(it->second);
  return true;
}

bool TXiClientPresent::TrouverDIdent(int32_t AIdent, TypeClientIP& AClient) const {
  auto it = FRecords.find(AIdent);
  if (it == FRecords.end()) {
    AClient = TypeClientIP();
    return false;
  }
  AClient = it->second;
  return true;
}

bool TXiClientPresent::Supprimer(int32_t AIdent) {
  auto it = FRecords.find(AIdent);
  if (it == FRecords.end()) return false;
  // The address key comes from the stored record, so it must be erased while that record still
  // exists.
  FParAdresse.erase(CleAdresse(it->second.Adresse));
  FRecords.erase(it);
  return true;
}

}  // namespace tessaron

// Messages of the server's login sequence, its signals and long processing.
#include "network/MessagesConnexionServeur.h"

#include <algorithm>
#include <cstring>

#include "database/Codage.h"
#include "database/SourceAleatoire.h"
#include "foundation/noyau/Exceptions.h"
#include "protocol/ChiffreurClientServeur.h"

namespace tessaron {

namespace {

// Low byte first, whatever the host's byte order: 0x40003 goes out as 03 00 04 00.
void McEcrireU32(uint8_t* ADestination, uint32_t AValeur) {
  for (int k = 0; k < 4; ++k) ADestination[k] = static_cast<uint8_t>(AValeur >> (8 * k));
}

// Goes from the top byte down, shifting what it has by eight bits each time, so it undoes
// McEcrireU32 on any host.
uint32_t McLireU32(const uint8_t* ASource) {
  uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = v << 8 | ASource[k];
  return v;
}

// The clear key follows the 12 bytes of header fields and the 32 bytes of the challenge answer: 12
// + 32 = 44.
constexpr size_t McPositionCleEnClair = 44;
// First byte after the clear key: the short string takes 2 + 60 * 2 = 122 bytes, so 44 + 122 =
// 166. RepondreAuthentification uses it to tell whether an answer holds the whole field.
constexpr size_t McFinCleEnClair = McPositionCleEnClair + sizeof(TypeChaineCourte60);

}  // namespace

// --- Layouts.

std::vector<uint8_t> TypeParametresReponseIdentification::Octets() const {
  // Sized once: the encrypted challenge follows the fixed part.
  std::vector<uint8_t> r(KTailleReponseIdentificationFixe + ChallengeCrypte.size(), 0);
  // Bytes 1 to 3 keep the zero of the initial fill, so the next field starts at 4.
  r[0] = GenreUtilisateur;
  McEcrireU32(&r[4], IdUtilisateur);
  McEcrireU32(&r[8], IdEtendu);
  McEcrireU32(&r[12], ModeComparaisonLogin);
  McEcrireU32(&r[16], ModeComparaisonMotDePasse);
  McEcrireU32(&r[20], ModeComparaisonLoginEtendu);
  McEcrireU32(&r[24], ModeComparaisonMotDePasseEtendu);
  // Byte 29 stays zero as padding and the encrypted block starts at 30, with no length of its own:
  // its size is what remains of the message.
  r[28] = Resultat;
  std::copy(ChallengeCrypte.begin(), ChallengeCrypte.end(),
            r.begin() + KTailleReponseIdentificationFixe);
  return r;
}

// Offsets are fixed and Lire repeats them, so a field moved here must be moved there too, along
// with McPositionCleEnClair.
std::vector<uint8_t> TypeParametresReponseAuthentification::Octets() const {
  std::vector<uint8_t> r(KTailleReponseAuthentification, 0);
  r[0] = Resultat;
  r[1] = GenreUtilisateur;
  McEcrireU32(&r[4], IdentUtilisateur);
  McEcrireU32(&r[8], IdentEtendu);
  std::memcpy(&r[12], ReponseChallenge.Octets.data(), 32);
  // A short string is its 16-bit length then its UTF-16 units, as laid out.
  std::memcpy(&r[McPositionCleEnClair], &CleSessionEnClair, sizeof CleSessionEnClair);
  // The clear key ends at byte 165; 166 and 167 stay zero so that this field falls on a multiple
  // of four.
  McEcrireU32(&r[168], TailleCryptee);
  // 168 bytes from 172 end at 339; the last two of the 342 bytes are zero padding.
  std::memcpy(&r[172], CleSessionCryptee.data(), CleSessionCryptee.size());
  return r;
}

// Both checks come before the first assignment, which is what leaves the fields unchanged on
// false.
bool TypeParametresReponseAuthentification::Lire(const uint8_t* AOctets, uint32_t ATaille) {
  uint16_t LLongueur = 0;
  if (ATaille != KTailleReponseAuthentification) return false;
  // Read on its own first, because the length decides whether the rest may be read at all.
  std::memcpy(&LLongueur, AOctets + McPositionCleEnClair, 2);
  if (LLongueur > 60) return false;
  Resultat = static_cast<TypeResultatReponseLogin>(AOctets[0]);
  GenreUtilisateur = AOctets[1];
  IdentUtilisateur = McLireU32(AOctets + 4);
  IdentEtendu = McLireU32(AOctets + 8);
  std::memcpy(ReponseChallenge.Octets.data(), AOctets + 12, 32);
  // The 60 units are copied whatever the length says, into a local array of that size; the length
  // then tells VersTexte how much of it is text.
  std::array<char16_t, 60> LCaracteres{};
  std::memcpy(LCaracteres.data(), AOctets + McPositionCleEnClair + 2, sizeof LCaracteres);
  CleSessionEnClair = TypeChaineCourte60(VersTexte(LLongueur, LCaracteres.data(), 60));
  TailleCryptee = McLireU32(AOctets + 168);
  // The amount copied comes from the array's fixed size and not from the TailleCryptee just
  // received, so a strange value there cannot stretch the copy.
  std::memcpy(CleSessionCryptee.data(), AOctets + 172, CleSessionCryptee.size());
  return true;
}

// Nothing is aligned here: the flag takes byte 0 and the short string starts right after it, 1 + 2
// + 200 * 2 = 403 bytes.
std::vector<uint8_t> TypeEtatTraitementLong::Octets() const {
  std::vector<uint8_t> r(KTailleEtatTraitementLong, 0);
  r[0] = Active ? 1 : 0;
  std::memcpy(&r[1], &InfosDemandeur, sizeof InfosDemandeur);
  return r;
}

// Only a wrong size gives false. A text length above 200 still gives true, with Active set and the
// text empty.
bool TypeEtatTraitementLong::Lire(const uint8_t* AOctets, uint32_t ATaille) {
  if (ATaille != KTailleEtatTraitementLong) return false;
  Active = AOctets[0] != 0;
  uint16_t LLongueur = 0;
  // The length sits at an odd offset, so it is copied out and not read through a uint16_t pointer.
  std::memcpy(&LLongueur, AOctets + 1, 2);
  // Only Active is used; a damaged text is read as empty.
  InfosDemandeur = TypeChaineCourte200();
  // This bound keeps the view inside the local array of 200 units; a length of 201 would reach
  // past its end.
  if (LLongueur <= 200) {
    std::array<char16_t, 200> LCaracteres{};
    std::memcpy(LCaracteres.data(), AOctets + 3, sizeof LCaracteres);
    InfosDemandeur = TypeChaineCourte200(UStringView(LCaracteres.data(), LLongueur));
  }
  return true;
}

// --- Challenge blocks.

void ConstruireReponseChallenge(const TypeChallenge& AOctets, const TypeMasqueCryptage& AMasque,
                                TypeReponseChallenge& AReponse) {
  // The whole block is drawn first and the challenge written over it. In the other order the draw
  // would wipe the challenge; this way the positions the mask does not name hold random bytes.
  TirerOctetsAleatoires(AReponse.Octets.data(), AReponse.Octets.size());
  // Keeping the low five bits brings any mask byte into the 32-byte block: a mask byte of 37 gives
  // position 5. Entries whose low five bits differ all get a place of their own.
  for (size_t i = 0; i < 16; ++i) AReponse.Octets[AMasque.Octets[i] & 31] = AOctets.Octets[i];
}

// Reads the same 16 positions that ConstruireReponseChallenge fills, with the same masking; the
// two must change together. The other bytes of the block are random and are not looked at.
bool VerifierReponseChallenge(const TypeChallenge& AOctets, const TypeMasqueCryptage& AMasque,
                              const TypeReponseChallenge& AReponse) {
  for (size_t i = 0; i < 16; ++i)
    if (AReponse.Octets[AMasque.Octets[i] & 31] != AOctets.Octets[i]) return false;
  return true;
}

// Real keys and decoys both come from here, so a decoy has the length and alphabet of a key and
// its look does not give it away.
UString TirerCleSession() {
  TypesPwdChar LPossibles;
  LPossibles.Inclure(tcNum);
  LPossibles.Inclure(tcMin);
  LPossibles.Inclure(tcMaj);
  return TCustomCodage::GetRandomString(KLongueurCleSession, false, LPossibles, {});
}

// --- Senders of a link.

void EnvoyerDemandeIdentConnexion(TCommunicationIp& ALien, int32_t aIdentConnexion,
                                  int32_t aIdentLocal, const sockaddr_in& aAdresse) {
  // Four bytes of identifier, then the sixteen of the address.
  uint8_t p[20] = {};
  McEcrireU32(p, static_cast<uint32_t>(aIdentLocal));
  static_assert(sizeof aAdresse == 16);
  // The structure is copied as it lies in memory, so port and address keep the network byte order
  // that sockaddr_in prescribes; McEcrireU32 must not be applied to them.
  std::memcpy(p + 4, &aAdresse, 16);
  ALien.EnvoyerOrdreRecord({aIdentConnexion, GE_Unique}, CM_DEMANDER_IDENT_CONNEXION, 1, sizeof p,
                           p);
}

void EnvoyerDemandeLogin(TCommunicationIp& ALien, int32_t aIdentConnexion, uint32_t ANumero,
                         uint32_t AMode) {
  uint8_t p[8] = {};
  McEcrireU32(p, ANumero);
  McEcrireU32(p + 4, AMode);
  ALien.EnvoyerOrdreRecord({aIdentConnexion, GE_Unique}, CM_DEMANDER_LOGIN, 1, sizeof p, p);
}

// --- The server.

TCommunicationTcpServeurConnexion::TCommunicationTcpServeurConnexion(
    std::unique_ptr<ICoucheSocket> ACouche, TBlackListageClientServeur* ABlackListage)
    : TCommunicationTcpServeur(std::move(ACouche), ABlackListage) {
  // The handler captures this object, so it may run only while the object lives; the destructor
  // deactivates the server for that reason.
  DefinirOrdreReseau(
      CM_ENVOYER_TRAITEMENT_LONG, u"CM_ENVOYER_TRAITEMENT_LONG", KTailleEtatTraitementLong,
      KTailleEtatTraitementLong,
      [this](const sockaddr_in& a, const TypeInfosEchange& i, uint32_t o, const uint8_t* p,
             uint32_t t) { return TraiterEnvoiTraitementLong(a, i, o, p, t); });
  // A client that goes while holding a long processing releases it.
  SurChangementsClientsConnectes = [this](uint32_t s, TypeGenreChangementTableCommunication g,
                                          const TypeTableauInfosConnexions& l) {
    // The recomputation is skipped while DemanderTraitementLongClient writes a record, since
    // SetTraitementLongEnCours does it afterwards, and while the server is inactive. It comes
    // before the application's handler, which thus sees the state already brought up to date.
    if (!FChangementClientEnCours && Actif()) RecalculerTraitementLongServeur();
    if (FSurChangementsApplication) FSurChangementsApplication(s, g, l);
  };
}

TCommunicationTcpServeurConnexion::~TCommunicationTcpServeurConnexion() {
  // Deactivated here, while this object's hook and handlers still exist.
  if (Actif()) {
    // An exception leaving a destructor would end the program. In a destructor the virtual call
    // resolves to this class's DesactiverCommunication, so the server's own hold is released as
    // well.
    try {
      DesactiverCommunication(MDA_Aucun);
    } catch (const Exception&) {
      // Destruction goes on: the base closes what is left.
    }
  }
  // The hook captures this object and reads its members, which are destroyed before the base; a
  // notification from the base's destructor must not reach it.
  SurChangementsClientsConnectes = nullptr;
}

void TCommunicationTcpServeurConnexion::RepondreLogin(int32_t aIdentConnexion,
                                                      const TypeReponseLogin& aReponseLogin) {
  // Status first, then result, one byte each.
  const uint8_t p[2] = {static_cast<uint8_t>(aReponseLogin.Statut),
                        static_cast<uint8_t>(aReponseLogin.Resultat)};
  EnvoyerOrdreRecord(DuClientOuAuClient(aIdentConnexion), KOrdreReponseLogin, 1, sizeof p, p);
}

void TCommunicationTcpServeurConnexion::RepondreIdentification(int32_t aIdentConnexion, bool,
                                                               const void* aParametre,
                                                               uint32_t aTaille) {
  int32_t n = 0;
  TypeClientIP c;
  // The record itself is not used: the lookup only makes sure that the connection is still there
  // before its bytes are passed on unchanged.
  if (!TrouverClientConnecteDIdent(aIdentConnexion, n, c)) return;
  EnvoyerOrdreRecord(DuClientOuAuClient(aIdentConnexion), KOrdreReponseIdentification, 1, aTaille,
                     aParametre);
}

void TCommunicationTcpServeurConnexion::RepondreIdentification(
    int32_t aIdentConnexion, uint8_t aGenreUtilisateur, uint32_t aIdUtilisateur, uint32_t aIdEtendu,
    TypeResultatReponseLogin aResultat, bool, const TypeLoginChiffre& ALogin,
    const TypeMotDePasseChiffre& AMotDePasse, const TypeLoginChiffre& ALoginEtendu,
    const TypeMotDePasseChiffre& AMotDePasseEtendu) {
  int32_t n = 0;
  TypeClientIP c;
  if (!TrouverClientConnecteDIdent(aIdentConnexion, n, c)) return;
  // Drawn afresh at each call, so a second identification on the same connection replaces the
  // first challenge.
  TirerOctetsAleatoires(c.Challenge.Octets.data(), c.Challenge.Octets.size());
  // The client found is a local copy, and this call puts it back in the table; without it the
  // challenge would be lost on return. It happens before the send, so the record holds the
  // challenge by the time the client can answer.
  ModifierClientConnecteAvecNotifications(n, c);

  TypeParametresReponseIdentification p;
  p.GenreUtilisateur = aGenreUtilisateur;
  p.IdUtilisateur = aIdUtilisateur;
  p.IdEtendu = aIdEtendu;
  p.ModeComparaisonLogin = ALogin.FModeComparaison;
  p.ModeComparaisonMotDePasse = AMotDePasse.FModeComparaison;
  p.ModeComparaisonLoginEtendu = ALoginEtendu.FModeComparaison;
  p.ModeComparaisonMotDePasseEtendu = AMotDePasseEtendu.FModeComparaison;
  p.Resultat = aResultat;
  // The credentials come from the parameters here, whereas the authentication answer takes them
  // from the record.
  TChiffreurClientServeur LChiffreur(ALogin, AMotDePasse, ALoginEtendu, AMotDePasseEtendu);
  p.ChallengeCrypte = LChiffreur.Chiffrer(
      std::vector<uint8_t>(c.Challenge.Octets.begin(), c.Challenge.Octets.end()));
  // The size is known only once the block exists: 30 fixed bytes and 72 of encrypted challenge
  // make 102.
  const std::vector<uint8_t> o = p.Octets();
  EnvoyerOrdreRecord(DuClientOuAuClient(aIdentConnexion), KOrdreReponseIdentification, 1,
                     static_cast<uint32_t>(o.size()), o.data());
}

bool TCommunicationTcpServeurConnexion::CleEnClairPermise(const TypeClientIP& AClient) const {
  // A root connection has no relay in front of it, so it gets a decoy even if its own link is
  // encrypted.
  if (AClient.EstRacine()) return false;
  int32_t n = 0;
  TypeClientIP LRacine;
  if (!TrouverParentClientConnecte(AClient.IdentConnexion, n, LRacine)) return false;
  // The formats tested are those of the parent found, not of the client, because the parent's link
  // is the one that carries this connection's messages.
  const auto& f = LRacine.InfosFluxDonnees.Format;
  // Both directions must be encrypted; one alone is not enough.
  return f[0].Genre == GFD_Cryptees && f[1].Genre == GFD_Cryptees;
}

void TCommunicationTcpServeurConnexion::RepondreAuthentification(int32_t aIdentConnexion,
                                                                 const void* aParametre,
                                                                 uint32_t aTaille,
                                                                 bool aCleEnClair) {
  int32_t n = 0;
  TypeClientIP c;
  if (!TrouverClientConnecteDIdent(aIdentConnexion, n, c)) return;
  // Worked on as a copy: the caller's bytes are constant and may still hold the real key.
  std::vector<uint8_t> o(static_cast<const uint8_t*>(aParametre),
                         static_cast<const uint8_t*>(aParametre) + aTaille);
  // The field is kept only if the caller allows it and the connection qualifies. An answer shorter
  // than 166 bytes has no complete key field to replace and goes as it is.
  if ((!aCleEnClair || !CleEnClairPermise(c)) && o.size() >= McFinCleEnClair) {
    const TypeChaineCourte60 LLeurre(TirerCleSession());
    std::memcpy(&o[McPositionCleEnClair], &LLeurre, sizeof LLeurre);
  }
  EnvoyerOrdreRecord(DuClientOuAuClient(aIdentConnexion), KOrdreReponseAuthentification, 1, aTaille,
                     o.data());
}

void TCommunicationTcpServeurConnexion::RepondreAuthentification(
    int32_t aIdentConnexion, TypeResultatReponseLogin aResultat,
    const TypeReponseChallenge& aReponseChallenge, TypeChaineCourte60& aCleSession,
    bool aCleEnClair) {
  int32_t n = 0;
  TypeClientIP c;
  if (!TrouverClientConnecteDIdent(aIdentConnexion, n, c)) return;
  // Drawn once and kept constant: the encrypted block, aCleSession and possibly the clear field
  // must all carry the same key.
  const TypeChaineCourte60 LCle(TirerCleSession());
  TypeParametresReponseAuthentification p;
  p.Resultat = aResultat;
  p.GenreUtilisateur = c.GenreUtilisateur;
  p.IdentUtilisateur = c.IdentUtilisateur;
  p.IdentEtendu = c.IdentEtendu;
  p.ReponseChallenge = aReponseChallenge;
  // A decoy is a new draw unrelated to the real key. The field is filled in either case, so the
  // message has the same shape.
  p.CleSessionEnClair =
      aCleEnClair && CleEnClairPermise(c) ? LCle : TypeChaineCourte60(TirerCleSession());
  p.TailleCryptee = KTailleCleSessionCryptee;
  TChiffreurClientServeur LChiffreur(c.Login, c.MotDePasse, c.LoginEtendu, c.MotDePasseEtendu);
  // The whole 122-byte short string is encrypted, length included, and the result fills the 168
  // bytes of the field.
  LChiffreur.Chiffrer(&LCle, sizeof LCle, KTailleCleSessionCryptee, p.CleSessionCryptee.data());
  // Handed over only once the encryption has succeeded, so an early return or an exception before
  // this point leaves the caller's key as it was.
  aCleSession = LCle;
  const std::vector<uint8_t> o = p.Octets();
  EnvoyerOrdreRecord(DuClientOuAuClient(aIdentConnexion), KOrdreReponseAuthentification, 1,
                     static_cast<uint32_t>(o.size()), o.data());
}

void TCommunicationTcpServeurConnexion::EnvoyerIdentConnexion(int32_t aIdentConnexion,
                                                              int32_t aIdentLocal,
                                                              int32_t aIdentFinal,
                                                              int32_t aIdentSrvDonnees,
                                                              int32_t aIdentAutre) {
  // Four identifiers of four bytes. The casts keep the bits, so -1 travels as FF FF FF FF.
  uint8_t p[16] = {};
  McEcrireU32(p, static_cast<uint32_t>(aIdentLocal));
  McEcrireU32(p + 4, static_cast<uint32_t>(aIdentFinal));
  McEcrireU32(p + 8, static_cast<uint32_t>(aIdentSrvDonnees));
  McEcrireU32(p + 12, static_cast<uint32_t>(aIdentAutre));
  EnvoyerOrdreRecord(DuClientOuAuClient(aIdentConnexion), KOrdreIdentsConnexion, 1, sizeof p, p);
}

void TCommunicationTcpServeurConnexion::SignalerRequete(uint32_t AOrdre, int32_t aIdentEmetteur) {
  uint8_t p[4];
  McEcrireU32(p, static_cast<uint32_t>(aIdentEmetteur));
  // The frame is the broadcast's, so the emitter reads what it always read;
  // the other clients never needed it.
  EnvoyerOrdreRecordAuSeul(aIdentEmetteur, ATousLesClientsLogues(), AOrdre, 1, sizeof p, p);
}

void TCommunicationTcpServeurConnexion::SignalerDebutRequete(int32_t aIdentEmetteur) {
  SignalerRequete(KOrdreDebutRequete, aIdentEmetteur);
}

void TCommunicationTcpServeurConnexion::SignalerFinRequete(int32_t aIdentEmetteur) {
  SignalerRequete(KOrdreFinRequete, aIdentEmetteur);
}

void TCommunicationTcpServeurConnexion::SignalerReconnexion(int32_t aIdentConnexion) {
  EnvoyerOrdre(DuClientOuAuClient(aIdentConnexion), KOrdreReconnexion, 1);
}

void TCommunicationTcpServeurConnexion::RepondreDemandeTraitementLong(
    const TypeInfosEchange& aInfosEchange, uint8_t aRetour) {
  EnvoyerOrdreRecord(aInfosEchange, KOrdreReponseTraitementLong, 1, 1, &aRetour);
}

// --- Long processing.

bool TCommunicationTcpServeurConnexion::TraiterEnvoiTraitementLong(const sockaddr_in&,
                                                                   const TypeInfosEchange& aInfos,
                                                                   uint32_t,
                                                                   const uint8_t* aParametre,
                                                                   uint32_t aTaille) {
  TypeEtatTraitementLong e;
  if (!e.Lire(aParametre, aTaille)) return true;
  int32_t n = 0;
  TypeClientIP c;
  if (!TrouverClientConnecteDIdent(aInfos.IdentConnexion, n, c)) return true;
  // The answer goes to the sender alone, whatever kind of exchange it named.
  const TypeInfosEchange LReponse = AuClient(aInfos.IdentConnexion);
  // Equality with the current state covers both useless requests: a start while one runs and an
  // end while none does. Since an end that is accepted is answered 0 too, only a start can be told
  // from a refusal by its answer.
  if (!EstLogue(c.Statut) || e.Active == TraitementLongEnCours()) {
    RepondreDemandeTraitementLong(LReponse, 0);
    return true;
  }
  SetTraitementLongEnCours(e.Active, GP_Client, aInfos.IdentConnexion);
  RepondreDemandeTraitementLong(LReponse, e.Active ? 1 : 0);
  return true;
}

bool TCommunicationTcpServeurConnexion::SetTraitementLongEnCours(bool aValeur,
                                                                 TypeGenreProcess aGenre,
                                                                 int32_t aIdentConnexion) {
  if (aGenre == GP_Serveur) {
    // The hold is stored even when the result is false. If a client already holds a processing,
    // the overall state stays true and nothing is broadcast, but the state then survives that
    // client's end.
    FTraitementLongServeur = aValeur;
    return AppliquerEtatServeur();
  }
  if (aGenre != GP_Client) return false;
  int32_t n = 0;
  TypeClientIP c;
  // Refuses an unknown connection, a state it already has, and a start while anyone holds one. An
  // end is not stopped by the overall state.
  if (!TrouverClientConnecteDIdent(aIdentConnexion, n, c) || c.TraitementLongEnCours == aValeur ||
      (aValeur && FTraitementLongEnCours))
    return false;
  // The order is record, client notification, then server state: handlers hear of the connection's
  // change before the change of the server's state that follows from it.
  if (!DemanderTraitementLongClient(aValeur, aIdentConnexion)) return false;
  if (OnChangementTraitementLongEnCours)
    OnChangementTraitementLongEnCours(aIdentConnexion, aGenre, aValeur);
  // The result is dropped on purpose of the return value: the connection did change, even if the
  // server's own hold keeps the overall state true.
  AppliquerEtatServeur();
  return true;
}

void TCommunicationTcpServeurConnexion::RecalculerTraitementLongServeur() {
  AppliquerEtatServeur();
}

bool TCommunicationTcpServeurConnexion::AppliquerEtatServeur() {
  const TXiClientConnecte* t = TableClientConnecte();
  // Without a table only the server's own hold counts.
  const bool LValeur = FTraitementLongServeur || (t && t->TraitementLongEnCours());
  // The request is made only when the value differs, and it may refuse. As it stores the new state
  // before the handler and the broadcast run, a nested call finds no difference and stops there.
  if (LValeur == FTraitementLongEnCours || !DemanderTraitementLongServeur(LValeur)) return false;
  if (OnChangementTraitementLongEnCours) OnChangementTraitementLongEnCours(0, GP_Serveur, LValeur);
  DiffuserTraitementLong(LValeur);
  return true;
}

bool TCommunicationTcpServeurConnexion::DesactiverCommunication(
    TypeModeDeconnexionApplicatif aMode) {
  // Cleared before the base closes the connections, so that recomputations during the closing do
  // not count it and it does not last into the next activation.
  FTraitementLongServeur = false;
  return TCommunicationTcpServeur::DesactiverCommunication(aMode);
}

bool TCommunicationTcpServeurConnexion::DemanderTraitementLongClient(bool aValeur,
                                                                     int32_t aIdentConnexion) {
  int32_t n = 0;
  TypeClientIP c;
  if (!TrouverClientConnecteDIdent(aIdentConnexion, n, c)) return false;
  c.TraitementLongEnCours = aValeur;
  // The write below triggers this class's hook at once; the flag makes the hook leave the server's
  // state alone.
  FChangementClientEnCours = true;
  try {
    ModifierClientConnecteAvecNotifications(n, c);
  } catch (...) {
    // Lowered on failure too: left up, it would stop every later table change from recomputing the
    // state.
    FChangementClientEnCours = false;
    throw;
  }
  FChangementClientEnCours = false;
  return true;
}

// An override that returns false must not store the value: AppliquerEtatServeur then neither
// notifies nor broadcasts.
bool TCommunicationTcpServeurConnexion::DemanderTraitementLongServeur(bool aValeur) {
  FTraitementLongEnCours = aValeur;
  return true;
}

void TCommunicationTcpServeurConnexion::DiffuserTraitementLong(bool aValeur) {
  // InfosDemandeur is left at its default; clients get the flag in byte 0 and the full 403 bytes
  // all the same.
  TypeEtatTraitementLong e;
  e.Active = aValeur;
  const std::vector<uint8_t> o = e.Octets();
  EnvoyerOrdreRecord(ATousLesClientsLogues(), KOrdreEtatTraitementLong, 1,
                     static_cast<uint32_t>(o.size()), o.data());
}

}  // namespace tessaron

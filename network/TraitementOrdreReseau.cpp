// The object orders of the frame layer (TraitementOrdreReseau.h).
#include "network/TraitementOrdreReseau.h"

#include <cstring>
#include <memory>
#include <unordered_map>

#include "foundation/noyau/ConversionMemorisee.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/MetaInfo.h"
#include "invocation/FormateurInvocation.h"
#include "network/CommunicationIp.h"
#include "network/InterlocuteurReseau.h"
#include "network/TamponDuFil.h"

namespace tessaron {

namespace {

void TraitOrdEcrire32(uint8_t* ADestination, uint32_t AValeur) {
  for (int k = 0; k < 4; ++k) ADestination[k] = static_cast<uint8_t>(AValeur >> (8 * k));
}

uint32_t TraitOrdLire32(const uint8_t* ASource) {
  uint32_t r = 0;
  for (int k = 0; k < 4; ++k) r |= static_cast<uint32_t>(ASource[k]) << (8 * k);
  return r;
}

// The short string laid at ASource; false when its length exceeds its capacity.
bool TraitOrdLireNom(const uint8_t* ASource, TypeChaineCourte128& ANom) {
  std::memcpy(&ANom, ASource, sizeof(ANom));
  return ANom.FLongueur <= TypeChaineCourte128::CapaciteCourte;
}

std::vector<uint8_t> TraitOrdOctets(TMemoryStream& AFlux) {
  return std::move(AFlux.Octets());
}

// The thread's formatter of the orders it reads and the answers it writes,
// with its stream, kept from one order to the next rather than made for
// each; a use nested in another has one of its own. The call's context is
// dropped at the end of the use, and a large stream's room is not kept.
class TFormateurOrdreDuFil {
 public:
  explicit TFormateurOrdreDuFil(const IPtr<IContexteSerialisation>& AContexte) {
    thread_local TFormateurInvocationReutilisable LFormateur;
    thread_local bool LPris = false;
    if (!LPris) {
      F = &LFormateur;
      FPris = &LPris;
      LPris = true;
    } else {
      FPropre = std::make_unique<TFormateurInvocationReutilisable>();
      F = FPropre.get();
    }
    // Emptied first: the use gives the stream its bytes.
    F->Flux().Octets().clear();
    FFormateur = F->Preparer(AContexte);
  }
  ~TFormateurOrdreDuFil() {
    F->Preparer(nullptr);
    std::vector<uint8_t>& o = F->Flux().Octets();
    if (o.capacity() > KCapaciteGardee) std::vector<uint8_t>().swap(o);
    if (FPris) *FPris = false;
  }
  TFormateurOrdreDuFil(const TFormateurOrdreDuFil&) = delete;
  TFormateurOrdreDuFil& operator=(const TFormateurOrdreDuFil&) = delete;

  // The stream's bytes: given before reading, taken after writing.
  std::vector<uint8_t>& Octets() { return F->Flux().Octets(); }
  IFormatter* operator->() const { return FFormateur; }
  operator IFormatter*() const { return FFormateur; }

 private:
  static constexpr size_t KCapaciteGardee = 16384;
  TFormateurInvocationReutilisable* F = nullptr;
  std::unique_ptr<TFormateurInvocationReutilisable> FPropre;
  bool* FPris = nullptr;
  IFormatter* FFormateur = nullptr;
};

// Writes AObjet's answer form into ASortie, whose storage is reused.
void TraitOrdSerialiserReponseDans(TOrdreReseau& AObjet,
                                   const IPtr<IContexteSerialisation>& AContexte,
                                   std::vector<uint8_t>& ASortie) {
  ASortie.clear();
  TFormateurOrdreDuFil f(AContexte);
  f->EcrireObjet(static_cast<IFSTout*>(&AObjet), TFSModeReponse::Instance());
  // The bytes to ASortie, ASortie's room to the stream.
  ASortie.swap(f.Octets());
}

// The names of an order's header and of its stream are the same name: the
// stream's is the registry's upper-cased form. Names of ASCII letters that
// differ only by case are the same for the locale too, without asking it.
bool TraitOrdMemeNom(UStringView A, UStringView B) {
  if (A.size() == B.size()) {
    size_t k = 0;
    for (; k < A.size(); ++k) {
      const char16_t a = A[k], b = B[k];
      if (a >= 0x80 || b >= 0x80) break;
      if (a != b && ((a | 0x20) != (b | 0x20) || (a | 0x20) < u'a' || (a | 0x20) > u'z')) break;
    }
    if (k == A.size()) return true;
  }
  return ComparerTextesChainesCourtes(A, B) == 0;
}

// Checks the class that the object at the formatter's position names, without
// building it: the header's name, registered, derived from AAncetre. The
// position is left where it was.
void TraitOrdVerifierClasse(IFormatter* AFormateur, const UString& ANomEntete,
                            const TClasse& AAncetre) {
  TStream* LFlux = AFormateur->GetFlux();
  const int64_t LPosition = LFlux->GetPosition();
  // Read into the thread's text, kept from one order to the next.
  thread_local UString LNomLu;
  if (LNomLu.capacity() > 1024) UString().swap(LNomLu);  // a long name is not kept
  LNomLu.clear();
  AFormateur->LireString(LNomLu);
  LFlux->SetPosition(LPosition);
  bool LAccepte = TraitOrdMemeNom(LNomLu, ANomEntete);
  if (LAccepte) {
    const TClasse* LClasse = ClasseOrdreParNom(LNomLu);
    LAccepte = LClasse && LClasse->HeriteDe(AAncetre);
  }
  if (!LAccepte)
    throw EExceptionSerialisable(Format(RS_OrdreObjetClasseRefusee, {ANomEntete, LNomLu}));
}

// The name of the class that an order's header names (the registry ignores
// case), as the table of orders declares it; the name as written when no
// class is registered under it or when it is written so. AAutre holds the
// class's name when it is written otherwise.
const UString& TraitOrdNomClasse(const UString& ANom, UString& AAutre) {
  const TClasse* LClasse = ClasseOrdreParNom(ANom);
  if (!LClasse || ANom == LClasse->Nom) return ANom;
  AAutre = LClasse->Nom;
  return AAutre;
}

// A peer could write one name in many ways: a few hundred at most are kept.
constexpr size_t KClassesOrdresRetenues = 512;

// An order read as an interface: the object as TOrdreReseau (counted).
IPtr<TOrdreReseau> TraitOrdLireOrdre(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) {
  IPtr<IInterface> LObjet = AFormateur->LireInterface(AFormat);
  auto* LOrdre = ConversionMemorisee<TOrdreReseau>(LObjet.get());
  if (!LOrdre) throw EReadError(Charger(RS_ErreurLectureFlux));
  return IPtr<TOrdreReseau>(LOrdre);
}

void TraitOrdRepondreException(const Exception& AException,
                               const IPtr<IInterlocuteur>& AInterlocuteur,
                               const IPtr<IContexteSerialisation>& AContexte,
                               const TypeRepondreOrdre& ARepondre) {
  auto LOrdre = Nouveau<TOrdreDeclencherException>(AInterlocuteur, AException);
  ARepondre(TypeChaineCourte128(LOrdre->ClassName()), SerialiserObjetReponse(*LOrdre, AContexte));
}

}  // namespace

const TClasse* ClasseOrdreParNom(const UString& ANom) {
  // Each thread keeps its own names: every order received asks several
  // times, and a class once found under a name stays the class of that name.
  thread_local std::unordered_map<UString, const TClasse*> LClasses;
  if (auto it = LClasses.find(ANom); it != LClasses.end()) return it->second;
  const TClasse* LClasse = nullptr;
  {
    TVerrouMetaInfo LVerrou;
    auto LMeta = Supports<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(ANom));
    LClasse = LMeta ? LMeta->GetClasse() : nullptr;
  }
  if (!LClasse) return nullptr;
  if (LClasses.size() >= KClassesOrdresRetenues) LClasses.clear();
  LClasses.emplace(ANom, LClasse);
  return LClasse;
}

// ---------------------------------------------------------------------------
// Payloads.

std::vector<uint8_t> EcrireEnvoiOrdre(const TypeEnteteEnvoiOrdre& AEntete, const uint8_t* AOrdre,
                                      uint32_t ATaille) {
  std::vector<uint8_t> r(KTailleEnteteEnvoiOrdre + static_cast<size_t>(ATaille));
  r[0] = AEntete.Version;
  r[1] = 0;
  EcrireInfosEchange(AEntete.InfosEchange, r.data() + 2);
  std::memcpy(r.data() + 7, &AEntete.NomOrdre, sizeof(AEntete.NomOrdre));
  TraitOrdEcrire32(r.data() + 265, static_cast<uint32_t>(AEntete.AutorisationsSpeciales));
  TraitOrdEcrire32(r.data() + 269, static_cast<uint32_t>(AEntete.IdentifiantInterlocuteur));
  TraitOrdEcrire32(r.data() + 273, ATaille);
  if (ATaille) std::memcpy(r.data() + KTailleEnteteEnvoiOrdre, AOrdre, ATaille);
  return r;
}

std::vector<uint8_t> EcrireReponseOrdre(const TypeChaineCourte128& ANom, const uint8_t* AObjet,
                                        uint32_t ATaille) {
  std::vector<uint8_t> r(KTailleEnteteReponseOrdre + static_cast<size_t>(ATaille));
  std::memcpy(r.data(), &ANom, sizeof(ANom));
  TraitOrdEcrire32(r.data() + 258, ATaille);
  if (ATaille) std::memcpy(r.data() + KTailleEnteteReponseOrdre, AObjet, ATaille);
  return r;
}

bool LireEnteteEnvoiOrdre(const uint8_t* AParametres, uint32_t ATaille,
                          TypeEnteteEnvoiOrdre& AEntete) {
  if (ATaille < KTailleEnteteEnvoiOrdre) return false;
  AEntete.Version = AParametres[0];
  AEntete.InfosEchange = LireInfosEchange(AParametres + 2);
  if (!TraitOrdLireNom(AParametres + 7, AEntete.NomOrdre)) return false;
  AEntete.AutorisationsSpeciales = static_cast<int32_t>(TraitOrdLire32(AParametres + 265));
  AEntete.IdentifiantInterlocuteur = static_cast<int32_t>(TraitOrdLire32(AParametres + 269));
  AEntete.Taille = TraitOrdLire32(AParametres + 273);
  return AEntete.Taille <= ATaille - KTailleEnteteEnvoiOrdre;
}

// ---------------------------------------------------------------------------
// Orders as bytes.

std::vector<uint8_t> SerialiserOrdreRequete(TOrdreReseau& AOrdre, bool AAttente,
                                            const IPtr<IContexteSerialisation>& AContexte) {
  TMemoryStream LFlux;
  {
    TFormateurInvocation f(LFlux, AContexte);
    f->EcrireBooleen(AAttente);
    f->EcrireObjet(static_cast<IFSTout*>(&AOrdre), TFSModeRequete::Instance());
  }
  return TraitOrdOctets(LFlux);
}

std::vector<uint8_t> SerialiserObjetReponse(TOrdreReseau& AObjet,
                                            const IPtr<IContexteSerialisation>& AContexte) {
  std::vector<uint8_t> r;
  TraitOrdSerialiserReponseDans(AObjet, AContexte, r);
  return r;
}

IPtr<TOrdreReseau> LireOrdreRequete(const uint8_t* AOctets, size_t ATaille,
                                    const UString& ANomEntete,
                                    const IPtr<IContexteSerialisation>& AContexte, bool& AAttente) {
  // A sender whose flag cannot be read is taken as waiting.
  AAttente = true;
  // The bytes read from a copy in the thread's stream.
  TFormateurOrdreDuFil f(AContexte);
  f.Octets().assign(AOctets, AOctets + ATaille);
  uint8_t LAttente = 0;
  f->LireByte(LAttente);
  AAttente = LAttente != 0;
  TraitOrdVerifierClasse(f, ANomEntete, TOrdreReseau::ClasseStatique());
  return TraitOrdLireOrdre(f, TFSModeRequete::Instance());
}

void LireReponseOrdre(TOrdreReseau& AAttendu, const TypeChaineCourte128& ANom,
                      const uint8_t* AOctets, uint32_t ATaille,
                      const IPtr<IContexteSerialisation>& AContexte) {
  const UString LNom = ANom.Texte();
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  TFormateurInvocation f(LFlux, AContexte);
  if (TraitOrdMemeNom(LNom, AAttendu.GetNomOrdre())) {
    // The request's own class: its answer is read into it.
    UString LNomLu;
    f->LireString(LNomLu);
    if (!TraitOrdMemeNom(LNomLu, LNom))
      throw EExceptionSerialisable(
          Format(RS_ReponseOrdreInattendue, {LNomLu, AAttendu.GetNomOrdre()}));
    AAttendu.DeserialiserReponse(f, TFSModeReponse::Instance());
    return;
  }
  // Any other answer must carry an exception; it raises it here.
  try {
    TraitOrdVerifierClasse(f, LNom, TOrdreDeclencherException::ClasseStatique());
  } catch (const EExceptionSerialisable&) {
    throw EExceptionSerialisable(Format(RS_ReponseOrdreInattendue, {LNom, AAttendu.GetNomOrdre()}));
  }
  IPtr<TOrdreReseau> LOrdre = TraitOrdLireOrdre(f, TFSModeReponse::Instance());
  IPtr<IResultat> LResultat;
  LOrdre->Executer(LResultat);
}

// ---------------------------------------------------------------------------
// Handlers.

bool TraiterEnvoiOrdreReseau(TTransportOrdresReseau& ATransport, const sockaddr_in& AAdresse,
                             const TypeInfosEchange& AInfosEchange, uint32_t,
                             const uint8_t* AParametres, uint32_t ATaille) {
  if (ATaille >= 1 && AParametres[0] != 1) return true;
  TypeEnteteEnvoiOrdre LEntete;
  if (!LireEnteteEnvoiOrdre(AParametres, ATaille, LEntete)) {
    if (ATaille >= KTailleEnteteEnvoiOrdre &&
        LEntete.NomOrdre.FLongueur > TypeChaineCourte128::CapaciteCourte)
      ATransport.SignalerOrdreMalforme(
          AAdresse, Format(RS_OrdreObjetNomErrone, {int64_t{LEntete.NomOrdre.FLongueur}}));
    else
      ATransport.SignalerOrdreMalforme(
          AAdresse,
          Format(RS_OrdreObjetTailleErronee,
                 {UString(u"0x70003"), int64_t{LEntete.Taille},
                  int64_t{ATaille} -
                      int64_t{ATaille >= KTailleEnteteEnvoiOrdre ? KTailleEnteteEnvoiOrdre : 0}}));
    return true;
  }
  // The sender is the connection the frame arrived on (the frame layer puts
  // it in the exchange information), not what the payload says.
  thread_local UString LReserveNom;
  TTamponDuFil LTamponNom(LReserveNom);
  const UString& LNom = TexteDans(LEntete.NomOrdre, *LTamponNom);
  const uint8_t* LOrdre = AParametres + KTailleEnteteEnvoiOrdre;
  if (ATransport.OrdreReseauAutorise(AInfosEchange.IdentConnexion, LNom,
                                     LEntete.AutorisationsSpeciales,
                                     LEntete.IdentifiantInterlocuteur)) {
    thread_local std::vector<uint8_t> LReserve;
    TTamponDuFil LTampon(LReserve);
    std::vector<uint8_t>& LOctets = *LTampon;
    LOctets.assign(LOrdre, LOrdre + LEntete.Taille);
    ATransport.ExecuterOrdreReseau(AAdresse, AInfosEchange, LEntete.NomOrdre,
                                   LEntete.AutorisationsSpeciales, LEntete.IdentifiantInterlocuteur,
                                   LOctets);
    return true;
  }
  // Refused: only the waiting flag is read, the order is never built. No
  // flag counts as a waiting sender.
  const bool LAttente = LEntete.Taille == 0 || LOrdre[0] != 0;
  if (!LAttente) return true;
  const EExceptionSerialisable LRefus(Charger(RS_ReponseForceeNonAutorisee));
  IPtr<IInterlocuteur> LSansLien;
  CreerInterlocuteurClientUnique(0, nullptr, TCP, LSansLien, AInfosEchange.IdentConnexion);
  // To the sender alone, whatever destination kind its block names.
  const TypeInfosEchange LExpediteur{AInfosEchange.IdentConnexion, GE_Unique};
  TraitOrdRepondreException(
      LRefus, LSansLien, nullptr,
      [&](const TypeChaineCourte128& ANom, const std::vector<uint8_t>& AOctets) {
        ATransport.RepondreOrdreReseau(LExpediteur, ANom, AOctets);
      });
  return true;
}

bool TraiterReponseOrdreReseau(TTransportOrdresReseau& ATransport, const sockaddr_in& AAdresse,
                               const TypeInfosEchange& AInfosEchange, uint32_t,
                               const uint8_t* AParametres, uint32_t ATaille) {
  TypeChaineCourte128 LNom;
  if (ATaille < KTailleEnteteReponseOrdre) {
    ATransport.SignalerOrdreMalforme(
        AAdresse,
        Format(RS_OrdreObjetTailleErronee,
               {UString(u"0x70004"), int64_t{KTailleEnteteReponseOrdre}, int64_t{ATaille}}));
    return true;
  }
  if (!TraitOrdLireNom(AParametres, LNom)) {
    ATransport.SignalerOrdreMalforme(AAdresse,
                                     Format(RS_OrdreObjetNomErrone, {int64_t{LNom.FLongueur}}));
    return true;
  }
  const uint32_t k = TraitOrdLire32(AParametres + 258);
  if (k > ATaille - KTailleEnteteReponseOrdre) {
    ATransport.SignalerOrdreMalforme(
        AAdresse, Format(RS_OrdreObjetTailleErronee,
                         {UString(u"0x70004"), int64_t{k},
                          int64_t{ATaille} - int64_t{KTailleEnteteReponseOrdre}}));
    return true;
  }
  ATransport.ReceptionReponseOrdre(AInfosEchange, LNom, AParametres + KTailleEnteteReponseOrdre, k);
  return true;
}

void EnvoyerOrdreObjet(TCommunicationIp& ACommunication, const TypeInfosEchange& AInfosEchange,
                       TOrdreReseau& AOrdre, int32_t AAutorisationsSpeciales,
                       int32_t AIdentifiantInterlocuteur, bool AAttente,
                       const IPtr<IContexteSerialisation>& AContexte) {
  std::vector<uint8_t> LOctets = SerialiserOrdreRequete(AOrdre, AAttente, AContexte);
  ACommunication.EnvoyerOrdreReseau(AInfosEchange, TypeChaineCourte128(AOrdre.GetNomOrdre()),
                                    AAutorisationsSpeciales, AIdentifiantInterlocuteur, LOctets);
}

void DefinirOrdresObjets(TCommunicationIp& ACommunication, TTransportOrdresReseau& ATransport) {
  ACommunication.DefinirOrdreReseau(
      CM_ENVOYER_OrdreReseau, u"CM_ENVOYER_OrdreReseau", KTailleEnteteEnvoiOrdre, -1,
      [&ATransport](const sockaddr_in& a, const TypeInfosEchange& i, uint32_t o, const uint8_t* p,
                    uint32_t t) { return TraiterEnvoiOrdreReseau(ATransport, a, i, o, p, t); });
  ACommunication.DefinirOrdreReseau(
      CM_REPONDRE_OrdreReseau, u"CM_REPONDRE_OrdreReseau", KTailleEnteteReponseOrdre, -1,
      [&ATransport](const sockaddr_in& a, const TypeInfosEchange& i, uint32_t o, const uint8_t* p,
                    uint32_t t) { return TraiterReponseOrdreReseau(ATransport, a, i, o, p, t); });
}

// ---------------------------------------------------------------------------
// The owner's side.

bool ExecuterOrdreRecu(const std::vector<uint8_t>& AOctets, const UString& ANomOrdre,
                       int32_t AIdentConnexion, const IPtr<IInterlocuteur>& AInterlocuteur,
                       const IPtr<IContexteSerialisation>& AContexte,
                       const TypeRepondreOrdre& ARepondre, const TypeExecuterOrdre& AExecuter,
                       const TTableOrdres* ATable, IAutorisationInvocation* AAutorisation) {
  // No flag counts as a waiting sender.
  bool LAttente = AOctets.empty() || AOctets[0] != 0;
  IPtr<TOrdreReseau> LOrdre;
  try {
    // The table decides by the class's name before anything is built.
    UString LAutreNom;
    if (ATable) ATable->VerifierOrdreRecu(TraitOrdNomClasse(ANomOrdre, LAutreNom), AAutorisation);
    LOrdre = LireOrdreRequete(AOctets.data(), AOctets.size(), ANomOrdre, AContexte, LAttente);
  } catch (const Exception& e) {
    if (LAttente) TraitOrdRepondreException(e, AInterlocuteur, AContexte, ARepondre);
    return false;
  }
  LOrdre->SetInterlocuteur(AInterlocuteur);
  LOrdre->SetIdentConnexion(AIdentConnexion);
  // The answer's bytes in the thread's buffer, kept from one answer to the next.
  thread_local std::vector<uint8_t> LReserveReponse;
  TTamponDuFil LTamponReponse(LReserveReponse);
  std::vector<uint8_t>& LReponse = *LTamponReponse;
  try {
    IPtr<IResultat> LResultat;
    if (AExecuter)
      AExecuter(*LOrdre, LResultat);
    else
      LOrdre->Executer(LResultat);
    if (LAttente) TraitOrdSerialiserReponseDans(*LOrdre, AContexte, LReponse);
  } catch (const Exception& e) {
    if (LAttente) TraitOrdRepondreException(e, AInterlocuteur, AContexte, ARepondre);
    // A failure that requires the server's stop goes on to the owner.
    if (dynamic_cast<const IArretServeurNecessaire*>(&e)) throw;
    return true;
  }
  if (LAttente) ARepondre(TypeChaineCourte128(LOrdre->ClassName()), LReponse);
  return true;
}

}  // namespace tessaron

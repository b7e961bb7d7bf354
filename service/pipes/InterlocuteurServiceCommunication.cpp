// The service channel (InterlocuteurServiceCommunication.h).
#include "service/pipes/InterlocuteurServiceCommunication.h"

#include <cstring>
#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CvRegistry.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "service/pipes/RessourcesInterlocuteurServiceCommunication.h"

namespace tessaron {

const TGUID CCleFixeCanalDefaut = TGUID::Depuis("{3E9B5C17-A2D4-4F86-B0C1-7D52E8A9F364}");

namespace {

// Writes the least significant byte first whatever the host's order: -2 becomes FE FF FF FF. The
// shifts work on the unsigned value, and the caller must have made room for four bytes.
void EcrireEntierCanal(TypeOctets& AOctets, size_t APosition, int32_t AValeur) {
  const auto v = static_cast<uint32_t>(AValeur);
  for (int k = 0; k < 4; ++k)
    AOctets[APosition + static_cast<size_t>(k)] = static_cast<uint8_t>(v >> (8 * k));
}

// The inverse of EcrireEntierCanal. It does not check the size, so the caller must know that four
// bytes follow APosition.
int32_t LireEntierCanal(const std::vector<uint8_t>& AOctets, size_t APosition) {
  uint32_t r = 0;
  for (int k = 0; k < 4; ++k)
    r |= static_cast<uint32_t>(AOctets[APosition + static_cast<size_t>(k)]) << (8 * k);
  return static_cast<int32_t>(r);
}

// True when AOctets is a whole channel message: header, kind 3, flag 0 or 1
// and exactly N body bytes.
bool MessageCanalValide(const std::vector<uint8_t>& AOctets) {
  // The size is tested before any field is read, as the reads below go up to byte 16 unchecked.
  if (AOctets.size() < KTailleEnteteMessageCanal) return false;
  if (LireEntierCanal(AOctets, 0) != KGenreMessageCanal || AOctets[16] > 1) return false;
  const int32_t N = LireEntierCanal(AOctets, 12);
  // The sign is tested before the conversion, which would turn -1 into a huge size.
  return N >= 0 && AOctets.size() - KTailleEnteteMessageCanal == static_cast<size_t>(N);
}

// One synchronous call waiting for its reply on one channel.
class TParamAppelSynchroneInvocationService
    : public TObjetInterfacable,
      public virtual IParamAppelSynchroneServiceCommunication,
      public virtual IAbonneServiceCommunication {
 public:
  TS_CLASSE(TParamAppelSynchroneInvocationService, TObjetInterfacable)
  TS_INTERFACES(IParamAppelSynchroneServiceCommunication, IAbonneServiceCommunication)
  TParamAppelSynchroneInvocationService(
      TypeCanal ACanal, int32_t ANumeroAppel, TypeOctets* AReponse,
      IPtr<IInvocateurMultiple<IAbonneInterlocuteurServiceCommunication>> AAbonnes,
      IPtr<IInterlocuteur> AInterlocuteur)
      : TObjetInterfacable(true),
        FCanal(ACanal),
        FNumeroAppel(ANumeroAppel),
        FReponse(AReponse),
        FAbonnes(std::move(AAbonnes)),
        FInterlocuteur(std::move(AInterlocuteur)) {}

  // The flag belongs to the waiter; Terminer sets it to true to end the wait. Until one is
  // declared Concerne is false, so the events of the channel leave this object unchanged.
  void DeclPtrAttenteTerminee(bool* APtr) override {
    FPtrAttenteTerminee = APtr;
    if (APtr)
      FAbonnes->GetInvocateur()->SurDebutAttenteAppelSynchrone(FInterlocuteur, FNumeroAppel);
  }
  void AttenteTerminee() override {
    // A flag still false means that the wait ended without a reply, a closing or an interruption
    // having set it. The subscribers get their end event before the exception leaves.
    if (FPtrAttenteTerminee && !*FPtrAttenteTerminee) {
      Terminer();
      throw EAbort(Charger(RS_AttenteInterrompue));
    }
    Terminer();
    // The order ranks the outcomes: an interruption is an EAbort even if the channel closed as
    // well, a closed channel hides the recorded errors, and these come last.
    if (FErreur && FInterrompu) throw EAbort(FMessages);
    // A peer gone during the call closes the channel; a write refused on the
    // way (broken pipe) is that same closing, whichever the system told first.
    if (FCanal == -1) throw Exception(Charger(RS_CanalFerme));
    if (FErreur) throw Exception(FMessages);
  }

  void SurDemarrage() override {}
  void SurOuvertureCanal(int64_t) override {}
  void SurFermetureCanal(int64_t ACanal) override {
    // Concerne must be asked before FCanal is reset, since it is false for -1. The -1 then tells
    // AttenteTerminee that the channel closed.
    if (!Concerne(ACanal)) return;
    FCanal = -1;
    Terminer();
  }
  void SurEnvoiDonnees(int64_t, int32_t) override {}
  void SurReceptionDonnees(int64_t ACanal, std::vector<uint8_t>& ADonnees) override {
    if (!Concerne(ACanal) || !MessageCanalValide(ADonnees) || ADonnees[16] != 1) return;
    if (LireEntierCanal(ADonnees, 8) != FNumeroAppel) return;
    // Only the body is kept, still encrypted; EnvoyerEtAttendre decrypts it once the wait is over.
    FReponse->assign(ADonnees.begin() + static_cast<std::ptrdiff_t>(KTailleEnteteMessageCanal),
                     ADonnees.end());
    // Emptying the vector consumes the reply: another waiter handed the same vector finds no valid
    // message in it.
    ADonnees.clear();
    Terminer();
  }
  void SurDiffusionParametre(int64_t ACanal, const IPtr<IInterface>& AParametre) override {
    if (!Concerne(ACanal)) return;
    auto LDemande = Supports<IDemandeInterruptionAppelSynchrone>(AParametre);
    // Several calls may wait on one channel, so the request must name this call's number;
    // parameters of another kind are ignored.
    if (!LDemande || LDemande->GetNumeroAppel() != FNumeroAppel) return;
    Ajouter(LDemande->GetMessage());
    FInterrompu = true;
    Terminer();
  }
  void SurTrace(const UString&) override {}
  void SurErreur(int64_t ACanal, const UString& AMessage) override {
    // An error is recorded but does not end the wait; AttenteTerminee raises it when something
    // else does.
    if (Concerne(ACanal)) Ajouter(AMessage);
  }
  void SurArret() override {}

 private:
  bool Concerne(int64_t ACanal) const {
    // Once the flag is set or given back, late events no longer change the outcome.
    return FCanal != -1 && ACanal == FCanal && FPtrAttenteTerminee && !*FPtrAttenteTerminee;
  }
  void Ajouter(const UString& AMessage) {
    if (FErreur) FMessages += u"\r\n";
    FMessages += AMessage;
    FErreur = true;
  }
  // Ends the wait once, telling the subscribers.
  void Terminer() {
    if (!FPtrAttenteTerminee) return;
    *FPtrAttenteTerminee = true;
    // Cleared before the subscribers are told, so that a call coming back here does nothing and
    // the end is announced once. It also prevents a later write into a flag that the waiter may
    // have destroyed.
    FPtrAttenteTerminee = nullptr;
    FAbonnes->GetInvocateur()->SurFinAttenteAppelSynchrone(FInterlocuteur, FNumeroAppel);
  }

  bool* FPtrAttenteTerminee = nullptr;
  TypeCanal FCanal;
  int32_t FNumeroAppel;
  // The caller's buffer, not owned: it must stay alive as long as this object is subscribed.
  TypeOctets* FReponse;
  bool FErreur = false;
  bool FInterrompu = false;
  UString FMessages;
  IPtr<IInvocateurMultiple<IAbonneInterlocuteurServiceCommunication>> FAbonnes;
  IPtr<IInterlocuteur> FInterlocuteur;
};

class TDemandeInterruptionAppelSynchrone : public TObjetInterfacable,
                                           public virtual IDemandeInterruptionAppelSynchrone {
 public:
  TS_CLASSE(TDemandeInterruptionAppelSynchrone, TObjetInterfacable)
  TS_INTERFACES(IDemandeInterruptionAppelSynchrone)
  TDemandeInterruptionAppelSynchrone(int32_t ANumeroAppel, UString AMessage)
      : TObjetInterfacable(true), FNumeroAppel(ANumeroAppel), FMessage(std::move(AMessage)) {}
  int32_t GetNumeroAppel() override { return FNumeroAppel; }
  UString GetMessage() override { return FMessage; }

 private:
  int32_t FNumeroAppel;
  UString FMessage;
};

}  // namespace

TGUID CleFixeCanal() {
  try {
    TRegistry LRegistre(HKEY_LOCAL_MACHINE);
    if (!LRegistre.OpenKeyReadOnly(CKeyReglagesCanal) ||
        !LRegistre.ValueExists(CValeurCleFixeCanal))
      return CCleFixeCanalDefaut;
    TGUID r;
    return TGUID::EssayerDepuisTexte(LRegistre.ReadString(CValeurCleFixeCanal), r)
               ? r
               : CCleFixeCanalDefaut;
  } catch (const Exception&) {
    return CCleFixeCanalDefaut;  // an unreadable key store leaves the built-in key
  }
}

// Lays out the header that MessageCanalValide and TraiterMessage read back: kind at 0,
// authorisations at 4, call number at 8, body length at 12, reply flag at 16, identifier from 17
// to 32. A body of 5 bytes writes 05 00 00 00 at 12.
TypeOctets EncoderMessageCanal(int32_t AAutorisations, int32_t ANumeroAppel, bool AReponse,
                               const TGUID& AIdentifiant, const TypeOctets& AChiffre) {
  // The bound keeps header and body together within a signed 32-bit size, so the length written
  // below cannot turn negative.
  if (AChiffre.size() > static_cast<size_t>(INT32_MAX) - KTailleEnteteMessageCanal)
    throw Exception(Charger(RS_DonneesRecuesFormatIncorrect));
  TypeOctets r(KTailleEnteteMessageCanal, 0);
  r.reserve(KTailleEnteteMessageCanal + AChiffre.size());
  EcrireEntierCanal(r, 0, KGenreMessageCanal);
  // A reply carries 0 here: the caller decrypts it with the authorisations of its own request, not
  // with this field.
  EcrireEntierCanal(r, 4, AReponse ? 0 : AAutorisations);
  EcrireEntierCanal(r, 8, ANumeroAppel);
  EcrireEntierCanal(r, 12, static_cast<int32_t>(AChiffre.size()));
  r[16] = AReponse ? 1 : 0;
  const auto LGuid = AIdentifiant.Octets();
  std::memcpy(r.data() + 17, LGuid.data(), 16);
  r.insert(r.end(), AChiffre.begin(), AChiffre.end());
  return r;
}

// ---------------------------------------------------------------------------

TDonneesPartageesInterlocuteursServiceCommunication::
    TDonneesPartageesInterlocuteursServiceCommunication(
        uint32_t ATypeDeClient, const TGUID& AIdentifiant,
        IPtr<IPointDAttacheCanauxCommunication> APointDAttache)
    : TObjetInterfacable(true),
      FTypeDeClient(ATypeDeClient),
      FIdentifiant(AIdentifiant),
      FService(Nouveau<TServiceCommunication>()),
      FAbonnes(FGestionnaire.GetInvocateurMultipleType<IAbonneInterlocuteurServiceCommunication>()),
      FChiffreurFixe(std::make_unique<TChiffreurAES128>(CleFixeCanal(), CRYPT_MODE_CBC)) {
  FService->SetPointDAttache(std::move(APointDAttache));
}

TDonneesPartageesInterlocuteursServiceCommunication::
    ~TDonneesPartageesInterlocuteursServiceCommunication() = default;

void TDonneesPartageesInterlocuteursServiceCommunication::GenererCle(TGUID& ACle) {
  // The key is made on the first call; later calls give the same one until SetCle replaces it or
  // OublierCle drops it.
  if (!FChiffreurSession) FChiffreurSession = std::make_unique<TChiffreurAES128>(CRYPT_MODE_CBC);
  ACle = FChiffreurSession->Cle();
}

void TDonneesPartageesInterlocuteursServiceCommunication::SetCle(const TGUID& ACle) {
  // Replaces the cipher object itself, so a reference got from Chiffreur must not be kept across
  // this call; Chiffrer and Dechiffrer use theirs at once.
  FChiffreurSession = std::make_unique<TChiffreurAES128>(ACle, CRYPT_MODE_CBC);
}

void TDonneesPartageesInterlocuteursServiceCommunication::OublierCle() {
  FChiffreurSession.reset();
}

// One bit of the authorisations picks the cipher, so both ends must apply the same authorisations
// to a message. Without that bit a session key must have been generated or set, otherwise this
// raises.
TChiffreurAES128& TDonneesPartageesInterlocuteursServiceCommunication::Chiffreur(
    uint32_t AAutorisations) {
  if (AAutorisations & KAutorisationCleFixe) return *FChiffreurFixe;
  if (!FChiffreurSession) throw Exception(Charger(RS_CleChiffrementNonDefinie));
  return *FChiffreurSession;
}

void TDonneesPartageesInterlocuteursServiceCommunication::Chiffrer(const TypeOctets& ATableau,
                                                                   uint32_t AAutorisations,
                                                                   TypeOctets& AChiffre) {
  AChiffre = Chiffreur(AAutorisations).Chiffrer(ATableau);
}

void TDonneesPartageesInterlocuteursServiceCommunication::Dechiffrer(const TypeOctets& ATableau,
                                                                     uint32_t AAutorisations,
                                                                     TypeOctets& AClair) {
  AClair = Chiffreur(AAutorisations).Dechiffrer(ATableau);
}

// ---------------------------------------------------------------------------

TInterlocuteurDistantServiceCommunication::TInterlocuteurDistantServiceCommunication(
    TInterlocuteurLocalServiceCommunication* ALocal, TypeCanal ACanal,
    const IPtr<IDonneesPartageesInterlocuteursServiceCommunication>& ADonnees)
    : TInterlocuteurDistant(ALocal->GetTypeDeClient()),
      FLocal(ALocal),
      FDonnees(ADonnees),
      FCanal(ACanal) {
  FContexte = ALocal->GetContexteSerialisation();
  FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
  FGestInvocateursCS = std::make_unique<TGestionnaireInvocateursMultiplesCS>();
  // Subscribed from construction on, before Connecter, whose own call already travels over this
  // channel and during which the peer may send requests.
  FDonnees->GetServiceCommunication()->GetAbonnes()->Abonner(
      IPtr<IAbonneServiceCommunication>(this));
}

TInterlocuteurDistantServiceCommunication::~TInterlocuteurDistantServiceCommunication() {
  if (FCanal != -1)
    FDonnees->GetServiceCommunication()->FermerCanal(FCanal, Charger(RS_CanalPlusReference));
}

void TInterlocuteurDistantServiceCommunication::Connecter() {
  try {
    // Asks the peer for its list of services through this same interlocutor, so it waits for a
    // reply and other events of the channel may run meanwhile.
    IPtr<IInvocateurService> LInvocateur = Nouveau<TNetInvocateurService>(
        IPtr<IInterlocuteur>(this), FDonnees->GetTypeDeClient(), KIdentifiantListeProxiesPropre);
    RecupererProxiesDistants(FListeProxies.get(), LInvocateur, FGestInvocateursCS.get());
  } catch (const Exception&) {
    // The channel is closed before Deconnecter, which sets FCanal to -1 and would lose its number.
    if (FCanal != -1)
      FDonnees->GetServiceCommunication()->FermerCanal(FCanal,
                                                       Charger(RS_EchecRecuperationProxies));
    Deconnecter();
    throw;
  }
  // The channel may have closed during the exchange. Deconnecter has then already run, so the
  // proxies filled in since are dropped; the caller sees the failure by GetCanal() being -1, not
  // by an exception.
  if (FCanal == -1) {
    FGestInvocateursCS->ViderListeProxies();
    FListeProxies->Vider();
    return;
  }
  if (FLocal)
    FLocal->GetGestionnaireInvocateursMultiples()->AbonnerProxies(FGestInvocateursCS.get(),
                                                                  apiProxyDelencheInvocateur);
}

void TInterlocuteurDistantServiceCommunication::EnvoyerMessage(const TypeOctets& AOctets,
                                                               int32_t AAutorisations,
                                                               int32_t ANumeroAppel,
                                                               bool AReponse) {
  TypeOctets LChiffre;
  FDonnees->Chiffrer(AOctets, static_cast<uint32_t>(AAutorisations), LChiffre);
  TypeOctets LMessage = EncoderMessageCanal(AAutorisations, ANumeroAppel, AReponse,
                                            FDonnees->GetIdentifiant(), LChiffre);
  // A request with negative authorisations, that is with bit 31 set, announces the closing of the
  // channel. It is sent under the number -1, which SurEnvoiDonnees recognises; call 7 without that
  // bit is sent under 7, and a reply keeps its number in both cases.
  const int32_t LAchevement = (!AReponse && AAutorisations < 0) ? -1 : ANumeroAppel;
  FDonnees->GetServiceCommunication()->EnvoyerDonnees(FCanal, LMessage, LAchevement);
}

void TInterlocuteurDistantServiceCommunication::EnvoyerEtAttendre(TypeOctets&& ARequete,
                                                                  uint32_t AAutorisationsSpeciales,
                                                                  TypeOctets& AReponse,
                                                                  bool AAsynchrone) {
  if (FCanal == -1) throw Exception(Charger(RS_CanalFerme));
  const auto F = static_cast<int32_t>(AAutorisationsSpeciales);
  AReponse.clear();
  if (AAsynchrone) {
    // Number 0 marks a call without reply: TraiterMessage on the other side answers only other
    // numbers.
    EnvoyerMessage(ARequete, F, 0, false);
    return;
  }
  TServiceCommunication* LService = FDonnees->GetServiceCommunication();
  const int32_t C = LService->NouveauNumeroAppel();
  TypeOctets LChiffre;
  auto LParam = Nouveau<TParamAppelSynchroneInvocationService>(
      FCanal, C, &LChiffre, FDonnees->GetAbonnes(), IPtr<IInterlocuteur>(this));
  IPtr<IAbonneServiceCommunication> LAbonne(LParam);
  // Subscribed before the request leaves, so that the reply cannot come before someone listens for
  // it.
  LService->GetAbonnes()->Abonner(LAbonne);
  // Unsubscribes on every way out, exceptions included. Being declared after LChiffre it is
  // destroyed first, so the waiter is no longer subscribed when its buffer goes.
  struct TDesabonner {
    TServiceCommunication* s;
    IPtr<IAbonneServiceCommunication> a;
    ~TDesabonner() { s->GetAbonnes()->Desabonner(a); }
  } LDesabonner{LService, LAbonne};
  EnvoyerMessage(ARequete, F, C, false);
  LService->Attendre(LParam.get(), 0, (AAutorisationsSpeciales & KAutorisationAttenteArret) != 0);
  // The same authorisations as for the request, because the other side encrypts its reply with
  // those it received.
  FDonnees->Dechiffrer(LChiffre, AAutorisationsSpeciales, AReponse);
}

void TInterlocuteurDistantServiceCommunication::Invoquer(
    const TGUID& AIdentifiantListe, const TGUID& AGuidService, TypeOctets& AReponse,
    const TypeOctets& ADonneesAnnexes, const TypeOctets& AParametres, int32_t AIndiceMethode) {
  // The multicast manager's list is the base class's work; any other list is looked up in the
  // local interlocutor, which is gone once Deconnecter has run.
  if (AIdentifiantListe == KIdentifiantGestionnaireMulticast) {
    TInterlocuteurDistant::Invoquer(AIdentifiantListe, AGuidService, AReponse, ADonneesAnnexes,
                                    AParametres, AIndiceMethode);
    return;
  }
  if (!FLocal) throw Exception(Charger(RS_CanalFerme));
  // The local interlocutor's lists, under this channel's authorisation hook.
  InvoquerDansListe(FLocal->ListeAppelee(AIdentifiantListe), AIdentifiantListe, AGuidService,
                    AReponse, ADonneesAnnexes, AParametres, AIndiceMethode);
}

void TInterlocuteurDistantServiceCommunication::InterrompreAppelSynchrone(int32_t ANumeroAppel,
                                                                          const UString& AMessage) {
  if (FCanal == -1) return;
  // Does not touch the waiting call directly: the request is broadcast on the channel, and the
  // waiter with that number ends its wait with an EAbort carrying AMessage. A number that nobody
  // waits for has no effect.
  FDonnees->GetServiceCommunication()->DiffuserParametre(
      FCanal, Nouveau<TDemandeInterruptionAppelSynchrone>(ANumeroAppel, AMessage));
}

void TInterlocuteurDistantServiceCommunication::Fermer(const UString& ARaison) {
  // The reason goes with the closing while FCanal still holds the number; on a channel already
  // closed only the disconnection remains.
  if (FCanal != -1) FDonnees->GetServiceCommunication()->FermerCanal(FCanal, ARaison);
  Deconnecter();
}

void TInterlocuteurDistantServiceCommunication::Deconnecter() {
  IPtr<TInterlocuteurDistantServiceCommunication> LGarde(this);  // the last references may go below
  // Reset first, so that events of this channel arriving during the steps below are ignored by the
  // handlers, which all test FCanal.
  FCanal = -1;
  FDonnees->GetServiceCommunication()->GetAbonnes()->Desabonner(
      IPtr<IAbonneServiceCommunication>(this));
  // Subscribers learn of the disconnection while the proxies and FLocal are still in place; these
  // are taken down only afterwards.
  FDonnees->GetAbonnes()->GetInvocateur()->SurDeconnexion(IPtr<IInterlocuteur>(this));
  if (FLocal)
    FLocal->GetGestionnaireInvocateursMultiples()->DesabonnerProxies(FGestInvocateursCS.get());
  FGestInvocateursCS->ViderListeProxies();
  FListeProxies->Vider();
  // Last, since the unsubscribing above needs it. From here on Invoquer raises the closed-channel
  // exception.
  FLocal = nullptr;
}

void TInterlocuteurDistantServiceCommunication::SurFermetureCanal(int64_t ACanal) {
  if (FCanal != -1 && ACanal == FCanal) Deconnecter();
}

void TInterlocuteurDistantServiceCommunication::SurEnvoiDonnees(int64_t ACanal,
                                                                int32_t ANumeroAppel) {
  // -1 is the number that EnvoyerMessage gives to a closing request: the channel is closed here
  // once that request has been sent, not before.
  if (FCanal == -1 || ACanal != FCanal || ANumeroAppel != -1) return;
  Fermer(Charger(RS_FermetureNegociee));
}

void TInterlocuteurDistantServiceCommunication::SurReceptionDonnees(
    int64_t ACanal, std::vector<uint8_t>& ADonnees) {
  if (FCanal == -1 || ACanal != FCanal) return;
  // Handling the message may close the channel and drop the last other reference, while the catch
  // block still uses this object.
  IPtr<TInterlocuteurDistantServiceCommunication> LGarde(this);
  try {
    TraiterMessage(ADonnees);
  } catch (const Exception& e) {
    ADonnees.clear();
    // A malformed message, a missing key or a failed request closes this channel with its message
    // as the reason, and the exception stops here.
    Fermer(e.Message());
  }
}

namespace {
// The interlocutor whose request is running on this thread, null outside of any request;
// EnCoursDeService gives it to the code that serves the request.
thread_local TInterlocuteurDistantServiceCommunication* GDistantEnService = nullptr;
}  // namespace

TInterlocuteurDistantServiceCommunication*
TInterlocuteurDistantServiceCommunication::EnCoursDeService() {
  return GDistantEnService;
}

void TInterlocuteurDistantServiceCommunication::TraiterMessage(std::vector<uint8_t>& ADonnees) {
  if (!MessageCanalValide(ADonnees)) throw Exception(Charger(RS_DonneesRecuesFormatIncorrect));
  if (ADonnees[16] == 1) return;  // a reply: the waiters' own
  const int32_t F = LireEntierCanal(ADonnees, 4);
  const int32_t C = LireEntierCanal(ADonnees, 8);
  TypeOctets LChiffre(ADonnees.begin() + static_cast<std::ptrdiff_t>(KTailleEnteteMessageCanal),
                      ADonnees.end());
  // Emptied before the request runs, so that a waiter handed the same vector finds no message in
  // it. The body was copied out just above.
  ADonnees.clear();
  const auto LAutorisations = static_cast<uint32_t>(F);
  // A channel that has not logged in is served only with the fixed key.
  if (!(LAutorisations & KAutorisationCleFixe) && !FAuthentifie)
    throw Exception(Charger(RS_CleChiffrementNonDefinie));
  TypeOctets LRequete;
  FDonnees->Dechiffrer(LChiffre, LAutorisations, LRequete);
  TypeOctets LReponse;
  {
    // The request runs as its channel's caller: the supervisor (the super
    // user) once the channel logged in, nobody before; the context that ran
    // before comes back afterwards, also on failure.
    TContexteUtilisateurConnecteSauve LContexte;
    if (IGestionUtilisateurConnecte* g = LContexte.Gestion()) {
      if (FAuthentifie)
        g->DefinirSuperUtilisateur();
      else
        g->Reinitialiser();
    }
    // Requests can nest, when serving one waits on a call and another arrives meanwhile. The
    // previous value is kept and put back, also when an exception leaves the block.
    struct TEnService {
      TInterlocuteurDistantServiceCommunication* Precedent;
      ~TEnService() { GDistantEnService = Precedent; }
    } LEnService{std::exchange(GDistantEnService, this)};
    TraiterRequete(std::move(LRequete), LReponse);
  }
  // A negative value is the sender's closing request: it is carried out, then the channel is
  // closed without a reply.
  if (F < 0) {
    Fermer(Charger(RS_FermetureNegociee));
    return;
  }
  // Number 0 expects no reply, and the request itself may have closed the channel. Passing F on
  // encrypts the reply with the key that the caller will use to decrypt it.
  if (C != 0 && FCanal != -1) EnvoyerMessage(LReponse, F, C, true);
}

// ---------------------------------------------------------------------------

// Subscribed to the communication service in the local interlocutor's stead,
// which it holds uncounted: the service's subscribers do not keep it alive.
class TInterlocuteurLocalServiceCommunication::TRelais
    : public TObjetInterfacable,
      public virtual IAbonneServiceCommunication {
 public:
  TS_CLASSE(TRelais, TObjetInterfacable)
  TS_INTERFACES(IAbonneServiceCommunication)
  explicit TRelais(TInterlocuteurLocalServiceCommunication* ALocal)
      : TObjetInterfacable(true), FLocal(ALocal) {}
  // Called by the owner's destructor. The relay is counted and may outlive its owner; the
  // forwarding methods then do nothing.
  void Oublier() { FLocal = nullptr; }

  void SurDemarrage() override {}
  void SurOuvertureCanal(int64_t c) override {
    if (FLocal) FLocal->SurOuvertureCanal(c);
  }
  void SurFermetureCanal(int64_t c) override {
    if (FLocal) FLocal->SurFermetureCanal(c);
  }
  void SurEnvoiDonnees(int64_t, int32_t) override {}
  // Not forwarded: each remote interlocutor subscribes to the service itself and takes the data of
  // its own channel.
  void SurReceptionDonnees(int64_t, std::vector<uint8_t>&) override {}
  void SurDiffusionParametre(int64_t, const IPtr<IInterface>&) override {}
  void SurTrace(const UString& m) override {
    if (FLocal) FLocal->SurTrace(m);
  }
  void SurErreur(int64_t c, const UString& m) override {
    if (FLocal) FLocal->SurErreur(c, m);
  }
  void SurArret() override {
    if (FLocal) FLocal->SurArret();
  }

 private:
  TInterlocuteurLocalServiceCommunication* FLocal;
};

TInterlocuteurLocalServiceCommunication::TInterlocuteurLocalServiceCommunication(
    uint32_t ATypeDeClient, IPtr<IPointDAttacheCanauxCommunication> APointDAttache,
    uint32_t ATypeAnnonce, const TGUID& AIdentifiant)
    : TInterlocuteur(ATypeDeClient),
      FDonnees(Nouveau<TDonneesPartageesInterlocuteursServiceCommunication>(
          ATypeAnnonce, AIdentifiant, std::move(APointDAttache))),
      FRelais(Nouveau<TRelais>(this)) {
  FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
  FGestInvocateursCS = std::make_unique<TGestionnaireInvocateursMultiplesCS>();
  // The service is given bare pointers to the list and the manager, both owned here, so they must
  // be created before it and must not be replaced while it is in use.
  FServiceGestionProxies =
      Nouveau<TServiceGestionProxies>(FListeProxies.get(), FGestInvocateursCS.get());
}

TInterlocuteurLocalServiceCommunication::~TInterlocuteurLocalServiceCommunication() {
  try {
    // Stopped first, while the relay still forwards, so that closings and the stop reported during
    // this call still reach this object.
    FDonnees->GetServiceCommunication()->SetServiceActif(false);
  } catch (const Exception&) {
    // Stopping raises nothing worth reporting from a destructor.
  }
  FRelais->Oublier();
  FDonnees->GetServiceCommunication()->GetAbonnes()->Desabonner(
      IPtr<IAbonneServiceCommunication>(FRelais));
  // The map is moved out so that nothing called by Deconnecter can alter it during the loop.
  // Disconnecting also clears each interlocutor's bare pointer to this object, which matters
  // because others may still hold references to them.
  auto LDistants = std::move(FDistants);
  for (auto& [c, d] : LDistants) d->Deconnecter();
  FListeProxies->Vider();
}

void TInterlocuteurLocalServiceCommunication::Abonner() {
  FDonnees->GetServiceCommunication()->GetAbonnes()->Abonner(
      IPtr<IAbonneServiceCommunication>(FRelais));
}

void TInterlocuteurLocalServiceCommunication::SetServiceActif(bool AActif) {
  // Subscribed before the service starts, so that the first opening of a channel is not missed.
  // Stopping does not unsubscribe here; SurArret does, and so each start has to subscribe again.
  if (AActif) Abonner();
  FDonnees->GetServiceCommunication()->SetServiceActif(AActif);
}

void TInterlocuteurLocalServiceCommunication::Demarrer() {
  Abonner();
  FDonnees->GetServiceCommunication()->Demarrer();
}

std::vector<IPtr<IInterlocuteur>>
TInterlocuteurLocalServiceCommunication::GetInterlocuteursDistants() {
  std::vector<IPtr<IInterlocuteur>> r;
  // The result holds references of its own: an interlocutor in it stays valid after its channel
  // has closed and left the dictionary.
  for (auto& [c, d] : FDistants) r.emplace_back(d);
  return r;
}

void TInterlocuteurLocalServiceCommunication::AbonnerServiceCommunication(
    const IPtr<IAbonneServiceCommunication>& AAbonne) {
  FDonnees->GetServiceCommunication()->GetAbonnes()->Abonner(AAbonne);
}

void TInterlocuteurLocalServiceCommunication::DesabonnerServiceCommunication(
    const IPtr<IAbonneServiceCommunication>& AAbonne) {
  FDonnees->GetServiceCommunication()->GetAbonnes()->Desabonner(AAbonne);
}

void TInterlocuteurLocalServiceCommunication::InvoquerADistance(
    const TGUID& AIdentifiantListe, const TGUID& AGuidService, TypeOctets& AReponse,
    bool AAsynchrone, uint32_t AAutorisationsSpeciales, TypeOctets&& ADonneesAnnexes,
    TypeOctets&& AParametres, int32_t AIndiceMethode) {
  AReponse.clear();
  // A call made here goes to all channels, so there is no single reply to wait for: a synchronous
  // one sends nothing and returns an empty answer.
  if (!AAsynchrone) return;
  // A copy of the dictionary: a send may close a channel.
  std::vector<IPtr<TInterlocuteurDistantServiceCommunication>> LDistants;
  for (auto& [c, d] : FDistants) LDistants.push_back(d);
  for (auto& d : LDistants) {
    TypeOctets LReponse;
    // Each channel gets its own copies, because the remote interlocutor takes its arguments as
    // rvalues and could empty them before the next turn.
    d->InvoquerADistance(AIdentifiantListe, AGuidService, LReponse, true, AAutorisationsSpeciales,
                         TypeOctets(ADonneesAnnexes), TypeOctets(AParametres), AIndiceMethode);
  }
}

IPtr<TInterlocuteurDistantServiceCommunication>
TInterlocuteurLocalServiceCommunication::InterlocuteurDistant(TypeCanal ACanal) {
  auto it = FDistants.find(ACanal);
  // Null for an unknown channel, including one still in Connecter, which enters the dictionary
  // afterwards; SurErreur then reports its error with a null interlocutor.
  return it == FDistants.end() ? nullptr : it->second;
}

bool TInterlocuteurDistantServiceCommunication::GetPairLocal() {
  TServiceCommunication* LService = FDonnees ? FDonnees->GetServiceCommunication() : nullptr;
  // A closed channel counts as not local, whatever its peer was.
  return FCanal != -1 && LService && LService->CanalPairLocal(FCanal);
}

void TInterlocuteurLocalServiceCommunication::SurOuvertureCanal(int64_t ACanal) {
  IPtr<TInterlocuteurLocalServiceCommunication> LGarde(this);
  try {
    auto LDistant = Nouveau<TInterlocuteurDistantServiceCommunication>(this, ACanal, FDonnees);
    LDistant->Connecter();
    // Connecter returns normally when the channel closed during its exchange. Registering it now
    // would leave an entry that no later closing event removes.
    if (LDistant->GetCanal() == -1) return;
    // Registered before the subscribers are told, so that they already find it among the remote
    // interlocutors.
    FDistants[ACanal] = LDistant;
    FDonnees->GetAbonnes()->GetInvocateur()->SurConnexion(IPtr<IInterlocuteur>(LDistant));
  } catch (const Exception& e) {
    // Reached by a failure in Connecter and also by an exception from a SurConnexion subscriber:
    // either one closes the new channel.
    FDonnees->GetServiceCommunication()->FermerCanal(ACanal, e.Message());
  }
}

void TInterlocuteurLocalServiceCommunication::SurFermetureCanal(int64_t ACanal) {
  // Only forgets the entry; the remote interlocutor receives the same event itself and
  // disconnects. Erasing a channel that was not registered has no effect.
  FDistants.erase(ACanal);
}

void TInterlocuteurLocalServiceCommunication::SurTrace(const UString& AMessage) {
  FDonnees->GetAbonnes()->GetInvocateur()->SurTrace(AMessage);
}

void TInterlocuteurLocalServiceCommunication::SurErreur(int64_t ACanal, const UString& AMessage) {
  FDonnees->GetAbonnes()->GetInvocateur()->SurErreur(
      IPtr<IInterlocuteur>(InterlocuteurDistant(ACanal)), AMessage);
}

void TInterlocuteurLocalServiceCommunication::SurArret() {
  // The service has stopped, so the relay leaves its subscribers; Demarrer or
  // SetServiceActif(true) puts it back through Abonner.
  FDonnees->GetServiceCommunication()->GetAbonnes()->Desabonner(
      IPtr<IAbonneServiceCommunication>(FRelais));
}

void CreerInterlocuteurLocalServiceCommunication(
    uint32_t ATypeDeClient, IPtr<IPointDAttacheCanauxCommunication> APointDAttache,
    uint32_t ATypeAnnonce, IPtr<IInterlocuteurLocalServiceCommunication>& AInterlocuteur) {
  AInterlocuteur = Nouveau<TInterlocuteurLocalServiceCommunication>(
      ATypeDeClient, std::move(APointDAttache), ATypeAnnonce,
      KIdentifiantInterlocuteursServiceCommunication);
}

}  // namespace tessaron

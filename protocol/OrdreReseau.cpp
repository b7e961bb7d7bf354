// Network orders and their request and answer formats (OrdreReseau.h).
#include "protocol/OrdreReseau.h"

#include "database/LectureEcritureCommandesModifications.h"
#include "database/NetBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "invocation/InterlocuteurDistant.h"

namespace tessaron {

TS_RESOURCESTRING(RS_NotificationsSansBase, u"Notifications reçues sans base : %s");

// Readable from the start: a peer may send them before this side made one.
TS_DECLARER_CLASSE_SERIALISABLE(TOrdreInvocationService);
TS_DECLARER_CLASSE_SERIALISABLE(TNotificationsReseau);
TS_DECLARER_CLASSE_SERIALISABLE(TOrdreDeclencherException);

// ---------------------------------------------------------------------------
// Sending behaviours.

namespace {
// The interlocutor's sending interface I, or the closed-connection error.
template <class I>
IPtr<I> OrdreReseauComportement(const IPtr<IInterlocuteur>& AInterlocuteur,
                                IPtr<IResultat>& AResultat) {
  IPtr<I> LComportement = Supports<I>(AInterlocuteur);
  if (!LComportement) AResultat = Nouveau<TErreur>(Charger(RS_TentativeEnvoiConnexionClose));
  return LComportement;
}
}  // namespace

void TComportementAsynchrone::Traiter(TOrdreReseau& AOrdreReseau,
                                      const IPtr<IInterlocuteur>& AInterlocuteur,
                                      IPtr<IResultat>& AResultat,
                                      int32_t AAutorisationsSpeciales) const {
  AResultat = nullptr;
  if (auto c = OrdreReseauComportement<IComportementAsynchrone>(AInterlocuteur, AResultat))
    c->EnvoyerAsynchrone(&AOrdreReseau, AAutorisationsSpeciales, AResultat);
}

const TComportementAsynchrone& TComportementAsynchrone::Instance() {
  static const TComportementAsynchrone LInstance;
  return LInstance;
}

void TComportementSynchrone::Traiter(TOrdreReseau& AOrdreReseau,
                                     const IPtr<IInterlocuteur>& AInterlocuteur,
                                     IPtr<IResultat>& AResultat,
                                     int32_t AAutorisationsSpeciales) const {
  AResultat = nullptr;
  if (auto c = OrdreReseauComportement<IComportementSynchrone>(AInterlocuteur, AResultat))
    c->EnvoyerSynchrone(&AOrdreReseau, AAutorisationsSpeciales, AResultat);
}

const TComportementSynchrone& TComportementSynchrone::Instance() {
  static const TComportementSynchrone LInstance;
  return LInstance;
}

// ---------------------------------------------------------------------------
// TOrdreReseau.

TOrdreReseau::TOrdreReseau(IPtr<IInterlocuteur> AInterlocuteur)
    : TObjetSerialisable(true), FInterlocuteur(std::move(AInterlocuteur)) {}

void TOrdreReseau::DeclarerInstanciateursClasse(const TClasse& AClasse, IInterface* AMetaInfo) {
  auto LMetaInfo = As<IMetaInfo>(AMetaInfo);
  LMetaInfo->AjouterInterface(IInstanciateur::IID, Nouveau<TInstanciateurOrdreReseau>(&AClasse));
}

void TOrdreReseau::Traiter(const TComportementCS& AComportement, int32_t AAutorisationsSpeciales,
                           IPtr<IResultat>& AResultat) {
  AComportement.Traiter(*this, FInterlocuteur, AResultat, AAutorisationsSpeciales);
}

void TOrdreReseau::DeclencherSiErreur(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
}

IInterface* TInstanciateurOrdreReseau::Instancier() {
  // Uncounted, as every reader expects: LireInterface hands it to counting.
  if (!FClasse->Fabrique) return nullptr;
  return FClasse->Fabrique(false);
}

void TOrdreReseau::SerialiserReponse(IFormatter* AFormateur,
                                     TCustomFormatSerialisation* AContexte) {
  AFormateur->EcrireObjet(FResultat.get(), AContexte ? AContexte : TFSTout::Instance());
}

void TOrdreReseau::DeserialiserReponse(IFormatter* AFormateur,
                                       TCustomFormatSerialisation* AContexte) {
  IPtr<IInterface> LObjet = AFormateur->LireInterface(AContexte ? AContexte : TFSTout::Instance());
  FResultat = LObjet ? Supports<IResultat>(LObjet) : nullptr;
  if (LObjet && !FResultat) throw EReadError(Charger(RS_ErreurLectureFlux));
}

void TOrdreReseau::Executer(IPtr<IResultat>& AResultat) {
  AvantExecution();
  AResultat = nullptr;
  DoExecuter(AResultat);
  FResultat = AResultat;
  ApresExecution();
}

TCommandeReseau::TCommandeReseau(IPtr<IInterlocuteur> AInterlocuteur)
    : TOrdreReseau(std::move(AInterlocuteur)) {
  SetAttendReponse(false);
}

// ---------------------------------------------------------------------------
// Requests.

void TRequeteReseau::Traiter(const TComportementCS& AComportement, int32_t AAutorisationsSpeciales,
                             IPtr<IResultat>& AResultat) {
  if (TNetBase* LBase = GetNetBase(); LBase && EstBaseEnLectureSeule(LBase)) {
    Executer(AResultat);
    return;
  }
  TOrdreReseau::Traiter(AComportement, AAutorisationsSpeciales, AResultat);
}

void TRequeteReseau::EcrireTableauOctets(IFormatter* AFormateur,
                                         const std::vector<uint8_t>& AOctets) {
  if (AOctets.size() > static_cast<size_t>(INT32_MAX))
    throw EWriteError(Charger(RS_ErreurLectureFlux));
  AFormateur->EcrireLongInt(static_cast<int32_t>(AOctets.size()));
  if (!AOctets.empty())
    AFormateur->EcrireOctets(AOctets.data(), static_cast<int32_t>(AOctets.size()));
}

void TRequeteReseau::LireTableauOctets(IFormatter* AFormateur, std::vector<uint8_t>& AOctets) {
  int32_t n = 0;
  if (AFormateur->LireLongInt(n) < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
  // The count comes from the peer: checked against what was received
  // before anything is allocated.
  TStream* LFlux = AFormateur->GetFlux();
  if (n < 0 || !LFlux || n > LFlux->Restant()) throw EReadError(Charger(RS_ErreurLectureFlux));
  std::vector<uint8_t> LOctets(static_cast<size_t>(n));
  if (n > 0 && AFormateur->LireOctets(LOctets.data(), n) < 0)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  AOctets = std::move(LOctets);
}

void TOrdreInvocationService::SerialiserParametres(IFormatter* AFormateur) {
  EcrireTableauOctets(AFormateur, Requete);
}

void TOrdreInvocationService::DeserialiserParametres(IFormatter* AFormateur) {
  LireTableauOctets(AFormateur, Requete);
}

void TOrdreInvocationService::SerialiserReponse(IFormatter* AFormateur,
                                                TCustomFormatSerialisation* AContexte) {
  TRequeteReseau::SerialiserReponse(AFormateur, AContexte);
  EcrireTableauOctets(AFormateur, Reponse);
}

void TOrdreInvocationService::DeserialiserReponse(IFormatter* AFormateur,
                                                  TCustomFormatSerialisation* AContexte) {
  TRequeteReseau::DeserialiserReponse(AFormateur, AContexte);
  LireTableauOctets(AFormateur, Reponse);
}

void TOrdreInvocationService::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  auto LInterlocuteur = As<IInterlocuteurDistant>(Interlocuteur());
  if (!LInterlocuteur) throw EExceptionSerialisable(Charger(RS_TentativeEnvoiConnexionClose));
  TypeOctets LReponse;
  LInterlocuteur->TraiterRequete(std::move(Requete), LReponse);
  Requete.clear();
  Reponse = std::move(LReponse);
}

// ---------------------------------------------------------------------------
// Notifications.

void TNotificationsReseau::SetCommandes(std::vector<TypeCommandeSerialisee> ACommandes) {
  FCommandes = std::move(ACommandes);
}

void TNotificationsReseau::SerialiserParametres(IFormatter* AFormateur) {
  int64_t LTotal = 0;
  for (const auto& c : FCommandes)
    if (c.Actions.Contient(ACS_DiffusionClient)) LTotal += static_cast<int64_t>(c.Flux.size());
  if (LTotal > INT32_MAX) throw EWriteError(Charger(RS_ErreurLectureFlux));
  AFormateur->EcrireLongInt(static_cast<int32_t>(LTotal));
  for (const auto& c : FCommandes)
    if (c.Actions.Contient(ACS_DiffusionClient) && !c.Flux.empty())
      AFormateur->EcrireOctets(c.Flux.data(), static_cast<int32_t>(c.Flux.size()));
  FCommandes.clear();
}

void TNotificationsReseau::DeserialiserParametres(IFormatter* AFormateur) {
  TNetBase* LBase = nullptr;
  if (auto LContexte = Supports<IContexteSerialisation>(AFormateur->GetContexte())) {
    try {
      LBase = dynamic_cast<TNetBase*>(LContexte->GetObjet(u"NetBase"));
    } catch (const EListError&) {
      LBase = nullptr;
    }
  }
  if (!LBase || !LBase->GetLectureEcritureCommandes())
    throw EReadError(Format(RS_NotificationsSansBase, {ClassName()}));
  FLecteur = LBase->GetLectureEcritureCommandes();
  TRequeteReseau::LireTableauOctets(AFormateur, FOctetsRecus);
}

void TNotificationsReseau::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  if (FLecteur && !FOctetsRecus.empty()) FLecteur->LireCommandes(FOctetsRecus);
}

// ---------------------------------------------------------------------------
// Exceptions carried.

TOrdreDeclencherException::TOrdreDeclencherException(IPtr<IInterlocuteur> AInterlocuteur,
                                                     const Exception& AException)
    : TCommandeReseau(std::move(AInterlocuteur)) {
  if (const auto* e = dynamic_cast<const EExceptionSerialisable*>(&AException)) {
    FException = const_cast<EExceptionSerialisable*>(e);
  } else {
    FException = new EExceptionSerialisable(AException.Message());
    FPossedeException = true;
  }
}

TOrdreDeclencherException::~TOrdreDeclencherException() {
  Oublier();
}

void TOrdreDeclencherException::Oublier() {
  if (FPossedeException) delete FException;
  FException = nullptr;
  FPossedeException = false;
}

void TOrdreDeclencherException::LireExceptionPortee(IFormatter* AFormateur) {
  std::unique_ptr<EExceptionSerialisable> LLue = LireException(AFormateur, TFSTout::Instance());
  Oublier();
  FException = LLue.release();
  FPossedeException = FException != nullptr;
}

void TOrdreDeclencherException::SerialiserParametres(IFormatter* AFormateur) {
  AFormateur->EcrireObjet(FException ? static_cast<IFSTout*>(FException) : nullptr,
                          TFSTout::Instance());
}

void TOrdreDeclencherException::DeserialiserParametres(IFormatter* AFormateur) {
  LireExceptionPortee(AFormateur);
}

void TOrdreDeclencherException::SerialiserReponse(IFormatter* AFormateur,
                                                  TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::SerialiserReponse(AFormateur, AContexte);
  SerialiserParametres(AFormateur);
}

void TOrdreDeclencherException::DeserialiserReponse(IFormatter* AFormateur,
                                                    TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::DeserialiserReponse(AFormateur, AContexte);
  LireExceptionPortee(AFormateur);
}

void TOrdreDeclencherException::Declencher() {
  // The order gives the exception up: a copy of its class is raised and the
  // order's own copy, when it owned one, is freed on the way out.
  std::unique_ptr<EExceptionSerialisable> LPossedee(FPossedeException ? FException : nullptr);
  const EExceptionSerialisable* LException = FException;
  FException = nullptr;
  FPossedeException = false;
  if (!LException) throw EExceptionSerialisable();
  LException->Relancer();
}

void TOrdreDeclencherException::DeclencherSiErreur(IPtr<IResultat>&) {
  Declencher();
}

void TOrdreDeclencherException::DoExecuter(IPtr<IResultat>&) {
  Declencher();
}

// ---------------------------------------------------------------------------

TS_RESOURCESTRING(RS_OrdreInconnu, u"Ordre inconnu : %s");
TS_RESOURCESTRING(RS_OrdreRefuse, u"Ordre %s refusé : droit %s non accordé");

void TTableOrdres::DeclarerOrdre(const UString& ANom, const UString& ADroit) {
  FOrdres[ANom] = ADroit;
}

UString TTableOrdres::DroitOrdre(const UString& ANom) const {
  auto it = FOrdres.find(ANom);
  return it == FOrdres.end() ? UString() : it->second;
}

void TTableOrdres::VerifierOrdreRecu(const UString& ANom,
                                     IAutorisationInvocation* AAutorisation) const {
  auto it = FOrdres.find(ANom);
  if (it == FOrdres.end()) throw EExceptionSerialisable(Format(RS_OrdreInconnu, {ANom}));
  const UString& LDroit = it->second;
  // An order has no proxy nor method index: the right alone is asked.
  if (!LDroit.empty() &&
      !(AAutorisation && AAutorisation->AutoriserInvocation(TGUID{}, nullptr, -1, LDroit)))
    throw EExceptionSerialisable(Format(RS_OrdreRefuse, {ANom, LDroit}));
}

void TTableOrdres::ExecuterOrdreRecu(TOrdreReseau& AOrdre, IAutorisationInvocation* AAutorisation,
                                     IPtr<IResultat>& AResultat) const {
  VerifierOrdreRecu(AOrdre.GetNomOrdre(), AAutorisation);
  AOrdre.Executer(AResultat);
}

void TFSModeRequete::Serialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSModeRequete>(AObjet)) return o->SerialiserParametres(AFormatter);
  TFSTout::Serialiser(AObjet, AFormatter);
}

void TFSModeRequete::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSModeRequete>(AObjet)) return o->DeserialiserParametres(AFormatter);
  TFSTout::Deserialiser(AObjet, AFormatter);
}

TFSModeRequete* TFSModeRequete::Instance() {
  static TFSModeRequete* LInstance = CreerNonCompte<TFSModeRequete>(false);
  return LInstance;
}

void TFSModeReponse::Serialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSModeReponse>(AObjet)) return o->SerialiserReponse(AFormatter, this);
  TFSTout::Serialiser(AObjet, AFormatter);
}

void TFSModeReponse::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSModeReponse>(AObjet)) return o->DeserialiserReponse(AFormatter, this);
  TFSTout::Deserialiser(AObjet, AFormatter);
}

TFSModeReponse* TFSModeReponse::Instance() {
  static TFSModeReponse* LInstance = CreerNonCompte<TFSModeReponse>(false);
  return LInstance;
}

}  // namespace tessaron

/*
 * Runs the main-thread side of the server: it starts and stops the listener thread, and takes from
 * it the calls, traces and failures it has queued. The listener posts a wake-up to the main loop,
 * which leads to Executer, as the idle pass does through Invoquer. Executer gives each call to
 * TraiterAppel, which runs the subclass's step and hands the exchange back, or leaves it in
 * FAppelsDiffere for a later pass. FThread is both the listener and the active state, so code that
 * calls out to a handler or an activation listener must test it again afterwards.
 */
#include "web/ServeurHttp.h"

#include <cstring>

#include "database/OptionsLibrairies.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"
#include "web/Ressources.h"

namespace tessaron {

namespace {

// How long a stop waits for the answers already composed (real time: the
// listener sends them on its own thread).
constexpr std::chrono::milliseconds KDelaiReponsesAvantArret{2000};

// The tick count of the clock seam, in ms, wrapping as a 32-bit counter.
uint32_t TicksSrv() {
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(HorlogeCourante().Maintenant())
          .count());
}

// The unsigned subtraction stays right when the counter wraps: from 4294967000 to 200 it gives 496
// ms. A delay of 0 never expires.
bool DelaiEcouleSrv(const TEchangeServeurHttp& AEchange) {
  const uint32_t LDelai = AEchange.DelaiDiffere();
  return LDelai != 0 && static_cast<uint32_t>(TicksSrv() - AEchange.DebutDiffere()) > LDelai;
}

UString NomApplicationSrv() {
  const IPtr<IInformationApplication> LInfo = GetInformationApplication();
  if (!LInfo) return {};
  return LInfo->GetNomProduit() + u" " + LInfo->VersionEnTexte(LInfo->GetVersion());
}

}  // namespace

uint32_t CodeErreurEcouteHttp(int AErrno) {
  switch (AErrno) {
    case EACCES:
      return KCodeAccesRefuse;
    case EADDRINUSE:
      return KCodePartage;
    case EEXIST:
      return KCodeDejaExistant;
    default:
      return static_cast<uint32_t>(AErrno);
  }
}

// The three mapped codes must be caught before strerror, which would read them as errno values: on
// Linux 5 is an input/output error and 32 a broken pipe.
UString MessageErreurEcouteHttp(uint32_t ACode) {
  switch (ACode) {
    case KCodeAccesRefuse:
      return Charger(RS_ErreurAccesRefuse);
    case KCodePartage:
      return Charger(RS_ErreurPartage);
    case KCodeDejaExistant:
      return Charger(RS_ErreurDejaExistant);
    default:
      return DepuisUtf8(std::strerror(static_cast<int>(ACode)));
  }
}

UString TexteRaisonsPrefixeHttp(UStringView APrefixe) {
  return Format(RS_RaisonsPrefixeHttp, {APrefixe});
}

EExceptionServeurHttp::EExceptionServeurHttp(uint32_t ACode, UStringView ATexteSupplementaire)
    : Exception(
          Format(RS_ArretServeurHttp, {ACode, MessageErreurEcouteHttp(ACode)}) +
          (ATexteSupplementaire.empty() ? UString() : u"\r\n" + UString(ATexteSupplementaire))),
      FCode(ACode) {}

TServeurHttp::TServeurHttp(UStringView APrefixe, UStringView ANomServeur,
                           TypeDeclenchementServiceCorva ADeclenchement,
                           TypePrioriteServiceCorva APriorite, bool AActif,
                           TEcrivainTraces AEcrivain)
    : TObjetInterfacable(true),
      FPrefixeUrl(APrefixe),
      FNomServeur(ANomServeur),
      FDeclenchement(ADeclenchement),
      FPriorite(APriorite),
      FActifACreation(AActif),
      FEcrivain(std::move(AEcrivain)) {}

// When the option is off the writer is replaced by an empty one, and Activer then tells the
// listener to collect no traces.
TServeurHttp::TServeurHttp(UStringView APrefixe, TEcrivainTraces AEcrivain, bool AActif)
    : TServeurHttp(APrefixe, NomApplicationSrv(), dsiIdle, psiIndifferent, AActif,
                   OptionsLibrairies().serveurhttp.TracesThreadEcoute ? std::move(AEcrivain)
                                                                      : TEcrivainTraces{}) {}

// Registration waits until the object is complete: the services may activate it at once, and the
// listener then calls NouvelEchange, which a subclass overrides.
void TServeurHttp::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  FEnregistre = true;
  TServicesApplication::Ajouter(IPtr<IServiceCorva>(this), FDeclenchement, FPriorite,
                                FActifACreation);
}

// The token is emptied first, so that a wake-up still waiting in the main loop finds null instead
// of a dying server.
TServeurHttp::~TServeurHttp() {
  *FJeton = nullptr;
  Desactiver();
}

// May be called again: the second call finds the service off and FEnregistre false, and does
// nothing.
void TServeurHttp::Fermer() {
  SetServiceActif(false);
  if (!FEnregistre) return;
  FEnregistre = false;
  TServicesApplication::Enlever(IPtr<IServiceCorva>(this));
}

int TServeurHttp::AjouterEcouteurException(TEcouteurException AEcouteur) {
  FEcouteursException.emplace_back(++FDernierJeton, std::move(AEcouteur));
  return FDernierJeton;
}

int TServeurHttp::AjouterEcouteurActivation(TEcouteurActivation AEcouteur) {
  FEcouteursActivation.emplace_back(++FDernierJeton, std::move(AEcouteur));
  return FDernierJeton;
}

// Both lists draw their tokens from one counter, so a token matches one listener at most and both
// lists can be searched.
void TServeurHttp::EnleverEcouteur(int AJeton) {
  std::erase_if(FEcouteursException, [&](const auto& e) { return e.first == AJeton; });
  std::erase_if(FEcouteursActivation, [&](const auto& e) { return e.first == AJeton; });
}

uint16_t TServeurHttp::PortEcoute() const {
  return FThread ? FThread->PortEcoute() : 0;
}

const TypeCompteursEcouteHttp* TServeurHttp::Compteurs() const {
  return FThread ? &FThread->Compteurs() : nullptr;
}

IPtr<TEchangeServeurHttp> TServeurHttp::NouvelEchange() {
  return Nouveau<TEchangeServeurHttp>();
}

IPtr<TEchangeServeurHttp> TServeurHttp::CreerEchange() {
  return NouvelEchange();
}

// Nothing to do: the counted reference releases the exchange.
void TServeurHttp::LibererEchange(const IPtr<TEchangeServeurHttp>&) {}

void TServeurHttp::SetServiceActif(bool AServiceActif) {
  if (AServiceActif == GetServiceActif()) return;
  if (AServiceActif)
    Activer();
  else
    Desactiver();
}

// The wake-up runs on the listener's side and only posts; the server is touched later, on the main
// loop. It captures a weak token and not the server, so a pending wake-up neither keeps the server
// alive nor reaches it once destroyed.
void TServeurHttp::Activer() {
  TBoucleMessages* LBoucle = &TBoucleMessages::Principale();
  std::weak_ptr<TServeurHttp*> LJeton = FJeton;
  FThread = std::make_unique<TThreadEcouteServeurHttp>(
      *this, FPrefixeUrl, static_cast<bool>(FEcrivain), FReglages, FNomServeur, [LBoucle, LJeton] {
        LBoucle->Poster([LJeton] {
          const std::shared_ptr<TServeurHttp*> s = LJeton.lock();
          if (s && *s) (*s)->ExecuterAuReveil();
        });
      });
}

// The order matters: wait for the answers, ask for the stop, join the thread, and only then take
// the last traces, which need FThread still set. Deferred calls are dropped at the start,
// unanswered.
void TServeurHttp::Desactiver() {
  FAppelsDiffere.clear();
  if (!FThread) return;
  // Answers already composed go out before the listener stops (a stop asked
  // through the console answers that very request).
  FThread->AttendreReponses(KDelaiReponsesAvantArret);
  FThread->DemanderArret();
  FThread->AttendreFin();
  ViderTraces();
  FThread.reset();
}

void TServeurHttp::ViderTraces() {
  if (!FThread) return;
  for (const UString& LLigne : FThread->RecupererTracesEnAttente())
    if (FEcrivain) FEcrivain(LLigne);
}

// Lets one pass in at a time; a caller that gets true owes one SortirInvocation. It keeps a
// handler that runs the main loop from starting a second pass inside its own.
bool TServeurHttp::EntrerInvocation() {
  if (FCompteurEntrees != 0) return false;
  FCompteurEntrees = 1;
  return true;
}

bool TServeurHttp::Invoquer() {
  return Executer();
}

void TServeurHttp::ExecuterAuReveil() {
  // A handler may drop the last other reference.
  const IPtr<TServeurHttp> LGarde(this);
  if (!GetServiceActif() || !EntrerInvocation()) return;
  // Declared after LGarde, hence destroyed before it: the counter is decremented while the server
  // still exists, even if Executer throws.
  struct TSortie {
    TServeurHttp* s;
    ~TSortie() { s->SortirInvocation(); }
  } LSortie{this};
  Executer();
}

bool TServeurHttp::Executer() {
  if (!FThread) return true;
  if (std::exception_ptr LException = FThread->ExceptionARedeclencher()) {
    FThread->AttendreFin();
    ViderTraces();
    FAppelsDiffere.clear();
    // The listener is released before the exception listeners run, so they see the service
    // inactive and may switch it on again.
    FThread.reset();
    const UString LMessage = MessageDe(LException, u"");
    // A copy is walked, because a listener may add or remove listeners while it runs.
    const auto LEcouteurs = FEcouteursException;
    for (const auto& e : LEcouteurs) e.second(LMessage);
    SurException(LException);
    return true;
  }
  if (FThread->PrendreNotificationEcoute()) {
    const auto LEcouteurs = FEcouteursActivation;
    for (const auto& e : LEcouteurs) e.second();
    SurActivation();
    if (!FThread) return true;
  }
  ViderTraces();
  std::vector<TAppelThreadPrincServeurHttp> LAppels =
      FThread->RecupererAppelsThreadPrincEnAttente();
  // New calls come first and deferred ones after. With 2 new and 3 deferred, indexes 0 and 1 are
  // new and 2 to 4 are returning.
  const size_t LNouveaux = LAppels.size();
  for (auto& a : FAppelsDiffere) LAppels.push_back(std::move(a));
  FAppelsDiffere.clear();
  for (size_t i = 0; i < LAppels.size(); ++i) {
    bool LRendu = false;
    TraiterAppel(LAppels[i], LRendu);
    if (!FThread) return true;  // a handler switched the server off
    if (LRendu) continue;
    // Only a new call is stamped: a returning one keeps its first start, otherwise its delay would
    // begin again on each pass and never run out.
    if (i < LNouveaux) LAppels[i]->Echange->SetDebutDiffere(TicksSrv());
    FAppelsDiffere.push_back(std::move(LAppels[i]));
  }
  return true;
}

// Leaves ARendu false when the call stays with the caller. When it is true AAppel may have been
// moved from, and neither it nor its exchange may be used any more.
void TServeurHttp::TraiterAppel(TAppelThreadPrincServeurHttp& AAppel, bool& ARendu) {
  TEchangeServeurHttp& e = *AAppel->Echange;
  // The delay is checked before the handler, which is not run again once it has passed.
  if (e.Differe() && DelaiEcouleSrv(e)) {
    e.SetDiffere(false);
    e.ComposerPage500(u"");
  } else {
    // Nothing a handler raises reaches the loop: the exchange always goes back.
    try {
      // A deferred call keeps its Genre, so it returns to the step that deferred it.
      if (AAppel->Genre == atpVerifierEntetes)
        VerifierEntetes(e);
      else
        TraiterRequete(e);
    } catch (const std::exception& x) {
      e.SetDiffere(false);
      e.ComposerPage500(MessageDe(x));
    } catch (...) {
      e.SetDiffere(false);
      e.ComposerPage500(u"");
    }
  }
  if (e.Differe()) return;
  ARendu = true;
  // The handler may have switched the server off; there is then no listener to take the call back.
  if (FThread) FThread->SignalerAppelThreadPrincTermine(std::move(AAppel));
}

}  // namespace tessaron

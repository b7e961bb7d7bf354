// The communication service (ServiceCommunication.h).
#include "service/pipes/ServiceCommunication.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/pipes/RessourcesCommunication.h"

namespace tessaron {

// The main-loop service that runs the dispatch. It holds its owner uncounted
// (the owner unregisters it before it goes), so that registering it does not
// keep the owner alive.
class TServiceCommunication::TServiceBoucle : public TObjetInterfacable,
                                              public virtual IServiceCorva {
 public:
  TS_CLASSE(TServiceBoucle, TObjetInterfacable)
  TS_INTERFACES(IServiceCorva)
  explicit TServiceBoucle(TServiceCommunication* AService)
      : TObjetInterfacable(true), FService(AService) {}
  // Always active: the notifications must reach the subscribers until the
  // owner stops the thread, whatever stops the other services.
  bool GetServiceActif() override { return FService != nullptr; }
  // Ignores the request: the state follows FService alone and changes only through Oublier.
  void SetServiceActif(bool) override {}
  bool Invoquer() override { return FService ? FService->Invoquer() : true; }
  // False once the owner is forgotten, whereas Invoquer then answers true without doing anything.
  // While the owner lives, its own counter is used, so loop passes and posted dispatches are
  // counted together.
  bool EntrerInvocation() override { return FService && FService->EntrerInvocation(); }
  void SortirInvocation() override {
    if (FService) FService->SortirInvocation();
  }
  // Called by the owner's destructor. A reference to this object that outlives the owner then
  // finds null instead of a dangling pointer.
  void Oublier() { FService = nullptr; }

 private:
  TServiceCommunication* FService;
};

namespace {

// Waits for the start (or the stop) of the I/O thread, and gathers the errors
// reported before the start.
class TParamAppelSynchroneActivationServiceCommunication
    : public TObjetInterfacable,
      public virtual IParamAppelSynchroneServiceCommunication,
      public virtual IAbonneServiceCommunication {
 public:
  TS_CLASSE(TParamAppelSynchroneActivationServiceCommunication, TObjetInterfacable)
  TS_INTERFACES(IParamAppelSynchroneServiceCommunication, IAbonneServiceCommunication)
  explicit TParamAppelSynchroneActivationServiceCommunication(bool AAttendreDemarrage)
      : TObjetInterfacable(true), FAttendreDemarrage(AAttendreDemarrage) {}

  // The pointer aims at a local variable of Attendre, so it is valid only until AttenteTerminee
  // clears it.
  void DeclPtrAttenteTerminee(bool* APtr) override { FPtrAttenteTerminee = APtr; }
  void AttenteTerminee() override {
    // Cleared before the throw: an event that comes after the wait must not write into a stack
    // frame that is gone.
    FPtrAttenteTerminee = nullptr;
    if (FErreur) throw Exception(FMessages);
  }

  void SurDemarrage() override {
    // When a stop is awaited, a start notification still in the queue must not end the wait.
    if (FAttendreDemarrage) Terminer();
  }
  void SurOuvertureCanal(int64_t) override {}
  void SurFermetureCanal(int64_t) override {}
  void SurEnvoiDonnees(int64_t, int32_t) override {}
  void SurReceptionDonnees(int64_t, std::vector<uint8_t>&) override {}
  void SurDiffusionParametre(int64_t, const IPtr<IInterface>&) override {}
  void SurTrace(const UString&) override {}
  void SurErreur(int64_t, const UString& AMessage) override {
    // Errors count only while a start is awaited and not yet reached. A wait for the stop
    // therefore never raises from AttenteTerminee.
    if (!FAttendreDemarrage || !FPtrAttenteTerminee || *FPtrAttenteTerminee) return;
    // The separator goes between texts only: "a" then "b" gives "a\r\nb".
    if (FErreur) FMessages += u"\r\n";
    FMessages += AMessage;
    FErreur = true;
  }
  // Ends both kinds of wait. A start that fails ends here, and AttenteTerminee then raises with
  // the texts gathered.
  void SurArret() override { Terminer(); }

 private:
  void Terminer() {
    if (FPtrAttenteTerminee) *FPtrAttenteTerminee = true;
  }
  bool* FPtrAttenteTerminee = nullptr;
  bool FAttendreDemarrage;
  bool FErreur = false;
  UString FMessages;
};

}  // namespace

TServiceCommunication::TServiceCommunication()
    : TObjetInterfacable(true),
      FJeton(std::make_shared<TServiceCommunication*>(this)),
      FAbonnes(FGestionnaire.GetInvocateurMultipleType<IAbonneServiceCommunication>()) {
  auto LService = Nouveau<TServiceBoucle>(this);
  // Plain pointer to the concrete type, needed to call Oublier; the counted reference in
  // FServiceBoucle keeps the object alive.
  FBoucle = LService.get();
  FServiceBoucle = LService;
  TServicesApplication::Ajouter(FServiceBoucle, dsiIdle, psiEnPremier, true);
}

TServiceCommunication::~TServiceCommunication() {
  try {
    SetServiceActif(false);
  } catch (...) {
    // A destructor reports nothing: the thread is gone either way.
  }
  FThread.reset();
  *FJeton = nullptr;
  TServicesApplication::Enlever(FServiceBoucle);
  FBoucle->Oublier();
}

void TServiceCommunication::CreerThread() {
  // The posted closures hold the token weakly, so a dispatch waiting in the loop does not prolong
  // the service. It does nothing if the token has expired or its pointer was cleared.
  std::weak_ptr<TServiceCommunication*> LJeton = FJeton;
  TBoucleMessages* LBoucle = &TBoucleMessages::Principale();
  FThread = std::make_unique<TThreadCommunication>(FPointDAttache, [LBoucle, LJeton] {
    LBoucle->Poster([LJeton] {
      auto LService = LJeton.lock();
      if (LService && *LService) (*LService)->Distribuer();
    });
  });
}

void TServiceCommunication::Distribuer() {
  // Holds the service through the dispatch: a subscriber may drop the last
  // other reference.
  IPtr<IServiceCorva> LMoi(static_cast<IServiceCorva*>(this));
  if (!EntrerInvocation()) return;
  // Restores the counter even when a subscriber raises. Being declared after LMoi, it is destroyed
  // first, while the service is still held.
  struct TSortie {
    TServiceCommunication* s;
    ~TSortie() { s->SortirInvocation(); }
  } LSortie{this};
  Invoquer();
}

void TServiceCommunication::SetServiceActif(bool AActif) {
  if (AActif == GetServiceActif()) return;
  auto LParam = Nouveau<TParamAppelSynchroneActivationServiceCommunication>(AActif);
  IPtr<IAbonneServiceCommunication> LAbonne(LParam);
  // Subscribed before the thread is created or asked to stop, so that the awaited notification
  // cannot be missed.
  FAbonnes->Abonner(LAbonne);
  struct TDesabonner {
    TServiceCommunication* s;
    IPtr<IAbonneServiceCommunication> a;
    ~TDesabonner() { s->FAbonnes->Desabonner(a); }
  } LDesabonner{this, LAbonne};
  if (AActif) {
    CreerThread();
    Attendre(LParam.get(), 0, false);
    return;
  }
  // Stops in two steps: a request that lets writes finish, with a limited wait, then a firm one
  // without limit if FThread still exists. Delivering gpArret is what resets FThread during the
  // wait.
  FThread->DemanderArret(true);
  Attendre(LParam.get(), 3000, true);
  if (FThread) {
    FThread->DemanderArret(false);
    Attendre(LParam.get(), 0, true);
  }
}

void TServiceCommunication::Demarrer() {
  if (!FThread) CreerThread();
}

bool TServiceCommunication::Attendre(IParamAppelSynchroneServiceCommunication* AParam,
                                     uint32_t ADelai, bool AIgnorerFin) {
  // Holds the parameter while the loop runs, since handlers called meanwhile may release other
  // references to it.
  IPtr<IParamAppelSynchroneServiceCommunication> LParam(AParam);
  bool LFini = false;
  LParam->DeclPtrAttenteTerminee(&LFini);
  TBoucleMessages& LBoucle = TBoucleMessages::Principale();
  IHorloge& LHorloge = LBoucle.GetHorloge();
  const TInstant LDebut = LHorloge.Maintenant();
  // Wakes the loop when the delay is over, should nothing else come.
  const TBoucleMessages::TIdTimer LTimer = ADelai != 0 ? LBoucle.CreerTimer(ADelai, [] {}) : 0;
  struct TFin {
    TBoucleMessages& b;
    TBoucleMessages::TIdTimer t;
    ~TFin() {
      if (t != 0) b.LibererTimer(t);
    }
  } LFin{LBoucle, LTimer};
  while (!LFini && FThread) {
    if (!AIgnorerFin && LBoucle.EstTermine()) break;
    // The limit must be exceeded: with 3000, the wait goes on at exactly 3000 ms elapsed.
    if (ADelai != 0 && LHorloge.Maintenant() - LDebut > std::chrono::milliseconds(ADelai)) break;
    LBoucle.TraiterUnMessage();
  }
  // Called after a timeout too, because it must detach LFini before this frame ends. If it raises,
  // LFin still frees the timer.
  LParam->AttenteTerminee();
  return LFini;
}

void TServiceCommunication::EnvoyerDonnees(TypeCanal ACanal, std::vector<uint8_t>& ADonnees,
                                           int32_t ANumeroAppel) {
  if (FThread) FThread->DemanderEnvoiDonnees(ACanal, ADonnees, ANumeroAppel);
}

void TServiceCommunication::DiffuserParametre(TypeCanal ACanal, IPtr<IInterface> AParametre) {
  if (FThread) {
    FThread->DemanderDiffusionParametre(ACanal, std::move(AParametre));
    return;
  }
  // Without a thread there is no queue: the subscribers run inside the caller's own call.
  FAbonnes->GetInvocateur()->SurDiffusionParametre(ACanal, AParametre);
}

void TServiceCommunication::FermerCanal(TypeCanal ACanal, UStringView ARaison) {
  if (FThread) FThread->DemanderFermetureCanal(ACanal, ARaison);
}

int32_t TServiceCommunication::NouveauNumeroAppel() {
  // Tests before adding, since INT32_MAX + 1 would overflow a signed integer. After
  // SetDernierNumeroAppel(41) the next number is 42.
  FDernierNumeroAppel = FDernierNumeroAppel == INT32_MAX ? 1 : FDernierNumeroAppel + 1;
  return FDernierNumeroAppel;
}

void TServiceCommunication::Notifier(TypeParamServiceCommunication& p) {
  auto LAbonnes = FAbonnes->GetInvocateur();
  switch (p.Genre) {
    case gpDemarrage:
      LAbonnes->SurDemarrage();
      break;
    case gpOuvertureCanal:
      // Recorded before the subscribers are told, so CanalPairLocal already answers for this
      // channel inside SurOuvertureCanal. On closing, the entry is likewise removed first.
      if (p.PairLocal) FCanauxLocaux.insert(p.Canal);
      LAbonnes->SurOuvertureCanal(p.Canal);
      break;
    case gpFermetureCanal:
      FCanauxLocaux.erase(p.Canal);
      LAbonnes->SurFermetureCanal(p.Canal);
      break;
    case gpEnvoiDonnees:
      LAbonnes->SurEnvoiDonnees(p.Canal, p.NumeroAppel);
      break;
    case gpReceptionDonnees:
      LAbonnes->SurReceptionDonnees(p.Canal, p.Donnees);
      break;
    case gpDiffusionParametre:
      LAbonnes->SurDiffusionParametre(p.Canal, p.Parametre);
      break;
    case gpTrace:
      LAbonnes->SurTrace(p.StrMessage);
      break;
    case gpErreur:
      LAbonnes->SurErreur(p.Canal, p.StrMessage);
      break;
    case gpArret:
      // The thread is waited for and released before SurArret, so subscribers already see
      // GetServiceActif false. The null FThread also ends the loop in Attendre.
      if (FThread) FThread->AttendreFin();
      FThread.reset();
      FCanauxLocaux.clear();
      LAbonnes->SurArret();
      break;
  }
}

bool TServiceCommunication::Invoquer() {
  // A subscriber may drop the last reference to this service while it is
  // notified: the service lives until the dispatch is over.
  const IPtr<TServiceCommunication> LGarde(this);
  // FListe is normally empty on entry. If a subscriber pumps the loop during the first of three
  // events, the nested dispatch finds two left and traces a counter of 2.
  if (FCompteurExecutions != 0 && !FListe.empty())
    FAbonnes->GetInvocateur()->SurTrace(Charger(RS_ReentranceServiceCommunication) +
                                        U(std::to_string(FCompteurExecutions)));
  if (FThread) FThread->RecupererParamPourService(FListe);
  while (!FListe.empty()) {
    // Out of the list before its event: a nested dispatch takes the next one.
    TypeParamServiceCommunication p = std::move(FListe.front());
    // If a subscriber raises, its event is not delivered again, and the remaining ones stay in
    // FListe for the next dispatch.
    FListe.pop_front();
    Notifier(p);
  }
  return true;
}

}  // namespace tessaron

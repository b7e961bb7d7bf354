// The service of verifiable objects.
#include "service/application/Verifiables.h"

#include <algorithm>
#include <atomic>

#include "foundation/objets/DictionnaireExtensions.h"
#include "service/application/Ressources.h"

namespace tessaron {

namespace {

// Keeps lists of verifiable objects, asks each object of a list to verify itself and sends the
// combined error to the subscribed handlers. Traiter builds that error and Diffuser passes it on.
// The store finds the calling thread's list through a one-entry thread memory, recognised by a
// store number drawn from this counter. One counted service instance is created on first need and
// given up by Finaliser; while active, it keeps a main-loop timer whose ticks bring the loop round
// for its pass.
std::atomic<uint64_t> GNumeroStockage{0};
// Set once a store's destruction has begun: the per-thread memory is no
// longer trusted.
std::atomic<bool> GDestructionStockageCommencee{false};

// The last list this thread looked up and the number of its store. Store numbers start at 1, so
// the initial 0 matches none.
struct TMemoireThread {
  uint64_t Numero = 0;
  TListeInterfaces* Liste = nullptr;
};
thread_local TMemoireThread GMemoireThread;

TServiceVerifiables* GService = nullptr;  // counted: one reference held here

bool EstVerifiable(const IPtr<IInterface>& AInterface) {
  return Supports<IVerifiable>(AInterface) != nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------

TStockageVerifiablesParThread::TStockageVerifiablesParThread(const void* AProprietaire)
    : TStockageInterfacesParThread(AProprietaire), FNumero(++GNumeroStockage) {}

TStockageVerifiablesParThread::~TStockageVerifiablesParThread() {
  // Raised before the entries go, so that no thread follows a remembered pointer into a freed
  // list. It is never lowered: from then on every store uses the base lookup.
  GDestructionStockageCommencee = true;
  LibererEntrees();
}

TListeInterfaces* TStockageVerifiablesParThread::GetDonnees() {
  if (GDestructionStockageCommencee) return TStockageInterfacesParThread::GetDonnees();
  // Compares numbers rather than addresses, since a new store may be allocated where an old one
  // was. A thread that alternates between two stores looks its list up again at each change.
  if (GMemoireThread.Numero != FNumero) {
    GMemoireThread.Liste = TStockageInterfacesParThread::GetDonnees();
    GMemoireThread.Numero = FNumero;
  }
  return GMemoireThread.Liste;
}

// ---------------------------------------------------------------------------

TServiceVerifiables::TServiceVerifiables()
    : TServiceInterfaces(std::make_unique<TStockageVerifiablesParThread>(this)),
      FSurErreur(Nouveau<TObjInvocateurMultiplePtrMethode<IErreur*>>()) {}

TServiceVerifiables::~TServiceVerifiables() {
  LibererTimer();
}

bool TServiceVerifiables::Ajouter(const IPtr<IInterface>& AInterface) {
  // An object without IVerifiable is refused with false and never reaches the list.
  return EstVerifiable(AInterface) && TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceVerifiables::Enlever(const IPtr<IInterface>& AInterface) {
  return EstVerifiable(AInterface) && TServiceInterfaces::Enlever(AInterface);
}

void TServiceVerifiables::Traiter(IPtr<IErreur>& AReponse) {
  // Starts from nil, so the result stays nil unless an object reports an error; a previous error
  // of the caller is not carried over.
  AReponse.reset();
  // An object may leave the list while it verifies itself.
  const std::vector<IPtr<IInterface>> LInstantane = Liste().Elements;
  for (const auto& i : LInstantane) {
    IPtr<IVerifiable> v = Supports<IVerifiable>(i);
    if (!v) continue;
    IPtr<IErreur> LReponse;
    v->Verifier(nullptr, LReponse);
    // Each error is merged into the common one under the service's title, so one failing object
    // does not keep the following ones from being verified.
    if (LReponse) LReponse->CumulerDansErreur(AReponse, Charger(RS_TitreServiceVerifiables));
  }
}

void TServiceVerifiables::Traiter(IPtr<IInterface>& AResultat) {
  IPtr<IErreur> LReponse;
  Traiter(LReponse);
  AResultat = LReponse;
}

void TServiceVerifiables::Diffuser(const IPtr<IInterface>& AResultat) {
  // A nil result, which means that nothing failed, calls no handler.
  if (IPtr<IErreur> LErreur = Supports<IErreur>(AResultat))
    FSurErreur->GetInvocateur()(LErreur.get());
}

void TServiceVerifiables::SetServiceActif(bool AServiceActif) {
  TServiceInterfaces::SetServiceActif(AServiceActif);
  if (!AServiceActif) {
    LibererTimer();
    return;
  }
  // Activating twice keeps the first timer. Off the main thread the service becomes active without
  // a timer, because the timer belongs to the main loop.
  if (FTimer || !EstThreadPrincipal()) return;
  FBoucle = &TBoucleMessages::Principale();
  // The tick only wakes the loop: the pass runs on the loop turn that follows.
  FTimer = FBoucle->CreerTimer(FIntervalleReveil, [] {});
}

void TServiceVerifiables::LibererTimer() {
  if (!FTimer) return;
  // A loop that is no longer the main one took its timers with it.
  if (EstThreadPrincipal() && FBoucle == &TBoucleMessages::Principale())
    FBoucle->LibererTimer(FTimer);
  // Forgotten in every case, so a later activation can create a timer in the loop of that moment.
  FTimer = 0;
  FBoucle = nullptr;
}

// ---------------------------------------------------------------------------

void TSingletonVerifiables::Initialiser() {
  if (GService) return;
  // Detacher hands the reference over to the plain global pointer; Finaliser takes it back with
  // Adopter, without counting it a second time.
  GService = Nouveau<TServiceVerifiables>().Detacher();
  TServicesApplication::Ajouter(IPtr<IServiceCorva>(GService), dsiBouclePrincApp, psiEnDernier,
                                false);
  TClasseFinalisable::InscrirePourFinalisation(&TSingletonVerifiables::Finaliser);
}

namespace {
// Gives the database layer one function for both directions, so it needs no knowledge of this
// service. Ajouter and Enlever decide what is accepted.
bool InscrireDansLeService(const IPtr<IInterface>& AVerifiable, bool AInscrire) {
  return AInscrire ? TSingletonVerifiables::Ajouter(AVerifiable)
                   : TSingletonVerifiables::Enlever(AVerifiable);
}
// Verifiables registered by the database layer (stored bases) reach this service.
const bool GInscriptionInstallee = (SetInscriptionVerifiables(&InscrireDansLeService), true);
}  // namespace

void TSingletonVerifiables::Finaliser() {
  if (!GService) return;
  // The global is emptied first, so code called during the shutdown below no longer finds the
  // service, while the local reference keeps it alive until its timer is released.
  auto LService = IPtr<TServiceVerifiables>::Adopter(std::exchange(GService, nullptr));
  TServicesApplication::Enlever(LService);
  LService->SetServiceActif(false);
}

void TSingletonVerifiables::GetService(bool ACreerSiAbsent, IPtr<IServiceCorva>& AService) {
  if (!GService && ACreerSiAbsent) Initialiser();
  // Without a service and without leave to create one, the caller's reference is set to nil.
  AService = GService ? IPtr<IServiceCorva>(GService) : nullptr;
}

IPtr<IInvocateurMultiple<TypeProcSurErreurService>> TSingletonVerifiables::GetSurErreurService() {
  // Subscribing creates the service if needed, so handlers can be attached before the first object
  // is added.
  Initialiser();
  return GService->SurErreur();
}

IPtr<TServiceVerifiables> TSingletonVerifiables::Service() {
  // Does not create the service: nil before Initialiser and after Finaliser.
  return IPtr<TServiceVerifiables>(GService);
}

}  // namespace tessaron

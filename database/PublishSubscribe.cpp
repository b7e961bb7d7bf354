// The event tree: subscriptions, delivery and pruning.
#include "database/PublishSubscribe.h"

#include <algorithm>

namespace tessaron {

// The hash is taken from FContenu because AContenu has been moved from; FContenu must stay
// declared before FHashContenu.
TNoeudEvenement::TNoeudEvenement(TNoeudEvenement* AParent, UString AContenu)
    : FContenu(std::move(AContenu)),
      FParent(AParent),
      FNiveau(AParent ? AParent->FNiveau + 1 : 0),
      FHashContenu(Hacher(FContenu)) {}

// At most the last three characters count, the final one in the low byte: "12" gives 0x02003132
// and "API" gives 0x03415049. Longer words of equal length and ending collide, so Suffixe compares
// the text as well.
uint32_t TNoeudEvenement::Hacher(UStringView AMot) {
  uint32_t h = static_cast<uint32_t>(AMot.size()) << 24;
  const size_t n = AMot.size();
  for (size_t k = n > 3 ? n - 3 : 0; k < n; ++k)
    h += static_cast<uint32_t>(AMot[k]) << (8 * (n - 1 - k));
  return h;
}

TNoeudEvenement* TNoeudEvenement::Suffixe(UStringView AMot, uint32_t AHash) const {
  for (const auto& s : FSuffixes)
    if (s->FHashContenu == AHash && s->FContenu == AMot) return s.get();
  return nullptr;
}

TPublisher::TPublisher() : FRacine(nullptr, UString()) {}
TPublisher::~TPublisher() = default;

TNoeudEvenement* TPublisher::Trouver(std::span<const UString> AChemin) const {
  const TNoeudEvenement* n = &FRacine;
  for (const UString& m : AChemin) {
    n = n->Suffixe(m, TNoeudEvenement::Hacher(m));
    if (!n) return nullptr;
  }
  return const_cast<TNoeudEvenement*>(n);
}

TNoeudEvenement* TPublisher::TrouverOuCreer(std::span<const UString> AChemin) {
  TNoeudEvenement* n = &FRacine;
  for (const UString& m : AChemin) {
    TNoeudEvenement* s = n->Suffixe(m, TNoeudEvenement::Hacher(m));
    if (!s) {
      n->FSuffixes.push_back(std::make_unique<TNoeudEvenement>(n, m));
      s = n->FSuffixes.back().get();
    }
    n = s;
  }
  return n;
}

bool TPublisher::Abonner(std::span<const UString> AChemin, TCallbackNotification ARoutine,
                         void* AContexte) {
  TNoeudEvenement* n = TrouverOuCreer(AChemin);
  const TypeCallbackNotification c{ARoutine, AContexte};
  // A subscription is the pair of routine and context: the same routine with two contexts is
  // called twice per event.
  if (std::find(n->FCallbacks.begin(), n->FCallbacks.end(), c) != n->FCallbacks.end()) return false;
  n->FCallbacks.push_back(c);
  return true;
}

bool TPublisher::AbonnerATout(TCallbackNotification ARoutine, void* AContexte) {
  return Abonner(std::span<const UString>(), ARoutine, AContexte);
}

bool TPublisher::Desabonner(std::span<const UString> AChemin, TCallbackNotification ARoutine,
                            void* AContexte) {
  TNoeudEvenement* n = Trouver(AChemin);
  if (!n) return false;
  auto it = std::find(n->FCallbacks.begin(), n->FCallbacks.end(),
                      TypeCallbackNotification{ARoutine, AContexte});
  if (it == n->FCallbacks.end()) return false;
  n->FCallbacks.erase(it);
  Elaguer(n);
  return true;
}

bool TPublisher::AbonnerOuDesabonner(bool AAbonner, std::span<const UString> AChemin,
                                     TCallbackNotification ARoutine, void* AContexte) {
  return AAbonner ? Abonner(AChemin, ARoutine, AContexte)
                  : Desabonner(AChemin, ARoutine, AContexte);
}

// During a delivery, the node being called still finishes its copied list, while its ancestors,
// read later, have nothing left to call.
void TPublisher::ViderAbonnes() {
  std::vector<TNoeudEvenement*> LPile{&FRacine};
  while (!LPile.empty()) {
    TNoeudEvenement* n = LPile.back();
    LPile.pop_back();
    n->FCallbacks.clear();
    for (auto& s : n->FSuffixes) LPile.push_back(s.get());
  }
}

// The node is created if needed, so a path without subscribers can be blocked; its non-zero count
// then protects it from pruning. Two deactivations take two activations, the second bringing the
// count back to 0.
void TPublisher::ActivationEvenement(std::span<const UString> AChemin, bool AActiver) {
  TNoeudEvenement* n = TrouverOuCreer(AChemin);
  n->FNbDesactivations += AActiver ? -1 : 1;
  Elaguer(n);
}

void TPublisher::Notifier(std::span<const UString> AChemin, void* AArgument) {
  // Nodes stay alive until the outermost delivery returns.
  struct TGarde {
    TPublisher* P;
    explicit TGarde(TPublisher* p) : P(p) { ++P->FProfondeurNotification; }
    ~TGarde() {
      // Runs on early returns and exceptions too. A Notifier nested in a callback goes from depth
      // 2 to 1 and leaves the pruning to the outer one, which still has to follow FParent.
      if (--P->FProfondeurNotification == 0 && P->FElagageDiffere) {
        P->FElagageDiffere = false;
        ElaguerSousArbre(P->FRacine);
      }
    }
  } LGarde(this);
  const int32_t LProfondeur = static_cast<int32_t>(AChemin.size());
  TNoeudEvenement* n = &FRacine;
  while (true) {
    // Tested on the way down, before anyone is called: a callback that deactivates a node affects
    // later events, not this one.
    if (n->FNbDesactivations > 0) return;
    if (n->FNiveau == LProfondeur) break;
    const UString& m = AChemin[static_cast<size_t>(n->FNiveau)];
    TNoeudEvenement* s = n->Suffixe(m, TNoeudEvenement::Hacher(m));
    if (!s) break;
    n = s;
  }
  std::vector<TypeCallbackNotification> LCopie;
  for (; n; n = n->FParent) {
    if (n->FCallbacks.empty()) continue;
    LCopie = n->FCallbacks;
    // For API/Cours/ApresCreation/12 with nodes only down to API/Cours, the subscribers there get
    // {ApresCreation, 12} and the root's get all four words. The span views the caller's array, so
    // a callback must copy the words it keeps.
    const auto LMots = AChemin.subspan(static_cast<size_t>(n->FNiveau));
    for (const auto& c : LCopie) c.Routine(c.Contexte, this, LMots, AArgument);
  }
}

void TPublisher::Elaguer(TNoeudEvenement* ANoeud) {
  if (FProfondeurNotification > 0) {
    // A delivery may still be walking these nodes.
    FElagageDiffere = true;
    return;
  }
  // The root has no parent and is never Elaguable, which ends the climb and keeps p non-null. The
  // parent is read first because the erase destroys ANoeud.
  while (ANoeud && ANoeud->Elaguable()) {
    TNoeudEvenement* p = ANoeud->FParent;
    std::erase_if(p->FSuffixes, [&](const auto& s) { return s.get() == ANoeud; });
    ANoeud = p;
  }
}

void TPublisher::ElaguerSousArbre(TNoeudEvenement& ANoeud) {
  // Children go first, so a branch emptied from its leaves disappears in one pass.
  for (auto& s : ANoeud.FSuffixes) ElaguerSousArbre(*s);
  std::erase_if(ANoeud.FSuffixes, [](const auto& s) { return s->Elaguable(); });
}

int32_t TPublisher::NbNoeuds() const {
  int32_t r = 0;
  std::vector<const TNoeudEvenement*> LPile{&FRacine};
  while (!LPile.empty()) {
    const TNoeudEvenement* n = LPile.back();
    LPile.pop_back();
    ++r;
    for (const auto& s : n->FSuffixes) LPile.push_back(s.get());
  }
  return r;
}

}  // namespace tessaron

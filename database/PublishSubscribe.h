// Publish-subscribe: events are paths of words, from the general to the
// particular ("API", "Cours", "ApresCreation", "12"); a subscriber subscribes
// to a path prefix and receives every event under it.
//
// The publisher keeps a tree of the subscribed prefixes. An event is
// delivered from the deepest node that matches a prefix of its path up to the
// root, each node's subscribers in subscription order, each receiving the
// words of the path that follow its node. A node can be deactivated: while it
// is, no event under it reaches anyone, not even the root's subscribers.
// Subscribers may subscribe and unsubscribe while an event is delivered:
// every node is called over a copy of its subscriptions, and the tree is
// pruned only when the outermost delivery returns.
//
// Publishers are used from one thread (the main thread); callbacks run
// synchronously inside Notifier.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TPublisher;

// A subscriber's routine: (its context, the publisher, the words of the event
// that follow the subscribed node, the event's argument).
using TCallbackNotification = void (*)(void* AContexte, TPublisher* AEmetteur,
                                       std::span<const UString> AMots, void* AArgument);

struct TypeCallbackNotification {
  TCallbackNotification Routine = nullptr;
  void* Contexte = nullptr;
  friend bool operator==(const TypeCallbackNotification&,
                         const TypeCallbackNotification&) = default;
};

// A node of the event tree: the first FNiveau words of a path.
class TNoeudEvenement {
 public:
  TNoeudEvenement(TNoeudEvenement* AParent, UString AContenu);
  const UString& Contenu() const { return FContenu; }
  int32_t Niveau() const { return FNiveau; }
  int32_t NbDesactivations() const { return FNbDesactivations; }
  const std::vector<TypeCallbackNotification>& Callbacks() const { return FCallbacks; }
  size_t NbSuffixes() const { return FSuffixes.size(); }
  // The hash of a word: its length in the high byte plus codes near its end.
  static uint32_t Hacher(UStringView AMot);

 private:
  friend class TPublisher;
  TNoeudEvenement* Suffixe(UStringView AMot, uint32_t AHash) const;
  bool Elaguable() const {
    return FParent && FCallbacks.empty() && FSuffixes.empty() && FNbDesactivations == 0;
  }

  UString FContenu;
  int32_t FNbDesactivations = 0;
  TNoeudEvenement* FParent;
  int32_t FNiveau;
  uint32_t FHashContenu;
  std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes;
  std::vector<TypeCallbackNotification> FCallbacks;
};

class TPublisher {
 public:
  TPublisher();
  virtual ~TPublisher();
  TPublisher(const TPublisher&) = delete;
  TPublisher& operator=(const TPublisher&) = delete;

  // Subscribes to a path prefix; false when the same pair was already there.
  bool Abonner(std::span<const UString> AChemin, TCallbackNotification ARoutine, void* AContexte);
  bool Abonner(std::initializer_list<UString> AChemin, TCallbackNotification ARoutine,
               void* AContexte) {
    return Abonner(std::span<const UString>(AChemin.begin(), AChemin.size()), ARoutine, AContexte);
  }
  // Every event.
  bool AbonnerATout(TCallbackNotification ARoutine, void* AContexte);
  // Removes the pair from the node of exactly that path; true when removed.
  bool Desabonner(std::span<const UString> AChemin, TCallbackNotification ARoutine,
                  void* AContexte);
  bool Desabonner(std::initializer_list<UString> AChemin, TCallbackNotification ARoutine,
                  void* AContexte) {
    return Desabonner(std::span<const UString>(AChemin.begin(), AChemin.size()), ARoutine,
                      AContexte);
  }
  bool AbonnerOuDesabonner(bool AAbonner, std::span<const UString> AChemin,
                           TCallbackNotification ARoutine, void* AContexte);
  // Clears the subscriptions of every node (the nodes stay).
  void ViderAbonnes();
  void Notifier(std::span<const UString> AChemin, void* AArgument = nullptr);
  void Notifier(std::initializer_list<UString> AChemin, void* AArgument = nullptr) {
    Notifier(std::span<const UString>(AChemin.begin(), AChemin.size()), AArgument);
  }
  // Deactivates (count + 1) or activates (count - 1) the node of the path.
  void ActivationEvenement(std::span<const UString> AChemin, bool AActiver);
  void ActivationEvenement(std::initializer_list<UString> AChemin, bool AActiver) {
    ActivationEvenement(std::span<const UString>(AChemin.begin(), AChemin.size()), AActiver);
  }

  const TNoeudEvenement& Racine() const { return FRacine; }
  // Number of nodes of the tree, the root included.
  int32_t NbNoeuds() const;

 private:
  TNoeudEvenement* Trouver(std::span<const UString> AChemin) const;
  TNoeudEvenement* TrouverOuCreer(std::span<const UString> AChemin);
  void Elaguer(TNoeudEvenement* ANoeud);
  static void ElaguerSousArbre(TNoeudEvenement& ANoeud);

  TNoeudEvenement FRacine;
  int32_t FProfondeurNotification = 0;
  bool FElagageDiffere = false;
};

}  // namespace tessaron

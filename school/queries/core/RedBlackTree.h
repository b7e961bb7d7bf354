// Ordered sets of signed 64-bit keys kept in a red-black tree, shared by
// copy-on-write: a copy of the value TypeRedBlackTree costs one reference.
// The nodes are never changed once in a tree and are shared between trees:
// an insertion copies only the path from the root to the new key (about
// twice the logarithm of the size), so the first change made through one
// holder of a shared tree leaves the other holders' tree as it was without
// copying it whole. The linked class parts cache keeps its pairs of parts in
// such sets, so that a transaction's rollback information can hold a
// snapshot of them for nothing.
//
// Main thread only: the node counts are plain numbers, and the tree
// object's reference count is the only sharing between holders.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

enum TypeRedBlackTag : uint8_t { cRed, cBlack };

// A node and the subtree below it, shared by the trees that hold it: the
// count is the number of parents and trees that refer to it, and the last
// release frees the node and releases its children.
class TRedBlackNode {
 public:
  // Takes over one reference to each child.
  TRedBlackNode(int64_t AVal, TypeRedBlackTag ATag, TRedBlackNode* ALeft = nullptr,
                TRedBlackNode* ARight = nullptr)
      : FVal(AVal), FLeft(ALeft), FRight(ARight), FTag(ATag) {}
  TRedBlackNode(const TRedBlackNode&) = delete;
  TRedBlackNode& operator=(const TRedBlackNode&) = delete;

  static TRedBlackNode* Prendre(TRedBlackNode* ANoeud) {
    if (ANoeud) ++ANoeud->FReferences;
    return ANoeud;
  }
  static void Relacher(TRedBlackNode* ANoeud);

  // A new reference to the root of a tree holding the keys of ARacine (none:
  // empty) and AVal; ARacine is left as it was and shares with the result
  // every subtree off the path to AVal. ARacine itself when AVal is there.
  static TRedBlackNode* Add(TRedBlackNode* ARacine, int64_t AVal);
  bool Contains(int64_t AVal) const;

  const int64_t FVal;
  TRedBlackNode* const FLeft;
  TRedBlackNode* const FRight;
  TypeRedBlackTag FTag;  // changed only on a new root, not yet shared

 private:
  ~TRedBlackNode() = default;
  uint32_t FReferences = 1;
};

struct IRedBlackTree : public virtual IInterface {
  TS_INTERFACE(IRedBlackTree, "{24A140DE-3AD5-46AA-819E-5653BD1A4C66}");
  // Inserts AVal; ATree receives the tree that holds the result: this one
  // when it was held by one reference only, else a new tree sharing the
  // untouched subtrees.
  virtual void Add(IPtr<IRedBlackTree>& ATree, int64_t AVal) = 0;
  virtual bool Contains(int64_t AVal) = 0;
  // ATree receives an empty tree: this one emptied when it was held by one
  // reference only, else a new one.
  virtual void Clear(IPtr<IRedBlackTree>& ATree) = 0;
};

class TRedBlackTree : public TObjetInterfacable, public virtual IRedBlackTree {
 public:
  TS_CLASSE(TRedBlackTree, TObjetInterfacable)
  TS_INTERFACES(IRedBlackTree)
  // Takes over one reference to ARacine (none: the empty set).
  explicit TRedBlackTree(TRedBlackNode* ARacine = nullptr)
      : TObjetInterfacable(true), FRoot(ARacine) {}

  void Add(IPtr<IRedBlackTree>& ATree, int64_t AVal) override;
  bool Contains(int64_t AVal) override { return FRoot && FRoot->Contains(AVal); }
  void Clear(IPtr<IRedBlackTree>& ATree) override;

  // The root, none for the empty set (for the checks of the tests).
  const TRedBlackNode* Racine() const { return FRoot; }

 protected:
  ~TRedBlackTree() override { TRedBlackNode::Relacher(FRoot); }

 private:
  TRedBlackNode* FRoot;
};

// The value that callers hold: copies share the tree until one of them
// changes it.
struct TypeRedBlackTree {
  IPtr<IRedBlackTree> FTree;  // none until the first Add or Clear

  void Add(int64_t AVal);
  bool Contains(int64_t AVal) const { return FTree && FTree->Contains(AVal); }
  void Clear();
};

}  // namespace tessaron

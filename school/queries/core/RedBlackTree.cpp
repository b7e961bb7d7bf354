// The red-black insertion by path copying (each node on the way down is
// rebuilt, rebalanced on the way up; the subtrees off the path are shared)
// and the copy-on-write of the shared trees.
#include "school/queries/core/RedBlackTree.h"

namespace tessaron {

namespace {

using TNoeudRB = TRedBlackNode;

bool EstRougeRB(const TNoeudRB* n) {
  return n && n->FTag == cRed;
}

// A black node over AGauche, AVal, ADroite, of which it takes one reference
// each.
TNoeudRB* NoirRB(TNoeudRB* AGauche, int64_t AVal, TNoeudRB* ADroite) {
  return new TNoeudRB(AVal, cBlack, AGauche, ADroite);
}

// The node (ATag, AGauche, AVal, ADroite) with a red child that has a red
// child below a black node rewritten as a red node with two black children
// (the four cases of the standard insertion). Takes over the references to
// AGauche and ADroite; a replaced red child is released once its own
// subtrees are taken.
TNoeudRB* EquilibrerRB(TypeRedBlackTag ATag, TNoeudRB* AGauche, int64_t AVal, TNoeudRB* ADroite) {
  using N = TNoeudRB;
  if (ATag == cBlack) {
    if (EstRougeRB(AGauche) && EstRougeRB(AGauche->FLeft)) {
      TNoeudRB* ll = AGauche->FLeft;
      TNoeudRB* r = new N(AGauche->FVal, cRed,
                          NoirRB(N::Prendre(ll->FLeft), ll->FVal, N::Prendre(ll->FRight)),
                          NoirRB(N::Prendre(AGauche->FRight), AVal, ADroite));
      N::Relacher(AGauche);
      return r;
    }
    if (EstRougeRB(AGauche) && EstRougeRB(AGauche->FRight)) {
      TNoeudRB* lr = AGauche->FRight;
      TNoeudRB* r = new N(lr->FVal, cRed,
                          NoirRB(N::Prendre(AGauche->FLeft), AGauche->FVal, N::Prendre(lr->FLeft)),
                          NoirRB(N::Prendre(lr->FRight), AVal, ADroite));
      N::Relacher(AGauche);
      return r;
    }
    if (EstRougeRB(ADroite) && EstRougeRB(ADroite->FLeft)) {
      TNoeudRB* rl = ADroite->FLeft;
      TNoeudRB* r =
          new N(rl->FVal, cRed, NoirRB(AGauche, AVal, N::Prendre(rl->FLeft)),
                NoirRB(N::Prendre(rl->FRight), ADroite->FVal, N::Prendre(ADroite->FRight)));
      N::Relacher(ADroite);
      return r;
    }
    if (EstRougeRB(ADroite) && EstRougeRB(ADroite->FRight)) {
      TNoeudRB* rr = ADroite->FRight;
      TNoeudRB* r = new N(ADroite->FVal, cRed, NoirRB(AGauche, AVal, N::Prendre(ADroite->FLeft)),
                          NoirRB(N::Prendre(rr->FLeft), rr->FVal, N::Prendre(rr->FRight)));
      N::Relacher(ADroite);
      return r;
    }
  }
  return new N(AVal, ATag, AGauche, ADroite);
}

// A new reference to the subtree of ANoeud with AVal inserted; ANoeud itself
// (one more reference) when AVal is there.
TNoeudRB* InsererRB(TNoeudRB* ANoeud, int64_t AVal) {
  if (!ANoeud) return new TNoeudRB(AVal, cRed);
  if (AVal == ANoeud->FVal) return TNoeudRB::Prendre(ANoeud);
  const bool LAGauche = AVal < ANoeud->FVal;
  TNoeudRB* LAncien = LAGauche ? ANoeud->FLeft : ANoeud->FRight;
  TNoeudRB* LNouveau = InsererRB(LAncien, AVal);
  if (LNouveau == LAncien) {
    TNoeudRB::Relacher(LNouveau);
    return TNoeudRB::Prendre(ANoeud);
  }
  if (LAGauche)
    return EquilibrerRB(ANoeud->FTag, LNouveau, ANoeud->FVal, TNoeudRB::Prendre(ANoeud->FRight));
  return EquilibrerRB(ANoeud->FTag, TNoeudRB::Prendre(ANoeud->FLeft), ANoeud->FVal, LNouveau);
}

}  // namespace

void TRedBlackNode::Relacher(TRedBlackNode* ANoeud) {
  // The height of a red-black tree is at most twice the logarithm of its
  // size: the recursion stays shallow.
  if (!ANoeud || --ANoeud->FReferences > 0) return;
  Relacher(ANoeud->FLeft);
  Relacher(ANoeud->FRight);
  delete ANoeud;
}

TRedBlackNode* TRedBlackNode::Add(TRedBlackNode* ARacine, int64_t AVal) {
  TRedBlackNode* r = InsererRB(ARacine, AVal);
  // A new root is held by nothing else yet: it may still change colour.
  if (r != ARacine) r->FTag = cBlack;
  return r;
}

bool TRedBlackNode::Contains(int64_t AVal) const {
  const TRedBlackNode* n = this;
  while (n) {
    if (AVal < n->FVal)
      n = n->FLeft;
    else if (AVal > n->FVal)
      n = n->FRight;
    else
      return true;
  }
  return false;
}

void TRedBlackTree::Add(IPtr<IRedBlackTree>& ATree, int64_t AVal) {
  TRedBlackNode* LRacine = TRedBlackNode::Add(FRoot, AVal);
  if (LRacine == FRoot) {
    // Present already: nothing changes and nothing is copied.
    TRedBlackNode::Relacher(LRacine);
    ATree = this;
    return;
  }
  if (EstReferenceUnique()) {
    TRedBlackNode::Relacher(FRoot);
    FRoot = LRacine;
    ATree = this;
    return;
  }
  // Shared: the other holders keep this tree as it is.
  ATree = Nouveau<TRedBlackTree>(LRacine);
}

void TRedBlackTree::Clear(IPtr<IRedBlackTree>& ATree) {
  if (EstReferenceUnique()) {
    TRedBlackNode::Relacher(FRoot);
    FRoot = nullptr;
    ATree = this;
    return;
  }
  ATree = Nouveau<TRedBlackTree>();
}

void TypeRedBlackTree::Add(int64_t AVal) {
  if (!FTree) {
    FTree = Nouveau<TRedBlackTree>(TRedBlackNode::Add(nullptr, AVal));
    return;
  }
  FTree->Add(FTree, AVal);
}

void TypeRedBlackTree::Clear() {
  if (!FTree) {
    FTree = Nouveau<TRedBlackTree>();
    return;
  }
  FTree->Clear(FTree);
}

}  // namespace tessaron

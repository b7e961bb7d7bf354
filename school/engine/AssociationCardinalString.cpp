/*
 * Keeps key and text pairs in stable slots and sorts them only through arrays of slot numbers, so
 * ordering moves integers and not texts. The public setters locate a position with one of the
 * Chercher methods and pass it to Inserer, Retirer or Remplacer, which update the slot and both
 * orders together. A position is valid only until the next change. Searches read keys and texts
 * through the slots, so a slot's text may change only while the slot is out of any order that
 * sorts by it.
 */
#include "school/engine/AssociationCardinalString.h"

#include <algorithm>

namespace tessaron {

namespace {
// Step by which the slot array and the stack of freed slots grow.
constexpr size_t KCroissance = 20;
}

TAssociationCardinalString_BASE::TAssociationCardinalString_BASE(UString ADefaut,
                                                                 bool AAvecOrdreValeurs,
                                                                 bool ALiberer, bool ACleUnique)
    : TObjetInterfacable(true),
      FDefaut(std::move(ADefaut)),
      FCleUnique(ACleUnique),
      FLiberer(ALiberer),
      FAvecOrdreValeurs(AAvecOrdreValeurs) {}

void TAssociationCardinalString_BASE::BeforeDestruction() {
  // The emptying is done here and not in the destructor: by then a virtual call would reach this
  // class's empty LibererValeur and no longer a derived one.
  TObjetInterfacable::BeforeDestruction();
  Vider();
}

void TAssociationCardinalString_BASE::LibererValeur(const UString&) {}

bool TAssociationCardinalString_BASE::ChercherCle(uint32_t ACle, int32_t& APos) const {
  // With keys 3, 7, 7, 9, looking for 7 gives position 1 and true; looking for 8 gives position 3
  // and false, which is where 8 would be inserted.
  auto it =
      std::lower_bound(FOrdreCles.begin(), FOrdreCles.end(), ACle,
                       [this](int32_t s, uint32_t k) { return FEmplacements[size_t(s)].Cle < k; });
  APos = int32_t(it - FOrdreCles.begin());
  return it != FOrdreCles.end() && FEmplacements[size_t(*it)].Cle == ACle;
}

bool TAssociationCardinalString_BASE::ChercherPaire(uint32_t ACle, const UString& AValeur,
                                                    int32_t& APos) const {
  if (FCleUnique) {
    // With unique keys the text plays no part in the order. On a key holding another text the
    // result is false, yet APos points at that key's entry and not at a free place.
    const bool b = ChercherCle(ACle, APos);
    return b && FEmplacements[size_t(FOrdreCles[size_t(APos)])].Valeur == AValeur;
  }
  // The 0 is a placeholder that the comparison ignores; the key and text sought are captured by
  // the lambda.
  auto it = std::lower_bound(FOrdreCles.begin(), FOrdreCles.end(), 0, [&](int32_t s, int) {
    const TEmplacement& e = FEmplacements[size_t(s)];
    return e.Cle < ACle || (e.Cle == ACle && e.Valeur < AValeur);
  });
  APos = int32_t(it - FOrdreCles.begin());
  return it != FOrdreCles.end() && FEmplacements[size_t(*it)].Cle == ACle &&
         FEmplacements[size_t(*it)].Valeur == AValeur;
}

bool TAssociationCardinalString_BASE::ChercherValeur(const UString& AValeur, uint32_t ACle,
                                                     int32_t& APos) const {
  auto it = std::lower_bound(FOrdreValeurs.begin(), FOrdreValeurs.end(), 0, [&](int32_t s, int) {
    const TEmplacement& e = FEmplacements[size_t(s)];
    return e.Valeur < AValeur || (e.Valeur == AValeur && e.Cle < ACle);
  });
  APos = int32_t(it - FOrdreValeurs.begin());
  // Only the text is compared, so true can come with a larger key than ACle. With one text under
  // keys 5 and 9, ACle 7 gives position 1 and true; ACle 0 gives position 0, the smallest key
  // holding the text.
  return it != FOrdreValeurs.end() && FEmplacements[size_t(*it)].Valeur == AValeur;
}

void TAssociationCardinalString_BASE::InsererOrdreValeurs(int32_t AEmplacement) {
  if (!FAvecOrdreValeurs) return;
  const TEmplacement& e = FEmplacements[size_t(AEmplacement)];
  int32_t p = 0;
  // The result is ignored, as only the insertion point matters. The slot must already hold its key
  // and text.
  ChercherValeur(e.Valeur, e.Cle, p);
  FOrdreValeurs.insert(FOrdreValeurs.begin() + p, AEmplacement);
}

void TAssociationCardinalString_BASE::RetirerOrdreValeurs(int32_t AEmplacement) {
  if (!FAvecOrdreValeurs) return;
  // Searches by slot number, in linear time, and counts on finding it: every slot in the key order
  // must also be in the value order.
  FOrdreValeurs.erase(std::find(FOrdreValeurs.begin(), FOrdreValeurs.end(), AEmplacement));
}

void TAssociationCardinalString_BASE::Inserer(int32_t APosCle, uint32_t ACle,
                                              const UString& AValeur) {
  int32_t s;
  if (!FLibres.empty()) {
    s = FLibres.back();
    FLibres.pop_back();
  } else {
    // Once 20 slots are handed out the array is resized to 40 and the next entry takes slot 20.
    // FNbEmplacements counts slots handed out, not the array's size.
    if (size_t(FNbEmplacements) == FEmplacements.size())
      FEmplacements.resize(FEmplacements.size() + KCroissance);
    s = FNbEmplacements++;
  }
  FEmplacements[size_t(s)] = {ACle, AValeur};
  FOrdreCles.insert(FOrdreCles.begin() + APosCle, s);
  InsererOrdreValeurs(s);
}

void TAssociationCardinalString_BASE::Retirer(int32_t APosCle) {
  const int32_t s = FOrdreCles[size_t(APosCle)];
  FOrdreCles.erase(FOrdreCles.begin() + APosCle);
  RetirerOrdreValeurs(s);
  // The text is moved out so that it outlives the slot's reset, and the hook is called last, with
  // slot and orders consistent again. With a value order the hook waits until no other entry holds
  // the same text.
  UString LRetiree = std::move(FEmplacements[size_t(s)].Valeur);
  FEmplacements[size_t(s)].Valeur = FDefaut;
  if (FLibres.size() == FLibres.capacity()) FLibres.reserve(FLibres.size() + KCroissance);
  FLibres.push_back(s);
  if (FLiberer && (!FAvecOrdreValeurs || !ValeurPresente(LRetiree))) LibererValeur(LRetiree);
}

void TAssociationCardinalString_BASE::Remplacer(int32_t APosCle, const UString& AValeur) {
  const int32_t s = FOrdreCles[size_t(APosCle)];
  if (FCleUnique && !FAvecOrdreValeurs) {
    FEmplacements[size_t(s)].Valeur = AValeur;
    return;
  }
  // The slot leaves both orders before its text changes, because the searches that follow compare
  // through the slots. The slot number stays the same.
  FOrdreCles.erase(FOrdreCles.begin() + APosCle);
  RetirerOrdreValeurs(s);
  FEmplacements[size_t(s)].Valeur = AValeur;
  int32_t p = 0;
  ChercherPaire(FEmplacements[size_t(s)].Cle, AValeur, p);
  FOrdreCles.insert(FOrdreCles.begin() + p, s);
  InsererOrdreValeurs(s);
}

bool TAssociationCardinalString_BASE::ValeurPresente(const UString& AValeur) const {
  int32_t p = 0;
  return ChercherValeur(AValeur, 0, p);
}

void TAssociationCardinalString_BASE::SetValeur(uint32_t ACle, const UString& AValeur) {
  int32_t p = 0;
  // With repeated keys this finds the key's first entry, and only that one is removed or replaced.
  const bool LTrouve = ChercherCle(ACle, p);
  if (AValeur == FDefaut) {
    if (LTrouve) Retirer(p);
    return;
  }
  if (!LTrouve) {
    Inserer(p, ACle, AValeur);  // no entry of the key: the pair goes where the key would
    return;
  }
  if (FEmplacements[size_t(FOrdreCles[size_t(p)])].Valeur != AValeur) Remplacer(p, AValeur);
}

UString TAssociationCardinalString_BASE::GetValeur(uint32_t ACle) const {
  int32_t p = 0;
  return ChercherCle(ACle, p) ? FEmplacements[size_t(FOrdreCles[size_t(p)])].Valeur : FDefaut;
}

void TAssociationCardinalString_BASE::SetAssocies(uint32_t ACle, const UString& AValeur,
                                                  bool AAssocier) {
  int32_t p = 0;
  // The default text clears the key whatever AAssocier says; each removal shifts the positions,
  // hence the new search every time.
  if (AValeur == FDefaut) {
    while (ChercherCle(ACle, p)) Retirer(p);
    return;
  }
  const bool LTrouve = ChercherPaire(ACle, AValeur, p);
  if (AAssocier && !LTrouve) {
    // With unique keys a key holds one text: the pair replaces it.
    if (FCleUnique && ChercherCle(ACle, p)) {
      Remplacer(p, AValeur);
      return;
    }
    Inserer(p, ACle, AValeur);
  } else if (!AAssocier && LTrouve) {
    Retirer(p);
  }
}

bool TAssociationCardinalString_BASE::GetAssocies(uint32_t ACle, const UString& AValeur) const {
  int32_t p = 0;
  return ChercherPaire(ACle, AValeur, p);
}

bool TAssociationCardinalString_BASE::Existe(uint32_t ACle) const {
  int32_t p = 0;
  return ChercherCle(ACle, p);
}

bool TAssociationCardinalString_BASE::CleDeValeur(const UString& AValeur, uint32_t& ACle) const {
  int32_t p = 0;
  if (!FAvecOrdreValeurs || !ChercherValeur(AValeur, 0, p)) return false;
  ACle = FEmplacements[size_t(FOrdreValeurs[size_t(p)])].Cle;
  return true;
}

bool TAssociationCardinalString_BASE::PremierParCle(uint32_t& ACle, UString& AValeur) {
  FCurseurCle = -1;
  return SuivantParCle(ACle, AValeur);
}

bool TAssociationCardinalString_BASE::SuivantParCle(uint32_t& ACle, UString& AValeur) {
  // The end resets the walk, so one more call starts again at the first entry. The cursor is a
  // position in the key order: inserting or removing entries during a walk shifts what comes next.
  if (FCurseurCle + 1 >= int32_t(FOrdreCles.size())) {
    FCurseurCle = -1;
    return false;
  }
  const TEmplacement& e = FEmplacements[size_t(FOrdreCles[size_t(++FCurseurCle)])];
  ACle = e.Cle;
  AValeur = e.Valeur;
  return true;
}

bool TAssociationCardinalString_BASE::PremiereValeur(UString& AValeur) {
  FCurseurValeur = -1;
  return ValeurSuivante(AValeur);
}

bool TAssociationCardinalString_BASE::ValeurSuivante(UString& AValeur) {
  if (!FAvecOrdreValeurs) return false;
  int32_t c = FCurseurValeur + 1;
  if (FCurseurValeur >= 0) {
    // The current text is read again at the cursor to skip its repeats: for a, a, b the cursor
    // goes 0, 2, end. Entries must not be removed during this walk.
    const UString& LCourante = FEmplacements[size_t(FOrdreValeurs[size_t(FCurseurValeur)])].Valeur;
    while (c < int32_t(FOrdreValeurs.size()) &&
           FEmplacements[size_t(FOrdreValeurs[size_t(c)])].Valeur == LCourante)
      ++c;
  }
  if (c >= int32_t(FOrdreValeurs.size())) {
    FCurseurValeur = -1;
    return false;
  }
  FCurseurValeur = c;
  AValeur = FEmplacements[size_t(FOrdreValeurs[size_t(c)])].Valeur;
  return true;
}

void TAssociationCardinalString_BASE::Vider() {
  // Texts are copied before the clearing and released after it, so the hook sees an empty
  // association. In value order equal texts are neighbours, and comparing with the last copy is
  // enough to release each once.
  std::vector<UString> LALiberer;
  if (FLiberer) {
    const std::vector<int32_t>& LOrdre = FAvecOrdreValeurs ? FOrdreValeurs : FOrdreCles;
    for (int32_t s : LOrdre) {
      const UString& v = FEmplacements[size_t(s)].Valeur;
      if (v == FDefaut || (FAvecOrdreValeurs && !LALiberer.empty() && LALiberer.back() == v))
        continue;
      LALiberer.push_back(v);
    }
  }
  FEmplacements.clear();
  FNbEmplacements = 0;
  FLibres.clear();
  FOrdreCles.clear();
  FOrdreValeurs.clear();
  FCurseurCle = FCurseurValeur = -1;
  for (const UString& v : LALiberer) LibererValeur(v);
}

}  // namespace tessaron

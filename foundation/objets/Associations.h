// Sorted associations: objects that map keys to values, keep their pairs
// sorted, answer a default value for an absent key, hold one or several values
// per key, can keep a second index by value for reverse look-ups, and can own
// (free) their values.
//
// A pair keeps its slot in the pair store until it is freed; freed slots are
// reused last freed first. The key index holds the slots sorted by (key,
// value), the value index (reverse index only) by (value, key). Each kind of
// enumeration keeps its own cursor in the object, so only one of each kind
// runs at a time. An owned value is freed once, when the last pair holding it
// goes (or when the association is emptied or freed).
//
// Instances: text keys to objects (TAssociationStringObject), unsigned 32-bit
// keys to unsigned 32-bit values, one (TAssociationCardinalCardinal) or several
// (TMultiAssociationCardinalCardinal) per key. Used from one thread at a time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/noyau/Listes.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

template <class K, class V>
class TAssociationGenerique : public TObjetInterfacable {
  using OK = TOrdreDefaut<K>;
  using OV = TOrdreDefaut<V>;

 public:
  // The value of the key's first pair in key order, or the default value.
  V GetValeur(const K& ACle) const {
    int32_t p;
    return ChercherCle(ACle, p) ? Valeur(FIndexCles, p) : FDefaut;
  }
  // The default value removes the key's first pair; otherwise an absent key
  // gets a new pair and a present key whose value differs takes the new value
  // (the old value is not freed).
  void SetValeur(const K& ACle, const V& AValeur) {
    int32_t p;
    bool LTrouve = ChercherCle(ACle, p);
    if (AValeur == FDefaut) {
      if (LTrouve) RetirerPaire(p);
      return;
    }
    if (!LTrouve) {
      AjouterPaire(p, ACle, AValeur);
      return;
    }
    if (!(Valeur(FIndexCles, p) == AValeur)) ChangerValeur(p, AValeur);
  }
  // The pair (ACle, AValeur) exists.
  bool GetAssocies(const K& ACle, const V& AValeur) const {
    int32_t p;
    return ChercherPaire(ACle, AValeur, p);
  }
  // The default value removes every pair of the key; otherwise the pair is
  // added (AAssocier) when absent or removed when present.
  void SetAssocies(const K& ACle, const V& AValeur, bool AAssocier) {
    int32_t p;
    if (AValeur == FDefaut) {
      while (ChercherCle(ACle, p)) RetirerPaire(p);
      return;
    }
    bool LTrouve = ChercherPaire(ACle, AValeur, p);
    if (AAssocier && !LTrouve)
      AjouterPaire(p, ACle, AValeur);
    else if (!AAssocier && LTrouve)
      RetirerPaire(p);
  }

  // Frees the owned values, each distinct value once, then empties the
  // association and resets the cursors (the pair store keeps its capacity).
  void Vider() {
    std::vector<V> LALiberer;
    if (FPossedeValeurs) {
      const std::vector<int32_t>& LIndex = FAvecIndexInverse ? FIndexValeurs : FIndexCles;
      for (int32_t s : LIndex)
        if (!(FPaires[size_t(s)].Valeur == FDefaut)) LALiberer.push_back(FPaires[size_t(s)].Valeur);
      if (!FAvecIndexInverse)
        std::sort(LALiberer.begin(), LALiberer.end(),
                  [](const V& a, const V& b) { return OV::Inferieur(a, b); });
      LALiberer.erase(std::unique(LALiberer.begin(), LALiberer.end()), LALiberer.end());
    }
    FPaires.clear();
    FIndexCles.clear();
    FIndexValeurs.clear();
    FLibres.clear();
    FCurseurCle = FCurseurValeur = FCurseurAssociation = FCurseurCleDeValeur = -1;
    for (V& v : LALiberer) LibererValeurAssociee(v);
  }

  // With one value per key the number of pairs, else of distinct keys.
  int32_t NombreCles() const {
    int32_t n = int32_t(FIndexCles.size());
    if (FUneValeurParCle || n == 0) return n;
    int32_t r = 1;
    for (int32_t i = 1; i < n; ++i)
      if (!(Cle(FIndexCles, i) == Cle(FIndexCles, i - 1))) ++r;
    return r;
  }

  // The distinct keys in ascending order.
  bool PremiereCle(K& ACle) {
    if (FIndexCles.empty()) return Fin(FCurseurCle);
    FCurseurCle = 0;
    ACle = Cle(FIndexCles, 0);
    return true;
  }
  bool CleSuivante(K& ACle) {
    if (!EnCours(FCurseurCle, FIndexCles)) return Fin(FCurseurCle);
    int32_t c = FCurseurCle + 1;
    while (c < int32_t(FIndexCles.size()) && Cle(FIndexCles, c) == ACle) ++c;
    if (c >= int32_t(FIndexCles.size())) return Fin(FCurseurCle);
    FCurseurCle = c;
    ACle = Cle(FIndexCles, c);
    return true;
  }
  // The distinct values in ascending order (reverse index only).
  bool PremiereValeur(V& AValeur) {
    if (!FAvecIndexInverse || FIndexValeurs.empty()) return Fin(FCurseurValeur);
    FCurseurValeur = 0;
    AValeur = Valeur(FIndexValeurs, 0);
    return true;
  }
  bool ValeurSuivante(V& AValeur) {
    if (!FAvecIndexInverse || !EnCours(FCurseurValeur, FIndexValeurs)) return Fin(FCurseurValeur);
    const V LCourante = Valeur(FIndexValeurs, FCurseurValeur);
    int32_t c = FCurseurValeur + 1;
    while (c < int32_t(FIndexValeurs.size()) && Valeur(FIndexValeurs, c) == LCourante) ++c;
    if (c >= int32_t(FIndexValeurs.size())) return Fin(FCurseurValeur);
    FCurseurValeur = c;
    AValeur = Valeur(FIndexValeurs, c);
    return true;
  }
  // Every pair in key order.
  bool PremiereAssociation(K& ACle, V& AValeur) {
    if (FIndexCles.empty()) return Fin(FCurseurAssociation);
    FCurseurAssociation = 0;
    ACle = Cle(FIndexCles, 0);
    AValeur = Valeur(FIndexCles, 0);
    return true;
  }
  bool AssociationSuivante(K& ACle, V& AValeur) {
    if (!EnCours(FCurseurAssociation, FIndexCles)) return Fin(FCurseurAssociation);
    int32_t c = FCurseurAssociation + 1;
    if (c >= int32_t(FIndexCles.size())) return Fin(FCurseurAssociation);
    FCurseurAssociation = c;
    ACle = Cle(FIndexCles, c);
    AValeur = Valeur(FIndexCles, c);
    return true;
  }

 protected:
  TAssociationGenerique(const V& ADefaut, bool AUneValeurParCle, bool APossedeValeurs,
                        bool AAvecIndexInverse, bool ALibererSurDerniereReference)
      : TObjetInterfacable(ALibererSurDerniereReference),
        FUneValeurParCle(AUneValeurParCle),
        FPossedeValeurs(APossedeValeurs),
        FAvecIndexInverse(AAvecIndexInverse),
        FDefaut(ADefaut) {}
  ~TAssociationGenerique() override = default;

  // Frees an owned value; nothing here.
  virtual void LibererValeurAssociee(V& AValeur) { (void)AValeur; }
  // The owned values are freed while the object is still whole.
  void BeforeDestruction() override {
    TObjetInterfacable::BeforeDestruction();
    Vider();
  }

  struct TPaire {
    K Cle;
    V Valeur;
  };

  const K& Cle(const std::vector<int32_t>& AIndex, int32_t APos) const {
    return FPaires[size_t(AIndex[size_t(APos)])].Cle;
  }
  const V& Valeur(const std::vector<int32_t>& AIndex, int32_t APos) const {
    return FPaires[size_t(AIndex[size_t(APos)])].Valeur;
  }
  static bool EnCours(int32_t ACurseur, const std::vector<int32_t>& AIndex) {
    return ACurseur >= 0 && ACurseur < int32_t(AIndex.size());
  }
  static bool Fin(int32_t& ACurseur) {
    ACurseur = -1;
    return false;
  }

  // First key-index position whose key is not below ACle; true when equal.
  bool ChercherCle(const K& ACle, int32_t& APos) const {
    auto it = std::lower_bound(
        FIndexCles.begin(), FIndexCles.end(), ACle,
        [this](int32_t s, const K& k) { return OK::Inferieur(FPaires[size_t(s)].Cle, k); });
    APos = int32_t(it - FIndexCles.begin());
    return it != FIndexCles.end() && !OK::Inferieur(ACle, FPaires[size_t(*it)].Cle);
  }
  // Position of (ACle, AValeur) in the key index, or where it would go.
  bool ChercherPaire(const K& ACle, const V& AValeur, int32_t& APos) const {
    auto it = std::lower_bound(FIndexCles.begin(), FIndexCles.end(), 0, [&](int32_t s, int) {
      return AvantCleValeur(FPaires[size_t(s)], ACle, AValeur);
    });
    APos = int32_t(it - FIndexCles.begin());
    if (it == FIndexCles.end()) return false;
    const TPaire& p = FPaires[size_t(*it)];
    return p.Cle == ACle && p.Valeur == AValeur;
  }
  // First value-index position whose value is not below AValeur; true when
  // equal.
  bool ChercherValeur(const V& AValeur, int32_t& APos) const {
    auto it = std::lower_bound(
        FIndexValeurs.begin(), FIndexValeurs.end(), AValeur,
        [this](int32_t s, const V& v) { return OV::Inferieur(FPaires[size_t(s)].Valeur, v); });
    APos = int32_t(it - FIndexValeurs.begin());
    return it != FIndexValeurs.end() && FPaires[size_t(*it)].Valeur == AValeur;
  }
  // Position of (AValeur, ACle) in the value index, or where it would go.
  int32_t PositionValeurCle(const V& AValeur, const K& ACle) const {
    auto it = std::lower_bound(FIndexValeurs.begin(), FIndexValeurs.end(), 0, [&](int32_t s, int) {
      const TPaire& p = FPaires[size_t(s)];
      if (OV::Inferieur(p.Valeur, AValeur)) return true;
      if (OV::Inferieur(AValeur, p.Valeur)) return false;
      return OK::Inferieur(p.Cle, ACle);
    });
    return int32_t(it - FIndexValeurs.begin());
  }
  static bool AvantCleValeur(const TPaire& p, const K& ACle, const V& AValeur) {
    if (OK::Inferieur(p.Cle, ACle)) return true;
    if (OK::Inferieur(ACle, p.Cle)) return false;
    return OV::Inferieur(p.Valeur, AValeur);
  }
  // Value-index position of the pair in slot ASlot.
  int32_t PositionDansIndexValeurs(int32_t ASlot) const {
    const TPaire& p = FPaires[size_t(ASlot)];
    int32_t v = PositionValeurCle(p.Valeur, p.Cle);
    while (v < int32_t(FIndexValeurs.size()) && FIndexValeurs[size_t(v)] != ASlot) ++v;
    return v;
  }

  // Adds the pair at key-index position P.
  void AjouterPaire(int32_t P, const K& ACle, const V& AValeur) {
    int32_t s;
    if (!FLibres.empty()) {
      s = FLibres.back();
      FLibres.pop_back();
      FPaires[size_t(s)] = TPaire{ACle, AValeur};
    } else {
      s = int32_t(FPaires.size());
      FPaires.push_back(TPaire{ACle, AValeur});
    }
    if (FAvecIndexInverse)
      FIndexValeurs.insert(FIndexValeurs.begin() + PositionValeurCle(AValeur, ACle), s);
    FIndexCles.insert(FIndexCles.begin() + P, s);
  }

  // Removes the pair at key-index position P; an owned value is freed when no
  // other pair holds it.
  void RetirerPaire(int32_t P) {
    int32_t s = FIndexCles[size_t(P)];
    if (FAvecIndexInverse) FIndexValeurs.erase(FIndexValeurs.begin() + PositionDansIndexValeurs(s));
    FIndexCles.erase(FIndexCles.begin() + P);
    V LAncienne = std::exchange(FPaires[size_t(s)].Valeur, FDefaut);
    FPaires[size_t(s)].Cle = K();
    FLibres.push_back(s);
    if (FPossedeValeurs && !(LAncienne == FDefaut) && !EstTenue(LAncienne))
      LibererValeurAssociee(LAncienne);
  }
  // Some live pair holds AValeur.
  bool EstTenue(const V& AValeur) const {
    int32_t p;
    if (FAvecIndexInverse) return ChercherValeur(AValeur, p);
    for (int32_t s : FIndexCles)
      if (FPaires[size_t(s)].Valeur == AValeur) return true;
    return false;
  }

  // Gives the pair at key-index position P a new value, moving it in the
  // indexes whose order the value takes part in.
  void ChangerValeur(int32_t P, const V& AValeur) {
    int32_t s = FIndexCles[size_t(P)];
    if (FUneValeurParCle && !FAvecIndexInverse) {
      FPaires[size_t(s)].Valeur = AValeur;
      return;
    }
    if (FAvecIndexInverse) FIndexValeurs.erase(FIndexValeurs.begin() + PositionDansIndexValeurs(s));
    FIndexCles.erase(FIndexCles.begin() + P);
    TPaire& p = FPaires[size_t(s)];
    p.Valeur = AValeur;
    int32_t LPos;
    ChercherPaire(p.Cle, p.Valeur, LPos);
    FIndexCles.insert(FIndexCles.begin() + LPos, s);
    if (FAvecIndexInverse)
      FIndexValeurs.insert(FIndexValeurs.begin() + PositionValeurCle(p.Valeur, p.Cle), s);
  }

  std::vector<TPaire> FPaires;         // pair store; its size is the number of slots ever used
  std::vector<int32_t> FIndexCles;     // live slots by (key, value)
  std::vector<int32_t> FLibres;        // freed slots, reused from the end
  std::vector<int32_t> FIndexValeurs;  // live slots by (value, key), reverse index only
  int32_t FCurseurCle = -1;
  int32_t FCurseurValeur = -1;
  int32_t FCurseurAssociation = -1;
  int32_t FCurseurCleDeValeur = -1;
  bool FUneValeurParCle;
  bool FPossedeValeurs;
  bool FAvecIndexInverse;
  V FDefaut;
};

// Text keys (ordinal, case-sensitive) to object references (by address).
class TAssociationStringObject_BASE : public TAssociationGenerique<UString, TObjetInterfacable*> {
 public:
  TS_CLASSE(TAssociationStringObject_BASE, TObjetInterfacable)
  TAssociationStringObject_BASE(TObjetInterfacable* ADefaut, bool AUneValeurParCle,
                                bool APossedeValeurs, bool AAvecIndexInverse,
                                bool ALibererSurDerniereReference = false)
      : TAssociationGenerique(ADefaut, AUneValeurParCle, APossedeValeurs, AAvecIndexInverse,
                              ALibererSurDerniereReference) {}

 protected:
  ~TAssociationStringObject_BASE() override = default;
};

// One object per text key, nil by default; owned objects are freed when their
// last pair goes.
class TAssociationStringObject : public TAssociationStringObject_BASE {
 public:
  TS_CLASSE(TAssociationStringObject, TAssociationStringObject_BASE)
  TAssociationStringObject(bool APossedeValeurs, bool AAvecIndexInverse,
                           bool ALibererSurDerniereReference = false)
      : TAssociationStringObject_BASE(nullptr, true, APossedeValeurs, AAvecIndexInverse,
                                      ALibererSurDerniereReference) {}

 protected:
  ~TAssociationStringObject() override = default;
  // Frees the object and sets the reference to nil.
  void LibererValeurAssociee(TObjetInterfacable*& AValeur) override;
};

// Unsigned 32-bit keys to unsigned 32-bit values (ownership has no effect).
class TAssociationCardinalCardinal_BASE : public TAssociationGenerique<uint32_t, uint32_t> {
 public:
  TS_CLASSE(TAssociationCardinalCardinal_BASE, TObjetInterfacable)
  TAssociationCardinalCardinal_BASE(uint32_t ADefaut, bool AUneValeurParCle, bool APossedeValeurs,
                                    bool AAvecIndexInverse,
                                    bool ALibererSurDerniereReference = false)
      : TAssociationGenerique(ADefaut, AUneValeurParCle, APossedeValeurs, AAvecIndexInverse,
                              ALibererSurDerniereReference) {}

  // The key has a pair.
  bool ContientCle(uint32_t ACle) const {
    int32_t p;
    return ChercherCle(ACle, p);
  }
  // The keys that hold AValeur, through the value index (reverse index only).
  bool PremiereCleDeValeur(uint32_t AValeur, uint32_t& ACle);
  bool CleSuivanteDeValeur(uint32_t AValeur, uint32_t& ACle);

 protected:
  ~TAssociationCardinalCardinal_BASE() override = default;
};

// One value per key.
class TAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
 public:
  TS_CLASSE(TAssociationCardinalCardinal, TAssociationCardinalCardinal_BASE)
  TAssociationCardinalCardinal(uint32_t ADefaut, bool AAvecIndexInverse,
                               bool ALibererSurDerniereReference = false)
      : TAssociationCardinalCardinal_BASE(ADefaut, true, false, AAvecIndexInverse,
                                          ALibererSurDerniereReference) {}

 protected:
  ~TAssociationCardinalCardinal() override = default;
};

// Several values per key.
class TMultiAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
 public:
  TS_CLASSE(TMultiAssociationCardinalCardinal, TAssociationCardinalCardinal_BASE)
  TMultiAssociationCardinalCardinal(uint32_t ADefaut, bool AAvecIndexInverse,
                                    bool ALibererSurDerniereReference = false)
      : TAssociationCardinalCardinal_BASE(ADefaut, false, false, AAvecIndexInverse,
                                          ALibererSurDerniereReference) {}

 protected:
  ~TMultiAssociationCardinalCardinal() override = default;
};

}  // namespace tessaron

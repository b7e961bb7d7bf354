// A sorted map from a 32-bit unsigned key to a text: the text member of the
// family of associations keyed by a Cardinal. A default text stands for no
// entry (setting it removes the entry); keys may be unique or not; an
// optional second order by value gives reverse look-ups and walks over the
// distinct values; a release hook is told the texts that leave.
//
// The entries sit in slots of one array grown by 20; freed slots go on a
// stack and are reused before new ones. The key order (key, then value when
// keys are not unique) and the value order (ordinal comparison of UTF-16
// code units, then key) are arrays of slot positions searched by halving.
// One walk by key and one walk over the values may run at a time. Used by
// one thread at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TAssociationCardinalString_BASE : public TObjetInterfacable {
 public:
  TS_CLASSE(TAssociationCardinalString_BASE, TObjetInterfacable)
  // ALiberer: the release hook is called; ACleUnique: one entry per key.
  TAssociationCardinalString_BASE(UString ADefaut, bool AAvecOrdreValeurs, bool ALiberer,
                                  bool ACleUnique);

  // The default text removes the key's entry; otherwise the entry is
  // created, or its text replaced.
  void SetValeur(uint32_t ACle, const UString& AValeur);
  // The key's text (the first in key order), or the default text.
  UString GetValeur(uint32_t ACle) const;
  // Several texts per key: the default text removes every entry of the key;
  // otherwise the pair is added (AAssocier) or removed.
  void SetAssocies(uint32_t ACle, const UString& AValeur, bool AAssocier);
  bool GetAssocies(uint32_t ACle, const UString& AValeur) const;
  bool Existe(uint32_t ACle) const;
  // The key of the first entry in value order holding AValeur; false
  // without value order or when none does.
  bool CleDeValeur(const UString& AValeur, uint32_t& ACle) const;

  // Every entry in key order.
  bool PremierParCle(uint32_t& ACle, UString& AValeur);
  bool SuivantParCle(uint32_t& ACle, UString& AValeur);
  // Every distinct text once, in value order; false without value order.
  bool PremiereValeur(UString& AValeur);
  bool ValeurSuivante(UString& AValeur);

  // With the release flag, the hook is called for each text (once per
  // distinct text with the value order, once per entry otherwise); then
  // everything is emptied and both walks reset.
  void Vider();

  int32_t Nombre() const { return int32_t(FOrdreCles.size()); }
  // The slots handed out so far (freed ones included).
  int32_t EmplacementsUtilises() const { return FNbEmplacements; }
  const UString& Defaut() const { return FDefaut; }

 protected:
  ~TAssociationCardinalString_BASE() override = default;
  void BeforeDestruction() override;
  // Called with a text that left the association; nothing here.
  virtual void LibererValeur(const UString& AValeur);

 private:
  struct TEmplacement {
    uint32_t Cle = 0;
    UString Valeur;
  };
  // Positions in the orders: lower bounds; true when found.
  bool ChercherCle(uint32_t ACle, int32_t& APos) const;
  bool ChercherPaire(uint32_t ACle, const UString& AValeur, int32_t& APos) const;
  bool ChercherValeur(const UString& AValeur, uint32_t ACle, int32_t& APos) const;
  void Inserer(int32_t APosCle, uint32_t ACle, const UString& AValeur);
  void Retirer(int32_t APosCle);
  void Remplacer(int32_t APosCle, const UString& AValeur);
  void InsererOrdreValeurs(int32_t AEmplacement);
  void RetirerOrdreValeurs(int32_t AEmplacement);
  bool ValeurPresente(const UString& AValeur) const;

  UString FDefaut;
  bool FCleUnique;
  bool FLiberer;
  bool FAvecOrdreValeurs;
  std::vector<TEmplacement> FEmplacements;
  int32_t FNbEmplacements = 0;
  std::vector<int32_t> FLibres;
  std::vector<int32_t> FOrdreCles;
  std::vector<int32_t> FOrdreValeurs;
  int32_t FCurseurCle = -1;
  int32_t FCurseurValeur = -1;
};

// The form callers create: unique keys, no release.
class TAssociationCardinalString : public TAssociationCardinalString_BASE {
 public:
  TS_CLASSE(TAssociationCardinalString, TAssociationCardinalString_BASE)
  TAssociationCardinalString(UString ADefaut, bool AAvecOrdreValeurs)
      : TAssociationCardinalString_BASE(std::move(ADefaut), AAvecOrdreValeurs, false, true) {}

 protected:
  ~TAssociationCardinalString() override = default;
};

}  // namespace tessaron

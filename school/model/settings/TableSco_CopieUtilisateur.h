// The copies of the users of the users base and of their groups, which the
// users-base services keep. A copy bound to a user or a group of the users
// base (NumeroOriginal) is the only copy of it; a copy bound to nothing
// holds 0 there.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeCopieGroupeUtilisateur {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroOriginal = 0;
};
TS_DECRIRE_RECORD(TypeCopieGroupeUtilisateur, (Ident, Nom, NumeroOriginal))

class TXiCopieGroupeUtilisateur : public TXiSco<TypeCopieGroupeUtilisateur> {
 public:
  TS_CLASSE(TXiCopieGroupeUtilisateur, TXiSco<TypeCopieGroupeUtilisateur>)
  TXiCopieGroupeUtilisateur();
  // Only the copies bound to a group, each group once.
  TypeModeIndexation FiltreIndexNumeroOriginal(
      const TypeCopieGroupeUtilisateur& AEnregistrement) const;

  // 0 for 0 or a group copied by none.
  uint32_t TrouverParNumeroOriginal(uint32_t ANumeroOriginal);
  // Of the copies of that name, the first one bound to nothing, else the
  // first one; 0 when none.
  uint32_t TrouverParNom(UStringView ANom);

 protected:
  ~TXiCopieGroupeUtilisateur() override = default;

 private:
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexNumeroOriginal;
};

struct TypeCopieUtilisateur {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroOriginal = 0;
  uint32_t NumeroCopieGroupe = 0;
};
TS_DECRIRE_RECORD(TypeCopieUtilisateur, (Ident, Nom, Prenom, NumeroOriginal, NumeroCopieGroupe))

class TXiCopieUtilisateur_Base : public TXiSco<TypeCopieUtilisateur> {
 public:
  TS_CLASSE(TXiCopieUtilisateur_Base, TXiSco<TypeCopieUtilisateur>)
  // AGroupes may be none (nothing checked).
  explicit TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur* AGroupes);
  // The group copy, 0 allowed.
  void DeclarerReferencements() override;
  // Only the copies bound to a user, each user once.
  TypeModeIndexation FiltreIndexNumeroOriginal(const TypeCopieUtilisateur& AEnregistrement) const;

 protected:
  ~TXiCopieUtilisateur_Base() override = default;

  TXiCopieGroupeUtilisateur* FGroupes;
  TIndexComparaison_* FIndexNomPrenom;
  TIndexComparaison_* FIndexNumeroOriginal;
  TIndexComparaison_* FIndexCopieGroupe;
};

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
 public:
  TS_CLASSE(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)
  explicit TXiCopieUtilisateur(TXiCopieGroupeUtilisateur* AGroupes = nullptr)
      : TXiCopieUtilisateur_Base(AGroupes) {}

  // 0 for 0 or a user copied by none.
  uint32_t TrouverParNumeroOriginal(uint32_t ANumeroOriginal);
  // In the order of names.
  std::vector<uint32_t> ListerParCopieGroupe(uint32_t ACopieGroupe);
  // Of the copies of that name and first name, the first one bound to
  // nothing, else the first one; 0 when none.
  uint32_t TrouverParNomEtPrenom(UStringView ANom, UStringView APrenom);

 protected:
  ~TXiCopieUtilisateur() override = default;
};

}  // namespace tessaron

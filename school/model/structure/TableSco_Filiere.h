// The streams: the fixed national list of predefined streams plus the users'
// own, to which classes and pupils belong. Only a user's stream can be
// modified or deleted.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_OrigineCreationFiliere.h"

namespace tessaron {

struct TypeFiliere {
  uint32_t Ident = 0;
  TypeOrigineCreationFiliere OrigineCreation = OCF_Utilisateur;
  TypeGenreFiliere Genre = College;
  UString LibelleCourt;  // (Genre, LibelleCourt) unique
  UString LibelleLong;
  bool Visible = false;
};
TS_DECRIRE_RECORD(TypeFiliere, (Ident, OrigineCreation, Genre, LibelleCourt, LibelleLong, Visible))

class TXiFiliere_Base : public TXiSco<TypeFiliere> {
 public:
  TS_CLASSE(TXiFiliere_Base, TXiSco<TypeFiliere>)
  TXiFiliere_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeFiliere& AEnregistrement) const = 0;

  TIndexComparaison_* IndexGenreLibelle() const { return FIndexGenreLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

  // 0 when none.
  uint32_t GetNumeroParGenreEtLibelle(TypeGenreFiliere AGenre, UStringView ALibelleCourt);
  // The first row in creation order whose short label is ALibelleCourt,
  // case counting; 0 when none.
  uint32_t ChercherParLibelleCourt(UStringView ALibelleCourt) const;

 protected:
  ~TXiFiliere_Base() override = default;

 private:
  TIndexComparaison_* FIndexGenreLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiFiliere : public TXiFiliere_Base {
 public:
  TS_CLASSE(TXiFiliere, TXiFiliere_Base)
  TXiFiliere() = default;

  // A user's stream.
  void ValeursParDefaut(TypeFiliere& AEnregistrement) override;
  // Origins 1 to 42 unique; every other left out.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeFiliere& AEnregistrement) const override;
  // Only a user's existing stream.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

 protected:
  ~TXiFiliere() override = default;
};

}  // namespace tessaron

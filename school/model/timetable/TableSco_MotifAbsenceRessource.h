// The motives of resource absences: the users' motives and one row per
// predefined origin (index 2 holds at most one row per origin 1 to 15). The
// table keeps the predefined motive of each origin, set by the manager of
// initial articles, and refuses to delete a predefined motive.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/timetable/Type_OrigineCreationMotifAbsenceRessource.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

using TypeTableauStatutsMotifs = TTableauEnum<TypeGenreRessource, TypeStatutMotif>;

struct TypeMotifAbsenceRessource {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifAbsenceRessource OrigineCreation = OCMAR_Utilisateur;
  TColor CouleurMotif = 0;
  TypeTableauStatutsMotifs StatutMotif;
  UString Libelle;  // unique
  TypeStatutDEP StatutDEP = depAucun;
};
TS_DECRIRE_RECORD(TypeMotifAbsenceRessource,
                  (Ident, OrigineCreation, CouleurMotif, StatutMotif, Libelle, StatutDEP))

class TXiMotifAbsenceRessource_Base : public TXiSco<TypeMotifAbsenceRessource> {
 public:
  TS_CLASSE(TXiMotifAbsenceRessource_Base, TXiSco<TypeMotifAbsenceRessource>)
  TXiMotifAbsenceRessource_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeMotifAbsenceRessource& AEnregistrement) const = 0;

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiMotifAbsenceRessource_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiMotifAbsenceRessource : public TXiMotifAbsenceRessource_Base {
 public:
  TS_CLASSE(TXiMotifAbsenceRessource, TXiMotifAbsenceRessource_Base)
  TXiMotifAbsenceRessource() = default;

  // Unique for the origins 1 to 15, left out otherwise.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeMotifAbsenceRessource& AEnregistrement) const override;
  // False for a predefined motive.
  bool PeutSupprimer(uint32_t ANumero) override;

  // The predefined motive of the origin, 0 when not set.
  uint32_t GetMotifStandard(TypeOrigineCreationMotifAbsenceRessource AOrigine) const;
  void SetMotifStandard(TypeOrigineCreationMotifAbsenceRessource AOrigine, uint32_t AMotif);
  // The motive exists and its origin is not OCMAR_Utilisateur.
  bool EstMotifPredefini(uint32_t AMotif) const;
  // SMAucun when the motive is absent.
  TypeStatutMotif GetStatutMotif(uint32_t AMotif, TypeGenreRessource AGenre) const;

 protected:
  ~TXiMotifAbsenceRessource() override = default;
};

}  // namespace tessaron

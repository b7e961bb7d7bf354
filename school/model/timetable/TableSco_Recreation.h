// The breaks between places: each at one place of the day, named, in force
// or not, and either a user's or one of the predefined morning and afternoon
// breaks. Beside its rows the table keeps the set of breaks that may not be
// deleted (the predefined ones, marked by the initial-records manager),
// emptied by Vider; it follows the table's transactions and forgets a
// deleted break, whose number a later break may take (advisory:
// PeutSupprimer).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/timetable/Type_OrigineCreationRecre.h"

namespace tessaron {

class TEnsembleNumerosArticles;

struct TypeRecreation {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t Place = 0;  // unique
  bool Active = false;
  TypeOrigineCreationRecre OrigineCreation = OCR_Utilisateur;
};
TS_DECRIRE_RECORD(TypeRecreation, (Ident, Libelle, Place, Active, OrigineCreation))

class TXiRecreation_Base : public TXiSco<TypeRecreation> {
 public:
  TS_CLASSE(TXiRecreation_Base, TXiSco<TypeRecreation>)
  TXiRecreation_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeRecreation& AEnregistrement) const = 0;

  TIndexComparaison_* IndexPlace() const { return FIndexPlace; }
  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiRecreation_Base() override = default;

 private:
  TIndexComparaison_* FIndexPlace;
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiRecreation : public TXiRecreation_Base {
 public:
  TS_CLASSE(TXiRecreation, TXiRecreation_Base)
  TXiRecreation();

  // The predefined breaks are unique; a user's is left out.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeRecreation& AEnregistrement) const override;
  // False for the breaks marked not deletable.
  bool PeutSupprimer(uint32_t ANumero) override;

  // The break at that place; 0 when none.
  uint32_t RecreationAPlace(uint32_t APlace);
  // No break at the place, or (AProtegeesLibres) only a break marked not
  // deletable.
  bool PlaceSansRecreation(uint32_t APlace, bool AProtegeesLibres);
  // The break of a predefined origin; 0 when none, and at once for
  // OCR_Utilisateur.
  uint32_t GetRecreationStd(TypeOrigineCreationRecre AOrigine);
  // The places of the active breaks, increasing.
  void PlacesRecreationsActives(std::vector<uint32_t>& APlaces);
  bool ExisteRecreationActive() const;
  void MarquerNonSupprimable(uint32_t ANumero);
  bool EstNonSupprimable(uint32_t ANumero) const;

 protected:
  ~TXiRecreation() override;

 private:
  std::unique_ptr<TEnsembleNumerosArticles> FNonSupprimables;
};

}  // namespace tessaron

// The shape of the reference tables of teachers' posts (assignment
// modality, service modality, post nature): a label, unique, and an origin,
// 0 for a user's row; each predefined origin has at most one row, which can
// be neither modified nor deleted (advisory: PeutModifier, PeutSupprimer).
// T is the record: Ident, OrigineCreation, Libelle.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

// No class of its own: the tables derived from it carry theirs.
template <class T>
class TXiReferencePoste : public TXiSco<T> {
 public:
  using TypeOrigine = decltype(T::OrigineCreation);

  TXiReferencePoste() {
    FIndexLibelle = this->CreerIndex(true, {u"Libelle"});
    FIndexOrigineCreation = this->CreerIndexDeclare({u"OrigineCreation"},
                                                    &TXiReferencePoste::FiltreIndexOrigineCreation);
    this->DeclarerIndexOrigine(FIndexOrigineCreation);
  }

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

  // A user's row is left out; every predefined origin is unique.
  TypeModeIndexation FiltreIndexOrigineCreation(const T& AEnregistrement) const {
    return AEnregistrement.OrigineCreation == TypeOrigine{} ? modeNonIndexe : modeUnique;
  }
  // ANumero is a row of a predefined origin.
  bool EstPredefini(uint32_t ANumero) const {
    const T* r = this->TrouverArticle(ANumero);
    return r && r->OrigineCreation != TypeOrigine{};
  }
  bool PeutModifier(uint32_t ANumero) override {
    return !EstPredefini(ANumero) && TXiSco<T>::PeutModifier(ANumero);
  }
  bool PeutSupprimer(uint32_t ANumero) override {
    return !EstPredefini(ANumero) && TXiSco<T>::PeutSupprimer(ANumero);
  }
  // The row of that label, 0 when none.
  uint32_t ChercherParLibelle(UStringView ALibelle) {
    T LCle;
    LCle.Libelle = UString(ALibelle);
    return FIndexLibelle->Chercher(&LCle, 0);
  }

 protected:
  ~TXiReferencePoste() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

}  // namespace tessaron

// The lists of labels of the infirmary whose rows have an origin, the first
// value a users' row and the others predefined: Libelle unique, the
// predefined origins each once (GetNumeroStd), and only an existing users'
// row modified or deleted (a predefined row and a number that is no row
// refused).
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

template <class T, class TOrigine>
class TXiListeInfirmerie : public TXiSco<T> {
 public:
  TXiListeInfirmerie() {
    FIndexLibelle = this->CreerIndex(true, {u"Libelle"});
    FIndexOrigine = this->CreerIndexDeclare({u"OrigineCreation"},
                                            &TXiListeInfirmerie::FiltreIndexOrigineCreation);
    this->DeclarerIndexOrigine(FIndexOrigine);
  }

  TypeModeIndexation FiltreIndexOrigineCreation(const T& AEnregistrement) const {
    return AEnregistrement.OrigineCreation == TOrigine{} ? modeNonIndexe : modeUnique;
  }
  // A users' row.
  void ValeursParDefaut(T& AEnregistrement) override {
    TXiSco<T>::ValeursParDefaut(AEnregistrement);
    AEnregistrement.OrigineCreation = TOrigine{};
  }
  bool PeutModifier(uint32_t N) override {
    return EstLigneUtilisateur(N) && TXiSco<T>::PeutModifier(N);
  }
  bool PeutSupprimer(uint32_t N) override {
    return EstLigneUtilisateur(N) && TXiSco<T>::PeutSupprimer(N);
  }

  // 0 when none.
  uint32_t TrouverParLibelle(const UString& ALibelle) {
    T LCle;
    LCle.Libelle = ALibelle;
    return FIndexLibelle->Chercher(&LCle, 1);
  }
  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigine; }

 protected:
  ~TXiListeInfirmerie() override = default;

 private:
  bool EstLigneUtilisateur(uint32_t N) const {
    const T* r = this->TrouverArticle(N);
    return r && r->OrigineCreation == TOrigine{};
  }

  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigine;
};

}  // namespace tessaron

// How the school base creates a table from its arguments in the table list:
// TFabriqueTableSco<TXiNom, Arguments...>::Creer passes each argument as the
// base holds it (the set or the table, or the table with its empty row where
// the constructor takes a TypeCibleAvecVide). Tables whose constructor takes
// a record of targets or functions over other tables have their own
// specialisation.
#pragma once

#include <type_traits>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/model/core/Type_CibleAvecVide.h"

namespace tessaron {

template <class T>
T* TBaseXiSco::Lien() const {
  if constexpr (std::is_base_of_v<TParametresBase, T>) {
    for (int32_t i = 0; i < NbParametresBase(); ++i) {
      TParametresBase* p = GetParametresBaseFromIndex(i);
      if (&p->Classe() == &T::ClasseStatique()) return static_cast<T*>(p);
    }
    return nullptr;
  } else {
    return static_cast<T*>(GetTableFromType(T::ClasseStatique()));
  }
}

namespace fabrique_sco {

// The empty row of the resource tables, which the relations to them forbid.
inline TypeCibleAvecVide CibleAvecVide(TXiClasse* ATable) {
  return {ATable, [ATable] { return ATable->NumeroClasseVide(); }};
}
inline TypeCibleAvecVide CibleAvecVide(TXiGroupe* ATable) {
  return {ATable, [ATable] { return ATable->NumeroGroupeVide(); }};
}
inline TypeCibleAvecVide CibleAvecVide(TXiPartieDeClasse* ATable) {
  return {ATable, [ATable] { return ATable->NumeroPartieVide(); }};
}
inline TypeCibleAvecVide CibleAvecVide(TXiProfesseur* ATable) {
  return {ATable, [ATable] { return ATable->NumeroProfesseurVide(); }};
}
inline TypeCibleAvecVide CibleAvecVide(TXiSalle* ATable) {
  return {ATable, [ATable] { return ATable->NumeroSalleVide(); }};
}
inline TypeCibleAvecVide CibleAvecVide(TXiClientServeur_* ATable) {
  return {ATable, {}};
}

// An argument as the base holds it, converted to what the constructor takes.
template <class T>
struct TArgumentSco {
  T* Objet;
  operator T*() const { return Objet; }  // NOLINT(google-explicit-constructor)
  operator TypeCibleAvecVide() const {
    return CibleAvecVide(Objet);
  }  // NOLINT(google-explicit-constructor)
};

}  // namespace fabrique_sco

template <class T, class... A>
struct TFabriqueTableSco {
  static T* Creer(const TBaseXiSco& ABase) {
    return CreerNonCompte<T>(fabrique_sco::TArgumentSco<A>{ABase.Lien<A>()}...);
  }
};

}  // namespace tessaron

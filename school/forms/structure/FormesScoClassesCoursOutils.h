// What the units of the stored forms of the classes, disciplines, courses and
// their forecast share: the table of a record class, the since-version of a
// major version and the creator of a declaration.
#pragma once

#include <cstdint>

#include "school/base/BaseXiSco.h"
#include "school/forms/core/NetXiScoType.h"

namespace tessaron {

namespace formes_classes {

template <class T>
TXiClientServeur_* Table(const TNetXi& AForme) {
  return AForme.GetBase() ? AForme.GetBase()->GetTableDeClasse(T::ClasseStatique()) : nullptr;
}

inline TypeVersion V(uint8_t AMajeure) {
  return TypeVersion{AMajeure, 0, 0, 0};
}

template <class TGestionnaire>
IPtr<IGestionnaireArticlesInitiaux> Createur(TBaseXi* ABase) {
  return Nouveau<TGestionnaire>(ABase);
}

}  // namespace formes_classes

namespace formes_cours {

inline TypeVersion V(uint8_t AMajeure) {
  return TypeVersion{AMajeure, 0, 0, 0};
}

}  // namespace formes_cours

}  // namespace tessaron

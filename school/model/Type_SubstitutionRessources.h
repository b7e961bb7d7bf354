// The resources that replace those of course-resource relations, week by
// week, while a replacement is prepared: the substitute services fill it and
// the course-resource service applies it.
#pragma once

#include <cstdint>
#include <map>

#include "foundation/objets/ObjetInterfacable.h"
#include "valeurs/Domaine.h"
#include "valeurs/VecteurSemaine.h"

namespace tessaron {

class TSubstitutionRessources : public TObjetInterfacable {
 public:
  TS_CLASSE(TSubstitutionRessources, TObjetInterfacable)
  explicit TSubstitutionRessources(bool ALibererSurDerniereReference = true)
      : TObjetInterfacable(ALibererSurDerniereReference) {}

  // Per relation number: for each week, the resource that replaces the
  // relation's resource (0: none).
  std::map<uint32_t, TVecteurSemaineCardinal> Substitutions;
  // The weeks the substitution applies to.
  TypeDomaine FDomaineFiltre;

 protected:
  ~TSubstitutionRessources() override = default;
};

}  // namespace tessaron

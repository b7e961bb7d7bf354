// What the links service reports when the default links of a class part
// cannot all be restored: per part left unhandled, the kinds of obstacle
// and the groups and courses in the way; and the dictionary, by part, that
// the test of several parts fills.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeErreurRetablissementLiensDefaut : uint8_t {
  TERD_PartieGAEV,
  TERD_GroupesGenants,
  TERD_CoursGenants,
  TERD_SubstitusGenants
};
TS_DECRIRE_ENUM(TypeErreurRetablissementLiensDefaut, TERD_PartieGAEV, TERD_GroupesGenants,
                TERD_CoursGenants, TERD_SubstitusGenants)
using TypeErreursRetablissementLiensDefaut = TEnsemble<TypeErreurRetablissementLiensDefaut, 0, 3>;

struct TypeInfosErreurRetablissementLiensDefaut {
  uint32_t NumeroPartieNonLiee = 0;
  TypeErreursRetablissementLiensDefaut GenresErreurs;
  std::vector<uint32_t> GroupesGenants;
  std::vector<uint32_t> CoursGenants;
  bool operator==(const TypeInfosErreurRetablissementLiensDefaut&) const = default;
};
TS_DECRIRE_RECORD(TypeInfosErreurRetablissementLiensDefaut,
                  (NumeroPartieNonLiee, GenresErreurs, GroupesGenants, CoursGenants))
using TTypeInfosErreurRetablissementLiensDefautArray =
    std::vector<TypeInfosErreurRetablissementLiensDefaut>;

// The reports of TesterLiensParDefautDesParties, by part; the caller owns it.
class TDictionnaireErreursLiensDefaut : public TObjetInterfacable {
 public:
  TS_CLASSE(TDictionnaireErreursLiensDefaut, TObjetInterfacable)
  TDictionnaireErreursLiensDefaut() : TObjetInterfacable(false) {}
  std::map<uint32_t, TTypeInfosErreurRetablissementLiensDefautArray> Erreurs;
};

}  // namespace tessaron

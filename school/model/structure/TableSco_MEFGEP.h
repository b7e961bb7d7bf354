// The national MEF of the staging data, each (Code, Code2) once, with
// their statistical code. The base's own MEF point to these rows.
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeMEFGEP {
  uint32_t Ident = 0;
  UString Matricule;
  UString Code;  // (Code, Code2) unique
  UString Code2;
  UString Libelle;
  UString LibelleLong;
  uint32_t Effectif = 0;
  uint32_t NumeroMEFStat4 = 0;
};
TS_DECRIRE_RECORD(TypeMEFGEP,
                  (Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, NumeroMEFStat4))

class TXiMEFGEP_Base : public TXiSco<TypeMEFGEP> {
 public:
  TS_CLASSE(TXiMEFGEP_Base, TXiSco<TypeMEFGEP>)
  // AMEFStat4: the statistical codes (none: not checked).
  explicit TXiMEFGEP_Base(TXiClientServeur_* AMEFStat4);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexCodes() const { return FIndexCodes; }
  TIndexComparaison_* IndexMEFStat4() const { return FIndexMEFStat4; }

 protected:
  ~TXiMEFGEP_Base() override = default;

 private:
  TXiClientServeur_* FMEFStat4;
  TIndexComparaison_* FIndexCodes;
  TIndexComparaison_* FIndexMEFStat4;
};

class TXiMEFGEP : public TXiMEFGEP_Base {
 public:
  TS_CLASSE(TXiMEFGEP, TXiMEFGEP_Base)
  explicit TXiMEFGEP(TXiClientServeur_* AMEFStat4 = nullptr) : TXiMEFGEP_Base(AMEFStat4) {}

  // 0 when none.
  uint32_t GetNumeroParCodes(UStringView ACode, UStringView ACode2);
  TCardinalDynArray ListerParMEFStat4(uint32_t AMEFStat4);

 protected:
  ~TXiMEFGEP() override = default;
};

}  // namespace tessaron

// The contracts under which groups and staging divisions are taught. Beside
// its rows the table keeps the article number of the default contract (the
// row with an empty code), which it protects from deletion (advisory:
// PeutSupprimer).
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeContrat {
  uint32_t Ident = 0;
  UString Code;  // unique; empty for the default contract
  UString CodeGestion;
  UString LabelCourt;
  UString LabelLong;
};
TS_DECRIRE_RECORD(TypeContrat, (Ident, Code, CodeGestion, LabelCourt, LabelLong))

class TXiContrat_Base : public TXiSco<TypeContrat> {
 public:
  TS_CLASSE(TXiContrat_Base, TXiSco<TypeContrat>)
  TXiContrat_Base() : TXiSco<TypeContrat>(1) { FIndexCode = CreerIndex(true, {u"Code"}); }

  TIndexComparaison_* IndexCode() const { return FIndexCode; }

 protected:
  ~TXiContrat_Base() override = default;

 private:
  TIndexComparaison_* FIndexCode;
};

class TXiContrat : public TXiContrat_Base {
 public:
  TS_CLASSE(TXiContrat, TXiContrat_Base)

  // False for the default contract.
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroContratParDefaut() const { return NumeroDesigne(0); }
  void SetNumeroContratParDefaut(uint32_t ANumero) { DesignerNumero(0, ANumero); }
  // The contract of that code; 0 when none.
  uint32_t GetNumeroParCode(UStringView ACode);

 protected:
  ~TXiContrat() override = default;
};

}  // namespace tessaron

// The base's own history: one row per operation done on the base (creation,
// conversion, imports, year changes, calculations), with its date, result,
// a free complement, the application and version that did it and the
// version of the base. A new row is dated by the school model's clock
// (HeureCouranteModele) and describes the running application as the
// application information service gives it, when there is one.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/settings/Type_InformationBase.h"

namespace tessaron {

// The kind and number of the application's title among its texts.
inline constexpr int32_t KGenreTexteTitreApplication = 4;
inline constexpr int32_t KNumeroTexteTitreApplication = 14;

struct TypeInformationBase {
  uint32_t Ident = 0;
  TDateTime Date;
  TypeInfoBaseOperation Operation = IBO_NonDefini;
  TypeInfoBaseResultatOperation ResultatOperation = IBR_Ok;
  UString ComplementInfo;
  TypeInfoBaseApplication ApplicationInfo;
  TypeInfoBaseVersion BaseInfo;
};
TS_DECRIRE_RECORD(TypeInformationBase, (Ident, Date, Operation, ResultatOperation, ComplementInfo,
                                        ApplicationInfo, BaseInfo))

class TXiInformationBase_Base : public TXiSco<TypeInformationBase> {
 public:
  TS_CLASSE(TXiInformationBase_Base, TXiSco<TypeInformationBase>)
  TXiInformationBase_Base();

  // Most recent first.
  TIndexComparaison_* IndexDate() const { return FIndexDate; }

 protected:
  ~TXiInformationBase_Base() override = default;

 private:
  TIndexComparaison_* FIndexDate;
};

class TXiInformationBase : public TXiInformationBase_Base {
 public:
  TS_CLASSE(TXiInformationBase, TXiInformationBase_Base)
  TXiInformationBase() = default;

  // Succeeded, now, by the running application (its version, product name
  // identifier, kind and title; without the application information
  // service a zero version and IBTA_NonDefini), in the country of this
  // build, for a zero base version.
  void ValeursParDefaut(TypeInformationBase& AEnregistrement) override;

  // The date of the oldest row; 0 when the table is empty.
  TDateTime DatePremiereOperation();
  // The operation is an automatic import.
  static bool EstImportAutomatique(const TypeInformationBase& AEnregistrement);

 protected:
  ~TXiInformationBase() override = default;
};

}  // namespace tessaron

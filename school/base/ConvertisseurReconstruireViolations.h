// "C_Cvt_ReconstruireViolations", the converter of the bases written before
// version 24: their violation records are not read (the older stored form
// drops each one), so after the read the converter switches the violations
// off in the calculator parameters. The base then holds no violation until
// the violations are switched on again, when the constraint engine's
// violation manager rebuilds them from the placed courses. The converter
// leaves a mark in the base's object registry under the violation table's
// class (TViolationsAReconstruire); the manager, after the load, takes the
// mark away and switches the violations on, which rebuilds them.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/ConvertisseurBaseScoPostLecture.h"

namespace tessaron {

// The mark of a converted base whose violations are to be rebuilt.
class TViolationsAReconstruire : public TObjetInterfacable {
 public:
  TS_CLASSE(TViolationsAReconstruire, TObjetInterfacable)
  TViolationsAReconstruire() : TObjetInterfacable(false) {}
};

class TConvertisseurReconstruireViolations : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurReconstruireViolations, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  UString Nom() const override { return u"C_Cvt_ReconstruireViolations"; }

 protected:
  // Nothing without calculator parameters.
  void Executer() override;
};

}  // namespace tessaron

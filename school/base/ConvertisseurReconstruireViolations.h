// "C_Cvt_ReconstruireViolations", the converter of the bases written before
// version 24: their violation records are not read (the older stored form
// drops each one), so after the read the converter switches the violations
// off in the calculator parameters. The base then holds no violation until
// the violations are switched on again, when the constraint engine's
// violation manager rebuilds them from the placed courses.
#pragma once

#include "school/base/ConvertisseurBaseScoPostLecture.h"

namespace tessaron {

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

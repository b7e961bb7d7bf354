// The conversion of the timetable-product rights of teachers' profiles, as
// the rights table sees it: the server registers the converter in the
// service locator; the table asks for it each time it needs it. A process
// without converter leaves those rights empty.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/core/Type_OrigineCreationAutorisationProfesseur.h"

namespace tessaron {

struct IConversionDroitProfDeKIV : public virtual IInterface {
  TS_INTERFACE(IConversionDroitProfDeKIV, "{63189D93-CA25-4B8F-BD42-761E3BA0EE7C}");
  // The byte form of the default rights of a profile of that origin.
  virtual std::vector<uint8_t> DroitsParDefaut(
      TypeOrigineCreationAutorisationProfesseur AOrigine) = 0;
  // Rights stored by version AVersion, in the current form; unchanged for a
  // version the converter does not know.
  virtual std::vector<uint8_t> ConvertirDroits(uint32_t AVersion,
                                               const std::vector<uint8_t>& ADroits) = 0;
};

// The converter registered in the service locator; nil when there is none
// or off the main thread.
IPtr<IConversionDroitProfDeKIV> GetConversionDroitProfDeKIV();

}  // namespace tessaron

// TConvertisseurDroitProfDeKIV: the timetable client's rights of teachers'
// authorisation records: the initial rights of a new record, and rights
// stored by older versions of the school base brought up to date. The
// server registers one under IConversionDroitProfDeKIV at initialisation;
// the stored forms and the table fetch it from the locator when they need it.
#pragma once

#include "school/model/people/I_ConversionDroitProfDeKIV.h"

namespace tessaron {

// The versions the converter knows, numbered as IConversionDroitProfDeKIV
// takes them: one byte per number, the first the highest.
inline constexpr uint32_t CVersionDroitsKIV22_0_0 = 22u << 24;
inline constexpr uint32_t CVersionDroitsKIV22_0_1 = 22u << 24 | 1u << 8;
inline constexpr uint32_t CVersionDroitsKIV24_0_0 = 24u << 24;

class TConvertisseurDroitProfDeKIV : public TObjetInterfacable,
                                     public virtual IConversionDroitProfDeKIV {
 public:
  TS_CLASSE(TConvertisseurDroitProfDeKIV, TObjetInterfacable)
  TS_INTERFACES(IConversionDroitProfDeKIV)
  TConvertisseurDroitProfDeKIV() : TObjetInterfacable(true) {}

  // The initial teacher rights written for GA_Modif; the same 80 bytes for
  // every origin.
  std::vector<uint8_t> DroitsParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine) override;
  // 22.0.0 and 22.0.1 go through the steps "22.0.1" and "24.0.0", 24.0.0
  // through "24.0.0"; the result is 80 bytes. Any other version answers
  // ADroits unchanged, whatever its length.
  std::vector<uint8_t> ConvertirDroits(uint32_t AVersion,
                                       const std::vector<uint8_t>& ADroits) override;

 protected:
  ~TConvertisseurDroitProfDeKIV() override = default;
};

}  // namespace tessaron

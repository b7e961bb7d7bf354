// TInitialisationDroitBUDeSCO: the initial and adjusted rights of the users
// base's groups: the timetable client's block (DroitsKIV.h) and the
// school-life set of 32 bytes (right n as bit n mod 8 of byte n div 8;
// rights 223..228 and 229..234 hold two 6-bit numbers, weight 1 first). With
// the conversions of school-life sets stored by older users bases.
#pragma once

#include <span>

#include "school/model/people/I_InitialisationDroitBUDeSCO.h"

namespace tessaron {

class TInitialisationDroitBUDeSCO : public TObjetInterfacable,
                                    public virtual IInitialisationDroitBUDeSCO {
 public:
  TS_CLASSE(TInitialisationDroitBUDeSCO, TObjetInterfacable)
  TS_INTERFACES(IInitialisationDroitBUDeSCO)
  TInitialisationDroitBUDeSCO() : TObjetInterfacable(true) {}

  // Timetable client: the level's defaults in the 80-byte form; school life:
  // the level's defaults, not cut to what the level allows.
  void GetDroitsParDefaut(TypeGenreAutorisation AAutorisations,
                          TypeDroitsGenreClientMetier& ADroits) override;
  // As GetDroitsParDefaut, but the groups "Modification" and "Consultation"
  // get their own timetable block, and the school-life groups of the start
  // (names compared exactly) their own set cut to the level.
  void GetDroitsGroupeInitial(TypeGenreAutorisation AAutorisations, const UString& ANomGroupe,
                              TypeDroitsGenreClientMetier& ADroits) override;
  // The timetable block read in its stored form, normalised and written in
  // 80 bytes; the school-life set (its first 32 bytes, zero past the end)
  // cut to the level, 32 bytes.
  void AjusterDroits(TypeGenreAutorisation AAutorisations,
                     TypeDroitsGenreClientMetier& ADroits) override;

 protected:
  ~TInitialisationDroitBUDeSCO() override = default;
};

// The implementation registered in the service locator, or this built-in
// one where none is reachable (no server, or off the main thread): a group
// never gets empty rights for want of a registration.
IPtr<IInitialisationDroitBUDeSCO> InitialisationDroitBUDeSCOOuDefaut();

// The school-life sets of users bases written before 3.0.1.0, 3.0.2.0,
// 4.0.0.1 and 4.0.0.2: 32 bytes in (zero past the end), 32 bytes out.
std::vector<uint8_t> ConvertirDroitsSCOAvant3010(std::span<const uint8_t> ADroits);
std::vector<uint8_t> ConvertirDroitsSCOAvant3020(std::span<const uint8_t> ADroits);
std::vector<uint8_t> ConvertirDroitsSCOAvant4001(std::span<const uint8_t> ADroits);
std::vector<uint8_t> ConvertirDroitsSCOAvant4002(std::span<const uint8_t> ADroits);

}  // namespace tessaron

// Two objects of the automatic work on a base that the console's task
// settings reach, each registered in the service locator by the product
// that has it: the configuration of the automatic reading of timetable
// files, and the check that establishments may be exported to a digital
// workspace. Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/model/structure/Type_ExportationSocleEnt.h"

namespace tessaron {

class TBaseXi;

struct IConfigurationLectureAutoKiV : public virtual IInterface {
  TS_INTERFACE(IConfigurationLectureAutoKiV, "{B8E2D4C1-7A35-4F96-9C0B-3E61F5A2D874}");
  // The base's settings and whether switching them on needs a confirmation.
  virtual void GetParametres(TBaseXi* ABase, TypeParametresLectureAutoKiV& AParametres,
                             bool& ANecessiteConfirmationActivation) = 0;
  virtual void ModifierParametres(TBaseXi* ABase, const TypeParametresLectureAutoKiV& AParametres,
                                  TypeImportAutomatique ALogicielEmetteur) = 0;
};

struct IExportENTPossible : public virtual IInterface {
  TS_INTERFACE(IExportENTPossible, "{4D71A9E3-2C58-4B0F-A6D2-9F83E1C0B657}");
  // Empty when those establishments of the base may be exported to that
  // partner, else why they may not.
  virtual UString ExportENTPossible(TBaseXi* ABase, TypeSocleEntPartenaire APartenaire,
                                    std::span<const uint32_t> AEtablissements) = 0;
};

}  // namespace tessaron

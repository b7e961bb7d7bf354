// The automatic-export settings of one base in the copy of the running
// application (client/server or single-user): read from the base's
// automatic-task set, changed through the automatic-task parameter service
// only when a field differs, and whether the base goes to the hosted
// platform. One per base, registered on it and freed with it.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/settings/ParametresTachesAuto.h"

namespace tessaron {

class TBaseXiSco;

// The two changes of the automatic-task parameter service the object makes.
struct IServiceParametresTachesAuto : public virtual IInterface {
  TS_INTERFACE(IServiceParametresTachesAuto, "{6B1F7C2A-93D4-4E0B-A8C5-2F1E7D3B9A64}");
  virtual void ModifierExportationMalVero(bool ASurParametresClientServeur, bool AActiver,
                                          TypeModificationsExportAutoMv ATypeModif,
                                          bool AExportOnSave, bool AExportPourTousEtabs,
                                          uint32_t AHeureExport, bool AHeureFixe,
                                          TypeDuree APeriodeExport, bool AExport2012) = 0;
  virtual void ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                           TypeModificationsExportAutoMv ATypeModif,
                                           bool AExportOnSave, bool AExportPourTousEtabs,
                                           uint32_t AHeureExport, bool AHeureFixe,
                                           TypeDuree APeriodeExport) = 0;
};

class TParametresTachesAutoDeLApplicationSco : public TObjetInterfacable {
 public:
  TS_CLASSE(TParametresTachesAutoDeLApplicationSco, TObjetInterfacable)
  // Made with CreerNonCompte: registers itself as the base's object of its
  // class, which the base frees. AService receives the changes; without one a change raises
  // EInvalidOperation.
  TParametresTachesAutoDeLApplicationSco(TBaseXiSco* ABaseXiSco, bool AClientServeur,
                                         IPtr<IServiceParametresTachesAuto> AService = {});
  // The object registered on the base, or nil.
  static TParametresTachesAutoDeLApplicationSco* DeLaBase(TBaseXiSco* ABaseXiSco);

  TypeExportAutoMalVero GetParametresExportAutoMalVero() const;
  TypeExportAutoSocleEnt GetParametresExportAutoSocleEnt() const;
  // Nothing when every field equals the current record's.
  void SetParametresExportAutoMalVero(const TypeExportAutoMalVero& AParametres);
  void SetParametresExportAutoSocleEnt(const TypeExportAutoSocleEnt& AParametres);

  // The automatic export to the school-life product is active and an
  // establishment considered (only the main one with ExportPourTousEtabs)
  // has a hosting number.
  bool BaseExporteeVersServeurHeberge() const;

  void AfterConstruction() override;

 private:
  IServiceParametresTachesAuto& Service() const;

  TBaseXiSco* FBaseXiSco;
  bool FClientServeur;
  IPtr<IServiceParametresTachesAuto> FService;
};

}  // namespace tessaron

// TConfigurationImportAutoKiVBase: the automatic-import settings of one
// school base, read from its scheduled-task parameters and changed only
// through the base's IServiceParametresImportKiv, one operation per field
// that differs (each validated, in its own transaction, and announced like
// any service call). DateGenerationKiV, MessagesDAlerte, IgnorerGAEV and
// MisEnPause are never sent: the import itself keeps them. With nothing to
// change no service is asked; with a change and no service registered on
// the base, "Service non recensé" and nothing is written. Main thread only.
//
// InscrireConfigurationLectureAutoKiV registers in the service locator the
// console's IConfigurationLectureAutoKiV, which makes one of these on the
// base it is given for each call.
#pragma once

#include "school/exchange/I_ConfigurationImportAutoKiV.h"

namespace tessaron {

class TBaseXiSco;

class TConfigurationImportAutoKiVBase : public TObjetInterfacable,
                                        public virtual IConfigurationImportAutoKiv {
 public:
  TS_CLASSE(TConfigurationImportAutoKiVBase, TObjetInterfacable)
  TS_INTERFACES(IConfigurationImportAutoKiv)
  // AClientServeur: the client/server application's settings.
  TConfigurationImportAutoKiVBase(TBaseXiSco* ABase, bool AClientServeur);

  void GetParametres(TypeParametresLectureAutoKiV& AParametres) override;
  void SetParametres(const TypeParametresLectureAutoKiV& AParametres,
                     TypeImportAutomatique AImportAutomatiqueDe) override;

  bool ClientServeur() const { return FClientServeur; }

 private:
  TBaseXiSco* FBase;
  bool FClientServeur;
};

// Registers the console's object once (a second call does nothing);
// Retirer withdraws it.
void InscrireConfigurationLectureAutoKiV();
void RetirerConfigurationLectureAutoKiV();

}  // namespace tessaron

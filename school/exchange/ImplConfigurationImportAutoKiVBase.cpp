// The automatic-import settings of a school base, changed through its
// import-settings service.
#include "school/exchange/ImplConfigurationImportAutoKiVBase.h"

#include <functional>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/I_TachesAutoBase.h"
#include "school/interfaces/settings/ServiceSco_ParametresImportKiv.h"

namespace tessaron {

TS_RESOURCESTRING(RS_LectureAutoSansBaseSco, u"Base non chargée !");

namespace {

using TAppelImportKiv = std::function<void(IServiceParametresImportKiv&)>;

// The service calls that take the current settings to the new ones, in the
// order the service is called; date-times compared as numbers, the folder
// exactly (a change of letter case is sent).
std::vector<TAppelImportKiv> AppelsDesChangements(const TypeParametresLectureAutoKiV& AActuels,
                                                  const TypeParametresLectureAutoKiV& ANouveaux,
                                                  TypeImportAutomatique AImportAutomatiqueDe) {
  // The list is complete before any call is made, so no comparison sees the effect of an earlier
  // change. Each entry captures its own copy of the value to send, and the order of the tests is
  // the order of the calls.
  std::vector<TAppelImportKiv> r;
  if (ANouveaux.FrequenceDActivation != AActuels.FrequenceDActivation)
    r.push_back(
        [v = ANouveaux.FrequenceDActivation](auto& s) { s.ModifierFrequenceDActivation(v); });
  // The setting is carried as a plain number and becomes a TDateTime only when the service is
  // called; the next import's date-time further down is treated the same way.
  if (ANouveaux.HeureImport != AActuels.HeureImport)
    r.push_back([v = ANouveaux.HeureImport](auto& s) { s.ModifierHeureImport(TDateTime(v)); });
  if (ANouveaux.IntervalleDImport != AActuels.IntervalleDImport)
    r.push_back([v = ANouveaux.IntervalleDImport](auto& s) { s.ModifierIntervalleDImport(v); });
  if (ANouveaux.RepertoireDeLecture != AActuels.RepertoireDeLecture)
    r.push_back([v = ANouveaux.RepertoireDeLecture](auto& s) { s.ModifierRepertoireDeLecture(v); });
  if (ANouveaux.DateTimeProchainImportAutoKiV != AActuels.DateTimeProchainImportAutoKiV)
    r.push_back([v = ANouveaux.DateTimeProchainImportAutoKiV](auto& s) {
      s.ModifierDateTimeProchainImportAutoKiV(TDateTime(v));
    });
  // The source of the import comes from the separate argument. ANouveaux.ImportAutomatiqueDe is
  // not looked at, so a difference in that field alone sends nothing.
  if (AImportAutomatiqueDe != AActuels.ImportAutomatiqueDe)
    r.push_back([v = AImportAutomatiqueDe](auto& s) { s.ModifierImportAutomatiqueDe(v); });
  if (ANouveaux.ForcerAffectationRessources != AActuels.ForcerAffectationRessources)
    r.push_back([v = ANouveaux.ForcerAffectationRessources](auto& s) {
      s.ModifierForcerAffectationRessources(v);
    });
  return r;
}

// The console's object: the settings of the base each call names.
class TConfigurationLectureAutoKiVServeur : public TObjetInterfacable,
                                            public virtual IConfigurationLectureAutoKiV {
 public:
  TS_CLASSE(TConfigurationLectureAutoKiVServeur, TObjetInterfacable)
  TS_INTERFACES(IConfigurationLectureAutoKiV)
  TConfigurationLectureAutoKiVServeur() : TObjetInterfacable(true) {}

  // No rule asks for a confirmation before the reading is switched on.
  void GetParametres(TBaseXi* ABase, TypeParametresLectureAutoKiV& AParametres,
                     bool& ANecessiteConfirmationActivation) override {
    // A configuration object is made for this one call and nothing is kept between calls, so the
    // settings are read again from the base each time.
    Configuration(ABase)->GetParametres(AParametres);
    ANecessiteConfirmationActivation = false;
  }
  void ModifierParametres(TBaseXi* ABase, const TypeParametresLectureAutoKiV& AParametres,
                          TypeImportAutomatique ALogicielEmetteur) override {
    Configuration(ABase)->SetParametres(AParametres, ALogicielEmetteur);
  }

 private:
  // The cast gives null both for a null ABase and for a base that is not a school base; either way
  // the exception is raised before a configuration object is made, so FBase is not null in the
  // objects made here.
  static IPtr<IConfigurationImportAutoKiv> Configuration(TBaseXi* ABase) {
    TBaseXiSco* b = dynamic_cast<TBaseXiSco*>(ABase);
    if (!b) throw Exception(Charger(RS_LectureAutoSansBaseSco));
    return Nouveau<TConfigurationImportAutoKiVBase>(b, true);
  }
};

}  // namespace

// The base is held by a plain pointer and not owned: it must outlive this object. AClientServeur
// is only kept for ClientServeur(); neither reading nor changing the settings depends on it.
TConfigurationImportAutoKiVBase::TConfigurationImportAutoKiVBase(TBaseXiSco* ABase,
                                                                 bool AClientServeur)
    : TObjetInterfacable(true), FBase(ABase), FClientServeur(AClientServeur) {}

void TConfigurationImportAutoKiVBase::GetParametres(TypeParametresLectureAutoKiV& AParametres) {
  AParametres = FBase->ParametresTachesAuto()->GetParametresLectureAutoKiV();
}

void TConfigurationImportAutoKiVBase::SetParametres(const TypeParametresLectureAutoKiV& AParametres,
                                                    TypeImportAutomatique AImportAutomatiqueDe) {
  // A copy, not a view of the base's settings: it stays the state from before the calls while the
  // service changes the base.
  const TypeParametresLectureAutoKiV LActuels =
      FBase->ParametresTachesAuto()->GetParametresLectureAutoKiV();
  const std::vector<TAppelImportKiv> LAppels =
      AppelsDesChangements(LActuels, AParametres, AImportAutomatiqueDe);
  if (LAppels.empty()) return;
  IPtr<IServiceParametresImportKiv> LService = ServiceRequis<IServiceParametresImportKiv>(FBase);
  // An exception from one call ends the loop: the calls before it have been made, those after it
  // are not. If frequency, folder and next date differ and the folder is refused, the frequency
  // has been sent and the next date has not. A new attempt compares with the stored settings again
  // and so sends only what still differs.
  for (const TAppelImportKiv& a : LAppels) a(*LService);
}

void InscrireConfigurationLectureAutoKiV() {
  // The test is on the interface identifier alone, so an object already registered under it stays,
  // whoever put it there.
  if (TSingletonDictionnaireExtensions::GetExtension(IConfigurationLectureAutoKiV::IID)) return;
  TSingletonDictionnaireExtensions::AjouterExtension(
      IConfigurationLectureAutoKiV::IID, Nouveau<TConfigurationLectureAutoKiVServeur>());
}

void RetirerConfigurationLectureAutoKiV() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IConfigurationLectureAutoKiV::IID);
}

}  // namespace tessaron

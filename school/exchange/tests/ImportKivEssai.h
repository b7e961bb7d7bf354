// A service of the automatic-import settings for the tests: it journals
// each call as "Operation value" and changes that field of the base's
// record, as the base's own service does; and a proxy that registers it in
// a base's list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresImportKiv.h"
#include "school/model/settings/ParametresTachesAuto.h"

namespace tessaron::essai {

// Each override passes Ecrire the journal text and a lambda that changes one field, so text and
// change stay side by side. Operations of the interface that are not overridden here keep the
// behaviour of the TNonApplicable base.
class TImportKivEssai : public TObjetInterfacable,
                        public TNonApplicable_IServiceParametresImportKiv {
 public:
  TS_CLASSE(TImportKivEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceParametresImportKiv)
  explicit TImportKivEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // Enumerated values are journaled as their integer, so an expected text has to hold the number
  // and not the name of the enumerator.
  void ModifierFrequenceDActivation(const TypeFrequenceDActivation& v) override {
    Ecrire("FrequenceDActivation " + std::to_string(int(v)),
           [&](auto& p) { p.FrequenceDActivation = v; });
  }
  // The record receives v.Valeur and not the TDateTime itself, and the journal shows that same raw
  // value.
  void ModifierHeureImport(TDateTime v) override {
    Ecrire("HeureImport " + std::to_string(v.Valeur), [&](auto& p) { p.HeureImport = v.Valeur; });
  }
  void ModifierIntervalleDImport(uint32_t v) override {
    Ecrire("IntervalleDImport " + std::to_string(v), [&](auto& p) { p.IntervalleDImport = v; });
  }
  void ModifierRepertoireDeLecture(const UString& v) override {
    Ecrire("RepertoireDeLecture " + VersUtf8(v), [&](auto& p) { p.RepertoireDeLecture = v; });
  }
  void ModifierDateTimeProchainImportAutoKiV(TDateTime v) override {
    Ecrire("DateTimeProchainImportAutoKiV " + std::to_string(v.Valeur),
           [&](auto& p) { p.DateTimeProchainImportAutoKiV = v.Valeur; });
  }
  void ModifierImportAutomatiqueDe(const TypeImportAutomatique& v) override {
    Ecrire("ImportAutomatiqueDe " + std::to_string(int(v)),
           [&](auto& p) { p.ImportAutomatiqueDe = v; });
  }
  // std::to_string has no overload for bool and takes it as an integer, so the text ends in 1 or
  // 0, not in true or false.
  void ModifierForcerAffectationRessources(bool v) override {
    Ecrire("ForcerAffectationRessources " + std::to_string(v),
           [&](auto& p) { p.ForcerAffectationRessources = v; });
  }

  // Grows by one entry per call, in call order. Nothing here empties it, so a test that checks a
  // second phase has to clear it or count from the earlier size.
  std::vector<std::string> Appels;

 private:
  // The call is journaled before the base is touched, so an entry is there even if the write
  // raises. The setter takes a complete record: it is first read, then one field is changed, and
  // the other fields go back as they were.
  void Ecrire(const std::string& AAppel,
              const std::function<void(TypeParametresLectureAutoKiV&)>& AChanger) {
    Appels.push_back(AAppel);
    TypeParametresLectureAutoKiV p = B->ParametresTachesAuto()->GetParametresLectureAutoKiV();
    AChanger(p);
    B->ParametresTachesAuto()->SetParametresLectureAutoKiV(p);
  }
  // Held as a plain pointer and not owned: the base has to outlive every call made on the service.
  TBaseXiSco* B;
};

// Exists only so that the service can be found in a base's list under the interface's IID.
// Invoquer is empty, so a call that arrives as serialised bytes does nothing; the service is
// reached through the interface pointer given to SetService.
class TProxyImportKivEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyImportKivEssai, TProxyServiceInvocable)
  TProxyImportKivEssai()
      : TProxyServiceInvocable(IServiceParametresImportKiv::IID, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Declares AService in AProxies.
inline void InscrireImportKivEssai(TListeProxiesServicesInvocables& AProxies,
                                   TImportKivEssai* AService) {
  // The service is set before the proxy joins the list, so the list never holds a proxy without
  // one. The cast selects the IServiceParametresImportKiv part of the object, which has several
  // bases, before it is wrapped as IInterface.
  IPtr<IProxyServiceInvocable> p = Nouveau<TProxyImportKivEssai>();
  p->SetService(IPtr<IInterface>(static_cast<IServiceParametresImportKiv*>(AService)));
  AProxies.AjouterProxy(p);
}

}  // namespace tessaron::essai

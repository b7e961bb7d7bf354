// The guards of a batch: the locked weeks emptied and the make-room updates
// suspended for the batch, both given back in reverse order on every exit,
// through the services when registered, else the weeks straight into the
// configuration parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/base/ServicesAssociation.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"

namespace tessaron {
namespace gardes_lot_essai {

// Both service doubles write to this one list, so the order of calls across the two services can
// be compared.
struct TJournal {
  std::vector<std::string> Appels;
};

// Logs each change of the locked weeks and also applies it, so the test sees the real effect on
// the parameters.
class TConfigurationEssai : public TObjetInterfacable,
                            public TNonApplicable_IServiceParametresConfiguration {
 public:
  TS_CLASSE(TConfigurationEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceParametresConfiguration)
  TConfigurationEssai(TBaseXiSco* ABase, TJournal* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  void ModifierDomaineVerrouillageSemaines(const TypeDomaineHebdomadaire& s) override {
    const TypeDomaine d(s);
    // The domain is logged as its number: "semaines 0" for an empty one, "semaines 12" for 0b1100.
    J->Appels.push_back("semaines " + std::to_string(d.Valeur()));
    B->ParametresConfiguration()->SetDomaineVerrouSemaines(d);
  }

 private:
  TBaseXiSco* B;
  TJournal* J;
};

// Only logs: the journal is the one trace of the suspension and its release.
class TSubstitutEssai : public TObjetInterfacable, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSubstitut)
  explicit TSubstitutEssai(TJournal* AJournal) : TObjetInterfacable(true), J(AJournal) {}
  void VerrouillerMajAnnulationsPourFairePlace() override {
    J->Appels.push_back("faire place verrouillé");
  }
  void DeverrouillerMajAnnulationsPourFairePlace() override {
    J->Appels.push_back("faire place déverrouillé");
  }

 private:
  TJournal* J;
};

// Carries a service object for the proxy list. Invoquer does nothing, as the doubles are reached
// as objects given by SetService.
class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyLocalEssai, TProxyServiceInvocable)
  explicit TProxyLocalEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The base starts with two locked weeks and an empty proxy list, and each test registers the
// services it wants.
class GardesLot : public ::testing::Test {
 protected:
  GardesLot() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    Base->ParametresConfiguration()->SetDomaineVerrouSemaines(Verrous);
  }
  ~GardesLot() override {
    // The list is detached from the base before it is emptied. Emptying it here drops its hold on
    // the doubles while the base and journal they point to still exist.
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  void Inscrire(const TGUID& AGuid, const IPtr<IInterface>& AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyLocalEssai>(AGuid);
    p->SetService(AService);
    Proxies.AjouterProxy(p);
  }
  TypeDomaine Semaines() const {
    return Base->ParametresConfiguration()->GetDomaineVerrouSemaines();
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TJournal Journal;
  // Must not be empty, or emptied weeks could not be told from restored ones.
  const TypeDomaine Verrous = TypeDomaine::DepuisValeur(0b1100);
};

TEST_F(GardesLot, RendusDansLOrdreInverseMemeSurException) {
  Inscrire(IServiceParametresConfiguration::IID,
           IPtr<IInterface>(Nouveau<TConfigurationEssai>(&*Base, &Journal)));
  Inscrire(IServiceSubstitut::IID, IPtr<IInterface>(Nouveau<TSubstitutEssai>(&Journal)));
  // The same journal is expected from a normal exit and from an exception. The second pass also
  // relies on the first having restored the weeks.
  for (bool LEchec : {false, true}) {
    SCOPED_TRACE(LEchec);
    Journal.Appels.clear();
    try {
      // The guard lives inside the try block, so it has been destroyed on both paths before the
      // journal is compared.
      TGardesLot g(&*Base);
      EXPECT_TRUE(Semaines().EstVide());
      Journal.Appels.push_back("lot");
      if (LEchec) throw Exception(u"lot refusé");
    } catch (const Exception&) {
    }
    // The weeks are emptied first and restored last, with the make-room lock taken and released
    // inside them.
    EXPECT_EQ(Journal.Appels,
              (std::vector<std::string>{"semaines 0", "faire place verrouillé", "lot",
                                        "faire place déverrouillé", "semaines 12"}));
    EXPECT_EQ(Semaines(), Verrous);
  }
}

// Nothing is registered here, so the guard has to work with no service. The exception must still
// reach the caller, and the weeks must be back once the guard is unwound.
TEST_F(GardesLot, SansServicesLesSemainesVontAuxParametres) {
  EXPECT_THROW(
      {
        TGardesLot g(&*Base);
        EXPECT_TRUE(Semaines().EstVide());
        throw Exception(u"lot refusé");
      },
      Exception);
  EXPECT_EQ(Semaines(), Verrous);
}

}  // namespace gardes_lot_essai
}  // namespace tessaron

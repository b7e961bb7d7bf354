// The meetings facade: each operation reaches the meetings service with the
// same arguments while the API events are blocked, Deposer as a Placer off
// the grid, and the events unblocked after a failure too.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/PublishSubscribeStd.h"
#include "school/courses/APIRencontre.h"
#include "school/courses/tests/BaseCoursLocalEssai.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"

namespace tessaron {
namespace essai_api_rencontre {
namespace {

std::string Options(const TypeOptionsPoseRencontre& AOptions) {
  std::string r;
  if (AOptions.Contient(cRencontreDeposerVerrous)) r += "D";
  if (AOptions.Contient(cRencontreDeplacerVerrous)) r += "d";
  return r.empty() ? "-" : r;
}

// The meetings service: each call noted with whether the API events were
// blocked; a named method raises after noting itself.
class TRencontresEssai : public TServiceCoursEssai, public TNonApplicable_IServiceRencontreDirect {
 public:
  TS_CLASSE(TRencontresEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceRencontreDirect)
  using TServiceCoursEssai::TServiceCoursEssai;
  void Verrouiller(std::span<const uint32_t> ARencontres) override {
    Noter("Verrouiller " + NumerosEssai(ARencontres));
  }
  void Deverrouiller(std::span<const uint32_t> ARencontres) override {
    Noter("Deverrouiller " + NumerosEssai(ARencontres));
  }
  void ModifierDurees(std::span<const uint32_t> ARencontres, uint32_t ADuree,
                      std::vector<uint32_t>& ARefusees) override {
    // The size is noted before the line below adds to the list, so it shows what the facade passed
    // in.
    Noter("ModifierDurees " + NumerosEssai(ARencontres) + " " + std::to_string(ADuree) +
          " refusées " + std::to_string(ARefusees.size()));
    // Refuses the last meeting, 9 for the list 4, 9. The list must not be empty, since back()
    // needs an element.
    ARefusees.push_back(ARencontres.back());
  }
  bool Placer(uint32_t n, const TypeEtatCours& AEtat, uint32_t APlace, uint32_t ADuree,
              const TypeOptionsPoseRencontre& AOptions) override {
    Noter("Placer " + std::to_string(n) + " " + std::to_string(int(AEtat)) + " " +
          std::to_string(APlace) + " " + std::to_string(ADuree) + " " + Options(AOptions));
    // Odd numbers are accepted and even ones refused: 7 gives true, 6 gives false.
    return n % 2 == 1;
  }
  bool FairePlace(uint32_t n, uint32_t APlace, uint32_t ADuree, bool AForcer) override {
    Noter("FairePlace " + std::to_string(n) + " " + std::to_string(APlace) + " " +
          std::to_string(ADuree) + (AForcer ? " forcer" : ""));
    return n % 2 == 1;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceRencontreDirect::IID, nullptr));
  }

 private:
  void Noter(const std::string& AAppel) {
    // The block is read during the call, the only moment at which it can be seen: by the time the
    // test regains control it must have been lifted.
    J->Noter(AAppel + (B->Publisher()->GetBlocageApi() ? " bloqué" : ""));
  }
};

class APIRencontre : public ::testing::Test, public TBaseServicesRelationsEssai {
 protected:
  // Declared before the service that receives its address: members are built in this order and
  // destroyed in reverse, so the journal outlives its user.
  TJournalCoursEssai Journal;
  IPtr<TRencontresEssai> Direct = Nouveau<TRencontresEssai>(&Proxies, &*Base, &Journal);
  IPtr<TAPIRencontre> Facade = Nouveau<TAPIRencontre>(&Proxies, nullptr, &*Base);
};

TEST_F(APIRencontre, ChaqueOperationTransmiseApiBloquee) {
  const uint32_t LRencontres[] = {4, 9};
  // Filled with three numbers on purpose: the journal must show 0 and the result must be {9}, so
  // none of them may survive.
  std::vector<uint32_t> LRefusees{1, 2, 3};
  struct TCas {
    const char* Methode;
    // Operations without a result return true here, so that one loop can check them all.
    std::function<bool()> Appeler;
    const char* Transmis;
    bool Resultat;
  } const LCas[] = {
      {"Verrouiller",
       [&] {
         Facade->Verrouiller(LRencontres);
         return true;
       },
       "Verrouiller 4,9 bloqué", true},
      {"Deverrouiller",
       [&] {
         Facade->Deverrouiller(LRencontres);
         return true;
       },
       "Deverrouiller 4,9 bloqué", true},
      // The refused meetings are emptied before the call.
      {"ModifierDurees",
       [&] {
         Facade->ModifierDurees(LRencontres, 15, LRefusees);
         return LRefusees == std::vector<uint32_t>{9};
       },
       "ModifierDurees 4,9 15 refusées 0 bloqué", true},
      {"Placer",
       [&] {
         // Meeting 7 is odd, hence true; the state is noted as its integer value, 1 here.
         return Facade->Placer(7, TypeEtatCours::Impose, 600, 20, {cRencontreDeplacerVerrous});
       },
       "Placer 7 1 600 20 d bloqué", true},
      {"FairePlace", [&] { return Facade->FairePlace(8, 615, 10, true); },
       "FairePlace 8 615 10 forcer bloqué", false},
      {"Deposer",
       [&] {
         // Deposer is given only a number and options. The state 3, the place 1440 and the
         // duration 0 in the expected line are supplied by the facade.
         return Facade->Deposer(5, {cRencontreDeposerVerrous, cRencontreDeplacerVerrous});
       },
       "Placer 5 3 1440 0 Dd bloqué", true},
      {"Deposer sans option", [&] { return Facade->Deposer(6, {}); }, "Placer 6 3 1440 0 - bloqué",
       false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Methode);
    // Emptied for each case, since the comparison below expects exactly one call.
    Journal.Appels.clear();
    EXPECT_EQ(c.Appeler(), c.Resultat);
    EXPECT_EQ(Journal.Appels, std::vector<std::string>{c.Transmis});
    EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
  }
}

TEST_F(APIRencontre, UnEchecDebloqueLApi) {
  for (const char* m : {"Placer", "Verrouiller"}) {
    SCOPED_TRACE(m);
    Journal.Echecs = {m};
    const uint32_t LRencontres[] = {3};
    if (std::string(m) == "Placer")
      EXPECT_ANY_THROW(Facade->Deposer(3, {}));
    else
      EXPECT_ANY_THROW(Facade->Verrouiller(LRencontres));
    EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
  }
  // Without the meetings service: refused, and unblocked.
  Proxies.SetProxy(IServiceRencontreDirect::IID, nullptr);
  EXPECT_ANY_THROW(Facade->FairePlace(1, 0, 5, false));
  EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
}

}  // namespace
}  // namespace essai_api_rencontre
}  // namespace tessaron

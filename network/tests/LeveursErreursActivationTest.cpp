// The relay of the checks before the data server goes live: every check in
// registration order, the first refusal reaching the caller as the data
// server's activation error of its class, raised by name from below.
#include <gtest/gtest.h>

#include <vector>

#include "network/ContextesActivation.h"
#include "network/ErreursActivationDesactivationServeur.h"
#include "service/application/ControleEtatApplication.h"

namespace tessaron {
namespace test_controle_etat_application {
namespace {

// A check that notes its number when it is asked, then refuses if it was given an error class
// name. The order vector is shared by reference between the checks of one test and must outlive
// them.
class TControleEssai : public TObjetInterfacable, public virtual IControleEtatApplication {
 public:
  TS_CLASSE(TControleEssai, TObjetInterfacable)
  TS_INTERFACES(IControleEtatApplication)
  TControleEssai(std::vector<int>& AOrdre, int ANumero, const char16_t* ARefus)
      : TObjetInterfacable(true), FOrdre(AOrdre), FNumero(ANumero), FRefus(ARefus) {}
  void ControlerAvantActivation(const TypeContexteActivation& AContexte) override {
    // Noted before the possible refusal, so the check that refuses still appears in the order.
    FOrdre.push_back(FNumero);
    Archives.push_back(AContexte.VerifierArchiveSauvegarde);
    if (FRefus) LeverErreurActivation(FRefus, u"Titre", u"refusé");
  }
  std::vector<bool> Archives;

 private:
  std::vector<int>& FOrdre;
  int FNumero;
  // Null means that the check accepts. Only the pointer is kept, so the name must live as long as
  // the check; the tests pass literals.
  const char16_t* FRefus;
};

TEST(ControleurEtatApplication, ChaqueControleDansLOrdreLePremierRefusPasse) {
  std::vector<int> LOrdre;
  auto c = Nouveau<TControleurEtatApplication>();
  // Kept by its class rather than by the interface, because the test reads its Archives
  // afterwards.
  auto c1 = Nouveau<TControleEssai>(LOrdre, 1, nullptr);
  IPtr<IControleEtatApplication> c2 = Nouveau<TControleEssai>(
      LOrdre, 2, u"EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule");
  IPtr<IControleEtatApplication> c3 = Nouveau<TControleEssai>(LOrdre, 3, nullptr);
  c->AjouterControle(c1);
  c->AjouterControle(c2);
  c->AjouterControle(c3);
  TypeContexteActivation LContexte;
  LContexte.Init({}, false, true);
  try {
    c->ControlerAvantActivation(LContexte);
    ADD_FAILURE() << "no refusal";
  } catch (const EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule& e) {
    EXPECT_EQ(e.Titre(), u"Titre");
    EXPECT_EQ(e.Message(), u"refusé");
    EXPECT_FALSE(e.Recuperable());
  }
  // Check 2 raised, so check 3 was never asked.
  EXPECT_EQ(LOrdre, (std::vector<int>{1, 2}));
  EXPECT_EQ(c1->Archives, std::vector<bool>{true});
  // The first removal finds the check, the second finds nothing and says so without raising.
  EXPECT_TRUE(c->SupprimerControle(c2));
  EXPECT_FALSE(c->SupprimerControle(c2));
  LOrdre.clear();
  // With the refusing check gone, the same context passes and the remaining two are asked in their
  // original order.
  c->ControlerAvantActivation(LContexte);
  EXPECT_EQ(LOrdre, (std::vector<int>{1, 3}));
}

TEST(ControleurEtatApplication, ClasseSansLeveurResteUnRefus) {
  try {
    // A name with no declared raiser still ends in an activation error, which keeps the unknown
    // name beside the title and message.
    LeverErreurActivation(u"EErreurInconnueDesEssais", u"Titre", u"refusé");
  } catch (const EErreurActivationNonDeclaree& e) {
    EXPECT_EQ(e.NomClasseErreur(), u"EErreurInconnueDesEssais");
    EXPECT_EQ(e.Titre(), u"Titre");
    EXPECT_EQ(e.Message(), u"refusé");
  }
}

}  // namespace
}  // namespace test_controle_etat_application
}  // namespace tessaron

// The instance slots of an application: the first free slot is taken and
// kept, all taken is refused with the count's message, a lock that cannot be
// opened is said (not taken for a running instance), and a slot names the
// process that holds it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/Exceptions.h"
#include "service/application/InstancesApplication.h"
#include "service/application/VerrouNomme.h"

namespace tessaron {
namespace instances_application_test {

using essai::S;

class InstancesApplication : public essai::DossierEssai {
 protected:
  void TearDown() override {
    FAutres.clear();
    LibererInstancesReservees();
    DossierEssai::TearDown();
  }
  // Another instance holds the slot of that name.
  void Occuper(const char16_t* ANom) {
    FAutres.push_back(std::make_unique<TVerrouNomme>(UString(u"Global\\") + ANom));
    ASSERT_TRUE(FAutres.back()->TenterPrendre());
  }
  static bool Libre(const char16_t* ANom) {
    TVerrouNomme LEssai(UString(u"Global\\") + ANom);
    return LEssai.TenterPrendre();
  }
  std::vector<std::unique_ptr<TVerrouNomme>> FAutres;
};

TEST_F(InstancesApplication, PremierCreneauLibreEstPrisEtGarde) {
  struct Cas {
    std::vector<const char16_t*> Occupes;
    int32_t Maximum;
    bool Reserve;
    const char16_t* Pris;  // the slot now held by this process, or null
  };
  const Cas LCas[] = {
      {{}, 1, true, u"Appli 1.0"},
      {{u"Appli 1.0", u"Appli 1.02"}, 3, true, u"Appli 1.03"},
      {{u"Appli 1.02"}, 3, true, u"Appli 1.0"},
      {{u"Appli 1.0"}, 1, false, nullptr},
      {{u"Appli 1.0", u"Appli 1.02", u"Appli 1.03"}, 3, false, nullptr},
      {{}, 0, false, nullptr},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Maximum);
    for (const char16_t* o : c.Occupes) Occuper(o);
    EXPECT_EQ(ReserverInstance(u"Appli 1.0", {}, c.Maximum), c.Reserve);
    if (c.Pris) {
      EXPECT_FALSE(Libre(c.Pris));
      // Held until released: asking again takes the next slot, not this one.
      EXPECT_TRUE(InstanceDejaLancee(c.Pris));
    }
    FAutres.clear();
    LibererInstancesReservees();
    for (const char16_t* n : {u"Appli 1.0", u"Appli 1.02", u"Appli 1.03"})
      EXPECT_TRUE(Libre(n)) << S(n);
  }
}

TEST_F(InstancesApplication, TropDInstancesLeveLeMessageDuNombre) {
  struct Cas {
    bool Afficher;
    int32_t Maximum;
    std::string Message;
  };
  const Cas LCas[] = {
      {true, 1, "Cette application ne peut être lancée qu'une seule fois sur ce poste."},
      {true, 2, "Cette application ne peut être lancée que 2 fois sur ce poste."},
      {false, 2, ""},
  };
  Occuper(u"Serveur 2");
  Occuper(u"Serveur 22");
  for (const Cas& c : LCas) {
    try {
      VerifierNombreInstances(c.Afficher, u"Serveur 2", c.Maximum);
      ADD_FAILURE() << "no exception for " << c.Maximum;
    } catch (const Exception& e) {
      EXPECT_EQ(S(e.Message()), c.Message);
    }
  }
  FAutres.pop_back();
  EXPECT_NO_THROW(VerifierNombreInstances(true, u"Serveur 2", 2));
  EXPECT_FALSE(Libre(u"Serveur 22"));
}

TEST_F(InstancesApplication, VerrouImpossibleAOuvrirEstDitPasPrisPourUneInstance) {
  // The lock folder is a file: no lock can be opened there, and no other
  // instance runs.
  Ecrire("donnees/verrous", "");
  EXPECT_THROW(InstanceDejaLancee(u"Appli"), EVerrouNomme);
  EXPECT_THROW(ReserverInstance(u"Appli", {}, 2), EVerrouNomme);
}

// The holder writes its pid over whatever an earlier holder left; a file
// without one (never held, or held by a lock that is no slot) names nobody.
TEST_F(InstancesApplication, LeCreneauNommeSonDetenteur) {
  EXPECT_EQ(PidDetenteurInstance(u"Appli 1.0"), 0);
  Occuper(u"Appli 1.0");
  EXPECT_EQ(PidDetenteurInstance(u"Appli 1.0"), 0);
  FAutres.clear();
  for (const char* LAncien : {"", "4294967295999\n", "12x\n"}) {
    SCOPED_TRACE(LAncien);
    Ecrire("donnees/verrous/Appli_1.02", LAncien);
    EXPECT_EQ(PidDetenteurInstance(u"Appli 1.02"), 0);
    Occuper(u"Appli 1.0");
    ASSERT_TRUE(ReserverInstance(u"Appli 1.0", {}, 2));
    EXPECT_EQ(PidDetenteurInstance(u"Appli 1.02"), ::getpid());
    EXPECT_EQ(PidDetenteurInstance(u"Appli 1.0"), 0);
    FAutres.clear();
    LibererInstancesReservees();
  }
}

}  // namespace instances_application_test
}  // namespace tessaron

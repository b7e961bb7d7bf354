// The lunch-service fill of the substitute facade on the engine's small
// school (lunch break at places 4 and 5, service 0 at 4, service 1 at 5):
// per week and day, the classes left exactly one active service; and the
// initialisation of the lunch information of a substitute's evaluation
// reading it from the real facade.
#include <gtest/gtest.h>

#include <numeric>

#include "database/BaseXi.h"
#include "school/courses/APISubstitut.h"
#include "school/engine/ContraintesInitialisationCours.h"
#include "school/engine/tests/JeuContraintesEssai.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"

namespace tessaron {
namespace essai_remplissage_services {
namespace {

using essai::Semaines;
constexpr uint32_t PPJ = essai::TJeuContraintesEssai::KPlacesParJour;
constexpr uint32_t KMardi = 1;

class RemplissageServices : public ::testing::Test {
 protected:
  RemplissageServices() : E(true) {
    TSetupBaseXi::SetListeProxies(E.B(), &Proxies);
    Facade = Nouveau<TAPISubstitut>(&Proxies, nullptr, E.B());
    auto* g = E.B()->ParametresGrille();
    g->SetActivationDemiPension(true);
    g->SetActivationRepartitionDemiPension(true);
    for (int32_t s = 0; s < 4; ++s) {
      g->SetServiceDemiPensionActif(s, s < 2);
      g->SetDebutServiceDemiPension(s, 4 + uint32_t(s));
      g->SetFinServiceDemiPension(s, 5 + uint32_t(s));
      g->SetEffectifServiceDemiPension(s, 2);
    }
    for (int32_t j = 0; j < 7; ++j) g->SetJoursConcernesDemiPension(j, j == int32_t(KMardi));
  }
  ~RemplissageServices() override {
    Facade = nullptr;
    TSetupBaseXi::SetListeProxies(E.B(), nullptr);
    Proxies.Vider();
  }

  // A course of that duration placed at APlace on Tuesday over weeks 1 to
  // 10, holding the class (or, with APartie, a part of it).
  uint32_t Dejeuner(uint32_t APlace, uint32_t ADuree, bool APartie = false) {
    const uint32_t c = E.Cours(ADuree, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    E.Modifier(c, [&](TypeCours& x) {
      x.Place = KMardi * PPJ + APlace;
      x.Etat = TypeEtatCours::Pose;
      x.DomaineCours = x.DomainePotentiel;
    });
    const uint32_t k = E.Base.Classe();
    if (APartie)
      E.Base.Ressource(c, TypeGenreRessource::PartieDivision, E.Base.Partie(k),
                       E.B()->XiCours()->Article(c).DomaineCours);
    else
      E.Base.Ressource(c, TypeGenreRessource::Classe, k, E.B()->XiCours()->Article(c).DomaineCours);
    return c;
  }
  void AnnulerSemaine(uint32_t c, int32_t w) {
    TypeAnnulationCours a;
    a.NumeroCours = c;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = Semaines({w});
    E.B()->XiAnnulationCours()->CreerArticle(a);
  }
  static int32_t Somme(const TypeTableauRemplissage& r) {
    int32_t n = 0;
    for (const auto& s : r)
      for (const auto& w : s) n = std::accumulate(w.begin(), w.end(), n);
    return n;
  }

  essai::TJeuContraintesEssai E;
  TListeProxiesServicesInvocables Proxies;
  IPtr<TAPISubstitut> Facade;
};

// A class whose Tuesday lunch course takes service 0 counts once for
// service 1 on Tuesday; one that takes both, or a course outside the lunch
// break, counts nowhere; a class part counts for its class; a cancelled
// week and the ignored course are left out; only the weeks asked are
// counted.
TEST_F(RemplissageServices, ClassesAUnServiceLibre) {
  const uint32_t a = Dejeuner(4, 1);
  Dejeuner(4, 2);
  Dejeuner(1, 2);
  Dejeuner(5, 1, true);
  AnnulerSemaine(a, 2);
  const TypeDomaine W = Semaines({1, 2, 3});
  const TypeTableauRemplissage r = Facade->GetRemplissageServices(W, 0);
  EXPECT_EQ(r[1][0][KMardi], 1);
  EXPECT_EQ(r[1][1][KMardi], 0) << "cancelled on week 2";
  EXPECT_EQ(r[1][2][KMardi], 1);
  for (size_t w = 0; w < 3; ++w) EXPECT_EQ(r[0][w][KMardi], 1) << w;
  EXPECT_EQ(Somme(r), 5);

  const TypeTableauRemplissage LSans = Facade->GetRemplissageServices(W, a);
  EXPECT_EQ(LSans[1][0][KMardi], 0);
  EXPECT_EQ(Somme(LSans), 3);
}

// Without the lunch break managed, or with no distribution of it, zeros.
TEST_F(RemplissageServices, DemiPensionNonGeree) {
  Dejeuner(4, 1);
  auto* g = E.B()->ParametresGrille();
  const TypeDomaine W = Semaines({1, 2, 3});
  g->SetActivationDemiPension(false);
  EXPECT_EQ(Somme(Facade->GetRemplissageServices(W, 0)), 0);
  g->SetActivationDemiPension(true);
  g->SetActivationRepartitionDemiPension(false);
  E.B()->ParametresCalculateur()->SetRepartitionServicesDP(false);
  EXPECT_EQ(Somme(Facade->GetRemplissageServices(W, 0)), 0);
  E.B()->ParametresCalculateur()->SetRepartitionServicesDP(true);
  EXPECT_EQ(Somme(Facade->GetRemplissageServices(W, 0)), 3);
}

// A substitute's evaluation reads the fill from the facade: service 1 is
// full (two classes and the course's own for a capacity of 2), service 0
// is not and has the priority.
TEST_F(RemplissageServices, InitialisationInfosDPSurLeVraiService) {
  Dejeuner(4, 1);
  Dejeuner(4, 1);
  Dejeuner(5, 1);
  const uint32_t c = E.Cours(1, Semaines({1}));
  E.Base.Ressource(c, TypeGenreRessource::Classe, E.Base.Classe(), Semaines({1}));
  E.Ajouter<TContrainteInitialisationInfosDP>(ncContrainteDInitialisation, TypeDiagnostics{});
  E.Evaluer(c, Semaines({1}));
  E.Appliquer(ncContrainteDInitialisation);
  EXPECT_EQ(E.Contexte->InfosDP(KMardi, 1).ServicesNonPleins, TypeServicesDP(0b01));
  EXPECT_EQ(E.Contexte->InfosDP(KMardi, 1).ServicesPrioritaires, TypeServicesDP(0b01));
}

}  // namespace
}  // namespace essai_remplissage_services
}  // namespace tessaron

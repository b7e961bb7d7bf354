// The lock counters of a school base: counting, the weeks waiting for an
// update, and their restoration by the transaction levels of the base.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/tests/BaseScoEssai.h"

namespace tessaron {
namespace compteurs_verrouillages_test {

// A counter that records the origins it is told.
class TCompteurTemoin : public TGestionCompteurVerrouillage {
 public:
  void EnregistrerOrigine(int32_t ADelta, uint32_t AIdConnexion) override {
    Origines.emplace_back(ADelta, AIdConnexion);
  }
  std::vector<std::pair<int32_t, uint32_t>> Origines;
};

constexpr int32_t KMax = std::numeric_limits<int32_t>::max();
constexpr int32_t KMin = std::numeric_limits<int32_t>::min();

TEST(CompteurVerrouillage, IncCompteurResteEntreZeroEtLeMaximum) {
  struct TCas {
    int32_t Depart, Delta;
    int32_t Attendu;
    bool Verrouille;
  };
  const TCas LCas[] = {
      {1, -3, 0, false},         {0, 1, 1, true},          {2, -1, 1, true},    {1, -1, 0, false},
      {KMax - 1, 5, KMax, true}, {KMax, KMax, KMax, true}, {5, KMin, 0, false}, {0, 0, 0, false},
  };
  for (const TCas& c : LCas) {
    TGestionCompteurVerrouillage LCompteur;
    LCompteur.IncCompteur(c.Depart, 0);
    ASSERT_EQ(LCompteur.Compteur(), c.Depart);
    EXPECT_EQ(LCompteur.IncCompteur(c.Delta, 0), c.Verrouille) << c.Depart << " + " << c.Delta;
    EXPECT_EQ(LCompteur.Compteur(), c.Attendu) << c.Depart << " + " << c.Delta;
    EXPECT_EQ(LCompteur.EstVerrouille(), c.Verrouille);
  }
}

TEST(CompteurVerrouillage, AuPlancherLeCompteurRepartDeZero) {
  TGestionCompteurVerrouillage LCompteur;
  LCompteur.IncCompteur(1, 0);
  EXPECT_FALSE(LCompteur.IncCompteur(-3, 0));
  EXPECT_TRUE(LCompteur.IncCompteur(1, 0));
  EXPECT_EQ(LCompteur.Compteur(), 1);
  LCompteur.Reinitialiser();
  EXPECT_FALSE(LCompteur.EstVerrouille());
}

TEST(CompteurVerrouillage, LOrigineNEstDiteQuAvecUneConnexion) {
  TCompteurTemoin LCompteur;
  LCompteur.IncCompteur(1, 0);
  EXPECT_TRUE(LCompteur.Origines.empty());
  LCompteur.IncCompteur(1, 7);
  LCompteur.IncCompteur(-4, 9);
  const std::vector<std::pair<int32_t, uint32_t>> LAttendu = {{1, 7}, {-4, 9}};
  EXPECT_EQ(LCompteur.Origines, LAttendu);
  EXPECT_EQ(LCompteur.Compteur(), 0);
}

TEST(CompteurVerrouillage, LInformationDeRollbackRemetLaValeurDeSaCreation) {
  TGestionCompteurVerrouillage LCompteur;
  LCompteur.IncCompteur(2, 0);
  auto LInfos = LCompteur.CreateInfosRollback();
  LCompteur.IncCompteur(5, 0);
  LInfos->Commit();
  EXPECT_EQ(LCompteur.Compteur(), 7);
  LInfos->Rollback(true);
  EXPECT_EQ(LCompteur.Compteur(), 2);
}

TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

// A school base with its lock counters, registered as the instanciator does.
class CompteursVerrouillagesBase : public ::testing::Test {
 protected:
  CompteursVerrouillagesBase() {
    auto c = std::make_unique<TCompteurTemoin>();
    Compactage = c.get();
    Compteurs = CreerNonCompte<TCompteursVerrouillagesNebrix>(
        &*Base, std::move(c), std::make_unique<TGestionCompteurVerrouillage>());
  }
  TBaseScoEssai Base;
  TCompteurTemoin* Compactage;
  TCompteursVerrouillagesNebrix* Compteurs;
};

TEST_F(CompteursVerrouillagesBase, LesCompteursSontEnregistresDansLaBaseEtRepartentAZero) {
  EXPECT_EQ(Base->GetCompteursVerrouillages(), Compteurs);
  EXPECT_EQ(GetCompteursVerrouillages(&*Base), Compteurs);
  EXPECT_EQ(Compteurs->PourCompactageCours(), Compactage);
  Compteurs->PourCompactageCours()->IncCompteur(2, 0);
  Compteurs->PourMajAnnulations()->IncCompteur(1, 0);
  Compteurs->AjouterDomaineMajAnnulations(Semaines(3, 4));
  Compteurs->Reinitialiser();
  EXPECT_FALSE(Compteurs->PourCompactageCours()->EstVerrouille());
  EXPECT_FALSE(Compteurs->PourMajAnnulations()->EstVerrouille());
  EXPECT_TRUE(Compteurs->DomaineMajAnnulations().EstVide());
}

TEST_F(CompteursVerrouillagesBase, LesSemainesAjouteesSousVerrouSontRenduesUneFois) {
  TGestionCompteurVerrouillage* LMaj = Compteurs->PourMajAnnulations();
  LMaj->IncCompteur(1, 0);
  LMaj->IncCompteur(1, 0);
  Compteurs->AjouterDomaineMajAnnulations(Semaines(3, 5));
  EXPECT_TRUE(LMaj->IncCompteur(-1, 0));
  Compteurs->AjouterDomaineMajAnnulations(Semaines(5, 8));
  EXPECT_FALSE(LMaj->IncCompteur(-1, 0));
  EXPECT_EQ(Compteurs->GetDomaineMajAnnulations(), Semaines(3, 8));
  EXPECT_TRUE(Compteurs->GetDomaineMajAnnulations().EstVide());
}

TEST_F(CompteursVerrouillagesBase, TroisInformationsDeRollbackDansLeurOrdre) {
  Compteurs->PourCompactageCours()->IncCompteur(1, 0);
  Compteurs->PourMajAnnulations()->IncCompteur(2, 0);
  Compteurs->AjouterDomaineMajAnnulations(Semaines(1, 2));
  auto LInfos = Compteurs->CreateInfosRollback();
  ASSERT_EQ(LInfos.size(), 3u);
  Compteurs->PourCompactageCours()->IncCompteur(10, 0);
  Compteurs->PourMajAnnulations()->IncCompteur(20, 0);
  Compteurs->AjouterDomaineMajAnnulations(Semaines(40, 41));
  LInfos[0]->Rollback(false);
  EXPECT_EQ(Compteurs->PourCompactageCours()->Compteur(), 1);
  EXPECT_EQ(Compteurs->PourMajAnnulations()->Compteur(), 22);
  LInfos[1]->Rollback(false);
  EXPECT_EQ(Compteurs->PourMajAnnulations()->Compteur(), 2);
  EXPECT_EQ(Compteurs->DomaineMajAnnulations(), Semaines(1, 2) + Semaines(40, 41));
  LInfos[2]->Rollback(false);
  EXPECT_EQ(Compteurs->DomaineMajAnnulations(), Semaines(1, 2));
}

TEST_F(CompteursVerrouillagesBase, UnNiveauAnnuleRemetLesCompteursEtLesSemaines) {
  Compteurs->AjouterDomaineMajAnnulations(Semaines(2, 2));
  TypeTransactionBaseXi t;
  TSetupBaseXi::DebuterTransaction(&*Base, t);
  Compteurs->PourCompactageCours()->IncCompteur(2, 0);
  Compteurs->PourMajAnnulations()->IncCompteur(1, 0);
  Compteurs->AjouterDomaineMajAnnulations(Semaines(10, 12));
  t.Rollback();
  EXPECT_EQ(Compteurs->PourCompactageCours()->Compteur(), 0);
  EXPECT_EQ(Compteurs->PourMajAnnulations()->Compteur(), 0);
  EXPECT_EQ(Compteurs->DomaineMajAnnulations(), Semaines(2, 2));
}

TEST_F(CompteursVerrouillagesBase, UnNiveauValideGardeLesValeurs) {
  TypeTransactionBaseXi t;
  TSetupBaseXi::DebuterTransaction(&*Base, t);
  Compteurs->PourCompactageCours()->IncCompteur(2, 0);
  Compteurs->AjouterDomaineMajAnnulations(Semaines(10, 12));
  t.Commit();
  EXPECT_EQ(Compteurs->PourCompactageCours()->Compteur(), 2);
  EXPECT_EQ(Compteurs->DomaineMajAnnulations(), Semaines(10, 12));
}

TEST_F(CompteursVerrouillagesBase, DesNiveauxImbriquesRemettentChacunLeursValeurs) {
  TGestionCompteurVerrouillage* LCompactage = Compteurs->PourCompactageCours();
  TypeTransactionBaseXi t1, t2, t3;
  TSetupBaseXi::DebuterTransaction(&*Base, t1);
  LCompactage->IncCompteur(1, 0);
  Compteurs->AjouterDomaineMajAnnulations(Semaines(1, 1));
  TSetupBaseXi::DebuterTransaction(&*Base, t2);
  LCompactage->IncCompteur(2, 0);
  Compteurs->AjouterDomaineMajAnnulations(Semaines(2, 2));
  TSetupBaseXi::DebuterTransaction(&*Base, t3);
  LCompactage->IncCompteur(4, 0);
  Compteurs->AjouterDomaineMajAnnulations(Semaines(3, 3));
  t3.Rollback();
  EXPECT_EQ(LCompactage->Compteur(), 3);
  EXPECT_EQ(Compteurs->DomaineMajAnnulations(), Semaines(1, 2));
  t2.Commit();
  EXPECT_EQ(LCompactage->Compteur(), 3);
  EXPECT_EQ(Compteurs->DomaineMajAnnulations(), Semaines(1, 2));
  t1.Rollback();
  EXPECT_EQ(LCompactage->Compteur(), 0);
  EXPECT_TRUE(Compteurs->DomaineMajAnnulations().EstVide());
}

TEST(CompteursVerrouillagesSansObjet, UneBaseSansCompteursOuvreSesNiveauxSansEux) {
  TBaseScoEssai LBase;
  EXPECT_EQ(LBase->GetCompteursVerrouillages(), nullptr);
  EXPECT_EQ(GetCompteursVerrouillages(nullptr), nullptr);
  EXPECT_TRUE(LBase->CreerInfosNiveauTransaction().empty());
  TypeTransactionBaseXi t;
  TSetupBaseXi::DebuterTransaction(&*LBase, t);
  t.Rollback();
  EXPECT_FALSE(t.EstOuverte());
}

TEST(CompteursVerrouillagesSansObjet, DeNouveauxCompteursRemplacentLesPrecedents) {
  TBaseScoEssai LBase;
  CreerNonCompte<TCompteursVerrouillagesNebrix>(&*LBase,
                                                std::make_unique<TGestionCompteurVerrouillage>(),
                                                std::make_unique<TGestionCompteurVerrouillage>());
  auto* LSeconds = CreerNonCompte<TCompteursVerrouillagesNebrix>(
      &*LBase, std::make_unique<TGestionCompteurVerrouillage>(),
      std::make_unique<TGestionCompteurVerrouillage>());
  EXPECT_EQ(LBase->GetCompteursVerrouillages(), LSeconds);
}

}  // namespace compteurs_verrouillages_test
}  // namespace tessaron

// The compaction of a base on a test clock, with a real base file grown from
// outside: the two thresholds, the daily forced compaction, the reference
// taken at activation, the wait while the base is out of service, the report
// with and without the trace option, and writes that fail (once, or both
// tries) through the file-system seam.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "database/FichierNetBase.h"
#include "database/NetBase.h"
#include "essais/DossierEssai.h"
#include "essais/MiseEnPageEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "server/TacheCompactage.h"
#include "service/application/ApplicationMinAffichageMessage.h"
#include "service/application/tests/HorlogeTachesEssai.h"

namespace tessaron {
namespace test_tache_compactage {
namespace {

constexpr double KHeure = 1.0 / 24;
const double KJour = EncoderDate(2026, 3, 10);

// Event journals that keep "category|priority|level|information|detail".
class TJournauxCompactage : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxCompactage, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxCompactage() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString& ATexte2) override {
    Entrees.push_back(VersUtf8(ACategorie + u"|" + ATitre + u"|" +
                               DepuisUtf8(std::to_string(ANiveau)) + u"|" + ATexte + u"|" +
                               ATexte2));
  }
  std::vector<std::string> Entrees;
};

class TPersonnalisationCompactage : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationCompactage, TPersonnalisationNetBase)
  using TPersonnalisationNetBase::TPersonnalisationNetBase;
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    AFichier = Nouveau<TFichierNetBase>(static_cast<INetBaseFichier*>(ABase),
                                        TBinaryFormatterClass{}, UString(u".kiv"));
  }
  void PublierBase(TNetBase*) override {}
};

class TacheCompactage : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Horloge.emplace(KJour);
    Source.emplace([this] { return TDateTime(Maintenant); });
    FJournaux.Ajouter(IJournauxEvenements::IID, Journaux);
    Net = Nouveau<TNetBase>(0u, nullptr, 0u,
                            IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationCompactage>(
                                Nouveau<essai::TListeNetFormatterClassEssai>())),
                            nullptr);
    IPtr<IErreur> e;
    Net->CreerNouvelleBase(CheminU("Lycee.kiv"), {}, e, {1, 2, 3}, nullptr, nullptr);
    ASSERT_FALSE(e) << VersUtf8(e->GetMessage());
    ASSERT_TRUE(Net->EstChargee());
    Net->SetSqueletteActif(true);  // in service
    Compacte = TailleFichier();
    ASSERT_GT(Compacte, 0);
    ASSERT_LT(Compacte, 1000000);
    Tache = Nouveau<TTacheCompactage>(Net.get());
  }
  void TearDown() override {
    OptionsCommunProduits().tracetacheauto.compactagebase = false;
    if (Tache) Tache->Detacher();
    Tache = nullptr;
    Net = nullptr;
    FJournaux.Retirer();
    Source.reset();
    Horloge.reset();
    DossierEssai::TearDown();
  }
  int64_t TailleFichier() const {
    return static_cast<int64_t>(std::filesystem::file_size(Chemin("Lycee.kiv")));
  }
  // The file grown (or shrunk) from outside, as appended commands would.
  void Redimensionner(int64_t ATaille) const {
    ASSERT_EQ(::truncate(Chemin("Lycee.kiv").c_str(), ATaille), 0);
  }
  void Activer(int64_t AReference) {
    Redimensionner(AReference);
    Tache->SetActive(true);
    ASSERT_EQ(Tache->GetTailleReference(), AReference);
  }

  double Maintenant = KJour + 10 * KHeure;
  std::optional<essai::THorlogeTaches> Horloge;
  std::optional<TSourceMaintenantTaches> Source;
  IPtr<TJournauxCompactage> Journaux = Nouveau<TJournauxCompactage>();
  TInscriptionExtensions FJournaux;
  IPtr<TNetBase> Net;
  IPtr<TTacheCompactage> Tache;
  int64_t Compacte = 0;
};

TEST(TacheCompactageSeuils, CroissanceExcessive) {
  struct TCas {
    int64_t Reference, Taille;
    bool Compacter;
  } LCas[] = {
      {5000000, 6400000, false},    // 128 %, 1,400,000 bytes more
      {5000000, 7100000, true},     // over 2 MiB more
      {10000000, 12097152, false},  // 2 MiB more exactly, under 130 %
      {10000000, 12097153, true},        {1000000, 1300001, true},  // over 130 %
      {1000000, 1300000, false},                                    // 130 % exactly
      {20000000000, 20002097152, false},                            // 64-bit sizes and products
      {20000000000, 20002097153, true},  {3000000000, 3002097152, false},
      {3000000000, 3002097153, true},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(TTacheCompactage::CroissanceExcessive(c.Taille, c.Reference, 130, 2097152),
              c.Compacter)
        << c.Reference << " -> " << c.Taille;
}

TEST_F(TacheCompactage, CreationEtActivation) {
  EXPECT_FALSE(Tache->GetActive());
  EXPECT_DOUBLE_EQ(Tache->GetPeriode().FValeur, 1.0 / 1440);
  EXPECT_DOUBLE_EQ(Tache->GetJourDernierForcage(), KJour);
  EXPECT_EQ(Tache->GetTailleReference(), 0);
  Maintenant += KHeure;
  Activer(5000000);
  EXPECT_NEAR(Tache->GetDebut(), Maintenant + 1.0 / 1440, 1e-9);
  Tache->SetActive(false);
  EXPECT_EQ(Tache->GetTailleReference(), 0);
}

// Without a base or an open file the size is 0 and a run does nothing.
TEST_F(TacheCompactage, TailleIlisible) {
  auto LSans = Nouveau<TTacheCompactage>(nullptr);
  EXPECT_EQ(LSans->TailleBase(), 0);
  IPtr<IErreur> e;
  LSans->Sauvegarder(e);
  EXPECT_FALSE(e);
  LSans->Detacher();
  EXPECT_EQ(Tache->TailleBase(), Compacte);
  Activer(8000000);
  Net->GetFichierNetBase()->Fermer();
  EXPECT_EQ(Tache->TailleBase(), 0);
  Tache->Sauvegarder(e);
  EXPECT_EQ(TailleFichier(), 8000000);
  EXPECT_TRUE(Journaux->Entrees.empty());
}

// A base that is no longer loaded is never written over its file.
TEST_F(TacheCompactage, BaseFermee) {
  Activer(1000000);
  Redimensionner(8000000);
  Net->Fermer();
  IPtr<IErreur> e;
  Tache->Sauvegarder(e);
  EXPECT_EQ(TailleFichier(), 8000000);
}

TEST_F(TacheCompactage, SeuilsSurLeFichier) {
  for (bool LTrace : {false, true}) {
    SCOPED_TRACE(LTrace);
    OptionsCommunProduits().tracetacheauto.compactagebase = LTrace;
    Journaux->Entrees.clear();
    Activer(5000000);
    Redimensionner(6400000);
    Tache->Executer();
    EXPECT_EQ(TailleFichier(), 6400000);
    EXPECT_EQ(Tache->GetTailleReference(), 5000000);
    EXPECT_TRUE(Journaux->Entrees.empty());

    Redimensionner(7100000);
    Tache->Executer();
    EXPECT_EQ(TailleFichier(), Compacte);
    EXPECT_EQ(Tache->GetTailleReference(), Compacte);
    if (LTrace) {
      EXPECT_THAT(Journaux->Entrees,
                  testing::ElementsAre("Base|Informations|1|Tâche auto Compactage Base|"
                                       "Taille initiale 4882 ko Taille déclenchement 6933 ko"
                                       " Taille compactée " +
                                       std::to_string(Compacte / 1024) + " ko"));
    } else {
      EXPECT_TRUE(Journaux->Entrees.empty());
    }
    Tache->SetActive(false);
  }
}

TEST_F(TacheCompactage, PourcentageSansCroissanceMinimale) {
  Activer(1000000);
  Redimensionner(1300000);
  Tache->Executer();
  EXPECT_EQ(TailleFichier(), 1300000);
  Redimensionner(1300001);
  Tache->Executer();
  EXPECT_EQ(TailleFichier(), Compacte);
}

TEST_F(TacheCompactage, ForcageQuotidien) {
  OptionsCommunProduits().tracetacheauto.compactagebase = true;
  Activer(Compacte);
  // Same day, same size: nothing.
  Tache->Executer();
  EXPECT_TRUE(Journaux->Entrees.empty());
  // Same day, one byte more: under both thresholds.
  Redimensionner(Compacte + 1);
  Tache->Executer();
  EXPECT_EQ(TailleFichier(), Compacte + 1);

  // The first run of the next day compacts, once.
  Maintenant = KJour + 1 + 0.5 * KHeure;
  Tache->Executer();
  EXPECT_EQ(TailleFichier(), Compacte);
  ASSERT_EQ(Journaux->Entrees.size(), 1u);
  EXPECT_THAT(Journaux->Entrees[0],
              testing::StartsWith("Base|Informations|1|Tâche auto Compactage Base|"
                                  "Compactage base forcé ->Taille initiale "));
  EXPECT_DOUBLE_EQ(Tache->GetJourDernierForcage(), KJour + 1);
  Redimensionner(Compacte + 1);
  Maintenant += 12 * KHeure;
  Tache->Executer();
  EXPECT_EQ(TailleFichier(), Compacte + 1);
  EXPECT_EQ(Journaux->Entrees.size(), 1u);
  // And again the day after.
  Maintenant = KJour + 2 + KHeure;
  Tache->Executer();
  EXPECT_EQ(TailleFichier(), Compacte);
  EXPECT_EQ(Journaux->Entrees.size(), 2u);
  // A new day with the size of the reference: nothing.
  Maintenant = KJour + 3 + KHeure;
  Tache->Executer();
  EXPECT_EQ(Journaux->Entrees.size(), 2u);
}

TEST_F(TacheCompactage, AttendHorsService) {
  Activer(1000000);
  Redimensionner(8000000);
  Net->SetSqueletteActif(false);  // exclusive mode
  Tache->Executer();
  EXPECT_TRUE(Tache->RepriseEnAttente());
  EXPECT_EQ(TailleFichier(), 8000000);
  Tache->Suspendre(true);
  Net->SetSqueletteActif(true);
  Tache->Executer();
  EXPECT_EQ(TailleFichier(), 8000000);
  Tache->Suspendre(false);
  Tache->Executer();
  EXPECT_FALSE(Tache->RepriseEnAttente());
  EXPECT_EQ(TailleFichier(), Compacte);
}

TEST_F(TacheCompactage, PeriodeDUneMinute) {
  Activer(1000000);
  Redimensionner(8000000);
  Horloge->Avancer(50 * 1000);
  EXPECT_EQ(TailleFichier(), 8000000);
  Maintenant += 1.0 / 1440 + 1.0 / 86400;
  Horloge->Avancer(20 * 1000);
  EXPECT_EQ(TailleFichier(), Compacte);
}

// The write failing on its first try, then on both: each failure is in the
// journals whatever the trace option; a compaction that failed twice leaves
// the file as it was and does not trigger again until the file grows.
TEST_F(TacheCompactage, EcrituresEnEchec) {
  struct TCas {
    const char* Nom;
    bool Toutes;
    size_t Anomalies;
  } LCas[] = {{"first try", false, 1}, {"both tries", true, 2}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Journaux->Entrees.clear();
    Activer(1000000);
    Redimensionner(3000000);
    const std::string LAvant = Lire("Lycee.kiv");
    essai::TSystemeFichiersEssai LSysteme;
    {
      TSubstitutionSystemeFichiers LSubstitution(LSysteme);
      if (c.Toutes)
        LSysteme.EchouerDesAppel(TOperationFichier::Ecriture, 1, EIO);
      else
        LSysteme.EchouerAppel(TOperationFichier::Ecriture, 1, EIO);
      Tache->Executer();
      EXPECT_TRUE(LSysteme.AppelEchoue());
    }
    ASSERT_EQ(Journaux->Entrees.size(), c.Anomalies);
    for (const auto& e : Journaux->Entrees) {
      EXPECT_THAT(e, testing::StartsWith("Base|Anomalie|1|Tâche auto Compactage Base|"));
      EXPECT_GT(e.size(), std::string("Base|Anomalie|1|Tâche auto Compactage Base|").size());
    }
    if (c.Toutes) {
      EXPECT_EQ(Lire("Lycee.kiv"), LAvant);
      EXPECT_EQ(Tache->GetTailleReference(), 3000000);
      Tache->Executer();
      EXPECT_EQ(Journaux->Entrees.size(), c.Anomalies);
      // The base still writes and reads its file.
      Redimensionner(6000000);
      Tache->Executer();
    }
    EXPECT_EQ(TailleFichier(), Compacte);
    Tache->SetActive(false);
  }
}

}  // namespace
}  // namespace test_tache_compactage
}  // namespace tessaron

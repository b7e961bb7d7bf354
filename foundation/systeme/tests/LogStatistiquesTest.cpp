// The providers of statistics logs: each provider's log of the day before
// copied under the target, the missing ones only traced, a failing provider
// recorded in the event journals without stopping the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "foundation/systeme/MagasinCles.h"
#include "foundation/systeme/TraceSimple.h"

namespace tessaron {
namespace log_statistiques_test {

using essai::S;

class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxEssai, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxEssai() : TObjetInterfacable(true) {}
  std::vector<std::string> Entrees;
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString& ATexte2) override {
    Entrees.push_back(S(ACategorie) + "|" + S(ATitre) + "|" + std::to_string(ANiveau) + "|" +
                      S(ATexte) + "|" + S(ATexte2));
  }
};

class TFournisseurEssai : public TObjetInterfacable, public virtual IFournisseurLogStatistiques {
 public:
  TS_CLASSE(TFournisseurEssai, TObjetInterfacable)
  TS_INTERFACES(IFournisseurLogStatistiques)
  TFournisseurEssai(UString ALog, UString ASousRepertoire, bool AEchouer = false)
      : TObjetInterfacable(true),
        FLog(std::move(ALog)),
        FSousRepertoire(std::move(ASousRepertoire)),
        FEchouer(AEchouer) {}
  UString GetCheminLogHier() override {
    if (FEchouer) throw Exception(u"fournisseur en panne");
    return FLog;
  }
  UString GetSousRepertoire() override { return FSousRepertoire; }

 private:
  UString FLog, FSousRepertoire;
  bool FEchouer;
};

class LogStatistiques : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    std::filesystem::create_directories(Chemin("donnees"));
    TMagasinCles::EcrireValeur(HKEY_CURRENT_USER, KCleRegistreTraces, KTraceStatsHebergement,
                               TValeurRegistre{rdInteger, {}, 1});
    FJournaux = Nouveau<TJournauxEssai>();
    FInscription.Ajouter(IJournauxEvenements::IID,
                         IPtr<IInterface>(static_cast<IJournauxEvenements*>(FJournaux.get())));
  }
  IPtr<IFournisseurLogStatistiques> Fournisseur(const std::string& ALog, const std::string& ASous,
                                                bool AEchouer = false) {
    return Nouveau<TFournisseurEssai>(ALog.empty() ? UString() : CheminU(ALog), DepuisUtf8(ASous),
                                      AEchouer);
  }
  std::string Trace() { return Lire("donnees/StatsHebergement.trace"); }
  IPtr<TJournauxEssai> FJournaux;
  TInscriptionExtensions FInscription;
};

TEST_F(LogStatistiques, TransfertParFournisseur) {
  Ecrire("logs/a/hier.log", "journal A");
  Ecrire("logs/d/hier.log", "journal D");
  Ecrire("cible/Stats/C", "un fichier à la place du dossier");
  Ecrire("cible/Stats/D/hier.log", "ancienne copie");
  auto LListe = Nouveau<TListeFournisseurLogStatistiques>(CheminU("donnees"), u"Stats");
  LListe->AjouterFournisseur(Fournisseur("logs/a/hier.log", "A"));
  LListe->AjouterFournisseur(Fournisseur("logs/b/absent.log", "B"));
  LListe->AjouterFournisseur(Fournisseur("logs/a/hier.log", "C"));
  LListe->AjouterFournisseur(Fournisseur("", "E", true));
  LListe->AjouterFournisseur(Fournisseur("logs/d/hier.log", "D"));
  ASSERT_EQ(LListe->GetNombreFournisseurs(), 5);

  LListe->TransfererLogHier(CheminU("cible"));

  EXPECT_EQ(Lire("cible/Stats/A/hier.log"), "journal A");
  EXPECT_FALSE(Existe("cible/Stats/B"));
  EXPECT_EQ(Lire("cible/Stats/D/hier.log"), "journal D");  // the former copy replaced
  EXPECT_EQ(Lire("logs/a/hier.log"), "journal A");
  EXPECT_EQ(std::vector<std::string>{"hier.log"}, [&] {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(Chemin("cible/Stats/D")))
      r.push_back(e.path().filename().string());
    return r;
  }());
  ASSERT_EQ(FJournaux->Entrees.size(), 2u);
  EXPECT_EQ(FJournaux->Entrees[0], "Base|Anomalie|1|Impossible de créer le répertoire " +
                                       Chemin("cible/Stats/C") + "|TransfererLogHier");
  EXPECT_EQ(FJournaux->Entrees[1], "Base|Anomalie|1|fournisseur en panne|TransfererLogHier");

  const std::string LTrace = Trace();
  for (const std::string& LLigne :
       {std::string("Ajout du journal TFournisseurEssai"),
        std::string("Transfert log d'hier de TFournisseurEssai"),
        "Transfert du log " + Chemin("logs/a/hier.log"), std::string("Log d'hier inexistant"),
        "Impossible de créer le répertoire " + Chemin("cible/Stats/C"),
        std::string("fournisseur en panne")})
    EXPECT_NE(LTrace.find(LLigne), std::string::npos) << LLigne << "\n" << LTrace;
}

TEST_F(LogStatistiques, LogAbsentDonneSeulementLaTrace) {
  auto LListe = Nouveau<TListeFournisseurLogStatistiques>(CheminU("donnees"), u"Stats");
  LListe->AjouterFournisseur(Fournisseur("logs/absent.log", "B"));
  const size_t LAvant = Trace().size();
  LListe->TransfererLogHier(CheminU("cible"));
  EXPECT_TRUE(FJournaux->Entrees.empty());
  EXPECT_FALSE(Existe("cible"));
  const std::string LAjout = Trace().substr(LAvant);
  EXPECT_NE(LAjout.find("Transfert log d'hier de TFournisseurEssai"), std::string::npos) << LAjout;
  EXPECT_NE(LAjout.find("Log d'hier inexistant"), std::string::npos) << LAjout;
  EXPECT_EQ(LAjout.find("Transfert du log"), std::string::npos) << LAjout;
}

TEST_F(LogStatistiques, ListeDesFournisseurs) {
  auto LListe = Nouveau<TListeFournisseurLogStatistiques>(CheminU("donnees"), u"Stats");
  auto a = Fournisseur("a", "A");
  auto b = Fournisseur("b", "B");
  LListe->AjouterFournisseur(a);
  LListe->AjouterFournisseur(b);
  EXPECT_EQ(LListe->GetFournisseur(1), b);
  EXPECT_EQ(LListe->GetFournisseur(2), nullptr);
  EXPECT_EQ(LListe->GetFournisseur(-1), nullptr);
  LListe->EnleverFournisseur(a);
  LListe->EnleverFournisseur(a);  // no longer there: nothing
  EXPECT_EQ(LListe->GetNombreFournisseurs(), 1);
  EXPECT_EQ(LListe->GetFournisseur(0), b);
  EXPECT_NE(Trace().find("Suppression du journal TFournisseurEssai"), std::string::npos);
}

}  // namespace log_statistiques_test
}  // namespace tessaron

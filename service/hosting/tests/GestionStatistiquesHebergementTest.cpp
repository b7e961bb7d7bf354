// The daily export of the hosting statistics logs: the schedule from the
// time of day, the settings written or not, the run that copies
// yesterday's logs and asks the clients, and an inactive export that never
// runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/systeme/TraceSimple.h"
#include "service/application/tests/HorlogeTachesEssai.h"
#include "service/hosting/GestionStatistiquesHebergement.h"

namespace tessaron {
namespace {

// Records the transfers asked.
class TFournisseursNotes : public TObjetInterfacable,
                           public virtual IListeFournisseurLogStatistiques {
 public:
  TS_CLASSE(TFournisseursNotes, TObjetInterfacable)
  TS_INTERFACES(IListeFournisseurLogStatistiques)
  TFournisseursNotes() : TObjetInterfacable(true) {}
  void AjouterFournisseur(const IPtr<IFournisseurLogStatistiques>&) override {}
  void EnleverFournisseur(const IPtr<IFournisseurLogStatistiques>&) override {}
  int32_t GetNombreFournisseurs() override { return 0; }
  IPtr<IFournisseurLogStatistiques> GetFournisseur(int32_t) override { return nullptr; }
  // Only notes the target directory, so a test can count the runs and check where each one went.
  void TransfererLogHier(const UString& ARepertoireCible) override {
    Transferts.push_back(ARepertoireCible);
  }
  std::vector<UString> Transferts;
};

class StatistiquesHebergement : public essai::DossierEssai {
 protected:
  // Writes a new settings file and creates a manager on it; each call replaces the previous file.
  // With an empty AEnfants the file has no section for the export.
  IPtr<TGestionStatistiquesHebergement> Ouvrir(const std::string& AEnfants) {
    Ecrire("Tessaron.xcfg",
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT>" + AEnfants + "</ROOT>");
    return Nouveau<TGestionStatistiquesHebergement>(
        Nouveau<TPersistanceParametresApplicatif>(CheminU("Tessaron.xcfg")), Fournisseurs,
        [this](const UString& d) { Envois.push_back(d); });
  }
  // Dates count in days, so a second is 1/86400.
  static constexpr double KSeconde = 1.0 / 86400;
  // Midnight of the test's day. It must stay declared before Horloge, whose initial value is
  // computed from it.
  const double Jour = EncoderDate(2026, 3, 10);
  // 23:59:30.
  essai::THorlogeTaches Horloge{Jour + 1 - 30 * KSeconde};
  IPtr<TFournisseursNotes> Fournisseurs = Nouveau<TFournisseursNotes>();
  std::vector<UString> Envois;
};

// Read at creation without saving; 1439 minutes set at 23:59:30 is for
// tomorrow; the run copies yesterday's logs, asks the clients, and comes
// back the next day.
TEST_F(StatistiquesHebergement, ExecutionQuotidienneALHeureDite) {
  IPtr<TGestionStatistiquesHebergement> g = Ouvrir(
      "<GESTIONSTATISTIQUESHEBERGEMENT VERSION=\"1\"><ACTIF>true</ACTIF><HEURE>1439</HEURE>"
      "<DESTINATION>/srv/stats</DESTINATION></GESTIONSTATISTIQUESHEBERGEMENT>");
  // Kept to show at the end that neither reading the settings nor running the export rewrites the
  // file.
  const std::string LAvant = Lire("Tessaron.xcfg");
  EXPECT_TRUE(g->Actif());
  EXPECT_EQ(g->Destination(), u"/srv/stats");
  // 1439 minutes is 23:59, passed 30 seconds ago, so the first run falls on 11 March at 23:59 and
  // not on the 10th.
  EXPECT_DOUBLE_EQ(double(g->Tache().GetDebut()), Jour + 1 + 1439.0 / 1440);
  EXPECT_TRUE(g->Tache().GetActive());
  // Brings the clock to 00:00:30 on the 11th: passing midnight alone starts nothing.
  Horloge.Avancer(60'000);
  EXPECT_TRUE(Fournisseurs->Transferts.empty());
  // The two minutes cancel out, leaving one whole day: the clock reaches 00:00:30 on the 12th,
  // just after the run due at 23:59.
  Horloge.Avancer(86'400'000 - 60'000 + 60'000, 60'000);
  EXPECT_EQ(Fournisseurs->Transferts, std::vector<UString>{u"/srv/stats"});
  EXPECT_EQ(Envois, std::vector<UString>{u"/srv/stats"});
  Horloge.Avancer(86'400'000, 600'000);
  EXPECT_EQ(Fournisseurs->Transferts.size(), 2u);
  EXPECT_EQ(Lire("Tessaron.xcfg"), LAvant);
}

// Inactive: stored, never run. An empty destination runs nothing.
TEST_F(StatistiquesHebergement, InactifOuSansDestinationRienNeSExecute) {
  IPtr<TGestionStatistiquesHebergement> g = Ouvrir("");
  // 90/1440 of a day is 01:30, stored as 90 minutes. With both flags false the settings go to the
  // file.
  g->DefinirParametres(false, u"/srv/stats", false, 90 / 1440.0);
  const std::string f = Lire("Tessaron.xcfg");
  EXPECT_NE(f.find("<ACTIF>false</ACTIF>"), std::string::npos);
  EXPECT_NE(f.find("<HEURE>90</HEURE>"), std::string::npos);
  EXPECT_NE(f.find("<DESTINATION>/srv/stats</DESTINATION>"), std::string::npos);
  // Two days pass 01:30 twice without a run.
  Horloge.Avancer(2 * 86'400'000LL, 600'000);
  EXPECT_TRUE(Fournisseurs->Transferts.empty());
  g->DefinirParametres(true, u"", true, 90 / 1440.0);
  // The clock stands at 23:59:30 on 12 March, past 01:30, so the start is the next day at 01:30.
  EXPECT_DOUBLE_EQ(double(g->Tache().GetDebut()),
                   std::floor(double(Horloge.Maintenant())) + 1 + 90 / 1440.0);
  // This day does pass the start time; the empty destination alone keeps the logs from being
  // copied and the clients from being asked.
  Horloge.Avancer(86'400'000LL, 600'000);
  EXPECT_TRUE(Fournisseurs->Transferts.empty());
  EXPECT_TRUE(Envois.empty());
  // The call with both flags true changed the schedule but not the file, which still holds the
  // settings of the first call.
  EXPECT_EQ(Lire("Tessaron.xcfg"), f);
}

// The trace "StatsHebergement": the state at creation, each run's
// destination.
TEST_F(StatistiquesHebergement, TraceDeLExport) {
  // Opened and activated before any manager exists, since the state is traced at creation.
  TTraceSimple LTrace(KTraceStatsHebergement, CheminU("stats.trace"), false, 1, false);
  LTrace.Activer(1);
  // 605 minutes is 10 hours and 5 minutes, traced as 10:05.
  Ouvrir(
      "<GESTIONSTATISTIQUESHEBERGEMENT VERSION=\"1\"><ACTIF>true</ACTIF><HEURE>605</HEURE>"
      "<DESTINATION>/srv/s</DESTINATION></GESTIONSTATISTIQUESHEBERGEMENT>");
  Ouvrir(
      "<GESTIONSTATISTIQUESHEBERGEMENT "
      "VERSION=\"1\"><ACTIF>false</ACTIF></GESTIONSTATISTIQUESHEBERGEMENT>");
  IPtr<TGestionStatistiquesHebergement> g = Ouvrir("");
  // 0.0 is midnight, 30 seconds ahead of the clock, so the minute that follows is enough for one
  // run.
  g->DefinirParametres(true, u"/srv/t", true, 0.0);
  Horloge.Avancer(60'000, 60'000);
  const std::string t = Lire("stats.trace");
  const size_t a = t.find("Export activé à 10:05"),
               b = t.find("Export stats hébergement désactivé"),
               c = t.find("Exécution de la tâche vers /srv/t");
  ASSERT_NE(a, std::string::npos) << t;
  ASSERT_NE(b, std::string::npos) << t;
  ASSERT_NE(c, std::string::npos) << t;
  // Comparing the positions shows that the lines were written in the order of the events.
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
}

}  // namespace
}  // namespace tessaron

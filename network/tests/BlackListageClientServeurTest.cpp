// The blacklisting object on a test clock: scoring of events into address and
// machine rows, entries into and exits from the blacklist, idle rows
// forgotten, the row limit, the address rules and their modes, the peer-kind
// checks, the activation check and the listings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/Textes.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "network/BlackListageClientServeur.h"
#include "network/ErreursActivationDesactivationServeur.h"
#include "network/I_Serveur.h"
#include "network/tests/ServeurNeutreEssai.h"

namespace tessaron {
namespace {

// One second as a fraction of a day, the unit in which the test clock and the rows' dates count.
constexpr double KBlkSeconde = 1.0 / 86400;

// Stands in for the event journal and flattens every call into one line joined by "|", so a test
// can compare category, text, number and both trailing texts at once.
class TJournauxBlk : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxBlk, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxBlk() : TObjetInterfacable(true) {}
  std::vector<std::string> Entrees;
  void AjouterEvenement(const UString& c, const UString& t, int32_t n, const UString& x,
                        const UString& y) override {
    Entrees.push_back(essai::S(c) + "|" + essai::S(t) + "|" + std::to_string(n) + "|" +
                      essai::S(x) + "|" + essai::S(y));
  }
};

// The events as the security settings declare them at the default level.
class BlackListage : public ::testing::Test {
 protected:
  // Every test starts from these limits, exit values and events, and the point totals expected
  // below are worked out from them. Changing a number here changes most of the expectations.
  BlackListage() {
    // The lambda reads Maintenant at each call, so time stands still for the object until a test
    // moves it.
    B.SetHorloge([this] { return TDateTime(Maintenant); });
    // With these limits one "EchangeDonnées" failure (500) blacklists a machine but brings its
    // address only halfway.
    B.SetLimiteBlackListage(EntiteIP, 1000);
    B.SetLimiteBlackListage(EntiteMachine, 500);
    // A row that leaves the blacklist restarts from these values instead of 0.
    B.SetValeurSortieBlacklistage(EntiteIP, 400);
    B.SetValeurSortieBlacklistage(EntiteMachine, 100);
    // After the name come: scores the machine row, scores the address row, points added by a
    // failure, points removed by a success. "Connexion" therefore never touches a machine.
    B.DeclarerEvenement(u"Connexion", false, true, 100, 100);
    B.DeclarerEvenement(u"IdentificationMachine", true, false, 50, 0);
    B.DeclarerEvenement(u"Authentification", true, true, 200, 150);
    B.DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
    // The object is not handed the journal; it has to find it among the registered extensions.
    FJournaux.Ajouter(IJournauxEvenements::IID,
                      IPtr<IInterface>(static_cast<IJournauxEvenements*>(Journaux.get())));
  }

  void Avancer(double ASecondes) { Maintenant += ASecondes * KBlkSeconde; }
  // Without a machine name only the address row is scored, even for an event declared for both.
  void Echec(const char16_t* AEvenement, const UString& AIp, const UString& AMachine = {}) {
    B.EnregistrerResultatEvenement(AEvenement, AIp, AMachine, true, u"raison");
  }
  void Succes(const char16_t* AEvenement, const UString& AIp, const UString& AMachine = {}) {
    B.EnregistrerResultatEvenement(AEvenement, AIp, AMachine, false, u"raison");
  }
  // An empty machine name designates the address's own row. When the row is missing the test is
  // marked failed but goes on with a default one.
  TypeBlackListageCSIP Ligne(const UString& AIp, const UString& AMachine = {}) {
    TypeBlackListageCSIP l;
    EXPECT_TRUE(B.LireEnregistrement(DecomposerIP(AIp), AMachine, l)) << essai::S(AIp);
    return l;
  }
  // Reads without any expectation, for tests that check that a row is gone.
  bool Existe(const UString& AIp, const UString& AMachine = {}) {
    TypeBlackListageCSIP l;
    return B.LireEnregistrement(DecomposerIP(AIp), AMachine, l);
  }
  // This is more than a query: the check itself lets a row whose delay is over leave the
  // blacklist, and forgets an idle row. Where a test calls it therefore matters, and rows must be
  // read again afterwards.
  bool Autorise(const UString& AIp, const UString& AMachine = {}) {
    TDateTime d;
    return B.AutoriserEvenement(AIp, AMachine, d);
  }

  // 12 December 2026, 10:00:00.
  double Maintenant = 46368 + 10.0 / 24;
  // Members are destroyed in reverse order: the registration goes first, then the object, and last
  // the journal and the clock value they use.
  IPtr<TJournauxBlk> Journaux = Nouveau<TJournauxBlk>();
  TClassBlackListageClientServeur B;
  TInscriptionExtensions FJournaux;
};

// The cases run in sequence on the same two rows, so each expected total includes all the events
// before it; they cannot be reordered or run alone.
TEST_F(BlackListage, LesEchecsAjoutentLeMalusEtLesSuccesRetirentLeBonus) {
  struct TCas {
    const char16_t* Evenement;
    bool Echec;
    uint32_t PointsIp;
    uint32_t PointsMachine;  // of "poste"; 0 when no row
  };
  // Address: 100, 200, unchanged by the machine-only event, 200 - 150 = 50, 50 + 200 = 250,
  // unchanged, 250 - 100 = 150.
  const TCas LCas[] = {
      {u"Connexion", true, 100, 0},
      {u"Connexion", true, 200, 0},
      {u"IdentificationMachine", true, 200, 50},
      {u"Authentification", false, 50, 0},    // 50 - 150 floors at 0
      {u"authentification", true, 250, 200},  // names compared without case
      {u"Inconnu", true, 250, 200},           // undeclared: nothing
      {u"Connexion", false, 150, 200},
  };
  for (const TCas& c : LCas) {
    B.EnregistrerResultatEvenement(c.Evenement, u"10.1.2.3", u"poste", c.Echec, u"r");
    SCOPED_TRACE(essai::S(c.Evenement));
    EXPECT_EQ(Ligne(u"10.1.2.3").PointBlackList, c.PointsIp);
    // Ligne expects the row to exist, so it is not called for the first cases, where no event has
    // created the machine's row yet.
    if (c.PointsMachine) {
      EXPECT_EQ(Ligne(u"10.1.2.3", u"poste").PointBlackList, c.PointsMachine);
    }
  }
  // The peaks, 250 for the address and 200 for the machine, stay below both limits, and scoring
  // alone is not journalised.
  EXPECT_TRUE(Journaux->Entrees.empty());
}

// The limit is inclusive: reaching it exactly is enough to be blacklisted. The machine and its
// address are scored separately and enter at different moments.
TEST_F(BlackListage, UneLigneAuSeuilEstBlacklisteeEtJournalisee) {
  Echec(u"EchangeDonnées", u"10.0.0.1", u"poste<1>");
  // The machine's limit is 500: blacklisted; the address's 1000: not yet.
  EXPECT_TRUE(Ligne(u"10.0.0.1", u"poste<1>").EnBlacklist);
  EXPECT_FALSE(Ligne(u"10.0.0.1").EnBlacklist);
  EXPECT_TRUE(Autorise(u"10.0.0.1"));
  // A blacklisted machine is refused while other callers from the same address still get in.
  EXPECT_FALSE(Autorise(u"10.0.0.1", u"poste<1>"));
  // The address goes from 500 to 1000 and enters. The machine is already in, so it gains no second
  // journal entry.
  Echec(u"EchangeDonnées", u"10.0.0.1", u"poste<1>");
  const TypeBlackListageCSIP a = Ligne(u"10.0.0.1");
  EXPECT_TRUE(a.EnBlacklist);
  EXPECT_EQ(a.PointBlackList, 1000u);
  EXPECT_EQ(a.NombreEntreeEnBlackList, 1u);
  EXPECT_FALSE(Autorise(u"10.0.0.1"));
  // Entries come in order of entry, the machine and then the address. The address's entry has an
  // empty machine name, hence the two spaces after "poste"; the name is journalised unescaped.
  EXPECT_EQ(Journaux->Entrees,
            (std::vector<std::string>{
                "Sécurité|Informations|1|raison (ceci concerne le poste poste<1> d'adresse IP "
                "10.0.0.1|Blacklistage",
                "Sécurité|Informations|1|raison (ceci concerne le poste  d'adresse IP 10.0.0.1|"
                "Blacklistage"}));
  // The delay comes back as a fraction of a day: 1/1440 is one minute, for a machine, and 2/1440
  // two minutes, for an address. When both are blacklisted and the machine is named, the machine's
  // delay is the one given.
  TDateTime d;
  B.AutoriserEvenement(u"10.0.0.1", u"poste<1>", d);
  EXPECT_DOUBLE_EQ(d, 1.0 / (24 * 60));
  B.AutoriserEvenement(u"10.0.0.1", u"", d);
  EXPECT_DOUBLE_EQ(d, 2.0 / (24 * 60));
}

// Failures during the stay neither add points nor move the date, so a peer that keeps trying does
// not lengthen its own exclusion.
TEST_F(BlackListage, UnEchecSurUneLigneBlacklisteeNeChangeRienEtElleSortALHeure) {
  Echec(u"EchangeDonnées", u"10.0.0.2");
  Echec(u"EchangeDonnées", u"10.0.0.2");
  // Date of entry, kept to show that the failure 90 seconds later does not replace it.
  const double LEntree = Maintenant;
  Avancer(90);
  Echec(u"EchangeDonnées", u"10.0.0.2");
  TypeBlackListageCSIP a = Ligne(u"10.0.0.2");
  EXPECT_EQ(a.PointBlackList, 1000u);
  EXPECT_DOUBLE_EQ(a.DateDeDernierEvenement, LEntree);
  Avancer(30);  // exactly 2 minutes: still in
  EXPECT_FALSE(Autorise(u"10.0.0.2"));
  // Leaving takes strictly more than the delay: 120 seconds are not enough, 121 are.
  Avancer(1);
  EXPECT_TRUE(Autorise(u"10.0.0.2"));
  a = Ligne(u"10.0.0.2");
  EXPECT_FALSE(a.EnBlacklist);
  EXPECT_EQ(a.PointBlackList, 400u);  // the exit value: a further failure soon blacklists it again
  // An exit made by a check dates the row at the moment of the check; a purge does not.
  EXPECT_DOUBLE_EQ(a.DateDeDernierEvenement, Maintenant);
  // 400 + 500 = 900, still under 1000.
  Echec(u"EchangeDonnées", u"10.0.0.2");
  EXPECT_FALSE(Ligne(u"10.0.0.2").EnBlacklist);
  Echec(u"Connexion", u"10.0.0.2");  // 400 + 500 + 100
  a = Ligne(u"10.0.0.2");
  EXPECT_TRUE(a.EnBlacklist);
  // The entry counter survives the exit, while the points do not.
  EXPECT_EQ(a.NombreEntreeEnBlackList, 2u);
}

// What a machine loses on leaving is also taken off its address; otherwise the address would keep
// points for a machine that has served its delay.
TEST_F(BlackListage, UneMachineQuiSortSoulageLAdresseDuMemeMontant) {
  Echec(u"EchangeDonnées", u"10.0.0.3", u"poste");  // machine 500 (in), address 500
  // One second past the machine's one-minute delay.
  Avancer(61);
  EXPECT_TRUE(Autorise(u"10.0.0.3", u"poste"));
  EXPECT_EQ(Ligne(u"10.0.0.3", u"poste").PointBlackList, 100u);
  // The address gets a success of 500 - 100.
  EXPECT_EQ(Ligne(u"10.0.0.3").PointBlackList, 100u);
  // This relief counts as an event of the address and renews its date.
  EXPECT_DOUBLE_EQ(Ligne(u"10.0.0.3").DateDeDernierEvenement, Maintenant);
  // One entry for the machine going in and one for it coming out. The address never reached its
  // limit, so it has none.
  ASSERT_EQ(Journaux->Entrees.size(), 2u);
  EXPECT_EQ(Journaux->Entrees[1],
            "Sécurité|Informations|1|Délai de blacklistage dépassé (ceci concerne le poste poste "
            "d'adresse IP 10.0.0.3|Déblacklistage");
}

// Rows are forgotten by idle time, and a forgotten machine takes its points with it. The
// one-second steps give the rows different ages, which decide who goes first.
TEST_F(BlackListage, UneLigneOublieeParInactiviteRetireSesPointsDeLAdresse) {
  Echec(u"Connexion", u"10.0.0.4");  // address 100
  Avancer(1);
  Echec(u"Authentification", u"10.0.0.4", u"poste");  // machine 200, address 300
  Avancer(1);
  Echec(u"Connexion", u"10.0.0.9");
  Avancer(10 * 60);
  // Each check forgets the idlest row when idle beyond 10 minutes, one at a time.
  // The machine's row, dated before its address's second event, goes first
  // and takes its 200 points off the address.
  EXPECT_TRUE(Autorise(u"10.0.0.9"));
  EXPECT_FALSE(Existe(u"10.0.0.4", u"poste"));
  EXPECT_EQ(Ligne(u"10.0.0.4").PointBlackList, 100u);
  // The clock has not moved, yet this second check forgets the address: losing the machine's
  // points did not renew its date.
  EXPECT_TRUE(Autorise(u"10.0.0.9"));
  EXPECT_FALSE(Existe(u"10.0.0.4"));
  EXPECT_TRUE(Existe(u"10.0.0.9"));  // idle exactly 10 minutes: kept
  EXPECT_EQ(B.NombreEnregistrements(), 1u);
  // Recreated from the start, the machine's row goes first and relieves its address.
  B.EffacerBlacklist();
  // Address at 200, then the machine at 50 one second later, then a success that brings the
  // address to 100 and makes it the younger of the two.
  Echec(u"Connexion", u"10.0.0.4");
  Echec(u"Connexion", u"10.0.0.4");
  Avancer(1);
  Echec(u"IdentificationMachine", u"10.0.0.4", u"poste");
  Avancer(1);
  B.EnregistrerResultatEvenement(u"Connexion", u"10.0.0.4", {}, false,
                                 u"r");  // address dated later
  Avancer(10 * 60);
  // Called only for its side effect, from an address without a row. The machine has been idle 601
  // seconds and is forgotten; its address, at exactly 600, is kept.
  Autorise(u"10.0.0.200");
  EXPECT_FALSE(Existe(u"10.0.0.4", u"poste"));
  // The machine's 50 points come off the address although "IdentificationMachine" never scored the
  // address.
  EXPECT_EQ(Ligne(u"10.0.0.4").PointBlackList, 50u);  // 200 - 100 - 50
}

// A purge treats all the rows in one pass, where a check forgets one at a time. It also leaves
// dates alone, so rows keep ageing across purges.
TEST_F(BlackListage, LaPurgeOublieLesInactifsEtSortLesEchus) {
  Echec(u"EchangeDonnées", u"10.0.0.5", u"poste");  // machine in; address 500
  Echec(u"Connexion", u"10.0.0.6");
  Avancer(5 * 60);
  // Blacklisted at five minutes: by the purge, 301 seconds later, its two-minute delay is over but
  // it has not been idle for ten.
  Echec(u"EchangeDonnées", u"10.0.0.7");
  Echec(u"EchangeDonnées", u"10.0.0.7");  // address in
  Avancer(5 * 60 + 1);
  B.PurgerBlackList();
  // 10.0.0.5 and 10.0.0.6 were idle beyond 10 minutes; 10.0.0.7 left, its date kept.
  EXPECT_FALSE(Existe(u"10.0.0.5", u"poste"));
  EXPECT_FALSE(Existe(u"10.0.0.6"));
  const TypeBlackListageCSIP a = Ligne(u"10.0.0.7");
  EXPECT_FALSE(a.EnBlacklist);
  EXPECT_EQ(a.PointBlackList, 400u);
  // The date is still that of the entry, 301 seconds back.
  EXPECT_DOUBLE_EQ(a.DateDeDernierEvenement, Maintenant - (5 * 60 + 1) * KBlkSeconde);
  // A machine that leaves at a purge relieves its address without dating it.
  B.EffacerBlacklist();
  // Drops the entries of the first half so that the count below covers only this machine.
  Journaux->Entrees.clear();
  Echec(u"EchangeDonnées", u"10.0.0.8", u"poste");
  const double LDate = Maintenant;
  Avancer(61);
  B.PurgerBlackList();
  EXPECT_EQ(Ligne(u"10.0.0.8", u"poste").PointBlackList, 100u);
  // 500 less the 400 the machine lost by going from 500 to 100.
  EXPECT_EQ(Ligne(u"10.0.0.8").PointBlackList, 100u);
  EXPECT_DOUBLE_EQ(Ligne(u"10.0.0.8").DateDeDernierEvenement, LDate);
  ASSERT_EQ(Journaux->Entrees.size(), 2u);
  // The reason names the purge, where an exit made by a check says that the delay has passed.
  EXPECT_EQ(Journaux->Entrees[1],
            "Sécurité|Informations|1|Purge de la blacklist (ceci concerne le poste poste "
            "d'adresse IP 10.0.0.8|Déblacklistage");
}

// The table holds 500 rows; one more evicts the row whose last event is oldest, whatever its
// points.
TEST_F(BlackListage, LaLigneAuDelaDeLaLimiteChasseLaPlusInactive) {
  for (int i = 0; i < 500; ++i) {
    // Spreads the index over two octets: 300 gives 10.0.1.44.
    Echec(u"Connexion", u"10.0." + U(std::to_string(i / 256)) + u"." + U(std::to_string(i % 256)));
    // One millisecond apart, the rows have distinct dates and the oldest is well defined; the
    // whole loop lasts half a second, far from the idle limit.
    Avancer(0.001);
  }
  EXPECT_EQ(B.NombreEnregistrements(), 500u);
  Succes(u"Connexion", u"10.0.0.0");  // now the most recent
  Echec(u"Connexion", u"192.168.0.1");
  EXPECT_EQ(B.NombreEnregistrements(), 500u);
  EXPECT_TRUE(Existe(u"10.0.0.0"));
  EXPECT_FALSE(Existe(u"10.0.0.1"));
  EXPECT_TRUE(Existe(u"192.168.0.1"));
}

TEST_F(BlackListage, UneAdressePrivilegieeNEstJamaisBlacklistee) {
  B.AutorisationIP(u"10.0.0.10", ParametreSecuriteClientServeur_AdressePrivilegiee);
  // Three failures of 500 would exceed both limits for an ordinary address.
  for (int i = 0; i < 3; ++i) Echec(u"EchangeDonnées", u"10.0.0.10", u"poste");
  // The row is still created, but held at 0.
  EXPECT_EQ(Ligne(u"10.0.0.10").PointBlackList, 0u);
  // The privilege of the address extends to the machines behind it.
  EXPECT_FALSE(Ligne(u"10.0.0.10", u"poste").EnBlacklist);
  EXPECT_TRUE(Autorise(u"10.0.0.10", u"poste"));
  // Blacklisting off: events only reset rows.
  B.FDesactiverLaBlackListe = true;
  // Two failures would make 1000 and blacklist an address if blacklisting were on.
  Echec(u"EchangeDonnées", u"10.0.0.11");
  Echec(u"EchangeDonnées", u"10.0.0.11");
  EXPECT_EQ(Ligne(u"10.0.0.11").PointBlackList, 0u);
  EXPECT_TRUE(Autorise(u"10.0.0.11"));
}

TEST_F(BlackListage, EnModeAdressesSeulesLesMachinesNeSontPasSuivies) {
  B.FBLackListageUniquementParIP = true;
  // Lowered so that a single failure is enough for the address.
  B.SetLimiteBlackListage(EntiteIP, 500);
  Echec(u"EchangeDonnées", u"10.0.0.12", u"poste");
  EXPECT_FALSE(Existe(u"10.0.0.12", u"poste"));
  EXPECT_TRUE(Ligne(u"10.0.0.12").EnBlacklist);
  // The machine is named but has no row, so the verdict comes from its address.
  EXPECT_FALSE(Autorise(u"10.0.0.12", u"poste"));
}

// With FGererParInterdiction true, every address speaks unless forbidden; with false, only
// privileged or controlled ones do.
TEST_F(BlackListage, LesModesDeReglesDecidentQuiParle) {
  struct TCas {
    bool ParInterdiction;
    const char16_t* Ip;
    bool Attendu;
  };
  B.AutorisationIP(u"192.168.1.1", ParametreSecuriteClientServeur_AdressePrivilegiee);
  B.AutorisationIP(u"192.168.1.2", ParametreSecuriteClientServeur_AdresseControlee);
  B.AutorisationIP(u"192.168.1.3", ParametreSecuriteClientServeur_AdresseInderdite);
  const TCas LCas[] = {
      {true, u"192.168.1.1", true},       {true, u"192.168.1.2", true},
      {true, u"192.168.1.3", false},      {true, u"192.168.1.4", true},
      {false, u"192.168.1.1", true},      {false, u"192.168.1.2", true},
      {false, u"192.168.1.3", false},     {false, u"192.168.1.4", false},
      {false, u"pas une adresse", false},
  };
  for (const TCas& c : LCas) {
    // The mode is read at each check, so it can be switched without entering the rules again.
    B.FGererParInterdiction = c.ParInterdiction;
    EXPECT_EQ(Autorise(c.Ip), c.Attendu) << essai::S(c.Ip) << " mode " << c.ParInterdiction;
  }
  // With no rule at all, every address is controlled, none privileged or forbidden.
  B.EffacerIP();
  B.FGererParInterdiction = true;
  const uint32_t a = DecomposerIP(u"172.16.0.1");
  EXPECT_TRUE(B.EstIPDuGenre(a, ParametreSecuriteClientServeur_AdresseControlee));
  EXPECT_FALSE(B.EstIPDuGenre(a, ParametreSecuriteClientServeur_AdressePrivilegiee));
  EXPECT_FALSE(B.EstIPDuGenre(a, ParametreSecuriteClientServeur_AdresseInderdite));
  // This address was privileged before EffacerIP; its rule is gone.
  EXPECT_FALSE(B.EstIPDuGenre(DecomposerIP(u"192.168.1.1"),
                              ParametreSecuriteClientServeur_AdressePrivilegiee));
}

// A range given backwards is put in order and stored as two rules, the upper bound first and the
// lower bound after it.
TEST_F(BlackListage, UnePlageSeRangeEnOrdreEtContientSesBornes) {
  B.AutorisationPlageIP(u"10.0.0.9", u"10.0.0.5", ParametreSecuriteClientServeur_AdresseControlee);
  // Stops here unless both rules exist, since the next lines index them.
  ASSERT_EQ(B.Regles().size(), 2u);
  const auto& LFin = B.Regles()[0];
  const auto& LDebut = B.Regles()[1];
  EXPECT_EQ(LFin.IP_4, 9u);
  EXPECT_TRUE(LFin.Fin);
  EXPECT_FALSE(LFin.Debut);
  EXPECT_EQ(LDebut.IP_4, 5u);
  EXPECT_TRUE(LDebut.Debut);
  EXPECT_EQ(LDebut.NumeroFinIntervalle, 1u);
  const std::pair<const char16_t*, bool> LCas[] = {{u"10.0.0.4", false},  {u"10.0.0.5", true},
                                                   {u"10.0.0.7", true},   {u"10.0.0.9", true},
                                                   {u"10.0.0.10", false}, {u"10.0.1.7", false}};
  B.FGererParInterdiction = false;
  for (const auto& [ip, attendu] : LCas)
    EXPECT_EQ(B.EstIPDuGenre(DecomposerIP(ip), ParametreSecuriteClientServeur_AdresseControlee),
              attendu)
        << essai::S(ip);
}

TEST_F(BlackListage, UnePlageQuiFranchitUnOctetContientTouteSesAdresses) {
  // The octet flags alone would hold 10 to 200 at the fourth position and
  // miss 10.0.1.5: they only filter, the range decides.
  B.AutorisationPlageIP(u"10.0.0.200", u"10.0.1.10",
                        ParametreSecuriteClientServeur_AdresseInderdite);
  const std::pair<const char16_t*, bool> LCas[] = {
      {u"10.0.0.199", true}, {u"10.0.0.200", false}, {u"10.0.0.255", false}, {u"10.0.1.0", false},
      {u"10.0.1.5", false},  {u"10.0.1.10", false},  {u"10.0.1.11", true},   {u"10.0.2.5", true},
  };
  for (const auto& [ip, autorise] : LCas) EXPECT_EQ(Autorise(ip), autorise) << essai::S(ip);
  // Ranges of one kind that overlap or touch behave as their union.
  B.AutorisationPlageIP(u"10.0.1.11", u"10.0.1.20",
                        ParametreSecuriteClientServeur_AdresseInderdite);
  B.AutorisationPlageIP(u"10.0.1.5", u"10.0.1.12", ParametreSecuriteClientServeur_AdresseInderdite);
  EXPECT_FALSE(Autorise(u"10.0.1.20"));
  EXPECT_TRUE(Autorise(u"10.0.1.21"));
  B.EffacerIP();
  EXPECT_TRUE(Autorise(u"10.0.1.5"));
}

// A kind of peer with no rule of its own is accepted everywhere; as soon as it has one, only the
// addresses it covers are accepted. Clients work the other way round, by a prohibition on a class
// of addresses.
TEST_F(BlackListage, LesControlesParGenreDePair) {
  const UString LDedans = u"10.0.0.20", LDehors = u"10.0.1.20";
  B.AutorisationPlageIP(u"10.0.0.0", u"10.0.0.255",
                        ParametreSecuriteClientServeur_AdresseServeurHttp);
  // A rule for one address: relays are then accepted at LDedans alone.
  B.AutorisationIP(LDedans, ParametreSecuriteClientServeur_AdresseRelais);
  B.AutorisationPlageIP(u"10.0.0.0", u"10.0.0.255",
                        ParametreSecuriteClientServeur_AdressePrivilegiee);
  // Forbids clients at privileged addresses. LDedans is one through the range just above, which is
  // why the client line of the table is reversed.
  B.InterdictionApplication(ParametreSecuriteClientServeur_AdressePrivilegiee,
                            ParametreSecuriteClientServeur_AdresseClient);
  // Kind-9 rules other than the client's are not consulted.
  B.InterdictionApplication(ParametreSecuriteClientServeur_AdressePrivilegiee,
                            ParametreSecuriteClientServeur_AdresseServeur);
  using TControle = bool (TClassBlackListageClientServeur::*)(const UString&);
  // Dedans and Dehors are the answers expected with filtering on.
  struct TCas {
    const char* Nom;
    TControle Controle;
    bool Dedans, Dehors;
  };
  const TCas LCas[] = {
      {"serveur", &TClassBlackListageClientServeur::EstUneIPServeurAutorise, true, true},
      {"http", &TClassBlackListageClientServeur::EstUneIPServeurHttpAutorise, true, false},
      {"relais", &TClassBlackListageClientServeur::EstUneIPRelaisAutorise, true, false},
      {"service web", &TClassBlackListageClientServeur::EstUneIPServiceWebAutorise, true, true},
      {"client", &TClassBlackListageClientServeur::EstUneIPClientAutorise, false, true},
  };
  for (const TCas& c : LCas) {
    // With filtering off the same rules are present but every check accepts.
    B.FFiltrageDesApplications = false;
    EXPECT_TRUE((B.*c.Controle)(LDedans)) << c.Nom;
    EXPECT_TRUE((B.*c.Controle)(LDehors)) << c.Nom;
    B.FFiltrageDesApplications = true;
    EXPECT_EQ((B.*c.Controle)(LDedans), c.Dedans) << c.Nom;
    EXPECT_EQ((B.*c.Controle)(LDehors), c.Dehors) << c.Nom;
  }
}

// A server that hands out its event manager; nothing else of it is used.
class TServeurBlk : public essai::TServeurNeutreEssai {
 public:
  TS_CLASSE(TServeurBlk, essai::TServeurNeutreEssai)
  void QueryActivation() {
    TypeContexteActivation c;
    // Fetches the event's invoker by the event type, then calls its handlers with a context, as an
    // activating server would. A refusal is an exception thrown by a handler and passes straight
    // through to the caller.
    auto i = Gestionnaire.GetInvocateurMultiple(InfoType<TEvenementQueryActivation>());
    dynamic_cast<IInvocateurMultiple<TPtrMethode<const TypeContexteActivation&>>&>(*i)
        .GetInvocateur()(c);
  }
};

// A configuration that would let nobody in stops the server from activating. The object takes part
// only while attached by SetServeur.
TEST_F(BlackListage, LActivationEstRefuseeQuandAucuneAdresseNEstAutorisee) {
  auto s = Nouveau<TServeurBlk>();
  B.SetServeur(IPtr<IServeur>(s.get()));
  // In this mode an address needs a rule that admits it, and the only address rule below forbids
  // one.
  B.FGererParInterdiction = false;
  B.AutorisationIP(u"10.0.0.1", ParametreSecuriteClientServeur_AdresseInderdite);
  // Mentions the controlled kind but admits no address, so it must not make the activation
  // acceptable.
  B.InterdictionApplication(ParametreSecuriteClientServeur_AdresseControlee,
                            ParametreSecuriteClientServeur_AdresseClient);
  // Caught by hand rather than with EXPECT_THROW because the message is checked too.
  try {
    s->QueryActivation();
    ADD_FAILURE() << "activation accepted";
  } catch (const EErreurMiseEnServiceParametresSecuriteIncorrects& e) {
    EXPECT_EQ(essai::S(e.Message()),
              "Aucune adresse n'est autorisée. Vérifier les paramètres de sécurité.");
  }
  // A controlled range lets some in; so does the rule mode True.
  B.AutorisationPlageIP(u"10.0.0.2", u"10.0.0.3", ParametreSecuriteClientServeur_AdresseControlee);
  EXPECT_NO_THROW(s->QueryActivation());
  B.EffacerIP();
  B.FGererParInterdiction = true;
  // No rule is left, but in this mode an address without a rule is admitted.
  EXPECT_NO_THROW(s->QueryActivation());
  // Detached, the object no longer answers the server's query.
  B.FGererParInterdiction = false;
  B.SetServeur(nullptr);
  // Same refusing configuration as at the start, but nobody is listening any more.
  EXPECT_NO_THROW(s->QueryActivation());
  // Reached through the service locator as the rest of the server does.
  {
    // Registered for this block only; the refusal after it shows that the attachment outlasts the
    // registration.
    TInscriptionExtensions LServeur(IServeur::IID,
                                    IPtr<IInterface>(static_cast<IServeur*>(s.get())));
    B.SetServeur(ExtensionServeur());
  }
  EXPECT_THROW(s->QueryActivation(), EErreurMiseEnServiceParametresSecuriteIncorrects);
  // Detaches before the test ends: s is local to it, whereas B belongs to the fixture and is
  // destroyed later.
  B.SetServeur(nullptr);
}

TEST_F(BlackListage, LesListesSontExactesEtEchappentLesNomsDeMachines) {
  // Blacklists the machine (500) and leaves the address at 500, outside the blacklist, so both
  // states appear in the lists.
  Echec(u"EchangeDonnées", u"10.0.0.30", u"<b>poste</b>");
  Avancer(2);
  Echec(u"Connexion", u"10.0.0.31");
  // Each row gives state, address, machine, time, number of entries and points, every field
  // followed by the separator, the last one included. The machine name is left as it is in this
  // plain text.
  EXPECT_EQ(essai::S(B.ProduireChainePourAffichageBlackListIP()),
            "En Black-Liste;10.0.0.30;<b>poste</b>;10:00:00;1;500;"
            "No Black-Liste;10.0.0.30;;10:00:00;0;500;"
            "No Black-Liste;10.0.0.31;;10:00:02;0;100;");
  // Here the machine name is escaped, since it comes from the peer and would otherwise be read as
  // markup. The state cell is red with an S for a blacklisted row and blank for the others.
  EXPECT_EQ(essai::S(B.ProduireChainePourAffichageHTMLBlackListIP()),
            "<TABLE cellspacing=\"0\" cellpadding=\"0\"><TR align=center>"
            "<TD class=titre width=74px>Heure</TD><TD class=titre width=240px>IP</TD>"
            "<TD class=titre width=34px>Etat</TD><TD class=titre width=48px>Nb. sus.</TD>"
            "<TD class=titreborddroit width=48px>Points</TD></TR>"
            "<TR><TD class=contenubordgauche>10:00:00</TD>"
            "<TD class=contenu>10.0.0.30 - &lt;b&gt;poste&lt;/b&gt;</TD>"
            "<TD align=\"center\" bgcolor=\"#FF0000\" class=contenu>S</TD>"
            "<TD align=\"center\" class=contenu>1</TD>"
            "<TD align=\"center\" class=contenuborddroit>500</TD></TR>"
            "<TR><TD class=contenubordgauche>10:00:00</TD><TD class=contenu>10.0.0.30</TD>"
            "<TD class=contenu>&nbsp;</TD><TD align=\"center\" class=contenu>0</TD>"
            "<TD align=\"center\" class=contenuborddroit>500</TD></TR>"
            "<TR><TD class=contenubordgauche>10:00:02</TD><TD class=contenu>10.0.0.31</TD>"
            "<TD class=contenu>&nbsp;</TD><TD align=\"center\" class=contenu>0</TD>"
            "<TD align=\"center\" class=contenuborddroit>100</TD></TR></TABLE>");
  // The separator is read when the list is produced. The clock was not set back, so the new row
  // still shows 10:00:02.
  B.FSeparateurPourAffichage = u"|";
  B.EffacerBlacklist();
  Echec(u"Connexion", u"10.0.0.32");
  EXPECT_EQ(essai::S(B.ProduireChainePourAffichageBlackListIP()),
            "No Black-Liste|10.0.0.32||10:00:02|0|100|");
}

TEST(DecomposerIP, UnTexteIlliibleEstZero) {
  // The first octet is the most significant byte, so addresses compare as numbers in their usual
  // order.
  EXPECT_EQ(DecomposerIP(u"10.1.2.3"), 0x0A010203u);
  EXPECT_EQ(DecomposerIP(u"255.255.255.255"), 0xFFFFFFFFu);
  // The whole text must be four octets of at most 255: a missing octet, 256 or a trailing space
  // makes it unreadable.
  for (const char16_t* t : {u"", u"10.1.2", u"10.1.2.256", u"abc", u"10.1.2.3 "})
    EXPECT_EQ(DecomposerIP(t), 0u) << essai::S(t);
  EXPECT_EQ(essai::S(IPEnTexte(0xC0A80001u)), "192.168.0.1");
}

}  // namespace
}  // namespace tessaron

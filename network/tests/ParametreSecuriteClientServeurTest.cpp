// The security settings on a test clock and a test main loop: the levels
// applied to the blacklisting and the presence limiter, the settings text
// read whole before anything changes, the stored section, the mode setters,
// the day's connection log and its timer, the rights of the administration
// interface and the school data server module that publishes the settings.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "essais/CanalDroitsEssai.h"
#include "essais/DossierEssai.h"
#include "essais/HorlogeEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "essais/Textes.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/BoucleMessages.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/Interlocuteur.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "network/BlackListageLimitationDemandeDePresence.h"
#include "network/ParametreSecuriteClientServeur.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {
namespace {

// Dates are doubles counted in days, so a second is 1/86400 and a minute 1/1440; adding these
// constants to Maintenant moves the test clock.
constexpr double KPstSeconde = 1.0 / 86400;
constexpr double KPstMinute = 1.0 / 1440;

// Stands in for the event journals and keeps two of the five arguments, joined as "c|x", so that a
// test can search the text of the last entry.
class TJournauxPst : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxPst, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxPst() : TObjetInterfacable(true) {}
  std::vector<std::string> Entrees;
  void AjouterEvenement(const UString& c, const UString&, int32_t, const UString& x,
                        const UString&) override {
    Entrees.push_back(essai::S(c) + "|" + essai::S(x));
  }
};

// The search resumes one character after the last match, so overlapping matches count: "aa" is
// found twice in "aaa".
size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  size_t n = 0;
  for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
  return n;
}

// Fixture shared by the tests: P drives the blacklisting B and the presence limiter L, and both
// outlive it. A test can therefore replace P while B and L keep their state, which the reload and
// factory tests rely on.
class ParametresSecurite : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // 15 December 2026 at 10:00. The log tests expect this day in the file name and this hour in
    // the first block, so changing it means changing them.
    Maintenant = EncoderDate(2026, 12, 15) + 10 * 60 * KPstMinute;
    B.SetHorloge([this] { return TDateTime(Maintenant); });
    // The journal is registered as an extension under its interface identifier; the code under
    // test finds it there and is not handed it directly.
    FJournaux.Ajouter(IJournauxEvenements::IID,
                      IPtr<IInterface>(static_cast<IJournauxEvenements*>(Journaux.get())));
    Stockage = Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"));
    P = Creer();
  }
  void TearDown() override {
    // P goes first, then the storage, and the folder holding config.xcfg last, so that nothing
    // still has the file in use when the folder is torn down.
    P = nullptr;
    Stockage = nullptr;
    DossierEssai::TearDown();
  }

  // Builds a settings object over the current storage. The clock and log folders are set before
  // Attacher, which already acts on B: the reduced penalty can be read there without any call to
  // Initialiser. Calling this twice attaches a second object to the same B and L.
  IPtr<TParametreSecuriteClientServeur> Creer(bool AMalusReduit = false) {
    auto p = Nouveau<TParametreSecuriteClientServeur>(Stockage, AMalusReduit);
    p->SetHorloge([this] { return TDateTime(Maintenant); });
    p->SetRepertoireDonnees(CheminU("donnees"));
    p->SetNomsRepertoiresLog(u"Journaux", u"connexions_serveur");
    p->Attacher(&B, &L);
    return p;
  }
  // The stored section as another process would read it.
  std::string Stocke(UStringView ATag) {
    // A fresh storage object on the same path sees what was written to disk, not what Stockage
    // holds in memory. A missing section and a missing tag both give "<absent>", which stays
    // distinct from a tag with empty text.
    auto s = Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"));
    TNoeudXML e;
    int32_t v = 0;
    bool c = false;
    if (!s->ChercherElement(u"PARAMETRESSECURITECLIENTSERVEUR", e, v, c)) return "<absent>";
    TNoeudXML f = ChercherElementParTag(e, ATag);
    return f ? essai::S(LireTexteNoeud(f)) : "<absent>";
  }
  // Maintenant does not move between the failures, so their penalties add up at a single instant.
  void Echecs(const char16_t* AEvenement, const UString& AIp, int ANombre) {
    for (int i = 0; i < ANombre; ++i)
      B.EnregistrerResultatEvenement(AEvenement, AIp, {}, true, u"essai");
  }
  bool Autorisee(const UString& AIp) {
    TDateTime d;
    return B.AutoriserEvenement(AIp, {}, d);
  }

  // There are two independent clocks: Horloge drives the message loop and its timers, while
  // Maintenant dates the log and the blacklisting. Advancing one leaves the other where it is.
  // Horloge is declared before Boucle, which is built on it.
  essai::THorlogeEssai Horloge;
  TBoucleMessages Boucle{Horloge};
  double Maintenant = 0;
  TClassBlackListageClientServeur B;
  TClassLimitationDemandeDePresence L{[this] { return TDateTime(Maintenant); }};
  IPtr<TJournauxPst> Journaux = Nouveau<TJournauxPst>();
  TInscriptionExtensions FJournaux;
  IPtr<TPersistanceParametresApplicatif> Stockage;
  IPtr<TParametreSecuriteClientServeur> P;
};

// The folder is new, so no section is stored and loading falls back on the defaults. The expected
// text shows that these are written out in full, with the version first.
TEST_F(ParametresSecurite, UnServeurNeufTourneAuNiveau3ParAdresseSeule) {
  P->ChargerEtInitialiser();
  EXPECT_EQ(P->GetNiveauSecurite(), 3);
  EXPECT_FALSE(P->GetModeBlacklistageMachine());
  EXPECT_TRUE(B.FBLackListageUniquementParIP);
  EXPECT_TRUE(B.FGererParInterdiction);
  EXPECT_FALSE(B.FFiltrageDesApplications);
  EXPECT_EQ(
      P->GetParametres(),
      u"version "
      u"1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;");
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteIP), 300u);
  EXPECT_EQ(L.FNombreSignalerPresenceParSecondeMaximum, 100u);
  EXPECT_EQ(L.FDelaiLimitationPourLesDemandesDePresenceEnSecondes, 20u);
  EXPECT_TRUE(P->TimerActif());
  EXPECT_EQ(P->IntervalleTimer(), 1800000u);

  // "Connexion" costs 20: the 15th failure reaches 300.
  Echecs(u"Connexion", u"10.0.0.7", 14);
  // 14 failures make 14 x 20 = 280, still under 300.
  EXPECT_TRUE(Autorisee(u"10.0.0.7"));
  Echecs(u"Connexion", u"10.0.0.7", 1);
  EXPECT_FALSE(Autorisee(u"10.0.0.7"));
  // The exit delay at level 3 is 59 seconds. At exactly 59 the address is still refused; one
  // second more lets it in.
  Maintenant += 59 * KPstSeconde;
  EXPECT_FALSE(Autorisee(u"10.0.0.7"));
  Maintenant += 1 * KPstSeconde;
  EXPECT_TRUE(Autorisee(u"10.0.0.7"));
  TypeBlackListageCSIP r;
  ASSERT_TRUE(B.LireEnregistrement(DecomposerIP(u"10.0.0.7"), {}, r));
  // Leaving the blacklist does not reset the count: 200 points remain, so 100 more, five failures
  // at 20, reach the limit again instead of fifteen.
  EXPECT_EQ(r.PointBlackList, 200u);
}

// One row of expected values per level. Permanence is in minutes and converted to days for the
// comparison, the presence pause is in seconds, and Intervalle is in milliseconds and is not read
// when Timer is false.
struct TCasNiveau {
  int Niveau;
  bool Desactivee;
  double PermanenceMinutes;
  uint32_t PresenceMax, PresencePause;
  bool Timer;
  uint32_t Intervalle;
};

TEST_F(ParametresSecurite, ChaqueNiveauReglesBlacklistageEtPresence) {
  const TCasNiveau LCas[] = {
      {1, true, 59, 1000, 0, false, 1800000},
      {2, false, 31, 200, 5, true, 1800000},
      {3, false, 31, 100, 20, true, 1800000},
      {4, false, 11, 50, 30, true, 600000},
  };
  // The levels run one after another on the same objects, so each must overwrite what the previous
  // one set. The loop must end on level 4 or apply it again, as is done below, before the later
  // checks.
  for (const TCasNiveau& c : LCas) {
    SCOPED_TRACE(c.Niveau);
    P->Initialiser(u"version 1.0;NiveauSecurite:" + DepuisUtf8(std::to_string(c.Niveau)) + u";");
    EXPECT_EQ(B.FDesactiverLaBlackListe, c.Desactivee);
    EXPECT_NEAR(B.FDelaiDePermanenceDansLaBlackListe, c.PermanenceMinutes * KPstMinute, 1e-9);
    EXPECT_EQ(L.FNombreSignalerPresenceParSecondeMaximum, c.PresenceMax);
    EXPECT_EQ(L.FDelaiLimitationPourLesDemandesDePresenceEnSecondes, c.PresencePause);
    EXPECT_EQ(P->TimerActif(), c.Timer);
    // 1800000 ms is 30 minutes and 600000 ms is 10 minutes.
    if (c.Timer) {
      EXPECT_EQ(P->IntervalleTimer(), c.Intervalle);
    }
  }
  // Level 4: 10 and 5 minutes, 500 rows, the penalty 20 on the five events.
  P->Initialiser(u"version 1.0;NiveauSecurite:4;");
  EXPECT_NEAR(B.GetDelaiSortieBlackList(EntiteMachine), 5 * KPstMinute, 1e-9);
  EXPECT_NEAR(B.GetDelaiSortieBlackList(EntiteIP), 5 * KPstMinute,
              1e-9);  // copied in address-only mode
  EXPECT_EQ(B.FLimiteNombreEnregistrementBlackList, 500);
  // Machine mode stops the copying: the address gets its own delay of 10 minutes and its own limit
  // of 3000, ten times that of the machine.
  P->SetModeBlacklistageMachine(true);
  EXPECT_NEAR(B.GetDelaiSortieBlackList(EntiteIP), 10 * KPstMinute, 1e-9);
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteMachine), 300u);
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteIP), 3000u);
  TypeBlackListageCSEvenement e;
  // At 100 points, three authentication failures reach the machine limit of 300, while a single
  // EchangeDonnées failure at 500 passes it.
  ASSERT_TRUE(B.LireEvenement(u"Authentification", e));
  EXPECT_EQ(e.Malus, 100u);
  EXPECT_EQ(e.Bonus, 20u);
  ASSERT_TRUE(B.LireEvenement(u"EchangeDonnées", e));
  EXPECT_EQ(e.Malus, 500u);
  // A level outside 1 to 4 changes no level value.
  P->Initialiser(u"version 1.0;NiveauSecurite:9;");
  // Level 9 raises no error. The 50 left by level 4 stays in place, yet the timer that level 4 had
  // running is stopped.
  EXPECT_EQ(L.FNombreSignalerPresenceParSecondeMaximum, 50u);
  EXPECT_FALSE(P->TimerActif());
}

// The reduced penalty makes a failed connection cost 1 point instead of 20, counted on the address
// and not on the machine. The mode without blacklisting works differently: it raises the limits.
TEST_F(ParametresSecurite, MalusConnexionReduitEtModeSansBlacklistageNeSeCumulentPas) {
  auto p = Creer(true);
  TypeBlackListageCSEvenement e;
  ASSERT_TRUE(B.LireEvenement(u"Connexion", e));
  EXPECT_EQ(e.Malus, 1u);
  EXPECT_FALSE(e.Machine);
  EXPECT_TRUE(e.Ip);
  p->SetModePasDeBlacklistage(true);
  // 300 x 1000 = 300000. Multiplying the already raised limit again would give 300000000.
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteIP), 300000u);
  // Applying again (level 1 keeps the thresholds) never multiplies twice.
  p->Initialiser(u"version 1.0;NiveauSecurite:1;");
  p->SetModePasDeBlacklistage(true);
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteIP), 300000u);
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteMachine), 300000u);
  p->SetModePasDeBlacklistage(false);
  // Leaving the mode brings back the base limit, so 300 must survive the multiplication.
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteIP), 300u);
}

TEST_F(ParametresSecurite, LesReglesIPRemplacentLesPrecedentes) {
  // An empty end field limits the rule to its start address: .10 matches and .11 does not. The
  // second rule has neither bound and must still be kept, with its two kinds.
  P->Initialiser(
      u"version 1.0;IP:192.168.1.10::ParametreSecuriteClientServeur_AdressePrivilegiee:"
      u"ParametreSecuriteClientServeur_Aucune;"
      u"IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_"
      u"AdresseClient;"
      u"BOOLEAN:FiltrageDesApplications:1;");
  const auto g = ParametreSecuriteClientServeur_AdressePrivilegiee;
  EXPECT_TRUE(B.EstDansPlageIP(DecomposerIP(u"0.0.0.0"), g));
  EXPECT_TRUE(B.EstDansPlageIP(DecomposerIP(u"192.168.1.10"), g));
  EXPECT_FALSE(B.EstDansPlageIP(DecomposerIP(u"192.168.1.11"), g));
  EXPECT_TRUE(B.FFiltrageDesApplications);
  EXPECT_TRUE(P->GetFiltrageDesApplications());
  bool LRegleApplication = false;
  // The rule is searched by content, so the test does not depend on the order or number of stored
  // rules.
  for (const auto& r : B.Regles())
    if (!r.Debut && !r.Fin && r.Privilege == ParametreSecuriteClientServeur_AdresseRelais &&
        r.Interdiction == ParametreSecuriteClientServeur_AdresseClient)
      LRegleApplication = true;
  EXPECT_TRUE(LRegleApplication);
  // The next text holds no rule: none remain.
  P->Initialiser(u"version 1.0;NiveauSecurite:3;");
  EXPECT_TRUE(B.Regles().empty());
  EXPECT_FALSE(B.EstDansPlageIP(DecomposerIP(u"192.168.1.10"), g));
}

TEST_F(ParametresSecurite, UnTexteRefuseNeChangeRien) {
  // Level 2 and the 0 differ from the defaults 3 and 1, so a refusal that fell back on the
  // defaults would show up as clearly as one that applied the new text.
  const UString LBon =
      u"version 1.0;NiveauSecurite:2;BOOLEAN:GererParInterdiction:0;"
      u"IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdresseControlee:x;";
  P->Initialiser(LBon);
  const size_t LRegles = B.Regles().size();
  // Without at least one rule, the later comparison of sizes would also pass on an emptied list.
  ASSERT_GT(LRegles, 0u);
  struct TCas {
    const char16_t* Texte;
    bool Conversion;  // the integer parser's error, else ours
  };
  // Apart from "quatre", the texts carry a valid level 4, so a reader that applied settings while
  // parsing would leave 4 instead of 2. 99999999999 does not fit in 32 bits and must fail rather
  // than wrap. The final "x" is not what causes a refusal, since the accepted text ends with it
  // too.
  const TCas LCas[] = {
      {u"version 2.0;NiveauSecurite:4;", false},
      {u"NiveauSecurite:4;", false},
      {u"version 1.0;NiveauSecurite:4;BOOLEAN:GererParInterdiction:oui;", true},
      {u"version 1.0;NiveauSecurite:quatre;", true},
      {u"version 1.0;NiveauSecurite:4;NiveauSecurite:99999999999;", true},
      {u"version "
       u"1.0;NiveauSecurite:4;IP:300.1.2.3::ParametreSecuriteClientServeur_AdresseControlee:x;",
       false},
      {u"version "
       u"1.0;NiveauSecurite:4;IP:10.0.0.1:10.0.0.x:ParametreSecuriteClientServeur_AdresseControlee:"
       u"x;",
       false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(essai::S(c.Texte));
    // The kind of error depends on the field: a bad number or boolean raises the conversion error,
    // while a bad version or address raises the settings' own error.
    if (c.Conversion) {
      EXPECT_THROW(P->Initialiser(c.Texte), EConvertError);
    } else {
      EXPECT_THROW(P->Initialiser(c.Texte), EParametreSecuriteClientServeur);
    }
    // The old state must hold everywhere: the text in memory, the text on disk, the rules, the
    // level, and the values already applied to B and L.
    EXPECT_EQ(P->GetParametres(), LBon);
    EXPECT_EQ(Stocke(u"TOUSPARAMETRES"), essai::S(LBon));
    EXPECT_EQ(B.Regles().size(), LRegles);
    EXPECT_EQ(P->GetNiveauSecurite(), 2);
    EXPECT_FALSE(B.FGererParInterdiction);
    EXPECT_EQ(L.FNombreSignalerPresenceParSecondeMaximum, 200u);
  }
  // An empty text changes nothing and raises nothing.
  EXPECT_NO_THROW(P->Initialiser(u""));
  EXPECT_EQ(P->GetParametres(), LBon);
}

TEST_F(ParametresSecurite, SetNiveauSecuriteSeulNAppliqueNiNeSauve) {
  P->ChargerEtInitialiser();
  P->SetNiveauSecurite(4);
  EXPECT_EQ(P->GetNiveauSecurite(), 4);
  // The setter changes the level in memory and nothing else: the limiter keeps the 100 of level 3,
  // the blacklisting its 1000 rows and 59 seconds, and the file still says 3.
  EXPECT_EQ(L.FNombreSignalerPresenceParSecondeMaximum, 100u);
  EXPECT_EQ(B.FLimiteNombreEnregistrementBlackList, 1000);
  EXPECT_NEAR(B.GetDelaiSortieBlackList(EntiteMachine), 59 * KPstSeconde, 1e-9);
  EXPECT_NE(Stocke(u"TOUSPARAMETRES").find("NiveauSecurite:3"), std::string::npos);
  // A mode change applies it to the blacklisting.
  P->SetModePasDeBlacklistage(false);
  // The mode was already false, so the setter applies the pending level even when its own value
  // does not change.
  EXPECT_EQ(B.FLimiteNombreEnregistrementBlackList, 500);
}

TEST_F(ParametresSecurite, LesModesViderLaBlacklistAppliquentEtSauvent) {
  P->ChargerEtInitialiser();
  // 15 x 20 = 300 blocks the address first. Maintenant then stays still, so its later return can
  // come from the emptied list and not from the exit delay.
  Echecs(u"Connexion", u"10.0.0.8", 15);
  ASSERT_FALSE(Autorisee(u"10.0.0.8"));
  P->SetModeBlacklistageMachine(true);
  EXPECT_EQ(B.NombreEnregistrements(), 0u);
  EXPECT_TRUE(Autorisee(u"10.0.0.8"));
  EXPECT_FALSE(B.FBLackListageUniquementParIP);
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteIP), 3000u);
  EXPECT_EQ(Stocke(u"MODEMACHINE"), "true");
  P->SetModePasDeBlacklistage(true);
  EXPECT_TRUE(B.FModePasDeBlacklistage);
  EXPECT_EQ(Stocke(u"MODEPASDEBLACKLISTAGE"), "true");
  // The two modes combine: the machine limit goes from 300 to 300000 and the address limit from
  // 3000 to 3000000.
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteMachine), 300000u);
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteIP), 3000000u);
}

TEST_F(ParametresSecurite, ChargerLitLaSectionDeVersion1) {
  P->Initialiser(u"version 1.0;NiveauSecurite:4;BOOLEAN:GererParInterdiction:0;");
  P->SetModeBlacklistageMachine(true);
  // Both the settings object and the storage are dropped and rebuilt, so the values checked below
  // can come from nowhere but the file.
  P = nullptr;
  Stockage = Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"));
  // B survives the reload and already holds false. Setting it to true first proves that loading
  // writes the stored value back.
  B.FGererParInterdiction = true;
  P = Creer();
  P->ChargerEtInitialiser();
  EXPECT_EQ(P->GetNiveauSecurite(), 4);
  EXPECT_TRUE(P->GetModeBlacklistageMachine());
  EXPECT_FALSE(B.FGererParInterdiction);
  EXPECT_EQ(L.FNombreSignalerPresenceParSecondeMaximum, 50u);
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteIP), 3000u);

  // A section of another version is left aside: the defaults stand.
  TNoeudXML e;
  // The section is now of version 2. The file held level 4 and machine mode until then, so reading
  // 3 and false shows that none of it was taken over.
  Stockage->GetElement(u"PARAMETRESSECURITECLIENTSERVEUR", 2, e, false);
  P = Creer();
  EXPECT_EQ(P->GetNiveauSecurite(), 3);
  EXPECT_FALSE(P->GetModeBlacklistageMachine());
}

TEST_F(ParametresSecurite, LeJournalDuJourEstCreeUneFoisPuisComplete) {
  P->ChargerEtInitialiser();
  Echecs(u"Connexion", u"10.0.0.9", 15);
  P->EcrireLogConnexions();
  const std::string LNom = "donnees/Journaux/connexions_serveur/2026-12-15.log";
  ASSERT_TRUE(Existe(LNom));
  std::string t = Lire(LNom);
  // rfind with position 0 tests the start of the text: the byte order mark must come first,
  // directly followed by the page.
  EXPECT_EQ(t.rfind("\xEF\xBB\xBF<HTML>", 0), 0u);
  EXPECT_NE(t.find("Suivi des connexions du 15/12/2026<BR><BR>\r\n"), std::string::npos);
  EXPECT_NE(t.find("<br><hr align=\"left\" width=\"800px\">10:00:00<br>\r\n"), std::string::npos);
  EXPECT_NE(t.find("10.0.0.9"), std::string::npos);
  EXPECT_LT(t.find("Adresses IP connectées"), t.find("Postes connectés identifiés"));
  for (const char* d : {"donnees/Journaux", "donnees/Journaux/connexions_serveur"}) {
    // No permission bit may remain for the group or for others on the two folders the log creates;
    // the mask 0077 covers both sets.
    struct stat s {};
    ASSERT_EQ(::stat(Chemin(d).c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0077, 0u) << d;
  }
  // Ten minutes later it is still the same day, so the second write goes to the same file. It adds
  // a block with its own rule and time but must not repeat the byte order mark or the page header.
  Maintenant += 10 * KPstMinute;
  P->EcrireLogConnexions();
  t = Lire(LNom);
  EXPECT_EQ(Occurrences(t, "\xEF\xBB\xBF"), 1u);
  EXPECT_EQ(Occurrences(t, "<BODY class=body>"), 1u);
  EXPECT_EQ(Occurrences(t, "<hr align"), 2u);
  EXPECT_NE(t.find("10:10:00"), std::string::npos);
  // Cutting the six characters "15.log" and adding "14.log" gives the name for the day before. The
  // path is computed from the date; no such file exists here.
  EXPECT_EQ(P->GetFichierLogVeille(),
            CheminU(LNom).substr(0, CheminU(LNom).size() - 6) + u"14.log");
  EXPECT_EQ(P->GetCheminLogHier(), P->GetFichierLogVeille());
  EXPECT_EQ(P->GetSousRepertoire(), u"ConnexionsTCP");
}

TEST_F(ParametresSecurite, UnDossierOuvertATousEstRestreint) {
  // The file is there to make the folder exist before the log is written. chmod then sets 0777
  // exactly, as the umask does not apply to it.
  Ecrire("donnees/Journaux/connexions_serveur/.garde", "");
  ASSERT_EQ(::chmod(Chemin("donnees/Journaux/connexions_serveur").c_str(), 0777), 0);
  P->EcrireLogConnexions();
  struct stat s {};
  ASSERT_EQ(::stat(Chemin("donnees/Journaux/connexions_serveur").c_str(), &s), 0);
  // The rights are tightened on a folder that was already there, not just on one the log creates.
  EXPECT_EQ(s.st_mode & 0077, 0u);
  EXPECT_TRUE(Existe("donnees/Journaux/connexions_serveur/2026-12-15.log"));
}

TEST_F(ParametresSecurite, LeTimerEcritEtUnTopEnEchecEstJournalise) {
  P->ChargerEtInitialiser();
  // Moving the clock runs nothing by itself: a tick is handled as a message, so the loop is
  // emptied after each move.
  auto Tourner = [&](std::chrono::minutes ADuree) {
    Horloge.Avancer(ADuree);
    while (Boucle.TraiterMessage()) {
    }
  };
  // The period at level 3 is 30 minutes: 29 must write nothing, and one more brings the first
  // tick.
  Tourner(std::chrono::minutes(29));
  EXPECT_FALSE(Existe("donnees/Journaux"));
  Tourner(std::chrono::minutes(1));
  EXPECT_TRUE(Existe("donnees/Journaux/connexions_serveur/2026-12-15.log"));
  // A data folder that is a file: the tick fails, is journalled, the loop goes on.
  Ecrire("fichier", "x");
  // No folder can be created below a regular file, so the next write has to fail.
  P->SetRepertoireDonnees(CheminU("fichier"));
  EXPECT_NO_THROW(Tourner(std::chrono::minutes(30)));
  ASSERT_FALSE(Journaux->Entrees.empty());
  EXPECT_NE(Journaux->Entrees.back().find("Journal des connexions non écrit"), std::string::npos);
  // Level 1 stops the timer.
  P->Initialiser(u"version 1.0;NiveauSecurite:1;");
  const size_t n = Journaux->Entrees.size();
  // 60 minutes would cover two ticks of 30. The data folder is still unusable, so a tick would add
  // a journal entry; an unchanged count proves that none ran.
  Tourner(std::chrono::minutes(60));
  EXPECT_EQ(Journaux->Entrees.size(), n);
}

TEST_F(ParametresSecurite, InfosSurveillanceDansLOrdre) {
  Echecs(u"Connexion", u"10.0.0.5", 1);
  const UString t = P->GetInfosSurveillance();
  // The expected text is assembled from what B and L produce, which fixes the order of the parts
  // and their "?" separators. The identified machines part is empty because the failure carried no
  // machine.
  const UString LAdresses = B.ProduireChainePourAffichageBlackListIP();
  EXPECT_EQ(t, u"IPPosteConnecte?" + LAdresses + u"?PosteConnecteIdentifie??DateHeureSaturation?" +
                   L.ProduireChainePourAffichageEvenementLimitationDemandeDePresence() + u"?");
  // Makes sure that the address part really holds the recorded address; otherwise two empty texts
  // would compare equal.
  EXPECT_NE(LAdresses.find(u"10.0.0.5"), UString::npos);
}

TEST(ParametresSecuriteDroits, ChaqueMethodeDemandeUnAdministrateur) {
  // The methods follow QueryInterface, _AddRef and _Release.
  for (int32_t i = 3; i < 3 + 9; ++i)
    EXPECT_EQ(DroitDeclare(IAdminParametresSecuriteClientServeur::IID, i),
              u"AdministrateurOuSuperviseur")
        << i;
}

// Two linked in-memory peers play server and client. The server publishes P through a proxy, the
// client fetches the list of proxies, and its calls travel back to P under the rights set on the
// server peer.
TEST_F(ParametresSecurite, UnAppelDistantDUnNonAdministrateurEstRefuse) {
  P->ChargerEtInitialiser();
  auto LServeur = Nouveau<TInterlocuteurBoucle>(0);
  auto LClient = Nouveau<TInterlocuteurBoucle>(KTypeDeClientNotification);
  LServeur->Relier(LClient.get());
  LClient->Relier(LServeur.get());
  Nouveau<TServiceGestionProxies>(LServeur->GetListeProxies(),
                                  LServeur->GetGestionnaireInvocateursMultiples());
  IPtr<IProxyServiceInvocable> LProxy = Nouveau<TProxyGeneriqueServiceInvocable>(
      InfoServiceInvocable<IAdminParametresSecuriteClientServeur>(), false, KTousTypesDeClient);
  LProxy->SetService(IPtr<IInterface>(P));
  LServeur->GetListeProxies()->AjouterProxy(LProxy);
  TListeProxiesServicesInvocables LRecus;
  RecupererProxiesDistants(&LRecus,
                           Nouveau<TNetInvocateurService>(LClient, KTypeDeClientNotification,
                                                          KIdentifiantListeProxiesPropre),
                           LClient->GetGestionnaireInvocateursMultiples());
  {
    // The inner block releases the remote reference before the proxy lists are emptied below.
    auto LDistant = LRecus.GetService<IAdminParametresSecuriteClientServeur>();
    ASSERT_TRUE(LDistant);
    // This caller holds a right, but not the one the methods require, so both calls must fail and
    // leave the level, the mode and the blacklisting as they were.
    LServeur->SetAutorisationInvocation(
        Nouveau<essai::TCanalDroitsEssai>(false, std::vector<UString>{u"Connexion"}));
    EXPECT_ANY_THROW(LDistant->Initialiser(u"version 1.0;NiveauSecurite:1;"));
    EXPECT_ANY_THROW(LDistant->SetModePasDeBlacklistage(true));
    EXPECT_EQ(P->GetNiveauSecurite(), 3);
    EXPECT_FALSE(P->GetModePasDeBlacklistage());
    EXPECT_FALSE(B.FDesactiverLaBlackListe);
    // Changing the rights on the server peer is enough: the same remote reference now succeeds, so
    // the check is made at the call and not when the proxy is fetched.
    LServeur->SetAutorisationInvocation(Nouveau<essai::TCanalDroitsEssai>(
        false, std::vector<UString>{u"AdministrateurOuSuperviseur"}));
    LDistant->Initialiser(u"version 1.0;NiveauSecurite:1;");
    EXPECT_EQ(P->GetNiveauSecurite(), 1);
    EXPECT_TRUE(B.FDesactiverLaBlackListe);
    EXPECT_EQ(LDistant->GetNiveauSecurite(), 1);
  }
  // The peers are linked to each other and the proxy was given P, so everything is undone by hand.
  // Detaching the service lets P go before TearDown removes its folder.
  LServeur->SetAutorisationInvocation(nullptr);
  LRecus.Vider();
  LServeur->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
  LClient->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
  LProxy->SetService(nullptr);
}

TEST(ParametresSecuriteTexte, NomsDesGenres) {
  // Each kind must survive the trip to its name and back, so two kinds may not share a name.
  for (size_t i = 0; i < KNombreParametresSecurite; ++i) {
    const auto g = static_cast<TypeParametreSecuriteClientServeur>(i);
    EXPECT_EQ(GenreParametreSecuriteDepuisNom(NomGenreParametreSecurite(g)), g);
  }
  // The full name with its prefix is required. A short, unknown or empty name gives the error kind
  // and raises nothing.
  EXPECT_EQ(GenreParametreSecuriteDepuisNom(u"AdresseRelais"),
            ParametreSecuriteClientServeur_Erreur);
  EXPECT_EQ(GenreParametreSecuriteDepuisNom(u""), ParametreSecuriteClientServeur_Erreur);
}

// --- The factory the data server modules use.

TEST_F(ParametresSecurite, LaFabriqueCreeEtAttache) {
  // The fixture's own object is released so that B and L are driven by the one the factory makes.
  P = nullptr;
  // 7 belongs to no level, so finding 100 afterwards proves that the factory attached the object
  // and applied level 3 before any loading.
  L.FNombreSignalerPresenceParSecondeMaximum = 7;
  TFabriqueParametresSecurite f = FabriqueParametresSecuriteClientServeur(&B, &L);
  IPtr<TParametresSecuriteServeurDonnees> s = f(Stockage.get());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GuidAdministration(), IAdminParametresSecuriteClientServeur::IID);
  EXPECT_EQ(L.FNombreSignalerPresenceParSecondeMaximum, 100u);
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteIP), 300u);
  // The module's steps: load, name, arm, publish.
  s->ChargerEtInitialiser();
  s->SetNomsRepertoiresLog(u"Journaux", u"connexions_serveur");
  s->ArmerTimer();
  // Registering under the administration identifier is what makes the global accessor find the
  // object; once it is withdrawn, the accessor returns null.
  TInscriptionExtensions LInscription(s->GuidAdministration(), IPtr<IInterface>(s));
  auto a = GetAdminParametresSecuriteClientServeur();
  ASSERT_TRUE(a);
  a->Initialiser(u"version 1.0;NiveauSecurite:4;");
  EXPECT_EQ(L.FNombreSignalerPresenceParSecondeMaximum, 50u);
  EXPECT_NE(Stocke(u"TOUSPARAMETRES").find("NiveauSecurite:4"), std::string::npos);
  LInscription.Retirer();
  EXPECT_FALSE(GetAdminParametresSecuriteClientServeur());
}

}  // namespace
}  // namespace tessaron

// The administration journal: its first file, the rotation of the 1000th
// event into numbered archives (no event lost), the queries by category and
// by journal number, the repair of a damaged file, the dates, the simple
// messages routed into it, and a process killed while adding that always
// leaves a journal that loads.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <pugixml.hpp>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/Resultat.h"
#include "journal/AdminJournalServeur.h"
#include "service/application/tests/HorlogeTachesEssai.h"

namespace tessaron {
namespace test_admin_journal {
namespace {

// The fraction is in days: 10/24 is 10:00, the time that the expected dates below carry.
const double KJour = EncoderDate(2026, 3, 8) + 10.0 / 24;

struct TEvenementLu {
  std::string Categorie, Message;
  bool operator==(const TEvenementLu&) const = default;
};

class AdminJournal : public essai::DossierEssai {
 protected:
  // Without a restart text the journal starts with no event of its own, so the tests find just the
  // events they add.
  IPtr<TAdminServeurJournalEvenement> Creer(const UString& ARedemarrage = {}) {
    return Nouveau<TAdminServeurJournalEvenement>(
        CheminU(), u"JournalAdmin.xml", u"JournalAdmin_%d.xml", u"JournauxAdmin", ARedemarrage);
  }
  // A current journal of the events "e<premier>".."e<dernier>" (category "HIST").
  void EcrireJournal(int APremier, int ADernier, const std::string& ANombre,
                     const std::vector<std::string>& APrecedents = {}) {
    // The count is written as the caller gives it, not derived from the range; 502 to 1500 needs
    // "999".
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><NBEVENTS>" + ANombre +
                    "</NBEVENTS><JOURNAUXPRECEDENTS>";
    for (const std::string& p : APrecedents) x += "<JOURNAL>" + p + "</JOURNAL>";
    x += "</JOURNAUXPRECEDENTS><EVENTS>";
    for (int i = APremier; i <= ADernier; ++i)
      x += "<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>e" + std::to_string(i) +
           "</MESSAGE><DATE>2026-03-08T10:00:00.000Z</DATE></EVENT>";
    Ecrire("JournauxAdmin/JournalAdmin.xml", x + "</EVENTS></ROOT>");
  }
  // A failed load is reported but does not stop the test: the empty document returned yields null
  // nodes and empty strings, on which the later checks fail without crashing. pugixml parses its
  // own copy, so the string read from the file need not outlive the call.
  pugi::xml_document Document(const std::string& ANom) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_string(Lire("JournauxAdmin/" + ANom).c_str())) << ANom;
    return d;
  }
  static std::vector<std::string> Messages(pugi::xml_node AEvenements) {
    std::vector<std::string> r;
    for (pugi::xml_node e : AEvenements.children("EVENT")) r.push_back(e.child_value("MESSAGE"));
    return r;
  }
  static std::vector<std::string> Plage(int APremier, int ADernier) {
    std::vector<std::string> r;
    for (int i = APremier; i <= ADernier; ++i) r.push_back("e" + std::to_string(i));
    return r;
  }
  // The archive names in file order, which the journal keeps newest first.
  static std::vector<std::string> Listes(pugi::xml_node ARacine) {
    std::vector<std::string> r;
    for (pugi::xml_node j : ARacine.child("JOURNAUXPRECEDENTS").children("JOURNAL"))
      r.push_back(j.child_value());
    return r;
  }
  // Being a member of the fixture, the test clock is in place before each test body creates its
  // journal.
  essai::THorlogeTaches Horloge{KJour};
};

// The short constructor uses the default file names and restart text, and the event is on disk as
// soon as the object exists, with no call to AjouterEvenement.
TEST_F(AdminJournal, PremierDemarrageUnEvenementRedemarrage) {
  auto j = Nouveau<TAdminServeurJournalEvenement>(CheminU() + u"/");
  pugi::xml_document d = Document("JournalAdmin.xml");
  pugi::xml_node r = d.child("ROOT");
  EXPECT_STREQ(r.child_value("NBEVENTS"), "1");
  ASSERT_EQ(Messages(r.child("EVENTS")), std::vector<std::string>{"Redémarrage du serveur"});
  EXPECT_STREQ(r.child("EVENTS").child("EVENT").child_value("CATEGORIE"), "HIST");
  EXPECT_STREQ(r.child("EVENTS").child("EVENT").child_value("STATUT"), "0");
  // The order of the children counts here, not just their presence: the count comes first, then
  // the list of archives.
  EXPECT_EQ(std::string(r.first_child().name()), "NBEVENTS");
  EXPECT_EQ(std::string(r.first_child().next_sibling().name()), "JOURNAUXPRECEDENTS");
  EXPECT_EQ(j->MarquerTexte(u"a.kiv"), u"<*a.kiv*>");
}

TEST_F(AdminJournal, LeMilliemeEvenementTourneSansRienPerdre) {
  // One event short of the threshold, so that the single addition below triggers the rotation.
  EcrireJournal(1, 999, "999");
  auto j = Creer();
  j->AjouterEvenement(u"HIST", 0, u"e1000");
  {
    pugi::xml_document a = Document("JournalAdmin_1.xml");
    // The 1000 events split in two: the 501 oldest (1 to 501) go to the archive and the 499 newest
    // (502 to 1000) stay. The two ranges meet without gap or overlap, which shows that no event is
    // lost or doubled.
    EXPECT_EQ(Messages(a.child("ROOT").child("EVENTS")), Plage(1, 501));
    // The count and the list of archives belong to the current file; an archive holds neither.
    EXPECT_FALSE(a.child("ROOT").child("NBEVENTS"));
    EXPECT_FALSE(a.child("ROOT").child("JOURNAUXPRECEDENTS"));
    pugi::xml_document c = Document("JournalAdmin.xml");
    EXPECT_EQ(Messages(c.child("ROOT").child("EVENTS")), Plage(502, 1000));
    EXPECT_STREQ(c.child("ROOT").child_value("NBEVENTS"), "499");
    EXPECT_EQ(Listes(c.child("ROOT")), std::vector<std::string>{"JournalAdmin_1.xml"});
  }
  // The same journal 501 events later (written whole: 501 additions cost
  // seconds under the sanitizers).
  j = nullptr;
  // 502 to 1500 is 999 events again, one short of the next rotation. The object was released first
  // because it keeps its events in memory; a new one has to read this file.
  EcrireJournal(502, 1500, "999", {"JournalAdmin_1.xml"});
  j = Creer();
  j->AjouterEvenement(u"HIST", 0, u"e1501");
  {
    EXPECT_EQ(Messages(Document("JournalAdmin_2.xml").child("ROOT").child("EVENTS")),
              Plage(502, 1002));
    pugi::xml_document c = Document("JournalAdmin.xml");
    EXPECT_EQ(Listes(c.child("ROOT")),
              (std::vector<std::string>{"JournalAdmin_2.xml", "JournalAdmin_1.xml"}));
    EXPECT_EQ(Messages(c.child("ROOT").child("EVENTS")), Plage(1003, 1501));
  }
  // An archive deleted by hand: its number is taken again.
  std::filesystem::remove(Chemin("JournauxAdmin/JournalAdmin_1.xml"));
  j = nullptr;
  EcrireJournal(1003, 2001, "999", {"JournalAdmin_2.xml", "JournalAdmin_1.xml"});
  j = Creer();
  j->AjouterEvenement(u"HIST", 0, u"e2002");
  // 1003 to 2001 plus e2002 makes 1000 events, and the 501 oldest are 1003 to 1503. They go to
  // number 1, the lowest free number, and not to 3.
  EXPECT_EQ(Messages(Document("JournalAdmin_1.xml").child("ROOT").child("EVENTS")),
            Plage(1003, 1503));
  // The new archive goes to the head of the list while the entry of the deleted one stays, so the
  // same name appears twice.
  EXPECT_EQ(
      Listes(Document("JournalAdmin.xml").child("ROOT")),
      (std::vector<std::string>{"JournalAdmin_1.xml", "JournalAdmin_2.xml", "JournalAdmin_1.xml"}));
}

TEST_F(AdminJournal, RequetesParCategorieEtNumeroDeJournal) {
  auto j = Creer();
  j->AjouterEvenement(u"HIST", 0, u"h");
  j->AjouterEvenement(u"TRACE", 2, u"t");
  j->AjouterEvenement(u"AUTRE", 0, u"o");
  // This event is there for the "a/b.c" query below.
  j->AjouterEvenement(u"abc", 0, u"abc");
  struct TCas {
    std::vector<UString> Categories;
    std::vector<std::string> Messages;
  };
  // An empty list of categories selects every event. "a/b.c" finds the category "abc", so
  // punctuation in a requested name is ignored, and a name containing quotes selects nothing
  // instead of changing the condition. Number 0 is the current file; with no archive it has no
  // neighbour on either side.
  for (const TCas& c :
       {TCas{{u"HIST", u"TRACE"}, {"h", "t"}}, TCas{{}, {"h", "t", "o", "abc"}},
        TCas{{u"a/b.c"}, {"abc"}}, TCas{{u"HIST\" or \"1"}, {}}, TCas{{u"TRACE"}, {"t"}}}) {
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(VersUtf8(j->GetJournalXML(c.Categories, 0)).c_str()));
    EXPECT_EQ(Messages(d.child("ROOT").child("EVENTS")), c.Messages);
    EXPECT_STREQ(d.child("ROOT").child_value("JOURNALPRECEDENT"), "false");
    EXPECT_STREQ(d.child("ROOT").child_value("JOURNALSUIVANT"), "false");
  }
  // No archive exists yet, so number 1 is past the end and gives an empty text, not an error.
  EXPECT_EQ(j->GetJournalXML({}, 1), u"");
  EXPECT_EQ(j->GetJournal({u"HIST"}, 1), u"");
}

// Two rotations leave three files, numbered from the newest: 0 is the current one (from e1003), 1
// the latest archive (from e502), 2 the oldest (from e1). "Précédent" therefore means a lower
// number, that is, more recent events, and "suivant" a higher number with older ones.
TEST_F(AdminJournal, ArchivesPrecedentEtSuivant) {
  EcrireJournal(1, 999, "999");
  auto j = Creer();
  j->AjouterEvenement(u"HIST", 0, u"e1000");
  j = nullptr;
  EcrireJournal(502, 1500, "999", {"JournalAdmin_1.xml"});
  j = Creer();
  j->AjouterEvenement(u"HIST", 0, u"e1501");
  struct TCas {
    int32_t Numero;
    const char* Precedent;
    const char* Suivant;
    std::string Premier;
  };
  for (const TCas& c : {TCas{0, "false", "true", "e1003"}, TCas{1, "true", "true", "e502"},
                        TCas{2, "true", "false", "e1"}}) {
    SCOPED_TRACE(c.Numero);
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(VersUtf8(j->GetJournalXML({}, c.Numero)).c_str()));
    EXPECT_STREQ(d.child("ROOT").child_value("JOURNALPRECEDENT"), c.Precedent);
    EXPECT_STREQ(d.child("ROOT").child_value("JOURNALSUIVANT"), c.Suivant);
    EXPECT_EQ(Messages(d.child("ROOT").child("EVENTS")).front(), c.Premier);
  }
  EXPECT_EQ(j->GetJournalXML({}, 3), u"");
}

TEST_F(AdminJournal, FichiersEndommagesReparesOuRemplaces) {
  struct TCas {
    const char* Nom;
    std::string Contenu;
    std::vector<std::string> Apres;
    bool Garde;
  };
  const std::string KDebut = "<?xml version=\"1.0\"?><ROOT><NBEVENTS>";
  const std::string KEvenement = "<EVENT><CATEGORIE>HIST</CATEGORIE><MESSAGE>x</MESSAGE></EVENT>";
  // Two outcomes are expected. When the events can be read, a bad count is recomputed and a
  // missing list of archives is added, in the same file. When the XML, the root or EVENTS is
  // unusable, a new journal starts and the old bytes are kept beside it under ".endommage".
  for (const TCas& c :
       {TCas{"count not an integer",
             KDebut + "abc</NBEVENTS><JOURNAUXPRECEDENTS/><EVENTS>" + KEvenement + KEvenement +
                 "</EVENTS></ROOT>",
             {"x", "x", "nouveau"},
             false},
        TCas{"count wrong",
             KDebut + "998</NBEVENTS><EVENTS>" + KEvenement + "</EVENTS></ROOT>",
             {"x", "nouveau"},
             false},
        TCas{"not XML", "\x01\xFF<ROOT", {"nouveau"}, true},
        TCas{"other root", "<AUTRE><NBEVENTS>1</NBEVENTS><EVENTS/></AUTRE>", {"nouveau"}, true},
        TCas{"no EVENTS", KDebut + "1</NBEVENTS></ROOT>", {"nouveau"}, true}}) {
    SCOPED_TRACE(c.Nom);
    // Without this, the ".endommage" file of one case would still be there when the next one
    // checks for it.
    std::filesystem::remove_all(Chemin("JournauxAdmin"));
    Ecrire("JournauxAdmin/JournalAdmin.xml", c.Contenu);
    auto j = Creer();
    j->AjouterEvenement(u"HIST", 0, u"nouveau");
    pugi::xml_document d = Document("JournalAdmin.xml");
    EXPECT_EQ(Messages(d.child("ROOT").child("EVENTS")), c.Apres);
    EXPECT_EQ(d.child("ROOT").child_value("NBEVENTS"), std::to_string(c.Apres.size()));
    EXPECT_TRUE(d.child("ROOT").child("JOURNAUXPRECEDENTS"));
    EXPECT_EQ(Existe("JournauxAdmin/JournalAdmin.xml.endommage"), c.Garde);
    if (c.Garde) {
      EXPECT_EQ(Lire("JournauxAdmin/JournalAdmin.xml.endommage"), c.Contenu);
    }
  }
}

// The time of day is the same in each zone and only the offset changes. New York expects -04:00
// because its summer time begins on that very day, 8 March 2026, at 02:00; Paris is still on
// winter time.
TEST_F(AdminJournal, DateLocaleAvecSonDecalage) {
  struct TCas {
    const char* Fuseau;
    const char* Date;
  };
  const char* LAncien = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string LGarde = LAncien ? LAncien : "";
  for (const TCas c : {TCas{"UTC", "2026-03-08T10:00:00.000Z"},
                       TCas{"Europe/Paris", "2026-03-08T10:00:00.000+01:00"},
                       TCas{"America/New_York", "2026-03-08T10:00:00.000-04:00"},
                       TCas{"Asia/Kolkata", "2026-03-08T10:00:00.000+05:30"}}) {
    SCOPED_TRACE(c.Fuseau);
    ::setenv("TZ", c.Fuseau, 1);
    ::tzset();
    std::filesystem::remove_all(Chemin("JournauxAdmin"));
    Creer()->AjouterEvenement(u"HIST", 0, u"d");
    EXPECT_STREQ(Document("JournalAdmin.xml")
                     .child("ROOT")
                     .child("EVENTS")
                     .child("EVENT")
                     .child_value("DATE"),
                 c.Date);
  }
  // The zone belongs to the whole process, so it is put back for the tests that follow; a TZ that
  // was absent is removed again.
  if (LAncien)
    ::setenv("TZ", LGarde.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

TEST_F(AdminJournal, MessagesSimplesEtObjetDansLeJournal) {
  auto j = Creer();
  auto g = Nouveau<TGestionMessageJournalAdmin>(j, true);
  EXPECT_EQ(g->AfficherMessageSimple(true, u"x", u"Erreur", 1, 0, nullptr, false, false), 1);
  EXPECT_EQ(g->AfficherMessageTemporise(u"y", u"Info", 0, 0, 0, 0), 1);
  EXPECT_TRUE(g->EstInteractif());
  j->AjouterEvenementObjet(u"HIST", 2, Nouveau<TErreur>(u"échec de l'objet"));
  pugi::xml_document d = Document("JournalAdmin.xml");
  pugi::xml_node e = d.child("ROOT").child("EVENTS");
  std::vector<TEvenementLu> l;
  for (pugi::xml_node x : e.children("EVENT"))
    l.push_back({x.child_value("CATEGORIE"), x.child_value("MESSAGE")});
  // A simple message is recorded under "TRACE" as title, hyphen, text: "Erreur" and "x" give
  // "Erreur-x". An object keeps the category it is added with.
  EXPECT_EQ(l, (std::vector<TEvenementLu>{
                   {"TRACE", "Erreur-x"}, {"TRACE", "Info-y"}, {"HIST", "échec de l'objet"}}));
}

TEST_F(AdminJournal, UneEcritureImpossiblePerdLEvenementSansLever) {
  auto j = Creer();
  {
    essai::TSystemeFichiersEssai s;
    // Declared after the failing file system, so it is undone before that object is destroyed;
    // past this block, writes succeed again.
    TSubstitutionSystemeFichiers LSubstitution(s);
    s.EchouerDesAppel(TOperationFichier::Ecriture, 1, ENOSPC);
    EXPECT_NO_THROW(j->AjouterEvenement(u"HIST", 0, u"disque plein"));
  }
  // The failed save removes its temporary file.
  EXPECT_FALSE(Existe("JournauxAdmin/JournalAdmin.xml.tmp"));
  j->AjouterEvenement(u"HIST", 0, u"ensuite");
  // The lost event was kept in memory: the next save writes both.
  EXPECT_EQ(Messages(Document("JournalAdmin.xml").child("ROOT").child("EVENTS")),
            (std::vector<std::string>{"disque plein", "ensuite"}));
}

// A process adding events, killed at random points: the file left always
// loads as a journal whose count is its events'.
TEST_F(AdminJournal, TueParSIGKILLLaisseToujoursUnJournalLisible) {
  // Starting at 990, a child reaches the rotation after ten additions, so kills can also fall
  // around it. The file is not rewritten between rounds: each child resumes from what the previous
  // one left.
  EcrireJournal(1, 990, "990");
  // The fixed seed repeats the same delays from run to run, though the exact point where a kill
  // lands still varies.
  std::mt19937 LHasard(20261217);
  for (int essai = 0; essai < 12; ++essai) {
    SCOPED_TRACE(essai);
    const pid_t p = ::fork();
    ASSERT_GE(p, 0);
    if (p == 0) {
      auto j = Creer();
      // The child never leaves this loop, so it cannot go on to run the rest of the tests.
      for (int i = 0;; ++i) j->AjouterEvenement(u"HIST", 0, U("f" + std::to_string(i)));
    }
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 120)(LHasard)));
    ::kill(p, SIGKILL);
    // Waiting makes sure that the child is gone before its files are read, and leaves no zombie.
    int LStatut = 0;
    ::waitpid(p, &LStatut, 0);
    // The child must have ended by a signal; an exit of its own would mean that the loop was cut
    // short.
    EXPECT_TRUE(WIFSIGNALED(LStatut));
    pugi::xml_document d = Document("JournalAdmin.xml");
    pugi::xml_node r = d.child("ROOT");
    ASSERT_TRUE(r.child("EVENTS"));
    EXPECT_EQ(r.child_value("NBEVENTS"), std::to_string(Messages(r.child("EVENTS")).size()));
    // A child that had found the previous round's file unreadable would have set it aside under
    // this name.
    EXPECT_FALSE(Existe("JournauxAdmin/JournalAdmin.xml.endommage"));
    // Called for its check alone: an archive that the current file names must already be on disk
    // and complete.
    for (const std::string& a : Listes(r)) Document(a);
  }
}

}  // namespace
}  // namespace test_admin_journal
}  // namespace tessaron
